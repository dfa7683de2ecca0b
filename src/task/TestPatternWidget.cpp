/*
 * Lets the user pick a test pattern, sends the choice to the selected projector and shows a
 * picture of it. Commands take the same mapper path as user changes of the box, and programmatic
 * refills silence that mapper so that nothing is sent. The picture follows separate events:
 * highlighting an entry shows it small, while choosing one, leaving the box or refreshing the
 * panel shows the current one large. Both sizes go through one shared pixmap, loaded by words
 * found in the entry text.
 */
#include "TestPatternWidget.h"
#include "ui_TestPatternWidget.h"

#include "SelectedProjectorHost.h"
#include "panelcycle/PanelCommands.h"

#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTime>

TestPatternWidget::TestPatternWidget(SelectedProjectorHost *host, QWidget *parent)
    : QWidget(parent), ui(new Ui::TestPatternWidget), mHost(host)
{
    ui->setupUi(this);
    retranslateForm();
    // The filter is what lets eventFilter see the box lose focus, for which QComboBox has no
    // signal.
    ui->comboboxTestPattern->installEventFilter(this);
}

TestPatternWidget::~TestPatternWidget()
{
    delete ui;
}

// The first matching word decides, whatever the case of the letters. For bursts a single letter
// settles the direction: "H Burst" contains an "h" and "V Burst" does not, so the test works only
// inside the burst branch. A text with none of the words, such as "Off", gives an empty path.
QString TestPatternWidget::patternImagePath(const QString &text)
{
    const QString t = text.toLower();
    if (t.contains(QLatin1String("cross")))
        return QStringLiteral(":/images/TP_CrossHatch.png");
    if (t.contains(QLatin1String("color")))
        return QStringLiteral(":/images/TP_ColorBar.png");
    if (t.contains(QLatin1String("check")))
        return QStringLiteral(":/images/TP_Checkboard.png");
    if (t.contains(QLatin1String("burst")))
        return t.contains(QLatin1Char('h')) ? QStringLiteral(":/images/TP_H_Burst1.png")
                                            : QStringLiteral(":/images/TP_V_Burst1.png");
    if (t.contains(QLatin1String("white")))
        return QStringLiteral(":/images/TP_White.png");
    if (t.contains(QLatin1String("red")))
        return QStringLiteral(":/images/TP_Red.png");
    if (t.contains(QLatin1String("green")))
        return QStringLiteral(":/images/TP_Green.png");
    if (t.contains(QLatin1String("blue")))
        return QStringLiteral(":/images/TP_Blue.png");
    if (t.contains(QLatin1String("black")))
        return QStringLiteral(":/images/TP_Black.png");
    return QString();
}

void TestPatternWidget::loadPatternPixmap(const QString &text)
{
    const QString path = patternImagePath(text);
    // An empty path clears the former picture, so an entry without an image does not keep showing
    // the last one.
    mPixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
}

