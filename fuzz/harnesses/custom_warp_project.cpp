// The custom warp records of the project store: a project file from the
// input (an edit script over a project the program writes, or a document
// of its own when it starts with "<"), into which an editor saves its mesh
// and the panel its warp memory. Promises: a refused save leaves the file
// as it was; a file that takes the save keeps it readable, gives the memory
// back, and opens in an editor to the warp that was saved.
#include "../CustomWarpFuzz.h"

#include "project/Project.h"

namespace {

QByteArray baseProject()
{
    static QByteArray cache;
    if (!cache.isEmpty())
        return cache;
    const QString path = fuzz::scratchDir() + QStringLiteral("/project-base.bdk");
    QFile::remove(path);
    projectFile = path;
    FUZZ_CHECK(Project::createProjectFile(path));
    FUZZ_CHECK(Project::saveAdjustSettings(QStringLiteral("10.0.0.2"), {{QStringLiteral("Picture"),
                                                                         QStringLiteral("Brightness"),
                                                                         QStringLiteral("12")}}));
    FUZZ_CHECK(Project::saveCustomWarpSlot({QStringLiteral("10.0.0.1"), 2}));
    fuzz::Editor other(1, 3);
    other.data.mWarpSlot = 2;
    const QString text = fuzz::scratchDir() + QStringLiteral("/project-base.txt");
    FUZZ_CHECK(other.files.onAutoGenerateWarpFile(text, '2'));
    FUZZ_CHECK(other.files.saveToProjectFile(path));
    return cache = fuzz::readFile(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    dataDir = fuzz::scratchDir();
    const QByteArray input = fuzz::bytes(data, size);
    if (input.isEmpty())
        return 0;
    const QByteArray bytes = input.startsWith('<') ? input : fuzz::edited(baseProject(), input.mid(1));
    const QString path = fuzz::scratchDir() + QStringLiteral("/fuzz.bdk");
    FUZZ_CHECK(fuzz::writeFile(path, bytes));
    projectFile = path;

    // The memory first, as the panel stores it when the user picks one.
    const int slot = 1 + int(size % 2);
    if (!Project::saveCustomWarpSlot({QStringLiteral("10.0.0.1"), slot})) {
        FUZZ_CHECK(fuzz::readFile(path) == bytes);
        return 0;
    }
    FUZZ_CHECK(Project::checkDocument(fuzz::readFile(path)));
    FUZZ_CHECK(Project::loadCustomWarpSlot(QStringLiteral("10.0.0.1")) == slot || bytes.contains("CustomWarp"));

    // Then the editor's mesh for that memory.
    fuzz::Editor e(4, 5);
    e.data.mWarpSlot = slot;
    const QString text = fuzz::scratchDir() + QStringLiteral("/project.txt");
    FUZZ_CHECK(e.files.onAutoGenerateWarpFile(text, char('0' + slot)));
    const QByteArray beforeMesh = fuzz::readFile(path);
    if (!e.files.saveToProjectFile(path)) {
        FUZZ_CHECK(fuzz::readFile(path) == beforeMesh);
        return 0;
    }
    FUZZ_CHECK(Project::checkDocument(fuzz::readFile(path)));

    // An editor of the projector opens the memory's warp from the project.
    fuzz::Editor f(4, 3);
    f.data.mWarpSlot = slot;
    FUZZ_CHECK(f.files.loadFile1(path));
    FUZZ_CHECK(fuzz::State::same(f.data.mControlPoints, e.data.mControlPoints));
    FUZZ_CHECK(f.files.mDctHeadText.trimmed() == e.files.mDctHeadText.trimmed());
    return 0;
}
