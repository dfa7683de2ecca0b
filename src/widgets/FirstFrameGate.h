#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

// Holds a window's repaints until the X server has taken in its first frame.
//
// A window's first frame is handed to the X server as one large image in
// shared memory; the server may take a good while to copy it in (a hundred
// milliseconds and more for a screen-sized window on a busy machine). Qt
// must not draw into that memory until the server has read it, so the first
// repaint that comes meanwhile (a label set, a list filled right after the
// window appeared) waits for the server with the event loop held: input,
// network replies and timers all stand still.
//
// The gate lets that repaint wait without the event loop: after the first
// frame it sends the window a message through the server, which the server
// passes on only once it has handled every request before it, the image
// included. Until the message is back, the window's update requests are
// set aside (what they would draw stays marked); then one request draws all
// of it at once. The window shows the same picture, as soon as the server
// could have shown it; the event loop runs on meanwhile.
//
// On other platforms (or a build without X) the gate does nothing. Should
// the message not come back, or the window never be drawn, the gate opens
// `fallbackMs` after it was set or after the first frame; it opens too when
// the window is hidden.
class FirstFrameGate : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Sets a gate on `window` (a top-level widget not yet shown) where the
    // platform is X; the gate goes with the window, or once it opened.
    // Returns the gate, or nullptr where none is needed.
    static FirstFrameGate *install(QWidget *window, int fallbackMs = 2000);

    // Runs `then` once the server has taken in `window`'s first frame (at
    // once where the window has no gate, or its gate opened already), unless
    // `context` is gone by then. For work that would otherwise ask the server
    // something (the pointer's place, a window state) while it is busy.
    static void afterFirstFrame(QWidget *window, QObject *context, const std::function<void()> &then);

    ~FirstFrameGate() override;

    // True while the window's repaints are held.
    bool isHolding() const { return mState == State::Holding; }

signals:
    // The server took the first frame in (or the gate gave up waiting); the
    // repaints held meanwhile are under way.
    void opened();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

private:
    enum class State { BeforeFirstFrame, Holding, Open };

    FirstFrameGate(QWidget *window, int fallbackMs);
    void sendMarker();
    void open();

    QPointer<QWidget> mWindow;
    State mState = State::BeforeFirstFrame;
    bool mHeldRequest = false;
    quint32 mMarker = 0;
    QTimer mFallback;
};
