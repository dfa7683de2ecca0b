#pragma once

#include <QString>
#include <QStringList>

// The picture panel's rules for the projector families "K1" and "MKII",
// free of widgets: which controls a picture-mode or HDR value disables,
// which list entries are greyed out, and how a stored value reads as a
// number.
namespace PictureRules {

// The number of a stored catalogue value: the text before the first "[",
// white space simplified, read as a decimal integer ("1 [Video]" gives 1).
// ok is false for an empty text, "NA" or any other text that is not a
// number, so such a value never reads as mode 0.
int valueNumber(const QString &stored, bool *ok);

// Controls disabled by a picture-mode value: object names, and whether the
// input-balance sliders and spin boxes go too.
struct Disabled
{
    QStringList controls;
    bool inputBalance = false;
};
Disabled byPictureMode(int mode);
// Controls disabled by an HDR value: 2 as picture mode 10, 1 only the HDR PQ
// list, any other value nothing.
Disabled byHdrMode(int hdr);
// Picture modes in which the projector keeps its mode list locked.
bool locksPictureMode(int mode);

// List entries shown grey and not selectable on these families.
QStringList greyedEntries(const QString &objectName);

} // namespace PictureRules
