/*
 * Converts between coded values and the forms the program works with: error numbers to texts,
 * answers to memory slots, grid codes to sizes and node positions, hex digits to floats. No state
 * is kept between calls.
 */
#include "customwarp/CustomWarp.h"

#include <QCoreApplication>

#include <cstring>

QString CustomWarp::withoutBrackets(QString function)
{
    return function.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
}

QString CustomWarp::tcpCmdErrorText(int error)
{
    switch (error) {
    case CommandError: return QCoreApplication::translate("CustomWarp", "Command Error");
    case UnknownCommand: return QCoreApplication::translate("CustomWarp", "Unknown Command");
    case IpEmpty: return QCoreApplication::translate("CustomWarp", "IP Empty");
    case CommandTimeout: return QCoreApplication::translate("CustomWarp", "Command Timeout");
    default: return QCoreApplication::translate("CustomWarp", "Others");
    }
}

// On false, *memory is left untouched.
bool CustomWarp::memoryOfAnswer(const QString &value, WarpSlot *memory)
{
    if (value == QLatin1String("NA")) {
        *memory = SlotOff;
        return true;
    }
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (!isNumber || number < SlotOff || number > SlotUser2)
        return false;
    *memory = WarpSlot(number);
    return true;
}

int gridSizeOfCode(int code)
{
    // Must mirror the switch in gridCodeOfSize(); 0 stands for no valid grid in both.
    static const int sizes[] = {2, 3, 5, 7, 9, 17, 33};
    return (code >= 1 && code <= 7) ? sizes[code - 1] : 0;
}

int gridCodeOfSize(int size, int limit)
{
    // Size 33 with limit 17 gives code 6; a limit that is no grid size, such as 10, gives 0 for
    // larger sizes.
    if (size > limit)
        size = limit;
    switch (size) {
    case 2: return 1;
    case 3: return 2;
    case 5: return 3;
    case 7: return 4;
    case 9: return 5;
    case 17: return 6;
    case 33: return 7;
    default: return 0;
    }
}

QVector<int> gridNodePositions(int size)
{
    // Also keeps size 1 from dividing by zero below.
    if (gridCodeOfSize(size, 33) == 0)
        return {};
    // 32 / 6 is not whole; a step of 5 would end at 30 and miss 32.
    if (size == 7)
        return {0, 5, 11, 16, 21, 26, 32};
    QVector<int> positions;
    // Size 5 steps by 8: 0, 8, 16, 24, 32.
    for (int k = 0; k <= 32; k += 32 / (size - 1))
        positions.append(k);
    return positions;
}

float hexToFloat(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 8)
        return 0.0f;
    quint32 bits = 0;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint byte = t.mid(i * 2, 2).toUInt(&ok, 16);
        if (!ok)
            return 0.0f;
        // The lowest byte comes first: "0000803F" gives 0x3F800000, which is 1.0.
        bits |= quint32(byte) << (8 * i);
    }
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
