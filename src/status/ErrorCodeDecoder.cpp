/*
 * Decodes a projector error code by splitting it into three hexadecimal fields and looking their
 * texts up in a static table keyed by unit. Both public functions run the same path, parse() and
 * then describe(), and differ only in the text function they hand over: one returns the table's
 * source text, the other its translation. For example, "3512" gives unit 0x35, index 1 and kind 2,
 * which reads "Laser Bank 2 Over Temperature". Fields that cannot be read become -1, a key the
 * table never uses, so they end up as empty parts instead of errors.
 */
#include "status/ErrorCodeDecoder.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>

#include <functional>

namespace {

// How the index digit is shown: Texts looks it up in the row, Number prints it plus the row's
// offset, and Empty shows nothing whatever the digit is.
enum class IndexRule { Texts, Number, Empty };

// One unit's texts. The pointers refer to string literals, so rows can be copied freely and own no
// text. The literals stay untranslated here; QT_TRANSLATE_NOOP only marks them for the translation
// tools, and its context must match the one decodeShown() passes to translate().
struct UnitRow
{
    const char *unitText;
    IndexRule indexRule;
    // Added to the digit to get the number shown. With offset 17 the blower digits 0 to F become
    // 17 to 32; with offset 1 the system fan digits become 1 to 16.
    int indexOffset;                 // for IndexRule::Number
    QMap<int, const char *> indexTexts; // for IndexRule::Texts
    QMap<int, const char *> kindTexts;
};

// Shared by the system fan and blower rows. The same digit means different things in different
// maps: 2 is a locked fan here but a communication failure in kInitCommKinds, so the two cannot be
// exchanged.
const QMap<int, const char *> kFanKinds = {
    {1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Init Fail")},
    {2, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Fan Locked(Rotate Error)")},
    {3, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Fan Speed Error (too high or too low)")},
    {4, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Communication Fail")},
};

// Shared by the units that report only these two failures, from the digital receiver (0x22) to the
// G sensor (0x34).
const QMap<int, const char *> kInitCommKinds = {
    {1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Init Fail")},
    {2, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Communication Fail")},
};

// The table is built once, on the first call, and copies the two shared kind maps into its rows.
// That first call must therefore come after this file's globals are initialised. Keys are written
// in hex to match the first two characters of a code. No kind map has an entry for 0, so kind 0
// shows as an empty part.
const QHash<int, UnitRow> &unitTable()
{
    static const QHash<int, UnitRow> table = {
        {0x00, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "NoError"), IndexRule::Empty, 0, {}, {}}},
        {0x01, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Formatter/DMD"), IndexRule::Texts, 0,
                {{1, "R__"}, {2, "_G_"}, {3, "RG_"}, {4, "__B"}, {5, "R_B"}, {6, "_GB"}, {7, "RGB"}},
                {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Init Fail")}, {2, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "DAD Fail")}, {3, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "PMD Fail")}, {4, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Sequence Fail")}}}},
        {0x04, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Laser"), IndexRule::Empty, 0, {},
                {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Communication Fail")}, {3, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Over Life")}, {4, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Lit Fail")}, {5, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Voltage (54V)")},
                 {6, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Color Sensor Fail")}, {7, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "COlor Sensor Not Connect")}}}},
        {0x06, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "System FAN (1~16)"), IndexRule::Number, 1, {}, kFanKinds}},
        {0x07, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Blower(17~32)"), IndexRule::Number, 17, {}, kFanKinds}},
        {0x08, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Color Wheel"), IndexRule::Texts, 0, {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Phospher wheel")}},
                {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Spin Error")}, {3, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Init Fail")}, {4, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Read Fail")}, {5, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Env Check Fail")}}}},
        {0x10, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Thermal Sensor"), IndexRule::Texts, 0,
                {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Inlet Thermal Sensor")}, {3, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "DMD Thermal Sensor")}, {4, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Inlet2 Thermal Sensor")}},
                {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Init Error(or no detected)")}, {2, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Over Temperature")}, {3, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Not Connect")},
                 {4, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Low Temperature")}}}},
        {0x11, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Inter Lock"), IndexRule::Texts, 0, {{4, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Lens")}, {5, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Cover")}}, {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Door Open")}}}},
        {0x12, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Thermal Break"), IndexRule::Texts, 0,
                {{4, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Thermal Stat1")}, {5, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Thermal Stat2")}, {6, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Thermal Stat3")}, {7, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Thermal Stat4")}},
                {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Thermal break be triggered")}}}},
        {0x14, {"EEPROM", IndexRule::Texts, 0, {{0, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "System EEPROM")}},
                {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Read/Write Fail")}, {2, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Checksum Error")}}}},
        {0x20, {"MCU", IndexRule::Texts, 0, {{0, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Host MCU I2C")}, {1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Host MCU SPI")}},
                {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Port 0 Fail")}, {2, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Port 1 Fail")}, {3, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Port 2 Fail")}, {4, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Port 3 Fail")}}}},
        {0x21, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Scaler"), IndexRule::Empty, 0, {}, {{3, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Load OSD Fail")}}}},
        {0x22, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Digital Receiver"), IndexRule::Number, 1, {}, kInitCommKinds}},
        {0x23, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "ADC Decoder"), IndexRule::Number, 1, {}, kInitCommKinds}},
        {0x26, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "TMDS Transmitter"), IndexRule::Empty, 0, {}, kInitCommKinds}},
        {0x27, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Expand GPIO"), IndexRule::Number, 1, {}, kInitCommKinds}},
        {0x28, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Warping Chip"), IndexRule::Number, 1, {}, kInitCommKinds}},
        {0x29, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "FAN Driver"), IndexRule::Number, 1, {}, kInitCommKinds}},
        {0x30, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Motor Board"), IndexRule::Texts, 0, {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "System View")}}, kInitCommKinds}},
        {0x31, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "RJ45 Board"), IndexRule::Empty, 0, {}, kInitCommKinds}},
        {0x33, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Pressure Sensor"), IndexRule::Empty, 0, {}, kInitCommKinds}},
        {0x34, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "G Sensor"), IndexRule::Empty, 0, {}, kInitCommKinds}},
        {0x35, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Laser Bank"), IndexRule::Number, 1, {},
                {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Init Fail")}, {2, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Over Temperature")}, {3, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Not Connect")}}}},
        {0x36, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Laser Diode"), IndexRule::Number, 1, {}, {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Init Fail")}, {2, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Over Temperature")}}}},
        {0x37, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Pump"), IndexRule::Texts, 0, {{0, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Water Pump")}},
                {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Init Fail")}, {2, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Communication Fail")}, {3, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Speed too low")}, {4, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "Speed to high")}}}},
        {0x38, {QT_TRANSLATE_NOOP("ErrorCodeDecoder", "LCU (Standby MCU)"), IndexRule::Empty, 0, {}, {{1, QT_TRANSLATE_NOOP("ErrorCodeDecoder", "I2C Fail")}}}},
    };
    return table;
}

