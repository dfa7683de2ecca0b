// The others task panel against the projector simulator: its form and
// pages, what a page change hands on, reading and refreshing, control
// changes, the factory reset, the network page and the command line.
#include "CataloguePanelHost.h"
#include "PanelSim.h"
#include "../support/Settle.h"

#include "common/globals.h"
#include "project/Project.h"
#include "others/OthersWidget.h"
#include "theme/ThemeManager.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

class TstOthersPanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void form();
    void pageLists_data();
    void pageLists();
    void pageChangeTellsTheViews();
    void readFillsControlsAndReadOuts();
    void controlChanges_data();
    void controlChanges();
    void sliderAndSpinBoxSendOnce();
    void factoryResetAsksFirst_data();
    void factoryResetAsksFirst();
    void networkApply();
    void networkCancelRestores();
    void networkFieldChecked_data();
    void networkFieldChecked();
    void unmodifiedFieldAsksNothing();
    void nothingGoesOutBeforeAProjectorIsSelected();
    void commandLine();
    void screenshots();

private:
    // Selects the simulated projector, shows the panel and waits for its read.
    void openPanel();
    // Answers the next message box with the given button; the box's text
    // goes to *text.
    void answerBox(QDialogButtonBox::StandardButton answer, QString *text = nullptr);
    // Commands the projector got, reads and status queries left out.
    QStringList settings();
    QMap<QString, QString> stored();

    std::unique_ptr<QTemporaryDir> dir;
    SimProcess sim;
    QString ip;
    std::unique_ptr<CataloguePanelHost> host;
    std::unique_ptr<OthersWidget> panel;
    int searches = 0;
    int statusRefreshes = 0;
    int consoles = 0;
};

void TstOthersPanel::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    dataDir = dir->path();
    projectFile = dir->filePath(QStringLiteral("others.bdk"));
    QVERIFY(Project::createProjectFile(projectFile));
    QVERIFY(startImagingProjector(sim));
    ip = sim.addresses.first();
    host.reset(new CataloguePanelHost);
    QVERIFY(host->addProjector(ip, QStringLiteral("QT-4K750"), sim.port));
    panel.reset(new OthersWidget(host->context()));
    searches = statusRefreshes = consoles = 0;
    connect(panel.get(), &OthersWidget::sigSearchProjectors, this, [this] { ++searches; });
    connect(panel.get(), &OthersWidget::sigRefreshStatus, this, [this] { ++statusRefreshes; });
    connect(panel.get(), &OthersWidget::sigOpenCommandConsole, this, [this] { ++consoles; });
}

void TstOthersPanel::cleanup()
{
    panel.reset();
    host.reset();
    sim.stop();
    dir.reset();
}

void TstOthersPanel::openPanel()
{
    panel->slotIP_Selected(ip);
    panel->resize(320, 640);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    panel->reconnectControls();
    // The status check, then the read of every value.
    QTRY_VERIFY_WITH_TIMEOUT(commandsReceived(sim, ip).contains(QStringLiteral("op network.ip.address ?")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(panel->findChild<QLineEdit *>(QStringLiteral("lineeditIpAddress"))->text(), ip, 10000);
    QTRY_COMPARE(panel->cycle()->openBatchCount(), 0);
    // The address reads as the projector gave it, no blank digit places.
    QCOMPARE(panel->findChild<QLineEdit *>(QStringLiteral("lineeditIpAddress"))->displayText(), ip);
}

void TstOthersPanel::answerBox(QDialogButtonBox::StandardButton answer, QString *text)
{
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [timer, answer, text] {
        auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
        auto *buttons = box ? box->findChild<QDialogButtonBox *>() : nullptr;
        if (!buttons || !buttons->button(answer))
            return;
        if (text) {
            for (QLabel *l : box->findChildren<QLabel *>())
                *text += l->text() + QLatin1Char('\n');
        }
        buttons->button(answer)->click();
        timer->deleteLater();
    });
    timer->start();
}

QStringList TstOthersPanel::settings()
{
    QStringList out;
    for (const QString &c : commandsReceived(sim, ip))
        if (!c.endsWith(QLatin1Char('?')))
            out << c;
    return out;
}

QMap<QString, QString> TstOthersPanel::stored()
{
    QMap<QString, QString> map;
    for (const AdjustItem &item : Project::loadAllAdjustSettings(projectFile, ip))
        map.insert(item.item, item.value);
    return map;
}

void TstOthersPanel::form()
{
    CToolBox *box = panel->toolBox();
    const QStringList titles{"Display Option", "Projector Setup", "PIP", "3D", "Service",
                             "Network Config", "Custom Logo", "Projector Command Control"};
    QCOMPARE(box->count(), titles.size());
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(box->itemText(i), titles.at(i));
    QCOMPARE(box->currentIndex(), int(OthersWidget::PageCmd));
    for (const char *empty : {"comboboxPipPosition", "comboboxStandbyPower", "comboboxNetworkMode"})
        QCOMPARE(panel->findChild<QComboBox *>(QLatin1String(empty))->count(), 0);
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("label_DNS"))->text(), QStringLiteral("DNS"));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("label_DHCP"))->text(), QStringLiteral("DHCP"));
    // The single-field apply buttons work from code only; the visible one
    // starts disabled. The command console opens from the command page.
    for (const char *hidden : {"pushbutton_ApplyIP", "pushbutton_ApplyDHCP", "pushbuttonNetworkApply",
                               "pushButton_WriteLogo", "pushButton_OpenLogo", "frameBackground"})
        QVERIFY2(panel->findChild<QWidget *>(QLatin1String(hidden))->isHidden(), hidden);
    QVERIFY(!panel->findChild<QPushButton *>(QStringLiteral("pushButton_FakeApply"))->isEnabled());
    panel->show();
    QVERIFY(panel->findChild<QPushButton *>(QStringLiteral("pushButton_AdvCmd"))->isVisible());
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("pushButton_AdvCmd")), Qt::LeftButton);
    QCOMPARE(consoles, 1);

    // Texts that are never translated stay as they are over a language change.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(panel.get(), &change);
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("label_DHCP"))->text(), QStringLiteral("DHCP"));
    QCOMPARE(panel->findChild<QComboBox *>(QStringLiteral("comboboxTrigger"))->count(), 11);
}

