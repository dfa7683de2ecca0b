#pragma once

#include "PanelCommandCycle.h"
#include "PanelContext.h"
#include "common/ProgramDefaults.h"

#include <QList>
#include <QSignalMapper>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;

// How a panel or view hooks its controls to its signal mapper.
struct ControlMapRules
{
    // Meta-object class names that are mapped, compared exactly (subclasses
    // are not mapped).
    QStringList classes{QStringLiteral("QComboBox"), QStringLiteral("QSlider"), QStringLiteral("QPushButton"),
                        QStringLiteral("QToolButton"), QStringLiteral("QSpinBox")};
    // Object names starting with one of these are not mapped.
    QStringList skipPrefixes;
    bool skipGainNames = false;    // names ending in RG, GG, ... WG
    bool skipReadButtons = false;  // push buttons whose name contains "Read"
    bool hideDigitButtons = false; // push buttons whose name contains "0" or "1" are hidden, not mapped
};

// Hooks every descendant control of root to the mapper by the rules: combo
// boxes by currentIndexChanged, sliders and spin boxes by valueChanged, push
// and tool buttons by clicked; tool buttons named with "Inc" or "Dec" are
// hidden instead. A slider's release calls onRelease(slider) 300 ms later.
void mapPanelControls(QWidget *root, QSignalMapper *mapper, const ControlMapRules &rules,
                      const std::function<void(QWidget *)> &onRelease);

// Fills every descendant control of root from the catalogue rows of ip:
// combo boxes, sliders and spin boxes by their prefixes, and (withGains) the
// gain double spin boxes, shown in units of the thousandths the catalogue
// holds. context is the translation context of the combo box labels.
void fillControlsFromCatalogue(QWidget *root, const PanelContext &panel, const QString &ip, const char *context,
                               bool withGains);
// The same for one control, by the command key given; greyed are the combo
// box entries shown but not choosable.
void fillControlFromCatalogue(QWidget *w, const PanelContext &panel, const QString &ip, const QString &key, const char *context,
                              bool withGains, const QStringList &greyed = QStringList());

// Base of the task panels: one projector at a time, one command cycle.
// A control change becomes a batch of kind CmdProcControl; a status check
// (CmdProcStatus) enables the panel when the projector is imaging and then
// reads its values; completed batches come back to onBatchCompleted.
class TaskPanel : public QWidget
{
    Q_OBJECT
public:
    TaskPanel(const PanelContext &context, const PanelCommandCycle::Settings &settings, QWidget *parent = nullptr);

    QString currentIP() const { return mIP; }
    int currentPort() const { return mPort; }
    PanelCommandCycle *cycle() const { return mCycle; }
    const PanelContext &context() const { return mContext; }

    // Function name (without parentheses) and command key of a control for
    // the panel's projector; empty when there is none.
    QString functionOf(const QString &objectName) const;
    QString keyOf(const QString &objectName) const;

    // Hooks the controls up (once per panel), then checks the projector state.
    virtual void reconnectControls();
    void connectControls();
    void queryStatus();

    // The command that sets a control's value on the panel's projector: a
    // combo box sends comboValue(), a slider or spin box its value, a double
    // spin box its gain in thousandths. Empty for other controls and when the
    // projector has no key for the control's function.
    QString valueCommand(QWidget *control) const;
    // Shows a slider's value in its spin box, or a spin box's in its slider,
    // without the twin reporting a change of its own; returns the twin (null
    // when the control has none).
    QWidget *mirrorToTwin(QWidget *control);
    // A control of a view changed that stands for the panel's control of the
    // same name. A combo box takes the view's choice, which the panel then
    // sends as its own change; a slider takes the view's value quietly and
    // the view's slider goes to slotCntrlPnl_Changed. With forwardButtons a
    // push button of that name goes to slotCntrlPnl_Changed too.
    void followViewControl(QWidget *from, bool forwardButtons);

