/*
 * Turns a panel's controls into projector commands and fills them again from the catalogue or the
 * project. A changed control reaches slotCntrlPnl_Changed through the signal mapper; batches go
 * out through the command cycle, and their completion or failure returns to the two handlers
 * hooked up in the constructor. A status query or a fill that comes at a bad moment is only noted
 * in a flag, which those handlers work off. Fills run with the mapper blocked, so that shown
 * values are not sent back as commands. The projector has to be selected first, since keys,
 * batches and fills use its address.
 */
#include "TaskPanel.h"
#include "catalogue/CatalogueLookup.h"

#include "PanelCommands.h"
#include "consolelog/ConsoleSink.h"
#include "link/CommandSender.h"
#include "registry/ProjectorRegistry.h"
#include "common/globals.h"
#include "project/Project.h"
#include "widgets/ControlInUse.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTime>
#include <QTimer>
#include <QToolButton>

namespace {
const char *className(const QObject *o)
{
    return o->metaObject()->className();
}

// Sets a slider's or spin box's value without it reporting the change.
template <typename Control>
Control *showQuietly(Control *control, int value)
{
    // Null is allowed, as the twin comes from a findChild that may find nothing. The value shown
    // can differ from the one given, because setValue holds it within the control's own range.
    if (control) {
        const QSignalBlocker block(control);
        control->setValue(value);
    }
    return control;
}
} // namespace

// Each control is mapped to itself, so mappedWidget hands the slot the very control that changed.
// Calling this twice with the same mapper would add second connections, and one change would then
// be reported twice.
void mapPanelControls(QWidget *root, QSignalMapper *mapper, const ControlMapRules &rules,
                      const std::function<void(QWidget *)> &onRelease)
{
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        const QString name = w->objectName();
        if (rules.skipGainNames && PanelCommands::hasGainSuffix(name))
            continue;
        bool skip = false;
        for (const QString &prefix : rules.skipPrefixes)
            skip = skip || name.startsWith(prefix);
        if (skip)
            continue;
        const QString cls = QString::fromLatin1(className(w));
        // The exact class name also decides the branch below, which is what makes its static_cast
        // valid.
        if (!rules.classes.contains(cls))
            continue;
        if (cls == QLatin1String("QComboBox")) {
            QObject::connect(static_cast<QComboBox *>(w), QOverload<int>::of(&QComboBox::currentIndexChanged),
                             mapper, QOverload<>::of(&QSignalMapper::map));
        } else if (cls == QLatin1String("QSlider")) {
            auto *slider = static_cast<QSlider *>(w);
            QObject::connect(slider, &QSlider::valueChanged, mapper, QOverload<>::of(&QSignalMapper::map));
            if (onRelease) {
                // The slider may be deleted during the 300 ms, so the timer holds a guarded
                // pointer. The mapper is the context of both the connection and the timer, so
                // neither runs once the mapper is gone. The release calls onRelease directly and
                // does not pass through mappedWidget.
                QPointer<QSlider> guard(slider);
                QObject::connect(slider, &QSlider::sliderReleased, mapper, [guard, onRelease, mapper] {
                    QTimer::singleShot(300, mapper, [guard, onRelease] {
                        if (guard)
                            onRelease(guard);
                    });
                });
            }
        } else if (cls == QLatin1String("QPushButton")) {
            if (rules.skipReadButtons && name.contains(QLatin1String("Read")))
                continue;
            // A digit anywhere in the name counts: "pushbuttonGain10" would be hidden, not just a
            // name ending in a digit.
            if (rules.hideDigitButtons && (name.contains(QLatin1Char('0')) || name.contains(QLatin1Char('1')))) {
                w->hide();
                continue;
            }
            QObject::connect(static_cast<QPushButton *>(w), &QAbstractButton::clicked, mapper,
                             QOverload<>::of(&QSignalMapper::map));
        } else if (cls == QLatin1String("QToolButton")) {
            if (name.contains(QLatin1String("Inc")) || name.contains(QLatin1String("Dec"))) {
                w->hide();
                continue;
            }
            QObject::connect(static_cast<QToolButton *>(w), &QAbstractButton::clicked, mapper,
                             QOverload<>::of(&QSignalMapper::map));
        } else if (cls == QLatin1String("QSpinBox")) {
            QObject::connect(static_cast<QSpinBox *>(w), QOverload<int>::of(&QSpinBox::valueChanged), mapper,
                             QOverload<>::of(&QSignalMapper::map));
        } else {
            // A class that the rules list but no branch above handles is left without a mapping.
            continue;
        }
        // Reached only by controls connected above. Without this entry map() would find nothing
        // for the sender and emit nothing.
        mapper->setMapping(w, w);
    }
}

