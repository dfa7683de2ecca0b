// beamdesk-projector-sim: plays one or more projectors on loopback addresses.
#include "SimBlend.h"
#include "SimCalibration.h"
#include "EndWithStarter.h"
#include "SimDiscovery.h"
#include "SimLens.h"
#include "SimLogo.h"
#include "SimNetwork.h"
#include "SimProjector.h"
#include "SimTcpServer.h"
#include "SimWarpCheck.h"
#include "SimWarpMemory.h"
#include "SimMaskMemory.h"
#include "common/ProgramDefaults.h"
#include "tftp/SimTftpServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTextStream>

namespace {
// Gives the fallback when the option is absent. Text that is not a number clears *ok and yields 0,
// since toInt returns 0 on failure. *ok is never set back to true, so a caller can pass the same
// flag through many reads and test it once at the end. With "--delay abc" the result is 0 and the
// flag is false.
int intOption(const QCommandLineParser &p, const QString &name, int fallback, bool *ok)
{
    if (!p.isSet(name))
        return fallback;
    bool good = false;
    const int v = p.value(name).toInt(&good);
    if (!good)
        *ok = false;
    return v;
}

bool isLoopback(const QString &address)
{
    QHostAddress a;
    return a.setAddress(address) && a.protocol() == QAbstractSocket::IPv4Protocol && a.isLoopback();
}

// "ADDR[:PORT][,model=NAME][,state=N][,refuse=KEY[=VALUE]:MODE]..."
bool parseProjectorOption(const QString &entry, SimProjectorConfig *cfg)
{
    const QStringList parts = entry.split(QLatin1Char(','));
    const QStringList hostPort = parts.value(0).split(QLatin1Char(':'));
    cfg->address = hostPort.value(0);
    if (hostPort.size() > 1) {
        bool ok = false;
        const int port = hostPort.value(1).toInt(&ok);
        // A colon with nothing after it is refused, because toInt fails on empty text. Port 0
        // passes. The range test must come before the cast to quint16, which would wrap a larger
        // number silently.
        if (!ok || port < 0 || port > 65535)
            return false;
        cfg->tcpPort = quint16(port);
    }
    for (int i = 1; i < parts.size(); ++i) {
        const QString name = parts[i].section(QLatin1Char('='), 0, 0).trimmed();
        // Takes everything after the first equals sign, not just the next section, so values that
        // hold an equals sign themselves survive: "refuse=power=1:nack" gives the name "refuse"
        // and the value "power=1:nack".
        const QString value = parts[i].section(QLatin1Char('='), 1).trimmed();
        if (name == QLatin1String("model")) {
            cfg->model = value;
        } else if (name == QLatin1String("state")) {
            bool ok = false;
            cfg->initialState = value.toInt(&ok);
            if (!ok)
                return false;
        } else if (name == QLatin1String("refuse")) {
            // KEY or KEY=VALUE (only that value is refused).
            const QString key = value.section(QLatin1Char(':'), 0, 0).remove(QLatin1Char(' ')).toLower();
            // The first colon divides key and mode. "Power = 1:NACK" becomes the key "power=1" and
            // the mode "nack", because spaces are removed from the key and both are lower-cased.
            // Without a colon the mode is empty and the entry is refused below.
            const QString mode = value.section(QLatin1Char(':'), 1).trimmed().toLower();
            static const QStringList modes{QStringLiteral("nack"), QStringLiteral("na"), QStringLiteral("unknown"),
                                           QStringLiteral("silent")};
            if (key.isEmpty() || !modes.contains(mode))
                return false;
            cfg->refusedSets.insert(key, mode);
        } else if (name == QLatin1String("preset")) {
            // KEY=VALUE: this projector's start value, laid over --preset.
            const int eq = value.indexOf(QLatin1Char('='));
            // Refuses both a missing equals sign (-1) and an empty key (0). An empty value is
            // allowed.
            if (eq <= 0)
                return false;
            // The list already holds the --preset entries copied from the base configuration, so
            // appending puts this projector's own values behind them.
            cfg->presets.append({value.left(eq).trimmed(), value.mid(eq + 1).trimmed()});
        } else {
            // An unknown name makes the whole entry bad. A trailing comma does too, since it
            // leaves a part with an empty name.
            return false;
        }
    }
    // The address is tested last, so that one return covers every entry whose parts parsed. An
    // empty entry ends here as well, as its address is empty.
    return isLoopback(cfg->address);
}
} // namespace

