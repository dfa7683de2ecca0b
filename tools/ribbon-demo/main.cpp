// Developer demo of the ribbon and the themes on the main window.
//   beamdesk-ribbon-demo [--theme 0|1|2] [--size 0|1|2] [--lang CODE] [--page N]
//                        [--task-off NAME] [--grab FILE]
// --grab saves the window to FILE after it is shown and quits.
#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "ribbon/TabToolbar.h"
#include "theme/Theme.h"
#include "theme/ThemeManager.h"
#include "widgets/CToolBox.h"
#include "widgets/ConsoleWidget.h"
#include "widgets/ThemeColors.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QDockWidget *dock(QMainWindow *w, const QString &title, QWidget *content, Qt::DockWidgetArea area)
{
    auto *d = new QDockWidget(title, w);
    d->setObjectName(title);
    d->setProperty("dockTitle", title);
    d->setWidget(content);
    w->addDockWidget(area, d);
    return d;
}

QWidget *settingsPanel()
{
    auto *box = new CToolBox;
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    int value = 20;
    for (const char *name : {"Brightness", "Contrast", "Saturation", "Sharpness"}) {
        auto *s = new QSlider(Qt::Horizontal);
        s->setRange(0, 100);
        s->setValue(value += 15);
        form->addRow(QString::fromLatin1(name), s);
    }
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("Standard"), QStringLiteral("Cinema"), QStringLiteral("Vivid")});
    form->addRow(QStringLiteral("Picture mode"), combo);
    auto *spin = new QSpinBox;
    spin->setRange(0, 100);
    spin->setValue(50);
    form->addRow(QStringLiteral("Gamma"), spin);
    box->addItem(page, QStringLiteral("Picture"));
    auto *page2 = new QWidget;
    auto *form2 = new QFormLayout(page2);
    auto *sw = new QCheckBox(QStringLiteral("Blanking"));
    sw->setAccessibleName(QStringLiteral("checkbox_switch"));
    sw->setChecked(true);
    form2->addRow(sw);
    auto *sw2 = new QCheckBox(QStringLiteral("Freeze"));
    sw2->setAccessibleName(QStringLiteral("checkbox_switch"));
    form2->addRow(sw2);
    box->addItem(page2, QStringLiteral("Switches"));
    return box;
}

