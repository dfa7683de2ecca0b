/*
 * Loads the program's settings from an INI file into members and writes single choices back.
 * read() settles which file applies, takes theme, font size and language through readAppearance,
 * then fetches the remaining keys, replacing an unusable port or poll interval. It also picks the
 * local address by passing the usable network interfaces to chooseLocalIP. The save functions are
 * static and go through writeDefaults, so they change the file but not the values held in an
 * object.
 */
#include "settings/ProgramSettings.h"

#include "common/globals.h"
#include "log/QsLog.h"
#include "theme/Theme.h"
#include "update/UpdateConnection.h"
#include "widgets/OperatorScreen.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkInterface>
#include <QSettings>

#include <algorithm>

namespace {

// Shared by the reader and writeDefaults, so both work on the same group.
const QString GroupDefault = QStringLiteral("Default");
// Used both when the key is missing and when its text is not a number.
constexpr int DefaultStatusPoll = 9;
// The same range the user settings dialog allows.
constexpr int MinStatusPoll = 1;
constexpr int MaxStatusPoll = 60;

} // namespace

// ------------------------------------------------------------------ files

QString ProgramSettings::iniFileFromArgumentList(const QStringList &arguments)
{
    LOG_INFO() << "Command Line Arguments:" << arguments.size() << arguments;
    // The first entry is the program itself, so two entries mean exactly one argument. With three
    // entries none is taken as the settings file, and the result is empty.
    if (arguments.size() == 2) {
        LOG_INFO() << "INI file: " << arguments.at(1);
        return arguments.at(1);
    }
    LOG_INFO() << "Default INI file!";
    return QString();
}

QString ProgramSettings::iniFileFromArguments()
{
    return iniFileFromArgumentList(QCoreApplication::arguments());
}

QString ProgramSettings::settingsFileInUse()
{
    // The name is taken afresh from the command line, so this works without an object and before
    // any read(). A name that is missing on disk or is a directory falls back to the configuration
    // file.
    const QString named = iniFileFromArguments();
    return (!named.isEmpty() && QFileInfo(named).isFile()) ? named : configIniPath();
}

QString ProgramSettings::fileInUse() const
{
    // Goes by the name that read() stored; before the first read() that name is empty and the
    // answer is the configuration file.
    return (!mIniFile.isEmpty() && QFileInfo(mIniFile).isFile()) ? mIniFile : configIniPath();
}

ProgramSettings::Appearance ProgramSettings::readAppearance(const QSettings &settings)
{
    // The group is part of each key, so the settings object must have no group open. Inside
    // [Default] the lookup would become "Default/Default/Theme", miss, and return the defaults.
    const QString group = GroupDefault + QLatin1Char('/');
    Appearance a;
    a.theme = settings.value(group + QStringLiteral("Theme"), 0).toInt();
    a.fontSizeLevel = settings.value(group + QStringLiteral("FontSizeLevel"), 1).toInt();
    a.language = settings.value(group + QStringLiteral("Language"), QStringLiteral("en_US")).toString();
    return a;
}

// ------------------------------------------------------------------ reader

