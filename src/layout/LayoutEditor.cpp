/*
 * Lets the user arrange the projectors of one group in a grid and writes the result back to the
 * projector list file. The file's rows are split into projectors with a usable cell, which fill
 * the grid, and the rest, which wait in a list. Dragging an entry onto a cell, removing one from a
 * cell or shrinking the grid moves projectors between the two. The widgets hold the edited state,
 * and mColumns and mRows hold the grid size that the spin boxes are compared with. Saving reads
 * the file again and changes only the rows of this group.
 */
#include "layout/LayoutEditor.h"
#include "ui_LayoutEditor.h"

#include "layout/LayoutEditorProjWidget.h"
#include "projectors/ProjectorListFile.h"
#include "widgets/CMsgBox.h"
#include "widgets/ChildSignals.h"
#include "widgets/CTitlebar.h"
#include "widgets/DialogTitlebar.h"

#include <QDebug>
#include <QDrag>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QToolButton>

namespace {

// Leaves *value untouched when the text is no integer, which includes empty text, so callers set a
// default first.
bool readInt(const QString &text, int *value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (ok)
        *value = v;
    return ok;
}

// Without Qt::ItemIsDropEnabled an entry cannot be dropped onto another one and become its child;
// the code looks at top-level entries only.
constexpr Qt::ItemFlags kEntryFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;

} // namespace

LayoutEditor::LayoutEditor(QWidget *parent) : CDialog(parent), ui(new Ui::LayoutEditor)
{
    ui->setupUi(this);
    // The cells' look, parsed once here instead of once per cell (a wall has
    // a hundred of them).
    setStyleSheet(QStringLiteral("LayoutEditorProjWidget QFrame#frame { border: 1px solid #828282; }\n"
                                 "LayoutEditorProjWidget QPushButton#pushButton_Remove "
                                 "{ background: transparent; border: 0px; }"));

    mTitleBar = attachDialogTitlebar(this, ui->frameTitlebar);
    mTitleBar->setMinButtonVisible(false);
    mTitleBar->setMaxButtonVisible(true);
    // The title bar is attached after setupUi(), when the connection of slots by name has already
    // run, so its close button is connected by hand.
    if (auto *close = titlebarCloseButton(mTitleBar))
        connect(close, &QToolButton::clicked, this, &LayoutEditor::on_btnCloseWin_clicked);

    ui->splitter->setStretchFactor(1, 4);
    ui->splitter->setSizes({280, 640});
    // Mouse events of an item view arrive at its viewport, not at the view itself, so the filter
    // that starts the drags sits there.
    ui->treeWidget->viewport()->installEventFilter(this);

    // The form's own size grip is off; this one sits at the bottom right of
    // the visible panel.
    auto *grip = new QSizeGrip(ui->frameRadius);
    grip->setObjectName(QStringLiteral("sizeGrip"));
    ui->horizontalLayout_Buttons->addWidget(grip, 0, Qt::AlignBottom | Qt::AlignRight);
    ui->horizontalLayout_Buttons->setContentsMargins(12, 0, 2, 2);

    // The hint stays while the list holds projectors without a cell.
    QAbstractItemModel *list = ui->treeWidget->model();
    // Runs on every change of the list's model; clear() reports a reset rather than removed rows,
    // hence the third connection.
    auto updateHint = [this] { ui->labelDragHint->setVisible(ui->treeWidget->topLevelItemCount() > 0); };
    connect(list, &QAbstractItemModel::rowsInserted, this, updateHint);
    connect(list, &QAbstractItemModel::rowsRemoved, this, updateHint);
    connect(list, &QAbstractItemModel::modelReset, this, updateHint);
    updateHint();

    // With tracking on, typing 12 would first report 1, and the grid would shrink to one line and
    // push its projectors into the list before the 2 arrives.
    ui->spinBoxCol->setKeyboardTracking(false);
    ui->spinBoxRow->setKeyboardTracking(false);
    // Stays off until a drop, a removal or an accepted size change.
    ui->pushButtonSave->setEnabled(false);
}

LayoutEditor::~LayoutEditor()
{
    // The list empties itself while it goes: the hint is left alone then.
    disconnectFromDescendants(this);
    delete ui;
}

