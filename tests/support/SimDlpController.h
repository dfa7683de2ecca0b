#pragma once
// A simulated display controller behind the HID layer: an in-memory NOR
// flash ("ST 4MB": 64 sectors of 64 KB) with a splash table, the normal
// mode's queries and the boot loader's erase, program and checksum
// commands, answering with the replies the real controller gives. Faults
// can be switched on one by one to drive each failure branch.

#include "logo/ddp_Controller.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <cstring>
#include <memory>

struct SimDlpState
{
    enum Fault {
        NoFault,
        OpenFails,        // the device cannot be opened
        NoVersion,        // the version query gets no reply
        WrongControllerId,
        NoSplashTable,    // the table header tag is wrong
        SplashInLastSector,
        EraseFails,       // every erase command is refused (write error)
        NeverReady,       // after an erase the ready bit stays clear
        ProgramFails,     // programming data is refused (write error)
        CorruptProgram,   // one programmed byte is stored wrong
        AlreadyInBootloader
    };

    static constexpr quint32 FlashSize = 4 * 1024 * 1024;
    static constexpr quint32 SectorSize = 0x10000;
    static constexpr quint32 SplashOffset = 0x300000; // sector 48

    QByteArray flash = QByteArray(int(FlashSize), char(0xFF));
    Fault fault = NoFault;
    bool bootloader = false;
    bool busy = false; // ready bit clear for one status query after an erase
    int opens = 0;
    int enumerations = 0;
    int eraseCommands = 0;
    int enterCount = 0;
    int exitCount = 0;
    quint16 controllerId = 0x0452;
    QByteArray blockB = QByteArray(32, 'b'); // what reads at 4 MB and 8 MB past the flash start
    QByteArray blockC = QByteArray(32, 'c');
    QList<int> erasedSectors;
    QList<QByteArray> writtenReports; // every 65-byte report, in order
    quint32 pointer = 0;
    quint32 rangeStart = 0;
    quint32 rangeLength = 0;
    quint32 checksum = 0;
    int pendingProgram = 0; // data bytes of continuation reports still to come

    SimDlpState()
    {
        // Three different blocks at 0, 4 MB and 8 MB (the latter two lie past a
        // 4 MB chip and read as what the controller maps there).
        std::memcpy(flash.data(), "SIMBOOT0", 8);
        std::memset(flash.data() + 0x20000, 0, 0x100);
        writeLe(0x20000, 0x01234567u);
        flash[0x20000 + 10] = 2; // two entries
        // Entry 0: a splash tag whose address is not 64 KB aligned (passed over).
        writeLe(0x20010, 0x53530000u);
        writeLe(0x20018, 0xF9308000u);
        // Entry 1: the splash image.
        writeLe(0x20020, 0x53530000u);
        writeLe(0x20028, 0xF9000000u + SplashOffset);
        // An old logo where the splash lives.
        std::memset(flash.data() + SplashOffset, 0x5A, 4096);
    }

    void writeLe(quint32 at, quint32 v) { qToLittleEndian<quint32>(v, reinterpret_cast<uchar *>(flash.data()) + at); }

    QByteArray readAddress(quint32 address, int count) const
    {
        if (address == 0xF9400000u)
            return blockB.left(count);
        if (address == 0xF9800000u)
            return blockC.left(count);
        const quint32 off = address - 0xF9000000u;
        if (off >= FlashSize)
            return QByteArray(count, 0);
        return flash.mid(int(off), count).leftJustified(count, 0);
    }
};

class SimDlpController : public ddp_Controller
{
public:
    explicit SimDlpController(std::shared_ptr<SimDlpState> state) : s(std::move(state)) {}

    int hid_enumerate(unsigned short, unsigned short) override
    {
        ++s->enumerations;
        return 1;
    }

    bool hid_openHidDLP(unsigned short, unsigned short, unsigned short usagePage) override
    {
        if (s->fault == SimDlpState::OpenFails || usagePage != 0xFF00)
            return false;
        ++s->opens;
        open = true;
        return true;
    }

    int hid_set_nonblocking(int) override { return 0; }

