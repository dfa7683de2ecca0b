/*
 * Builds the full paths of the temporary logo files by joining a fixed file name to the global
 * dataDir, read anew on each call.
 */
#include "logo/LogoFiles.h"

#include "common/globals.h"

namespace {
QString inData(const char *name)
{
    return dataDir + QLatin1Char('/') + QLatin1String(name);
}
} // namespace

QString LogoFiles::bmp565() { return inData("$TMP_BMP565.bmp"); }
QString LogoFiles::bmp565Work() { return inData("$TMP_BMP565_2.bmp"); }
QString LogoFiles::splashInput() { return inData("~dtemp_b.bmp"); }
QString LogoFiles::splash() { return inData("~_logo_.spld"); }
QString LogoFiles::splash2() { return inData("~_logo_2.spld"); }
