// The address-range dialog: presets from the caller's address and the
// checks of OK, as tables.
#include "ModalCatcher.h"

#include "projectors/DialogSearchProjector.h"

#include <QLabel>
#include <QToolButton>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class TestDialogSearchProjector : public QObject
{
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void range_data();
    void range();
    void invalidPrefix();
    void cancelAndClose();
    void form();
};

void TestDialogSearchProjector::presets_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("third");

    QTest::newRow("local address") << "10.20.30.40" << "10.20." << 30;
    QTest::newRow("blanks around") << " 172.16.5.9 " << "172.16." << 5;
    QTest::newRow("not an address") << "projector" << "192.168." << 0;
    QTest::newRow("IPv6") << "fe80::1" << "192.168." << 0;
    QTest::newRow("empty") << "" << "192.168." << 0;
    QTest::newRow("three parts") << "10.1.2" << "192.168." << 0;
}

void TestDialogSearchProjector::presets()
{
    QFETCH(QString, local);
    QFETCH(QString, prefix);
    QFETCH(int, third);

    DialogSearchProjector dialog(local);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_IP1"))->text(), prefix);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_IP2"))->text(), prefix);
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_IP1_3"))->value(), third);
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_IP2_3"))->value(), third);
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_IP1_4"))->value(), 100);
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_IP2_4"))->value(), 100);
    QVERIFY(dialog.startIP().isEmpty());

    // OK at once accepts the range of one address.
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString one = prefix + QStringLiteral("%1.100").arg(third);
    QCOMPARE(dialog.startIP(), one);
    QCOMPARE(dialog.endIP(), one);
}

void TestDialogSearchProjector::range_data()
{
    QTest::addColumn<int>("first3");
    QTest::addColumn<int>("first4");
    QTest::addColumn<int>("last3");
    QTest::addColumn<int>("last4");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("third octet decides") << 5 << 200 << 6 << 1 << true;
    QTest::newRow("fourth octet below") << 5 << 200 << 5 << 199 << false;
    QTest::newRow("equal") << 5 << 200 << 5 << 200 << true;
    QTest::newRow("third octet below") << 4 << 1 << 3 << 255 << false;
    QTest::newRow("whole span") << 0 << 1 << 255 << 255 << true;
    QTest::newRow("spin boxes clamp") << 300 << 0 << 300 << 0 << true; // 255.1 .. 255.1
}

void TestDialogSearchProjector::range()
{
    QFETCH(int, first3);
    QFETCH(int, first4);
    QFETCH(int, last3);
    QFETCH(int, last4);
    QFETCH(bool, accepted);

    DialogSearchProjector dialog(QStringLiteral("10.20.30.40"));
    auto spin = [&dialog](const char *name) { return dialog.findChild<QSpinBox *>(QLatin1String(name)); };
    spin("spinBox_IP1_3")->setValue(first3);
    spin("spinBox_IP1_4")->setValue(first4);
    spin("spinBox_IP2_3")->setValue(last3);
    spin("spinBox_IP2_4")->setValue(last4);

    ModalCatcher catcher;
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    if (accepted) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(catcher.texts.isEmpty());
        QCOMPARE(dialog.startIP(), QStringLiteral("10.20.%1.%2").arg(spin("spinBox_IP1_3")->value())
                                       .arg(spin("spinBox_IP1_4")->value()));
        QCOMPARE(dialog.endIP(), QStringLiteral("10.20.%1.%2").arg(spin("spinBox_IP2_3")->value())
                                     .arg(spin("spinBox_IP2_4")->value()));
    } else {
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(catcher.titles, QStringList{QStringLiteral("Discover")});
        QCOMPARE(catcher.texts,
                 QStringList{QStringLiteral("Invalid IP Range : Second IP should greater than or equal to the first IP.")});
        QVERIFY(dialog.startIP().isEmpty());
        QVERIFY(dialog.endIP().isEmpty());
    }
}

void TestDialogSearchProjector::invalidPrefix()
{
    DialogSearchProjector dialog(QStringLiteral("10.20.30.40"));
    dialog.findChild<QLabel *>(QStringLiteral("label_IP2"))->setText(QStringLiteral("10.300."));
    ModalCatcher catcher;
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(catcher.texts, QStringList{QStringLiteral("Invalid IP Address.")});
    QCOMPARE(catcher.titles, QStringList{QStringLiteral("Discover")});
}

void TestDialogSearchProjector::cancelAndClose()
{
    {
        DialogSearchProjector dialog(QStringLiteral("10.20.30.40"));
        dialog.show();
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.startIP().isEmpty());
    }
    {
        DialogSearchProjector dialog(QStringLiteral("10.20.30.40"));
        dialog.show();
        auto *close = dialog.findChild<QToolButton *>(QStringLiteral("btnCloseWin"));
        QVERIFY(close);
        close->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
}

void TestDialogSearchProjector::form()
{
    DialogSearchProjector dialog(QStringLiteral("10.20.30.40"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Discover"));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!dialog.findChild<QToolButton *>(QStringLiteral("btnMinWin"))->isVisibleTo(&dialog));
    QVERIFY(!dialog.findChild<QToolButton *>(QStringLiteral("btnMaxWin"))->isVisibleTo(&dialog));
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_IP1_4"))->minimum(), 1);
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_IP2_3"))->maximum(), 255);
}

QTEST_MAIN(TestDialogSearchProjector)
#include "tst_dialogsearchprojector.moc"