    int hid_write(const unsigned char *data, size_t length) override
    {
        if (!open || length != 65)
            return -1;
        const QByteArray report(reinterpret_cast<const char *>(data), 65);
        s->writtenReports << report;
        const uchar *p = data + 1;
        if (s->pendingProgram > 0) {
            if (s->fault == SimDlpState::ProgramFails)
                return -1;
            const int take = qMin(64, s->pendingProgram);
            program(p, take);
            s->pendingProgram -= take;
            return 65;
        }
        const quint8 flags = p[0];
        const quint16 length16 = quint16(p[2] | (p[3] << 8));
        const quint16 cmd = quint16(p[4] | (p[5] << 8));
        const uchar *d = p + 6;
        auto le24 = [d] { return quint32(d[0] | (d[1] << 8) | (d[2] << 16)); };
        QByteArray reply(64, 0);
        reply[0] = char(flags);
        reply[1] = char(p[1]);
        bool answer = (flags & 0xC0) == 0xC0;
        switch (cmd) {
        case 0x0000: {
            quint8 st = s->bootloader ? 0x80 : 0x00;
            if (s->bootloader && s->busy) {
                st = 0x00;
                if (s->fault != SimDlpState::NeverReady)
                    s->busy = false;
            }
            reply[4] = char(st);
            reply[7] = 'Q';
            break;
        }
        case 0x080B: {
            const quint16 id = s->fault == SimDlpState::WrongControllerId ? 0x0453 : s->controllerId;
            reply[4] = char(id & 0xFF);
            reply[5] = char(id >> 8);
            break;
        }
        case 0x0103: {
            const quint32 addr = qFromLittleEndian<quint32>(d);
            const int count = d[4];
            QByteArray bytes = s->readAddress(addr, count);
            if (s->fault == SimDlpState::NoSplashTable && addr == 0xF9020000u)
                bytes[0] = 0;
            if (s->fault == SimDlpState::SplashInLastSector && addr == 0xF9020020u)
                qToLittleEndian<quint32>(0xF93F0000u, reinterpret_cast<uchar *>(bytes.data()) + 8);
            std::memcpy(reply.data() + 8, bytes.constData(), size_t(bytes.size()));
            break;
        }
        case 0x0015: {
            quint32 v = 0;
            if (d[0] == 12)
                v = 0x0020;
            else if (d[0] == 13)
                v = 0x2016;
            else
                v = s->checksum;
            qToLittleEndian<quint32>(v, reinterpret_cast<uchar *>(reply.data()) + 10);
            break;
        }
        case 0x0299:
            if (s->fault == SimDlpState::NoVersion)
                answer = false;
            reply[2] = 10;
            std::memcpy(reply.data() + 4, "SIM 1.0.0", 9);
            break;
        case 0x0029:
            s->pointer = s->rangeStart = le24();
            break;
        case 0x002C:
            s->rangeLength = le24();
            break;
        case 0x0028:
            if (s->fault == SimDlpState::EraseFails)
                return -1;
            if (s->bootloader) {
                ++s->eraseCommands;
                const quint32 sector = s->pointer / SimDlpState::SectorSize;
                s->erasedSectors << int(sector);
                std::memset(s->flash.data() + sector * SimDlpState::SectorSize, 0xFF, SimDlpState::SectorSize);
                s->busy = true;
            }
            break;
        case 0x0025: {
            if (s->fault == SimDlpState::ProgramFails)
                return -1;
            const int n = length16 - 2;
            const int first = qMin(58, n);
            program(d, first);
            s->pendingProgram = n - first;
            break;
        }
        case 0x0026: {
            quint32 sum = 0;
            for (quint32 i = 0; i < s->rangeLength && s->rangeStart + i < SimDlpState::FlashSize; ++i)
                sum += uchar(s->flash[int(s->rangeStart + i)]);
            s->checksum = sum;
            break;
        }
        case 0x0030:
            if (length16 == 3 && d[0] == 1) {
                ++s->enterCount;
                s->bootloader = true;
            } else if (length16 == 2) {
                ++s->exitCount;
                s->bootloader = false;
            }
            break;
        default:
            answer = false;
        }
        if (answer)
            replies << reply;
        return 65;
    }

    int hid_read(unsigned char *data, size_t length) override
    {
        if (!open)
            return -1;
        if (replies.isEmpty())
            return 0;
        const QByteArray r = replies.takeFirst();
        const size_t n = qMin(length, size_t(r.size()));
        std::memcpy(data, r.constData(), n);
        return int(n);
    }

    void hid_close() override
    {
        open = false;
        replies.clear();
    }

    static void install(std::shared_ptr<SimDlpState> state)
    {
        if (state->fault == SimDlpState::AlreadyInBootloader)
            state->bootloader = true;
        ddp_Controller::setFactory([state] { return std::make_unique<SimDlpController>(state); });
    }

private:
    void program(const uchar *bytes, int n)
    {
        for (int i = 0; i < n && s->pointer < SimDlpState::FlashSize; ++i, ++s->pointer) {
            uchar b = bytes[i];
            if (s->fault == SimDlpState::CorruptProgram && s->pointer == SimDlpState::SplashOffset + 100)
                b ^= 0x01;
            // NOR flash: programming only clears bits.
            s->flash[int(s->pointer)] = char(uchar(s->flash[int(s->pointer)]) & b);
        }
    }

    std::shared_ptr<SimDlpState> s;
    bool open = false;
    QList<QByteArray> replies;
};
