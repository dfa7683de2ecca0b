// The warp text import. The input is either a text of its own (when it
// starts with "CWF") or an edit script over a text the program writes (the
// first byte picks which). Promises: a refused text leaves the editor as it
// was; an accepted one, kept in a mesh file, opens in another editor to the
// same texts, table and control points; and the warp it gives is written
// again (or refused with a reason, nothing written) and reads back the same.
#include "../CustomWarpFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    dataDir = fuzz::scratchDir();
    const QByteArray input = fuzz::bytes(data, size);
    if (input.isEmpty())
        return 0;
    int type = 1;
    QByteArray text;
    if (input.startsWith("CWF")) {
        text = input;
        type = 1 + int(size % 4);
    } else {
        text = fuzz::edited(fuzz::writtenWarpText(quint8(input[0]), &type), input.mid(1));
    }
    const QString path = fuzz::scratchDir() + QStringLiteral("/in.txt");
    FUZZ_CHECK(fuzz::writeFile(path, text));

    // An editor of the same projector type, with a warp of its own.
    fuzz::Editor e(type, 5);
    const fuzz::State before = fuzz::State::of(e);
    e.files.slotLoadWarpFile(path);
    if (!e.host.errors.isEmpty()) {
        FUZZ_CHECK(fuzz::State::of(e) == before);
        return 0;
    }

    // Kept in a mesh file and opened by an editor bound as this one was.
    const QString mesh = fuzz::scratchDir() + QStringLiteral("/in.xml");
    FUZZ_CHECK(e.files.saveFile(mesh, true));
    fuzz::Editor f(type, 5);
    f.data.mDCT_Type = e.data.mDCT_Type;
    FUZZ_CHECK(f.files.loadFile1(mesh));
    FUZZ_CHECK(f.host.errors.isEmpty());
    FUZZ_CHECK(f.files.mDctHeadText.trimmed() == e.files.mDctHeadText.trimmed());
    FUZZ_CHECK(f.files.mDctDataText.trimmed() == e.files.mDctDataText.trimmed());
    FUZZ_CHECK(f.files.mCoordinateText.trimmed() == e.files.mCoordinateText.trimmed());
    FUZZ_CHECK(fuzz::State::same(f.files.mDCTData, e.files.mDCTData));
    FUZZ_CHECK(fuzz::State::same(f.data.mControlPoints, e.data.mControlPoints));
    FUZZ_CHECK(f.data.gridRecord().xTable == e.data.gridRecord().xTable);

    // A text with nodes gives a warp the editor writes again.
    if (e.data.mControlPoints.isEmpty())
        return 0;
    const int n = e.data.mControlPoints.size();
    e.host.setGridSizeAndCommand(n, n);
    const QString out = fuzz::scratchDir() + QStringLiteral("/out.txt");
    QFile::remove(out);
    const bool written = e.files.onAutoGenerateWarpFile(out, '1');
    FUZZ_CHECK(written == QFile::exists(out));
    if (!written) {
        // Only a warp whose table cannot be computed is refused, with a reason.
        FUZZ_CHECK(e.data.computationFailed());
        FUZZ_CHECK(!e.host.errors.isEmpty() && e.host.errors.last().contains(QLatin1String("Move the control points")));
        return 0;
    }
    fuzz::Editor g(type, 5);
    g.data.mDCT_Type = e.data.mDCT_Type;
    g.files.slotLoadWarpFile(out);
    FUZZ_CHECK(g.host.errors.isEmpty());
    FUZZ_CHECK(fuzz::State::same(g.data.mControlPoints, e.data.mControlPoints));
    return 0;
}
