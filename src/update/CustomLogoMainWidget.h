#pragma once

#include "panelcycle/PanelContext.h"

#include <QWidget>

namespace Ui {
class CustomLogoMainWidget;
}

class ImgProcWidget;

// The custom-logo page: the logo picture, the selected projector's native
// resolution, and the Open, Write and Default buttons, whose clicks go to
// the others panel (which does the logo work). It shows what the panel and
// the main window tell it: the chosen picture, and buttons that are usable
// only while the projector is imaging.
class CustomLogoMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomLogoMainWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~CustomLogoMainWidget() override;

    // True once a picture came through slotCustomLogo_selected (the default picture does not count).
    bool logoChosen() const { return mLogoChosen; }
    ImgProcWidget *imageView() const { return mImgProc; }

    void setLogoImage(const QString &path);
    // Open and Default together.
    void setLogoButtonsEnabled(bool on);

public slots:
    // Buttons off unless the projector is imaging; its resolution shown.
    void slotIP_Selected(QString ip);
    // 2 (imaging): Open and Default on, Write when a logo is chosen; else all off.
    void slotUIServable_checked(int status);
    // Shows the picture and enables Write.
    void slotCustomLogo_selected(QString path);

    void on_pushButton_OpenLogo_clicked();
    void on_pushButton_WriteLogo_clicked();
    void on_pushButton_ClearLogo_clicked();

signals:
    void sigOpenLogo_clicked();
    void sigWriteLogo_clicked();
    void sigClearLogo_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    PanelContext mContext;
    Ui::CustomLogoMainWidget *ui;
    ImgProcWidget *mImgProc = nullptr;
    bool mLogoChosen = false;
};
