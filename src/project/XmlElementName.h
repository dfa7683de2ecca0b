#pragma once

#include <QString>

// Category, item and entry names chosen by callers become element names of the
// project file. Not every text is a valid element name ("3D", "A/B", "x&y"), so
// names go through this reversible mapping on their way into the file:
// - a name that is already a valid element name is kept unchanged, so files
//   written before the mapping existed read as they always did;
// - every character that may not stand at its place becomes "_xHHHH_" (its
//   UTF-16 code unit in four upper-case hex digits);
// - a "_" that would otherwise read back as the start of such an escape is
//   itself written as "_x005F_".
// decode(encode(s)) == s for every non-empty text; the empty text has no
// element name (encode returns an empty text, which callers must not store).
// The stream reader takes names of at most MaxLength characters; a document
// with a longer one is refused when it is written (a name of more than 585
// characters may encode that long).
namespace XmlElementName {

constexpr int MaxLength = 4096;

QString encode(const QString &name);
QString decode(const QString &elementName);

// True when the text is an element name this codec writes unchanged.
bool isPlainName(const QString &name);

} // namespace XmlElementName
