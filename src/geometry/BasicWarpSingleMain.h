#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class BasicWarpSingleMain;
class GeometryMain2;
}

class DMeshWidget;
class WarpModel;

// The single-projector page of the geometry task for the basic warps: the
// warp preview of the selected projector under a tool bar with the
// "Single View" and "Multi View" buttons.
class BasicWarpSingleMain : public QWidget
{
    Q_OBJECT
public:
    // theme: the main window's theme index when the page is built.
    explicit BasicWarpSingleMain(int theme, QWidget *parent = nullptr);
    ~BasicWarpSingleMain() override;

    void setPanelSize(int width, int height, int pitch);
    DMeshWidget *preview() const { return mPreview; }
    int theme() const { return mTheme; }

signals:
    void sigChangeViewMode();

public slots:
    void slotBuildKeystone(QString ip, WarpModel *warpModel);
    void slotBuildCorner(QString ip, WarpModel *warpModel);
    void slotBuildRotation(QString ip, WarpModel *warpModel);
    void slotBuildPinBarel(QString ip, WarpModel *warpModel);
    void slotBuildArc(QString ip, WarpModel *warpModel);
    // The amounts arrive in the order top, bottom, left, right.
    void slotBlankingChanged(QString ip, int top, int right, int bottom, int left);
    void slotChangeTheme(int theme);
    // Another projector chosen: nothing of the warp shown so far is its, the
    // preview shows nothing until a model built for it comes.
    void slotIP_Selected(QString ip);

private slots:
    void on_pushButton_Single_clicked();
    void on_pushButton_Multi_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void initViewButtons();
    void showModel(const QString &ip, WarpModel *warpModel);

    Ui::BasicWarpSingleMain *ui;
    DMeshWidget *mPreview = nullptr;
    int mTheme = 2;
    // The projector chosen, and the one whose model the preview shows.
    QString mSelectedIP;
    QString mShownIP;
};

// A container page holding one more preview; nothing shows it.
class GeometryMain2 : public QWidget
{
    Q_OBJECT
public:
    explicit GeometryMain2(QWidget *parent = nullptr);
    ~GeometryMain2() override;

public slots:
    void slotBuildKeystone() {}

private:
    Ui::GeometryMain2 *ui;
    DMeshWidget *mPreview = nullptr;
};
