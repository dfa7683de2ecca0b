/*
 * Turns changes on the panel's controls into projector commands and fills the form from what the
 * projector reports. A changed control arrives through the signal mapper at slotCntrlPnl_Changed,
 * which builds a batch of commands and sends it; onBatchCompleted then stores the outcome, and a
 * status batch that finds state 2 is followed by a full read. Network fields go another way: the
 * end of an edit asks the user and then clicks the field's hidden apply button. The saved network
 * texts, taken at each refresh, are what a refused or cancelled edit falls back to.
 */
#include "OthersWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguelabels.h"
#include "ui_OthersWidget.h"
#include "widgets/AddressField.h"

#include "common/NetworkAddress.h"
#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"
#include "others/OthersLogo.h"
#include "widgets/CMsgBox.h"
#include "widgets/CToolBox.h"

#include <QComboBox>
#include <QDebug>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTime>

namespace {
// Called from the constructor's initialiser list, before the form exists, so it works from the
// registry alone. The lambda keeps that pointer, so the registry has to outlive the settings.
PanelCommandCycle::Settings othersCycleSettings(const ProjectorRegistry *registry)
{
    PanelCommandCycle::Settings s;
    s.panelClass = QStringLiteral("OthersWidget");
    s.watchdogMs = [registry](const QString &ip) {
        // The || binds tighter than the ?:, so either family gives 5000 ms and any other projector
        // 8000 ms. It is worked out per address at each call.
        return registry->catalogue().isModelFamilyK1(ip) || registry->catalogue().isModelFamilyMKII(ip) ? 5000 : 8000;
    };
    // The panel's batches are never held back: each one goes out.
    s.guardMs = 0;
    return s;
}

const QString kFactoryReset = QStringLiteral("pushbuttonFactoryReset");
// Serves as a name for keyOf and the catalogue lookup; no widget is searched by it here.
const QString kNetworkApplyObject = QStringLiteral("privateNetworkApply");

// Caption labels and value widgets of pages 0 to 5, in the order the page
// hands them on.
struct PageEntry
{
    // Both are object names from the form, looked up at run time: a widget renamed there is not
    // caught by the compiler but shows up as an empty caption or value.
    const char *caption;
    const char *value;
};

const QList<QList<PageEntry>> &pageEntries()
{
    // The place in the outer list is the page number, so the lists have to stay in the order of
    // the tool box pages. Built once, at the first call.
    static const QList<QList<PageEntry>> entries{
        {{"label_Language", "comboboxLanguage"},
         {"label_OsdPosition", "comboboxOsdPosition"},
         {"label_Transparency", "comboboxTransparency"},
         {"label_TimeOut", "comboboxTimeOut"},
         {"label_MessageBox", "comboboxMessageBox"}},
        {{"label_ProjectionMode", "comboboxProjectionMode"},
         {"label_AutoSource_Info", "comboboxAutoSource_Info"},
         {"label_AutoPowerOff", "comboboxAutoPowerOff"},
         {"label_AutoPowerOn", "comboboxAutoPowerOn"},
         {"label_ScreenFormat", "comboboxScreenFormat"},
         {"label_Trigger", "comboboxTrigger"},
         {"label_RemoteSensor", "comboboxRemoteSensor"}},
        {{"label_PipOption", "comboboxPipOption"},
         {"label_PipInput", "comboboxPipInput"},
         {"label_PipPosition", "comboboxPipPosition"}},
        {{"label_3DFormat", "combobox3DFormat"},
         {"label_EyeSwap", "comboboxEyeSwap"},
         {"label_DlpLink", "comboboxDlpLink"},
         {"label_DarkTime", "comboboxDarkTime"},
         {"label_SyncDelay", "spinboxSyncDelay"},
         {"label_SyncReference", "comboboxSyncReference"}},
        {{"label_CoolingCondition", "comboboxCoolingCondition"},
         {"label_HighAltitude", "comboboxHighAltitude"},
         {"label_Inlet", "textInlet"},
         {"label_DMDS", "textDMDS"},
         {"label_Temp1", "textTemp1"},
         {"label_Temp2", "textTemp2"},
         {"label_Temp3", "textTemp3"},
         {"label_Temp4", "textTemp4"},
         {"label_Pump", "textPump"}},
        {{"label_StandbyPower", "comboboxStandbyPower"},
         {"label_IpAddress", "lineeditIpAddress"},
         {"label_SubnetMask", "lineeditSubnetMask"},
         {"label_Gateway", "lineeditGateway"},
         {"label_DNS", "lineeditDNS"},
         {"label_DHCP", "comboboxDHCP"}},
    };
    return entries;
}

// Gives the value as text whatever the widget's class. A null pointer fails every cast and comes
// out as an empty string, so a missing widget still fills its column.
QString shownValue(const QWidget *w)
{
    if (auto *box = qobject_cast<const QComboBox *>(w))
        return box->currentText();
    // Taken from value() rather than text(), so a prefix or suffix of the box is left out.
    if (auto *spin = qobject_cast<const QSpinBox *>(w))
        return QString::number(spin->value());
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    return QString();
}
} // namespace

