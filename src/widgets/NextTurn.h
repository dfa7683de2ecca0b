#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

// A function run once at the next turn of the event loop, however often it
// is asked for before then: a fit or a measure that waits until the events
// that changed what it measures (a font, a style, a layout request) have
// been taken in by every widget.
class NextTurn : public QObject
{
public:
    NextTurn(QObject *parent, std::function<void()> run) : QObject(parent), mRun(std::move(run)) {}

    void request()
    {
        if (mPending)
            return;
        mPending = true;
        QTimer::singleShot(0, this, [this] {
            mPending = false;
            mRun();
        });
    }

private:
    std::function<void()> mRun;
    bool mPending = false;
};
