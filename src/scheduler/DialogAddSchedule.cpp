/*
 * Edits one scheduled task in a form and hands the result to the schedule store. The constructor
 * fills in values for a new task; for an existing one setScheduleId() must come before
 * loadSchedule(), which overwrites those values from the project file. On OK the controls are
 * gathered into one item, checked for a missing day and a start time that does not exist, and then
 * added or updated depending on whether an Id was set. The frequency buttons choose the page of
 * day boxes, and the same choice decides which boxes are stored. Layout and time format are redone
 * when style, font or locale change.
 */
#include "DialogAddSchedule.h"
#include "ui_DialogAddSchedule.h"

#include "ScheduleStore.h"
#include "SchedulerClock.h"
#include "ScheduleTime.h"
#include "project/Project.h"
#include "widgets/CMsgBox.h"
#include "widgets/CTitlebar.h"
#include "widgets/DialogTitlebar.h"

#include <QDomDocument>
#include <QGroupBox>
#include <QEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>

namespace {

// The day boxes of each page in the order of the page (the day list's order).
const int kWeekOrder[] = {7, 1, 2, 3, 4, 5, 6};
// Upper end of the box names looked up on the monthly page, checkBox_Month1 to checkBox_Month31.
constexpr int kMonthDays = 31;

} // namespace

// setupUi() has to run first because the later steps use its widgets. The style is applied before
// the boxes are fitted, as the style sheet moves the titles that the fit measures.
DialogAddSchedule::DialogAddSchedule(QWidget *parent) : CDialog(parent), ui(new Ui::DialogAddSchedule)
{
    ui->setupUi(this);
    // However it is shown, the window behind waits until it is closed.
    setWindowModality(Qt::ApplicationModal);
    setupTitlebar();
    applyStyle();
    // The boxes' rows sit under their titles at every font size.
    for (QGroupBox *box : titledBoxes()) {
        box->installEventFilter(this);
        fitUnderTitle(box);
    }
    // Once and Daily have no days to choose: their empty page shows no frame.
    const auto showDays = [this] { ui->stackedWidget->setVisible(ui->stackedWidget->currentWidget() != ui->page_Empty); };
    // currentChanged is not sent for the page that is already current, so the lambda is also
    // called once by hand to set the first state.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, showDays);
    showDays();
    // Date and time come from one reading of the clock. At 08:49:30, adding 60 seconds gives
    // 08:50:30, and the literal "00" in the format cuts it to 08:50:00.
    const QDateTime now = SchedulerClock::nowUtc().toLocalTime();
    ui->dateEdit->setDate(now.date());
    // The start of the next minute; the date stays today's after midnight.
    ui->timeEdit->setTime(
        QTime::fromString(now.time().addSecs(60).toString(QStringLiteral("HH:mm:00")), QStringLiteral("HH:mm:ss")));
    applyTimeFormat();
}

// Frees only the struct of widget pointers; the widgets are children of the dialog and go with it.
DialogAddSchedule::~DialogAddSchedule()
{
    delete ui;
}

void DialogAddSchedule::setupTitlebar()
{
    mTitleBar = attachDialogTitlebar(this, ui->frameTitlebar);
    mTitleBar->setMinButtonVisible(false);
    mTitleBar->setMaxButtonVisible(false);
}

// A negative Id, the initial value, means add mode. on_pushButton_OK_clicked() picks between
// adding and updating by this value alone.
void DialogAddSchedule::setScheduleId(int id)
{
    scheduleId = id;
}

void DialogAddSchedule::setGroupName(const QString &name)
{
    groupName = name;
}

void DialogAddSchedule::setTheme(int value)
{
    theme = value;
    applyStyle();
}

// Runs from the constructor and again on each setTheme(). Setting a box's style sheet sends it a
// style change event, which eventFilter() answers by fitting the rows under the title again.
void DialogAddSchedule::applyStyle()
{
    ui->stackedWidget->setStyleSheet(QStringLiteral("QStackedWidget { border: 1px solid rgba(226, 226, 226, 60%); }"));
    ui->checkBox_Enable->setAccessibleName(QStringLiteral("checkbox_switch"));
    // The third theme is a light one: its boxes take its window colour.
    const QString background = theme == 0   ? QStringLiteral("rgb(34,34,34)")
                               : theme == 1 ? QStringLiteral("#FFFFFF")
                                            : QStringLiteral("palette(window)");
    const QString sheet = QStringLiteral("QGroupBox{background: %1;border: 1px solid rgb(102, 102, 102);"
                                         "margin-top: 0.3em;}QGroupBox::title{subcontrol-origin: margin;"
                                         "padding: 2px 2px;left: 16px;}")
                              .arg(background);
    for (QGroupBox *box : titledBoxes())
        box->setStyleSheet(sheet);
    // The switch's picture depends on the accessible name the sheet matches.
    ui->checkBox_Enable->style()->unpolish(ui->checkBox_Enable);
    ui->checkBox_Enable->style()->polish(ui->checkBox_Enable);
}

