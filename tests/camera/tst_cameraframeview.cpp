// The live camera view: the overlays drawn on a frame and the picture the
// view label gets.
#include "camera/CameraFrameView.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

class tst_CameraFrameView : public QObject
{
    Q_OBJECT
private slots:
    void thresholdByMethod_data();
    void thresholdByMethod();
    void regionsAtTheEdgeAreClipped();
    void regionColourFollowsItsIndex();
    void roiOnlyOnSetupPages();
    void composition_data();
    void composition();
    void emptyFrameShowsNothing();
};

void tst_CameraFrameView::thresholdByMethod_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QColor>("pixel"); // as R, G, B
    QTest::addColumn<bool>("white");
    // Colour (odd code): all three channels at least the slider value.
    QTest::newRow("colour, grey above") << 3 << 150 << QColor(160, 160, 160) << true;
    QTest::newRow("colour, one channel below") << 3 << 150 << QColor(160, 140, 160) << false;
    // Geometry: blue is not limited from below, so pure yellow passes any
    // threshold up to 255.
    QTest::newRow("geometry, yellow at 255") << 2 << 255 << QColor(255, 255, 0) << true;
    QTest::newRow("stacking, yellow at 200") << 4 << 200 << QColor(255, 255, 0) << true;
    QTest::newRow("geometry, red only") << 2 << 100 << QColor(255, 0, 0) << false;
}

void tst_CameraFrameView::thresholdByMethod()
{
    QFETCH(int, method);
    QFETCH(int, threshold);
    QFETCH(QColor, pixel);
    QFETCH(bool, white);
    cv::Mat frame(10, 10, CV_8UC3, cv::Scalar(pixel.blue(), pixel.green(), pixel.red()));
    CameraOverlays o;
    o.showThreshold = true;
    o.method = method;
    o.colourThreshold = threshold;
    o.geometryThreshold = threshold;
    CameraFrameView::drawOverlays(frame, o);
    const cv::Vec3b v = frame.at<cv::Vec3b>(5, 5);
    QCOMPARE(v, white ? cv::Vec3b(255, 255, 255) : cv::Vec3b(0, 0, 0));
}

// A region whose 200 x 200 window leaves the frame: the mean is taken over
// the part inside, nothing throws; one entirely outside gives no mean.
void tst_CameraFrameView::regionsAtTheEdgeAreClipped()
{
    cv::Mat frame(1080, 1920, CV_8UC3, cv::Scalar(75, 98, 120));
    cv::Vec3i mean;
    cv::Point centre;
    QVERIFY(CameraFrameView::regionMean(frame, {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, &mean, &centre));
    QCOMPARE(centre, cv::Point(20, 20));
    QCOMPARE(mean, cv::Vec3i(75, 98, 120));
    QVERIFY(!CameraFrameView::regionMean(frame, {{3000, 3000}, {3100, 3000}, {3100, 3100}, {3000, 3100}}, &mean,
                                         &centre));

    CameraOverlays o;
    o.showRegions = true;
    o.regions = {{{1900, 1060}, {1919, 1060}, {1919, 1079}, {1900, 1079}},
                 {{3000, 3000}, {3100, 3000}, {3100, 3100}, {3000, 3100}}};
    o.regionLabels = QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    CameraFrameView::drawOverlays(frame, o);
    // The first region's outline is drawn in blue.
    QCOMPARE(frame.at<cv::Vec3b>(1060, 1905), cv::Vec3b(255, 0, 0));
}

void tst_CameraFrameView::regionColourFollowsItsIndex()
{
    cv::Mat frame(1080, 1920, CV_8UC3, cv::Scalar(0, 0, 0));
    CameraOverlays o;
    o.showRegions = true;
    for (int i = 0; i < 6; ++i) {
        const int x = 100 + i * 300;
        o.regions << std::vector<cv::Point>{{x, 700}, {x + 200, 700}, {x + 200, 900}, {x, 900}};
    }
    CameraFrameView::drawOverlays(frame, o);
    const cv::Vec3b expected[6] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 0, 255}, {255, 0, 0}, {0, 255, 0}};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(frame.at<cv::Vec3b>(720, 100 + i * 300), expected[i]);
}

void tst_CameraFrameView::roiOnlyOnSetupPages()
{
    for (bool setupPage : {true, false}) {
        cv::Mat frame(1080, 1920, CV_8UC3, cv::Scalar(0, 0, 0));
        CameraOverlays o;
        o.roi = {{1400, 100}, {200, 100}, {200, 800}, {1400, 800}};
        o.roiPage = setupPage;
        CameraFrameView::drawOverlays(frame, o);
        QCOMPARE(frame.at<cv::Vec3b>(100, 800), setupPage ? cv::Vec3b(255, 255, 0) : cv::Vec3b(0, 0, 0));
    }
}

// The frame keeps its proportions inside the label; bands of the
// background fill the rest, and the view always gets 960 x 540.
void tst_CameraFrameView::composition_data()
{
    QTest::addColumn<QSize>("label");
    QTest::addColumn<QRect>("picture"); // where the frame lands, in 960 x 540 view pixels
    QTest::newRow("same shape") << QSize(960, 540) << QRect(0, 0, 960, 540);
    // 800 x 600: the frame is 800 x 450 at y 75 (scaled by 1.2 x 0.9 to the view).
    QTest::newRow("taller label") << QSize(800, 600) << QRect(0, 68, 960, 405);
    // 1200 x 540: the frame is 960 x 540 at x 120 (scaled by 0.8 x 1 to the view).
    QTest::newRow("wider label") << QSize(1200, 540) << QRect(96, 0, 768, 540);
}

void tst_CameraFrameView::composition()
{
    QFETCH(QSize, label);
    QFETCH(QRect, picture);
    const cv::Mat frame(1080, 1920, CV_8UC3, cv::Scalar(0, 0, 255)); // red
    const cv::Mat back(540, 960, CV_8UC3, cv::Scalar(255, 0, 0));    // blue
    const QImage view = CameraFrameView::compose(frame, label, back);
    QCOMPARE(view.size(), QSize(960, 540));
    const auto isRed = [&view](int x, int y) { const QColor c = view.pixelColor(x, y); return c.red() > 200 && c.blue() < 50; };
    const auto isBlue = [&view](int x, int y) { const QColor c = view.pixelColor(x, y); return c.blue() > 200 && c.red() < 50; };
    QVERIFY(isRed(picture.center().x(), picture.center().y()));
    QVERIFY(isRed(picture.left() + 3, picture.top() + 3));
    QVERIFY(isRed(picture.right() - 3, picture.bottom() - 3));
    if (picture.top() > 0)
        QVERIFY(isBlue(480, picture.top() - 4) && isBlue(480, picture.bottom() + 4));
    if (picture.left() > 0)
        QVERIFY(isBlue(picture.left() - 4, 270) && isBlue(picture.right() + 4, 270));
}

void tst_CameraFrameView::emptyFrameShowsNothing()
{
    cv::Mat empty;
    CameraOverlays o;
    o.showThreshold = true;
    o.showRegions = true;
    o.regions = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    CameraFrameView::drawOverlays(empty, o);
    QVERIFY(empty.empty());
    QVERIFY(CameraFrameView::compose(empty, QSize(960, 540), cv::Mat()).isNull());
    QCOMPARE(CameraFrameView::background().cols, 960);
}

QTEST_GUILESS_MAIN(tst_CameraFrameView)
#include "tst_cameraframeview.moc"
