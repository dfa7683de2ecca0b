#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// The lens page's buttons, without widgets: a click sends one step of the
// lens; a button held down repeats its step at the pace of the step size
// until it is let go. The button's own auto-repeat clicks during a hold send
// nothing; the click that ends a hold (it comes after the release) sends one
// step more.
class LensRepeat : public QObject
{
    Q_OBJECT
public:
    explicit LensRepeat(QObject *parent = nullptr);

    // The step of the button pressed last (its command line).
    void setCommand(const QString &command) { mCommand = command; }
    QString command() const { return mCommand; }

    // A button went down and stays down: its step repeats every `repeatMs`
    // (not at all for 0). A hold already on goes on unchanged.
    void hold(int repeatMs);
    // The button held was let go.
    void release();
    // The repeat stops before the release (the hold ends with it).
    void stopRepeating() { mTimer.stop(); }
    // Whether a click of a button sends its step: not during a hold.
    bool clickSends() const { return !mHeld; }
    bool isHeld() const { return mHeld; }
    bool isRepeating() const { return mTimer.isActive(); }

signals:
    // One more step of the hold is due.
    void repeat();

private:
    QTimer mTimer;
    QString mCommand;
    bool mHeld = false;
};
