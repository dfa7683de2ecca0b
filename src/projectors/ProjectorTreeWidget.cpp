/*
 * Keeps the projector list as a two-level tree, groups above projectors, and ties it to the list
 * file, the registry and the main window. Loading fills the tree and mEntries, a flat copy of the
 * list; saveTree brings the entries in line with the tree before it writes the file. Reports of
 * projectors arrive as registry signals and are drawn on the lines of their address. Search
 * results land in the "Found" group through checkFoundGroup and leave it through
 * cleanUpFoundGroup. Lines are addressed by their texts rather than by stored pointers where they
 * may vanish in between, since replies can delete them at any time.
 */
#include "projectors/ProjectorTreeWidget.h"
#include "ui_ProjectorTreeWidget.h"

#include "common/ProgramDefaults.h"
#include "common/globals.h"
#include "log/QsLog.h"
#include "projectors/DialogAddProjector.h"
#include "projectors/DialogRenameGroup.h"
#include "projectors/DialogRenameProjector.h"
#include "projectors/ProjectorListFile.h"
#include "projectors/ProjectorMessages.h"
#include "projectors/ProjectorNameRules.h"
#include "projectors/ProjectorStatusCode.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusRowsEditor.h"
#include "settings/ProgramSettings.h"
#include "widgets/ChildSignals.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

namespace {

// Both kinds of line share these columns. ColIcon holds a group's name but only an icon on a
// projector, so an empty text there is what marks a projector. ColCol and ColRow hold the grid's
// size on a group and the cell on a projector. ProjectorTreeView::moveProjector writes columns 6
// and 7 by number, so the values must change together.
enum Column {
    ColIcon = 0, ColIP = 1, ColName = 2, ColModel = 3, ColSN = 4, ColMAC = 5,
    ColCol = 6, ColRow = 7, ColPort = 8
};


QString foundName()
{
    return ProjectorNameRules::foundGroupName();
}

} // namespace

ProjectorTreeWidget::ProjectorTreeWidget(ProjectorTreeHost *host, ProjectorRegistry *registry,
                                         StatusRowsEditor *statusRows, ProgramSettings *settings, QWidget *parent)
    : QWidget(parent), ui(new Ui::ProjectorTreeWidget), mHost(host), mRegistry(registry), mStatusRows(statusRows),
      mSettings(settings)
{
    ui->setupUi(this);
    createContextMenus();
    // The filter sits on the viewport because an item view receives its mouse events there, not on
    // the tree widget itself.
    ui->treeWidget->viewport()->installEventFilter(this);

    connect(ui->actionAddGroup, &QAction::triggered, this, &ProjectorTreeWidget::slotAddGroup);
    connect(ui->actionRenameGroup, &QAction::triggered, this, &ProjectorTreeWidget::slotRenameGroup);
    connect(ui->actionDelGroup, &QAction::triggered, this, &ProjectorTreeWidget::slotDelGroup);
    connect(ui->actionAddProjector, &QAction::triggered, this, &ProjectorTreeWidget::slotAddProjector);
    connect(ui->actionEditProjector, &QAction::triggered, this, &ProjectorTreeWidget::slotRenameProjector);
    connect(ui->actionDelProjector, &QAction::triggered, this, &ProjectorTreeWidget::slotDelProjector);
    connect(ui->actionDiscover, &QAction::triggered, this, &ProjectorTreeWidget::slotDiscover);
    connect(ui->actionReadGroup, &QAction::triggered, this, &ProjectorTreeWidget::slotReadGroup);
    connect(ui->actionReadProjector, &QAction::triggered, this, &ProjectorTreeWidget::slotReadProjector);
    connect(ui->treeWidget, &MyTreeIP::sigDropped, this, &ProjectorTreeWidget::slotDropped);
    // Several projectors (Ctrl or Shift and a click) are dragged onto a group at once.
    ui->treeWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);

    ui->label_Group->hide();
    ui->frameGroup->hide();
    ui->label_Projector->hide();
    ui->frameProj->hide();
    ui->treeWidget->setStyleSheet(QStringLiteral(
        "QTreeWidget#treeWidget{    padding: 0 0 0 12px;}"
        "QTreeWidget#treeWidget::item{    margin: 2 0 2 0px;}"));

    mNextStep = new QLabel(ui->frameBackground);
    mNextStep->setObjectName(QStringLiteral("label_NextStep"));
    mNextStep->setWordWrap(true);
    mNextStep->setContentsMargins(12, 6, 8, 8);
    ui->verticalLayout_2->addWidget(mNextStep);
    // The hint depends on which groups have projectors, so it follows the model's row signals;
    // code that adds or removes lines need not think of it.
    QAbstractItemModel *model = ui->treeWidget->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ProjectorTreeWidget::updateNextStepHint);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ProjectorTreeWidget::updateNextStepHint);
    connect(model, &QAbstractItemModel::modelReset, this, &ProjectorTreeWidget::updateNextStepHint);
    updateNextStepHint();
    follow(registry);
}

void ProjectorTreeWidget::setAdjustUsable(bool usable)
{
    mAdjustUsable = usable;
    updateNextStepHint();
}

// Looks for the furthest step the user has reached: a projector in a group of its own wins over
// one in "Found", and empty groups count for nothing. An empty string means that no hint is
// needed.
QString ProjectorTreeWidget::nextStepHint() const
{
    if (mAdjustUsable)
        return QString();
    bool found = false;
    bool grouped = false;
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        if (group->childCount() == 0)
            continue;
        (isFoundGroup(group) ? found : grouped) = true;
    }
    if (grouped)
        return tr("Next step: click a projector of a group to work on it on the \"Adjust\" page.");
    if (found)
        return tr("Next step: drag the projectors from \"Found\" onto a group. To make a group, right-click "
                  "\"Found\" and choose \"Add a Group\".");
    return tr("No projector found yet: check the network card in the ribbon's corner (\"Local IP Interface\"); "
              "Beamdesk searches again once it is changed.");
}

