// Group and projector editing of the projector tree: context menus, inline
// rename, add, rename and delete of groups and projectors, drag and drop,
// address-range search, settings read and write, and the layout editor.
#include "projectors/ProjectorTreeWidget.h"
#include "ui_ProjectorTreeWidget.h"

#include "common/ProgramDefaults.h"
#include "common/globals.h"
#include "log/QsLog.h"
#include "projectors/DialogAddProjector.h"
#include "projectors/DialogRenameGroup.h"
#include "projectors/DialogRenameProjector.h"
#include "projectors/ProjectorMessages.h"
#include "projectors/ProjectorNameRules.h"
#include "projectors/ProjectorStatusCode.h"
#include "registry/ProjectorRegistry.h"
#include "status/StatusRowsEditor.h"
#include "settings/ProgramSettings.h"

#include <QDebug>
#include <QDesktopServices>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

namespace {
// A line with text in ColIcon is handled as a group, one without as a projector. ColCol and ColRow
// hold the grid size on a group line and the projector's cell on a projector line.
enum Column { ColIcon = 0, ColIP = 1, ColName = 2, ColModel = 3, ColCol = 6, ColRow = 7, ColPort = 8 };
}

// ---------------------------------------------------------------- menus

QMenu *ProjectorTreeWidget::contextMenuFor(QTreeWidgetItem *item)
{
    // Null means that no menu opens, either because the list is locked or because there is no line
    // under the pointer. The menus are shared by the lines, so the state of their actions is set
    // anew for the line on every call.
    if (!mEditAllowed || !item)
        return nullptr;
    ui->actionAddProjector->setEnabled(getProjectorCount() < Defaults::MaxProjectors);
    if (!item->text(ColIcon).isEmpty()) {
        // The group of discovered projectors is never saved, so it offers neither renaming nor
        // deleting.
        const bool saved = !isFoundGroup(item);
        ui->actionRenameGroup->setVisible(saved);
        ui->actionDelGroup->setVisible(saved);
        return groupMenu;
    }
    ui->actionReadProjector->setEnabled(mRegistry->connectedIPs().contains(item->text(ColIP)));
    return projMenu;
}

void ProjectorTreeWidget::on_treeWidget_customContextMenuRequested(const QPoint &pos)
{
    QTreeWidgetItem *item = ui->treeWidget->itemAt(pos);
    if (item && !mEditAllowed) {
        // A task page is open: the list is not edited here, and the user
        // is told where it is (once while the notice shows).
        if (!mEditNotice || !mEditNotice->isVisible())
            mEditNotice = ProjectorMessages::notice(
                this, tr("Projector List"),
                tr("Groups and projectors are added, edited and deleted on the \"Management\" page."));
        return;
    }
    QMenu *menu = contextMenuFor(item);
    if (!menu)
        return;
    // Its entries run while it is open; they act on this line even if a
    // deferred click step makes another line current meanwhile.
    mMenuOpen = true;
    // The line is remembered by its texts and not by its pointer. A group fills mMenuGroup and
    // leaves mMenuIP empty; a projector does the reverse.
    mMenuGroup = item->text(ColIcon);
    mMenuIP = mMenuGroup.isEmpty() ? item->text(ColIP) : QString();
    menu->exec(ui->treeWidget->viewport()->mapToGlobal(pos + QPoint(6, 6)));
    mMenuOpen = false;
}

// ---------------------------------------------------------------- inline rename

void ProjectorTreeWidget::on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    if (!item)
        return;
    // The first column can be edited only on the line of a saved group, where it holds the group
    // name.
    if (column == ColIcon && (item->text(ColIcon).isEmpty() || isFoundGroup(item)))
        return;
    if (column == ColIP) {
        QString address;
        if (ProjectorNameRules::parseIpv4(item->text(ColIP), &address)
            && address == item->text(ColIP))
            QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + address));
        return;
    }
    // At most one editor is open at a time. The earlier one is taken off before mEditItem and
    // mEditColumn are overwritten, because they tell where it sits.
    if (mEditor)
        ui->treeWidget->removeItemWidget(mEditItem, mEditColumn);
    mEditItem = item;
    mEditColumn = column;
    auto *edit = new QLineEdit(ui->treeWidget);
    edit->setMaxLength(20);
    edit->setText(item->text(column));
    connect(edit, &QLineEdit::editingFinished, this, &ProjectorTreeWidget::slotFinishEdit);
    mEditor = edit;
    ui->treeWidget->setItemWidget(item, column, edit);
    edit->setFocus();
}

