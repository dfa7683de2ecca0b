/*
 * Splits the caption text into rows that fill an ordered list for display and a map for lookup by
 * object name, each with its own filter.
 */
#include "catalogue/captiontable.h"

#include <QStringList>

namespace Catalogue {

void parseCaptionTable(const QString &table, WidgetFuncMap *objectName2FuncName,
                       ReadableSettings *readableSettings)
{
    objectName2FuncName->clear();
    readableSettings->clear();
    const QStringList lines = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(','));
        const QString name = parts.value(0).simplified();
        const QString text = parts.value(1).simplified();
        // Only a row without an object name is skipped; one without a text is kept with an empty
        // one.
        if (name.isEmpty())
            continue;
        const QString lower = name.toLower();
        if (!lower.contains(QLatin1String("pushbutton")) && !lower.contains(QLatin1String("private")))
            readableSettings->append(qMakePair(name, text));
        // Category rows stay in the list but not in the map. A repeated name keeps its last text
        // in the map and all its rows in the list.
        if (!name.contains(QLatin1String("Category_")))
            objectName2FuncName->insert(name, text);
    }
}

QString functionNameForObject(const WidgetFuncMap &map, const QString &objectName)
{
    QString function = map.value(objectName);
    // Removes every parenthesis, not just the outer pair: "(Color Mode)" becomes "Color Mode".
    function.remove(QLatin1Char('('));
    function.remove(QLatin1Char(')'));
    return function;
}

} // namespace Catalogue