OthersWidget::OthersWidget(const PanelContext &context, QWidget *parent)
    : TaskPanel(context, othersCycleSettings(context.registry), parent), ui(new Ui::OthersWidget)
{
    ui->setupUi(this);
    for (QLineEdit *edit : {ui->lineeditIpAddress, ui->lineeditSubnetMask, ui->lineeditGateway, ui->lineeditDNS})
        AddressField::setUp(edit);
    if (QLayout *boxLayout = ui->toolBox->layout())
        boxLayout->setSpacing(0);
    ui->frameBackground->hide();
    // The logo is written from the custom-logo view; the page's own buttons
    // and the single-field apply buttons stay hidden.
    for (QWidget *w : {static_cast<QWidget *>(ui->pushButton_PreviewLogo), static_cast<QWidget *>(ui->pushButton_OpenLogo),
                       static_cast<QWidget *>(ui->pushButton_WriteLogo), static_cast<QWidget *>(ui->pushButton_ClearLogo),
                       static_cast<QWidget *>(ui->pushbuttonNetworkApply), static_cast<QWidget *>(ui->pushbutton_ApplyIP),
                       static_cast<QWidget *>(ui->pushbutton_ApplySubnet),
                       static_cast<QWidget *>(ui->pushbutton_ApplyGateway),
                       static_cast<QWidget *>(ui->pushbutton_ApplyDNS), static_cast<QWidget *>(ui->pushbutton_ApplyDHCP)})
        w->hide();
    ui->pushButton_FakeApply->setEnabled(false);

    // These rules take effect in the first reconnectControls, which hands them to
    // mapPanelControls. Line edits are not among the classes; connectOwnControls wires them
    // instead.
    mMapRules.classes = QStringList{QStringLiteral("QComboBox"), QStringLiteral("QSlider"), QStringLiteral("QSpinBox"),
                                    QStringLiteral("QPushButton")};
    mMapRules.skipPrefixes = QStringList{QStringLiteral("spinBox"), QStringLiteral("pushButton"),
                                         QStringLiteral("comboBox"), QStringLiteral("Slider")};
    mMapRules.skipReadButtons = true;

    connectOwnControls();
    mReadEnableTimer.setSingleShot(true);
    connect(&mReadEnableTimer, &QTimer::timeout, this, [this] { ui->pushButton_Read->setEnabled(true); });
}

OthersWidget::~OthersWidget()
{
    // Frees only the struct of pointers; the widgets are children of this panel and go with it in
    // the QWidget destructor.
    delete ui;
}