void ProjectorTreeWidget::slotFinishEdit()
{
    // The signal can arrive more than once or late. The edit is taken only when no other run is in
    // progress, its line is still in the tree, and the cell still shows this very editor.
    if (mFinishingEdit || !mEditor || !containsItem(mEditItem)
        || ui->treeWidget->itemWidget(mEditItem, mEditColumn) != mEditor)
        return;
    // A message box takes the focus and so finishes the edit again.
    mFinishingEdit = true;
    QTreeWidgetItem *item = mEditItem;
    const int column = mEditColumn;
    const QString newText = mEditor->text().trimmed();
    const QString oldText = item->text(column);

    // An unchanged text only closes the editor: nothing is announced and no save is scheduled.
    if (newText == oldText) {
        ui->treeWidget->removeItemWidget(item, column);
        mFinishingEdit = false;
        return;
    }

    if (column == ColIcon) {
        QString error = ProjectorNameRules::groupNameError(newText);
        // The name rules come first, so the file is searched only for a name that could be stored
        // at all.
        if (error.isEmpty() && groupExistsInFile(newText))
            error = tr("Group already exist.");
        if (!error.isEmpty()) {
            ProjectorMessages::notify(this, tr("Rename Failed"), error);
            mFinishingEdit = false;
            return; // the editor stays with the new text
        }
        emit sigGroupNameChanged(oldText, newText);
    } else if (column == ColName) {
        const QString error = ProjectorNameRules::projectorNameError(newText);
        if (!error.isEmpty()) {
            ProjectorMessages::notify(this, tr("Rename Failed"), error);
            mFinishingEdit = false;
            return;
        }
        const QString ip = item->text(ColIP);
        setEntryNameByIP(ip, newText);
        emit sigProjectorRenamed(ip, newText);
        // The address and name are captured as values, since the line may be gone from the tree
        // when the timer fires.
        QTimer::singleShot(kDeferredMs, this, [this, ip, newText]() {
            mStatusRows->showName(ip, newText);
        });
    }

    ui->treeWidget->removeItemWidget(item, column);
    item->setText(column, newText);
    if (column == ColName) {
        item->setToolTip(ColIP, newText);
        item->setToolTip(ColName, newText);
    }
    // Reset last: taking the editor off moves the focus and can report the edit as finished once
    // more, which the flag keeps from running these steps twice.
    mFinishingEdit = false;
    QTimer::singleShot(kDeferredMs, this, &ProjectorTreeWidget::slotSave);
}

// ---------------------------------------------------------------- groups

QTreeWidgetItem *ProjectorTreeWidget::addGroup()
{
    // Takes the first free name from "Group1" to "Group49", comparing without regard to letter
    // case as far as the tree is concerned: with "Group1" and "group2" present the new group is
    // "Group3". If all 49 are taken, the name stays the bare "Group".
    const QString base = tr("Group");
    QString name = base;
    for (int n = 1; n <= 49; ++n) {
        const QString candidate = base + QString::number(n);
        bool taken = false;
        for (int g = 0; g < ui->treeWidget->topLevelItemCount() && !taken; ++g)
            taken = ui->treeWidget->topLevelItem(g)->text(ColIcon).compare(candidate, Qt::CaseInsensitive) == 0;
        if (!taken) {
            name = candidate;
            break;
        }
    }
    QTreeWidgetItem *item = newGroupItem(name, QStringLiteral("1"), QStringLiteral("1"));
    // Without the drag flag a group line takes projectors dropped on it but cannot be dragged
    // itself.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    ui->treeWidget->addTopLevelItem(item);
    // Spanning is a property of the view, so it has an effect only after the line has been added
    // to the tree.
    item->setFirstColumnSpanned(true);
    ui->treeWidget->resizeColumnToContents(ColIcon);
    QTimer::singleShot(kDeferredMs, this, [this, item]() { slotSaveNewGroup(item); });
    return item;
}

void ProjectorTreeWidget::slotAddGroup()
{
    addGroup();
}

