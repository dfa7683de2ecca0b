#include "CDialog.h"
#include "OperatorScreen.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLayout>
#include <QShowEvent>

#ifdef BEAMDESK_HAVE_X11EXTRAS
#include <QX11Info>
#endif

namespace {
int translucencyOverride = -1;
}

bool CDialog::translucencySupported()
{
    if (translucencyOverride >= 0)
        return translucencyOverride != 0;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
#ifdef BEAMDESK_HAVE_X11EXTRAS
        return QX11Info::isCompositingManagerRunning();
#else
        return false;
#endif
    }
    return true;
}

void CDialog::setTranslucencyOverride(int supported)
{
    translucencyOverride = supported < 0 ? -1 : (supported ? 1 : 0);
}

CDialog::CDialog(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    if (translucencySupported()) {
        setAttribute(Qt::WA_TranslucentBackground);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(1.0, 1.0);
        shadow->setColor(QColor(0, 0, 0, 255));
        shadow->setBlurRadius(12.0);
        setGraphicsEffect(shadow);
        setProperty("opaqueFrame", false);
    } else {
        setProperty("opaqueFrame", true);
    }
}

void CDialog::showEvent(QShowEvent *event)
{
    // Polished by now: the layout's minimum holds the style sheet's paddings
    // and the font in force.
    fitToLayout();
    QDialog::showEvent(event);
    // Where the operator works, never over a display output that feeds a
    // projector (the size is final and the dialog placed over its parent
    // by now, not yet on the screen).
    if (!event->spontaneous())
        OperatorScreen::keepOnArea(this);
}

bool CDialog::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // A font, style or text change while shown: the layout has just taken in
    // its children's new sizes.
    if (event->type() == QEvent::LayoutRequest && isVisible())
        fitToLayout();
    return handled;
}

void CDialog::fitToLayout()
{
    QLayout *form = layout();
    if (!form)
        return;
    if (!m_formMinimumKnown) {
        m_formMinimum = minimumSize();
        m_formMinimumKnown = true;
    }
    form->activate();
    const QSize need = form->totalMinimumSize();
    const QSize least = m_formMinimum.expandedTo(need);
    if (least != minimumSize())
        setMinimumSize(least);
    if (width() < need.width() || height() < need.height())
        resize(size().expandedTo(need));
}