void OthersWidget::connectOwnControls()
{
    for (QLineEdit *edit : {ui->lineeditIpAddress, ui->lineeditSubnetMask, ui->lineeditGateway, ui->lineeditDNS}) {
        // textChanged also fires when code calls setText, so a refresh from the projector enables
        // pushButton_FakeApply too; updateGuiTail switches it off again afterwards.
        connect(edit, &QLineEdit::textChanged, this, &OthersWidget::slotLineeditNetwork_textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &OthersWidget::slotLineeditNetwork_editingFinished);
    }
    // Return goes through the button's click, so while the button is disabled Return sends nothing
    // either.
    connect(ui->lineEdit_OpCmd, &QLineEdit::returnPressed, ui->pushButton_SendCmd, &QPushButton::click);
    connect(this, &OthersWidget::sigEnableButton, this, &OthersWidget::slotEnableButton);
}

CToolBox *OthersWidget::toolBox() const
{
    return ui->toolBox;
}

QString OthersWidget::updateInfoLine() const
{
    return QStringLiteral("--- Update Others Info. ---");
}

// Needs a real object, since it becomes the sender of both connections. Each call adds its
// connections anew, so one call per logo object is the rule.
void OthersWidget::setLogo(OthersLogo *logo)
{
    mLogo = logo;
    connect(logo, &OthersLogo::sigCustomLogo_selected, this, &OthersWidget::sigCustomLogo_selected);
    // A logo written or cleared changes what the projector starts with: the
    // panel shows it ("Startup Logo") as the projector holds it now.
    connect(logo, &OthersLogo::logoWriteEnded, this, [this](bool ok) {
        // A failed write, or one that ended for a projector other than the selected one, starts no
        // read: the controls show mIP only.
        if (ok && mLogo && !mIP.isEmpty() && mLogo->projectorIP() == mIP)
            requestNewData();
    });
    // Catches up on a projector selected before the logo object was attached, when slotIP_Selected
    // had nothing to pass the address to.
    if (!mIP.isEmpty())
        logo->setProjector(mIP);
}

// An empty address reaches the base class only; the logo object then keeps the projector it had.
void OthersWidget::slotIP_Selected(QString ip)
{
    TaskPanel::slotIP_Selected(ip);
    // Port, product line and native size all belong to this one projector.
    if (mLogo && !ip.isEmpty())
        mLogo->setProjector(ip);
}

void OthersWidget::slotChangeTheme(int theme)
{
    ui->toolBox->slotChangeTheme(theme);
}

void OthersWidget::reconnectControls()
{
    // Controls are mapped on the first call only. Qt does not merge repeated connections, so
    // mapping again would handle each change twice. The status query below runs at every call.
    if (!mControlsConnected) {
        mControlsConnected = true;
        // One change, one command: no second send when a slider is released.
        mapPanelControls(this, &mMapper, mMapRules, nullptr);
        connect(&mMapper, &QSignalMapper::mappedWidget, this, &OthersWidget::slotCntrlPnl_Changed);
    }
    queryStatus();
    // A hidden panel does not announce its page, so it cannot replace the header and values sent
    // by whichever panel is on view.
    if (isVisible())
        on_toolBox_currentChanged(ui->toolBox->currentIndex());
}

// --- pages ---------------------------------------------------------------------------

void OthersWidget::pageLists(int page, QStringList *header, QStringList *data) const
{
    // The header gets a caption for the address but data gets no value for it, so on pages with
    // entries the header is one longer: page 3 gives seven captions and six values. The logo and
    // command pages give two captions and no values.
    header->clear();
    data->clear();
    *header << tr("IP Address");
    if (page == PageLogo) {
        *header << QStringLiteral("CustomLogo");
        return;
    }
    if (page == PageCmd) {
        *header << QStringLiteral("CommandTable");
        return;
    }
    // A number without entries, such as -1, leaves just the address caption.
    if (page < 0 || page >= pageEntries().size())
        return;
    // A label that is not found still adds an empty caption, which keeps captions and values in
    // step.
    for (const PageEntry &e : pageEntries().at(page)) {
        const auto *caption = findChild<QLabel *>(QLatin1String(e.caption));
        *header << (caption ? caption->text() : QString());
        *data << shownValue(findChild<QWidget *>(QLatin1String(e.value)));
    }
}

