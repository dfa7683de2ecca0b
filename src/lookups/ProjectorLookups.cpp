/*
 * Answers small questions about projectors from plain values: numbers from text, panel and working
 * resolutions, probe addresses, layout grids and a button state. The functions keep no state
 * between calls. toDecimal is the shared base of the conversions, and callers choose their own
 * fallback when it fails. Costlier facts come in as callbacks that run only when the decision
 * needs them.
 */
#include "ProjectorLookups.h"

#include "common/ProgramDefaults.h"
#include "link/TcpPortRule.h"
#include "log/QsLog.h"

#include <QFile>
#include <QMap>
#include <QStringList>

namespace Lookups {

namespace {

// Leaves *value untouched on failure, so a caller's preset survives. Only base 10 is accepted:
// "12" converts, "0x10" and "12px" do not.
bool toDecimal(const QString &text, int *value)
{
    if (text.isEmpty())
        return false;
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

} // namespace

int intValue(const QString &text, int defaultValue)
{
    int v = 0;
    return toDecimal(text, &v) ? v : defaultValue;
}

QSize modelNativeResolution(const QString &widthText, const QString &heightText)
{
    int w = 0;
    int h = 0;
    // One bad text discards both numbers, unlike effectiveResolution, which replaces width and
    // height separately.
    if (!toDecimal(widthText, &w) || !toDecimal(heightText, &h))
        return Defaults::PanelSize;
    return QSize(w, h);
}

QString halfResolutionModelFragment()
{
    return QStringLiteral("Norrak Lumen 27500 4K-UHD");
}

QSize effectiveResolution(const QString &widthText, const QString &heightText,
                          const EffectiveResolutionSources &sources)
{
    int width = Defaults::PanelWidth;
    const bool widthOk = toDecimal(widthText, &width);
    if (!widthOk)
        width = Defaults::PanelWidth;
    int height = 0;
    if (!toDecimal(heightText, &height))
        return QSize(width, Defaults::PanelHeight);
    // Only a width that was really read as 3840, with height 2160 or 2400, goes on to the sources.
    // Any other size is returned as it is, without asking them.
    if (!(widthOk && width == 3840 && (height == 2160 || height == 2400)))
        return QSize(width, height);

    // A missing source counts as -1, the same as a projector without the setting, and leads to the
    // model check below.
    const int sp = sources.smoothPicture ? sources.smoothPicture() : -1;
    QLOG_DEBUG() << "[MainWindow] sp_on = " << sp;

    // Full size is the starting point and stays for values other than 0, 2 and -1. With 2, a 3840
    // x 2160 signal on a 3840 x 2400 panel keeps 3840 x 2400; any other signal gives 1920 x 1200.
    QSize result(3840, height);
    if (sp == 0) {
        result = QSize(1920, 1200);
    } else if (sp == 2) {
        const QSize signal = sources.signalResolution ? sources.signalResolution() : Defaults::PanelSize;
        result = signal == QSize(3840, 2160) ? QSize(3840, height) : QSize(1920, 1200);
    }
    if (sp == -1) {
        const QString model = sources.modelName ? sources.modelName() : QString();
        if (model.contains(halfResolutionModelFragment(), Qt::CaseInsensitive))
            result = QSize(1920, 1200);
    }
    return result;
}

QSize activeResolution(int statusCode, const std::function<QSize()> &effective)
{
    // An empty callback is treated like a projector that shows no picture.
    if (statusCode == 2 && effective)
        return effective();
    return QSize(100, 100);
}

ProjectorNetMap buildProjectorMap(const QList<QPair<QString, int>> &entries)
{
    ProjectorNetMap map;
    for (const auto &entry : entries) {
        ProjectorNetInfo info;
        info.ip = entry.first;
        info.port = entry.second;
        map.insert(entry.first, info);
    }
    return map;
}

QList<QPair<QString, int>> probeList(const ProjectorNetMap &map, int configuredTcpPort)
{
    QList<QPair<QString, int>> list;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        list.append(qMakePair(it.key(), tcpPortByRule(it.value().port, configuredTcpPort)));
    }
    return list;
}

// Walks the list once, remembering the group of the latest named row; rows with an empty first
// field belong to that group. Fields 4 and 5 hold columns and rows in a group row, and column and
// row position in a projector row. For example, a group row with 2 and 1 is full when its
// projectors stand at 0,0 and 1,0.
bool isGroupLayoutFull(const QByteArray &projectorListBytes, const QString &group)
{
    QByteArray bytes = projectorListBytes;
    // Text ends at the first zero byte; whatever follows it is ignored.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));

    QString currentGroup;
    bool haveSize = false;
    int cols = 0;
    int rows = 0;
    QMap<QPair<int, int>, int> cellCount; // (col, row) -> projectors there
    int placed = 0;

    // Starts at 1 because the first line is never read as data. Trimming each line also removes
    // the carriage return of Windows line ends.
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        const QString name = fields.at(0).trimmed();
        if (!name.isEmpty()) {
            currentGroup = fields.at(0);
            if (currentGroup != group)
                continue;
            if (fields.size() > 4) {
                int c = 0;
                int r = 0;
                const bool colOk = toDecimal(fields.at(4), &c);
                // The size check comes first so that a row of exactly five fields is not read past
                // its end. Such a row sets no size.
                const bool rowOk = fields.size() > 5 && toDecimal(fields.at(5), &r);
                if (colOk && rowOk) {
                    QLOG_DEBUG() << "group layout rows:" << r;
                    QLOG_DEBUG() << "group layout cols:" << c;
                    cols = c;
                    rows = r;
                    haveSize = true;
                }
            } else {
                cols = 1;
                rows = 1;
                haveSize = true;
            }
            continue;
        }
        if (currentGroup != group || fields.size() <= 5)
            continue;
        int c = 0;
        int r = 0;
        if (!toDecimal(fields.at(4), &c) || !toDecimal(fields.at(5), &r))
            continue;
        ++placed;
        // Counting instead of marking cells lets the final check notice two projectors in one
        // place.
        ++cellCount[qMakePair(c, r)];
    }
    QLOG_DEBUG() << "ProjectorIPList size:" << placed;

    if (!haveSize || cols < 1 || rows < 1)
        return false;
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            // An empty cell reads as 0 and a doubly used one as 2 or more; both make the layout
            // not full. Positions outside the grid are never looked up.
            if (cellCount.value(qMakePair(c, r)) != 1)
                return false;
        }
    }
    return true;
}

bool isGroupLayoutFullFile(const QString &projectorListPath, const QString &group)
{
    QFile file(projectorListPath);
    QByteArray bytes;
    // An unreadable file leaves bytes empty, which yields no group size and so the answer false.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    return isGroupLayoutFull(bytes, group);
}

// With the table visible, calibration enables the button, and otherwise every group but "Found"
// does. With it hidden, calibration keeps the current state and anything else disables the button.
bool layoutEditEnabled(bool statusTableVisible, bool calibrationActive, const QString &currentGroup,
                       bool currentlyEnabled)
{
    if (statusTableVisible) {
        if (calibrationActive)
            return true;
        return currentGroup != QLatin1String("Found");
    }
    return calibrationActive ? currentlyEnabled : false;
}

} // namespace Lookups
