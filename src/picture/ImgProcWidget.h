#pragma once

#include <QImage>
#include <QWidget>

// Shows one still picture and redraws it with one picture adjustment at a
// time (brightness, contrast, saturation, hue or sharpness), always computed
// from the unchanged source picture into a working picture (PictureAdjust).
// The working picture is drawn scaled to the widget, from its top left
// corner, with its aspect ratio kept when asked.
class ImgProcWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ImgProcWidget(QWidget *parent = nullptr);
    ~ImgProcWidget() override;

    // Reads the source picture (files and resources), makes a new working
    // picture and shows the source at brightness 100 (an exact copy, made
    // opaque). An unreadable path leaves the view blank.
    void loadImage(const QString &path);
    void setKeepAspectRatio(bool keep);
    bool keepAspectRatio() const { return mKeepAspectRatio; }

    const QImage &sourceImage() const { return mSource; }
    const QImage &workingImage() const { return mWorking; }
    // The rectangle the working picture is drawn into, for the current size.
    QRect pictureRect() const;

public slots:
    void slotSetBri(int v);
    void slotSetCon(int v);
    void slotSetSat(int v);
    void slotSetHue(int v);
    void slotSetSha(int v);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage mSource;
    QImage mWorking;
    bool mKeepAspectRatio = true;
    int mWidth = 0;
    int mHeight = 0;
    int mBrightness = 0;
    int mContrast = 0;
    int mSaturation = 0;
    int mHue = 0;
    int mSharpness = 0;
};
