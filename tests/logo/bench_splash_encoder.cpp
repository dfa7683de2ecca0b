// Encoding a 1920 x 1080 logo into the splash format against PNG encoding of
// the same picture with OpenCV, in the same run. Prints both times and their
// ratio (splash / PNG; at most 1 is the goal).
#include "logo/SplashEncoder.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <vector>

namespace {
QImage logoPicture(int variant)
{
    QImage img(1920, 1080, QImage::Format_RGB32);
    QPainter p(&img);
    if (variant == 0) {
        // A typical logo: flat background, a few shapes and text.
        p.fillRect(img.rect(), QColor(12, 20, 60));
        p.setBrush(QColor(240, 180, 20));
        p.drawEllipse(QPoint(960, 480), 260, 260);
        p.setFont(QFont(QStringLiteral("Sans"), 96, QFont::Bold));
        p.setPen(Qt::white);
        p.drawText(img.rect().adjusted(0, 700, 0, 0), Qt::AlignHCenter, QStringLiteral("Beamdesk"));
    } else {
        // A photograph-like picture: colour changes at every pixel.
        QLinearGradient g(0, 0, 1920, 1080);
        g.setColorAt(0, QColor(10, 200, 30));
        g.setColorAt(1, QColor(250, 20, 190));
        p.fillRect(img.rect(), g);
    }
    return img;
}

template <typename F>
double bestMs(F f, int runs)
{
    double best = 1e12;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = qMin(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    int worst = 0;
    for (int variant : {0, 1}) {
        const QImage img = logoPicture(variant);
        const QImage rgb = img.convertToFormat(QImage::Format_RGB888).rgbSwapped();
        const cv::Mat mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                          size_t(rgb.bytesPerLine()));
        qint64 splashBytes = 0, pngBytes = 0;
        const double splashMs = bestMs([&] { splashBytes = Splash::encode(img).size(); }, 7);
        const double pngMs = bestMs(
            [&] {
                std::vector<uchar> buf;
                cv::imencode(".png", mat, buf);
                pngBytes = qint64(buf.size());
            },
            7);
        const double ratio = splashMs / pngMs;
        out << (variant == 0 ? "logo" : "gradient") << ": splash " << splashMs << " ms (" << splashBytes
            << " bytes), png " << pngMs << " ms (" << pngBytes << " bytes), ratio " << ratio << '\n';
        if (ratio > 1.0)
            worst = 1;
    }
    return worst;
}
