/*
 * Turns changes of the colour controls into command batches and reads the projector's colour
 * values back in stages. Each finished batch returns to onBatchCompleted, which picks the next
 * step by the batch's kind: the general read leads to the read of the current mode page, and that
 * one, in ColorMax mode, to the value groups. A chain of reads ends in finish, which saves,
 * refreshes the panel, signals the view and closes the wait box. A step that finds nothing to
 * request must therefore call finish itself, or the box would stay open. The stacked page and the
 * catalogue's "Color Mode" entry decide what is asked for.
 */
#include "ColorWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguelabels.h"
#include "ui_ColorWidget.h"

#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/AlignedColumns.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"
#include "widgets/ComboWidth.h"

#include <QComboBox>
#include <QDebug>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

namespace {
// These two buttons also exist under the same names in ColorMainWidget; slotColorMainChanged
// recognises them by name, so a rename has to be made in both forms and here.
const QString kHsgReset = QStringLiteral("pushbuttonHSG_Reset");
const QString kPictureModeReset = QStringLiteral("pushbuttonPictureMode_Reset");

PanelCommandCycle::Settings colourCycleSettings(const ProjectorRegistry *registry)
{
    PanelCommandCycle::Settings s;
    s.panelClass = QStringLiteral("ColorWidget");
    // The condition binds tighter than the ?: operator, so either family gets 5000 ms and every
    // other model 8000 ms. It is evaluated per address when called, and the captured registry
    // pointer has to outlive the panel's cycle.
    s.watchdogMs = [registry](const QString &ip) {
        return registry->catalogue().isModelFamilyK1(ip) || registry->catalogue().isModelFamilyMKII(ip) ? 5000 : 8000;
    };
    return s;
}

// Makes labels comparable whatever their spacing and case: "User 1" becomes "user1", and both
// "Color Max" and "ColorMax" become "colormax".
QString compact(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    return t.trimmed().toLower();
}
} // namespace

ColorWidget::ColorWidget(const PanelContext &context, QWidget *parent)
    : TaskPanel(context, colourCycleSettings(context.registry), parent), ui(new Ui::ColorWidget)
{
    ui->setupUi(this);
    if (QLayout *boxLayout = ui->toolBox->layout())
        boxLayout->setSpacing(0);
    ui->frameBackground->hide();
    ui->pushButtonGetMCGD->hide();
    ui->pushButtonGetTCGD1->hide();
    ui->pushButtonGetTCGD2->hide();
    // The gain of the MCGD green steps like the other gains.
    ui->doublespinboxMCGDGG->setSingleStep(0.001);
    // Choices read longer in other languages ("Manual Color Matching"):
    // the panel widens for them rather than cut them off.
    for (QComboBox *box : findChildren<QComboBox *>())
        keepComboWideForEntries(box);
    // The choices of the colour mode's page start in line with those above.
    AlignedColumns::alignFirstColumns(this, {ui->gridLayout_General, ui->gridLayout_ColorMax, ui->gridLayout_8,
                                             ui->gridLayout_ColorTemp});

    // The MCGD and TCGD values are not meant to go out one by one: their Send buttons gather a
    // whole group into one batch through slotWidgets_Changed.
    mMapRules.skipPrefixes = QStringList{QStringLiteral("spinBox"), QStringLiteral("spinboxMCGD"),
                                         QStringLiteral("spinboxTCGD"), QStringLiteral("pushButton"),
                                         QStringLiteral("comboBox")};
    mMapRules.skipGainNames = true;
    mMapRules.skipReadButtons = true;

    // Gives the Read button back after the time set in on_pushButton_Read_clicked, even if no read
    // ever completes; finish usually enables it earlier.
    mReadEnableTimer.setSingleShot(true);
    connect(&mReadEnableTimer, &QTimer::timeout, this, [this] { ui->pushButton_Read->setEnabled(true); });
}

ColorWidget::~ColorWidget()
{
    delete ui;
}