void TstOthersPanel::pageLists_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("header");
    QTest::newRow("display") << 0 << QStringList{"IP Address", "Language", "Position", "Transparency", "Time Out",
                                                 "Message Box"};
    QTest::newRow("set-up") << 1 << QStringList{"IP Address", "Projection Mode", "Auto Source", "Auto Power Off",
                                                "Auto Power On", "Screen Format", "Trigger", "Remote Sensor"};
    QTest::newRow("pip") << 2 << QStringList{"IP Address", "PIP Option", "PIP Input", "PIP Position"};
    QTest::newRow("3d") << 3 << QStringList{"IP Address", "3D Format", "Eye Swap", "DLP Link", "Dark Time",
                                            "Sync Delay", "Sync Reference"};
    QTest::newRow("service") << 4 << QStringList{"IP Address", "Cooling Condition", "High Altitude", "Inlet", "DMDS",
                                                 "Temp1", "Temp2", "Temp3", "Temp4", "Water Pump RPM"};
    QTest::newRow("network") << 5 << QStringList{"IP Address", "Standby Power", "IP Address", "Subnet Mask",
                                                 "Gateway", "DNS", "DHCP"};
    QTest::newRow("logo") << 6 << QStringList{"IP Address", "CustomLogo"};
    QTest::newRow("commands") << 7 << QStringList{"IP Address", "CommandTable"};
}

