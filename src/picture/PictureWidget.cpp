/*
 * Drives the picture panel: a control change updates the simulation through the sig...Changed
 * signals and goes to the projector as a command batch, and finished batches come back through
 * onBatchCompleted. From there values are saved to the project, follow-up reads are started after
 * a delay, and updateGUI fills the controls from the catalogue. The catalogue is the shared state:
 * mode rules work on the values stored there for mIP, not on what the lists show. Rules only
 * disable controls, so they have to run after a fill. The settings export works from the controls
 * alone.
 */
#include "PictureWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguelabels.h"
#include "ui_PictureWidget.h"

#include "PictureRules.h"
#include "common/globals.h"
#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"
#include "project/JsonFile.h"
#include "widgets/CToolBox.h"

#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace {
const char *const kContext = "PictureWidget";

PanelCommandCycle::Settings pictureCycleSettings(const ProjectorRegistry *registry)
{
    PanelCommandCycle::Settings s;
    s.panelClass = QStringLiteral("PictureWidget");
    // The family is looked up whenever the function is called, not once at construction, since it
    // depends on the address. The condition groups as (K1 or MKII) ? 5000 : 8000. The captured
    // registry pointer has to outlive the settings.
    s.watchdogMs = [registry](const QString &ip) {
        return registry->catalogue().isModelFamilyK1(ip) || registry->catalogue().isModelFamilyMKII(ip) ? 5000 : 8000;
    };
    return s;
}

// Names starting with "spinbox" do not pass, so a value shown by both a slider and a spin box is
// asked for only once.
bool isReadName(const QString &name)
{
    return name.startsWith(QLatin1String("slider")) || name.startsWith(QLatin1String("combobox"));
}
} // namespace

PictureWidget::PictureWidget(const PanelContext &context, QWidget *parent)
    : TaskPanel(context, pictureCycleSettings(context.registry), parent), ui(new Ui::PictureWidget)
{
    ui->setupUi(this);
    if (QLayout *boxLayout = ui->toolBox->layout())
        boxLayout->setSpacing(0);
    ui->pushbuttonExportPicture->setVisible(false);
    ui->pushbuttonImportPicture->setVisible(false);
    ui->frameBackground->hide();
    ui->label_Blanking_Info->hide();
    ui->comboboxBlanking_Info->hide();

    mMapRules.classes = QStringList{QStringLiteral("QComboBox"), QStringLiteral("QSlider"), QStringLiteral("QSpinBox")};

    // Brings the Read button back 5 seconds after a click even if no read batch completes; a
    // completed one enables it earlier.
    mReadEnableTimer.setSingleShot(true);
    connect(&mReadEnableTimer, &QTimer::timeout, this, [this] { ui->pushButton_Read->setEnabled(true); });

    // A picture-mode value a projector reports locks the mode list at once
    // when the projector has entered a locked mode by itself.
    connect(mCycle, &PanelCommandCycle::valueStored, this, [this](const QString &ip, const QString &key) {
        if (ip != mIP)
            return;
        // The key depends on the selected projector, so it is looked up for each stored value. An
        // empty key means the projector has no such command and must not match.
        const QString modeKey = mContext.registry->catalogue().cmdName2opByIP(QStringLiteral("PictureMode"), mIP).trimmed();
        if (!modeKey.isEmpty() && key.compare(modeKey, Qt::CaseInsensitive) == 0)
            applyPictureModeLock();
    });
}

PictureWidget::~PictureWidget()
{
    delete ui;
}

CToolBox *PictureWidget::toolBox() const
{
    return ui->toolBox;
}

void PictureWidget::slotChangeTheme(int theme)
{
    ui->toolBox->slotChangeTheme(theme);
}

QString PictureWidget::updateInfoLine() const
{
    return QStringLiteral("--- Update Picture Info. ---");
}

void PictureWidget::showWaitBox(const QString &title, const QString &text)
{
    mCycle->showWaitBox(title, text);
}

// False without a selected projector, so the rule methods that start with this test then do
// nothing.
bool PictureWidget::isRuleFamily() const
{
    return !mIP.isEmpty() && (mContext.registry->catalogue().isModelFamilyK1(mIP) || mContext.registry->catalogue().isModelFamilyMKII(mIP));
}

// ---- one control change ----

