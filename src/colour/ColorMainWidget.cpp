/*
 * Styles the colour-matching sliders, keeps each in step with its spin box and hands a changed
 * control to a forwarder instead of sending it. A change reaches slotColorMainChanged through the
 * signal mapper, which updates the partner control and then calls the forwarder. The other way
 * round, slotTriggerMainUpdateGUI fills the controls from the catalogue while the mapper is muted,
 * so a refresh is not mistaken for a user's change. The selected address feeds the catalogue
 * queries, and the stored theme feeds the style sheets. Connection, projector state and colour
 * mode can each grey the view.
 */
#include "ColorMainWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "ui_ColorMainWidget.h"

#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"
#include "panelcycle/TaskPanel.h"
#include "catalogue/cataloguelabels.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

const QList<ColorMainWidget::Row> &ColorMainWidget::rows()
{
    // The three colours are the left end, middle and right end of the groove. A hue row runs from
    // one neighbouring colour through its own to the other (red: magenta, red, yellow), a
    // saturation row from mid grey to the full colour, a gain row from black through the colour to
    // white. The white gains repeat one colour, which gives a flat groove. The first string must
    // equal the slider's object name in the form, or applySliderStyles finds no slider and leaves
    // the row out.
    static const QList<Row> table = {
        {"sliderHSG_RedHue", "spinboxHSG_RedHue", "#FF00FF", "#FF0000", "#FFFF00"},
        {"sliderHSG_RedSaturation", "spinboxHSG_RedSaturation", "#7F7F7F", "#BF3F3F", "#FF0000"},
        {"sliderHSG_RedGain", "spinboxHSG_RedGain", "#000000", "#FF0000", "#FFFFFF"},
        {"sliderHSG_GreenHue", "spinboxHSG_GreenHue", "#FFFF00", "#00FF00", "#00FFFF"},
        {"sliderHSG_GreenSaturation", "spinboxHSG_GreenSaturation", "#7F7F7F", "#3FBF3F", "#00FF00"},
        {"sliderHSG_GreenGain", "spinboxHSG_GreenGain", "#000000", "#00FF00", "#FFFFFF"},
        {"sliderHSG_BlueHue", "spinboxHSG_BlueHue", "#00FFFF", "#0000FF", "#FF00FF"},
        {"sliderHSG_BlueSaturation", "spinboxHSG_BlueSaturation", "#7F7F7F", "#3F3FBF", "#0000FF"},
        {"sliderHSG_BlueGain", "spinboxHSG_BlueGain", "#000000", "#0000FF", "#FFFFFF"},
        {"sliderHSG_CyanHue", "spinboxHSG_CyanHue", "#00FF00", "#00FFFF", "#0000FF"},
        {"sliderHSG_CyanSaturation", "spinboxHSG_CyanSaturation", "#7F7F7F", "#3FBFBF", "#00FFFF"},
        {"sliderHSG_CyanGain", "spinboxHSG_CyanGain", "#000000", "#00FFFF", "#FFFFFF"},
        {"sliderHSG_MagentaHue", "spinboxHSG_MagentaHue", "#0000FF", "#FF00FF", "#FF0000"},
        {"sliderHSG_MagentaSaturation", "spinboxHSG_MagentaSaturation", "#7F7F7F", "#BF3FBF", "#FF00FF"},
        {"sliderHSG_MagentaGain", "spinboxHSG_MagentaGain", "#000000", "#FF00FF", "#FFFFFF"},
        {"sliderHSG_YellowHue", "spinboxHSG_YellowHue", "#FF0000", "#FFFF00", "#00FF00"},
        {"sliderHSG_YellowSaturation", "spinboxHSG_YellowSaturation", "#7F7F7F", "#BFBF3F", "#FFFF00"},
        {"sliderHSG_YellowGain", "spinboxHSG_YellowGain", "#000000", "#FFFF00", "#FFFFFF"},
        {"sliderHSG_WhiteRedGain", "spinboxHSG_WhiteRedGain", "#FF0000", "#FF0000", "#FF0000"},
        {"sliderHSG_WhiteGreenGain", "spinboxHSG_WhiteGreenGain", "#00FF00", "#00FF00", "#00FF00"},
        {"sliderHSG_WhiteBlueGain", "spinboxHSG_WhiteBlueGain", "#0000FF", "#0000FF", "#0000FF"},
    };
    return table;
}

