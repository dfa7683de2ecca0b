/*
 * Keeps the store as a direct child of the window under a fixed object name. Looking it up by that
 * name gives views of one window the same store, and Qt's parent ownership ends it with the
 * window.
 */
#include "masking/MaskDrafts.h"

#include <QWidget>

#include "masking/MaskingHost.h"

namespace {
const char *const kName = "maskDrafts";
}

MaskDrafts::MaskDrafts(QObject *parent) : QObject(parent) { setObjectName(QLatin1String(kName)); }

MaskDrafts *MaskDrafts::of(QObject *anchor)
{
    // Without an anchor (a view on its own): one store for such views.
    static MaskDrafts *loose = nullptr;
    if (!anchor) {
        if (!loose)
            loose = new MaskDrafts(nullptr);
        return loose;
    }
    if (auto *drafts = anchor->findChild<MaskDrafts *>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
        return drafts;
    return new MaskDrafts(anchor);
}

MaskDrafts *MaskDrafts::of(MaskingHost *host, QWidget *widget)
{
    QWidget *owner = host ? host->dialogParent() : nullptr;
    // The host's window wins; a null owner ends in the loose store.
    if (!owner && widget)
        owner = widget->window();
    return of(owner);
}
