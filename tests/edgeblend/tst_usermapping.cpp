// The "User Mappings" record and the file helpers under it: the exact text
// of a new and of a changed record, what carries over, first and every
// match, damaged files left alone, restore steps, and the helpers' edges.
#include "common/globals.h"
#include "edgeblend/DbfFile.h"
#include "edgeblend/EdgeBlendRules.h"
#include "edgeblend/FileUtil.h"
#include "edgeblend/UserMappingRecord.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Drives a UserMappingRecord and the FileUtil functions against real files in a temporary folder,
// then judges them by the bytes on disk. Before every test function, and before each row of a
// data-driven one, Qt Test calls init(), which supplies a fresh folder and the two paths the tests
// share. Tests put a starting state on disk through writeFile() or the record's own savers, then
// read it back with text() for exact bytes or entry() for one parsed mapping. Within a test the
// steps build on what earlier steps wrote, so their order matters.
class TstUserMapping : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void newRecordText();
    void writersCarryOverAndAppend();
    void firstAndEveryMatch();
    void damagedRecordIsLeftAlone_data();
    void damagedRecordIsLeftAlone();
    void loadersAndRestoreSteps();
    void noRecordWithoutAProject();
    void jqReadsTheRecord();
    void fileHelpers();

private:
    QByteArray text() const;
    QJsonObject entry(int i) const;
    void writeFile(const QString &path, const QByteArray &bytes) const;

    std::unique_ptr<QTemporaryDir> dir;
    // init() only builds this path; the file is absent until a saver or writeFile() creates it,
    // which is how tests start with no record.
    QString recordPath;
    QString projectPath;
};

void TstUserMapping::init()
{
    // The new folder is created before reset() destroys the old one, and QTemporaryDir deletes its
    // contents on destruction, so nothing carries over between tests.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    recordPath = dir->filePath(QStringLiteral("UserMapping.json"));
    projectPath = dir->filePath(QStringLiteral("Show.bdk"));
}

