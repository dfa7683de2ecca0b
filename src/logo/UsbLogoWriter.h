#pragma once

#include <QString>

#include <functional>

class SplashFlasher;

// One USB write of a prepared splash file into the display controller, step
// by step through the flash programmer, with progress reports. The file
// and its length are checked before the controller is touched, and every
// failure (erase, program, not ready, checksum) stops the write and is
// reported as a failure.
class UsbLogoWriter
{
public:
    enum class Outcome {
        Finished,      // programmed and verified
        BadFile,       // the prepared splash file is missing or damaged
        OpenFailed,    // "USB connection failed , please check USB cable"
        NotController, // "USB communication failed , please check projector settings"
        NotSupported,  // splash sectors not found
        Failed         // erase, program or verification failed
    };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString message;
        quint32 checksum = 0;
        qint64 length = 0;
        int first = -1;
        int last = -1;
    };

    using Progress = std::function<void(int percent, const QString &text)>;

    UsbLogoWriter(SplashFlasher &flasher, Progress progress);

    // dataPath: the file whose bytes are programmed ("~_logo_.spld");
    // headerPath: the encoder's file whose header gives the length ("~_logo_2.spld").
    Result write(const QString &dataPath, const QString &headerPath);

    // Erase progress of sector i between last and first, 0 to 29.
    static int eraseProgress(int first, int last, int i);
    // Programming progress after offset of total bytes, 30 to 60.
    static int programProgress(qint64 offset, qint64 total);

private:
    Result fail(Outcome outcome, const QString &message, bool leaveBootloader);

    SplashFlasher &mFlasher;
    Progress mProgress;
    Result mResult;
};
