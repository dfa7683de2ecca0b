#pragma once

#include <QObject>
#include <QString>

class SimProjector;

// What a simulated projector does with a custom start-up logo, by the
// functions of its model's catalogue (whatever keys the model uses): it answers
// the address query of an upload with its service address (loopback only),
// takes the send, play, write and clear commands and those of the blend-data
// channel (DBF send mode, active warp, custom warp write), accepts the logo
// file by TFTP only while a send mode is on, checks the file, and takes a
// while to write it. Everything it does is printed as one line:
//   logo ADDR:PORT received file=NAME bytes=N sum=S kind=K width=W height=H
//   logo ADDR:PORT bad file=NAME reason=TEXT
//   logo ADDR:PORT written slot=N file=NAME bytes=N sum=S
//   logo ADDR:PORT cleared slot=N / usb-mode N / send-mode N / dbf-send N
class SimLogo : public QObject
{
    Q_OBJECT
public:
    struct FileCheck
    {
        bool ok = false;
        QString kind; // bmp565, bmp, spld, image
        QString reason;
        int width = 0;
        int height = 0;
        qint64 bytes = 0;
        quint32 sum = 0;
    };

    SimLogo(SimProjector *projector, QString serviceAddress, int writeMs, QObject *parent = nullptr);

    void setEndpoint(const QString &endpoint) { mEndpoint = endpoint; }
    // The active warp the logo work set (6: the blend-data channel is the logo's).
    int activeWarp() const { return mActiveWarp; }
    // The explicit service address ("" when uploads go to the projector's own address).
    QString serviceAddress() const { return mServiceAddress; }

    // Takes a command the logo work owns: true with the reply (and any extra
    // delay before it) when it did.
    bool handle(const QString &key, bool isWrite, bool isRead, const QString &value, QString *reply, int *delayMs);

    // A file came in by TFTP (path of the stored file).
    void fileReceived(const QString &fileName, const QString &path);

    static FileCheck checkFile(const QByteArray &bytes);

private:
    // The catalogue function of a command key of the model ("" when none).
    QString functionOf(const QString &key) const;
    void print(const QString &text) const;
    void write(int slot);
    // Sets the catalogue's "Startup Logo" to the entry of that label.
    void setStartupLogo(const QString &label);

    SimProjector *mProjector;
    QString mServiceAddress;
    int mWriteMs;
    QString mEndpoint;
    int mSendSlot = 0;
    bool mDbfSend = false;
    int mActiveWarp = 0;
    int mPendingWarpWrite = -1; // custom warp write that came before its file
    QString mFileName;
    FileCheck mFile;
};
