// Custom logos as the user writes them: the "Common" task of the "Adjust"
// page, the others panel's "Custom Logo" page, Open, Write to projector.
// The projectors are the simulator's (its logo lines), the USB display
// controller the simulated one behind the HID layer.
#include "UserPath.h"

#include "../support/SimDlpController.h"
#include "logo/LogoFiles.h"
#include "others/OthersLogo.h"
#include "others/OthersWidget.h"
#include "widgets/CMsgBox.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileDialog>
#include <QImage>
#include <QRegularExpression>
#include <QStackedWidget>

using namespace UserPath;

namespace {
QString boxText(QWidget *box)
{
    QStringList shown;
    for (QLabel *l : box->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            shown << l->text();
    return shown.join(QLatin1Char('|'));
}

// The next file dialog takes `path`, typed as a user would.
void whenFileDialogOpens(const QString &path)
{
    whenDialogOpensMatching([](QWidget *m) { return qobject_cast<QFileDialog *>(m) != nullptr; },
                            [path](QWidget *m) {
                                m->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
                                static_cast<QDialog *>(m)->accept();
                            });
}

// The next modal message box that says `part` (other windows, such as a
// panel's wait box, may come between): its texts into *text, then OK.
void whenBoxSays(const QString &part, QString *text, int timeoutMs = 15000)
{
    whenDialogOpensMatching(
        [part](QWidget *m) { return qobject_cast<CMsgBox *>(m) != nullptr && boxText(m).contains(part); },
        [text](QWidget *m) {
            *text = boxText(m);
            if (QPushButton *ok = m->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok))
                ok->click();
            else
                m->close();
        },
        timeoutMs);
}

// Every message box shown meanwhile, modal or not, noted and closed (the
// questions of a write are left to the step that answers them).
class Boxes
{
public:
    Boxes()
    {
        QObject::connect(&mTimer, &QTimer::timeout, &mTimer, [this] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<CMsgBox *>(top);
                // (A panel's wait box has Cancel only and closes itself.)
                auto *buttons = box ? box->findChild<QDialogButtonBox *>() : nullptr;
                if (box && box->isVisible() && !mSeen.contains(box) && buttons && buttons->button(QDialogButtonBox::Ok)
                    && !boxText(box).contains(QLatin1String("Are you sure"))) {
                    mSeen << box;
                    texts << boxText(box);
                    box->close();
                }
            }
        });
        mTimer.start(100);
    }
    QStringList texts;

private:
    QTimer mTimer;
    QList<QPointer<QWidget>> mSeen;
};

QString writeLogoPicture(const QString &path, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(qRgb(20, 40, 90));
    for (int x = 0; x < size.width(); ++x)
        img.setPixel(x, (x * 7) % size.height(), qRgb(250, 200, 30));
    return img.save(path, "BMP") ? path : QString();
}

QStringList logoLines(Session &s, const QString &ip)
{
    QStringList out;
    for (const QString &l : s.sim.lines())
        if (l.startsWith(QStringLiteral("logo %1:").arg(ip)))
            out << l.section(QLatin1Char(' '), 2);
    return out;
}
} // namespace

class tst_UserPathLogo : public QObject
{
    Q_OBJECT
private slots:
    void afterAUsbFailureTheNetworkWriteSendsTheShownLogo();
    void aFailedTransferSaysWhatFailedAndWhatToDo();
    void everyNetworkModelTakesTheLogo_data();
    void everyNetworkModelTakesTheLogo();
    void a4KProjectorTakesALogoOfItsOwnSize();

private:
    // Selects the projector, opens the others panel's custom-logo page;
    // returns the custom-logo view.
    QWidget *openLogoPage(Session &s, const QString &ip);
    bool select(Session &s, const QString &ip);
};

bool tst_UserPathLogo::select(Session &s, const QString &ip)
{
    auto *panel = s.w->findChild<OthersWidget *>();
    return s.clickTree(ip) && QTest::qWaitFor([&] { return s.w->registry()->activeIP() == ip; }, 10000)
           && (!panel || QTest::qWaitFor([&] { return panel->logo()->projectorIP() == ip; }, 10000));
}

