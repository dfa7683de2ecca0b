#include "layout/LayoutWidget.h"
#include "widgets/HiddenLayouts.h"
#include "ui_LayoutWidget.h"

#include "common/ProgramDefaults.h"
#include "common/globals.h"
#include "layout/LayoutPreviewIconWidget.h"
#include "projectors/ProjectorListFile.h"
#include "registry/ProjectorRegistry.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// Grid positions beyond this are taken as damaged values and not shown, so
// that a stray number in the file cannot make the view build millions of cells.
constexpr int kMaxGridExtent = 100;


bool readCell(const QString &text, int *value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok)
        *value = v;
    return ok;
}

} // namespace

LayoutWidget::LayoutWidget(QWidget *parent) : QWidget(parent), ui(new Ui::LayoutWidget)
{
    ui->setupUi(this);
    updateEditIcon();
    // A wall's tiles show whole while the window has the room: the dock
    // grows for them (the projector list above gives up its empty rows).
    growDockWithContents(ui->scrollArea);
}

LayoutWidget::~LayoutWidget()
{
    delete ui;
}

void LayoutWidget::setStatusProvider(std::function<int(const QString &)> provider)
{
    mStatusProvider = std::move(provider);
}

void LayoutWidget::setResolutionProvider(std::function<QSize(const QString &)> provider)
{
    mResolutionProvider = std::move(provider);
}

void LayoutWidget::setCurrentGroupProvider(std::function<QString()> provider)
{
    mGroupProvider = std::move(provider);
}

void LayoutWidget::follow(ProjectorRegistry *registry)
{
    setStatusProvider([registry](const QString &ip) { return registry->statusCode(ip); });
    // A tile names the projector's panel as its model's catalogue gives it
    // (the size the views start from), not the signal on its input.
    setResolutionProvider(
        [registry](const QString &ip) { return registry->catalogue().getModelNativeResolution(ip); });
    setCurrentGroupProvider([registry] { return registry->currentGroup(); });
    connect(registry, &ProjectorRegistry::stateChanged, this, [this](const QString &ip, const QString &status) {
        refreshStatus(ip, QStringLiteral("Projector Status"), status);
        update();
    });
    connect(registry, &ProjectorRegistry::modelChanged, this, &LayoutWidget::updateTileResolution);
}

void LayoutWidget::setThemeProvider(std::function<int()> provider)
{
    mThemeProvider = std::move(provider);
}

void LayoutWidget::setProjectorFile(const QString &path)
{
    mProjectorFile = path;
}

QString LayoutWidget::projectorFile() const
{
    if (!mProjectorFile.isEmpty())
        return mProjectorFile;
    return projectDir + QStringLiteral("/Projectors.csv");
}

int LayoutWidget::statusOf(const QString &ip) const
{
    return mStatusProvider ? mStatusProvider(ip) : 6;
}

QSize LayoutWidget::resolutionOf(const QString &ip) const
{
    const QSize size = mResolutionProvider ? mResolutionProvider(ip) : QSize();
    return size.isValid() ? size : Defaults::PanelSize;
}

void LayoutWidget::updateEditIcon()
{
    const int theme = mTheme < 0 ? 0 : (mTheme > 2 ? 2 : mTheme);
    // The base style is a light one: the light theme's pictures, which stand
    // out from its grey as from the light theme's.
    static const char *const normal[] = {"layout_edit1_bb", "layout_edit1_wb", "layout_edit1_wb"};
    static const char *const disabled[] = {"layout_edit1_disabled_bb", "layout_edit1_disabled_wb",
                                           "layout_edit1_disabled_wb"};
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/%1.png").arg(QLatin1String(normal[theme])), QSize(),
                 QIcon::Normal);
    icon.addFile(QStringLiteral(":/images/%1.png").arg(QLatin1String(disabled[theme])), QSize(),
                 QIcon::Disabled);
    ui->toolButton_Edit->setIcon(icon);
    ui->toolButton_Edit->setIconSize(QSize(22, 22));
    ui->toolButton_Edit->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: 0px; }"));
}

QList<LayoutPreviewIconWidget *> LayoutWidget::tiles() const
{
    // Every tile is a child of the grid's widget (see tileParent); a search
    // through every descendant cost each status reply a walk over all tiles'
    // own labels.
    return ui->scrollAreaWidgetContents->findChildren<LayoutPreviewIconWidget *>(QString(),
                                                                                 Qt::FindDirectChildrenOnly);
}

// Tiles are made inside the widget that holds the grid: moving a styled
// widget to another parent restyles all of it again.
QWidget *LayoutWidget::tileParent()
{
    return ui->scrollAreaWidgetContents;
}

