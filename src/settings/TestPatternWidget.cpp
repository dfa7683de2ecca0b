/*
 * Panel that lets the user pick a test pattern, sends the choice to the projector and previews it.
 * Control changes run through one signal mapper to a slot that sends the chosen index, while the
 * combo box's highlighted and activated signals only change the picture. Code that refills the
 * list blocks the mapper first, so that only a user's choice is sent. The controls reach the
 * mapper only after the first reconnectControls() call, which also requests the current values.
 */
#include "TestPatternWidget.h"
#include "catalogue/cataloguelabels.h"
#include "ui_TestPatternWidget.h"

#include "SelectedPanel.h"
#include "consolelog/ConsoleSink.h"
#include "link/CommandSender.h"
#include "registry/ProjectorRegistry.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>

TestPatternWidget::TestPatternWidget(const PanelContext &context, QWidget *parent)
    : QWidget(parent), ui(new Ui::TestPatternWidget), mContext(context)
{
    // The widgets must exist before the list is filled and the filter installed. The
    // on_comboboxTestPattern_... slots are connected by Qt through their names, so renaming the
    // combo box or a slot breaks that link.
    ui->setupUi(this);
    retranslateForm();
    ui->comboboxTestPattern->installEventFilter(this);
}

TestPatternWidget::~TestPatternWidget()
{
    delete ui;
}

QString TestPatternWidget::patternImagePath(const QString &text)
{
    const QString t = text.toLower();
    // The first match wins, so "cross" and "color" come before the plain colour words. All cross
    // patterns share one picture here, unlike in TestPatternPreview.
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
    // The picture is kept at full size, and the show functions scale a copy for the label. A text
    // without a picture stores a null pixmap, which clears the label and must not be scaled.
    mPixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
}

void TestPatternWidget::showLarge(const QString &text)
{
    loadPatternPixmap(text);
    ui->label_TestPattern->setPixmap(
        mPixmap.isNull() ? QPixmap() : mPixmap.scaled(240, 180, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ui->label_TestPattern->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void TestPatternWidget::showSmall(const QString &text)
{
    loadPatternPixmap(text);
    ui->label_TestPattern->setPixmap(
        mPixmap.isNull() ? QPixmap() : mPixmap.scaled(140, 115, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ui->label_TestPattern->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TestPatternWidget::reconnectControls()
{
    // The flag keeps a second call from connecting everything again, which would handle each
    // change more than once. The read below still runs on every call.
    if (!mControlsConnected) {
        mControlsConnected = true;
        SelectedPanel::hookControls(this, &mMapper, {QStringLiteral("QPushButton")}, false);
        connect(&mMapper, &QSignalMapper::mappedWidget, this, &TestPatternWidget::slotCntrlPnl_TestPatternChanged);
    }
    requestNewData();
}

void TestPatternWidget::requestNewData()
{
    SelectedPanel::sendReads(mContext, QStringLiteral("--- Update Pattern Info. ---"),
                             tr("Update Info.") + tr("Test Pattern"),
                             SelectedPanel::readCommands(this, mContext, {QStringLiteral("combobox"), QStringLiteral("text")}));
}

void TestPatternWidget::slotCntrlPnl_TestPatternChanged(QWidget *widget)
{
    // The push buttons are mapped to this slot too; the cast lets only combo boxes through to the
    // sender.
    if (auto *box = qobject_cast<QComboBox *>(widget))
        SelectedPanel::sendChoice(mContext, box);
}

void TestPatternWidget::updateGUI()
{
    // Refilling a box changes its index, which would send the value just taken from the catalogue
    // back to the projector. The block lasts until the function returns, and showLarge() is called
    // directly, so the preview still updates.
    const QSignalBlocker block(&mMapper);
    SelectedPanel::refreshComboBoxes(this, mContext, "TestPatternWidget",
                                     [this](QComboBox *box) { showLarge(CatalogueLabels::currentLabel(box)); });
}

// The preview is chosen by the catalogue's label, not by its translation.
void TestPatternWidget::on_comboboxTestPattern_highlighted(int index)
{
    showSmall(CatalogueLabels::labelAt(ui->comboboxTestPattern, index));
}

void TestPatternWidget::on_comboboxTestPattern_activated(int index)
{
    showLarge(CatalogueLabels::labelAt(ui->comboboxTestPattern, index));
}

bool TestPatternWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Moving through the list previews other entries with showSmall(). When focus leaves the box,
    // the large picture of the current entry comes back. The event is only observed and still goes
    // on to the base class.
    if (watched == ui->comboboxTestPattern && event->type() == QEvent::FocusOut)
        showLarge(CatalogueLabels::currentLabel(ui->comboboxTestPattern));
    return QWidget::eventFilter(watched, event);
}

void TestPatternWidget::retranslateForm()
{
    ui->retranslateUi(this);
    // A new language refills the list; that is no choice of the user, so
    // nothing is sent for it.
    const QSignalBlocker block(&mMapper);
    // clear() and addItems() both change the current index (to -1, then to 0). Blocking the mapper
    // rather than the box stops the sending but leaves the box's own signals working.
    ui->comboboxTestPattern->clear();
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