// Blocks until the dialog closes and reads the results while its widgets still exist. Size and
// cells are those on screen, after a cancel as well, so callers need outcome.saved to tell whether
// they were written.
LayoutEditorOutcome LayoutEditor::run(QWidget *parent, const QString &projectorFile, const QString &group)
{
    LayoutEditor editor(parent);
    editor.setFilePath(projectorFile);
    editor.setGroup(group);
    editor.exec();
    LayoutEditorOutcome outcome;
    outcome.rows = editor.rows();
    outcome.cols = editor.columns();
    outcome.saved = editor.isSaved();
    outcome.cells = editor.cells();
    return outcome;
}

// Only stores the path. It has to come before setGroup(), which reads the file at once.
void LayoutEditor::setFilePath(const QString &path)
{
    mFilePath = path;
}

// Loads the group in a fixed order: analyse() sorts the rows into mPlaced and mUnplaced, from
// which the list and the grid are then filled. A missing or unreadable file gives no rows and ends
// in an empty list and a single empty cell.
void LayoutEditor::setGroup(const QString &group)
{
    mGroup = group;
    ui->labelGroup->setText(group);
    QList<Row> rows;
    const ReadResult result = readFile(&rows);
    // Remembered for saving, which refuses to replace a file that was read here and has vanished
    // since.
    mFileWasRead = result == ReadResult::Ok;
    analyse(rows);
    loadUnplacedList();
    buildGrid();
}

// Splits the file into rows and gives each the group of the last group row above it. A damaged
// file still delivers the rows before the NUL byte, so it can be shown although saving refuses it.
// `error` may be null.
LayoutEditor::ReadResult LayoutEditor::readFile(QList<Row> *rows, QString *error) const
{
    rows->clear();
    QByteArray bytes;
    const ProjectorListFile::ReadStatus status = ProjectorListFile::readBytes(mFilePath, &bytes, error);
    if (status == ProjectorListFile::ReadMissing)
        return ReadResult::Missing;
    if (status == ProjectorListFile::ReadFailed)
        return ReadResult::Failed;

    // The text ends at the first NUL byte; what follows it is unreadable.
    ReadResult result = ReadResult::Ok;
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) {
        bytes.truncate(nul);
        result = ReadResult::Damaged;
        if (error)
            *error = tr("The file holds unreadable data.");
    }

    const QList<QByteArray> lines = bytes.split('\n');
    QString current;
    // Starts at 1 because the first line is the header, which saving writes anew.
    for (int i = 1; i < lines.size(); ++i) {
        // Trimming removes a carriage return and also the leading space of a projector row: "
        // ,1,..." becomes ",1,...", whose empty first field marks it as no group row.
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        Row row;
        row.raw = line;
        // The fields are kept twice: as bytes for writing back unchanged, and decoded below for
        // comparing and showing.
        row.rawFields = line.split(',');
        row.line = QString::fromUtf8(line);
        row.fields = row.line.split(QLatin1Char(','));
        row.isGroupRow = !row.fields.at(0).isEmpty();
        if (row.isGroupRow)
            current = row.fields.at(0);
        row.group = current;
        rows->append(row);
    }
    return result;
}

