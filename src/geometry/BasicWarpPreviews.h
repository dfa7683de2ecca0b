#pragma once

#include "geometry/GeometryHost.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class ArcWarpModel;
class BasicWarpSingleMain;
class BasicWarpWidget;
class FourCornersWarpModel;
class GeoMultiMain;
class GeoWidget;
class KeystoneWarpModel;
class PinBarelWarpModel;
class ProjectorRegistry;
class QStackedWidget;
class RotationWarpModel;
class WarpModel;

// The basic warp previews of the geometry task: the five basic warp models
// (which read the basic warp panel's values), rebuilt when a value of the
// panel changes and handed to the basic single view and the multi view, and
// the panel size they are drawn for. The panel asks here; the single view
// shows the selected projector only, the multi view every one the panel
// passes over. Made as a child of the panel (the models read its values).
class BasicWarpPreviews : public QObject, public BasicWarpPreviewSink
{
    Q_OBJECT
public:
    struct Views
    {
        GeoWidget *page = nullptr;             // the active warp the single view follows
        BasicWarpSingleMain *single = nullptr;
        GeoMultiMain *multi = nullptr;
        QStackedWidget *stack = nullptr;       // the geometry views' stack (the single view comes up)
    };
    BasicWarpPreviews(BasicWarpWidget *panel, const Views &views, const ProjectorRegistry *registry,
                      GeometryHost *geometry);
    ~BasicWarpPreviews() override;

    enum Kind { Keystone, FourCorners, Rotation, PinBarel, Arc };
    // The model of a kind, as the views are handed it.
    WarpModel *model(Kind kind) const;

    void buildKeystone(const QString &ip, float keyStoneScale, float opticalAxisValue) override;
    void buildCorner(const QString &ip) override;
    void buildRotation(const QString &ip) override;
    void buildPinBarel(const QString &ip) override;
    void buildArc(const QString &ip) override;
    void blankingChanged(const QString &ip, int top, int bottom, int left, int right) override;
    void setWarpPanel(const QString &ip) override;

private:
    using SingleSlot = void (BasicWarpSingleMain::*)(QString, WarpModel *);
    using MultiSlot = void (GeoMultiMain::*)(QString, WarpModel *);
    void showRebuilt(const QString &ip, WarpModel *model, float keyStoneScale, float opticalAxisValue,
                     SingleSlot singleSlot, MultiSlot multiSlot);
    bool showsInSingleView(const QString &ip) const;

    QPointer<GeoWidget> mPage;
    QPointer<BasicWarpSingleMain> mSingle;
    QPointer<GeoMultiMain> mMulti;
    QPointer<QStackedWidget> mStack;
    const ProjectorRegistry *mRegistry;
    GeometryHost *mGeometry;
    std::unique_ptr<KeystoneWarpModel> mKeystone;
    std::unique_ptr<FourCornersWarpModel> mFourCorners;
    std::unique_ptr<RotationWarpModel> mRotation;
    std::unique_ptr<PinBarelWarpModel> mPinBarel;
    std::unique_ptr<ArcWarpModel> mArc;
};
