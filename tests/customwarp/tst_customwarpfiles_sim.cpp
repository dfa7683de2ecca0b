// Warp texts and warp projects as the editor writes them for its projector,
// sent by TFTP to simulated projectors of three models; each simulated
// projector checks the file against its own panel.

#include <QtTest>

#include "common/globals.h"
#include "customwarp/CustomWarpFiles.h"
#include "link/QTftp.h"

#include "../support/SimProcess.h"

#include <cmath>

namespace {

// Stands in for the editor's window: it reports the case's slot, writes grid changes into the
// case's data and ignores every other call. The two file dialogs return an empty name, so a path
// has to come from the test itself.
class Host : public CustomWarpFileHost
{
public:
    // Keeps a reference, not a copy: the host and CustomWarpFiles work on the same data, which
    // must outlive both.
    explicit Host(CustomWarpData &d) : data(d) {}
    int warpSlot() const override { return slot; }
    void setGridSizeAndCommand(int rows, int columns) override
    {
        data.mMeshRows = rows;
        data.mMeshColumns = columns;
    }
    void updateNativeResolution() override {}
    void applySceneUpdate(const CustomWarpSceneUpdate &) override {}
    void refreshMesh() override {}
    void currentFileChanged(const QString &) override {}
    void warpParamChanged() override {}
    void reportWarpError(const QString &) override {}
    void showMessage(Box, const QString &, const QString &) override {}
    void confirmSaved(const QString &, const QString &) override {}
    QString askOpenFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString askSaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    CustomWarpData &data;
    // Set for each case before any file is written; the same number also goes into the file name
    // and into the slot character.
    int slot = 1;
};

} // namespace

class TestCustomWarpFilesSim : public QObject
{
    Q_OBJECT

private slots:
    void projectorsCheckWhatTheEditorWrites();
};

