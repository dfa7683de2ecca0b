// The calibration panel's theme (step titles, icon buttons, title picture)
// and its retranslation.
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/CalibrationRun.h"
#include "catalogue/CatalogueLookup.h"

#include <QEvent>
#include <QTimer>

namespace {

// Theme 0 takes the dark pictures, any other index the light ones. Step 3 has no picture in either
// table, so it gives an empty string just as a step outside 0..4 does, and updateTitleImage then
// leaves the title as it is. The two tables must keep the same length and the same gap.
QString titlePicture(int themeIndex, int step)
{
    static const char *const light[] = {"CalibSteps_01.png", "CalibSteps_02.png", "CalibSteps_03.png", nullptr,
                                        "CalibSteps_04.png"};
    static const char *const dark[] = {"Calib_Steps_01_BB.png", "Calib_Steps_02_BB.png", "Calib_Steps_03_BB.png",
                                       nullptr, "Calib_Steps_04_BB.png"};
    if (step < 0 || step > 4)
        return QString();
    const char *name = themeIndex == 0 ? dark[step] : light[step];
    return name ? QLatin1String(name) : QString();
}

// The templates are filled with one arg() call, which replaces all the %1 markers at once. The
// lens templates show one picture for the normal and hover states and change only the background;
// the disabled state needs a second picture, so lens_up_wb also needs lens_up_wb_disabled.png.
const char *const LensTemplateLight =
    "QPushButton { image: url(:/images/%1.png); background: transparent; border: 1px solid rgb(89, 89, 89); "
    "border-radius: 5px; }QPushButton:hover { image: url(:/images/%1.png); background: rgb(204, 204, 204); }"
    "QPushButton:pressed { background: rgb(153, 153, 153); }QPushButton:disabled { image: "
    "url(:/images/%1_disabled.png); border: 1px solid rgb(204, 204, 204); }";
// Unlike the lens templates, these take a picture of their own for hover, pressed and disabled,
// from a subfolder: a new icon name needs four files there, the plain one and those ending in
// _hover, _pressed and _disabled.
const char *const IconTemplateLight =
    "QPushButton { image: url(:/images/RoruzUviruvIcon/%1.png); background: transparent; border: 1px transparent; "
    "border-radius: 5px; }QPushButton:hover { image: url(:/images/RoruzUviruvIcon/%1_hover.png); background: "
    "rgb(204, 204, 204); border: 1px transparent; border-radius: 5px}QPushButton:pressed { image: "
    "url(:/images/RoruzUviruvIcon/%1_pressed.png); background: rgb(153, 153, 153); border: 1px transparent; "
    "border-radius: 5px}QPushButton:disabled { image: url(:/images/RoruzUviruvIcon/%1_disabled.png); border: 1px "
    "transparent; }";
const char *const LensTemplateDark =
    "QPushButton { image: url(:/images/%1.png); background: transparent; border: 1px solid rgb(204, 204, 204); "
    "border-radius: 5px; }QPushButton:hover { image: url(:/images/%1.png); background: rgb(102, 102, 102); }"
    "QPushButton:pressed { background: rgb(51, 51, 51); }QPushButton:disabled { image: "
    "url(:/images/%1_disabled.png); border: 1px solid rgb(89, 89, 89); }";
const char *const IconTemplateDark =
    "QPushButton { image: url(:/images/RoruzUviruvIcon/%1.png); background: transparent; border: 1px transparent; "
    "border-radius: 5px; }QPushButton:hover { image: url(:/images/RoruzUviruvIcon/%1_hover.png); background: "
    "rgb(102, 102, 102); border: 1px transparent; border-radius: 5px}QPushButton:pressed { image: "
    "url(:/images/RoruzUviruvIcon/%1_pressed.png); background: rgb(51, 51, 51); border: 1px transparent; "
    "border-radius: 5px}QPushButton:disabled { image: url(:/images/RoruzUviruvIcon/%1_disabled.png); border: 1px "
    "transparent; }";

QStringList comboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// Notes the texts of the two lists that may be refilled at run time. changeEvent compares the
// boxes with these copies to tell the form's entries from run-time ones, so this has to be called
// while both boxes still hold the form's texts.
void CameraMainWidget::rememberFormItems()
{
    mFormNodeItems = comboItems(ui->comboBox_Node);
    mFormTemperatureItems = comboItems(ui->comboBox_TargetColorModel);
}

// A step without a picture returns early and the frame keeps the picture it had. The selector
// names frame_Title itself, so the border image does not spread to other frames inside it.
void CameraMainWidget::updateTitleImage(int step)
{
    const QString picture = titlePicture(mThemeIndex, step);
    if (picture.isEmpty())
        return;
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title { background-color: transparent; border-image: url(:/images/%1); }")
            .arg(picture));
    ui->frame_Title->setAutoFillBackground(false);
}