void ProjectorTreeWidget::renameGroup(QTreeWidgetItem *group, const QString &newName)
{
    // A projector line, the discovered group and null are ignored. The new name is taken as given,
    // so the caller must have checked it.
    if (!group || group->parent() || isFoundGroup(group))
        return;
    // The old name is copied before the line gets the new text, because the signal, the entries
    // and the save below all need both names.
    const QString oldName = group->text(ColIcon);
    mClickEnabled = true;
    emit sigGroupNameChanged(oldName, newName);
    renameEntryGroup(oldName, newName);
    group->setText(ColIcon, newName);
    group->setChildIndicatorPolicy(group->childCount() > 0
                                       ? QTreeWidgetItem::ShowIndicator
                                       : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    slotSaveRenameGroup(oldName, newName);
}

void ProjectorTreeWidget::slotRenameGroup()
{
    QTreeWidgetItem *item = menuTarget();
    if (!item || item->text(ColIcon).isEmpty() || isFoundGroup(item))
        return;
    DialogRenameGroup dialog(this);
    dialog.setGroupName(item->text(ColIcon));
    // The dialog runs its own event loop, during which the list can change, so the line must be
    // found in the tree again before it is used.
    if (dialog.exec() != QDialog::Accepted || !containsItem(item))
        return;
    renameGroup(item, dialog.name());
}

bool ProjectorTreeWidget::deleteGroup(QTreeWidgetItem *group)
{
    if (!group || group->text(ColIcon).isEmpty() || isFoundGroup(group))
        return false;
    // The discovered group does not count towards the one group that has to remain. With "Hall"
    // and the discovered group in the tree, saved is 1 and deleting "Hall" is refused.
    int saved = 0;
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g)
        if (!isFoundGroup(ui->treeWidget->topLevelItem(g)))
            ++saved;
    if (saved < 2) {
        ProjectorMessages::notify(this, tr("Delete Failed"), tr("Requires at least one group."));
        return false;
    }
    const QString name = group->text(ColIcon);
    if (!ProjectorMessages::ask(this, tr("Delete Group"),
                                tr("Are you sure you want to delete this group '%1' ?").arg(name)))
        return false;
    // The question lets other events run while it is open, so the group may have left the tree by
    // the time it is answered.
    if (!containsItem(group))
        return false;

    emit sigGroupDeleted(name);
    // The addresses are read from the child lines, so this has to come before the group is deleted
    // along with them.
    for (int c = 0; c < group->childCount(); ++c) {
        const QString ip = group->child(c)->text(ColIP);
        mRegistry->forget(ip);
    }
    // The line being edited may be the group or one of its projectors; both are destroyed below,
    // and the pointer must not outlive them.
    if (mEditItem == group || (mEditItem && mEditItem->parent() == group))
        mEditItem = nullptr;
    // Taking the item out hands its ownership to this method, and deleting it destroys its child
    // lines too.
    delete ui->treeWidget->takeTopLevelItem(ui->treeWidget->indexOfTopLevelItem(group));
    // The list file follows the tree at once (see deleteProjector).
    mEntries.clear();
    const bool written = saveTree();

    // The first line is made current whether or not the file was written; only the request to
    // renew the layout depends on a successful save.
    QTimer::singleShot(kDeferredMs, this, [this, written]() {
        if (ui->treeWidget->topLevelItemCount() > 0) {
            QTreeWidgetItem *first = ui->treeWidget->topLevelItem(0);
            ui->treeWidget->setCurrentItem(first);
            emit sigItemClicked(first, 0);
        }
        if (written)
            emit sigLayoutRenew();
    });
    return true;
}

void ProjectorTreeWidget::slotDelGroup()
{
    QTreeWidgetItem *item = menuTarget();
    if (!item || item->text(ColIcon).isEmpty())
        return;
    deleteGroup(item);
}

// ---------------------------------------------------------------- projectors

QTreeWidgetItem *ProjectorTreeWidget::addProjector(const QString &groupName, const QString &ip,
                                                   const QString &name, int port)
{
    // Adds the line and its entry at once and queries the projector, while saving waits for the
    // timer. Returns null when the group is unknown or is the discovered one. Neither the address
    // nor the projector limit is checked here; slotAddProjector tests the limit and hands the
    // known addresses to the dialog.
    QTreeWidgetItem *group = findGroupItem(groupName);
    if (!group || isFoundGroup(group))
        return nullptr;
    qDebug() << "slotAddProjector~1: newIP = " << ip << ", newName = " << name << ", newPort = " << port;

    QTreeWidgetItem *item = newProjectorItem(ip, name, QString(), QString(), QString(), QString::number(port));
    showRegisteredState(item);
    group->addChild(item);
    setupColumns();

    ProjectorEntry entry;
    entry.group = groupName;
    entry.ip = ip;
    entry.name = name;
    // The new projector has no place in the grid yet: the entry says so with column -1, the tree
    // line with empty column and row texts.
    entry.col = -1;
    entry.row = 0;
    entry.port = port;
    mEntries.append(entry);

    mHost->refreshConnectedProjectors();
    mStatusRows->addRow(ip);

    const QStringList commands = {QStringLiteral("op model ?"), QStringLiteral("op model.name ?"),
                                  QStringLiteral("op status ?")};
    qDebug() << "slotAddProjector~1: TRY slCmdNew = " << commands;
    mHost->sendCommands(ip, commands, port);

    QTimer::singleShot(kDeferredMs, this, [this, ip, name]() {
        // A failed save only holds back the layout signal; the name is still shown and the
        // projector still refreshed.
        if (saveTree())
            emit sigLayoutRenew();
        mStatusRows->showName(ip, name);
        mHost->refreshProjector(ip);
    });
    return item;
}

