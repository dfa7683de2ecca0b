#include "SchedulerWidget2.h"
#include "ui_SchedulerWidget2.h"

#include "DialogAddSchedule.h"
#include "ScheduleStore.h"
#include "SchedulerItemDelegate2.h"
#include "TableModelScheduler2.h"
#include "widgets/CMsgBox.h"
#include "widgets/ColumnFit.h"
#include "widgets/WrappingHeader.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>

#include <iterator>

namespace {

const int kColumnWidths[] = {100, 100, 200, 100, 120, 120, 200, 200, 150};
constexpr int kContentColumn = 6;
// Below these the delegate's pictures would be cut: the switch in the
// "Enable" cell with 8 px on either side; the edit and delete buttons, 26 px
// icons in 4 px margins each.
constexpr int kEnableLeast = SchedulerItemDelegate2::SwitchSize.width() + 16;
constexpr int kButtonsLeast = 72;
const char *const kButtonSheet = "QPushButton { background: transparent; border: 0px; margin: 0px; }";

} // namespace

SchedulerWidget2::SchedulerWidget2(QWidget *parent) : QWidget(parent), ui(new Ui::SchedulerWidget2)
{
    ui->setupUi(this);
    initButtonStyles();
}

SchedulerWidget2::~SchedulerWidget2()
{
    delete model;
    delete ui;
}

void SchedulerWidget2::initButtonStyles()
{
    ui->pushButton_SchedulerAdd->setStyleSheet(
        QStringLiteral("QPushButton { image: url(:/images/%1.png); background: transparent; border: 0px; }"
                       "QPushButton:hover { image: url(:/images/%1_hover.png); background: transparent; border: 0px; }")
            .arg(QStringLiteral("scheduler_add")));
    ui->pushButton_ScheduleOnOff->setStyleSheet(QStringLiteral("background: transparent; border: 0px;"));
}

QStringList SchedulerWidget2::headerLabels() const
{
    return {tr("Id"),         tr("Enable"),  tr("Scheduled Task"), tr("Time"),       tr("Freq. / Every"),
            tr("Start Date"), tr("Content"), tr("Last Run"),       tr("Edit / Del")};
}