void PictureWidget::slotCntrlPnl_Changed(QWidget *widget)
{
    if (!widget)
        return;
    const QString name = widget->objectName();
    qDebug().noquote() << "[PictureWidget] slotCntrlPnl_Changed:" << name << widget->metaObject()->className();
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        qDebug().noquote() << "[PictureWidget]   " << box->currentText() << functionOf(name);
    } else if (qobject_cast<QSlider *>(widget)) {
        // The slider's value is first mirrored to its spin box, because emitSimulationValue takes
        // both the value and the name from a spin box.
        if (auto *spin = qobject_cast<QSpinBox *>(mirrorToTwin(widget)))
            emitSimulationValue(spin, true);
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        QWidget *slider = mirrorToTwin(widget);
        emitSimulationValue(spin, true);
        // emitSimulationValue disables the spin box for a moment, which costs it the keyboard
        // focus; the slider takes the focus instead.
        if (slider)
            slider->setFocus(Qt::OtherFocusReason);
    }
    // The simulation has been updated by now, so it also follows the controls when no projector is
    // selected or the control has no command.
    const QString command = valueCommand(widget);
    if (command.isEmpty() || mIP.isEmpty())
        return;
    sendBatch(CmdProcControl, {command}, QStringLiteral("ctl:") + name, widget, {name});
}

void PictureWidget::emitSimulationValue(QSpinBox *spin, bool enable)
{
    if (!spin)
        return;
    // No event is handled in between: a read answered meanwhile would fill
    // the controls before this change is on its way, and undo it.
    const bool wasBlocked = spin->blockSignals(true);
    // The block silences the spin box only; the signals below are sent by the panel and still go
    // out.
    spin->setEnabled(false);
    const QString name = spin->objectName();
    const int v = spin->value();
    // The first matching part of the name decides, so "spinboxBrightness" emits sigBriChanged. A
    // name with none of the five parts emits nothing.
    if (name.contains(QLatin1String("Brightness")))
        emit sigBriChanged(v);
    else if (name.contains(QLatin1String("Contrast")))
        emit sigConChanged(v);
    else if (name.contains(QLatin1String("Saturation")))
        emit sigSatChanged(v);
    else if (name.contains(QLatin1String("Hue")))
        emit sigHueChanged(v);
    else if (name.contains(QLatin1String("Sharpness")))
        emit sigShaChanged(v);
    // The state the caller asks for is set, not the one the spin box had before.
    spin->setEnabled(enable);
    spin->blockSignals(wasBlocked);
}

// ---- reading ----

void PictureWidget::readControls(const std::function<bool(QWidget *)> &counts)
{
    // Two filters apply: the name must belong to a readable control, and the caller's test must
    // accept it. Children are collected at all depths, so controls on toolbox pages that are not
    // open are read too.
    QList<QWidget *> reads;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (isReadName(w->objectName()) && counts(w))
            reads << w;
    }
    mCycle->newSequence();
    // With nothing to read, no box may be shown: it is closed when a read batch completes, and
    // here none would.
    if (request(reads, CmdProcReadAll) == PanelCommandCycle::Nothing)
        return;
    showWaitBox(tr("Running"), tr("Please wait"));
}

void PictureWidget::requestNewData()
{
    readControls([](QWidget *) { return true; });
}

// Narrows the read to what makes sense in the new mode. Modes 9 and 10 on a rule family read just
// the controls left enabled, mode 8 preselects a gamma entry and then reads everything, and any
// other mode or family gets the plain full read.
void PictureWidget::requestNewData_ByPicMode(int mode)
{
    if (!isRuleFamily() || (mode != 8 && mode != 9 && mode != 10)) {
        requestNewData();
        return;
    }
    // Has to come before the read, because for modes 9 and 10 the enabled state decides what is
    // read.
    applyPictureModeRules(mode);
    if (mode == 8) {
        const int dicom = CatalogueLabels::findLabel(ui->comboboxGamma, QStringLiteral("DICOM SIM"));
        if (dicom >= 0) {
            // Keeps the list from signalling this preselection as a change. The block ends with
            // the inner scope, before the read starts.
            const QSignalBlocker block(ui->comboboxGamma);
            ui->comboboxGamma->setCurrentIndex(dicom);
        }
        requestNewData();
        return;
    }
    // The controls the mode has just disabled are not read.
    readControls([this](QWidget *w) { return w->isEnabledTo(this); });
}