// findChildren() also returns subclasses of QGroupBox, so the class name is compared exactly. The
// accessible name then picks out the boxes that are drawn with a title.
QList<QGroupBox *> DialogAddSchedule::titledBoxes() const
{
    QList<QGroupBox *> boxes;
    for (QGroupBox *box : findChildren<QGroupBox *>()) {
        if (qstrcmp(box->metaObject()->className(), "QGroupBox") == 0
            && box->accessibleName() == QLatin1String("TitledGroupbox"))
            boxes << box;
    }
    return boxes;
}

// The box's title is drawn into its top margin and down over its frame: the
// rows start a little below the title, wherever the font puts its foot.
void DialogAddSchedule::fitUnderTitle(QGroupBox *box)
{
    QLayout *rows = box->layout();
    if (!rows)
        return;
    // The option is filled by hand because QGroupBox keeps its own initStyleOption() protected.
    // Text, alignment and sub-controls must match the box, or the style would report another title
    // rectangle than the one drawn.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    constexpr int gap = 8;
    // Turns the title's foot into a margin measured from the top of the contents. With the title
    // ending at 17 and the contents starting at 5 the margin is 17 + 1 + 8 - 5 = 21; with the
    // title ending at 3 the sum is 7, and the minimum of 8 applies.
    const int top = qMax(gap, title.bottom() + 1 + gap - box->contentsRect().top());
    QMargins margins = rows->contentsMargins();
    // Several events can arrive for one change, and an unchanged margin must not start another
    // layout pass.
    if (margins.top() == top)
        return;
    margins.setTop(top);
    rows->setContentsMargins(margins);
}

// Only reacts to the events that can move a title; it does not swallow them, as the base class
// decides the return value.
bool DialogAddSchedule::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (auto *box = qobject_cast<QGroupBox *>(watched))
            fitUnderTitle(box);
        break;
    default:
        break;
    }
    return CDialog::eventFilter(watched, event);
}

// This slot and the other on_..._clicked slots are connected by name in setupUi(). Renaming a slot
// or its widget breaks the link without a compile error.
void DialogAddSchedule::on_radioButton_Once_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Empty);
}

void DialogAddSchedule::on_radioButton_Daily_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Empty);
}

void DialogAddSchedule::on_radioButton_Weekly_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Weekly);
}

void DialogAddSchedule::on_radioButton_Monthly_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Monthly);
}

// The time edit writes the start time as the program's language writes
// times, as the schedule table does: "AM 08:50" in English, "08:50" on the
// 24-hour clock. The time itself is shown once.
void DialogAddSchedule::applyTimeFormat()
{
    ui->timeEdit->setLocale(locale());
    ui->timeEdit->setDisplayFormat(ScheduleTime::timeFormat(locale(), false));
}

// The locale may be set after construction, so the time edit's format has to follow the change
// here.
void DialogAddSchedule::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        applyTimeFormat();
    CDialog::changeEvent(event);
}

// The title changes even if the file cannot be read or the task is gone; the controls then keep
// the constructor's values.
void DialogAddSchedule::loadSchedule()
{
    setWindowTitle(tr("Edit Scheduled Task"));
    QDomDocument doc;
    if (!Project::readDocument(currentProjectFilePath(), doc))
        return;
    const ScheduleItem item = readSchedule(doc, scheduleId);
    // No task of that Id (deleted meanwhile): the form keeps a new task's values.
    if (item.Id < 0)
        return;
    ui->checkBox_Enable->setChecked(item.Enable);
    setTask(item.Task);
    applyFrequency(item.Freq, item.Content);
    // The store keeps the start in UTC while the edits show local time. A missing or malformed
    // stored start is invalid and leaves the edits as they are.
    const QDateTime start = item.StartDateTime.toLocalTime();
    if (start.isValid()) {
        ui->dateEdit->setDate(start.date());
        ui->timeEdit->setTime(start.time());
    }
}

// Any other code leaves the current radio button as it is.
void DialogAddSchedule::setTask(int task)
{
    if (task == 0)
        ui->radioButton_PowerOn->setChecked(true);
    else if (task == 1)
        ui->radioButton_PowerOff->setChecked(true);
}

