/*
 * Drives the display controller through a splash update, one step per call, with the caller
 * choosing the order. isFlashLayoutValid must succeed first, in normal running, because it finds
 * the splash address from which the later steps derive their flash offset. Erasing, programming
 * and checksumming then need the boot loader, which each of them confirms through bit 0x80 of the
 * status. Entering and leaving the boot loader close the link and wait for the controller to
 * restart.
 */
#include "logo/SplashFlasher.h"

#include "logo/LogoFiles.h"
#include "logo/SplashEncoder.h"

#include <QDebug>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <cstring>

namespace {
// A stretch of equally sized sectors; start is an offset from the beginning of the flash, not a
// controller address.
struct SectorGroup
{
    int count;
    quint32 size;
    quint32 start;
};

struct FlashChip
{
    quint32 id;
    const char *name;
    SectorGroup groups[3]; // unused groups have a count of 0
};

// Returns null for an id not in the table; the count and address functions then both assume 128
// sectors of 0x20000 bytes, and must keep agreeing on that.
const FlashChip *chipFor(quint32 id)
{
    static const FlashChip chips[] = {
        {0x0020227E, "Numonyx 16MB", {{4, 0x10000, 0}, {63, 0x40000, 0x040000}, {3, 0x10000, 0xFD0000}}},
        {0x001C227E, "EON 8MB", {{8, 0x2000, 0}, {127, 0x10000, 0x010000}, {7, 0x2000, 0x7F2000}}},
        {0x00202016, "ST 4MB", {{64, 0x10000, 0}}},
        {0x0001227E, "Spansion 4MB", {{8, 0x2000, 0}, {63, 0x10000, 0x010000}}},
        {0x00C222A8, "Macronix 4MB", {{8, 0x2000, 0}, {63, 0x10000, 0x010000}}},
        {0x00C222CB, "Macronix 8MB", {{8, 0x2000, 0}, {127, 0x10000, 0x010000}}},
        {0x00C2227E, "Macronix 16MB", {{128, 0x20000, 0}}},
    };
    for (const FlashChip &c : chips) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// Reads four bytes without a bounds check, so the array must reach at least to at + 4.
quint32 le32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData()) + at);
}
} // namespace

// The default wait blocks the calling thread, including the waits of several seconds around the
// boot loader.
SplashFlasher::SplashFlasher(std::unique_ptr<ddp_Controller> hid, DlpUsbIds ids)
    : mLink(ids.vendorId, ids.productId, std::move(hid)), mIds(ids),
      mSleep([](int ms) { QThread::msleep(ulong(ms)); })
{
}

void SplashFlasher::setSleep(std::function<void(int)> sleep)
{
    // The copy has to come before the move, which may leave the parameter empty.
    mSleep = sleep;
    mLink.setSleep(std::move(sleep));
}

int SplashFlasher::flashSectorCount(quint32 combinedId)
{
    const FlashChip *c = chipFor(combinedId);
    if (!c)
        return 128;
    int n = 0;
    for (const SectorGroup &g : c->groups)
        n += g.count;
    return n;
}

quint32 SplashFlasher::flashSectorAddress(quint32 combinedId, int index)
{
    const FlashChip *c = chipFor(combinedId);
    if (!c)
        return quint32(index) * 0x20000u;
    // The index is reduced by each group it passes. For id 0x0001227E, index 10 skips the 8 small
    // sectors and becomes 2 in the second group: 0x010000 + 2 x 0x10000 = 0x030000.
    for (const SectorGroup &g : c->groups) {
        if (index < g.count)
            return g.start + quint32(index) * g.size;
        index -= g.count;
    }
    return 0xFFFFFFFFu; // past the last sector
}

QString SplashFlasher::flashChipName(quint32 combinedId)
{
    const FlashChip *c = chipFor(combinedId);
    return c ? QString::fromLatin1(c->name) : QStringLiteral("!!!Unknown!!! ::%1").arg(combinedId);
}

void SplashFlasher::findDevice()
{
    mLink.findDevice();
}

int SplashFlasher::openDevice()
{
    return mLink.open();
}

void SplashFlasher::closeDevice()
{
    mLink.close();
}

bool SplashFlasher::bootStatus(quint8 *status)
{
    return mLink.getStatus(status) == UsbDlpDevice::Ok;
}

