#pragma once

#include "logo/ddp_Controller.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <memory>

// The link to the projector's display controller over USB HID: each command
// goes out as one 65-byte output report (report id 0, then the packet:
// flags, sequence, 16-bit length, 16-bit command code, request data); a
// query's reply is read as one input report. Results: 0 success, 1 open
// failed, 2 device not present or transfer failed. A failed write or read
// closes the link; every later send then fails at once until it is opened
// again.
class UsbDlpDevice
{
public:
    enum Result { Ok = 0, OpenFailed = 1, TransferFailed = 2 };
    static constexpr int ReportSize = 65;
    static constexpr int ReplySize = 70;
    static constexpr int PacketSize = 64;
    static constexpr int FirstDataBytes = 58;
    static constexpr unsigned short UsagePage = 0xFF00;

    UsbDlpDevice(unsigned short vendorId, unsigned short productId,
                 std::unique_ptr<ddp_Controller> hid = ddp_Controller::create());
    ~UsbDlpDevice();

    unsigned short vendorId() const { return mVendorId; }
    unsigned short productId() const { return mProductId; }
    // Where the waits between retries go (tests replace it).
    void setSleep(std::function<void(int ms)> sleep) { mSleep = std::move(sleep); }

    void findDevice();
    int open();
    void close();
    bool isPresent() const { return mPresent; }
    bool isOpen() const { return mOpen; }
    quint16 sequence() const { return mSequence; }

    int writeReport(const unsigned char *report);
    int readReport(unsigned char *buffer);
    // packet: at least 4 + its length field bytes.
    int sendPacket(const QByteArray &packet);
    int sendRawReport(const unsigned char *bytes64);
    int readReply(std::array<unsigned char, ReplySize> &buffer);

    int getStatus(quint8 *bootStatus, quint8 *byte1 = nullptr, quint8 *asicLetter = nullptr);
    int getControllerId(quint16 *id);
    int readMemory(quint32 address, int count, QByteArray *bytes);
    int getFlashManufacturerId(quint16 *id);
    int getFlashDeviceId(quint16 *id);
    int getChecksum(quint32 *sum);
    int getVersionText(QByteArray *text);
    int setFlashRange(quint32 offset, quint32 byteCount);
    int eraseFlashSector(quint32 offset);
    int programData(const unsigned char *bytes, int n);
    int computeChecksum();
    int enterBootloader();
    int exitBootloader();

    // The packet of one command: flags, the next sequence number, length
    // (2 + data), command code and data.
    QByteArray buildPacket(quint8 flags, quint16 command, const QByteArray &data, int lengthField = -1);

private:
    int query(quint16 command, const QByteArray &data, std::array<unsigned char, ReplySize> &reply);
    int command(quint16 command, const QByteArray &data, int lengthField = -1);
    int flashId(quint8 selector, quint16 *id);
    int fail();

    std::unique_ptr<ddp_Controller> mHid;
    std::function<void(int)> mSleep;
    unsigned short mVendorId;
    unsigned short mProductId;
    bool mOpen = false;
    bool mPresent = false;
    quint16 mSequence = 0;
};
