/*
 * Turns left-button drags on the picture label into the four corners of a region. The event filter
 * gets the label's mouse events: a press decides between a new rectangle and moving a corner,
 * moves show a preview, and the release settles the result. Every redraw starts from a fresh clone
 * of sourceImage, so old marks vanish by themselves. Corners stay in 960 x 540 picture pixels
 * until OK scales them.
 */
#include "camera/CameraMaskingDialog.h"
#include "ui_CameraMaskingDialog.h"

#include <QMouseEvent>
#include <QPixmap>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

const cv::Scalar Yellow(255, 255, 0); // RGB order
const cv::Scalar Green(0, 255, 0);
constexpr int PictureWidth = 960;
constexpr int PictureHeight = 540;

void dot(cv::Mat &canvas, const cv::Point2f &p, int radius, const cv::Scalar &colour)
{
    cv::circle(canvas, cv::Point(cvRound(p.x), cvRound(p.y)), radius, colour, cv::FILLED, cv::LINE_8);
}

} // namespace

_CameraMasking::_CameraMasking(cv::Mat frame, QWidget *parent) : QDialog(parent), ui(new Ui::_CameraMasking)
{
    // setupUi also connects the on_..._clicked slots by name, so a slot and its widget must be
    // renamed together.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->pushButton_auto->hide();
    ui->labelImage->installEventFilter(this);

    // At this size a position in the label is also a pixel of the still, which readPointer relies
    // on.
    ui->labelImage->resize(PictureWidth, PictureHeight);
    if (frame.empty() || frame.type() != CV_8UC3) {
        sourceImage = cv::Mat(PictureHeight, PictureWidth, CV_8UC3, cv::Scalar(0, 0, 0));
    } else {
        cv::Mat rgb;
        cv::cvtColor(frame, rgb, cv::COLOR_BGR2RGB);
        cv::resize(rgb, sourceImage, cv::Size(PictureWidth, PictureHeight), 0, 0, cv::INTER_LINEAR);
    }
    showPicture(sourceImage);
}

_CameraMasking::~_CameraMasking()
{
    delete ui;
}