void TstOthersPanel::pageLists()
{
    QFETCH(int, page);
    QFETCH(QStringList, header);
    panel->findChild<QSpinBox *>(QStringLiteral("spinboxSyncDelay"))->setValue(15);
    panel->findChild<QLineEdit *>(QStringLiteral("lineeditGateway"))->setText(QStringLiteral("10.0.0.254"));
    QStringList h;
    QStringList data;
    panel->pageLists(page, &h, &data);
    QCOMPARE(h, header);
    // One value per further header entry; the logo and command pages carry none.
    QCOMPARE(data.size(), page >= OthersWidget::PageLogo ? 0 : header.size() - 1);
    if (page == OthersWidget::Page3D)
        QCOMPARE(data.at(4), QStringLiteral("15"));
    if (page == OthersWidget::PageService)
        QCOMPARE(data.mid(2), (QStringList{"N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}));
    if (page == OthersWidget::PageNetwork)
        QCOMPARE(data.at(3), QStringLiteral("10.0.0.254"));
    if (page == OthersWidget::PagePIP)
        QCOMPARE(data, (QStringList{"On", "HDMI1", ""}));
}

void TstOthersPanel::pageChangeTellsTheViews()
{
    QSignalSpy pages(panel.get(), &OthersWidget::sigPageChanged);
    panel->toolBox()->setCurrentIndex(OthersWidget::PageLogo);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.at(0).at(0).toStringList(), (QStringList{"IP Address", "CustomLogo"}));
    QCOMPARE(pages.at(0).at(1).toStringList(), QStringList());
    panel->toolBox()->setCurrentIndex(OthersWidget::PageDisplayOption);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(1).at(1).toStringList(), (QStringList{"English", "Top Left", "0", "Always On", "Off"}));
}

void TstOthersPanel::readFillsControlsAndReadOuts()
{
    QSignalSpy servable(panel.get(), &OthersWidget::sigUIServable_checked);
    openPanel();
    QCOMPARE(servable.size(), 1);
    QCOMPARE(servable.at(0).at(0).toInt(), 2);
    // Values of the simulated projector, read back: its address settings,
    // the service read-outs, the combo boxes filled from its catalogue.
    QCOMPARE(panel->findChild<QLineEdit *>(QStringLiteral("lineeditSubnetMask"))->text(), QStringLiteral("255.0.0.0"));
    QCOMPARE(panel->findChild<QLineEdit *>(QStringLiteral("lineeditGateway"))->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("textInlet"))->text(), QStringLiteral("28"));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("textDMDS"))->text(), QStringLiteral("41"));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("textTemp1"))->text(), QStringLiteral("35"));
    QVERIFY(panel->findChild<QComboBox *>(QStringLiteral("comboboxNetworkMode"))->count() > 0);
    QVERIFY(!panel->findChild<QPushButton *>(QStringLiteral("pushButton_FakeApply"))->isEnabled());
    for (int page = 0; page < panel->toolBox()->count(); ++page)
        QVERIFY(panel->toolBox()->isItemEnabled(page));
    // Everything read is in the project, the network fields and read-outs too.
    const QMap<QString, QString> values = stored();
    QCOMPARE(values.value(QStringLiteral("Network_IP_Address")), ip);
    QCOMPARE(values.value(QStringLiteral("TI")), QStringLiteral("28"));
    QVERIFY(values.contains(QStringLiteral("Language")));
}

void TstOthersPanel::controlChanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("refreshes"); // status refreshes that follow
    QTest::newRow("language") << "comboboxLanguage" << 1 << "op language = 1" << 0;
    QTest::newRow("3d format") << "combobox3DFormat" << 2 << "op 3d.format = 2" << 1;
    QTest::newRow("network mode") << "comboboxNetworkMode" << 1 << "op network.mode = 1" << 1;
    QTest::newRow("dhcp: at once, no apply") << "comboboxDHCP" << 1 << "op network.dhcp = 1" << 0;
}

void TstOthersPanel::controlChanges()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, command);
    QFETCH(int, refreshes);
    openPanel();
    const int before = settings().size();
    auto *box = panel->findChild<QComboBox *>(name);
    QVERIFY(box && box->count() > index);
    box->setCurrentIndex(index);
    QTRY_COMPARE(settings().mid(before), QStringList{command});
    // The status refresh the change asks for comes 300 ms after it, by the
    // panel's timer; once it is in (or at once when none is due), a bounded
    // look that nothing more follows.
    QTRY_COMPARE_WITH_TIMEOUT(statusRefreshes, refreshes, 30000);
    QTest::qWait(500);
    QCOMPARE(settings().mid(before), QStringList{command});
    QCOMPARE(statusRefreshes, refreshes);
}

void TstOthersPanel::sliderAndSpinBoxSendOnce()
{
    openPanel();
    auto *slider = panel->findChild<QSlider *>(QStringLiteral("sliderSyncDelay"));
    auto *spin = panel->findChild<QSpinBox *>(QStringLiteral("spinboxSyncDelay"));
    auto *pip = panel->findChild<QComboBox *>(QStringLiteral("comboboxPipOption"));
    const int before = settings().size();
    slider->setValue(12);
    QCOMPARE(spin->value(), 12);
    QTRY_COMPARE(settings().mid(before), QStringList{"op 3d.syncdelay = 12"});
    spin->setValue(30);
    QCOMPARE(slider->value(), 30);
    QTRY_COMPARE(settings().mid(before), (QStringList{"op 3d.syncdelay = 12", "op 3d.syncdelay = 30"}));
    QTRY_COMPARE(stored().value(QStringLiteral("C3D_SyncDelay")), QStringLiteral("30"));
    // The position of the small picture only matters while it is shown.
    const int start = pip->currentIndex();
    QVERIFY(pip->count() > 1);
    for (int k = 1; k <= pip->count(); ++k) {
        pip->setCurrentIndex((start + k) % pip->count());
        QCOMPARE(panel->findChild<QComboBox *>(QStringLiteral("comboboxPipPosition"))->isEnabled(),
                 pip->currentText().contains(QLatin1String("on"), Qt::CaseInsensitive));
    }
}