void ProjectorTreeWidget::slotAddProjector()
{
    qDebug() << "[ProjectorTreeWidget] slotAddProjector";
    if (getProjectorCount() >= Defaults::MaxProjectors)
        return;
    // The dialog's group index counts in this list and not in the tree. If the tree holds the
    // discovered group, "Hall" and "Foyer" in that order, index 0 means "Hall".
    QStringList groups;
    for (int g = 0; g < ui->treeWidget->topLevelItemCount(); ++g)
        if (!isFoundGroup(ui->treeWidget->topLevelItem(g)))
            groups << ui->treeWidget->topLevelItem(g)->text(ColIcon);

    DialogAddProjector dialog(groups, this);
    dialog.setExistingIPs(getAllIPs());
    if (QTreeWidgetItem *group = groupOf(menuTarget()))
        dialog.setGroup(group->text(ColIcon));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int index = dialog.groupIndex();
    // An index outside the list, such as -1 for no choice, adds nothing.
    if (index < 0 || index >= groups.size())
        return;
    addProjector(groups.at(index), dialog.ip(), dialog.name(), dialog.port());
}

void ProjectorTreeWidget::editProjector(QTreeWidgetItem *item, const QString &newIP,
                                        const QString &newName, int newPort)
{
    // Works out which of the three values differ and updates the line, the entries and the
    // listeners for those alone. The file is saved once at the end, however many values changed.
    if (!item || !item->parent())
        return;
    mClickEnabled = true;
    const QString oldIP = item->text(ColIP);
    const QString oldName = item->text(ColName);
    bool ok = false;
    // A port text that is not a number counts as the default command port, so choosing that port
    // for such a line is no change and triggers no save by itself.
    int oldPort = item->text(ColPort).toInt(&ok);
    if (!ok)
        oldPort = Defaults::CommandPort;

    const bool ipChanged = newIP != oldIP;
    const bool nameChanged = newName != oldName;
    const bool portChanged = newPort != oldPort;

    if (ipChanged) {
        item->setText(ColIP, newIP);
        setEntryIP(oldIP, newIP);
        emit sigProjectorIPRenamed(oldIP, newIP);
        QTimer::singleShot(kDeferredMs, this, [this, oldIP, newIP]() {
            mStatusRows->changeAddress(oldIP, newIP);
        });
    }
    // Read back after a possible address change, because the entry already carries the new
    // address. When .21 became .22, the name and port must be looked up under .22.
    const QString ip = item->text(ColIP);
    if (nameChanged) {
        item->setText(ColName, newName);
        item->setToolTip(ColIP, newName);
        item->setToolTip(ColName, newName);
        setEntryNameByIP(ip, newName);
        emit sigProjectorRenamed(ip, newName);
        QTimer::singleShot(kDeferredMs, this, [this, ip, newName]() {
            mStatusRows->showName(ip, newName);
        });
    }
    if (portChanged) {
        item->setText(ColPort, QString::number(newPort));
        setEntryPortByIP(ip, newPort);
    }

    // A changed address or port takes the save that also notifies, and covers a name changed in
    // the same step. A new name alone needs just the save and the layout signal.
    if (ipChanged || portChanged) {
        QTimer::singleShot(kDeferredMs, this, [this]() { saveTreeAndNotify(); });
    } else if (nameChanged) {
        QTimer::singleShot(kDeferredMs, this, [this]() {
            if (saveTree())
                emit sigLayoutRenew();
        });
    }
}