void fillControlsFromCatalogue(QWidget *root, const PanelContext &panel, const QString &ip, const char *context,
                               bool withGains)
{
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Two lookups lead from the object name to the command key: the caption table gives the
        // function, the catalogue of ip gives that function's key. A control without a function is
        // still passed on with an empty key, so that the fill below decides what it shows.
        const QString function = PanelCommands::functionName(panel.registry->catalogue().functionOfObject(w->objectName()));
        const QString key = function.isEmpty() ? QString() : panel.registry->catalogue().cmdName2opByIP(function, ip).trimmed();
        fillControlFromCatalogue(w, panel, ip, key, context, withGains);
    }
}

// The name prefix picks the branch and the cast must agree with it; a control that fails either is
// left untouched.
void fillControlFromCatalogue(QWidget *w, const PanelContext &panel, const QString &ip, const QString &key, const char *context,
                              bool withGains, const QStringList &greyed)
{
    const QString name = w->objectName();
    if (name.startsWith(QLatin1String("combobox"))) {
        if (auto *box = qobject_cast<QComboBox *>(w))
            panel.registry->catalogue().refreshComboBox(context, box, key, ip, greyed);
    } else if (name.startsWith(QLatin1String("slider"))) {
        if (auto *slider = qobject_cast<QSlider *>(w))
            panel.registry->catalogue().refreshSlider(ip, slider, key);
    } else if (name.startsWith(QLatin1String("spinbox"))) {
        if (auto *spin = qobject_cast<QSpinBox *>(w))
            panel.registry->catalogue().refreshSpinBox(ip, spin, key);
    } else if (withGains && name.startsWith(QLatin1String("doublespinbox"))
               && PanelCommands::hasGainSuffix(name)) {
        auto *box = qobject_cast<QDoubleSpinBox *>(w);
        // A box the user is working in keeps its value, range and enabled state.
        if (!box || userIsWorking(box))
            return;
        // Disabled first and enabled only once a value was read, so a missing key or a value that
        // is no whole number leaves the box greyed.
        box->setEnabled(false);
        if (key.isEmpty()) {
            qDebug() << "Spin CMDCSV is Empty!!! Do nothing!" << name;
            return;
        }
        // The catalogue holds thousandths; the box shows units.
        bool ok = false;
        // The range is set before the value because setValue clamps to it. With 0, 2000 and 640 in
        // columns 5, 6 and 3 the box gets 0.0 to 2.0 and shows 0.64; set first, a value above the
        // previous maximum would be cut down. A limit that does not parse leaves the previous one
        // standing.
        const int min = panel.registry->catalogue().getCMDitemByColumnKeyByIP(ip, 5, key, 2).trimmed().toInt(&ok);
        if (ok)
            box->setMinimum(min / 1000.0);
        const int max = panel.registry->catalogue().getCMDitemByColumnKeyByIP(ip, 6, key, 2).trimmed().toInt(&ok);
        if (ok)
            box->setMaximum(max / 1000.0);
        const int value = panel.registry->catalogue().getCMDitemByColumnKeyByIP(ip, 3, key, 2).trimmed().toInt(&ok);
        if (ok) {
            box->setValue(value / 1000.0);
            box->setEnabled(true);
            // Typing then reports one change when the entry is finished, not one per digit.
            box->setKeyboardTracking(false);
        }
    }
}

TaskPanel::TaskPanel(const PanelContext &context, const PanelCommandCycle::Settings &settings, QWidget *parent)
    : QWidget(parent), mContext(context), mCycle(new PanelCommandCycle(context, this, settings))
{
    connect(mCycle, &PanelCommandCycle::batchCompleted, this, [this](const PanelBatch &b) {
        qDebug().noquote() << QStringLiteral("[%1]  slotCmdResultCompleted: mCmdProcType = %2")
                                  .arg(QLatin1String(className(this)))
                                  .arg(b.kind);
        // Cleared before the handler runs: this answer also serves the query that was put off,
        // while a query put off from inside the handler must keep its flag.
        if (b.kind == CmdProcStatus)
            mStatusDue = false;
        onBatchCompleted(b);
        fillIfDue();
    });
    connect(mCycle, &PanelCommandCycle::batchFailed, this, [this](const PanelBatch &b, int error, const QString &message) {
        onBatchFailed(b, error, message);
        fillIfDue();
        // The check that was to answer a later one got no answer (the
        // projector was away, another may answer at its address now).
        if (b.kind == CmdProcStatus && mStatusDue && !mCycle->hasFreshOpenBatch(CmdProcStatus)) {
            // Cleared before asking again, so a repeat that fails too is not repeated without end.
            // If onBatchFailed has already started a check, the condition above is false and that
            // check serves the waiting query.
            mStatusDue = false;
            queryStatus();
        }
    });
}

