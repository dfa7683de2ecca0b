#pragma once

#include "widgets/CDialog.h"

#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QSize>

class CTitlebar;
class QAbstractButton;
class QTimer;

namespace Ui {
class CMsgBox;
}

// The program's message box: a frameless CDialog with a title bar, a text, an
// optional count-down label and a row of standard buttons. exec() returns the
// standard button pressed, or 0 when the box was closed by its title bar, by
// Escape or by the end of its count-down.
class CMsgBox : public CDialog
{
    Q_OBJECT
public:
    explicit CMsgBox(QWidget *parent = nullptr);
    ~CMsgBox() override;

    void setTitle(const QString &title);
    void setText(const QString &text);
    void setTextAlignment(Qt::Alignment alignment);
    // Lines longer than about `columns` average characters of the box's font
    // are wrapped at that width (the text keeps its own line breaks); a text
    // whose lines are all shorter is left as it is.
    void wrapLongLines(int columns = 80);
    // Both hidden unless shown here.
    void setMinimizeButtonVisible(bool visible);
    void setMaximizeButtonVisible(bool visible);
    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    void setCenterButtons(bool center);
    // Closes the box by itself after `ms` milliseconds, showing the seconds left.
    void startCountdown(int ms);

    // A notice without buttons: text centred both ways, no minimise or
    // maximise button, 400 x 200, shown without waiting (modal when asked);
    // it closes and deletes itself after `ms` milliseconds.
    static CMsgBox *showNotice(QWidget *parent, const QString &title, const QString &text, int ms, bool modal);

    // Sets title, text and buttons and resizes the box to `size`; an invalid
    // size leaves the box at its own size (grown to fit its text). For a box
    // that is placed, centred or shown without waiting before it is run.
    void setUp(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons,
               QSize size);

    // A plain box of `width` x 200 (no minimise or maximise button) shown
    // modally; returns what exec() returns.
    static int ask(QWidget *parent, const QString &title, const QString &text,
                   QDialogButtonBox::StandardButtons buttons, int width = 400);
    // The same at `size` (an invalid size: the box's own size, see setUp).
    static int ask(QWidget *parent, const QString &title, const QString &text,
                   QDialogButtonBox::StandardButtons buttons, QSize size);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onButtonClicked(QAbstractButton *button);
    void slotUpdateTimer();

private:
    void retranslateButtons();
    void fitWrappedText();

    Ui::CMsgBox *ui;
    CTitlebar *m_titleBar;
    QTimer *m_timer;
    // Width of a wrapped line in average characters; 0: lines are not wrapped.
    int m_wrapColumns = 0;
    // End of the count-down on the monotonic clock, so that it neither jumps
    // with the wall clock nor breaks when the count-down crosses midnight.
    QDeadlineTimer m_end{QDeadlineTimer::Forever};
};
