// The program's synchronous pause: replies and timers are taken in while it
// waits, it lasts its full time, and it sleeps instead of spinning a core.
#include "common/EventWait.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QtTest>

class tst_EventWait : public QObject
{
    Q_OBJECT
private slots:
    void runsEventsForItsFullTimeWithoutSpinning();
};

void tst_EventWait::runsEventsForItsFullTimeWithoutSpinning()
{
    bool fired = false;
    QTimer::singleShot(50, this, [&fired] { fired = true; });
    int wakes = 0;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QVERIFY(dispatcher);
    const auto counting = connect(dispatcher, &QAbstractEventDispatcher::awake, this, [&wakes] { ++wakes; });
    QElapsedTimer clock;
    clock.start();
    waitWithEvents(300);
    const qint64 took = clock.elapsed();
    disconnect(counting);
    QVERIFY(fired);
    QVERIFY2(took >= 300, qPrintable(QString::number(took)));
    // A loop that polls wakes the dispatcher thousands of times in 300 ms;
    // a sleeping wait only for the two timers (and little else).
    QVERIFY2(wakes < 50, qPrintable(QString::number(wakes)));
}

QTEST_MAIN(tst_EventWait)
#include "tst_eventwait.moc"