void ProjectorTreeWidget::updateNextStepHint()
{
    const QString hint = nextStepHint();
    mNextStep->setText(hint);
    // A hidden label takes no room in the layout, whereas an empty one would keep its margins.
    mNextStep->setVisible(!hint.isEmpty());
}

ProjectorTreeWidget::~ProjectorTreeWidget()
{
    // The tree's model empties itself when the tree goes, after the form.
    disconnectFromDescendants(this);
    delete ui;
}

// The state picks a colour and the theme picks the icon set. StateWarmUp, for example, gives
// network1_orange_bb.png in theme 0, network1_orange_wb.png in theme 1 and network_yellow.png in
// any other. A code without a case of its own is grey.
QString ProjectorTreeWidget::statusIconPath(int code, int theme)
{
    QString colour;
    switch (code) {
    case StateImaging: colour = QStringLiteral("green"); break;
    case StateError: colour = QStringLiteral("red"); break;
    case StateStandby:
    case StateWarmUp:
    case StateCooling: colour = QStringLiteral("orange"); break;
    default: colour = QStringLiteral("grey"); break;
    }
    if (theme == 0)
        return QStringLiteral(":/images/network1_%1_bb.png").arg(colour);
    if (theme == 1)
        return QStringLiteral(":/images/network1_%1_wb.png").arg(colour);
    // The icon set of the remaining themes has yellow in place of orange.
    if (colour == QLatin1String("orange"))
        colour = QStringLiteral("yellow");
    return QStringLiteral(":/images/network_%1.png").arg(colour);
}

QIcon ProjectorTreeWidget::statusIcon(int code, int theme)
{
    const QPixmap pixmap(statusIconPath(code, theme));
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    // Set explicitly, because Qt would otherwise tint the normal picture for a selected line and
    // change the colour that tells the state.
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

// ---------------------------------------------------------------- building

void ProjectorTreeWidget::createContextMenus()
{
    ui->treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    // The two menus share actions such as actionAddProjector and actionDiscover, so enabling,
    // disabling or renaming one of these shows in both.
    groupMenu = new QMenu(this);
    groupMenu->setObjectName(QStringLiteral("groupMenu"));
    groupMenu->addAction(ui->actionAddGroup);
    groupMenu->addAction(ui->actionRenameGroup);
    groupMenu->addAction(ui->actionDelGroup);
    groupMenu->addSeparator();
    groupMenu->addAction(ui->actionAddProjector);
    groupMenu->addAction(ui->actionDiscover);
    groupMenu->addAction(ui->actionReadGroup);

    projMenu = new QMenu(this);
    projMenu->setObjectName(QStringLiteral("projMenu"));
    projMenu->addAction(ui->actionAddProjector);
    projMenu->addAction(ui->actionEditProjector);
    projMenu->addAction(ui->actionDelProjector);
    projMenu->addAction(ui->actionDiscover);
    projMenu->addAction(ui->actionReadProjector);
}

// Made when a search first starts.
void ProjectorTreeWidget::createDiscoverProgress()
{
    if (mDiscoverProgress)
        return;
    // Until this has run both mDiscoverProgress and mDiscoverBar are unset, which is why
    // slotFoundIP and slotFindCompleted test them first.
    mDiscoverProgress = new QProgressDialog(tr("Discovering in progress..."), tr("Cancel"), 0, 100, this,
                                            Qt::Dialog | Qt::FramelessWindowHint);
    mDiscoverProgress->setWindowTitle(tr("Discover"));
    mDiscoverProgress->setWindowModality(Qt::WindowModal);
    mDiscoverProgress->setMinimumSize(400, 200);
    // Without these two settings the dialog would vanish by itself as soon as the bar reaches 100;
    // slotFindCompleted closes it instead.
    mDiscoverProgress->setAutoClose(false);
    mDiscoverProgress->setAutoReset(false);
    connect(mDiscoverProgress, &QProgressDialog::canceled, this, &ProjectorTreeWidget::slotCancelProgress);
    mDiscoverBar = new QProgressBar(mDiscoverProgress);
    mDiscoverBar->setTextVisible(true);
    mDiscoverBar->setRange(0, 100);
    mDiscoverBar->setValue(0);
    // The dialog owns the bar from here on and deletes it.
    mDiscoverProgress->setBar(mDiscoverBar);
    mDiscoverProgress->reset(); // no delayed show of its own
    mDiscoverProgress->close();
}

// Fits the three visible columns to their contents and hides the others, which only carry data for
// the code. Each call also opens all groups, a resize of the widget included.
void ProjectorTreeWidget::setupColumns()
{
    QTreeWidget *tree = ui->treeWidget;
    tree->setAnimated(true);
    // Opened before the columns are measured, so that the projectors' lines count for the widths
    // and not just the groups.
    tree->expandAll();
    for (int c = 0; c <= 2; ++c)
        tree->resizeColumnToContents(c);
    for (int c = 3; c < tree->columnCount(); ++c)
        tree->setColumnHidden(c, true);
    tree->setColumnWidth(ColIP, tree->columnWidth(ColIP) + 4);
}

// The item has no parent yet; it belongs to the caller until it is added to the tree.
QTreeWidgetItem *ProjectorTreeWidget::newGroupItem(const QString &name, const QString &cols,
                                                   const QString &rows) const
{
    auto *item = new QTreeWidgetItem;
    item->setText(ColIcon, name);
    item->setText(ColCol, cols);
    item->setText(ColRow, rows);
    return item;
}

QTreeWidgetItem *ProjectorTreeWidget::newProjectorItem(const QString &ip, const QString &name,
                                                       const QString &model, const QString &col,
                                                       const QString &row, const QString &port) const
{
    auto *item = new QTreeWidgetItem;
    item->setText(ColIP, ip);
    item->setText(ColName, name);
    item->setText(ColModel, model);
    item->setText(ColCol, col);
    item->setText(ColRow, row);
    item->setText(ColPort, port);
    item->setToolTip(ColIP, name);
    item->setToolTip(ColName, name);
    // Without ItemIsDropEnabled Qt turns a drop on a projector into one above or below it, which
    // moveProjector handles as Before or After. ItemIsEditable is missing too, so names cannot be
    // typed into the tree directly.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    return item;
}

// A line shows what the registry knows of its projector (its state, its
// serial number and the MAC of its discovery reply): a line made or redrawn
// after the registry last reported the address must not show another.
void ProjectorTreeWidget::showRegisteredState(QTreeWidgetItem *item)
{
    const QString ip = item->text(ColIP);
    item->setIcon(ColIcon, statusIcon(mRegistry->statusCode(ip), mTheme));
    item->setText(ColSN, mRegistry->serialNumber(ip));
    item->setText(ColMAC, mRegistry->discoveredMac(ip));
}

// The name is the only mark of this group, so a top-level item with the same text counts as it. A
// null item does not.
bool ProjectorTreeWidget::isFoundGroup(const QTreeWidgetItem *item) const
{
    return item && !item->parent() && item->text(ColIcon) == foundName();
}

QTreeWidgetItem *ProjectorTreeWidget::groupOf(QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    // A projector has no text in ColIcon and gives its parent; a group has its name there and
    // gives itself.
    return item->text(ColIcon).isEmpty() ? item->parent() : item;
}

// Compares addresses of items and never reads through the pointer, so a caller may ask about an
// item that could have been deleted meanwhile.
bool ProjectorTreeWidget::containsItem(const QTreeWidgetItem *item) const
{
    if (!item)
        return false;
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        if (group == item)
            return true;
        for (int c = 0; c < group->childCount(); ++c)
            if (group->child(c) == item)
                return true;
    }
    return false;
}