// Takes two passes, because the grid size must be known before a projector's cell can be checked
// against it. If the group row occurs more than once, the last one with two readable numbers sets
// the size.
void LayoutEditor::analyse(const QList<Row> &rows)
{
    mPlaced.clear();
    mUnplaced.clear();
    mSizeFound = false;
    mFileColumns = 0;
    mFileRows = 0;

    for (const Row &row : rows) {
        if (row.group != mGroup || !row.isGroupRow)
            continue;
        int c = 0;
        int r = 0;
        if (readInt(row.field(4), &c) && readInt(row.field(5), &r)) {
            // The spin boxes hold 1 to 100.
            mFileColumns = qBound(1, c, kMaxCells);
            mFileRows = qBound(1, r, kMaxCells);
            mSizeFound = true;
        }
    }

    QSet<quint64> taken;
    for (const Row &row : rows) {
        if (row.group != mGroup || row.isGroupRow)
            continue;
        const QString ip = row.field(2);
        const QString name = row.field(3);
        int c = 0;
        int r = 0;
        // Both numbers are needed; a projector with only a column goes to the list.
        bool placed = readInt(row.field(4), &c) && readInt(row.field(5), &r);
        // A cell outside the grid, or one that another projector already
        // holds, cannot be shown: that projector goes to the list instead.
        if (placed && (c < 0 || r < 0 || c >= kMaxCells || r >= kMaxCells))
            placed = false;
        // Cells count from 0, so in a grid of 4 columns the last valid column is 3. Without a size
        // in the file only the general limit above applies.
        if (placed && mSizeFound && (c >= mFileColumns || r >= mFileRows))
            placed = false;
        // Packs row and column into one number, the row in the upper 32 bits: row 2, column 3
        // becomes 0x200000003. Negative values have already cleared `placed`, so their keys are
        // not used.
        const quint64 key = (quint64(quint32(r)) << 32) | quint32(c);
        if (placed && taken.contains(key))
            placed = false;
        if (placed) {
            // The first projector in file order keeps a cell that several claim.
            taken.insert(key);
            mPlaced.append({ip, name, c, r});
        } else {
            if (!row.field(4).isEmpty() || !row.field(5).isEmpty())
                qDebug() << "LayoutEditor: no usable cell for" << ip << row.field(4) << row.field(5);
            mUnplaced.append(qMakePair(ip, name));
        }
    }
}

// Column 1 holds the address and column 2 the name; dragging and dropping read them from there.
// The tree given as parent owns the item and appends it.
void LayoutEditor::addListEntry(const QString &ip, const QString &name)
{
    auto *item = new QTreeWidgetItem(ui->treeWidget, QStringList{QString(), ip, name, QString(), QString()});
    item->setFlags(kEntryFlags);
}

void LayoutEditor::loadUnplacedList()
{
    ui->treeWidget->header()->hide();
    ui->treeWidget->clear();
    for (const auto &entry : qAsConst(mUnplaced))
        addListEntry(entry.first, entry.second);
    ui->treeWidget->setRootIsDecorated(false);
    ui->treeWidget->setAnimated(true);
    ui->treeWidget->expandAll();
    // The minimum has to go first, or the header would not let the unused column 0 shrink to
    // nothing.
    ui->treeWidget->header()->setMinimumSectionSize(0);
    ui->treeWidget->setColumnWidth(0, 0);
    ui->treeWidget->setColumnWidth(1, 120);
    ui->treeWidget->setColumnWidth(2, 120);
    ui->treeWidget->setDragEnabled(true);
    ui->treeWidget->viewport()->setAcceptDrops(true);
    ui->treeWidget->setDropIndicatorShown(true);
    ui->treeWidget->setDragDropMode(QAbstractItemView::InternalMove);
}

// Each new cell has to pass through here, or the editor would not hear of drops on it and removals
// from it.
void LayoutEditor::connectCell(LayoutEditorProjWidget *cell)
{
    connect(cell, &LayoutEditorProjWidget::sigDropped, this, &LayoutEditor::slotGridDropped);
    connect(cell, &LayoutEditorProjWidget::sigRemoved, this, &LayoutEditor::slotGridRemoved);
}

// Adds the placed projectors first, then settles the size, then fills the gaps with empty cells.
// Nothing is cleared, so the layout must be empty on entry.
void LayoutEditor::buildGrid()
{
    // Setting the spin boxes below would otherwise run their slots, which enable Save and resize a
    // grid that is still being built.
    const QSignalBlocker blockCol(ui->spinBoxCol);
    const QSignalBlocker blockRow(ui->spinBoxRow);

    for (const Placed &p : qAsConst(mPlaced)) {
        auto *cell = new LayoutEditorProjWidget(ui->scrollAreaWidgetContents);
        // The object name carries the address because saving finds a projector's cell by it.
        cell->setObjectName(p.ip);
        cell->setIP(p.ip);
        cell->setName(p.name);
        cell->setColumn(p.col);
        cell->setRow(p.row);
        cell->updatePosition();
        ui->gridLayout->addWidget(cell, p.row, p.col, Qt::AlignCenter);
        connectCell(cell);
    }
    if (ui->gridLayout->count() == 0)
        addEmptyCell(0, 0);

    if (mSizeFound) {
        mColumns = mFileColumns;
        mRows = mFileRows;
    } else {
        // With no size in the file, the outermost cells decide: a projector at column 2, row 1 as
        // the farthest one gives 3 columns and 2 rows.
        mColumns = ui->gridLayout->columnCount();
        mRows = ui->gridLayout->rowCount();
    }
    ui->spinBoxCol->setValue(mColumns);
    ui->spinBoxRow->setValue(mRows);

    for (int c = 0; c < mColumns; ++c)
        for (int r = 0; r < mRows; ++r)
            if (!ui->gridLayout->itemAtPosition(r, c))
                addEmptyCell(c, r);
}

