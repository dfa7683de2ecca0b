#pragma once

// Start-up timing hook for benchmarks. When the environment variable
// BEAMDESK_EXIT_AT_FIRST_FRAME is "1", the program prints
// "first-frame NANOSECONDS" (CLOCK_MONOTONIC) on standard output as soon as the first frame of its main window
// has been painted, and quits. Without the variable nothing is installed.
// Header only, so that a bare reference program can use the same rule
// without linking the application's code.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

class FirstFrameProbe : public QObject
{
public:
    static bool requested() { return qEnvironmentVariable("BEAMDESK_EXIT_AT_FIRST_FRAME") == QLatin1String("1"); }

    // Installs the probe on the application when requested; call before the
    // main window is made.
    static void installIfRequested(QApplication &app)
    {
        if (requested())
            app.installEventFilter(new FirstFrameProbe(&app));
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The paint event of a main window starts its frame; the children are
        // painted in the same pass, so the frame is complete when control is
        // back in the event loop.
        if (!mSeen && e->type() == QEvent::Paint && o->isWidgetType()
            && static_cast<QWidget *>(o)->isWindow() && qobject_cast<QMainWindow *>(o)) {
            mSeen = true;
            QTimer::singleShot(0, this, [] {
                timespec now;
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    using QObject::QObject;
    bool mSeen = false;
};
