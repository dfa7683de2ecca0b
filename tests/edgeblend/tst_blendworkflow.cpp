// The blend-file work of the edge-blend page and the panel's buttons:
// opening files (checked, taken over, recorded, shown), rebuilding the local
// file from the record before an upload, refusals, received and emptied
// files, save as, and the dialogs and signals of the user-mapping page.
#include "BlendFiles.h"
#include "EdgeFixture.h"

#include "edgeblend/BlendFileTransfer.h"
#include "edgeblend/DbfFile.h"
#include "edgeblend/EdgeMainItem.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeMultiMain.h"
#include "edgeblend/EdgeWidget.h"
#include "edgeblend/UserMappingRecord.h"

#include <QComboBox>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QtTest>

class TstBlendWorkflow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void openGainFile();
    void openRefusals();
    void uploadRebuildsFromTheRecord();
    void emptiedKindsUploadNothing();
    void saveAsAndReceived();
    void panelButtons();

private:
    EdgeProject project;
    std::unique_ptr<EdgeTestHost> host;
    std::unique_ptr<EdgeMainWidget> page;
    QStringList notices;
    // The upload questions asked, and the answer given to them.
    QStringList asked;
    bool answer = true;
    QString ip = QStringLiteral("10.7.0.2");
    QString other = QStringLiteral("10.7.0.3");
    std::unique_ptr<QTemporaryDir> configHome{new QTemporaryDir};
};

void TstBlendWorkflow::initTestCase()
{
    // The panel reads the per-user settings; they live in a folder of the test's own.
    qputenv("XDG_CONFIG_HOME", configHome->path().toLocal8Bit());
}

void TstBlendWorkflow::init()
{
    project = EdgeProject();
    QVERIFY(project.create());
    host.reset(new EdgeTestHost);
    // A 1920 x 1200 projector in the single view and in the multi view.
    QVERIFY(host->addProjector(ip, QStringLiteral("QX-W9000"), 7000, shippedPlugins()));
    QVERIFY(host->addProjector(other, QStringLiteral("QT-4K750"), 7000, shippedPlugins()));
    page.reset(new EdgeMainWidget(host.get()));
    page->setNotice([this](const QString &text) { notices << text; });
    asked.clear();
    answer = true;
    page->setConfirm([this](const QString &title, const QString &) {
        asked << title;
        return answer;
    });
    page->slotIP_Selected(ip);
    QTreeWidgetItem row(QStringList{QString(), ip, QString()});
    page->createProjectorItems({&row});
    notices.clear();
}

void TstBlendWorkflow::cleanup()
{
    page.reset();
    host.reset();
}

void TstBlendWorkflow::openGainFile()
{
    const QString path = project.dir->filePath(QStringLiteral("wall.dbf"));
    const QByteArray file = gainFile(1920, 1200);
    QVERIFY(writeAll(path, file));
    QVERIFY(page->openDbfGainFile(ip, path));
    QVERIFY(notices.isEmpty());
    QCOMPARE(readAll(BlendFileTransfer::localGainFile()), file);
    // The drawing is the 10-bit picture; the transfer image splits it.
    const QImage drawing(dataDir + QStringLiteral("/$Tmp_DbD_EB.png"));
    QCOMPARE(drawing.size(), QSize(1920, 1200));
    QCOMPARE(QImage(dataDir + QStringLiteral("/$Tmp_DbD_EB_DH.png")).size(), QSize(1920, 2400));
    // Recorded and shown, in the single view and on the projector's item.
    QVERIFY(!EdgeMainWidget::loadBlendGainUIDrawing(ip).isNull());
    QVERIFY(page->singleItem()->pictureItem()->isVisible());
    QVERIFY(page->multiView()->getItemByIP(ip)->pictureItem()->isVisible());
}

void TstBlendWorkflow::openRefusals()
{
    const QString path = project.dir->filePath(QStringLiteral("x.dbf"));
    QByteArray damaged = gainFile(1920, 1200);
    damaged[5000] = char(damaged[5000] + 1);
    QVERIFY(writeAll(path, damaged));
    QVERIFY(!page->openDbfGainFile(ip, path));
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().contains(QLatin1String("damaged")), qPrintable(notices.first()));
    // A 4K file for a 1920 panel.
    QVERIFY(writeAll(path, gainFile(3840, 2160)));
    QVERIFY(!page->openDbfGainFile(ip, path));
    QCOMPARE(notices.last(), QStringLiteral("The DBF file not match the current projector's resolution."));
    QVERIFY(!QFile::exists(BlendFileTransfer::localGainFile()));
    QVERIFY(!QFile::exists(userMappingFilePath()));
    // A missing file says nothing.
    QVERIFY(!page->openDbfGainFile(ip, project.dir->filePath(QStringLiteral("none.dbf"))));
    QCOMPARE(notices.size(), 2);
}

