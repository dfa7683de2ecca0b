/*
 * Shows the mask views of a projector group as a grid of equally sized cells, with placeholders
 * where no view sits. Views move between two lists: mMaskViews for the present layout, placed or
 * parked, and mSaveMaskViews for those set aside by clearProjectors() and taken back by name and
 * IP. Placeholders are recycled in the same way between a used and a free list. A rebuild
 * therefore clears first, then fills the grid from the project file, a list of found projectors or
 * a given layout, and fits the cell size last.
 */
#include "masking/MaskLayoutWidget.h"

#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QTreeWidgetItem>
#include <QWheelEvent>

#include "common/globals.h"
#include "geometry/ViewModeButtons.h"
#include "masking/EmptyView.h"
#include "masking/MaskDrafts.h"
#include "masking/MaskView.h"
#include "masking/MaskingHost.h"
#include "widgets/CellGridFit.h"
#include "widgets/HiddenLayouts.h"
#include "projectors/ProjectorGroupGrid.h"
#include "ui_MaskLayoutWidget.h"

MaskLayoutWidget::MaskLayoutWidget(MaskingHost *host, QWidget *parent)
    : MaskPage(host, parent), ui(new Ui::MaskLayoutWidget)
{
    ui->setupUi(this);
    ui->scrollArea->viewport()->installEventFilter(this);
    applyToolBarStyle();
    // In a narrow view (a small window, wide docks) the tool bar scrolls
    // sideways: its buttons are never squeezed over one another.
    scrollStripSideways(ui->scrollArea_ToolBar);
    // The cells of a wall fit side by side in the view, as the other
    // tasks' grids do, whatever room the docks beside it leave.
    mFit = new CellGridFit(ui->scrollArea, ui->gridLayout, mItemSize, 320, [this](const QSize &size) {
        mItemSize = size;
        applyItemSize();
    }, this);
}

MaskLayoutWidget::~MaskLayoutWidget() { delete ui; }

QGridLayout *MaskLayoutWidget::grid() const { return ui->gridLayout; }
QGridLayout *MaskLayoutWidget::gridLayout() const { return ui->gridLayout; }
QScrollArea *MaskLayoutWidget::scroll() const { return ui->scrollArea; }
QAbstractButton *MaskLayoutWidget::singleButton() const { return ui->pushButton_Single; }
QAbstractButton *MaskLayoutWidget::multiButton() const { return ui->pushButton_Multi; }

// ---- looks ---------------------------------------------------------------------------------

void MaskLayoutWidget::applyToolBarStyle()
{
    // Both sheets are emptied before the shared styling, so that no rule of the former theme
    // carries over.
    ui->pushButton_Single->setStyleSheet(QString());
    ui->pushButton_Multi->setStyleSheet(QString());
    styleViewModeButtons(ui->pushButton_Multi, ui->pushButton_Single, mTheme);
    applyGroupButtonIcons();
}

void MaskLayoutWidget::applyGroupButtonIcons()
{
    // The three places take the normal, pressed and disabled picture, in that order. Themes 0 and
    // 1 have picture sets of their own; any other value uses the plain set.
    const QString sheet = QStringLiteral(
        "QToolButton {border: 0px;min-width: 24px;min-height: 24px;max-width: 24px;max-height: 24px;"
        "image: url(:/images/%1.png);}QToolButton:pressed  {image: url(:/images/%2.png); }"
        "QToolButton:disabled {image: url(:/images/%3.png); }");
    switch (mTheme) {
    case 0:
        ui->toolButton_GroupRead->setStyleSheet(sheet.arg("read1_bb", "read1_pressed", "read1_disabled_bb"));
        ui->toolButton_GroupWrite->setStyleSheet(sheet.arg("write1_bb", "write1_pressed", "write1_disabled_bb"));
        break;
    case 1:
        ui->toolButton_GroupRead->setStyleSheet(sheet.arg("read1_wb", "read1_pressed", "read1_disabled_wb"));
        ui->toolButton_GroupWrite->setStyleSheet(sheet.arg("write1_wb", "write1_pressed", "write1_disabled_wb"));
        break;
    default:
        ui->toolButton_GroupRead->setStyleSheet(sheet.arg("read", "read_hover", "read_disabled"));
        ui->toolButton_GroupWrite->setStyleSheet(sheet.arg("write", "write_hover", "write_disabled"));
        break;
    }
}

