/*
 * Implements the HID layer on top of hidapi and decides which implementation callers receive.
 * create asks the installed factory and falls back to HidapiController when none is set; each such
 * object owns at most one device handle. The USB ids are read separately from the settings file,
 * with built-in values as fallback.
 */
#include "logo/ddp_Controller.h"

#include "common/globals.h"

#include <QSettings>

#include <hidapi/hidapi.h>

namespace {
// hidapi over hidraw.
class HidapiController : public ddp_Controller
{
public:
    ~HidapiController() override { hid_close(); }

    int hid_enumerate(unsigned short vendorId, unsigned short productId) override
    {
        if (::hid_init() != 0)
            return 0;
        // The leading :: is needed because the member functions share hidapi's names and would
        // otherwise be called instead. The list belongs to the caller and is freed before
        // returning.
        hid_device_info *list = ::hid_enumerate(vendorId, productId);
        int count = 0;
        for (hid_device_info *p = list; p; p = p->next)
            ++count;
        ::hid_free_enumeration(list);
        return count;
    }

    bool hid_openHidDLP(unsigned short vendorId, unsigned short productId, unsigned short usagePage) override
    {
        // Drops any earlier handle first, so reopening leaks nothing and mDevice is null on every
        // path that finds no device.
        hid_close();
        if (::hid_init() != 0)
            return false;
        hid_device_info *list = ::hid_enumerate(vendorId, productId);
        // The controller's vendor-defined interface; a layer that reports no
        // usage pages at all leaves the first listed interface as the choice.
        const hid_device_info *chosen = nullptr;
        bool anyPage = false;
        for (hid_device_info *p = list; p; p = p->next) {
            anyPage = anyPage || p->usage_page != 0;
            if (p->usage_page == usagePage && !chosen)
                chosen = p;
        }
        // With pages 0x0001 and 0xFF00 listed and 0xFF00 wanted, the second entry wins. If all
        // pages are 0 the first is taken; if only 0x0001 is listed, nothing is opened.
        if (!chosen && !anyPage)
            chosen = list;
        // chosen points into the list, so the path has to be used before the list is freed.
        if (chosen && chosen->path)
            mDevice = ::hid_open_path(chosen->path);
        ::hid_free_enumeration(list);
        return mDevice != nullptr;
    }

    int hid_set_nonblocking(int nonblock) override
    {
        return mDevice ? ::hid_set_nonblocking(mDevice, nonblock) : -1;
    }

    int hid_write(const unsigned char *data, size_t length) override
    {
        return mDevice ? ::hid_write(mDevice, data, length) : -1;
    }

    int hid_read(unsigned char *data, size_t length) override
    {
        return mDevice ? ::hid_read(mDevice, data, length) : -1;
    }

    void hid_close() override
    {
        if (mDevice)
            ::hid_close(mDevice);
        mDevice = nullptr;
    }

private:
    hid_device *mDevice = nullptr;
};

ddp_Controller::Factory &factory()
{
    // A function-local static is built on first use, so setFactory also works during the start-up
    // of other static objects.
    static ddp_Controller::Factory f;
    return f;
}

unsigned short idSetting(const QSettings &s, const char *key, unsigned short fallback)
{
    const QString text = s.value(QLatin1String(key)).toString().trimmed();
    bool ok = false;
    // Base 0 lets the prefix decide: "0x0451" and "1105" give the same id, while a leading 0 means
    // octal. Missing, malformed or larger than 0xFFFF gives the fallback.
    const uint v = text.toUInt(&ok, 0);
    return ok && v <= 0xFFFF ? (unsigned short)v : fallback;
}
} // namespace

std::unique_ptr<ddp_Controller> ddp_Controller::create()
{
    if (factory())
        return factory()();
    return std::make_unique<HidapiController>();
}

void ddp_Controller::setFactory(Factory f)
{
    factory() = std::move(f);
}

DlpUsbIds DlpUsbIds::fromSettings()
{
    DlpUsbIds ids;
    QSettings s(configIniPath(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Default"));
    // The member defaults serve as fallbacks, and each id falls back on its own.
    ids.vendorId = idSetting(s, "DlpUsbVendorId", ids.vendorId);
    ids.productId = idSetting(s, "DlpUsbProductId", ids.productId);
    return ids;
}
