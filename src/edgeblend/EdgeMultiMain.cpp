/*
 * Shows the projectors of one group as a scrolling grid of previews and keeps at most one of them
 * as the selected item, to which the panel's values are relayed. Loading a layout builds an item
 * per projector, gives it the panel size and the values stored in the project, places it and fills
 * the free cells with empty frames. Loading appends, so the old items have to be cleared first.
 * Cell size has two stages: mItemSize is the size wished for by the fit or by Ctrl + wheel, and
 * mCellSize is that size enlarged to what the items need.
 */
#include "EdgeMultiMain.h"
#include "catalogue/CatalogueLookup.h"
#include "ui_EdgeMultiMain.h"

#include "EdgeBlendHost.h"
#include "EdgeMainItem.h"
#include "EdgeMainWidget.h"
#include "common/globals.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "project/Project.h"
#include "projectors/ProjectorGroupGrid.h"
#include "projectors/ProjectorStatusCode.h"
#include "widgets/CellGridFit.h"
#include "widgets/NextTurn.h"

#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidgetItem>
#include <QWheelEvent>

namespace {
const QSize kBaseItemSize(640, 420);
// A tenth of the base size in both directions, so zooming keeps the 640 : 420 shape.
const QSize kZoomStep(64, 42);
const int kMinItemWidth = 320;
// Tested before a step is added, so the largest width is one step beyond the last that passes:
// 1216 is within the limit and grows to 1280, where it stops.
const int kMaxGrowWidth = 1279;
} // namespace

EdgeMultiMain::EdgeMultiMain(EdgeBlendHost *host, QWidget *parent)
    : QWidget(parent), ui(new Ui::EdgeMultiMain), mHost(host)
{
    ui->setupUi(this);
    mTheme = host->themeIndex();
    // The wheel reaches the scroll area's viewport before this widget, and scrolls there. The
    // filter is how eventFilter gets hold of it first.
    ui->scrollArea->viewport()->installEventFilter(this);
    // The fit reports a new size through this callback, which stores it as the wish and lets
    // applySize work out the real cell size.
    mFit = new CellGridFit(ui->scrollArea, ui->gridLayout, kBaseItemSize, kMinItemWidth, [this](const QSize &size) {
        mItemSize = size;
        applySize();
    }, this);
    mResizeCells = new NextTurn(this, [this] { applySize(); });
}

EdgeMultiMain::~EdgeMultiMain()
{
    delete ui;
}

// Themes 0 and 1 share a colour; any other number gets the second one.
QString EdgeMultiMain::selectedColour(int theme)
{
    return theme == 0 || theme == 1 ? QStringLiteral("#F8991D") : QStringLiteral("#3FB1FF");
}

EdgeMainItem *EdgeMultiMain::newItem(const QString &ip, const QString &name)
{
    auto *item = new EdgeMainItem(mHost, ui->scrollAreaWidgetContents);
    // The object name is more than a label: refreshStatus finds its items by it, so it has to stay
    // equal to the ip.
    item->setObjectName(ip);
    item->setProjectorIP(ip);
    item->setProjectorName(name);
    item->setFrameColour(normalColour());
    // Sizes are told when they are learned or change; a preview built after
    // that starts at its projector's known size, not the default. A
    // projector not selected yet shows the panel the window knows of it (a
    // 3840 x 2160 one is no 16:10 preview).
    const auto known = mPanelSizes.constFind(ip);
    const QSize panel = known != mPanelSizes.constEnd() ? *known : mHost->panelContext().registry->catalogue().getEffectiveResolution(ip);
    // A size that is unknown or has a zero side is not passed on, and the item keeps its own
    // default. The size is set before the stored values because a new panel size discards the
    // blend widths.
    if (panel.isValid() && !panel.isEmpty())
        item->setPanelSize(panel.width(), panel.height());
    // However the grid is rebuilt (a project opened, a group changed), a new
    // preview shows what the project keeps for its projector.
    applyStoredValues(item, false);
    return item;
}

// Placed or not, the item enters mItems, so status, theme and stored values reach it and
// clearProjectors can delete it. A row or column below 0 means it has no place in the grid.
void EdgeMultiMain::addItem(EdgeMainItem *item, int row, int column)
{
    item->setGridPosition(row, column);
    item->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    item->setFixedSize(mCellSize);
    connect(item, &EdgeMainItem::sigEdgeItemSelected, this, &EdgeMultiMain::sigEdgeItemSelected);
    // A projector not placed in the layout is listed but has no cell.
    if (row >= 0 && column >= 0)
        ui->gridLayout->addWidget(item, row, column);
    else
        item->hide();
    mItems << item;
}

