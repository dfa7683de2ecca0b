#pragma once

#include "SimScene.h"

#include <opencv2/core.hpp>

#include <vector>

// The pictures the simulated projectors show: per projector its source of
// the scene ("x11": the area of its display output on the X display, where
// Beamdesk places its full-screen pattern windows; "image:PATH"; "watch:PATH",
// an image file read again for every frame, for a display output that a
// test hands over as a file; a built-in "black", "white" or "grid"). A grab
// that fails, or a watched file not yet there, shows black.
class PictureSources
{
public:
    explicit PictureSources(const QList<CameraSim::ProjectorSetup> &projectors);

    // True when a source needs the X display.
    bool needsDisplay() const;
    // One picture per projector, for the next frame.
    std::vector<cv::Mat> pictures() const;
    // Problems met while loading the sources (unreadable images, unknown names).
    QStringList problems() const { return mProblems; }

private:
    QList<CameraSim::ProjectorSetup> mProjectors;
    std::vector<cv::Mat> mFixed; // non-empty for image and built-in sources
    mutable std::vector<cv::Mat> mWatched; // the watched files' pictures last read
    QStringList mProblems;
};