    // Sends one batch to the panel's projector.
    PanelCommandCycle::SendResult sendBatch(int kind, const QStringList &commands, const QString &slot,
                                            QWidget *lastControl, const QStringList &controls);
    // That batch for the panel's projector, unsent, for a caller that sets
    // more of it (its time-out, a stop).
    PanelBatch makeBatch(int kind, const QStringList &commands, QWidget *lastControl,
                         const QStringList &controls) const;
    // Reads the given controls ("op KEY ?" for each one with a key, once per
    // key, push buttons left out) as one batch of the given kind; no wait box.
    PanelCommandCycle::SendResult request(const QList<QWidget *> &widgets, int kind);

    // The read commands of the given controls ("op KEY ?", once per key, push
    // buttons left out) and the names of the controls they read.
    void readCommandsOf(const QList<QWidget *> &widgets, QStringList *commands, QStringList *controls) const;

    // The panel's combo boxes, sliders and spin boxes (by object name), whose
    // values the project keeps.
    QList<QWidget *> settingControls() const;
    QStringList settingControlNames() const;
    // Stores controls' catalogue values in the project for ip. After a
    // control command a value "NA" is not stored.
    void saveToProject(const QString &ip, const QStringList &objectNames, int kind);
    // The same for every combo box, slider and spin box of the panel.
    void saveAllToProject(const QString &ip);
    // Fills the controls from the catalogue (the mapper is blocked), then
    // runs the panel's own tail.
    virtual void updateGUI();
    // Fills the controls from the values stored in the project.
    void updateGUI_FromProject();
    // Enables the panel exactly when the projector is imaging; returns the state.
    int checkServable();
    // Whether the panel is still at what it started: a batch on its way or
    // held back, its wait box open, or a step due after a batch (a follow-up
    // read, its view's refresh from the values read). A page shows what its
    // projector holds once its panel is no longer busy.
    bool busy() const;

public slots:
    void slotIP_Selected(QString ip);
    void slotSelectedIP_Changed(QString ip);
    virtual void slotCntrlPnl_Changed(QWidget *widget) = 0;

signals:
    void sigUIServable_checked(int status);
    void sigTriggerMainUpdateGUI();

protected:
    virtual void onBatchCompleted(const PanelBatch &batch) = 0;
    virtual void onBatchFailed(const PanelBatch &batch, int error, const QString &message);
    // Sets the form's texts again (a language change).
    virtual void retranslateForm() {}
    // What a visible panel does after a language change (default: hook the
    // controls up and check the projector state).
    virtual void refreshAfterLanguageChange();
    // Whether a hidden panel does that too.
    virtual bool refreshesWhenHidden() const { return false; }
    // Runs after updateGUI filled the controls.
    virtual void updateGuiTail() {}
    // Console line of a value read, without its time ("--- Update Color Info. ---").
    virtual QString updateInfoLine() const = 0;
    // Writes that line with the time to the console.
    void logUpdateLine();
    // Runs f 300 ms later unless a newer read sequence started meanwhile.
    void followUp(const std::function<void()> &f);
    // Runs f `ms` later unless the panel is gone; the panel is busy() until then.
    void later(int ms, const std::function<void()> &f);
    // What a combo box's choice sends (default: its index).
    virtual QString comboValue(const QComboBox *box) const;
    // How the panel's commands start (default "op ").
    virtual QString commandLeading() const;
    // Whether updateGUI fills the gain double spin boxes too.
    virtual bool fillsGains() const { return true; }
    // True when a change the user made is still on its way to the projector
    // (held by the guard or not yet answered): filling the controls from the
    // catalogue now would put back the value from before the change. The
    // fill is then due and runs once the change has been answered.
    bool fillWaitsForChange();
    // The catalogue function whose value a control's setting of projector
    // ip stores (default: the function it stands for, without parentheses).
    virtual QString valueFunctionOf(const QString &ip, const QString &objectName, const QString &function) const
    {
        Q_UNUSED(ip);
        Q_UNUSED(objectName);
        return function;
    }

    void changeEvent(QEvent *event) override;

    PanelContext mContext;
    QString mIP;
    int mPort = Defaults::CommandPort;
    QSignalMapper mMapper;
    ControlMapRules mMapRules;
    PanelCommandCycle *mCycle;
    bool mControlsConnected = false;

private:
    void fillIfDue();
    bool mFillDue = false;
    // A status check asked for while one was on its way: asked once more if
    // that one gets no answer.
    bool mStatusDue = false;
    int mDueSteps = 0; // later() steps not run yet
};