void TstOthersPanel::factoryResetAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << QStringList();
    QTest::newRow("ok") << int(QDialogButtonBox::Ok) << QStringList{"op factory.reset"};
}

void TstOthersPanel::factoryResetAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QStringList, sent);
    openPanel();
    panel->toolBox()->setCurrentIndex(OthersWidget::PageService);
    const int before = settings().size();
    QString asked;
    answerBox(QDialogButtonBox::StandardButton(answer), &asked);
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("pushbuttonFactoryReset")), Qt::LeftButton);
    QVERIFY2(asked.contains(QLatin1String("Are you sure")), qPrintable(asked));
    if (!sent.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(settings().mid(before).size(), sent.size(), 15000);
    // A further command would follow the last answer at once: a bounded look
    // that none does.
    QTest::qWait(500);
    QCOMPARE(settings().mid(before), sent);
}

void TstOthersPanel::networkApply()
{
    openPanel();
    panel->toolBox()->setCurrentIndex(OthersWidget::PageNetwork);
    QSignalSpy completed(panel->cycle(), &PanelCommandCycle::batchCompleted);
    QSignalSpy failed(panel->cycle(), &PanelCommandCycle::batchFailed);
    auto *gateway = panel->findChild<QLineEdit *>(QStringLiteral("lineeditGateway"));
    auto *apply = panel->findChild<QPushButton *>(QStringLiteral("pushButton_FakeApply"));
    const int before = settings().size();
    gateway->setFocus();
    gateway->selectAll();
    QTest::keyClick(gateway, Qt::Key_Delete);
    QTest::keyClicks(gateway, QStringLiteral("127.0.0.254"));
    QVERIFY(apply->isEnabled());
    QString asked;
    answerBox(QDialogButtonBox::Ok, &asked);
    QTest::keyClick(gateway, Qt::Key_Return);
    QVERIFY2(asked.contains(QLatin1String("Press [Ok] to apply the changes.")), qPrintable(asked));
    // The field's value, then the apply: both answered, so the batch ends
    // well and nothing waits for a time-out.
    QTRY_COMPARE(settings().mid(before), (QStringList{"op network.gateway = 127.0.0.254", "op network.apply = 1"}));
    QTRY_VERIFY(sim.lines().contains(QStringLiteral("network %1:%2 applied address=%1 mask=255.0.0.0 "
                                                    "gateway=127.0.0.254 dns=127.0.0.1 dhcp=0")
                                         .arg(ip)
                                         .arg(sim.port)));
    QTRY_COMPARE(completed.size(), 1);
    QCOMPARE(failed.size(), 0);
    QVERIFY(!apply->isEnabled());
    // The user is asked to wait, and the projectors are searched again.
    auto *wait = panel->findChild<CMsgBox *>(QStringLiteral("networkApplyWaitBox"));
    QVERIFY(wait && wait->isVisible());
    QVERIFY(wait->findChild<QDialogButtonBox *>() == nullptr
            || wait->findChild<QDialogButtonBox *>()->buttons().isEmpty());
    QCOMPARE(searches, 0);
    QTRY_COMPARE_WITH_TIMEOUT(searches, 1, OthersWidget::RediscoveryDelayMs + 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->findChild<CMsgBox *>(QStringLiteral("networkApplyWaitBox")), 8000);
    // The search is asked once, by a single-shot timer: a bounded look that no
    // second one follows the box.
    QTest::qWait(300);
    QCOMPARE(searches, 1);
}

void TstOthersPanel::networkCancelRestores()
{
    openPanel();
    panel->toolBox()->setCurrentIndex(OthersWidget::PageNetwork);
    auto *address = panel->findChild<QLineEdit *>(QStringLiteral("lineeditIpAddress"));
    const int before = settings().size();
    address->setFocus();
    address->selectAll();
    QTest::keyClick(address, Qt::Key_Delete);
    QTest::keyClicks(address, QStringLiteral("127.0.0.77"));
    answerBox(QDialogButtonBox::Cancel);
    QTest::keyClick(address, Qt::Key_Return);
    QCOMPARE(address->text(), ip);
    QVERIFY(!address->isModified());
    // A refused change shows no wait box and sends at once if at all: a
    // bounded look that nothing goes out.
    QTest::qWait(500);
    QCOMPARE(settings().mid(before), QStringList());
    QCOMPARE(searches, 0);
}

void TstOthersPanel::networkFieldChecked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("octet above 255") << "lineeditIpAddress" << "999.1.1.1";
    QTest::newRow("incomplete address") << "lineeditIpAddress" << "127.1";
    QTest::newRow("empty gateway") << "lineeditGateway" << "";
    QTest::newRow("mask with a hole") << "lineeditSubnetMask" << "255.0.255.0";
    QTest::newRow("mask with a stray bit") << "lineeditSubnetMask" << "255.255.255.1";
}

