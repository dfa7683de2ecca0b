#include "widgets/FirstFrameGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#ifdef BEAMDESK_HAVE_XCB
#include <QX11Info>
#include <xcb/xcb.h>
#endif

namespace {

// The message a gate sends its window: a client message of type CARDINAL
// whose first word is this tag and whose second names the gate.
constexpr quint32 kMarkerTag = 0x4246'4647;

quint32 nextMarker()
{
    static quint32 last = 0;
    return ++last;
}

} // namespace

FirstFrameGate *FirstFrameGate::install(QWidget *window, int fallbackMs)
{
#ifdef BEAMDESK_HAVE_XCB
    if (window && window->isWindow() && QX11Info::isPlatformX11() && QX11Info::connection())
        return new FirstFrameGate(window, fallbackMs);
#else
    Q_UNUSED(window)
    Q_UNUSED(fallbackMs)
#endif
    return nullptr;
}

FirstFrameGate::FirstFrameGate(QWidget *window, int fallbackMs)
    : QObject(window), mWindow(window), mMarker(nextMarker())
{
    mFallback.setSingleShot(true);
    mFallback.setInterval(fallbackMs);
    connect(&mFallback, &QTimer::timeout, this, &FirstFrameGate::open);
    window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    mFallback.start();
}

void FirstFrameGate::afterFirstFrame(QWidget *window, QObject *context, const std::function<void()> &then)
{
    FirstFrameGate *gate = window ? window->findChild<FirstFrameGate *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!gate || gate->mState == State::Open) {
        then();
        return;
    }
    connect(gate, &FirstFrameGate::opened, context, then, Qt::QueuedConnection);
}

FirstFrameGate::~FirstFrameGate()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool FirstFrameGate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != mWindow)
        return false;
    switch (mState) {
    case State::BeforeFirstFrame:
        if (event->type() == QEvent::Paint) {
            // The frame is handed to the server when this paint is done:
            // the message goes after it.
            mState = State::Holding;
            mFallback.start();
            QMetaObject::invokeMethod(this, &FirstFrameGate::sendMarker, Qt::QueuedConnection);
        }
        break;
    case State::Holding:
        if (event->type() == QEvent::UpdateRequest) {
            // What it would draw stays marked; one request is posted again
            // when the gate opens (the window posts none while one is out).
            mHeldRequest = true;
            return true;
        }
        if (event->type() == QEvent::Hide)
            open();
        break;
    case State::Open:
        break;
    }
    return false;
}

void FirstFrameGate::sendMarker()
{
    if (mState != State::Holding)
        return;
#ifdef BEAMDESK_HAVE_XCB
    xcb_connection_t *connection = QX11Info::connection();
    if (mWindow && connection) {
        // Sent to the window's own client (no event mask): the server
        // passes it on after every request sent before it.
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(mWindow->winId());
        message.type = XCB_ATOM_CARDINAL;
        message.data.data32[0] = kMarkerTag;
        message.data.data32[1] = mMarker;
        static_assert(sizeof(message) == 32, "an X event is 32 bytes");
        xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
        return;
    }
#endif
    open();
}

bool FirstFrameGate::nativeEventFilter(const QByteArray &eventType, void *message, long *result)
{
    Q_UNUSED(result)
#ifdef BEAMDESK_HAVE_XCB
    if (mState != State::Holding || eventType != "xcb_generic_event_t" || !message)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *clientMessage = static_cast<const xcb_client_message_event_t *>(message);
    if (clientMessage->format != 32 || clientMessage->type != XCB_ATOM_CARDINAL
        || clientMessage->data.data32[0] != kMarkerTag || clientMessage->data.data32[1] != mMarker)
        return false;
    open();
    return true;
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    return false;
#endif
}

void FirstFrameGate::open()
{
    if (mState == State::Open)
        return;
    mState = State::Open;
    mFallback.stop();
    if (mWindow) {
        mWindow->removeEventFilter(this);
        if (mHeldRequest)
            QCoreApplication::postEvent(mWindow, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
    mHeldRequest = false;
    emit opened();
    deleteLater();
}