// ---------------------------------------------------------------- file

void ProjectorTreeWidget::loadProjectorFile()
{
    // Collected before the tree is cleared, since the lines are where the old addresses are read
    // from; the loop below needs them to drop their status rows and discovery records.
    const QStringList ips = getAllIPs();
    ui->treeWidget->clear();
    // clear() has deleted the items, so the pointer would lead nowhere.
    mEditItem = nullptr;
    for (const QString &ip : ips) {
        mStatusRows->removeRow(ip);
        mRegistry->forgetDiscovery(ip);
    }
    // Without a current project there is no list to read or write.
    mProjectorFile = projectDir.isEmpty() ? QString() : projectDir + QStringLiteral("/Projectors.csv");
    initIPtree();
    clearIPtreeConnection();
}

// Adds the groups of the file to the tree and replaces mEntries. It does not empty the tree
// itself: loadProjectorFile does so first, otherwise the old lines would stay beside the new ones.
void ProjectorTreeWidget::initIPtree()
{
    qDebug() << "[ProjectorTreeWidget] initIPtree";
    ui->treeWidget->setHeaderHidden(true);

    QByteArray bytes;
    QString error;
    const ProjectorListFile::ReadStatus status = ProjectorListFile::readBytes(mProjectorFile, &bytes, &error);
    // Kept for saveTree, which refuses to write over a list that could not be read.
    mReadFailed = status == ProjectorListFile::ReadFailed;
    if (mReadFailed) {
        LOG_ERROR() << "Projector list could not be read:" << mProjectorFile << error;
    }

    // The parser may return as many projectors as still fit beside those in the tree. After
    // loadProjectorFile has cleared it the count is 0 and the whole maximum is free; qMax keeps
    // the limit from going below 0.
    const ProjectorListContent content =
        ProjectorListFile::parse(bytes, qMax(0, Defaults::MaxProjectors - getProjectorCount()));
    mEntries = content.entries;

    for (const ProjectorListGroup &group : content.groups) {
        QTreeWidgetItem *groupItem = newGroupItem(group.name, group.cols, group.rows);
        groupItem->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        ui->treeWidget->addTopLevelItem(groupItem);
        // Must follow addTopLevelItem: spanning is a setting of the view, and an item that is in
        // no tree ignores the call.
        groupItem->setFirstColumnSpanned(true);
        for (const ProjectorListRow &row : group.projectors) {
            QTreeWidgetItem *item = newProjectorItem(row.ip, row.name, row.model, row.col, row.row, row.port);
            // Asks the registry straight away, so that a projector already known there does not
            // wait for its next report to get its icon, serial number and MAC.
            showRegisteredState(item);
            groupItem->addChild(item);
        }
    }
    if (content.truncated) {
        LOG_INFO() << "Projector list holds more than" << Defaults::MaxProjectors
                   << "projectors; the rest of the file was not read";
    }

    setupColumns();
    QTreeWidget *tree = ui->treeWidget;
    tree->setDragEnabled(true);
    tree->viewport()->setAcceptDrops(true);
    tree->setDropIndicatorShown(true);
    // InternalMove makes the tree take drags from itself only; items from other widgets are
    // refused.
    tree->setDragDropMode(QAbstractItemView::InternalMove);
}

