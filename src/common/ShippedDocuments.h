#pragma once

#include <QString>

// The documents the program carries in its "doc" folder (the build copies
// them there from data/doc): the user guide that Help opens and the release
// notes the About box links to.
namespace ShippedDocuments {

QString userGuidePath();
QString releaseNotesPath();

// Hands the document at `path` to the desktop's viewer. The reason it could
// not be shown, in words for the user; "" once it was handed on.
QString open(const QString &path);

} // namespace ShippedDocuments
