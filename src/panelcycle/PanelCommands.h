#pragma once

#include <QString>
#include <QStringList>

// The texts of the panels' command cycle and the rules that classify their
// controls by object name. Free of widgets.
namespace PanelCommands {

// "op KEY = VALUE"; empty when the key or the value is empty, so that a
// control whose function the projector lacks never sends a broken line.
QString setCommand(const QString &key, const QString &value);
// The same with another leading than "op " ("LEADING KEY = VALUE").
QString setCommand(const QString &leading, const QString &key, const QString &value);
QString setCommand(const QString &key, int value);
// "op KEY"; empty without a key.
QString actionCommand(const QString &key);
// "op KEY ?"; empty without a key.
QString readCommand(const QString &key);
// "op status ?".
QString statusCommand();

// A gain shown in units (0.64) goes out in thousandths, written in the
// shorter of fixed and exponent notation with at most 6 significant digits
// ("640"). The inverse turns a stored thousandths text back into units.
QString gainValueText(double units);

// One reply line: "OP KEY = VALUE" gives the key and the value (the value up
// to its first carriage return, white space simplified); other replies
// ("Unknown Command", "nack ...") carry no key. "ack KEY = VALUE" and
// "ack ADDRESS.KEY = VALUE" (the answers to the leadings "*" and
// "&ADDRESS.") give the key without the address.
struct Reply
{
    bool hasValue = false; // the line holds an equals sign
    QString key;           // the command key when the left part starts "OP "
    QString value;
};
Reply parseReply(const QString &line);

// What a control does in the cycle, by its object name.
enum class Role {
    None,       // not part of the cycle
    Value,      // combo box, slider or spin box: sends its value
    Gain,       // double spin box holding a gain in thousandths: sent with its group only
    Action,     // push button: sends its function without a value
};
Role roleOf(const QString &objectName);
// True for names ending in RG, GG, BG, CG, MG, YG or WG.
bool hasGainSuffix(const QString &objectName);

// The slider of a spin box and the spin box of a slider ("sliderRedGain" and
// "spinboxRedGain"); empty for any other name.
QString pairedName(const QString &objectName);

// The function name of a caption-table entry: the entry without its parentheses.
QString functionName(const QString &captionEntry);
// The project's category of a function: the catalogue's "IP:Category" text
// after its first colon, else the whole text.
QString categoryOf(const QString &ipCategory);

} // namespace PanelCommands
