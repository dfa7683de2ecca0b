/*
 * Supplies the status table's fixed data and a few text rules as free functions that keep no
 * changeable state: each call builds its result anew from literals or constant tables. The header
 * and width lists are positional, so their entries must stay in the order of the Column enum.
 * Header texts pass through three steps, from source text to translation to the export variant.
 * The function-name lists are turned into query commands elsewhere, by StatusCheckCycle among
 * others, and columnForFunction leads such a name to its table column.
 */
#include "status/StatusColumns.h"

#include "status/ErrorCodeDecoder.h"

#include <QCoreApplication>

namespace StatusColumns {

QStringList headerSourceTexts()
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and returns it unchanged; the
    // two plain literals must match the columns that isHeaderTranslated excludes.
    return {
        QT_TRANSLATE_NOOP("MainWindow", "IP Address"),
        QT_TRANSLATE_NOOP("MainWindow", "Name"),
        QT_TRANSLATE_NOOP("MainWindow", "Model Name"),
        QT_TRANSLATE_NOOP("MainWindow", "Serial Number"),
        QT_TRANSLATE_NOOP("MainWindow", "Status"),
        QT_TRANSLATE_NOOP("MainWindow", "Status"),
        QT_TRANSLATE_NOOP("MainWindow", "Error"),
        QT_TRANSLATE_NOOP("MainWindow", "Error"),
        QT_TRANSLATE_NOOP("MainWindow", "Light Hours 1"),
        QT_TRANSLATE_NOOP("MainWindow", "Light Hours 2"),
        QT_TRANSLATE_NOOP("MainWindow", "Filter Hours"),
        QStringLiteral("LIFE"),
        QStringLiteral("LightSources"),
        QT_TRANSLATE_NOOP("MainWindow", "Input"),
        QT_TRANSLATE_NOOP("MainWindow", "Signal"),
    };
}

bool isHeaderTranslated(int column)
{
    return column != Life && column != LightSources;
}

QStringList headerTexts()
{
    QStringList texts = headerSourceTexts();
    for (int i = 0; i < texts.size(); ++i) {
        // The source text itself is the lookup key, and translate returns it unchanged when no
        // translation is found.
        if (isHeaderTranslated(i))
            texts[i] = QCoreApplication::translate("MainWindow", texts.at(i).toUtf8().constData());
    }
    return texts;
}

QStringList exportHeaderTexts()
{
    QStringList texts = headerTexts();
    // Only the raw columns 4 and 6 are renamed; their neighbours 5 and 7 keep "Status" and
    // "Error".
    texts[StatusRaw] = QCoreApplication::translate("MainWindow", "Status Code");
    texts[ErrorCode] = QCoreApplication::translate("MainWindow", "Error Code");
    return texts;
}

QVector<int> initialWidths()
{
    // One entry per column, 15 in all: StatusRaw (4) and columns 9 to 13 start at 0, while
    // ErrorCode has 32 although it also starts hidden.
    return {120, 180, 180, 150, 0, 135, 32, 100, 120, 0, 0, 0, 0, 0, 120};
}

QVector<int> initiallyHiddenColumns()
{
    return {ErrorCode, Life, LightSources};
}

QVector<int> fixedSizeColumns()
{
    return {StatusRaw, StatusWord};
}

QVector<OptionalColumn> optionalColumns()
{
    return {
        {"actionStatus_Model", QT_TRANSLATE_NOOP("MainWindow", "Model Name"), "Status_Model", ModelName, true},
        {"actionStatus_Serial", QT_TRANSLATE_NOOP("MainWindow", "Serial Number"), "Status_Serial", SerialNumber, true},
        {"actionStatus_Light1", QT_TRANSLATE_NOOP("MainWindow", "Light Hours 1"), "Status_Light1", LightHours1, true},
        {"actionStatus_Light2", QT_TRANSLATE_NOOP("MainWindow", "Light Hours 2"), "Status_Light2", LightHours2, false},
        {"actionStatus_Filter", QT_TRANSLATE_NOOP("MainWindow", "Filter Hours"), "Status_Filter", FilterHours, false},
        {"actionStatus_Input", QT_TRANSLATE_NOOP("MainWindow", "Input"), "Status_Input", Input, false},
        {"actionStatus_Signal", QT_TRANSLATE_NOOP("MainWindow", "Signal"), "Status_Signal", Signal, true},
    };
}

