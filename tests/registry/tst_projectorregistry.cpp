// What the registry tells of each projector, as its listeners hear it: a
// model reported again, another model at an address, a projector forgotten,
// states around an Error, the selection, and a part that follows the
// selection from when it is made.
#include "registry/ProjectorRegistry.h"

#include "catalogue/commandcatalogue.h"
#include "projectors/ProjectorStatusCode.h"

#include <QtTest>

namespace {

// Every signal of the registry as one line, in the order heard.
class Listener : public QObject
{
public:
    // The listener itself is the context object of each connection, so the lambdas stop with it.
    // Signals sent before it is built are not in the log.
    explicit Listener(ProjectorRegistry *r)
    {
        connect(r, &ProjectorRegistry::connectedChanged, this,
                [this](const QStringList &ips) { log << QStringLiteral("connected ") + ips.join(QLatin1Char(',')); });
        connect(r, &ProjectorRegistry::modelChanged, this,
                [this](const QString &ip, const QString &m) { log << QStringLiteral("model %1 %2").arg(ip, m); });
        connect(r, &ProjectorRegistry::stateChanged, this,
                [this](const QString &ip, const QString &s) { log << QStringLiteral("state %1 %2").arg(ip, s); });
        connect(r, &ProjectorRegistry::projectorForgotten, this,
                [this](const QString &ip) { log << QStringLiteral("forgotten ") + ip; });
        // Address and group share one line with a slash between, so a selection without an address
        // reads "selection /Lobby".
        connect(r, &ProjectorRegistry::selectionChanged, this, [this](const QString &ip, const QString &g) {
            log << QStringLiteral("selection %1/%2").arg(ip, g);
        });
        // An empty address leaves "active " with its trailing blank, and the rows have to spell
        // that blank out.
        connect(r, &ProjectorRegistry::activeChanged, this,
                [this](const QString &ip) { log << QStringLiteral("active ") + ip; });
        connect(r, &ProjectorRegistry::answeringAgain, this,
                [this](const QString &ip) { log << QStringLiteral("again ") + ip; });
        connect(r, &ProjectorRegistry::discoveryRecorded, this,
                [this](const QString &ip) { log << QStringLiteral("recorded ") + ip; });
    }
    QStringList log;
};

// A part that follows the projector the panels act on and the chosen line.
class Part : public QObject
{
public:
    // Both slots write to the one list, so a test can also check which of the two was called
    // first.
    QStringList heard;
    // The class has no Q_OBJECT, so these methods cannot be connected by name in a string. As the
    // last test shows, followActiveProjector() ends up here and followChosenLine() in the other
    // one.
    void slotIP_Selected(QString ip) { heard << QStringLiteral("ip ") + ip; }
    void slotSelectedIP_Changed(QString ip) { heard << QStringLiteral("line ") + ip; }
};

} // namespace

class tst_ProjectorRegistry : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs the two by name: tells() runs once for each row that tells_data() adds, so
    // they must be renamed together.
    void tells_data();
    void tells();
    void partBuiltLaterTakesTheSelection();
};