// A missing file and an empty one both come back as an empty array.
QByteArray TstUserMapping::text() const
{
    QFile f(recordPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Qt's JSON accessors turn every failure into an empty value, so a missing file, bad JSON or an
// index past the end gives an empty object instead of a crash.
QJsonObject TstUserMapping::entry(int i) const
{
    return QJsonDocument::fromJson(text()).object().value(QStringLiteral("User Mappings")).toArray().at(i).toObject();
}

// Replaces any earlier content. A failing QVERIFY here returns from this helper only, so the
// calling test still runs on.
void TstUserMapping::writeFile(const QString &path, const QByteArray &bytes) const
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void TstUserMapping::newRecordText()
{
    UserMappingRecord record(recordPath, projectPath);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::red);
    record.saveBlendGainUIDrawing(QStringLiteral("192.168.0.10"), QPixmap::fromImage(dot));
    // The expected text is encoded from the QImage while the record was given a QPixmap, so the
    // trip through the pixmap must not change the PNG bytes.
    const QString data = FileUtil::pixmapToBase64(dot);
    QVERIFY(!data.isEmpty());
    // QJsonObject keeps its keys sorted, hence "Blend Gain" before "IP". The two-argument arg()
    // fills both places in one pass, so a percent sign in the folder path can't be taken for a
    // marker.
    const QByteArray expected = QStringLiteral(
                                    "{\n"
                                    "    \"Application\": \"Corvane Beamdesk\",\n"
                                    "    \"Project Name\": \"Show.bdk\",\n"
                                    "    \"Project Path\": \"%1\",\n"
                                    "    \"User Mappings\": [\n"
                                    "        {\n"
                                    "            \"Blend Gain\": {\n"
                                    "                \"UI Drawing\": {\n"
                                    "                    \"Data\": \"%2\",\n"
                                    "                    \"Format\": \"png\",\n"
                                    "                    \"Name\": \"$Tmp_DbD_EB.png\"\n"
                                    "                }\n"
                                    "            },\n"
                                    "            \"IP\": \"192.168.0.10\"\n"
                                    "        }\n"
                                    "    ]\n"
                                    "}\n")
                                    .arg(dir->path(), data)
                                    .toUtf8();
    QCOMPARE(text(), expected);
}

void TstUserMapping::writersCarryOverAndAppend()
{
    UserMappingRecord record(recordPath, projectPath);
    const QString ip = QStringLiteral("10.0.0.1");
    writeFile(dir->filePath(QStringLiteral("dh.png")), "PNGDATA");
    writeFile(dir->filePath(QStringLiteral("bias.png")), "BIASDATA");
    // The transfer writer first: the drawing is an empty string.
    record.saveBlendGainXferFile(ip, QStringLiteral("ignored.dbf"), dir->filePath(QStringLiteral("dh.png")));
    QJsonObject gain = entry(0).value(QStringLiteral("Blend Gain")).toObject();
    QCOMPARE(gain.value(QStringLiteral("TransferDH")), gain.value(QStringLiteral("NativeDH")));
    // PNGDATA is no real image: the saver encodes the file's bytes without decoding them, here to
    // UE5HREFUQQ==.
    QCOMPARE(gain.value(QStringLiteral("TransferDH")).toObject().value(QStringLiteral("Data")).toString(),
             QString::fromLatin1(QByteArray("PNGDATA").toBase64()));
    // The stored name is fixed; neither the ignored.dbf argument nor the source file's name
    // reaches the record.
    QCOMPARE(gain.value(QStringLiteral("TransferDH")).toObject().value(QStringLiteral("Name")).toString(),
             QStringLiteral("$DbD_EB.dbf"));
    QVERIFY(!gain.contains(QStringLiteral("UI Drawing")));

    // The drawing writer keeps the transfer images.
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::blue);
    record.saveBlendGainUIDrawing(ip, QPixmap::fromImage(dot));
    gain = entry(0).value(QStringLiteral("Blend Gain")).toObject();
    QCOMPARE(gain.value(QStringLiteral("TransferDH")).toObject().value(QStringLiteral("Data")).toString(),
             QString::fromLatin1(QByteArray("PNGDATA").toBase64()));
    QVERIFY(!gain.value(QStringLiteral("UI Drawing")).toObject().value(QStringLiteral("Data")).toString().isEmpty());

    // Emptied: empty data everywhere, the entry stays.
    record.saveBlendGainUIDrawing(ip, QPixmap());
    record.saveBlendGainXferFile(ip, QString(), QString());
    gain = entry(0).value(QStringLiteral("Blend Gain")).toObject();
    // Null and empty QStrings compare equal, so a Data member holding "" matches QString().
    for (const char *key : {"UI Drawing", "TransferDH", "NativeDH"})
        QCOMPARE(gain.value(QLatin1String(key)).toObject().value(QStringLiteral("Data")).toString(), QString());

    // A bias for a new projector: appended, drawing first, then the transfer.
    record.saveBlendBiasUIDrawing(QStringLiteral("10.0.0.2"), QPixmap::fromImage(dot));
    // keys() is sorted and complete, so this also proves that a drawing saved first creates no
    // Transfer member.
    QCOMPARE(entry(1).value(QStringLiteral("Blend Bias")).toObject().keys(), QStringList{"UI Drawing"});
    record.saveBlendBiasXferFile(QStringLiteral("10.0.0.2"), dir->filePath(QStringLiteral("bias.png")));
    QCOMPARE(entry(1).value(QStringLiteral("Blend Bias")).toObject().keys(), (QStringList{"Transfer", "UI Drawing"}));
    QVERIFY(!entry(1).value(QStringLiteral("Blend Bias")).toObject().value(QStringLiteral("UI Drawing")).toObject().isEmpty());
    // Other root members and the first entry survive.
    QJsonObject root = QJsonDocument::fromJson(text()).object();
    // Six saves for two addresses leave two entries: a known address is updated in place, a new
    // one goes to the end.
    QCOMPARE(root.value(QStringLiteral("User Mappings")).toArray().size(), 2);
    QCOMPARE(root.value(QStringLiteral("Project Name")).toString(), QStringLiteral("Show.bdk"));
    // An entry whose gain is an empty string counts as present.
    root.insert(QStringLiteral("Extra"), 7);
    QJsonArray mappings = root.value(QStringLiteral("User Mappings")).toArray();
    QJsonObject first = mappings.at(0).toObject();
    first.insert(QStringLiteral("Blend Gain"), QString(QLatin1String("")));
    mappings[0] = first;
    root.insert(QStringLiteral("User Mappings"), mappings);
    // The file is changed behind the record object's back. The next save must start from what is
    // on disk, or Extra would be lost.
    writeFile(recordPath, QJsonDocument(root).toJson());
    record.saveBlendGainUIDrawing(ip, QPixmap::fromImage(dot));
    gain = entry(0).value(QStringLiteral("Blend Gain")).toObject();
    // With a gain already present, parts it lacks are written as empty objects. A gain created
    // from nothing, as in newRecordText(), gets no such members.
    QCOMPARE(gain.value(QStringLiteral("NativeDH")), QJsonValue(QJsonObject()));
    QCOMPARE(gain.value(QStringLiteral("TransferDH")), QJsonValue(QJsonObject()));
    QCOMPARE(QJsonDocument::fromJson(text()).object().value(QStringLiteral("Extra")).toInt(), 7);
}

