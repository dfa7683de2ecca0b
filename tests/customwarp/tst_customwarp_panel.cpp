// The custom warp panel: its form as built, the warp memory kept in step
// with the project file and the projector (simulator), the grid presets,
// the reply parser and the colour presets.
#include "WarpLinkTestSupport.h"

#include "../support/PanelContextStandIn.h"
#include "catalogue/commandcatalogue.h"
#include "customwarp/CustomWarpWidget.h"
#include "project/Project.h"
#include "ui_CustomWarpWidget.h"
#include "widgets/CMsgBox.h"
#include "widgets/ThemeColors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QRegularExpression>
#include <QtTest>

using namespace warplinktest;

// Runs act on the next modal dialog once it shows.
static void whenDialog(std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget *m = QApplication::activeModalWidget();
        if ((m && m->isVisible()) || ++*tries > 300) {
            timer->stop();
            timer->deleteLater();
            if (m)
                act(m);
        }
    });
    timer->start(20);
}

// The main window as far as the panel sees it: the projectors play the
// QL-1080 ("op ", DDP3021), at 127.0.0.5 the QW-5300 ("op ", DDP4720), at
// 127.0.0.8 the QT-4K750 ("*") and at 10.20.30.40 the QX-W9000
// ("&address."), their catalogue answered through the registry's lookup;
// none is connected until a test says so.
class FakeHost : public PanelContextStandIn
{
public:
    FakeHost() : catalogue(*registry.commandCatalogue()), log(PanelContextStandIn::console.lines)
    {
        registry.captions() = captionTable();
        catalogue.readConsoleFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/default.csv"), &catalogue);
        for (const char *ip : {"127.0.0.6", "127.0.0.9", "127.0.0.77"})
            addProjector(QLatin1String(ip), QStringLiteral("QL-1080"));
        addProjector(QStringLiteral("127.0.0.5"), QStringLiteral("QW-5300"));
        addProjector(QStringLiteral("127.0.0.8"), QStringLiteral("QT-4K750"));
        addProjector(QStringLiteral("10.20.30.40"), QStringLiteral("QX-W9000"));
    }

    void addProjector(const QString &ip, const QString &model)
    {
        catalogue.loadBlock(ip, model, QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), {});
    }
    // The projector's memory as the catalogue last stored it from a reply.
    QString memory(const QString &ip) const
    {
        return registry.catalogue().getCmdValueByIP(ip, QStringLiteral("Custom Warp"));
    }

    CommandCatalogue &catalogue;
    QStringList &log;
};

class TestCustomWarpPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formAsBuilt();
    void buttonPicturesExistInEveryTheme();
    void pickingAMemory();
    void pickingOff();
    void coarserPresetAsksFirst_data();
    void coarserPresetAsksFirst();
    void editorGridSizeShownSilently_data();
    void editorGridSizeShownSilently();
    void presetsLimitedPerProjector();
    void refusedPresetGreyInEveryTheme();
    void replyTable();
    void pickBeforeTheMemoryAnswerStays();
    void memoryAnswerOutOfRangeIsRefused_data();
    void memoryAnswerOutOfRangeIsRefused();
    void refreshAsksTheProjector();
    void emptyAddressSendsNothing();
    void colourPresetOn472IsPaced();
    void deleteKeepsMemoryInStep();

private:
    bool startSim();
    QStringList commands();

    QTemporaryDir mDir;
    SimProcess mSim;
    std::unique_ptr<FakeHost> mHost;
    CustomWarpWidget *mPanel = nullptr;
    QString mIP;
};

void TestCustomWarpPanel::init()
{
    QVERIFY(mDir.isValid());
    dataDir = mDir.path();
    projectFile = mDir.filePath(QStringLiteral("p%1.bdk").arg(QRandomGenerator::global()->generate()));
    QVERIFY(Project::createProjectFile(projectFile));
    mHost.reset(new FakeHost);
    mPanel = new CustomWarpWidget(mHost->context());
    mPanel->show();
    QVERIFY(QTest::qWaitForWindowExposed(mPanel));
    mIP = QStringLiteral("127.0.0.9");
}

void TestCustomWarpPanel::cleanup()
{
    delete mPanel;
    mPanel = nullptr;
    mSim.stop();
}

