// The logo preparations and the splash encoder on any picture file: a logo
// that is made is whole and within its limits; one that is refused leaves the
// logo made before as it was (a write still sends what the view shows) and no
// half-made file beside it; memory stays bounded however large the
// picture claims to be.
#include "../FuzzSupport.h"

#include "common/globals.h"
#include "logo/BmpFormat.h"
#include "logo/LogoFiles.h"
#include "logo/LogoPreparation.h"
#include "logo/SplashEncoder.h"

#include <QFileInfo>
#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    dataDir = fuzz::scratchDir();
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString path = fuzz::scratchDir() + QStringLiteral("/logo.bmp");
    FUZZ_CHECK(fuzz::writeFile(path, bytes));

    // The network logo: a 16-bit bit-field bitmap of the source's size.
    using LogoPreparation::Result;
    QString why;
    const bool hadLogo = QFile::exists(LogoFiles::bmp565());
    const QByteArray logoBefore = hadLogo ? fuzz::readFile(LogoFiles::bmp565()) : QByteArray();
    const Result network = LogoPreparation::prepareNetworkLogo(path, &why);
    if (network == Result::Ok) {
        const BmpFormat source(path);
        const BmpFormat made(LogoFiles::bmp565());
        FUZZ_CHECK(source.isValid() && made.isValid());
        FUZZ_CHECK(QFileInfo(LogoFiles::bmp565()).size() <= LogoPreparation::Rgb565Limit);
        FUZZ_CHECK(made.infoHeader.bitsPerPixel == 16 && made.infoHeader.compression == 3);
        FUZZ_CHECK(made.infoHeader.width == source.infoHeader.width && made.rows() == source.rows());
        if (!(source.infoHeader.bitsPerPixel == 16 && source.infoHeader.compression == 3))
            FUZZ_CHECK(QFileInfo(LogoFiles::bmp565()).size() == LogoPreparation::rgb565FileSize(source));
    } else {
        FUZZ_CHECK(QFile::exists(LogoFiles::bmp565()) == hadLogo);
        FUZZ_CHECK(!hadLogo || fuzz::readFile(LogoFiles::bmp565()) == logoBefore);
        FUZZ_CHECK(!QFile::exists(LogoFiles::bmp565Work()));
    }

    // The USB logo: a splash file whose header matches the picture.
    const bool hadSplash = QFile::exists(LogoFiles::splash());
    const QByteArray splashBefore = hadSplash ? fuzz::readFile(LogoFiles::splash()) : QByteArray();
    const Result usb = LogoPreparation::compressLogoToSplash(path, &why);
    if (usb == Result::Ok) {
        qint64 length = 0;
        FUZZ_CHECK(Splash::checkFile(LogoFiles::splash(), &length));
        const QByteArray splash = fuzz::readFile(LogoFiles::splash());
        FUZZ_CHECK(splash.size() == length);
        const QSize pictureSize = pictureFileSize(path);
        FUZZ_CHECK(Splash::canEncode(pictureSize));
        FUZZ_CHECK(qFromLittleEndian<quint16>(splash.constData() + 4) == pictureSize.width());
        FUZZ_CHECK(qFromLittleEndian<quint16>(splash.constData() + 6) == pictureSize.height());
        // A bitmap made into a splash held all its rows.
        if (bytes.startsWith("BM"))
            FUZZ_CHECK(BmpFormat(path).isValid());
    } else {
        // The splash made before is still the pair a write sends.
        FUZZ_CHECK(QFile::exists(LogoFiles::splash()) == hadSplash);
        FUZZ_CHECK(QFile::exists(LogoFiles::splash2()) == hadSplash);
        FUZZ_CHECK(!hadSplash || fuzz::readFile(LogoFiles::splash()) == splashBefore);
        FUZZ_CHECK(!hadSplash || fuzz::readFile(LogoFiles::splash2()) == splashBefore);
        FUZZ_CHECK(!QFile::exists(LogoFiles::splashInput()));
    }
    // The largest picture taken is 4096 x 4096 pixels (64 MiB as ARGB32,
    // and at most as much again encoded).
    FUZZ_CHECK(fuzz::peakMemoryMiB() < 1024);
    return 0;
}
