#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace Catalogue {

// Control object name -> function text in parentheses ("(Brightness)"), or
// the category name for the opening row of a category block.
using WidgetFuncMap = QMap<QString, QString>;
// The caption table's rows in order, without push buttons and "private" rows.
using ReadableSettings = QList<QPair<QString, QString>>;

// The built-in caption table: one "objectName, text" pair per line.
const char *captionTableText();

// Parses a caption table into the two structures. Both are cleared first.
// A line without a comma gives an empty text.
void parseCaptionTable(const QString &table, WidgetFuncMap *objectName2FuncName,
                       ReadableSettings *readableSettings);

// The function name a control stands for, without parentheses; empty when the
// object name is not in the map. Never inserts into the map.
QString functionNameForObject(const WidgetFuncMap &map, const QString &objectName);

} // namespace Catalogue
