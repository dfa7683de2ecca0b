// A project whose file cannot be written: a box says so once, when it is
// opened or, for one that became read-only while open, at the first change
// the file refuses, and offers Save as or going on read-only; the changes
// made meanwhile are kept, no further box comes with them and the title
// marks them; quitting asks what to do with them, and "Save as" keeps them
// in a new project.
//
// The project's folder is made read-only by a read-only bind mount of it in
// a mount namespace of the test's own when it runs as root (permissions do
// not stop root), by its permissions otherwise.
#include "ProjectPath.h"
#include "ReadOnlyFolder.h"

#include "picture/PictureWidget.h"

#include <QSlider>

using namespace UserPath;
using namespace ProjectPath;
using namespace ReadOnlyFolder;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool windowShows(MainWindow *w, const QString &text)
{
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->isVisible() && l->text().contains(text))
            return true;
    return false;
}

// The next question of the window about its project: its text and its
// buttons' texts, then (looked at in every theme and font size when `look`
// names the look) the button `button`.
void whenAsked(MainWindow *w, const QString &containing, const QString &button, QString *text,
               QStringList *faults = nullptr, const QString &look = QString())
{
    whenDialogOpensMatching([containing](QWidget *m) {
        return m->objectName() == QLatin1String("projectQuestion") && boxText(m).contains(containing);
    },
                            [w, button, text, faults, look](QWidget *m) {
                                if (faults && !look.isEmpty())
                                    *faults += lookInEveryTheme(w, look, m);
                                QStringList buttons;
                                for (QAbstractButton *b : m->findChildren<QAbstractButton *>())
                                    if (b->isVisible() && !b->text().isEmpty())
                                        buttons << b->text();
                                *text = boxText(m) + QLatin1Char('|') + buttons.join(QLatin1Char('|'));
                                QTest::mouseClick(buttonByText(m, button), Qt::LeftButton);
                            },
                            30000);
}

} // namespace

class tst_UserPathReadOnly : public QObject
{
    Q_OBJECT
private slots:
    void readOnlyProjectKeepsTheChanges_data();
    void readOnlyProjectKeepsTheChanges();
};

void tst_UserPathReadOnly::readOnlyProjectKeepsTheChanges_data()
{
    QTest::addColumn<bool>("reopened");
    // Opened read-only: the box comes as it opens.
    QTest::newRow("opened read-only") << true;
    // Made read-only while open: the box comes with the first change.
    QTest::newRow("read-only while open") << false;
}