void MaskLayoutWidget::slotChangeTheme(int theme)
{
    mTheme = theme;
    applyToolBarStyle();
    // The views set aside are told as well; viewFor() puts them back into the grid without setting
    // a theme.
    for (MaskView *view : mMaskViews + mSaveMaskViews)
        view->slotChangeTheme(theme);
}

void MaskLayoutWidget::slotViewModeChanged()
{
    // This page is already the multi view, so a click on its button changes no page. It just puts
    // the check mark back, which theme 2 does without.
    if (mTheme != 2)
        ui->pushButton_Multi->setChecked(true);
}

void MaskLayoutWidget::on_pushButton_Multi_clicked() { slotViewModeChanged(); }
void MaskLayoutWidget::on_pushButton_Single_clicked() { emit sigChangeViewMode(); }
void MaskLayoutWidget::on_toolButton_GroupRead_clicked() { downloadMasks(); }
void MaskLayoutWidget::on_toolButton_GroupWrite_clicked() { uploadMasks(); }

void MaskLayoutWidget::slotSingleEditPoint_triggered(bool checked)
{
    // Without a selected view the toggle has no effect.
    if (MaskView *view = selectedView())
        view->setEditPoints(checked);
}

void MaskLayoutWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    MaskPage::changeEvent(event);
}

void MaskLayoutWidget::resizeEvent(QResizeEvent *event)
{
    ui->gridLayout->update();
    update();
    MaskPage::resizeEvent(event);
}

void MaskLayoutWidget::updateLayout() { ui->gridLayout->update(); }

void MaskLayoutWidget::wheelEvent(QWheelEvent *event)
{
    // Ctrl+wheel: the user sizes the cells from now on.
    if (event->modifiers() & Qt::ControlModifier)
        mFit->setUserSized(true);
    MaskPage::wheelEvent(event);
}

// ---- where views and placeholders sit ------------------------------------------------------

void MaskLayoutWidget::place(QWidget *widget, int row, int col)
{
    if (auto *view = qobject_cast<MaskView *>(widget))
        view->setTitleShown(true);
    // The size has to be set again here because park() shrinks a widget to nothing.
    widget->setFixedSize(mItemSize);
    ui->gridLayout->addWidget(widget, row, col);
    widget->show();
}

void MaskLayoutWidget::park(QWidget *widget)
{
    // Parking takes the widget out of the layout and out of sight but does not delete it or touch
    // a list. The caller decides which list it belongs to afterwards.
    ui->gridLayout->removeWidget(widget);
    widget->hide();
    widget->setFixedSize(0, 0);
}

void MaskLayoutWidget::applyItemSize()
{
    // This reaches just the widgets that sit in the grid. Parked ones are not in the layout and
    // keep their zero size until place() gives them the current one.
    for (int i = ui->gridLayout->count() - 1; i >= 0; --i)
        if (QWidget *w = ui->gridLayout->itemAt(i)->widget())
            w->setFixedSize(mItemSize);
}

EmptyView *MaskLayoutWidget::newEmptyView()
{
    // Made without a parent; adding it to the layout in place() gives it one.
    auto *empty = new EmptyView();
    empty->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    empty->setFixedSize(mItemSize);
    return empty;
}

