#pragma once

#include "widgets/FramelessHitTest.h"

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>

class QWindow;

// Base of the main window: a QMainWindow without the window manager's title
// bar and frame that still resizes from its edges and corners and moves,
// maximises and restores through a caption area that the application draws
// itself. The derived window says which widget is the title bar and which of
// its children still count as caption.
//
// The window manager does the actual move and resize: a press on a resize
// band or on the caption hands over to QWindow::startSystemResize() /
// startSystemMove(), so snapping and the usual feedback stay the system's.
class CFramelessWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CFramelessWindow(QWidget *parent = nullptr);
    ~CFramelessWindow() override;

    void applyFramelessStyle(bool resizeable);
    void setBorderWidth(int width);
    int borderWidth() const { return m_borderWidth; }
    bool isResizeable() const { return m_resizeable; }

    void setTitleBar(QWidget *titleBar);
    QWidget *titleBar() const { return m_titleBar; }
    void addIgnoredWidget(QWidget *widget);
    QList<QWidget *> ignoredWidgets() const { return m_ignoredWidgets; }

    // What a global position (logical pixels) is over, by the frameless hit-test
    // rules, for the window's current geometry and state.
    Frameless::HitResult hitTestAt(const QPoint &globalPos) const;

public slots:
    void showFullScreen();

protected:
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onTitleBarDestroyed();

private:
    void watchWindowHandle();
    void updateHoverCursor(const QPoint &globalPos);

    QWidget *m_titleBar = nullptr;
    QList<QWidget *> m_ignoredWidgets;
    int m_borderWidth = 5;
    QMargins m_frameMargins;
    bool m_justMaximized = false;
    bool m_resizeable = true;

    QPointer<QWindow> m_watchedHandle;
    bool m_edgeCursorSet = false;
};
