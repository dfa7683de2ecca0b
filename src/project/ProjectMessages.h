#pragma once

#include <QMessageBox>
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
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Shows the box modally with parent as its parent; returns the standard
// button pressed (0 when the box was closed otherwise).
int showProjectMessage(QWidget *parent, const ProjectMessage &message);

// Replaces the box by a function, for tests that drive the dialogs without a
// user; an empty function restores the box.
using ProjectMessageHandler = std::function<int(QWidget *, const ProjectMessage &)>;
void setProjectMessageHandler(const ProjectMessageHandler &handler);
