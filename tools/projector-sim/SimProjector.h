#pragma once

#include "SimCatalogue.h"
#include "common/ProgramDefaults.h"

#include <QCryptographicHash>
#include <QHash>
#include <QObject>
#include <QTimer>

// How one simulated projector is set up.
// How a projector reports a file it wrote into memory `slot`: its name, its
// size and a sum that tells two writes of the same size apart.
inline QString writtenFileLine(int slot, const QString &name, const QByteArray &bytes)
{
    return QStringLiteral("written slot=%1 file=%2 bytes=%3 sum=%4")
        .arg(slot)
        .arg(name)
        .arg(bytes.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12)));
}

struct SimProjectorConfig
{
    QString address = QStringLiteral("127.0.0.2");
    quint16 tcpPort = Defaults::CommandPort;
    QString model = QStringLiteral("QT-4K750");
    QString pluginDir;      // catalogue files ("<model>.csv"); "" = built-in table only
    int initialState = 0;   // power state at start (see SimProjector::PowerState)
    int warmUpMs = 2000;    // warming up -> imaging
    int coolDownMs = 2000;  // cooling -> standby
    QList<QPair<QString, QString>> presets; // key -> start value, laid over the catalogue
    // Set commands this projector does not carry out, by "key" or
    // "key=value" (lower case, no blanks): "nack", "na" or "unknown" refuse
    // them, "silent" never answers.
    QHash<QString, QString> refusedSets;
};

// The state of one simulated projector: its keys and values and its power
// state machine (standby -> warming up -> imaging -> cooling -> standby).
// It knows nothing of sockets: a command line in, a reply line out.
class SimProjector : public QObject
{
    Q_OBJECT
public:
    enum PowerState { Standby = 0, WarmingUp = 1, Imaging = 2, Cooling = 3, Error = 4 };

    explicit SimProjector(const SimProjectorConfig &config, QObject *parent = nullptr);

    const SimProjectorConfig &config() const { return mConfig; }
    // The address the projector answers on now: the configured one until a
    // network apply moves it.
    QString address() const { return mAddress; }
    void setAddress(const QString &address);
    PowerState powerState() const { return mState; }
    SimCatalogue &catalogue() { return mCatalogue; }

    // Handles one command line (without its line end) and returns the reply
    // line without line end: "OP KEY = VALUE" for reads and accepted writes,
    // "OP KEY" for accepted actions, "nack ..." for anything refused. Besides
    // the leading "op ", a line may start with "*" (answered "ack KEY = VALUE")
    // or with "&" and this projector's address and "." (answered "ack
    // ADDRESS.KEY = VALUE"); another address is refused.
    QString handleCommand(const QString &line);

    // With nack set, every reply to a well-formed command is "nack KEY = VALUE"
    // and nothing changes.
    void setNackAll(bool on) { mNackAll = on; }

    // A key whose name ends in "reset" or "rest": running it (as an action
    // or a write) puts the keys it resets back to their defaults.
    static bool isResetKey(const QString &key);
    // The keys a reset key resets: those named with its prefix ("hsg" for
    // "hsg.reset", "warp.keystone" for "warp.keystone.reset"), else every
    // other key of its category.
    QStringList keysResetBy(const QString &resetKey);

    // The logo work of this projector (commands and received files).
    void setLogo(class SimLogo *logo) { mLogo = logo; }
    // The custom warp memories of this projector.
    void setWarpMemory(class SimWarpMemory *warp) { mWarp = warp; }
    // The mask memories of this projector.
    void setMaskMemory(class SimMaskMemory *mask) { mMask = mask; }
    // The lens of this projector (moves, stop, memories).
    void setLens(class SimLens *lens) { mLens = lens; }
    // The network settings of this projector.
    void setNetwork(class SimNetwork *network) { mNetwork = network; }
    // The blend files of this projector.
    void setBlend(class SimBlend *blend) { mBlend = blend; }
    // The fixed lines of the camera-assisted calibration.
    void setCalibration(class SimCalibration *calibration) { mCalibration = calibration; }

    // An answer that comes later: called while a command is handled, it
    // makes the command's reply wait for releaseReply() with the tag.
    QString deferReply();
    QString takeDeferredTag()
    {
        const QString t = mDeferredTag;
        mDeferredTag.clear();
        return t;
    }
    void releaseReply(const QString &tag, const QString &reply);
    // Extra time before the reply to the last command goes out.
    int takeReplyDelay()
    {
        const int d = mReplyDelay;
        mReplyDelay = 0;
        return d;
    }

signals:
    void powerStateChanged(int state);
    // A key took a new value (a write, or a reset).
    void valueChanged(const QString &key, const QString &value);
    // An action command ("op KEY") on a writable key was taken.
    void actionRun(const QString &key);
    // A network apply moved the projector to another address.
    void addressChanged(const QString &oldAddress, const QString &newAddress);
    // The reply of a command whose answer was deferred.
    void deferredReply(const QString &tag, const QString &reply);

private:
    void setPowerState(PowerState s);
    QString valueOf(const QString &key);
    QString handleOp(const QString &rest);
    QString handleKey(int kind, const QString &key, const QString &value);
    void applyReset(const QString &resetKey);

    SimProjectorConfig mConfig;
    SimCatalogue mCatalogue;
    PowerState mState = Standby;
    QTimer mTransition;
    bool mNackAll = false;
    class SimLogo *mLogo = nullptr;
    class SimWarpMemory *mWarp = nullptr;
    class SimMaskMemory *mMask = nullptr;
    class SimLens *mLens = nullptr;
    class SimNetwork *mNetwork = nullptr;
    class SimBlend *mBlend = nullptr;
    class SimCalibration *mCalibration = nullptr;
    QString mDeferredTag;
    QHash<QString, QString> mDeferredAck; // tag -> "ack ..." prefix of a "*" or "&" command
    quint64 mDeferredCount = 0;
    QString mAddress;
    int mReplyDelay = 0;
};
