// The package list read without network: which plug-in files a check
// offers, which release counts as newer, what the setup program is called,
// and which downloads may be kept.
#include "update/UpdateLists.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Update;

class tst_UpdateLists : public QObject
{
    Q_OBJECT
private slots:
    void compare_data();
    void compare();
    void unsafeEntriesAreNeverOffered();
    void listMembers();
    void serverTimes_data();
    void serverTimes();
    void versions_data();
    void versions();
    void packageList();
    void setupName_data();
    void setupName();
    void bodyChecks_data();
    void bodyChecks();
};

namespace {

// Fixed in UTC and on a whole second, so the expected results do not depend on the time zone of
// the machine running the tests.
const QDateTime ServerTime = QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0), Qt::UTC);

// The promise keeps its defaults, which stand for an entry that lists neither size nor hash. Such
// an entry can still be offered.
UpdateFileEntry serverEntry(const QString &name, const QDateTime &time)
{
    UpdateFileEntry e;
    e.name = name;
    e.lastUpdated = time;
    e.url = QUrl(QStringLiteral("https://example.test/files/") + name);
    return e;
}

// No address is set, so an address found in a comparison result must have come from the server's
// entry.
UpdateFileEntry localEntry(const QString &name, const QDateTime &time)
{
    UpdateFileEntry e;
    e.name = name;
    e.lastUpdated = time;
    return e;
}

} // namespace

void tst_UpdateLists::compare_data()
{
    QTest::addColumn<QString>("localName");
    QTest::addColumn<QDateTime>("localTime");
    QTest::addColumn<QDateTime>("serverTime");
    QTest::addColumn<bool>("offered");
    const QDateTime none;
    // An empty local name means that the file is not in the local list at all.
    QTest::newRow("missing") << QString() << none << ServerTime << true;
    QTest::newRow("1 s older") << "QT-4K750.csv" << ServerTime.addSecs(-1) << ServerTime << true;
    // The gap itself is measured, and less than a whole second does not count. The local time here
    // is 11:59:59.100; cutting both times to seconds first would make them differ by one and offer
    // the file.
    QTest::newRow("0.9 s older") << "QT-4K750.csv" << ServerTime.addMSecs(-900) << ServerTime << false;
    QTest::newRow("same") << "QT-4K750.csv" << ServerTime << ServerTime << false;
    QTest::newRow("newer") << "QT-4K750.csv" << ServerTime.addSecs(3600) << ServerTime << false;
    // 14:00 at +02:00 is the same instant as 12:00 UTC, so the zone a time is written in must not
    // matter.
    QTest::newRow("same, other zone") << "QT-4K750.csv" << ServerTime.toOffsetFromUtc(7200) << ServerTime << false;
    // Without a valid server time there is nothing to compare, so a file that is present stays,
    // even one 30 days old. A missing file is offered all the same, as the next row shows.
    QTest::newRow("invalid time, file there") << "QT-4K750.csv" << ServerTime.addDays(-30) << none << false;
    QTest::newRow("invalid time, no file") << QString() << none << none << true;
    // Names are matched with their case. The local file is a day newer, so a match ignoring case
    // would turn this row to false.
    QTest::newRow("case differs") << "qt-4k750.csv" << ServerTime.addDays(1) << ServerTime << true;
}

void tst_UpdateLists::compare()
{
    QFETCH(QString, localName);
    QFETCH(QDateTime, localTime);
    QFETCH(QDateTime, serverTime);
    QFETCH(bool, offered);
    // An unrelated file, a year old, is in every local list. It must neither stand in for the file
    // looked up nor be offered itself.
    QVector<UpdateFileEntry> local = {localEntry(QStringLiteral("other.csv"), ServerTime.addYears(-1))};
    if (!localName.isEmpty())
        local << localEntry(localName, localTime);
    const Comparison c = compareFileLists({serverEntry(QStringLiteral("QT-4K750.csv"), serverTime)}, local);
    QCOMPARE(c.toDownload.size(), offered ? 1 : 0);
    // An invalid time is no ground for refusal; it just leaves the decision to whether the file
    // exists.
    QVERIFY(c.refused.isEmpty());
    // The list is empty when nothing is offered, so first() may be called in this case alone.
    if (offered)
        QCOMPARE(c.toDownload.first().url, QUrl("https://example.test/files/QT-4K750.csv"));
}

