/*
 * Turns stored values into numbers and numbers into lists of control names, without touching a
 * widget or keeping any state. A caller first reads the mode with valueNumber, checks ok, and then
 * asks byPictureMode or byHdrMode what to switch off. The names must match the object names in the
 * form, since the caller looks the controls up by them.
 */
#include "PictureRules.h"

namespace PictureRules {

// Cuts at the first bracket, tidies the white space and parses the rest: "10 [HDR]" becomes "10 "
// and then 10. "[HDR]" leaves an empty text, which gives 0 with ok false. The 0 alone therefore
// proves nothing; ok may be null when the caller does not need the difference.
int valueNumber(const QString &stored, bool *ok)
{
    bool parsed = false;
    const int bracket = stored.indexOf(QLatin1Char('['));
    const QString number = (bracket >= 0 ? stored.left(bracket) : stored).simplified();
    const int value = number.isEmpty() ? 0 : number.toInt(&parsed, 10);
    if (ok)
        *ok = parsed;
    return parsed ? value : 0;
}

Disabled byPictureMode(int mode)
{
    Disabled d;
    switch (mode) {
    case 7:
        d.controls = QStringList{QStringLiteral("comboboxGamma"), QStringLiteral("comboboxHDRPQ")};
        break;
    case 9:
        d.controls = QStringList{QStringLiteral("sliderSharpness"),        QStringLiteral("spinboxSharpness"),
                                 QStringLiteral("sliderNoiseReduction"),   QStringLiteral("spinboxNoiseReduction"),
                                 QStringLiteral("sliderBrilliantColor"),   QStringLiteral("spinboxBrilliantColor"),
                                 QStringLiteral("comboboxColorTemp"),      QStringLiteral("comboboxGamma"),
                                 QStringLiteral("comboboxDynamicBlack"),   QStringLiteral("comboboxSmoothPicture"),
                                 QStringLiteral("comboboxAspectRatio_Info"), QStringLiteral("comboboxHDR"),
                                 QStringLiteral("comboboxHDRPQ")};
        d.inputBalance = true;
        break;
    // Unlike mode 9 this also takes brightness and contrast, but leaves out comboboxDynamicBlack,
    // comboboxHDR and comboboxHDRPQ.
    case 10:
        d.controls = QStringList{QStringLiteral("sliderBrightness"),       QStringLiteral("spinboxBrightness"),
                                 QStringLiteral("sliderContrast"),         QStringLiteral("spinboxContrast"),
                                 QStringLiteral("sliderSharpness"),        QStringLiteral("spinboxSharpness"),
                                 QStringLiteral("sliderNoiseReduction"),   QStringLiteral("spinboxNoiseReduction"),
                                 QStringLiteral("sliderBrilliantColor"),   QStringLiteral("spinboxBrilliantColor"),
                                 QStringLiteral("comboboxColorTemp"),      QStringLiteral("comboboxGamma"),
                                 QStringLiteral("comboboxSmoothPicture"),  QStringLiteral("comboboxAspectRatio_Info")};
        d.inputBalance = true;
        break;
    // Any number without a case of its own lands here, 0 and negative ones included.
    default:
        d.controls = QStringList{QStringLiteral("comboboxHDRPQ")};
        break;
    }
    return d;
}

Disabled byHdrMode(int hdr)
{
    // Shares the list of picture mode 10, so a change to that case also changes what HDR value 2
    // disables.
    if (hdr == 2)
        return byPictureMode(10);
    Disabled d;
    if (hdr == 1)
        d.controls = QStringList{QStringLiteral("comboboxHDRPQ")};
    return d;
}

bool locksPictureMode(int mode)
{
    // A subset of the modes with their own case above: mode 7 disables controls but leaves the
    // mode list free.
    return mode == 9 || mode == 10;
}

QStringList greyedEntries(const QString &objectName)
{
    if (objectName == QLatin1String("comboboxPictureMode"))
        return QStringList{QStringLiteral("3D"), QStringLiteral("HDR 10")};
    if (objectName == QLatin1String("comboboxGamma"))
        return QStringList{QStringLiteral("DICOM SIM")};
    return QStringList();
}

} // namespace PictureRules
