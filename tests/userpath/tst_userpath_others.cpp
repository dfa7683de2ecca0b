// The others panel as the user reaches it: the "Common" task of the
// "Adjust" page, its tool-box pages, the network page that moves a
// projector to another address and finds it there again, the command
// console and the custom-logo page.
#include "UserPath.h"
#include "registry/ProjectorRegistry.h"

#include "link/ProjectorLink.h"
#include "panelcycle/PanelCommandCycle.h"
#include "others/OthersWidget.h"
#include "picture/ImgProcWidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>

using namespace UserPath;

class tst_UserPathOthers : public QObject
{
    Q_OBJECT
private slots:
    void networkPageMovesTheProjectorAndFindsItAgain();
    void commandConsoleAndLogoPage();

private:
    // Selects the projector and opens the others panel; returns the panel.
    OthersWidget *openOthers(Session &s, const QString &ip);
};

OthersWidget *tst_UserPathOthers::openOthers(Session &s, const QString &ip)
{
    if (!s.waitConnected(2) || !s.clickTree(ip))
        return nullptr;
    if (!QTest::qWaitFor([&] { return s.w->registry()->activeIP() == ip; }, 10000))
        return nullptr;
    if (!s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Common")))
        return nullptr;
    auto *panel = s.w->findChild<OthersWidget *>();
    if (!panel || !QTest::qWaitFor([&] { return panel->isVisible(); }, 5000))
        return nullptr;
    return panel;
}

void tst_UserPathOthers::networkPageMovesTheProjectorAndFindsItAgain()
{
    Session s;
    QVERIFY(s.start());
    OthersWidget *panel = openOthers(s, QStringLiteral("127.0.0.2"));
    QVERIFY(panel);

    // The network page shows the projector's own settings, read from it.
    auto *address = panel->findChild<QLineEdit *>(QStringLiteral("lineeditIpAddress"));
    QTRY_COMPARE_WITH_TIMEOUT(address->text(), QStringLiteral("127.0.0.2"), 15000);
    QAbstractButton *page = buttonByText(panel, QStringLiteral("Network Config"));
    QVERIFY(page);
    QTest::mouseClick(page, Qt::LeftButton);
    QTRY_VERIFY(address->isVisible() && address->isEnabled());
    // The network mode a file transfer puts the projector in (1) is named
    // for what it is.
    auto *mode = panel->findChild<QComboBox *>(QStringLiteral("comboboxNetworkMode"));
    QVERIFY(mode);
    QTRY_COMPARE(mode->count(), 2);
    QCOMPARE(mode->itemText(0), QStringLiteral("Normal"));
    QCOMPARE(mode->itemText(1), QStringLiteral("Service"));
    // The central view is the others table, with the page's captions and
    // the projector's values.
    auto *stack = s.w->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    QTRY_COMPARE(QString::fromLatin1(stack->currentWidget()->metaObject()->className()),
                 QStringLiteral("OthersMainWidget"));
    auto *table = stack->currentWidget()->findChild<QTableView *>();
    QVERIFY(table && table->model());
    QTRY_COMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Subnet Mask"));
    QString shownAddress;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (table->model()->index(r, 0).data().toString() == QLatin1String("127.0.0.2"))
            shownAddress = table->model()->index(r, 2).data().toString();
    QCOMPARE(shownAddress, QStringLiteral("127.0.0.2"));

    // The user types a new address and confirms it.
    address->setFocus();
    address->selectAll();
    QTest::keyClick(address, Qt::Key_Delete);
    QTest::keyClicks(address, QStringLiteral("127.0.0.9"));
    QString question;
    bool refreshedMeanwhile = false;
    whenDialogOpens([&](QWidget *d) {
        for (QLabel *l : d->findChildren<QLabel *>())
            question += l->text();
        // While the user reads the question, the window refreshes the shown
        // panel (as it does a moment after a tree click, or at a status
        // poll): the field shows the projector's address again. The typed
        // address is still the one applied.
        PanelReads reads(panel);
        s.w->refreshActiveTaskSoon();
        refreshedMeanwhile = reads.wait(QStringLiteral("127.0.0.2"))
                             && address->text() == QLatin1String("127.0.0.2");
        if (QAbstractButton *ok = buttonByText(d, QStringLiteral("Ok")))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::keyClick(address, Qt::Key_Return);
    QVERIFY2(question.contains(QLatin1String("Network config has been change.")), qPrintable(question));
    QVERIFY(refreshedMeanwhile);

    // The address, then the apply, to the projector.
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op network.apply = 1")),
                             10000);
    const QStringList got = s.received(QStringLiteral("127.0.0.2"));
    const int at = got.indexOf(QStringLiteral("op network.ip.address = 127.0.0.9"));
    QVERIFY2(at >= 0, qPrintable(got.join(QLatin1Char('|'))));
    // (Other connections of the window may write between the two lines.)
    QVERIFY(got.indexOf(QStringLiteral("op network.apply = 1"), at) > at);
    QTRY_VERIFY(s.sim.lines().contains(QStringLiteral("network 127.0.0.9:7000 applied address=127.0.0.9 "
                                                      "mask=255.0.0.0 gateway=127.0.0.1 dns=127.0.0.1 dhcp=0")));
    // The user is asked to wait; the search that follows finds the
    // projector at its new address, and not at its old one.
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(s.w->registry()->isConnected(QStringLiteral("127.0.0.9")), 40000);
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->registry()->isConnected(QStringLiteral("127.0.0.2")), 20000);
    QVERIFY(s.w->registry()->isConnected(QStringLiteral("127.0.0.3")));
}

void tst_UserPathOthers::commandConsoleAndLogoPage()
{
    Session s;
    QVERIFY(s.start());
    OthersWidget *panel = openOthers(s, QStringLiteral("127.0.0.2"));
    QVERIFY(panel);

    // The console page has no opener of its own any more.
    QVERIFY(!buttonByText(s.w.get(), QStringLiteral("Command Console...")));

    // The command page: a typed command goes to the selected projector.
    QAbstractButton *cmdPage = buttonByText(panel, QStringLiteral("Projector Command Control"));
    QVERIFY(cmdPage);
    QTest::mouseClick(cmdPage, Qt::LeftButton);
    auto *line = panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_OpCmd"));
    QTRY_VERIFY(line->isVisible());
    QTest::keyClicks(line, QStringLiteral("op sw.version ?"));
    QTest::mouseClick(buttonByText(panel, QStringLiteral("Send")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op sw.version ?")),
                             10000);

    // "Advanced" opens the command console with the chosen projector's rows
    // (the hook waits for the console, not the panel's wait box).
    QTRY_VERIFY_WITH_TIMEOUT(!panel->cycle()->waitBoxVisible(), 15000);
    QStringList rows;
    bool opened = false;
    const auto isConsole = [](QWidget *d) {
        return d->findChild<QTableView *>(QStringLiteral("tableViewCmd")) != nullptr;
    };
    whenDialogOpensMatching(isConsole, [&](QWidget *d) {
        opened = true;
        auto *box = d->findChild<QDialogButtonBox *>();
        auto *view = d->findChild<QTableView *>(QStringLiteral("tableViewCmd"));
        if (box && view && box->buttons().size() > 1) {
            QTest::mouseClick(box->buttons().at(1), Qt::LeftButton);
            for (int r = 0; r < view->model()->rowCount(); ++r)
                rows << view->model()->index(r, 0).data().toString();
        }
        d->close();
    });
    QAbstractButton *advanced = buttonByText(panel, QStringLiteral("Advanced"));
    QVERIFY(advanced);
    QTest::mouseClick(advanced, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(opened, 10000);
    QVERIFY(!rows.isEmpty());
    for (const QString &r : qAsConst(rows))
        QVERIFY2(r.startsWith(QLatin1String("127.0.0.2:")), qPrintable(r));

    // The custom-logo page brings the custom-logo view, whose Open button
    // is usable for the imaging projector.
    QAbstractButton *logoPage = buttonByText(panel, QStringLiteral("Custom Logo"));
    QVERIFY(logoPage);
    QTest::mouseClick(logoPage, Qt::LeftButton);
    auto *stack = s.w->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    QTRY_COMPARE(QString::fromLatin1(stack->currentWidget()->metaObject()->className()),
                 QStringLiteral("CustomLogoMainWidget"));
    QAbstractButton *open = buttonByText(stack->currentWidget(), QStringLiteral("Open"));
    QVERIFY(open);
    QTRY_VERIFY_WITH_TIMEOUT(open->isEnabled(), 10000);
    // Its default picture and the selected projector's native resolution.
    auto *picture = stack->currentWidget()->findChild<ImgProcWidget *>();
    QVERIFY(picture && picture->isVisible() && !picture->sourceImage().isNull());
    auto *resolution = stack->currentWidget()->findChild<QLabel *>(QStringLiteral("label_Resolution"));
    QVERIFY(resolution);
    const QSize native = s.w->catalogueLookup().getEffectiveResolution(QStringLiteral("127.0.0.2"));
    QCOMPARE(resolution->text(), QStringLiteral("%1 x %2").arg(native.width()).arg(native.height()));
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("custom-logo")));
}

QTEST_MAIN(tst_UserPathOthers)
#include "tst_userpath_others.moc"
