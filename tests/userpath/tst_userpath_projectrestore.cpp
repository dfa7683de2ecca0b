// A project written to a replaced projector: a custom warp and a mask are
// written to a simulated projector, the projector is replaced by a fresh one
// at the same address (nothing in its memories), and the project is opened
// with "Write to projector". The fresh projector gets the same warp file and
// the same mask files, each before the memory that holds it is chosen, and
// the run ends with what was written to it; a file the projector refuses is
// named with its projector and step, the others are written all the same.
#include "ProjectPath.h"

using namespace UserPath;
using namespace ProjectPath;

class tst_UserPathProjectRestore : public QObject
{
    Q_OBJECT
private slots:
    void replacedProjectorGetsWarpAndMask_data();
    void replacedProjectorGetsWarpAndMask();
};

void tst_UserPathProjectRestore::replacedProjectorGetsWarpAndMask_data()
{
    QTest::addColumn<QStringList>("replacement"); // further simulator arguments
    QTest::addColumn<bool>("warpTaken");
    // One case per program (the build makes one of each): each starts the
    // program once.
#ifndef RESTORE_REFUSED_WARP
    QTest::newRow("takes everything") << QStringList() << true;
#else
    QTest::newRow("refuses the warp write")
        << QStringList{QStringLiteral("--warp-fault"), QStringLiteral("Custom Warp Write=nack")} << false;
#endif
}

void tst_UserPathProjectRestore::replacedProjectorGetsWarpAndMask()
{
    QFETCH(QStringList, replacement);
    QFETCH(bool, warpTaken);
    Session s;
    QVERIFY(MaskPath::startKeepingFiles(s, kProjectors));
    // The write's own dialog stays open as long as the run takes (on a busy
    // machine, longer than a question would wait for its answer).
    UnansweredBoxes unanswered(120000);
    DeclineLeavingWrites declined;

    const QString warpSum = writeCustomWarp(s);
    QVERIFY(!warpSum.isEmpty());
    const QStringList maskSums = writeMask(s);
    QVERIFY2(maskSums.size() == 2 && !maskSums.contains(QString()), qPrintable(maskSums.join(',')));
    QVERIFY(Project::hasSurfaceMesh(kProjector, 1));

    // The projector is replaced: same address, empty memories.
    QVERIFY(s.replaceSimulator(replacement));
    QVERIFY(warpMemoryLines(s).isEmpty());
    // As a user waits for the new projector to show as on in the list: a
    // status round during the swap may have found none at the address.
    QTRY_VERIFY_WITH_TIMEOUT(s.w->registry()->isConnected(kProjector) && s.w->registry()->statusCode(kProjector) == 2,
                             120000);

    // The project opened again with "Write to projector". The second
    // projector is in standby: the write goes on without it. The run's
    // summary box is read as it ends. (Opening the project takes long on a
    // busy machine: the question is waited for as long as the summary.)
    bool standbyAsked = false;
    whenDialogOpensMatching([](QWidget *m) { return boxText(m).contains(QLatin1String("continue anyway")); },
                            [&standbyAsked](QWidget *m) {
                                standbyAsked = true;
                                QTest::mouseClick(buttonByText(m, QStringLiteral("Ok")), Qt::LeftButton);
                            },
                            120000);
    QString summary;
    QString summaryName;
    QStringList faults;
    whenShown([](QWidget *w) {
        return w->objectName() == QLatin1String("transferDoneBox")
               || w->objectName() == QLatin1String("transferFailedBox");
    },
              [&](QWidget *w) {
                  summaryName = w->objectName();
                  summary = boxText(w);
                  // The look lets the program run: the box and its dialog
                  // are held by guards that say when they are gone.
                  QPointer<QWidget> box(w);
                  QPointer<QWidget> dialog(w->parentWidget());
                  faults += lookNow(s.w.get(), QStringLiteral("write-summary-") + QLatin1String(QTest::currentDataTag()),
                                    w);
                  // A run with failures stays open once read: closed as a
                  // user closes it.
                  if (QAbstractButton *ok = box ? buttonByText(box, QStringLiteral("Ok")) : nullptr) {
                      QTest::mouseClick(ok, Qt::LeftButton);
                      if (QAbstractButton *cancel = dialog ? buttonByText(dialog, QStringLiteral("Cancel")) : nullptr)
                          QTest::mouseClick(cancel, Qt::LeftButton);
                  }
              },
              120000);
    QVERIFY(openProject(s, QStringLiteral("Untitled.bdk"), true));
    QTRY_VERIFY_WITH_TIMEOUT(!summary.isEmpty(), 120000);
    QVERIFY(standbyAsked);
    QCOMPARE(summaryName, warpTaken ? QStringLiteral("transferDoneBox") : QStringLiteral("transferFailedBox"));

    // The fresh projector holds the mask written before, byte for byte, and
    // the warp unless it refused it.
    const QStringList warp = warpMemoryLines(s);
    const QStringList mask = MaskPath::maskLines(s, kProjector);
    QVERIFY2(writtenSum(mask, 1) == maskSums.at(0), qPrintable(mask.join('\n')));
    QVERIFY2(writtenSum(mask, 101) == maskSums.at(1), qPrintable(mask.join('\n')));
    QVERIFY(mask.filter(QStringLiteral("refused")).isEmpty());
    const QStringList all = s.sim.lines();
    const auto lastIndex = [&all](const QString &part) {
        for (int i = all.size() - 1; i >= 0; --i)
            if (all.at(i).contains(part))
                return i;
        return -1;
    };
    // The mask memory is chosen after its files were written.
    const int maskWritten = lastIndex(QStringLiteral("written slot=101 "));
    const int maskChosen = lastIndex(QStringLiteral("mask ") + kProjector + QLatin1Char(':'));
    QVERIFY2(maskWritten >= 0 && maskChosen > maskWritten && all.at(maskChosen).endsWith(QLatin1String(" slot 1")),
             qPrintable(all.join('\n')));
    if (warpTaken) {
        QVERIFY2(writtenSum(warp, 1) == warpSum, qPrintable(warp.join('\n')));
        QVERIFY(warp.filter(QStringLiteral("refused")).isEmpty());
        // The warp memory is chosen after its file was written.
        const int warpWritten = lastIndex(QStringLiteral(" written slot=1 file=tmpwarp1.txt"));
        const int warpChosen = lastIndex(QStringLiteral("\"op custom_warp = 1\\r\\n\""));
        QVERIFY2(warpWritten >= 0 && warpChosen > warpWritten, qPrintable(all.join('\n')));
        QVERIFY2(summary.contains(kProjector) && summary.contains(QStringLiteral("custom warp in memory 1"))
                     && summary.contains(QStringLiteral("mask in memory 1")),
                 qPrintable(summary));
    } else {
        QVERIFY2(writtenSum(warp, 1).isEmpty(), qPrintable(warp.join('\n')));
        // The failure names the projector and the step; what was written is
        // listed too.
        QVERIFY2(summary.contains(kProjector + QStringLiteral(": custom warp in memory 1 not written")),
                 qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("mask in memory 1")), qPrintable(summary));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
}

QTEST_MAIN(tst_UserPathProjectRestore)
#include "tst_userpath_projectrestore.moc"