void LayoutEditor::addEmptyCell(int column, int row)
{
    // Made inside the grid's widget: moving a styled widget to another
    // parent restyles all of it again.
    auto *cell = new LayoutEditorProjWidget(ui->scrollAreaWidgetContents);
    // The cell's own position must match its place in the layout: saving and cells() read the
    // former, cellAt() goes by the latter.
    cell->setColumn(column);
    cell->setRow(row);
    cell->updatePosition();
    ui->gridLayout->addWidget(cell, row, column, Qt::AlignCenter);
    connectCell(cell);
}

// Takes the column first, while QGridLayout takes the row first. Gives null for a negative or
// vacant position, so callers must check.
LayoutEditorProjWidget *LayoutEditor::cellAt(int column, int row) const
{
    if (column < 0 || row < 0)
        return nullptr;
    QLayoutItem *item = ui->gridLayout->itemAtPosition(row, column);
    return item ? qobject_cast<LayoutEditorProjWidget *>(item->widget()) : nullptr;
}

// Lists the cells row by row, left to right, including those without a projector, whose address is
// empty.
QList<LayoutCellInfo> LayoutEditor::cells() const
{
    QList<LayoutCellInfo> out;
    for (int r = 0; r < mRows; ++r) {
        for (int c = 0; c < mColumns; ++c) {
            const LayoutEditorProjWidget *cell = cellAt(c, r);
            if (!cell)
                continue;
            LayoutCellInfo info;
            info.ip = cell->ip();
            info.name = cell->name();
            info.col = cell->column();
            info.row = cell->row();
            out.append(info);
        }
    }
    return out;
}

bool LayoutEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->treeWidget->viewport() && event->type() == QEvent::MouseMove) {
        auto *move = static_cast<QMouseEvent *>(event);
        QTreeWidgetItem *current = ui->treeWidget->currentItem();
        // A drag starts at the first move with the left button held and takes the list's current
        // entry.
        if ((move->buttons() & Qt::LeftButton) && current) {
            auto *drag = new QDrag(this);
            auto *mime = new QMimeData;
            mime->setText(current->text(1));
            drag->setMimeData(mime);
            // Blocks until the drop is over. The drop may delete the entry in slotGridDropped(),
            // so `current` must not be used after this line.
            drag->exec(Qt::MoveAction);
            // The list would otherwise start a drag of its own with the
            // button that has meanwhile been released.
            return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}

// Moves a list entry into a cell. If the cell is taken, the two trade places: dropping A on a cell
// with B leaves A in the cell and B in A's list entry. Save is enabled only once both cell and
// entry are found.
void LayoutEditor::slotGridDropped(QString fromIP, QString toIP, QString wgtProjName, int col, int row)
{
    if (fromIP.isEmpty())
        return;
    LayoutEditorProjWidget *cell = cellAt(col, row);
    if (!cell)
        return;

    // The dragged entry: the list's current one, or the one with that address.
    QTreeWidgetItem *entry = ui->treeWidget->currentItem();
    if (!entry || entry->text(1) != fromIP) {
        entry = nullptr;
        for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
            if (ui->treeWidget->topLevelItem(i)->text(1) == fromIP) {
                entry = ui->treeWidget->topLevelItem(i);
                break;
            }
        }
    }
    if (!entry) {
        qDebug() << "LayoutEditor: dropped address not in the list:" << fromIP;
        return;
    }
    ui->pushButtonSave->setEnabled(true);
    // Copied now, because the entry is overwritten or deleted next.
    const QString name = entry->text(2);

    if (!cell->ip().isEmpty()) {
        entry->setText(1, toIP);
        entry->setText(2, wgtProjName);
    } else {
        delete entry;
    }
    // Object name and address change together, since saving looks the cell up by name.
    cell->setObjectName(fromIP);
    cell->setIP(fromIP);
    cell->setName(name);
}

