/*
 * Runs the panel of common projector controls for the projector in mIP. A changed control becomes
 * one command in slotCntrlPnl_Changed(), while requestNewData() gathers the readable widgets into
 * one batch; both go out through sendBatch(), and onBatchCompleted() saves the result to the
 * project. With an empty mIP nothing is sent. Beside this, the panel shows a preview of the test
 * pattern chosen or pointed at, and rebuilds its fixed choices when the language changes.
 */
#include "CommonSettingsWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguelabels.h"
#include "ui_CommonSettingsWidget.h"

#include "TestPatternPreview.h"
#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/CToolBox.h"
#include "widgets/HiddenLayouts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

namespace {
PanelCommandCycle::Settings commonCycleSettings()
{
    PanelCommandCycle::Settings s;
    s.panelClass = QStringLiteral("CommonSettingsWidget");
    s.taskLog = false;
    return s;
}

const char *const kBlankingItems[] = {"Off", "On"};
} // namespace

// A tool box page sits in a scroll area's viewport, so the scroll area is two parents up from the
// page. Pages that are not placed like this are skipped.
void fitPanelToDock(QWidget *panel)
{
    // Every choice shows whole when chosen (the tool box keeps them wide
    // for their entries): a language with long value names widens the dock
    // rather than cut them, as it does for the power buttons' captions.
    // The dock above every task panel shows all of its few rows: it is as
    // tall as they need, at every font size and in every language, and
    // never scrolls (the task panel below takes the rest).
    for (CToolBox *box : panel->findChildren<CToolBox *>())
        for (int i = 0; i < box->count(); ++i)
            if (QWidget *viewport = box->widget(i)->parentWidget())
                if (auto *area = qobject_cast<QScrollArea *>(viewport->parentWidget()))
                    sizeScrollAreaByContents(area);
}

CommonSettingsWidget::CommonSettingsWidget(const PanelContext &context, QWidget *parent)
    : TaskPanel(context, commonCycleSettings(), parent), ui(new Ui::CommonSettingsWidget)
{
    ui->setupUi(this);
    if (QLayout *boxLayout = ui->toolBox->layout())
        boxLayout->setSpacing(0);
    // The filter sees the box lose focus, which is when a preview of a merely highlighted pattern
    // has to give way to the chosen one.
    ui->comboboxTestPattern->installEventFilter(this);
    // With the width ignored, a picture up to 200 pixels wide does not force the panel to grow.
    ui->label_TestPattern->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The preview (and the gap above it) takes room only while it shows a
    // pattern.
    ui->label_TestPattern->hide();
    ui->label_7->hide();
    ui->toolBox->hideSectionTitles();
    // Comes after the preview and the section titles are hidden, so that they do not count among
    // the contents the areas are sized by.
    fitPanelToDock(this);
    mMapRules.classes = QStringList{QStringLiteral("QComboBox"), QStringLiteral("QSlider"),
                                    QStringLiteral("QPushButton"), QStringLiteral("QSpinBox")};
    mMapRules.skipPrefixes = QStringList{QStringLiteral("pushButton_AdvCmd")};
}

CommonSettingsWidget::~CommonSettingsWidget()
{
    delete ui;
}

CToolBox *CommonSettingsWidget::toolBox() const
{
    return ui->toolBox;
}

QString CommonSettingsWidget::updateInfoLine() const
{
    return QStringLiteral("--- Update Common Info. ---");
}

bool CommonSettingsWidget::isBusy() const
{
    return mCycle->openBatchCount() > 0;
}

void CommonSettingsWidget::on_pushbuttonPowerOn_clicked()
{
    // The panel sends no power command itself; it only passes the request on with the projector's
    // address. slotCntrlPnl_Changed() leaves the power buttons out for the same reason.
    emit sigPowerButtonClicked(mIP, true);
}

void CommonSettingsWidget::on_pushbuttonPowerOff_clicked()
{
    emit sigPowerButtonClicked(mIP, false);
}

void CommonSettingsWidget::reconnectControls()
{
    connectControls();
    if (!mIP.isEmpty())
        requestNewData();
}