// The argument is ignored and the current page is asked for instead, so other methods can call
// this to send the page's values again.
void OthersWidget::on_toolBox_currentChanged(int)
{
    QStringList header;
    QStringList data;
    pageLists(ui->toolBox->currentIndex(), &header, &data);
    emit sigPageChanged(header, data);
}

// --- control changes -------------------------------------------------------------------

QString OthersWidget::fieldOfApplyButton(const QString &buttonName)
{
    static const QHash<QString, QString> fields{
        {QStringLiteral("pushbutton_ApplyIP"), QStringLiteral("lineeditIpAddress")},
        {QStringLiteral("pushbutton_ApplySubnet"), QStringLiteral("lineeditSubnetMask")},
        {QStringLiteral("pushbutton_ApplyGateway"), QStringLiteral("lineeditGateway")},
        {QStringLiteral("pushbutton_ApplyDNS"), QStringLiteral("lineeditDNS")},
        {QStringLiteral("pushbutton_ApplyDHCP"), QStringLiteral("comboboxDHCP")},
    };
    return fields.value(buttonName);
}

// Builds the batch for one network field: first the command that sets the value, then the one that
// makes the projector take it. For pushbutton_ApplyDHCP with the second item chosen, that is a set
// command with 1 and then the apply, also with 1.
QStringList OthersWidget::applyCommands(const QString &buttonName) const
{
    QStringList commands;
    const QString field = fieldOfApplyButton(buttonName);
    if (auto *edit = findChild<QLineEdit *>(field)) {
        // A field whose text is no valid setting is never sent, and neither
        // is the apply that would make the projector take it.
        if (!validationError(edit).isEmpty())
            return {};
        const QString value = NetworkAddress::normalAddress(edit->text());
        // The normalised address is sent, not the text as typed. If no command can be made, the
        // whole batch is dropped, so the apply never goes out without its value.
        const QString command = PanelCommands::setCommand(keyOf(field), value);
        if (command.isEmpty())
            return {};
        commands << command;
    } else if (auto *box = findChild<QComboBox *>(field)) {
        const QString command = PanelCommands::setCommand(keyOf(field), box->currentIndex());
        if (command.isEmpty())
            return {};
        commands << command;
    }
    // Where the catalogue reports no apply command for this projector, the set command goes alone.
    if (!mContext.registry->catalogue().cmdNameNotFoundByIP(kNetworkApplyObject, mIP))
        commands << PanelCommands::setCommand(keyOf(kNetworkApplyObject), 1);
    return commands;
}

QString OthersWidget::comboValue(const QComboBox *box) const
{
    // The item's value as the catalogue filled it in; a box still holding
    // the form's own items has none, and its index is the value.
    const QVariant data = box->currentData(Qt::UserRole);
    // An item at index 2 with the value 5 gives "5"; without a value it gives "2". A value that is
    // no number becomes "0", as toInt does not report the failure here.
    return QString::number(data.isValid() ? data.toInt() : box->currentIndex());
}

