/*
 * Checks how a point on a frameless window is sorted into resize band, caption or client area, at
 * two levels. The data-driven hitTest() feeds plain rectangles and flags to Frameless::hitTest(),
 * with fixtureChildAt() standing in for the title bar's child widgets. windowHitTest() then asks a
 * real CFramelessWindow, which has to gather the same input from its own widgets, and follows up
 * with double clicks on the caption. The last two tests cover the limits of the border width and a
 * title bar deleted while the window still refers to it.
 */
#include "widgets/CFramelessWindow.h"
#include "widgets/FramelessHitTest.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

using namespace Frameless;

// Lets QTest store HitResult in a data column and fetch it again; it must stand at global scope,
// ahead of the first addColumn<HitResult>().
Q_DECLARE_METATYPE(Frameless::HitResult)

namespace {

// Title bar of the fixture, in title-bar coordinates: a label that counts as
// caption and a button that does not.
const QRect kIgnoredLabel(10, 5, 200, 20);
// Both rectangles are relative to the title bar. With the bar at (100, 100), the row point (870,
// 115) becomes (770, 15) and hits this button.
const QRect kButton(760, 4, 22, 22);

// The two rectangles do not overlap, so the order of the tests does not matter. None stands for
// the bare title bar, which counts as caption just as Ignored does.
TitleChild fixtureChildAt(const QPoint &p)
{
    if (kButton.contains(p))
        return TitleChild::Other;
    if (kIgnoredLabel.contains(p))
        return TitleChild::Ignored;
    return TitleChild::None;
}

} // namespace

class TestFramelessHitTest : public QObject
{
    Q_OBJECT
private slots:
    void hitTest_data();
    void hitTest();
    void windowHitTest();
    void borderWidthMinimum();
    void titleBarDestroyed();
};