LayoutPreviewIconWidget *LayoutWidget::makeTile(const QString &ip, const QString &name)
{
    auto *tile = new LayoutPreviewIconWidget(tileParent());
    tile->setObjectName(ip);
    tile->setStatus(statusOf(ip));
    tile->setIP(ip);
    tile->setName(name);
    const QSize res = resolutionOf(ip);
    tile->setResolution(res.width(), res.height());
    tile->setFocusPolicy(Qt::ClickFocus);
    tile->slotChangeTheme(mThemeProvider ? mThemeProvider() : mTheme);
    connect(tile, &LayoutPreviewIconWidget::sigLayPrevIconClicked, this,
            &LayoutWidget::sigLayPrevIconClicked);
    connect(this, &LayoutWidget::sigTileTheme, tile, &LayoutPreviewIconWidget::slotChangeTheme);
    return tile;
}

void LayoutWidget::showSize(int columns, int rows)
{
    ui->label_HV->setText(QStringLiteral("V:%1     H:%2").arg(columns).arg(rows));
}

void LayoutWidget::loadLayout()
{
    const QString group = mGroupProvider ? mGroupProvider() : QString();

    QByteArray bytes;
    ProjectorListFile::readBytes(projectorFile(), &bytes); // unreadable reads as empty
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));

    // The counts come from the group row; -1 while the file has given none.
    int columns = -1;
    int rows = -1;
    QString section;
    QGridLayout *grid = ui->gridLayout_Prev;

    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(','));
        if (!f.at(0).isEmpty()) {
            section = f.at(0);
            if (section != group)
                continue;
            if (f.size() > 5) {
                int c = 0;
                int r = 0;
                if (readCell(f.at(4), &c) && readCell(f.at(5), &r)) {
                    columns = qBound(0, c, kMaxGridExtent);
                    rows = qBound(0, r, kMaxGridExtent);
                }
            } else {
                columns = 1;
                rows = 1;
            }
            continue;
        }
        if (section != group || f.size() <= 5)
            continue;
        int col = 0;
        int row = 0;
        if (!readCell(f.at(4), &col) || !readCell(f.at(5), &row))
            continue;
        if (col < 0 || row < 0 || col >= kMaxGridExtent || row >= kMaxGridExtent) {
            qDebug() << "LayoutWidget: cell out of range for" << f.at(2) << col << row;
            continue;
        }
        if (grid->itemAtPosition(row, col)) {
            qDebug() << "LayoutWidget: cell already taken for" << f.at(2) << col << row;
            continue;
        }
        LayoutPreviewIconWidget *tile = makeTile(f.value(2), f.value(3));
        grid->addWidget(tile, row, col, Qt::AlignCenter);
    }

    emit sigChangeIPGroup(group);

    // A group row without a readable size: the extent of the placed tiles.
    if (columns < 0 || rows < 0) {
        columns = grid->count() > 0 ? grid->columnCount() : 1;
        rows = grid->count() > 0 ? grid->rowCount() : 1;
    }
    mColumns = columns;
    mRows = rows;
    showSize(mColumns, mRows);
    qDebug() << "iLastCol 2:" << mColumns;
    qDebug() << "iLastRow 2:" << mRows;

    for (int c = 0; c < mColumns; ++c) {
        for (int r = 0; r < mRows; ++r) {
            if (grid->itemAtPosition(r, c))
                continue;
            auto *placeholder = new LayoutPreviewIconWidget(tileParent());
            placeholder->setFocusPolicy(Qt::NoFocus);
            grid->addWidget(placeholder, r, c, Qt::AlignCenter);
        }
    }
}

void LayoutWidget::buildTiles(const QList<QTreeWidgetItem *> &items)
{
    // The first tiles come at once, the rest a slice per pass of the event
    // loop: a wall's hundred tiles built in one go would hold the window.
    auto entries = std::make_shared<QVector<TileEntry>>();
    entries->reserve(items.size());
    for (const QTreeWidgetItem *item : items)
        entries->append(item ? TileEntry{true, item->text(1), item->text(2)} : TileEntry{});
    const int n = items.size();
    showSize(n > 1 ? 2 : n, n / 2 + n % 2);
    addTileSlice(entries, 0, ++mTileGeneration);
}