QWidget *tst_UserPathLogo::openLogoPage(Session &s, const QString &ip)
{
    if (!select(s, ip) || !s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Common")))
        return nullptr;
    auto *panel = s.w->findChild<OthersWidget *>();
    if (!panel || !QTest::qWaitFor([&] { return panel->isVisible(); }, 5000))
        return nullptr;
    QAbstractButton *page = buttonByText(panel, QStringLiteral("Custom Logo"));
    if (!page)
        return nullptr;
    QTest::mouseClick(page, Qt::LeftButton);
    auto *stack = s.w->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    if (!QTest::qWaitFor([&] { return stack->currentWidget()->objectName() == QLatin1String("CustomLogoMainWidget"); },
                         5000))
        return nullptr;
    QWidget *view = stack->currentWidget();
    QAbstractButton *open = buttonByText(view, QStringLiteral("Open"));
    return open && QTest::qWaitFor([open] { return open->isEnabled(); }, 15000) ? view : nullptr;
}

// A logo opened for a QW-5300 (USB line), its USB write failing (the
// projector is put back out of its USB mode), then the same logo written to
// a QT-4K750 over the network: the projector gets that logo, made for it,
// the user is told that it does not match the 3840 x 2160 panel and, at the
// end, that it was written; "Startup Logo" shows "Custom".
void tst_UserPathLogo::afterAUsbFailureTheNetworkWriteSendsTheShownLogo()
{
    auto usb = std::make_shared<SimDlpState>();
    usb->fault = SimDlpState::OpenFails;
    SimDlpController::install(usb);
    Session s;
    s.simTftp = true;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QW-5300,state=2"), QStringLiteral("127.0.0.3,model=QT-4K750,state=2")}));
    QVERIFY(s.waitConnected(2));
    QWidget *view = openLogoPage(s, QStringLiteral("127.0.0.2"));
    QVERIFY(view);
    const QString logo = writeLogoPicture(s.dir.filePath(QStringLiteral("hall.bmp")), QSize(1920, 1200));
    QVERIFY(!logo.isEmpty());
    whenFileDialogOpens(logo);
    QTest::mouseClick(buttonByText(view, QStringLiteral("Open")), Qt::LeftButton);
    QAbstractButton *write = buttonByText(view, QStringLiteral("Write to projector"));
    QVERIFY(write);
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 20000);

    // Over USB: the projector is asked for its USB mode, the controller
    // cannot be opened.
    QString question;
    QString usbSaid;
    whenBoxSays(QStringLiteral("Are you sure"), &question);
    whenBoxSays(QStringLiteral("USB"), &usbSaid, 30000);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!usbSaid.isEmpty(), 30000);
    QVERIFY2(usbSaid.contains(QLatin1String("USB connection failed , please check USB cable")), qPrintable(usbSaid));
    QVERIFY(logoLines(s, QStringLiteral("127.0.0.2")).contains(QStringLiteral("usb-mode 1")));
    // Nothing was written: the projector is put back out of its USB mode.
    QTRY_VERIFY2_WITH_TIMEOUT(logoLines(s, QStringLiteral("127.0.0.2")).endsWith(QStringLiteral("usb-mode 0")),
                              qPrintable(logoLines(s, QStringLiteral("127.0.0.2")).join('\n')), 15000);
    QVERIFY(s.sim.lines().contains(QStringLiteral("set 127.0.0.2:7000 usb.mode = 0")));

    // The QT-4K750, with the logo still shown: the question tells that it
    // is not of the projector's size.
    QVERIFY(select(s, QStringLiteral("127.0.0.3")));
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 15000);
    Boxes others;
    question.clear();
    whenBoxSays(QStringLiteral("Are you sure"), &question);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!question.isEmpty(), 15000);
    QVERIFY2(question.contains(QLatin1String("Are you sure you want to write custom logo to the projector ?"))
                 && question.contains(QLatin1String("1920 x 1200")) && question.contains(QLatin1String("3840 x 2160")),
             qPrintable(question));
    const QString ip3 = QStringLiteral("127.0.0.3");
    QTRY_VERIFY2_WITH_TIMEOUT(logoLines(s, ip3).join('\n').contains(QLatin1String("written slot=1 file=$TMP_BMP565.bmp")),
                              qPrintable(logoLines(s, ip3).join('\n') + '\n' + others.texts.join('\n')), 90000);
    const QStringList lines = logoLines(s, ip3);
    bool received = false;
    for (const QString &l : lines)
        received = received
                   || (l.startsWith(QLatin1String("received file=$TMP_BMP565.bmp bytes=4608070 "))
                       && l.endsWith(QLatin1String("kind=bmp565 width=1920 height=1200")));
    QVERIFY2(received, qPrintable(lines.join('\n')));
    // The write is said to have worked, and nothing else is said.
    QTRY_VERIFY_WITH_TIMEOUT(!others.texts.isEmpty(), 15000);
    QVERIFY2(others.texts.size() == 1
                 && others.texts.first().contains(QLatin1String("The custom logo was written to 127.0.0.3.")),
             qPrintable(others.texts.join('\n')));
    // The projector starts with the logo now, and the panel shows it so.
    QVERIFY(s.sim.lines().contains(QStringLiteral("set 127.0.0.3:7000 startup.logo = 2")));
    auto *startup = s.w->findChild<OthersWidget *>()->findChild<QComboBox *>(QStringLiteral("comboboxStartupLogo"));
    QVERIFY(startup);
    QTRY_COMPARE_WITH_TIMEOUT(startup->currentText(), QStringLiteral("Custom"), 15000);
    ddp_Controller::setFactory({});
}

