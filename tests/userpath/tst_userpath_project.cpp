// Projects through the ribbon: New, Save as and Open, each through its
// dialog, and what they leave on disk and in the window.
#include "UserPath.h"

#include <QLabel>
#include <QListWidget>
#include <QSettings>

using namespace UserPath;

class tst_UserPathProject : public QObject
{
    Q_OBJECT

    static QString lastProject()
    {
        QSettings s(configDir + QStringLiteral("/Config.ini"), QSettings::IniFormat);
        return s.value(QStringLiteral("Default/LastProject")).toString();
    }
    static bool windowShows(MainWindow *w, const QString &text)
    {
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->isVisible() && l->text().contains(text))
                return true;
        return false;
    }

private slots:
    void newSaveAsOpen();
};

void tst_UserPathProject::newSaveAsOpen()
{
    Session s;
    QVERIFY(s.start({}));
    const QString untitled = lastProject();
    QVERIFY2(untitled.endsWith(QStringLiteral("/Untitled.bdk")), qPrintable(untitled));

    // The dialogs that ask for a name; a notice a reload shows (it closes
    // itself) may come before them, at a time of its own.
    const auto asksName = [](QWidget *d) { return firstLineEdit(d) != nullptr; };

    // New: type a name, OK. The project file, its projector list, the
    // remembered project and the title follow.
    whenDialogOpensMatching(asksName, [](QWidget *d) {
        QTest::keyClicks(firstLineEdit(d), QStringLiteral("Hall"));
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    QSignalSpy opened(s.w.get(), &MainWindow::sigOpenProject_clicked);
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("New")));
    const QString hall = dataDir + QStringLiteral("/Project/Hall/Hall.bdk");
    QTRY_COMPARE_WITH_TIMEOUT(lastProject(), hall, 20000);
    QVERIFY(QFile::exists(hall));
    QVERIFY(QFile::exists(dataDir + QStringLiteral("/Project/Hall/Projectors.csv")));
    QTRY_VERIFY_WITH_TIMEOUT(windowShows(s.w.get(), QStringLiteral("Hall")), 5000);
    // The new project is opened a moment after the dialog closes.
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 15000);

    // A notice the reload may show (it closes itself) goes first.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);

    // Save as: a new name; every later question is declined.
    whenDialogOpensMatching(asksName, [](QWidget *d) {
        QTest::keyClicks(firstLineEdit(d), QStringLiteral("Copy"));
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
        whenDialogOpens(declineBox, d, 3000);
    });
    // The read question comes once the "saved" notice is gone, whenever that is.
    declineReadQuestion();
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Save as")));
    const QString copy = dataDir + QStringLiteral("/Project/Copy/Copy.bdk");
    QTRY_COMPARE_WITH_TIMEOUT(lastProject(), copy, 20000);
    QVERIFY(QFile::exists(copy));
    QVERIFY(QFile::exists(dataDir + QStringLiteral("/Project/Copy/Projectors.csv")));

    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);

    // Open: the listed project "Hall", OK.
    whenDialogOpensMatching([](QWidget *d) { return d->findChild<QListWidget *>() != nullptr; }, [](QWidget *d) {
        auto *list = d->findChild<QListWidget *>();
        QVERIFY(list);
        const QList<QListWidgetItem *> items = list->findItems(QStringLiteral("Hall"), Qt::MatchContains);
        QVERIFY(!items.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Open")));
    QTRY_COMPARE_WITH_TIMEOUT(lastProject(), hall, 20000);
    QVERIFY(windowShows(s.w.get(), QStringLiteral("Hall")));
}

QTEST_MAIN(tst_UserPathProject)
#include "tst_userpath_project.moc"