void TstUserMapping::firstAndEveryMatch()
{
    // Two entries share an address and a third has a number as its IP. Gain savers touch the first
    // match only, bias savers touch both, and the number never matches.
    const QByteArray twice = "{\"User Mappings\": [{\"IP\": \"10.0.0.5\"}, {\"IP\": \"10.0.0.5\"}, {\"IP\": 5}]}";
    writeFile(recordPath, twice);
    UserMappingRecord record(recordPath, projectPath);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::green);
    record.saveBlendGainUIDrawing(QStringLiteral("10.0.0.5"), QPixmap::fromImage(dot));
    QVERIFY(entry(0).contains(QStringLiteral("Blend Gain")));
    QVERIFY(!entry(1).contains(QStringLiteral("Blend Gain")));
    record.saveBlendBiasUIDrawing(QStringLiteral("10.0.0.5"), QPixmap::fromImage(dot));
    QVERIFY(entry(0).contains(QStringLiteral("Blend Bias")));
    QVERIFY(entry(1).contains(QStringLiteral("Blend Bias")));
    QVERIFY(!entry(2).contains(QStringLiteral("Blend Bias")));
    // Addresses compare as text.
    record.saveBlendGainUIDrawing(QStringLiteral("10.000.0.5"), QPixmap::fromImage(dot));
    QCOMPARE(entry(3).value(QStringLiteral("IP")).toString(), QStringLiteral("10.000.0.5"));
    QCOMPARE(record.loadBlendGainUIDrawing(QStringLiteral("10.0.0.5")).toImage().pixel(0, 0), QColor(Qt::green).rgb());
}

void TstUserMapping::damagedRecordIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << QByteArray("{\"User Mappings\": [{\"IP\": \"10.0");
    // Valid JSON, but the root is no object, so it is refused like the unparsable rows.
    QTest::newRow("an array") << QByteArray("[1, 2]");
}

void TstUserMapping::damagedRecordIsLeftAlone()
{
    QFETCH(QByteArray, bytes);
    writeFile(recordPath, bytes);
    UserMappingRecord record(recordPath, projectPath);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::red);
    record.saveBlendGainUIDrawing(QStringLiteral("10.0.0.1"), QPixmap::fromImage(dot));
    record.saveBlendGainXferFile(QStringLiteral("10.0.0.1"), QString(), QString());
    record.saveBlendBiasUIDrawing(QStringLiteral("10.0.0.1"), QPixmap::fromImage(dot));
    record.saveBlendBiasXferFile(QStringLiteral("10.0.0.1"), QString());
    // One comparison after all four savers is enough, since a write by any of them would have
    // changed the bytes. An existing empty file is refused too, whereas a missing one is created.
    QCOMPARE(text(), bytes);
    QVERIFY(record.loadBlendGainUIDrawing(QStringLiteral("10.0.0.1")).isNull());
    QVERIFY(!record.restoreBias(QStringLiteral("10.0.0.1"), dir->filePath(QStringLiteral("out.png"))));
}

