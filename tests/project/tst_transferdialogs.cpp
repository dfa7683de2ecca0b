// Reading settings into the project, writing them back, backup and restore,
// through the main window against several simulated projectors of mixed
// models: two that answer, one that never answers and one that drops the
// first command of each connection.
#include "../support/ProgramFolders.h"
#include "../support/SimProcess.h"
#include "../support/TestHelpers.h"

#include "common/DesktopUrl.h"
#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusCheckCycle.h"
#include "project/DialogBackup.h"
#include "project/DialogReadProjector.h"
#include "project/DialogRestore.h"
#include "project/DialogWriteProjector.h"
#include "project/ExportStep.h"
#include "project/Project.h"
#include "projectors/ProjectorTreeWidget.h"
#include "widgets/CMsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

template <typename T>
T *topLevel()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    }
    return nullptr;
}

QPushButton *buttonWithText(QWidget *parent, const QString &text)
{
    for (QPushButton *b : parent->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Runs `drive` from the event loop once a modal dialog of type T is shown,
// while `start` opens it.
template <typename T>
bool whileShown(const std::function<void()> &start, const std::function<void(T *)> &drive)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (T *d = topLevel<T>()) {
            poll.stop();
            seen = true;
            drive(d);
        }
    });
    poll.start();
    start();
    return seen;
}

// What a projector received besides the window's own status checks.
QList<QByteArray> withoutStatus(const QList<QByteArray> &lines)
{
    QList<QByteArray> out;
    for (const QByteArray &l : lines)
        if (l != "op status ?\r\n")
            out << l;
    return out;
}

QStringList keysSent(const QList<QByteArray> &lines)
{
    QStringList out;
    for (const QByteArray &l : lines)
        out << QString::fromLatin1(l).section(QLatin1Char(' '), 1, 1);
    return out;
}

QString jq(const QString &filter, const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("jq"), {QStringLiteral("-r"), filter, file});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

class TestTransferDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readIntoProjectAndWriteBack();
    void backupAndRestore();
    void exportStep();

private:
    void setStatus(const QString &ip);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<MainWindow> w;
    SimProcess mGood, mSilent, mDrop;
    QString A, B, C, D; // QT-4K750, QL-1080, silent QT-4K750, QX-W9000 dropping the first command
    quint16 mPort = 0;
    QList<QUrl> mOpened;
};

void TestTransferDialogs::initTestCase()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(useTemporaryProgramFolders(*mDir));
    const QString base = SimProcess::randomBase();
    A = base + "2";
    B = base + "3";
    C = base + "4";
    D = base + "5";
    // The window takes a projector's own port only between 23 and 7000.
    mPort = quint16(6000 + QRandomGenerator::global()->bounded(1000));
    const QString port = QString::number(mPort);
    // All of them imaging, so that the window's own status checks find them online.
    QVERIFY(mGood.startNoTftp({"--no-discovery", "--state", "2", "--port", port, "--projector", A + ",model=QT-4K750",
                               "--projector", B + ",model=QL-1080"}));
    QVERIFY(mSilent.startNoTftp({"--no-discovery", "--port", port, "--silent", "--projector", C + ",model=QT-4K750"}));
    QVERIFY(mDrop.startNoTftp(
        {"--no-discovery", "--state", "2", "--port", port, "--drop-first", "1", "--projector", D + ",model=QX-W9000"}));

    // The program's folder: the catalogues and a projector list with one group.
    QDir().mkpath(appDir + "/pluginPJ");
    for (const QString &f : QDir(BEAMDESK_BIN_DIR "/pluginPJ").entryList(QDir::Files))
        QFile::copy(BEAMDESK_BIN_DIR "/pluginPJ/" + f, appDir + "/pluginPJ/" + f);
    QFile list(appDir + "/Projectors.csv");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Group, Select, IP, Name, Col, Row, Port, Model\nWall,1,,,4,1\n");
    int col = 0;
    for (const QString &ip : {A, B, C, D})
        list.write(QStringLiteral(" ,1,%1,P%2,%2,0,%3,\n").arg(ip).arg(col++).arg(port).toLatin1());
    list.close();

    setDesktopUrlHandler([this](const QUrl &url) {
        mOpened << url;
        return true;
    });
    w = std::make_unique<MainWindow>();
    QSignalSpy statuses(w->registry(), &ProjectorRegistry::stateChanged);
    const QStringList models{"QT-4K750", "QL-1080", "QT-4K750", "QX-W9000"};
    const QStringList ips{A, B, C, D};
    for (int i = 0; i < ips.size(); ++i) {
        w->registry()->assumeModel(ips[i], models[i]);
        w->registry()->addConnected(ips[i]);
    }
    // Let the window's start-up status checks pass by, one projector after
    // the other: the silent one ends its check with a time-out, the last one
    // (which drops the first command, the socket sends it again) answers.
    // The silent one was imaging when it last answered.
    const auto checked = [&statuses](const QString &ip, const QString &status) {
        for (const QList<QVariant> &s : qAsConst(statuses))
            if (s.value(0).toString() == ip && (status.isEmpty() || s.value(1).toString() == status))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(checked(C, QStringLiteral("-1")) && checked(D, QString()), 60000);
    for (const QString &ip : ips)
        setStatus(ip);
}

