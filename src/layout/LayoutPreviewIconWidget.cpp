#include "layout/LayoutPreviewIconWidget.h"
#include "ui_LayoutPreviewIconWidget.h"

#include <QMouseEvent>

namespace {

int clampTheme(int theme)
{
    return theme < 0 ? 0 : (theme > 2 ? 2 : theme);
}

// Text colour of a tile without a state colour: it stands on the view's own
// background, so it follows the theme (light text on the dark theme, dark
// text on the light one and on the light base style).
QString neutralLabelColor(int theme)
{
    return clampTheme(theme) == 0 ? QStringLiteral("#FFFFFF") : QStringLiteral("rgb(34, 34, 34)");
}

// Setting a sheet restyles the widget even when the text is the same; a
// wall's worth of tiles would pay that on every state reply.
void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace

LayoutPreviewIconWidget::LayoutPreviewIconWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::LayoutPreviewIconWidget)
{
    ui->setupUi(this);
    applyIPLabelStyle(neutralLabelColor(0));
    resetStyle();
    ui->pushButtonStatus->hide();
}

LayoutPreviewIconWidget::~LayoutPreviewIconWidget()
{
    delete ui;
}

void LayoutPreviewIconWidget::setIP(const QString &ip)
{
    mIP = ip;
    updateText();
}

void LayoutPreviewIconWidget::setName(const QString &name)
{
    mName = name;
    updateText();
}

void LayoutPreviewIconWidget::setResolution(int width, int height)
{
    mResolution = QStringLiteral("%1 x %2").arg(width).arg(height);
    updateText();
}

QString LayoutPreviewIconWidget::text() const
{
    return mIP + QLatin1Char('\n') + mName + QLatin1Char('\n') + mResolution;
}

void LayoutPreviewIconWidget::updateText()
{
    const QString t = text();
    ui->label_IP->setText(t);
    setToolTip(t);
}

QString LayoutPreviewIconWidget::frameColor(int code, int theme)
{
    // The same toned state colours in every theme (the base style's tiles
    // are no brighter than the others').
    switch (static_cast<unsigned>(code)) {
    case 2:
        return QStringLiteral("rgb(20, 160, 40)");
    case 4:
        return QStringLiteral("rgb(255, 40, 0)");
    case 0:
    case 1:
    case 3:
        return QStringLiteral("rgb(255, 170, 0)");
    default:
        return clampTheme(theme) == 0 ? QStringLiteral("rgb(204, 204, 204)") : QStringLiteral("rgb(200, 200, 200)");
    }
}

QString LayoutPreviewIconWidget::labelColor(int code, int theme)
{
    Q_UNUSED(theme);
    // Black on the saturated green and red: white on the green and the dark
    // grey on the red stand out less than 4.5:1.
    const unsigned state = static_cast<unsigned>(code);
    return state == 2 || state == 4 ? QStringLiteral("#000000") : QStringLiteral("rgb(34, 34, 34)");
}

QString LayoutPreviewIconWidget::selectionColor(int theme)
{
    switch (clampTheme(theme)) {
    case 1:
        return QStringLiteral("rgb(34, 34, 34)");
    case 2:
        return QStringLiteral("#3FB1FF");
    default:
        return QStringLiteral("rgb(255, 255, 255)");
    }
}

void LayoutPreviewIconWidget::applyIPLabelStyle(const QString &color)
{
    setSheet(ui->label_IP, QStringLiteral("QLabel#label_IP { color: %1; font: 13px; }").arg(color));
}

void LayoutPreviewIconWidget::setStatus(int code)
{
    mStatus = code;
    const QString frame = frameColor(code, mTheme);
    setSheet(ui->frame_Border,
             QStringLiteral("QFrame#frame_Border {    background: %1;    border: 0px solid %1;}").arg(frame));
    applyIPLabelStyle(labelColor(code, mTheme));
}

void LayoutPreviewIconWidget::setSelected(bool selected)
{
    mSelected = selected;
    if (selected)
        setSheet(ui->frame_SelectedBorder,
                 QStringLiteral("#frame_SelectedBorder { border: 1px solid %1; }").arg(selectionColor(mTheme)));
    else
        setSheet(ui->frame_SelectedBorder, QStringLiteral("#frame_SelectedBorder { border: 0px; }"));
}

void LayoutPreviewIconWidget::resetStyle()
{
    // Scoped to the frames themselves: a bare declaration would also draw a
    // border around the label inside them.
    setSheet(ui->frame_SelectedBorder, QStringLiteral("#frame_SelectedBorder { border: 0px; }"));
    setSheet(ui->frame_Border, QStringLiteral("QFrame#frame_Border { border: 1px solid #828282; }"));
    // Without its state colour the tile shows the view's background: the
    // text takes the theme's text colour so that it stays readable.
    applyIPLabelStyle(neutralLabelColor(mTheme));
}

void LayoutPreviewIconWidget::slotChangeTheme(int theme)
{
    mTheme = theme;
    setStatus(mStatus);
    setSelected(mSelected);
}

void LayoutPreviewIconWidget::mousePressEvent(QMouseEvent *event)
{
    mPressed = true;
    event->accept(); // the release then comes here, wherever the pointer went
}

void LayoutPreviewIconWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (mPressed) {
        mPressed = false;
        emit sigLayPrevIconClicked(mIP);
    }
    event->accept();
}
