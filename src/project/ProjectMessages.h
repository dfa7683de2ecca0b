#pragma once

#include <QMessageBox>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// The message boxes of the project dialogs go through this one function, so
// that tests can answer them. The buttons are given as QMessageBox values,
// which are the same numbers as those of QDialogButtonBox.
struct ProjectMessage
{
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    bool centred = false; // text and buttons centred
    // With an icon the message is the toolkit's message box with that icon;
    // without one the program's own box at `size`.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QSize size = QSize(400, 200);
};

// Shows the box modally with parent as its parent; returns the standard
// button pressed (0 when the box was closed otherwise).
int showProjectMessage(QWidget *parent, const ProjectMessage &message);

// Replaces the box by a function, for tests that drive the dialogs without a
// user; an empty function restores the box.
using ProjectMessageHandler = std::function<int(QWidget *, const ProjectMessage &)>;
void setProjectMessageHandler(const ProjectMessageHandler &handler);
