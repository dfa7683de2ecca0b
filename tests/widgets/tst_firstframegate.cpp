// A window's repaints asked for while the X server takes in its first frame
// are held, not lost: once the server has the frame, the window is drawn
// with everything that changed meanwhile, and the server shows the last
// state. Runs on a virtual X display of its own.
#include "../support/VirtualDisplay.h"

#include "widgets/FirstFrameGate.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Runs `then` once, right after the window's first frame is done (handed
// to the server), and records the colours the watched swatch painted while
// the gate held and after it opened.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget *window, QWidget *swatch) : mWindow(window), mSwatch(swatch)
    {
        window->installEventFilter(this);
        swatch->installEventFilter(this);
    }
    std::function<void()> then;
    bool firstFrameDone = false;
    QStringList paintsHeld;  // colours painted while the gate held
    QStringList paintsAfter; // colours painted after it opened
    bool gateOpen = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        if (o == mWindow && !mFirstPaint) {
            mFirstPaint = true;
            // Queued: it runs once this frame (the children's paints and
            // the flush) is over.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    firstFrameDone = true;
                    if (then)
                        then();
                },
                Qt::QueuedConnection);
        } else if (o == mSwatch && firstFrameDone) {
            (gateOpen ? paintsAfter : paintsHeld) << mSwatch->palette().color(QPalette::Window).name();
        }
        return false;
    }

private:
    QWidget *mWindow;
    QWidget *mSwatch;
    bool mFirstPaint = false;
};

void paint(QWidget *swatch, const QColor &colour)
{
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, colour);
    swatch->setPalette(p);
}

// True when every pixel of the swatch, as the X server shows it, is `colour`.
bool serverShows(QWidget *window, QWidget *swatch, const QColor &colour)
{
    const QPoint at = swatch->mapTo(window, QPoint(0, 0));
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), swatch->width(), swatch->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != swatch->size())
        return false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (QColor(shown.pixel(x, y)) != colour)
                return false;
    return true;
}

} // namespace

class tst_FirstFrameGate : public QObject
{
    Q_OBJECT

private slots:
    void heldRepaintsReachTheServer_data();
    void heldRepaintsReachTheServer();
    void workAfterTheFirstFrame();
};

void tst_FirstFrameGate::heldRepaintsReachTheServer_data()
{
    QTest::addColumn<int>("changes");
    QTest::addColumn<bool>("hideMeanwhile");
    // One change right after the first frame; several in turns of the
    // event loop (one held request carries them all); the window hidden
    // while held and shown again.
    QTest::newRow("one change") << 1 << false;
    QTest::newRow("changes in several turns") << 5 << false;
    QTest::newRow("hidden while held") << 1 << true;
}

void tst_FirstFrameGate::heldRepaintsReachTheServer()
{
    QFETCH(int, changes);
    QFETCH(bool, hideMeanwhile);

    // A screen-sized window, so that the server has a large first frame to
    // take in, with a swatch of plain colour.
    auto window = std::make_unique<QWidget>();
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    auto *layout = new QVBoxLayout(window.get());
    auto *swatch = new QWidget(window.get());
    swatch->setAutoFillBackground(true);
    swatch->setMinimumSize(400, 120);
    paint(swatch, Qt::red);
    layout->addWidget(swatch);
    layout->addStretch();

    QPointer<FirstFrameGate> gate = FirstFrameGate::install(window.get());
    QVERIFY2(gate, "a window on X gets a gate");
    QSignalSpy opened(gate.data(), &FirstFrameGate::opened);

    FirstFrameWatch watch(window.get(), swatch);
    connect(gate.data(), &FirstFrameGate::opened, this, [&] { watch.gateOpen = true; });
    const QList<QColor> colours = {Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    int changed = 0;
    std::function<void()> change = [&] {
        paint(swatch, colours.at(changed++));
        if (changed < changes)
            QMetaObject::invokeMethod(this, change, Qt::QueuedConnection);
        else if (hideMeanwhile && gate && gate->isHolding())
            window->hide();
    };
    watch.then = change;

    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(watch.firstFrameDone, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 20000);
    QTRY_COMPARE(changed, changes);
    if (hideMeanwhile) {
        QVERIFY2(!window->isVisible(), "the change ran while the gate held");
        window->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Nothing of the swatch was drawn while the server took the first frame
    // in; afterwards its last colour was drawn and reached the server.
    QVERIFY2(watch.paintsHeld.isEmpty(), qPrintable(watch.paintsHeld.join(QLatin1Char(','))));
    const QColor last = colours.at(changes - 1);
    QTRY_VERIFY_WITH_TIMEOUT(watch.paintsAfter.contains(last.name()), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(serverShows(window.get(), swatch, last), 20000);
    QTRY_VERIFY(!gate); // it goes once open

    // Later repaints go as they always do.
    paint(swatch, Qt::darkGreen);
    QTRY_VERIFY_WITH_TIMEOUT(serverShows(window.get(), swatch, Qt::darkGreen), 20000);
}

void tst_FirstFrameGate::workAfterTheFirstFrame()
{
    // Without a gate the work runs at once.
    QWidget plain;
    bool ranPlain = false;
    FirstFrameGate::afterFirstFrame(&plain, this, [&] { ranPlain = true; });
    QVERIFY(ranPlain);

    // With one, once the server took the first frame in, and only for a
    // context still there.
    auto window = std::make_unique<QWidget>();
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    QPointer<FirstFrameGate> gate = FirstFrameGate::install(window.get());
    QVERIFY(gate);
    QSignalSpy opened(gate.data(), &FirstFrameGate::opened);
    int ran = 0;
    int openedWhenRan = -1;
    FirstFrameGate::afterFirstFrame(window.get(), this, [&] {
        ++ran;
        openedWhenRan = opened.count();
    });
    auto gone = std::make_unique<QObject>();
    bool ranForGone = false;
    FirstFrameGate::afterFirstFrame(window.get(), gone.get(), [&] { ranForGone = true; });
    gone.reset();

    QCoreApplication::processEvents();
    QCOMPARE(ran, 0);
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(ran, 1, 20000);
    QCOMPARE(openedWhenRan, 1);
    QTRY_VERIFY(!gate);
    QVERIFY(!ranForGone);

    // Asked again after it opened: at once.
    bool ranLate = false;
    FirstFrameGate::afterFirstFrame(window.get(), this, [&] { ranLate = true; });
    QVERIFY(ranLate);
    QCOMPARE(ran, 1);
}

int main(int argc, char *argv[])
{
    if (!startXvfb(1920)) {
        std::fprintf(stderr, "no virtual X display\n");
        return 1;
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        tst_FirstFrameGate t;
        rc = QTest::qExec(&t, argc, argv);
    }
    stopXvfb();
    return rc;
}

#include "tst_firstframegate.moc"
