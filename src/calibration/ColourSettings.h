#pragma once

// The colour page's value helpers and the command steps of the colour apply
// and colour reset runs, without widgets: which catalogue function a control
// sets, the ranges read from the command table, and what each step sends to
// a projector.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class CommandCatalogue;

namespace ColourSettings {

enum class HsgFunction { Hue = 0, Saturation = 1, Gain = 2, WhiteGain = 3 };

// What the range helpers need of the command catalogue.
class Lookup
{
public:
    virtual ~Lookup() = default;
    // The projector's key of an HSG function for a colour letter; empty when
    // its model has none.
    virtual QString hsgKey(const QString &ip, HsgFunction function, char letter) const = 0;
    virtual QString customPowerLevelKey(const QString &ip) const = 0;
    // The cell in `column` of the row whose "OP Command" is `key`; null when
    // there is no such row.
    virtual QString commandItem(const QString &ip, int column, const QString &key) const = 0;
};

// The lookups over the program's command catalogue.
class CatalogueLookup : public Lookup
{
public:
    explicit CatalogueLookup(const CommandCatalogue &catalogue) : mCatalogue(catalogue) {}
    QString hsgKey(const QString &ip, HsgFunction function, char letter) const override;
    QString customPowerLevelKey(const QString &ip) const override;
    QString commandItem(const QString &ip, int column, const QString &key) const override;

private:
    const CommandCatalogue &mCatalogue;
};

// Columns of the command table: the key, the minimum and the maximum.
constexpr int KeyColumn = 2;
constexpr int MinColumn = 5;
constexpr int MaxColumn = 6;

// Mid of a range, (min + max + 1) / 2 truncated toward zero: -52..50 gives 0.
int rangeMid(int min, int max);

// The range readers: 0 when the function or its row is missing, or the cell
// is not a number. `kind` is 0 hue, 1 saturation, 2 gain.
int getHsgMax(const Lookup &lookup, const QString &ip, char letter, int kind);
int getHsgMid(const Lookup &lookup, const QString &ip, char letter, int kind);
int getHsgWhiteGainMax(const Lookup &lookup, const QString &ip, char letter);
int getHsgWhiteGainMid(const Lookup &lookup, const QString &ip, char letter);
int getCustomPowerLevelMax(const Lookup &lookup, const QString &ip);
QPair<int, int> getCustomPowerLevelRange(const Lookup &lookup, const QString &ip);

// The catalogue range of one HSG setting of a projector; {0, 0} when its
// model has no such setting or the cells are not numbers.
struct KeyRange
{
    int min = 0;
    int max = 0;
    int mid() const { return rangeMid(min, max); }
};
KeyRange keyRange(const Lookup &lookup, const QString &ip, HsgFunction function, char letter);

// Index of the first entry containing "Normal" or else "Native" (each entry
// tested for both in turn); 0 when none does.
int findNativeIndex(const QStringList &list);

// The letters of the colour steps 1 to 6.
char colourLetter(int step);

// The function a target control (0 A, 1 B, 2 C) sets for target colour t
// (0 White to 6 Yellow); none outside those ranges.
struct Target
{
    HsgFunction function;
    char letter;
};
std::optional<Target> targetFunction(int t, int control);

// "op <key> = <value>"; none without a key (nothing is to be sent).
std::optional<QString> hsgCommand(const QString &key, const QString &value);
std::optional<QString> hsgCommand(const QString &key, int value);

// The light-power text: "op custom.light = v" for model family 1, else
// "op laser.power = v".
QString lightPowerCommand(int modelType, const QString &value);

// --- the runs' steps ---------------------------------------------------------

struct RunStep
{
    enum Kind {
        Shutter,                 // open the shutter
        Hsg,                     // an HSG function of `letter` set to `value`
        LightPowerCommand,       // the light-power text with `value`
        HsgReset,                // "op hsg.reset"
        ColorTemperatureNative,  // the colour temperature entry holding "Normal" or "Native"
        LightPowerCustom,        // the light mode to its custom setting
        CustomPowerLevelMax      // the custom power level to its maximum
    };
    Kind kind = Shutter;
    HsgFunction function = HsgFunction::Hue;
    char letter = 0;
    QString value;
};

// Last step of the apply run (steps 0 to 23).
constexpr int ApplyLastStep = 23;
// Last step of the reset, family 1 (0 to 24) and family 2 (0 to 3); -1 for
// another family.
int resetLastStep(int modelType);

// Step `step` of the apply for a projector whose colour result values are
// `result` (24 values; missing values are sent as empty text, which the
// projector refuses).
RunStep applyStep(int step, const QStringList &result);

// Step `step` of the reset for a projector whose start entry is `start`
// (startEntry): each setting goes to its own value there.
std::optional<RunStep> resetStep(int step, int modelType, const QList<QList<int>> &start);

// The colour-value table entry of one projector at the start of a run: each
// white gain, hue, saturation and gain at the middle of its own catalogue
// range, the light power at the custom power level's maximum (what the reset
// leaves the projector with).
QList<QList<int>> startEntry(const Lookup &lookup, const QString &ip);

// The range of target control `control` (0 A, 1 B, 2 C) for target colour t.
KeyRange targetRange(const Lookup &lookup, const QString &ip, int t, int control);

} // namespace ColourSettings