// Asking has an effect: a true answer also notes the fill as due, so the caller must then return
// without filling. Without a selected projector there is nothing to wait for.
bool TaskPanel::fillWaitsForChange()
{
    if (mIP.isEmpty() || !mCycle->hasPendingControl(mIP))
        return false;
    mFillDue = true;
    return true;
}

void TaskPanel::fillIfDue()
{
    if (!mFillDue || mCycle->hasPendingControl(mIP))
        return;
    // Cleared before the call, because updateGUI asks fillWaitsForChange again and may set it
    // anew. The fill is for the projector selected now, which need not be the one selected when it
    // was put off.
    mFillDue = false;
    updateGUI();
}

void TaskPanel::onBatchFailed(const PanelBatch &, int, const QString &) {}

QString TaskPanel::functionOf(const QString &objectName) const
{
    return PanelCommands::functionName(mContext.registry->catalogue().functionOfObject(objectName));
}

QString TaskPanel::keyOf(const QString &objectName) const
{
    const QString function = functionOf(objectName);
    if (function.isEmpty() || mIP.isEmpty())
        return QString();
    return mContext.registry->catalogue().cmdName2opByIP(function, mIP).trimmed();
}

void TaskPanel::reconnectControls()
{
    connectControls();
    queryStatus();
}

void TaskPanel::connectControls()
{
    if (mControlsConnected)
        return;
    // Set once and not reset here, so repeated calls do not double the connections. The rules in
    // mMapRules are read in this one run; changing them afterwards has no effect on the controls.
    mControlsConnected = true;
    mapPanelControls(this, &mMapper, mMapRules, [this](QWidget *w) { slotCntrlPnl_Changed(w); });
    connect(&mMapper, &QSignalMapper::mappedWidget, this, &TaskPanel::slotCntrlPnl_Changed);
}

void TaskPanel::queryStatus()
{
    // A status check on its way answers this one too. Starting another would
    // make it stale, and the guard drops a repeat of the same command within
    // its time, so neither would come back.
    if (mCycle->hasFreshOpenBatch(CmdProcStatus)) {
        // The constructor's handlers take this flag up when the open check completes or fails.
        mStatusDue = true;
        return;
    }
    // A new sequence also cancels the reads that followUp still has waiting, since they compare
    // the number they started with.
    mCycle->newSequence();
    sendBatch(CmdProcStatus, {PanelCommands::statusCommand()}, QStringLiteral("status"), nullptr, {});
}

QString TaskPanel::comboValue(const QComboBox *box) const
{
    return QString::number(box->currentIndex());
}

QString TaskPanel::commandLeading() const
{
    return QStringLiteral("op ");
}

QString TaskPanel::valueCommand(QWidget *control) const
{
    QString value;
    if (auto *box = qobject_cast<QComboBox *>(control))
        value = comboValue(box);
    else if (auto *slider = qobject_cast<QSlider *>(control))
        value = QString::number(slider->value());
    else if (auto *spin = qobject_cast<QSpinBox *>(control))
        value = QString::number(spin->value());
    else if (auto *gain = qobject_cast<QDoubleSpinBox *>(control))
        value = PanelCommands::gainValueText(gain->value());
    else
        return QString();
    return PanelCommands::setCommand(commandLeading(), keyOf(control->objectName()), value);
}

// The twin is searched by name and by type among the panel's descendants. It is set quietly
// because a reported change would send the same value a second time.
QWidget *TaskPanel::mirrorToTwin(QWidget *control)
{
    const QString twinName = PanelCommands::pairedName(control->objectName());
    if (twinName.isEmpty())
        return nullptr;
    if (auto *slider = qobject_cast<QSlider *>(control))
        return showQuietly(findChild<QSpinBox *>(twinName), slider->value());
    if (auto *spin = qobject_cast<QSpinBox *>(control))
        return showQuietly(findChild<QSlider *>(twinName), spin->value());
    return nullptr;
}

