/*
 * Paints a button whose size is fixed by the pixmap given at construction. setState stores a
 * number and asks for a repaint, and paint turns that number into an icon mode and a background
 * brush. The static helpers supply themed icons: stateIconNames lists its names in the order in
 * which themeIcon assigns them to modes.
 */
#include "maskscene/CustomGraphicsToolButton.h"

#include <QPainter>

CustomGraphicsToolButton::CustomGraphicsToolButton(QPixmap *pixmap) : mPixmap(pixmap)
{
    if (mPixmap) {
        mWidth = mPixmap->width();
        mHeight = mPixmap->height();
        mIcon.addPixmap(*mPixmap, QIcon::Normal, QIcon::Off);
    }
}

CustomGraphicsToolButton::~CustomGraphicsToolButton() { delete mPixmap; }

// Leaves a margin of 2 on each side: a 32 by 32 picture gives 36 by 36, with the picture drawn at
// (2, 2). Without a pixmap a 4 by 4 square remains.
QRectF CustomGraphicsToolButton::boundingRect() const { return QRectF(0, 0, mWidth + 4, mHeight + 4); }

QIcon::Mode CustomGraphicsToolButton::modeForState(int state)
{
    switch (state) {
    case 1:
    case 4: return QIcon::Selected;
    case 3: return QIcon::Active;
    case 5: return QIcon::Disabled;
    default: return QIcon::Normal;
    }
}

QBrush CustomGraphicsToolButton::backgroundForState(int state, int theme)
{
    // The unsigned comparison sends negative themes the same way as those above 2: -1 wraps to a
    // huge value and gets the grey square, while 0, 1 and 2 get none.
    if (state == 1 || state == 3)
        return unsigned(theme) > 2u ? QBrush(QColor(84, 89, 93)) : QBrush(Qt::NoBrush);
    if (state == 4)
        return theme != 0 ? QBrush(QColor(22, 22, 22)) : QBrush(Qt::NoBrush);
    return QBrush(Qt::NoBrush);
}

void CustomGraphicsToolButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = boundingRect();
    // The result is null when the icon holds no picture, and then the original pixmap is drawn
    // instead.
    const QPixmap p = mIcon.pixmap(QSize(mWidth, mHeight), modeForState(mState), QIcon::Off);
    painter->setPen(Qt::NoPen);
    painter->setBrush(backgroundForState(mState, mTheme));
    painter->drawRect(r);
    if (!p.isNull())
        painter->drawPixmap(int(r.x() + 2), int(r.y() + 2), p);
    else if (mPixmap)
        painter->drawPixmap(QRect(int(r.x() + 2), int(r.y() + 2), mWidth, mHeight), *mPixmap);
}

bool CustomGraphicsToolButton::setState(int state)
{
    if (state == mState)
        return false;
    mState = state;
    update();
    return true;
}

QIcon CustomGraphicsToolButton::themeIcon(const QStringList &names)
{
    QIcon icon;
    const QIcon::Mode modes[4] = {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled};
    // value() yields an empty string past the end of the list, so a short list does not index out
    // of range.
    for (int i = 0; i < 4; ++i)
        icon.addPixmap(QPixmap(QStringLiteral(":/images/%1.png").arg(names.value(i))), modes[i], QIcon::Off);
    return icon;
}

QStringList CustomGraphicsToolButton::stateIconNames(const QString &stem, int theme)
{
    // The base style is a light one: it takes the light theme's pictures,
    // drawn to stand out on a light ground (the plain light grey pictures
    // "12" and "7" are made for a dark one).
    const QString suffix = theme == 0 ? QStringLiteral("_bb") : QStringLiteral("_wb");
    return {stem + QStringLiteral("_enable") + suffix, stem + QStringLiteral("_hover") + suffix,
            stem + QStringLiteral("_pressed") + suffix, stem + QStringLiteral("_disabled") + suffix};
}
