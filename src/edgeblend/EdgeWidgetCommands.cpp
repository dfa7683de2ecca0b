// The edge-blend panel's command side: a control change becomes a command
// batch to the selected projector, the all-colour black level fans out, and
// what a completed change does afterwards (store, read back, wait box).
#include "EdgeWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "ui_EdgeWidget.h"

#include "EdgeBlendHost.h"
#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"

#include <QComboBox>
#include <QDebug>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

using namespace EdgeBlend;

namespace {
const QString kGainAllSpin = QStringLiteral("spinboxEB_GainAll");
const QString kGainAllSlider = QStringLiteral("sliderEB_GainAll");
} // namespace

QString EdgeWidget::edgeKeyOf(const QString &objectName) const
{
    if (mIP.isEmpty())
        return QString();
    const QString function = EdgeBlend::functionFor(objectName, mContext.registry->catalogue().functionOfObject(objectName), mPanelWidth);
    return function.isEmpty() ? QString() : mContext.registry->catalogue().cmdName2opByIP(function, mIP).trimmed();
}

void EdgeWidget::slotCntrlPnl_Changed(QWidget *w)
{
    if (!w)
        return;
    const QString name = w->objectName();
    const QString key = edgeKeyOf(name);
    mLastChanged = w;
    if (key.isEmpty()) {
        // Only the position layout's reset acts without a key of its own.
        if (mPositionLayout && w == ui->pushbuttonEdgeBlendResetForK1 && !mContext.registry->connectedIPs().isEmpty())
            resetPositionWidths();
        return;
    }

    QString command;
    bool allColour = false;
    if (auto *box = qobject_cast<QComboBox *>(w)) {
        qDebug().noquote() << "[EdgeWidget] slotCntrlPnl_Changed:" << name << box->currentText()
                           << mContext.registry->catalogue().functionOfObject(name);
        command = PanelCommands::setCommand(key, box->currentIndex());
        // Another place in the array puts the widths on other sides: the
        // preview shows them there at once.
        if (mPositionLayout && box == ui->comboboxEdgeBlendSelect) {
            relayBlendHori(ui->sliderEB_WhiteHori->value());
            relayBlendVert(ui->sliderEB_WhiteVert->value());
        }
    } else if (auto *slider = qobject_cast<QSlider *>(w)) {
        qDebug().noquote() << "[EdgeWidget] slotCntrlPnl_Changed:" << name << slider->value()
                           << mContext.registry->catalogue().functionOfObject(name);
        if (name == kGainAllSlider) {
            allColour = true;
        } else {
            relayBlendWidth(slider);
            command = PanelCommands::setCommand(key, slider->value());
        }
        if (auto *spin = findChild<QSpinBox *>(QStringLiteral("spinbox") + name.mid(6))) {
            const QSignalBlocker block(spin);
            spin->setValue(slider->value());
        }
    } else if (qobject_cast<QPushButton *>(w)) {
        if (!name.contains(QLatin1String("pushbuttonExport")) && !name.contains(QLatin1String("pushbuttonImport")))
            command = PanelCommands::actionCommand(key);
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        qDebug().noquote() << "[EdgeWidget] slotCntrlPnl_Changed:" << name << spin->value()
                           << mContext.registry->catalogue().functionOfObject(name);
        if (name == kGainAllSpin) {
            allColour = true;
        } else {
            // A width typed or stepped in the spin box snaps like the slider,
            // so that no width between 1 and 99 is ever sent.
            if (isSideWidthName(name))
                relayBlendWidth(spin);
            command = PanelCommands::setCommand(key, spin->value());
        }
        if (auto *slider = findChild<QSlider *>(QStringLiteral("slider") + name.mid(7))) {
            const QSignalBlocker block(slider);
            slider->setValue(spin->value());
        }
    }

    if (mContext.registry->connectedIPs().isEmpty() || mIP.isEmpty())
        return;
    if (allColour) {
        sendAllColour(ui->sliderEB_GainAll->value());
        return;
    }
    if (command.isEmpty())
        return;
    // The batch carries the address, port and key of now: a held change
    // goes to the projector it was made for, whatever is selected later.
    const PanelCommandCycle::SendResult sent =
        sendBatch(CmdProcControl, {command}, QStringLiteral("ctl:") + key, w, {name});
    if (sent == PanelCommandCycle::Nothing)
        return;
    if (w == ui->pushbuttonEdgeBlendReset)
        openWaitBox(tr("Reset"));
    else if (w == ui->comboboxEdgeBlend)
        openWaitBox(tr("Running"));
}

