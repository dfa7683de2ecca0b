#pragma once

#include <QString>

// Style sheet of a borderless 24 x 24 tool button drawn by pictures of the
// resource folder ":/images/": normal, hover, pressed and disabled (a state
// whose picture is empty keeps the normal one).
QString imageButtonSheet(const QString &normal, const QString &hover, const QString &pressed,
                         const QString &disabled);