void TstUserMapping::loadersAndRestoreSteps()
{
    UserMappingRecord record(recordPath, projectPath);
    const QString ip = QStringLiteral("10.0.0.9");
    const QString target = dir->filePath(QStringLiteral("$DbD_EB.dbf"));
    QVERIFY(!record.restoreGain(ip, target)); // no record

    // The transfer image of a 1920 x 1080 gain: the rebuilt file is the file.
    QImage picture(1920, 1080, QImage::Format_RGB30);
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) {
            // The value stays within 0 to 1023 and so fits ten bits: the last pixel gives 1919 + 3
            // * 1079 = 5156, which wraps to 36.
            const quint32 v = quint32((x + 3 * y) % 1024);
            // RGB30 packs three ten-bit channels below two unused bits, set to 1 here. All
            // channels get the same value: v = 1 gives 0xC0100401.
            reinterpret_cast<quint32 *>(picture.scanLine(y))[x] = 0xC0000000u | v | v << 10 | v << 20;
        }
    const QImage transfer = EdgeBlend::splitTenBitImage(picture);
    const QString dh = dir->filePath(QStringLiteral("dh.png"));
    QVERIFY(transfer.save(dh));
    record.saveBlendGainXferFile(ip, QString(), dh);
    QVERIFY(record.restoreGain(ip, target));
    QFile rebuilt(target);
    QVERIFY(rebuilt.open(QIODevice::ReadOnly));
    // Restoring decodes the PNG held in the record and packs it again, so the result must equal
    // packing the original transfer image directly.
    QCOMPARE(rebuilt.readAll(), DbfFile::pack(transfer));
    // Closed before the removal below, because Windows refuses to delete a file that is still
    // open.
    rebuilt.close();

    // An emptied gain: nothing to rebuild, the target is not touched.
    record.saveBlendGainXferFile(ip, QString(), QString());
    // The earlier restore left this file behind; removing it lets the existence check show that
    // the failed restore creates nothing.
    QFile::remove(target);
    QVERIFY(!record.restoreGain(ip, target));
    QVERIFY(!QFileInfo::exists(target));

    // The bias file itself; emptied, nothing.
    const QString bias = dir->filePath(QStringLiteral("bias.png"));
    QVERIFY(picture.copy(0, 0, 20, 10).save(bias));
    record.saveBlendBiasXferFile(ip, bias);
    const QString biasTarget = dir->filePath(QStringLiteral("$DbD_BIAS.png"));
    QVERIFY(record.restoreBias(ip, biasTarget));
    QFile a(bias), b(biasTarget);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Unlike the gain, the bias comes back byte for byte, with no repacking.
    QCOMPARE(b.readAll(), a.readAll());
    record.saveBlendBiasXferFile(ip, QString());
    QVERIFY(!record.restoreBias(ip, biasTarget));
    // No bias drawing was ever saved for this address, so the loader returns a null pixmap
    // although the entry exists.
    QVERIFY(record.loadBlendBiasUIDrawing(ip).isNull());
    // Another address has nothing.
    QVERIFY(!record.restoreBias(QStringLiteral("10.0.0.8"), biasTarget));
}

void TstUserMapping::noRecordWithoutAProject()
{
    // current() takes its paths from these globals, which init() does not set, so they are cleared
    // here and filled again below.
    projectDir.clear();
    projectFile.clear();
    const UserMappingRecord record = UserMappingRecord::current();
    QVERIFY(!record.isValid());
    record.saveBlendBiasUIDrawing(QStringLiteral("10.0.0.1"), QPixmap());
    // An empty folder joined with the file name would point at the filesystem root; an invalid
    // record must not write there.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/UserMapping.json")));
    projectDir = dir->path();
    projectFile = projectPath;
    QCOMPARE(UserMappingRecord::current().path(), recordPath);
}