bool SplashFlasher::isDlpDevice()
{
    QByteArray text;
    // The version text itself is not used; that the controller answers the request is the test.
    return mLink.vendorId() == mIds.vendorId && mLink.getVersionText(&text) == UsbDlpDevice::Ok;
}

bool SplashFlasher::isFlashLayoutValid()
{
    quint8 status = 0;
    if (!bootStatus(&status) || (status & 0x80))
        return false;
    quint16 id = 0;
    if (mLink.getControllerId(&id) != UsbDlpDevice::Ok)
        return false;
    // The mask ignores bit 8, so 0x0452 and 0x0552 both pass.
    if ((id & 0xFEFF) != 0x0452 && id != 0x0150)
        return false;
    return readSplashTable();
}

bool SplashFlasher::readSplashTable()
{
    QByteArray a, b, c;
    if (mLink.readMemory(FlashBase, 32, &a) != UsbDlpDevice::Ok
        || mLink.readMemory(FlashBase + 0x400000u, 32, &b) != UsbDlpDevice::Ok
        || mLink.readMemory(FlashBase + 0x800000u, 32, &c) != UsbDlpDevice::Ok)
        return false;
    // The flash start must not reappear at 4 MB or 8 MB, as it would if the addresses wrapped
    // around.
    if (a == b || a == c)
        return false;
    QByteArray header;
    if (mLink.readMemory(TableAddress, 16, &header) != UsbDlpDevice::Ok)
        return false;
    if (le32(header, 0) != 0x01234567u)
        return false;
    // The entry count is little-endian at bytes 10 and 11. Entries of 16 bytes follow the 16-byte
    // header, so entry 2 lies at TableAddress + 48.
    const int entries = uchar(header[10]) | (uchar(header[11]) << 8);
    if (entries > 19)
        return false;
    // Cleared so that an address from an earlier call cannot survive a search that finds nothing;
    // 0 stands for no splash.
    mSplashStart = 0;
    for (int i = 0; i < entries; ++i) {
        QByteArray entry;
        if (mLink.readMemory(TableAddress + 16 + 16 * quint32(i), 16, &entry) != UsbDlpDevice::Ok)
            return false;
        const quint32 address = le32(entry, 8);
        // The first entry with this signature and an address on a 64 KB boundary wins.
        if (le32(entry, 0) == 0x53530000u && (address & 0xFFFF) == 0) {
            mSplashStart = address;
            break;
        }
    }
    return mSplashStart != 0;
}

bool SplashFlasher::enterBootloader()
{
    quint8 status = 0;
    // Already in the boot loader: the link stays as it is and no wait is needed. The path below
    // closes the link, so it has to be opened again before the next step.
    if (bootStatus(&status) && (status & 0x80))
        return true;
    const int res = mLink.enterBootloader();
    if (res != UsbDlpDevice::Ok) {
        mMessage = QStringLiteral("BootLoader Enter Failed (%1)").arg(res, 0, 16).toUpper();
        return false;
    }
    mLink.close();
    mSleep(5000);
    return true;
}

bool SplashFlasher::combinedFlashId(quint32 *id)
{
    quint16 manufacturer = 0, device = 0;
    if (mLink.getFlashManufacturerId(&manufacturer) != UsbDlpDevice::Ok
        || mLink.getFlashDeviceId(&device) != UsbDlpDevice::Ok)
        return false;
    *id = quint32(manufacturer) * 65536u + device;
    return true;
}

bool SplashFlasher::findSplashSectors(quint8 *first, quint8 *last)
{
    quint8 status = 0, byte1 = 0, asic = 0;
    if (mLink.getStatus(&status, &byte1, &asic) != UsbDlpDevice::Ok || !(status & 0x80))
        return false;
    quint32 id = 0;
    if (!combinedFlashId(&id))
        return false;
    const int n = flashSectorCount(id);
    mMessage = (asic == 'P'   ? QStringLiteral("ASIC: DDP4421BL")
                : asic == 'Q' ? QStringLiteral("ASIC: DDP4422BL")
                              : QStringLiteral("ASIC: unknown: %1").arg(int(asic)))
               + QStringLiteral(" DMD: --- ") + flashChipName(id);
    qDebug() << "[SplashFlasher]" << mMessage;
    const quint32 offset = splashOffset();
    // The splash must begin exactly on a sector boundary and is taken to run to the end of the
    // chip. With 128 sectors of 0x20000, offset 0xF00000 gives sectors 120 to 127. A start in the
    // last sector is refused, as is a last index that does not fit 8 bits.
    for (int i = n - 1; i >= 1; --i) {
        if (flashSectorAddress(id, i) == offset) {
            if (i >= n - 1 || n - 1 > 255)
                return false;
            *first = quint8(i);
            *last = quint8(n - 1);
            return true;
        }
    }
    return false;
}

