#pragma once

#include <QString>

class QApplication;

namespace Startup {

constexpr const char *ProductName = "Beamdesk";
constexpr const char *OrganisationName = "Corvane";
constexpr const char *AppVersion = BEAMDESK_VERSION_STRING;
constexpr qint64 ProgramLogMaxSize = 524288;
constexpr int ProgramLogBackups = 2;

// The shared data root: $PUBLIC/Beamdesk, or the user's data folder when
// PUBLIC is unset or empty.
QString sharedDataRoot();

// Fixes appDir, dataDir, configDir and logDir from the application object.
void fixProgramPaths();

void createUserDataDir();
void createLogDir();
void createUserDocDir();
void prepareConfigDir();

// Program log at Trace level, to standard error and the size-rotated file;
// Qt's own messages go to the file only (see log/QtMessageLog.h).
void openProgramLog();
void writeLogHeader(const QString &logPath);
QString programLogPath();

void applyDefaultStyleSheet(QApplication &app);
bool loginFlagSet();

// The whole start-up sequence; returns the process exit status.
int run(int argc, char *argv[]);

} // namespace Startup