// Does not apply the HDR rules itself, unlike its picture-mode counterpart: the caller must run
// applyHdrModeRules first, or controls about to be disabled are still read.
void PictureWidget::requestNewData_ByHdrMode(int hdr)
{
    if (!isRuleFamily() || hdr != 2) {
        requestNewData();
        return;
    }
    // comboboxHDRPQ is named on its own because the picture-mode rules may have disabled it: mode
    // 1, for example, takes the default case, which lists it. isEnabledTo(this) ignores whether
    // the panel itself is disabled and looks only at the levels below it.
    readControls([this](QWidget *w) { return w->isEnabledTo(this) || w == ui->comboboxHDRPQ; });
}

void PictureWidget::on_pushButton_Read_clicked()
{
    // Disabled before the request, so that a second click cannot start another read meanwhile; the
    // timer or the completed batch enables it again.
    ui->pushButton_Read->setEnabled(false);
    requestNewData();
    mReadEnableTimer.start(5000);
}

// ---- stored values and the family rules ----

int PictureWidget::storedNumber(const QString &function, bool *ok) const
{
    *ok = false;
    // Three cases return 0 with ok false: no projector, no command of that name for it, and a
    // stored text that is not a number. Callers must test ok, since 0 can also be a real value. ok
    // itself must not be null here.
    if (mIP.isEmpty())
        return 0;
    const QString key = mContext.registry->catalogue().cmdName2opByIP(function, mIP).trimmed();
    if (key.isEmpty())
        return 0;
    return PictureRules::valueNumber(mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, key, 2), ok);
}

int PictureWidget::currentPictureMode(bool *ok) const
{
    return storedNumber(QStringLiteral("PictureMode"), ok);
}

int PictureWidget::currentHdrMode(bool *ok) const
{
    return storedNumber(QStringLiteral("HDR"), ok);
}

// Names without a matching child are skipped. Nothing here enables a control again, so the effects
// of several calls add up until the controls are filled anew.
void PictureWidget::disable(const QStringList &objectNames, bool inputBalance)
{
    for (const QString &name : objectNames) {
        if (QWidget *w = findChild<QWidget *>(name))
            w->setEnabled(false);
    }
    if (inputBalance)
        setInputBalanceEnabled(false);
}

void PictureWidget::applyPictureModeRules(int mode)
{
    if (!isRuleFamily())
        return;
    const PictureRules::Disabled d = PictureRules::byPictureMode(mode);
    disable(d.controls, d.inputBalance);
}

// Adds to whatever the picture-mode rules have disabled. HDR value 1 takes away comboboxHDRPQ
// alone, 2 the whole list of picture mode 10, and other values change nothing.
void PictureWidget::applyHdrModeRules(int hdr)
{
    if (!isRuleFamily())
        return;
    const PictureRules::Disabled d = PictureRules::byHdrMode(hdr);
    disable(d.controls, d.inputBalance);
}

// Works on the stored mode, so it can run as soon as the value arrives, before the list shows it.
// It locks for modes 9 and 10 and never unlocks.
void PictureWidget::applyPictureModeLock()
{
    if (!isRuleFamily())
        return;
    bool ok = false;
    const int mode = currentPictureMode(&ok);
    if (ok && PictureRules::locksPictureMode(mode))
        ui->comboboxPictureMode->setEnabled(false);
}

void PictureWidget::setInputBalanceEnabled(bool enabled)
{
    for (QWidget *w : ui->pageInputBalance->findChildren<QWidget *>()) {
        // Compares the exact class name, so unlike a qobject_cast this passes over classes derived
        // from QSlider or QSpinBox when they carry their own meta-object.
        const QString cls = QString::fromLatin1(w->metaObject()->className());
        if (cls != QLatin1String("QSlider") && cls != QLatin1String("QSpinBox"))
            continue;
        const QString name = w->objectName();
        // Other sliders and spin boxes on the page keep their state; only names with "Gain" or
        // "Offset" follow the argument.
        if (name.contains(QLatin1String("Gain")) || name.contains(QLatin1String("Offset")))
            w->setEnabled(enabled);
    }
}

// ---- filling the controls ----

