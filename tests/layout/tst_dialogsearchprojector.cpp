// The address-range dialog: presets from the caller's address and the
// group's projectors, and the checks of OK, as tables.
#include "ModalCatcher.h"

#include "projectors/DialogSearchProjector.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QToolButton>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

// Drives the dialog through its child widgets, found by object name, and reads the outcome from
// result(), startIP() and endIP(). The presets test checks what the constructor fills in, range
// and invalidPrefix what OK accepts or refuses, and the remaining two the ways out and the window
// itself. Each address is put together from a fixed prefix label and two spin boxes. OK opens a
// modal box when it refuses, which holds up the click, so whatever answers the box has to be
// running before the button is pressed.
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

// The range the dialog opens on: the projectors of the group the search
// is for, within reach of the caller's address; without any, the caller's
// whole /24 network (never a range of one address nobody chose).
void TestDialogSearchProjector::presets_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("local network") << "10.20.30.40" << QStringList() << "10.20." << "30.1" << "30.254";
    QTest::newRow("blanks around") << " 172.16.5.9 " << QStringList() << "172.16." << "5.1" << "5.254";
    QTest::newRow("not an address") << "projector" << QStringList() << "192.168." << "0.1" << "0.254";
    QTest::newRow("IPv6") << "fe80::1" << QStringList() << "192.168." << "0.1" << "0.254";
    QTest::newRow("empty") << "" << QStringList() << "192.168." << "0.1" << "0.254";
    QTest::newRow("three parts") << "10.1.2" << QStringList() << "192.168." << "0.1" << "0.254";
    // The ends are the lowest and highest address by number, not in list order or as text: 30.5
    // comes before 30.12, and 31.3 is above both.
    QTest::newRow("the group's projectors")
        << "10.20.30.40" << QStringList{"10.20.30.12", "10.20.30.5", "10.20.31.3"} << "10.20." << "30.5" << "31.3";
    QTest::newRow("one projector") << "127.0.0.1" << QStringList{"127.0.0.2"} << "127.0." << "0.2" << "0.2";
    QTest::newRow("projectors out of reach")
        << "10.20.30.40" << QStringList{"192.168.1.5", "(temporary)", "10.20.7.0", ""} << "10.20." << "30.1"
        << "30.254";
}

void TestDialogSearchProjector::presets()
{
    QFETCH(QString, local);
    QFETCH(QStringList, known);
    QFETCH(QString, prefix);
    QFETCH(QString, first);
    QFETCH(QString, last);

    DialogSearchProjector dialog(local, nullptr, known);
    const auto spin = [&dialog](const char *name) { return dialog.findChild<QSpinBox *>(QLatin1String(name))->value(); };
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_IP1"))->text(), prefix);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_IP2"))->text(), prefix);
    QCOMPARE(QStringLiteral("%1.%2").arg(spin("spinBox_IP1_3")).arg(spin("spinBox_IP1_4")), first);
    QCOMPARE(QStringLiteral("%1.%2").arg(spin("spinBox_IP2_3")).arg(spin("spinBox_IP2_4")), last);
    // The addresses stay empty until OK accepts, so a caller cannot take the presets for a choice.
    QVERIFY(dialog.startIP().isEmpty());

    // OK at once accepts the offered range.
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.startIP(), prefix + first);
    QCOMPARE(dialog.endIP(), prefix + last);
}

void TestDialogSearchProjector::range_data()
{
    QTest::addColumn<int>("first3");
    QTest::addColumn<int>("first4");
    QTest::addColumn<int>("last3");
    QTest::addColumn<int>("last4");
    QTest::addColumn<bool>("accepted");

    // The fourth octet counts only between equal third ones: 5.200 to 6.1 is a rising range
    // although 1 is below 200.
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

    // The catcher's timer fires inside the event loop of the modal box; without it a refused range
    // would leave click() waiting for a user.
    ModalCatcher catcher;
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    if (accepted) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(catcher.texts.isEmpty());
        // The expected address is read back from the spin boxes, not from the table, because they
        // may have clamped it: 300 and 0 become 255 and 1.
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
    // The spin boxes cannot hold a bad octet, so the label is changed: 300 in the second part
    // makes the address invalid whatever the user enters.
    dialog.findChild<QLabel *>(QStringLiteral("label_IP2"))->setText(QStringLiteral("10.300."));
    // The box is answered with its OK button, as the user does.
    QStringList titles;
    QStringList texts;
    QTimer okPresser;
    // Unlike ModalCatcher, which ends a box with done(), this presses the real button. Ticks that
    // find no box, or a button not yet visible and enabled, do nothing, and the next one 10 ms
    // later tries again.
    connect(&okPresser, &QTimer::timeout, &okPresser, [&titles, &texts] {
        auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
        auto *buttons = box ? box->findChild<QDialogButtonBox *>() : nullptr;
        QPushButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        if (ok && ok->isVisible() && ok->isEnabled()) {
            titles << box->windowTitle();
            texts << box->findChild<QLabel *>(QStringLiteral("label_Text"))->text();
            ok->click();
        }
    });
    okPresser.start(10);
    // A box without an OK button would wait here for ever: closed after a while.
    bool closedByTest = false;
    // okPresser is the context object: when the test returns it is destroyed and the pending shot
    // is dropped with it, so the references to the locals are not used later.
    QTimer::singleShot(10000, &okPresser, [&closedByTest] {
        if (auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget())) {
            closedByTest = true;
            box->done(0);
        }
    });
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    QVERIFY2(!closedByTest, "the box offers no OK button");
    QCOMPARE(texts, QStringList{QStringLiteral("Invalid IP Address.")});
    QCOMPARE(titles, QStringList{QStringLiteral("Discover")});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestDialogSearchProjector::cancelAndClose()
{
    {
        DialogSearchProjector dialog(QStringLiteral("10.20.30.40"));
        // Shown so that isVisible() below can tell a closed dialog; one never shown would pass in
        // any case, and Rejected is also the starting result.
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
    // The dialog is not shown, so isVisible() would be false for each child; isVisibleTo() tells
    // whether the button itself was hidden.
    QVERIFY(!dialog.findChild<QToolButton *>(QStringLiteral("btnMinWin"))->isVisibleTo(&dialog));
    QVERIFY(!dialog.findChild<QToolButton *>(QStringLiteral("btnMaxWin"))->isVisibleTo(&dialog));
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_IP1_4"))->minimum(), 1);
    QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_IP2_3"))->maximum(), 255);
}

QTEST_MAIN(TestDialogSearchProjector)
#include "tst_dialogsearchprojector.moc"
