// The masking panel in the three themes: 0 dark (pictures ending "_bb"),
// 1 light ("_wb"), 2 and any other the base theme with the plain pictures.

#include "masking/MaskingWidget.h"

#include <QCheckBox>
#include <QIcon>
#include <QStyle>
#include <QToolButton>

#include "masking/MaskUtils.h"
#include "widgets/ThemeColors.h"
#include "ui_MaskingWidget.h"

namespace {

// Stands in for themed() where one picture serves every state. The four entries let callers index
// both lists the same way.
QStringList repeated(const QString &name) { return {name, name, name, name}; }

// Picture names of a control in the dark or light theme: stem + state + suffix.
QStringList themed(const QString &stem, int theme, const QString &extension = QString())
{
    // Anything but 0 gets the light suffix, so callers that have plain pictures for the base theme
    // must choose those before calling.
    const QString suffix = theme == 0 ? QStringLiteral("_bb") : QStringLiteral("_wb");
    QStringList names;
    // The order is relied on by every caller: 0 normal, 1 hover, 2 pressed, 3 disabled. For
    // example, stem "masking_add" in theme 1 gives "masking_add_enable_wb",
    // "masking_add_hover_wb", "masking_add_pressed_wb" and "masking_add_disabled_wb".
    for (const char *state : {"enable", "hover", "pressed", "disabled"})
        names << stem + QLatin1Char('_') + QLatin1String(state) + suffix + extension;
    return names;
}

} // namespace

QString MaskingWidget::themeBackground() const
{
    // Each branch returns text that can stand directly behind "background:" in a style sheet;
    // name() gives the "#rrggbb" form.
    switch (mTheme) {
    case 0: return QStringLiteral("rgb(34, 34, 34)");
    case 1: return QStringLiteral("#FFFFFF");
    // The base style is a light one: its frames take its own grey, as the
    // views beside the panel do.
    default: return ThemeColors::background(2).name();
    }
}

QString MaskingWidget::lockIconPath() const
{
    // The base style is a light one: the light theme's lock, which stands
    // out from its grey.
    const char *name = mTheme == 0 ? "lock_1_bb" : "lock_1_wb";
    return QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
}

QString MaskingWidget::unlockIconPath() const
{
    // Chosen by the same rule as in lockIconPath(), so that the two states of a lock button come
    // from one picture set.
    const char *name = mTheme == 0 ? "unlock_1_bb" : "unlock_1_wb";
    return QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
}

void MaskingWidget::applyEdgeSwitchStyle()
{
    QStringList on, off;
    if (mTheme == 0 || mTheme == 1) {
        // No extension is passed, because the sheet below appends ".png" to each name itself.
        on = themed(QStringLiteral("masking_edgeshow"), mTheme);
        off = themed(QStringLiteral("masking_edgehide"), mTheme);
    } else {
        // The base theme has one picture for on and one for off, so hover, pressed and disabled
        // look like the normal state.
        on = repeated(QStringLiteral("0"));
        off = repeated(QStringLiteral("0-1"));
    }
    // The first four states take their pictures from `on`, the last four from `off`: i = 5 is
    // "unchecked:hover" and uses off.at(1). Each half must therefore keep the order of themed().
    // Pressed stands after hover because both hold during a click and the later of two equally
    // specific rules wins.
    const char *states[8] = {"checked            ", "checked:hover      ", "checked:pressed    ",
                             "checked:disabled   ", "unchecked          ", "unchecked:hover    ",
                             "unchecked:pressed  ", "unchecked:disabled "};
    QString sheet;
    for (int i = 0; i < 8; ++i)
        sheet += QStringLiteral("QCheckBox::indicator:") + QLatin1String(states[i])
                 + QStringLiteral("{ image: url(:/images/") + (i < 4 ? on.at(i) : off.at(i - 4))
                 + QStringLiteral(".png);}");
    for (QCheckBox *box : {ui->checkBox_LeftOn, ui->checkBox_TopOn, ui->checkBox_RightOn, ui->checkBox_BottomOn})
        box->setStyleSheet(sheet);
}

void MaskingWidget::applyEdgeResetStyle()
{
    // The base theme has just two pictures here: pressed repeats the hover one and disabled the
    // normal one.
    const QStringList p = (mTheme == 0 || mTheme == 1)
                              ? themed(QStringLiteral("masking_refresh"), mTheme)
                              : QStringList{QStringLiteral("refresh_status1"), QStringLiteral("resetHover"),
                                            QStringLiteral("resetHover"), QStringLiteral("refresh_status1")};
    // Equal minimum and maximum sizes hold the button at 16 pixels, whatever the layout offers.
    const QString sheet =
        QStringLiteral("QToolButton{border: 0px;min-width: 16px;min-height: 16px;max-width: 16px;max-height: 16px;"
                       "image: url(:/images/")
        + p.at(0) + QStringLiteral(".png);}QToolButton:hover    {image: url(:/images/") + p.at(1)
        + QStringLiteral(".png);}QToolButton:pressed  {image: url(:/images/") + p.at(2)
        + QStringLiteral(".png);}QToolButton:disabled {image: url(:/images/") + p.at(3) + QStringLiteral(".png);}");
    for (QToolButton *b : {ui->toolButton_LeftReset, ui->toolButton_TopReset, ui->toolButton_RightReset,
                           ui->toolButton_BottomReset})
        b->setStyleSheet(sheet);
}