void EdgeWidget::sendAllColour(int value)
{
    // The three colour controls follow (and tell the page) without sending
    // commands of their own.
    {
        const QSignalBlocker block(&mMapper);
        for (QSlider *s : {ui->sliderEB_GainRed, ui->sliderEB_GainGreen, ui->sliderEB_GainBlue})
            s->setValue(value);
        for (QSpinBox *s : {ui->spinboxEB_GainRed, ui->spinboxEB_GainGreen, ui->spinboxEB_GainBlue})
            s->setValue(value);
    }
    const QStringList lines = allColourCommands(value);
    const QStringList controls{kGainAllSpin};
    if (!splitsAllColourBlue(mContext.registry->catalogue().getModelNameByIP(mIP))) {
        sendBatch(CmdProcControl, lines, QStringLiteral("allcolour"), ui->spinboxEB_GainAll, controls);
        return;
    }
    sendBatch(CmdProcControl, lines.mid(0, 2), QStringLiteral("allcolour"), ui->spinboxEB_GainAll, controls);
    // The blue line a second later, to the projector and port of now.
    PanelBatch blue;
    blue.kind = CmdProcControl;
    blue.ip = mIP;
    blue.port = mPort;
    blue.commands = lines.mid(2, 1);
    blue.lastControl = ui->spinboxEB_GainAll;
    blue.controls = controls;
    later(1000, [this, blue] { mCycle->send(blue, QStringLiteral("allcolour-blue")); });
}

void EdgeWidget::resetPositionWidths()
{
    clearBlendWidths();
    QStringList commands;
    for (const char *function : {"EdgeBlend WhiteLevelHori", "EdgeBlend WhiteLevelVert"}) {
        const QString key = mContext.registry->catalogue().cmdName2opByIP(QLatin1String(function), mIP).trimmed();
        if (!key.isEmpty())
            commands << PanelCommands::setCommand(key, 0);
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->sliderEB_WhiteHori), static_cast<QWidget *>(ui->sliderEB_WhiteVert),
                       static_cast<QWidget *>(ui->spinboxEB_WhiteHori), static_cast<QWidget *>(ui->spinboxEB_WhiteVert)}) {
        const QSignalBlocker block(w);
        if (auto *s = qobject_cast<QSlider *>(w))
            s->setValue(0);
        else
            static_cast<QSpinBox *>(w)->setValue(0);
    }
    if (!commands.isEmpty())
        sendBatch(CmdProcNone, commands, QStringLiteral("position-reset"), ui->pushbuttonEdgeBlendResetForK1,
                  {ui->pushbuttonEdgeBlendResetForK1->objectName()});
}

void EdgeWidget::onBatchCompleted(const PanelBatch &batch)
{
    switch (batch.kind) {
    case CmdProcReadAll:
    case CmdProcReadPage:
        finishRead(batch.ip);
        break;
    case CmdProcStatus:
        if (batch.ip == mIP && checkUIServable() == 2)
            later(300, [this] { request(CmdProcReadAll); });
        break;
    case CmdProcControl:
        afterChange(batch);
        break;
    default:
        break;
    }
}

