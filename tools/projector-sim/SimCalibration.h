#pragma once

#include "SimFaultTable.h"

#include <QHash>
#include <QObject>
#include <QString>

class SimProjector;

// The fixed command lines of the camera-assisted calibration, which every
// projector takes whatever its catalogue calls the same settings:
//   op warp.cust = N, op warp.grid = N, op warp.reset (action),
//   op hsg.reset (action), op custom.light = N, op laser.power = N,
//   the lens moves op lens.up / lens.down / lens.left / lens.right /
//   zoom.in / zoom.out / focus.near / focus.far, each also with ".2" or ".3"
//   appended (a larger step).
// The custom warp memory takes "cust.wp.send / write / play / rcv / clear"
// and the logo channel "active.warp" (SimWarpMemory, SimLogo); their
// accepted sets are recorded here too, so that one read shows what the
// projector now plays. Sets are answered "OP KEY = VALUE", actions "OP KEY".
// On request a key is refused with "nack", "NA" or "Unknown Command" (a key
// that is never answered is the server's --silent-key). Every accepted line
// is printed:
//   calib ADDR:PORT KEY = VALUE   |   calib ADDR:PORT KEY
//   calib ADDR:PORT lens AXIS=POSITION
class SimCalibration : public QObject
{
    Q_OBJECT
public:
    explicit SimCalibration(SimProjector *projector, QObject *parent = nullptr);

    void setEndpoint(const QString &endpoint) { mEndpoint = endpoint; }
    // Refuses every command on `key` with mode "nack", "na" or "unknown";
    // false for an unknown mode.
    bool setFault(const QString &key, const QString &mode);

    // Takes a command line the calibration owns (or one refused on request):
    // true with the reply when it did.
    bool handle(const QString &key, bool isWrite, bool isRead, const QString &value, QString *reply);
    // Records what another part of the projector answered to a fixed line.
    void observe(const QString &key, bool isWrite, const QString &value, const QString &reply);

    // The state a camera renders: the warp shown and the lens position.
    int activeWarp() const { return mValues.value(QStringLiteral("active.warp"), QStringLiteral("0")).toInt(); }
    int warpSlot() const { return mValues.value(QStringLiteral("warp.cust"), QStringLiteral("0")).toInt(); }

    // "lens.up.2" -> axis "v", step +2; false for no lens line.
    static bool lensMove(const QString &key, QString *axis, int *step);

signals:
    // The custom warp slot the projector shows changed (0 none).
    void customWarpSelected(int slot);

private:
    void print(const QString &text) const;

    SimProjector *mProjector;
    QString mEndpoint;
    SimFaultTable mFaults;
    QHash<QString, QString> mValues; // fixed key (lower case) -> value
    QHash<QString, int> mLens;       // axis -> position
};