// Builds the whole set-up before the event loop starts: options first, then one configuration per
// projector, then the objects for each. Returns 2 for a bad option and 3 when a command port
// cannot be opened; otherwise the result of the event loop.
int main(int argc, char *argv[])
{
    endWithStarter();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("beamdesk-projector-sim"));
    // Both streams buffer. The early returns below need no flush because the streams write out
    // when they are destroyed, but text still buffered when app.exec() starts would stay unseen
    // until the program ends.
    QTextStream err(stderr);
    QTextStream out(stdout);

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Plays networked projectors on loopback addresses for Beamdesk.\n"
        "Prints \"ready ADDRESS:PORT ...\" once every projector listens, then one\n"
        "line per received command: rx ADDRESS:PORT \"bytes\"."));
    p.addHelpOption();
    // No option is given a parser default here. The defaults are applied where each option is read
    // further down, so a changed default has to be changed there and in the help text.
    p.addOptions({
        {QStringLiteral("count"), QStringLiteral("Number of projectors (default 1)."), QStringLiteral("n")},
        {QStringLiteral("first-address"), QStringLiteral("Address of the first projector (default 127.0.0.2)."), QStringLiteral("address")},
        {QStringLiteral("port"), QStringLiteral("TCP command port (default 7000; 23 needs privileges)."), QStringLiteral("port")},
        {QStringLiteral("model"), QStringLiteral("Model name (default QT-4K750). Keys and values come from \"<model>.csv\" in the plug-in folder when it has one, else from a small built-in table."), QStringLiteral("name")},
        {QStringLiteral("plugin-dir"), QStringLiteral("Folder of the catalogue files (default: pluginPJ beside the simulator)."), QStringLiteral("dir")},
        {QStringLiteral("no-discovery"), QStringLiteral("Do not answer the UDP discovery probe.")},
        {QStringLiteral("discovery-port"), QStringLiteral("UDP port of the discovery probe (default 35070)."), QStringLiteral("port")},
        {QStringLiteral("discovery-reply-port"), QStringLiteral("UDP port the replies go to (default 35069; 0: the probe's source port)."), QStringLiteral("port")},
        {QStringLiteral("state"), QStringLiteral("Power state at start: 0 standby, 2 imaging, 4 error."), QStringLiteral("n")},
        {QStringLiteral("projector"), QStringLiteral("One projector, ADDR[:PORT][,model=NAME][,state=N][,refuse=KEY[=VALUE]:MODE][,preset=KEY=VALUE]; repeatable, replaces --count. preset: a start value of this projector alone, laid over --preset (repeatable). refuse: the projector does not carry out a command that sets KEY (to VALUE; reads answer as usual): MODE nack, na or unknown refuses it, silent never answers it; each is reported as \"refused ADDRESS:PORT KEY = VALUE MODE\" (repeatable)."), QStringLiteral("entry")},
        {QStringLiteral("warm-up"), QStringLiteral("Warm-up time in ms (default 2000)."), QStringLiteral("ms")},
        {QStringLiteral("cool-down"), QStringLiteral("Cool-down time in ms (default 2000)."), QStringLiteral("ms")},
        {QStringLiteral("silent"), QStringLiteral("Never answer.")},
        {QStringLiteral("drop-first"), QStringLiteral("Ignore the first N command lines of each connection."), QStringLiteral("n")},
        {QStringLiteral("silent-key"), QStringLiteral("Never answer a command on this key (repeatable)."), QStringLiteral("key")},
        {QStringLiteral("delay"), QStringLiteral("Answer N ms late."), QStringLiteral("ms")},
        {QStringLiteral("slow-key"), QStringLiteral("Answer a command on this key N ms late (the command acts at once): KEY=N (repeatable)."), QStringLiteral("entry")},
        {QStringLiteral("split"), QStringLiteral("Write each reply in two parts.")},
        {QStringLiteral("split-delay"), QStringLiteral("Pause between the two parts in ms (default 100)."), QStringLiteral("ms")},
        {QStringLiteral("merge"), QStringLiteral("Hold each reply back and write it together with the next one.")},
        {QStringLiteral("close-after"), QStringLiteral("Close the connection after N replies (0: at the first command)."), QStringLiteral("n")},
        {QStringLiteral("answer-limit"), QStringLiteral("Answer only the first N commands of each connection."), QStringLiteral("n")},
        {QStringLiteral("nack"), QStringLiteral("Refuse every command with \"nack KEY = VALUE\".")},
        {QStringLiteral("preset"), QStringLiteral("Start value of a key, KEY=VALUE (any text, e.g. active.warp=NA); repeatable."), QStringLiteral("entry")},
        {QStringLiteral("no-tftp"), QStringLiteral("Serve no TFTP.")},
        {QStringLiteral("tftp-port"), QStringLiteral("TFTP port (default 69, needs privileges)."), QStringLiteral("port")},
        {QStringLiteral("tftp-dir"), QStringLiteral("Folder for transferred files, one sub-folder per projector address (default: a folder in the temporary folder)."), QStringLiteral("dir")},
        {QStringLiteral("tftp-fault"), QStringLiteral("TFTP misbehaviour: none, drop, duplicate, error, other-port, silent, lose, resend-previous, endless, strays."), QStringLiteral("fault")},
        {QStringLiteral("tftp-fault-block"), QStringLiteral("Block at which the TFTP fault happens (default 1; 0: the request)."), QStringLiteral("n")},
        {QStringLiteral("service-address"), QStringLiteral("Address a projector gives for logo uploads (loopback only; default: its own address)."), QStringLiteral("address")},
        {QStringLiteral("logo-write"), QStringLiteral("Time a projector takes to write a received logo, in ms (default 1500)."), QStringLiteral("ms")},
        {QStringLiteral("warp-fault"), QStringLiteral("Answer every command of a custom warp function with nack, NA or Unknown Command: \"FUNCTION=nack|na|unknown\" (repeatable)."), QStringLiteral("entry")},
        {QStringLiteral("mask-fault"), QStringLiteral("Answer every command of a custom masking function with NA or Unknown Command: \"FUNCTION=na|unknown\" (repeatable)."), QStringLiteral("entry")},
        {QStringLiteral("mask-write-hold"), QStringLiteral("Never answer a mask write.")},
        {QStringLiteral("calib-fault"), QStringLiteral("Refuse every command on a key of the calibration's fixed lines with nack, NA or Unknown Command: \"KEY=nack|na|unknown\" (repeatable)."), QStringLiteral("entry")},
        {QStringLiteral("tftp-next-address"), QStringLiteral("A projector whose warp chip is not a 472 takes files on the next address (its own plus one), where the calibration sends them; they are kept under its own address.")},
        {QStringLiteral("tftp-timeout"), QStringLiteral("TFTP retransmission time in ms (default 500)."), QStringLiteral("ms")},
        {QStringLiteral("blend-write"), QStringLiteral("Time a projector takes to write a received blend file, in ms (default 1500; negative: the write is never confirmed)."), QStringLiteral("ms")},
        {QStringLiteral("blend-files"), QStringLiteral("Blend gain and bias files the projectors hold at start, GAIN[,BIAS] (paths)."), QStringLiteral("files")},
        {QStringLiteral("blend-fault"), QStringLiteral("Blend-file misbehaviour: none, clear-na (the clear commands answer NA)."), QStringLiteral("fault")},
    });
    // Handles --help and unknown options by itself: it prints and ends the process, so the code
    // after it sees only options from the list above.
    p.process(app);

    // Shared by the intOption calls that follow and tested once, after the configurations have
    // been built.
    bool ok = true;
    // Template for all projectors. Each configuration below starts as a copy, so a common setting
    // has to be stored here before the list of configurations is made.
    SimProjectorConfig base;
    base.tcpPort = quint16(intOption(p, QStringLiteral("port"), Defaults::CommandPort, &ok));
    base.model = p.isSet(QStringLiteral("model")) ? p.value(QStringLiteral("model")) : base.model;
    base.initialState = intOption(p, QStringLiteral("state"), 0, &ok);
    base.pluginDir = p.isSet(QStringLiteral("plugin-dir")) ? p.value(QStringLiteral("plugin-dir"))
                                                           : QCoreApplication::applicationDirPath() + QStringLiteral("/pluginPJ");
    const bool discoveryOn = !p.isSet(QStringLiteral("no-discovery"));
    // The two discovery ports stay int until the responder is started, where their range is tested
    // before they are narrowed.
    const int discoveryPort = intOption(p, QStringLiteral("discovery-port"), Defaults::DiscoveryProbePort, &ok);
    const int discoveryReplyPort =
        intOption(p, QStringLiteral("discovery-reply-port"), Defaults::DiscoveryReplyPort, &ok);
    base.warmUpMs = intOption(p, QStringLiteral("warm-up"), 2000, &ok);
    base.coolDownMs = intOption(p, QStringLiteral("cool-down"), 2000, &ok);
    for (const QString &entry : p.values(QStringLiteral("preset"))) {
        // Splits at the first equals sign, so "a=b=c" sets key "a" to "b=c". An entry with no key
        // only clears the flag; the loop goes on and the program stops at the common test below.
        const int eq = entry.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            ok = false;
            continue;
        }
        base.presets.append({entry.left(eq).trimmed(), entry.mid(eq + 1).trimmed()});
    }

    // One set of misbehaviours serves every projector: it is passed unchanged to each command
    // server.
    SimMisbehaviour mis;
    mis.silent = p.isSet(QStringLiteral("silent"));
    mis.dropFirst = intOption(p, QStringLiteral("drop-first"), 0, &ok);
    mis.delayMs = intOption(p, QStringLiteral("delay"), 0, &ok);
    mis.split = p.isSet(QStringLiteral("split"));
    mis.splitDelayMs = intOption(p, QStringLiteral("split-delay"), 100, &ok);
    mis.merge = p.isSet(QStringLiteral("merge"));
    // The fallback of -1 stands for "not asked for". It cannot be 0, because 0 is a meaningful
    // value here: close at the first command.
    mis.closeAfter = intOption(p, QStringLiteral("close-after"), -1, &ok);
    mis.answerLimit = intOption(p, QStringLiteral("answer-limit"), -1, &ok);
    mis.silentKeys = p.values(QStringLiteral("silent-key"));
    for (const QString &entry : p.values(QStringLiteral("slow-key"))) {
        const int eq = entry.indexOf(QLatin1Char('='));
        // Stays false when there is no equals sign or no key, because toInt is then not called.
        // That tells the placeholder 0 from a delay of 0 the user really gave: "power=0" passes,
        // "power" and "=50" do not.
        bool number = false;
        const int ms = eq > 0 ? entry.mid(eq + 1).trimmed().toInt(&number) : 0;
        if (!number || ms < 0) {
            err << "error: bad --slow-key \"" << entry << "\"\n";
            return 2;
        }
        // Stored under the trimmed, lower-cased key: " Power = 250" becomes "power" with 250 ms.
        mis.slowKeys.insert(entry.left(eq).trimmed().toLower(), ms);
    }
    const bool nack = p.isSet(QStringLiteral("nack"));
    const bool tftpOn = !p.isSet(QStringLiteral("no-tftp"));
    const int tftpPort = intOption(p, QStringLiteral("tftp-port"), 69, &ok);
    const int tftpFaultBlock = intOption(p, QStringLiteral("tftp-fault-block"), 1, &ok);
    const int tftpTimeout = intOption(p, QStringLiteral("tftp-timeout"), 500, &ok);
    const int logoWriteMs = intOption(p, QStringLiteral("logo-write"), 1500, &ok);
    // Empty when the option is absent. Only an address actually given is held to the loopback
    // rule, and the empty text is passed on to the logo receiver as it is.
    const QString serviceAddress = p.value(QStringLiteral("service-address"));
    if (!serviceAddress.isEmpty() && !isLoopback(serviceAddress)) {
        err << "error: --service-address must be a loopback address\n";
        return 2;
    }
    const QString tftpDir = p.isSet(QStringLiteral("tftp-dir"))
                                ? p.value(QStringLiteral("tftp-dir"))
                                : QDir::tempPath() + QStringLiteral("/beamdesk-projector-sim-tftp");
    // Starts out as the enumeration's zero value and counts only when --tftp-fault is given: the
    // same isSet test guards the setFault call for each server. faultFromName leaves it untouched
    // when the name is unknown.
    SimTftpServer::Fault tftpFault = SimTftpServer::Fault();
    if (p.isSet(QStringLiteral("tftp-fault"))
        && !SimTftpServer::faultFromName(p.value(QStringLiteral("tftp-fault")), &tftpFault)) {
        err << "error: unknown --tftp-fault \"" << p.value(QStringLiteral("tftp-fault")) << "\"\n";
        return 2;
    }

    QList<SimProjectorConfig> configs;
    // Explicit entries take over completely: when there is at least one, --count and
    // --first-address are not even read.
    if (p.isSet(QStringLiteral("projector"))) {
        for (const QString &entry : p.values(QStringLiteral("projector"))) {
            // A fresh copy per entry, so a model, state, refusal or preset given for one projector
            // does not carry over to the next.
            SimProjectorConfig cfg = base;
            if (!parseProjectorOption(entry, &cfg)) {
                err << "error: bad --projector \"" << entry << "\" (loopback addresses only)\n";
                return 2;
            }
            configs.append(cfg);
        }
    } else {
        const int count = intOption(p, QStringLiteral("count"), 1, &ok);
        const QString first = p.isSet(QStringLiteral("first-address")) ? p.value(QStringLiteral("first-address"))
                                                                       : QStringLiteral("127.0.0.2");
        QHostAddress a(first);
        // Both tests come before the address is used for arithmetic. Text that is no address would
        // leave it null, and counting up from that would make no sense.
        if (!isLoopback(first) || count < 1 || count > 250) {
            err << "error: --first-address must be a loopback address and --count 1..250\n";
            return 2;
        }
        for (int i = 0; i < count; ++i) {
            SimProjectorConfig cfg = base;
            cfg.address = QHostAddress(a.toIPv4Address() + quint32(i)).toString();
            if (!isLoopback(cfg.address)) {
                err << "error: address range leaves 127.0.0.0/8\n";
                return 2;
            }
            configs.append(cfg);
        }
    }
    // One test for the flag gathered so far, made before any projector or socket exists.
    if (!ok) {
        err << "error: a numeric option has a non-numeric value\n";
        return 2;
    }

    QStringList endpoints;
    // Created before the loop so that each projector can be registered as it is built, but it
    // starts listening only after the loop, when it knows them all. Null when discovery is
    // switched off.
    auto *discovery = discoveryOn ? new SimDiscovery(&app) : nullptr;
    for (const SimProjectorConfig &cfg : configs) {
        // Every object made in this loop hangs from the application or from the projector, so the
        // raw pointers caught in the lambdas below stay valid while the event loop runs.
        auto *projector = new SimProjector(cfg, &app);
        if (discovery)
            discovery->addProjector(projector);
        projector->setNackAll(nack);
        auto *logo = new SimLogo(projector, serviceAddress, logoWriteMs, &app);
        projector->setLogo(logo);
        auto *warpMemory = new SimWarpMemory(projector, &app);
        projector->setWarpMemory(warpMemory);
        for (const QString &entry : p.values(QStringLiteral("warp-fault"))) {
            // Cuts the entry at the first equals sign into function and mode and leaves the
            // judgement to the receiver. An entry without an equals sign arrives with an empty
            // mode.
            if (!warpMemory->setFault(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1))) {
                err << "error: bad --warp-fault \"" << entry << "\"\n";
                return 2;
            }
        }
        auto *maskMemory = new SimMaskMemory(projector, &app);
        projector->setMaskMemory(maskMemory);
        maskMemory->setHoldWrite(p.isSet(QStringLiteral("mask-write-hold")));
        for (const QString &entry : p.values(QStringLiteral("mask-fault"))) {
            if (!maskMemory->setFault(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1))) {
                err << "error: bad --mask-fault \"" << entry << "\"\n";
                return 2;
            }
        }
        auto *blend = new SimBlend(projector, &app);
        projector->setBlend(blend);
        blend->setWriteMs(intOption(p, QStringLiteral("blend-write"), 1500, &ok));
        if (p.isSet(QStringLiteral("blend-files"))) {
            const QStringList paths = p.value(QStringLiteral("blend-files")).split(QLatin1Char(','));
            QFile gain(paths.value(0)), bias(paths.value(1));
            // A missing bias path, or a file that cannot be opened, is passed on as an empty
            // array. With "gain.bin" alone, paths.value(1) is empty, the open fails and the bias
            // is empty.
            blend->setHeld(gain.open(QIODevice::ReadOnly) ? gain.readAll() : QByteArray(),
                           bias.open(QIODevice::ReadOnly) ? bias.readAll() : QByteArray());
        }
        if (p.isSet(QStringLiteral("blend-fault")) && !blend->setFault(p.value(QStringLiteral("blend-fault")))) {
            err << "error: bad --blend-fault\n";
            return 2;
        }
        auto *calibration = new SimCalibration(projector, &app);
        projector->setCalibration(calibration);
        // The warp the projector shows follows the custom slot selected,
        // by the calibration's fixed line or by the catalogue's own key.
        warpMemory->setPanel(simWarpPanel(cfg.model, cfg.pluginDir));
        QObject::connect(calibration, &SimCalibration::customWarpSelected, warpMemory, &SimWarpMemory::selectCustom);
        // The second way to select a slot. Text that is not a number, such as "NA", becomes 0
        // through toInt, which selectCustom takes as no custom slot.
        QObject::connect(projector, &SimProjector::valueChanged, warpMemory, [warpMemory](const QString &key, const QString &value) {
            if (key.compare(QLatin1String("warp.cust"), Qt::CaseInsensitive) == 0)
                warpMemory->selectCustom(value.toInt());
        });
        for (const QString &entry : p.values(QStringLiteral("calib-fault"))) {
            if (!calibration->setFault(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1))) {
                err << "error: bad --calib-fault \"" << entry << "\"\n";
                return 2;
            }
        }
        auto *lens = new SimLens(projector, &app);
        projector->setLens(lens);
        // Owned by its projector, unlike the other helpers, which belong to the application.
        projector->setNetwork(new SimNetwork(projector, projector));
        auto *server = new SimTcpServer(projector, mis, &app);
        QString why;
        // A projector without its command port ends the whole program, so a run never goes on with
        // only some of the projectors that were asked for.
        if (!server->listen(&why)) {
            err << "error: cannot listen on " << cfg.address << ':' << cfg.tcpPort << ": " << why << '\n';
            return 3;
        }
        const QString ep = server->endpoint();
        // Asks the server for its endpoint at the moment of printing, so the line carries the
        // present address after a move. The flush sends each line out at once even when stdout is
        // a pipe, where output is otherwise held back.
        QObject::connect(projector, &SimProjector::powerStateChanged, &app, [server](int state) {
            QTextStream o(stdout);
            o << "state " << server->endpoint() << ' ' << state << '\n';
            o.flush();
        });
        QObject::connect(projector, &SimProjector::valueChanged, &app, [server](const QString &key, const QString &value) {
            QTextStream o(stdout);
            o << "set " << server->endpoint() << ' ' << key << " = " << value << '\n';
            o.flush();
        });
        QObject::connect(projector, &SimProjector::actionRun, &app, [ep](const QString &key) {
            QTextStream o(stdout);
            o << "action " << ep << ' ' << key << '\n';
            o.flush();
        });
        // A network apply moves the projector: commands, and below file
        // transfers, follow it to its new address.
        QObject::connect(projector, &SimProjector::addressChanged, &app, [server, logo] {
            QString why;
            // A failed move is reported but does not end the program, unlike a failed listen at
            // the start. The logo receiver is told the server's endpoint in both cases.
            if (!server->relisten(&why)) {
                QTextStream e(stderr);
                e << "error: cannot listen on " << server->endpoint() << ": " << why << '\n';
            }
            logo->setEndpoint(server->endpoint());
        });
        endpoints << ep;
        // The server already listens, yet no command can be handled before app.exec() runs, so it
        // is early enough to hand out the endpoint here.
        logo->setEndpoint(ep);
        warpMemory->setEndpoint(ep);
        maskMemory->setEndpoint(ep);
        lens->setEndpoint(ep);
        calibration->setEndpoint(ep);

        if (tftpOn) {
            auto *tftp = new SimTftpServer(&app);
            // One folder per address keeps files of the same name apart when several projectors
            // receive them. The path is caught by value in the slots below and so remains the one
            // for the address at start.
            const QString root = tftpDir + QLatin1Char('/') + cfg.address;
            QDir().mkpath(root);
            tftp->setRootDir(root);
            warpMemory->setRoot(root);
            if (p.isSet(QStringLiteral("tftp-fault")))
                tftp->setFault(tftpFault, tftpFaultBlock);
            // Five repeats follow the first sending. With the default of 500 ms a transfer whose
            // client has gone quiet is given up after 6 x 500 = 3000 ms.
            tftp->setRetransmit(tftpTimeout, 5);
            maskMemory->setRoot(root);
            // Each file that comes in is one receiver's: a warp file (also a
            // calibration result under its own name while a warp slot takes
            // files) is the warp memory's and no other's.
            QObject::connect(tftp, &SimTftpServer::transferFinished, logo,
                             [logo, blend, maskMemory, warpMemory, root](const QString &fileName, bool upload, bool ok) {
                                 // The signal also fires for files the client fetched and for
                                 // transfers that broke off. Only a completed upload has left a
                                 // new file in the folder.
                                 if (!upload || !ok)
                                     return;
                                 // Has to be asked first. The warp memory also claims files by its
                                 // present state, not just by their names, so a name test placed
                                 // before it could take such a file away. Its answer ends the
                                 // search.
                                 if (warpMemory->fileReceived(fileName, root + QLatin1Char('/') + fileName))
                                     return;
                                 // The name tests run before the logo receiver, which has no test
                                 // of its own here and gets whatever nobody else claimed.
                                 if (SimMaskMemory::isMaskFile(fileName))
                                     maskMemory->fileReceived(fileName, root + QLatin1Char('/') + fileName);
                                 else if (SimBlend::isBlendFile(fileName))
                                     blend->fileReceived(fileName, root + QLatin1Char('/') + fileName);
                                 else
                                     logo->fileReceived(fileName, root + QLatin1Char('/') + fileName);
                             });
            blend->setRoot(root);
            const SimWarpPanel blendPanel = simWarpPanel(cfg.model, cfg.pluginDir);
            // A model whose panel is not known falls back to the default size, so the blend and
            // mask receivers have a size to work with in either case.
            blend->setPanel(blendPanel.known ? QSize(blendPanel.width, blendPanel.height) : Defaults::PanelSize);
            maskMemory->setPanel(blendPanel.known ? QSize(blendPanel.width, blendPanel.height) : Defaults::PanelSize);
            // Every warp text and warp project received is checked against
            // the model's panel and reported on one line.
            const QString ip = cfg.address;
            const SimWarpPanel panel = simWarpPanel(cfg.model, cfg.pluginDir);
            // A second, independent slot on the same signal. Qt calls slots in the order they were
            // connected, so this verdict is printed after the receiver above has dealt with the
            // file. It only reads the file and takes nothing from that receiver.
            QObject::connect(tftp, &SimTftpServer::transferFinished, &app,
                             [ip, root, panel](const QString &fileName, bool upload, bool ok) {
                                 // The name alone decides which check applies; a file that is
                                 // neither a warp text nor a warp project is passed over without a
                                 // line.
                                 const bool text = isWarpTextName(fileName);
                                 if (!upload || !ok || (!text && !isWarpXmlName(fileName)))
                                     return;
                                 QFile f(root + QLatin1Char('/') + fileName);
                                 // The open is tried first, and readAll runs only in the branches
                                 // where it succeeded. An unreadable file therefore still gets its
                                 // line, with the verdict "bad unreadable".
                                 const QString verdict =
                                     !f.open(QIODevice::ReadOnly)
                                         ? QStringLiteral("bad unreadable")
                                         : text ? checkWarpText(f.readAll(), fileName, panel)
                                                : checkWarpXml(f.readAll(), fileName, ip, panel);
                                 QTextStream o(stdout);
                                 o << "warp " << ip << ' ' << fileName << ' ' << verdict << '\n';
                                 o.flush();
                             });
            // The file service address: the projector's own, or the next one.
            const bool nextAddress = p.isSet(QStringLiteral("tftp-next-address"))
                                     && !panel.chip.contains(QStringLiteral("472"));
            auto serviceOf = [nextAddress](const QString &address) {
                const QHostAddress a(address);
                return nextAddress ? QHostAddress(a.toIPv4Address() + 1) : a;
            };
            // Only a warning, unlike a failed command port: the default port 69 needs privileges
            // on many systems, and the projector still answers commands without file transfer.
            if (!tftp->listen(serviceOf(cfg.address), quint16(tftpPort)))
                err << "warning: no TFTP on " << serviceOf(cfg.address).toString() << ':' << tftpPort << ": "
                    << tftp->errorString() << '\n';
            // Follows the projector to its new address by the same mapping as at the start.
            // Closing breaks off any transfer still running, and each of those is reported as
            // failed.
            QObject::connect(projector, &SimProjector::addressChanged, tftp, [tftp, projector, tftpPort, serviceOf] {
                tftp->close();
                tftp->listen(serviceOf(projector->address()), quint16(tftpPort));
            });
        }
    }
    if (discovery) {
        QString why;
        // The range tests stand before listen in the chain so that no number is cut down to 16
        // bits: 70000 would otherwise become port 4464. The reply port may be 0, the probe port
        // may not. A failure is only a warning.
        if (discoveryPort <= 0 || discoveryPort > 65535 || discoveryReplyPort < 0 || discoveryReplyPort > 65535
            || !discovery->listen(quint16(discoveryPort), quint16(discoveryReplyPort), &why))
            err << "warning: no discovery responder on port " << discoveryPort << ": " << why << '\n';
    }
    // Warnings have to go out now, because app.exec() does not return until the program ends.
    err.flush();
    // Printed once, after every command server is listening, so whoever started the program can
    // connect as soon as this line appears. Connections made before the event loop runs wait in
    // the system's queue.
    out << "ready " << endpoints.join(QLatin1Char(' ')) << '\n';
    out.flush();
    return app.exec();
}