void EdgeWidget::onBatchFailed(const PanelBatch &batch, int error, const QString &message)
{
    qDebug().noquote() << QStringLiteral("[EdgeWidget] batch failed: kind %1, error %2, %3")
                              .arg(batch.kind)
                              .arg(error)
                              .arg(message);
    // Whatever the wait box waited for has ended.
    if (batch.kind == CmdProcControl || batch.kind == CmdProcReadAll || batch.kind == CmdProcReadPage)
        endWait();
}

void EdgeWidget::afterChange(const PanelBatch &batch)
{
    // The names the batch was formed with: the completion does not depend on
    // the control changed last.
    const QString name = batch.controls.value(0);
    if (batch.ip != mIP) {
        // Answered for a projector no longer selected: its value is stored
        // under its own address, and nothing of this panel follows.
        saveSettingsToProject(batch.ip, batch.controls, CmdProcControl);
        endWait();
        return;
    }
    if (!name.contains(QLatin1String("Reset")))
        saveSettingsToProject(mIP, {name}, CmdProcControl);
    else
        saveAllSettingsToProject();

    const QString function = mContext.registry->catalogue().functionOfObject(name);
    if (name == QLatin1String("comboboxUniformityMode") || name == QLatin1String("pushbuttonUniformityReset")) {
        mLastChanged = nullptr;
        later(300, [this] {
            if (request(CmdProcReadPage) == PanelCommandCycle::Nothing)
                endWait();
        });
    } else if (function.contains(QLatin1String("(EdgeBlend)")) || name == QLatin1String("pushbuttonEdgeBlendReset")
               || name == QLatin1String("pushbuttonEdgeBlendResetForK1")) {
        mLastChanged = nullptr;
        later(300, [this] { readWholePanel(); });
    } else if (function.contains(QLatin1String("(Light Power)"))) {
        later(500, [this] {
            const QString key = mContext.registry->catalogue().cmdName2opByIP(QStringLiteral("Custom PowerLevel"), mIP).trimmed();
            // A model without the level has nothing to ask: what the answer
            // would have done (store everything, refresh) runs at once.
            if (key.isEmpty()) {
                finishRead(mIP);
                return;
            }
            sendBatch(CmdProcReadAll, {PanelCommands::readCommand(key)}, QStringLiteral("powerlevel"), nullptr, {});
        });
    } else {
        endWait();
    }
}

void EdgeWidget::openWaitBox(const QString &title)
{
    mWaitPending = true;
    later(0, [this, title] {
        // The group read's box already asks the user to wait (for this
        // panel's read too, or for the group's read this hidden panel
        // makes): a second box would open over it and hide its Cancel.
        if (mWaitPending && !mGroup.running && !mReadsForGroup)
            mCycle->showWaitBox(title, tr("Please wait"));
    });
}

void EdgeWidget::endWait()
{
    mWaitPending = false;
    mCycle->hideWaitBox();
}

QString EdgeWidget::valueFunctionOf(const QString &ip, const QString &objectName, const QString &function) const
{
    // A width of a 4K panel lives in its " 4K" function; it is stored under
    // the plain item, where the multi view looks for it.
    const int panelWidth = ip == mIP ? mPanelWidth : mContext.registry->catalogue().getEffectiveResolution(ip).width();
    return EdgeBlend::isBlendWidth4K(objectName, panelWidth) ? function + QStringLiteral(" 4K") : function;
}

void EdgeWidget::saveSettingsToProject(const QString &ip, const QStringList &objectNames, int kind)
{
    if (!ip.isEmpty())
        saveToProject(ip, objectNames, kind);
}

void EdgeWidget::saveAllSettingsToProject()
{
    saveSettingsToProject(mIP, collectControlNames(this), CmdProcReadAll);
}

QStringList EdgeWidget::collectControlNames(QWidget *root)
{
    QStringList names;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("combobox")) || name.startsWith(QLatin1String("slider"))
            || name.startsWith(QLatin1String("spinbox")))
            names << name;
    }
    return names;
}