// Goes one way, from the tree to mEntries: a projector without an entry gets one, and a known one
// gets the group it now stands in. Nothing is removed, and names, ports and cells of existing
// entries are left alone; setEntryNameByIP, setEntryPortByIP and removeEntry are there for that.
void ProjectorTreeWidget::syncEntriesFromTree()
{
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        // Projectors still in "Found" get no entry here; the first call after a move to another
        // group adds them.
        if (group->text(ColIcon) == foundName())
            continue;
        const QString groupName = group->text(ColIcon);
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem *child = group->child(c);
            const QString ip = child->text(ColIP);
            if (containsEntryIP(ip)) {
                if (getEntryGroupByIP(ip) != groupName)
                    setEntryGroupByIP(ip, groupName);
                continue;
            }
            ProjectorEntry entry;
            entry.group = groupName;
            entry.ip = ip;
            entry.name = child->text(ColName);
            bool ok = false;
            const int col = child->text(ColCol).toInt(&ok);
            // An unreadable column becomes -1, an unreadable row 0. A projector that has just
            // changed its group has both texts empty and so gets column -1 and row 0.
            entry.col = ok ? col : -1;
            entry.row = child->text(ColRow).toInt();
            QString port = child->text(ColPort);
            // Lines made by the search carry no port, and a 0 counts as none as well; both get the
            // default command port.
            if (port.isEmpty() || port == QLatin1String("0"))
                port = QString::number(Defaults::CommandPort);
            const int portValue = port.toInt(&ok);
            entry.port = ok ? portValue : Defaults::CommandPort;
            mEntries.append(entry);
        }
    }
}

// Returns true only when the file was written. On failure the user sees a message with the path
// and the reason, while the tree and mEntries keep their new state.
bool ProjectorTreeWidget::saveTree()
{
    // The entries follow the tree even when the file cannot be written.
    syncEntriesFromTree();

    QString error;
    bool written = false;
    // After a failed read the tree lacks what the file holds, and writing it out would wipe the
    // list on disk.
    if (mReadFailed) {
        error = tr("The file could not be read when it was opened, so it is left unchanged.");
    } else {
        // The file is built afresh from the texts of the tree, not from mEntries, in the order in
        // which groups and projectors are shown. The "Found" group is handed to serialize along
        // with the others.
        QList<ProjectorListGroup> groups;
        for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
            QTreeWidgetItem *groupItem = ui->treeWidget->topLevelItem(g);
            ProjectorListGroup group;
            group.name = groupItem->text(ColIcon);
            group.cols = groupItem->text(ColCol);
            group.rows = groupItem->text(ColRow);
            for (int c = 0; c < groupItem->childCount(); ++c) {
                QTreeWidgetItem *child = groupItem->child(c);
                ProjectorListRow row;
                row.ip = child->text(ColIP);
                row.name = child->text(ColName);
                row.col = child->text(ColCol);
                row.row = child->text(ColRow);
                row.port = child->text(ColPort);
                row.model = child->text(ColModel);
                group.projectors.append(row);
            }
            groups.append(group);
        }
        written = ProjectorListFile::writeBytes(mProjectorFile, ProjectorListFile::serialize(groups), &error);
    }
    if (!written) {
        LOG_ERROR() << "Projector list not saved:" << mProjectorFile << error;
        ProjectorMessages::notify(this, tr("Error"),
                                  tr("Save failed\n") + mProjectorFile + QLatin1Char('\n') + error,
                                  QSize(540, 200));
    }
    return written;
}

// Listeners of sigTreeSaved can count on the file holding the tree, as the signal is not sent
// after a failed write.
bool ProjectorTreeWidget::saveTreeAndNotify()
{
    const bool written = saveTree();
    if (written)
        emit sigTreeSaved();
    return written;
}

void ProjectorTreeWidget::slotSave()
{
    saveTreeAndNotify();
}

void ProjectorTreeWidget::slotSaveNewGroup(QTreeWidgetItem *grpItem)
{
    // The group may have been deleted since the caller got the pointer, so containsItem has to
    // pass before a text is read from it.
    if (!grpItem || !containsItem(grpItem))
        return;
    // A whole save of the tree since the group was made (a projector added,
    // a drop) has written it already: a second line would make two groups
    // of one name.
    if (groupExistsInFile(grpItem->text(ColIcon)))
        return;
    QString error;
    if (!ProjectorListFile::appendGroup(mProjectorFile, grpItem->text(ColIcon), grpItem->text(ColCol),
                                        grpItem->text(ColRow), &error)) {
        QLOG_WARN() << "Group not appended to" << mProjectorFile << error;
    }
}

// Changes the name in the file alone, without a whole save. A failure is only logged here, while
// saveTree also tells the user.
void ProjectorTreeWidget::slotSaveRenameGroup(QString oldName, QString newName)
{
    QString error;
    if (!ProjectorListFile::renameGroup(mProjectorFile, oldName, newName, &error)) {
        QLOG_WARN() << "Failed to open file:" << error;
    }
}

bool ProjectorTreeWidget::groupExistsInFile(const QString &name) const
{
    return ProjectorListFile::groupExists(mProjectorFile, name);
}

void ProjectorTreeWidget::slotOpenProject_clicked()
{
    // Loaded before the search starts, so that answers meet the lines of the new project:
    // slotFoundIP passes over an address that has no line.
    loadProjectorFile();
    mHost->searchProjectors(QString(), QString());
}

// ---------------------------------------------------------------- accessors

QStringList ProjectorTreeWidget::getAllIPs() const
{
    // The order is that of the tree and "Found" is included. An address that stands on two lines
    // appears twice.
    QStringList ips;
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c)
            ips << group->child(c)->text(ColIP);
    }
    return ips;
}

// Groups that share the name are all collected; an unknown name gives an empty list.
QStringList ProjectorTreeWidget::getGroupIPs(const QString &groupName) const
{
    QStringList ips;
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        if (group->text(ColIcon) != groupName)
            continue;
        for (int c = 0; c < group->childCount(); ++c)
            ips << group->child(c)->text(ColIP);
    }
    return ips;
}

QStringList ProjectorTreeWidget::getCurrentGroupIPs() const
{
    QStringList ips;
    // Through menuTarget this is the group of the right-clicked line while a menu is open,
    // otherwise that of the current line. Either a group or one of its projectors will do.
    QTreeWidgetItem *group = groupOf(menuTarget());
    if (!group)
        return ips;
    for (int c = 0; c < group->childCount(); ++c)
        ips << group->child(c)->text(ColIP);
    return ips;
}