bool SplashFlasher::eraseSector(int index)
{
    quint8 status = 0;
    if (!bootStatus(&status) || !(status & 0x80))
        return false;
    quint32 id = 0;
    // The index is checked against the chip's own count, since flashSectorAddress gives 0xFFFFFFFF
    // past the end.
    if (!combinedFlashId(&id) || index < 0 || index >= flashSectorCount(id))
        return false;
    return mLink.eraseFlashSector(flashSectorAddress(id, index)) == UsbDlpDevice::Ok;
}

bool SplashFlasher::isBootloaderReady()
{
    quint8 status = 0;
    return bootStatus(&status) && (status & 0x80);
}

bool SplashFlasher::loadSplashFile(qint64 *total, const QString &path)
{
    qint64 length = 0;
    if (!Splash::checkFile(path.isEmpty() ? LogoFiles::splash2() : path, &length))
        return false;
    // The range starts at the splash offset and covers header and body. The total is handed out
    // only once the controller has accepted it.
    if (mLink.setFlashRange(splashOffset(), quint32(length)) != UsbDlpDevice::Ok)
        return false;
    *total = length;
    return true;
}

bool SplashFlasher::programChunk(const unsigned char *bytes, int n)
{
    if (n <= 0 || n > MaxChunk)
        return false;
    quint8 status = 0;
    if (!bootStatus(&status) || !(status & 0x80))
        return false;
    // Larger than MaxChunk and zeroed, so the bytes after a short chunk are defined.
    unsigned char buffer[512] = {};
    std::memcpy(buffer, bytes, size_t(n));
    if (mLink.programData(buffer, n) != UsbDlpDevice::Ok)
        return false;
    bool lastOk = false;
    // Polls up to nine times with waits of 1, 2, ... 9 ms, 45 ms in all. If the ready bit never
    // appears, the result is whether the last poll was answered.
    for (int k = 1; k <= 9; ++k) {
        lastOk = bootStatus(&status);
        if (lastOk && (status & 0x80))
            return true;
        mSleep(k);
    }
    // Still busy: the final checksum decides.
    return lastOk;
}

// The total should be the one loadSplashFile gave, so that the sum covers the same range as was
// programmed.
bool SplashFlasher::readChecksum(quint32 expectedSum, qint64 total)
{
    quint8 status = 0;
    if (!bootStatus(&status) || !(status & 0x80))
        return false;
    mLink.setFlashRange(splashOffset(), quint32(total));
    mLink.computeChecksum();
    mSleep(500);
    // Only an answer without the ready bit ends the check here; with no answer, the checksum
    // request below decides.
    if (bootStatus(&status) && !(status & 0x80))
        return false;
    quint32 sum = 0;
    if (mLink.getChecksum(&sum) != UsbDlpDevice::Ok)
        return false;
    return sum == expectedSum;
}

bool SplashFlasher::exitBootloader()
{
    quint8 status = 0;
    // Only a status that was really read can show that the controller has left; no answer leads on
    // to the exit command.
    if (bootStatus(&status) && !(status & 0x80))
        return true;
    // A failed transfer has closed the link; the controller must still be
    // told to leave its boot loader, so the link is opened once more.
    if (!mLink.isOpen()) {
        mLink.findDevice();
        mLink.open();
    }
    const int res = mLink.exitBootloader();
    if (res != UsbDlpDevice::Ok) {
        mMessage = QStringLiteral("BootLoader Exit Failed (%1)").arg(res, 0, 16).toUpper();
        return false;
    }
    mLink.close();
    mSleep(8000);
    return true;
}
