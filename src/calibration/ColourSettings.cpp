/*
 * Turns a projector's command table into the ranges, start values and steps of the colour runs.
 * The range readers ask Lookup for the projector's key, then read the minimum and maximum cells of
 * that key's row; a missing key or unreadable cell becomes 0 on the way. startEntry() gathers the
 * midpoints into a table of the shape resetStep() takes its values from, while applyStep() takes
 * its values from a result list. A RunStep only describes what to send; hsgCommand() and
 * lightPowerCommand() build the texts.
 */
#include "calibration/ColourSettings.h"

#include "catalogue/commandcatalogue.h"

namespace ColourSettings {

QString CatalogueLookup::hsgKey(const QString &ip, HsgFunction function, char letter) const
{
    switch (function) {
    case HsgFunction::Hue: return mCatalogue.hsgHueOp(ip, letter);
    case HsgFunction::Saturation: return mCatalogue.hsgSaturationOp(ip, letter);
    case HsgFunction::Gain: return mCatalogue.hsgGainOp(ip, letter);
    case HsgFunction::WhiteGain: return mCatalogue.hsgWhiteGainOp(ip, letter);
    }
    // Reached only by a value outside the enum; the empty key then counts as a function the model
    // does not have.
    return QString();
}

QString CatalogueLookup::customPowerLevelKey(const QString &ip) const
{
    return mCatalogue.customPowerLevelOp(ip);
}

QString CatalogueLookup::commandItem(const QString &ip, int column, const QString &key) const
{
    return mCatalogue.itemByColumnKeyByIP(ip, column, key, KeyColumn);
}

int rangeMid(int min, int max)
{
    // The sum is taken in 64 bits so that two large limits cannot overflow before the halving. The
    // added 1 rounds a positive half up: 0..255 gives 256 / 2 = 128.
    return int((qint64(min) + qint64(max) + 1) / 2);
}

static int cellNumber(const Lookup &lookup, const QString &ip, int column, const QString &key)
{
    if (key.isEmpty())
        return 0;
    return lookup.commandItem(ip, column, key).trimmed().toInt(); // not a number: 0
}

static HsgFunction kindFunction(int kind)
{
    // Any kind other than 1 and 2 falls to Hue, so a kind out of range reads the hue row instead
    // of giving 0.
    return kind == 1 ? HsgFunction::Saturation : kind == 2 ? HsgFunction::Gain : HsgFunction::Hue;
}

int getHsgMax(const Lookup &lookup, const QString &ip, char letter, int kind)
{
    return cellNumber(lookup, ip, MaxColumn, lookup.hsgKey(ip, kindFunction(kind), letter));
}

int getHsgMid(const Lookup &lookup, const QString &ip, char letter, int kind)
{
    const QString key = lookup.hsgKey(ip, kindFunction(kind), letter);
    return rangeMid(cellNumber(lookup, ip, MinColumn, key), cellNumber(lookup, ip, MaxColumn, key));
}

int getHsgWhiteGainMax(const Lookup &lookup, const QString &ip, char letter)
{
    return cellNumber(lookup, ip, MaxColumn, lookup.hsgKey(ip, HsgFunction::WhiteGain, letter));
}

int getHsgWhiteGainMid(const Lookup &lookup, const QString &ip, char letter)
{
    const QString key = lookup.hsgKey(ip, HsgFunction::WhiteGain, letter);
    return rangeMid(cellNumber(lookup, ip, MinColumn, key), cellNumber(lookup, ip, MaxColumn, key));
}

int getCustomPowerLevelMax(const Lookup &lookup, const QString &ip)
{
    return cellNumber(lookup, ip, MaxColumn, lookup.customPowerLevelKey(ip));
}

QPair<int, int> getCustomPowerLevelRange(const Lookup &lookup, const QString &ip)
{
    const QString key = lookup.customPowerLevelKey(ip);
    return {cellNumber(lookup, ip, MinColumn, key), cellNumber(lookup, ip, MaxColumn, key)};
}

KeyRange keyRange(const Lookup &lookup, const QString &ip, HsgFunction function, char letter)
{
    const QString key = lookup.hsgKey(ip, function, letter);
    return KeyRange{cellNumber(lookup, ip, MinColumn, key), cellNumber(lookup, ip, MaxColumn, key)};
}

KeyRange targetRange(const Lookup &lookup, const QString &ip, int t, int control)
{
    const auto target = targetFunction(t, control);
    // An invalid t or control gives the default {0, 0}, whose mid() is 1 / 2 = 0.
    return target ? keyRange(lookup, ip, target->function, target->letter) : KeyRange();
}

int findNativeIndex(const QStringList &list)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].contains(QLatin1String("Normal")) || list[i].contains(QLatin1String("Native")))
            return i;
    // A match in the first entry also returns 0, so the caller cannot tell it from no match, and
    // an empty list gives 0 although it has no entry 0.
    return 0;
}

char colourLetter(int step)
{
    static const char letters[] = {'r', 'g', 'b', 'c', 'm', 'y'};
    return step >= 1 && step <= 6 ? letters[step - 1] : 0;
}