// The first line with the address decides. An empty result can mean that there is no such line or
// that it has no name.
QString ProjectorTreeWidget::getNameByIP(const QString &ip) const
{
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c)
            if (group->child(c)->text(ColIP) == ip)
                return group->child(c)->text(ColName);
    }
    return QString();
}

QHash<QString, QString> ProjectorTreeWidget::namesByIP() const
{
    QHash<QString, QString> names;
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            const QString ip = group->child(c)->text(ColIP);
            // insert would replace an earlier name; the test keeps the first line's name, so that
            // the result agrees with getNameByIP.
            if (!names.contains(ip))
                names.insert(ip, group->child(c)->text(ColName));
        }
    }
    return names;
}

QString ProjectorTreeWidget::getModelByIP(const QString &ip) const
{
    QTreeWidgetItem *item = findProjectorItem(ip);
    return item ? item->text(ColModel) : QString();
}

// Matches the whole text of ColIP at both levels. The "Found" group has a text in that column too,
// so callers that want projectors must check ColIcon, as projectorLines does.
QList<QTreeWidgetItem *> ProjectorTreeWidget::findItemsRecursive(const QString &text) const
{
    return ui->treeWidget->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, ColIP);
}

QTreeWidgetItem *ProjectorTreeWidget::findProjectorItem(const QString &ip) const
{
    const QList<QTreeWidgetItem *> lines = projectorLines(ip);
    return lines.isEmpty() ? nullptr : lines.first();
}

// An address may stand on more than one line, so code that shows a projector's values goes through
// this list, while findProjectorItem settles for the first.
QList<QTreeWidgetItem *> ProjectorTreeWidget::projectorLines(const QString &ip) const
{
    QList<QTreeWidgetItem *> lines;
    for (QTreeWidgetItem *item : findItemsRecursive(ip))
        if (item->text(ColIcon).isEmpty())
            lines.append(item);
    return lines;
}

// Gives the first group of that name, or null.
QTreeWidgetItem *ProjectorTreeWidget::findGroupItem(const QString &name) const
{
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g)
        if (ui->treeWidget->topLevelItem(g)->text(ColIcon) == name)
            return ui->treeWidget->topLevelItem(g);
    return nullptr;
}

QList<QTreeWidgetItem *> ProjectorTreeWidget::findItems(const QString &text, Qt::MatchFlags flags,
                                                        int column) const
{
    return ui->treeWidget->findItems(text, flags, column);
}

QTreeWidgetItem *ProjectorTreeWidget::topLevelItem(int index) const
{
    return ui->treeWidget->topLevelItem(index);
}

int ProjectorTreeWidget::topLevelItemCount() const
{
    return ui->treeWidget->topLevelItemCount();
}

QTreeWidgetItem *ProjectorTreeWidget::currentItem() const
{
    return ui->treeWidget->currentItem();
}

// A right click does not change the current line, so while a menu is open the current item may be
// a different projector from the one the menu was opened on. Callers must expect null.
QTreeWidgetItem *ProjectorTreeWidget::menuTarget() const
{
    // Found again by its texts; gone meanwhile, the entry acts on nothing.
    if (!mMenuOpen)
        return currentItem();
    // The group's name is tried first; the address counts only when no group name was noted.
    return mMenuGroup.isEmpty() ? findProjectorItem(mMenuIP) : findGroupItem(mMenuGroup);
}

QModelIndex ProjectorTreeWidget::currentIndex() const
{
    return ui->treeWidget->currentIndex();
}

void ProjectorTreeWidget::setCurrentItem(QTreeWidgetItem *item)
{
    // The line the user just picked (with Ctrl or Shift, among others) is
    // current already: the selection the user made stays.
    if (item && item == ui->treeWidget->currentItem() && item->isSelected())
        return;
    // In extended selection this selects the item alone and clears the others, hence the early
    // return above.
    ui->treeWidget->setCurrentItem(item);
}

// Stands in for a left click: the tree emits itemClicked only for the mouse, so the signal is sent
// from here, and mClickEnabled is raised as a left press would do.
void ProjectorTreeWidget::selectItem(QTreeWidgetItem *item, int column)
{
    if (!item)
        return;
    item->setSelected(true);
    ui->treeWidget->setCurrentItem(item);
    mClickEnabled = true;
    emit sigItemClicked(item, column);
}

void ProjectorTreeWidget::getEntries(QList<ProjectorEntry> &out) const
{
    out = mEntries;
}

// Reads mEntries and not the tree. A projector dragged to another group is listed under the new
// one once syncEntriesFromTree has run.
void ProjectorTreeWidget::getGroupEntries(const QString &group, QList<ProjectorEntry> &out) const
{
    out.clear();
    for (const ProjectorEntry &entry : mEntries)
        if (entry.group == group)
            out.append(entry);
}

void ProjectorTreeWidget::setItemsSelectable(bool selectable)
{
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        if (group->text(ColIcon).isEmpty())
            continue;
        // The flags are set as a whole, so ItemIsDragEnabled is left off and groups cannot be
        // dragged. Even when not selectable, a group still takes drops. The projectors' own flags
        // are not touched.
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
        if (selectable)
            flags |= Qt::ItemIsSelectable;
        group->setFlags(flags);
    }
}

void ProjectorTreeWidget::setDragEnabled(bool enabled)
{
    // Besides dragging, this decides in eventFilter whether a right click may open a menu.
    mEditAllowed = enabled;
    ui->treeWidget->setDragEnabled(enabled);
    // The notice that the list is edited elsewhere is done with once it is
    // editable here.
    if (enabled && mEditNotice)
        mEditNotice->close();
}

void ProjectorTreeWidget::triggerEditLayout()
{
    ui->actionEditLayout->trigger();
}

void ProjectorTreeWidget::setDelGroupEnabled(bool enabled)
{
    ui->pushButton_DelGroup->setEnabled(enabled);
}

void ProjectorTreeWidget::setDiscoverEnabled(bool enabled)
{
    ui->pushButton_Discover->setEnabled(enabled);
}

