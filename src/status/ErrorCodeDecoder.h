#pragma once

#include <QString>

// Turns a projector error code of four hexadecimal digits into a one-line
// description: "<unit> <index> <kind>". Characters 1-2 name the failing unit,
// character 3 which instance of it (or a sub-unit), character 4 the kind of
// failure. Unknown units, indexes and kinds give empty parts; both blanks are
// always present. A code without error decodes to "NoError  ".
class ErrorCodeDecoder
{
public:
    static QString decode(const QString &code);
    // The same description in the user's language (decode() stays the
    // untranslated text the program compares and logs).
    static QString decodeShown(const QString &code);

    // The three numbers read from a code: unit (characters 1-2), index
    // (character 3) and kind (character 4). A missing field is 0; a field
    // with anything but hex digits is -1, unknown like a value without a text.
    struct Fields
    {
        int unit = 0;
        int index = 0;
        int kind = 0;
    };
    static Fields parse(const QString &code);
};
