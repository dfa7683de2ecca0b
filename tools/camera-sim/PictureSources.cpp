/*
 * Supplies one picture per projector, in the order of the projector list. The constructor loads
 * once what doesn't change, and pictures() returns that along with watched files read anew and
 * areas grabbed from the screen. Both picture lists share the projector list's index, so each
 * projector has an entry even where its source doesn't use it.
 */
#include "PictureSources.h"

#include "SimRenderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

PictureSources::PictureSources(const QList<CameraSim::ProjectorSetup> &projectors) : mProjectors(projectors)
{
    for (const CameraSim::ProjectorSetup &p : projectors) {
        cv::Mat fixed;
        if (p.source.startsWith(QLatin1String("image:"))) {
            // Both "image:" and "watch:" are six characters long, so mid(6) leaves the path.
            fixed = cv::imread(p.source.mid(6).toStdString(), cv::IMREAD_COLOR);
            if (fixed.empty())
                mProblems << QStringLiteral("cannot read %1").arg(p.source.mid(6));
        } else if (p.source.startsWith(QLatin1String("watch:"))) {
            // read when a frame is made
        } else if (p.source != QLatin1String("x11")) {
            fixed = CameraSim::SceneRenderer::builtInPicture(p.source, p.panel);
            if (fixed.empty())
                mProblems << QStringLiteral("unknown source %1").arg(p.source);
        }
        // Added even when empty, or the later projectors would get their neighbours' pictures.
        mFixed.push_back(fixed);
    }
    mWatched.resize(mFixed.size());
}

bool PictureSources::needsDisplay() const
{
    for (const CameraSim::ProjectorSetup &p : mProjectors)
        if (p.source == QLatin1String("x11"))
            return true;
    return false;
}

std::vector<cv::Mat> PictureSources::pictures() const
{
    std::vector<cv::Mat> result;
    // Null under a plain QCoreApplication, which has no screens; "x11" sources then give an empty
    // picture.
    QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                          ? QGuiApplication::primaryScreen()
                          : nullptr;
    for (int i = 0; i < mProjectors.size(); ++i) {
        const CameraSim::ProjectorSetup &p = mProjectors.at(i);
        if (p.source.startsWith(QLatin1String("watch:"))) {
            // Read for every frame: the file is replaced as a whole (renamed
            // into place); an unreadable moment keeps the last picture.
            const cv::Mat read = cv::imread(p.source.mid(6).toStdString(), cv::IMREAD_COLOR);
            if (!read.empty())
                mWatched[size_t(i)] = read;
            result.push_back(mWatched[size_t(i)]);
            continue;
        }
        if (p.source != QLatin1String("x11")) {
            // Copying a cv::Mat shares its pixels, so a caller that draws into the result would
            // change the stored picture.
            result.push_back(mFixed[size_t(i)]);
            continue;
        }
        cv::Mat picture;
        if (screen) {
            const QRect r = p.output;
            const QImage grab = screen->grabWindow(0, r.x(), r.y(), r.width(), r.height())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB888);
            if (!grab.isNull()) {
                // Wraps the grab's memory without copying it. The line length is passed because
                // QImage pads lines to four bytes: 5 pixels take 15 bytes but occupy 16.
                // cvtColor() then writes to memory of its own, so the picture outlives the grab.
                const cv::Mat rgb(grab.height(), grab.width(), CV_8UC3, const_cast<uchar *>(grab.constBits()),
                                  size_t(grab.bytesPerLine()));
                cv::cvtColor(rgb, picture, cv::COLOR_RGB2BGR);
            }
        }
        result.push_back(picture);
    }
    return result;
}