void CameraMainWidget::slotChangeTheme(int ThemeIndex)
{
    // Stored before anything else because updateTitleImage, called at the end, picks the picture
    // by mThemeIndex and not by the argument.
    mThemeIndex = ThemeIndex;
    const QList<QLabel *> steps = {ui->label_CalibrationStep1, ui->label_CalibrationStep2,
                                   ui->label_CalibrationStep3, ui->label_CalibrationStep5};
    for (QLabel *label : steps)
        label->setStyleSheet(QStringLiteral("QLabel#%1 {\n   font-size: 18px;\n color : #FFFFFF;}")
                                 .arg(label->objectName()));

    const bool dark = ThemeIndex == 0;
    const QString lens = QLatin1String(dark ? LensTemplateDark : LensTemplateLight);
    const QString icon = QLatin1String(dark ? IconTemplateDark : IconTemplateLight);
    const QString small = dark ? QStringLiteral("bb") : QStringLiteral("wb");
    const QString big = dark ? QStringLiteral("BB") : QStringLiteral("WB");
    // Each row joins a button to its template and its picture. In the dark theme pushbuttonUp gets
    // lens_up_bb and pushButton_Edit gets Icon_Edit_BB; the case of the suffix differs between the
    // lens arrows and the other icons and is part of the resource name.
    const struct
    {
        QPushButton *button;
        bool lensTemplate;
        QString iconName;
    } buttons[] = {
        {ui->pushbuttonUp, true, QStringLiteral("lens_up_") + small},
        {ui->pushbuttonRight, true, QStringLiteral("lens_right_") + small},
        {ui->pushbuttonDown, true, QStringLiteral("lens_down_") + small},
        {ui->pushbuttonLeft, true, QStringLiteral("lens_left_") + small},
        {ui->pushbuttonUp_2, true, QStringLiteral("lens_up_") + small},
        {ui->pushbuttonRight_2, true, QStringLiteral("lens_right_") + small},
        {ui->pushbuttonDown_2, true, QStringLiteral("lens_down_") + small},
        {ui->pushbuttonLeft_2, true, QStringLiteral("lens_left_") + small},
        {ui->pushbuttonFocusNear, true, QStringLiteral("Icon_sub_s_") + big},
        {ui->pushbuttonFocusFar, true, QStringLiteral("Icon_add_s_") + big},
        {ui->pushbuttonZoomIn, true, QStringLiteral("Icon_add_s_") + big},
        {ui->pushbuttonZoomOut, true, QStringLiteral("Icon_sub_s_") + big},
        {ui->pushButton_SetBlendingArea, true, QStringLiteral("Icon_Apply_") + big},
        {ui->pushButton_ApplyCalib, false, QStringLiteral("Icon_Apply_") + big},
        {ui->pushButton_defaultGeometry, false, QStringLiteral("Icon_Default_") + big},
        {ui->Refresh, false, QStringLiteral("Icon_Refresh_") + big},
        {ui->pushButton_Edit, false, QStringLiteral("Icon_Edit_") + big},
    };
    for (const auto &b : buttons) {
        // The application's style sheet gives every button a small minimum
        // height, which would let the layout squash these square buttons:
        // they keep the size of the form. Its padding would leave the picture
        // of a 30-pixel button no room at all: these buttons have none.
        const QSize formSize = b.button->maximumSize();
        b.button->setStyleSheet((b.lensTemplate ? lens : icon).arg(b.iconName)
                                + QStringLiteral("QPushButton { padding: 0px; }"));
        // The size was read from the maximum size before the new style sheet was set. Fixing it
        // makes minimum and maximum equal to it, so the next theme change reads the same size
        // again and the buttons do not drift.
        b.button->setFixedSize(formSize);
    }

    // The title picture depends on the theme as well as the page, so it is chosen again for the
    // page now open. Page numbers are not step numbers: the result and colour pages share step 4,
    // pages not named here count as step 2, and the running page's step 3 leaves the picture
    // alone.
    switch (ui->stackedWidget_Calibration->currentIndex()) {
    case PageEnvironment: updateTitleImage(0); break;
    case PageControl: updateTitleImage(1); break;
    case PageRunning: updateTitleImage(3); break;
    case PageResult:
    case PageColour: updateTitleImage(4); break;
    default: updateTitleImage(2); break;
    }
}