int columnForActionName(const QString &objectName)
{
    static const struct { const char *word; int column; } rules[] = {
        {"Model", ModelName}, {"Serial", SerialNumber}, {"Light1", LightHours1},
        {"Light2", LightHours2}, {"Filter", FilterHours}, {"Input", Input}, {"Signal", Signal},
    };
    // The first match in table order wins, so a name holding both "Model" and "Input" gives
    // ModelName.
    for (const auto &rule : rules) {
        if (objectName.contains(QLatin1String(rule.word), Qt::CaseSensitive))
            return rule.column;
    }
    return -1;
}

int columnForFunction(const QString &functionName)
{
    // Names must match exactly. "Total Hours" and "Lamp1 Hours" share LightHours1, and queried
    // functions without a column, such as "Shutter", give -1.
    static const struct { const char *name; int column; } map[] = {
        {"Model Name", ModelName},     {"Serial Number", SerialNumber},
        {"Projector Status", StatusRaw}, {"Error Code", ErrorCode},
        {"Total Hours", LightHours1},  {"Lamp1 Hours", LightHours1},
        {"Lamp2 Hours", LightHours2},  {"Filter Hours", FilterHours},
        {"Active Source", Input},      {"Signal Format", Signal},
    };
    for (const auto &entry : map) {
        if (functionName == QLatin1String(entry.name))
            return entry.column;
    }
    return -1;
}

QStringList fullCheckFunctions()
{
    return {"Model Name", "Serial Number", "Projector Status", "Error Code", "Total Hours",
            "Input Select", "Active Source", "Signal Format", "Lamp1 Hours", "Lamp2 Hours",
            "Filter Hours", "Shutter", "Light Power", "Custom PowerLevel", "Test Pattern"};
}

QStringList refreshQueryFunctions()
{
    return {"Error Code", "Input Select", "Signal Format"};
}

QStringList pollingAllFunctions()
{
    return {"Model Name", "Serial Number", "Error Code", "Total Hours", "Signal Format"};
}

QStringList pollingExtFunctions()
{
    return pollingAllFunctions() << QStringLiteral("Smooth Picture");
}

QStringList refreshBatch(const QStringList &commands, const QStringList &fallback)
{
    // The fallback replaces only a list with no entries; a list holding just empty strings is kept
    // and ends up as the model query below.
    const QStringList &source = commands.isEmpty() ? fallback : commands;
    QStringList batch;
    for (const QString &cmd : source) {
        if (!cmd.isEmpty())
            batch << cmd;
    }
    if (batch.isEmpty())
        batch << QStringLiteral("op model ?");
    // The size is tested once, before anything is appended. An empty batch, just filled with "op
    // model ?", also enters here and leaves as "op model ?", "op model ?", "op status ?"; two or
    // more commands go out unchanged.
    if (batch.size() == 1) {
        if (batch.first().contains(QLatin1String("model"), Qt::CaseSensitive))
            batch << QStringLiteral("op model ?");
        batch << QStringLiteral("op status ?");
    }
    return batch;
}

QString errorDescriptionForTable(const QString &description)
{
    if (description.contains(QLatin1String("NoError")))
        return QStringLiteral("- - -");
    return description;
}

ErrorBoxDisplay errorBoxDisplay(const QString &enteredCode)
{
    // Only the first two characters count, so a lone "0" goes to the decoder.
    if (enteredCode.isEmpty() || enteredCode.startsWith(QLatin1String("00")))
        return {QStringLiteral("- - -"), QStringLiteral("QLabel {color: #A3E357; }")};
    return {ErrorCodeDecoder::decodeShown(enteredCode), QStringLiteral("QLabel {color: #FF2D2D; }")};
}

} // namespace StatusColumns
