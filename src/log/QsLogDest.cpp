/*
 * Writes finished log lines to standard error or to a file that rotates by size.
 * FileDestination::write lets its strategy count the message first; when the limit is passed it
 * closes the file, has the strategy shift the numbered backups, and opens the file again. The
 * strategy knows just a name and a running size, so takeFileInfo has to follow each opening.
 * Trouble with the files goes straight to standard error, because the log cannot report on itself.
 */
#include "QsLogDest.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace QsLogging {

namespace {
void toStderr(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
} // namespace

bool RotationStrategy::removeFile(const QString &path)
{
    return QFile::remove(path);
}

bool RotationStrategy::fileExists(const QString &path)
{
    return QFile::exists(path);
}

bool RotationStrategy::renameFile(const QString &from, const QString &to)
{
    return QFile::rename(from, to);
}

void SizeRotationStrategy::takeFileInfo(const QFile &file)
{
    mFileName = file.fileName();
    mCurrentSizeInBytes = file.size();
}

void SizeRotationStrategy::countMessage(const QString &message)
{
    // Measured in UTF-8, the encoding of the file, so "é" adds 2. The line break is not counted.
    mCurrentSizeInBytes += message.toUtf8().size();
}

bool SizeRotationStrategy::shouldRotate()
{
    // The message is counted before it is written, so the one that would pass the limit opens the
    // new file. With a maximum of 100 and 90 bytes present, 10 more stay and 11 more rotate.
    return mCurrentSizeInBytes > mMaxSizeInBytes;
}

void SizeRotationStrategy::setBackupCount(int backups)
{
    mBackupsCount = qMin(backups, 10);
}

QIODevice::OpenMode SizeRotationStrategy::reopenMode() const
{
    // Appending keeps the lines of an earlier run, and takeFileInfo counts them towards the limit.
    return QIODevice::Append;
}

void SizeRotationStrategy::rotate()
{
    if (mBackupsCount == 0) {
        if (!removeFile(mFileName))
            toStderr(QStringLiteral("QsLog: backup delete failed ") + mFileName);
        return;
    }

    const auto name = [this](int i) { return mFileName + QStringLiteral(".%1").arg(i); };

    // The highest backup to move up. With three allowed and all present it ends at min(3, 2) = 2:
    // ".2" replaces ".3", then ".1" becomes ".2". A gap in the numbers ends the search.
    int last = 0;
    for (int i = 1; i <= mBackupsCount; ++i) {
        if (!fileExists(name(i)))
            break;
        last = qMin(i, mBackupsCount - 1);
    }

    // Goes from the highest number down, so no backup is moved onto one that still has to move.
    // The target is removed first because QFile::rename does not overwrite.
    for (int i = last; i >= 1; --i) {
        removeFile(name(i + 1));
        if (!renameFile(name(i), name(i + 1)))
            toStderr(QStringLiteral("QsLog: could not rename backup ") + name(i)
                     + QStringLiteral(" to ") + name(i + 1));
    }

    // With a single backup the loop above does not run, and the old ".1" is still in the way.
    if (fileExists(name(1)))
        removeFile(name(1));
    if (!renameFile(mFileName, name(1)))
        toStderr(QStringLiteral("QsLog: could not rename log ") + mFileName + QStringLiteral(" to ")
                 + name(1));
}

FileDestination::FileDestination(const QString &filePath, RotationStrategyPtr rotationStrategy)
    : mRotationStrategy(std::move(rotationStrategy))
{
    mFile.setFileName(filePath);
    if (!openFile())
        toStderr(QStringLiteral("QsLog: could not open log file ") + filePath);
    mOutputStream.setDevice(&mFile);
    mOutputStream.setCodec("UTF-8");
    mRotationStrategy->takeFileInfo(mFile);
}

bool FileDestination::openFile()
{
    return mFile.open(QIODevice::WriteOnly | QIODevice::Text | mRotationStrategy->reopenMode());
}

void FileDestination::write(const QString &message, Level)
{
    mRotationStrategy->countMessage(message);
    if (mRotationStrategy->shouldRotate()) {
        mOutputStream.setDevice(nullptr);
        mFile.close();
        mRotationStrategy->rotate();
        // If the rename failed, this reopens the same full file; its size is read again, so the
        // next message tries to rotate once more.
        if (!openFile())
            toStderr(QStringLiteral("QsLog: could not reopen log file ") + mFile.fileName());
        mRotationStrategy->takeFileInfo(mFile);
        mOutputStream.setDevice(&mFile);
        mOutputStream.setCodec("UTF-8");
    }
    if (!mFile.isOpen())
        return; // the debugger output still has the line
    mOutputStream << message << '\n';
    mOutputStream.flush();
}

void DebugOutputDestination::write(const QString &message, Level)
{
    toStderr(message);
    toStderr(QStringLiteral("\n"));
}

DestinationPtr DestinationFactory::MakeFileDestination(const QString &filePath,
                                                       qint64 maxSizeInBytes, int backupCount)
{
    auto strategy = QSharedPointer<SizeRotationStrategy>::create();
    strategy->setMaximumSize(maxSizeInBytes);
    strategy->setBackupCount(backupCount);
    return DestinationPtr(new FileDestination(filePath, strategy));
}

DestinationPtr DestinationFactory::MakeDebugOutputDestination()
{
    return DestinationPtr(new DebugOutputDestination);
}

} // namespace QsLogging