void TstOthersPanel::networkFieldChecked()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    openPanel();
    panel->toolBox()->setCurrentIndex(OthersWidget::PageNetwork);
    auto *edit = panel->findChild<QLineEdit *>(field);
    const QString before = edit->text();
    const int sent = settings().size();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    // The user is told, and never asked whether to apply it.
    QString said;
    answerBox(QDialogButtonBox::Ok, &said);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY2(said.contains(QLatin1String("not a valid")), qPrintable(said));
    QVERIFY2(!said.contains(QLatin1String("Press [Ok]")), qPrintable(said));
    QCOMPARE(edit->text(), before);
    // A refused address sends at once if at all: a bounded look that nothing
    // goes out.
    QTest::qWait(500);
    QCOMPARE(settings().mid(sent), QStringList());
    QCOMPARE(searches, 0);
}

void TstOthersPanel::unmodifiedFieldAsksNothing()
{
    openPanel();
    panel->toolBox()->setCurrentIndex(OthersWidget::PageNetwork);
    auto *dns = panel->findChild<QLineEdit *>(QStringLiteral("lineeditDNS"));
    dns->setFocus();
    QTest::keyClick(dns, Qt::Key_Return);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Pressing the visible apply button without an edit does nothing either.
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("pushButton_FakeApply")), Qt::LeftButton);
    // A box would open from the click itself or a zero-time timer after it:
    // a bounded look that none does.
    QTest::qWait(300);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TstOthersPanel::nothingGoesOutBeforeAProjectorIsSelected()
{
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    panel->reconnectControls();
    panel->findChild<QComboBox *>(QStringLiteral("comboboxLanguage"))->setCurrentIndex(1);
    panel->findChild<QSlider *>(QStringLiteral("sliderSyncDelay"))->setValue(5);
    panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_OpCmd"))->setText(QStringLiteral("op model ?"));
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("pushButton_SendCmd")), Qt::LeftButton);
    panel->findChild<QPushButton *>(QStringLiteral("pushbutton_ApplyGateway"))->click();
    // Without a projector every control sends at once if at all: a bounded
    // look that nothing goes out.
    QTest::qWait(500);
    QCOMPARE(panel->currentIP(), QString());
    QCOMPARE(panel->cycle()->openBatchCount(), 0);
    QCOMPARE(commandsReceived(sim, ip), QStringList());
    QVERIFY(!panel->findChild<CMsgBox *>(QStringLiteral("networkApplyWaitBox")));
}

void TstOthersPanel::commandLine()
{
    openPanel();
    QSignalSpy pages(panel.get(), &OthersWidget::sigPageChanged);
    auto *line = panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_OpCmd"));
    // A double click in the command table only fills the line.
    panel->slotTableViewCmd_doubleClicked(QStringLiteral("op brightness ?"));
    QCOMPARE(line->text(), QStringLiteral("op brightness ?"));
    // A command would go out at once: a bounded look that none does.
    QTest::qWait(300);
    QVERIFY(!commandsReceived(sim, ip).contains(QStringLiteral("op brightness ?")));
    line->clear();
    QTest::keyClicks(line, QStringLiteral("op model ?"));
    QTest::keyClick(line, Qt::Key_Return);
    QTRY_COMPARE(commandsReceived(sim, ip).last(), QStringLiteral("op model ?"));
    // Its completion shows the page again.
    QTRY_COMPARE(pages.size(), 1);
    QCOMPARE(pages.at(0).at(0).toStringList(), (QStringList{"IP Address", "CommandTable"}));
}

void TstOthersPanel::screenshots()
{
    // Pictures of the panel's pages in the three themes, for a look by eye.
    const QString out = qEnvironmentVariable("BEAMDESK_SCREENSHOT_DIR");
    if (out.isEmpty())
        QSKIP("BEAMDESK_SCREENSHOT_DIR not set");
    openPanel();
    panel->resize(320, 700);
    for (int theme = 0; theme < 3; ++theme) {
        ThemeManager::applyApplicationStyleSheet(theme);
        panel->slotChangeTheme(theme);
        for (int page : {0, 3, 4, 5, 7}) {
            panel->toolBox()->setCurrentIndex(page);
            settleLayout();
            QVERIFY(panel->grab().save(QStringLiteral("%1/others-theme%2-page%3.png").arg(out).arg(theme).arg(page)));
        }
    }
}

QTEST_MAIN(TstOthersPanel)
#include "tst_otherspanel.moc"