// Only hex digits make a field: a sign, a blank or a "0x" would be taken by
// QString::toInt and so turn "-611" into unit -6. A missing (empty) field is
// 0; a field with anything but hex digits is unreadable (-1), and matches no
// row of the tables.
int readHex(const QString &field)
{
    // An empty field skips the loop and stays 0. Otherwise each digit shifts the value by one hex
    // place: "35" gives 3, then 3 * 16 + 5 = 53, which is 0x35. Callers pass at most two
    // characters, so the result stays within 255.
    int value = 0;
    for (const QChar c : field) {
        const ushort u = c.unicode();
        const int digit = (u >= '0' && u <= '9')   ? u - '0'
                          : (u >= 'a' && u <= 'f') ? u - 'a' + 10
                          : (u >= 'A' && u <= 'F') ? u - 'A' + 10
                                                   : -1;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

ErrorCodeDecoder::Fields ErrorCodeDecoder::parse(const QString &code)
{
    Fields f;
    // mid() returns an empty string past the end, so a short code needs no length check: "06"
    // gives unit 6 with index and kind 0. Characters after the fourth are ignored.
    f.unit = readHex(code.mid(0, 2));
    f.index = readHex(code.mid(2, 1));
    f.kind = readHex(code.mid(3, 1));
    return f;
}

namespace {

// "unit index kind", each text given by `text` (empty for a missing one).
QString describe(const ErrorCodeDecoder::Fields &f, const std::function<QString(const char *)> &text)
{
    const auto &table = unitTable();
    const auto it = table.constFind(f.unit);
    // An unknown or unreadable unit keeps the two separating blanks, so the result has the same
    // layout as a known unit with empty parts.
    if (it == table.constEnd())
        return QStringLiteral("  ");
    const UnitRow &row = it.value();
    QString indexText;
    switch (row.indexRule) {
    case IndexRule::Texts:
        // The default "" hands the text function a valid empty string for an index without an
        // entry; the map's own default would be a null pointer.
        indexText = text(row.indexTexts.value(f.index, ""));
        break;
    case IndexRule::Number:
        // An unreadable index is -1 and must stay blank. Without this test the offset would turn
        // it into a believable number: 0 for offset 1, or 16 for the blowers.
        if (f.index >= 0)
            indexText = QString::number(f.index + row.indexOffset);
        break;
    case IndexRule::Empty:
        break;
    }
    return text(row.unitText) + QLatin1Char(' ') + indexText + QLatin1Char(' ')
           + text(row.kindTexts.value(f.kind, ""));
}

} // namespace

QString ErrorCodeDecoder::decode(const QString &code)
{
    // The source texts are plain ASCII, so Latin-1 conversion keeps them exactly. The result does
    // not depend on the installed language, which makes it fit for comparing.
    return describe(parse(code), [](const char *text) { return QString::fromLatin1(text); });
}

QString ErrorCodeDecoder::decodeShown(const QString &code)
{
    return describe(parse(code), [](const char *text) {
        // Missing texts arrive as "" and become an empty string without a translation lookup. For
        // a text the loaded translations do not hold, translate() returns the source text, so the
        // part is still shown in English.
        return text && *text ? QCoreApplication::translate("ErrorCodeDecoder", text) : QString();
    });
}