bool TestCustomWarpPanel::startSim()
{
    mIP = SimProcess::randomBase() + QStringLiteral("2");
    mHost->addProjector(mIP, QStringLiteral("QL-1080"));
    return mSim.startArgs({QStringLiteral("--model"), QStringLiteral("QL-1080"), QStringLiteral("--plugin-dir"),
                           QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"), QStringLiteral("--no-discovery"),
                           QStringLiteral("--no-tftp"), QStringLiteral("--projector"), mIP + QStringLiteral(":7000")});
}

QStringList TestCustomWarpPanel::commands()
{
    QStringList r;
    for (const QByteArray &b : mSim.received(mIP))
        r << QString::fromLatin1(b).trimmed();
    return r;
}

void TestCustomWarpPanel::formAsBuilt()
{
    Ui::CustomWarpWidget *ui = mPanel->form();
    QCOMPARE(ui->comboBoxWarpMemory->count(), 3);
    QCOMPARE(ui->comboBoxWarpMemory->currentText(), QStringLiteral("Off"));
    QCOMPARE(ui->spinBoxDistance->value(), 1);
    QCOMPARE(ui->spinBoxDistance2->value(), 10);
    QCOMPARE(ui->doubleSpinBoxDistance3->value(), 0.1);
    QCOMPARE(ui->comboBoxWarpGrid->count(), 7);
    QCOMPARE(ui->comboBoxWarpGrid->currentText(), QStringLiteral("3 x 3"));
    QCOMPARE(ui->comboBoxSpreadMode->itemText(5), QStringLiteral("Bottom"));
    QCOMPARE(ui->toolBox->count(), 4);
    QCOMPARE(ui->toolBox->itemText(2), QStringLiteral("Warp File"));
    QVERIFY(ui->comboBoxSnapMode->isVisible());
    for (QWidget *hidden : {static_cast<QWidget *>(ui->spinBoxGridX), static_cast<QWidget *>(ui->frameBackground),
                            static_cast<QWidget *>(ui->comboBoxScreenType), static_cast<QWidget *>(ui->toolButton_DeleteWarp)})
        QVERIFY(!hidden->isVisible());
    QVERIFY(ui->label_Tips->text().startsWith(QStringLiteral("[Shift] + [\u2191]")));
    // Nothing to write to until a memory is chosen.
    QVERIFY(!ui->pushButton_Preview->isEnabled());
    QVERIFY(ui->comboBoxWarpMemory->isEnabled());
}

// Every picture the panel's buttons name in their style sheets is one the
// program carries, and every sheet is whole (no placeholder left in it).
void TestCustomWarpPanel::buttonPicturesExistInEveryTheme()
{
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    for (int theme = 0; theme < 3; ++theme) {
        mPanel->slotChangeTheme(theme);
        int pictures = 0;
        for (QToolButton *button : mPanel->findChildren<QToolButton *>()) {
            const QString sheet = button->styleSheet();
            QVERIFY2(!sheet.contains(QLatin1Char('%')), qPrintable(button->objectName() + QLatin1Char(' ') + sheet));
            for (auto it = url.globalMatch(sheet); it.hasNext();) {
                const QString file = it.next().captured(1);
                QVERIFY2(QFile::exists(file), qPrintable(QStringLiteral("theme %1, %2: %3").arg(theme).arg(button->objectName(), file)));
                ++pictures;
            }
        }
        QVERIFY(pictures > 0);
    }
}

