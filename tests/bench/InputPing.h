#pragma once
// Input latency on a real X server: a thread of its own sends a client
// message to a window every few milliseconds, through the X server, as input
// would come; the program's thread notes when it handles each one. A message
// handled late means the event loop was busy: a click or a key pressed then
// would have waited as long. Without xcb (or off X) it measures nothing.
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#ifdef BEAMDESK_BENCH_XCB
#include <xcb/xcb.h>
#endif

inline qint64 monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

class InputPing : public QAbstractNativeEventFilter
{
public:
    struct Sample
    {
        qint64 sentNs;
        double latencyMs;
    };

    InputPing() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~InputPing() override
    {
        stop();
        QCoreApplication::instance()->removeNativeEventFilter(this);
#ifdef BEAMDESK_BENCH_XCB
        if (mConnection)
            xcb_disconnect(mConnection);
#endif
    }

    // Connects to the X server; done once, before any measuring, so that
    // start() costs the measured program nothing (a new connection can
    // take long while the server is busy drawing). False off X.
    bool connect()
    {
#ifdef BEAMDESK_BENCH_XCB
        if (mConnection)
            return true;
        mConnection = xcb_connect(nullptr, nullptr);
        if (!mConnection || xcb_connection_has_error(mConnection)) {
            if (mConnection)
                xcb_disconnect(mConnection);
            mConnection = nullptr;
            return false;
        }
        static const char name[] = "BENCH_INPUT_PING";
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            mConnection, xcb_intern_atom(mConnection, 0, sizeof(name) - 1, name), nullptr);
        if (!reply) {
            xcb_disconnect(mConnection);
            mConnection = nullptr;
            return false;
        }
        mAtom = reply->atom;
        free(reply);
        return true;
#else
        return false;
#endif
    }

    // Starts pinging the native window `window` every `intervalMs` from a
    // thread of its own; false when not connected.
    bool start(quintptr window, int intervalMs = 5)
    {
        stop();
#ifdef BEAMDESK_BENCH_XCB
        if (!mConnection)
            return false;
        mRunning = true;
        mThread = std::thread([this, window, intervalMs] {
            while (mRunning) {
                xcb_client_message_event_t ev = {};
                ev.response_type = XCB_CLIENT_MESSAGE;
                ev.format = 32;
                ev.window = xcb_window_t(window);
                ev.type = mAtom;
                const qint64 now = monotonicNs();
                ev.data.data32[0] = uint32_t(quint64(now) >> 32);
                ev.data.data32[1] = uint32_t(quint64(now) & 0xffffffffu);
                xcb_send_event(mConnection, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char *>(&ev));
                xcb_flush(mConnection);
                std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
            }
        });
        return true;
#else
        Q_UNUSED(window);
        Q_UNUSED(intervalMs);
        return false;
#endif
    }

    void stop()
    {
        mRunning = false;
        if (mThread.joinable())
            mThread.join();
    }

    // The samples taken since the last call.
    std::vector<Sample> take()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<Sample> s;
        s.swap(mSamples);
        return s;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
    {
#ifdef BEAMDESK_BENCH_XCB
        if (eventType != "xcb_generic_event_t")
            return false;
        auto *ev = static_cast<xcb_generic_event_t *>(message);
        if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        auto *cm = reinterpret_cast<xcb_client_message_event_t *>(ev);
        if (!mAtom || cm->type != mAtom)
            return false;
        const qint64 sent = qint64((quint64(cm->data.data32[0]) << 32) | cm->data.data32[1]);
        std::lock_guard<std::mutex> lock(mMutex);
        mSamples.push_back({sent, (monotonicNs() - sent) / 1e6});
        return true;
#else
        Q_UNUSED(eventType);
        Q_UNUSED(message);
        return false;
#endif
    }

private:
    std::atomic<bool> mRunning{false};
    std::thread mThread;
    std::mutex mMutex;
    std::vector<Sample> mSamples;
#ifdef BEAMDESK_BENCH_XCB
    xcb_connection_t *mConnection = nullptr;
    xcb_atom_t mAtom = 0;
#endif
};
