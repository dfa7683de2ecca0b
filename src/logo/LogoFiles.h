#pragma once

#include <QString>

// The temporary logo files, all in the shared data folder.
namespace LogoFiles {
QString bmp565();      // "$TMP_BMP565.bmp": what the network upload sends
QString bmp565Work();  // "$TMP_BMP565_2.bmp": the conversion before its size check
QString splashInput(); // "~dtemp_b.bmp": copy of the chosen picture for the encoder
QString splash();      // "~_logo_.spld": what the USB write programs
QString splash2();     // "~_logo_2.spld": the encoder's output
} // namespace LogoFiles