void MaskLayoutWidget::addEmptyItem(int row, int col)
{
    qDebug().noquote() << "[MaskLayoutWidget] addEmptyItem: row = " << row << ", col = " << col
                       << ", mItemSize = " << mItemSize;
    // Placeholders are reused before a new one is made, so repeated layout changes do not pile up
    // widgets.
    EmptyView *empty = mFreeEmptyViews.isEmpty() ? newEmptyView() : mFreeEmptyViews.takeFirst();
    place(empty, row, col);
    mUsedEmptyViews.append(empty);
}

void MaskLayoutWidget::clearGridLayout()
{
    // Items are taken from the back so that the remaining indices stay valid. Deleting a layout
    // item does not delete its widget: the mask views live on, still visible and still in their
    // list, and the caller has to place or park them. The placeholders are parked below and become
    // free for reuse.
    for (int i = ui->gridLayout->count() - 1; i >= 0; --i) {
        QLayoutItem *item = ui->gridLayout->takeAt(i);
        delete item;
    }
    for (EmptyView *empty : qAsConst(mUsedEmptyViews)) {
        park(empty);
        mFreeEmptyViews.append(empty);
    }
    mUsedEmptyViews.clear();
}

void MaskLayoutWidget::clearProjectors()
{
    // The views are kept for a later createProjectors() rather than deleted, so their projectors
    // get the same objects back. They are parked before the grid is cleared because
    // clearGridLayout() hides just the placeholders.
    for (MaskView *view : qAsConst(mMaskViews)) {
        mSaveMaskViews.append(view);
        park(view);
    }
    clearGridLayout();
    mMaskViews.clear();
    ui->gridLayout->update();
}

bool MaskLayoutWidget::existMaskViewInLayoutProj(const LayoutProj &cell) const
{
    return findMaskViewByIP(cell.mIP) != nullptr;
}

bool MaskLayoutWidget::isInSaveMaskViews(const QString &name, const QString &ip) const
{
    // Name and IP must both match, the same test pullFromSaveMaskView() uses.
    for (MaskView *view : mSaveMaskViews)
        if (view->objectName() == name && view->projectorIP() == ip)
            return true;
    return false;
}

MaskView *MaskLayoutWidget::pullFromSaveMaskView(const QString &name, const QString &ip)
{
    for (int i = 0; i < mSaveMaskViews.size(); ++i) {
        MaskView *view = mSaveMaskViews.at(i);
        // The view leaves the list here, so the caller must put it into mMaskViews or dispose of
        // it; otherwise neither list knows it any more.
        if (view->objectName() == name && view->projectorIP() == ip)
            return mSaveMaskViews.takeAt(i);
    }
    return nullptr;
}

MaskView *MaskLayoutWidget::createGridView(const QString &objectName, const QString &ip)
{
    qDebug().noquote() << "create mask view: IP = " << ip;
    // The new view is in neither list yet; adding it to mMaskViews is left to the caller.
    MaskView *view = createMaskView(objectName, ip);
    view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    view->setFixedSize(mItemSize);
    return view;
}

MaskView *MaskLayoutWidget::viewFor(const QString &name, const QString &ip)
{
    // A view set aside is preferred to a new one. renameProjector() and changeProjectorIP() also
    // update views that are set aside, so this lookup still finds them under the new name or IP.
    MaskView *view = pullFromSaveMaskView(name, ip);
    return view ? view : createGridView(name, ip);
}

// ---- building the grid ---------------------------------------------------------------------

