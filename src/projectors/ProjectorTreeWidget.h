#pragma once

#include <QColor>

#include "projectors/ProjectorEntry.h"
#include "projectors/ProjectorTreeHost.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <QLineEdit>
class QMenu;
class QProgressBar;
class QProgressDialog;
class QLabel;
class ProjectorRegistry;
class StatusRowsEditor;
class ProgramSettings;
class QTreeWidgetItem;
class MyTreeIP;

namespace Ui { class ProjectorTreeWidget; }

// The "Projector List" dock: saved groups of projectors from the current
// project's "Projectors.csv", plus the temporary group "Found" of discovered
// projectors that belong to no saved group.
//
// Columns: 0 group name / state icon (status tip "connected" when the
// projector answers), 1 address, 2 name, 3 model, 4 serial, 5 MAC,
// 6 grid column (group: number of columns), 7 grid row (group: number of
// rows), 8 TCP port. Only columns 0 to 2 are shown.
class ProjectorTreeWidget : public QWidget
{
    Q_OBJECT
public:
    // Follows the registry's reports (states, values, models) from the start;
    // its edits add, rename and re-address status table rows (`statusRows`).
    ProjectorTreeWidget(ProjectorTreeHost *host, ProjectorRegistry *registry, StatusRowsEditor *statusRows,
                        ProgramSettings *settings, QWidget *parent = nullptr);
    ~ProjectorTreeWidget() override;

    static QString statusIconPath(int code, int theme);
    static QIcon statusIcon(int code, int theme);
    static QColor foundGroupColour(int theme);

    // --- projector list file ---
    void loadProjectorFile();   // clears the tree and reads projectDir + "/Projectors.csv"
    void initIPtree();          // reads mProjectorFile into the tree and the entries
    bool saveTree();            // writes the whole tree; false when nothing was written
    bool saveTreeAndNotify();   // saveTree, then sigTreeSaved when written
    bool groupExistsInFile(const QString &name) const;
    QString projectorFile() const { return mProjectorFile; }
    void setProjectorFile(const QString &path) { mProjectorFile = path; }
    // The last read of the file failed: the tree refuses to save over it.
    bool fileReadFailed() const { return mReadFailed; }

    // --- accessors ---
    QStringList getAllIPs() const;
    QStringList getGroupIPs(const QString &group) const;
    QStringList getCurrentGroupIPs() const;
    QString getNameByIP(const QString &ip) const;
    // Every listed address with the name getNameByIP() gives for it (its
    // first line in group order), read in one walk over the list.
    QHash<QString, QString> namesByIP() const;
    QString getModelByIP(const QString &ip) const;
    QTreeWidgetItem *findProjectorItem(const QString &ip) const;
    QTreeWidgetItem *findGroupItem(const QString &name) const;
    QList<QTreeWidgetItem *> findItemsRecursive(const QString &text) const;
    QList<QTreeWidgetItem *> findItems(const QString &text, Qt::MatchFlags flags, int column = 0) const;
    QTreeWidgetItem *topLevelItem(int index) const;
    int topLevelItemCount() const;
    QTreeWidgetItem *currentItem() const;
    // The line a menu entry acts on: the one its menu was opened on (the
    // current line may have moved on while the menu was open), else the
    // current one.
    QTreeWidgetItem *menuTarget() const;
    QModelIndex currentIndex() const;
    void setCurrentItem(QTreeWidgetItem *item);
    void selectItem(QTreeWidgetItem *item, int column);
    void getEntries(QList<ProjectorEntry> &out) const;
    void getGroupEntries(const QString &group, QList<ProjectorEntry> &out) const;
    void setItemsSelectable(bool selectable);
    void setDragEnabled(bool enabled);
    void triggerEditLayout();
    void setDelGroupEnabled(bool enabled);
    void setDiscoverEnabled(bool enabled);
    void setDelProjEnabled(bool enabled);
    void setFontPixelSize(int pixelSize);
    // Whether the "Adjust" page can be used (a projector of a group is
    // selected); while it cannot, a line under the tree tells the next step.
    void setAdjustUsable(bool usable);
    QString nextStepHint() const;
    void refreshStatus(const QString &ip, const QString &name, const QString &value);
    // A reply value of a projector into its lines: a model, or the serial
    // number the registry holds.
    void showReplyValue(const QString &ip, const QString &key, const QString &value);
    // The model a projector reports (column 3 of its lines). A line without
    // a name shows the model as its name; a line named after the model it had
    // takes the new one, and the status table, the views (sigProjectorRenamed)
    // and, for a saved group, the file follow.
    void setModelByIP(const QString &ip, const QString &model);
    void checkFoundGroup(const QStringList &ips);
    void cleanUpFoundGroup(const QStringList &connectedIPs);
    // Every projector line shows again what the registry knows of its state.
    void clearIPtreeConnection();
    int getProjectorCount() const;
    bool openReadDialog(const QStringList &ips);
    bool openWriteDialog(const QStringList &ips);

