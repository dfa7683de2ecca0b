/*
 * Gives a CustomWarpLink everything it asks of an editor without having one: makeHost fills the
 * callbacks, and a Probe both feeds them (the selection) and records what they were called with. A
 * control's object name leads through captionTable to a function caption, and the function name
 * leads through ql1080Ops to the command key. The two writers produce real files for the link to
 * upload. After makeHost, watch hooks the link's signals to the same Probe, which has to outlive
 * the link.
 */
#pragma once
// Shared pieces of the custom warp link tests: a projector simulator with
// TFTP on a port of its own, a host whose catalogue is the QL-1080's, and
// the files an editor would write.

#include "../support/SimProcess.h"

#include "common/globals.h"
#include "customwarp/CustomWarpLink.h"
#include "warp/WarpText.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace warplinktest {

// The keys of the QL-1080 catalogue (data/pluginPJ/QL-1080.csv).
inline QMap<QString, QString> ql1080Ops()
{
    // Looking up a function that is not listed gives an empty string, so a test can take a key
    // away simply by removing its entry.
    return {{QStringLiteral("Custom Warp"), QStringLiteral("custom_warp")},
            {QStringLiteral("Custom Warp Grid"), QStringLiteral("custom_warp_grid")},
            {QStringLiteral("Custom Warp Write"), QStringLiteral("custom_warp_write")},
            {QStringLiteral("Custom Warp Clear"), QStringLiteral("custom_warp_clear")},
            {QStringLiteral("Custom Warp Send"), QStringLiteral("custom_warp_send")},
            {QStringLiteral("Custom Warp Receive"), QStringLiteral("custom_warp_receive")},
            {QStringLiteral("Custom Warp Play"), QStringLiteral("custom_warp_play")},
            {QStringLiteral("Custom Warp Long Send"), QStringLiteral("custom_warp_long_send")},
            {QStringLiteral("Custom Warp Long Exe"), QStringLiteral("custom_warp_long_exe")},
            {QStringLiteral("Node Color"), QStringLiteral("node_color")},
            {QStringLiteral("Warp Reset"), QStringLiteral("warp_reset")}};
}

inline QMap<QString, QString> captionTable()
{
    // The captions carry parentheses and the keys of ql1080Ops do not: "(Custom Warp Grid)" finds
    // no key, while "Custom Warp Grid" gives custom_warp_grid. They have to be stripped between
    // the two lookups.
    return {{QStringLiteral("comboboxWarpMemory"), QStringLiteral("(Custom Warp)")},
            {QStringLiteral("privateCustomWarpGrid"), QStringLiteral("(Custom Warp Grid)")},
            {QStringLiteral("privateResetWarp"), QStringLiteral("(Warp Reset)")},
            {QStringLiteral("privateCustomWarpWrite"), QStringLiteral("(Custom Warp Write)")},
            {QStringLiteral("privateCustomWarpClear"), QStringLiteral("(Custom Warp Clear)")},
            {QStringLiteral("privateCustomWarpSend"), QStringLiteral("(Custom Warp Send)")},
            {QStringLiteral("privateCustomWarpReceive"), QStringLiteral("(Custom Warp Receive)")},
            {QStringLiteral("privateCustomWarpPlay"), QStringLiteral("(Custom Warp Play)")},
            {QStringLiteral("privateCustomLongSend"), QStringLiteral("(Custom Warp Long Send)")},
            {QStringLiteral("privateCustomLongExe"), QStringLiteral("(Custom Warp Long Exe)")},
            {QStringLiteral("privateCustomWarpNodeColor"), QStringLiteral("(Node Color)")}};
}

// An identity warp text in the default variant, as the editor writes it.
inline bool writeIdentityWarpText(int slot, const QString &path)
{
    // Indexed [column][row]: 129 columns of 79 rows.
    std::vector<std::vector<int>> x(129, std::vector<int>(79)), y(129, std::vector<int>(79));
    for (int c = 0; c < 129; ++c)
        for (int r = 0; r < 79; ++r) {
            // Coordinates grow by 128 per node, so the last column (128) holds 16384 and the last
            // row (78) holds 9984.
            x[c][r] = c * 16 * 8;
            y[c][r] = r * 16 * 8;
        }
    WarpText::Source src;
    // Yields a single digit, so the slot must be 0 to 9; slot 2 becomes '2'.
    src.slot = char('0' + slot);
    // The source keeps pointers to these local vectors, so the text must be generated before the
    // function returns.
    src.x = &x;
    src.y = &y;
    return WarpText::writeWarpFile(path, WarpText::generate(src));
}