// Handles the three kinds of mapped control in one place: each branch only fills the batch, and
// the common end decides whether anything is sent. Work a branch does beside that, such as the
// delayed refresh, happens even if the batch stays empty.
void OthersWidget::slotCntrlPnl_Changed(QWidget *widget)
{
    if (!widget)
        return;
    const QString name = widget->objectName();
    QStringList batch;
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        qDebug().noquote() << "[OthersWidget] slotCntrlPnl_Changed:" << name << box->currentText() << functionOf(name);
        if (!mContext.registry->connectedIPs().isEmpty())
            batch << valueCommand(widget);
        if (name == QLatin1String("comboboxNetworkMode") || name == QLatin1String("combobox3DFormat")) {
            QPointer<OthersWidget> self(this);
            // The refresh is asked for 300 ms later, from the event loop, and so after the batch
            // below has been handed over.
            QTimer::singleShot(300, this, [self] {
                if (self)
                    emit self->sigRefreshStatus();
            });
        }
        if (name == QLatin1String("comboboxPipOption"))
            ui->comboboxPipPosition->setEnabled(
                CatalogueLabels::currentLabel(ui->comboboxPipOption).contains(QLatin1String("On"), Qt::CaseInsensitive));
    } else if (qobject_cast<QSlider *>(widget) || qobject_cast<QSpinBox *>(widget)) {
        // Added without asking for a connected projector: the log line needs batch.last() to
        // exist, and an empty command is removed further down.
        batch << valueCommand(widget);
        qDebug().noquote() << "[OthersWidget] slotCntrlPnl_Changed:" << name << batch.last();
        mirrorToTwin(widget);
    } else if (qobject_cast<QPushButton *>(widget)) {
        qDebug().noquote() << "[OthersWidget] slotCntrlPnl_Changed:" << name;
        if (name.contains(QLatin1String("Apply"))) {
            // Replaces the batch. An invalid address gives an empty list, which ends at the check
            // below without sending or showing the wait box.
            batch = applyCommands(name);
        } else {
            // Asked before any command is built, so declining leaves nothing behind to send.
            if (name == kFactoryReset
                && !askYesNo(tr("Factory Reset"),
                             tr("All settings of the projector will be reset to their factory values.") + QLatin1Char('\n')
                                 + tr("Are you sure you want to proceed ?")))
                return;
            batch << PanelCommands::actionCommand(keyOf(name));
        }
    }
    // Empty commands (no key, no connected projector) are left out; a batch
    // left empty sends nothing.
    batch.removeAll(QString());
    if (mIP.isEmpty() || batch.isEmpty())
        return;
    // The tag is made from the control's name, such as "ctl:comboboxLanguage". With Nothing as the
    // answer no wait box may appear, since no new network setting is on its way.
    if (sendBatch(CmdProcControl, batch, QStringLiteral("ctl:") + name, widget, {name}) == PanelCommandCycle::Nothing)
        return;
    // Both tests are needed: the name picks the apply buttons, and the cast keeps out other
    // controls that have "Apply" in their name.
    if (name.contains(QLatin1String("Apply")) && qobject_cast<QPushButton *>(widget))
        showApplyWait();
}

// The notice and the search run on separate timers, so the search is asked for even if the notice
// has been closed by then.
void OthersWidget::showApplyWait()
{
    CMsgBox::showNotice(this, tr("Apply Network Setting"), tr("Please wait."), ApplyWaitMs, true)
        ->setObjectName(QStringLiteral("networkApplyWaitBox"));
    // The projector may answer under another address now: look for it again.
    QPointer<OthersWidget> self(this);
    QTimer::singleShot(RediscoveryDelayMs, this, [self] {
        if (self)
            emit self->sigSearchProjectors();
    });
}

int OthersWidget::runBox(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons)
{
    return CMsgBox::ask(this, title, text, buttons, QSize());
}

bool OthersWidget::askYesNo(const QString &title, const QString &text)
{
    // Only Ok counts as yes; every other result is a no.
    return runBox(title, text, QDialogButtonBox::Ok | QDialogButtonBox::Cancel) == QDialogButtonBox::Ok;
}

// --- network fields ---------------------------------------------------------------------

QString OthersWidget::savedTextOf(const QLineEdit *edit) const
{
    if (edit == ui->lineeditIpAddress)
        return mSavedIpAddress;
    if (edit == ui->lineeditSubnetMask)
        return mSavedSubnetMask;
    if (edit == ui->lineeditGateway)
        return mSavedGateway;
    if (edit == ui->lineeditDNS)
        return mSavedDNS;
    return QString();
}

