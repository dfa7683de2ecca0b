/*
 * Holds the program-wide paths and the small helpers that several parts share: setting keys,
 * network interfaces, file listing and the enabling of widgets. The path helpers put their result
 * together from the globals at each call, so a kept result goes stale when a path changes.
 */
#include "globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QNetworkInterface>
#include <QWidget>

QString appDir;
QString dataDir;
QString logDir;
QString configDir;
QString projectDir;
QString projectFile;

QString configIniPath()
{
    return configDir + QStringLiteral("/Config.ini");
}

QString normalizeCmdName(const QString &name)
{
    QString key = name;
    key.remove(QLatin1Char('('));
    key.remove(QLatin1Char(')'));
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Comes after the parentheses are removed: "(3D Format)" does not start with "3D" until then,
    // and becomes "C3D_Format".
    if (key.startsWith(QLatin1String("3D")))
        key.replace(QLatin1String("3D"), QLatin1String("C3D"));
    return key;
}

QString denormalizeCmdName(const QString &key)
{
    QString name = key;
    // Not an exact inverse: an underscore of the original name comes back as a space, and
    // parentheses do not return.
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (name.startsWith(QLatin1String("C3D")))
        name.replace(QLatin1String("C3D"), QLatin1String("3D"));
    return name;
}

QString userMappingFilePath()
{
    return projectDir + QStringLiteral("/UserMapping.json");
}

bool isVirtualInterfaceName(const QString &name, const QString &humanReadableName)
{
    // "VM" counts anywhere in either name and in capitals only, while the prefixes below must open
    // the system name: "br-12ab" is virtual, "br0" is not.
    if (humanReadableName.contains(QLatin1String("VM")) || name.contains(QLatin1String("VM")))
        return true;
    static const char *const prefixes[] = {"docker", "virbr", "veth", "vmnet", "vboxnet", "br-"};
    for (const char *p : prefixes) {
        if (name.startsWith(QLatin1String(p)))
            return true;
    }
    return false;
}

bool isVirtualInterface(const QNetworkInterface &iface)
{
    return iface.type() == QNetworkInterface::Virtual
           || isVirtualInterfaceName(iface.name(), iface.humanReadableName());
}

QStringList localIpv4Addresses()
{
    QStringList result;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto entries = iface.addressEntries();
        if (entries.isEmpty() || !(iface.flags() & QNetworkInterface::IsUp)
            || isVirtualInterface(iface))
            continue;
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress ip = entry.ip();
            // Addresses are tested one by one, since an interface can carry IPv6 and several IPv4
            // entries at once.
            if (ip.isLoopback() || ip.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            result << ip.toString();
        }
    }
    return result;
}

QFileInfoList listFilesRecursive(const QString &folder, bool recursive)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    // Hidden files are listed as well. Unsorted leaves the order to the file system, so a caller
    // that needs an order sorts the result.
    QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    if (recursive) {
        const QFileInfoList subFolders =
            dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &sub : subFolders)
            files += listFilesRecursive(sub.absoluteFilePath(), true);
    }
    return files;
}

void setItemWidgetsEnabled(QLayout *layout, bool enabled)
{
    if (!layout)
        return;
    // Reaches the widgets of this layout and of layouts directly inside it; deeper layouts are
    // left alone. Spacers have neither widget nor layout and are passed over.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *w = item->widget()) {
            w->setEnabled(enabled);
        } else if (QLayout *inner = item->layout()) {
            for (int j = 0; j < inner->count(); ++j) {
                if (QWidget *w2 = inner->itemAt(j)->widget())
                    w2->setEnabled(enabled);
            }
        }
    }
}
