/*
 * Turns the status text stored for a projector into one small set of codes, and a code into the
 * word shown to the user. The bracketed label is first mapped from the models' differing terms to
 * a common word, then that word to a code. Text that matches nothing ends as StateOther, which is
 * displayed as "Offline".
 */
#include "projectors/ProjectorStatusCode.h"

#include <QCoreApplication>

QString projectorStateWord(int code)
{
    // Translated where the status table has always had them.
    static const char *const words[] = {QT_TRANSLATE_NOOP("TableModelStatus", "Standby"),
                                        QT_TRANSLATE_NOOP("TableModelStatus", "Warm up"),
                                        QT_TRANSLATE_NOOP("TableModelStatus", "Imaging"),
                                        QT_TRANSLATE_NOOP("TableModelStatus", "Cooling"),
                                        QT_TRANSLATE_NOOP("TableModelStatus", "Error")};
    // The code is the index into words, so the table must keep the order of the enum from 0 to 4.
    const char *word = code >= StateStandby && code <= StateError ? words[code]
                                                                   : QT_TRANSLATE_NOOP("TableModelStatus", "Offline");
    return QCoreApplication::translate("TableModelStatus", word);
}

int projectorStatusCodeFromValue(const QString &storedValue)
{
    QString word = QStringLiteral("Offline");
    const int open = storedValue.indexOf(QLatin1Char('['));
    const int close = storedValue.indexOf(QLatin1Char(']'));
    // The number before the bracket is not used: "2 [Power On]" gives "Power On", then "Imaging",
    // then code 2. Without a bracket pair the word stays "Offline" and the result is StateOther.
    if (open >= 0 && close > open)
        word = storedValue.mid(open + 1, close - open - 1).trimmed();

    // Different models name the same states differently.
    // The shipped catalogues label the states "Warming Up", "Power On" and
    // "Cooling Down".
    if (word == QLatin1String("Active") || word == QLatin1String("Power On"))
        word = QStringLiteral("Imaging");
    else if (word == QLatin1String("Power Up") || word == QLatin1String("Warming")
             || word == QLatin1String("Warming Up"))
        word = QStringLiteral("Warm up");
    else if (word == QLatin1String("Cooling Down"))
        word = QStringLiteral("Cooling");
    else if (word == QLatin1String("Reset"))
        word = QStringLiteral("Standby");
    else if (word == QLatin1String("Warning") || word == QLatin1String("Failure"))
        word = QStringLiteral("Error");

    if (word == QLatin1String("Standby"))
        return StateStandby;
    // Only this state is compared without regard to letter case; the other words must match
    // exactly.
    const QString lower = word.toLower();
    if (lower == QLatin1String("warm up") || lower == QLatin1String("warmup"))
        return StateWarmUp;
    if (word == QLatin1String("Imaging"))
        return StateImaging;
    if (word == QLatin1String("Cooling"))
        return StateCooling;
    if (word == QLatin1String("Error"))
        return StateError;
    return StateOther;
}
