#pragma once

#include <QObject>
#include <QString>

class SimProjector;

// The network settings of a simulated projector: address, subnet mask,
// gateway, DNS and DHCP. Written values are checked (four octets 0-255, a
// contiguous mask) and kept as pending settings; "op network.apply = 1"
// applies them. With DHCP off the projector then moves to the new address
// (loopback only, 127.0.0.0/8): its command server, discovery replies and
// file transfers answer there from then on. With DHCP on it keeps its
// address, since nothing on loopback hands out leases. Printed lines:
//   network ADDR:PORT applied address=A mask=M gateway=G dns=D dhcp=N
//   network ADDR:PORT refused REASON
class SimNetwork : public QObject
{
    Q_OBJECT
public:
    explicit SimNetwork(SimProjector *projector, QObject *parent = nullptr);

    // Takes a command on one of the network keys: true with the reply when it did.
    bool handle(const QString &key, bool isWrite, bool isRead, const QString &value, QString *reply);

    // Time between the apply reply and the move to the new address.
    static constexpr int MoveDelayMs = 200;

private:
    void print(const QString &text) const;
    void apply();

    SimProjector *mProjector;
};