void TestCustomWarpPanel::pickingAMemory()
{
    QVERIFY(startSim());
    mPanel->slotSelectedIP_Changed(mIP);
    QCOMPARE(mPanel->warpSlot(), 0);
    QSignalSpy changed(mPanel, &CustomWarpWidget::sigWarpSlotChanged);
    QSignalSpy grid(mPanel, &CustomWarpWidget::sigSetWarpGridCmd);
    QSignalSpy verify(mPanel, &CustomWarpWidget::sigVerifyWriteWarps);
    QComboBox *memory = mPanel->form()->comboBoxWarpMemory;
    memory->setFocus();
    QTest::keyClick(memory, Qt::Key_Down);
    QCOMPARE(memory->currentText(), QStringLiteral("User 1"));
    QCOMPARE(verify.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].value<CustomWarp::WarpSlot>(), CustomWarp::SlotUser1);
    QCOMPARE(changed[0][1].toString(), QStringLiteral("comboboxWarpMemory"));
    QCOMPARE(changed[0][2].toBool(), false);
    QCOMPARE(changed[0][3].toBool(), true);
    // The grid command follows a turn of the event loop later.
    QCOMPARE(grid.count(), 0);
    QVERIFY(grid.wait(10000));
    QCOMPARE(grid[0][0].toInt(), 2);
    QVERIFY(mPanel->form()->pushButton_Preview->isEnabled());
    QVERIFY(mPanel->form()->toolBox->isItemEnabled(1));
    QVERIFY(waitUntil([&] { return commands().size() == 2; }, 5000));
    QCOMPARE(commands(), (QStringList{"op custom_warp = 1", "op custom_warp_grid = 2"}));
    // The project file keeps the memory of this projector.
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--xpath"), QStringLiteral("string(//CustomWarp[@ip='%1']/CurrSlot/@slot)").arg(mIP), projectFile});
    QVERIFY(xmllint.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(xmllint.readAllStandardOutput()).trimmed(), QStringLiteral("1"));
    // Showing the projector again reads it back from the project, silently.
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.77"));
    QCOMPARE(memory->currentIndex(), 0);
    mPanel->slotSelectedIP_Changed(mIP);
    QCOMPARE(memory->currentIndex(), 1);
    QCOMPARE(changed.count(), 1);
}

void TestCustomWarpPanel::pickingOff()
{
    QVERIFY(startSim());
    mPanel->slotSelectedIP_Changed(mIP);
    QComboBox *memory = mPanel->form()->comboBoxWarpMemory;
    memory->setFocus();
    QTest::keyClick(memory, Qt::Key_Down);
    QVERIFY(waitUntil([&] { return commands().size() == 2; }, 5000));
    QSignalSpy reset(mPanel, &CustomWarpWidget::sigResetMesh);
    QSignalSpy grid(mPanel, &CustomWarpWidget::sigSetWarpGridCmd);
    QTest::keyClick(memory, Qt::Key_Up);
    QCOMPARE(reset.count(), 1);
    QVERIFY(grid.wait(10000));
    QCOMPARE(grid[0][0].toInt(), 0);
    QVERIFY(!mPanel->form()->pushButton_Preview->isEnabled());
    QVERIFY(!mPanel->form()->toolBox->isItemEnabled(1));
    QVERIFY(!mPanel->form()->toolBox->isItemEnabled(3));
    QVERIFY(memory->isEnabled());
    QVERIFY(waitUntil([&] { return commands().size() == 4; }, 5000));
    // The grid command follows the memory command's answer: it never overtakes it.
    QCOMPARE(commands().mid(2), (QStringList{"op custom_warp = 0", "op custom_warp_grid = 0"}));
}

void TestCustomWarpPanel::coarserPresetAsksFirst_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("answer"); // empty: no question
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("sent"); // grid code, -1: none
    QTest::newRow("coarser, No") << 4 << 1 << "No" << 4 << -1;
    QTest::newRow("coarser, Yes") << 4 << 1 << "Yes" << 1 << 2;
    QTest::newRow("finer") << 1 << 5 << "" << 5 << 6;
}

