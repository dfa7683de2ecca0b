#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector4D>

// The SurfaceMesh element: one projector's custom warp for one warp memory
// slot. Version 2.0 keeps the screen geometry, the control grid size and the
// projector warp text in three pieces (header, table block, node section);
// version 1.0 keeps one offset per control node.
namespace SurfaceMeshXml {

struct Mesh
{
    QString ip;
    int slot = 0;
    int dctType = 1;
    int screenWidth = 0;
    int screenHeight = 0;
    QString screenType = QStringLiteral("flat"); // "curve" or "flat"
    int rows = 3;
    int columns = 3;
    QString head;       // DCT_Head
    QString data;       // DCT_Data
    QString coordinate; // Coordinate
};

// The stand-alone file: an XML declaration with version 1.0 only, the
// SurfaceMesh element indented by 4, CR LF line ends. Without withDct the
// DCT_Head and DCT_Data elements are left out; Coordinate is always there.
// The texts are written with white space removed at both ends.
QByteArray documentBytes(const Mesh &mesh, bool withDct);

// The end tag after which a file of this name is cut: "</SurfaceMesh>" for a
// name ending in ".xml" (exact case), else the project file's "</Beamdesk>".
QString endTagFor(const QString &fileName);
// The text up to and with the last occurrence of the end tag; the whole
// text when the tag does not occur (a project whose document element has
// another name still reads).
QString cutAfterEndTag(const QString &text, const QString &endTag);

struct ParseError
{
    bool failed = false;
    QString message;
    int line = 0;
    int column = 0;
};

// What the version 2.0 reader found for one editor.
struct Version2
{
    ParseError error;
    bool addressMatched = false; // some element had this address and slot
    QString version;             // version of the last such element
    bool used = false;           // some element also matched type and version 2.0
    Mesh mesh;                   // rows and columns start at 3, the size at the resolution
};

// Reads the elements of the address and slot whose dct_type equals dctType
// and whose version is "2.0"; when several match, the later one wins.
// resolution is the screen size kept when ScreenGeo gives -1.
Version2 readVersion2(const QString &text, const QString &ip, int slot, int dctType, QSize resolution);

// One control-node offset of version 1.0: x = row, y = column, z and w the
// offsets as fractions of the screen width and height.
using CorrectionList = QList<QVector4D>;

struct Version1
{
    ParseError error;
    bool used = false;
    int rows = 3;
    int columns = 3;
    int width = 0;
    int height = 0;
    CorrectionList corrections;
};

// Reads the elements of the address and slot (no version or type test).
Version1 readVersion1(const QString &text, const QString &ip, int slot, QSize resolution);

// The warp text of an element as lines: head, data and coordinate joined
// with line feeds and split at every line feed, empty parts kept.
QStringList warpTextLines(const QString &head, const QString &data, const QString &coordinate);

} // namespace SurfaceMeshXml
