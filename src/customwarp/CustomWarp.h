#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// Types and codes shared by the custom warp editor, its panel and the views
// that hold them.
namespace CustomWarp {

// The projector's warp memory a command or file refers to; the values are the
// indexes of the panel's memory box.
enum WarpSlot { SlotOff = 0, SlotUser1 = 1, SlotUser2 = 2 };

// Kind of a failed projector command.
enum TcpCmdError { CommandError = 0, UnknownCommand = 1, IpEmpty = 2, CommandTimeout = 3, Others = 4 };

// A catalogue function name without its brackets ("(Custom Warp)" -> "Custom Warp").
QString withoutBrackets(QString function);

// The text printed for a command error ("Others" for any unknown value), translated.
QString tcpCmdErrorText(int error);

// The memory a projector's answer to the memory query names: "NA" (no value)
// stands for Off, a whole number 0 .. 2 for that memory. Anything else names
// no memory: false, *memory unchanged.
bool memoryOfAnswer(const QString &value, WarpSlot *memory);

} // namespace CustomWarp

Q_DECLARE_METATYPE(CustomWarp::WarpSlot)
Q_DECLARE_METATYPE(CustomWarp::TcpCmdError)

// Every new editor, scene, widget and preview starts with this grid.
constexpr int defaultWarpGridColumns = 3;
constexpr int defaultWarpGridRows = 3;

// Grid size code 1 ... 7 of the projector to the size 2, 3, 5, 7, 9, 17, 33;
// anything else gives 0.
int gridSizeOfCode(int code);
// Size (capped at limit first) to its code; sizes that are none of the seven give 0.
int gridCodeOfSize(int size, int limit);
// Rows (and columns) of the 33 x 33 node table that carry the control nodes
// of an n x n grid: every (32 / (n - 1))-th, or 0, 5, 11, 16, 21, 26, 32 for
// 7; empty for a size that is none of the seven.
QVector<int> gridNodePositions(int size);

// Eight hexadecimal digits as the bytes of a 32-bit IEEE float, the first two
// digits being the least significant byte. Text that is not eight hex digits gives 0.
float hexToFloat(const QString &text);