// A transfer the projector refuses: the box names the projector, what
// failed and what to do; the console log keeps the short text.
void tst_UserPathLogo::aFailedTransferSaysWhatFailedAndWhatToDo()
{
    Session s;
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--tftp-fault"), QStringLiteral("error"), QStringLiteral("--tftp-fault-block"),
                             QStringLiteral("1")};
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QT-4K750,state=2")}, "Group, Select, IP, Name, Col, Row, Port, Model\n"
                                                                          "Wall,1,,,1,1\n"
                                                                          " ,1,127.0.0.2,Left,0,0,7000,\n"));
    QVERIFY(s.waitConnected(1));
    QWidget *view = openLogoPage(s, QStringLiteral("127.0.0.2"));
    QVERIFY(view);
    const QString logo = writeLogoPicture(s.dir.filePath(QStringLiteral("small.bmp")), QSize(64, 40));
    QString notice;
    whenFileDialogOpens(logo);
    // A logo of another size than the panel is taken, with a word.
    whenBoxSays(QStringLiteral("native resolution"), &notice, 30000);
    QTest::mouseClick(buttonByText(view, QStringLiteral("Open")), Qt::LeftButton);
    QAbstractButton *write = buttonByText(view, QStringLiteral("Write to projector"));
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 20000);
    QVERIFY2(notice.contains(QLatin1String("64 x 40")) && notice.contains(QLatin1String("3840 x 2160")),
             qPrintable(notice));

    Boxes boxes;
    QString question;
    whenBoxSays(QStringLiteral("Are you sure"), &question);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 60000);
    const QString said = boxes.texts.join('\n');
    QVERIFY2(said.contains(QLatin1String("127.0.0.2")) && said.contains(QLatin1String("Command Error"))
                 && said.contains(QLatin1String("The projector refused the file.")),
             qPrintable(said));
    QVERIFY(s.consoleText().contains(QLatin1String("Command Error <LogoItem>")));
    // The projector was told to leave its send mode.
    QTRY_VERIFY(s.received(QStringLiteral("127.0.0.2")).contains(QStringLiteral("op custom.logo.send = 0")));
}

// The other models whose logos go over the network (the QT-4K750 above),
// each with its own command keys and way (the logo send mode, or the
// blend-data channel of the 472 chip): the projector reports the logo
// received and written, the user is told it was written, and "Startup
// Logo" shows "Custom". A small logo: over the blend-data channel the
// projector is given time to write by the file's size.
void tst_UserPathLogo::everyNetworkModelTakesTheLogo_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("QL-1080, underscored keys") << QStringLiteral("QL-1080");
    QTest::newRow("QX-W9000, blend-data channel") << QStringLiteral("QX-W9000");
}