void MaskLayoutWidget::createProjectors()
{
    // Rebuilds the grid for the host's current group from the project's Projectors.csv. Views are
    // appended to mMaskViews without emptying it, so clearProjectors() has to run first, as
    // slotOpenProject_clicked() does; otherwise the views of the former group would stay in the
    // list.
    const QString group = mHost ? mHost->currentGroup() : QString();
    qDebug().noquote() << "MaskLayoutWidget: createProjectors (by Group), cur group = " << group;
    mProjectorLayout.clear();
    const ProjectorGroupGrid file =
        ProjectorGroupGridReader::groupGridOfFile(projectDir + QStringLiteral("/Projectors.csv"), group);
    if (file.sizeGiven) {
        mProjectorLayout.mGroup = group;
        mProjectorLayout.mCols = file.columns;
        mProjectorLayout.mRows = file.rows;
    }
    for (const ProjectorGridRow &row : file.projectors) {
        MaskView *view = viewFor(row.name, row.ip);
        mMaskViews.append(view);
        if (row.placed) {
            mProjectorLayout.addCell(row.ip, row.name, row.row, row.column);
            view->setGridPosition(row.row, row.column);
            place(view, row.row, row.column);
            view->redrawMask();
        } else {
            // A projector without a place in the grid still gets a view, parked at position -1,
            // -1. It stays in mMaskViews, so selecting, renaming or removing it by IP works as for
            // the others.
            view->setGridPosition(-1, -1);
            park(view);
        }
    }
    for (int r = 0; r < mProjectorLayout.mRows; ++r) {
        for (int c = 0; c < mProjectorLayout.mCols; ++c) {
            // Whatever position the loop above left free gets a placeholder, which keeps the rows
            // and columns of the wall visible.
            if (ui->gridLayout->itemAtPosition(r, c))
                continue;
            addEmptyItem(r, c);
            if (mProjectorLayout.hasCellAt(r, c))
                mProjectorLayout.setVacantAt(r, c);
        }
    }
    applyItemSize();
    mFit->fit();
    update();
}

void MaskLayoutWidget::createProjectors(const QList<QTreeWidgetItem *> &items)
{
    // Lays out found projectors two to a row in list order. The text of the items' column 1 serves
    // as both name and IP, and a null item counts as an empty text. No placeholders are added, so
    // an odd count leaves the last position bare. As with the group version, mMaskViews must have
    // been cleared before.
    qDebug().noquote() << "MaskLayoutWidget: createProjectors (by FOUND), lItems count = " << items.size();
    mProjectorLayout.clear();
    int lastRow = -1;
    for (int i = 0; i < items.size(); ++i) {
        const QString text = items.at(i) ? items.at(i)->text(1) : QString();
        const int row = i / 2, col = i % 2;
        mProjectorLayout.addCell(text, text, row, col);
        MaskView *view = viewFor(text, text);
        mMaskViews.append(view);
        view->setGridPosition(row, col);
        place(view, row, col);
        view->redrawMask();
        lastRow = row;
    }
    // Five items end in row 2, which gives 3 rows and 2 columns; a single item gives 1 by 1. An
    // empty list also gives 1 by 1, so the layout does not end up with zero rows or columns.
    mProjectorLayout.mRows = items.isEmpty() ? 1 : lastRow + 1;
    mProjectorLayout.mCols = items.size() >= 2 ? 2 : 1;
    applyItemSize();
    mFit->fit();
    update();
}

