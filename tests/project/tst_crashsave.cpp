// Saves killed at random moments: a child process saves the project file,
// the projector list and a JSON record over and over, alternating two
// versions, and is killed with SIGKILL. Every file must then be whole: the
// old or the new version byte for byte, and read by the program's own readers.
#include "CrashSaveFiles.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Versions
{
    QByteArray project[2], list[2], json[2], mapping[2];
};

// Which version the files of dir hold by the program's readers; -1 when a
// reader does not find one whole version.
int projectVersion(const QString &dir)
{
    const QList<AdjustItem> items = Project::loadAllAdjustSettings(crashsave::projectPath(dir), crashsave::kIp);
    if (items.size() != 400)
        return -1;
    for (int v = 0; v < 2; ++v) {
        bool all = true;
        for (int i = 0; i < items.size() && all; ++i)
            all = items.at(i).value == crashsave::versionText(v) + QString::number(i);
        if (all)
            return v;
    }
    return -1;
}

// The schedules' version by the store's reader (whichever saves were done
// of the round, the file holds one whole version); -1 when none.
int scheduleVersion(const QString &dir)
{
    projectFile = crashsave::projectPath(dir);
    const QList<ScheduleItem> tasks = listGroupSchedules(crashsave::scheduleGroup());
    if (tasks.size() != 20)
        return -1;
    for (int v = 0; v < 2; ++v) {
        if (tasks.first().Content == crashsave::scheduleDays(v)
            && tasks.first().LastRunTime == QDateTime(QDate(2024, 5, 6 + v), QTime(5, 30), Qt::UTC))
            return v;
    }
    return -1;
}

int listVersion(const QString &dir)
{
    const ProjectorListContent content = ProjectorListFile::parse(bytesOf(crashsave::listPath(dir)));
    if (content.entries.size() != 99 || content.groups.size() != 3)
        return -1;
    for (int v = 0; v < 2; ++v) {
        bool all = true;
        for (const ProjectorEntry &e : content.entries)
            all = all && e.name.startsWith(crashsave::versionText(v) + QLatin1Char('-'));
        if (all)
            return v;
    }
    return -1;
}

int jsonVersion(const QString &dir)
{
    const QJsonObject o = JsonFile().load(crashsave::jsonPath(dir));
    const int v = o.value(QStringLiteral("version")).toString() == crashsave::versionText(1) ? 1
                  : o.value(QStringLiteral("version")).toString() == crashsave::versionText(0) ? 0
                                                                                            : -1;
    const QJsonArray values = o.value(QStringLiteral("points")).toObject().value(QStringLiteral("values")).toArray();
    if (v < 0 || values.size() != 4000 || values.last().toInt() != v * 100000 + 3999)
        return -1;
    return v;
}

// The version of the record by its own reader (the bias picture it rebuilds).
int mappingVersion(const QString &dir)
{
    const QString restored = dir + QStringLiteral("/restored.bin");
    QFile::remove(restored);
    if (!UserMappingRecord(crashsave::mappingPath(dir), QString()).restoreBias(QString::fromLatin1(crashsave::kIp), restored))
        return -1;
    const QByteArray bytes = bytesOf(restored);
    return bytes == crashsave::biasBytes(0) ? 0 : bytes == crashsave::biasBytes(1) ? 1 : -1;
}

} // namespace

class TestCrashSave : public QObject
{
    Q_OBJECT
private slots:
    void killedSavesLeaveWholeFiles();
};

void TestCrashSave::killedSavesLeaveWholeFiles()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString dir = tmp.filePath(QStringLiteral("files"));
    dataDir = dir;
    QVERIFY(crashsave::saveAll(dir, 0));

    // Both versions of each file as the program writes them here.
    Versions ref;
    for (int v : {1, 0}) {
        QVERIFY(crashsave::saveAll(dir, v));
        ref.project[v] = bytesOf(crashsave::projectPath(dir));
        ref.list[v] = bytesOf(crashsave::listPath(dir));
        ref.json[v] = bytesOf(crashsave::jsonPath(dir));
        ref.mapping[v] = bytesOf(crashsave::mappingPath(dir));
    }
    QVERIFY(ref.project[0] != ref.project[1] && ref.list[0] != ref.list[1] && ref.json[0] != ref.json[1]
            && ref.mapping[0] != ref.mapping[1]);

    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/crashsave_child");
    QVERIFY(QFile::exists(child));
    const int trials = 100;
    int corrupt = 0;
    int changed = 0; // trials after which some file held the other version than before
    int before[3] = {0, 0, 0};
    int seen[2] = {0, 0};
    QStringList failures;
    for (int trial = 0; trial < trials; ++trial) {
        QProcess proc;
        proc.start(child, {dir});
        QVERIFY(proc.waitForStarted(10000));
        // A moment anywhere from just before the child's first save to some
        // rounds later (it says when it begins; its start-up may take long).
        QVERIFY(proc.waitForReadyRead(30000));
        // qSleep refuses 0 ms, so the moment is 1–399 ms.
        QTest::qSleep(int(QRandomGenerator::global()->bounded(1, 400)));
        ::kill(pid_t(proc.processId()), SIGKILL);
        QVERIFY(proc.waitForFinished(10000));
        QCOMPARE(proc.exitStatus(), QProcess::CrashExit);

        const QByteArray p = bytesOf(crashsave::projectPath(dir));
        const QByteArray l = bytesOf(crashsave::listPath(dir));
        const QByteArray j = bytesOf(crashsave::jsonPath(dir));
        const QByteArray m = bytesOf(crashsave::mappingPath(dir));
        const int pv = projectVersion(dir), lv = listVersion(dir), jv = jsonVersion(dir), mv = mappingVersion(dir);
        const int sv = scheduleVersion(dir);
        // The DOM orders attributes differently in each process, so the
        // project file is judged by its readers and its size alone.
        const bool whole = pv >= 0 && sv >= 0 && lv >= 0 && jv >= 0 && mv >= 0 && Project::checkDocument(p)
                           && p.size() == ref.project[pv].size() && l == ref.list[lv] && j == ref.json[jv]
                           && m == ref.mapping[mv];
        if (!whole) {
            ++corrupt;
            failures << QStringLiteral("trial %1: project %2, schedules %3, list %4, json %5, mapping %6")
                            .arg(trial)
                            .arg(pv)
                            .arg(sv)
                            .arg(lv)
                            .arg(jv)
                            .arg(mv);
        } else {
            ++seen[pv];
            if (pv != before[0] || lv != before[1] || jv != before[2])
                ++changed;
            before[0] = pv;
            before[1] = lv;
            before[2] = jv;
        }
    }
    qInfo("%d trials, %d corrupt, %d changed a file; project file old %d, new %d", trials, corrupt, changed,
          seen[0], seen[1]);
    QVERIFY2(corrupt == 0, qPrintable(failures.join(QLatin1String("; "))));
    // The kills fell into the saving, not only before it.
    QVERIFY(changed > 0);
    QVERIFY(seen[1] > 0);
}

QTEST_GUILESS_MAIN(TestCrashSave)
#include "tst_crashsave.moc"
