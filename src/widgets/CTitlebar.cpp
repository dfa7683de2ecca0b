/*
 * Turns clicks and presses on the bar into calls on the window that contains it, and mirrors that
 * window's title and maximised state back into the bar. No window state is stored: window() is
 * looked up on each use. A button click only asks for a change; the maximise button's look follows
 * when the resulting event passes through eventFilter(). Without the filter installed on the
 * window, title and button would not follow it.
 */
#include "CTitlebar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

CTitlebar::CTitlebar(QWidget *parent) : QWidget(parent)
{
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("label_Icon"));
    m_iconLabel->setScaledContents(true);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("label_WindowTitle"));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_minButton = new QToolButton(this);
    m_minButton->setObjectName(QStringLiteral("btnMinWin"));

    m_maxButton = new QToolButton(this);
    m_maxButton->setObjectName(QStringLiteral("btnMaxWin"));
    m_maxButton->setCheckable(true);

    m_closeButton = new QToolButton(this);
    m_closeButton->setObjectName(QStringLiteral("btnCloseWin"));
    // Writes to all three buttons, so it has to come after they are created.
    retranslate();

    setFixedHeight(30);
    setContentsMargins(0, 0, 0, 0);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(6, 0, 2, 0);
    layout->addWidget(m_iconLabel);
    layout->addSpacing(5);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_minButton, 0, Qt::AlignTop);
    layout->addWidget(m_maxButton, 0, Qt::AlignTop);
    layout->addWidget(m_closeButton, 0, Qt::AlignTop);

    for (QToolButton *b : {m_minButton, m_maxButton, m_closeButton})
        connect(b, &QToolButton::clicked, this, &CTitlebar::onClicked);
}

void CTitlebar::setMinButtonVisible(bool visible)
{
    m_minButton->setVisible(visible);
}

// Hiding the button also turns off the double click on the bar, which tests isHidden().
void CTitlebar::setMaxButtonVisible(bool visible)
{
    m_maxButton->setVisible(visible);
}

void CTitlebar::onClicked()
{
    // One slot serves the three buttons, told apart by sender(), which is null when the slot is
    // called directly.
    auto *button = qobject_cast<QToolButton *>(sender());
    QWidget *w = window();
    if (!button || !w->isWindow())
        return;
    if (button == m_minButton) {
        w->showMinimized();
    } else if (button == m_maxButton) {
        if (w->isMaximized())
            w->showNormal();
        else
            w->showMaximized();
    } else if (button == m_closeButton) {
        w->close();
    }
}

void CTitlebar::mousePressEvent(QMouseEvent *event)
{
    // The window manager runs the move, with its usual snapping and feedback.
    QWidget *w = window();
    if (w->isWindow()) {
        // Null until the window has its native handle.
        if (QWindow *handle = w->windowHandle())
            handle->startSystemMove();
    }
    event->ignore();
}

void CTitlebar::mouseDoubleClickEvent(QMouseEvent *)
{
    if (m_maxButton->isHidden())
        return;
    // Runs onClicked() with this button as sender(), without toggling its checked state as a real
    // click would.
    emit m_maxButton->clicked(false);
}

bool CTitlebar::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends delivery: the window's own handlers do not get these events, while
    // others, such as LanguageChange, pass on.
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        if (auto *w = qobject_cast<QWidget *>(watched)) {
            m_titleLabel->setText(w->windowTitle());
            return true;
        }
        updateMaximize();
        return true;
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        updateMaximize();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void CTitlebar::updateMaximize()
{
    QWidget *w = window();
    if (!w->isWindow())
        return;
    if (w->isMaximized()) {
        m_maxButton->setToolTip(tr("Restore"));
        m_maxButton->setProperty("maximizeProperty", QStringLiteral("restore"));
    } else {
        m_maxButton->setProperty("maximizeProperty", QStringLiteral("maximize"));
        m_maxButton->setToolTip(tr("Maximize"));
    }
    // Checked stands for "not maximised". A click flips the mark by itself, so it is set again
    // from the window's state.
    m_maxButton->setChecked(!w->isMaximized());
    // A changed dynamic property does not restyle a widget; polishing again, after
    // maximizeProperty is set, lets style sheet rules on it apply.
    m_maxButton->style()->unpolish(m_maxButton);
    m_maxButton->style()->polish(m_maxButton);
}

void CTitlebar::retranslate()
{
    m_minButton->setToolTip(tr("Minimize"));
    m_maxButton->setToolTip(tr("Maximize"));
    m_closeButton->setToolTip(tr("Close"));
}

void CTitlebar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