void ProjectorTreeWidget::slotRenameProjector()
{
    QTreeWidgetItem *item = menuTarget();
    if (!item || !item->parent())
        return;
    bool ok = false;
    int port = item->text(ColPort).toInt(&ok);
    if (!ok)
        port = Defaults::CommandPort;
    QStringList taken;
    for (const ProjectorEntry &entry : mEntries)
        taken << entry.ip;

    auto *dialog = new DialogRenameProjector(this);
    dialog->setIP(item->text(ColIP));
    dialog->setExistingIPs(taken);
    dialog->setName(item->text(ColName));
    dialog->setPort(port);
    // The list can change while the dialog is open, so the line is looked up again before it is
    // edited. The dialog's values are read here, before it is deleted.
    if (dialog->exec() == QDialog::Accepted && containsItem(item))
        editProjector(item, dialog->ip(), dialog->name(), dialog->port());
    delete dialog;
}

bool ProjectorTreeWidget::deleteProjector(QTreeWidgetItem *item)
{
    if (!item || !item->parent())
        return false;
    const QString ip = item->text(ColIP);
    if (!ProjectorMessages::ask(this, tr("Delete Projector"),
                                tr("Are you sure you want to delete this projector '%1' ?").arg(ip)))
        return false;
    // As in deleteGroup, the line may have disappeared while the question was open.
    if (!containsItem(item))
        return false;
    // The name and address are copied out first, since the entry, the signal and the deferred step
    // use them and the line is deleted in between.
    const QString name = item->text(ColName);
    removeEntry(ip, name);
    emit sigProjectorDeleted(ip, name);
    if (mEditItem == item)
        mEditItem = nullptr;
    QTreeWidgetItem *group = item->parent();
    delete group->takeChild(group->indexOfChild(item));
    // The list file follows the tree at once: a view built from it before
    // the deferred steps below (a click on the next line, a task opened)
    // must not find the deleted projector there and talk to it.
    const bool written = saveTree();

    QTimer::singleShot(kDeferredMs, this, [this, ip, written]() {
        // The registry drops the projector even when the file could not be written; written
        // decides only about the layout signal.
        mRegistry->forget(ip);
        if (written)
            emit sigLayoutRenew();
    });
    return true;
}

void ProjectorTreeWidget::slotDelProjector()
{
    deleteProjector(menuTarget());
}

void ProjectorTreeWidget::slotDropped()
{
    mEditItem = nullptr;
    // After a drop the grouping and order in mEntries may no longer match the tree, so the list is
    // emptied before the tree is saved.
    mEntries.clear();
    if (saveTree())
        emit sigLayoutRenew();
}

// ---------------------------------------------------------------- search

void ProjectorTreeWidget::slotDiscover()
{
    createDiscoverProgress();
    mDiscoverProgress->reset(); // also keeps it from showing by itself
    mDiscoverBar->setFormat(QString());
    mDiscoverBar->setValue(0);
    QString first;
    // The host fills in both ends of the range. When it returns false nothing is searched, and the
    // progress window has not been shown.
    QString last;
    // The range opens on the projectors of the group chosen (the group of a
    // chosen projector).
    if (!mHost->runSearchDialog(mSettings->localIP(), getCurrentGroupIPs(), &first, &last))
        return;
    mDiscoverProgress->show();
    mHost->searchProjectors(first, last);
}

void ProjectorTreeWidget::slotCancelProgress()
{
    // The progress window is created by the first search, so there may be nothing to hide yet. The
    // bar is cleared as well as hidden, so that no old value remains in it.
    if (!mDiscoverProgress)
        return;
    mDiscoverBar->setValue(0);
    mDiscoverBar->setFormat(QString());
    mDiscoverProgress->hide();
}

// ---------------------------------------------------------------- settings transfer

bool ProjectorTreeWidget::openReadDialog(const QStringList &ips)
{
    mHost->runReadDialog(ips);
    return true;
}

bool ProjectorTreeWidget::openWriteDialog(const QStringList &ips)
{
    mHost->runWriteDialog(ips);
    return true;
}