// Empties the cell but leaves it in the grid as a place for later drops. The list entry is made
// first, while the cell still knows its projector.
void LayoutEditor::slotGridRemoved(int col, int row)
{
    LayoutEditorProjWidget *cell = cellAt(col, row);
    if (!cell || cell->ip().isEmpty())
        return;
    ui->pushButtonSave->setEnabled(true);
    addListEntry(cell->ip(), cell->name());
    cell->setIP(QString());
    cell->setObjectName(QString());
    cell->setName(QString());
}

// Grows or shrinks the grid along one direction to `value` lines (columns
// or rows): new positions get empty cells, removed cells hand their
// projector back to the list.
void LayoutEditor::resizeGrid(Qt::Orientation along, int value)
{
    const bool byColumn = along == Qt::Horizontal;
    // A reference, so that the assignment at the end updates mColumns or mRows itself.
    int &count = byColumn ? mColumns : mRows;
    const int across = byColumn ? ui->spinBoxRow->value() : ui->spinBoxCol->value();
    if (value > count) {
        // From 3 to 5 columns with 2 rows this visits columns 3 and 4 and adds four cells.
        for (int i = count; i < value; ++i)
            for (int j = 0; j < across; ++j) {
                const int c = byColumn ? i : j;
                const int r = byColumn ? j : i;
                if (!cellAt(c, r))
                    addEmptyCell(c, r);
            }
    } else if (value < count) {
        // Works from the outer edge inwards: from 5 to 3 columns it clears column 4, then 3.
        for (int i = count - 1; i >= value; --i) {
            for (int j = 0; j < across; ++j) {
                QLayoutItem *item = byColumn ? ui->gridLayout->itemAtPosition(j, i)
                                             : ui->gridLayout->itemAtPosition(i, j);
                if (!item)
                    continue;
                auto *cell = qobject_cast<LayoutEditorProjWidget *>(item->widget());
                if (cell && !cell->ip().isEmpty())
                    addListEntry(cell->ip(), cell->name());
                // removeItem() hands the item back without deleting it, and the item does not own
                // its widget, so both are deleted here. A cell left alive would still be found by
                // the search in on_pushButtonSave_clicked().
                ui->gridLayout->removeItem(item);
                delete item;
                delete cell; // not within the cell's own signals: safe at once
            }
        }
    }
    // QGridLayout does not lower its row and column counts when items go, so the size in use has
    // to be kept here.
    count = value;
}

void LayoutEditor::on_spinBoxCol_valueChanged(int value)
{
    // The limit comes first: a refused value is already set back by then, and neither Save nor the
    // grid may change.
    if (!checkGridLimit(ui->spinBoxCol->objectName()))
        return;
    ui->pushButtonSave->setEnabled(true);
    resizeGrid(Qt::Horizontal, value);
}

void LayoutEditor::on_spinBoxRow_valueChanged(int value)
{
    if (!checkGridLimit(ui->spinBoxRow->objectName()))
        return;
    ui->pushButtonSave->setEnabled(true);
    resizeGrid(Qt::Vertical, value);
}

// Tests the product of both spin boxes: with a limit of 100, 12 x 8 = 96 passes and 12 x 9 = 108
// is refused. On refusal the box named by the caller returns to mColumns or mRows, which still
// hold the old size because resizeGrid() has not run.
bool LayoutEditor::checkGridLimit(const QString &spinBoxName)
{
    if (ui->spinBoxCol->value() * ui->spinBoxRow->value() <= kMaxCells)
        return true;
    showGridLimitMessage();
    if (spinBoxName.contains(QLatin1String("Col"))) {
        // Keeps the correction from calling the value slot again.
        const QSignalBlocker block(ui->spinBoxCol);
        ui->spinBoxCol->setValue(mColumns);
    } else {
        const QSignalBlocker block(ui->spinBoxRow);
        ui->spinBoxRow->setValue(mRows);
    }
    return false;
}

