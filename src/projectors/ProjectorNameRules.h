#pragma once

#include <QString>
#include <QStringList>

// Rules for the texts the projector list stores in "Projectors.csv", whose
// fields are separated by commas without quoting and whose rows end at a
// line break. Each check returns an empty text when the input is accepted,
// otherwise the message to show the user.
namespace ProjectorNameRules {

// The name of the temporary group of discovered projectors; never saved.
inline QString foundGroupName() { return QStringLiteral("Found"); }

// A group name: not empty (after trimming), not "Found" in any letter case,
// and free of ",", CR, LF and other control characters (NUL, tab, ...).
QString groupNameError(const QString &name);

// A projector name: may be empty, but free of ",", CR, LF and other control
// characters.
QString projectorNameError(const QString &name);

// Strict dotted IPv4: four decimal parts 0..255. On success the canonical
// form (no leading zeros, no blanks) is stored in *canonical.
bool parseIpv4(const QString &text, QString *canonical = nullptr);

// The address check shared by the add and edit dialogs: "Invalid IP Address."
// for text that is not an IPv4 address, "IP already exist." when the list
// holds it. On success *canonical holds the address to store.
QString addressError(const QString &text, const QStringList &taken, QString *canonical = nullptr);

} // namespace ProjectorNameRules