void TestCustomWarpPanel::coarserPresetAsksFirst()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, answer);
    QFETCH(int, shown);
    QFETCH(int, sent);
    mPanel->slotEnableWarpControls(true);
    QComboBox *box = mPanel->form()->comboBoxWarpGrid;
    mPanel->slotSetGridSizeControl(CustomWarpWidget::gridPresetSizes[from], CustomWarpWidget::gridPresetSizes[from]);
    QSignalSpy grid(mPanel, &CustomWarpWidget::sigSetWarpGridCmd);
    QSignalSpy gx(mPanel, &CustomWarpWidget::sigGridX_valueChanged);
    QSignalSpy gy(mPanel, &CustomWarpWidget::sigGridY_valueChanged);
    bool asked = false;
    if (!answer.isEmpty()) {
        whenDialog([&asked, answer](QWidget *dialog) {
            asked = true;
            for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
                if (b->text() == answer && b->isVisible()) {
                    b->click();
                    return;
                }
            }
        });
    }
    box->setCurrentIndex(to);
    emit box->activated(to);
    QCOMPARE(asked, !answer.isEmpty());
    QCOMPARE(box->currentIndex(), shown);
    if (sent < 0) {
        QCOMPARE(grid.count(), 0);
        QCOMPARE(gx.count(), 0);
        return;
    }
    QCOMPARE(grid.count(), 1);
    QCOMPARE(grid[0][0].toInt(), sent);
    const int n = CustomWarpWidget::gridPresetSizes[to];
    QCOMPARE(gx.count(), 1);
    QCOMPARE(gy.count(), 1);
    QCOMPARE(gx[0][0].toInt(), n);
    QCOMPARE(mPanel->gridColumns(), n);
    QCOMPARE(mPanel->gridRows(), n);
    QTRY_COMPARE(mPanel->gridPresetIndex(), to);
}

void TestCustomWarpPanel::editorGridSizeShownSilently_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QString>("shown");
    QTest::newRow("17 columns") << 5 << 17 << "17 x 17";
    QTest::newRow("no preset") << 4 << 4 << "2 x 2";
    QTest::newRow("33") << 33 << 33 << "33 x 33";
}

void TestCustomWarpPanel::editorGridSizeShownSilently()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QString, shown);
    QSignalSpy any(mPanel, &CustomWarpWidget::sigSetWarpGridCmd);
    QSignalSpy gx(mPanel, &CustomWarpWidget::sigGridX_valueChanged);
    mPanel->slotSetGridSizeControl(rows, cols);
    QCOMPARE(mPanel->form()->comboBoxWarpGrid->currentText(), shown);
    QCOMPARE(mPanel->form()->spinBoxGridX->value(), cols);
    QCOMPARE(mPanel->form()->spinBoxGridY->value(), qBound(2, rows, 33));
    QCOMPARE(any.count() + gx.count(), 0);
}

void TestCustomWarpPanel::presetsLimitedPerProjector()
{
    auto *model = qobject_cast<QStandardItemModel *>(mPanel->form()->comboBoxWarpGrid->model());
    QVERIFY(model);
    auto enabled = [model] {
        QList<int> r;
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->item(i)->isEnabled())
                r << i;
        return r;
    };
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.5"));
    QCOMPARE(enabled(), (QList<int>{0, 1, 2, 4, 5, 6}));
    // Another projector gets back what the first one could not take.
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.6"));
    QCOMPARE(enabled(), (QList<int>{0, 1, 2, 3, 4, 5}));
}

// The preset the projector cannot take is drawn in the disabled colour of
// the theme in force, the others in its text colour, after every switch.
void TestCustomWarpPanel::refusedPresetGreyInEveryTheme()
{
    auto *model = qobject_cast<QStandardItemModel *>(mPanel->form()->comboBoxWarpGrid->model());
    QVERIFY(model);
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.5"));
    for (int theme : {1, 2, 0}) {
        // As the theme switch does it: the colours first, then the panels.
        ThemeColors::apply(theme);
        mPanel->slotChangeTheme(theme);
        for (int i = 0; i < model->rowCount(); ++i)
            QCOMPARE(model->item(i)->foreground().color(), i == 3 ? ThemeColors::disabledText() : ThemeColors::text());
    }
}