// Picks the widgets to read by object name. Those starting with "groupbox", "combobox", "slider"
// or "lineedit" count only if the catalogue knows a function for them; names starting with "text"
// are taken without that check. The comparison is case-sensitive, so renaming a widget in the form
// can drop it from the read. The update line is logged even when no projector is set.
void CommonSettingsWidget::requestNewData()
{
    QList<QWidget *> reads;
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        const bool mapped = !mContext.registry->catalogue().functionOfObject(name).isEmpty()
                            && (name.startsWith(QLatin1String("groupbox")) || name.startsWith(QLatin1String("combobox"))
                                || name.startsWith(QLatin1String("slider"))
                                || name.startsWith(QLatin1String("lineedit")));
        if (mapped || name.startsWith(QLatin1String("text")))
            reads << w;
    }
    QStringList commands;
    QStringList controls;
    readCommandsOf(reads, &commands, &controls);
    qDebug().noquote() << "[CommonSettingsWidget] requestNewData:" << commands;
    logUpdateLine();
    if (mIP.isEmpty())
        return;
    mCycle->newSequence();
    // No single control is named as the cause of a full read; its completion saves the whole
    // panel.
    sendBatch(CmdProcReadAll, commands, QStringLiteral("read"), nullptr, controls);
}

void CommonSettingsWidget::slotCntrlPnl_Changed(QWidget *w)
{
    if (!w)
        return;
    const QString name = w->objectName();
    // The class name must match exactly, so a control replaced by a subclass with its own Q_OBJECT
    // would fall through and send nothing. The static_cast to QComboBox below relies on this
    // match.
    const char *cls = w->metaObject()->className();
    QString command;
    if (qstrcmp(cls, "QComboBox") == 0) {
        qDebug().noquote() << "Task/CommonSettingsWidget slotCntrlPnl_Changed" << name
                           << static_cast<QComboBox *>(w)->currentText() << functionOf(name);
        command = valueCommand(w);
    } else if (qstrcmp(cls, "QPushButton") == 0) {
        // Power buttons have their own click slots, which emit sigPowerButtonClicked; going on
        // here would handle one click twice.
        if (name.contains(QLatin1String("Power")))
            return;
        qDebug().noquote() << "Task/CommonSettingsWidget slotCntrlPnl_Changed" << name << functionOf(name);
        command = PanelCommands::actionCommand(keyOf(name));
    } else if (qstrcmp(cls, "QSlider") == 0 || qstrcmp(cls, "QSpinBox") == 0) {
        // The twin is brought into step first, even when no command follows because no projector
        // is set.
        mirrorToTwin(w);
        command = valueCommand(w);
    }
    if (command.isEmpty() || mIP.isEmpty())
        return;
    sendBatch(CmdProcControl, {command}, QStringLiteral("ctl:") + name, w, {name});
}

// Takes the item's data and not its text, so the value sent does not change with the language.
QString CommonSettingsWidget::comboValue(const QComboBox *box) const
{
    // An item without a list position (the form's own items) sends nothing.
    return box->currentData().toString();
}

// Saves under the address the batch carries, not under mIP, because the panel may show another
// projector by the time the answer is in. A control batch saves just the control that caused it, a
// full read saves everything, and other kinds save nothing.
void CommonSettingsWidget::onBatchCompleted(const PanelBatch &batch)
{
    if (batch.kind == CmdProcControl && batch.lastControl)
        saveToProject(batch.ip, {batch.lastControl->objectName()}, CmdProcControl);
    else if (batch.kind == CmdProcReadAll)
        saveAllToProject(batch.ip);
}

void CommonSettingsWidget::setSignalControlsEnabled(bool on)
{
    ui->comboboxInput->setEnabled(on);
    ui->comboboxBlanking_Info->setEnabled(on);
    ui->comboboxTestPattern->setEnabled(on);
}

int CommonSettingsWidget::updateEnabledByStatus()
{
    const int code = mContext.registry->statusCode(mIP);
    // Status code 2 alone enables the input, blanking and test pattern boxes; every other code
    // greys them out.
    setSignalControlsEnabled(code == 2);
    return code;
}

// Handles two kinds of items. If the item's data is a number, it is a position in the catalogue,
// counted from column 7: position 0 reads column 7, position 3 column 10. Items without a number
// are the fixed ones and are named by their index, so their order in the box must stay that of
// fixedPatternNames(). An index out of range gives an empty name.
QString CommonSettingsWidget::patternName(int index) const
{
    QComboBox *box = ui->comboboxTestPattern;
    if (index < 0 || index >= box->count())
        return QString();
    bool ok = false;
    const int position = box->itemData(index).toString().toInt(&ok);
    if (ok) {
        const QString key = keyOf(box->objectName());
        return key.isEmpty() ? QString() : mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mIP, 7 + position, key, 2);
    }
    return TestPatternPreview::fixedPatternNames().value(index);
}

