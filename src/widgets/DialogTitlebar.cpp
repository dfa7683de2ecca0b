/*
 * The dialog needs its title bar built, wired and placed in the form's title frame. The install
 * variant changes the window flags first, then hides two buttons on the bar that the attach
 * variant returns.
 */
#include "widgets/DialogTitlebar.h"

#include "widgets/CDialog.h"
#include "widgets/CTitlebar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

CTitlebar *installDialogTitlebar(CDialog *dialog, QFrame *titleFrame)
{
    // Qt hides a widget when its window flags change, so a dialog already on screen must be shown
    // again.
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint
                           | Qt::WindowStaysOnTopHint);
    CTitlebar *titleBar = attachDialogTitlebar(dialog, titleFrame);
    titleBar->setMinButtonVisible(false);
    titleBar->setMaxButtonVisible(false);
    return titleBar;
}

CTitlebar *attachDialogTitlebar(CDialog *dialog, QFrame *titleFrame)
{
    auto *titleBar = new CTitlebar(dialog);
    dialog->installEventFilter(titleBar);
    auto *layout = new QVBoxLayout(titleFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the bar to the layout makes the title frame its parent in place of the dialog.
    layout->addWidget(titleBar);
    // The form set the window title before the bar was watching; hand it on.
    QEvent titleChange(QEvent::WindowTitleChange);
    QCoreApplication::sendEvent(dialog, &titleChange);
    return titleBar;
}

QToolButton *titlebarCloseButton(CTitlebar *titleBar)
{
    // Looked up by object name; null when no tool button under the bar has it.
    return titleBar->findChild<QToolButton *>(QStringLiteral("btnCloseWin"));
}
