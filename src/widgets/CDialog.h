#pragma once

#include <QDialog>

// Base of the program's dialogs: a frameless window whose visible panel (the
// form's "frameRadius") floats on a see-through background with a soft drop
// shadow around it.
//
// See-through windows need a compositing window manager. Where there is none
// (a bare X11 session), the dialog is drawn opaque instead: no shadow, and the
// dynamic property "opaqueFrame" is true so that the style sheets can drop the
// transparent band around the panel and fill it with the theme colour.
//
// A dialog is never smaller than its form needs with the theme and font in
// force: a larger font makes it larger rather than cutting its rows, also
// when the font or the texts change while it is shown.
class CDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CDialog(QWidget *parent = nullptr);

    // Whether see-through top-level windows are drawn as such on this display.
    static bool translucencySupported();
    // Forces the answer of translucencySupported() (-1 goes back to detection).
    static void setTranslucencyOverride(int supported);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Raises the minimum size (never below the form's own) and the size to
    // what the layout needs now.
    void fitToLayout();

    QSize m_formMinimum;
    bool m_formMinimumKnown = false;
};
