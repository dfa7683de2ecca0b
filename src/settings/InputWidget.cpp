/*
 * Lets the user pick a projector's signal input and keeps that list in step with the projector's
 * state. Once hooked up, a control's signal passes through mMapper to slotCntrlPnl_InputChanged,
 * which sends a combo box choice and later asks for a status refresh. updateGUI runs the other
 * way: it refills the boxes with the mapper silenced, then queries the state that decides whether
 * the list is enabled. Answers arrive asynchronously and are matched to their question by
 * mStateQuestion.
 */
#include "InputWidget.h"
#include "ui_InputWidget.h"

#include "SelectedPanel.h"
#include "consolelog/ConsoleSink.h"
#include "link/CommandSender.h"
#include "registry/ProjectorRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

InputWidget::InputWidget(const PanelContext &context, QWidget *parent)
    : QWidget(parent), ui(new Ui::InputWidget), mContext(context)
{
    ui->setupUi(this);
}

InputWidget::~InputWidget()
{
    delete ui;
}

void InputWidget::reconnectControls()
{
    // Hooking twice would duplicate the connections, so one click would be handled several times.
    if (!mControlsConnected) {
        mControlsConnected = true;
        SelectedPanel::hookControls(
            this, &mMapper, {QStringLiteral("QPushButton"), QStringLiteral("QToolButton"), QStringLiteral("QRadioButton")},
            true);
        connect(&mMapper, &QSignalMapper::mappedWidget, this, &InputWidget::slotCntrlPnl_InputChanged);
    }
    requestNewData();
}

void InputWidget::requestNewData()
{
    // Prefixes match only at the start of an object name, so "_text" must be listed beside "text".
    // Hidden labels are still read, since the search goes by name and not by visibility.
    SelectedPanel::sendReads(mContext, QStringLiteral("--- Update Input Info. ---"),
                             tr("Update Info.") + tr("Input"),
                             SelectedPanel::readCommands(this, mContext,
                                                         {QStringLiteral("groupbox"), QStringLiteral("combobox"),
                                                          QStringLiteral("text"), QStringLiteral("_text")}));
}

void InputWidget::updateGUI()
{
    // Refilling a box can change its index; without the block that would come back through the
    // mapper as a user's choice and be sent to the projector.
    const QSignalBlocker block(&mMapper);
    SelectedPanel::refreshComboBoxes(this, mContext, "InputWidget", nullptr);
    slotUpdateLampPixmap(mContext.registry->activeIP());
}

void InputWidget::slotUpdateLampPixmap(QString sIP)
{
    // The list takes no input until the projector has told its state; the
    // answer comes from the event loop, and only the latest question's
    // answer counts (an older one may be for another projector).
    ui->comboboxInput->setEnabled(false);
    // If question 4 is still open when question 5 is asked, answer 4 no longer equals
    // mStateQuestion and is dropped; only answer 5 can enable the list.
    const int asked = ++mStateQuestion;
    QPointer<InputWidget> self(this);
    mContext.sender->queryStatus(sIP, mContext.sender->configuredPort(), [self, asked, sIP](int state) {
        if (!self || asked != self->mStateQuestion)
            return;
        // -1 is reported on the console and also leaves the list disabled, as only 1 and 2 enable
        // it.
        if (state == -1)
            self->mContext.console->displayLogMessage(QCoreApplication::translate("MainWindow", "No Answer@") + sIP);
        self->ui->comboboxInput->setEnabled(state == 1 || state == 2);
    });
}

void InputWidget::slotCntrlPnl_InputChanged(QWidget *widget)
{
    // The cast gives null for buttons: they send nothing here but still lead to the status refresh
    // below.
    if (auto *box = qobject_cast<QComboBox *>(widget))
        SelectedPanel::sendChoice(mContext, box);
    QPointer<InputWidget> self(this);
    QTimer::singleShot(300, this, [self] {
        if (self)
            emit self->sigRefreshStatus();
    });
}

void InputWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        ui->labelInput->setText(tr("Input Selection"));
        // The page is found by its pointer, so the tool box pages can be reordered without
        // touching this line.
        ui->toolBox->setItemText(ui->toolBox->indexOf(ui->pageGeneral), tr("General"));
        return;
    }
    QWidget::changeEvent(event);
}
