/*
 * Opens URLs through a replaceable handler held in one static slot, with the platform's own opener
 * as the fallback.
 */
#include "DesktopUrl.h"

#include <QDesktopServices>

namespace {
DesktopUrlHandler &handlerSlot()
{
    static DesktopUrlHandler handler;
    return handler;
}
} // namespace

bool openDesktopUrl(const QUrl &url)
{
    if (handlerSlot())
        return handlerSlot()(url);
    return QDesktopServices::openUrl(url);
}

void setDesktopUrlHandler(const DesktopUrlHandler &handler)
{
    handlerSlot() = handler;
}
