#pragma once

#include "widgets/CDialog.h"

#include <QList>
#include <QTime>

class CTitlebar;
class QGroupBox;
struct ScheduleItem;

namespace Ui {
class DialogAddSchedule;
}

// The dialog of one scheduled task: enabled or not, power on or off, how
// often, the local start date and time, and the weekdays or month days.
// In add mode (no Id set) OK adds the task to the group set with
// setGroupName; with an Id set, OK updates that task. The start is handed to
// the store in UTC and shown in local time; a local time the clocks skip is
// refused. Times are echoed in the dialog's locale (the program's language,
// set by the panel). exec() returns Accepted only after the project file was
// written; otherwise the dialog stays open.
class DialogAddSchedule : public CDialog
{
    Q_OBJECT
public:
    explicit DialogAddSchedule(QWidget *parent = nullptr);
    ~DialogAddSchedule() override;

    void setScheduleId(int id);
    void setGroupName(const QString &name);
    void setTheme(int theme);
    // Edit mode: the title and the controls from the stored task.
    void loadSchedule();

    // What OK would store (its Content is the day list of the chosen page;
    // its start is invalid when the local time shown does not exist).
    ScheduleItem currentItem() const;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_radioButton_Once_clicked();
    void on_radioButton_Daily_clicked();
    void on_radioButton_Weekly_clicked();
    void on_radioButton_Monthly_clicked();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void setupTitlebar();
    void applyStyle();
    void applyTimeFormat();
    QList<QGroupBox *> titledBoxes() const;
    void fitUnderTitle(QGroupBox *box);
    int selectedFrequency() const;
    void setTask(int task);
    void applyFrequency(int freq, const QString &content);
    QString buildContent() const;
    void attention(const QString &text);
    bool checkDaySelection(int freq, const QString &content);
    bool checkStartExists(const ScheduleItem &item);
    bool addNewSchedule();
    bool updateExistingSchedule();

    Ui::DialogAddSchedule *ui;
    CTitlebar *mTitleBar = nullptr;
    int scheduleId = -1;
    QString groupName;
    int theme = 0;
};