void TestTransferDialogs::cleanupTestCase()
{
    w.reset();
    setDesktopUrlHandler({});
}

// The projector has answered "op status ?" with "imaging".
void TestTransferDialogs::setStatus(const QString &ip)
{
    QString value = QStringLiteral("2");
    w->catalogueLookup().convertCmdResultValue(ip, QStringLiteral("status"), value);
}

void TestTransferDialogs::readIntoProjectAndWriteBack()
{
    // A value left in the command table by an earlier read of the silent one.
    QString stale = QStringLiteral("33");
    w->catalogueLookup().convertCmdResultValue(C, QStringLiteral("brightness"), stale);

    ProjectorTreeWidget *tree = w->projectorTree();
    QTreeWidgetItem *group = tree->findGroupItem(QStringLiteral("Wall"));
    QVERIFY(group);
    // The right click that opens the menu makes the group the current item.
    tree->findChild<QTreeWidget *>()->setCurrentItem(group);
    QMenu *menu = tree->contextMenuFor(group);
    QVERIFY(menu);
    QAction *readGroup = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == QLatin1String("Read Group Settings"))
            readGroup = a;
    QVERIFY(readGroup);

    // What the window's own start-up checks asked is left aside.
    const int readFromA = withoutStatus(mGood.received(A)).size();
    const int readFromB = withoutStatus(mGood.received(B)).size();
    const int readFromD = withoutStatus(mDrop.received(D)).size();
    QList<TransferRowResult> results;
    QString summary;
    QStringList bars;
    const bool shown = whileShown<DialogReadProjector>([&] { readGroup->trigger(); }, [&](DialogReadProjector *d) {
        d->transferRow()->commandTimeoutMs = 400;
        QTimer::singleShot(0, d, [&, d] {
            QTRY_VERIFY_WITH_TIMEOUT(d->findChild<CMsgBox *>("transferFailedBox"), 120000);
            results = d->results();
            summary = d->findChild<CMsgBox *>("transferFailedBox")->findChild<QLabel *>("label_Text")->text();
            for (QProgressBar *bar : d->findChildren<QProgressBar *>())
                bars << bar->text();
            d->findChild<CMsgBox *>("transferFailedBox")->close();
            buttonWithText(d, "Cancel")->click();
        });
    });
    QVERIFY(shown);
    QCOMPARE(results.size(), 4);
    QCOMPARE(results[0].ip, A);
    QVERIFY(results[0].ok());
    QCOMPARE(results[0].answered, 308);
    QVERIFY(results[1].ok());
    QCOMPARE(results[1].answered, 308);
    QVERIFY(!results[2].ok());
    QCOMPARE(results[2].answered, 0);
    QVERIFY(results[3].ok());
    QVERIFY(summary.contains(C));
    QVERIFY(!summary.contains(A));
    QCOMPARE(bars.filter(QStringLiteral("Failed")).size(), 1);

    // Each projector was asked with the keys of its own model.
    const QList<QByteArray> rxA = withoutStatus(mGood.received(A)).mid(readFromA);
    // (The window's own polling may ask a few keys in between.)
    QVERIFY(rxA.size() >= 308);
    QVERIFY(rxA.contains("op aspect.ratio ?\r\n"));
    QVERIFY(rxA.contains("op 3d.format ?\r\n"));
    for (const QByteArray &l : rxA)
        QVERIFY2(l.endsWith(" ?\r\n"), l.constData());
    QVERIFY(withoutStatus(mGood.received(B)).mid(readFromB).size() >= 308);
    // The QX-W9000 is asked with its own keys (its first command twice: dropped, resent).
    const QList<QByteArray> rxD = withoutStatus(mDrop.received(D)).mid(readFromD);
    QVERIFY(rxD.contains("op pic.Contrast ?\r\n"));
    QVERIFY(!rxD.contains("op contrast ?\r\n"));

    // The project holds what was answered; nothing for the silent one.
    const QList<AdjustItem> storedA = Project::loadAllAdjustSettings(projectFile, A);
    QCOMPARE(storedA.size(), 308);
    QVERIFY(Project::loadAllAdjustSettings(projectFile, C).isEmpty());
    auto valueOf = [](const QList<AdjustItem> &items, const QString &item) {
        for (const AdjustItem &i : items)
            if (i.item == item)
                return i.value;
        return QString();
    };
    QCOMPARE(valueOf(storedA, "Aspect_Ratio"), QStringLiteral("0 [4:3]"));
    QCOMPARE(valueOf(storedA, "C3D_Format"), QStringLiteral("0 [Off]"));

    // Change what the project holds, then write it back to every projector.
    QVERIFY(Project::saveAdjustSettings(A, {{"Picture", "Brightness", "12"},
                                            {"Basic", "Aspect_Ratio", "2 [16:10]"},
                                            {"Installation", "Network_IP_Address", "10.1.1.1"},
                                            {"Picture", "Contrast", "4\r\nop network.dhcp = 1"}}));
    QVERIFY(Project::saveAdjustSettings(D, {{"Picture", "Brightness", "40"}}));
    const int beforeA = mGood.received(A).size();
    const int beforeD = mDrop.received(D).size();
    results.clear();
    summary.clear();
    // The silent one still counts as imaging (its last status answer).
    for (const QString &ip : {A, B, C, D})
        setStatus(ip);
    QVERIFY(whileShown<DialogWriteProjector>([&] { tree->slotWriteAllProjectors(); }, [&](DialogWriteProjector *d) {
        d->transferRow()->commandTimeoutMs = 400;
        QTimer::singleShot(0, d, [&, d] {
            QTRY_VERIFY_WITH_TIMEOUT(d->findChild<CMsgBox *>("transferFailedBox"), 120000);
            results = d->results();
            summary = d->findChild<CMsgBox *>("transferFailedBox")->findChild<QLabel *>("label_Text")->text();
            d->findChild<CMsgBox *>("transferFailedBox")->close();
            buttonWithText(d, "Cancel")->click();
        });
    }));
    QCOMPARE(results.size(), 4);
    QVERIFY(results[0].ok());
    QVERIFY(results[1].ok());
    // Nothing was read from the silent one, so nothing is written to it.
    QCOMPARE(results[2].total, 0);
    QVERIFY(results[3].ok());
    // The refused value is named in the summary.
    QVERIFY(summary.contains(A));
    QVERIFY(summary.contains(QStringLiteral("Contrast")));

    const QList<QByteArray> writtenA = withoutStatus(mGood.received(A).mid(beforeA));
    QVERIFY(writtenA.contains("op brightness = 12\r\n"));
    QVERIFY(writtenA.contains("op aspect.ratio = 2\r\n"));
    for (const QByteArray &l : writtenA) {
        QVERIFY2(l.startsWith("op ") && l.contains(" = ") && l.endsWith("\r\n") && l.count('\n') == 1, l.constData());
    }
    const QStringList keys = keysSent(writtenA);
    QVERIFY(!keys.contains(QStringLiteral("contrast")));
    // The addressing, input, test pattern and shutter are never written;
    // other network settings are.
    for (const QString &k : keys) {
        for (const char *never : {"ip.address", "subnetmask", "dhcp", "dns", "gateway", "input.select", "pip.input",
                                  "test.pattern", "shutter"})
            QVERIFY2(!k.contains(QLatin1String(never)), qPrintable(k));
    }
    QVERIFY(keys.contains(QStringLiteral("network.standbypower")));
    QVERIFY(mDrop.received(D).mid(beforeD).contains("op pic.Brightness = 40\r\n"));

    // The projector took the written values.
    TransferRow check;
    check.commandTimeoutMs = 2000;
    check.portOf = [this](const QString &) { return int(mPort); };
    QSignalSpy done(&check, &TransferRow::finished);
    check.start(A, {"op brightness ?", "op aspect.ratio ?"});
    QVERIFY(done.wait(10000));
    const TransferRowResult r = done.first().first().value<TransferRowResult>();
    QCOMPARE(r.values.value("brightness"), QStringLiteral("12"));
    QCOMPARE(r.values.value("aspect.ratio"), QStringLiteral("2"));
}