void LayoutEditor::showGridLimitMessage()
{
    CMsgBox::ask(this, tr("Attention"),
                 QStringLiteral("V x H ") + tr("must be less than or equal to") + QStringLiteral(" %1\n").arg(kMaxCells),
                 QDialogButtonBox::Ok);
}

void LayoutEditor::showSaveFailed(const QString &reason)
{
    QString text = tr("Save failed\n") + mFilePath;
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    QMessageBox::critical(this, tr("Error"), text, QMessageBox::Ok);
}

// Reads the file afresh, so changes made to other groups while the editor was open survive. Rows
// keep their order, and none are added or dropped.
void LayoutEditor::on_pushButtonSave_clicked()
{
    QList<Row> rows;
    QString error;
    const ReadResult result = readFile(&rows, &error);
    // Never write over a list that could not be read whole: the other groups
    // would be lost. A file that was there when the editor opened and is gone
    // now is not replaced by an empty list either.
    if (result == ReadResult::Failed || result == ReadResult::Damaged) {
        showSaveFailed(error.isEmpty() ? tr("The file could not be read.") : error);
        return;
    }
    if (result == ReadResult::Missing && mFileWasRead) {
        showSaveFailed(tr("The file could not be read."));
        return;
    }

    const QList<LayoutEditorProjWidget *> allCells = findChildren<LayoutEditorProjWidget *>();
    // An empty address matches nothing, or it would find the first empty cell, whose object name
    // is empty too.
    auto cellOf = [&allCells](const QString &ip) -> const LayoutEditorProjWidget * {
        for (const LayoutEditorProjWidget *cell : allCells)
            if (!ip.isEmpty() && cell->objectName() == ip)
                return cell;
        return nullptr;
    };

    // Lines are assembled from the stored bytes, so that names in another
    // encoding pass through unchanged.
    QStringList out;
    QByteArray bytes = ProjectorListFile::header() + "\n";
    for (const Row &row : qAsConst(rows)) {
        QByteArray line;
        if (row.isGroupRow) {
            if (row.group == mGroup)
                line = row.rawField(0) + ",1,,," + QByteArray::number(ui->spinBoxCol->value()) + ','
                    + QByteArray::number(ui->spinBoxRow->value());
            else
                line = row.raw;
        } else if (row.group == mGroup) {
            const LayoutEditorProjWidget *cell = cellOf(row.field(2));
            // A projector without a cell gets two empty fields, which brings it back into the list
            // at the next load.
            const QByteArray col = cell ? QByteArray::number(cell->column()) : QByteArray();
            const QByteArray r = cell ? QByteArray::number(cell->row()) : QByteArray();
            // Short rows may lack these last fields; they are then written empty.
            const QByteArray port = row.rawFields.size() > 6 ? row.rawFields.at(6) : QByteArray();
            const QByteArray model = row.rawFields.size() > 7 ? row.rawFields.at(7) : QByteArray();
            line = " ,1," + row.rawField(2) + ',' + row.rawField(3) + ',' + col + ',' + r + ',' + port + ','
                + model;
        } else {
            // Other groups' rows go back as trimmed bytes; the lost leading space makes no
            // difference to readFile().
            line = row.raw;
        }
        line += '\n';
        bytes += line;
        out.append(QString::fromUtf8(line));
    }

    QString writeError;
    if (!ProjectorListFile::writeBytes(mFilePath, bytes, &writeError)) {
        // The dialog stays open with its edits, and mSaved stays false.
        showSaveFailed(QString());
        qDebug() << "LayoutEditor: save failed:" << mFilePath << writeError;
        return;
    }
    // Set only after the write has succeeded, since run() reports the saved state to its caller.
    mOutputLines = out;
    mSaved = true;
    close();
}

void LayoutEditor::on_pushButtonCancel_clicked()
{
    close();
}

void LayoutEditor::on_btnCloseWin_clicked()
{
    close();
}