void ProjectorTreeWidget::setDelProjEnabled(bool enabled)
{
    ui->pushButton_DelProj->setEnabled(enabled);
}

void ProjectorTreeWidget::setFontPixelSize(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    // Changes the lines that exist now; newProjectorItem sets no font, so lines made later need
    // another call.
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            group->child(c)->setFont(ColIP, font);
            group->child(c)->setFont(ColName, font);
        }
    }
}

// Counts lines, those in "Found" included, so an address listed twice counts twice.
int ProjectorTreeWidget::getProjectorCount() const
{
    int count = 0;
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g)
        count += ui->treeWidget->topLevelItem(g)->childCount();
    return count;
}

MyTreeIP *ProjectorTreeWidget::treeView() const
{
    return ui->treeWidget;
}

// ---------------------------------------------------------------- states

void ProjectorTreeWidget::refreshStatus(const QString &ip, const QString &name, const QString &value)
{
    qDebug() << "[ProjectorTreeWidget] refreshStatus: ip = " << ip << ", name = " << name
             << ", value = " << value;
    // Values under other names are logged and go no further.
    if (!name.contains(QLatin1String("Projector Status"))) {
        qDebug() << "ProjectorTreeWidget::refreshStatus(), " << name << "=" << value;
        return;
    }
    QTreeWidgetItem *item = findProjectorItem(ip);
    if (!item)
        return;
    // The registry's state wins. The passed value is a fallback for a projector whose state the
    // registry gives as StateOther.
    int code = mRegistry->statusCode(ip);
    if (code == StateOther && !value.isEmpty())
        code = value.toInt(); // 0 when not a number
    item->setIcon(ColIcon, statusIcon(code, mTheme));
}

// Call it once per registry: a second call would connect the lambdas again and each report would
// be handled twice. With this widget as context, the connections end when it is destroyed.
void ProjectorTreeWidget::follow(ProjectorRegistry *registry)
{
    connect(registry, &ProjectorRegistry::stateChanged, this, [this](const QString &ip, const QString &status) {
        refreshStatus(ip, QStringLiteral("Projector Status"), status);
        update();
    });
    connect(registry, &ProjectorRegistry::valueReported, this, &ProjectorTreeWidget::showReplyValue);
    connect(registry, &ProjectorRegistry::modelChanged, this, &ProjectorTreeWidget::setModelByIP);
    // A discovery reply can bring a new MAC as well as a state, so the lines of that address are
    // redrawn as a whole.
    connect(registry, &ProjectorRegistry::discoveryRecorded, this, [this](const QString &ip) {
        for (QTreeWidgetItem *line : projectorLines(ip))
            showRegisteredState(line);
    });
}

void ProjectorTreeWidget::showReplyValue(const QString &ip, const QString &key, const QString &value)
{
    // Tested first, so a key that contains MODEL is never taken for a serial number.
    if (key.contains(QLatin1String("MODEL"))) {
        setModelByIP(ip, value);
        return;
    }
    if (!ProjectorRegistry::isSerialNumberKey(key))
        return;
    // The text comes from the registry and not from the reply, so the lines show the same number
    // as showRegisteredState would.
    for (QTreeWidgetItem *line : projectorLines(ip))
        line->setText(ColSN, mRegistry->serialNumber(ip));
}

// The "Found" group's name: white on the dark theme, dark on the light ones.
QColor ProjectorTreeWidget::foundGroupColour(int theme)
{
    return theme == 0 ? QColor(QStringLiteral("#FFFFFF")) : QColor(QStringLiteral("#202124"));
}

void ProjectorTreeWidget::slotChangeTheme(int theme)
{
    // Stored before the icons are redrawn, because refreshStatus picks them by mTheme.
    mTheme = theme;
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g)
        if (ui->treeWidget->topLevelItem(g)->text(ColIcon) == foundName())
            ui->treeWidget->topLevelItem(g)->setForeground(ColIcon, foundGroupColour(theme));
    // Goes through refreshStatus merely to have the icons drawn again; the value passed plays a
    // part just for projectors whose state is StateOther.
    for (const QString &ip : getAllIPs())
        refreshStatus(ip, QStringLiteral("Projector Status"), QStringLiteral("-8"));
}

// Draws each line again from what the registry holds; a projector that still has a state there
// keeps its icon.
void ProjectorTreeWidget::clearIPtreeConnection()
{
    qDebug() << "[ProjectorTreeWidget] clearIPtreeConnection";
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c)
            showRegisteredState(group->child(c));
    }
}

// The probe's answer reaches the lines through the registry (discovery
// reports it there); here only the search's progress shows.
void ProjectorTreeWidget::slotFoundIP(QString ip, int state, int percent)
{
    // A state above 0 reports an answer. When no line shows that address the call ends here,
    // before the progress is passed on.
    if (state > 0) {
        if (projectorLines(ip).isEmpty())
            return;
        // Stays set for the reports that follow, so later addresses without an answer do not turn
        // the display back to nothing found.
        mSomethingFound = true;
    }
    mHost->showSearchProgress(percent, mSomethingFound);
    if (mDiscoverBar)
        mDiscoverBar->setValue(percent);
}

