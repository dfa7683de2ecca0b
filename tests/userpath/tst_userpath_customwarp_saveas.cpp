// "Save as" keeps the custom warp: memory "User 1" picked for a projector, a
// warp played on it, the project saved under a new name, then the geometry
// task left with the warp unwritten: "Save changes to projector before
// leaving ?" answered Yes writes the warp into memory 1 of the projector.
#include "CustomWarpPath.h"

#include "project/Project.h"

#include <QLabel>

using namespace UserPath;

class tst_UserPathCustomWarpSaveAs : public QObject
{
    Q_OBJECT
private slots:
    void saveAsKeepsTheWarpMemory();
};

void tst_UserPathCustomWarpSaveAs::saveAsKeepsTheWarpMemory()
{
    Session s;
    s.simTftp = true;
    QVERIFY(s.start(kProjectors));
    CustomWarpItem *editor = openCustomWarp(s);
    QVERIFY(editor);
    CustomWarpWidget *panel = shownPanel(s);
    QVERIFY(panel);
    QVERIFY(pickMemory(s, panel, QStringLiteral("User 1"), 1));

    // "Preview" plays the warp: it is on the projector, not yet written.
    QAbstractButton *preview = buttonByText(panel, QStringLiteral("Preview"));
    QVERIFY(preview);
    QTRY_VERIFY_WITH_TIMEOUT(preview->isEnabled(), 15000);
    QTest::mouseClick(preview, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" play file=")).size() >= 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(editor->link()->playState(), 0, 15000);
    QVERIFY(s.w->findChild<GeoWidget *>()->needWrite());

    // Save as "Copy" on the "Management" page. Leaving the geometry task
    // for it asks about the unwritten warp first: not now. The read of the
    // projectors that follows the save is declined.
    auto asks = [](QWidget *m) {
        for (QLabel *l : m->findChildren<QLabel *>())
            if (l->text().contains(QLatin1String("before leaving")))
                return true;
        return false;
    };
    auto answer = [](const QString &button) {
        return [button](QWidget *d) {
            if (QAbstractButton *b = buttonByText(d, button))
                QTest::mouseClick(b, Qt::LeftButton);
        };
    };
    whenDialogOpensMatching(asks, answer(QStringLiteral("No")));
    bool declined = false;
    whenDialogOpensMatching([](QWidget *m) { return m->objectName() == QLatin1String("DialogSaveasProject"); },
                            [&declined](QWidget *d) {
                                QTest::keyClicks(firstLineEdit(d), QStringLiteral("Copy"));
                                QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
                                whenDialogOpens([&declined](QWidget *next) {
                                    declined = true;
                                    declineBox(next);
                                }, d);
                            });
    // The read question comes once the "saved" notice is gone, whenever that is.
    declineReadQuestion();
    QVERIFY(s.clickRibbon(QStringLiteral("Management"), QStringLiteral("Save as")));
    const QString copy = dataDir + QStringLiteral("/Project/Copy/Copy.bdk");
    QTRY_COMPARE_WITH_TIMEOUT(projectFile, copy, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(declined && !QApplication::activeModalWidget(), 15000);
    QCOMPARE(Project::loadCustomWarpSlot(kProjector), 1);

    // Leaving the geometry task asks to write the warp; Yes writes it.
    const int writes = memLines(s).filter(QStringLiteral(" written slot=1 ")).size();
    bool asked = false;
    whenDialogOpensMatching(asks, [&asked, answer](QWidget *d) {
        asked = true;
        answer(QStringLiteral("Yes"))(d);
    });
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Picture")));
    QTRY_VERIFY_WITH_TIMEOUT(asked, 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(memLines(s).filter(QStringLiteral(" written slot=1 ")).size() == writes + 1,
                              qPrintable(memLines(s).join('\n') + '\n' + s.consoleText()), 30000);
    QVERIFY(memLines(s).filter(QStringLiteral("refused")).isEmpty());
}

QTEST_MAIN(tst_UserPathCustomWarpSaveAs)
#include "tst_userpath_customwarp_saveas.moc"
