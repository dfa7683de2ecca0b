// The SurfaceMesh element readers (versions 2.0 and 1.0) on their own. The
// input is a document of its own (when it starts with "<") or an edit
// script over a document the program writes (the first byte picks which).
// Promises: no document, however deep, crashes a reader; a version 2.0
// element read and written again reads back the same.
#include "../CustomWarpFuzz.h"

#include "project/Project.h"
#include "warp/SurfaceMeshXml.h"

namespace {

QByteArray baseDocument(int kind)
{
    static QByteArray cache[3];
    kind = ((kind % 3) + 3) % 3;
    if (!cache[kind].isEmpty())
        return cache[kind];
    int type = 1;
    const QStringList lines = WarpText::splitLines(fuzz::writtenWarpText(kind == 0 ? 0 : 3, &type));
    SurfaceMeshXml::Mesh m;
    m.ip = QStringLiteral("10.0.0.1");
    m.slot = 1;
    m.dctType = 1;
    Q_UNUSED(type);
    m.screenWidth = 1920;
    m.screenHeight = 1200;
    m.rows = m.columns = 3;
    m.head = lines.value(0);
    m.data = lines.mid(1, 79).join(QLatin1Char('\n'));
    m.coordinate = lines.mid(80).join(QLatin1Char('\n'));
    if (kind == 2) {
        cache[kind] = "<?xml version=\"1.0\"?>\n<SurfaceMesh version=\"1.0\" ip=\"10.0.0.1\" slot=\"1\">\n"
                      "<ScreenGeo height=\"1200\" width=\"1920\" type=\"curve\"/><Grids rows=\"3\" columns=\"3\"/>\n"
                      "<Vertices><Vertex ID=\"1\"><position row=\"1\" col=\"1\"/><offset x=\"0.01\" y=\"-0.02\"/>"
                      "</Vertex><Vertex ID=\"2\"><position row=\"2\" col=\"0\"/><offset x=\"-0.005\" y=\"0.03\"/>"
                      "</Vertex></Vertices>\n</SurfaceMesh>\n";
    } else {
        cache[kind] = SurfaceMeshXml::documentBytes(m, true);
    }
    return cache[kind];
}

// Text an XML document can carry as it is.
bool plain(const QString &s)
{
    for (const QChar c : s)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) || c.isSurrogate()
            || c.unicode() >= 0xfffe)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray input = fuzz::bytes(data, size);
    if (input.isEmpty())
        return 0;
    const QByteArray bytes = input.startsWith('<') ? input : fuzz::edited(baseDocument(quint8(input[0])), input.mid(1));
    const QString text = QString::fromUtf8(bytes);
    const QString ip = QStringLiteral("10.0.0.1");
    const QSize resolution(1920, 1200);

    const SurfaceMeshXml::Version1 v1 = SurfaceMeshXml::readVersion1(text, ip, 1, resolution);
    FUZZ_CHECK(!(v1.error.failed && v1.used));
    const SurfaceMeshXml::Version2 v2 = SurfaceMeshXml::readVersion2(text, ip, 1, 1, resolution);
    FUZZ_CHECK(v2.error.failed == v1.error.failed);
    if (!v2.used)
        return 0;
    const SurfaceMeshXml::Mesh &m = v2.mesh;
    if (!plain(m.screenType) || !plain(m.head) || !plain(m.data) || !plain(m.coordinate))
        return 0;
    const QString again = QString::fromUtf8(SurfaceMeshXml::documentBytes(m, true));
    const SurfaceMeshXml::Version2 back = SurfaceMeshXml::readVersion2(again, ip, 1, 1, resolution);
    FUZZ_CHECK(back.used && !back.error.failed);
    FUZZ_CHECK(back.version == QLatin1String("2.0"));
    const SurfaceMeshXml::Mesh &b = back.mesh;
    FUZZ_CHECK(b.screenWidth == m.screenWidth && b.screenHeight == m.screenHeight);
    FUZZ_CHECK(b.screenType == m.screenType);
    FUZZ_CHECK(b.rows == m.rows && b.columns == m.columns);
    FUZZ_CHECK(b.head == m.head.trimmed() && b.data == m.data.trimmed() && b.coordinate == m.coordinate.trimmed());
    return 0;
}