// A memory the user picks while the panel's memory query is still out is
// the one the projector is told to use: the late answer to the query (the
// memory before the pick) changes neither the box nor the panel's memory.
void TestCustomWarpPanel::pickBeforeTheMemoryAnswerStays()
{
    QVERIFY(startSim());
    mHost->registry.setConnected({mIP});
    mPanel->slotSelectedIP_Changed(mIP);
    mPanel->slotCusomWarpMainRefreshed();
    QCOMPARE(mPanel->pendingReply(), 1);
    QComboBox *memory = mPanel->form()->comboBoxWarpMemory;
    memory->setFocus();
    QTest::keyClick(memory, Qt::Key_Down);
    QCOMPARE(memory->currentText(), QStringLiteral("User 1"));
    QSignalSpy changed(mPanel, &CustomWarpWidget::sigWarpSlotChanged);
    QVERIFY(QMetaObject::invokeMethod(mPanel, "slotCmdResult", Q_ARG(QString, mIP),
                                      Q_ARG(QString, QStringLiteral("OP CUSTOM_WARP = 0"))));
    QCOMPARE(memory->currentText(), QStringLiteral("User 1"));
    QCOMPARE(mPanel->warpSlot(), 1);
    QVERIFY(mPanel->form()->pushButton_Preview->isEnabled());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(Project::loadCustomWarpSlot(mIP), 1);
    QVERIFY(waitUntil([&] { return commands().contains(QStringLiteral("op custom_warp = 1")); }, 5000));
}

void TestCustomWarpPanel::memoryAnswerOutOfRangeIsRefused_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("7") << QStringLiteral("OP custom_warp = 7");
    QTest::newRow("3") << QStringLiteral("OP custom_warp = 3");
    QTest::newRow("-1") << QStringLiteral("OP custom_warp = -1");
    QTest::newRow("not a number") << QStringLiteral("OP custom_warp = one");
    QTest::newRow("empty") << QStringLiteral("OP custom_warp = ");
}

// An answer naming a memory the box does not offer is a refusal: the box,
// the panel's memory and the editor stay as they were (the box used to fall
// to no item at all, and the editor was told of memory -1).
void TestCustomWarpPanel::memoryAnswerOutOfRangeIsRefused()
{
    QFETCH(QString, answer);
    mHost->registry.setConnected({QStringLiteral("127.0.0.9")});
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.9"));
    mPanel->form()->comboBoxWarpMemory->setCurrentIndex(1);
    QVERIFY(QMetaObject::invokeMethod(mPanel, "on_comboBoxWarpMemory_activated", Q_ARG(int, 1)));
    mPanel->slotCusomWarpMainRefreshed();
    QCOMPARE(mPanel->pendingReply(), 1);
    QSignalSpy changed(mPanel, &CustomWarpWidget::sigWarpSlotChanged);
    QVERIFY(QMetaObject::invokeMethod(mPanel, "slotCmdResult", Q_ARG(QString, QStringLiteral("127.0.0.9")),
                                      Q_ARG(QString, answer)));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(mPanel->form()->comboBoxWarpMemory->currentIndex(), 1);
    QCOMPARE(mPanel->warpSlot(), 1);
    QCOMPARE(mPanel->pendingReply(), 0);
    QVERIFY(mPanel->form()->pushButton_Preview->isEnabled());
    QVERIFY2(mHost->log.last().contains(QStringLiteral("does not exist")), qPrintable(mHost->log.last()));
}

