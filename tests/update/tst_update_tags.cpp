// The plug-in folder's tag files on a temporary folder: a download applied
// at the next start, undone, and the undo applied at the start after; the
// marker of a file that did not exist; and a rename that fails halfway.
#include "update/PluginFolderTags.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace PluginTags;

class tst_UpdateTags : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void updateStartUndoStart();
    void newFileLeavesEmptyMarkerAndUndoRemovesIt();
    void secondUpdateKeepsOnlyThePreviousVersion();
    void undoBeforeTheStartDropsOnlyTheDownloads();
    void tagFileWithoutDotIsNotSeen();
    void failedRenameKeepsTheLiveFile_data();
    void failedRenameKeepsTheLiveFile();

private:
    QString path(const QString &name) const { return mDir->filePath(name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList files() const
    {
        QStringList names = QDir(mDir->path()).entryList(QDir::Files);
        names.sort();
        return names;
    }

    std::unique_ptr<QTemporaryDir> mDir;
};

void tst_UpdateTags::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

void tst_UpdateTags::updateStartUndoStart()
{
    write("QT.csv", "v1");
    write("other.png", "keep");
    write("$update$QT.csv", "v2");

    completeUpdatePluginFiles(mDir->path());
    QCOMPARE(files(), (QStringList{"$undo$QT.csv", "QT.csv", "other.png"}));
    QCOMPARE(read("QT.csv"), QByteArray("v2"));
    QCOMPARE(read("$undo$QT.csv"), QByteArray("v1"));

    const UndoState state = undoState(mDir->path());
    QCOMPARE(state.undo, QStringList{"$undo$QT.csv"});
    QVERIFY(!state.nothingToUndo());
    markUndo(mDir->path());
    QCOMPARE(files(), (QStringList{"$undoupdate$QT.csv", "QT.csv", "other.png"}));
    // Until the next start the program keeps the new version.
    QCOMPARE(read("QT.csv"), QByteArray("v2"));

    completeUpdatePluginFiles(mDir->path());
    QCOMPARE(files(), (QStringList{"QT.csv", "other.png"}));
    QCOMPARE(read("QT.csv"), QByteArray("v1"));
    QVERIFY(undoState(mDir->path()).nothingToUndo());
    // A start with nothing to apply changes nothing.
    completeUpdatePluginFiles(mDir->path());
    QCOMPARE(files(), (QStringList{"QT.csv", "other.png"}));
}

void tst_UpdateTags::newFileLeavesEmptyMarkerAndUndoRemovesIt()
{
    write("$update$NEW.csv", "new");
    completeUpdatePluginFiles(mDir->path());
    QCOMPARE(files(), (QStringList{"$undoempty$NEW.csv", "NEW.csv"}));
    QCOMPARE(read("$undoempty$NEW.csv"), QByteArray());

    markUndo(mDir->path());
    QCOMPARE(files(), (QStringList{"$toremove$NEW.csv", "NEW.csv"}));
    completeUpdatePluginFiles(mDir->path());
    QVERIFY(files().isEmpty());
}

void tst_UpdateTags::secondUpdateKeepsOnlyThePreviousVersion()
{
    write("$update$NEW.csv", "v1");
    completeUpdatePluginFiles(mDir->path());
    write("$update$NEW.csv", "v2");
    completeUpdatePluginFiles(mDir->path());
    // The file exists now: its old "did not exist" marker goes, v1 is the kept version.
    QCOMPARE(files(), (QStringList{"$undo$NEW.csv", "NEW.csv"}));
    write("$update$NEW.csv", "v3");
    completeUpdatePluginFiles(mDir->path());
    QCOMPARE(read("NEW.csv"), QByteArray("v3"));
    QCOMPARE(read("$undo$NEW.csv"), QByteArray("v2"));
}

void tst_UpdateTags::undoBeforeTheStartDropsOnlyTheDownloads()
{
    write("QT.csv", "v2");
    write("$undo$QT.csv", "v1");
    write("$update$QT.csv", "v3");
    write("$update$QX.csv", "x");
    QVERIFY(removePendingUpdates(mDir->path()));
    QCOMPARE(files(), (QStringList{"$undo$QT.csv", "QT.csv"}));
}

void tst_UpdateTags::tagFileWithoutDotIsNotSeen()
{
    write("$update$README", "x");
    write("$toremove$README", "");
    write("README", "live");
    completeUpdatePluginFiles(mDir->path());
    QCOMPARE(files(), (QStringList{"$toremove$README", "$update$README", "README"}));
    QVERIFY(undoState(mDir->path()).nothingToUndo());
}

void tst_UpdateTags::failedRenameKeepsTheLiveFile_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("failingSource");
    // The tag file's own rename fails after the live file was moved out of its way.
    QTest::newRow("update") << "$update$QT.csv" << "$update$QT.csv";
    QTest::newRow("undo") << "$undoupdate$QT.csv" << "$undoupdate$QT.csv";
}

void tst_UpdateTags::failedRenameKeepsTheLiveFile()
{
    QFETCH(QString, tag);
    QFETCH(QString, failingSource);
    write("QT.csv", "live");
    write(tag, "tagged");
    int calls = 0;
    const auto failing = [&](const QString &from, const QString &to) {
        ++calls;
        if (QFileInfo(from).fileName() == failingSource)
            return false;
        return QFile::rename(from, to);
    };
    completeUpdatePluginFiles(mDir->path(), failing);
    QVERIFY(calls >= 2);
    QCOMPARE(read("QT.csv"), QByteArray("live"));
    // The tag file waits for the next start, nothing else is left behind.
    QCOMPARE(files(), (QStringList{tag, "QT.csv"}));

    completeUpdatePluginFiles(mDir->path());
    QCOMPARE(read("QT.csv"), QByteArray("tagged"));
}

QTEST_GUILESS_MAIN(tst_UpdateTags)
#include "tst_update_tags.moc"