// The view's control may lie outside the panel, so matching goes by object name alone, and each
// descendant of that name is served in turn.
void TaskPanel::followViewControl(QWidget *from, bool forwardButtons)
{
    const QString name = from->objectName();
    for (QWidget *own : findChildren<QWidget *>(name)) {
        if (name.startsWith(QLatin1String("combobox"))) {
            auto *box = qobject_cast<QComboBox *>(own);
            auto *fromBox = qobject_cast<QComboBox *>(from);
            // Not quiet on purpose: the panel's own box has to report the change through the
            // mapper for it to be sent. An index it already shows causes no report, so nothing
            // goes out.
            if (box && fromBox)
                box->setCurrentIndex(fromBox->currentIndex());
        } else if (name.startsWith(QLatin1String("slider"))) {
            auto *slider = qobject_cast<QSlider *>(own);
            auto *fromSlider = qobject_cast<QSlider *>(from);
            if (!slider || !fromSlider)
                continue;
            // Quiet here, because the line below already reports the change with the view's
            // slider; otherwise the panel's slider would report it again.
            showQuietly(slider, fromSlider->value());
            slotCntrlPnl_Changed(from);
        } else if (forwardButtons && name.startsWith(QLatin1String("pushbutton"))) {
            slotCntrlPnl_Changed(from);
        }
    }
}

// Address and port are those selected at the time of the call, so a later selection does not
// redirect a batch already made.
PanelBatch TaskPanel::makeBatch(int kind, const QStringList &commands, QWidget *lastControl,
                                const QStringList &controls) const
{
    PanelBatch batch;
    batch.kind = kind;
    batch.ip = mIP;
    batch.port = mPort;
    batch.commands = commands;
    batch.lastControl = lastControl;
    batch.controls = controls;
    return batch;
}

PanelCommandCycle::SendResult TaskPanel::sendBatch(int kind, const QStringList &commands, const QString &slot,
                                                   QWidget *lastControl, const QStringList &controls)
{
    return mCycle->send(makeBatch(kind, commands, lastControl, controls), slot);
}

// Adds to the lists given. When sliderRedGain and spinboxRedGain lead to the same key, the command
// is added once and only the first of the two is named in controls. Both lists grow together, so
// lists that start empty match index by index.
void TaskPanel::readCommandsOf(const QList<QWidget *> &widgets, QStringList *commands, QStringList *controls) const
{
    for (QWidget *w : widgets) {
        // Buttons have nothing to read; a slider and its spin box share one value.
        if (w->objectName().startsWith(QLatin1String("pushbutton")))
            continue;
        const QString cmd = PanelCommands::readCommand(keyOf(w->objectName()));
        if (cmd.isEmpty() || commands->contains(cmd))
            continue;
        *commands << cmd;
        *controls << w->objectName();
    }
}

void TaskPanel::logUpdateLine()
{
    mContext.console->displayLogMessage(updateInfoLine() + QStringLiteral("@")
                             + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
}

void TaskPanel::followUp(const std::function<void()> &f)
{
    // The number is taken now and compared when the time is up. A queryStatus in between raises a
    // new sequence and f is skipped, though the panel counts as busy until then.
    const quint64 sequence = mCycle->sequence();
    later(300, [this, sequence, f] {
        if (mCycle->sequence() == sequence)
            f();
    });
}

void TaskPanel::later(int ms, const std::function<void()> &f)
{
    ++mDueSteps;
    // (Dropped with the panel.)
    QTimer::singleShot(ms, this, [this, f] {
        // Counted down before f runs, so that f does not see its own step in busy() and may
        // schedule another.
        --mDueSteps;
        f();
    });
}

bool TaskPanel::busy() const
{
    return mDueSteps > 0 || mCycle->openBatchCount() > 0 || mCycle->waitBoxVisible()
           || (!mIP.isEmpty() && mCycle->heldCount(mIP) > 0);
}

PanelCommandCycle::SendResult TaskPanel::request(const QList<QWidget *> &widgets, int kind)
{
    QStringList commands;
    QStringList controls;
    readCommandsOf(widgets, &commands, &controls);
    qDebug().noquote() << QStringLiteral("[%1] request:").arg(QLatin1String(className(this))) << commands;
    // Checked before logging, so the console shows no update line for a read that is not sent.
    if (commands.isEmpty() || mIP.isEmpty())
        return PanelCommandCycle::Nothing;
    logUpdateLine();
    return sendBatch(kind, commands, QStringLiteral("read%1").arg(kind), nullptr, controls);
}

// Reads the catalogue, not the controls, so a value must have reached the catalogue before it can
// be stored. Rows are searched by function name here (last argument 1), whereas the gain boxes
// search by command key (2).
void TaskPanel::saveToProject(const QString &ip, const QStringList &objectNames, int kind)
{
    QList<AdjustItem> items;
    for (const QString &name : objectNames) {
        const QString function = functionOf(name);
        if (function.isEmpty())
            continue;
        AdjustItem item;
        item.category = PanelCommands::categoryOf(mContext.registry->catalogue().getCMDitemByColumnKeyByIP(ip, 0, function, 1));
        item.value = mContext.registry->catalogue().getCMDitemByColumnKeyByIP(ip, 3, valueFunctionOf(ip, name, function), 1);
        // Skipping "NA" after a control command leaves it out of the items to save; other kinds
        // store it as it stands.
        if (item.value == QLatin1String("NA") && kind == CmdProcControl)
            continue;
        item.item = normalizeCmdName(function);
        if (item.item.isEmpty())
            continue;
        items << item;
    }
    // A failed write is only logged and the caller is not told.
    if (!Project::saveAdjustSettings(ip, items))
        qDebug() << "[TaskPanel] project not written:" << Project::lastError();
}

// Gain boxes are left out, since "doublespinbox" does not start with "spinbox".
QList<QWidget *> TaskPanel::settingControls() const
{
    QList<QWidget *> controls;
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("combobox")) || name.startsWith(QLatin1String("slider"))
            || name.startsWith(QLatin1String("spinbox")))
            controls << w;
    }
    return controls;
}

