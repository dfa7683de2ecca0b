/*
 * Drives the input panel for the selected projector. Controls feed a signal mapper, which hands
 * each change to one slot that sends the matching set command and later asks for a status refresh.
 * Reading works the other way: requestNewData sends read commands derived from the object names,
 * and updateGUI brings the host's values into the boxes with the mapper silenced. The host
 * supplies the address, the port and the command keys, so it must outlive the widget's use of it.
 */
#include "InputWidget.h"
#include "ui_InputWidget.h"

#include "SelectedProjectorHost.h"
#include "panelcycle/PanelCommands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTime>
#include <QTimer>
#include <QToolButton>

InputWidget::InputWidget(SelectedProjectorHost *host, QWidget *parent)
    : QWidget(parent), ui(new Ui::InputWidget), mHost(host)
{
    ui->setupUi(this);
}

InputWidget::~InputWidget()
{
    delete ui;
}

// The wiring is done on the first call only, since a second round of connections would send every
// command twice. The read request at the end goes out on each call.
void InputWidget::reconnectControls()
{
    if (!mControlsConnected) {
        mControlsConnected = true;
        for (QWidget *w : findChildren<QWidget *>()) {
            // The exact class name is compared, so a subclass of these controls gets no
            // connection. This check is also what makes the static casts below valid.
            const QString cls = QString::fromLatin1(w->metaObject()->className());
            if (cls == QLatin1String("QComboBox")) {
                connect(static_cast<QComboBox *>(w), QOverload<int>::of(&QComboBox::currentIndexChanged), &mMapper,
                        QOverload<>::of(&QSignalMapper::map));
            } else if (cls == QLatin1String("QPushButton") || cls == QLatin1String("QToolButton")
                       || cls == QLatin1String("QRadioButton")) {
                connect(static_cast<QAbstractButton *>(w), &QAbstractButton::clicked, &mMapper,
                        QOverload<>::of(&QSignalMapper::map));
            } else {
                // Labels whose name starts with an underscore are hidden here, though
                // requestNewData still reads those named "_text...".
                if (cls == QLatin1String("QLabel") && w->objectName().startsWith(QLatin1Char('_')))
                    w->hide();
                continue;
            }
            // The mapper needs this entry to know which widget to report; a connection without a
            // mapping would emit nothing.
            mMapper.setMapping(w, w);
        }
        connect(&mMapper, &QSignalMapper::mappedWidget, this, &InputWidget::slotCntrlPnl_InputChanged);
    }
    requestNewData();
}

void InputWidget::requestNewData()
{
    QStringList commands;
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (!name.startsWith(QLatin1String("groupbox")) && !name.startsWith(QLatin1String("combobox"))
            && !name.startsWith(QLatin1String("text")) && !name.startsWith(QLatin1String("_text")))
            continue;
        const QString command = PanelCommands::readCommand(mHost->cmdName2opCurrentIP(mHost->functionOfObject(name)));
        // A name that leads to no read command is left out, so the list can be shorter than the
        // number of matching widgets.
        if (!command.isEmpty())
            commands << command;
    }
    qDebug().noquote() << "[InputWidget] requestNewData:" << commands;
    mHost->displayLogMessage(QStringLiteral("--- Update Input Info. ---@")
                             + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    const QString ip = mHost->selectedIP();
    // The log line is written even with no projector selected; sending needs an address.
    if (ip.isEmpty())
        return;
    mHost->showStatusBar(tr("Update Info.") + QStringLiteral("Input"), commands);
    mHost->sendMyTcpCmds(QTime::currentTime(), ip, commands, mHost->configuredTcpPort());
}

void InputWidget::updateGUI()
{
    // Filling a box changes its index. Blocking the mapper rather than the boxes lets them update
    // normally while keeping a value just read from being sent back as a set command.
    const QSignalBlocker block(&mMapper);
    for (QWidget *w : findChildren<QWidget *>()) {
        auto *box = qobject_cast<QComboBox *>(w);
        if (!box || !w->objectName().startsWith(QLatin1String("combobox")))
            continue;
        mHost->updateComboBoxForCurrent("InputWidget", box,
                                        mHost->cmdName2opCurrentIP(mHost->functionOfObject(w->objectName())));
    }
    slotUpdateLampPixmap(mHost->selectedIP());
}

void InputWidget::slotUpdateLampPixmap(QString sIP)
{
    // The query blocks, so this slot holds up its caller, updateGUI included, until the state is
    // known. The input box can be used only in states 1 and 2.
    const int state = mHost->queryStatusBlocking(sIP, mHost->configuredTcpPort());
    ui->comboboxInput->setEnabled(state == 1 || state == 2);
}

void InputWidget::slotCntrlPnl_InputChanged(QWidget *widget)
{
    // Buttons are mapped to this slot too; they send nothing here and go straight to the delayed
    // refresh.
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        const QString function = mHost->functionOfObject(box->objectName());
        qDebug().noquote() << "[InputWidget] slotCntrlPnl_InputChanged:" << box->objectName() << box->currentText()
                           << function;
        if (mHost->hasConnectedProjector()) {
            // The command is built from the position in the list, not from the shown text, so a
            // translated entry does not alter it.
            const QString command =
                PanelCommands::setCommand(mHost->cmdName2opCurrentIP(function), box->currentIndex());
            if (!command.isEmpty())
                mHost->sendMyTcpCmd(mHost->selectedIP(), command, mHost->configuredTcpPort());
        }
    }
    QPointer<InputWidget> self(this);
    // The refresh waits 300 ms after the change and does not hold up the event loop. With the
    // widget as context, Qt drops the call if the widget is destroyed first.
    QTimer::singleShot(300, this, [self] {
        if (self)
            self->mHost->refreshStatus();
    });
}

void InputWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The texts are set one by one, which leaves the combo box entries and their current index
        // untouched.
        setWindowTitle(tr("Form"));
        ui->labelInput->setText(tr("Input Selection"));
        ui->toolBox->setItemText(ui->toolBox->indexOf(ui->pageGeneral), tr("General"));
        return;
    }
    QWidget::changeEvent(event);
}