void TstBlendWorkflow::uploadRebuildsFromTheRecord()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    BlendFileTransfer *transfer = page->singleItem()->transfer();
    // Nothing recorded yet: nothing is asked, nothing goes out.
    page->slotDbfUploadToProjector(ip, EdgeBlend::DbfGain);
    page->slotDbfUploadToProjector(ip, EdgeBlend::DbfBias);
    QCOMPARE(notices, (QStringList{"Please open a DBF Blend file before operation.",
                                   "Please open a DBF Bias file before operation."}));
    QVERIFY(asked.isEmpty());
    QVERIFY(!transfer->busy());
    notices.clear();

    const QString path = project.dir->filePath(QStringLiteral("wall.dbf"));
    const QByteArray file = gainFile(1920, 1200);
    QVERIFY(writeAll(path, file));
    QVERIFY(page->openDbfGainFile(ip, path));
    // A file to send: asked first; Cancel sends nothing.
    answer = false;
    page->slotDbfUploadToProjector(ip, EdgeBlend::DbfGain);
    QCOMPARE(asked, QStringList{"Write DBF (Gain) File"});
    QVERIFY(!transfer->busy());
    // Another projector's local file in between: the record rebuilds this one's.
    answer = true;
    QVERIFY(writeAll(BlendFileTransfer::localGainFile(), "another projector's"));
    page->slotDbfUploadToProjector(ip, EdgeBlend::DbfGain);
    QCOMPARE(asked.size(), 2);
    QVERIFY(notices.isEmpty());
    QCOMPARE(readAll(BlendFileTransfer::localGainFile()), file);
    QCOMPARE(transfer->running(), BlendFileTransfer::UploadDbf);
    transfer->cancel();

    // A request named for another projector than the single view's is refused.
    notices.clear();
    page->slotDbfUploadToProjector(other, EdgeBlend::DbfGain);
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().contains(other));
}

void TstBlendWorkflow::emptiedKindsUploadNothing()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    const QString gain = project.dir->filePath(QStringLiteral("wall.dbf"));
    QVERIFY(writeAll(gain, gainFile(1920, 1200)));
    QVERIFY(page->openDbfGainFile(ip, gain));
    QImage bias(30, 20, QImage::Format_RGB32);
    bias.fill(Qt::gray);
    const QString biasPath = project.dir->filePath(QStringLiteral("bias.png"));
    QVERIFY(bias.save(biasPath));
    QVERIFY(page->openDbfBiasFile(ip, biasPath));
    QCOMPARE(readAll(BlendFileTransfer::localBiasFile()), readAll(biasPath));

    page->slotDBFGainEmpty(ip);
    page->slotDBFBiasEmpty(ip);
    QVERIFY(EdgeMainWidget::loadBlendGainUIDrawing(ip).isNull());
    QVERIFY(!page->singleItem()->pictureItem()->isVisible());
    QFile::remove(BlendFileTransfer::localGainFile());
    page->slotDbfUploadToProjector(ip, EdgeBlend::DbfGain);
    page->slotDbfUploadToProjector(ip, EdgeBlend::DbfBias);
    QCOMPARE(notices, (QStringList{"Please open a DBF Blend file before operation.",
                                   "Please open a DBF Bias file before operation."}));
    QVERIFY(!page->singleItem()->transfer()->busy());
    QVERIFY(!QFile::exists(BlendFileTransfer::localGainFile()));
}

void TstBlendWorkflow::saveAsAndReceived()
{
    const QString target = project.dir->filePath(QStringLiteral("copy.dbf"));
    page->slotDbfGainSaveFile(target);
    QCOMPARE(notices, QStringList{"Please do DBF download before save as a DBF file."});
    const QByteArray file = gainFile(1920, 1080);
    QVERIFY(writeAll(BlendFileTransfer::downloadedGain(), file));
    page->slotDbfGainSaveFile(target);
    QCOMPARE(readAll(target), file);

    // A received gain file is recorded and shown like an opened one.
    page->slotDBFGainReceived(ip, BlendFileTransfer::downloadedGain());
    QVERIFY(!EdgeMainWidget::loadBlendGainUIDrawing(ip).isNull());
    QVERIFY(page->restoreGain(ip, project.dir->filePath(QStringLiteral("rebuilt.dbf"))));
    QCOMPARE(readAll(project.dir->filePath(QStringLiteral("rebuilt.dbf"))), file);
}

