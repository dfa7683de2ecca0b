#pragma once

#include <QString>
#include <QStringList>

// The preview picture of a test pattern, chosen by the pattern's name.
namespace TestPatternPreview {

// The resource path of the picture for a pattern name (letter case
// ignored); empty when the name names no picture ("Off").
QString pictureFor(const QString &patternName);

// The untranslated names of the panels' own pattern items, in item order.
const QStringList &fixedPatternNames();

} // namespace TestPatternPreview