void tst_UpdateLists::unsafeEntriesAreNeverOffered()
{
    struct Case
    {
        const char *name;
        const char *url;
    };
    // Each entry has a single flaw. The first eight have a bad name: a path separator, no text, a
    // dot name or one of the two $ prefixes. The last four have a bad address: a scheme other than
    // https, no text or no host.
    const Case unsafe[] = {
        {"../Config.ini", "https://example.test/a"}, {"sub/x.csv", "https://example.test/a"},
        {"sub\\x.csv", "https://example.test/a"},     {"", "https://example.test/a"},
        {"..", "https://example.test/a"},             {".", "https://example.test/a"},
        {"$update$x.csv", "https://example.test/a"}, {"$undo$x.csv", "https://example.test/a"},
        {"x.csv", "http://example.test/a"},           {"x.csv", "file:///etc/passwd"},
        {"x.csv", ""},                                {"x.csv", "https:///nohost"},
    };
    QVector<UpdateFileEntry> server;
    for (const Case &c : unsafe) {
        UpdateFileEntry e = serverEntry(QString::fromUtf8(c.name), ServerTime);
        // Replaces the valid address that serverEntry() built from the name.
        e.url = QUrl(QString::fromUtf8(c.url));
        server << e;
    }
    UpdateFileEntry badHash = serverEntry(QStringLiteral("hash.csv"), ServerTime);
    // Name and address are fine here, so the recorded problem alone must cause the refusal.
    badHash.promise.problem = QStringLiteral("malformed");
    server << badHash << serverEntry(QStringLiteral("good.csv"), ServerTime);
    // With an empty local list every entry counts as missing and would be offered, so nothing but
    // the refusal keeps one out.
    const Comparison c = compareFileLists(server, {});
    QCOMPARE(c.toDownload.size(), 1);
    QCOMPARE(c.toDownload.first().name, QStringLiteral("good.csv"));
    // Refused entries are reported, not dropped: 12 flawed ones and the bad hash make 13 of the 14
    // entries.
    QCOMPARE(c.refused.size(), server.size() - 1);
}

void tst_UpdateLists::listMembers()
{
    const QByteArray body = R"({"Packages": [], "files": [
        {"name": "A.csv", "lastUpdated": "2024-03-01T12:00:00Z", "url": "https://h/A.csv",
         "size": 3, "sha256": "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD", "extra": 1},
        {"name": "B.png", "lastUpdated": "2024-03-01T14:00:00+02:00", "url": "https://h/B.png"},
        {"name": "C.csv", "size": -1, "url": "https://h/C.csv"},
        {"name": "D.csv", "size": 1.5, "sha256": "abc", "url": "https://h/D.csv"},
        "not an object"
    ]})";
    // bodyText() has to end the text at the zero byte, because JSON followed by junk does not
    // parse. The byte is appended separately since a plain C string would stop before it.
    const std::optional<QVector<UpdateFileEntry>> list = createUpdateFileList(bodyText(body + QByteArray(1, '\0') + "junk"));
    QVERIFY(list);
    // The bare string still takes a place in the list, as an entry with empty name and address;
    // compareFileLists() refuses such names later.
    QCOMPARE(list->size(), 5);
    const UpdateFileEntry &a = list->at(0);
    QCOMPARE(a.lastUpdated, ServerTime);
    QCOMPARE(a.promise.size, 3);
    // The list gives the hash as hex digits, here in upper case, while the promise holds the raw
    // digest bytes that QCryptographicHash returns.
    QCOMPARE(a.promise.sha256, QCryptographicHash::hash("abc", QCryptographicHash::Sha256));
    QVERIFY(a.promise.problem.isEmpty());
    QCOMPARE(list->at(1).lastUpdated, ServerTime);
    // -1 and an empty hash mean that the list promised nothing, which is not a problem in itself.
    QCOMPARE(list->at(1).promise.size, -1);
    QVERIFY(list->at(1).promise.sha256.isEmpty());
    QVERIFY(!list->at(2).lastUpdated.isValid());
    // A size of -1 written in the list is a problem, although the same number marks a missing size
    // inside the promise. Keeping the two apart stops a bad entry from passing as one without a
    // size.
    QVERIFY(!list->at(2).promise.problem.isEmpty());
    QVERIFY(!list->at(3).promise.problem.isEmpty());
    QVERIFY(list->at(4).name.isEmpty() && list->at(4).url.isEmpty());

    QString error;
    // Text that is not JSON gives no list and fills the error, whereas an object without "files"
    // gives an empty list. Callers can so tell a failed answer from one that offers nothing.
    QVERIFY(!createUpdateFileList(QStringLiteral("<html>302 Found</html>"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(createUpdateFileList(QStringLiteral("{}"))->isEmpty());
}

void tst_UpdateLists::serverTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("utc") << "2024-03-01T12:00:00Z" << ServerTime;
    QTest::newRow("fraction") << "2024-03-01T12:00:00.250Z" << ServerTime.addMSecs(250);
    QTest::newRow("offset") << "2024-03-01T13:00:00+01:00" << ServerTime;
    // A time without a zone is read as local time. The expected value is built the same way, so
    // the row holds in any time zone.
    QTest::newRow("local") << "2024-03-01T12:00:00"
                           << QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0), Qt::LocalTime);
    // Both a time part and the letter T are required; a bare date is not taken as midnight.
    QTest::newRow("date only") << "2024-03-01" << QDateTime();
    QTest::newRow("blank for T") << "2024-03-01 12:00:00" << QDateTime();
    QTest::newRow("text") << "yesterday" << QDateTime();
    QTest::newRow("month 13") << "2024-13-01T12:00:00Z" << QDateTime();
}