// Null for a field without an apply button, so the caller has to check before clicking.
QPushButton *OthersWidget::applyButtonOf(const QLineEdit *edit) const
{
    if (edit == ui->lineeditIpAddress)
        return ui->pushbutton_ApplyIP;
    if (edit == ui->lineeditSubnetMask)
        return ui->pushbutton_ApplySubnet;
    if (edit == ui->lineeditGateway)
        return ui->pushbutton_ApplyGateway;
    if (edit == ui->lineeditDNS)
        return ui->pushbutton_ApplyDNS;
    return nullptr;
}

// Returns the message to show, or an empty string for a valid field. The address form is tested
// first, for every field; a mask whose last two numbers are 0 and 255 passes that test but fails
// the second, because ones follow zeros.
QString OthersWidget::validationError(const QLineEdit *edit) const
{
    const QString text = edit->text();
    if (NetworkAddress::normalAddress(text).isEmpty())
        return tr("\"%1\" is not a valid address: four numbers from 0 to 255 separated by dots are needed.")
            .arg(text);
    if (edit == ui->lineeditSubnetMask && !NetworkAddress::isContiguousMask(text))
        return tr("\"%1\" is not a valid subnet mask: its bits must be ones followed only by zeros.").arg(text);
    return QString();
}

void OthersWidget::slotLineeditNetwork_textChanged(QString)
{
    ui->pushButton_FakeApply->setEnabled(true);
}

// Asks only about text the user typed: isModified is set by typing and cleared by setText, so a
// field filled from the projector can lose the focus without a question.
void OthersWidget::slotLineeditNetwork_editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    // A question box takes the focus from the field, which ends its edit once
    // more: that second end is not asked about.
    if (!edit || mAskingNetwork || !edit->isModified())
        return;
    // Stays set while the box runs its own event loop. Every path from here has to reach the reset
    // at the end; an early return would silence the question for all four fields.
    mAskingNetwork = true;
    const QString error = validationError(edit);
    if (!error.isEmpty()) {
        runBox(tr("Apply Network Setting"), error, QDialogButtonBox::Ok);
        edit->setText(savedTextOf(edit));
        edit->setModified(false);
    } else {
        // The question is about the text typed. A read of the panel that
        // lands while it is open (the refresh a moment after a tree click, a
        // status poll) puts the projector's own value back into the field,
        // and the apply would send that instead.
        const QString typed = edit->text();
        const int answer = runBox(tr("Apply Network Setting"),
                                  tr("Network config has been change.") + QLatin1Char('\n')
                                      + tr("Press [Ok] to apply the changes.") + QLatin1Char('\n')
                                      + tr("Press [Cancel] to cancel the changes."),
                                  QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        if (answer == QDialogButtonBox::Ok) {
            if (edit->text() != typed)
                edit->setText(typed);
            // click() runs the connected slots before it returns, and applyCommands reads the
            // field during that time, which is why the typed text has to be back in place first.
            if (QPushButton *apply = applyButtonOf(edit))
                apply->click();
        } else if (answer == QDialogButtonBox::Cancel) {
            edit->setText(savedTextOf(edit));
            edit->setModified(false);
        }
    }
    // Comes after the setText calls above, as each change of text enables the button again.
    ui->pushButton_FakeApply->setEnabled(false);
    mAskingNetwork = false;
}

// --- command line ---------------------------------------------------------------------------

void OthersWidget::slotTableViewCmd_doubleClicked(QString sOpCmd)
{
    // Only fills the line; nothing is sent until the button or Return is pressed, so the user can
    // still edit the command.
    ui->lineEdit_OpCmd->setText(sOpCmd);
}