void MaskingWidget::applyTransferButtonStyle()
{
    // There are only three places to fill: without a rule for pressed, a button clicked with the
    // mouse keeps its hover picture.
    const QString sheet = QStringLiteral(
        "QToolButton {border: 0px;min-width: 24px;min-height: 24px;max-width: 24px;max-height: 24px;"
        "image: url(:/images/%1.png);}QToolButton:hover    {image: url(:/images/%2.png); }"
        "QToolButton:disabled {image: url(:/images/%3.png); }");
    if (mTheme == 0 || mTheme == 1) {
        const QString s = mTheme == 0 ? QStringLiteral("_bb") : QStringLiteral("_wb");
        // In the dark and light themes the normal and hover pictures are the same, so only the
        // disabled state looks different; the base theme has a hover picture of its own.
        ui->toolButton_DownloadFromProjector->setStyleSheet(
            sheet.arg(QStringLiteral("read1") + s, QStringLiteral("read1") + s, QStringLiteral("read1_disabled") + s));
        ui->toolButton_UploadToProjector->setStyleSheet(sheet.arg(
            QStringLiteral("write1") + s, QStringLiteral("write1") + s, QStringLiteral("write1_disabled") + s));
    } else {
        ui->toolButton_DownloadFromProjector->setStyleSheet(sheet.arg("read", "read_hover", "read_disabled"));
        ui->toolButton_UploadToProjector->setStyleSheet(sheet.arg("write", "write_hover", "write_disabled"));
    }
}

void MaskingWidget::applyControlPageStyle()
{
    // These two buttons get sheets of their own. Qt prefers a widget's own sheet to one inherited
    // from a parent, so the page's sheet set next does not override their pictures.
    applyTransferButtonStyle();
    // The sheet also reaches the page's children. The delete button is picked out by its object
    // name, so its size and pictures do not spread to the page's other tool buttons, and renaming
    // it in the form would lose them.
    ui->page_ProjectorControl->setStyleSheet(
        // The labels are frames too: they keep the page's own background,
        // so that their text stays readable in every theme.
        QStringLiteral("QFrame {border: 0px; background: %1;}QLabel {background: transparent;}"
                       "QToolButton#toolButton_DeleteMask{border: 0px;min-width: 24px;min-height: 24px;max-width: "
                       "24px;max-height: 24px;}"
                       "QToolButton#toolButton_DeleteMask{image: url(:/images/scheduler_del.png);}"
                       "QToolButton#toolButton_DeleteMask:hover{image: url(:/images/scheduler_del_hover.png);}")
            .arg(themeBackground())
        // A combo box's list is a frame too: in the third theme it keeps the
        // theme's light list under its dark entries.
        + (mTheme == 2 ? QStringLiteral("QComboBox QAbstractItemView {background: #F5F5F5; color: #000000;}")
                       : QString()));
}

void MaskingWidget::applyBitmapToolbarStyle()
{
    // The rule applies to the frames inside the toolbar as well, since a QFrame selector matches
    // every widget derived from it.
    ui->frame_Toolbar->setStyleSheet(QStringLiteral("QFrame {border: 0px; background: %1;}").arg(themeBackground()));
    const QString sheet = QStringLiteral(
        "QToolButton {border: 0px;min-width: 24px;min-height: 24px;max-width: 24px;max-height: 24px;"
        "image: url(:/images/%1.png);}QToolButton:hover    {image: url(:/images/%2.png); }"
        "QToolButton:pressed  {image: url(:/images/%3.png); }QToolButton:disabled {image: url(:/images/%4.png); }");
    // The base style's grey is a light one: the light theme's dark
    // pictures stand out from it.
    const int pictures = mTheme == 0 ? 0 : 1;
    // Unlike the other styles there is no plain set for the base theme: `pictures` is 1 there, so
    // themed() always gets a value it has pictures for.
    const QStringList add = themed(QStringLiteral("masking_add"), pictures);
    const QStringList del = themed(QStringLiteral("masking_del"), pictures);
    ui->toolButton_BitmapAdd->setStyleSheet(sheet.arg(add.at(0), add.at(1), add.at(2), add.at(3)));
    ui->toolButton_BitmapDel->setStyleSheet(sheet.arg(del.at(0), del.at(1), del.at(2), del.at(3)));
}

