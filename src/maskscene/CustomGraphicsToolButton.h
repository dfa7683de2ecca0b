#pragma once

// A small push button drawn inside a graphics scene: a picture on an optional
// background square, painted by a display state its owner sets (0 normal,
// 1 and 2 around a press, 3 under the mouse, 4 toggled on, 5 disabled). It has
// no signals and handles no events: the scene finds it under the mouse and
// changes its state.

#include <QGraphicsItem>
#include <QIcon>
#include <QStringList>
#include <QPixmap>

class CustomGraphicsToolButton : public QGraphicsItem
{
public:
    // Takes ownership of the picture.
    explicit CustomGraphicsToolButton(QPixmap *pixmap);
    ~CustomGraphicsToolButton() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // False (and no repaint) when the state does not change.
    bool setState(int state);
    int state() const { return mState; }
    void setIcon(const QIcon &icon) { mIcon = icon; update(); }
    const QIcon &icon() const { return mIcon; }
    void setTheme(int theme) { mTheme = theme; update(); }
    int theme() const { return mTheme; }
    QSize pictureSize() const { return QSize(mWidth, mHeight); }

    // The icon mode and background brush a state is painted with.
    static QIcon::Mode modeForState(int state);
    static QBrush backgroundForState(int state, int theme);
    // An icon of four pictures ":/images/<name>.png" for the Normal, Active,
    // Selected and Disabled modes.
    static QIcon themeIcon(const QStringList &names);
    // The four picture names of a button by theme: "<stem>_enable_bb",
    // "_hover", "_pressed", "_disabled" (theme 0; "_wb" for the light theme
    // and the light base style).
    static QStringList stateIconNames(const QString &stem, int theme);

private:
    QPixmap *mPixmap = nullptr;
    int mState = 0;
    int mWidth = 0;
    int mHeight = 0;
    int mTheme = 0;
    QIcon mIcon;
};
