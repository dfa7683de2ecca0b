// End to end: the colour task chosen on the ribbon by its button reads the
// simulated projector's colour settings into both colour views and the
// project, and a slider drag in the colour-matching view leaves the
// projector holding the last value.
#include "PanelSim.h"
#include "ProgramFolders.h"
#include "../support/GuardPause.h"

#include "mainwindow/mainwindow.h"
#include "registry/ProjectorRegistry.h"
#include "ribbon/TaskSwitcher.h"
#include "project/Project.h"
#include "ribbon/TabToolbar.h"
#include "colour/ColorWidget.h"
#include "colour/ColorMainWidget.h"

#include <QComboBox>
#include <QDockWidget>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TstColourE2E : public QObject
{
    Q_OBJECT
private slots:
    void colourTaskReadsChangesAndStores();

private:
    static QToolButton *ribbonButton(QWidget *root, const QString &text);
};

QToolButton *TstColourE2E::ribbonButton(QWidget *root, const QString &text)
{
    for (QToolButton *b : root->findChildren<QToolButton *>()) {
        if (b->text() == text && b->isVisible())
            return b;
    }
    return nullptr;
}

void TstColourE2E::colourTaskReadsChangesAndStores()
{
    QTemporaryDir dir;
    QVERIFY(useTemporaryProgramFolders(dir));
    appDir = QStringLiteral(BEAMDESK_BIN_DIR);
    SimProcess sim;
    QVERIFY(startImagingProjector(sim));
    const QString ip = sim.addresses.first();

    MainWindow w;
    // The window's start-up steps (tree selection, first status sweep) are done.
    QTRY_VERIFY_WITH_TIMEOUT(StepTrace::entries().contains(QStringLiteral("MainWindow::startupStatusSweep")), 20000);
    w.settings().setTcpPort(sim.port);
    w.registry()->setConnected({ip});
    // The projector answered discovery as a QT-4K750 and was picked in the tree.
    w.registry()->setLastModel(QStringLiteral("QT-4K750"));
    w.registry()->assumeModel(ip, w.registry()->lastModel());
    w.registry()->setActiveIP(ip);
    // As a click on the projector in the tree does: its task pages open up.
    w.tabToolbar()->SetPageEnabled(TaskSwitcher::PageAdjust, true);
    w.updateTaskButtons(ip);

    // The user opens the "Adjust" page and presses "Color".
    tt::TabToolbar *bar = w.tabToolbar();
    auto *tabs = bar->findChild<QTabBar *>();
    QVERIFY(tabs);
    int adjust = -1;
    for (int i = 0; i < tabs->count(); ++i)
        adjust = tabs->tabText(i) == QStringLiteral("Adjust") ? i : adjust;
    QVERIFY(adjust >= 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(adjust).center());
    QToolButton *colour = ribbonButton(bar, QStringLiteral("Color"));
    QVERIFY(colour);
    QTimer::singleShot(0, colour, [colour] { QTest::mouseClick(colour, Qt::LeftButton); });

    // The task's view and panel are built when the task is first opened.
    ColorMainWidget *view = nullptr;
    ColorWidget *panel = nullptr;
    QTRY_VERIFY((view = w.findChild<ColorMainWidget *>()) && (panel = w.findChild<ColorWidget *>()));
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(commandsReceived(sim, ip).contains(QStringLiteral("op color.mcgd.wy ?")), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->cycle()->waitBoxVisible(), 5000);
    const auto storedValue = [&](const QString &item) {
        for (const AdjustItem &a : Project::loadAllAdjustSettings(projectFile, ip))
            if (a.item == item)
                return a.value;
        return QString();
    };
    QTRY_COMPARE(storedValue(QStringLiteral("Color_Mode")), QStringLiteral("0 [ColorMax]"));

    // Manual colour matching lets the view be served; then a drag.
    auto *mode = panel->findChild<QComboBox *>(QStringLiteral("comboboxColorMode"));
    QTimer::singleShot(0, mode, [mode] { mode->setCurrentIndex(1); });
    QTRY_VERIFY_WITH_TIMEOUT(view->isEnabled(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->cycle()->waitBoxVisible(), 5000);
    auto *slider = view->findChild<QSlider *>(QStringLiteral("sliderHSG_MagentaSaturation"));
    QTRY_VERIFY(slider->isEnabled());
    passSendGuard();
    slider->setSliderDown(true);
    for (int v = -1; v >= -30; --v) {
        slider->setValue(v);
        QTest::qWait(10); // the pace of a hand's drag, not a wait for anything
    }
    slider->setSliderDown(false);
    QTRY_COMPARE_WITH_TIMEOUT(valuesSet(sim, ip, QStringLiteral("hsg.magenta.saturation")).value(0, QString()).isEmpty(),
                              false, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(valuesSet(sim, ip, QStringLiteral("hsg.magenta.saturation")).last(),
                              QStringLiteral("-30"), 5000);
    QTRY_COMPARE(storedValue(QStringLiteral("HSG_Magenta_Saturation")), QStringLiteral("-30"));
}

QTEST_MAIN(TstColourE2E)
#include "tst_colour_e2e.moc"
