// The ribbon and the task pages of the main window.
#include "mainwindow.h"
#include "mainwindow/MainWindowTaskHost.h"
#include "ui_mainwindow.h"

#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/CustomWarpSingleMain.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "masking/MaskingWidget.h"
#include "customwarp/CustomWarpWidget.h"
#include "picture/PictureWidget.h"
#include "others/OthersWidget.h"
#include "widgets/CToolBox.h"
#include "update/CustomLogoMainWidget.h"
#include "picture/PictureMainWidget.h"
#include "lens/LensMainWidget.h"
#include "lens/LensWidget.h"
#include "colour/ColorWidget.h"
#include "colour/ColorMainWidget.h"

#include "ribbon/TabToolbar.h"
#include "ribbon/TaskSwitcher.h"
#include "theme/Theme.h"
#include "widgets/TwoLineText.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

// Texts of the actions the ribbon creates itself, kept for retranslation.
const char *const SourceTextProperty = "ribbonSourceText";
// Set only on actions the ribbon made itself and only when their entry has a tip.
// retranslateRibbonPages reads a missing property as empty and leaves that action's tooltip alone.
const char *const SourceTipProperty = "ribbonSourceTip";

// One row of the action table. buildRibbon uses it to create an action the form lacks, or to set
// just the checkable state of one the form already holds.
struct ActionEntry
{
    // The object name, which is the key for ribbonAction. It has to match the name in the form
    // exactly, or a second action is created beside the form's own.
    const char *name;
    // Untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction, and trMain looks
    // up the translation when the text is shown.
    const char *text;
    // Untranslated tooltip, or nullptr for none; QAction then derives the tooltip from its text.
    const char *tip;
    // Applied to form actions too, so this table overrides the checkable setting made in the form.
    bool checkable;
};

// The ribbon's actions with their texts; the form may already hold them.
const ActionEntry RibbonActions[] = {
    {"actionNew", QT_TRANSLATE_NOOP("MainWindow", "New"), nullptr, false},
    {"actionOpen", QT_TRANSLATE_NOOP("MainWindow", "Open"), nullptr, false},
    {"actionSave", QT_TRANSLATE_NOOP("MainWindow", "Save"), nullptr, false},
    {"actionSaveas", QT_TRANSLATE_NOOP("MainWindow", "Save as"), nullptr, false},
    {"actionMonitor", QT_TRANSLATE_NOOP("MainWindow", "Monitor"), nullptr, true},
    {"actionRefreshNetwork", QT_TRANSLATE_NOOP("MainWindow", "Refresh status"), nullptr, false},
    {"actionCamera", QT_TRANSLATE_NOOP("MainWindow", "Roruz Uviruv"), QT_TRANSLATE_NOOP("MainWindow", "Roruz Uviruv"),
     true},
    {"actionPicture", QT_TRANSLATE_NOOP("MainWindow", "Picture"), QT_TRANSLATE_NOOP("MainWindow", "Picture"), true},
    {"actionLens", QT_TRANSLATE_NOOP("MainWindow", "Lens"), nullptr, true},
    {"actionEdgeBlend", QT_TRANSLATE_NOOP("MainWindow", "Blend"), nullptr, true},
    {"actionGeometry2", QT_TRANSLATE_NOOP("MainWindow", "Geometry"), nullptr, true},
    {"actionMasking", QT_TRANSLATE_NOOP("MainWindow", "Masking"), nullptr, true},
    {"actionColor", QT_TRANSLATE_NOOP("MainWindow", "Color"), QT_TRANSLATE_NOOP("MainWindow", "Color Matching"), true},
    {"actionOthers", QT_TRANSLATE_NOOP("MainWindow", "Common"), QT_TRANSLATE_NOOP("MainWindow", "Others"), true},
    {"actionGeometry", QT_TRANSLATE_NOOP("MainWindow", "Geometry"), nullptr, true},
    {"actionCustomWarp", QT_TRANSLATE_NOOP("MainWindow", "Warp"), QT_TRANSLATE_NOOP("MainWindow", "Custom Warp"), true},
    {"actionUsers", QT_TRANSLATE_NOOP("MainWindow", "Users"), QT_TRANSLATE_NOOP("MainWindow", "Users"), false},
    {"actionNetwork", QT_TRANSLATE_NOOP("MainWindow", "Network"), nullptr, false},
    {"actionOTA_2", QT_TRANSLATE_NOOP("MainWindow", "OTA"), QT_TRANSLATE_NOOP("MainWindow", "Online update"), false},
    {"actionUndoUpdate", QT_TRANSLATE_NOOP("MainWindow", "Undo update"),
     QT_TRANSLATE_NOOP("MainWindow", "Undo the last update of the plug-in files"), false},
    {"actionViewProjectors", QT_TRANSLATE_NOOP("MainWindow", "Proj. List"),
     QT_TRANSLATE_NOOP("MainWindow", "Projector List"), false},
    {"actionLayout", QT_TRANSLATE_NOOP("MainWindow", "Layout"), nullptr, false},
    {"actionViewTask", QT_TRANSLATE_NOOP("MainWindow", "Settings"), QT_TRANSLATE_NOOP("MainWindow", "Settings"), false},
    {"actionViewCommon", QT_TRANSLATE_NOOP("MainWindow", "Common"), QT_TRANSLATE_NOOP("MainWindow", "Common Settings"),
     false},
    {"actionViewConsole", QT_TRANSLATE_NOOP("MainWindow", "Console"), QT_TRANSLATE_NOOP("MainWindow", "Console"), false},
    {"actionHelp", QT_TRANSLATE_NOOP("MainWindow", "Help"), QT_TRANSLATE_NOOP("MainWindow", "Instruction"), false},
    {"actionContact", QT_TRANSLATE_NOOP("MainWindow", "Contact Us"), nullptr, false},
    {"actionAbout", QT_TRANSLATE_NOOP("MainWindow", "About"), nullptr, false},
    {"actionCornerWidget", "", nullptr, false},
    {"actionTheme", "", QT_TRANSLATE_NOOP("MainWindow", "Theme"), false},
    {"actionFontSizeSmall", QT_TRANSLATE_NOOP("MainWindow", "Small"), QT_TRANSLATE_NOOP("MainWindow", "Small"), true},
    {"actionFontSizeNormal", QT_TRANSLATE_NOOP("MainWindow", "Normal"), QT_TRANSLATE_NOOP("MainWindow", "Normal"),
     true},
    {"actionFontSizeLarge", QT_TRANSLATE_NOOP("MainWindow", "Large"), QT_TRANSLATE_NOOP("MainWindow", "Large"), true},
};