void PictureWidget::updateGUI()
{
    if (fillWaitsForChange())
        return;
    // Keeps the mapper quiet during the whole fill, so that values written from the catalogue are
    // not passed on as changes made by the user.
    const QSignalBlocker block(&mMapper);
    const bool family = isRuleFamily();
    // The fill comes first and the disabling steps after it, because the fill also sets up the
    // controls those steps act on; in the other order it could undo them.
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        fillControlFromCatalogue(w, mContext, mIP, keyOf(name), kContext, false,
                                 family ? PictureRules::greyedEntries(name) : QStringList());
    }
    // A mode the projector has entered by itself locks the list it fills.
    if (family)
        applyPictureModeLock();

    // Projectors without this command skip the block, so their colour controls stay as the fill
    // left them.
    if (!mIP.isEmpty() && !mContext.registry->catalogue().cmdName2opByIP(QStringLiteral("Color Mode"), mIP).trimmed().isEmpty()) {
        const QString colourMode =
            mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 3, QStringLiteral("Color Mode"), 1).toLower();
        // The stored text, in lower case, decides twice. "Color Temperature" keeps the temperature
        // list and disables the gain grid, as it lacks "gain"; a text with "gain" alone does the
        // reverse; an empty text disables both.
        if (!colourMode.contains(QLatin1String("color temperature")))
            ui->comboboxColorTemp->setEnabled(false);
        if (!colourMode.contains(QLatin1String("gain"))) {
            setItemWidgetsEnabled(ui->gridLayout_2, false);
        } else {
            // The captions come back with the page; the controls follow the
            // catalogue refresh above.
            for (QLabel *caption : ui->pageInputBalance->findChildren<QLabel *>())
                caption->setEnabled(true);
        }
    }
    // Looked up for any projector, but applyPictureModeRules acts only on the rule families.
    // Without a valid number no rule runs, not even the default one that disables comboboxHDRPQ.
    bool ok = false;
    const int mode = currentPictureMode(&ok);
    if (ok)
        applyPictureModeRules(mode);
}

// ---- completion ----

void PictureWidget::onBatchCompleted(const PanelBatch &batch)
{
    switch (batch.kind) {
    case CmdProcStatus:
        // The first full read waits for a status of 2; with any other state the controls are not
        // asked for.
        if (checkServable() == 2)
            later(300, [this] { requestNewData(); });
        break;
    case CmdProcControl: {
        // A batch without a last control gives an empty name, which saves nothing and matches none
        // of the follow-ups below.
        const QString last = batch.lastControl ? batch.lastControl->objectName() : QString();
        if (!last.isEmpty())
            saveToProject(batch.ip, {last}, CmdProcControl);
        if (last == QLatin1String("comboboxDynamicBlack")) {
            // Goes through the button, so the read gets the same button lock and timer as a user's
            // click. click() does nothing while the button is disabled.
            later(300, [this] { ui->pushButton_Read->click(); });
        } else if (last == QLatin1String("comboboxSmoothPicture")) {
            later(1000, [this] { emit sigRefreshSP(); });
        } else if (last == QLatin1String("comboboxPictureMode")) {
            if (checkServable() == 2) {
                later(1200, [this] {
                    // The mode is looked up when the delay has passed, not when it is scheduled,
                    // so a value stored during the 1200 ms counts.
                    bool ok = false;
                    const int mode = currentPictureMode(&ok);
                    if (!ok)
                        return;
                    // requestNewData_ByPicMode applies the rules only for modes 8, 9 and 10; this
                    // call covers the others, such as 7, which disables gamma and HDR PQ.
                    applyPictureModeRules(mode);
                    requestNewData_ByPicMode(mode);
                });
            }
        } else if (last == QLatin1String("comboboxHDR")) {
            if (checkServable() == 2) {
                later(1200, [this] {
                    bool ok = false;
                    const int hdr = currentHdrMode(&ok);
                    if (!ok)
                        return;
                    // Must run before the request, whose filter reads the enabled states set here.
                    applyHdrModeRules(hdr);
                    requestNewData_ByHdrMode(hdr);
                });
            }
        }
        break;
    }
    case CmdProcReadAll:
        // Saves under the batch's own address, while updateGUI fills for mIP; the two differ if
        // another projector has been selected since the request.
        saveAllToProject(batch.ip);
        ui->pushButton_Read->setEnabled(true);
        updateGUI();
        // The box closes after the fill, and also when updateGUI returned early without filling.
        mCycle->hideWaitBox();
        break;
    default:
        break;
    }
}