    // --- edits behind the menu actions (the dialogs feed them) ---
    QTreeWidgetItem *addGroup();
    void renameGroup(QTreeWidgetItem *group, const QString &newName);
    // Asks first; false when refused or cancelled.
    bool deleteGroup(QTreeWidgetItem *group);
    QTreeWidgetItem *addProjector(const QString &group, const QString &ip, const QString &name, int port);
    void editProjector(QTreeWidgetItem *item, const QString &newIP, const QString &newName, int newPort);
    // Asks first; false when cancelled.
    bool deleteProjector(QTreeWidgetItem *item);
    // Applies a layout editor result to the group's items and entries.
    void applyLayout(const QString &group, const LayoutEditorOutcome &outcome);

    MyTreeIP *treeView() const;
    // The menu a right click on this item opens (null for none), prepared.
    QMenu *contextMenuFor(QTreeWidgetItem *item);
    QLineEdit *inlineEditor() const { return mEditor; }

    // Delay of the follow-up steps of an edit (file save, status table).
    static constexpr int kDeferredMs = 300;

signals:
    void sigItemClicked(QTreeWidgetItem *item, int column);
    void sigTreeSaved();
    void sigLayoutSaved();
    void sigLayoutRenew();
    void sigGroupNameChanged(QString oldName, QString newName);
    void sigGroupDeleted(QString groupName);
    void sigProjectorDeleted(QString prjIP, QString prjName);
    void sigProjectorIPRenamed(QString oldIP, QString newIP);
    void sigProjectorRenamed(QString prjIP, QString prjName);

public slots:
    void slotFoundIP(QString ip, int state, int percent);
    void slotFindCompleted();
    void slotChangeTheme(int theme);
    void slotOpenProject_clicked();
    void slotSave();
    void slotSaveNewGroup(QTreeWidgetItem *grpItem);
    void slotSaveRenameGroup(QString oldName, QString newName);
    bool slotReadAllProjectors();
    bool slotWriteAllProjectors();
    void slotDropped();

    void on_treeWidget_customContextMenuRequested(const QPoint &pos);
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_treeWidget_itemClicked(QTreeWidgetItem *item, int column);
    void slotFinishEdit();
    void slotAddGroup();
    void slotRenameGroup();
    void slotDelGroup();
    void slotAddProjector();
    void slotRenameProjector();
    void slotDelProjector();
    void slotDiscover();
    void slotCancelProgress();
    void slotReadProjector();
    bool slotReadGroup();
    void on_actionEditLayout_triggered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createContextMenus();
    void createDiscoverProgress();
    void setupColumns();
    QTreeWidgetItem *newGroupItem(const QString &name, const QString &cols, const QString &rows) const;
    QTreeWidgetItem *newProjectorItem(const QString &ip, const QString &name, const QString &model,
                                      const QString &col, const QString &row, const QString &port) const;
    bool isFoundGroup(const QTreeWidgetItem *item) const;
    QTreeWidgetItem *groupOf(QTreeWidgetItem *item) const;
    bool containsItem(const QTreeWidgetItem *item) const;
    // Every line of the projector at the address (not a group's line).
    QList<QTreeWidgetItem *> projectorLines(const QString &ip) const;
    void showRegisteredState(QTreeWidgetItem *item);
    bool runTransfer(const QStringList &ips, const QString &title, bool read, bool pausePolling);
    void syncEntriesFromTree();
    void updateNextStepHint();

    // entry list
    bool containsEntryIP(const QString &ip) const;
    QString getEntryGroupByIP(const QString &ip) const;
    void setEntryGroupByIP(const QString &ip, const QString &group);
    void setEntryNameByIP(const QString &ip, const QString &name);
    void setEntryPortByIP(const QString &ip, int port);
    void setEntryIP(const QString &oldIP, const QString &newIP);
    void renameEntryGroup(const QString &oldName, const QString &newName);
    void removeEntry(const QString &ip, const QString &name);
    bool isInSavedGroup(const QString &ip) const;
    void setExpandedAtOnce(QTreeWidgetItem *group, bool expanded);

    Ui::ProjectorTreeWidget *ui;
    ProjectorTreeHost *mHost;
    ProjectorRegistry *mRegistry;
    StatusRowsEditor *mStatusRows;
    ProgramSettings *mSettings;
    // Shows the projectors as the registry is told of them from now on:
    // each line's state, its model (and the name of a line named after it)
    // and its serial number.
    void follow(ProjectorRegistry *registry);
    QMenu *groupMenu = nullptr;
    QMenu *projMenu = nullptr;
    bool mEditAllowed = true;
    // The notice a right click shows while editing is not allowed.
    QPointer<QWidget> mEditNotice;
    QString mProjectorFile;
    bool mReadFailed = false;
    QTreeWidgetItem *mEditItem = nullptr;
    // The line a context menu was opened on, while that menu is open, kept by
    // its texts (the tree may be reloaded while the menu is open).
    bool mMenuOpen = false;
    QString mMenuGroup;
    QString mMenuIP;
    int mEditColumn = -1;
    QPointer<QLineEdit> mEditor;
    bool mFinishingEdit = false;
    QList<ProjectorEntry> mEntries;
    bool mClickEnabled = true;
    bool mAdjustUsable = false;
    QLabel *mNextStep = nullptr; // the next step while "Adjust" cannot be used
    QProgressDialog *mDiscoverProgress = nullptr;
    QProgressBar *mDiscoverBar = nullptr;
    int mTheme = 0;
    bool mSomethingFound = false;
};
