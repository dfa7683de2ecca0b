#pragma once

#include <QPushButton>
#include <QString>

// The "Single View" / "Multi View" pair of a geometry page, `own` being the
// button of the page's own mode: in the base theme (2) two coloured buttons,
// the own one lit; in the others a checked own button.
inline void styleViewModeButtons(QPushButton *own, QPushButton *other, int theme)
{
    if (theme == 2) {
        own->setCheckable(false);
        other->setCheckable(false);
        own->setStyleSheet(QStringLiteral("background: #0CC9E2;"));
        other->setStyleSheet(QStringLiteral("background: #B4B4B5;"));
    } else {
        own->setCheckable(true);
        own->setChecked(true);
        other->setCheckable(false);
    }
}