void MaskingWidget::applyFileButtonStyle()
{
    // The places take names with their extension, unlike in the other sheets: the themed pictures
    // end in ".png" and the plain ones in ".PNG", and Qt resource paths are case-sensitive.
    const QString sheet = QStringLiteral(
        "QToolButton {border: 0px;min-width: 24px;min-height: 24px;max-width: 24px;max-height: 24px;"
        "image: url(:/images/%1);}QToolButton:hover    {image: url(:/images/%2); }"
        "QToolButton:pressed  {image: url(:/images/%3); }QToolButton:disabled {image: url(:/images/%4); }");
    // One row for each button: `stem` is completed by themed() in the dark and light themes,
    // `plain` is used as it stands in any other. `plain` needs four names in the order normal,
    // hover, pressed, disabled, because the loop reads all four.
    struct FileButton
    {
        QToolButton *button;
        const char *stem;
        QStringList plain;
    };
    const QList<FileButton> buttons = {
        {ui->toolButton_OpenProject, "openfile_1", repeated(QStringLiteral("openfile.PNG"))},
        {ui->toolButton_SaveProject, "savefile_1", repeated(QStringLiteral("savefile.PNG"))},
        {ui->toolButton_SaveProjectAs, "saveasfile_1", repeated(QStringLiteral("saveasfile.PNG"))},
        {ui->toolButton_ExportToBitmap, "Export_1",
         QStringList{"Export_enable.PNG", "Export_hover.PNG", "Export_hover.PNG", "Export_enable.PNG"}},
        {ui->toolButton_ResetMasking, "refresh_1",
         QStringList{"refresh_status1.PNG", "resetHover.PNG", "resetHover.PNG", "refresh_status1.PNG"}},
    };
    for (const FileButton &b : buttons) {
        const QStringList p = (mTheme == 0 || mTheme == 1)
                                  ? themed(QLatin1String(b.stem), mTheme, QStringLiteral(".png"))
                                  : b.plain;
        // The four-argument arg() fills all places in one pass, so the text of one name is never
        // searched for the places of the next.
        b.button->setStyleSheet(sheet.arg(p.at(0), p.at(1), p.at(2), p.at(3)));
    }
}

void MaskingWidget::applyTheme()
{
    // The style sheets draw the switches by their name, which a style sheet
    // only looks at when it styles the box: the boxes (styled with the form,
    // before they had the name) are styled again.
    for (QCheckBox *box : switches()) {
        box->setAccessibleName(QStringLiteral("checkbox_switch"));
        box->style()->unpolish(box);
        box->style()->polish(box);
    }
    // The calls from here on read mTheme, so it must be set before applyTheme() runs. Each one
    // replaces the whole sheet of its widgets, so nothing of the former theme is left and repeated
    // calls do no harm.
    applyBitmapToolbarStyle();
    applyEdgeSwitchStyle();
    applyEdgeResetStyle();
    // The edge colours do not depend on the theme; the swatches are only painted anew from the
    // remembered values. value() yields an invalid colour for an edge without an entry and adds
    // none to the map.
    for (int side = Masking::Left; side <= Masking::Bottom; ++side)
        setSwatchColor(mColorWidgets.at(side), mEdgeColors.value(side));
    QIcon lockIcon;
    // One icon holds both pictures: Qt shows the Off one, the open lock, while a button is
    // unchecked and the On one while it is checked. The lock handlers therefore need not change
    // any icon.
    lockIcon.addFile(unlockIconPath(), QSize(), QIcon::Normal, QIcon::Off);
    lockIcon.addFile(lockIconPath(), QSize(), QIcon::Normal, QIcon::On);
    for (QToolButton *b : {ui->toolButton_LeftLock, ui->toolButton_TopLock, ui->toolButton_RightLock,
                           ui->toolButton_BottomLock, ui->toolButton_BitmapLock}) {
        b->setIcon(lockIcon);
        b->setStyleSheet(QStringLiteral("background: transparent"));
    }
    // This also styles the upload and download buttons, which is why applyTransferButtonStyle() is
    // not called here.
    applyControlPageStyle();
    applyFileButtonStyle();
}

QList<QCheckBox *> MaskingWidget::switches() const
{
    // The four edge boxes are left out on purpose: their indicators are drawn by the sheet of
    // applyEdgeSwitchStyle(). A box added here gets the switch name and is styled again on each
    // theme change.
    return {ui->checkBox_LineActive, ui->checkBox_LineInvert, ui->checkBox_BitmapActive,
            ui->checkBox_BitmapInvert, ui->checkBoxMaskPreview, ui->checkBoxViewNode};
}

void MaskingWidget::slotChangeTheme(int theme)
{
    // Stored first, because everything applyTheme() calls takes the theme from this member. Any
    // number is accepted; values other than 0 and 1 fall to the base theme's branches.
    mTheme = theme;
    ui->toolBox->slotChangeTheme(theme);
    applyTheme();
}