void TstUserMapping::jqReadsTheRecord()
{
    if (QStandardPaths::findExecutable(QStringLiteral("jq")).isEmpty())
        QSKIP("jq is not installed");
    UserMappingRecord record(recordPath, projectPath);
    record.saveBlendBiasXferFile(QStringLiteral("10.0.0.3"), QString());
    QProcess jq;
    // QProcess passes arguments without a shell, so the quotes reach jq intact; its syntax needs
    // them for keys with spaces. With -r the name is printed without JSON quotes.
    jq.start(QStringLiteral("jq"), {QStringLiteral("-r"), QStringLiteral(".\"User Mappings\"[0].\"Blend Bias\".Transfer.Name"),
                                    recordPath});
    QVERIFY(jq.waitForFinished(10000));
    QCOMPARE(jq.exitCode(), 0);
    // The name is written even though the empty path leaves no data to store.
    QCOMPARE(jq.readAllStandardOutput().trimmed(), QByteArray("$DbD_BIAS.png"));
}

void TstUserMapping::fileHelpers()
{
    const QString a = dir->filePath(QStringLiteral("a.bin"));
    const QString b = dir->filePath(QStringLiteral("b.bin"));
    writeFile(a, "source");
    writeFile(b, "old");
    // The destination already exists and must be overwritten, which plain QFile::copy() refuses to
    // do.
    QVERIFY(FileUtil::copyFileStamped(a, b));
    QFile copy(b);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("source"));
    QVERIFY(QFileInfo(b).lastModified().secsTo(QDateTime::currentDateTime()) < 60);
    // One file as source and destination stays.
    QVERIFY(FileUtil::copyFileStamped(a, a));
    // Opening the destination for writing first would truncate the source, so the same path on
    // both sides has to leave all 6 bytes.
    QCOMPARE(QFileInfo(a).size(), 6);
    // A missing source leaves the destination.
    QVERIFY(!FileUtil::copyFileStamped(dir->filePath(QStringLiteral("none")), b));
    QCOMPARE(QFileInfo(b).size(), 6);

    const QString empty = dir->filePath(QStringLiteral("new/empty.bin"));
    QVERIFY(!FileUtil::emptyFile(empty)); // no folder
    QVERIFY(FileUtil::emptyFile(b));
    QCOMPARE(QFileInfo(b).size(), 0);

    QString error;
    // Whitespace inside the text is dropped before decoding: what remains is c291cmNl, which
    // decodes to "source".
    QVERIFY(FileUtil::base64ToFile(QStringLiteral(" c29 \n1cmNl\r\t"), b, &error));
    QFile again(b);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), QByteArray("source"));
    // Blank text counts as success and empties the file. The error pointer may be left out.
    QVERIFY(FileUtil::base64ToFile(QStringLiteral("  "), b));
    QCOMPARE(QFileInfo(b).size(), 0);
    writeFile(b, "keep");
    // Text that is not blank but decodes to nothing is a failure, and the 4 bytes of "keep" must
    // survive it.
    QVERIFY(!FileUtil::base64ToFile(QStringLiteral("===="), b, &error));
    QCOMPARE(error, QStringLiteral("Base64 decode failed or decoded to empty data."));
    QCOMPARE(QFileInfo(b).size(), 4);

    QJsonArray mappings;
    writeFile(recordPath, "{\"User Mappings\": \"text\"}");
    // A member of the wrong type reads as an empty list with success, while null is reported as a
    // failure.
    QVERIFY(FileUtil::readUserMappings(recordPath, &mappings));
    QVERIFY(mappings.isEmpty());
    writeFile(recordPath, "{\"User Mappings\": null}");
    QVERIFY(!FileUtil::readUserMappings(recordPath, &mappings));
    QVERIFY(FileUtil::fileToBase64(QString()).isNull());
    // Valid base64 for the words "not an image", so decoding works and only the image loading
    // fails.
    QVERIFY(FileUtil::pixmapFromBase64(QStringLiteral("bm90IGFuIGltYWdl")).isNull());
    QVERIFY(writeJsonAtomically(recordPath, "{}"));
    QCOMPARE(text(), QByteArray("{}"));
}

// Supplies the application object that QPixmap needs. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstUserMapping)
#include "tst_usermapping.moc"
