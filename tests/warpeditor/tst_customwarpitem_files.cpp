// The editor item's file slots: a warp saved as mesh file and opened by the
// editor of another view of the same projector, the imported table reaching
// the scene, the log view, and a late correction-file step after the editor
// is gone.

#include <QMap>
#include <QSignalSpy>
#include <QtTest>

#include "common/globals.h"
#include "../support/PlayedModels.h"
#include "../support/WarpHostStandIns.h"
#include "customwarp/CustomWarpFiles.h"
#include "customwarp/CustomWarpHost.h"
#include "customwarp/CustomWarpItem.h"
#include "warp/WarpText.h"

namespace {
class LogHost : public CustomWarpHostStandIn
{
public:
    LogHost() { catalogueLookup = CatalogueLookup(&catalogue, nullptr, QString()); }
    // A projector with a panel other than the 1920 x 1200 default.
    void playPanel(const QString &ip, const QSize &panel)
    {
        QVERIFY(models.play(catalogue, ip, PlayedModels::panel(panel.width(), panel.height())));
    }

    CommandCatalogue catalogue;
    PlayedModels models;
};

void warp(CustomWarpItem &item)
{
    item.slotGenIdentityWarp();
    CustomWarpData &d = item.data();
    d.mControlPoints[1][1] += QPointF(48, -20);
    d.buildDCTNodes();
    d.warpGridMode = 3;
}
// An editor of `ip` with a warp of its own, its warp text (with the node
// block) written to `file`.
bool writeWarpOf(CustomWarpItem &item, const QString &ip, const QString &file)
{
    item.setProjectorIP(ip);
    item.data().mDctVersion = 1;
    warp(item);
    return item.onAutoGenerateWarpFile(file, '1');
}
} // namespace

class TestCustomWarpItemFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", mDir.filePath(QStringLiteral("config")).toUtf8());
        dataDir = mDir.path();
    }

    void meshFileOpensInAnotherEditor()
    {
        LogHost host;
        CustomWarpItem a(&host, host.parts());
        a.setProjectorIP(QStringLiteral("127.0.0.2"));
        a.data().mWarpSlot = CustomWarp::SlotUser1;
        warp(a);
        QVERIFY(a.onAutoGenerateWarpFile(mDir.filePath(QStringLiteral("w.txt")), '1'));
        const QString file = mDir.filePath(QStringLiteral("wall.xml"));
        QVERIFY(a.saveFile(file, true));
        QCOMPARE(a.currentFile(), file);

        CustomWarpItem b(&host, host.parts());
        b.setProjectorIP(QStringLiteral("127.0.0.2"));
        b.data().mWarpSlot = CustomWarp::SlotUser1;
        b.setWindowModified(true);
        QSignalSpy changed(&b, &CustomWarpItem::sigWarpParamChanged);
        b.onFileOpen1(file);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(b.currentFile(), file);
        QVERIFY(!b.isWindowModified());
        QCOMPARE(b.data().mControlPoints, a.data().mControlPoints);
        // The scene reads the imported table through the item.
        QCOMPARE(b.dctData().size(), b.data().PM_YMAX + 1);
        QCOMPARE(&b.dctData(), &b.files().mDCTData);
        QVERIFY2(host.console.lines.isEmpty(), qPrintable(host.console.lines.join('|')));

        // A damaged text goes to the log view; the warp stays.
        const QString bad = mDir.filePath(QStringLiteral("bad.txt"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("CWF10270066000000000000000000006\r\n0123\r\n");
        f.close();
        const auto points = b.data().mControlPoints;
        b.slotLoadWarpFile(bad);
        QCOMPARE(host.console.lines, QStringList{QStringLiteral("Invalid file for custom warp.")});
        QCOMPARE(b.data().mControlPoints, points);
    }

    // The first edit of a new editor reaches the file: the middle node moved
    // from (960, 600) to (990, 600) is written there, not put back.
    void firstEditOfANewEditorIsWritten()
    {
        LogHost host;
        CustomWarpItem item(&host, host.parts());
        item.setProjectorIP(QStringLiteral("127.0.0.2"));
        item.data().mDctVersion = 1;
        item.slotGenIdentityWarp();
        CustomWarpData &d = item.data();
        QCOMPARE(d.mControlPoints[1][1], QPointF(960, 600));
        // What the scene does when a node is moved.
        d.mControlPoints[1][1] = QPointF(990, 600);
        item.buildDCTNodes();
        const QString file = mDir.filePath(QStringLiteral("first.txt"));
        QVERIFY(item.onAutoGenerateWarpFile(file, '1'));
        QCOMPARE(d.mControlPoints[1][1], QPointF(990, 600));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = WarpText::splitLines(f.readAll());
        // Node (16, 16) in the node block, the line after the DCT line.
        const int dctLine = lines.indexOf(QRegularExpression(QStringLiteral("^([0-9a-f]{4})?02[0-9a-f]{274}$")));
        QVERIFY(dctLine > 0);
        QCOMPARE(lines.value(dctLine + 1 + 16).mid(16 * 16, 16),
                 WarpText::encodeFloat(990.0f) + WarpText::encodeFloat(600.0f));
    }

    // A warp written for a 1920 x 1080 projector opens in any editor bound
    // to that projector: one just made, and one that worked on a 1920 x 1200
    // projector before (the panel is the bound projector's, not the one the
    // editor happened to work on last).
    void storedWarpOpensInAnEditorBoundLater_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("editor just made") << QString();
        QTest::newRow("editor of a 1920 x 1200 projector before") << QStringLiteral("127.0.0.5");
        QTest::newRow("editor of the same projector before") << QStringLiteral("127.0.0.4");
    }
    void storedWarpOpensInAnEditorBoundLater()
    {
        QFETCH(QString, before);
        LogHost host;
        host.playPanel(QStringLiteral("127.0.0.4"), QSize(1920, 1080));
        const QString file = mDir.filePath(QStringLiteral("hd.txt"));
        CustomWarpItem a(&host, host.parts());
        QVERIFY(writeWarpOf(a, QStringLiteral("127.0.0.4"), file));

        CustomWarpItem b(&host, host.parts());
        if (!before.isEmpty()) {
            b.setProjectorIP(before);
            b.slotGenIdentityWarp();
        }
        b.setProjectorIP(QStringLiteral("127.0.0.4"));
        QVERIFY(b.openCorrectionTextFile(file));
        QCOMPARE(b.data().mControlPoints, a.data().mControlPoints);
        QVERIFY2(host.console.lines.isEmpty(), qPrintable(host.console.lines.join('|')));
    }

    // An editor that shows no grid makes no warp file (which would hold a
    // flat warp nobody saw) and says so.
    void editorWithoutWarpMakesNoFile()
    {
        LogHost host;
        CustomWarpItem item(&host, host.parts());
        item.setProjectorIP(QStringLiteral("127.0.0.2"));
        QVERIFY(!item.data().holdsWarp());
        const QString file = mDir.filePath(QStringLiteral("none.txt"));
        QVERIFY(!item.onAutoGenerateWarpFile(file, '1'));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(host.console.lines.size(), 1);
        QVERIFY2(host.console.lines.first().contains(QStringLiteral("127.0.0.2 shows no warp")), qPrintable(host.console.lines.first()));
        // Given the flat warp of its panel it writes it.
        item.slotGenIdentityWarp();
        QVERIFY(item.onAutoGenerateWarpFile(file, '1'));
    }

    void correctionFileStepAfterTheEditorIsGone()
    {
        LogHost host;
        const QString file = mDir.filePath(QStringLiteral("late.txt"));
        {
            CustomWarpItem a(&host, host.parts());
            QVERIFY(writeWarpOf(a, QStringLiteral("127.0.0.3"), file));
            CustomWarpItem b(&host, host.parts());
            b.setProjectorIP(QStringLiteral("127.0.0.3"));
            QVERIFY(b.openCorrectionTextFile(file));
            QCOMPARE(b.data().mControlPoints, a.data().mControlPoints);
        }
        // A pause past the 300 ms step timer of the deleted editor, which must
        // not run (it would reach the editor that is gone).
        QTest::qWait(500);
    }
};

QTEST_MAIN(TestCustomWarpItemFiles)
#include "tst_customwarpitem_files.moc"