void OthersWidget::on_pushButton_SendCmd_clicked()
{
    if (mContext.registry->connectedIPs().isEmpty() || mIP.isEmpty())
        return;
    const QString command = ui->lineEdit_OpCmd->text();
    // Trimming serves the test for a blank line only; the command itself goes out exactly as
    // typed.
    if (command.trimmed().isEmpty())
        return;
    PanelBatch batch = makeBatch(CmdProcControl, {command}, ui->pushButton_SendCmd, {});
    // Replaces the time limit for this one batch; the panel's other batches keep theirs.
    batch.watchdogMs = TypedCommandTimeoutMs;
    mCycle->send(batch, QStringLiteral("typed"));
}

void OthersWidget::on_pushButton_AdvCmd_clicked()
{
    emit sigOpenCommandConsole();
}

void OthersWidget::on_pushButton_Read_clicked()
{
    // Blocks repeated reads for at most 5 seconds; a completed full read enables the button
    // earlier, in onBatchCompleted.
    ui->pushButton_Read->setEnabled(false);
    mReadEnableTimer.start(5000);
    requestNewData();
}

// --- reading and refreshing ---------------------------------------------------------------------

void OthersWidget::requestNewData()
{
    QList<QWidget *> reads;
    for (QWidget *w : findChildren<QWidget *>()) {
        // The prefixes are case-sensitive, and that is what selects the widgets: lineeditGateway
        // is read, while lineEdit_OpCmd, the command line, is not.
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("groupbox")) || name.startsWith(QLatin1String("combobox"))
            || name.startsWith(QLatin1String("slider")) || name.startsWith(QLatin1String("lineedit"))
            || name.startsWith(QLatin1String("text")))
            reads << w;
    }
    mCycle->newSequence();
    request(reads, CmdProcReadAll);
}

int OthersWidget::updateEnabledByStatus()
{
    const int state = mContext.registry->statusCode(mIP);
    // Relies on the page numbers from PageDisplayOption to PageLogo being consecutive. These pages
    // can be used only in state 2; pages outside the range are left alone.
    for (int page = PageDisplayOption; page <= PageLogo; ++page)
        ui->toolBox->setItemEnabled(page, state == 2);
    emit sigUIServable_checked(state);
    return state;
}

void OthersWidget::refreshLineEdits()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        const QString name = edit->objectName();
        if (!name.startsWith(QLatin1String("lineedit")))
            continue;
        // Disabled first and enabled again only once a value is found, so a field the projector
        // has no key or value for cannot be edited. Such a field keeps the text it had.
        edit->setEnabled(false);
        const QString key = keyOf(name);
        if (key.isEmpty())
            continue;
        const QString value = mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, key, 2);
        if (value.isEmpty())
            continue;
        edit->setText(value);
        edit->setEnabled(true);
    }
}

void OthersWidget::refreshReadOuts()
{
    auto show = [this](QLabel *label, const QString &value) {
        // A value of blanks only counts as missing; any other is shown untrimmed.
        label->setText(value.trimmed().isEmpty() ? tr("N/A") : value);
    };
    // The first three by their command keys, the temperatures by function name.
    show(ui->textInlet, mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, QStringLiteral("ti"), 2));
    show(ui->textDMDS, mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, QStringLiteral("tc"), 2));
    show(ui->textPump, mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, QStringLiteral("water.pump"), 2));
    const QList<QLabel *> temps{ui->textTemp1, ui->textTemp2, ui->textTemp3, ui->textTemp4};
    // Asks for Temp1 to Temp4, with i + 1 because the list starts at 0. The last argument is 1 for
    // a lookup by function name and 2 for one by command key.
    for (int i = 0; i < temps.size(); ++i)
        show(temps.at(i), mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, QStringLiteral("Temp%1").arg(i + 1), 1));
}