void TestTransferDialogs::backupAndRestore()
{
    const QString folder = mDir->path() + "/backups";
    QVERIFY(QDir().mkpath(folder));
    // A known value to find in the file.
    {
        TransferRow set;
        set.portOf = [this](const QString &) { return int(mPort); };
        QSignalSpy done(&set, &TransferRow::finished);
        set.start(A, {"op brightness = 21"});
        QVERIFY(done.wait(10000));
    }
    mOpened.clear();
    const bool pollingBefore = w->settings().statusPollEnabled();
    bool pollingDuringRun = true;
    QList<TransferRowResult> results;
    QString summary;
    QVERIFY(whileShown<DialogBackup>([&] { w->slotBackup(); }, [&](DialogBackup *d) {
        d->transferRow()->commandTimeoutMs = 400;
        d->findChild<QLineEdit *>("lineEdit_Folder")->setText(folder);
        QTest::keyClicks(d->findChild<QLineEdit *>("lineEdit_Prefix"), "site");
        buttonWithText(d, "Backup")->click();
        pollingDuringRun = w->settings().statusPollEnabled();
        QTimer::singleShot(0, d, [&, d] {
            QTRY_VERIFY_WITH_TIMEOUT(d->results().size() == 4 && !d->isRunning(), 120000);
            results = d->results();
            if (auto *box = d->findChild<CMsgBox *>("transferFailedBox")) {
                summary = box->findChild<QLabel *>("label_Text")->text();
                box->close();
            }
            buttonWithText(d, "Cancel")->click();
        });
    }));
    QVERIFY(!pollingDuringRun);
    QCOMPARE(w->settings().statusPollEnabled(), pollingBefore);
    QCOMPARE(results.size(), 4);
    QVERIFY(results[0].ok());
    QVERIFY(results[1].ok());
    QVERIFY(!results[2].ok());
    QVERIFY(results[3].ok());
    QVERIFY(summary.contains(C));
    QCOMPARE(mOpened, QList<QUrl>{QUrl::fromLocalFile(folder)});

    // One file per projector that answered; none for the silent one.
    const QString fileA = folder + "/site_" + A + ".json";
    QVERIFY(QFile::exists(fileA));
    QVERIFY(QFile::exists(folder + "/site_" + B + ".json"));
    QVERIFY(!QFile::exists(folder + "/site_" + C + ".json"));
    QCOMPARE(jq(".IP", fileA), A);
    QCOMPARE(jq(".Tag", fileA), QStringLiteral("Backup"));
    QCOMPARE(jq("keys_unsorted | join(\",\")", fileA),
             QStringLiteral("3D,Basic,Control,CustomLogo,EdgeBlend,Geometry,IP,Input,Installation,Lens,Masking,"
                            "Picture,Service,Tag"));
    QCOMPARE(jq(".Picture.sliderBrightness", fileA), QStringLiteral("21"));
    QCOMPARE(jq(".Basic.comboboxAspectRatio_Info", fileA), QStringLiteral("2 [16:10]"));
    QCOMPARE(jq(".Basic.toolbuttonPowerOn", fileA), QString());
    // Indented by four blanks per level, members in ascending key order.
    const QList<QByteArray> text = readAll(fileA).split('\n');
    QCOMPARE(text.value(0), QByteArray("{"));
    QCOMPARE(text.value(1), QByteArray("    \"3D\": {"));
    QVERIFY(text.value(2).startsWith("        \""));
    QCOMPARE(readAll(fileA), QJsonDocument::fromJson(readAll(fileA)).toJson(QJsonDocument::Indented));

    // A file with a CR LF in a value, for the QX-W9000.
    const QString fileD = folder + "/site_" + D + ".json";
    QJsonObject objectD = QJsonDocument::fromJson(readAll(fileD)).object();
    QJsonObject picture = objectD.value("Picture").toObject();
    picture.insert("sliderBrightness", "5\r\nop network.dhcp = 1");
    objectD.insert("Picture", picture);
    QFile fd(fileD);
    QVERIFY(fd.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fd.write(QJsonDocument(objectD).toJson());
    fd.close();

    // Change the projectors, then restore: A from its own file, B from A's
    // file (after the question), D from the tampered file; C is left out.
    for (const QString &ip : {A, B}) {
        TransferRow set;
        set.portOf = [this](const QString &) { return int(mPort); };
        QSignalSpy done(&set, &TransferRow::finished);
        set.start(ip, {"op brightness = -9"});
        QVERIFY(done.wait(10000));
    }
    const int beforeA = mGood.received(A).size();
    const int beforeB = mGood.received(B).size();
    const int beforeD = mDrop.received(D).size();
    results.clear();
    summary.clear();
    QString question;
    QStringList preselected;
    QVERIFY(whileShown<DialogRestore>([&] { w->slotRestore(); }, [&](DialogRestore *d) {
        d->transferRow()->commandTimeoutMs = 400;
        d->findChild<QLineEdit *>("lineEdit_Folder")->setText(folder);
        d->refreshSourceFiles();
        QList<QComboBox *> boxes = d->findChildren<QComboBox *>();
        QList<QCheckBox *> checks = d->findChildren<QCheckBox *>();
        QCOMPARE(boxes.size(), 4);
        for (QComboBox *b : boxes)
            preselected << b->currentText();
        boxes[1]->setCurrentText("site_" + A + ".json");
        checks[2]->setChecked(false);
        // The question about B's file comes up as a modal box.
        QTimer::singleShot(0, d, [&, d] {
            QTRY_VERIFY(topLevel<CMsgBox>());
            CMsgBox *box = topLevel<CMsgBox>();
            question = box->findChild<QLabel *>("label_Text")->text();
            box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            QTimer::singleShot(0, d, [&, d] {
                QTRY_VERIFY_WITH_TIMEOUT(d->results().size() == 3 && !d->isRunning(), 120000);
                results = d->results();
                if (auto *fail = d->findChild<CMsgBox *>("transferFailedBox")) {
                    summary = fail->findChild<QLabel *>("label_Text")->text();
                    fail->close();
                }
                buttonWithText(d, "Cancel")->click();
            });
        });
        buttonWithText(d, "Restore")->click();
    }));
    QCOMPARE(preselected, (QStringList{"site_" + A + ".json", "site_" + B + ".json", preselected.value(2),
                                       "site_" + D + ".json"}));
    QVERIFY(question.contains(B));
    QVERIFY(question.contains(A));
    QCOMPARE(results.size(), 3);
    QVERIFY(results[0].ok());
    // B is another model: values out of its ranges are refused by it.
    QCOMPARE(results[1].ip, B);
    QVERIFY(summary.contains(D));
    QVERIFY(!summary.contains(A));

    const QList<QByteArray> restoredA = withoutStatus(mGood.received(A).mid(beforeA));
    QVERIFY(restoredA.contains("op brightness = 21\r\n"));
    QVERIFY(restoredA.contains("op aspect.ratio = 2\r\n"));
    QVERIFY(mGood.received(B).mid(beforeB).contains("op brightness = 21\r\n"));
    const QList<QByteArray> restoredD = withoutStatus(mDrop.received(D).mid(beforeD));
    QVERIFY(!restoredD.isEmpty());
    for (const QList<QByteArray> *lines : {&restoredA, &restoredD}) {
        for (const QByteArray &l : *lines) {
            QVERIFY2(l.count('\n') == 1 && l.endsWith("\r\n"), l.constData());
            QVERIFY2(!l.contains("network.ip") && !l.contains("network.subnetmask") && !l.contains("network.gateway")
                         && !l.contains("network.dns") && !l.contains("network.dhcp") && !l.contains(" =  ")
                         && !l.endsWith("= \r\n"),
                     l.constData());
        }
    }
    QVERIFY(!restoredD.contains("op brightness = 5\r\n"));
}

void TestTransferDialogs::exportStep()
{
    ExportStep step(nullptr);
    auto label = [&](const char *name) { return step.findChild<QLabel *>(name); };
    QCOMPARE(label("label_Step")->text(), QString());
    QCOMPARE(label("label_Total")->text(), QString());
    QCOMPARE(label("label_4")->text(), QStringLiteral("Prepare Export"));
    step.setStep(-2);
    step.setTotal(7);
    QCOMPARE(label("label_Step")->text(), QStringLiteral("-2"));
    QCOMPARE(label("label_Total")->text(), QStringLiteral("7"));
    QVERIFY(step.isModal());
    QVERIFY(step.windowFlags() & Qt::FramelessWindowHint);
}

QTEST_MAIN(TestTransferDialogs)
#include "tst_transferdialogs.moc"