void MaskLayoutWidget::updateMaskLayout(ProjectorLayout &layout)
{
    // Rearranges the existing views to match the given layout instead of rebuilding them. The grid
    // is emptied, missing views are made, each view in mMaskViews is placed or parked, and the
    // gaps are filled. The layout is also written to: cells that end up without a view are marked
    // vacant in the caller's object.
    qDebug().noquote() << "updateMaskLayout:"
                       << "LayoutProjInfo: rows = " << layout.mRows << ", cols = " << layout.mCols
                       << ", group = " << layout.mGroup << ", size = " << layout.mLayoutProjs.size()
                       << ", mask view size = " << mMaskViews.size();
    clearGridLayout();
    for (const LayoutProj &cell : qAsConst(layout.mLayoutProjs)) {
        // A cell with no IP needs no view, and one whose projector already has a view, in the grid
        // or set aside, must not get a second.
        if (cell.mIP.isEmpty() || existMaskViewInLayoutProj(cell) || isInSaveMaskViews(cell.mName, cell.mIP))
            continue;
        mMaskViews.append(createGridView(cell.mName, cell.mIP));
    }
    qDebug().noquote() << "Mask view size = " << mMaskViews.size()
                       << "Empty view size (free) = " << mFreeEmptyViews.size()
                       << "Empty view size (used) = " << mUsedEmptyViews.size();
    for (MaskView *view : qAsConst(mMaskViews)) {
        // A view that has no IP is looked up by its object name, which is then compared with the
        // IP of the cells.
        const QString key = view->projectorIP().isEmpty() ? view->objectName() : view->projectorIP();
        const LayoutProj *found = nullptr;
        for (const LayoutProj &cell : qAsConst(layout.mLayoutProjs)) {
            if (cell.mIP == key) {
                // The pointer refers to an element inside the layout's list. It stays valid
                // because the list is read through qAsConst, which prevents a detach, and is not
                // changed until this loop over the views has ended.
                found = &cell;
                break;
            }
        }
        if (found) {
            view->setGridPosition(found->mRow, found->mCol);
            place(view, found->mRow, found->mCol);
            qDebug().noquote() << "mv.2 " << view->objectName() << " set size = " << view->size()
                               << ", row = " << found->mRow << ", col = " << found->mCol;
        } else {
            // A view with no cell in this layout is hidden but stays in mMaskViews, so a later
            // layout can place it again with its object unchanged.
            park(view);
            qDebug().noquote() << "mv.1 " << view->objectName() << " set size = " << view->size();
        }
    }
    for (int r = 0; r < layout.mRows; ++r) {
        for (int c = 0; c < layout.mCols; ++c) {
            if (ui->gridLayout->itemAtPosition(r, c))
                continue;
            qDebug().noquote() << "addEmptyItem: row = " << r << ", col = " << c;
            addEmptyItem(r, c);
            layout.setVacantAt(r, c);
        }
    }
    ui->gridLayout->update();
    // Copied after the gaps were marked, so the page's own layout knows the vacant cells too.
    mProjectorLayout = layout;
    mFit->fit();
}

// ---- selection -----------------------------------------------------------------------------

void MaskLayoutWidget::selectProjector(const QString &sIP)
{
    // While the page is hidden a selection is ignored and the current view stays as it is. init()
    // has no such test and can set the selection beforehand.
    if (!isVisible())
        return;
    qDebug().noquote() << "MaskLayoutWidget: selectProjector, sIP = " << sIP
                       << ", mMaskViews count = " << mMaskViews.size();
    bool matched = false;
    for (MaskView *view : qAsConst(mMaskViews)) {
        qDebug().noquote() << "mv projIP = " << view->projectorIP() << ", objname = " << view->objectName();
        if (view->projectorIP() == sIP) {
            view->setHighlighted(true);
            setCurrent(view);
            updateCommonByView(view);
            matched = true;
        } else {
            // The loop goes on after a match because the other views must lose their highlight.
            view->setHighlighted(false);
        }
    }
    if (!matched) {
        qDebug() << "Not found view: set mCurMaskView = nullptr";
        // An IP that no view has clears the selection, so later actions do not go to the view
        // selected before.
        setCurrent(nullptr);
    }
    update();
}

void MaskLayoutWidget::init(const QString &sIP)
{
    qDebug().noquote() << "[MaskLayoutWidget] init" << ", selectedIP = " << sIP;
    bool matched = false;
    for (MaskView *view : qAsConst(mMaskViews)) {
        // Each view is prepared whether or not it is the selected one. Unlike selectProjector(),
        // this does not call updateCommonByView() for the match.
        view->prepareView();
        if (view->projectorIP() == sIP) {
            view->setHighlighted(true);
            setCurrent(view);
            matched = true;
        } else {
            view->setHighlighted(false);
        }
    }
    if (!matched) {
        qDebug() << "Not found view: set mCurMaskView = nullptr";
        setCurrent(nullptr);
    }
}

