// "Config.ini" as the program reads it: the settings file format, every key
// of every group taken as text, number and switch.
#include "../FuzzSupport.h"

#include <QSettings>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    // A new name each time: the settings class keeps what it read of a path.
    static int run = 0;
    const QString path = fuzz::scratchDir() + QStringLiteral("/Config-%1.ini").arg(run++);
    FUZZ_CHECK(fuzz::writeFile(path, fuzz::bytes(data, size)));
    QSettings settings(path, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        const QVariant value = settings.value(key);
        value.toString();
        value.toInt();
        value.toBool();
        value.toStringList();
    }
    settings.beginGroup(QStringLiteral("Default"));
    for (const char *key : {"Language", "TcpPort", "CmdFile", "IpTotal", "StatusPoll", "LocalIP", "LastProject"})
        settings.value(QLatin1String(key)).toString();
    settings.endGroup();
    FUZZ_CHECK(settings.status() != QSettings::AccessError);
    QFile::remove(path);
    return 0;
}