// Each row: steps, one per line ("verb address argument"), the lines the
// listeners hear, and what the registry answers afterwards ("code A",
// "values A", "connected", "catalogue A", "serial A", "mac A": one line each).
void tst_ProjectorRegistry::tells_data()
{
    // Names and types of the columns must match the QFETCH calls in tells().
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("answers");

    // The second report brings no second "model" line and leaves S1 in place. A value by itself is
    // not heard at all.
    QTest::newRow("a model reported twice is told once")
        << QStringList{"model A QT-4K750", "value A OP SER.NO=S1", "model A QT-4K750"}
        << QStringList{"model A QT-4K750"}
        << QStringList{"catalogue A", "values A"}
        << QStringList{"QT-4K750", "OP SER.NO=S1"};
    // S1 and the light hours came in under QT-4K750 and go when QL-1080 is reported. Only the
    // value reported after that is left, and the serial number is empty because it goes with the
    // values.
    QTest::newRow("another model at the address: told, and the old one's values go")
        << QStringList{"model A QT-4K750", "value A OP SER.NO=S1", "value A OP LIGHT.HOURS=20",
                       "model A QL-1080", "value A OP MODEL=QL-1080"}
        << QStringList{"model A QT-4K750", "model A QL-1080"}
        << QStringList{"catalogue A", "values A", "serial A"}
        << QStringList{"QL-1080", "OP MODEL=QL-1080", ""};
    // The model value arrives second but is given back first. Reported as a value it does not
    // count as a model report, so nothing is heard.
    QTest::newRow("values come back model first")
        << QStringList{"value A OP SER.NO=S1", "value A OP MODEL=QT-4K750"}
        << QStringList{}
        << QStringList{"values A"}
        << QStringList{"OP MODEL=QT-4K750 OP SER.NO=S1"};
    // The order matters to listeners: when "forgotten A" arrives, the connected list and the
    // active address have already let go of A. Code 6 is the answer once the reported state 2 is
    // gone.
    QTest::newRow("forget: out of the connected list, not acted on, nothing kept")
        << QStringList{"connect A", "connect B", "model A QT-4K750", "state A 2", "value A OP SER.NO=S1",
                       "active A", "forget A"}
        << QStringList{"connected A", "connected A,B", "model A QT-4K750", "state A 2", "active A",
                       "connected B", "active ", "forgotten A"}
        << QStringList{"connected", "code A", "values A", "catalogue A", "serial A"}
        << QStringList{"B", "6", "", "", ""};
    // B stays active and connected, so neither is told again, yet "forgotten A" is told for an
    // address that was never connected.
    QTest::newRow("forget an address not connected: the list stays")
        << QStringList{"connect B", "active B", "forget A"}
        << QStringList{"connected B", "active B", "forgotten A"}
        << QStringList{"connected"}
        << QStringList{"B"};
    // The last step sets the limit: -2 brings no line and leaves the code at 2.
    QTest::newRow("every state report is told, the same state again too")
        << QStringList{"state A 0", "state A 0", "reply A 2", "state A -2"}
        << QStringList{"state A 0", "state A 0", "state A 2"}
        << QStringList{"code A"}
        << QStringList{"2"};
    // The two blanks in the first step are meant: the argument becomes " 2\r\n", and blank and
    // line end must be dropped to give 2. A reply without a number is told as -1, and the code is
    // then 6.
    QTest::newRow("a state reply is told as its number")
        << QStringList{"reply A  2\r\n", "reply A = Imaging"}
        << QStringList{"state A 2", "state A -1"}
        << QStringList{"code A"}
        << QStringList{"6"};
    // While state 4 is held, both flags are dropped: no line is heard and the code stays 4.
    QTest::newRow("a power flag after an Error leaves the Error")
        << QStringList{"model A QT-4K750", "state A 4", "power A 0", "power A 2"}
        << QStringList{"model A QT-4K750", "state A 4"}
        << QStringList{"code A"}
        << QStringList{"4"};
    QTest::newRow("without a catalogue too")
        << QStringList{"reply A 4", "power A 0"}
        << QStringList{"state A 4"}
        << QStringList{"code A"}
        << QStringList{"4"};
    // A status reply may replace state 4 where a power flag may not. Once the reply has set 0, the
    // flag 2 is taken and told.
    QTest::newRow("the projector's own state reply ends the Error; the flag counts again")
        << QStringList{"model A QT-4K750", "state A 4", "reply A 0", "power A 2"}
        << QStringList{"model A QT-4K750", "state A 4", "state A 0", "state A 2"}
        << QStringList{"code A"}
        << QStringList{"2"};
    QTest::newRow("a power flag over a known standby is taken")
        << QStringList{"state A 0", "power A 2"}
        << QStringList{"state A 0", "state A 2"}
        << QStringList{"code A"}
        << QStringList{"2"};
    // After -1 the first reply gives "state A 2" and then "again A"; the second gives the state
    // alone. The bare "reply A" has an empty argument and counts as no answer (-1), so the state 0
    // after it brings "again A" once more.
    QTest::newRow("an answer after none is told as such, once")
        << QStringList{"state A 2", "state A -1", "reply A 2", "reply A 2", "reply A", "state A 0"}
        << QStringList{"state A 2", "state A -1", "state A 2", "again A", "state A 2", "state A -1", "state A 0",
                       "again A"}
        << QStringList{"code A"}
        << QStringList{"0"};
    // For A, S3 replaces S1 although it comes under the other key. The empty SER.NO that follows
    // does not wipe it.
    QTest::newRow("the serial number in either reply form, the newest of them")
        << QStringList{"value A OP SER.NO=S1", "value B OP SERIAL=T2", "value A OP SERIAL=S3", "value A OP SER.NO="}
        << QStringList{}
        << QStringList{"serial A", "serial B"}
        << QStringList{"S3", "T2"};
    QTest::newRow("a discovery reply recorded is told; the newest MAC of the address holds")
        << QStringList{"discover A 02:00:00:00:00:02", "discover B 02:00:00:00:00:03", "discover A 02:00:00:00:00:09"}
        << QStringList{"recorded A", "recorded B", "recorded A"}
        << QStringList{"mac A", "mac B"}
        << QStringList{"02:00:00:00:00:09", "02:00:00:00:00:03"};
    // Two blanks in "select  Lobby" make the address empty and keep Lobby as the group. "select B
    // Lobby" is told although the group is the same, because the address differs.
    QTest::newRow("selection: told at each change, not again for the same line")
        << QStringList{"select A Hall", "select A Hall", "active A", "active A", "select  Lobby", "active ",
                       "select B Lobby"}
        << QStringList{"selection A/Hall", "active A", "selection /Lobby", "active ", "selection B/Lobby"}
        << QStringList{}
        << QStringList{};
}