void PictureWidget::onBatchFailed(const PanelBatch &batch, int error, const QString &message)
{
    qDebug().noquote() << QStringLiteral("[PictureWidget] batch failed: kind %1, %2 %3")
                              .arg(batch.kind)
                              .arg(error)
                              .arg(message);
    // A failed read or control batch is only logged. The panel is switched off just for a status
    // request that is still current, so an outdated failure cannot disable it.
    if (batch.kind != CmdProcStatus || mCycle->isStale(batch))
        return;
    setEnabled(false);
    emit sigUIServable_checked(-1);
}

void PictureWidget::onStatusValue(QString name, QString value)
{
    if (!name.contains(QLatin1String("Projector Status")))
        return;
    // A text that is not a number reads as 0, which disables the panel just as any state other
    // than 2 does.
    const int state = value.toInt();
    setEnabled(state == 2);
    emit sigUIServable_checked(state);
}

// ---- settings file ----

QJsonObject PictureWidget::pictureSettings() const
{
    // Lists are stored by index and sliders by value, under their object names, for example
    // {"Picture": {"comboboxGamma": 3, "sliderBrightness": 100}}. An index has meaning only
    // together with the entries the list held at that time. Spin boxes are left out.
    QJsonObject picture;
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("combobox"))) {
            // The name is only a prefix test, so the cast keeps out children of another class that
            // share the prefix.
            if (auto *box = qobject_cast<QComboBox *>(w))
                picture.insert(name, box->currentIndex());
        } else if (name.startsWith(QLatin1String("slider"))) {
            if (auto *slider = qobject_cast<QSlider *>(w))
                picture.insert(name, slider->value());
        }
    }
    JsonFile root;
    root.insert(QStringLiteral("Picture"), picture);
    return root.object();
}

bool PictureWidget::exportPictureSettings(const QString &path) const
{
    // The file must be writable; its old content stays until the new one is
    // complete.
    QFile probe(path);
    // ReadWrite creates a missing file but does not cut an existing one, which a write-only open
    // would do.
    if (!probe.open(QIODevice::ReadWrite))
        return false;
    probe.close();
    const JsonFile root(pictureSettings());
    qDebug().noquote() << "[PictureWidget] export:" << root.text();
    if (!root.save(path))
        qDebug() << "Fail to save contents to JSON file";
    return true;
}

void PictureWidget::on_pushbuttonExportPicture_clicked()
{
    const QString proposed = configDir + QStringLiteral("/NoName.picture.setting");
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Settings As"), proposed,
                                                      QStringLiteral("Json(*.json)"));
    // An empty path means the dialog was cancelled, which is no error.
    if (path.isEmpty())
        return;
    if (!exportPictureSettings(path))
        QMessageBox::critical(this, tr("Error"), tr("Setting file save Error!"), QMessageBox::Ok);
}

void PictureWidget::on_pushbuttonImportPicture_clicked() {}

// ---- language ----

void PictureWidget::retranslateForm()
{
    ui->retranslateUi(this);
    // The fixed lists come back whole in the current language, whatever the
    // catalogue put there; the next refresh replaces them again.
    const QList<QPair<QComboBox *, QStringList>> fixed = {
        {ui->comboboxPictureMode, {tr("High Bright"), tr("Presentation"), tr("Video")}},
        {ui->comboboxColorTemp, {tr("5400"), tr("6500"), tr("7500"), tr("9300"), tr("Native")}},
        {ui->comboboxGamma, {tr("1.0"), tr("1.8"), tr("2.0"), tr("2.2"), tr("2.35"), tr("2.5"), tr("S-Curve")}},
        {ui->comboboxDynamicBlack, {tr("On"), tr("Off")}},
        {ui->comboboxAspectRatio_Info,
         {tr("5:4"), tr("4:3"), tr("16:10"), tr("16:9"), tr("1.88"), tr("2.35"), tr("Letter Box"), tr("Source"),
          tr("Native")}},
        {ui->comboboxBlanking_Info, {tr("On"), tr("Off")}},
    };
    // Clearing drops the selection as well, so the user's entry is not shown again until a refresh
    // sets it.
    for (const auto &entry : fixed) {
        entry.first->clear();
        entry.first->addItems(entry.second);
    }
}