void tst_UpdateLists::serverTimes()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const QDateTime t = parseServerTime(text);
    QCOMPARE(t.isValid(), expected.isValid());
    // Milliseconds since the epoch compare the instant and not the zone: 13:00 at +01:00 equals
    // 12:00 UTC. An invalid time has no such value, so those rows end with the validity check.
    if (expected.isValid())
        QCOMPARE(t.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
}

void tst_UpdateLists::versions_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("newer");
    QTest::newRow("same") << "3.1.10.9749" << false;
    QTest::newRow("next build") << "3.1.10.9750" << true;
    // The first differing part decides, and parts compare as numbers: patch 9 is below 10, so the
    // high build no longer counts. Compared as text, "9" would come after "10".
    QTest::newRow("lower patch, higher build") << "3.1.9.99999" << false;
    // The reverse case: build 0 is below 9749, but patch 11 has already decided.
    QTest::newRow("next patch") << "3.1.11.0" << true;
    QTest::newRow("next minor") << "3.2.0.0" << true;
    QTest::newRow("next major") << "4.0.0.0" << true;
    QTest::newRow("older minor") << "3.0.99.99999" << false;
    QTest::newRow("older major") << "2.9.9.9" << false;
}

void tst_UpdateLists::versions()
{
    QFETCH(QString, offered);
    QFETCH(bool, newer);
    const AppVersion running = parseAppVersion(QStringLiteral("3.1.10.9749"));
    const AppVersion v = parseAppVersion(offered);
    UpdatePackage p;
    p.major = v.major;
    p.minor = v.minor;
    p.patch = v.patch;
    p.build = v.build;
    // The four numbers are passed in the order major, minor, patch, build. The compiler would not
    // notice two of them swapped.
    QCOMPARE(p.isNewerThan(running.major, running.minor, running.patch, running.build), newer);
}

void tst_UpdateLists::packageList()
{
    // Only the last release counts; "build" is stored before "patch" but
    // compared after it; numbers that are no integers read as 0.
    const QByteArray body = R"({"Packages": [
        {"Name": "Old.zip", "Version": {"major": 9, "minor": 0, "patch": 0, "build": 0}, "URL": "https://h/Old.zip"},
        {"Name": "Setup_3.1.10.zip", "Version": {"major": 3, "minor": 1, "build": 9749, "patch": 10.5},
         "URL": "https://h/Setup.zip", "size": 10}
    ]})";
    QVector<UpdatePackage> packages;
    QVERIFY(parsePackageList(bodyText(body), &packages));
    QCOMPARE(packages.size(), 2);
    const UpdatePackage &last = packages.last();
    QCOMPARE(last.name, QStringLiteral("Setup_3.1.10.zip"));
    QCOMPARE(last.build, 9749);
    // 10.5 is neither rounded nor cut to 10.
    QCOMPARE(last.patch, 0);
    QCOMPARE(last.promise.size, 10);
    QCOMPARE(last.url, QUrl("https://h/Setup.zip"));

    // The vector still holds the two packages from above, so its being empty afterwards shows that
    // a call replaces the old content. Valid JSON without a package list counts as read, with no
    // packages.
    QVERIFY(parsePackageList(QStringLiteral("[1, 2]"), &packages));
    QVERIFY(packages.isEmpty());
    QVERIFY(parsePackageList(QStringLiteral("{\"files\": []}"), &packages));
    QVERIFY(packages.isEmpty());
    // Text that is not JSON is the case that returns false.
    QVERIFY(!parsePackageList(QStringLiteral("moved"), &packages));

    // Parts that are empty or not numeric read as 0, and so do parts that are absent: "3.2"
    // becomes 3.2.0.0.
    const AppVersion odd = parseAppVersion(QStringLiteral("3.x.."));
    QCOMPARE((QList<int>{odd.major, odd.minor, odd.patch, odd.build}), (QList<int>{3, 0, 0, 0}));
    const AppVersion shortVersion = parseAppVersion(QStringLiteral("3.2"));
    QCOMPARE((QList<int>{shortVersion.major, shortVersion.minor, shortVersion.patch, shortVersion.build}),
             (QList<int>{3, 2, 0, 0}));
}