void ProgramSettings::read()
{
    // Keeps the name as given, even if no such file exists; path below is the file really read.
    mIniFile = iniFileFromArguments();
    const QString path = settingsFileInUse();
    if (path != mIniFile)
        LOG_INFO() << "INI file:" << path << (QFile::exists(path) ? "Exist!" : "Not Found!");
    const Appearance appearance = readAppearance(QSettings(path, QSettings::IniFormat));
    // Only read: a settings object that changes nothing never writes the file.
    QSettings settings(path, QSettings::IniFormat);
    // From here keys are relative to [Default]. The appearance was read above through a separate
    // object because it needs full key names.
    settings.beginGroup(GroupDefault);
    {
        const QStringList keys = settings.childKeys();
        QStringList values;
        for (const QString &key : keys)
            values << settings.value(key).toString();
        LOG_INFO() << "Default INI:" << keys << values;
    }

    mLanguage = appearance.language;
    mFontFamily = Theme::fontFamilyForLanguage(mLanguage);

    // An empty, zero or unusable port falls back to the usual command port.
    bool portOk = false;
    const int port = settings.value(QStringLiteral("TcpPort"), Defaults::CommandPort).toInt(&portOk);
    // Out-of-range ports are replaced, not clamped: "70000" converts but exceeds 65535, so it
    // gives Defaults::CommandPort.
    mTcpPort = (portOk && port > 0 && port <= 65535) ? port : Defaults::CommandPort;

    mCmdFile = settings.value(QStringLiteral("CmdFile"), QStringLiteral("default.csv")).toString();
    mIpTotal = settings.value(QStringLiteral("IpTotal"), 25).toInt();
    mStatusPollEnabled = settings.value(QStringLiteral("EnableStatusPoll"), true).toBool();
    // A hand-edited interval of 0 or less would run the poll back to back.
    bool pollOk = false;
    const int poll = settings.value(QStringLiteral("StatusPoll"), DefaultStatusPoll).toInt(&pollOk);
    // A number is pulled into range while other text gives the default: 0 becomes 1, 90 becomes 60
    // and "abc" becomes 9.
    mStatusPollMinutes = pollOk ? std::clamp(poll, MinStatusPoll, MaxStatusPoll) : DefaultStatusPoll;
    mKeepLogDays = settings.value(QStringLiteral("KeepLog"), 7).toInt();
    mMulticastGroupIP = settings.value(QStringLiteral("MulticastIP"), QStringLiteral("239.255.43.21")).toString();

    const QList<LocalInterface> interfaces = usableLocalInterfaces();
    qDebug() << "InterfaceData.size() = " << interfaces.size();
    mConfiguredLocalIP = settings.value(QStringLiteral("LocalIP"), QStringLiteral("127.0.0.1")).toString();
    qDebug() << "_INI_LocalIP :" << mConfiguredLocalIP;
    // The current mLocalIP goes in as the previous address, so a repeated read() keeps it when
    // several interfaces exist but none is wired.
    mLocalIP = chooseLocalIP(interfaces, mConfiguredLocalIP, mLocalIP);

    mStatusColumns.model = settings.value(QStringLiteral("Status_Model"), true).toBool();
    mStatusColumns.serial = settings.value(QStringLiteral("Status_Serial"), true).toBool();
    mStatusColumns.light1 = settings.value(QStringLiteral("Status_Light1"), true).toBool();
    mStatusColumns.light2 = settings.value(QStringLiteral("Status_Light2"), true).toBool();
    mStatusColumns.filter = settings.value(QStringLiteral("Status_Filter"), true).toBool();
    mStatusColumns.input = settings.value(QStringLiteral("Status_Input"), true).toBool();
    mStatusColumns.signal = settings.value(QStringLiteral("Status_Signal"), true).toBool();
    mLastProject = settings.value(QStringLiteral("LastProject"), QString()).toString();
    mOtaOnStartup = settings.value(QStringLiteral("OTA_OnStartup"), true).toBool();
    // No default is given, so a missing key yields an empty string; trimming makes a value of
    // blanks empty too.
    mUpdateServer = settings.value(QLatin1String(Update::ServerKey)).toString().trimmed();
    mUpdateCaCertificate = settings.value(QLatin1String(Update::CaCertificateKey)).toString().trimmed();

    {
        const QVariant outputs = settings.value(QStringLiteral("DisplayOutputs"));
        // QSettings splits an unquoted INI value at its commas, so a,b arrives as a list of two
        // strings. Joining them restores the single text the parser takes; text it cannot parse
        // leaves no outputs.
        const QString text = outputs.type() == QVariant::StringList ? outputs.toStringList().join(QLatin1Char(','))
                                                                     : outputs.toString();
        mDisplayOutputs = OperatorScreen::parseOutputs(text).value_or(QList<QRect>());
    }

    mTheme = appearance.theme;
    mFontSizeLevel = appearance.fontSizeLevel;
    settings.endGroup();

    // The system locale is only logged, for comparison; the language in use comes from the
    // settings file.
    const QLocale locale = QLocale::system();
    LOG_INFO() << "Local Language:" << locale.name() + QStringLiteral(" > ")
                                           + QLocale::countryToString(locale.country());
    LOG_INFO() << "INI Language:" << mLanguage;
}

void ProgramSettings::setStatusPollMinutes(int minutes)
{
    // Applies the same limits as read(), so the interval stays within 1 to 60 whichever way it is
    // set. Only the held value changes, not the file.
    mStatusPollMinutes = qBound(MinStatusPoll, minutes, MaxStatusPoll);
}