// Splits the stored day list, so "1;3" checks the boxes ending in 1 and 3. Empty parts are
// skipped, and a number without a box on the page is ignored.
void DialogAddSchedule::applyFrequency(int freq, const QString &content)
{
    const QStringList days = content.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    auto check = [](QWidget *page, const QString &prefix, const QStringList &numbers) {
        for (const QString &n : numbers) {
            if (auto *box = page->findChild<QCheckBox *>(prefix + n))
                box->setChecked(true);
        }
    };
    switch (freq) {
    case 0:
        // click() is used rather than setChecked() because only click() emits clicked(), which
        // runs the slot that switches the page of day boxes.
        ui->radioButton_Once->click();
        break;
    case 1:
        ui->radioButton_Daily->click();
        break;
    case 2:
        ui->radioButton_Weekly->click();
        // Cleared first so that boxes checked by default do not stay on beside the stored days.
        for (int d = 1; d <= 7; ++d) {
            if (auto *box = ui->page_Weekly->findChild<QCheckBox *>(QStringLiteral("checkBox_Week%1").arg(d)))
                box->setChecked(false);
        }
        check(ui->page_Weekly, QStringLiteral("checkBox_Week"), days);
        break;
    case 3:
        ui->radioButton_Monthly->click();
        check(ui->page_Monthly, QStringLiteral("checkBox_Month"), days);
        break;
    default:
        break;
    }
}

// The codes are those applyFrequency() reads: 0 once, 1 daily, 2 weekly, 3 monthly. Both mappings
// have to change together.
int DialogAddSchedule::selectedFrequency() const
{
    if (ui->radioButton_Daily->isChecked())
        return 1;
    if (ui->radioButton_Weekly->isChecked())
        return 2;
    if (ui->radioButton_Monthly->isChecked())
        return 3;
    return 0;
}

// Only the boxes of the chosen frequency count; marks left on the other page are not stored.
// Weekly days follow kWeekOrder, so boxes 1, 3 and 7 give "7;1;3". Once and Daily give an empty
// string.
QString DialogAddSchedule::buildContent() const
{
    QStringList days;
    if (ui->radioButton_Weekly->isChecked()) {
        for (int d : kWeekOrder) {
            const auto *box = ui->page_Weekly->findChild<QCheckBox *>(QStringLiteral("checkBox_Week%1").arg(d));
            if (box && box->isChecked())
                days << QString::number(d);
        }
    } else if (ui->radioButton_Monthly->isChecked()) {
        for (int d = 1; d <= kMonthDays; ++d) {
            const auto *box = ui->page_Monthly->findChild<QCheckBox *>(QStringLiteral("checkBox_Month%1").arg(d));
            if (box && box->isChecked())
                days << QString::number(d);
        }
    }
    return days.join(QLatin1Char(';'));
}

void DialogAddSchedule::attention(const QString &text)
{
    CMsgBox::ask(this, tr("Attention"), text, QDialogButtonBox::Ok);
}

// Frequencies 0 and 1 pass with an empty list, as they have no days; 2 and 3 need at least one.
bool DialogAddSchedule::checkDaySelection(int freq, const QString &content)
{
    if ((freq != 2 && freq != 3) || !content.isEmpty())
        return true;
    attention(tr("Please select a day."));
    return false;
}

// A start the clocks skip (the night summer time begins) would be stored as
// another time than the one shown: it is refused, and the user picks one.
bool DialogAddSchedule::checkStartExists(const ScheduleItem &item)
{
    if (item.StartDateTime.isValid())
        return true;
    attention(tr("%1 %2 does not exist here: the clocks are put forward over it that night. "
                 "Please choose another time or another start date.")
                  .arg(ui->dateEdit->date().toString(QStringLiteral("yyyy/M/d")), ui->timeEdit->text()));
    return false;
}

// Id and LastRunTime are not filled in. updateSchedule() takes the Id as its own argument and
// leaves the stored last run alone when the item's is null, so an edit does not erase it.
ScheduleItem DialogAddSchedule::currentItem() const
{
    ScheduleItem item;
    item.Enable = ui->checkBox_Enable->isChecked();
    item.Task = ui->radioButton_PowerOn->isChecked() ? 0 : 1;
    item.Freq = selectedFrequency();
    item.StartDateTime = ScheduleTime::localToUtc(ui->dateEdit->date(), ui->timeEdit->time());
    item.Content = buildContent();
    return item;
}

bool DialogAddSchedule::addNewSchedule()
{
    const ScheduleItem item = currentItem();
    // The day check comes first and stops the expression, so the user gets one message at a time.
    if (!checkDaySelection(item.Freq, item.Content) || !checkStartExists(item))
        return false;
    return addSchedule(groupName, item);
}

bool DialogAddSchedule::updateExistingSchedule()
{
    const ScheduleItem item = currentItem();
    if (!checkDaySelection(item.Freq, item.Content) || !checkStartExists(item))
        return false;
    return updateSchedule(scheduleId, item);
}

// The dialog closes only when the store reports success; a refused check or a failed write leaves
// it open with the entries intact.
void DialogAddSchedule::on_pushButton_OK_clicked()
{
    const bool stored = scheduleId < 0 ? addNewSchedule() : updateExistingSchedule();
    if (stored)
        accept();
}

void DialogAddSchedule::on_pushButton_Cancel_clicked()
{
    reject();
}