// Adds to whatever is already there; slotOpenProject_clicked clears the view before calling it.
void EdgeMultiMain::loadLayout()
{
    const QString group = mHost->currentGroup();
    const ProjectorGroupGrid grid =
        ProjectorGroupGridReader::groupGridOfFile(projectDir + QStringLiteral("/Projectors.csv"), group);
    // When the layout gives no size, mColumns and mRows keep the values they had.
    if (grid.sizeGiven) {
        mColumns = grid.columns;
        mRows = grid.rows;
    }
    for (const ProjectorGridRow &row : grid.projectors)
        addItem(newItem(row.ip, row.name), row.row, row.column);
    // Comes after the items, since it fills just the positions that are still free.
    addEmptyCells();
    fitToView();
}

// Keeps the shape of the grid visible where no projector stands: 2 rows of 3 columns with 4
// projectors placed inside them get 2 frames. The frames are not in mItems; the layout is the one
// place that knows them, and clearProjectors removes them through it.
void EdgeMultiMain::addEmptyCells()
{
    for (int row = 0; row < mRows; ++row) {
        for (int column = 0; column < mColumns; ++column) {
            if (cellWidget(row, column))
                continue;
            auto *cell = new QLabel(ui->scrollAreaWidgetContents);
            cell->setObjectName(QStringLiteral("emptyCell"));
            cell->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            cell->setFixedSize(mCellSize);
            cell->setStyleSheet(QStringLiteral("border: 1px solid %1;").arg(normalColour()));
            ui->gridLayout->addWidget(cell, row, column);
        }
    }
}