void tst_UserPathReadOnly::readOnlyProjectKeepsTheChanges()
{
    QFETCH(bool, reopened);
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    const QString ip = QStringLiteral("127.0.0.2"); // the imaging one

    // A new project "Hall", then made read-only.
    QVERIFY(newProject(s, QStringLiteral("Hall")));
    const QString hall = Project::projectFilePathFor(QStringLiteral("Hall"));
    const QString folder = QFileInfo(hall).absolutePath();
    if (!makeReadOnly(folder))
        QSKIP("this machine gives the test no way to make a folder read-only");
    const auto writable = qScopeGuard([folder] { makeWritable(folder); });
    if (Project::isWritable(hall))
        QSKIP("the read-only folder can still be written here");
    const QByteArray onDisk = readAll(hall);

    QStringList faults;
    // Every box of the window about its read-only project, answered
    // "Continue read-only" (the first one looked at in every theme).
    std::unique_ptr<AnswerBoxes> told;
    const auto tellsReadOnly = [](QWidget *m) {
        return m->objectName() == QLatin1String("projectQuestion") && boxText(m).contains(QStringLiteral("Save as"))
               && !boxText(m).contains(QStringLiteral("could not be saved"));
    };
    if (reopened) {
        // Opened: the window says at once that the file cannot be written.
        QString asked;
        whenAsked(s.w.get(), QStringLiteral("cannot be written"), QStringLiteral("Continue read-only"), &asked,
                  &faults, QStringLiteral("readonly-project"));
        QVERIFY(openProject(s, QStringLiteral("Hall.bdk"), false));
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 120000);
        QVERIFY2(asked.contains(hall) && asked.contains(QStringLiteral("Save as...")), qPrintable(asked));
        QCOMPARE(projectFile, hall);
    }
    told = std::make_unique<AnswerBoxes>(tellsReadOnly, QStringLiteral("Continue read-only"));

    // Changes: the picture task reads the projector into the project, a
    // slider moves.
    QVERIFY(selectProjector(s, ip));
    // Made read-only while open: the first change the file refused (the
    // selected projector's settings read into the project) brought the box,
    // naming the project; it is answered, as a user would, before going on.
    if (!reopened) {
        QTRY_COMPARE_WITH_TIMEOUT(told->texts().size(), 1, 15000);
        QVERIFY2(told->texts().first().contains(QStringLiteral("Hall.bdk"))
                     && told->texts().first().contains(QStringLiteral("cannot be saved")),
                 qPrintable(told->texts().first()));
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 5000);
    }
    QVERIFY(openAdjustTask(s, QStringLiteral("Picture"), ip));
    auto *panel = s.w->findChild<PictureWidget *>();
    QSlider *slider = nullptr;
    for (QSlider *candidate : panel->findChildren<QSlider *>())
        if (candidate->isVisible() && candidate->isEnabled() && candidate->value() + 2 <= candidate->maximum())
            slider = candidate;
    QVERIFY(slider);
    // What the project holds once the panel has read the projector (kept:
    // the file took none of it).
    QTRY_VERIFY_WITH_TIMEOUT(Project::hasUnsavedChanges(hall), 15000);
    const QList<AdjustItem> read = Project::loadAllAdjustSettings(hall, ip);
    // The project holds the slider's value: one setting changed from what
    // was read to the slider's position.
    const auto holds = [&read, hall, ip](int position) {
        const QString shown = QString::number(position);
        for (const AdjustItem &now : Project::loadAllAdjustSettings(hall, ip)) {
            for (const AdjustItem &was : read) {
                if (was.item == now.item && was.value != now.value
                    && (now.value == shown || now.value.startsWith(shown + QLatin1Char(' '))))
                    return true;
            }
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(windowShows(s.w.get(), QStringLiteral("Hall.bdk (unsaved changes)")), 5000);
    // Opened read-only, the slider's steps are kept too. (Made read-only
    // while open, the reads of the projector into the project are the
    // refused changes after the first; a slider step there may meet the
    // projector's selection done again after the new project's search.)
    if (reopened) {
        const int value = slider->value();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(holds(value + 1), 15000);
        QTest::keyClick(slider, Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(holds(value + 2), 15000);
        QTest::keyClick(slider, Qt::Key_Left);
        QTRY_VERIFY_WITH_TIMEOUT(holds(value + 1), 15000);
    }
    // The file is as it was.
    QCOMPARE(readAll(hall), onDisk);

    // Quitting asks; "Cancel" keeps the window.
    QString quitAsked;
    whenAsked(s.w.get(), QStringLiteral("could not be saved"), QStringLiteral("Cancel"), &quitAsked, &faults,
              reopened ? QStringLiteral("unsaved-changes") : QString());
    QVERIFY(!s.w->close());
    QVERIFY2(quitAsked.contains(QStringLiteral("Hall.bdk")) && quitAsked.contains(QStringLiteral("Save as"))
                 && quitAsked.contains(QStringLiteral("Discard changes")),
             qPrintable(quitAsked));
    QVERIFY(s.w->isVisible());
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
    // Every change after the one that was told said nothing more (none at
    // all when opening told).
    QVERIFY2(told->texts().size() == (reopened ? 0 : 1), qPrintable(told->texts().join('\n')));
    told.reset();

    // Quitting again, "Save as..." to a new project: it holds the changes,
    // and the window closes.
    quitAsked.clear();
    whenAsked(s.w.get(), QStringLiteral("could not be saved"), QStringLiteral("Save as..."), &quitAsked);
    QList<AdjustItem> keptAtSave;
    whenDialogOpensMatching([](QWidget *d) { return d->objectName() == QLatin1String("DialogSaveasProject"); },
                            [&keptAtSave, hall, ip](QWidget *d) {
                                // What the project holds as it is saved (the panel
                                // may have read the projector again meanwhile).
                                keptAtSave = Project::loadAllAdjustSettings(hall, ip);
                                QTest::keyClicks(firstLineEdit(d), QStringLiteral("Kept"));
                                QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
                            });
    QVERIFY(s.w->close());
    QVERIFY(!quitAsked.isEmpty());
    const QString keptFile = Project::projectFilePathFor(QStringLiteral("Kept"));
    QCOMPARE(projectFile, keptFile);
    const QList<AdjustItem> saved = Project::loadAllAdjustSettings(keptFile, ip);
    QVERIFY(!keptAtSave.isEmpty());
    QCOMPARE(saved.size(), keptAtSave.size());
    for (int i = 0; i < saved.size(); ++i) {
        QCOMPARE(saved.at(i).item, keptAtSave.at(i).item);
        QCOMPARE(saved.at(i).value, keptAtSave.at(i).value);
    }
    QVERIFY(!Project::hasUnsavedChanges(hall));
    QCOMPARE(readAll(hall), onDisk);
}

int main(int argc, char *argv[])
{
    // A mount namespace of the test's own, while the process has one thread:
    // its read-only mount is seen by nothing else.
    takeOwnMounts();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_UserPathReadOnly test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userpath_readonly.moc"