// ------------------------------------------------------------------ local interfaces

QList<ProgramSettings::LocalInterface> ProgramSettings::usableLocalInterfaces()
{
    QList<LocalInterface> result;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        // Interfaces that are down or loopback are dropped first.
        if (!(iface.flags() & QNetworkInterface::IsUp) || (iface.flags() & QNetworkInterface::IsLoopBack))
            continue;
        if (iface.hardwareAddress() == QLatin1String("00:00:00:00:00:00") || isVirtualInterface(iface))
            continue;
        // The name test covers systems that do not report the type as Wifi: an interface called
        // "wlan0" still counts as wireless.
        const bool wireless = iface.type() == QNetworkInterface::Wifi
                              || iface.name().startsWith(QLatin1String("wl"));
        // One entry is added per IPv4 address, so an interface with two addresses appears twice
        // and chooseLocalIP then no longer sees a single candidate.
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || entry.ip().isLoopback())
                continue;
            // The braces fill LocalInterface in the order its fields are declared; reordering that
            // struct means changing this line as well.
            result.append({entry.ip().toString(), iface.name(), iface.humanReadableName(), wireless,
                           iface.hardwareAddress()});
        }
    }
    return result;
}

QString ProgramSettings::chooseLocalIP(QList<LocalInterface> interfaces, const QString &iniLocalIP,
                                       const QString &previous)
{
    // The configured address is returned only when there is no usable interface.
    if (interfaces.isEmpty())
        return iniLocalIP;
    // A single candidate is taken without asking whether it is wireless.
    if (interfaces.size() == 1)
        return interfaces.first().address;
    std::stable_sort(interfaces.begin(), interfaces.end(),
                     [](const LocalInterface &a, const LocalInterface &b) { return a.address < b.address; });
    auto isWirelessText = [](const QString &text) {
        return text.contains(QLatin1String("Wi-Fi"), Qt::CaseInsensitive)
               || text.contains(QLatin1String("Wireless"), Qt::CaseInsensitive);
    };
    // Stays the result if the loop meets no wired interface.
    QString chosen = previous;
    for (const LocalInterface &entry : qAsConst(interfaces)) {
        qDebug() << entry.address << entry.name;
        if (!entry.wireless && !isWirelessText(entry.name) && !isWirelessText(entry.readableName))
            chosen = entry.address;
    }
    return chosen;
}

// ------------------------------------------------------------------ writers

void ProgramSettings::writeDefaults(const QList<QPair<QString, QVariant>> &values)
{
    // Keys not in the list keep their values in the file, since only the given ones are set.
    QSettings settings(configIniPath(), QSettings::IniFormat);
    settings.beginGroup(GroupDefault);
    for (const auto &value : values)
        settings.setValue(value.first, value.second);
    settings.endGroup();
    // Puts the changes on disk before returning, so a settings object opened afterwards sees them.
    settings.sync();
}

void ProgramSettings::saveTheme(int theme)
{
    // mTheme is untouched; a running object learns of the new theme through setTheme or the next
    // read().
    writeDefaults({{QStringLiteral("Theme"), theme}});
}

void ProgramSettings::saveLanguage(const QString &code)
{
    writeDefaults({{QStringLiteral("Language"), code}});
}

void ProgramSettings::saveFontSizeLevel(int level)
{
    writeDefaults({{QStringLiteral("FontSizeLevel"), level}});
}

void ProgramSettings::saveLastProject(const QString &path)
{
    writeDefaults({{QStringLiteral("LastProject"), path}});
}

void ProgramSettings::saveStatusColumns(const StatusColumns &columns)
{
    // These key names must match the ones in read(), or a saved column would come back as its
    // default, shown. All seven go out in one write.
    writeDefaults({{QStringLiteral("Status_Model"), columns.model},
                   {QStringLiteral("Status_Serial"), columns.serial},
                   {QStringLiteral("Status_Light1"), columns.light1},
                   {QStringLiteral("Status_Light2"), columns.light2},
                   {QStringLiteral("Status_Filter"), columns.filter},
                   {QStringLiteral("Status_Input"), columns.input},
                   {QStringLiteral("Status_Signal"), columns.signal}});
}