// Writes the reported model on the projector's lines and lets the name follow where it was only
// the old model. With model and name both "A1", a report of "B2" changes both; a line named "Left"
// gets the model "B2" and keeps its name. An empty address or model changes nothing.
void ProjectorTreeWidget::setModelByIP(const QString &ip, const QString &model)
{
    if (ip.isEmpty() || model.isEmpty())
        return;
    bool renamed = false;
    bool savedGroupRenamed = false;
    bool namedNow = false;
    for (QTreeWidgetItem *item : findItemsRecursive(ip)) {
        if (!item->text(ColIcon).isEmpty())
            continue;
        const QString oldModel = item->text(ColModel);
        const QString name = item->text(ColName);
        item->setText(ColModel, model);
        // Also ends the work for a repeated report of the same model, so it causes neither a
        // signal nor a save.
        if (name == model)
            continue;
        if (name.isEmpty()) {
            // Named after its model for the eye only: the file keeps no name.
            namedNow = true;
        } else if (!oldModel.isEmpty() && name == oldModel) {
            renamed = true;
            // Becomes true as soon as one renamed line stands outside "Found"; a rename within
            // "Found" alone starts no save.
            savedGroupRenamed = savedGroupRenamed || !isFoundGroup(groupOf(item));
        } else {
            continue; // a name of its own stays
        }
        item->setText(ColName, model);
        if (!name.isEmpty()) {
            item->setToolTip(ColIP, model);
            item->setToolTip(ColName, model);
        }
    }
    if (namedNow || renamed)
        mStatusRows->showName(ip, model);
    // A line that had no name stops here: its entry stays as it was, nobody is told of a rename
    // and no save is scheduled.
    if (!renamed)
        return;
    setEntryNameByIP(ip, model);
    emit sigProjectorRenamed(ip, model);
    // One save serves a burst of reports. If three projectors are renamed within kDeferredMs, the
    // first starts the timer and the other two find the property set, so the file is written once
    // with all three names.
    if (savedGroupRenamed && !property("modelSavePending").toBool()) {
        setProperty("modelSavePending", true);
        QTimer::singleShot(kDeferredMs, this, [this] {
            // Reset before saving, so that a rename which arrives during the save can schedule
            // another one.
            setProperty("modelSavePending", false);
            if (saveTree())
                emit sigLayoutRenew();
        });
    }
}

void ProjectorTreeWidget::slotFindCompleted()
{
    if (mDiscoverProgress && mDiscoverProgress->isVisible())
        mDiscoverProgress->close();
}

// Any group other than "Found" counts as saved here, whether or not the file has been written
// since the projector was moved there.
bool ProjectorTreeWidget::isInSavedGroup(const QString &ip) const
{
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = ui->treeWidget->topLevelItem(g);
        if (group->text(ColIcon) == foundName())
            continue;
        for (int c = 0; c < group->childCount(); ++c)
            if (group->child(c)->text(ColIP) == ip)
                return true;
    }
    return false;
}

// The group discovery fills opens or closes at once. The tree slides only
// for the user's own clicks: a slide draws the whole tree twice into
// pictures and asks the window system where the pointer is each time, a
// wait for the display server in the middle of handling replies (long when
// the server is still busy with the window's first frame).
void ProjectorTreeWidget::setExpandedAtOnce(QTreeWidgetItem *group, bool expanded)
{
    QTreeWidget *tree = ui->treeWidget;
    // The former setting is put back instead of simply switching animation on, so the method
    // leaves the tree as it found it.
    const bool animated = tree->isAnimated();
    tree->setAnimated(false);
    group->setExpanded(expanded);
    tree->setAnimated(animated);
}

// Brings the "Found" group in line with a list of addresses while touching as few lines as it can;
// the group is made on first use. keep counts the lines at the start that already match. With A, B
// listed and A, B, C wanted, keep reaches 2 and C alone is added. With A, C wanted it stops at 1,
// short of the 2 lines listed, so the group is emptied and both are made anew.
void ProjectorTreeWidget::checkFoundGroup(const QStringList &ips)
{
    QTreeWidgetItem *found = nullptr;
    for (int g = 0; g < ui->treeWidget->topLevelItemCount() && !found; ++g)
        if (ui->treeWidget->topLevelItem(g)->text(ColIcon) == foundName())
            found = ui->treeWidget->topLevelItem(g);

    // The group lists the given addresses that no saved group holds, in the
    // given order.
    QStringList wanted;
    for (const QString &ip : ips) {
        if (!isInSavedGroup(ip))
            wanted.append(ip);
    }

    int keep = 0;
    if (!found) {
        qDebug() << "Create new Found group!";
        found = new QTreeWidgetItem;
        found->setText(ColIcon, foundName());
        found->setText(ColIP, QStringLiteral("(temporary)"));
        found->setToolTip(ColIP, tr("Will NOT save in this group!"));
        found->setForeground(ColIcon, foundGroupColour(mTheme));
        // The group takes drops and can be selected, but without ItemIsDragEnabled it cannot be
        // dragged itself.
        found->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
        ui->treeWidget->addTopLevelItem(found);
        found->setFirstColumnSpanned(true);
    } else {
        qDebug() << "Found \"Found\" group!";
        // Items already listed in the wanted order stay as they are (with
        // what replies filled in since); a group that differs is made anew.
        const int n = found->childCount();
        while (keep < n && keep < wanted.size() && found->child(keep)->text(ColIP) == wanted.at(keep))
            ++keep;
        if (keep < n) {
            // The item is about to be deleted with the other children, so the pointer has to go
            // first.
            if (mEditItem && mEditItem->parent() == found)
                mEditItem = nullptr;
            qDeleteAll(found->takeChildren());
            setExpandedAtOnce(found, false);
            // Nothing is left of the old lines, so the loop below must start from the first
            // address again.
            keep = 0;
        }
    }
    // The list is already right. Leaving here spares the columns a new layout and keeps the group
    // closed if the user closed it.
    if (keep == wanted.size() && keep > 0)
        return;

    QList<QTreeWidgetItem *> added;
    for (int i = keep; i < wanted.size(); ++i) {
        QTreeWidgetItem *item = newProjectorItem(wanted.at(i), QString(), QString(), QString(), QString(), QString());
        item->setToolTip(ColIP, QString());
        item->setToolTip(ColName, QString());
        item->setForeground(ColIcon, QColor(Qt::green));
        showRegisteredState(item);
        added.append(item);
    }
    // Added in one go, so the model reports a single insertion and the hint is worked out once
    // instead of per address.
    found->addChildren(added);
    if (!wanted.isEmpty())
        setExpandedAtOnce(found, true);
    // A new or rebuilt group is laid out at once; lines added to a kept one wait for the timer
    // below.
    if (keep == 0) {
        setupColumns();
        return;
    }
    // Items added to the group as replies come in: the column widths follow
    // once per batch of replies, not once per reply.
    if (!property("columnsPending").toBool()) {
        setProperty("columnsPending", true);
        // With a delay of 0 the timer fires when control returns to the event loop, after the
        // replies now being handled; further calls until then find the property set.
        QTimer::singleShot(0, this, [this] {
            setProperty("columnsPending", false);
            setupColumns();
        });
    }
}

