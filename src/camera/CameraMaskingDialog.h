#pragma once

#include <QDialog>
#include <QImage>
#include <QPolygon>

#include <opencv2/core.hpp>

#include <vector>

namespace Ui {
class _CameraMasking;
}

// The region of interest of the calibration camera, marked on a still of its
// picture: the user drags a rectangle over the picture and may then drag its
// corners one by one. OK hands back the four corners in 1920 x 1080 camera
// pixels, as a corner list and as a ring that goes round the region.
class _CameraMasking : public QDialog
{
    Q_OBJECT
public:
    // frame: a BGR camera frame of any size; an empty frame shows black.
    explicit _CameraMasking(cv::Mat frame, QWidget *parent = nullptr);
    ~_CameraMasking() override;

    // The corners: empty or four, in picture pixels (0..959, 0..539) while
    // the dialog is open, in camera pixels after OK.
    std::vector<cv::Point> corners;
    // Filled by OK: the corners in the order P1, P0, P3, P2.
    QPolygon ringPolygon;

    // The picture the dialog shows now.
    QImage shownImage() const { return mShown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();
    void on_btnCloseWin_clicked();
    void on_pushButton_Reset_clicked();
    void on_pushButton_auto_clicked();

private:
    cv::Point readPointer(const QPointF &position);
    void showPicture(const cv::Mat &rgb);
    void drawRectangle(cv::Mat &canvas) const;
    void drawCorners(cv::Mat &canvas, int picked) const;

    Ui::_CameraMasking *ui;
    cv::Mat sourceImage; // RGB, 960 x 540, never drawn on
    bool pressing = false;
    int pickedCorner = 10; // 0..3, or 10: a new rectangle
    cv::Point2f dragStart{0, 0};
    cv::Point2f dragEnd{0, 0};
    QImage mShown;
};
