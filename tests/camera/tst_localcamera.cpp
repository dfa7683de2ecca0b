// The calibration's local camera, whose capture lives in a plug-in that is
// loaded on first use, and the pictures the calibration reads and writes
// through QImage, compared with OpenCV's own codecs.
#include "camera/LocalCamera.h"
#include "camera/PictureFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

namespace {

// The libraries mapped into this process whose file names contain one of `names`.
QStringList mapped(const QStringList &names)
{
    // On Linux this lists the files mapped into the process with their paths, so a library loaded
    // at run time appears here as well as one linked at start.
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The placeholder matches neither the empty list nor CaptureLibraries, so both comparisons
    // fail if the map cannot be read, instead of passing without having checked anything.
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList found;
    const QString text = QString::fromLocal8Bit(maps.readAll());
    // Hits keep the order of `names`, which is why a full match can be compared with
    // CaptureLibraries itself.
    for (const QString &name : names)
        if (text.contains(name))
            found << name;
    return found;
}

// Name fragments without a version suffix. This test takes only constants from videoio.hpp;
// linking the library for a function of it would map it from the start and break the first test.
const QStringList CaptureLibraries = {QStringLiteral("libopencv_videoio"), QStringLiteral("libQt5Multimedia"),
                                      QStringLiteral("libbeamdesk_capture")};

// A picture with edges and every channel different, so that a swapped
// channel or a shifted row shows.
cv::Mat testPicture(int w, int h)
{
    cv::Mat m(h, w, CV_8UC3);
    // For 64 x 48, the pixel x=16, y=24 gets blue 16*255/64 = 63, green 24*255/48 = 127 and red
    // 40, being left of the middle. As x < w and y < h, the values stay below 255.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x * 255 / w), uchar(y * 255 / h), uchar(x < w / 2 ? 40 : 220));
    return m;
}

// The largest difference in a single channel of a single pixel. Pictures of unequal size or type,
// such as the empty result of a failed imread, give 1e9, which exceeds every tolerance used here;
// cv::norm would throw on them.
double maxDifference(const cv::Mat &a, const cv::Mat &b)
{
    if (a.size() != b.size() || a.type() != b.type())
        return 1e9;
    return cv::norm(a, b, cv::NORM_INF);
}

} // namespace

