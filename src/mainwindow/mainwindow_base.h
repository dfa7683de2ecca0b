#pragma once

// The main window's base class. The frameless window base of the widget kit
// takes its place; until then FramelessStandIn offers the same calls on a
// plain QMainWindow without a native frame.
//
// Switch to the real base by replacing the alias below with
//     #include "widgets/CFramelessWindow.h"
//     using MainWindowBase = CFramelessWindow;
// and deleting FramelessStandIn.

#include <QList>
#include <QMainWindow>
#include <QPointer>

class FramelessStandIn : public QMainWindow
{
    Q_OBJECT
public:
    explicit FramelessStandIn(QWidget *parent = nullptr);

    void setBorderWidth(int pixels) { mBorderWidth = pixels < 1 ? 1 : pixels; }
    int borderWidth() const { return mBorderWidth; }
    void setTitleBar(QWidget *titleBar);
    void addIgnoredWidget(QWidget *widget);

public slots:
    void showFullScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Qt::Edges edgesAt(const QPoint &pos) const;

    int mBorderWidth = 5;
    QPointer<QWidget> mTitleBar;
    QList<QPointer<QWidget>> mIgnored;
};

using MainWindowBase = FramelessStandIn;