void LayoutWidget::addTileSlice(const std::shared_ptr<QVector<TileEntry>> &entries, int from, quint64 generation)
{
    if (generation != mTileGeneration)
        return; // cleared or rebuilt since
    // A slice ends after 16 tiles or once it took a few milliseconds,
    // whichever comes first, and holds one tile at least.
    constexpr int kTilesPerPass = 16;
    constexpr qint64 kPassBudgetNs = 4 * 1000 * 1000;
    QElapsedTimer clock;
    clock.start();
    QGridLayout *grid = ui->gridLayout_Prev;
    const int last = qMin(from + kTilesPerPass, int(entries->size()));
    int end = from;
    while (end < last) {
        const TileEntry &entry = entries->at(end++);
        if (!entry.present)
            continue;
        LayoutPreviewIconWidget *tile = makeTile(entry.ip, entry.name);
        grid->addWidget(tile, (end - 1) / 2, (end - 1) % 2, Qt::AlignCenter);
        // A tile added to a shown grid is otherwise shown by a call queued
        // for each: a slice's worth of them would run in one later pass.
        // Shown here, it is shown within this slice's budget, and the
        // queued call finds nothing left to do.
        if (tileParent()->isVisible())
            tile->show();
        if (clock.nsecsElapsed() >= kPassBudgetNs)
            break;
    }
    if (end < entries->size())
        QTimer::singleShot(0, this, [this, entries, end, generation] { addTileSlice(entries, end, generation); });
}

void LayoutWidget::clearTiles()
{
    ++mTileGeneration; // tiles still to come are not built
    // The tiles leave the view at once but are deleted later: a tile's own
    // click may be what led here.
    const QList<LayoutPreviewIconWidget *> all = tiles();
    for (LayoutPreviewIconWidget *tile : all) {
        ui->gridLayout_Prev->removeWidget(tile);
        tile->hide();
        tile->setParent(nullptr);
        tile->deleteLater();
    }
    // A grid layout never shrinks its row and column counts: start afresh so
    // that they describe the next grid only.
    QGridLayout *old = ui->gridLayout_Prev;
    auto *fresh = new QGridLayout;
    fresh->setObjectName(QStringLiteral("gridLayout_Prev"));
    fresh->setSpacing(old->spacing());
    fresh->setContentsMargins(old->contentsMargins());
    const int index = ui->verticalLayout_3->indexOf(old);
    ui->verticalLayout_3->removeItem(old);
    delete old;
    ui->verticalLayout_3->insertLayout(index < 0 ? 0 : index, fresh);
    ui->gridLayout_Prev = fresh;
}

void LayoutWidget::refreshStatus(const QString &ip, const QString &key, const QString &value)
{
    for (LayoutPreviewIconWidget *tile : tiles()) {
        if (tile->objectName() != ip)
            continue;
        if (key.contains(QLatin1String("Projector Status")))
            tile->setStatus(statusOf(ip));
        else
            qDebug() << "LayoutWidget::refreshStatus(), " << key << "=" << value;
    }
}

void LayoutWidget::updateTileResolution(const QString &ip)
{
    for (LayoutPreviewIconWidget *tile : tiles()) {
        if (tile->ip() != ip)
            continue;
        const QSize res = resolutionOf(ip);
        tile->setResolution(res.width(), res.height());
    }
}

void LayoutWidget::renameTile(const QString &ip, const QString &name)
{
    for (LayoutPreviewIconWidget *tile : tiles())
        if (tile->ip() == ip)
            tile->setName(name);
}

void LayoutWidget::selectTile(const QString &ip)
{
    for (LayoutPreviewIconWidget *tile : tiles())
        tile->setSelected(tile->objectName() == ip);
}

void LayoutWidget::resetTileStyles()
{
    for (LayoutPreviewIconWidget *tile : tiles())
        tile->resetStyle();
}

void LayoutWidget::setGroupName(const QString &name)
{
    if (ui->label_GroupName->text() != name)
        ui->label_GroupName->setText(name);
}

void LayoutWidget::setEditEnabled(bool enabled)
{
    ui->toolButton_Edit->setEnabled(enabled);
}

int LayoutWidget::gridColumnCount() const
{
    return ui->gridLayout_Prev->columnCount();
}

int LayoutWidget::gridRowCount() const
{
    return ui->gridLayout_Prev->rowCount();
}

void LayoutWidget::slotOpenProject_clicked()
{
    clearTiles();
    loadLayout();
}

void LayoutWidget::slotChangeTheme(int theme)
{
    mTheme = theme;
    updateEditIcon();
    emit sigTileTheme(theme);
}

void LayoutWidget::on_toolButton_Edit_clicked()
{
    emit sigLayoutEditClicked();
}

void LayoutWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        ui->toolButton_Edit->setToolTip(tr("Edit"));
        ui->toolButton_Edit->setAccessibleName(QString());
        ui->toolButton_Edit->setText(tr("Edit"));
    }
    QWidget::changeEvent(event);
}
