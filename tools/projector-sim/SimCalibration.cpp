/*
 * Answers the fixed calibration lines and keeps the state they set: values by lower-case key and
 * lens positions by axis. handle() tries a requested refusal first, then the lens moves, the two
 * resets and last the plain sets, and mostly stands back where the catalogue has the same key.
 * Lines answered elsewhere reach the same value table through observe(), so activeWarp() and
 * warpSlot() read from one place.
 */
#include "SimCalibration.h"

#include "SimProjector.h"

#include <QTextStream>

namespace {
// Fixed sets the calibration sends, with the largest value each takes.
const QHash<QString, int> &fixedSets()
{
    // Keys are in lower case because handle() lowers a key before looking it up. The smallest
    // value is 0 for each of them.
    static const QHash<QString, int> sets{{QStringLiteral("warp.cust"), 3},
                                          {QStringLiteral("warp.grid"), 1},
                                          {QStringLiteral("custom.light"), 100},
                                          {QStringLiteral("laser.power"), 100}};
    return sets;
}

const QStringList &observedKeys()
{
    static const QStringList keys{QStringLiteral("active.warp"), QStringLiteral("cust.wp.send"),
                                  QStringLiteral("cust.wp.write"), QStringLiteral("cust.wp.play")};
    return keys;
}
} // namespace

SimCalibration::SimCalibration(SimProjector *projector, QObject *parent) : QObject(parent), mProjector(projector) {}

bool SimCalibration::setFault(const QString &key, const QString &mode)
{
    return mFaults.set(key, mode);
}

void SimCalibration::print(const QString &text) const
{
    QTextStream o(stdout);
    o << "calib " << mEndpoint << ' ' << text << '\n';
    o.flush();
}

// Compares the whole key, so "focus.near.3" gives axis "focus" and step -3, while "focus.near.4"
// is no lens move. Without a match the outputs stay untouched.
bool SimCalibration::lensMove(const QString &key, QString *axis, int *step)
{
    static const struct
    {
        const char *stem;
        const char *axis;
        int sign;
    } table[] = {{"lens.up", "v", 1},     {"lens.down", "v", -1},   {"lens.left", "h", -1},
                 {"lens.right", "h", 1},  {"zoom.in", "zoom", 1},   {"zoom.out", "zoom", -1},
                 {"focus.far", "focus", 1}, {"focus.near", "focus", -1}};
    const QString k = key.toLower();
    for (const auto &row : table) {
        const QString stem = QLatin1String(row.stem);
        int size = 0;
        if (k == stem)
            size = 1;
        else if (k == stem + QStringLiteral(".2"))
            size = 2;
        else if (k == stem + QStringLiteral(".3"))
            size = 3;
        if (size == 0)
            continue;
        *axis = QLatin1String(row.axis);
        *step = row.sign * size;
        return true;
    }
    return false;
}

bool SimCalibration::handle(const QString &key, bool isWrite, bool isRead, const QString &value, QString *reply)
{
    const QString k = key.toLower();
    const QString shown = key.toUpper();
    // Asked before all else, so that a requested refusal also stops commands that would otherwise
    // change state.
    if (mFaults.reply(k, shown, isWrite, isRead, value, reply))
        return true;

    QString axis;
    int step = 0;
    if (lensMove(k, &axis, &step) && !mProjector->catalogue().find(key)) {
        // A lens move is a bare action: it can be neither set nor read.
        if (isWrite || isRead) {
            *reply = QStringLiteral("nack ") + shown;
            return true;
        }
        // An axis not moved before starts at 0. At the limit the move is still answered as done:
        // 999 with a step of 3 stays at 1000.
        const int pos = qBound(-1000, mLens.value(axis) + step, 1000);
        mLens.insert(axis, pos);
        print(k);
        print(QStringLiteral("lens %1=%2").arg(axis).arg(pos));
        *reply = QStringLiteral("OP ") + shown;
        return true;
    }

    if (k == QLatin1String("warp.reset") || k == QLatin1String("hsg.reset")) {
        // A bare reset is taken here even if the catalogue lists the key; only a set on such a key
        // is left to the catalogue.
        if (isRead || (isWrite && mProjector->catalogue().find(key)))
            return false;
        if (k == QLatin1String("warp.reset")) {
            // Both values are stored before the signal goes out, so a directly connected receiver
            // already reads slot 0. The recorded "active.warp" is not touched.
            mValues.insert(QStringLiteral("warp.cust"), QStringLiteral("0"));
            mValues.insert(QStringLiteral("warp.grid"), QStringLiteral("0"));
            emit customWarpSelected(0);
        } else {
            // Hue, saturation and gain of every colour back to their defaults.
            for (const SimKey &sk : mProjector->catalogue().keys()) {
                if (!sk.function.startsWith(QLatin1String("HSG "), Qt::CaseInsensitive))
                    continue;
                // find() gives the catalogue's own entry to write to. Keys already at their
                // default send no signal.
                SimKey *target = mProjector->catalogue().find(sk.key);
                if (target && target->value != target->defaultValue) {
                    target->value = target->defaultValue;
                    emit mProjector->valueChanged(target->key, target->value);
                }
            }
        }
        print(k);
        *reply = QStringLiteral("OP ") + shown;
        return true;
    }

    const auto set = fixedSets().constFind(k);
    // A key that the catalogue lists itself is not handled here.
    if (set == fixedSets().constEnd() || mProjector->catalogue().find(key))
        return false;
    if (isRead) {
        *reply = QStringLiteral("OP %1 = %2").arg(shown, mValues.value(k, QStringLiteral("0")));
        return true;
    }
    bool ok = false;
    const int n = value.toInt(&ok);
    // Refuses a bare key, text that is no whole number and a value out of range: 4 for warp.cust
    // gives "nack WARP.CUST = 4".
    if (!isWrite || !ok || n < 0 || n > set.value()) {
        *reply = QStringLiteral("nack %1 = %2").arg(shown, isWrite ? value : QString()).trimmed();
        return true;
    }
    // Stores the parsed number rather than the text, so "007" is kept and answered as 7.
    mValues.insert(k, QString::number(n));
    print(QStringLiteral("%1 = %2").arg(k).arg(n));
    *reply = QStringLiteral("OP %1 = %2").arg(shown).arg(n);
    if (k == QLatin1String("warp.cust"))
        emit customWarpSelected(n);
    return true;
}

void SimCalibration::observe(const QString &key, bool isWrite, const QString &value, const QString &reply)
{
    const QString k = key.toLower();
    // Refused commands must leave no trace here, or the state read by a camera would differ from
    // what the projector accepted.
    if (!observedKeys().contains(k) || !reply.startsWith(QLatin1String("OP "), Qt::CaseInsensitive)
        || reply.contains(QLatin1String("= NA")))
        return;
    if (isWrite) {
        mValues.insert(k, value.trimmed());
        print(QStringLiteral("%1 = %2").arg(k, value.trimmed()));
    } else {
        print(k);
    }
}
