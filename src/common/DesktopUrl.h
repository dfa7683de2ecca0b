#pragma once

#include <QUrl>

#include <functional>

// Hands a URL (a local folder or a web page) to the desktop's default handler.
// Everything that opens a folder or page for the user goes through here, so
// that tests can record the URL instead of starting a file browser.
bool openDesktopUrl(const QUrl &url);

using DesktopUrlHandler = std::function<bool(const QUrl &)>;
// Replaces the desktop handler; an empty function restores it.
void setDesktopUrlHandler(const DesktopUrlHandler &handler);
