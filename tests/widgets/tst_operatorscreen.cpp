// The operator's screen beside the display outputs named in the settings:
// the outputs read from the setting, the part of a screen they leave, the
// screen chosen among several, and, on the platform's screen (800 x 600
// offscreen), the frameless main window maximising there and the dialogs
// opening there, with or without a parent.
#include "widgets/CDialog.h"
#include "widgets/CFramelessWindow.h"
#include "widgets/OperatorScreen.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

Q_DECLARE_METATYPE(QList<QRect>)

class TestOperatorScreen : public QObject
{
    Q_OBJECT

private slots:
    void parseOutputs_data();
    void parseOutputs();
    void freeArea_data();
    void freeArea();
    void chooseArea();
    void placeInside_data();
    void placeInside();
    void windowsStayOnTheOperatorsPart();
    void cleanupTestCase() { OperatorScreen::setOutputs({}); }
};

void TestOperatorScreen::parseOutputs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QRect>>("outputs"); // empty: none
    QTest::newRow("two") << "1920x1200+0+0 1920x1200+1920+0"
                         << QList<QRect>{QRect(0, 0, 1920, 1200), QRect(1920, 0, 1920, 1200)};
    QTest::newRow("commas, negative place") << "800x600-800+0,800x600+0+0"
                                            << QList<QRect>{QRect(-800, 0, 800, 600), QRect(0, 0, 800, 600)};
    QTest::newRow("empty") << "" << QList<QRect>{};
    QTest::newRow("zero size") << "0x600+0+0" << QList<QRect>{};
    QTest::newRow("other form") << "0,0,1920,1200" << QList<QRect>{};
}

void TestOperatorScreen::parseOutputs()
{
    QFETCH(QString, text);
    QFETCH(QList<QRect>, outputs);
    QCOMPARE(OperatorScreen::parseOutputs(text).value_or(QList<QRect>{}), outputs);
}

void TestOperatorScreen::freeArea_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QList<QRect>>("outputs");
    QTest::addColumn<QRect>("free");
    const QRect wide(0, 0, 5760, 1200);
    QTest::newRow("outputs right of the operator") << wide
                                                   << QList<QRect>{{1920, 0, 1920, 1200}, {3840, 0, 1920, 1200}}
                                                   << QRect(0, 0, 1920, 1200);
    QTest::newRow("outputs left of the operator") << wide
                                                  << QList<QRect>{{0, 0, 1920, 1200}, {1920, 0, 1920, 1200}}
                                                  << QRect(3840, 0, 1920, 1200);
    QTest::newRow("operator between the outputs") << wide
                                                  << QList<QRect>{{0, 0, 1920, 1200}, {3840, 0, 1920, 1200}}
                                                  << QRect(1920, 0, 1920, 1200);
    QTest::newRow("output beneath the operator") << QRect(0, 0, 1920, 2280) << QList<QRect>{{0, 1080, 1920, 1200}}
                                                 << QRect(0, 0, 1920, 1080);
    QTest::newRow("outputs elsewhere") << QRect(0, 0, 1920, 1080) << QList<QRect>{{1920, 0, 1920, 1200}}
                                       << QRect(0, 0, 1920, 1080);
    QTest::newRow("outputs cover the screen") << QRect(0, 0, 1920, 1200) << QList<QRect>{{0, 0, 1920, 1200}}
                                              << QRect();
    // An output reaching into the screen's corner: the larger of the two
    // strips beside and below it.
    QTest::newRow("corner") << QRect(0, 0, 1000, 800) << QList<QRect>{{600, 0, 1000, 300}} << QRect(0, 300, 1000, 500);
}

void TestOperatorScreen::freeArea()
{
    QFETCH(QRect, screen);
    QFETCH(QList<QRect>, outputs);
    QFETCH(QRect, free);
    QCOMPARE(OperatorScreen::freeArea(screen, outputs), free);
}

// With separate monitors the operator's is the one no output takes; of
// equals the first (the primary).
void TestOperatorScreen::chooseArea()
{
    const QList<QRect> monitors{{0, 0, 1920, 1080}, {1920, 0, 1920, 1200}, {3840, 0, 1920, 1200}};
    QCOMPARE(OperatorScreen::chooseArea(monitors, {{1920, 0, 1920, 1200}, {3840, 0, 1920, 1200}}), monitors.at(0));
    QCOMPARE(OperatorScreen::chooseArea(monitors, {{0, 0, 1920, 1080}, {3840, 0, 1920, 1200}}), monitors.at(1));
    QCOMPARE(OperatorScreen::chooseArea({{0, 0, 1920, 1200}, {1920, 0, 1920, 1200}}, {{3840, 0, 1920, 1200}}),
             QRect(0, 0, 1920, 1200));
    QCOMPARE(OperatorScreen::chooseArea(monitors, {}), QRect());
    QCOMPARE(OperatorScreen::chooseArea(monitors, monitors), QRect());
}

void TestOperatorScreen::placeInside_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("placed");
    // The operator's area: x 0 to 1919.
    QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
    QTest::newRow("over the edge moves in") << QRect(1800, 100, 400, 300) << QRect(1520, 100, 400, 300);
    QTest::newRow("on an output: centred") << QRect(2680, 450, 400, 300) << QRect(760, 450, 400, 300);
    QTest::newRow("larger shrinks") << QRect(0, 0, 4096, 1200) << QRect(0, 0, 1920, 1200);
}

void TestOperatorScreen::placeInside()
{
    QFETCH(QRect, window);
    QFETCH(QRect, placed);
    QCOMPARE(OperatorScreen::placeInside(window, QRect(0, 0, 1920, 1200)), placed);
}

// Outputs named over the right half of the screen: the window maximises on
// the left half, and a dialog opens there whether it belongs to the window,
// to nothing (the platform centres it on the screen) or is no dialog of our
// own kit.
void TestOperatorScreen::windowsStayOnTheOperatorsPart()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect output(screen.center().x(), screen.top(), screen.right() - screen.center().x() + 1, screen.height());
    OperatorScreen::setOutputs({output});
    const QRect area = OperatorScreen::area();
    QCOMPARE(area, QRect(screen.topLeft(), QPoint(output.left() - 1, screen.bottom())));
    QVERIFY(OperatorScreen::areaIsPartOfScreen());

    CFramelessWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    QTRY_COMPARE(window.geometry(), area);

    auto shownInside = [&area](QDialog &d) {
        d.show();
        const bool inside = QTest::qWaitForWindowExposed(&d) && area.contains(d.frameGeometry());
        if (!inside)
            qWarning() << "dialog at" << d.frameGeometry() << "outside" << area;
        d.close();
        return inside;
    };
    CDialog own(&window);
    own.setLayout(new QVBoxLayout);
    own.resize(300, 200);
    QVERIFY(shownInside(own));
    CDialog alone;
    alone.resize(300, 200);
    QVERIFY(shownInside(alone));
    QDialog plain;
    plain.resize(300, 200);
    QVERIFY(shownInside(plain));

    // Back to no outputs: nothing is moved any more.
    OperatorScreen::setOutputs({});
    QCOMPARE(OperatorScreen::area(), QRect());
    QVERIFY(!OperatorScreen::areaIsPartOfScreen());
}

QTEST_MAIN(TestOperatorScreen)
#include "tst_operatorscreen.moc"
