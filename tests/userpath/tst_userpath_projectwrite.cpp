// A project opened with "Write to projector" writes the settings it keeps,
// never an action it happens to keep beside them: a lens memory saved on
// the Lens task is not saved over with where the lens stands now, and the
// clock read when the project was saved is not set back into the
// projectors. Every simulator's printout is read.
#include "ProjectPath.h"

using namespace UserPath;
using namespace ProjectPath;

class tst_UserPathProjectWrite : public QObject
{
    Q_OBJECT
private slots:
    void openWithWriteSendsSettingsNotActions();
};

namespace {
const QString kLens = QStringLiteral("127.0.0.2");
const QString kOther = QStringLiteral("127.0.0.3");

QStringList storedItems(const QString &ip)
{
    QStringList names;
    for (const AdjustItem &item : Project::loadAllAdjustSettings(projectFile, ip))
        names << item.item;
    return names;
}

// The lines of `sent` that set one of the keys (any letter case).
QStringList writesOf(const QStringList &sent, const QStringList &keys)
{
    QStringList out;
    for (const QString &line : sent)
        for (const QString &key : keys)
            if (line.startsWith(QStringLiteral("op ") + key + QStringLiteral(" ="), Qt::CaseInsensitive))
                out << line;
    return out;
}
} // namespace

void tst_UserPathProjectWrite::openWithWriteSendsSettingsNotActions()
{
    Session s;
    QVERIFY(s.start({kLens + QStringLiteral(",model=QT-4K750,state=2"), kOther + QStringLiteral(",model=QT-4K750,state=2")}));
    QVERIFY(s.waitConnected(2));
    UnansweredBoxes unanswered(30000);

    // Lens memory 1 of the first projector saved on the Lens task.
    QVERIFY(s.clickTree(kLens));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(openAdjustTask(s, QStringLiteral("Lens"), kLens));
    auto *lens = s.w->findChild<LensWidget *>();
    QAbstractButton *save = buttonByText(lens, QStringLiteral("Save"));
    QVERIFY(save);
    QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), 10000);
    QTest::mouseClick(save, Qt::LeftButton);
    const auto savedLines = [&s] { return s.sim.lines().filter(QStringLiteral(" saved mem=")); };
    QTRY_COMPARE_WITH_TIMEOUT(savedLines().size(), 1, 10000);
    QVERIFY(savedLines().first().startsWith(QStringLiteral("lens ") + kLens + QStringLiteral(":7000 saved mem=1 ")));

    // "Save" reads every setting of the projectors into the project, their
    // clocks among them; the project also keeps the memory save.
    QVERIFY(clickManagement(s, QStringLiteral("Save")));
    QTRY_VERIFY_WITH_TIMEOUT(storedItems(kLens).contains(QStringLiteral("Clock_Date"))
                                 && storedItems(kOther).contains(QStringLiteral("Clock_Date")),
                             120000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 30000);
    QVERIFY(storedItems(kLens).contains(QStringLiteral("Lens_MemorySave")));
    QVERIFY(storedItems(kLens).contains(QStringLiteral("Clock_Time")));
    QMap<QString, int> before;
    for (const QString &ip : {kLens, kOther})
        before[ip] = s.received(ip).size();

    // Opened again with "Write to projector"; the run ends with its summary.
    QString summary;
    QString summaryName;
    whenShown([](QWidget *w) {
        return w->objectName() == QLatin1String("transferDoneBox")
               || w->objectName() == QLatin1String("transferFailedBox");
    },
              [&](QWidget *w) {
                  summaryName = w->objectName();
                  summary = boxText(w);
                  if (QAbstractButton *ok = buttonByText(w, QStringLiteral("Ok")))
                      QTest::mouseClick(ok, Qt::LeftButton);
              },
              180000);
    QVERIFY(openProject(s, QStringLiteral("Untitled.bdk"), true));
    QTRY_VERIFY_WITH_TIMEOUT(!summary.isEmpty(), 180000);
    QCOMPARE(summaryName, QStringLiteral("transferDoneBox"));

    for (const QString &ip : {kLens, kOther}) {
        const QStringList sent = s.received(ip).mid(before[ip]);
        const QString all = sent.join(QLatin1Char('\n'));
        // The settings are written, the clock's time zone among them...
        QVERIFY2(!writesOf(sent, {QStringLiteral("brightness"), QStringLiteral("aspect.ratio"),
                                   QStringLiteral("clock.time.zone")})
                      .isEmpty(),
                 qPrintable(ip + QLatin1Char('\n') + all));
        QVERIFY2(summary.contains(ip + QStringLiteral(": settings (")), qPrintable(summary));
        // ... no action, and not the clock.
        const QStringList actions = writesOf(sent,
                                             {QStringLiteral("lens.memorysave"), QStringLiteral("lens.memoryload"),
                                              QStringLiteral("lens.memoryclear"), QStringLiteral("lens.center"),
                                              QStringLiteral("clock.date"), QStringLiteral("clock.time"),
                                              QStringLiteral("factory.reset"), QStringLiteral("power.on"),
                                              QStringLiteral("power.off")});
        QVERIFY2(actions.isEmpty(), qPrintable(ip + QLatin1Char('\n') + actions.join(QLatin1Char('\n'))));
        for (const QString &line : sent)
            QVERIFY2(!line.startsWith(QLatin1String("op lens.save")) && !line.startsWith(QLatin1String("op power")),
                     qPrintable(ip + QLatin1Char(' ') + line));
    }
    // The lens memory keeps what was saved in it.
    QCOMPARE(savedLines().size(), 1);
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
}

QTEST_MAIN(tst_UserPathProjectWrite)
#include "tst_userpath_projectwrite.moc"