std::optional<Target> targetFunction(int t, int control)
{
    if (control < 0 || control > 2 || t < 0 || t > 6)
        return std::nullopt;
    // For white the control picks a channel instead of a function: control 2 is the white gain of
    // 'b'.
    if (t == 0) {
        static const char channels[] = {'r', 'g', 'b'};
        return Target{HsgFunction::WhiteGain, channels[control]};
    }
    // The cast relies on Hue, Saturation and Gain being numbered 0 to 2 in the order of the
    // controls, as do the casts in applyStep() and resetStep(). Example: t 5 with control 1 is the
    // Saturation of 'm'.
    return Target{HsgFunction(control), colourLetter(t)};
}

std::optional<QString> hsgCommand(const QString &key, const QString &value)
{
    if (key.trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("op %1 = ").arg(key) + value.trimmed();
}

std::optional<QString> hsgCommand(const QString &key, int value)
{
    return hsgCommand(key, QString::number(value));
}

QString lightPowerCommand(int modelType, const QString &value)
{
    return (modelType == 1 ? QStringLiteral("op custom.light = ") : QStringLiteral("op laser.power = "))
        + value.trimmed();
}

int resetLastStep(int modelType)
{
    // The -1 makes resetStep() reject even step 0, so another family gets no reset step at all.
    return modelType == 1 ? 24 : modelType == 2 ? 3 : -1;
}

RunStep applyStep(int step, const QStringList &result)
{
    RunStep s;
    // An index past the end gives empty text instead of an invalid access, so a short list still
    // yields a complete step.
    const auto value = [&](int index) { return index < result.size() ? result[index].trimmed() : QString(); };
    if (step >= 1 && step <= 3) {
        static const char channels[] = {'r', 'g', 'b'};
        s.kind = RunStep::Hsg;
        s.function = HsgFunction::WhiteGain;
        s.letter = channels[step - 1];
        s.value = value(step - 1);
    } else if (step >= 4 && step <= 21) {
        s.kind = RunStep::Hsg;
        // Eighteen steps cover six colours with three functions each. Step 12 has offset 8:
        // function 8 % 3 = 2 (Gain), colour 1 + 8 / 3 = 3 ('b'), value from result[11].
        s.function = HsgFunction((step - 4) % 3);
        s.letter = colourLetter(1 + (step - 4) / 3);
        s.value = value(step - 1);
    } else if (step == 22) {
        s.kind = RunStep::LightPowerCustom;
    } else if (step == 23) {
        s.kind = RunStep::LightPowerCommand;
        // Step 22 takes no value from the list, so the index lags the step by two here instead of
        // one.
        s.value = value(21);
    }
    return s;
}

std::optional<RunStep> resetStep(int step, int modelType, const QList<QList<int>> &start)
{
    if (step < 0 || step > resetLastStep(modelType))
        return std::nullopt;
    RunStep s;
    if (step == 0)
        return s; // shutter open
    if (modelType == 2) {
        static const RunStep::Kind kinds[] = {RunStep::HsgReset, RunStep::LightPowerCustom,
                                              RunStep::CustomPowerLevelMax};
        s.kind = kinds[step - 1];
        return s;
    }
    if (step <= 3) {
        // The white gains go out as r, b, g while row 0 of the start entry holds them as r, g, b.
        // The second array translates: step 2 sends 'b' with value 2 of the row. The two arrays
        // must be changed together.
        static const char order[] = {'r', 'b', 'g'};
        static const int index[] = {0, 2, 1};
        s.kind = RunStep::Hsg;
        s.function = HsgFunction::WhiteGain;
        s.letter = order[step - 1];
        s.value = QString::number(start.value(0).value(index[step - 1]));
    } else if (step <= 21) {
        const int colour = 1 + (step - 4) / 3;
        const int kind = (step - 4) % 3;
        s.kind = RunStep::Hsg;
        s.function = HsgFunction(kind);
        s.letter = colourLetter(colour);
        // value() gives an empty row or 0 where the start entry is too short, so the step then
        // sends 0.
        s.value = QString::number(start.value(colour).value(kind));
    } else {
        static const RunStep::Kind kinds[] = {RunStep::ColorTemperatureNative, RunStep::LightPowerCustom,
                                              RunStep::CustomPowerLevelMax};
        s.kind = kinds[step - 22];
    }
    return s;
}

QList<QList<int>> startEntry(const Lookup &lookup, const QString &ip)
{
    QList<QList<int>> entry;
    for (int t = 0; t <= 6; ++t) {
        QList<int> values;
        for (int control = 0; control < 3; ++control)
            values << targetRange(lookup, ip, t, control).mid();
        entry << values;
    }
    // The power fills row 7, after white and the six colours, three times over to match the width
    // of the other rows. resetStep() does not read this row; its power step carries no value.
    const int power = getCustomPowerLevelMax(lookup, ip);
    entry << QList<int>{power, power, power};
    return entry;
}

} // namespace ColourSettings
