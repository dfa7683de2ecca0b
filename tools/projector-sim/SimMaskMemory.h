#pragma once

#include "common/ProgramDefaults.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>

class SimProjector;

// What a simulated projector does with masks: its two mask memories (the
// 1-bit mask image in slot n, the masking project in n + 100), the send mode
// that lets a file in by TFTP, write, play (preview), clear, receive (a
// slot's project is served as "DPM<n>.txt"), the long command that carries
// the mask nodes in "cmdmasknode.txt", the node colours ("mask.color<n>")
// and the node reset ("mask.grab.reset"). Every file that comes in is
// checked by code of its own. Everything it does is printed as one line:
//   mask ADDR:PORT NAME ok DETAILS   |  mask ADDR:PORT NAME bad REASON
//   mask ADDR:PORT send-mode N / long-mode N / slot N
//   mask ADDR:PORT written slot=N file=NAME bytes=B sum=S  |  write-refused slot=N reason=TEXT
//   mask ADDR:PORT play file=NAME  |  play-refused reason=TEXT
//   mask ADDR:PORT cleared slot=N
//   mask ADDR:PORT serving file=NAME bytes=B  |  empty slot=N
//   mask ADDR:PORT nodes applied=N  |  nodes-refused reason=TEXT
//   mask ADDR:PORT color N FILL,LINE  |  grab-reset
class SimMaskMemory : public QObject
{
    Q_OBJECT
public:
    enum Kind { Read, Write, Action };

    SimMaskMemory(SimProjector *projector, QObject *parent = nullptr);

    void setEndpoint(const QString &endpoint) { mEndpoint = endpoint; }
    void setRoot(const QString &root) { mRoot = root; }
    void setPanel(const QSize &panel) { mPanel = panel; }
    // Never answers a write (the projector takes forever to store it).
    void setHoldWrite(bool hold) { mHoldWrite = hold; }
    // Answers every command on the function's key with "na" or "unknown".
    bool setFault(const QString &function, const QString &mode);

    // Takes a command the mask memory owns: true with the reply when it did.
    bool handle(const QString &key, Kind kind, const QString &value, QString *reply);
    static bool isMaskFile(const QString &fileName);
    void fileReceived(const QString &fileName, const QString &path);

    // Checks of the files it takes ("ok ..." or "bad REASON").
    static QString checkBitmap(const QByteArray &bytes, const QSize &panel);
    static QString checkProject(const QByteArray &bytes, const QSize &panel);
    // The node line against the panel; key is the grab-point key expected
    // (empty: any key).
    static QString checkNodeCommand(const QByteArray &bytes, const QSize &panel, const QString &key,
                                    int *nodeCount = nullptr);

private:
    void print(const QString &text) const;
    QString functionOfKey(const QString &key) const;

    SimProjector *mProjector;
    QString mEndpoint;
    QString mRoot;
    QSize mPanel{Defaults::PanelSize};
    bool mHoldWrite = false;
    QHash<QString, QString> mFaults;
    int mSendMode = 0;
    bool mLongMode = false;
    struct File {
        QString name;
        QByteArray bytes;
        bool ok = false;
        bool bitmap = false;
        bool project = false;
        bool nodes = false;
        int nodeCount = 0;
    } mFile;
    QMap<int, QByteArray> mSlots;
};
