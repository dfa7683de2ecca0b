#pragma once

// The program's settings of "Config.ini", group [Default]: read with the
// default of every key (read()), held here for the window, the panels and the
// link, and written key by key (the single-key writers below, each on its own
// settings object that forces the write before it returns; nothing is cached
// between writers).
//
// One settings file may be named on the command line: read() takes the
// values from it when it exists. It is only ever read; every writer uses
// "Config.ini" in the configuration folder (configIniPath()).

#include "common/ProgramDefaults.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

class ProgramSettings
{
public:
    // Settings file named on the command line (exactly one argument), else empty.
    static QString iniFileFromArguments();
    static QString iniFileFromArgumentList(const QStringList &arguments);
    // The settings file read: the one named on the command line when it
    // exists, else "Config.ini".
    static QString settingsFileInUse();

    // The theme, font size level and language a settings file chooses, with
    // the defaults every reader uses.
    struct Appearance
    {
        int theme = 0;
        int fontSizeLevel = 1;
        QString language;
    };
    static Appearance readAppearance(const QSettings &settings);

    // One usable local IPv4 interface: its address, name and readable name.
    struct LocalInterface
    {
        QString address;
        QString name;
        QString readableName;
        bool wireless = false; // known wireless by its type or name, besides the text tests
        QString mac;
    };
    static QList<LocalInterface> usableLocalInterfaces();
    // The local address in use, chosen from the interfaces (in ascending
    // order of the address text) and the configured address.
    static QString chooseLocalIP(QList<LocalInterface> interfaces, const QString &iniLocalIP,
                                 const QString &previous);

    // Which optional columns the status table shows ("Status_Model" ...).
    struct StatusColumns
    {
        bool model = true;
        bool serial = true;
        bool light1 = true;
        bool light2 = true;
        bool filter = true;
        bool input = true;
        bool signal = true;
    };

    // Reads group [Default] of the settings file in use into the values
    // below; a missing file, group or key gives the default.
    void read();

    // The settings file named on the command line, as the last read() found it.
    QString iniFile() const { return mIniFile; }
    // The file the last read() took its values from.
    QString fileInUse() const;
    // The projectors' command port ("TcpPort"): the port of every projector
    // whose recorded port lies outside 23..7000.
    int tcpPort() const { return mTcpPort; }
    void setTcpPort(int port) { mTcpPort = port; }
    QString cmdFile() const { return mCmdFile; }
    int ipTotal() const { return mIpTotal; }
    // The periodic status poll: on or off, and its interval in minutes
    // (1..60). Both change while the program runs (project actions pause
    // the poll, the calibration turns it off, the user settings dialog).
    bool statusPollEnabled() const { return mStatusPollEnabled; }
    void setStatusPollEnabled(bool on) { mStatusPollEnabled = on; }
    int statusPollMinutes() const { return mStatusPollMinutes; }
    void setStatusPollMinutes(int minutes);
    int keepLogDays() const { return mKeepLogDays; }
    void setKeepLogDays(int days) { mKeepLogDays = days; }
    QString multicastGroupIP() const { return mMulticastGroupIP; }
    // "LocalIP": the local interface address the user chose.
    QString configuredLocalIP() const { return mConfiguredLocalIP; }
    void setConfiguredLocalIP(const QString &address) { mConfiguredLocalIP = address; }
    // The local address in use, chosen at every read (and by discovery when
    // the interfaces change).
    QString localIP() const { return mLocalIP; }
    void setLocalIP(const QString &address) { mLocalIP = address; }
    StatusColumns statusColumns() const { return mStatusColumns; }
    // "LastProject" as the last read() found it: the project to open at start.
    QString lastProject() const { return mLastProject; }
    bool otaOnStartup() const { return mOtaOnStartup; }
    QString updateServer() const { return mUpdateServer; }
    QString updateCaCertificate() const { return mUpdateCaCertificate; }
    // The display outputs that feed projectors ("DisplayOutputs"); none when unset.
    QList<QRect> displayOutputs() const { return mDisplayOutputs; }

    // Theme, language and font size: set at read() and by the user's choices.
    int theme() const { return mTheme; }
    void setTheme(int theme) { mTheme = theme; }
    QString language() const { return mLanguage; }
    void setLanguage(const QString &code) { mLanguage = code; }
    int fontSizeLevel() const { return mFontSizeLevel; }
    void setFontSizeLevel(int level) { mFontSizeLevel = level; }
    // The font family of the language, set at read() and when the language
    // change has reached the window.
    QString fontFamily() const { return mFontFamily; }
    void setFontFamily(const QString &family) { mFontFamily = family; }

    // Single-key writers of "Config.ini" [Default].
    static void saveTheme(int theme);
    static void saveLanguage(const QString &code);
    static void saveFontSizeLevel(int level);
    static void saveLastProject(const QString &path);
    static void saveStatusColumns(const StatusColumns &columns);

private:
    static void writeDefaults(const QList<QPair<QString, QVariant>> &values);

    QString mIniFile;
    int mTcpPort = Defaults::CommandPort;
    QString mCmdFile;
    int mIpTotal = 255;
    bool mStatusPollEnabled = true;
    int mStatusPollMinutes = 9;
    int mKeepLogDays = 7;
    QString mMulticastGroupIP = QStringLiteral("239.255.43.21");
    QString mConfiguredLocalIP = QStringLiteral("127.0.0.1");
    QString mLocalIP = QStringLiteral("127.0.0.1");
    StatusColumns mStatusColumns;
    QString mLastProject;
    bool mOtaOnStartup = true;
    QString mUpdateServer;
    QString mUpdateCaCertificate;
    QList<QRect> mDisplayOutputs;
    int mTheme = 0;
    QString mLanguage = QStringLiteral("en_US");
    int mFontSizeLevel = 1;
    QString mFontFamily;
};
