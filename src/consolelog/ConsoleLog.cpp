/*
 * Passes each console line through filters before it is shown, buffered for the task log and
 * copied to dated files. Tasks tie into this through their stamps: addTask() puts one in the open
 * list, and an "<END>" line carrying the same stamp after its "@" takes it out. The static file
 * helpers use only their arguments, so folder and time come from the caller.
 */
#include "ConsoleLog.h"

#include "common/globals.h"
#include "log/QsLog.h"
#include "log/TaskLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {
const char *const StampFormat = "hh:mm:ss.zzz";
}

ConsoleLog::ConsoleLog(QObject *parent) : QObject(parent) {}

QString ConsoleLog::dataDirectory() const
{
    return mDataDir.isEmpty() ? dataDir : mDataDir;
}

bool ConsoleLog::displayLogMessage(const QString &s)
{
    mRecentLines << s;
    // At 5,001 lines the oldest 1,000 go at once, leaving 4,001, so the list is not shifted for
    // every new line.
    if (mRecentLines.size() > 5000)
        mRecentLines.erase(mRecentLines.begin(), mRecentLines.begin() + 1000);
    // Lines turned away here or by the "TCP:" test reach only the recent lines; an "<END>" among
    // them closes no task.
    if (mConnected && !mConnected())
        return false;
    if (s.startsWith(QLatin1String("TCP:")))
        return false;

    if (s.contains(QLatin1String("<END>"))) {
        // The stamp must be the whole second field: "<END>@10:15:30.250" parses, while extra text
        // behind the stamp makes it invalid. Without an "@" the line is shown like any other.
        const QStringList parts = s.split(QLatin1Char('@'), Qt::KeepEmptyParts);
        if (parts.size() >= 2) {
            const QTime stamp = QTime::fromString(parts.at(1), QLatin1String(StampFormat));
            // The first end line removes the stamp, so a repeated one finds nothing and is not
            // shown.
            const int index = stamp.isValid() ? mListTasks.indexOf(stamp) : -1;
            if (index < 0) {
                QLOG_DEBUG() << "No Stamp Found!" << s;
                return false;
            }
            mListTasks.removeAt(index);
            QStringList remaining;
            for (const QTime &t : qAsConst(mListTasks))
                remaining << t.toString(QLatin1String(StampFormat));
            QLOG_DEBUG() << "Removed listTask" << stamp.toString(QLatin1String(StampFormat));
            QLOG_DEBUG() << "listTasks" << remaining.join(QLatin1Char(' '));
        }
    }

    // The theme is asked for per line, so a change colours only later lines.
    emit lineShown(s, lineColour(s, mTheme ? mTheme() : 0));
    mTaskLogLines.append(s);

    // One clock reading serves both records, so a line with "#" and "$" gets the same time and day
    // in each.
    const QDateTime stamp = now();
    if (s.contains(QLatin1Char('#')))
        writeRecord(dataDirectory(), QStringLiteral("/errorlog/"), QStringLiteral("-ErrorLogs.txt"), s, stamp);
    if (s.contains(QLatin1Char('$')))
        writeRecord(dataDirectory(), QStringLiteral("/SystemLog/"), QStringLiteral("-SystemLogs.txt"), s, stamp);
    return true;
}

QString ConsoleLog::beginTask(const QString &startLine)
{
    const QTime stamp = addTask(now().time());
    return startLine + QLatin1Char('@') + stamp.toString(QLatin1String(StampFormat));
}

QTime ConsoleLog::addTask(const QTime &start)
{
    // With two tasks open, 10:00:00.000 becomes 10:00:00.002. Callers must keep the returned
    // stamp, since taskOpen() looks for that exact value.
    const QTime stamp = start.addMSecs(mListTasks.size());
    mListTasks.append(stamp);
    return stamp;
}

QStringList ConsoleLog::takeTaskLogLines()
{
    QStringList lines;
    lines.swap(mTaskLogLines);
    return lines;
}

void ConsoleLog::writeTaskLog(const QString &tag)
{
    const QStringList lines = takeTaskLogLines();
    QLOG_DEBUG() << "saveTaskLogFile" << tag << lines;
    TaskLogger::instance().write(lines);
}

QColor ConsoleLog::lineColour(const QString &s, int theme)
{
    // Sent commands in magenta; on the light consoles (the light theme's and
    // the base style's) a dark magenta, as full magenta stands out only 3:1
    // there.
    if (s.startsWith(QLatin1Char('>')))
        return QColor(theme == 0 ? QStringLiteral("magenta") : QStringLiteral("darkmagenta"));
    switch (theme) {
    case 0:
        return QColor(QStringLiteral("#FFFFFF"));
    case 1:
        return QColor(QStringLiteral("#222222"));
    default:
        // The base style's text colour.
        return QColor(QStringLiteral("#000000"));
    }
}

QString ConsoleLog::errorLogPath(const QString &dataDir, const QDate &date)
{
    return dataDir + QStringLiteral("/errorlog/") + date.toString(QStringLiteral("yyyy-MM-dd"))
           + QStringLiteral("-ErrorLogs.txt");
}

QString ConsoleLog::systemLogPath(const QString &dataDir, const QDate &date)
{
    return dataDir + QStringLiteral("/SystemLog/") + date.toString(QStringLiteral("yyyy-MM-dd"))
           + QStringLiteral("-SystemLogs.txt");
}

void ConsoleLog::pruneFolder(const QString &dir, const QString &keepName, int limit)
{
    QDir folder(dir);
    // Names starting with yyyy-MM-dd sort by date, so the first entry is the oldest.
    QStringList files = folder.entryList(QStringList() << QStringLiteral("*.txt"), QDir::Files, QDir::Name);
    files.removeAll(keepName);
    // Room for the kept file, which exists already or is about to be created.
    const int allowed = qMax(0, limit - 1);
    // With a limit of 100 and 100 other files, one is deleted. A name leaves the list even if its
    // removal fails, so the loop ends.
    while (files.size() > allowed) {
        folder.remove(files.takeFirst());
    }
}

bool ConsoleLog::writeRecord(const QString &dataDir, const QString &folder, const QString &suffix,
                             const QString &line, const QDateTime &now)
{
    const QString dir = dataDir + folder;
    // errorLogPath() and systemLogPath() spell out this same name format; change them together.
    const QString name = now.date().toString(QStringLiteral("yyyy-MM-dd")) + suffix;
    if (QFileInfo(dir).isDir())
        pruneFolder(dir, name, MaxLogFiles);
    else
        QDir().mkpath(dir);

    QFile file(dir + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << QLatin1Char('[') << now.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) << QLatin1Char(']') << line
        << '\n';
    // Flushing first brings a write failure into file.error(); until then the text may sit in the
    // stream's buffer.
    out.flush();
    return file.error() == QFile::NoError;
}

QString ConsoleLog::exportPath(const QString &dataDir, const QString &name, const QDateTime &now)
{
    return dataDir + QLatin1Char('/') + now.toString(QStringLiteral("yyMMdd_hhmmss")) + QLatin1Char('_') + name;
}

bool ConsoleLog::writeLines(const QString &path, const QStringList &lines)
{
    // The old file stays intact until commit() succeeds. Text mode is left out because on Windows
    // it would turn the written "\r\n" into "\r\r\n".
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (const QString &line : lines)
        out << line << "\r\n";
    // The stream's buffer must reach the file before commit() closes it.
    out.flush();
    return file.commit();
}