QWidget *monitorView()
{
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    auto *table = new QTableView;
    auto *model = new QStandardItemModel(6, 5, table);
    model->setHorizontalHeaderLabels({QStringLiteral("IP"), QStringLiteral("Name"), QStringLiteral("Status"),
                                      QStringLiteral("Light Hours 1"), QStringLiteral("Input")});
    for (int r = 0; r < 6; ++r) {
        model->setItem(r, 0, new QStandardItem(QStringLiteral("127.0.0.%1").arg(r + 2)));
        model->setItem(r, 1, new QStandardItem(QStringLiteral("Hall %1").arg(r + 1)));
        model->setItem(r, 2, new QStandardItem(r % 3 ? QStringLiteral("On") : QStringLiteral("Standby")));
        model->setItem(r, 3, new QStandardItem(QString::number(1200 + 37 * r)));
        model->setItem(r, 4, new QStandardItem(QStringLiteral("HDMI 1")));
    }
    table->setModel(model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAlternatingRowColors(true);
    table->selectRow(1);
    v->addWidget(table, 1);

    auto *group = new QGroupBox(QStringLiteral("Error Code Dictionary"));
    auto *h = new QHBoxLayout(group);
    auto *edit = new QLineEdit(QStringLiteral("0x0012"));
    h->addWidget(edit);
    h->addWidget(new QLabel(QStringLiteral("No Error")), 1);
    auto *check = new QCheckBox(QStringLiteral("Keep log"));
    check->setChecked(true);
    h->addWidget(check);
    auto *radio = new QCheckBox(QStringLiteral("Model Name"));
    h->addWidget(radio);
    auto *progress = new QProgressBar;
    progress->setValue(62);
    h->addWidget(progress);
    h->addWidget(new QPushButton(QStringLiteral("Export")));
    auto *disabled = new QPushButton(QStringLiteral("Send"));
    disabled->setEnabled(false);
    h->addWidget(disabled);
    v->addWidget(group);
    return w;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Beamdesk"));
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("theme"), QStringLiteral("Theme index."), QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("Font size level."), QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("Language code."), QStringLiteral("code"), QStringLiteral("en_US")});
    parser.addOption({QStringLiteral("page"), QStringLiteral("Ribbon page."), QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("task-off"), QStringLiteral("Disable a task action."), QStringLiteral("name")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("Save the window and quit."), QStringLiteral("file")});
    parser.process(app);

    // Settings go to a folder of the demo's own.
    QTemporaryDir tmp;
    configDir = tmp.path();

    const int theme = parser.value(QStringLiteral("theme")).toInt();
    MainWindow w;
    w.loadApplicationFonts();
    w.connectThemeSignals();
    if (theme == 1)
        w.on_actionTheme_triggered(); // 0 -> 1
    applyThemeColors(theme);
    w.buildRibbon();

    dock(&w, QStringLiteral("Projector List"), [] {
        auto *tree = new QTreeWidget;
        tree->setHeaderLabels({QStringLiteral("Projector"), QStringLiteral("IP")});
        auto *g = new QTreeWidgetItem(tree, {QStringLiteral("Hall")});
        for (int i = 0; i < 4; ++i)
            new QTreeWidgetItem(g, {QStringLiteral("Hall %1").arg(i + 1), QStringLiteral("127.0.0.%1").arg(i + 2)});
        tree->expandAll();
        return tree;
    }(), Qt::LeftDockWidgetArea);
    dock(&w, QStringLiteral("Settings"), settingsPanel(), Qt::RightDockWidgetArea);
    auto *console = new ConsoleWidget(&w);
    console->appendText(QStringLiteral("--- Update Status Info. ---@05:31:12.004"));
    console->appendText(QStringLiteral("127.0.0.2: op status ? -> OP status = 1"));
    dock(&w, QStringLiteral("Console"), console, Qt::BottomDockWidgetArea);
    w.setCentralWidget(monitorView());
    w.statusBar()->showMessage(QStringLiteral("Ready"));

    // Font size, language and theme through the window's own handlers.
    w.slotChangeFontSizeLevel(parser.value(QStringLiteral("size")).toInt());
    const QString lang = parser.value(QStringLiteral("lang"));
    for (QAction *a : w.findChildren<QAction *>()) {
        if (a->data().toString() == lang && a->isCheckable())
            a->trigger();
    }
    w.slotLanguageChanged();
    if (theme != 0 && theme != 1) {
        ThemeManager::applyApplicationStyleSheet(theme);
        QList<QObject *> targets;
        for (const Theme::ThemedIcon &t : Theme::themedIcons())
            targets << w.findChild<QObject *>(t.objectName);
        targets.removeAll(nullptr);
        ThemeManager::applyThemedIcons(theme, targets);
    }
    if (parser.isSet(QStringLiteral("task-off"))) {
        if (QAction *a = w.ribbonAction(parser.value(QStringLiteral("task-off")))) {
            a->setEnabled(false);
            a->setIcon(ThemeManager::themedIcon(a->objectName(), QStringLiteral("wb")));
        }
    }
    w.tabToolbar()->blockSignals(false);
    w.resize(1500, 860);
    w.show();
    w.tabToolbar()->SetCurrentTab(parser.value(QStringLiteral("page")).toInt());

    if (parser.isSet(QStringLiteral("grab"))) {
        const QString file = parser.value(QStringLiteral("grab"));
        QTimer::singleShot(600, &w, [&w, file] {
            w.grab().save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