void CameraMainWidget::changeEvent(QEvent *event)
{
    // The display list's first caption in the new font or language, once
    // every child has taken it in.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange)
        QTimer::singleShot(0, this, &CameraMainWidget::fitDisplayItemColumn);
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // Without a caption table there is nothing to translate from, and the panel keeps its present
    // texts and selections.
    if (!mRun->catalogue().hasCaptionTable())
        return;

    // Retranslating rewrites entries and the code below moves selections. With the signals
    // blocked, none of that reaches the slots as if the user had chosen something.
    QList<QObject *> blocked = {this, &mSignalMapper};
    for (QComboBox *box : {ui->comboBox_Cam, ui->comboBox_Node, ui->comboBox_Method, ui->comboBox_DISO,
                           ui->comboBox_DExposure, ui->comboBox_Exposure, ui->comboBox_GeoFocus, ui->comboBox_ISO,
                           ui->comboBox_ProjectorGroup, ui->comboBox_TargetColorModel, ui->comboBox_TestPattern,
                           ui->comboBox_Subfunction, ui->comboBox_AdjustMode, ui->comboBox_CFocus,
                           ui->comboBox_LensStep, ui->comboBox_FineTuneTSP})
        blocked << box;
    // The earlier state of each object is kept at the same index as in blocked, so an object that
    // was already blocked by a caller stays blocked afterwards.
    QList<bool> wasBlocked;
    for (QObject *o : blocked)
        wasBlocked << o->blockSignals(true);

    const int method = ui->comboBox_Method->currentIndex();
    const int subfunction = ui->comboBox_Subfunction->currentIndex();
    const int adjustMode = ui->comboBox_AdjustMode->currentIndex();
    const int focus = ui->comboBox_CFocus->currentIndex();
    // The node list and the colour temperatures may be filled at run time
    // (from the calibration and from the projector): then the form's texts
    // must not replace their entries, nor move their selection. Entries that
    // are still the form's are translated.
    const QStringList nodeItems = comboItems(ui->comboBox_Node);
    const QStringList temperatureItems = comboItems(ui->comboBox_TargetColorModel);
    const int nodeIndex = ui->comboBox_Node->currentIndex();
    const int temperatureIndex = ui->comboBox_TargetColorModel->currentIndex();

    ui->retranslateUi(this);

    // items holds the texts from before the retranslation. If they equal the remembered form
    // texts, the box now shows their translation, and that becomes the new reference; without this
    // step the next language change would take the form's own entries for run-time ones. Otherwise
    // the run-time entries are put back in place of the form's.
    const auto restore = [](QComboBox *box, const QStringList &items, QStringList *formItems, int index) {
        if (items == *formItems) {
            *formItems = comboItems(box);
        } else {
            box->clear();
            box->addItems(items);
        }
        // Set last, because clear() and addItems() move the selection. An index of -1, from an
        // empty box, selects nothing.
        box->setCurrentIndex(index);
    };
    restore(ui->comboBox_Node, nodeItems, &mFormNodeItems, nodeIndex);
    restore(ui->comboBox_TargetColorModel, temperatureItems, &mFormTemperatureItems, temperatureIndex);
    // The first entries the code puts before the cameras and the groups.
    if (ui->comboBox_Cam->count() > 0)
        ui->comboBox_Cam->setItemText(0, tr("None"));
    if (ui->comboBox_ProjectorGroup->count() > 0)
        ui->comboBox_ProjectorGroup->setItemText(0, tr("None"));
    if (ui->comboBox_AdjustMode->count() > 0)
        ui->comboBox_AdjustMode->setItemText(0, tr("All"));
    // The selections saved before retranslateUi go back only now, once the entries have their
    // final texts, and while the signals are still blocked.
    ui->comboBox_Method->setCurrentIndex(method);
    ui->comboBox_Subfunction->setCurrentIndex(subfunction);
    ui->comboBox_AdjustMode->setCurrentIndex(adjustMode);
    ui->comboBox_CFocus->setCurrentIndex(focus);

    // The target controls' captions follow the chosen colour, not the form.
    showTargetLabels(ui->comboBox_TestPattern->currentIndex());
    // The form's texts clear the picture labels: show them again.
    updateMethodImages(mRun->setup().method);
    // The status is read back from the name of the icon shown last: a name containing "green"
    // passes true, any other name false.
    showCameraStatus(mStatusIcon.contains(QLatin1String("green")));
    if (!mViewImage.isNull())
        ui->label_CamView->setPixmap(QPixmap::fromImage(mViewImage));

    // Unblocked only after the last text, selection and picture is in place; the base class gets
    // the event after that.
    for (int i = 0; i < blocked.size(); ++i)
        blocked.at(i)->blockSignals(wasBlocked.at(i));
    QWidget::changeEvent(event);
}
