#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

#include <functional>

// What a calibration run asks of the window that shows it, and only that:
// boxes over the panel, the full-screen pattern windows on the display
// outputs, the camera's pictures and requests, and the values the user set
// on the panel's form. The calibration panel answers; the runs hold no
// widget and are driven and tested without one.
class CalibrationView
{
public:
    virtual ~CalibrationView() = default;

    // ---- Boxes ----
    // A box over the panel. The run goes on: it never waits for the box.
    struct Box
    {
        QString title;
        QString text;
        QSize size = QSize(287, 140);
        // A message of the run (showMessage): left-aligned lines when
        // `listing`; not opened while another message is open.
        bool message = false;
        bool listing = false;
    };
    virtual void tell(const Box &box) = 0;
    // Asks whether the display-layout tool may arrange the outputs; the
    // answer comes later through `answer`.
    virtual void askLayoutTool(std::function<void(bool agreed)> answer) = 0;
    // The main window raised (after a step, so that the wizard is seen).
    virtual void raiseWindow() = 0;

    // ---- What the user set on the panel ----
    struct Form
    {
        int function = 0;          // of Screen Alignment: 0 Warp + Blending Area, 1 Warp, 2 Blending Area
        double threshold = 200.0;  // the dot detection's threshold, circle margin and radius threshold
        double circleMargin = 2.0;
        double radius = 3.0;
        int regionThreshold = 0;   // the colour road's region search
        int adjustMode = 0;        // result page: 0 all projectors, k projector k - 1
        int previewPattern = 0;    // result page: the pattern of the preview
        bool showBlending = false; // result page: the blending areas shown
        int blendWidth = 384;      // result page: the blend widths asked for
        int blendHeight = 240;
        int outputRows = 0;        // the display outputs listed
    };
    virtual Form form() const = 0;

    // ---- Pattern windows (one per ticked output) ----
    virtual int patternWindowCount() const = 0;
    // `image` on pattern window `window` (every window when negative),
    // resized to `size`.
    virtual void showPattern(int window, const QImage &image, QSize size) = 0;
    // `image` on pattern window `window` (resized to `size` when valid), the
    // window placed on `output` (display, x, y, width, height) again and
    // shown.
    virtual void showPatternOnOutput(int window, const QImage &image, const QList<int> &output, QSize size) = 0;
    // The pattern windows opened anew on the ticked outputs with `image`,
    // and closed.
    virtual void openPatternWindows(const QImage &image) = 0;
    virtual void closePatternWindows() = 0;

    // ---- The camera ----
    // The latest untouched camera picture (1920 x 1080; empty without one).
    virtual cv::Mat cameraPicture() const = 0;
    // The size of the network camera's own pictures (its analyses are in it).
    virtual cv::Size cameraPictureSize() const = 0;
    // A measurement waits for pictures taken from now on (the scene
    // changed); whether one came, counting a tick of `intervalMs` without.
    virtual void requireFreshPicture() = 0;
    virtual bool hasFreshPicture() const = 0;
    // The network camera in use, and "Fast Compute" (the camera computes
    // regions and sums).
    virtual bool networkCamera() const = 0;
    virtual bool remoteCamera() const = 0;
    // A line to the network camera; its answer comes back through the
    // run's cameraAnswer() or cameraUnanswered(). The request's number (0:
    // nothing sent).
    virtual quint64 askCamera(const QString &line, int replyType) = 0;
};