QString ColorMainWidget::sliderStyleSheet(int theme, const Row &row)
{
    QString groove;
    QString handle;
    if (theme == 0) {
        groove = QStringLiteral("rgb(34, 34, 34)");
        handle = QStringLiteral("diamond3_bb");
    } else if (theme == 1) {
        groove = QStringLiteral("#F2F2F2");
        handle = QStringLiteral("diamond3_wb");
    } else {
        // The base style's window grey, as the other themes' grooves are
        // their windows' colours.
        groove = QStringLiteral("#E6E6E6");
        handle = QStringLiteral("diamond2");
    }
    const QString image = QStringLiteral(":/images/%1.png").arg(handle);
    // Groove and image are joined in as text, while %1 to %3 stay open until the arg() call at the
    // end fills them in one pass. Any other %n added to these strings would be taken for a
    // gradient placeholder.
    const QString sheet =
        QStringLiteral("QSlider[accessibleName=sliderColor] { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                       "stop:0 %1, stop:0.5 %2, stop:1 %3); height: 22px;  }"
                       "QSlider[accessibleName=sliderColor]::groove:horizontal { background: ")
        + groove
        + QStringLiteral("; margin-bottom: 13px; padding-left: 1px; padding-bottom: 1px; }"
                         "QSlider[accessibleName=sliderColor]::handle:horizontal{ background: transparent; border: 0px; "
                         "border-image: url(")
        + image + QStringLiteral("); width: 14px; height: 11px; }");
    return sheet.arg(QLatin1String(row.stop0), QLatin1String(row.stop05), QLatin1String(row.stop1));
}

ColorMainWidget::ColorMainWidget(const PanelContext &context, QWidget *parent)
    : QWidget(parent), ui(new Ui::ColorMainWidget), mContext(context)
{
    ui->setupUi(this);
    applySliderStyles();
    // Above the sliders: why they are greyed while the colour mode leaves
    // them out.
    mModeNote = new QLabel(ui->frame_Top);
    mModeNote->setObjectName(QStringLiteral("label_ModeNote"));
    mModeNote->setWordWrap(true);
    auto *top = new QVBoxLayout(ui->frame_Top);
    top->setContentsMargins(0, 6, 0, 6);
    top->addStretch();
    top->addWidget(mModeNote);
    mModeNote->hide();
    retranslateModeNote();
}

ColorMainWidget::~ColorMainWidget()
{
    delete ui;
}

void ColorMainWidget::applySliderStyles()
{
    // The search covers the whole view, but setAlignment() acts only on widgets that sit directly
    // in gridLayout; for others, such as the mode note, it returns false and changes nothing.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(w) || qobject_cast<QSpinBox *>(w))
            ui->gridLayout->setAlignment(w, Qt::AlignBottom);
    }
    for (const Row &row : rows()) {
        if (auto *slider = findChild<QSlider *>(QLatin1String(row.slider)))
            slider->setStyleSheet(sliderStyleSheet(theme, row));
    }
    // The colour swatches beside the group captions (white, yellow, cyan
    // on a light theme, blue on the dark one) are told apart from the
    // background by an edge of the theme's.
    const char *swatchColour = "swatchColour";
    for (QLabel *label : findChildren<QLabel *>()) {
        // The first pass takes the colour out of the form's own style sheet and keeps it as a
        // property: "background: #FF0000;" loses its first 11 characters and the semicolon,
        // leaving "#FF0000". Later passes must use the property, because by then the sheet also
        // holds the border and would no longer yield a bare colour. Labels with text, including
        // the mode note, are no swatches and are passed over.
        if (!label->property(swatchColour).isValid()) {
            const QString sheet = label->styleSheet().trimmed();
            if (!label->text().isEmpty() || !sheet.startsWith(QLatin1String("background:")))
                continue;
            label->setProperty(swatchColour, sheet.mid(11).remove(QLatin1Char(';')).trimmed());
        }
        label->setStyleSheet(swatchStyleSheet(theme, label->property(swatchColour).toString()));
    }
}

QString ColorMainWidget::swatchStyleSheet(int theme, const QString &colour)
{
    const QString edge = theme == 0 ? QStringLiteral("#8C8C8C") : theme == 1 ? QStringLiteral("#767676")
                                                                         : QStringLiteral("#6E6E6E");
    return QStringLiteral("background: %1; border: 1px solid %2;").arg(colour, edge);
}

bool ColorMainWidget::isConnected() const
{
    return mContext.registry->connectedIPs().contains(ip);
}

void ColorMainWidget::reconnectControls()
{
    // The controls are connected once per widget lifetime. A second round of connections would
    // make one change arrive, and be forwarded, twice.
    if (!mControlsConnected) {
        mControlsConnected = true;
        ControlMapRules rules; // every control of the view, every push button
        mapPanelControls(this, &mMapper, rules, [this](QWidget *w) { slotColorMainChanged(w); });
        connect(&mMapper, &QSignalMapper::mappedWidget, this,
                &ColorMainWidget::slotColorMainChanged);
    }
    // Outside the guard on purpose: whether the two reset commands exist depends on the selected
    // projector, so each call works out their visibility again.
    ui->pushbuttonHSG_Reset->setVisible(
        !mContext.registry->catalogue().cmdNameNotFoundByIP(ui->pushbuttonHSG_Reset->objectName(), ip));
    ui->pushbuttonPictureMode_Reset->setVisible(
        !mContext.registry->catalogue().cmdNameNotFoundByIP(ui->pushbuttonPictureMode_Reset->objectName(), ip));
}

