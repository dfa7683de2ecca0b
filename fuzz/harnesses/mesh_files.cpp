// Mesh files as the editor opens them: stand-alone SurfaceMesh files and
// project files (versions 2.0 and 1.0) and ".txt" correction files, then
// the mesh-dots listing of what was loaded. The input is a file of its own
// (when it starts with "<" or "CWF") or an edit script over a file the
// program writes; the first byte also picks the file name's suffix.
// Promises: a reader that refuses, or finds nothing for the editor, leaves
// it as it was; a grid the editor takes is 2 to 33 nodes each way; what a
// reader takes, the editor writes as a warp file (the one it uploads) that
// the reader takes again with the same control points, unless its rows or
// columns cross, which the user is told; a loaded mesh, saved again, reopens
// the same; the listing has every point its section headers announce.
#include "../CustomWarpFuzz.h"

#include "project/Project.h"
#include "warp/SurfaceMeshXml.h"

namespace {

QByteArray baseFile(int kind)
{
    static QByteArray cache[4];
    kind = ((kind % 4) + 4) % 4;
    if (!cache[kind].isEmpty())
        return cache[kind];
    int type = 1;
    if (kind == 3)
        return cache[kind] = fuzz::writtenWarpText(4, &type);
    if (kind == 2) {
        return cache[kind] =
                   "<?xml version=\"1.0\"?>\n<SurfaceMesh version=\"1.0\" ip=\"10.0.0.1\" slot=\"1\">\n"
                   "<ScreenGeo height=\"1200\" width=\"1920\" type=\"curve\"/><Grids rows=\"5\" columns=\"5\"/>\n"
                   "<Vertices><Vertex ID=\"1\"><position row=\"1\" col=\"1\"/><offset x=\"0.01\" y=\"-0.02\"/>"
                   "</Vertex><Vertex ID=\"2\"><position row=\"4\" col=\"0\"/><offset x=\"-0.005\" y=\"0.03\"/>"
                   "</Vertex></Vertices>\n</SurfaceMesh>\n";
    }
    // A mesh file and a project file of an editor of type 3 with nodes.
    fuzz::Editor e(3, 5);
    const QString text = fuzz::scratchDir() + QStringLiteral("/mesh-base.txt");
    FUZZ_CHECK(e.files.onAutoGenerateWarpFile(text, '1'));
    const QString path = fuzz::scratchDir() + (kind == 0 ? QStringLiteral("/mesh-base.xml") : QStringLiteral("/mesh-base.bdk"));
    QFile::remove(path);
    if (kind == 0) {
        FUZZ_CHECK(e.files.saveFile(path, true));
    } else {
        e.data.mWarpSlot = 1;
        FUZZ_CHECK(e.files.saveToProjectFile(path));
    }
    return cache[kind] = fuzz::readFile(path);
}

// The sections of a mesh-dots listing: every header "... : R x C" is
// followed by "-- START --" and R x C point lines.
bool wellFormedListing(const QByteArray &bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    int expected = -1, seen = 0;
    for (QByteArray l : lines) {
        l = l.trimmed();
        const int end = l.indexOf("-- END --");
        if (end >= 0) {
            if (expected != seen)
                return false;
            expected = -1;
            l = l.mid(end + 9);
        }
        if (l.isEmpty())
            continue;
        if (l.startsWith("DCT ")) {
            const QList<QByteArray> parts = l.mid(l.indexOf(':') + 1).split('x');
            if (parts.size() != 2 || expected != -1)
                return false;
            expected = parts[0].trimmed().toInt() * parts[1].trimmed().toInt();
            seen = 0;
        } else if (l == "-- START --") {
            continue;
        } else if (l.startsWith("R = ")) {
            ++seen;
        } else {
            return false;
        }
    }
    return expected == -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    dataDir = fuzz::scratchDir();
    const QByteArray input = fuzz::bytes(data, size);
    if (input.isEmpty())
        return 0;
    const int pick = quint8(input[0]);
    const bool own = input.startsWith('<') || input.startsWith("CWF");
    const QByteArray bytes = own ? input : fuzz::edited(baseFile(pick), input.mid(1));
    static const char *const suffixes[] = {".xml", ".bdk", ".xml", ".txt"};
    const QString path = fuzz::scratchDir() + QStringLiteral("/open") + QLatin1String(suffixes[own ? size % 4 : pick % 4]);
    FUZZ_CHECK(fuzz::writeFile(path, bytes));

    CustomWarpData::useDCT33x33Algo = size % 2 == 0;
    fuzz::Editor e(3, 5);
    const fuzz::State before = fuzz::State::of(e);
    bool loaded = false;
    if (path.endsWith(QLatin1String(".txt"))) {
        const bool ok = e.files.openCorrectionTextFile(path);
        loaded = ok && !fuzz::State::same(e.data.mControlPoints, before.controlPoints);
        if (!ok || !e.host.errors.isEmpty())
            FUZZ_CHECK(fuzz::State::of(e) == before);
    } else {
        loaded = e.files.loadFile1(path);
        if (!loaded) {
            FUZZ_CHECK(fuzz::State::of(e) == before);
            loaded = e.files.parseVer1Data(path);
            if (!loaded)
                FUZZ_CHECK(fuzz::State::of(e) == before);
        }
    }
    FUZZ_CHECK(e.data.mMeshRows >= 2 && e.data.mMeshRows <= 33 && e.data.mMeshColumns >= 2 && e.data.mMeshColumns <= 33);
    if (!loaded)
        return 0;

    // The listing of what was loaded.
    const QString dots = fuzz::scratchDir() + QStringLiteral("/dots.txt");
    QFile::remove(dots);
    for (bool invert : {true, false}) {
        CustomWarpData::invertDCT = invert;
        e.files.slotExportMeshDots(dots);
        if (QFile::exists(dots))
            FUZZ_CHECK(wellFormedListing(fuzz::readFile(dots)));
    }
    CustomWarpData::invertDCT = true;

    // The warp file the editor uploads: another editor takes it.
    const QString warpFile = fuzz::scratchDir() + QStringLiteral("/upload.txt");
    QFile::remove(warpFile);
    const int reported = e.host.errors.size();
    if (e.files.onAutoGenerateWarpFile(warpFile, '1')) {
        const WarpText::Import back =
            WarpText::loadWarpFromTextLines(WarpText::splitLines(fuzz::readFile(warpFile)), e.data.mDCT_Type);
        FUZZ_CHECK(back.ok && back.hasNodes);
        fuzz::Editor g(3, 5);
        FUZZ_CHECK(g.files.openCorrectionTextFile(warpFile));
        FUZZ_CHECK(g.host.errors.isEmpty());
        FUZZ_CHECK(fuzz::State::same(g.data.mControlPoints, e.data.mControlPoints));
    } else {
        FUZZ_CHECK(e.data.computationFailed() && e.host.errors.size() > reported);
        FUZZ_CHECK(!QFile::exists(warpFile));
    }

    // Saved as a mesh file, it opens the same in another editor.
    if (e.files.mDctHeadText.isEmpty())
        return 0;
    const QString again = fuzz::scratchDir() + QStringLiteral("/again.xml");
    FUZZ_CHECK(e.files.saveFile(again, true));
    fuzz::Editor f(3, 5);
    f.data.mDCT_Type = e.data.mDCT_Type;
    FUZZ_CHECK(f.files.loadFile1(again));
    FUZZ_CHECK(fuzz::State::same(f.data.mControlPoints, e.data.mControlPoints));
    FUZZ_CHECK(f.files.mDctDataText.trimmed() == e.files.mDctDataText.trimmed());
    return 0;
}
