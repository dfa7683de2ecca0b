/*
 * Talks to the display controller by packing commands into fixed-size HID reports and polling for
 * replies. Commands pass through buildPacket and sendPacket to writeReport; queries go on to
 * readReply, after which the getters pick their value out of the reply at a fixed offset.
 * programData lays out its own packet because its data runs over several reports. mPresent gates
 * the packet senders and mOpen the report transfers; a transfer error clears both through fail.
 */
#include "logo/UsbDlpDevice.h"

#include <QThread>
#include <QtEndian>

#include <cstring>

namespace {
// Gives the low bytes of v, lowest first: le(0x0103, 2) yields 03 01. Higher bytes are dropped
// without notice, so callers mask or bound the value first.
QByteArray le(quint32 v, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// Joins two reply bytes, low byte first: 0x34 followed by 0x12 gives 0x1234. The index at + 1 must
// stay below ReplySize.
quint16 u16(const std::array<unsigned char, UsbDlpDevice::ReplySize> &r, int at)
{
    return quint16(r[size_t(at)] | (r[size_t(at + 1)] << 8));
}
} // namespace

UsbDlpDevice::UsbDlpDevice(unsigned short vendorId, unsigned short productId, std::unique_ptr<ddp_Controller> hid)
    : mHid(std::move(hid)), mSleep([](int ms) { QThread::msleep(ulong(ms)); }), mVendorId(vendorId),
      mProductId(productId)
{
}

UsbDlpDevice::~UsbDlpDevice()
{
    close();
}

void UsbDlpDevice::findDevice()
{
    mPresent = mHid && mHid->hid_enumerate(mVendorId, mProductId) > 0;
}

int UsbDlpDevice::open()
{
    if (!mHid || !mHid->hid_openHidDLP(mVendorId, mProductId, UsagePage))
        return OpenFailed;
    mOpen = true;
    // A successful open proves presence by itself, so findDevice need not run first.
    mPresent = true;
    // In non-blocking mode a read with no waiting report returns 0 at once. readReport depends on
    // this to limit its wait by counting attempts.
    mHid->hid_set_nonblocking(1);
    return Ok;
}

void UsbDlpDevice::close()
{
    if (mOpen && mHid)
        mHid->hid_close();
    // Clearing the flag lets close run again without a second hid_close, as when the destructor
    // follows a failed transfer.
    mOpen = false;
    mPresent = false;
}

int UsbDlpDevice::fail()
{
    close();
    return TransferFailed;
}

int UsbDlpDevice::writeReport(const unsigned char *report)
{
    if (!mOpen)
        return fail();
    // Up to 16 tries with 15 pauses of 20 ms, so a device that accepts nothing costs about 300 ms
    // before the link is closed.
    for (int attempt = 0;; ++attempt) {
        const int n = mHid->hid_write(report, ReportSize);
        if (n > 0)
            return Ok;
        // Anything but "nothing written" is an error, other negative values included.
        if (n < 0 || attempt >= 15)
            return fail();
        mSleep(20);
    }
}

int UsbDlpDevice::readReport(unsigned char *buffer)
{
    if (!mOpen)
        return fail();
    // Up to 101 reads with 100 pauses of 20 ms: a reply has about two seconds to arrive.
    for (int attempt = 0;; ++attempt) {
        const int n = mHid->hid_read(buffer, ReplySize);
        if (n > 0)
            return Ok;
        if (n < 0 || attempt >= 100)
            return fail();
        mSleep(20);
    }
}

QByteArray UsbDlpDevice::buildPacket(quint8 flags, quint16 commandCode, const QByteArray &data, int lengthField)
{
    QByteArray p;
    p.append(char(flags));
    p.append(char(mSequence & 0xFF));
    // The number advances when a packet is built, whether or not it is sent later. Only its low
    // byte travels, so 255 is followed by 0 in the packets.
    ++mSequence;
    // The length counts the two command bytes plus the data: the five data bytes of readMemory
    // give 7. A negative lengthField selects this computed value.
    const int length = lengthField >= 0 ? lengthField : 2 + data.size();
    p += le(quint32(length), 2);
    p += le(commandCode, 2);
    p += data;
    return p;
}

int UsbDlpDevice::sendPacket(const QByteArray &packet)
{
    if (!mPresent)
        return TransferFailed;
    unsigned char report[ReportSize] = {};
    const int length = packet.size() >= 4 ? (uchar(packet[2]) | (uchar(packet[3]) << 8)) : 0;
    // Takes the smallest of the declared size, one report's room and the bytes really present, so
    // neither buffer is overrun. A length field of 7 means 11 bytes; the rest of the report stays
    // zero.
    const int take = qMin(qMin(4 + length, PacketSize), packet.size());
    std::memcpy(report + 1, packet.constData(), size_t(take));
    return writeReport(report);
}

int UsbDlpDevice::sendRawReport(const unsigned char *bytes64)
{
    if (!mPresent)
        return TransferFailed;
    unsigned char report[ReportSize] = {};
    std::memcpy(report + 1, bytes64, PacketSize);
    return writeReport(report);
}

int UsbDlpDevice::readReply(std::array<unsigned char, ReplySize> &buffer)
{
    buffer.fill(0);
    return readReport(buffer.data());
}

int UsbDlpDevice::query(quint16 commandCode, const QByteArray &data, std::array<unsigned char, ReplySize> &reply)
{
    reply.fill(0);
    const int sent = sendPacket(buildPacket(0xC0, commandCode, data));
    // Without a delivered request there is no reply to expect, so the read polling is skipped.
    if (sent != Ok)
        return sent;
    return readReply(reply);
}

int UsbDlpDevice::command(quint16 commandCode, const QByteArray &data, int lengthField)
{
    return sendPacket(buildPacket(0x00, commandCode, data, lengthField));
}

// Any of the three pointers may be null. On failure they receive 0xFF, 0 and 0, so the return
// value has to be checked before the bytes are used.
int UsbDlpDevice::getStatus(quint8 *bootStatus, quint8 *byte1, quint8 *asicLetter)
{
    std::array<unsigned char, ReplySize> r;
    const int res = query(0x0000, QByteArray(), r);
    if (bootStatus)
        *bootStatus = res == Ok ? r[4] : 0xFF;
    if (byte1)
        *byte1 = res == Ok ? r[5] : 0;
    if (asicLetter)
        *asicLetter = res == Ok ? r[7] : 0;
    return res;
}

int UsbDlpDevice::getControllerId(quint16 *id)
{
    std::array<unsigned char, ReplySize> r;
    const int res = query(0x080B, QByteArray(), r);
    *id = res == Ok ? u16(r, 4) : 0;
    return res;
}

int UsbDlpDevice::readMemory(quint32 address, int count, QByteArray *bytes)
{
    // The data starts at byte 8 of the reply, so 56 bytes end exactly at the 64-byte packet size.
    // A larger request is shortened, and the result then holds 56 bytes.
    count = qBound(0, count, 56);
    std::array<unsigned char, ReplySize> r;
    const int res = query(0x0103, le(address, 4) + le(quint32(count), 1), r);
    if (res == Ok)
        *bytes = QByteArray(reinterpret_cast<const char *>(r.data()) + 8, count);
    else
        *bytes = QByteArray(count, 0);
    return res;
}

// The selector chooses what the controller reports under this command code, and the answer starts
// at byte 10. getChecksum uses the same code with selector 0 and reads four bytes there.
int UsbDlpDevice::flashId(quint8 selector, quint16 *id)
{
    std::array<unsigned char, ReplySize> r;
    const int res = query(0x0015, le(selector, 1), r);
    *id = res == Ok ? u16(r, 10) : 0;
    return res;
}

int UsbDlpDevice::getFlashManufacturerId(quint16 *id)
{
    return flashId(12, id);
}

int UsbDlpDevice::getFlashDeviceId(quint16 *id)
{
    return flashId(13, id);
}

int UsbDlpDevice::getChecksum(quint32 *sum)
{
    std::array<unsigned char, ReplySize> r;
    const int res = query(0x0015, le(0, 1), r);
    *sum = res == Ok ? qFromLittleEndian<quint32>(r.data() + 10) : 0;
    return res;
}

int UsbDlpDevice::getVersionText(QByteArray *text)
{
    std::array<unsigned char, ReplySize> r;
    const int res = query(0x0299, QByteArray(), r);
    text->clear();
    if (res == Ok) {
        // The length field counts from byte 4 on; a report holds at most 60 data bytes.
        const int length = qBound(0, int(u16(r, 2)), 60);
        *text = QByteArray(reinterpret_cast<const char *>(r.data()) + 4, length);
    }
    return res;
}

int UsbDlpDevice::setFlashRange(quint32 offset, quint32 byteCount)
{
    // The start address goes first, and if it fails the size is not sent. Both values are cut to
    // 24 bits: 0x012345 travels as 45 23 01.
    const int res = command(0x0029, le(offset & 0xFFFFFF, 3));
    if (res != Ok)
        return res;
    return command(0x002C, le(byteCount & 0xFFFFFF, 3));
}

int UsbDlpDevice::eraseFlashSector(quint32 offset)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        command(0x0029, le(offset & 0xFFFFFF, 3));
        if (command(0x0028, le(1, 1)) == Ok)
            return Ok;
        mSleep(500);
    }
    // Unlike a bare "accepted", the caller learns that no attempt went through.
    return TransferFailed;
}

