#include "status/ErrorCodeDecoder.h"

#include <QHash>
#include <QMap>

namespace {

enum class IndexRule { Texts, Number, Empty };

struct UnitRow
{
    const char *unitText;
    IndexRule indexRule;
    int indexOffset;                 // for IndexRule::Number
    QMap<int, const char *> indexTexts; // for IndexRule::Texts
    QMap<int, const char *> kindTexts;
};

const QMap<int, const char *> kFanKinds = {
    {1, "Init Fail"},
    {2, "Fan Locked(Rotate Error)"},
    {3, "Fan Speed Error (too high or too low)"},
    {4, "Communication Fail"},
};

const QMap<int, const char *> kInitCommKinds = {
    {1, "Init Fail"},
    {2, "Communication Fail"},
};

const QHash<int, UnitRow> &unitTable()
{
    static const QHash<int, UnitRow> table = {
        {0x00, {"NoError", IndexRule::Empty, 0, {}, {}}},
        {0x01, {"Formatter/DMD", IndexRule::Texts, 0,
                {{1, "R__"}, {2, "_G_"}, {3, "RG_"}, {4, "__B"}, {5, "R_B"}, {6, "_GB"}, {7, "RGB"}},
                {{1, "Init Fail"}, {2, "DAD Fail"}, {3, "PMD Fail"}, {4, "Sequence Fail"}}}},
        {0x04, {"Laser", IndexRule::Empty, 0, {},
                {{1, "Communication Fail"}, {3, "Over Life"}, {4, "Lit Fail"}, {5, "Voltage (54V)"},
                 {6, "Color Sensor Fail"}, {7, "COlor Sensor Not Connect"}}}},
        {0x06, {"System FAN (1~16)", IndexRule::Number, 1, {}, kFanKinds}},
        {0x07, {"Blower(17~32)", IndexRule::Number, 17, {}, kFanKinds}},
        {0x08, {"Color Wheel", IndexRule::Texts, 0, {{1, "Phospher wheel"}},
                {{1, "Spin Error"}, {3, "Init Fail"}, {4, "Read Fail"}, {5, "Env Check Fail"}}}},
        {0x10, {"Thermal Sensor", IndexRule::Texts, 0,
                {{1, "Inlet Thermal Sensor"}, {3, "DMD Thermal Sensor"}, {4, "Inlet2 Thermal Sensor"}},
                {{1, "Init Error(or no detected)"}, {2, "Over Temperature"}, {3, "Not Connect"},
                 {4, "Low Temperature"}}}},
        {0x11, {"Inter Lock", IndexRule::Texts, 0, {{4, "Lens"}, {5, "Cover"}}, {{1, "Door Open"}}}},
        {0x12, {"Thermal Break", IndexRule::Texts, 0,
                {{4, "Thermal Stat1"}, {5, "Thermal Stat2"}, {6, "Thermal Stat3"}, {7, "Thermal Stat4"}},
                {{1, "Thermal break be triggered"}}}},
        {0x14, {"EEPROM", IndexRule::Texts, 0, {{0, "System EEPROM"}},
                {{1, "Read/Write Fail"}, {2, "Checksum Error"}}}},
        {0x20, {"MCU", IndexRule::Texts, 0, {{0, "Host MCU I2C"}, {1, "Host MCU SPI"}},
                {{1, "Port 0 Fail"}, {2, "Port 1 Fail"}, {3, "Port 2 Fail"}, {4, "Port 3 Fail"}}}},
        {0x21, {"Scaler", IndexRule::Empty, 0, {}, {{3, "Load OSD Fail"}}}},
        {0x22, {"Digital Receiver", IndexRule::Number, 1, {}, kInitCommKinds}},
        {0x23, {"ADC Decoder", IndexRule::Number, 1, {}, kInitCommKinds}},
        {0x26, {"TMDS Transmitter", IndexRule::Empty, 0, {}, kInitCommKinds}},
        {0x27, {"Expand GPIO", IndexRule::Number, 1, {}, kInitCommKinds}},
        {0x28, {"Warping Chip", IndexRule::Number, 1, {}, kInitCommKinds}},
        {0x29, {"FAN Driver", IndexRule::Number, 1, {}, kInitCommKinds}},
        {0x30, {"Motor Board", IndexRule::Texts, 0, {{1, "System View"}}, kInitCommKinds}},
        {0x31, {"RJ45 Board", IndexRule::Empty, 0, {}, kInitCommKinds}},
        {0x33, {"Pressure Sensor", IndexRule::Empty, 0, {}, kInitCommKinds}},
        {0x34, {"G Sensor", IndexRule::Empty, 0, {}, kInitCommKinds}},
        {0x35, {"Laser Bank", IndexRule::Number, 1, {},
                {{1, "Init Fail"}, {2, "Over Temperature"}, {3, "Not Connect"}}}},
        {0x36, {"Laser Diode", IndexRule::Number, 1, {}, {{1, "Init Fail"}, {2, "Over Temperature"}}}},
        {0x37, {"Pump", IndexRule::Texts, 0, {{0, "Water Pump"}},
                {{1, "Init Fail"}, {2, "Communication Fail"}, {3, "Speed too low"}, {4, "Speed to high"}}}},
        {0x38, {"LCU (Standby MCU)", IndexRule::Empty, 0, {}, {{1, "I2C Fail"}}}},
    };
    return table;
}

// Only hex digits make a field: a sign, a blank or a "0x" would be taken by
// QString::toInt and so turn "-611" into unit -6. A missing (empty) field is
// 0; a field with anything but hex digits is unreadable (-1), and matches no
// row of the tables.
int readHex(const QString &field)
{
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
    f.unit = readHex(code.mid(0, 2));
    f.index = readHex(code.mid(2, 1));
    f.kind = readHex(code.mid(3, 1));
    return f;
}

QString ErrorCodeDecoder::decode(const QString &code)
{
    const Fields f = parse(code);
    QString unitText, indexText, kindText;

    const auto &table = unitTable();
    const auto it = table.constFind(f.unit);
    if (it != table.constEnd()) {
        const UnitRow &row = it.value();
        unitText = QString::fromLatin1(row.unitText);
        switch (row.indexRule) {
        case IndexRule::Texts:
            indexText = QString::fromLatin1(row.indexTexts.value(f.index, ""));
            break;
        case IndexRule::Number:
            if (f.index >= 0)
                indexText = QString::number(f.index + row.indexOffset);
            break;
        case IndexRule::Empty:
            break;
        }
        kindText = QString::fromLatin1(row.kindTexts.value(f.kind, ""));
    }
    return unitText + QLatin1Char(' ') + indexText + QLatin1Char(' ') + kindText;
}