void TstBlendWorkflow::panelButtons()
{
    EdgeWidget panel(host.get());
    panel.slotIP_Selected(ip);
    QString answer = QStringLiteral("gainfile");
    QStringList asked;
    bool ok = true;
    panel.setFileDialogs(
        [&](bool save, const QString &title, const QString &start, const QString &filter) {
            asked << QStringLiteral("%1|%2|%3|%4").arg(save ? "save" : "open", title, start, filter);
            return answer;
        },
        [&](const QString &, const QString &) { return ok; });
    QSignalSpy download(&panel, &EdgeWidget::sigDbfDownloadFromProjector);
    QSignalSpy opened(&panel, &EdgeWidget::sigDbfBiasOpenFile);
    QSignalSpy deleted(&panel, &EdgeWidget::sigDbfDeleteInProjector);
    auto click = [&panel](const char *name) { panel.findChild<QToolButton *>(QLatin1String(name))->click(); };

    // Nothing remembered: the data folder is proposed.
    QSettings().remove(QStringLiteral("defaultProjectDir"));
    click("toolButton_DBFGainDownloadFromProjector");
    QCOMPARE(asked.last(), QStringLiteral("save|Save DBF file|%1/%2|DBF files (*.dbf)").arg(dataDir, ip));
    QCOMPARE(download.last().at(1).toString(), QStringLiteral("gainfile.dbf"));
    answer = QStringLiteral("gainfile.DBF");
    click("toolButton_DBFGainDownloadFromProjector");
    QCOMPARE(download.last().at(1).toString(), QStringLiteral("gainfile.DBF.dbf"));
    answer = QStringLiteral("bias.png");
    click("toolButton_DBFBiasDownloadFromProjector");
    QCOMPARE(download.last().at(0).value<EdgeBlend::DbfType>(), EdgeBlend::DbfBias);
    QCOMPARE(download.last().at(1).toString(), QStringLiteral("bias.png"));

    // Remembered: beside it; the open dialogs start at the file itself.
    QSettings().setValue(QStringLiteral("defaultProjectDir"), QStringLiteral("/data/show/last.txt"));
    click("toolButton_DBFBiasOpenFile");
    QCOMPARE(asked.last(), QStringLiteral("open|Open DBF (Bias) file|/data/show/last.txt|DBF Bias files (*.png)"));
    QCOMPARE(opened.last().at(1).toString(), QStringLiteral("bias.png"));
    click("toolButton_DBFGainSaveFileAs");
    QVERIFY(asked.last().contains(QStringLiteral("|/data/show/") + ip + QLatin1Char('|')));
    // A cancelled dialog or confirmation emits nothing.
    answer.clear();
    const int downloads = download.size();
    click("toolButton_DBFGainDownloadFromProjector");
    QCOMPARE(download.size(), downloads);
    ok = false;
    click("toolButton_DBFGainDelete");
    QCOMPARE(deleted.size(), 0);

    // A confirmed gain delete turns blending off half a second later.
    ok = true;
    panel.updateGUI();
    auto *mode = panel.findChild<QComboBox *>(QStringLiteral("comboboxEdgeBlend"));
    panel.findChild<QCheckBox *>(QStringLiteral("checkBox_DBFMode"))->setChecked(true);
    QCOMPARE(mode->currentIndex(), 2);
    QVERIFY(!panel.findChild<QCheckBox *>(QStringLiteral("checkBox_EdgeBlend"))->isChecked());
    click("toolButton_DBFGainDelete");
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.first().at(0).toString(), ip);
    QCOMPARE(mode->currentIndex(), 2);
    QTRY_COMPARE(mode->currentIndex(), 0);

    // Choosing the bias kind shows its frames and announces its picture.
    QSignalSpy bias(&panel, &EdgeWidget::sigUpdateDbfBiasGraphic);
    QSignalSpy trigger(&panel, &EdgeWidget::sigTriggerMainUpdateGUI);
    panel.findChild<QComboBox *>(QStringLiteral("comboBox_DBFSetupMode"))->setCurrentIndex(1);
    QCOMPARE(bias.size(), 1);
    QCOMPARE(trigger.size(), 1);
    QVERIFY(panel.findChild<QWidget *>(QStringLiteral("frame_DBFBlendGain_2"))->isHidden());
    QVERIFY(!panel.findChild<QWidget *>(QStringLiteral("frame_DBFBlendBias_3"))->isHidden());
}

QTEST_MAIN(TstBlendWorkflow)
#include "tst_blendworkflow.moc"