CToolBox *ColorWidget::toolBox() const
{
    return ui->toolBox;
}

void ColorWidget::slotChangeTheme(int theme)
{
    ui->toolBox->slotChangeTheme(theme);
}

QString ColorWidget::updateInfoLine() const
{
    return QStringLiteral("--- Update Color Info. ---");
}

void ColorWidget::showWaitBox(const QString &title, const QString &text)
{
    mCycle->showWaitBox(title, text);
}

QString ColorWidget::resetQuestion(const QString &objectName) const
{
    if (objectName == QLatin1String("pushbuttonResetMCGD") || objectName == QLatin1String("pushbuttonResetTCGD1")
        || objectName == QLatin1String("pushbuttonResetTCGD2"))
        return tr("Are you sure you want to proceed ?");
    if (objectName == kPictureModeReset)
        return tr("All settings of the current pirture mode will be reset, are you sure you want to proceed ?");
    return QString();
}

bool ColorWidget::confirmReset(const QString &question)
{
    return CMsgBox::ask(this, tr("Reset"), question, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QSize())
           == QDialogButtonBox::Ok;
}

// Handles one changed control: asks first where a reset needs consent, builds the command for the
// control's type and sends it as a batch of one. What happens after the projector has answered is
// decided in onBatchCompleted by the control's name.
void ColorWidget::slotCntrlPnl_Changed(QWidget *widget)
{
    if (!widget)
        return;
    const QString name = widget->objectName();
    // Asked before anything is built or shown, so a refusal leaves panel and projector as they
    // were. The HSG reset has no question and goes straight on.
    const QString question = resetQuestion(name);
    if (!question.isEmpty() && !confirmReset(question))
        return;

    const QString key = keyOf(name);
    qDebug().noquote() << "[ColorWidget] slotCntrlPnl_Changed:" << name << widget->metaObject()->className();
    QString command;
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        qDebug().noquote() << "[ColorWidget]   current text:" << box->currentText();
        // The page and the user groups follow the choice at once, without waiting for the
        // projector's answer. onBatchCompleted later reads the page that is current by then.
        if (name.contains(QLatin1String("ColorMode")))
            updateColorModePage();
        if (name.contains(QLatin1String("ColorMax")))
            updateUserModeGroups();
        command = valueCommand(widget);
    } else if (qobject_cast<QPushButton *>(widget)) {
        // The picture mode reset is sent as a set command with value 0, the other buttons as plain
        // actions.
        command = name == kPictureModeReset ? PanelCommands::setCommand(key, 0) : PanelCommands::actionCommand(key);
    } else if (qobject_cast<QSlider *>(widget) || qobject_cast<QSpinBox *>(widget)) {
        // The twin is matched first, so slider and spin box agree even when no command goes out
        // below, for instance with no projector selected.
        mirrorToTwin(widget);
        command = valueCommand(widget);
    }
    // A control of another type, such as a QDoubleSpinBox, matches no branch above and ends here
    // with an empty command.
    if (command.isEmpty() || mIP.isEmpty())
        return;
    // With nothing sent there will be no completed batch to close a wait box, so none may be
    // opened.
    if (sendBatch(CmdProcControl, {command}, QStringLiteral("ctl:") + key, widget, {name})
        == PanelCommandCycle::Nothing)
        return;
    if (name == kHsgReset || name == kPictureModeReset)
        showWaitBox(tr("Reset"), tr("Please wait"));
    else if (name.contains(QLatin1String("ColorMode")))
        showWaitBox(tr("Apply"), tr("Please wait"));
}

void ColorWidget::slotWidgets_Changed(QList<QWidget *> listWidget, CmdProcType cmdType)
{
    QStringList commands;
    QStringList names;
    QWidget *last = nullptr;
    for (QWidget *w : listWidget) {
        const QString command = valueCommand(w);
        // A widget without a command is dropped from both lists, which keeps names and commands in
        // step. The last one kept becomes the batch's control.
        if (command.isEmpty())
            continue;
        commands << command;
        names << w->objectName();
        last = w;
    }
    // This check also protects names.first() below, which needs a list that is not empty.
    if (mIP.isEmpty() || commands.isEmpty())
        return;
    sendBatch(cmdType, commands, QStringLiteral("group:") + names.first(), last, names);
}

