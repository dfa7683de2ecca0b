#pragma once

#include "logo/UsbDlpDevice.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// Writes a splash file into the flash of the projector's display controller
// over the USB link: checks that the controller runs normally and holds a
// splash table, switches it into its boot loader, finds the splash sectors
// of its flash chip, erases them, programs the file, has the controller
// checksum what was programmed, and leaves the boot loader. It shows nothing;
// every operation reports through its result.
class SplashFlasher
{
public:
    static constexpr quint32 FlashBase = 0xF9000000u;
    static constexpr quint32 TableAddress = 0xF9020000u;
    static constexpr int MaxChunk = 506;

    explicit SplashFlasher(std::unique_ptr<ddp_Controller> hid = ddp_Controller::create(),
                           DlpUsbIds ids = DlpUsbIds::fromSettings());

    // Where every wait goes: the link's retries and the flasher's own waits
    // (5 s after entering, 8 s after leaving the boot loader, 500 ms before
    // reading a checksum, the short polls of a chunk). Tests replace it.
    void setSleep(std::function<void(int ms)> sleep);
    void sleep(int ms) { mSleep(ms); }
    UsbDlpDevice &link() { return mLink; }
    quint32 splashStart() const { return mSplashStart; }

    void findDevice();
    int openDevice();
    void closeDevice();
    bool isDlpDevice();
    bool isFlashLayoutValid();
    bool enterBootloader();
    bool findSplashSectors(quint8 *first, quint8 *last);
    bool eraseSector(int index);
    bool isBootloaderReady();
    // Reads the header of the splash file, sets the controller's programming
    // range and gives 48 + the body count as total.
    bool loadSplashFile(qint64 *total, const QString &path = QString());
    bool programChunk(const unsigned char *bytes, int n);
    bool readChecksum(quint32 expectedSum, qint64 total);
    bool exitBootloader();

    // The flash-chip table, keyed by manufacturer id x 65536 + device id.
    static int flashSectorCount(quint32 combinedId);
    static quint32 flashSectorAddress(quint32 combinedId, int index);
    static QString flashChipName(quint32 combinedId);
    // The last diagnostic text (boot loader enter/exit, controller description).
    QString lastMessage() const { return mMessage; }

private:
    bool bootStatus(quint8 *status);
    bool readSplashTable();
    bool combinedFlashId(quint32 *id);
    quint32 splashOffset() const { return mSplashStart - FlashBase; }

    UsbDlpDevice mLink;
    DlpUsbIds mIds;
    std::function<void(int)> mSleep;
    quint32 mSplashStart = 0;
    QString mMessage;
};
