#pragma once

#include <cstddef>
#include <functional>
#include <memory>

// The HID layer under the link to the projector's display controller. The
// calls carry hidapi's names; the object holds at most one open device.
// The program's layer is hidapi over hidraw; tests install a factory that
// makes a simulated controller instead.
class ddp_Controller
{
public:
    virtual ~ddp_Controller() = default;

    // Number of devices listed with these ids (0: none).
    virtual int hid_enumerate(unsigned short vendorId, unsigned short productId) = 0;
    // Opens the device with these ids whose interface is on the usage page.
    virtual bool hid_openHidDLP(unsigned short vendorId, unsigned short productId, unsigned short usagePage) = 0;
    virtual int hid_set_nonblocking(int nonblock) = 0;
    // Bytes written, 0 when nothing was written, -1 on error.
    virtual int hid_write(const unsigned char *data, size_t length) = 0;
    // Bytes read (without the report id), 0 when no report waits, -1 on error.
    virtual int hid_read(unsigned char *data, size_t length) = 0;
    virtual void hid_close() = 0;

    using Factory = std::function<std::unique_ptr<ddp_Controller>()>;
    // A new HID layer from the installed factory (hidapi unless replaced).
    static std::unique_ptr<ddp_Controller> create();
    // Replaces the factory; an empty one restores hidapi.
    static void setFactory(Factory factory);
};

// The controller's USB ids, from "Config.ini" [Default] "DlpUsbVendorId" and
// "DlpUsbProductId" (hex like "0x0451" or decimal).
struct DlpUsbIds
{
    unsigned short vendorId = 0x0451;
    unsigned short productId = 0x2100;
    static DlpUsbIds fromSettings();
};