void TestCustomWarpPanel::replyTable()
{
    auto reply = [this](const QString &ip, const QString &text) {
        QVERIFY(QMetaObject::invokeMethod(mPanel, "slotCmdResult", Q_ARG(QString, ip), Q_ARG(QString, text)));
    };
    QSignalSpy changed(mPanel, &CustomWarpWidget::sigWarpSlotChanged);
    mHost->registry.setConnected({QStringLiteral("127.0.0.9")});
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.9"));

    // The memory query is pending: a grid reply that comes first does not answer it.
    mPanel->slotCusomWarpMainRefreshed();
    QCOMPARE(mPanel->pendingReply(), 1);
    reply(QStringLiteral("127.0.0.9"), QStringLiteral("OP CUSTOM_WARP_GRID = 3"));
    QCOMPARE(mPanel->pendingReply(), 1);
    QCOMPARE(mPanel->warpSlot(), 0);
    // "Unknown Command" is reported and the query stays pending.
    reply(QStringLiteral("127.0.0.9"), QStringLiteral("Unknown Command"));
    QCOMPARE(mHost->log.last(), QStringLiteral("Unknown Command <WarpWidget>"));
    QCOMPARE(mPanel->pendingReply(), 1);
    // The memory answer sets the box silently and turns the controls on.
    reply(QStringLiteral("127.0.0.9"), QStringLiteral("OP custom_warp = 1"));
    QCOMPARE(mPanel->pendingReply(), 0);
    QCOMPARE(mPanel->form()->comboBoxWarpMemory->currentText(), QStringLiteral("User 1"));
    QVERIFY(mPanel->form()->pushButton_Preview->isEnabled());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(mHost->memory(QStringLiteral("127.0.0.9")), QStringLiteral("1 [Memory 1]"));
    // A later answer naming the memory the panel has changes nothing: the
    // editor is not reloaded under what the user did meanwhile, nor a
    // transfer of that memory cut.
    mPanel->slotCusomWarpMainRefreshed();
    reply(QStringLiteral("127.0.0.9"), QStringLiteral("OP custom_warp = 1"));
    QCOMPARE(mPanel->pendingReply(), 0);
    QCOMPARE(mPanel->warpSlot(), 1);
    QCOMPARE(changed.count(), 1);

    // "ack" replies are recorded only for the prefixes that answer with them.
    reply(QStringLiteral("127.0.0.9"), QStringLiteral("ack custom_warp = 2"));
    QCOMPARE(mHost->memory(QStringLiteral("127.0.0.9")), QStringLiteral("1 [Memory 1]"));
    mPanel->slotIP_Selected(QStringLiteral("127.0.0.8"));
    reply(QStringLiteral("127.0.0.8"), QStringLiteral("ack custom.warp = 2"));
    QCOMPARE(mHost->memory(QStringLiteral("127.0.0.8")), QStringLiteral("2 [Memory 2]"));
    // With "&address." the address stays whole and the key keeps its dots.
    mPanel->slotIP_Selected(QStringLiteral("10.20.30.40"));
    reply(QStringLiteral("10.20.30.40"), QStringLiteral("ack 10.20.30.40.geo.CustomWarp = 2"));
    QCOMPARE(mHost->memory(QStringLiteral("10.20.30.40")), QStringLiteral("2 [Memory 2]"));

    // An empty memory while "User 2" is chosen.
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.9"));
    mPanel->form()->comboBoxWarpMemory->setCurrentIndex(2);
    QMetaObject::invokeMethod(mPanel, "on_comboBoxWarpMemory_activated", Q_ARG(int, 2));
    QCOMPARE(mPanel->warpSlot(), 2);
    mPanel->slotCusomWarpMainRefreshed();
    reply(QStringLiteral("127.0.0.9"), QStringLiteral("OP custom_warp = NA"));
    QCOMPARE(mHost->log.filter(QStringLiteral("Memory User")).last(), QStringLiteral("Memory User 2 is Empty."));
    QCOMPARE(mPanel->form()->comboBoxWarpMemory->currentText(), QStringLiteral("Off"));
    QVERIFY(!mPanel->form()->pushButton_Preview->isEnabled());
}

void TestCustomWarpPanel::refreshAsksTheProjector()
{
    QVERIFY(startSim());
    mPanel->slotSelectedIP_Changed(mIP);
    // Not among the connected projectors: enabled, nothing sent.
    mPanel->slotCusomWarpMainRefreshed();
    QVERIFY(mPanel->isEnabled());
    // A read would go out at once: a bounded look that none does (the read
    // sent below then finds the projector's list of commands still empty).
    QTest::qWait(300);
    QVERIFY(commands().isEmpty());
    // The projector holds memory 2; the panel learns it from its answer.
    mPanel->sendMyTcpCmd(mIP, QStringLiteral("op custom_warp = 2"), 7000);
    QVERIFY(waitUntil([&] { return commands().size() == 1 && mHost->memory(mIP) == QLatin1String("2 [Memory 2]"); }, 15000));
    mHost->registry.setConnected({mIP});
    QSignalSpy changed(mPanel, &CustomWarpWidget::sigWarpSlotChanged);
    mPanel->slotCusomWarpMainRefreshed();
    QVERIFY(changed.wait(5000));
    // The simulator's record of the question may come after its answer.
    QTRY_COMPARE(commands().last(), QStringLiteral("op custom_warp ?"));
    QCOMPARE(mPanel->form()->comboBoxWarpMemory->currentText(), QStringLiteral("User 2"));
    QCOMPARE(mPanel->warpSlot(), 2);
    // A projector whose catalogue names no such function turns the panel off.
    mHost->catalogue.removeBlock(mIP);
    mPanel->slotCusomWarpMainRefreshed();
    QVERIFY(!mPanel->isEnabled());
}