// Page names in page order; each page has one group of its own name.
const char *const PageNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Management"), QT_TRANSLATE_NOOP("MainWindow", "Adjust"),
    QT_TRANSLATE_NOOP("MainWindow", "Config"),     QT_TRANSLATE_NOOP("MainWindow", "View"),
    QT_TRANSLATE_NOOP("MainWindow", "Help"),
};
// Kept apart from PageNames because it names the second group on page 0, not a page.
// retranslateRibbonPages picks it out by that position.
const char *const CalibrationGroupName = QT_TRANSLATE_NOOP("MainWindow", "Roruz Uviruv");

// Translates in the fixed context "MainWindow", the same one the QT_TRANSLATE_NOOP marks in the
// tables use. With a different context the lookup would miss and the source text would come back
// unchanged.
QString trMain(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

// Searches the window's whole object tree by name at each call, so it finds form actions and
// ribbon-made ones alike. Returns null when no action has that name.
QAction *MainWindow::ribbonAction(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

// Returns an existing action untouched, ignoring text and checkable, so a name is never given to
// two actions through this method. A new one is a child of the window, which both frees it and
// lets ribbonAction find it later.
QAction *MainWindow::makeRibbonAction(const QString &objectName, const QString &text, bool checkable)
{
    if (QAction *a = ribbonAction(objectName))
        return a;
    auto *a = new QAction(this);
    a->setObjectName(objectName);
    a->setText(text);
    a->setCheckable(checkable);
    return a;
}

// Lists the actions named by the theme's task entries, in that order. Names without an action give
// null and are taken out at the end, so callers can connect to each element without a check.
QList<QAction *> MainWindow::taskActions() const
{
    QList<QAction *> list;
    for (const Theme::TaskEntry &e : Theme::taskEntries())
        list << ribbonAction(e.objectName);
    list.removeAll(nullptr);
    return list;
}

// Builds the ribbon once, in an order that matters: first the actions, then the toolbar and its
// pages, then the handlers and corner buttons, and last the task switcher and the labels. Later
// steps look actions up by name and use the result without a null check, so an action used here
// needs its row in RibbonActions or a place in the form.
void MainWindow::buildRibbon()
{
    // The toolbar pointer doubles as the "already built" mark. A second run would add another
    // toolbar and repeat the lambda connections, which Qt::UniqueConnection cannot guard.
    if (mTabToolbar)
        return;
    traceStep("buildRibbon");

    // The actions the form does not hold are made here, with their texts.
    for (const ActionEntry &entry : RibbonActions) {
        const QString name = QString::fromLatin1(entry.name);
        if (QAction *existing = ribbonAction(name)) {
            // A form action keeps its own text and gets no source-text property, so
            // retranslateRibbonPages leaves it to the form's retranslation.
            existing->setCheckable(entry.checkable);
            continue;
        }
        QAction *a = makeRibbonAction(name, trMain(entry.text), entry.checkable);
        // The untranslated text is stored, not the shown one: a later language change has to start
        // from the source string, since a translation cannot be looked up again.
        a->setProperty(SourceTextProperty, QByteArray(entry.text));
        if (entry.tip) {
            a->setProperty(SourceTipProperty, QByteArray(entry.tip));
            a->setToolTip(trMain(entry.tip));
        }
    }
    if (!btnLanguage)
        btnLanguage = new QToolButton(this);
    if (!btnFontSize)
        btnFontSize = new QToolButton(this);

    mTabToolbar = new tt::TabToolbar(this, 97, 3);
    // Blocked before any page is added, so that page changes during the build do not reach
    // slotTabToolbar1_CurrentTabPageChanged. The connection made below stays silent until the
    // block is lifted.
    mTabToolbar->blockSignals(true);
    mTabToolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, mTabToolbar);
    // The window frame unblocks, hides and shows the ribbon through its area.
    mRibbonArea = mTabToolbar;

    auto *dummyMenu = new QMenu(this);
    dummyMenu->setObjectName(QStringLiteral("dummyMenu"));
    dummyMenu->addAction(ribbonAction(QStringLiteral("actionHelp")));
    dummyMenu->hide();

    // The style is registered before SetStyle asks for it by name. The factory hands out a new
    // StyleParams with its default values at each call.
    tt::RegisterStyle(QStringLiteral("NoStyle"), [] { return new tt::StyleParams; });
    mTabToolbar->SetStyle(QStringLiteral("NoStyle"));

    connect(mTabToolbar, &tt::TabToolbar::sigCurrentTabChanged, this,
            &MainWindow::slotTabToolbar1_CurrentTabPageChanged);

    // Read once, at build time. A later change between theme 0 or 1 and another theme neither adds
    // nor removes these leading labels here.
    const bool firstLabels = (mSettings.theme() == 0 || mSettings.theme() == 1);
    // Adds a group with a translated name. With withFirst set and theme 0 or 1, an empty label
    // marked by a property goes in before the actions. The calibration group passes false because
    // it follows another group on its page.
    auto beginGroup = [this, firstLabels](tt::Page *page, const char *name, bool withFirst) {
        tt::Group *group = page->AddGroup(trMain(name));
        if (withFirst && firstLabels) {
            auto *first = new QLabel(this);
            first->setProperty("TTInternal_First", true);
            first->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            group->AddWidget(first);
        }
        return group;
    };
    // Puts an action into a group by name. With DelayedPopup a plain click triggers the action,
    // and a menu, if the button has one, opens only when it is held down.
    auto add = [this](tt::Group *group, const char *name) {
        group->AddAction(QToolButton::DelayedPopup, ribbonAction(QString::fromLatin1(name)));
    };

    tt::Page *management = mTabToolbar->AddPage(trMain(PageNames[0]));
    tt::Group *g = beginGroup(management, PageNames[0], true);
    for (const char *n : {"actionNew", "actionOpen", "actionSave", "actionSaveas", "actionMonitor",
                          "actionRefreshNetwork"})
        add(g, n);
    // This has to stay the second group of page 0, since retranslateRibbonPages gives the
    // calibration name to group index 1 there. A group inserted before it would take that name on
    // the next language change.
    g = beginGroup(management, CalibrationGroupName, false);
    add(g, "actionCamera");

    tt::Page *adjust = mTabToolbar->AddPage(trMain(PageNames[1]));
    g = beginGroup(adjust, PageNames[1], true);
    for (const char *n : {"actionPicture", "actionLens", "actionEdgeBlend", "actionGeometry2", "actionMasking",
                          "actionColor", "actionOthers"})
        add(g, n);

    tt::Page *config = mTabToolbar->AddPage(trMain(PageNames[2]));
    g = beginGroup(config, PageNames[2], true);
    for (const char *n : {"actionUsers", "actionNetwork", "actionOTA_2", "actionUndoUpdate"})
        add(g, n);

    tt::Page *view = mTabToolbar->AddPage(trMain(PageNames[3]));
    g = beginGroup(view, PageNames[3], true);
    for (const char *n : {"actionViewProjectors", "actionLayout", "actionViewTask", "actionViewConsole"})
        add(g, n);

    tt::Page *help = mTabToolbar->AddPage(trMain(PageNames[4]));
    g = beginGroup(help, PageNames[4], true);
    for (const char *n : {"actionHelp", "actionContact", "actionAbout"})
        add(g, n);

    // Handlers. Slots of other parts of the window are connected when they
    // exist; a unique connection keeps a slot that the form connected by
    // name from running twice.
    auto connectByName = [this](const char *actionName, const char *slot) {
        QAction *a = ribbonAction(QString::fromLatin1(actionName));
        // indexOfSlot compares signatures as text, so the name is normalized first. A slot the
        // window does not have is skipped without a warning. The "1" put before the name below is
        // the prefix that Qt's SLOT macro adds.
        const QByteArray normalized = QMetaObject::normalizedSignature(slot);
        if (a && metaObject()->indexOfSlot(normalized.constData()) >= 0)
            connect(a, SIGNAL(triggered()), this, QByteArray("1" + normalized).constData(), Qt::UniqueConnection);
    };
    connect(ribbonAction(QStringLiteral("actionNew")), &QAction::triggered, this, &MainWindow::slotNewProject,
            Qt::UniqueConnection);
    connect(ribbonAction(QStringLiteral("actionOpen")), &QAction::triggered, this, &MainWindow::slotOpenProject,
            Qt::UniqueConnection);
    connect(ribbonAction(QStringLiteral("actionSave")), &QAction::triggered, this, &MainWindow::slotSaveProject,
            Qt::UniqueConnection);
    connect(ribbonAction(QStringLiteral("actionSaveas")), &QAction::triggered, this,
            &MainWindow::slotSaveAsProject, Qt::UniqueConnection);
    connectByName("actionMonitor", "slotMonitor()");
    // A second way into the same slot, for code that emits the signal instead of clicking the
    // action. slotMonitor passes on sender(), which is the action in one case and the window in
    // the other.
    connect(this, &MainWindow::sigActionMonitor, this, &MainWindow::slotMonitor, Qt::UniqueConnection);
    connectByName("actionCamera", "slotRibbonTask()");
    connectByName("actionUndoUpdate", "slotUndoUpdate()");
    // All task actions share one slot, which tells them apart by sender(). Should the list hold
    // actionCamera as well, the unique connection keeps it from being connected twice.
    for (QAction *a : taskActions())
        connect(a, SIGNAL(triggered()), this, SLOT(slotRibbonTask()), Qt::UniqueConnection);
    // Pairs each view action with a pointer to the window's dock member, not with the dock itself.
    // The member is read at the click, so a dock created or replaced after the ribbon was built is
    // still found.
    const QList<QPair<const char *, QDockWidget *MainWindow::*>> dockActions = {
        {"actionViewProjectors", &MainWindow::mDockProjectorList},
        {"actionLayout", &MainWindow::mDockLayout},
        {"actionViewTask", &MainWindow::mDockSettings},
        {"actionViewCommon", &MainWindow::mDockCommonSettings},
        {"actionViewConsole", &MainWindow::mDockConsole},
    };
    for (const auto &da : dockActions) {
        QDockWidget *MainWindow::*member = da.second;
        connect(ribbonAction(QString::fromLatin1(da.first)), &QAction::triggered, this, [this, member] {
            // A dock that does not exist yet makes the click do nothing.
            if (QDockWidget *dock = this->*member) {
                dock->show();
                // show() alone leaves a dock that is tabbed with others behind the front tab;
                // raise() brings it forward.
                dock->raise();
                if (dock == mDockConsole)
                    giveConsoleRoom();
            }
        });
    }

    // Corner: local interface, language, theme, font size.
    QAction *corner = ribbonAction(QStringLiteral("actionCornerWidget"));
    // The corner action shows the local address, and clicking it opens the same network settings
    // as the Network button.
    connectByName("actionCornerWidget", "on_actionNetwork_triggered()");
    mTabToolbar->AddCornerAction(corner);

    mLanguageMenu = new QMenu(this);
    auto *languageModel = new QStandardItemModel(this);
    for (const Theme::Language &l : Theme::menuLanguages()) {
        auto *item = new QStandardItem(l.name);
        // The language code travels in UserRole from the model item to the action's data, while
        // the visible text is only the language's name. Code that needs the chosen language should
        // read data(), not text().
        item->setData(l.code, Qt::UserRole);
        languageModel->appendRow(item);
    }
    for (int row = 0; row < languageModel->rowCount(); ++row) {
        const QStandardItem *item = languageModel->item(row);
        QAction *a = mLanguageMenu->addAction(item->text());
        a->setData(item->data(Qt::UserRole));
        a->setCheckable(true);
        // Marks the language in use when the ribbon is built. The actions are in no exclusive
        // group here, so nothing in this loop unchecks the old one when another is picked.
        a->setChecked(a->data().toString() == mSettings.language());
        connect(a, &QAction::triggered, this, &MainWindow::on_actionLanguage_triggered);
    }
    btnLanguage->setObjectName(QStringLiteral("btnLanguage"));
    btnLanguage->setToolButtonStyle(Qt::ToolButtonIconOnly);
    btnLanguage->setAutoRaise(true);
    // setMenu does not take ownership; the window, given as the menu's parent, frees it.
    // InstantPopup then opens the menu at the press, without triggering an action of the button's
    // own.
    btnLanguage->setMenu(mLanguageMenu);
    btnLanguage->setPopupMode(QToolButton::InstantPopup);
    btnLanguage->setIconSize(QSize(24, 24));
    mTabToolbar->AddCornerWidget(btnLanguage);
    btnLanguage->show();

    mTabToolbar->AddCornerAction(ribbonAction(QStringLiteral("actionTheme")));

    mFontSizeMenu = new QMenu(this);
    for (const char *n : {"actionFontSizeSmall", "actionFontSizeNormal", "actionFontSizeLarge"})
        mFontSizeMenu->addAction(ribbonAction(QString::fromLatin1(n)));
    btnFontSize->setObjectName(QStringLiteral("btnFontSize"));
    btnFontSize->setToolButtonStyle(Qt::ToolButtonIconOnly);
    btnFontSize->setAutoRaise(true);
    btnFontSize->setMenu(mFontSizeMenu);
    btnFontSize->setPopupMode(QToolButton::InstantPopup);
    btnFontSize->setIconSize(QSize(24, 24));
    mTabToolbar->AddCornerWidget(btnFontSize);
    btnFontSize->show();
    connectByName("actionFontSizeSmall", "on_actionFontSizeSmall_triggered()");
    connectByName("actionFontSizeNormal", "on_actionFontSizeNormal_triggered()");
    connectByName("actionFontSizeLarge", "on_actionFontSizeLarge_triggered()");
    connectByName("actionTheme", "on_actionTheme_triggered()");

    // The calibration group and the masking task are always offered.
    ribbonAction(QStringLiteral("actionMasking"))->setEnabled(true);

    // Task switching.
    mTaskHost = std::make_unique<MainWindowTaskHost>(this, taskPages());
    // Until this point the task slots of the window find a null switcher and return at once. The
    // switcher works on the window through the host and reads the same settings object the window
    // uses.
    mTaskSwitcher = new TaskSwitcher(mTaskHost.get(), &mSettings, this);
    TaskSwitcher::Actions acts;
    acts.monitor = ribbonAction(QStringLiteral("actionMonitor"));
    acts.camera = ribbonAction(QStringLiteral("actionCamera"));
    // Maps each task to its ribbon button. The Geometry task belongs to actionGeometry2;
    // actionGeometry is a separate action, handed over below together with the custom warp one.
    acts.tasks = {{TaskSwitcher::Picture, ribbonAction(QStringLiteral("actionPicture"))},
                  {TaskSwitcher::Lens, ribbonAction(QStringLiteral("actionLens"))},
                  {TaskSwitcher::EdgeBlend, ribbonAction(QStringLiteral("actionEdgeBlend"))},
                  {TaskSwitcher::Geometry, ribbonAction(QStringLiteral("actionGeometry2"))},
                  {TaskSwitcher::Masking, ribbonAction(QStringLiteral("actionMasking"))},
                  {TaskSwitcher::Color, ribbonAction(QStringLiteral("actionColor"))},
                  {TaskSwitcher::Others, ribbonAction(QStringLiteral("actionOthers"))}};
    acts.geometry = ribbonAction(QStringLiteral("actionGeometry"));
    acts.customWarp = ribbonAction(QStringLiteral("actionCustomWarp"));
    // The actions go in before the toolbar, and both before the build ends, so the switcher has
    // its full set when the ribbon starts to send signals.
    mTaskSwitcher->setActions(acts);
    mTaskSwitcher->setTabToolbar(mTabToolbar);

    // The labels need the corner buttons made above. The wrapping comes last because it measures
    // with the font of the toolbar button that shows the action, which exists only once the pages
    // are filled.
    retranslateRibbonLabels();
    wrapRefreshNetworkText();
}

// Answers Picture while there is no switcher, so callers get a valid task even before the ribbon
// is built.
int MainWindow::currentTask() const
{
    return mTaskSwitcher ? mTaskSwitcher->currentTask() : int(TaskSwitcher::Picture);
}

// Falls back to the management page, the first one, in the same way.
int MainWindow::currentRibbonPage() const
{
    return mTaskSwitcher ? mTaskSwitcher->currentRibbonPage() : int(TaskSwitcher::PageManagement);
}

void MainWindow::slotRibbonTask()
{
    if (!mTaskSwitcher)
        return;
    // sender() is set only while a signal is being delivered. Called directly, this slot would
    // pass null on instead of an action.
    mTaskSwitcher->ribbonTask(qobject_cast<QAction *>(sender()));
}

void MainWindow::slotTabToolbar1_CurrentTabPageChanged(int idx)
{
    if (!mTaskSwitcher)
        return;
    mTaskSwitcher->pageChanged(idx);
}

void MainWindow::slotMonitor()
{
    if (!mTaskSwitcher)
        return;
    mTaskSwitcher->monitor(sender());
}

// Hands the question to the switcher and returns its answer. Without a switcher nothing is asked
// and the result is -1, which callers have to tell apart from a real answer.
int MainWindow::askSaveBeforeLeaving()
{
    traceStep("askSaveBeforeLeaving");
    return mTaskSwitcher ? mTaskSwitcher->askSaveBeforeLeaving() : -1;
}

// The counterpart for masks, with the same -1 when no switcher exists.
int MainWindow::askSaveMasksBeforeLeaving()
{
    traceStep("askSaveMasksBeforeLeaving");
    return mTaskSwitcher ? mTaskSwitcher->askSaveMasksBeforeLeaving() : -1;
}

void MainWindow::setTaskActionsChecked(bool checked)
{
    if (mTaskSwitcher)
        mTaskSwitcher->setTaskActionsChecked(checked);
}

void MainWindow::checkCurrentTaskAction()
{
    if (!mTaskSwitcher)
        return;
    mTaskSwitcher->checkCurrentTaskAction();
}

// Chooses the page of the central stack from the table header alone; the second list is not used.
// The others table is the default, and the command and logo pages replace it when the header calls
// for them.
void MainWindow::slotOthersPageChanged(QStringList header, QStringList)
{
    QWidget *page = mOthersMainView;
    switch (TaskSwitcher::othersPageFor(header)) {
    case TaskSwitcher::CommandTablePage:
        page = ui->pageCmd;
        break;
    case TaskSwitcher::CustomLogoPage:
        // Fetched only in this case, so the other pages do not depend on the logo widget.
        page = customLogoMainWidget();
        break;
    case TaskSwitcher::OthersMainPage:
        break;
    }
    // indexOf gives -1 for a widget that is not in the stack. The current page then stays, as it
    // does when the chosen page is null.
    if (page && ui->stackedWidget->indexOf(page) >= 0)
        ui->stackedWidget->setCurrentWidget(page);
}

// --- texts -------------------------------------------------------------------------

void MainWindow::retranslateRibbonLabels()
{
    traceStep("retranslateRibbonLabels");
    // This text joins a translation with the address in use, so it has to be set again after a
    // change of either. on_actionNetwork_triggered calls this method for that reason once its
    // dialog is accepted.
    if (QAction *corner = ribbonAction(QStringLiteral("actionCornerWidget")))
        corner->setText(tr("Local IP Interface") + QStringLiteral(" : ") + mSettings.localIP());
    if (btnLanguage) {
        btnLanguage->setText(tr("Language"));
        btnLanguage->setToolTip(btnLanguage->text());
    }
    if (btnFontSize) {
        btnFontSize->setText(tr("Font Size"));
        btnFontSize->setToolTip(btnFontSize->text());
    }
}

void MainWindow::wrapRefreshNetworkText()
{
    // The action's current text is split, so this must run after each step that sets the text
    // anew, such as a language change.
    QAction *a = ribbonAction(QStringLiteral("actionRefreshNetwork"));
    if (!a)
        return;
    // Two lines under its icon, in every language: a translation of more
    // than two words is broken once, where its lines come out most even,
    // not at every blank (three lines would make the whole ribbon taller).
    QFontMetrics metrics = fontMetrics();
    // The window's own font is only a fallback. The line widths should be judged in the font of
    // the button that draws the text, found as the one whose default action is this one.
    if (mTabToolbar)
        for (QToolButton *button : mTabToolbar->findChildren<QToolButton *>())
            if (button->defaultAction() == a)
                metrics = button->fontMetrics();
    a->setText(TwoLineText::split(a->text(), metrics));
}

// Puts the ribbon's texts into the current language from the stored source strings. It rewrites
// the Refresh status action in one piece when the ribbon made it, so wrapRefreshNetworkText has to
// follow.
void MainWindow::retranslateRibbonPages()
{
    // Actions the ribbon made itself (the form retranslates its own).
    for (QAction *a : findChildren<QAction *>()) {
        const QByteArray text = a->property(SourceTextProperty).toByteArray();
        if (!text.isEmpty())
            a->setText(trMain(text.constData()));
        const QByteArray tip = a->property(SourceTipProperty).toByteArray();
        if (!tip.isEmpty())
            a->setToolTip(trMain(tip.constData()));
    }
    // The actions above can be translated without a toolbar; the page and group names cannot.
    if (!mTabToolbar)
        return;
    // Page order of the texts: 0, 2, 1, 3, 4.
    for (int page : {0, 2, 1, 3, 4}) {
        // The index serves both the toolbar and PageNames, so the two must keep the same order.
        // Pages added in buildRibbon in another order would get each other's names.
        mTabToolbar->SetPageText(page, trMain(PageNames[page]));
        if (tt::Page *p = mTabToolbar->PageAt(page)) {
            const QList<tt::Group *> groups = p->Groups();
            // Groups take the name of their page, except the second one on page 0. So page 0 gives
            // "Management" for i = 0 and the calibration name for i = 1, while page 3 gives
            // "View".
            for (int i = 0; i < groups.size(); ++i)
                groups.at(i)->NameLabel()->setText(trMain(page == 0 && i == 1 ? CalibrationGroupName : PageNames[page]));
        }
    }
}

// The console the user asks for shows with room to read it: a third of the
// window's height. A task panel beside it may take rows back for a section
// that would scroll, but leaves the console's text a fifth of the window's
// height at the least.
void MainWindow::giveConsoleRoom()
{
    // A floating console has its own window size, so there is no share of the main window to give
    // it.
    if (!mDockConsole || mDockConsole->isFloating())
        return;
    // The smallest height the dock can be used at, with its frame and title. It is the floor for a
    // low window: at height 200 and a least height of 100, a third would be only 66, so room
    // becomes 100.
    const int least = mDockConsole->minimumSizeHint().height();
    const int room = qMax(height() / 3, least);
    // The kept height is a fifth of the window plus the dock's least height, but never more than
    // the room given. With height 900 and least 80, room is 300 and kept is min(300, 180 + 80) =
    // 260, so a task panel could take back 40.
    mDockConsole->setProperty(CToolBox::KeptHeightProperty, qMin(room, height() / 5 + least));
    // The property is set before the resize, so the limit is already in place when the layout
    // changes.
    resizeDocks({mDockConsole}, {room}, Qt::Vertical);
}
