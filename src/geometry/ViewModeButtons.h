#pragma once

#include <QPushButton>
#include <QString>

// The "Single View" / "Multi View" pair of a single-projector geometry page:
// in the usual theme (2) two coloured buttons, in the others a checked
// "Single View".
inline void styleViewModeButtons(QPushButton *single, QPushButton *multi, int theme)
{
    if (theme == 2) {
        single->setCheckable(false);
        multi->setCheckable(false);
        single->setStyleSheet(QStringLiteral("background: #0CC9E2;"));
        multi->setStyleSheet(QStringLiteral("background: #B4B4B5;"));
    } else {
        single->setCheckable(true);
        single->setChecked(true);
        multi->setCheckable(false);
    }
}