void tst_UpdateLists::setupName_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("setup");
    QTest::newRow(".zip") << "Setup_3.2.0.zip" << true << "Setup_3.2.0.exe";
    // The ending is recognised in any case, and the new one is written in lower case.
    QTest::newRow(".ZIP") << "Setup.ZIP" << true << "Setup.exe";
    // The final ending alone is replaced; replacing every "zip" would spoil the start of the name.
    QTest::newRow("zip inside the name") << "zipper.zip" << true << "zipper.exe";
    QTest::newRow("no .zip") << "Setup_3.2.0.exe" << false << "Setup_3.2.0.exe";
    QTest::newRow(".zip not at the end") << "Setup.zip.run" << false << "Setup.zip.run";
}

void tst_UpdateLists::setupName()
{
    QFETCH(QString, package);
    QFETCH(bool, archive);
    QFETCH(QString, setup);
    QCOMPARE(isZipPackage(package), archive);
    QCOMPARE(setupFileName(package), setup);
}

void tst_UpdateLists::bodyChecks_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("sha256");
    QTest::addColumn<qint64>("contentLength");
    QTest::addColumn<bool>("kept");
    // The body under test is the three bytes "abc". The bad hash belongs to another text of the
    // same length, so a length check cannot catch it.
    const QByteArray good = QCryptographicHash::hash("abc", QCryptographicHash::Sha256);
    const QByteArray bad = QCryptographicHash::hash("abd", QCryptographicHash::Sha256);
    QTest::newRow("nothing listed, length matches") << qint64(-1) << QByteArray() << qint64(3) << true;
    // With no size, hash or content length there is nothing to show that the body is complete, so
    // it is not kept.
    QTest::newRow("nothing listed, no length") << qint64(-1) << QByteArray() << qint64(-1) << false;
    QTest::newRow("nothing listed, cut short") << qint64(-1) << QByteArray() << qint64(4) << false;
    QTest::newRow("size and hash") << qint64(3) << good << qint64(-1) << true;
    QTest::newRow("hash only") << qint64(-1) << good << qint64(3) << true;
    QTest::newRow("wrong hash") << qint64(3) << bad << qint64(3) << false;
    // The content length agrees with the three bytes, but the listed size of 4 does not, and one
    // mismatch is enough.
    QTest::newRow("wrong size") << qint64(4) << QByteArray() << qint64(3) << false;
    // Even a matching hash does not outweigh a content length of 9 for a body of 3 bytes.
    QTest::newRow("right hash, cut short") << qint64(-1) << good << qint64(9) << false;
}

void tst_UpdateLists::bodyChecks()
{
    QFETCH(qint64, size);
    QFETCH(QByteArray, sha256);
    QFETCH(qint64, contentLength);
    QFETCH(bool, kept);
    Promise p;
    p.size = size;
    p.sha256 = sha256;
    // An empty problem text means that the download may be kept.
    QCOMPARE(bodyProblem("abc", p, contentLength).isEmpty(), kept);
    // A malformed promise rules the body out by itself, even in the rows where size, hash and
    // length all match.
    p.problem = QStringLiteral("malformed");
    QVERIFY(!bodyProblem("abc", p, 3).isEmpty());
}

// Nothing here uses a widget, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(tst_UpdateLists)
#include "tst_update_lists.moc"
