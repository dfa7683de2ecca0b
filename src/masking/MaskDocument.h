#pragma once

// The masking-project document: one projector's whole mask as it is saved in
// a masking-project file, in the temporary file of a memory slot, as the
// compact text the project keeps per projector and slot, and as the object
// "Copy view" hands to another view.
//
//   {"Resolution": {"width", "height"},
//    "Line Mask": {"Settings": {"Active", "Invert"}, "Lines": {"Left"|"Top"|"Right"|"Bottom": edge}},
//    "Bitmap Mask": {"Settings": {"Locked", "Active", "Invert"}, "Pixmaps": [bitmap, ...]}}
//   edge:   {"Locked", "Enabled", "Type" ("Linear"|"Nature"|"Bezier"), "Color Index",
//            "Points": {"start": {x, y}, "end": {x, y},
//                       "controls": [{x, y[, "c1": {x, y}, "c2": {x, y}]}, ...]}}
//   bitmap: {"Position": {x, y}, "Size": {width, height}, "Format": "PNG",
//            "Data": Base64 of the PNG bytes}
//
// The switches ("Active", "Invert", "Enabled") decide what the masked image
// of the mask shows, so they travel with it: what is read back is what was
// written. Documents written before they were kept lack them; reading such a
// document leaves them unset, and the view keeps the switches it has.
//
// Writing and reading are pure; the view turns its scene into a document and
// a document back into its scene. Reading accepts any JSON object (absent
// members read as empty values) but refuses what would harm the editor: a
// document made for another panel, a colour outside the table, more control
// points than an edge holds, a picture larger than the panel.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

#include "masking/MaskingTypes.h"

struct MaskEdgeRecord
{
    bool locked = false;
    std::optional<bool> enabled; // unset: not in the document
    int lineType = Masking::Linear;
    int colorIndex = 0;
    QPoint start;
    QPoint end;
    QList<QPoint> controls;
    // One pair per control point; written and read for Bezier edges only.
    QList<TangentPair> tangents;
};

struct MaskBitmapRecord
{
    QPoint position;
    QSize size;
    QByteArray png; // the picture at `size`, PNG encoded
};

struct MaskDocument
{
    QSize resolution;
    MaskEdgeRecord edges[4]; // by Masking::EdgeType
    // The line and bitmap mask switches; unset: not in the document.
    std::optional<bool> lineActive;
    std::optional<bool> lineInvert;
    std::optional<bool> bitmapActive;
    std::optional<bool> bitmapInvert;
    bool bitmapLocked = false;
    QList<MaskBitmapRecord> bitmaps; // lowest first
};

namespace MaskingJson {

// Most control points one edge may hold.
constexpr int maxControls = 31;

// Writes the three members into root, replacing members of those names.
void write(const MaskDocument &doc, QJsonObject &root);
QJsonObject toObject(const MaskDocument &doc);
// The indented text of a file and the compact text the project keeps.
QByteArray fileText(const QJsonObject &root);
QString storeText(const QJsonObject &root);

enum class ReadResult {
    Ok,
    OtherPanel,      // "Resolution" names a panel other than the view's
    BadColor,        // a "Color Index" that is no colour of the table
    TooManyControls, // an edge with more than maxControls control points
    PictureTooLarge  // a bitmap picture larger than the panel
};

// Reads a document for a panel of the given size. An absent or zero
// "Resolution" stands for that panel. Markers, control points and bitmap
// positions off the panel are clamped onto it, Bezier controls to within a
// panel's size around it. A bitmap whose "Data" is no
// picture is kept with empty bytes (the view adds nothing for it). On a
// refusal `out` is left as it was.
ReadResult read(const QJsonObject &root, const QSize &panel, MaskDocument &out);

// Parses a file's bytes (up to the first zero byte); false for a text that is
// no JSON object.
bool parseText(const QByteArray &bytes, QJsonObject &root);

} // namespace MaskingJson