// Builds object names from group and letter and keeps those the form has. "MCGD" with "R" gives
// spinboxMCGDRX, spinboxMCGDRY and doublespinboxMCGDRG, so four letters yield up to 12 widgets and
// seven up to 21. The order of the letters is the order of the commands.
QList<QWidget *> ColorWidget::groupWidgets(const QString &group, const QString &letters) const
{
    QList<QWidget *> list;
    for (const QChar c : letters) {
        for (const QString &name : {QStringLiteral("spinbox%1%2X"), QStringLiteral("spinbox%1%2Y"),
                                    QStringLiteral("doublespinbox%1%2G")}) {
            if (QWidget *w = findChild<QWidget *>(name.arg(group, QString(c))))
                list << w;
        }
    }
    return list;
}

QList<QWidget *> ColorWidget::mcgdWidgets() const
{
    return groupWidgets(QStringLiteral("MCGD"), QStringLiteral("RGBW"));
}

QList<QWidget *> ColorWidget::tcgd1Widgets() const
{
    return groupWidgets(QStringLiteral("TCGD1"), QStringLiteral("RGBWCMY"));
}

QList<QWidget *> ColorWidget::tcgd2Widgets() const
{
    return groupWidgets(QStringLiteral("TCGD2"), QStringLiteral("RGBWCMY"));
}

void ColorWidget::on_pushButtonSendMCGD_clicked()
{
    slotWidgets_Changed(mcgdWidgets(), CmdProcControl);
}

void ColorWidget::on_pushButtonSendTCGD1_clicked()
{
    slotWidgets_Changed(tcgd1Widgets(), CmdProcControl);
}

void ColorWidget::on_pushButtonSendTCGD2_clicked()
{
    slotWidgets_Changed(tcgd2Widgets(), CmdProcControl);
}

// The read goes out as CmdProcReadAll, so its completion runs through the same follow-up steps as
// a full read. The slot has no explicit connect: Qt links it through its name, which must match
// the button's.
void ColorWidget::on_pushButtonGetMCGD_clicked()
{
    mCycle->newSequence();
    request(mcgdWidgets(), CmdProcReadAll);
}

void ColorWidget::on_pushButtonGetTCGD1_clicked()
{
    mCycle->newSequence();
    request(tcgd1Widgets(), CmdProcReadAll);
}

void ColorWidget::on_pushButtonGetTCGD2_clicked()
{
    mCycle->newSequence();
    request(tcgd2Widgets(), CmdProcReadAll);
}

void ColorWidget::on_pushButton_Read_clicked()
{
    // Disabled against repeated clicks for at most 5 seconds. The reset branch of onBatchCompleted
    // also takes the disabled button as a sign that a read is running.
    ui->pushButton_Read->setEnabled(false);
    mReadEnableTimer.start(5000);
    requestNewData();
}

QList<QWidget *> ColorWidget::requestWidgets() const
{
    // With a colour mode, these two combo boxes are enough for the first stage, because the mode
    // decides which page is read next. Without one there is no second stage, so everything but the
    // InputBalance functions is collected here.
    if (!mContext.registry->catalogue().cmdName2opByIP(QStringLiteral("Color Mode"), mIP).trimmed().isEmpty())
        return {ui->comboboxColorSpace, ui->comboboxColorMode};
    QList<QWidget *> list;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (!functionOf(w->objectName()).contains(QLatin1String("InputBalance")))
            list << w;
    }
    return list;
}