bool ProjectorTreeWidget::runTransfer(const QStringList &ips, const QString &title, bool read,
                                      bool pausePolling)
{
    // Splits the addresses by state and transfers only to or from those in Imaging. With codes 2,
    // 0 and 4 the first goes to online; the other two are listed in the question as Standby and
    // Error. Returns false when nothing is online or the user declines, otherwise true.
    QStringList online;
    QStringList others;
    for (const QString &ip : ips)
        (mRegistry->statusCode(ip) == StateImaging ? online : others) << ip;

    // An empty address list ends here too, with the same notice.
    if (online.isEmpty()) {
        ProjectorMessages::notify(this, title,
                                  tr("The operation was skipped because all projectors are offline or standby"));
        return false;
    }
    if (!others.isEmpty()) {
        QString text = tr("The projector is offline or standby.") + QLatin1Char('\n')
            + tr("Do you want to continue anyway?") + QStringLiteral("\n\n");
        // Each with the state it is in (one in Error is no standby one).
        for (const QString &ip : others)
            text += QStringLiteral("%1 (%2)\n").arg(ip, projectorStateWord(mRegistry->statusCode(ip)));
        // OK continues with the projectors in online; the ones listed in the question stay left
        // out.
        if (!ProjectorMessages::ask(this, title, text))
            return false;
    }
    // The former setting is kept and put back after the dialog call, so polling that was already
    // off is not switched on by a transfer.
    const bool polling = mSettings->statusPollEnabled();
    if (pausePolling)
        mSettings->setStatusPollEnabled(false);
    if (read)
        openReadDialog(online);
    else
        openWriteDialog(online);
    if (pausePolling)
        mSettings->setStatusPollEnabled(polling);
    return true;
}

void ProjectorTreeWidget::slotReadProjector()
{
    QTreeWidgetItem *item = menuTarget();
    if (!item)
        return;
    // Pauses polling like runTransfer but does not look at the projector's state; contextMenuFor
    // enables this action only for a connected address.
    const bool polling = mSettings->statusPollEnabled();
    mSettings->setStatusPollEnabled(false);
    openReadDialog(QStringList{item->text(ColIP)});
    mSettings->setStatusPollEnabled(polling);
}

bool ProjectorTreeWidget::slotReadGroup()
{
    // Reading a group pauses status polling; reading or writing all projectors below leaves it
    // running.
    return runTransfer(getCurrentGroupIPs(), tr("Read Group Settings"), true, true);
}

bool ProjectorTreeWidget::slotReadAllProjectors()
{
    return runTransfer(getAllIPs(), tr("Read Projector Settings"), true, false);
}

bool ProjectorTreeWidget::slotWriteAllProjectors()
{
    return runTransfer(getAllIPs(), tr("Write Settings to Projector"), false, false);
}

// ---------------------------------------------------------------- layout editor

void ProjectorTreeWidget::applyLayout(const QString &groupName, const LayoutEditorOutcome &outcome)
{
    // The cells are first written to the entries, then to the lines of the group. An address gets
    // into placed only if an entry has it, so a cell with an unknown address changes nothing.
    QHash<QString, QPair<int, int>> placed; // address -> (row, column)
    for (const LayoutCellInfo &cell : outcome.cells) {
        if (cell.ip.isEmpty())
            continue;
        for (ProjectorEntry &entry : mEntries) {
            if (entry.ip != cell.ip)
                continue;
            entry.col = cell.col;
            entry.row = cell.row;
            // The pair holds the row first, while the tree has the column first. A cell in row 1,
            // column 2 is stored as (1, 2) and read back as second = 2 for ColCol and first = 1
            // for ColRow.
            placed.insert(cell.ip, qMakePair(cell.row, cell.col));
        }
    }
    QTreeWidgetItem *group = findGroupItem(groupName);
    if (!group)
        return;
    group->setText(ColCol, QString::number(outcome.cols));
    group->setText(ColRow, QString::number(outcome.rows));
    for (int c = 0; c < group->childCount(); ++c) {
        QTreeWidgetItem *child = group->child(c);
        const auto it = placed.constFind(child->text(ColIP));
        // A projector of this group without a cell in the outcome is no longer placed, which the
        // list expresses with empty column and row texts.
        if (it == placed.constEnd()) {
            child->setText(ColCol, QString());
            child->setText(ColRow, QString());
            continue;
        }
        const QString col = QString::number(it->second);
        const QString row = QString::number(it->first);
        if (child->text(ColCol) != col)
            child->setText(ColCol, col);
        if (child->text(ColRow) != row)
            child->setText(ColRow, row);
    }
}

void ProjectorTreeWidget::on_actionEditLayout_triggered()
{
    const QString group = mRegistry->currentGroup();
    const LayoutEditorOutcome outcome = mHost->runLayoutEditor(mProjectorFile, group);
    // The host gets the cells even when the layout was not saved; the entries and the tree change
    // only after a save.
    mHost->addLayoutProjectors(group, outcome.rows, outcome.cols, outcome.cells);
    if (!outcome.saved)
        return;
    applyLayout(group, outcome);
    // Announced at once: the window takes the saved layout before anything
    // else (a click on the calibration page's Next) can look at it.
    emit sigLayoutSaved();
}