void MaskLayoutWidget::slotOpenProject_clicked()
{
    // The order matters: the old views are set aside first so that creating can take them back,
    // and the slots are restored last, when the views exist.
    clearProjectors();
    createProjectors();
    restoreMaskingSlots();
}

void MaskLayoutWidget::logCellSize(MaskView *view)
{
    qDebug().noquote() << "cell Size = " << ui->gridLayout->cellRect(view->row(), view->col()).size()
                       << ", cnt = " << ui->gridLayout->columnCount();
}

// ---- projector changes -----------------------------------------------------------------------

MaskView *MaskLayoutWidget::anyViewOf(const QString &ip) const
{
    // The views set aside are searched first, then those of the present layout, parked ones
    // included. The first match wins.
    for (const QList<MaskView *> *list : {&mSaveMaskViews, &mMaskViews}) {
        for (MaskView *view : *list) {
            if (view->projectorIP() == ip)
                return view;
        }
    }
    return nullptr;
}

void MaskLayoutWidget::renameProjector(const QString &ip, const QString &newName)
{
    if (MaskView *view = anyViewOf(ip))
        view->setObjectName(newName);
}

void MaskLayoutWidget::changeProjectorIP(const QString &oldIP, const QString &newIP)
{
    if (MaskView *view = anyViewOf(oldIP))
        view->setProjectorIP(newIP);
}

void MaskLayoutWidget::removeProjector(const QString &name, const QString &ip)
{
    // The view may be set aside or in the present layout. Pulling it already takes it out of the
    // first list; in the second it is just looked up here and removed further down.
    MaskView *view = pullFromSaveMaskView(name, ip);
    if (!view) {
        for (MaskView *v : qAsConst(mMaskViews)) {
            if (v->objectName() == name && v->projectorIP() == ip) {
                view = v;
                break;
            }
        }
    }
    if (!view)
        return;
    // The draft belongs to the window's store and not to the view, so deleting the view would
    // leave it behind, and a projector added later under the same IP would be given the old mask.
    MaskDrafts::of(mHost, this)->drop(ip);
    ui->gridLayout->removeWidget(view);
    view->hide();
    mMaskViews.removeAll(view);
    mProjectorLayout.setVacant(ip, name);
    // The current view must be forgotten before the object goes, or the pointer would dangle.
    if (mCurMaskView == view)
        mCurMaskView = nullptr;
    // Only the page's own connections go: the view's other listeners (the
    // style sheet's caches among them) must still hear of its end.
    disconnect(view, nullptr, this, nullptr);
    // Deletion waits for the event loop, so code of the view that is still on the call stack can
    // finish.
    view->deleteLater();
    ui->gridLayout->update();
    // Announced last, when the lists, the layout and the current view no longer refer to the
    // projector.
    emit sigProjectorRemoved(ip);
}

MaskView *MaskLayoutWidget::firstView()
{
    // The search goes row by row from the top left, so the first view is the one seen first in the
    // grid, not the first in mMaskViews. Parked views do not count as they hold no position inside
    // the grid.
    for (int r = 0; r < mProjectorLayout.mRows; ++r) {
        for (int c = 0; c < mProjectorLayout.mCols; ++c) {
            if (MaskView *view = findMaskViewAt(r, c))
                return view;
        }
    }
    return nullptr;
}

bool MaskLayoutWidget::selectFirstView()
{
    MaskView *view = firstView();
    if (!view)
        return false;
    // Selecting goes through the click slot, so it takes the same path as a click on that view.
    slotMaskViewClicked(view->row(), view->col());
    return true;
}

void MaskLayoutWidget::removeProjectors(const QStringList &names, const QStringList &ips)
{
    // Names and IPs belong together by index; if the lists differ in length, the surplus entries
    // of the longer one are ignored.
    for (int i = 0; i < ips.size() && i < names.size(); ++i)
        removeProjector(names.at(i), ips.at(i));
}
