#pragma once

#include "panelcycle/PanelContext.h"

#include <QWidget>

namespace Ui {
class PictureMainWidget;
}

class ImgProcWidget;

// The picture simulation view: a sample picture in an image adjustment view,
// redrawn with each brightness, contrast, saturation, hue or sharpness value
// the picture task panel hands over. It sends nothing and stores nothing.
class PictureMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PictureMainWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~PictureMainWidget() override;

    ImgProcWidget *imageView() const { return mImgProc; }
    void loadImage(const QString &path);

public slots:
    void slotSetBri(int v);
    void slotSetCon(int v);
    void slotSetSat(int v);
    void slotSetHue(int v);
    void slotSetSha(int v);
    // The Open button follows the projector state: enabled only while imaging.
    void slotUIServable_checked(int status);
    void slotIP_Selected(QString ip);
    void on_pushButton_Open_clicked();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    PanelContext mContext;
    Ui::PictureMainWidget *ui;
    ImgProcWidget *mImgProc;
};