void TestPatternWidget::showLarge(const QString &text)
{
    loadPatternPixmap(text);
    // A null pixmap is not scaled, as Qt warns about that; the label is emptied instead. The
    // picture is stretched to exactly 240 by 180, whatever its own proportions.
    ui->label_TestPattern->setPixmap(
        mPixmap.isNull() ? QPixmap() : mPixmap.scaled(240, 180, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ui->label_TestPattern->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

// The preview differs from showLarge in its size of 140 by 115 and its left alignment. It replaces
// the large picture in the same label, so something has to call showLarge again afterwards.
void TestPatternWidget::showSmall(const QString &text)
{
    loadPatternPixmap(text);
    ui->label_TestPattern->setPixmap(
        mPixmap.isNull() ? QPixmap() : mPixmap.scaled(140, 115, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ui->label_TestPattern->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TestPatternWidget::reconnectControls()
{
    // The guard keeps repeated calls from stacking connections, which would send each choice more
    // than once; new data is still requested each time.
    if (!mControlsConnected) {
        mControlsConnected = true;
        for (QWidget *w : findChildren<QWidget *>()) {
            const QString cls = QString::fromLatin1(w->metaObject()->className());
            if (cls == QLatin1String("QComboBox")) {
                connect(static_cast<QComboBox *>(w), QOverload<int>::of(&QComboBox::currentIndexChanged), &mMapper,
                        QOverload<>::of(&QSignalMapper::map));
            } else if (cls == QLatin1String("QPushButton")) {
                connect(static_cast<QPushButton *>(w), &QPushButton::clicked, &mMapper,
                        QOverload<>::of(&QSignalMapper::map));
            } else {
                continue;
            }
            // Only widgets connected above reach this line, so the mapper holds no entry for
            // labels or containers.
            mMapper.setMapping(w, w);
        }
        connect(&mMapper, &QSignalMapper::mappedWidget, this, &TestPatternWidget::slotCntrlPnl_TestPatternChanged);
    }
    requestNewData();
}

void TestPatternWidget::requestNewData()
{
    QStringList commands;
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        // The object name is the link to a command: the host turns it into a function name, then
        // into the key for the current projector. Renaming a control in the form can therefore
        // drop it from this request.
        if (!name.startsWith(QLatin1String("combobox")) && !name.startsWith(QLatin1String("text")))
            continue;
        const QString command = PanelCommands::readCommand(mHost->cmdName2opCurrentIP(mHost->functionOfObject(name)));
        if (!command.isEmpty())
            commands << command;
    }
    mHost->displayLogMessage(QStringLiteral("--- Update Pattern Info. ---@")
                             + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    const QString ip = mHost->selectedIP();
    // Without a selected projector the request ends after the log line, and neither the status bar
    // nor the network is used.
    if (ip.isEmpty())
        return;
    mHost->showStatusBar(tr("Update Info.") + QStringLiteral("Test Pattern"), commands);
    mHost->sendMyTcpCmds(QTime::currentTime(), ip, commands, mHost->configuredTcpPort());
}

void TestPatternWidget::slotCntrlPnl_TestPatternChanged(QWidget *widget)
{
    // Push buttons are mapped to this slot as well, and the cast turns them away.
    auto *box = qobject_cast<QComboBox *>(widget);
    if (!box)
        return;
    const QString function = mHost->functionOfObject(box->objectName());
    qDebug().noquote() << Q_FUNC_INFO << box->objectName() << box->currentText() << function;
    // Checked before the key is looked up, so with no projector connected a change stays in the
    // panel.
    if (!mHost->hasConnectedProjector())
        return;
    // Without a key for the selected projector there is no command to send.
    const QString command = PanelCommands::setCommand(mHost->cmdName2opCurrentIP(function), box->currentIndex());
    if (command.isEmpty())
        return;
    mHost->sendMyTcpCmd(mHost->selectedIP(), command, mHost->configuredTcpPort());
}

void TestPatternWidget::updateGUI()
{
    // Setting the index from the projector's value would otherwise reach the slot above and send
    // that value straight back.
    const QSignalBlocker block(&mMapper);
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        auto *box = qobject_cast<QComboBox *>(w);
        if (!box || !name.startsWith(QLatin1String("combobox")))
            continue;
        mHost->updateComboBoxForCurrent("TestPatternWidget", box,
                                        mHost->cmdName2opCurrentIP(mHost->functionOfObject(name)));
        // A change made by code does not emit activated, so the picture has to be renewed here to
        // match the new entry.
        showLarge(box->currentText());
    }
}

// The slot's name follows Qt's on_object_signal pattern, by which setupUi connects it; renaming
// the slot or the box breaks the link without a compile error.
void TestPatternWidget::on_comboboxTestPattern_highlighted(const QString &text)
{
    showSmall(text);
}

// Unlike currentIndexChanged, activated also comes when the user picks the entry that is already
// current. The large picture thus returns even when no command is sent.
void TestPatternWidget::on_comboboxTestPattern_activated(const QString &text)
{
    showLarge(text);
}

bool TestPatternWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Highlighting may have left a small picture of an entry that was not chosen, so leaving the
    // box puts the current one back.
    if (watched == ui->comboboxTestPattern && event->type() == QEvent::FocusOut)
        showLarge(ui->comboboxTestPattern->currentText());
    // The event is passed on, so the box still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

void TestPatternWidget::retranslateForm()
{
    // This comes before the refill, so entries that the form itself puts into the box are cleared
    // below and do not appear twice.
    ui->retranslateUi(this);
    // A new language refills the list; that is no choice of the user, so
    // nothing is sent for it.
    const QSignalBlocker block(&mMapper);
    ui->comboboxTestPattern->clear();
    // While this list is in the box, an entry's position is the number handed to setCommand: "Off"
    // is 0, "Red" is 3, "ColorBar" is 10. Changing the order changes what is sent, whatever the
    // texts say.
    ui->comboboxTestPattern->addItems({tr("Off"), tr("White"), tr("Black"), tr("Red"), tr("Green"), tr("Blue"),
                                       tr("Checkboard"), tr("CrossHatch"), tr("V Burst"), tr("H Burst"),
                                       tr("ColorBar")});
}

void TestPatternWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateForm();
        return;
    }
    QWidget::changeEvent(event);
}
