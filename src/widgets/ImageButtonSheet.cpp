/*
 * Builds a Qt style sheet text from a base rule and up to three state rules, which follow it.
 */
#include "ImageButtonSheet.h"

QString imageButtonSheet(const QString &normal, const QString &hover, const QString &pressed,
                         const QString &disabled)
{
    // An empty picture gives no rule at all, so the base rule's image stays in that state.
    const auto state = [](const char *selector, const QString &picture) {
        return picture.isEmpty() ? QString()
                                 : QStringLiteral("QToolButton:%1 {image: url(:/images/%2);}")
                                       .arg(QLatin1String(selector), picture);
    };
    return QStringLiteral("QToolButton {border: 0px;min-width: 24px;min-height: 24px;max-width: 24px;"
                          "max-height: 24px;image: url(:/images/%1);}")
               .arg(normal)
           + state("hover", hover) + state("pressed", pressed) + state("disabled", disabled);
}
