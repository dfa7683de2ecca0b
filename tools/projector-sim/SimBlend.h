#pragma once

#include "common/ProgramDefaults.h"

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>

class SimProjector;

// What a simulated projector does with blend files: it holds one blend gain
// file and one blend bias picture, serves them for download ("DBF.txt",
// "DbD_Bias.png", written into its TFTP folder when a receive mode starts),
// takes new ones by TFTP while a send mode is on ("$DbD_EB.dbf",
// "$DbD_BIAS.png"), answers the send command only once the file is in
// ("NA" for a file it refuses), writes it after a delay (or never), tells
// whether it holds a bias picture and clears either on request. Every file
// that comes in is checked by code of its own and reported:
//   blend ADDRESS NAME ok size=N
//   blend ADDRESS NAME bad REASON
// and every change of what it holds:
//   blend ADDRESS gain written size=N / bias written size=N
//   blend ADDRESS gain cleared / bias cleared
class SimBlend : public QObject
{
    Q_OBJECT
public:
    SimBlend(SimProjector *projector, QObject *parent = nullptr);

    // Time the projector takes to write a received file; negative: the write
    // is never confirmed.
    void setWriteMs(int ms) { mWriteMs = ms; }
    // "clear-na": the clear commands answer "NA" and clear nothing.
    bool setFault(const QString &fault);
    void setRoot(const QString &root) { mRoot = root; }
    // The panel the projector's files must fit.
    void setPanel(const QSize &panel) { mPanel = panel; }
    // What the projector holds at start.
    void setHeld(const QByteArray &gain, const QByteArray &bias)
    {
        mGain = gain;
        mBias = bias;
    }

    // Takes a command the blend work owns: true with the reply (an empty one
    // for an answer that comes later, through SimProjector::deferredReply).
    bool handle(const QString &key, bool isWrite, bool isRead, const QString &value, QString *reply, int *delayMs);
    // A file came in by TFTP.
    void fileReceived(const QString &fileName, const QString &path);

    static bool isBlendFile(const QString &fileName);
    // "ok size=N" or "bad REASON".
    static QString checkGainFile(const QByteArray &bytes, const QSize &panel);
    static QString checkBiasFile(const QByteArray &bytes);

private:
    void print(const QString &text) const;
    QString functionOf(const QString &key) const;
    void serve(const char *name, const QByteArray &bytes);

    SimProjector *mProjector;
    QString mRoot;
    QSize mPanel{Defaults::PanelSize};
    int mWriteMs = 1500;
    bool mClearNa = false;
    QByteArray mGain;
    QByteArray mBias;
    bool mGainSend = false;
    bool mBiasSend = false;
    QByteArray mPendingGain; // received and accepted, not yet written
    QByteArray mPendingBias;
    QString mGainSendTag;    // the send reply waiting for its file
    QString mBiasSendTag;
};