void TestCustomWarpFilesSim::projectorsCheckWhatTheEditorWrites()
{
    // Both directories are deleted when the test returns. They are declared before the simulator,
    // so it is destroyed first and never outlives the directory it was given.
    QTemporaryDir tftpDir, work;
    QVERIFY(tftpDir.isValid() && work.isValid());
    dataDir = work.path();
    QSettings settings(work.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    const quint16 tftpPort = SimProcess::randomPort();
    const QString base = SimProcess::randomBase();
    // The three addresses differ only in what follows the shared base, so all projectors can use
    // port 7000.
    const QString uhd = base + QStringLiteral("2"), w472 = base + QStringLiteral("3"), hd = base + QStringLiteral("4");
    SimProcess sim;
    QVERIFY(sim.startProjectors({uhd + QStringLiteral(":7000,model=QT-4K750"), w472 + QStringLiteral(":7000,model=QX-W9000"),
                                 hd + QStringLiteral(":7000,model=QL-1080")},
                                {QStringLiteral("--tftp-port"), QString::number(tftpPort), QStringLiteral("--tftp-dir"),
                                 tftpDir.path(), QStringLiteral("--plugin-dir"),
                                 QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ")}));

    struct Case {
        const char *name;
        QString ip;       // where the file goes
        // When this differs from ip, the file is written for one projector and sent to another,
        // which is how two of the rejections are provoked.
        QString editorIp; // the editor's projector
        int type, version, pitch;
        QSize panel;
        int slot;
        // Text sends the generated warp text; the two Xml kinds save a project instead, with false
        // or true as the second argument of saveFile.
        enum { Text, XmlBare, XmlFull } kind;
        // The exact end of the simulator's line, after the address and the file name.
        QString verdict;
    };
    // The first seven cases must be accepted, the last three refused. A text for slot 1 is
    // expected to report grid=0 and one for slot 2 grid=5, while the accepted XML files report
    // grid=5 in either slot. In the last case the type suits the receiving HD panel, so the
    // address is what has to cause the refusal.
    const Case cases[] = {
        {"4K panel, warp text", uhd, uhd, 3, 2, 32, QSize(3840, 2160), 1, Case::Text, "ok type=3 grid=0"},
        {"4K panel, warp project", uhd, uhd, 3, 2, 32, QSize(3840, 2160), 2, Case::XmlBare, "ok type=3 grid=5"},
        {"472 chip, warp text with nodes", w472, w472, 4, 1, 16, QSize(1920, 1200), 2, Case::Text, "ok type=4 grid=5"},
        {"472 chip, full mesh file", w472, w472, 4, 1, 16, QSize(1920, 1200), 1, Case::XmlFull, "ok type=4 grid=5"},
        {"HD panel, default warp text", hd, hd, 1, 0, 16, QSize(1920, 1080), 1, Case::Text, "ok type=0 grid=0"},
        {"HD panel, default with nodes", hd, hd, 1, 1, 16, QSize(1920, 1080), 2, Case::Text, "ok type=0 grid=5"},
        {"HD panel, full mesh file", hd, hd, 1, 1, 16, QSize(1920, 1080), 1, Case::XmlFull, "ok type=1 grid=5"},
        {"4K warp text to the 472 chip", w472, uhd, 3, 2, 32, QSize(3840, 2160), 1, Case::Text, "bad model-type"},
        {"default warp project to the 4K panel", uhd, uhd, 1, 0, 16, QSize(1920, 1080), 1, Case::XmlBare,
         "bad model-type"},
        {"warp project of another projector", hd, w472, 1, 0, 16, QSize(1920, 1080), 1, Case::XmlBare, "bad ip"},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Fresh data for each case; otherwise the shift of the control point below would add up
        // from case to case.
        CustomWarpData data;
        data.mProjIP = c.editorIp;
        data.mDCT_Type = c.type;
        data.mDctVersion = c.version;
        data.mPixelPitch = c.pitch;
        data.mDataFormat = CustomWarpData::isWideDataFormat(c.type) ? 1 : 0;
        data.mResolution = c.panel;
        data.mScreenWidth = c.panel.width();
        data.mScreenHeight = c.panel.height();
        // A 5 x 5 grid, which makes [2][2] the centre point. Moving it by +25 in x and -12 in y
        // turns the identity warp into a real one, and the nodes are built only after that move.
        data.mMeshColumns = data.mMeshRows = 5;
        data.slotGenIdentityWarp();
        data.mControlPoints[2][2] += QPointF(25, -12);
        data.buildDCTNodes();
        data.warpGridMode = 5;
        Host host(data);
        host.slot = c.slot;
        CustomWarpFiles files(data, host, nullptr, nullptr, &settings);

        // Each case gets its own numbered directory because the file names repeat: several cases
        // write tmpwarp1.txt.
        const QString dir = work.filePath(QString::number(n++));
        QVERIFY(QDir().mkpath(dir));
        QString path = dir + QStringLiteral("/tmpwarp%1.txt").arg(c.slot);
        // The slot is passed as a digit character, 1 becoming '1', which works for one-digit slots
        // only. The text is generated for XML cases too; there it stays on disk and path moves on
        // to the project file.
        QVERIFY(files.onAutoGenerateWarpFile(path, char('0' + c.slot)));
        if (c.kind != Case::Text) {
            path = dir + QStringLiteral("/tmpwarp%1.xml").arg(c.slot);
            QVERIFY(files.saveFile(path, c.kind == Case::XmlFull));
        }

        // The simulator's output grows over the whole run, so a new verdict shows as a higher
        // count, not as the mere presence of a line. With one line per case, the third case starts
        // from 2.
        const int before = sim.lines().filter(QStringLiteral("warp ")).size();
        QTftp client;
        client.setServerPort(tftpPort);
        // The spies are connected before the transfer starts, so neither signal can be missed.
        QSignalSpy sent(&client, &QTftp::fileSent);
        QSignalSpy failed(&client, &QTftp::error);
        client.startPut(path, c.ip);
        // Waits for either outcome, so a failed transfer ends the wait at once and the next check
        // reports it under the case's name.
        QTRY_VERIFY_WITH_TIMEOUT(sent.size() + failed.size() > 0, 15000);
        QVERIFY2(failed.isEmpty(), c.name);
        // The end of the transfer and the printed verdict are separate events, hence a second
        // wait. It also guarantees that the filtered list is not empty when last() is called.
        QTRY_VERIFY_WITH_TIMEOUT(sim.lines().filter(QStringLiteral("warp ")).size() > before, 10000);
        const QString line = sim.lines().filter(QStringLiteral("warp ")).last();
        QCOMPARE(line, QStringLiteral("warp %1 %2 %3").arg(c.ip, QFileInfo(path).fileName(), c.verdict));
        client.stopThread();
    }
}

QTEST_MAIN(TestCustomWarpFilesSim)
#include "tst_customwarpfiles_sim.moc"
