// A custom logo chosen and written to a simulated projector through the main
// window's custom-logo view, as the user does it: Open, pick the file, Write
// to projector, confirm.
#include "../support/ProgramFolders.h"
#include "../support/SimProcess.h"

#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusCheckCycle.h"
#include "others/OthersLogo.h"
#include "customwarp/CustomWarpWidget.h"
#include "picture/PictureWidget.h"
#include "others/OthersWidget.h"
#include "../support/WindowParts.h"
#include "update/CustomLogoMainWidget.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// The visible button with this text (the custom-logo page keeps a hidden "Open").
QPushButton *buttonWithText(QWidget *parent, const QString &text)
{
    for (QPushButton *b : parent->findChildren<QPushButton *>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

QString lastNote;

// The note that follows an opened logo of another size than the panel: its
// text kept, then OK; given up after `tries` polls.
void answerNote(int tries)
{
    QTimer::singleShot(100, [tries] {
        if (auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget())) {
            for (QLabel *l : box->findChildren<QLabel *>())
                lastNote += l->text();
            if (auto *bb = box->findChild<QDialogButtonBox *>())
                bb->button(QDialogButtonBox::Ok)->click();
        } else if (tries > 0) {
            answerNote(tries - 1);
        }
    });
}

// Answers the next modal dialog: a file dialog gets the file name typed in,
// a message box its OK (its text is printed when a file dialog was expected).
void answerNextDialog(const QString &file)
{
    QTimer::singleShot(100, [file] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *fd = qobject_cast<QFileDialog *>(modal); fd && fd->isVisible()) {
            auto *edit = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!edit) {
                answerNextDialog(file);
                return;
            }
            edit->setText(file);
            QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
            answerNote(100);
        } else if (auto *box = qobject_cast<CMsgBox *>(modal)) {
            if (!file.isEmpty())
                qWarning() << "unexpected message:" << box->findChild<QLabel *>(QStringLiteral("label"))
                           << box->windowTitle();
            if (auto *bb = box->findChild<QDialogButtonBox *>())
                bb->button(QDialogButtonBox::Ok)->click();
        } else {
            answerNextDialog(file);
        }
    });
}
} // namespace

class TestLogoWindow : public QObject
{
    Q_OBJECT
private slots:
    void writesALogoOverTheNetwork();

private:
    QTemporaryDir mDir;
};

void TestLogoWindow::writesALogoOverTheNetwork()
{
    QVERIFY(useTemporaryProgramFolders(mDir));
    QVERIFY(copyShippedCatalogues(appDir + QStringLiteral("/pluginPJ")));
    QFile f(appDir + QStringLiteral("/Projectors.csv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Group, Select, IP, Name, Col, Row, Port, Model\n"
            "Hall,1,,,1,1\n"
            " ,1,127.0.0.2,Left,0,0,7000,QT-4K750\n");
    f.close();
    SimProcess sim;
    QVERIFY(sim.startProjectors({QStringLiteral("127.0.0.2,model=QT-4K750,state=2")},
                                {QStringLiteral("--plugin-dir"), appDir + QStringLiteral("/pluginPJ"),
                                 QStringLiteral("--tftp-dir"), mDir.filePath(QStringLiteral("sim")),
                                 QStringLiteral("--logo-write"), QStringLiteral("300")}));
    auto w = std::make_unique<MainWindow>();
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->registry()->isConnected(QStringLiteral("127.0.0.2")), 10000);
    w->clickTreeItemByIP(QStringLiteral("127.0.0.2"));
    // The click's status exchange runs on from the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(w->statusCheck()->clickState() == StatusCheckCycle::ClickState::Idle, 15000);
    OthersLogo *logo = w->othersWidget()->logo();
    QVERIFY(logo);
    QTRY_COMPARE(logo->projectorIP(), QStringLiteral("127.0.0.2"));
    QCOMPARE(logo->productLine(), 2);

    // The ribbon's Others task, then the others panel's custom-logo page.
    QAction *others = w->ribbonAction(QStringLiteral("actionOthers"));
    QVERIFY(others);
    QCOMPARE(others->text(), QStringLiteral("Common"));
    others->trigger();
    w->othersWidget()->toolBox()->setCurrentIndex(OthersWidget::PageLogo);
    QCOMPARE(centralPages(w.get())->currentWidget(), static_cast<QWidget *>(onlyPart<CustomLogoMainWidget>(w.get())));

    QImage img(48, 30, QImage::Format_RGB32);
    img.fill(qRgb(20, 120, 220));
    for (int x = 0; x < 48; ++x)
        img.setPixel(x, x % 30, qRgb(255, 255, 0));
    const QString pic = mDir.filePath(QStringLiteral("mylogo.bmp"));
    QVERIFY(img.save(pic));

    QPushButton *write = buttonWithText(onlyPart<CustomLogoMainWidget>(w.get()), QStringLiteral("Write to projector"));
    QVERIFY(write);
    QVERIFY(!write->isEnabled());
    // The file dialog opens in the working folder, where the picture lies.
    QDir::setCurrent(mDir.path());
    answerNextDialog(QStringLiteral("mylogo.bmp"));
    QTest::mouseClick(buttonWithText(onlyPart<CustomLogoMainWidget>(w.get()), QStringLiteral("Open")), Qt::LeftButton);
    QTRY_VERIFY(write->isEnabled());
    QCOMPARE(QFileInfo(logo->logoFile()).canonicalFilePath(), QFileInfo(pic).canonicalFilePath());
    // The picture is not of the projector's size: the user is told.
    QVERIFY2(lastNote.contains(QLatin1String("48 x 30")), qPrintable(lastNote));

    QSignalSpy ended(logo, &OthersLogo::logoWriteEnded);
    w->settings().setStatusPollEnabled(true);
    answerNextDialog(QString());
    QTest::mouseClick(write, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    // The poll is back once the upload has ended, the progress window is gone.
    QVERIFY(w->settings().statusPollEnabled());
    QVERIFY(!logo->progressDialog()->isVisible());

    QStringList logoLines;
    const auto readLogoLines = [&] {
        logoLines.clear();
        for (const QString &l : sim.lines())
            if (l.startsWith(QLatin1String("logo ")))
                logoLines << l.section(QLatin1Char(' '), 2);
        return logoLines.size() >= 3;
    };
    // The simulator's reports may reach us after its last answer.
    QTRY_VERIFY2_WITH_TIMEOUT(readLogoLines(), qPrintable(logoLines.join('\n')), 15000);
    QVERIFY(logoLines.at(1).startsWith(QLatin1String("received file=$TMP_BMP565.bmp bytes=")));
    QVERIFY(logoLines.at(1).endsWith(QLatin1String("kind=bmp565 width=48 height=30")));
    QTRY_VERIFY_WITH_TIMEOUT(sim.lines().join('\n').contains(QStringLiteral("written slot=1 file=$TMP_BMP565.bmp")), 5000);
}

QTEST_MAIN(TestLogoWindow)
#include "tst_logo_window.moc"
