/*
 * Writes a prepared logo into the controller's flash through SplashFlasher and reports progress as
 * it goes. write checks the files, probes the device, enters the boot loader, finds and erases the
 * splash sectors, programs the data in chunks and compares checksums, in that order. Each step
 * depends on the one before, so the first failure ends the run through fail. mResult collects the
 * details along the way, and a failed result still carries what was known by then.
 */
#include "logo/UsbLogoWriter.h"

#include "logo/SplashEncoder.h"
#include "logo/SplashFlasher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

UsbLogoWriter::UsbLogoWriter(SplashFlasher &flasher, Progress progress)
    : mFlasher(flasher), mProgress(std::move(progress))
{
}

// Sectors are erased from last down to first, so progress grows as i falls. For sectors 2 to 5 the
// values are 0, 7, 15 and 22; an empty range gives 0 instead of dividing by zero.
int UsbLogoWriter::eraseProgress(int first, int last, int i)
{
    const int count = last - first + 1;
    if (count <= 0)
        return 0;
    return (last - i) * 30 / count;
}

int UsbLogoWriter::programProgress(qint64 offset, qint64 total)
{
    if (total <= 0)
        return 30;
    // Multiplying before dividing keeps the fraction: 500 of 1000 bytes gives 15 + 30 = 45. The
    // last chunk gives 60.
    return int(offset * 30 / total) + 30;
}

// leaveBootloader must be true once enterBootloader has succeeded, so that the controller is not
// left in its boot loader. Only outcome and message are overwritten here.
UsbLogoWriter::Result UsbLogoWriter::fail(Outcome outcome, const QString &message, bool leaveBootloader)
{
    if (leaveBootloader)
        mFlasher.exitBootloader();
    mResult.outcome = outcome;
    mResult.message = message;
    return mResult;
}

UsbLogoWriter::Result UsbLogoWriter::write(const QString &dataPath, const QString &headerPath)
{
    // Starts from a fresh result so that a second call on the same object shows nothing of the
    // first.
    mResult = Result();
    // The file first: nothing reaches the controller unless there is a whole logo to write.
    qint64 length = 0;
    QString why;
    if (!Splash::checkFile(headerPath, &length, &why)) {
        qDebug() << "File not found." << headerPath << why;
        return fail(Outcome::BadFile, why, false);
    }
    QFile dataFile(dataPath);
    // A file that cannot be opened is treated as empty and is then caught by the length
    // comparison.
    const QByteArray data = dataFile.open(QIODevice::ReadOnly) ? dataFile.readAll() : QByteArray();
    if (data.size() != length) {
        qDebug() << "File not found." << dataPath;
        return fail(Outcome::BadFile, QStringLiteral("the prepared logo files differ"), false);
    }
    mResult.length = length;

    mFlasher.findDevice();
    if (mFlasher.openDevice() != 0)
        return fail(Outcome::OpenFailed, QCoreApplication::translate("OthersWidget", "USB connection failed , please check USB cable"), false);
    if (!mFlasher.isDlpDevice() || !mFlasher.isFlashLayoutValid()) {
        mFlasher.closeDevice();
        return fail(Outcome::NotController,
                    QCoreApplication::translate("OthersWidget", "USB communication failed , please check projector settings"), false);
    }
    // The first connection only answers whether this is a suitable controller. It is closed here
    // and opened anew for the actual write.
    mFlasher.closeDevice();
    mProgress(0, QCoreApplication::translate("OthersWidget", "Start programing"));
    mFlasher.openDevice();
    if (!mFlasher.enterBootloader())
        return fail(Outcome::Failed, QCoreApplication::translate("OthersWidget", "The controller did not enter its boot loader."), false);
    // The device is looked up and opened again after the switch to the boot loader, before the
    // sector search sends its first request.
    mFlasher.findDevice();
    mFlasher.openDevice();

    quint8 first = 0, last = 0;
    const bool found = mFlasher.findSplashSectors(&first, &last);
    qDebug() << "isSplashMatched = " << found << ", rSecStart = " << first << ", rSecTotal = " << last;
    if (!found) {
        mProgress(100, QCoreApplication::translate("OthersWidget", "Failed. Projector is not supported."));
        return fail(Outcome::NotSupported, QCoreApplication::translate("OthersWidget", "Failed. Projector is not supported."), true);
    }
    mResult.first = first;
    mResult.last = last;

    // Both ends are included. The counter is a signed int, so the loop also ends when first is 0,
    // where an unsigned one would wrap round.
    for (int i = last; i >= first; --i) {
        if (!mFlasher.eraseSector(i))
            return fail(Outcome::Failed, QCoreApplication::translate("OthersWidget", "Erasing sector %1 failed.").arg(i), true);
        bool ready = false;
        // Polls up to ten times with 500 ms after each busy answer, about five seconds per sector.
        // The next erase starts only once the controller reports ready.
        for (int poll = 0; poll < 10 && !ready; ++poll) {
            ready = mFlasher.isBootloaderReady();
            if (!ready)
                mFlasher.sleep(500);
        }
        if (!ready)
            return fail(Outcome::Failed, QCoreApplication::translate("OthersWidget", "The controller stayed busy after erasing sector %1.").arg(i),
                        true);
        mProgress(eraseProgress(first, last, i), QCoreApplication::translate("OthersWidget", "Erasing..."));
    }

    qint64 total = 0;
    // The programming loop uses total as its bound while reading from data, so total must equal
    // the length already checked against data.
    if (!mFlasher.loadSplashFile(&total, headerPath) || total != length)
        return fail(Outcome::Failed, QCoreApplication::translate("OthersWidget", "The controller refused the programming range."), true);

    quint32 sum = 0;
    for (qint64 offset = 0; offset < total;) {
        const int n = int(qMin<qint64>(SplashFlasher::MaxChunk, total - offset));
        const auto *chunk = reinterpret_cast<const unsigned char *>(data.constData() + offset);
        if (!mFlasher.programChunk(chunk, n))
            return fail(Outcome::Failed, QCoreApplication::translate("OthersWidget", "Programming failed at byte %1.").arg(offset), true);
        // Adds up the bytes as unsigned values, modulo 2^32: FF and 02 give 257. A chunk counts
        // only after it was programmed, and the sum is what readChecksum compares with the
        // controller.
        for (int k = 0; k < n; ++k)
            sum += chunk[k];
        offset += n;
        mProgress(programProgress(offset, total), QCoreApplication::translate("OthersWidget", "Programming"));
    }
    // Stored before the comparison, so a result that failed verification still shows the expected
    // sum.
    mResult.checksum = sum;

    mProgress(66, QCoreApplication::translate("OthersWidget", "Verifing..."));
    const bool ok = mFlasher.readChecksum(sum, total);
    qDebug() << "isChecksumOK = " << ok << ", uiChecksum = " << sum << ", iTotal = " << total;
    if (!ok)
        return fail(Outcome::Failed,
                    QCoreApplication::translate("OthersWidget", "Verification failed: the controller's checksum differs from the logo's."), true);
    mProgress(88, QCoreApplication::translate("OthersWidget", "Verified OK !"));
    mFlasher.sleep(1000);
    mProgress(100, QCoreApplication::translate("OthersWidget", "Programming finished.") + QLatin1Char('\n')
                       + QCoreApplication::translate("OthersWidget", "The projector will be disconnected in 2 minutes."));
    // The boot loader is left last, after the verified message has stood for a second and the
    // final text has been reported.
    mFlasher.exitBootloader();
    mResult.outcome = Outcome::Finished;
    return mResult;
}