void SchedulerWidget2::initTable()
{
    // Long captions take two lines rather than widening their columns.
    WrappingHeader::install(ui->tableViewScheduler);
    reloadTable();
    QTableView *view = ui->tableViewScheduler;
    delegate = new SchedulerItemDelegate2(view);
    delegate->setTheme(theme);
    view->setItemDelegate(delegate);

    QHeaderView *header = view->horizontalHeader();
    header->setStretchLastSection(false);
    header->setMinimumHeight(35);
    header->setHighlightSections(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(35);

    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->selectRow(0);
    view->setAlternatingRowColors(true);
    for (int i = 0; i < model->columnCount() && i < int(std::size(kColumnWidths)); ++i)
        view->setColumnWidth(i, kColumnWidths[i]);
    view->hideColumn(0);
    // The widths above where the panel has the room, "Content" taking the
    // rest; narrower (a long language, a large font), the columns give up
    // what they have beyond their captions and cells, so that the last one
    // with its buttons stays in view.
    ColumnFit::Widths widths;
    widths.preferred = QVector<int>(std::begin(kColumnWidths), std::end(kColumnWidths));
    widths.stretch = kContentColumn;
    widths.least = {{SchedulerItemDelegate2::EnableColumn, kEnableLeast},
                    {SchedulerItemDelegate2::ButtonColumn, kButtonsLeast}};
    ColumnFit::keepFitted(view, widths);

    connect(this, &SchedulerWidget2::sigScheduleTableDataChanged, this,
            &SchedulerWidget2::slotScheduleTableDataChanged);
    connect(delegate, &SchedulerItemDelegate2::sigEditClicked, this, &SchedulerWidget2::slotEditClicked);
    connect(delegate, &SchedulerItemDelegate2::sigDeleteClicked, this, &SchedulerWidget2::slotDeleteClicked);
}

void SchedulerWidget2::reloadTable()
{
    auto *fresh = new TableModelScheduler2(headerLabels(), QString());
    fresh->setGroupName(groupName);
    fresh->setLocale(locale());
    fresh->loadRows();
    QTableView *view = ui->tableViewScheduler;
    QItemSelectionModel *oldSelection = view->selectionModel();
    view->setModel(fresh);
    // A reload may come from inside the view's handling of a click on a row
    // of the old model: the old model stays until that handling is over.
    if (oldSelection)
        oldSelection->deleteLater();
    if (model)
        model->deleteLater();
    model = fresh;
    ColumnFit::refit(view);
    showGroupSwitch();
}

// The switch shows the group's own flag, the one it writes and the clock
// reads, as the file holds it now: after a task was added (which may have
// made the group's element), a project was opened or a task ran.
void SchedulerWidget2::showGroupSwitch()
{
    ui->pushButton_ScheduleOnOff->setChecked(readScheduleGroupState(groupName).groupEnabled);
    updateOnOffButton();
}

void SchedulerWidget2::retranslateHeaders()
{
    const QStringList labels = headerLabels();
    for (int i = 0; i < labels.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, labels.at(i), Qt::EditRole);
}

void SchedulerWidget2::setCurrentGroup(const QString &name)
{
    if (ui->label_GroupName->text() == name)
        return;
    groupName = name;
    reloadTable();
    ui->label_GroupName->setText(name);
}

void SchedulerWidget2::slotScheduleTableDataChanged()
{
    reloadTable();
}

void SchedulerWidget2::updateOnOffButton()
{
    const bool on = ui->pushButton_ScheduleOnOff->isChecked();
    QPushButton *button = ui->pushButton_ScheduleOnOff;
    // The dark theme's pictures are light; the light theme and the base
    // style take the darker plain ones, which stand out from their grey.
    button->setIcon(QIcon(QStringLiteral(":/images/scheduler_%1%2.png")
                              .arg(on ? QStringLiteral("on") : QStringLiteral("off"),
                                   theme == 0 ? QStringLiteral("1") : QString())));
    button->setStyleSheet(QLatin1String(kButtonSheet));
    button->setToolTip(tr("Click to toggle On/Off") + QStringLiteral("  ") + tr("Current State") + QStringLiteral(" : ")
                       + (on ? tr("On") : tr("Off")));
}

void SchedulerWidget2::updateAddButton()
{
    // The base style is a light one: the light theme's picture.
    const QString name = theme == 0 ? QStringLiteral("scheduler_add1_bb") : QStringLiteral("scheduler_add1_wb");
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/%1.png").arg(name), QSize(), QIcon::Normal, QIcon::Off);
    ui->pushButton_SchedulerAdd->setIcon(icon);
    ui->pushButton_SchedulerAdd->setIconSize(QSize(18, 18));
    ui->pushButton_SchedulerAdd->setStyleSheet(QLatin1String(kButtonSheet));
}

void SchedulerWidget2::slotChangeTheme(int value)
{
    theme = value;
    updateOnOffButton();
    updateAddButton();
    if (delegate)
        delegate->setTheme(value);
}

void SchedulerWidget2::on_pushButton_ScheduleOnOff_clicked()
{
    ScheduleGroup group;
    group.GroupName = groupName;
    group.Enable = ui->pushButton_ScheduleOnOff->isChecked();
    setScheduleGroupEnabled(group);
    // What the file holds now: a write that failed leaves the old state.
    showGroupSwitch();
}

void SchedulerWidget2::on_pushButton_SchedulerAdd_clicked()
{
    DialogAddSchedule dialog(this);
    dialog.setLocale(locale());
    dialog.setGroupName(groupName);
    dialog.setTheme(theme);
    if (dialog.exec() == QDialog::Accepted)
        emit sigScheduleTableDataChanged();
}

void SchedulerWidget2::slotEditClicked(int id)
{
    DialogAddSchedule dialog(this);
    dialog.setLocale(locale());
    dialog.setScheduleId(id);
    dialog.setTheme(theme);
    dialog.loadSchedule();
    if (dialog.exec() == QDialog::Accepted)
        emit sigScheduleTableDataChanged();
}

void SchedulerWidget2::slotDeleteClicked(int id)
{
    if (CMsgBox::ask(this, tr("Delete Scheduled Task"), tr("Are you sure you want to delete this scheduled task ?"),
                     QDialogButtonBox::Ok | QDialogButtonBox::Cancel, 540)
        != QDialogButtonBox::Ok)
        return;
    deleteSchedule(id);
    emit sigScheduleTableDataChanged();
}

void SchedulerWidget2::changeEvent(QEvent *event)
{
    // The program's language changed how times are written.
    if (event->type() == QEvent::LocaleChange && model)
        reloadTable();
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    ui->retranslateUi(this);
    // The group shown and the switch's state stay in view in the new language.
    ui->label_GroupName->setText(groupName);
    updateOnOffButton();
}
