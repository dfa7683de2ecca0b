/*
 * Checks the texts that ErrorCodeDecoder::decode gives for projector error codes. A code is read
 * as four hex digits: two for the unit, one for the index within it and one for the kind of error.
 * The data function lists codes with the three texts expected, and the test function runs once per
 * row, joins the texts and compares them with the decoder's answer. Rows share no state, so their
 * order is free.
 */
#include <QtTest>

#include "status/ErrorCodeDecoder.h"

class TestErrorCodeDecoder : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with decode() by the _data suffix; renaming one without the other leaves
    // the test without its rows.
    void decode_data();
    void decode();
};

void TestErrorCodeDecoder::decode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("kind");

    QTest::newRow("no error") << "0000" << "NoError" << "" << "";
    QTest::newRow("empty code reads as 0000") << "" << "NoError" << "" << "";
    // Unit 00 settles the answer alone: index 3 and kind 7 leave no text.
    QTest::newRow("no error ignores index and kind") << "0037" << "NoError" << "" << "";
    QTest::newRow("laser without kind") << "0400" << "Laser" << "" << "";
    QTest::newRow("laser kind gap") << "0402" << "Laser" << "" << "";
    // The comparison is exact, capitals included, so a respelling in the decoder has to be
    // repeated here.
    QTest::newRow("laser colour sensor spelling") << "0407" << "Laser" << "" << "COlor Sensor Not Connect";
    // Index digits start at 0 but fans at 1: digit 1 gives fan 2, and F (15) gives 16 in the next
    // row.
    QTest::newRow("system fan counts from 1") << "0611" << "System FAN (1~16)" << "2" << "Init Fail";
    QTest::newRow("system fan last") << "06F4" << "System FAN (1~16)" << "16" << "Communication Fail";
    // The same digit with another base: F is 15, and 15 + 17 = 32.
    QTest::newRow("blower counts from 17") << "07F2" << "Blower(17~32)" << "32" << "Fan Locked(Rotate Error)";
    QTest::newRow("blower first") << "0703" << "Blower(17~32)" << "17" << "Fan Speed Error (too high or too low)";
    // Here the index is a set of colour bits, not a number: 7 has three bits set and names three
    // colours, 5 has two and leaves a gap in the middle.
    QTest::newRow("dmd rgb mask") << "0174" << "Formatter/DMD" << "RGB" << "Sequence Fail";
    QTest::newRow("dmd red blue") << "0152" << "Formatter/DMD" << "R_B" << "DAD Fail";
    QTest::newRow("dmd index 8 is no mask") << "0180" << "Formatter/DMD" << "" << "";
    QTest::newRow("colour wheel kind gap") << "0812" << "Color Wheel" << "Phospher wheel" << "";
    QTest::newRow("thermal sensor index gap") << "1022" << "Thermal Sensor" << "" << "Over Temperature";
    QTest::newRow("thermal sensor inlet2") << "1044" << "Thermal Sensor" << "Inlet2 Thermal Sensor" << "Low Temperature";
    QTest::newRow("inter lock cover") << "1151" << "Inter Lock" << "Cover" << "Door Open";
    QTest::newRow("thermal break") << "1271" << "Thermal Break" << "Thermal Stat4" << "Thermal break be triggered";
    QTest::newRow("eeprom read") << "1401" << "EEPROM" << "System EEPROM" << "Read/Write Fail";
    QTest::newRow("eeprom index gap") << "1412" << "EEPROM" << "" << "Checksum Error";
    // Port numbers run one below the kind digit: 1 is port 0, 4 is port 3.
    QTest::newRow("mcu i2c") << "2001" << "MCU" << "Host MCU I2C" << "Port 0 Fail";
    QTest::newRow("mcu spi") << "2014" << "MCU" << "Host MCU SPI" << "Port 3 Fail";
    QTest::newRow("scaler") << "2103" << "Scaler" << "" << "Load OSD Fail";
    QTest::newRow("digital receiver") << "2202" << "Digital Receiver" << "1" << "Communication Fail";
    QTest::newRow("adc decoder") << "2331" << "ADC Decoder" << "4" << "Init Fail";
    QTest::newRow("tmds index always empty") << "2651" << "TMDS Transmitter" << "" << "Init Fail";
    QTest::newRow("expand gpio") << "2702" << "Expand GPIO" << "1" << "Communication Fail";
    QTest::newRow("warping chip") << "2811" << "Warping Chip" << "2" << "Init Fail";
    QTest::newRow("fan driver") << "29F2" << "FAN Driver" << "16" << "Communication Fail";
    QTest::newRow("motor board") << "3011" << "Motor Board" << "System View" << "Init Fail";
    QTest::newRow("rj45") << "3102" << "RJ45 Board" << "" << "Communication Fail";
    QTest::newRow("pressure sensor") << "3301" << "Pressure Sensor" << "" << "Init Fail";
    QTest::newRow("g sensor") << "3402" << "G Sensor" << "" << "Communication Fail";
    QTest::newRow("laser bank") << "3523" << "Laser Bank" << "3" << "Not Connect";
    QTest::newRow("laser diode kind gap") << "3603" << "Laser Diode" << "1" << "";
    QTest::newRow("pump spelling") << "3704" << "Pump" << "Water Pump" << "Speed to high";
    QTest::newRow("lcu") << "3801" << "LCU (Standby MCU)" << "" << "I2C Fail";
    QTest::newRow("unit 3A not in table") << "3A01" << "" << "" << "";
    QTest::newRow("unit FF not in table") << "FF00" << "" << "" << "";
    QTest::newRow("unit 02 gap") << "0211" << "" << "" << "";
    QTest::newRow("negative unit") << "-101" << "" << "" << "";
    QTest::newRow("one character") << "1" << "Formatter/DMD" << "" << "";
    // A missing index reads as 0, giving the same text as "1401".
    QTest::newRow("two characters") << "14" << "EEPROM" << "System EEPROM" << "";
    QTest::newRow("unit not hex is unknown") << "ZZ11" << "" << "" << "";
    // Digits that are present but unreadable do not fall back to 0, unlike missing ones.
    QTest::newRow("index and kind not hex are unknown") << "14XY" << "EEPROM" << "" << "";
    QTest::newRow("lower case") << "0a11" << "" << "" << "";
    QTest::newRow("lower case digits decode") << "07f2" << "Blower(17~32)" << "32" << "Fan Locked(Rotate Error)";
    QTest::newRow("sign in the unit is unknown") << "-611" << "" << "" << "";
    // QString::toInt would take "+6" or " 6" as 6, so a plain conversion is not enough to pass
    // this row and the next.
    QTest::newRow("plus in the unit") << "+611" << "" << "" << "";
    QTest::newRow("blank in the unit") << " 611" << "" << "" << "";
    // An unreadable index blanks only its own text; the kind after it is still decoded.
    QTest::newRow("sign as index") << "06-1" << "System FAN (1~16)" << "" << "Init Fail";
    QTest::newRow("sign as kind") << "061-" << "System FAN (1~16)" << "2" << "";
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("0٦11") << "" << "" << "";
    QTest::newRow("characters after the fourth ignored") << "140199" << "EEPROM" << "System EEPROM" << "Read/Write Fail";
}

void TestErrorCodeDecoder::decode()
{
    QFETCH(QString, code);
    QFETCH(QString, unit);
    QFETCH(QString, index);
    QFETCH(QString, kind);
    // Both separators stay when a part is empty: "0400" must give "Laser" followed by two blanks,
    // and an unknown unit two blanks alone.
    QCOMPARE(ErrorCodeDecoder::decode(code), unit + ' ' + index + ' ' + kind);
}

QTEST_APPLESS_MAIN(TestErrorCodeDecoder)
#include "tst_errorcodedecoder.moc"
