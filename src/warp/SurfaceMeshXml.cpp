/*
 * Reads and writes the XML form of a surface mesh, kept per address and slot. Both readers go
 * through editorElements, which parses the text and picks the matching SurfaceMesh elements, and
 * then walk the children of each; a parse failure leaves that list empty, so the result holds the
 * starting resolution and the error. documentBytes writes the version 2.0 layout that readVersion2
 * accepts. The remaining functions work on plain text: choosing an end tag, cutting behind it and
 * splitting warp data into lines.
 */
#include "warp/SurfaceMeshXml.h"

#include <QBuffer>
#include <QDomDocument>
#include <QXmlStreamWriter>

#include "project/Project.h"

namespace SurfaceMeshXml {

namespace {

// Returns true with doc filled, or false with error.failed set. When the first check refuses the
// text only the message is filled in, and the line and column in error stay as they were; the DOM
// parser supplies all three.
bool parse(const QString &text, QDomDocument &doc, ParseError &error)
{
    // Line ends as an XML processor hands them on: CR LF and CR become LF.
    QString normalised = text;
    // The pair has to go first: replacing single CRs before it would turn one CR LF into two line
    // feeds.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Read as the project store reads a project file: from its bytes,
    // checked first by the stream reader, so that a document nested deeper
    // than a project file may be never reaches the recursive DOM, and what
    // the store takes (and writes) the editor reads.
    const QByteArray bytes = normalised.toUtf8();
    QString problem;
    if (!Project::checkDocument(bytes, &problem)) {
        error.failed = true;
        error.message = problem;
        return false;
    }
    if (doc.setContent(bytes, &error.message, &error.line, &error.column))
        return true;
    error.failed = true;
    return false;
}

// A decimal attribute; a missing or unreadable value reads as 0.
int intAttribute(const QDomElement &e, const QString &name)
{
    return e.attribute(name).toInt();
}

// A size attribute; -1 keeps the value given.
int sizeAttribute(const QDomElement &e, const QString &name, int keep)
{
    // Only a literal -1 keeps the old value. A missing or unreadable attribute reads as 0 and
    // replaces it: with keep = 1920, "-1" gives 1920 and an absent attribute gives 0.
    const int v = e.attribute(name).toInt();
    return v == -1 ? keep : v;
}

// ScreenGeo gives the screen size (-1 keeps a value), Grids the grid size;
// false for any other element.
bool readScreenOrGrid(const QDomElement &e, int *width, int *height, int *rows, int *columns)
{
    if (e.tagName() == QLatin1String("ScreenGeo")) {
        *width = sizeAttribute(e, QStringLiteral("width"), *width);
        *height = sizeAttribute(e, QStringLiteral("height"), *height);
        return true;
    }
    if (e.tagName() == QLatin1String("Grids")) {
        *rows = intAttribute(e, QStringLiteral("rows"));
        *columns = intAttribute(e, QStringLiteral("columns"));
        return true;
    }
    return false;
}

QString firstChildText(const QDomElement &e)
{
    // Looks at the first child node alone: an empty element gives an empty string, and text that
    // follows a comment or a nested element is not found.
    return e.firstChild().nodeValue().trimmed();
}

bool sameEditor(const QDomElement &e, const QString &ip, int slot)
{
    // The address must match character for character, while an element without a slot attribute
    // counts as slot 0.
    return e.attribute(QStringLiteral("ip")) == ip && intAttribute(e, QStringLiteral("slot")) == slot;
}

// The SurfaceMesh elements of an address and slot, in document order, of
// the text parsed into doc (which keeps them).
QList<QDomElement> editorElements(QDomDocument &doc, const QString &text, const QString &ip, int slot,
                                  ParseError &error)
{
    QList<QDomElement> found;
    if (!parse(text, doc, error))
        return found;
    // Searches at every depth, so the element is found both as the root of a mesh file and nested
    // inside a larger document.
    const QDomNodeList meshes = doc.elementsByTagName(QStringLiteral("SurfaceMesh"));
    for (int i = 0; i < meshes.size(); ++i) {
        const QDomElement e = meshes.item(i).toElement();
        if (sameEditor(e, ip, slot))
            found.append(e);
    }
    return found;
}

} // namespace

QByteArray documentBytes(const Mesh &mesh, bool withDct)
{
    // The stream writer keeps the attributes in the order written.
    QByteArray bytes("<?xml version=\"1.0\"?>");
    QBuffer buffer(&bytes);
    // Append puts the writer's output behind the declaration already in bytes; otherwise it would
    // start at the first byte and overwrite it.
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    QXmlStreamWriter w(&buffer);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartElement(QStringLiteral("SurfaceMesh"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    w.writeAttribute(QStringLiteral("ip"), mesh.ip);
    w.writeAttribute(QStringLiteral("slot"), QString::number(mesh.slot));
    w.writeAttribute(QStringLiteral("dct_type"), QString::number(mesh.dctType));
    // Attributes written after writeEmptyElement still belong to that element; it is closed when
    // the next element starts.
    w.writeEmptyElement(QStringLiteral("ScreenGeo"));
    w.writeAttribute(QStringLiteral("height"), QString::number(mesh.screenHeight));
    w.writeAttribute(QStringLiteral("width"), QString::number(mesh.screenWidth));
    w.writeAttribute(QStringLiteral("type"), mesh.screenType);
    w.writeEmptyElement(QStringLiteral("Grids"));
    w.writeAttribute(QStringLiteral("rows"), QString::number(mesh.rows));
    w.writeAttribute(QStringLiteral("columns"), QString::number(mesh.columns));
    // Trims as firstChildText does on reading, and writes blank text as an empty element, which
    // reads back as an empty string.
    auto text = [&w](const QString &tag, const QString &value) {
        const QString t = value.trimmed();
        if (t.isEmpty())
            w.writeEmptyElement(tag);
        else
            w.writeTextElement(tag, t);
    };
    if (withDct) {
        text(QStringLiteral("DCT_Head"), mesh.head);
        text(QStringLiteral("DCT_Data"), mesh.data);
    }
    text(QStringLiteral("Coordinate"), mesh.coordinate);
    w.writeEndElement();
    buffer.close();
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    // Reducing to LF first keeps an existing CR LF from becoming CR CR LF in the next step.
    bytes.replace("\r\n", "\n");
    bytes.replace('\n', "\r\n");
    return bytes;
}

QString endTagFor(const QString &fileName)
{
    // The comparison is case-sensitive, so a name ending in ".XML" gets the second tag.
    return fileName.endsWith(QLatin1String(".xml")) ? QStringLiteral("</SurfaceMesh>") : QStringLiteral("</Beamdesk>");
}

QString cutAfterEndTag(const QString &text, const QString &endTag)
{
    // Cuts behind the last occurrence: with the 14-character "</SurfaceMesh>" found at 100, the
    // first 114 characters remain. Text without the tag comes back whole.
    const int at = text.lastIndexOf(endTag);
    return at < 0 ? text : text.left(at + endTag.size());
}

Version2 readVersion2(const QString &text, const QString &ip, int slot, int dctType, QSize resolution)
{
    Version2 r;
    r.mesh.screenWidth = resolution.width();
    r.mesh.screenHeight = resolution.height();
    QDomDocument doc;
    for (const QDomElement &e : editorElements(doc, text, ip, slot, r.error)) {
        // Set before the filter below, so a caller can tell an element of another version or type
        // from no element at all. With several matches, version is that of the last one, even if
        // it was skipped.
        r.addressMatched = true;
        r.version = e.attribute(QStringLiteral("version"));
        const QString type = e.attribute(QStringLiteral("dct_type"));
        // The isEmpty test is needed because a missing dct_type would otherwise convert to 0 and
        // match type 0.
        if (type.isEmpty() || type.toInt() != dctType || r.version != QLatin1String("2.0"))
            continue;
        // When several elements qualify, later ones overwrite earlier ones child by child; a child
        // absent from the later element keeps its earlier value.
        r.used = true;
        r.mesh.ip = ip;
        r.mesh.slot = slot;
        r.mesh.dctType = dctType;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const QString tag = c.tagName();
            if (readScreenOrGrid(c, &r.mesh.screenWidth, &r.mesh.screenHeight, &r.mesh.rows, &r.mesh.columns)) {
                if (tag == QLatin1String("ScreenGeo"))
                    r.mesh.screenType = c.attribute(QStringLiteral("type"));
            } else if (tag == QLatin1String("DCT_Head")) {
                r.mesh.head = firstChildText(c);
            } else if (tag == QLatin1String("DCT_Data")) {
                r.mesh.data = firstChildText(c);
            } else if (tag == QLatin1String("Coordinate")) {
                r.mesh.coordinate = firstChildText(c);
            }
        }
    }
    return r;
}

// Takes every element of the address and slot without looking at its version attribute. Sizes come
// from the last element that gives them, whereas corrections from all of them are collected in one
// list.
Version1 readVersion1(const QString &text, const QString &ip, int slot, QSize resolution)
{
    Version1 r;
    r.width = resolution.width();
    r.height = resolution.height();
    QDomDocument doc;
    for (const QDomElement &e : editorElements(doc, text, ip, slot, r.error)) {
        r.used = true;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const QString tag = c.tagName();
            if (!readScreenOrGrid(c, &r.width, &r.height, &r.rows, &r.columns) && tag == QLatin1String("Vertices")) {
                for (QDomElement v = c.firstChildElement(); !v.isNull(); v = v.nextSiblingElement()) {
                    // A missing position or offset gives a null element whose attributes read as
                    // 0, so each child of Vertices adds one entry. Row 2, column 3 with x 0.5 and
                    // no y becomes (2, 3, 0.5, 0).
                    const QDomElement pos = v.elementsByTagName(QStringLiteral("position")).item(0).toElement();
                    const QDomElement off = v.elementsByTagName(QStringLiteral("offset")).item(0).toElement();
                    r.corrections.append(QVector4D(float(intAttribute(pos, QStringLiteral("row"))),
                                                   float(intAttribute(pos, QStringLiteral("col"))),
                                                   off.attribute(QStringLiteral("x")).toFloat(),
                                                   off.attribute(QStringLiteral("y")).toFloat()));
                }
            }
        }
    }
    return r;
}

QStringList warpTextLines(const QString &head, const QString &data, const QString &coordinate)
{
    // Empty parts stay in the list, so there are at least three lines: empty head and data before
    // a one-line coordinate give two empty strings, then the coordinate.
    return (head + QLatin1Char('\n') + data + QLatin1Char('\n') + coordinate).split(QLatin1Char('\n'));
}

} // namespace SurfaceMeshXml
