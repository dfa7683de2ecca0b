/*
 * Checks the program's shared helpers: command-name conversion in both directions, the pause that
 * keeps events running, the mapping-file path, folder listing, address and adapter filters, and
 * switching a layout's widgets on or off. Slots ending in _data supply rows, and Qt Test runs the
 * slot of the same base name once per row. The remaining slots build what they need themselves,
 * such as a temporary folder or a small widget tree. The state that outlives a slot is the global
 * projectDir, which its test clears again at the end.
 */
#include "common/EventWait.h"
#include "common/globals.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

class TestGlobals : public QObject
{
    Q_OBJECT

private slots:
    void normalize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << "(Brightness)" << "Brightness";
        QTest::newRow("blanks") << "(Noise Reduction)" << "Noise_Reduction";
        // The parentheses go, the blank becomes an underscore and a leading 3D gets a C, so that
        // the key does not start with a digit: "(3D Format)" gives "C3D_Format".
        QTest::newRow("3D first") << "(3D Format)" << "C3D_Format";
        QTest::newRow("3D sync") << "(3D SyncReference)" << "C3D_SyncReference";
        // A name that starts with 3D gets the C before both of its 3Ds, while the next row, where
        // 3D follows "Color", gets none.
        QTest::newRow("every 3D once leading") << "3D 3D" << "C3D_C3D";
        QTest::newRow("3D not leading") << "Color 3D" << "Color_3D";
        QTest::newRow("HSG") << "(HSG Red Gain)" << "HSG_Red_Gain";
        QTest::newRow("empty") << "" << "";
    }

    void normalize()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(normalizeCmdName(name), key);
    }

    void denormalize_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("3D") << "C3D_SyncDelay" << "3D SyncDelay";
        QTest::newRow("blanks") << "Noise_Reduction" << "Noise Reduction";
        // The C is taken off at the start of a key, so "Color_C3D" loses its underscore but keeps
        // its C.
        QTest::newRow("C3D inside only") << "Color_C3D" << "Color C3D";
        QTest::newRow("empty") << "" << "";
    }

    void denormalize()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QCOMPARE(denormalizeCmdName(key), name);
    }

    // The two conversions are not exact inverses: "(3D Format)" becomes "C3D_Format" and comes
    // back as "3D Format", so the expected text is the name without its parentheses.
    void roundTripDropsParentheses()
    {
        for (const QString &name : {QStringLiteral("(3D Format)"), QStringLiteral("(Noise Reduction)"),
                                    QStringLiteral("(Brightness)")}) {
            QString bare = name;
            bare.remove('(').remove(')');
            QCOMPARE(denormalizeCmdName(normalizeCmdName(name)), bare);
        }
    }

    void waitKeepsEventsFlowing()
    {
        bool fired = false;
        // The timer is due 50 ms into a 300 ms wait, so it can fire before the check if the wait
        // itself processes events.
        QTimer::singleShot(50, this, [&] { fired = true; });
        QElapsedTimer t;
        t.start();
        waitWithEvents(300);
        QVERIFY(fired);
        QVERIFY(t.elapsed() >= 300);
        t.restart();
        // Zero and negative times must return without waiting or hanging. The limit of 1000 ms is
        // wide so that a slow machine does not fail the test.
        waitWithEvents(0);
        waitWithEvents(-5);
        QVERIFY(t.elapsed() < 1000);
    }

    void userMappingPath()
    {
        // projectDir is a global that the path is built from on each call. When it is empty the
        // result is "/UserMapping.json", with the slash kept.
        projectDir.clear();
        QCOMPARE(userMappingFilePath(), QStringLiteral("/UserMapping.json"));
        projectDir = QStringLiteral("/p/Project/Wall");
        QCOMPARE(userMappingFilePath(), QStringLiteral("/p/Project/Wall/UserMapping.json"));
        projectDir.clear();
    }

    void listFiles()
    {
        QTemporaryDir dir;
        QDir d(dir.path());
        QVERIFY(d.mkpath("sub/deeper"));
        // A hidden folder is not entered, so d.txt is missing from the recursive result below,
        // although the hidden file ".hidden" is listed.
        QVERIFY(d.mkpath(".hiddensub"));
        for (const char *f : {"a.txt", ".hidden", "sub/b.txt", "sub/deeper/c.txt", ".hiddensub/d.txt"}) {
            QFile file(d.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The link points to a file that is listed, yet "link.txt" must not appear: links are left
        // out rather than followed.
        QVERIFY(QFile::link(d.filePath("a.txt"), d.filePath("link.txt")));

        // Reduces a listing to sorted file names, so the comparisons do not depend on the order in
        // which the folder is read.
        auto names = [](const QFileInfoList &list) {
            QStringList out;
            for (const QFileInfo &fi : list)
                out << fi.fileName();
            out.sort();
            return out;
        };
        QCOMPARE(names(listFilesRecursive(dir.path(), false)), (QStringList{".hidden", "a.txt"}));
        QCOMPARE(names(listFilesRecursive(dir.path(), true)),
                 (QStringList{".hidden", "a.txt", "b.txt", "c.txt"}));
        // A folder that does not exist gives an empty list, not an error the caller must handle.
        QVERIFY(listFilesRecursive(d.filePath("missing"), true).isEmpty());
    }

    void localAddressesAreIpv4AndNotLoopback()
    {
        // On a machine without a suitable address the list is empty and the loop passes without
        // checking anything.
        for (const QString &a : localIpv4Addresses()) {
            QHostAddress addr(a);
            QCOMPARE(addr.protocol(), QAbstractSocket::IPv4Protocol);
            QVERIFY(!addr.isLoopback());
        }
    }

    void virtualAdapterNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readable");
        QTest::addColumn<bool>("isVirtual");
        QTest::newRow("ethernet") << "eth0" << "eth0" << false;
        QTest::newRow("wired") << "enp3s0" << "enp3s0" << false;
        QTest::newRow("VM in name") << "eth1" << "VMware Network Adapter" << true;
        QTest::newRow("docker") << "docker0" << "docker0" << true;
        QTest::newRow("libvirt") << "virbr0" << "virbr0" << true;
        QTest::newRow("veth") << "veth12ab" << "veth12ab" << true;
        // The match on "VM" is case-sensitive: "VMware Network Adapter" above counts as virtual,
        // "vmx" does not.
        QTest::newRow("lowercase vm is not VM") << "vmx" << "vmx" << false;
    }

    void virtualAdapterNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, readable);
        QFETCH(bool, isVirtual);
        QCOMPARE(isVirtualInterfaceName(name, readable), isVirtual);
    }

    void layoutWidgetsEnabled()
    {
        // The widgets are created without a parent; adding them to layouts installed on host makes
        // them its children, so they are deleted with it.
        QWidget host;
        auto *outer = new QVBoxLayout(&host);
        auto *a = new QPushButton;
        auto *inner = new QHBoxLayout;
        auto *b = new QCheckBox;
        auto *deepest = new QHBoxLayout;
        auto *c = new QLabel;
        outer->addWidget(a);
        outer->addLayout(inner);
        inner->addWidget(b);
        inner->addLayout(deepest);
        deepest->addWidget(c);
        setItemWidgetsEnabled(outer, false);
        QVERIFY(!a->isEnabled());
        QVERIFY(!b->isEnabled());
        QVERIFY(c->isEnabled()); // only one level of nesting is visited
        setItemWidgetsEnabled(outer, true);
        QVERIFY(a->isEnabled() && b->isEnabled());
    }
};

QTEST_MAIN(TestGlobals)
#include "tst_globals.moc"
