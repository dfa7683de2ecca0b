#pragma once

#include "widgets/CMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers the message boxes that a test provokes: records title and text of
// every CMsgBox or QMessageBox that comes up modally and closes it.
class ModalCatcher : public QObject
{
public:
    ModalCatcher()
    {
        mTimer.setInterval(10);
        connect(&mTimer, &QTimer::timeout, this, [this]() {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                titles << box->windowTitle();
                texts << box->text();
                box->done(0);
            } else if (auto *msg = qobject_cast<CMsgBox *>(w)) {
                titles << msg->windowTitle();
                auto *label = msg->findChild<QLabel *>(QStringLiteral("label_Text"));
                texts << (label ? label->text() : QString());
                msg->done(0);
            }
        });
        mTimer.start();
    }

    QStringList titles;
    QStringList texts;

private:
    QTimer mTimer;
};