void OthersWidget::updateGuiTail()
{
    {
        // Keeps the mapper silent while fields are filled, so that values coming from the
        // projector are not sent back as commands. The braces end the block before the rest runs.
        const QSignalBlocker block(&mMapper);
        refreshLineEdits();
    }
    refreshReadOuts();
    ui->pushbutton_ApplyDHCP->setEnabled(ui->comboboxDHCP->isEnabled());
    // Taken after the refresh, so that these are the projector's values and a cancelled edit
    // returns to them.
    mSavedIpAddress = ui->lineeditIpAddress->text();
    mSavedSubnetMask = ui->lineeditSubnetMask->text();
    mSavedGateway = ui->lineeditGateway->text();
    mSavedDNS = ui->lineeditDNS->text();
    // Has to come after the refresh, whose setText calls enable the button through textChanged.
    ui->pushButton_FakeApply->setEnabled(false);
}

void OthersWidget::onBatchCompleted(const PanelBatch &batch)
{
    qDebug().noquote() << "[OthersWidget]  slotCmdResultCompleted: mProjIP = " << mIP;
    switch (batch.kind) {
    case CmdProcControl:
        // A batch without a control has no value to store and leaves the table as it is.
        if (batch.lastControl) {
            saveToProject(batch.ip, {batch.lastControl->objectName()}, CmdProcControl);
            on_toolBox_currentChanged(ui->toolBox->currentIndex());
        }
        break;
    case CmdProcReadAll: {
        QStringList names;
        for (QWidget *w : findChildren<QWidget *>()) {
            const QString name = w->objectName();
            // Not the same set as in requestNewData: spin boxes are stored here but not asked for
            // there, and group boxes the other way round.
            for (const char *prefix : {"combobox", "slider", "spinbox", "lineedit", "text"}) {
                if (name.startsWith(QLatin1String(prefix))) {
                    names << name;
                    break;
                }
            }
        }
        // Stored under the batch's own address, since another projector may have been selected
        // while the read was running. It comes before updateGUI so that the form shows the new
        // values.
        saveToProject(batch.ip, names, CmdProcReadAll);
        ui->pushButton_Read->setEnabled(true);
        updateGUI();
        break;
    }
    case CmdProcStatus:
        // A full read follows only in state 2; in other states the pages are just disabled.
        if (updateEnabledByStatus() == 2)
            followUp([this] { requestNewData(); });
        break;
    default:
        break;
    }
}

void OthersWidget::retranslateForm()
{
    ui->retranslateUi(this);
    // Sent once the language change is through (the panel's signals are
    // blocked meanwhile).
    QTimer::singleShot(0, this, [this] {
        QStringList header;
        QStringList data;
        // The lists are built when the timer fires, not when it is set, so they hold the captions
        // in the new language.
        pageLists(ui->toolBox->currentIndex(), &header, &data);
        emit sigPageTextsChanged(header, data);
    });
}

void OthersWidget::slotEnableButton(QString objName, bool enabled)
{
    // Switches every child of that name. Qt takes a null name as a match for any child, so the
    // comparison below keeps such a call from reaching all the named widgets.
    for (QWidget *w : findChildren<QWidget *>(objName, Qt::FindChildrenRecursively)) {
        if (w->objectName() == objName)
            w->setEnabled(enabled);
    }
}

// --- custom logo ----------------------------------------------------------------------------

void OthersWidget::slotMainOpenLogo_clicked()
{
    // Calls the slot directly instead of clicking the page's button, so it works although that
    // button is hidden.
    on_pushButton_OpenLogo_clicked();
}

void OthersWidget::slotMainWriteLogo_clicked()
{
    on_pushButton_WriteLogo_clicked();
}

void OthersWidget::slotMainClearLogo_clicked()
{
    on_pushButton_ClearLogo_clicked();
}

void OthersWidget::on_pushButton_OpenLogo_clicked()
{
    // Until setLogo has been called, this and the two slots below do nothing.
    if (mLogo)
        mLogo->openLogo();
}

void OthersWidget::on_pushButton_WriteLogo_clicked()
{
    if (mLogo)
        mLogo->writeLogo();
}

void OthersWidget::on_pushButton_ClearLogo_clicked()
{
    if (mLogo)
        mLogo->clearLogo();
}