// Keeps a slider and its spin box equal, then forwards the control that changed. Other controls,
// such as the reset buttons, match neither branch and are only forwarded.
void ColorMainWidget::slotColorMainChanged(QWidget *w)
{
    if (!w)
        return;
    const QString partner = PanelCommands::pairedName(w->objectName());
    if (auto *slider = qobject_cast<QSlider *>(w)) {
        if (auto *spin = findChild<QSpinBox *>(partner)) {
            // Without the blocker the spin box would report its new value, and this slot would run
            // again for a change that came from the slider.
            const QSignalBlocker block(spin);
            spin->setValue(slider->value());
        }
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        // Not blocked: the slider reports itself, and its command goes out.
        if (auto *slider = findChild<QSlider *>(partner))
            slider->setValue(spin->value());
    }
    if (mForward)
        mForward(w);
}

void ColorMainWidget::slotTriggerMainUpdateGUI()
{
    qDebug() << "[ColorMainWidget]  slotTriggerMainUpdateGUI";
    // Enabling comes first because updateButtonStates may grey the whole view again for the colour
    // mode; in the reverse order that decision would be lost.
    setEnabled(true);
    updateGUI();
    updateButtonStates();
}

void ColorMainWidget::updateGUI()
{
    // A blocked mapper emits no mappedWidget, so the values filled in below do not come back
    // through it as changes to be forwarded.
    const QSignalBlocker block(&mMapper);
    fillControlsFromCatalogue(this, mContext, ip, "ColorMainWidget", false);
    if (!isConnected()) {
        ui->pushbuttonHSG_Reset->setEnabled(false);
        ui->pushbuttonPictureMode_Reset->setEnabled(false);
    }
}

void ColorMainWidget::updateButtonStates()
{
    for (QPushButton *b : findChildren<QPushButton *>()) {
        // findChildren also returns subclasses of QPushButton. The exact class name limits this to
        // plain push buttons and leaves the state of derived ones alone.
        if (qstrcmp(b->metaObject()->className(), "QPushButton") == 0)
            b->setEnabled(!mContext.registry->catalogue().cmdNameNotFoundByIP(b->objectName(), ip));
    }
    // A projector whose colour mode is not the colour matching one takes no
    // hue, saturation or gain: the view is greyed and says so.
    bool leftOut = false;
    // An empty operation code means the model has no "Color Mode" command; the view then stays
    // usable and the note hidden.
    if (!mContext.registry->catalogue().cmdName2opByIP(QStringLiteral("Color Mode"), ip).trimmed().isEmpty()) {
        const QString mode = mContext.registry->catalogue().getCMDitemByColumnKeyByIP(ip, 3, QStringLiteral("Color Mode"), 1);
        // The comparison ignores case: "Manual Color Matching" keeps the view open, while
        // "ColorMax" or an empty value greys it.
        leftOut = !mode.toLower().contains(QLatin1String("color matching"));
    }
    mModeNote->setVisible(leftOut);
    // This only ever disables. The way back is slotTriggerMainUpdateGUI, which enables the view
    // before it calls here.
    if (leftOut)
        setEnabled(false);
}

void ColorMainWidget::retranslateModeNote()
{
    // Both names are looked up under "ColorWidget", the context of the panel where the user has to
    // make the choice, so that the note and the panel use the same words.
    mModeNote->setText(tr("Hue, saturation and gain are set in the color mode \"%1\": choose it under \"%2\".")
                           .arg(CatalogueLabels::shown("ColorWidget", QStringLiteral("Manual Color Matching")),
                                QCoreApplication::translate("ColorWidget", "Color Mode")));
}

void ColorMainWidget::slotIP_Selected(QString address)
{
    ip = address;
    // Selecting a connected projector does not enable the view by itself; that is left to
    // slotUIServable_checked or the next refresh.
    if (!isConnected())
        setEnabled(false);
}

void ColorMainWidget::slotUIServable_checked(int status)
{
    // State 2 is the only one that enables the view, the same test that ColorWidget::onStatusValue
    // applies to its own panel.
    setEnabled(status == 2);
}

void ColorMainWidget::slotChangeTheme(int newTheme)
{
    // Stored before restyling, since applySliderStyles reads the member and takes no argument.
    theme = newTheme;
    applySliderStyles();
}

void ColorMainWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Without a caption table the event ends here: the texts stay as they are and the base
        // class is not called.
        if (!mContext.registry->catalogue().hasCaptionTable())
            return;
        {
            const QSignalBlocker block(this);
            ui->retranslateUi(this);
        }
        // The note is created in the constructor and not in the form, so retranslateUi() does not
        // reach it.
        retranslateModeNote();
    }
    QWidget::changeEvent(event);
}
