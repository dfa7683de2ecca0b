// The TFTP client against a hostile server. The input is a script of
// datagrams the server side sends after the client's request: each step is
// a flag byte and a length byte, then that many bytes. The flag says who
// sends (bits 0-1: the transfer port, another port, another host), whether
// to wait for a datagram of the client first (bit 2), whether to abort the
// client (bit 3), and adds 256 times bits 4-5 to the length.
// Promises: the download ends with exactly one result, an older local copy
// stays as it was unless the download succeeds, nothing is left beside it,
// and a received file is never larger than the bound.
#include "../FuzzSupport.h"

#include "common/globals.h"
#include "link/QTftp.h"

#include <QDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

int udpSocket(const char *address)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, address, &a.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    return fd;
}

quint16 portOf(int fd)
{
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    return ntohs(a.sin_port);
}

bool waitDatagram(int fd, int ms, sockaddr_in *from)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return false;
    char buffer[1024];
    socklen_t len = sizeof *from;
    return ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(from), &len) >= 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    static const int request = udpSocket("127.0.0.1");
    static const int transfer = udpSocket("127.0.0.1");
    static const int otherPort = udpSocket("127.0.0.1");
    static const int otherHost = udpSocket("127.0.0.3");
    // Left-overs of the last run.
    for (int fd : {request, transfer, otherPort, otherHost}) {
        sockaddr_in from{};
        while (waitDatagram(fd, 0, &from)) {
        }
    }

    const QString dir = fuzz::scratchDir() + QStringLiteral("/tftp");
    QDir().mkpath(dir);
    dataDir = dir;
    const QString local = dir + QStringLiteral("/file.bin");
    const QByteArray older = "older copy";
    FUZZ_CHECK(fuzz::writeFile(local, older));

    QTftp client;
    client.setServerPort(portOf(request));
    client.setTimeouts(30, 5);
    const qint64 bound = 8 * 512;
    client.setDownloadBounds(bound, 3000);
    std::atomic<int> finals{0};
    bool received = false;
    QObject::connect(&client, &QTftp::fileReceived, [&](const QString &) { ++finals, received = true; });
    QObject::connect(&client, &QTftp::error, [&](int) { ++finals; });

    std::atomic<bool> abortNow{false};
    std::thread server([&] {
        sockaddr_in peer{};
        if (!waitDatagram(request, 1000, &peer))
            return;
        size_t at = 0;
        while (at + 2 <= size) {
            const uint8_t flag = data[at];
            const size_t len = qMin<size_t>(data[at + 1] + 256u * ((flag >> 4) & 3u), size - at - 2);
            const char *payload = reinterpret_cast<const char *>(data + at + 2);
            at += 2 + len;
            if (flag & 0x04) {
                sockaddr_in from{};
                waitDatagram(transfer, 40, &from);
            }
            if (flag & 0x08)
                abortNow = true;
            const int from = (flag & 0x03) == 1 ? otherPort : (flag & 0x03) == 2 ? otherHost : transfer;
            ::sendto(from, payload, len, 0, reinterpret_cast<sockaddr *>(&peer), sizeof peer);
        }
    });
    std::thread aborter([&] {
        for (int i = 0; i < 400 && finals == 0; ++i) {
            if (abortNow) {
                client.abort();
                return;
            }
            ::usleep(1000);
        }
    });
    // Runs the download here, on this thread, as its worker would.
    client.client_get(QStringLiteral("file.bin"), QStringLiteral("127.0.0.1"), 4);
    server.join();
    aborter.join();
    QCoreApplication::processEvents();

    FUZZ_CHECK(finals == 1);
    const QByteArray now = fuzz::readFile(local);
    if (received)
        FUZZ_CHECK(now.size() <= bound);
    else
        FUZZ_CHECK(now == older);
    FUZZ_CHECK(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size() == 1);
    return 0;
}