void TestFramelessHitTest::hitTest_data()
{
    // Each row must stream its values in exactly this order and with these types, since QTest
    // matches them to the columns by position.
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("resizeable");
    QTest::addColumn<bool>("widthFixed");
    QTest::addColumn<bool>("heightFixed");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QRect>("title");
    QTest::addColumn<HitResult>("expected");

    // Window 800 x 600 at (100, 100); title bar along its top, 30 high.
    const QRect w(100, 100, 800, 600);
    const QRect t(100, 100, 800, 30);
    // Normal case: border 5, resizeable, no fixed side, neither maximised nor full screen, ratio
    // 1.0. Only the point and the result differ.
    auto row = [&](const char *name, QPoint p, HitResult expected) {
        QTest::newRow(name) << w << p << 5 << true << false << false << false << false << 1.0 << t
                            << expected;
    };
    // A border of 5 covers x = 100 to 104; 105 is the first client pixel.
    row("left band outer", {100, 400}, HitLeft);
    row("left band inner", {104, 400}, HitLeft);
    row("5 px inside left is client", {105, 400}, HitNone);
    // The window is 800 wide from x = 100, so its last pixel is 899 and the right band covers 895
    // to 899.
    row("right band outer", {899, 400}, HitRight);
    row("right band inner", {895, 400}, HitRight);
    row("right of band is client", {894, 400}, HitNone);
    // This point lies in the title bar too: the resize band wins over the caption.
    row("top band", {400, 100}, HitTop);
    row("top band inner", {400, 104}, HitTop);
    row("bottom band", {400, 699}, HitBottom);
    row("bottom band inner", {400, 695}, HitBottom);
    // The last row of the window is 100 + 600 - 1 = 699, so 700 is already outside.
    row("below the window", {400, 700}, HitNone);
    // A corner is where two bands meet: x = 104 is in the left one and y = 697 in the bottom one,
    // 695 to 699.
    row("bottom-left corner", {104, 697}, HitBottomLeft);
    row("bottom-right corner", {898, 698}, HitBottomRight);
    row("top-left corner", {101, 101}, HitTopLeft);
    row("top-right corner", {898, 102}, HitTopRight);
    row("empty title bar", {400, 115}, HitCaption);
    row("ignored label", {150, 110}, HitCaption);
    row("title bar button", {870, 115}, HitNone);
    // The title bar covers y = 100 to 129.
    row("below the title bar", {400, 131}, HitNone);

    // Same window and ratio as above, with the border, the flags and the title bar free to choose.
    auto variant = [&](const char *name, QPoint p, int border, bool resizeable, bool wFixed,
                       bool hFixed, bool maximized, bool fullScreen, QRect title, HitResult expected) {
        QTest::newRow(name) << w << p << border << resizeable << wFixed << hFixed << maximized
                            << fullScreen << 1.0 << title << expected;
    };
    variant("fixed width: no left band", {102, 400}, 5, true, true, false, false, false, t, HitNone);
    variant("fixed width: top band stays", {400, 102}, 5, true, true, false, false, false, t, HitTop);
    // With the width fixed the left band drops out, so the corner keeps only its vertical half and
    // resizes the top edge.
    variant("fixed width: corner is top", {101, 101}, 5, true, true, false, false, false, t, HitTop);
    variant("fixed height: no bottom band", {400, 698}, 5, true, false, true, false, false, t, HitNone);
    variant("fixed height: left band stays", {101, 400}, 5, true, false, true, false, false, t, HitLeft);
    // The mirror case: a fixed height leaves the corner only its left half.
    variant("fixed height: corner is left", {101, 698}, 5, true, false, true, false, false, t, HitLeft);
    variant("not resizeable: no band", {101, 400}, 5, false, false, false, false, false, t, HitNone);
    // Without bands the same corner point falls through to the title bar below it.
    variant("not resizeable: caption only", {101, 101}, 5, false, false, false, false, false, t,
            HitCaption);
    // The border is never thinner than one pixel: x = 100 still resizes and x = 101 does not.
    variant("border 0 acts as 1", {100, 400}, 0, true, false, false, false, false, t, HitLeft);
    variant("border 0: next pixel client", {101, 400}, 0, true, false, false, false, false, t, HitNone);
    variant("wide border", {109, 400}, 10, true, false, false, false, false, t, HitLeft);
    // A null rectangle stands for a window without a title bar, so no point can be caption.
    variant("no title bar", {400, 115}, 5, true, false, false, false, false, QRect(), HitNone);
    variant("maximised: no resize band", {100, 400}, 5, true, false, false, true, false, t, HitNone);
    // In the normal state this point would be HitTop; maximised, the band is gone and the window
    // can be dragged from its upper edge.
    variant("maximised: caption at the top", {400, 101}, 5, true, false, false, true, false, t,
            HitCaption);
    variant("full screen: no band", {100, 400}, 5, true, false, false, false, true, t, HitNone);
    // Full screen switches off the caption as well, unlike maximised.
    variant("full screen: no caption", {400, 115}, 5, true, false, false, false, true, t, HitNone);

    // Device pixel ratio 1.5: the window is given in physical pixels, the title
    // bar in logical ones. Physical (301, 151) is logical (200.67, 100.67),
    // cut to (200, 100): the last row of a title bar covering rows 70..100.
    const QRect physical(0, 0, 1500, 1200);
    // 31 rows from 70 on, so row 100 is the last. Rounding 100.67 to 101 would miss it.
    const QRect title(0, 70, 1000, 31);
    QTest::newRow("dpr 1.5: cut toward zero") << physical << QPoint(301, 151) << 5 << true << false
                                              << false << false << false << 1.5 << title
                                              << HitCaption;
    // 153 / 1.5 = 102, which is below row 100.
    QTest::newRow("dpr 1.5: below the title") << physical << QPoint(301, 153) << 5 << true << false
                                              << false << false << false << 1.5 << title << HitNone;
    // The band is measured before any scaling: 1500 wide with border 5 gives x = 1495 to 1499.
    QTest::newRow("dpr 1.5: band in physical px")
        << physical << QPoint(1496, 600) << 5 << true << false << false << false << false << 1.5
        << title << HitRight;
}

void TestFramelessHitTest::hitTest()
{
    QFETCH(QRect, window);
    QFETCH(QPoint, point);
    QFETCH(int, border);
    QFETCH(bool, resizeable);
    QFETCH(bool, widthFixed);
    QFETCH(bool, heightFixed);
    QFETCH(bool, maximized);
    QFETCH(bool, fullScreen);
    QFETCH(qreal, dpr);
    QFETCH(QRect, title);
    QFETCH(HitResult, expected);

    HitTestInput in;
    in.windowRect = window;
    in.point = point;
    in.borderWidth = border;
    in.resizeable = resizeable;
    in.widthFixed = widthFixed;
    in.heightFixed = heightFixed;
    in.maximized = maximized;
    in.fullScreen = fullScreen;
    in.devicePixelRatio = dpr;
    in.titleBarRect = title;
    // The function learns about child widgets only through this callback, so no real title bar is
    // needed here.
    in.titleChildAt = fixtureChildAt;
    // Qualified, because inside this class the plain name means the test function itself.
    QCOMPARE(Frameless::hitTest(in), expected);
}

