#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// Title bar of the frameless dialogs and tool windows: icon, window title and
// minimise, maximise/restore and close buttons. The owner puts it into its
// title frame and installs it as an event filter on the window it serves, so
// that the title and the maximise button follow that window. A press on the
// bar moves the window; a double click maximises or restores it.
class CTitlebar : public QWidget
{
    Q_OBJECT
public:
    explicit CTitlebar(QWidget *parent = nullptr);

    void setMinButtonVisible(bool visible);
    void setMaxButtonVisible(bool visible);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void onClicked();

private:
    void retranslate();
    void updateMaximize();

    QLabel *m_iconLabel;
    QLabel *m_titleLabel;
    QToolButton *m_minButton;
    QToolButton *m_maxButton;
    QToolButton *m_closeButton;
};
