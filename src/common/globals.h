#pragma once

#include <QFileInfoList>
#include <QString>
#include <QStringList>

class QLayout;
class QNetworkInterface;

// Program-wide paths. The first four are fixed once at start-up; the last two
// change whenever a project becomes current.
extern QString appDir;      // folder of the executable
extern QString dataDir;     // shared data root
extern QString logDir;      // dataDir + "/Log"
extern QString configDir;   // per-user application-data folder
extern QString projectDir;  // folder of the current project file
extern QString projectFile; // full path of the current project file

// The settings file "Config.ini" in the configuration folder: the file every
// settings writer uses.
QString configIniPath();

// A catalogue function name as the key under which a setting is stored:
// "(Noise Reduction)" -> "Noise_Reduction", "(3D Format)" -> "C3D_Format".
QString normalizeCmdName(const QString &name);
// Such a key back to the function name, without the parentheses.
QString denormalizeCmdName(const QString &key);

QString userMappingFilePath();

// The machine's own IPv4 addresses, without loopback and virtual adapters.
QStringList localIpv4Addresses();
// True when an interface is a virtual adapter that projectors are never behind.
bool isVirtualInterface(const QNetworkInterface &iface);
bool isVirtualInterfaceName(const QString &name, const QString &humanReadableName);

QFileInfoList listFilesRecursive(const QString &folder, bool recursive);

void setItemWidgetsEnabled(QLayout *layout, bool enabled);