void tst_UserPathLogo::everyNetworkModelTakesTheLogo()
{
    QFETCH(QString, model);
    Session s;
    s.simTftp = true;
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY(s.start({ip + QStringLiteral(",model=") + model + QStringLiteral(",state=2")},
                    "Group, Select, IP, Name, Col, Row, Port, Model\n"
                    "Wall,1,,,1,1\n"
                    " ,1,127.0.0.2,Left,0,0,7000,\n"));
    QVERIFY(s.waitConnected(1));
    QWidget *view = openLogoPage(s, ip);
    QVERIFY(view);
    const QSize size(64, 40);
    const QString logo = writeLogoPicture(s.dir.filePath(QStringLiteral("small.bmp")), size);
    QVERIFY(!logo.isEmpty());
    QString notice;
    whenFileDialogOpens(logo);
    whenBoxSays(QStringLiteral("native resolution"), &notice, 30000);
    QTest::mouseClick(buttonByText(view, QStringLiteral("Open")), Qt::LeftButton);
    QAbstractButton *write = buttonByText(view, QStringLiteral("Write to projector"));
    QVERIFY(write);
    QTRY_VERIFY_WITH_TIMEOUT(write->isEnabled(), 20000);

    Boxes boxes;
    QString question;
    whenBoxSays(QStringLiteral("Are you sure"), &question);
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(!logoLines(s, ip).filter(QRegularExpression(QStringLiteral("^written slot=\\d+ "))).isEmpty(),
                              qPrintable(logoLines(s, ip).join('\n') + '\n' + boxes.texts.join('\n')), 60000);
    const QStringList lines = logoLines(s, ip);
    QVERIFY2(lines.filter(QStringLiteral("bad file=")).isEmpty(), qPrintable(lines.join('\n')));
    QVERIFY2(!lines.filter(QRegularExpression(QStringLiteral("^received file=\\S+ bytes=\\d+ sum=\\d+ kind=\\w+ width=%1 height=%2$")
                                                  .arg(size.width())
                                                  .arg(size.height())))
                  .isEmpty(),
             qPrintable(lines.join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty(), 60000);
    QVERIFY2(boxes.texts.size() == 1
                 && boxes.texts.first().contains(QStringLiteral("The custom logo was written to %1.").arg(ip)),
             qPrintable(boxes.texts.join('\n')));
    auto *startup = s.w->findChild<OthersWidget *>()->findChild<QComboBox *>(QStringLiteral("comboboxStartupLogo"));
    QVERIFY(startup);
    QTRY_COMPARE_WITH_TIMEOUT(startup->currentText(), QStringLiteral("Custom"), 20000);
}

// A QT-4K750 takes a logo of its own 3840 x 2160, although it makes about
// 16 MB once converted for the projector: a 1-bit file of 1 MB is opened
// without a word. A larger picture is refused with the limit and what it
// applies to: the converted picture's size, not only the file's.
void tst_UserPathLogo::a4KProjectorTakesALogoOfItsOwnSize()
{
    Session s;
    const QString ip = QStringLiteral("127.0.0.2");
    QVERIFY(s.start({ip + QStringLiteral(",model=QT-4K750,state=2")}, "Group, Select, IP, Name, Col, Row, Port, Model\n"
                                                                       "Wall,1,,,1,1\n"
                                                                       " ,1,127.0.0.2,Left,0,0,7000,\n"));
    QVERIFY(s.waitConnected(1));
    QWidget *view = openLogoPage(s, ip);
    QVERIFY(view);
    OthersLogo *logo = s.w->findChild<OthersWidget *>()->logo();
    const auto monoPicture = [&s](const QString &name, QSize size) {
        QImage mono(size, QImage::Format_Mono);
        mono.fill(0);
        const QString path = s.dir.filePath(name);
        return mono.save(path, "BMP") ? path : QString();
    };
    const QString own = monoPicture(QStringLiteral("uhd.bmp"), QSize(3840, 2160));
    QVERIFY(!own.isEmpty());
    QVERIFY(QFileInfo(own).size() < 1100 * 1024);
    {
        Boxes boxes;
        whenFileDialogOpens(own);
        QTest::mouseClick(buttonByText(view, QStringLiteral("Open")), Qt::LeftButton);
        QAbstractButton *write = buttonByText(view, QStringLiteral("Write to projector"));
        QVERIFY(write);
        QTRY_VERIFY2_WITH_TIMEOUT(write->isEnabled() && logo->logoFile() == own, qPrintable(boxes.texts.join('\n')),
                                  20000);
        QCOMPARE(QFileInfo(LogoFiles::bmp565()).size(), qint64(70) + 3840 * 2 * 2160);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
    }

    // 4000 x 2400 makes 19,200,070 bytes, past the 4K panel's 16,588,870.
    const QString larger = monoPicture(QStringLiteral("larger.bmp"), QSize(4000, 2400));
    QVERIFY(!larger.isEmpty());
    QString said;
    QStringList faults;
    whenFileDialogOpens(larger);
    whenDialogOpensMatching(
        [](QWidget *m) { return qobject_cast<CMsgBox *>(m) && boxText(m).contains(QLatin1String("Maximum file size")); },
        [&](QWidget *m) {
            said = boxText(m);
            faults = lookInEveryTheme(s.w.get(), QStringLiteral("logo-too-large"), m);
            m->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        },
        20000);
    QTest::mouseClick(buttonByText(view, QStringLiteral("Open")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), 60000);
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
    QVERIFY2(said.contains(QLatin1String("Maximum file size : 15.8MB"))
                 && said.contains(QLatin1String("picture converted for the projector"))
                 && said.contains(QLatin1String("4000 x 2400 pixels at 16 bits per pixel make 18.3 MB."))
                 && said.contains(QLatin1String("The file larger.bmp is 1.1 MB.")),
             qPrintable(said));
    // The logo opened before stays the one shown and the file a write sends.
    QCOMPARE(logo->logoFile(), own);
    QCOMPARE(QFileInfo(LogoFiles::bmp565()).size(), qint64(70) + 3840 * 2 * 2160);
}

QTEST_MAIN(tst_UserPathLogo)
#include "tst_userpath_logo.moc"