inline bool writeSurfaceMesh(int slot, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Only the slot attribute varies. The DCT and Coordinate elements are empty, so the file is
    // well-formed XML without any mesh data.
    f.write(QStringLiteral("<SurfaceMesh version=\"2.0\" ip=\"x\" slot=\"%1\" dct_type=\"1\">\n"
                           "    <ScreenGeo height=\"1200\" width=\"1920\" type=\"flat\"/>\n"
                           "    <Grids rows=\"3\" columns=\"3\"/>\n"
                           "    <DCT_Head></DCT_Head>\n    <DCT_Data></DCT_Data>\n    <Coordinate></Coordinate>\n"
                           "</SurfaceMesh>\n")
                .arg(slot)
                .toUtf8());
    return true;
}

// What the editor saw of a sequence.
struct Probe
{
    QStringList log;
    QStringList opened;
    int saves = 0;
    // Input rather than record: the test sets the nodes that the link will find selected.
    QList<int> selection;
    // History of the selectNode calls, whereas selection holds only the current state.
    QList<int> selected;
    // Sequence name ("send", "play", "clear" and so on) and whether it succeeded, in order of
    // ending.
    QList<QPair<QString, bool>> finished;
    // The last entry tells whether the controls are enabled now.
    QList<bool> enables;
    bool refuseKeys = false;
};

// The callbacks keep the raw probe pointer, so the Probe must live as long as the host and the
// link built from it. The maps and the grid value are captured by copy and may go away.
inline CustomWarpLinkHost makeHost(Probe *probe, const QMap<QString, QString> &ops, const QString &gridValue = QStringLiteral("2"))
{
    CustomWarpLinkHost h;
    const QMap<QString, QString> captions = captionTable();
    h.functionOf = [captions](const QString &name) { return captions.value(name); };
    h.opOf = [ops](const QString &function, const QString &) { return ops.value(function); };
    h.catalogueValue = [gridValue](const QString &, const QString &function) {
        // Functions other than the grid have no value here. The default "2" is the code for a 3 x
        // 3 grid, and a test passes "NA" to make the grab point stop.
        return function == QLatin1String("Custom Warp Grid") ? gridValue : QString();
    };
    h.smoothPicture = [](const QString &) { return -1; };
    h.modelName = [](const QString &) { return QStringLiteral("QL-1080"); };
    h.log = [probe](const QString &t) { probe->log << t; };
    h.writeWarpText = [](int slot, const QString &path) { return writeIdentityWarpText(slot, path); };
    h.writeWarpXml = [](int slot, const QString &path) { return writeSurfaceMesh(slot, path); };
    h.openReceivedFile = [probe](const QString &path) { probe->opened << QFileInfo(path).fileName(); };
    h.saveToProject = [probe] { ++probe->saves; };
    h.selection = [probe] { return probe->selection; };
    h.selectNode = [probe](int n) {
        probe->selected << n;
        // Replaces the selection instead of adding to it, so the next call of selection sees just
        // this node.
        probe->selection = {n};
    };
    // Fixed at 3 x 3 to agree with the default grid value; node 4 is then column 1, row 1. A test
    // with another grid value still gets a 3 x 3 line.
    h.grabPointLine = [](const QList<int> &sel) { return CustomWarpLink::makeGrabPointCmd(3, 3, sel); };
    return h;
}

inline void watch(CustomWarpLink *link, Probe *probe)
{
    // With the link as context the connections end when it is deleted. Call this once per link, or
    // each signal is recorded twice.
    QObject::connect(link, &CustomWarpLink::sigSequenceFinished, link,
                     [probe](const QString &s, bool ok) { probe->finished << qMakePair(s, ok); });
    QObject::connect(link, &CustomWarpLink::sigEnableWarpControls, link, [probe](bool on) { probe->enables << on; });
}

} // namespace warplinktest