int UsbDlpDevice::programData(const unsigned char *bytes, int n)
{
    // 506 is the 58 bytes that fit behind the six header bytes plus seven full reports of 64.
    if (n < 0 || n > 506)
        return TransferFailed;
    unsigned char packet[PacketSize] = {};
    packet[0] = 0x00;
    packet[1] = uchar(mSequence & 0xFF);
    ++mSequence;
    // The length covers the whole chunk, not just this report: n = 506 gives 508, stored as FC 01.
    packet[2] = uchar((n + 2) & 0xFF);
    packet[3] = uchar(((n + 2) >> 8) & 0xFF);
    packet[4] = 0x25;
    packet[5] = 0x00;
    std::memcpy(packet + 6, bytes, FirstDataBytes);
    int res = sendRawReport(packet);
    if (res != Ok)
        return res;
    // The following reports are bare data without a header, so they must come directly after the
    // first and in order. For n = 506 they start at 58, 122 and so on up to 442.
    for (int at = FirstDataBytes; at < n; at += PacketSize) {
        res = sendRawReport(bytes + at);
        if (res != Ok)
            return res;
    }
    return Ok;
}

int UsbDlpDevice::computeChecksum()
{
    return command(0x0026, le(1, 1));
}

int UsbDlpDevice::enterBootloader()
{
    return command(0x0030, le(1, 1));
}

int UsbDlpDevice::exitBootloader()
{
    // The explicit 2 equals what buildPacket computes for empty data: the command code alone.
    return command(0x0030, QByteArray(), 2);
}
