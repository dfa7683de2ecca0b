#pragma once

#include "QsLogLevel.h"

#include <QFile>
#include <QSharedPointer>
#include <QString>
#include <QTextStream>

namespace QsLogging {

class Destination
{
public:
    virtual ~Destination() = default;
    virtual void write(const QString &message, Level level) = 0;
    // Whether the destination is the terminal (standard error).
    virtual bool isTerminal() const { return false; }
};
using DestinationPtr = QSharedPointer<Destination>;

// Decides when a file destination rotates and moves the files aside.
class RotationStrategy
{
public:
    virtual ~RotationStrategy() = default;
    virtual void takeFileInfo(const QFile &file) = 0;
    virtual void countMessage(const QString &message) = 0;
    virtual bool shouldRotate() = 0;
    virtual void rotate() = 0;
    virtual QIODevice::OpenMode reopenMode() const = 0;

protected:
    virtual bool removeFile(const QString &path);
    virtual bool fileExists(const QString &path);
    virtual bool renameFile(const QString &from, const QString &to);
};
using RotationStrategyPtr = QSharedPointer<RotationStrategy>;

// Rotates when the running size of the file passes a maximum; keeps up to
// ten numbered backups ("name.1" newest).
class SizeRotationStrategy : public RotationStrategy
{
public:
    void setInitialInfo(const QFile &file) { takeFileInfo(file); }
    void takeFileInfo(const QFile &file) override;
    void countMessage(const QString &message) override;
    bool shouldRotate() override;
    void rotate() override;
    QIODevice::OpenMode reopenMode() const override;

    void setMaximumSize(qint64 size) { mMaxSizeInBytes = size; }
    void setBackupCount(int backups);
    qint64 currentSize() const { return mCurrentSizeInBytes; }
    int backupCount() const { return mBackupsCount; }

private:
    QString mFileName;
    qint64 mCurrentSizeInBytes = 0;
    qint64 mMaxSizeInBytes = 0;
    int mBackupsCount = 0;
};

class FileDestination : public Destination
{
public:
    FileDestination(const QString &filePath, RotationStrategyPtr rotationStrategy);
    void write(const QString &message, Level level) override;

private:
    bool openFile();

    QFile mFile;
    QTextStream mOutputStream;
    RotationStrategyPtr mRotationStrategy;
};

// The debugger output channel; on this platform the standard error stream.
class DebugOutputDestination : public Destination
{
public:
    void write(const QString &message, Level level) override;
    bool isTerminal() const override { return true; }
};

class DestinationFactory
{
public:
    static DestinationPtr MakeFileDestination(const QString &filePath, qint64 maxSizeInBytes,
                                              int backupCount);
    static DestinationPtr MakeDebugOutputDestination();
};

} // namespace QsLogging
