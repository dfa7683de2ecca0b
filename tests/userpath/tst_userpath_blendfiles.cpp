// Blend gain files as a user handles them: on the edge-blend panel's
// "User Mapping" page, a gain file is opened, uploaded to the simulated
// projector, downloaded into a file of the user's (byte for byte the same),
// deleted in the projector, and an upload with nothing left to send is
// refused with a message.
#include "UserPath.h"
#include "../edgeblend/BlendFiles.h"

#include "edgeblend/BlendFileTransfer.h"
#include "edgeblend/DbfFile.h"
#include "edgeblend/EdgeBlendRules.h"
#include "edgeblend/EdgeMainItem.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>

using namespace UserPath;

namespace {
const QString kIp = QStringLiteral("127.0.0.2");

QToolButton *buttonByTip(QWidget *root, const QString &tip)
{
    for (QToolButton *b : root->findChildren<QToolButton *>())
        if (b->isVisible() && b->toolTip() == tip)
            return b;
    return nullptr;
}

// The next file dialog takes `path`.
void whenFileDialogOpens(const QString &path)
{
    whenDialogOpensMatching([](QWidget *m) { return qobject_cast<QFileDialog *>(m) != nullptr; },
                            [path](QWidget *m) {
                                // Typed, as a user would: a shown dialog whose name
                                // field has the focus ignores selectFile().
                                m->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
                                static_cast<QDialog *>(m)->accept();
                            });
}

// The next message box: its text into *text, then its button `button`, then
// `then` (which may wait for a box that follows in the same click).
void whenBoxOpens(QDialogButtonBox::StandardButton button, QString *text = nullptr,
                  std::function<void()> then = {})
{
    whenDialogOpensMatching([](QWidget *m) { return qobject_cast<CMsgBox *>(m) != nullptr; },
                            [button, text, then](QWidget *m) {
                                if (text) {
                                    QStringList shown;
                                    for (QLabel *l : m->findChildren<QLabel *>())
                                        shown << l->text();
                                    *text = shown.join(QLatin1Char('|'));
                                }
                                if (QAbstractButton *b = m->findChild<QDialogButtonBox *>()->button(button))
                                    b->click();
                                if (then)
                                    then();
                            });
}

// Every message box the click on `button` opens, each answered with its
// first button, in the order they came; waits until the click's handler has
// returned and no box is open.
QStringList boxesOfClick(QAbstractButton *button)
{
    auto texts = std::make_shared<QStringList>();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [texts] {
        auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QStringList shown;
        for (QLabel *l : box->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                shown << l->text();
        *texts << shown.join(QLatin1Char('|'));
        const QList<QAbstractButton *> buttons = box->findChild<QDialogButtonBox *>()->buttons();
        if (!buttons.isEmpty())
            buttons.first()->click();
        else
            box->close();
    });
    watch.start(pickPollMs());
    QTest::mouseClick(button, Qt::LeftButton);
    (void)QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 15000);
    return *texts;
}

// Nothing can be sent: the user is told so at once, without a question
// before, and no blend-file command reaches the projector (counted once the
// panel and the transfer have nothing of their own on the way; the status
// poll may ask its questions meanwhile).
void uploadRefusedUnasked(Session &s, EdgeWidget *panel, EdgeMainWidget *page, const QString &expected)
{
    QTRY_VERIFY_WITH_TIMEOUT(!panel->busy() && !page->singleItem()->transfer()->busy(), 15000);
    const int before = s.received(kIp).size();
    const QStringList boxes = boxesOfClick(buttonByTip(panel, QStringLiteral("DBF (Gain) Upload")));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(expected), qPrintable(boxes.first()));
    // A refused upload would send at once; a short look for a stray line.
    QTest::qWait(300);
    const QStringList after = s.received(kIp).mid(before);
    for (const QString &line : after)
        QVERIFY2(!line.startsWith(QLatin1String("op dbf")) && !line.startsWith(QLatin1String("op blb")),
                 qPrintable(after.join(QLatin1Char('|'))));
}
} // namespace

class tst_UserPathBlendFiles : public QObject
{
    Q_OBJECT
private slots:
    void gainFileUpDownAndDelete();
};

void tst_UserPathBlendFiles::gainFileUpDownAndDelete()
{
    Session s;
    s.simTftp = true;
    QVERIFY(s.start({QStringLiteral("127.0.0.2,model=QL-1080,state=2"), QStringLiteral("127.0.0.3,model=QL-1080")}));
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(kIp));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Blend")));
    auto *panel = s.w->findChild<EdgeWidget *>();
    auto *page = s.w->findChild<EdgeMainWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && !panel->groupReadRunning() && panel->isEnabled(), 30000);
    QTest::mouseClick(buttonByText(page, QStringLiteral("Single View")), Qt::LeftButton);
    QTest::mouseClick(buttonByText(panel->toolBox(), QStringLiteral("User Mapping")), Qt::LeftButton);
    QToolButton *open = nullptr;
    QTRY_VERIFY((open = buttonByTip(panel, QStringLiteral("Open DBF (Gain) file"))));

    // No file opened yet.
    uploadRefusedUnasked(s, panel, page, QStringLiteral("Please open a DBF Blend file before operation."));

    // Open a gain file of the user's.
    const QString mine = s.dir.filePath(QStringLiteral("wall.dbf"));
    const QByteArray file = gainFile(1920, 1080);
    {
        QFile f(mine);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    whenFileDialogOpens(mine);
    QTest::mouseClick(open, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(readAll(BlendFileTransfer::localGainFile()), file, 10000);
    QTRY_VERIFY(page->singleItem()->pictureItem()->isVisible());

    // Upload, confirmed: the projector checks and writes it.
    whenBoxOpens(QDialogButtonBox::Ok);
    QTest::mouseClick(buttonByTip(panel, QStringLiteral("DBF (Gain) Upload")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("blend 127.0.0.2 $DbD_EB.dbf ok size=2764836")),
                             30000);
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("blend 127.0.0.2 gain written size=2764836")),
                             30000);
    QProgressDialog *progress = page->singleItem()->progressDialog();
    QTRY_VERIFY_WITH_TIMEOUT(!progress->isVisible() && !page->singleItem()->transfer()->busy(), 30000);
    QVERIFY(saveThemePictures(s.w.get(), QStringLiteral("blendfiles")));

    // Download into another file: the same bytes come back.
    const QString back = s.dir.filePath(QStringLiteral("back.dbf"));
    whenFileDialogOpens(back);
    QTest::mouseClick(buttonByTip(panel, QStringLiteral("DBF (Gain) Download")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(readAll(back), file, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!page->singleItem()->transfer()->busy(), 30000);
    QVERIFY(s.received(kIp).contains(QStringLiteral("op dbf.rcv = 2")));

    // Deleted in the projector; the panel turns blending off.
    whenBoxOpens(QDialogButtonBox::Ok);
    QTest::mouseClick(buttonByTip(panel, QStringLiteral("<html><head/><body><p>DBF (Gain) Delete</p></body></html>")),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.sim.lines().contains(QStringLiteral("blend 127.0.0.2 gain cleared")), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(BlendFileTransfer::localGainFile()).size(), 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!page->singleItem()->pictureItem()->isVisible(), 10000);

    // Nothing left to send.
    uploadRefusedUnasked(s, panel, page, QStringLiteral("Please open a DBF Blend file before operation."));
}

QTEST_MAIN(tst_UserPathBlendFiles)
#include "tst_userpath_blendfiles.moc"