// The window feeds the function from its own widgets: an empty part of the
// title bar and an ignored label are caption, a button is not.
void TestFramelessHitTest::windowHitTest()
{
    CFramelessWindow window;
    auto *central = new QWidget(&window);
    auto *titleBar = new QWidget(central);
    // The central widget has no layout, so the bar keeps this geometry: the full window width and
    // 40 high.
    titleBar->setGeometry(0, 0, 600, 40);
    auto *layout = new QHBoxLayout(titleBar);
    auto *label = new QLabel(QStringLiteral("Project"), titleBar);
    auto *button = new QPushButton(QStringLiteral("X"), titleBar);
    layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(button);
    window.setCentralWidget(central);
    window.setGeometry(50, 50, 600, 400);
    window.setTitleBar(titleBar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // hitTestAt() takes global coordinates; going through mapToGlobal() keeps the checks
    // independent of where the window was placed.
    const auto at = [&](QWidget *w, QPoint local) { return window.hitTestAt(w->mapToGlobal(local)); };
    const QPoint labelMid = label->rect().center();
    QCOMPARE(at(button, button->rect().center()), HitNone);
    QCOMPARE(at(label, labelMid), HitNone); // not yet ignored
    window.addIgnoredWidget(label);
    // Added twice on purpose: the list must hold the label once.
    window.addIgnoredWidget(label);
    QCOMPARE(window.ignoredWidgets().size(), 1);
    QCOMPARE(at(label, labelMid), HitCaption);
    QCOMPARE(at(titleBar, QPoint(300, 20)), HitCaption);
    QCOMPARE(at(central, QPoint(300, 200)), HitNone);
    QCOMPARE(at(central, QPoint(1, 200)), HitLeft);
    // In a 600 x 400 window the bands start at x = 595 and y = 395, so (598, 398) lies in both.
    QCOMPARE(at(central, QPoint(598, 398)), HitBottomRight);

    // A double click on the caption maximises and restores the window; one on
    // a button of the title bar does not.
    QWindow *handle = window.windowHandle();
    QVERIFY(handle);
    const QPoint captionInWindow = titleBar->mapTo(&window, QPoint(300, 20));
    // Sent to the QWindow and not to a widget, so the click takes the route of real input and its
    // position is in window coordinates.
    QTest::mouseDClick(handle, Qt::LeftButton, {}, captionInWindow);
    QTRY_VERIFY(window.isMaximized());
    // Mapped afresh, since maximising may have changed the layout. The state change can arrive
    // late, hence the waiting checks.
    QTest::mouseDClick(handle, Qt::LeftButton, {}, titleBar->mapTo(&window, QPoint(300, 20)));
    QTRY_VERIFY(!window.isMaximized());
    QTest::mouseDClick(handle, Qt::LeftButton, {}, button->mapTo(&window, button->rect().center()));
    // A double click on a button in the caption would maximise at once or
    // through a posted event: a bounded look that it does not.
    QTest::qWait(50);
    QVERIFY(!window.isMaximized());

    // A fixed width has to reach the hit test as `widthFixed`: the point that gave HitLeft above
    // is now client area.
    window.setFixedWidth(600);
    QCOMPARE(at(central, QPoint(1, 200)), HitNone);
}

void TestFramelessHitTest::borderWidthMinimum()
{
    CFramelessWindow window;
    QCOMPARE(window.borderWidth(), 5);
    // Zero and negative widths are raised to 1, so an edge to grab remains; the getter returns the
    // raised value.
    window.setBorderWidth(0);
    QCOMPARE(window.borderWidth(), 1);
    window.setBorderWidth(-4);
    QCOMPARE(window.borderWidth(), 1);
    window.setBorderWidth(8);
    QCOMPARE(window.borderWidth(), 8);
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
}

void TestFramelessHitTest::titleBarDestroyed()
{
    CFramelessWindow window;
    auto *bar = new QWidget(&window);
    window.setTitleBar(bar);
    QCOMPARE(window.titleBar(), bar);
    // The window does not own the pointer's lifetime: after the delete, titleBar() must give null
    // and not the old address.
    delete bar;
    QCOMPARE(window.titleBar(), nullptr);
}

QTEST_MAIN(TestFramelessHitTest)
#include "tst_framelesshittest.moc"
