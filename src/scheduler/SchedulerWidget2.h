#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class SchedulerItemDelegate2;
class TableModelScheduler2;

namespace Ui {
class SchedulerWidget2;
}

// The scheduler panel: the scheduled power tasks of the projector group
// selected last in the tree, with the group's on/off switch, "Add Job", and
// an edit and a delete button on every task row. It keeps no schedules of its
// own: the table and the switch are read from the project file at every
// change. Times are written in the panel's locale (the program's language,
// set by the main window).
class SchedulerWidget2 : public QWidget
{
    Q_OBJECT
public:
    explicit SchedulerWidget2(QWidget *parent = nullptr);
    ~SchedulerWidget2() override;

    // Builds the table's model and delegate and sets its columns up (once).
    void initTable();
    void retranslateHeaders();
    // Shows the tasks of another group (nothing happens for the group shown).
    void setCurrentGroup(const QString &name);
    QString currentGroup() const { return groupName; }
    TableModelScheduler2 *tableModel() const { return model; }
    int themeIndex() const { return theme; }

signals:
    void sigScheduleTableDataChanged();

public slots:
    void slotScheduleTableDataChanged();
    void slotChangeTheme(int theme);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_pushButton_ScheduleOnOff_clicked();
    void on_pushButton_SchedulerAdd_clicked();
    void slotEditClicked(int id);
    void slotDeleteClicked(int id);

private:
    void initButtonStyles();
    QStringList headerLabels() const;
    void reloadTable();
    void showGroupSwitch();
    void updateOnOffButton();
    void updateAddButton();

    TableModelScheduler2 *model = nullptr;
    Ui::SchedulerWidget2 *ui;
    QString groupName;
    SchedulerItemDelegate2 *delegate = nullptr;
    int theme = 0;
};