void ColorWidget::requestNewData()
{
    QList<QWidget *> reads;
    for (QWidget *w : requestWidgets()) {
        const QString name = w->objectName();
        // The prefixes are case-sensitive: "combobox" passes, "comboBox" does not. Spin boxes are
        // left out.
        if (name.startsWith(QLatin1String("slider")) || name.startsWith(QLatin1String("combobox")))
            reads << w;
    }
    mCycle->newSequence();
    if (request(reads, CmdProcReadAll) == PanelCommandCycle::Nothing)
        return;
    showWaitBox(tr("Running"), tr("Please wait"));
}

QList<QWidget *> ColorWidget::currentPageWidgets() const
{
    // The indexes follow the order of the modes list in updateColorModePage; a new or moved page
    // has to be changed in both. Page 0 asks for its selector only, as the value groups are read
    // afterwards by requestColorMaxData.
    switch (ui->stackedWidget->currentIndex()) {
    case 0:
        return {ui->comboboxColorMax};
    case 1: {
        QList<QWidget *> list{ui->comboboxAutoPattern};
        list += ui->pageHide->findChildren<QWidget *>();
        list += ui->pageHide2->findChildren<QWidget *>();
        return list;
    }
    default:
        if (QWidget *page = ui->stackedWidget->currentWidget())
            return page->findChildren<QWidget *>();
        return {};
    }
}

void ColorWidget::requestColorMaxData()
{
    // Taken from the catalogue and not from the combo box, because the page read that leads here
    // does not refresh the panel first.
    const QString value = compact(
        mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, QStringLiteral("Color Max"), 1));
    // The MCGD group is always read; a TCGD group is added only for its own user setting, so "User
    // 2" brings MCGD and TCGD2.
    QList<QWidget *> list = mcgdWidgets();
    if (value.contains(QLatin1String("user1")))
        list += tcgd1Widgets();
    else if (value.contains(QLatin1String("user2")))
        list += tcgd2Widgets();
    if (request(list, CmdProcReadColorMax) == PanelCommandCycle::Nothing) {
        finish(mIP);
        return;
    }
    showWaitBox(tr("Running"), tr("Please wait"));
}

void ColorWidget::updateColorModePage()
{
    const QString text = CatalogueLabels::currentLabel(ui->comboboxColorMode);
    const QStringList modes{QStringLiteral("ColorMax"), QStringLiteral("Manual Color Matching"),
                            QStringLiteral("Color Temperature"), QStringLiteral("Gains and Lifts")};
    // The index in the list is the page number. A text that matches none of the names leaves the
    // current page in place.
    for (int i = 0; i < modes.size(); ++i) {
        if (text.contains(modes.at(i))) {
            ui->stackedWidget->setCurrentIndex(i);
            return;
        }
    }
}

void ColorWidget::updateUserModeGroups()
{
    const QString text = CatalogueLabels::currentLabel(ui->comboboxColorMax);
    const bool user1 = text.contains(QLatin1String("User 1"));
    // At most one TCGD group is visible: "User 1" shows the first, "User 2" the second, any other
    // choice neither.
    const bool user2 = !user1 && text.contains(QLatin1String("User 2"));
    ui->groupBox_MCGD->setVisible(true);
    ui->groupBox_TCGD1->setVisible(user1);
    ui->groupBox_TCGD2->setVisible(user2);
}

void ColorWidget::updateGuiTail()
{
    // A model that lacks the colour mode control has no use for the mode pages, so the whole stack
    // is hidden.
    if (mContext.registry->catalogue().cmdNameNotFoundByIP(QStringLiteral("comboboxColorMode"), mIP)) {
        ui->stackedWidget->hide();
    } else {
        ui->stackedWidget->show();
        updateColorModePage();
        updateUserModeGroups();
    }
    if (mContext.registry->catalogue().cmdNameNotFoundByIP(QStringLiteral("pushbuttonGinOffset_Reset"), mIP))
        ui->pushbuttonGinOffset_Reset->setEnabled(false);
}

// The common end of the read chains. The view is told 300 ms later, after the values have been
// saved and this panel has been refreshed.
void ColorWidget::finish(const QString &ip)
{
    saveAllToProject(ip);
    ui->pushButton_Read->setEnabled(true);
    updateGUI();
    later(300, [this] { emit sigTriggerMainUpdateGUI(); });
    mCycle->hideWaitBox();
}

