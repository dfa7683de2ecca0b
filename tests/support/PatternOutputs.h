#pragma once
// The display outputs of a calibration test: what each pattern window shows
// becomes the file the camera simulator reads that projector's picture from
// (its "source=watch:FILE"), `delayMs` after it appeared (late outputs).
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QTimer>

#include <functional>

class PatternOutputs : public QObject
{
public:
    // `windows` lists the pattern windows, output by output.
    PatternOutputs(std::function<QList<QLabel *>()> windows, const QStringList &files, int delayMs)
        : mWindows(std::move(windows)), mFiles(files), mShown(files.size(), 0), mDelayMs(delayMs)
    {
        connect(&mTimer, &QTimer::timeout, this, [this] { look(); });
        mTimer.start(20);
    }
    void stop() { mTimer.stop(); }
    // Every output shows what its window shows now.
    bool current() const
    {
        const QList<QLabel *> windows = mWindows();
        for (int n = 0; n < mFiles.size(); ++n)
            if (n >= windows.size() || windows.at(n)->pixmap(Qt::ReturnByValue).cacheKey() != mWritten.value(n))
                return false;
        return true;
    }

private:
    void look()
    {
        const QList<QLabel *> windows = mWindows();
        for (int n = 0; n < mFiles.size() && n < windows.size(); ++n) {
            const QPixmap pixmap = windows.at(n)->pixmap(Qt::ReturnByValue);
            if (pixmap.isNull() || pixmap.cacheKey() == mShown[n])
                continue;
            mShown[n] = pixmap.cacheKey();
            const QImage image = pixmap.scaled(480, 300).toImage();
            const QString file = mFiles.at(n);
            const qint64 key = pixmap.cacheKey();
            QTimer::singleShot(mDelayMs, this, [this, file, image, key, n] {
                image.save(file + QStringLiteral(".new.png"));
                QFile::remove(file);
                QFile::rename(file + QStringLiteral(".new.png"), file);
                mWritten.insert(n, key);
            });
        }
    }

    std::function<QList<QLabel *>()> mWindows;
    QStringList mFiles;
    QVector<qint64> mShown;
    QHash<int, qint64> mWritten;
    int mDelayMs;
    QTimer mTimer;
};