QStringList TaskPanel::settingControlNames() const
{
    QStringList names;
    for (const QWidget *w : settingControls())
        names << w->objectName();
    return names;
}

void TaskPanel::saveAllToProject(const QString &ip)
{
    // The read-all kind lets "NA" values be stored too.
    saveToProject(ip, settingControlNames(), CmdProcReadAll);
}

void TaskPanel::updateGUI()
{
    // When the fill is put off, the tail is put off with it; fillIfDue later runs both.
    if (fillWaitsForChange())
        return;
    // Controls still emit while being filled, but the blocked mapper passes nothing on. The block
    // lasts through updateGuiTail as well.
    const QSignalBlocker block(&mMapper);
    fillControlsFromCatalogue(this, mContext, mIP, className(this), fillsGains());
    updateGuiTail();
}

void TaskPanel::updateGUI_FromProject()
{
    qDebug().noquote() << QStringLiteral("[%1]  updateGUI_FromProject").arg(QLatin1String(className(this)));
    const QSignalBlocker block(&mMapper);
    const QList<QWidget *> controls = settingControls();
    QStringList items;
    for (QWidget *w : controls) {
        // Disabled before the project is read, so a control without a function stays greyed unless
        // the user is working in it.
        if (!userIsWorking(w))
            w->setEnabled(false);
        // One entry per control, even an empty one, because the loop below pairs items and
        // controls by index.
        items << normalizeCmdName(functionOf(w->objectName()));
    }
    const QMap<QString, AdjustItem> stored = Project::loadAdjustSettings(mIP, items);
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *w = controls.at(i);
        const QString function = functionOf(w->objectName());
        if (function.isEmpty())
            continue;
        const QString value = stored.value(items.at(i)).value;
        if (auto *box = qobject_cast<QComboBox *>(w))
            mContext.registry->catalogue().refreshComboBoxFromProject(mIP, className(this), box, function, value);
        else if (auto *slider = qobject_cast<QSlider *>(w))
            mContext.registry->catalogue().refreshSliderFromProject(mIP, slider, function, value);
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            mContext.registry->catalogue().refreshSpinBoxFromProject(mIP, spin, function, value);
    }
}

int TaskPanel::checkServable()
{
    const int state = mContext.registry->statusCode(mIP);
    // State 2 is the one in which the panel can be used. The signal goes out on each call, whether
    // or not the state changed.
    setEnabled(state == 2);
    emit sigUIServable_checked(state);
    return state;
}

// Only stores address and port; it neither asks for the state nor refills the controls, so that
// has to follow separately. The port is looked up once here and kept until the next selection.
void TaskPanel::slotIP_Selected(QString ip)
{
    mIP = ip;
    mPort = mContext.sender->getTcpPortByIP(ip);
}

void TaskPanel::slotSelectedIP_Changed(QString) {}

void TaskPanel::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    if (!mContext.registry->catalogue().hasCaptionTable())
        return;
    {
        // New texts can change combo box entries and so make the boxes report. The mapper's block
        // keeps such reports from becoming commands, and the panel's own block holds back its
        // signals. Both end with this scope, before the base class gets the event.
        const QSignalBlocker blockPanel(this);
        const QSignalBlocker blockMapper(&mMapper);
        retranslateForm();
        if (isVisible() || refreshesWhenHidden())
            refreshAfterLanguageChange();
    }
    QWidget::changeEvent(event);
}

// Calls the two steps itself and not the virtual reconnectControls, so a panel's override of that
// does not run on a language change.
void TaskPanel::refreshAfterLanguageChange()
{
    connectControls();
    queryStatus();
}
