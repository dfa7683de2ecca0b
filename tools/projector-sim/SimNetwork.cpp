/*
 * Handles commands on the address, subnet mask, gateway, DNS and apply keys for one simulated
 * projector, with the projector's catalogue as the store. The constructor seeds that catalogue,
 * handle() checks a written value and leaves it there as pending, and an accepted write of 1 to
 * the apply key starts a timer that runs apply(). apply() then reads the catalogue again and moves
 * the projector through setAddress().
 */
#include "SimNetwork.h"

#include "SimProjector.h"
#include "common/NetworkAddress.h"

#include <QHostAddress>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

namespace {
const char *const kAddress = "network.ip.address";
const char *const kMask = "network.subnetmask";
const char *const kGateway = "network.gateway";
const char *const kDns = "network.dns";
// handle() does not claim this key, so a write to it is an ordinary catalogue write; only the
// apply step looks at the value.
const char *const kDhcp = "network.dhcp";
const char *const kApply = "network.apply";

bool is(const QString &key, const char *name)
{
    return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}
} // namespace

SimNetwork::SimNetwork(SimProjector *projector, QObject *parent) : QObject(parent), mProjector(projector)
{
    // A projector on loopback: its settings describe where it really is.
    SimCatalogue &c = mProjector->catalogue();
    const QString own = mProjector->address();
    const QList<QPair<const char *, QString>> start{
        {kAddress, own}, {kMask, QStringLiteral("255.0.0.0")}, {kGateway, QStringLiteral("127.0.0.1")},
        {kDns, QStringLiteral("127.0.0.1")}};
    for (const auto &entry : start) {
        if (SimKey *k = c.find(QLatin1String(entry.first))) {
            k->value = entry.second;
            // The default moves with the value, so a reset that covers this key brings back the
            // start value and not the one from the model.
            k->defaultValue = entry.second;
        }
    }
    // Models that name the address function with a key of their own answer
    // the address query (where files go) with their own address too.
    if (SimKey *k = c.findFunction(QStringLiteral("Network IP Address"))) {
        if (!is(k->key, kAddress)) {
            k->value = own;
            k->defaultValue = own;
        }
    }
}

void SimNetwork::print(const QString &text) const
{
    QTextStream o(stdout);
    o << "network " << mProjector->address() << ':' << mProjector->config().tcpPort << ' ' << text << '\n';
    o.flush();
}

bool SimNetwork::handle(const QString &key, bool isWrite, bool isRead, const QString &value, QString *reply)
{
    const bool addressKey = is(key, kAddress) || is(key, kMask) || is(key, kGateway) || is(key, kDns);
    if (!addressKey && !is(key, kApply))
        return false;
    SimKey *k = mProjector->catalogue().find(key);
    if (!k)
        return false;
    const QString shown = key.toUpper();
    if (isRead)
        return false; // an ordinary read
    // Neither read nor write means a bare action. The apply key is refused in that form too: it
    // needs "= 1".
    if (!isWrite) {
        *reply = QStringLiteral("nack ") + shown;
        return true;
    }
    if (addressKey) {
        const QString normal = NetworkAddress::normalAddress(value);
        const bool ok = !normal.isEmpty() && (!is(key, kMask) || NetworkAddress::isContiguousMask(normal));
        if (!ok) {
            print(QStringLiteral("refused %1 = %2").arg(key, value));
            *reply = QStringLiteral("nack %1 = %2").arg(shown, k->value);
            return true;
        }
        k->value = normal;
        emit mProjector->valueChanged(k->key, k->value);
        *reply = QStringLiteral("OP %1 = %2").arg(shown, normal);
        return true;
    }
    // network.apply
    if (value.trimmed() != QLatin1String("1")) {
        *reply = QStringLiteral("nack %1 = %2").arg(shown, value.trimmed());
        return true;
    }
    SimKey *dhcp = mProjector->catalogue().find(QLatin1String(kDhcp));
    SimKey *address = mProjector->catalogue().find(QLatin1String(kAddress));
    const bool dhcpOn = dhcp && dhcp->value.trimmed() == QLatin1String("1");
    const QString target = address ? NetworkAddress::normalAddress(address->value) : QString();
    QHostAddress a;
    if (!dhcpOn && (target.isEmpty() || !a.setAddress(target) || !a.isLoopback())) {
        // Simulated projectors never leave loopback: the address stays.
        print(QStringLiteral("refused address=%1 (not loopback)").arg(address ? address->value : QString()));
        if (address)
            address->value = mProjector->address();
        *reply = QStringLiteral("nack %1 = 1").arg(shown);
        return true;
    }
    // Nothing on loopback hands out leases: with DHCP the address stays.
    if (dhcpOn && address)
        address->value = mProjector->address();
    *reply = QStringLiteral("OP %1 = 1").arg(shown);
    // The reply goes out on the old address first.
    QTimer::singleShot(MoveDelayMs, this, &SimNetwork::apply);
    return true;
}

// Works from the catalogue as it stands when the timer fires, so a write that arrived after the
// apply reply still counts.
void SimNetwork::apply()
{
    SimCatalogue &c = mProjector->catalogue();
    auto valueOf = [&c](const char *name) {
        SimKey *k = c.find(QLatin1String(name));
        return k ? k->value : QString();
    };
    const bool dhcpOn = valueOf(kDhcp).trimmed() == QLatin1String("1");
    const QString target = dhcpOn ? mProjector->address() : NetworkAddress::normalAddress(valueOf(kAddress));
    if (!target.isEmpty() && target != mProjector->address())
        mProjector->setAddress(target);
    print(QStringLiteral("applied address=%1 mask=%2 gateway=%3 dns=%4 dhcp=%5")
              .arg(target, valueOf(kMask), valueOf(kGateway), valueOf(kDns), dhcpOn ? QStringLiteral("1")
                                                                                     : QStringLiteral("0")));
}