// Drops the projectors of "Found" that are not connected or have no known state, and with them
// their entry and their record in the registry. Other groups are not touched, even if their
// projectors are silent.
void ProjectorTreeWidget::cleanUpFoundGroup(const QStringList &connectedIPs)
{
    qDebug() << "[ProjectorTreeWidget] cleanUpFoundGroup, slConnectedIP = " << connectedIPs;
    QTreeWidgetItem *found = findGroupItem(foundName());
    if (!found)
        return;
    // The index moves on only past a line that stays. After a removal the next line has slipped
    // into place c, and counting up would skip it.
    for (int c = 0; c < found->childCount();) {
        QTreeWidgetItem *child = found->child(c);
        const QString ip = child->text(ColIP);
        // A projector that answered and whose state is known stays.
        if (ip.isEmpty() || (connectedIPs.contains(ip) && mRegistry->statusCode(ip) != StateOther)) {
            ++c;
            continue;
        }
        // Address and name are copied out first, as they are needed while and after the line is
        // removed.
        const QString name = child->text(ColName);
        removeEntry(ip, name);
        emit sigProjectorDeleted(ip, name);
        if (mEditItem == child)
            mEditItem = nullptr;
        delete found->takeChild(c);
        // Comes last, so the registry still holds the projector's data while sigProjectorDeleted
        // is sent.
        mRegistry->forget(ip);
    }
}

// ---------------------------------------------------------------- entries

bool ProjectorTreeWidget::containsEntryIP(const QString &ip) const
{
    for (const ProjectorEntry &e : mEntries)
        if (e.ip == ip)
            return true;
    return false;
}

// An empty result also stands for an address without an entry; syncEntriesFromTree therefore asks
// containsEntryIP first.
QString ProjectorTreeWidget::getEntryGroupByIP(const QString &ip) const
{
    for (const ProjectorEntry &e : mEntries)
        if (e.ip == ip)
            return e.group;
    return QString();
}

// Like the other setters below, changes each entry that matches and does nothing when there is
// none. The tree and the file are not touched.
void ProjectorTreeWidget::setEntryGroupByIP(const QString &ip, const QString &group)
{
    for (ProjectorEntry &e : mEntries)
        if (e.ip == ip)
            e.group = group;
}

void ProjectorTreeWidget::setEntryNameByIP(const QString &ip, const QString &name)
{
    for (ProjectorEntry &e : mEntries)
        if (e.ip == ip)
            e.name = name;
}

void ProjectorTreeWidget::setEntryPortByIP(const QString &ip, int port)
{
    for (ProjectorEntry &e : mEntries)
        if (e.ip == ip)
            e.port = port;
}

// Only the entries get the new address; the projector's line in the tree has to be changed
// separately, or syncEntriesFromTree would find no entry for the address shown there and add a
// second one.
void ProjectorTreeWidget::setEntryIP(const QString &oldIP, const QString &newIP)
{
    for (ProjectorEntry &e : mEntries)
        if (e.ip == oldIP)
            e.ip = newIP;
}

void ProjectorTreeWidget::renameEntryGroup(const QString &oldName, const QString &newName)
{
    for (ProjectorEntry &e : mEntries)
        if (e.group == oldName)
            e.group = newName;
}

// Address and name must both match, so an entry whose name differs from the one on the line stays.
// At most one entry goes per call.
void ProjectorTreeWidget::removeEntry(const QString &ip, const QString &name)
{
    for (int i = 0; i < mEntries.size(); ++i) {
        if (mEntries.at(i).ip == ip && mEntries.at(i).name == name) {
            mEntries.removeAt(i);
            return;
        }
    }
}

// ---------------------------------------------------------------- events

bool ProjectorTreeWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Sees the mouse events before the tree does. Returning true swallows an event, false lets the
    // tree handle it as usual.
    if (watched == ui->treeWidget->viewport()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseButtonDblClick) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
                // Remembered for on_treeWidget_itemClicked, which passes on clicks that began with
                // the left button and drops those that began with the right one.
                mClickEnabled = true;
                // Undoes what an earlier right press switched off, so that the drag which may
                // start with this press can be dropped.
                ui->treeWidget->viewport()->setAcceptDrops(true);
            } else if (type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
                mClickEnabled = false;
                ui->treeWidget->viewport()->setAcceptDrops(false);
                // A right click opens the line's menu and selects nothing:
                // the highlighted line stays the projector every view shows
                // and every edit goes to.
                return true;
            }
            // While a task page is open no menu is offered: a right click
            // leaves the marked line on the projector the task works on.
            if (mouse->button() == Qt::RightButton && !mEditAllowed)
                return true;
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void ProjectorTreeWidget::resizeEvent(QResizeEvent *event)
{
    setupColumns();
    QWidget::resizeEvent(event);
}

void ProjectorTreeWidget::changeEvent(QEvent *event)
{
    // retranslateUi renews the texts of the form. The hint label is made in the constructor and
    // unknown to it, so its text is fetched again.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updateNextStepHint();
    }
    QWidget::changeEvent(event);
}

// Connected by its name when setupUi runs: the part between the underscores must remain the tree's
// object name, and renaming either one breaks the link without a compile error.
void ProjectorTreeWidget::on_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    if (mClickEnabled)
        emit sigItemClicked(item, column);
}
