#pragma once

#include "SimFaultTable.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>

#include "SimWarpCheck.h"

class SimProjector;

// What a simulated projector does with custom warps: its two warp memories
// (a warp text in slot n, the editor's project file in n + 100), the send
// mode that lets a file in by TFTP, write, play, clear, receive (the slot's
// files are served as "CWF<n>.txt" and "DPF<n>.txt") and the long command
// that carries the grab point in "cmdwarpnode.txt". Every file that comes
// in is checked. On request a command is answered with "nack", "NA" or
// "Unknown Command". Everything it does is printed as one line:
//   warpmem ADDR:PORT send-mode N / receive N / long-mode N
//   warpmem ADDR:PORT received file=NAME ok KIND   |  bad file=NAME reason=TEXT
//     (a warp text's KIND ends with "bend=B": how far, in whole pixels, the
//     warp bends the picture; 0 for a flat warp)
//   warpmem ADDR:PORT written slot=N file=NAME bytes=B
//   warpmem ADDR:PORT write-refused slot=N reason=TEXT
//   warpmem ADDR:PORT play file=NAME   |  play-refused reason=TEXT
//   warpmem ADDR:PORT cleared slot=N
//   warpmem ADDR:PORT serving file=NAME bytes=B  |  empty slot=N
//   warpmem ADDR:PORT grab ok nodes=N selected=I,J,...  |  grab-refused reason=TEXT
//   warpmem ADDR:PORT applied slot=2 type=T  |  applied none
// While custom slot 2 is selected the projector shows its warp: the text last
// played, else the text written into slot 2. The warp shown is kept as
// "active-warp.txt" in the projector's folder (a camera simulator reads it).
class SimWarpMemory : public QObject
{
    Q_OBJECT
public:
    enum Kind { Read, Write, Action };

    SimWarpMemory(SimProjector *projector, QObject *parent = nullptr);

    void setEndpoint(const QString &endpoint) { mEndpoint = endpoint; }
    // Folder of the projector's TFTP server (received and served files).
    void setRoot(const QString &root) { mRoot = root; }
    // Answers every command on the function's key with mode "nack", "na" or
    // "unknown". False for an unknown mode.
    bool setFault(const QString &function, const QString &mode);

    // Takes a command the warp memory owns: true with the reply when it did.
    bool handle(const QString &key, Kind kind, const QString &value, QString *reply);
    // A file came in by TFTP: true when it is the warp memory's (a warp
    // text or project, the grab-point file, or any text while a warp slot
    // takes files, as the calibration's result files come), judged and
    // reported here; false leaves it to the projector's other receivers.
    bool fileReceived(const QString &fileName, const QString &path);
    // The panel the warp engine works on.
    void setPanel(const SimWarpPanel &panel) { mPanel = panel; }
    // The custom warp slot shown changed (0: none).
    void selectCustom(int slot);
    // The warp text the projector shows (empty for none).
    QByteArray shownWarp() const { return mShown; }

    // Checks of the files it takes ("ok ..." or "bad REASON").
    static QString checkSurfaceMesh(const QByteArray &bytes);
    // The grab-point line against a grid of size x size nodes (0: any size).
    static QString checkGrabPoint(const QByteArray &bytes, int size, QList<int> *selected = nullptr);

private:
    void print(const QString &text) const;
    QString functionOfKey(const QString &key) const;
    int gridSize() const;
    void applyShown();

    SimProjector *mProjector;
    QString mEndpoint;
    QString mRoot;
    SimFaultTable mFaults; // by function name
    int mSendMode = 0;
    bool mLongMode = false;
    struct File {
        QString name;
        QByteArray bytes;
        bool ok = false;
        bool warpText = false;
        bool project = false;
        bool grab = false;
    } mFile;
    QMap<int, QByteArray> mSlots; // n: warp text, n + 100: project file
    SimWarpPanel mPanel;
    int mCustom = 0;       // the custom warp slot selected
    QByteArray mPlayed;    // the text last played (shown until another is selected)
    QByteArray mShown;
};