// Null for a free position and also for a layout item that holds no widget.
QWidget *EdgeMultiMain::cellWidget(int row, int column) const
{
    QLayoutItem *item = ui->gridLayout->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

void EdgeMultiMain::createProjectorItems(const QList<QTreeWidgetItem *> &items)
{
    for (int i = 0; i < items.size(); ++i) {
        QTreeWidgetItem *row = items.at(i);
        // Fills two columns from left to right: index 0 goes to row 0, column 0, index 1 to row 0,
        // column 1, and index 2 to row 1, column 0. The ip is read from column 1 of the tree row
        // and the name from column 2.
        addItem(newItem(row->text(1), row->text(2)), i / 2, i % 2);
    }
    if (!items.isEmpty()) {
        const int last = items.size() - 1;
        mColumns = last % 2;
        mRows = last / 2;
    }
    fitToView();
}

void EdgeMultiMain::clearProjectors()
{
    // takeAt hands the layout item over to the caller, who must delete it; the widget in it is a
    // separate object and is not deleted along with it. Deleting the widget later keeps an item
    // alive whose own signal may have led here.
    while (QLayoutItem *item = ui->gridLayout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // This round is for the items without a cell, which the layout does not know. Those with a
    // cell come by a second time, which Qt allows: repeated deleteLater calls still delete an
    // object once.
    for (EdgeMainItem *item : qAsConst(mItems)) {
        item->hide();
        item->deleteLater();
    }
    mItems.clear();
    // Until a projector is selected again, relayTargets is empty and the panel's values reach no
    // preview here.
    mSelected = nullptr;
}

void EdgeMultiMain::selectProjector(const QString &ip)
{
    // Reset first, so an ip that has no preview here ends with nothing selected and every frame in
    // the normal colour.
    mSelected = nullptr;
    for (EdgeMainItem *item : qAsConst(mItems)) {
        if (item->ip() == ip) {
            mSelected = item;
            item->setFrameColour(selectedColour(mTheme));
            item->markSelected();
        } else {
            item->setFrameColour(normalColour());
        }
    }
}

void EdgeMultiMain::renameProjector(const QString &ip, const QString &name)
{
    for (EdgeMainItem *item : qAsConst(mItems))
        if (item && item->ip() == ip)
            item->setProjectorName(name);
}

// An empty ip means the selected item, which may be null, so callers have to test the result in
// either case.
EdgeMainItem *EdgeMultiMain::getItemByIP(const QString &ip) const
{
    if (ip.isEmpty())
        return mSelected;
    for (EdgeMainItem *item : mItems) {
        if (item->ip() == ip)
            return item;
    }
    return nullptr;
}

void EdgeMultiMain::refreshStatus(const QString &ip, const QString &key, const QString &value)
{
    // Looks the previews up by object name, which newItem sets to the ip.
    for (EdgeMainItem *item : findChildren<EdgeMainItem *>(ip)) {
        // The value is the catalogue's text; the state code is the window's.
        if (key.contains(QLatin1String("Projector Status"))) {
            const PanelContext *host = &mHost->panelContext();
            const int code = host->registry->statusCode(ip);
            // Compared before setStatus overwrites the old code; afterwards the two would be equal
            // and the blend would not be applied again.
            const bool changed = code != item->status();
            item->setStatus(code);
            // Powered off or on again: the preview shows what the projector
            // now shows (dark, or its blend again), not what it showed before.
            if (changed && item->stateKnown()) {
                const QString blend =
                    normalizeCmdName(host->registry->catalogue().functionOfObject(QStringLiteral("comboboxEdgeBlend")));
                // Loads this one setting and not the whole set, as a change of state affects the
                // blend switch and leaves the stored widths and levels alone.
                applyBlendSwitch(item, Project::loadAdjustSettings(ip, {blend}).value(blend).value);
            }
        } else
            qDebug().noquote() << "EdgeMultiMain::refreshStatus(), " << '"' + key + '"' << "=" << '"' + value + '"';
    }
}

void EdgeMultiMain::clearStatus()
{
    for (EdgeMainItem *item : qAsConst(mItems))
        item->clearStatus();
}

namespace {
// The controls whose stored values a preview shows, in the order they are
// applied (an X before its Y).
const char *const kStoredControls[] = {
    "comboboxEdgeBlend",         "comboboxAlignPattern",     "sliderEB_WhiteTop",
    "sliderEB_WhiteRight",       "sliderEB_WhiteBottom",     "sliderEB_WhiteLeft",
    "sliderEB_BlackTop",         "sliderEB_BlackRight",      "sliderEB_BlackBottom",
    "sliderEB_BlackLeft",        "sliderEB_BlackTopLeftX",   "sliderEB_BlackTopLeftY",
    "sliderEB_BlackTopRightX",   "sliderEB_BlackTopRightY",  "sliderEB_BlackBottomLeftX",
    "sliderEB_BlackBottomLeftY", "sliderEB_BlackBottomRightX", "sliderEB_BlackBottomRightY",
    "sliderEB_GainRed",          "sliderEB_GainGreen",       "sliderEB_GainBlue"};
} // namespace

void EdgeMultiMain::updateGUI_FromProject()
{
    qDebug() << "[EdgeMultiMain]  updateGUI_FromProject";
    for (EdgeMainItem *item : qAsConst(mItems))
        applyStoredValues(item, false);
}

// The blend is shown as on when the stored number is not 0 and the projector is imaging. A stored
// text that starts with 2 on a projector in another state gives enabled false, while the mode
// passed along is still 2. Text without a leading number leaves the preview untouched.
void EdgeMultiMain::applyBlendSwitch(EdgeMainItem *item, const QString &stored)
{
    // A projector known not to be imaging shows nothing, blended or not: its
    // preview is dark, as its title says.
    int leading = 0;
    if (!EdgeBlend::leadingInteger(stored, &leading))
        return;
    const int status = mHost->panelContext().registry->statusCode(item->ip());
    item->slotEdgeBlendEnable_changed(leading != 0 && status == StateImaging, status, leading, 0, 0);
}

// With widthsOnly the four white widths alone are applied, which is what slotChangeDimensions
// needs after a new panel size; without it status, level mode and all listed controls follow.
void EdgeMultiMain::applyStoredValues(EdgeMainItem *item, bool widthsOnly)
{
    const PanelContext *host = &mHost->panelContext();
    QStringList itemNames;
    // The project stores values under the normalised function name, not the control's name. The
    // list is built in the order of kStoredControls, so index i means the same control in both.
    for (const char *name : kStoredControls)
        itemNames << normalizeCmdName(host->registry->catalogue().functionOfObject(QLatin1String(name)));

    const QString ip = item->ip();
    if (!widthsOnly) {
        item->setStatus(host->registry->statusCode(ip));
        // Whether the projector knows the command for a black corner decides the level mode: 1
        // with corners, 0 without.
        const bool corner = !host->registry->catalogue().cmdNameNotFoundByIP(QStringLiteral("sliderEB_BlackTopLeftX"), ip);
        item->slotLevelMode_changed(corner ? 1 : 0);
    }
    const QMap<QString, AdjustItem> stored = Project::loadAdjustSettings(ip, itemNames);
    qreal x = 0;
    for (int i = 0; i < int(sizeof(kStoredControls) / sizeof(kStoredControls[0])); ++i) {
        const QString name = QLatin1String(kStoredControls[i]);
        // A control with no stored value gives an empty text, which toInt turns into 0, so sliders
        // are set to 0 and do not keep an older value. The two combo boxes are read with
        // leadingInteger instead and are left alone when there is no number.
        const QString text = stored.value(itemNames.at(i)).value;
        const int v = text.toInt();
        int leading = 0;
        if (name == QLatin1String("sliderEB_WhiteTop")) {
            item->slotBlendTop(v, true);
        } else if (name == QLatin1String("sliderEB_WhiteRight")) {
            item->slotBlendRight(v, true);
        } else if (name == QLatin1String("sliderEB_WhiteBottom")) {
            item->slotBlendBottom(v, true);
        } else if (name == QLatin1String("sliderEB_WhiteLeft")) {
            item->slotBlendLeft(v, true);
        } else if (widthsOnly) {
            // Has to stand after the four widths and before the rest, as its place in the chain is
            // what separates them.
            continue;
        } else if (name == QLatin1String("comboboxEdgeBlend")) {
            applyBlendSwitch(item, text);
        } else if (name == QLatin1String("comboboxAlignPattern")) {
            if (EdgeBlend::leadingInteger(text, &leading))
                item->slotAlignPattern_changed(leading != 0);
        } else if (name == QLatin1String("sliderEB_BlackTop")) {
            item->slotLevelTop(v);
        } else if (name == QLatin1String("sliderEB_BlackRight")) {
            item->slotLevelRight(v);
        } else if (name == QLatin1String("sliderEB_BlackBottom")) {
            item->slotLevelBottom(v);
        } else if (name == QLatin1String("sliderEB_BlackLeft")) {
            item->slotLevelLeft(v);
        } else if (name.endsWith(QLatin1Char('X'))) {
            // Held until the next entry, the Y of the same corner, makes the point: 12 followed by
            // 8 gives QPointF(12, 8). An entry of kStoredControls moved between the two or a
            // swapped pair would combine the wrong numbers.
            x = v;
        } else if (name == QLatin1String("sliderEB_BlackTopLeftY")) {
            item->slotLevelTopLeft(QPointF(x, v));
        } else if (name == QLatin1String("sliderEB_BlackTopRightY")) {
            item->slotLevelTopRight(QPointF(x, v));
        } else if (name == QLatin1String("sliderEB_BlackBottomLeftY")) {
            item->slotLevelBottomLeft(QPointF(x, v));
        } else if (name == QLatin1String("sliderEB_BlackBottomRightY")) {
            item->slotLevelBottomRight(QPointF(x, v));
        } else if (name == QLatin1String("sliderEB_GainRed")) {
            item->slotGainRed(v);
        } else if (name == QLatin1String("sliderEB_GainGreen")) {
            item->slotGainGreen(v);
        } else if (name == QLatin1String("sliderEB_GainBlue")) {
            item->slotGainBlue(v);
        }
    }
}

void EdgeMultiMain::updateDbfGainGraphic()
{
    for (EdgeMainItem *item : qAsConst(mItems))
        item->showBlendGainPicture(EdgeMainWidget::loadBlendGainUIDrawing(item->ip()));
}

void EdgeMultiMain::updateDbfBiasGraphic()
{
    for (EdgeMainItem *item : qAsConst(mItems))
        item->showBlendBiasPicture(EdgeMainWidget::loadBlendBiasUIDrawing(item->ip()));
}

// --- relays to the selected item ---

void EdgeMultiMain::slotOpenProject_clicked()
{
    // Without this the new group would be added to the old one, in cells that are still taken.
    clearProjectors();
    loadLayout();
}

void EdgeMultiMain::slotChangeDimensions(const QString &ip, QSize dimensions)
{
    if (ip.isEmpty())
        return;
    // Kept even when no preview of this projector exists, because newItem looks here first when
    // one is built later.
    mPanelSizes.insert(ip, dimensions);
    for (EdgeMainItem *item : qAsConst(mItems)) {
        // An unchanged size is skipped, which spares the preview the loss of its widths and a read
        // of the project.
        if (item->ip() != ip || item->panelSize() == dimensions)
            continue;
        // A new panel size takes the preview's blend widths (they are
        // pixels of the old panel): the widths kept for the projector are
        // shown again, so that a preview of a blended projector never
        // turns plain white when its size is learned anew (a standby and
        // back, a read of its resolution).
        item->setPanelSize(dimensions.width(), dimensions.height());
        applyStoredValues(item, true);
    }
}

// One target at most, and none while nothing is selected, so a relayed value then has no effect in
// this view.
QVector<EdgeMainItem *> EdgeMultiMain::relayTargets() const
{
    if (mSelected)
        return {mSelected.data()};
    return {};
}

void EdgeMultiMain::slotUIServable_checked(QString sIP, int status, int ebMode, int DBFSetupMode, int curTaskPage)
{
    if (EdgeMainItem *item = getItemByIP(sIP))
        item->slotUIServable_checked(status, ebMode, DBFSetupMode, curTaskPage);
}

void EdgeMultiMain::slotEdgeBlendEnable_changed(QString sIP, bool enabled, int pjStatus, int ebMode,
                                                int DBFSetupMode, int curTaskPage)
{
    if (EdgeMainItem *item = getItemByIP(sIP))
        item->slotEdgeBlendEnable_changed(enabled, pjStatus, ebMode, DBFSetupMode, curTaskPage);
}

void EdgeMultiMain::slotChangeTheme(int theme)
{
    // Stored as well as passed on, because selectProjector picks the frame colour from it later.
    mTheme = theme;
    for (EdgeMainItem *item : qAsConst(mItems)) {
        item->slotChangeTheme(theme);
        if (mSelected && item->ip() == mSelected->ip())
            item->setFrameColour(selectedColour(theme));
    }
}

// --- zoom and events ---

QSize EdgeMultiMain::contentsMinimum() const
{
    // Width and height are taken separately, so the result may fit no single item exactly: hints
    // of 300 x 250 and 340 x 200 give 340 x 250. With no items it is 0 x 0 and sets no limit.
    QSize least(0, 0);
    for (EdgeMainItem *item : qAsConst(mItems)) {
        // A widget that has not been shown may not have its style and font yet, and its size hint
        // would be measured without them.
        item->ensurePolished();
        least = least.expandedTo(item->minimumSizeHint());
    }
    return least;
}

// mItemSize is left as it is, so the cells can return to the wished size once the items need less.
// A wish of 320 x 210 with items that need 340 x 250 gives cells of 340 x 250.
void EdgeMultiMain::applySize()
{
    // However small the view, a cell keeps the room its item's title and
    // preview need: below that the grid scrolls instead.
    mCellSize = mItemSize.expandedTo(contentsMinimum());
    // The layout covers the empty frames and the placed items; the loop after it also reaches
    // items that have no cell.
    for (int i = ui->gridLayout->count() - 1; i >= 0; --i) {
        if (QWidget *w = ui->gridLayout->itemAt(i)->widget())
            w->setFixedSize(mCellSize);
    }
    for (EdgeMainItem *item : qAsConst(mItems))
        item->setFixedSize(mCellSize);
}

void EdgeMultiMain::fitToView()
{
    mFit->fit();
    // New items may need more room than the cells had (the fit only calls
    // back when its size changes).
    applySize();
}

void EdgeMultiMain::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    const int angle = event->angleDelta().y();
    // From the base width of 640, ten steps up end at 1280 x 840 and five steps down at 320 x 210.
    // Beyond these the wheel changes nothing.
    if (angle > 0 && mItemSize.width() <= kMaxGrowWidth)
        mItemSize += kZoomStep;
    else if (angle < 0 && mItemSize.width() > kMinItemWidth)
        mItemSize -= kZoomStep;
    else
        return;
    mFit->setUserSized(true);
    // The zoom changes mItemSize without passing through the fit's callback, so the cells have to
    // be resized here.
    applySize();
    event->accept();
}

bool EdgeMultiMain::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl + wheel over the grid zooms the items instead of scrolling it.
    if (watched == ui->scrollArea->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Ctrl has to be the one modifier held; Ctrl + Shift goes on to the scroll area. Returning
        // true keeps the viewport from scrolling too, even when the zoom is already at its limit.
        if (wheel->modifiers() == Qt::ControlModifier) {
            wheelEvent(wheel);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EdgeMultiMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Items may have been added while the view was hidden, so the fit is repeated when it appears.
    fitToView();
}

void EdgeMultiMain::keyReleaseEvent(QKeyEvent *event)
{
    // An accepted key event goes no further, so the parent widgets do not see key releases from
    // this view.
    event->accept();
}

void EdgeMultiMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ui->gridLayout->update();
    update();
}

// mResizeCells is created last in the constructor, hence the test for null before it is used. The
// resizing is put off and not done here, because the size hints of the items are right only after
// the change has reached them.
void EdgeMultiMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(QCoreApplication::translate("EdgeMultiMain", "Form"));
    // What the items need follows their font and style, once every item has
    // taken the change in.
    if (mResizeCells
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::LanguageChange))
        mResizeCells->request();
    QWidget::changeEvent(event);
}