void ColorWidget::onBatchCompleted(const PanelBatch &batch)
{
    switch (batch.kind) {
    case CmdProcStatus:
        // Only a servable projector (state 2) starts the first read; otherwise the chain stops
        // here.
        if (checkServable() == 2)
            followUp([this] { requestNewData(); });
        break;
    case CmdProcControl: {
        // The control may be gone by the time the answer arrives; the empty name then falls
        // through to the last branch.
        const QString last = batch.lastControl ? batch.lastControl->objectName() : QString();
        if (last == QLatin1String("comboboxColorMode")) {
            mCycle->newSequence();
            // The widgets are collected when the follow-up runs, not now, so the request fits the
            // page shown at that moment.
            followUp([this] {
                if (request(currentPageWidgets(), CmdProcReadPage) == PanelCommandCycle::Nothing)
                    finish(mIP);
            });
        } else if (last == QLatin1String("comboboxColorMax")) {
            mCycle->newSequence();
            followUp([this] { requestColorMaxData(); });
        } else if (last.contains(QLatin1String("Reset"))) {
            // A reset changes values in the projector that the panel has not seen, so a new read
            // follows through the Read button.
            saveAllToProject(batch.ip);
            later(300, [this] {
                // A read still running (its button is disabled) brings the
                // values back itself; nothing more keeps the wait box open.
                if (ui->pushButton_Read->isEnabled())
                    ui->pushButton_Read->click();
                else
                    mCycle->hideWaitBox();
            });
        } else {
            // Every control of the batch: one, or a whole group.
            saveToProject(batch.ip, batch.controls, CmdProcControl);
        }
        break;
    }
    case CmdProcReadAll:
        // Without a colour mode the first read already covered everything, and the chain ends
        // after one stage.
        if (mContext.registry->catalogue().cmdName2opByIP(QStringLiteral("Color Mode"), batch.ip).trimmed().isEmpty()) {
            finish(batch.ip);
            break;
        }
        // Refreshed before the next request, because currentPageWidgets depends on which page is
        // current.
        updateGUI();
        followUp([this] {
            if (request(currentPageWidgets(), CmdProcReadPage) == PanelCommandCycle::Nothing)
                finish(mIP);
        });
        break;
    case CmdProcReadPage:
        // Only ColorMax needs a third stage for its value groups; for other modes the page read
        // was the last.
        if (compact(CatalogueLabels::currentLabel(ui->comboboxColorMode)) == QLatin1String("colormax")) {
            followUp([this] { requestColorMaxData(); });
        } else {
            finish(batch.ip);
        }
        break;
    case CmdProcReadColorMax:
        finish(batch.ip);
        break;
    default:
        break;
    }
}

void ColorWidget::slotColorMainChanged(QWidget *wgt)
{
    if (!wgt)
        return;
    const QString name = wgt->objectName();
    // The view's resets take the panel's own route, which gives them the question where one is due
    // and the wait box.
    if (name == kHsgReset || name == kPictureModeReset) {
        slotCntrlPnl_Changed(wgt);
        return;
    }
    followViewControl(wgt, false);
}

void ColorWidget::onStatusValue(QString name, QString value)
{
    if (!name.contains(QLatin1String("Projector Status")))
        return;
    // Text that is no number converts to 0 and disables the panel. The state is passed on
    // unchanged, and the view applies its own test for 2.
    const int state = value.toInt();
    setEnabled(state == 2);
    emit sigUIServable_checked(state);
}

void ColorWidget::retranslateForm()
{
    // Setting the translated entries can make a combo box signal a change; blocking these two
    // keeps that from being handled as a user's choice.
    const QSignalBlocker blockTemp(ui->comboboxColorTemp);
    const QSignalBlocker blockBlanking(ui->comboboxBlanking_Info);
    ui->retranslateUi(this);
}