void _CameraMasking::showPicture(const cv::Mat &rgb)
{
    // Copied because rgb may be a canvas that the caller frees right after this call.
    mShown = QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy();
    ui->labelImage->clear();
    ui->labelImage->setPixmap(QPixmap::fromImage(mShown).scaled(PictureWidth, PictureHeight,
                                                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    ui->labelImage->repaint();
}

// Positions outside the label are pulled to its edge, since a drag may leave it with the button
// held: (-7.4, 600) becomes (0, 539). The coordinates are shown in the dialog as a side effect.
cv::Point _CameraMasking::readPointer(const QPointF &position)
{
    const int x = std::clamp(int(std::lround(position.x())), 0, PictureWidth - 1);
    const int y = std::clamp(int(std::lround(position.y())), 0, PictureHeight - 1);
    ui->label_corx->setText(QStringLiteral("(") + QString::number(double(x), 'g', 6) + QStringLiteral(" , ")
                            + QString::number(double(y), 'g', 6) + QStringLiteral(")"));
    return cv::Point(x, y);
}

// Draws three of the corner dots; the fourth, at dragEnd, is left to the caller, which paints it
// green during the drag and yellow on release.
void _CameraMasking::drawRectangle(cv::Mat &canvas) const
{
    dot(canvas, dragStart, 5, Yellow);
    dot(canvas, cv::Point2f(dragEnd.x, dragStart.y), 5, Yellow);
    dot(canvas, cv::Point2f(dragStart.x, dragEnd.y), 5, Yellow);
    cv::rectangle(canvas, cv::Point(cvRound(dragStart.x), cvRound(dragStart.y)),
                  cv::Point(cvRound(dragEnd.x), cvRound(dragEnd.y)), Yellow, 2, cv::LINE_8);
}

void _CameraMasking::drawCorners(cv::Mat &canvas, int picked) const
{
    for (int i = 0; i < int(corners.size()); ++i) {
        if (i == picked)
            dot(canvas, corners[size_t(i)], 7, Green);
        else
            dot(canvas, corners[size_t(i)], 5, Yellow);
    }
    cv::polylines(canvas, std::vector<std::vector<cv::Point>>{corners}, true, Yellow, 2, cv::LINE_8);
}

bool _CameraMasking::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->labelImage)
        return QDialog::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);

    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton)
            return QDialog::eventFilter(watched, event);
        pressing = true;
        const cv::Point p = readPointer(mouse->localPos());
        cv::Mat canvas = sourceImage.clone();
        int found = -1;
        for (int i = 0; i < int(corners.size()); ++i) {
            const cv::Point &c = corners[size_t(i)];
            // The bounds are strict, so a corner is hit up to 9 pixels away on each axis: for a
            // press at (100, 100), (109, 91) counts and (110, 100) does not. Where corners
            // overlap, the last one wins.
            if (c.x > p.x - 10 && c.x < p.x + 10 && c.y > p.y - 10 && c.y < p.y + 10)
                found = i;
        }
        if (corners.empty() || found < 0) {
            // A press beside the corners starts a new rectangle; the old corners stay stored until
            // the release replaces them. With no corners pickedCorner may hold an old index, which
            // is why the later branches test corners.empty() first.
            if (!corners.empty())
                pickedCorner = 10;
            dragStart = cv::Point2f(float(p.x), float(p.y));
            dot(canvas, dragStart, 5, Yellow);
        } else {
            pickedCorner = found;
            drawCorners(canvas, found);
        }
        showPicture(canvas);
    } else if (type == QEvent::MouseMove) {
        if (!pressing)
            return QDialog::eventFilter(watched, event);
        const cv::Point p = readPointer(mouse->localPos());
        cv::Mat canvas = sourceImage.clone();
        if (corners.empty() || pickedCorner == 10) {
            dragEnd = cv::Point2f(float(p.x), float(p.y));
            drawRectangle(canvas);
            dot(canvas, dragEnd, 5, Green);
        } else {
            // Stored during the move already, so the preview shows the outline as it will be.
            corners[size_t(pickedCorner)] = p;
            drawCorners(canvas, pickedCorner);
        }
        showPicture(canvas);
    } else {
        // A release counts only after a press that was taken here, and only for the left button.
        if (!pressing || mouse->button() != Qt::LeftButton)
            return QDialog::eventFilter(watched, event);
        pressing = false;
        const cv::Point p = readPointer(mouse->localPos());
        cv::Mat canvas = sourceImage.clone();
        if (corners.empty() || pickedCorner == 10) {
            dragEnd = cv::Point2f(float(p.x), float(p.y));
            drawRectangle(canvas);
            dot(canvas, dragEnd, 5, Yellow);
            const int sx = cvRound(dragStart.x), sy = cvRound(dragStart.y);
            const int ex = cvRound(dragEnd.x), ey = cvRound(dragEnd.y);
            // The corners go round the rectangle, as the closed outline needs. A drag from (100,
            // 50) to (300, 200) gives (300, 50), (100, 50), (100, 200), (300, 200): top right, top
            // left, bottom left, bottom right. A drag in another direction starts the ring at
            // another corner.
            corners = {cv::Point(ex, sy), cv::Point(sx, sy), cv::Point(sx, ey), cv::Point(ex, ey)};
        } else {
            corners[size_t(pickedCorner)] = p;
            drawCorners(canvas, pickedCorner);
        }
        showPicture(canvas);
    }
    return QDialog::eventFilter(watched, event);
}

void _CameraMasking::on_pushButtonOK_clicked()
{
    ringPolygon.clear();
    // OK without a marked region still accepts; the caller then finds both lists empty.
    if (corners.size() != 4) {
        corners.clear();
        accept();
        return;
    }
    const int w = std::max(1, ui->labelImage->width());
    const int h = std::max(1, ui->labelImage->height());
    const double sx = 1920.0 / w;
    const double sy = 1080.0 / h;
    // Scaled in place, so from here on the corners no longer fit the picture shown. With the label
    // at 960 x 540 both factors are 2, and (479, 269) becomes (958, 538).
    for (cv::Point &c : corners)
        c = cv::Point(int(std::trunc(c.x * sx)), int(std::trunc(c.y * sy)));
    for (int i : {1, 0, 3, 2})
        ringPolygon << QPoint(corners[size_t(i)].x, corners[size_t(i)].y);
    accept();
}

void _CameraMasking::on_pushButtonCancel_clicked()
{
    // The corners are left as they were, in picture pixels, so the caller must look at the
    // dialog's result before using them.
    reject();
}

void _CameraMasking::on_btnCloseWin_clicked()
{
    reject();
}

void _CameraMasking::on_pushButton_Reset_clicked()
{
    corners.clear();
    ringPolygon.clear();
    ui->label_corx->setText(QStringLiteral("( ? , ? )"));
    showPicture(sourceImage);
}

void _CameraMasking::on_pushButton_auto_clicked() {}
