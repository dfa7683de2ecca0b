/*
 * Recomputes a working image from an untouched source on each control change and paints it scaled
 * to the widget. Each slot stores its value, runs one adjustment over the source and schedules a
 * repaint, so adjustments replace one another instead of adding up. Until loadImage has read a
 * picture the source is null and the slots leave the working image alone.
 */
#include "ImgProcWidget.h"

#include "PictureAdjust.h"

#include <QPainter>

ImgProcWidget::ImgProcWidget(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImgProcWidget"));
    resize(320, 240);
    setMinimumSize(40, 40);
    setWindowTitle(tr("Form"));
    setStyleSheet(QStringLiteral("background: yellow;"));
}

ImgProcWidget::~ImgProcWidget() = default;

void ImgProcWidget::loadImage(const QString &path)
{
    mSource = QImage(path);
    mWidth = mSource.width();
    mHeight = mSource.height();
    mWorking = PictureAdjust::makeWorkingImage(mSource);
    mBrightness = 100;
    // makeWorkingImage leaves the pixels undefined; the neutral value 100 gives an offset of 0, so
    // this call fills them with the source's colours.
    PictureAdjust::brightness(mSource, &mWorking, mBrightness);
    update();
}

void ImgProcWidget::setKeepAspectRatio(bool keep)
{
    mKeepAspectRatio = keep;
    update();
}

void ImgProcWidget::slotSetBri(int v)
{
    mBrightness = v;
    PictureAdjust::brightness(mSource, &mWorking, v);
    update();
}

void ImgProcWidget::slotSetCon(int v)
{
    mContrast = v;
    PictureAdjust::contrast(mSource, &mWorking, v);
    update();
}

void ImgProcWidget::slotSetSat(int v)
{
    mSaturation = v;
    PictureAdjust::saturation(mSource, &mWorking, v);
    update();
}

void ImgProcWidget::slotSetHue(int v)
{
    mHue = v;
    PictureAdjust::hue(mSource, &mWorking, v);
    update();
}

void ImgProcWidget::slotSetSha(int v)
{
    mSharpness = v;
    // The last row and column are not written, so they still show what the previous adjustment put
    // there.
    PictureAdjust::sharpness(mSource, &mWorking, v);
    update();
}

QRect ImgProcWidget::pictureRect() const
{
    if (mWorking.isNull())
        return QRect();
    // Same scaling as in paintEvent, so both must change together: 640 x 480 in a 320 x 320 widget
    // gives 320 x 240 with the ratio kept.
    const QSize size = mWorking.size().scaled(this->size(), mKeepAspectRatio ? Qt::KeepAspectRatio
                                                                             : Qt::IgnoreAspectRatio);
    return QRect(QPoint(0, 0), size);
}

void ImgProcWidget::paintEvent(QPaintEvent *)
{
    if (mWorking.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage scaled = mWorking.scaled(size(), mKeepAspectRatio ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
    painter.drawPixmap(0, 0, QPixmap::fromImage(scaled));
}
