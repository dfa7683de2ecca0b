#include "geometry/BasicWarpPreviews.h"

#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/GeoMultiMain.h"
#include "geometry/GeoWidget.h"
#include "geometry/WarpViewRules.h"
#include "registry/ProjectorRegistry.h"
#include "warp/ArcWarpModel.h"
#include "warp/FourCornersWarpModel.h"
#include "warp/KeystoneWarpModel.h"
#include "warp/PinBarelWarpModel.h"
#include "warp/RotationWarpModel.h"

#include <QStackedWidget>

BasicWarpPreviews::BasicWarpPreviews(BasicWarpWidget *panel, const Views &views, const ProjectorRegistry *registry,
                                     GeometryHost *geometry)
    : QObject(panel), mPage(views.page), mSingle(views.single), mMulti(views.multi), mStack(views.stack),
      mRegistry(registry), mGeometry(geometry), mKeystone(std::make_unique<KeystoneWarpModel>(panel)),
      mFourCorners(std::make_unique<FourCornersWarpModel>(panel)),
      mRotation(std::make_unique<RotationWarpModel>(panel)), mPinBarel(std::make_unique<PinBarelWarpModel>(panel)),
      mArc(std::make_unique<ArcWarpModel>(panel))
{
}

BasicWarpPreviews::~BasicWarpPreviews() = default;

WarpModel *BasicWarpPreviews::model(Kind kind) const
{
    switch (kind) {
    case Keystone:
        return mKeystone.get();
    case FourCorners:
        return mFourCorners.get();
    case Rotation:
        return mRotation.get();
    case PinBarel:
        return mPinBarel.get();
    case Arc:
        return mArc.get();
    }
    return nullptr;
}

// The single view shows the selected projector: a model the multi view's
// reads build for another one, or the panel passing over the others, leaves
// it as it is.
bool BasicWarpPreviews::showsInSingleView(const QString &ip) const
{
    const QString selected = mRegistry->selectedIP();
    return selected.isEmpty() || ip == selected;
}

// A rebuilt model goes to the basic single view and then to the multi view.
// In the single view mode the basic single view comes up, unless the
// projector's active warp is the custom (or free) warp: then the rebuild
// comes from a late read of the hidden basic page, and the custom warp's
// editor stays.
void BasicWarpPreviews::showRebuilt(const QString &ip, WarpModel *model, float keyStoneScale, float opticalAxisValue,
                                    SingleSlot singleSlot, MultiSlot multiSlot)
{
    if (!mSingle || !mMulti)
        return;
    model->buildPreWarp(keyStoneScale, opticalAxisValue);
    if (!mGeometry->geoMultiView() && mStack) {
        const QString active = mPage ? mPage->activeWarp() : QString();
        if (!active.contains(QLatin1String("Custom")) && !active.contains(QLatin1String("Free")))
            mStack->setCurrentWidget(mSingle);
    }
    if (showsInSingleView(ip))
        (mSingle->*singleSlot)(ip, model);
    (mMulti->*multiSlot)(ip, model);
}

void BasicWarpPreviews::buildKeystone(const QString &ip, float keyStoneScale, float opticalAxisValue)
{
    showRebuilt(ip, mKeystone.get(), keyStoneScale, opticalAxisValue, &BasicWarpSingleMain::slotBuildKeystone,
                &GeoMultiMain::slotBuildKeystone);
}

void BasicWarpPreviews::buildCorner(const QString &ip)
{
    showRebuilt(ip, mFourCorners.get(), 1.0f, 50.0f, &BasicWarpSingleMain::slotBuildCorner,
                &GeoMultiMain::slotBuildCorner);
}

void BasicWarpPreviews::buildRotation(const QString &ip)
{
    showRebuilt(ip, mRotation.get(), 1.0f, 50.0f, &BasicWarpSingleMain::slotBuildRotation,
                &GeoMultiMain::slotBuildRotation);
}

void BasicWarpPreviews::buildPinBarel(const QString &ip)
{
    showRebuilt(ip, mPinBarel.get(), 1.0f, 50.0f, &BasicWarpSingleMain::slotBuildPinBarel,
                &GeoMultiMain::slotBuildPinBarel);
}

void BasicWarpPreviews::buildArc(const QString &ip)
{
    showRebuilt(ip, mArc.get(), 1.0f, 50.0f, &BasicWarpSingleMain::slotBuildArc, &GeoMultiMain::slotBuildArc);
}

void BasicWarpPreviews::blankingChanged(const QString &ip, int top, int bottom, int left, int right)
{
    // The views' slots name their parameters top, right, bottom, left; the
    // amounts travel in the order top, bottom, left, right.
    if (mSingle)
        mSingle->slotBlankingChanged(ip, top, bottom, left, right);
    if (mMulti)
        mMulti->slotBlankingChanged(ip, top, bottom, left, right);
}

void BasicWarpPreviews::setWarpPanel(const QString &ip)
{
    const QSize size = mRegistry->catalogue().getEffectiveResolution(ip);
    const int pitch = WarpViewRules::previewPitch(size.width(), size.height());
    if (mSingle && showsInSingleView(ip))
        mSingle->setPanelSize(size.width(), size.height(), pitch);
    if (mMulti)
        mMulti->setPanelSize(ip, size.width(), size.height(), pitch);
    for (Kind kind : {Keystone, FourCorners, Rotation, PinBarel, Arc})
        model(kind)->setPanelGeometry(size.width(), size.height(), pitch);
}