// Qt Test runs the slots in the order they are declared. Loaded libraries are state of the whole
// process, so a slot that opens a camera must stay behind the first one.
class TestLocalCamera : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing has asked for a camera yet.
    void captureIsNotLoadedUntilUsed()
    {
        QVERIFY(!LocalCamera::pluginLoaded());
        QCOMPARE(mapped(CaptureLibraries), QStringList());
        LocalCamera closed;
        QVERIFY(!closed.isOpened());
        QVERIFY(closed.read().empty());
        QVERIFY(!closed.set(cv::CAP_PROP_FRAME_WIDTH, 640));
        QCOMPARE(closed.get(cv::CAP_PROP_FRAME_WIDTH), 0.0);
        // Asking a closed camera for its state, a picture or a property must be answered without
        // the plug-in, so the check is repeated after those calls.
        QVERIFY(!LocalCamera::pluginLoaded());
    }

    void opensAPictureSequenceThroughThePlugin()
    {
        QTemporaryDir dir;
        std::vector<cv::Mat> frames;
        for (int i = 0; i < 3; ++i) {
            cv::Mat f = testPicture(64, 48);
            // The frames are otherwise equal. A red line (BGR order) in row 0, 10 or 20 tells them
            // apart, so a skipped, repeated or reordered frame shows.
            f.row(i * 10).setTo(cv::Scalar(0, 0, 255));
            frames.push_back(f);
            // The number is padded to three digits, as in frame_000.png, to fit the %03d pattern
            // opened below. PNG loses nothing, so the frames can be compared exactly.
            QVERIFY(cv::imwrite(dir.filePath(QStringLiteral("frame_%1.png").arg(i, 3, 10, QLatin1Char('0'))).toStdString(), f));
        }
        LocalCamera camera;
        QVERIFY(camera.open(dir.filePath(QStringLiteral("frame_%03d.png"))));
        QVERIFY(LocalCamera::pluginLoaded());
        QCOMPARE(mapped(CaptureLibraries), CaptureLibraries);
        QVERIFY(camera.isOpened());
        QCOMPARE(int(camera.get(cv::CAP_PROP_FRAME_WIDTH)), 64);
        for (const cv::Mat &expected : frames) {
            const cv::Mat got = camera.read();
            QCOMPARE(got.type(), CV_8UC3);
            QCOMPARE(maxDifference(got, expected), 0.0);
        }
        // Past the third frame the camera gives an empty picture, not the last one again.
        QVERIFY(camera.read().empty());
        camera.release();
        QVERIFY(!camera.isOpened());
        // No file fits this pattern. The failed open must also leave the camera closed, on an
        // object that had been open before.
        QVERIFY(!camera.open(dir.filePath(QStringLiteral("missing_%03d.png"))));
        QVERIFY(!camera.isOpened());
    }

    void decodesPicturesLikeOpenCv_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<double>("tolerance"); // the codecs' own rounding of a lossy picture
        QTest::newRow("png") << ".png" << false << 0.0;
        QTest::newRow("grey png") << ".png" << true << 0.0;
        QTest::newRow("jpeg") << ".jpg" << false << 8.0;
        QTest::newRow("grey jpeg") << ".jpg" << true << 8.0;
    }

    void decodesPicturesLikeOpenCv()
    {
        QFETCH(QString, extension);
        QFETCH(bool, grey);
        QFETCH(double, tolerance);
        cv::Mat picture = testPicture(160, 90);
        // Leaves one channel, so the file is a true grey picture. Decoding must still give three
        // channels, which is what IMREAD_COLOR makes of the reference.
        if (grey)
            cv::extractChannel(picture, picture, 1);
        std::vector<uchar> bytes;
        QVERIFY(cv::imencode(extension.toStdString(), picture, bytes));
        const QByteArray data(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
        const cv::Mat ours = PictureFiles::decode(data);
        const cv::Mat reference = cv::imdecode(bytes, cv::IMREAD_COLOR);
        QCOMPARE(ours.type(), CV_8UC3);
        QCOMPARE(ours.cols, 160);
        QCOMPARE(ours.rows, 90);
        QVERIFY2(maxDifference(ours, reference) <= tolerance, qPrintable(QString::number(maxDifference(ours, reference))));
    }

    void refusesWhatIsNoPicture()
    {
        QVERIFY(PictureFiles::decode(QByteArray()).empty());
        // The bytes are a JPEG start and the marker after it, so a look at the signature alone
        // would accept them. The length leaves out the literal's closing NUL.
        static const char jpegStartThenText[] = "\xff\xd8\xff\xe0 not a picture";
        QVERIFY(PictureFiles::decode(QByteArray(jpegStartThenText, int(sizeof jpegStartThenText) - 1)).empty());
        std::vector<uchar> bytes;
        QVERIFY(cv::imencode(".jpg", testPicture(64, 64), bytes));
        // A picture cut short in its header.
        QVERIFY(PictureFiles::decode(QByteArray(reinterpret_cast<const char *>(bytes.data()), 40)).empty());
    }

    void writesPicturesOpenCvReadsBack()
    {
        QTemporaryDir dir;
        // 33 pixels of 3 bytes make 99 bytes a row, where QImage pads its own rows to 100.
        const cv::Mat colour = testPicture(33, 17); // odd width: rows are not 4-byte aligned
        cv::Mat grey;
        cv::extractChannel(colour, grey, 0);
        const QString colourFile = dir.filePath(QStringLiteral("colour.png"));
        const QString greyFile = dir.filePath(QStringLiteral("grey.png"));
        QVERIFY(PictureFiles::write(colour, colourFile));
        QVERIFY(PictureFiles::write(grey, greyFile));
        // IMREAD_UNCHANGED keeps a grey file at one channel; read as colour it would differ in
        // type and count as 1e9.
        QCOMPARE(maxDifference(cv::imread(colourFile.toStdString(), cv::IMREAD_UNCHANGED), colour), 0.0);
        QCOMPARE(maxDifference(cv::imread(greyFile.toStdString(), cv::IMREAD_UNCHANGED), grey), 0.0);
        // A part of a bigger picture (its rows are strided).
        const cv::Mat part = colour(cv::Rect(3, 2, 20, 10));
        // The part uses 60 bytes of each row, but its rows lie 99 bytes apart. The earlier file
        // must be replaced too: a leftover 33 x 17 picture would fail on size.
        QVERIFY(PictureFiles::write(part, colourFile));
        QCOMPARE(maxDifference(cv::imread(colourFile.toStdString(), cv::IMREAD_UNCHANGED), part), 0.0);

        // An empty picture, two channels, 16-bit channels and a folder that does not exist must
        // each be reported by false.
        QVERIFY(!PictureFiles::write(cv::Mat(), dir.filePath(QStringLiteral("empty.png"))));
        QVERIFY(!PictureFiles::write(cv::Mat(4, 4, CV_8UC2, cv::Scalar(1, 2)), dir.filePath(QStringLiteral("two.png"))));
        QVERIFY(!PictureFiles::write(cv::Mat(4, 4, CV_16UC3), dir.filePath(QStringLiteral("deep.png"))));
        QVERIFY(!PictureFiles::write(colour, dir.filePath(QStringLiteral("no/such/folder/x.png"))));
    }
};

// Makes a QCoreApplication without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestLocalCamera)
#include "tst_localcamera.moc"