void tst_ProjectorRegistry::tells()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, answers);

    ProjectorRegistry registry;
    // BEAMDESK_BIN_DIR is joined to the literal at compile time, so the build must define it as a
    // quoted string.
    registry.setPluginFolder(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"));
    registry.commandCatalogue()->readConsoleFile(QString(), &registry);
    // Built after the catalogue is read, so that signals from the setup cannot get into the log.
    // Declared after the registry, it is also destroyed before it.
    Listener listener(&registry);
    // Names other than A and B pass through unchanged. The steps with an empty address depend on
    // this.
    const auto address = [](const QString &name) {
        return name == QLatin1String("A") ? QStringLiteral("127.0.0.2")
               : name == QLatin1String("B") ? QStringLiteral("127.0.0.3")
                                            : name;
    };
    for (const QString &step : steps) {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString ip = address(step.section(QLatin1Char(' '), 1, 1));
        // Everything from the third section on, blanks included. For "value A OP SER.NO=S1" this
        // is "OP SER.NO=S1", which the value branch cuts at the first equals sign into the key "OP
        // SER.NO" and the value "S1".
        const QString arg = step.section(QLatin1Char(' '), 2);
        if (verb == QLatin1String("model"))
            registry.reportModel(ip, arg);
        else if (verb == QLatin1String("value"))
            registry.reportValue(ip, arg.section(QLatin1Char('='), 0, 0), arg.section(QLatin1Char('='), 1));
        else if (verb == QLatin1String("state"))
            registry.reportState(ip, arg);
        else if (verb == QLatin1String("reply"))
            registry.reportStatusReply(ip, {QStringLiteral("OP STATUS "), arg});
        else if (verb == QLatin1String("power"))
            registry.reportPowerFlag(ip, arg);
        else if (verb == QLatin1String("connect"))
            registry.addConnected(ip);
        else if (verb == QLatin1String("forget"))
            registry.forget(ip);
        else if (verb == QLatin1String("active"))
            registry.setActiveIP(ip);
        else if (verb == QLatin1String("select"))
            registry.select(ip, arg);
        else if (verb == QLatin1String("discover")) {
            ProjectorNetInfo info;
            info.ip = ip;
            registry.recordDiscovery(arg, info);
        }
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    // The listeners hear the addresses by their names in the table.
    QStringList named;
    // Each line is a copy because replace() changes the string in place, while qAsConst keeps the
    // loop from detaching the log.
    for (QString line : qAsConst(listener.log))
        named << line.replace(QStringLiteral("127.0.0.2"), QStringLiteral("A")).replace(QStringLiteral("127.0.0.3"), QStringLiteral("B"));
    QCOMPARE(named, heard);

    QStringList got;
    // A question that matches no branch adds nothing, so the lists differ in length at the final
    // compare. An address without values still adds an empty line.
    for (const QString &question : asked) {
        const QString ip = address(question.section(QLatin1Char(' '), 1, 1));
        if (question.startsWith(QLatin1String("code"))) {
            got << QString::number(registry.statusCode(ip));
        } else if (question.startsWith(QLatin1String("values"))) {
            QStringList values;
            for (const auto &v : registry.reportedValues(ip))
                values << v.first + QLatin1Char('=') + v.second;
            got << values.join(QLatin1Char(' '));
        } else if (question.startsWith(QLatin1String("catalogue"))) {
            got << registry.catalogueModel(ip);
        } else if (question.startsWith(QLatin1String("serial"))) {
            got << registry.serialNumber(ip);
        } else if (question.startsWith(QLatin1String("mac"))) {
            got << registry.discoveredMac(ip);
        } else if (question == QLatin1String("connected")) {
            QStringList ips;
            // Any address but A's is written as B, so the steps should connect no third one.
            for (const QString &c : registry.connectedIPs())
                ips << (c == QLatin1String("127.0.0.2") ? QStringLiteral("A") : QStringLiteral("B"));
            got << ips.join(QLatin1Char(','));
        }
    }
    QCOMPARE(got, answers);
}

// A panel made after a projector was chosen starts on it, and hears the
// later choices; one made before anything was chosen hears nothing at first.
void tst_ProjectorRegistry::partBuiltLaterTakesTheSelection()
{
    ProjectorRegistry registry;
    Part early;
    followActiveProjector(&registry, &early);
    followChosenLine(&registry, &early);
    // Following while nothing is chosen must not call the slots with an empty address.
    QVERIFY(early.heard.isEmpty());

    registry.select(QStringLiteral("127.0.0.2"), QStringLiteral("Hall"));
    registry.setActiveIP(QStringLiteral("127.0.0.2"));
    Part late;
    // Nothing changes in the registry between this call and the compare, so the line heard can
    // only come from the current address being handed over on following.
    followActiveProjector(&registry, &late);
    QCOMPARE(late.heard, QStringList{"ip 127.0.0.2"});

    // An empty address is a change like any other, even with the group still Hall, and both parts
    // must hear it to let go of the projector.
    registry.select(QString(), QStringLiteral("Hall"));
    registry.setActiveIP(QString());
    QCOMPARE(early.heard, (QStringList{"line 127.0.0.2", "ip 127.0.0.2", "line ", "ip "}));
    // No "line" entries here, since this part follows the active projector only.
    QCOMPARE(late.heard, (QStringList{"ip 127.0.0.2", "ip "}));
}

// Runs on a QCoreApplication without a display, so no widget may be created in these tests.
QTEST_GUILESS_MAIN(tst_ProjectorRegistry)
#include "tst_projectorregistry.moc"
