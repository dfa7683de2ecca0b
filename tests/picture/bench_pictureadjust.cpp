// Benchmark: each picture simulation rule on a 1920 x 1080 picture against
// one cv::convertScaleAbs of the same picture, measured in the same run.
// Prints milliseconds and the ratio to the reference; the view redraws one
// rule per slider step, so each rule's ratio is the figure that counts.
// The rules run on OpenCV's thread pool; a second pass measures them on one
// thread, for a machine whose other cores are busy, in the thread's own CPU
// time (so that other programs taking turns on the core do not count).
#include "picture/PictureAdjust.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace {
// Milliseconds of several rounds, sorted (best first).
std::vector<double> timings(int rounds, const std::function<void()> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

double bestOf(int rounds, const std::function<void()> &work) { return timings(rounds, work).front(); }

// Best CPU milliseconds of the calling thread over several rounds.
double bestCpuOf(int rounds, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        timespec start{}, end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        work();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        best = std::min(best, (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6);
    }
    return best;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QImage sample = QImage(QStringLiteral(":/images/Picture_sim.jpg"))
                              .scaled(1920, 1080, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    QImage working = PictureAdjust::makeWorkingImage(sample);
    const cv::Mat src(sample.height(), sample.width(), CV_8UC4, const_cast<uchar *>(sample.constBits()),
                      size_t(sample.bytesPerLine()));
    cv::Mat dst(src.size(), src.type());
    const int rounds = 15;
    // Warm both up once.
    cv::convertScaleAbs(src, dst, 1.2, -10);
    PictureAdjust::brightness(sample, &working, 120);

    const double reference = bestOf(rounds, [&] { cv::convertScaleAbs(src, dst, 1.2, -10); });
    out << "reference cv::convertScaleAbs 1920x1080: " << reference << " ms\n";
    struct Rule
    {
        const char *name;
        void (*apply)(const QImage &, QImage *, int);
        int value;
    };
    const std::vector<Rule> rules{{"brightness", PictureAdjust::brightness, 140},
                                  {"contrast", PictureAdjust::contrast, 140},
                                  {"saturation", PictureAdjust::saturation, 140},
                                  {"hue", PictureAdjust::hue, 140},
                                  {"sharpness", PictureAdjust::sharpness, 8}};
    double worst = 0;
    double all = 0;
    for (const Rule &r : rules) {
        const std::vector<double> ms = timings(rounds, [&] { r.apply(sample, &working, r.value); });
        const double best = ms.front();
        const double median = ms[ms.size() / 2];
        worst = std::max(worst, best / reference);
        all += best;
        out << r.name << ": " << best << " ms, ratio " << best / reference << " (median " << median / reference
            << ")\n";
    }
    out << "worst rule ratio: " << worst << " (target at most 2)\n";
    out << "all five rules in a row: ratio " << all / reference << "\n";

    cv::setNumThreads(1);
    const double referenceCpu = bestCpuOf(rounds, [&] { cv::convertScaleAbs(src, dst, 1.2, -10); });
    out << "reference on one thread: " << referenceCpu << " ms of CPU\n";
    double worstAlone = 0;
    for (const Rule &r : rules) {
        const double ms = bestCpuOf(rounds, [&] { r.apply(sample, &working, r.value); });
        worstAlone = std::max(worstAlone, ms / referenceCpu);
        out << r.name << " on one thread: ratio " << ms / referenceCpu << "\n";
    }
    out << "worst rule ratio on one thread: " << worstAlone << "\n";
    return 0;
}