// Both a pattern without a picture and a picture that fails to load end in a null pixmap, which
// hides the label and the gap above it. Otherwise the picture is stretched to exactly 200 x 150
// when large or 140 x 115 when small, whatever its own proportions.
void CommonSettingsWidget::showPreview(int index, bool large)
{
    const QString path = TestPatternPreview::pictureFor(patternName(index));
    mPreviewPixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
    ui->label_TestPattern->setVisible(!mPreviewPixmap.isNull());
    ui->label_7->setVisible(!mPreviewPixmap.isNull());
    if (mPreviewPixmap.isNull()) {
        ui->label_TestPattern->clear();
        return;
    }
    const QSize size = large ? QSize(200, 150) : QSize(140, 115);
    ui->label_TestPattern->setPixmap(mPreviewPixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ui->label_TestPattern->setAlignment(large ? Qt::AlignCenter : Qt::AlignLeft);
}

void CommonSettingsWidget::on_comboboxTestPattern_highlighted(int index)
{
    // Moving through the open list shows the small picture only; the selection stays as it is.
    showPreview(index, false);
}

void CommonSettingsWidget::on_comboboxTestPattern_activated(int index)
{
    Q_UNUSED(index);
    // Goes by the box's current index, which is -1 when nothing is selected; that gives no name
    // and hides the preview.
    showPreview(ui->comboboxTestPattern->currentIndex(), true);
}

// Leaving the box after browsing its list brings back the picture of the pattern really selected.
// Returning false lets the box handle the event as usual.
bool CommonSettingsWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->comboboxTestPattern && event->type() == QEvent::FocusOut)
        on_comboboxTestPattern_activated(ui->comboboxTestPattern->currentIndex());
    return false;
}

void CommonSettingsWidget::updateGuiTail()
{
    // A selection set by code does not emit activated(), so the preview is brought up to date
    // here.
    showPreview(ui->comboboxTestPattern->currentIndex(), true);
}

void CommonSettingsWidget::slotChangeTheme(int theme)
{
    mTheme = theme;
    ui->toolBox->slotChangeTheme(theme);
    QString enabled;
    QString disabled;
    if (theme == 0) {
        enabled = QStringLiteral("refresh_1_enable_bb.png");
        disabled = QStringLiteral("refresh_1_disabled_bb.png");
    } else {
        // The light pictures serve every theme but the dark one.
        enabled = QStringLiteral("refresh_1_enable_wb.png");
        disabled = QStringLiteral("refresh_1_disabled_wb.png");
    }
    // Equal minimum and maximum sizes fix the picture at 24 x 24, and the disabled state swaps the
    // picture through the style sheet.
    ui->pushbuttonResync->setStyleSheet(
        QStringLiteral("QPushButton {border: 0px;min-width:  24px;min-height: 24px;max-width:  24px;max-height: "
                       "24px;image: url(:/images/%1);}QPushButton:disabled {image: url(:/images/%2); }")
            .arg(enabled, disabled)
        // No padding from the application's button style: the button stays 24 wide.
        + QStringLiteral("QPushButton { padding: 0px; }"));
}

// Signals are blocked during the refill, since clear() and addItem() change the current index and
// could pass for a user's choice. A refilled box starts again at its first item.
void CommonSettingsWidget::putBackFixedItems()
{
    // The form's own items, in the catalogue's order for blanking.
    const QSignalBlocker blockBlanking(ui->comboboxBlanking_Info);
    const QSignalBlocker blockPattern(ui->comboboxTestPattern);
    // Choices the catalogue gave keep their values and selection.
    const auto fromCatalogue = [](const QComboBox *box) {
        // The first item speaks for the whole box; an empty box counts as not filled by the
        // catalogue and gets the fixed items.
        return box->count() > 0 && box->itemData(0, CatalogueLabels::LabelRole).isValid();
    };
    if (!fromCatalogue(ui->comboboxBlanking_Info)) {
        ui->comboboxBlanking_Info->clear();
        for (const char *item : kBlankingItems)
            ui->comboboxBlanking_Info->addItem(QCoreApplication::translate("CommonSettingsWidget", item));
    }
    if (!fromCatalogue(ui->comboboxTestPattern)) {
        ui->comboboxTestPattern->clear();
        // These items get no data, which is how patternName() tells them from the catalogue's.
        for (const QString &item : TestPatternPreview::fixedPatternNames())
            ui->comboboxTestPattern->addItem(
                QCoreApplication::translate("CommonSettingsWidget", item.toUtf8().constData()));
    }
}

void CommonSettingsWidget::retranslateForm()
{
    // Has to come first: the generated retranslateUi() sets item texts by position, so the form's
    // items must already be in the boxes.
    putBackFixedItems();
    ui->retranslateUi(this);
}

void CommonSettingsWidget::refreshAfterLanguageChange()
{
    // The shown values come back from what the catalogue holds.
    if (!mIP.isEmpty())
        updateGUI();
    // Runs last and, with a projector set, also sends a new read, so the values just shown from
    // the catalogue are then refreshed from the projector.
    reconnectControls();
}