void TestCustomWarpPanel::emptyAddressSendsNothing()
{
    QVERIFY(!mPanel->sendMyTcpCmd(QString(), QStringLiteral("op custom_warp ?"), 7000));
    QCOMPARE(mHost->log, QStringList{"IP Empty <WarpWidget>"});
    // A memory command without its key is not sent as "op  = 1".
    mHost->catalogue.removeBlock(QStringLiteral("127.0.0.9"));
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.9"));
    mPanel->form()->comboBoxWarpMemory->setCurrentIndex(1);
    QMetaObject::invokeMethod(mPanel, "on_comboBoxWarpMemory_activated", Q_ARG(int, 1));
    QCOMPARE(mHost->log.last(), QStringLiteral("Command Error <WarpWidget>"));
}

void TestCustomWarpPanel::colourPresetOn472IsPaced()
{
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.5"));
    mPanel->slotEnableWarpControls(true);
    QStringList order;
    connect(mPanel, &CustomWarpWidget::sigNodeColor, this, [&](QColor c) { order << "node " + c.name(); });
    connect(mPanel, &CustomWarpWidget::sigNodeBorder, this, [&](QColor c) { order << "border " + c.name(); });
    connect(mPanel, &CustomWarpWidget::sigLineColor, this, [&](QColor c) { order << "line " + c.name(); });
    connect(mPanel, &CustomWarpWidget::sigSelectedNode, this, [&](QColor c) { order << "selected " + c.name(); });
    connect(mPanel, &CustomWarpWidget::sigSelectedBorder, this, [&](QColor c) { order << "selborder " + c.name(); });
    bool busyShown = false;
    whenDialog([&](QWidget *box) { busyShown = qobject_cast<CMsgBox *>(box) != nullptr; });
    QTest::mouseClick(mPanel->form()->toolButton_Blue, Qt::LeftButton);
    // Only the node colour goes at once; the box shows while the rest follows.
    QTRY_VERIFY_WITH_TIMEOUT(order.size() == 5, 5000);
    QVERIFY(busyShown);
    QCOMPARE(order, (QStringList{"node #00ffff", "border #00ffff", "line #00ffff", "selected #ff00ff",
                                 "selborder #ff00ff"}));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(mPanel->form()->label_LineColor->styleSheet().contains(QStringLiteral("#00ffff")));

    // Elsewhere all five go in one turn of the event loop, without a box.
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.9"));
    order.clear();
    QTest::mouseClick(mPanel->form()->toolButton_Red, Qt::LeftButton);
    QCOMPARE(order, QStringList{"node #ff0000"});
    QTest::qWait(0); // one turn of the event loop, as promised above
    QCOMPARE(order.size(), 5);
}

void TestCustomWarpPanel::deleteKeepsMemoryInStep()
{
    mPanel->slotSelectedIP_Changed(QStringLiteral("127.0.0.9"));
    mPanel->form()->comboBoxWarpMemory->setCurrentIndex(2);
    QMetaObject::invokeMethod(mPanel, "on_comboBoxWarpMemory_activated", Q_ARG(int, 2));
    QSignalSpy del(mPanel, &CustomWarpWidget::sigDeleteWarpFile);
    QSignalSpy up(mPanel, &CustomWarpWidget::sigUploadWarpFile);
    mPanel->form()->toolButton_DeleteWarp->click();
    QCOMPARE(del.count(), 1);
    QCOMPARE(del[0][0].value<CustomWarp::WarpSlot>(), CustomWarp::SlotUser2);
    QCOMPARE(mPanel->form()->comboBoxWarpMemory->currentText(), QStringLiteral("Off"));
    QCOMPARE(mPanel->warpSlot(), 0);
    QCOMPARE(Project::loadCustomWarpSlot(QStringLiteral("127.0.0.9")), 0);
    // Writing needs a memory chosen again.
    QVERIFY(!mPanel->form()->toolButton_UploadToProjector->isEnabled());
}

QTEST_MAIN(TestCustomWarpPanel)
#include "tst_customwarp_panel.moc"
