#pragma once

#include "common/ProgramDefaults.h"
#include "logo/LogoUpload.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class QProgressBar;
class QProgressDialog;
class QWidget;

// What the logo work of the others panel asks of the main window.
struct OthersLogoHost
{
    LogoUploadHost upload;                                  // catalogue lookups, console log
    std::function<int(const QString &ip)> tcpPort;
    std::function<int(const QString &ip)> productLine;     // 2: network path, else USB
    std::function<QSize(const QString &ip)> resolution;    // effective native resolution
    std::function<bool()> statusPollEnabled;
    std::function<void(bool)> setStatusPollEnabled;
    std::function<void(const QString &ip)> checkStatusNow; // forced status check
};

// The others panel's custom-logo work: choosing and preparing a logo,
// writing it over the network (LogoUpload) or over USB into the display
// controller, and clearing it, with the progress window and the messages
// the user sees: a write or clear that ends is said in a box, whether it
// worked or not. The status poll stays off until a write has really ended.
class OthersLogo : public QObject
{
    Q_OBJECT
public:
    // The longest a USB write may wait for the projector's USB mode before
    // the status poll comes back.
    static constexpr int UsbWriteLimitMs = 120000;

    OthersLogo(OthersLogoHost host, QWidget *dialogParent, QObject *parent = nullptr);
    ~OthersLogo() override;

    // The selected projector (address, port, product line, native size).
    void setProjector(const QString &ip);
    QString projectorIP() const { return mProjIP; }
    int productLine() const { return mKEM; }
    QString logoFile() const { return mLogoFile; }
    LogoUpload &upload() { return *mUpload; }
    QProgressDialog *progressDialog() const { return mProgressDialog; }

    // Checks a chosen file for the selected projector's line (USB line: a
    // bitmap of exactly the native resolution).
    bool checkLogoFile(const QString &path);
    // Width and height of a picture file (invalid when it cannot be read).
    static QSize pictureSize(const QString &path);
    // The default logo of a native resolution ("" when there is none),
    // drawn into the data folder when missing.
    static QString defaultLogoFor(QSize nativeSize);

public slots:
    void openLogo();
    void writeLogo();
    void clearLogo();
    void slotWriteKEM1_Logo();
    void slotCancelLogo();

signals:
    void sigCustomLogo_selected(QString path);
    // A write over the network or USB, or a clear, has ended.
    void logoWriteEnded(bool ok, QString message);

private:
    void reportProgress(int percent, const QString &text);
    void closeProgress();
    void showBox(const QString &title, const QString &text, bool modal = true);
    bool confirm(const QString &title, const QString &text);
    // A picture refused by a size limit: the limit and what it applies to
    // (`what`: the chosen file, or the picture converted for the projector).
    void sizeMessage(qint64 limit, const QString &what);
    // "The file NAME is SIZE." for a limit on the chosen file.
    static QString fileSizeText(const QString &path);
    // Makes from a picture the file the selected projector's line takes
    // ("$TMP_BMP565.bmp" or the splash file; nothing when the picture itself
    // is sent); says what went wrong and what to do when it cannot.
    bool makeLogoFile(const QString &path);
    // On the network line a logo of another size than the projector's panel
    // is taken, with this note ("" when it fits or its size is unknown).
    QString sizeNote(const QString &path) const;
    QString pickLogoFile();
    // How the projector answered one command: it took it, refused it
    // ("nack", "Unknown Command", "NA"), or gave no answer in time.
    enum class Answer { Accepted, Refused, None };
    void sendOne(const QString &line, std::function<void(Answer)> done);
    QString usbModeKey() const;
    void requestUsbWrite();
    // Puts the projector back out of the USB mode a write that did not
    // happen put it in; says so when it does not go.
    void leaveUsbMode();
    void holdStatusPoll();
    void releaseStatusPoll();
    // Gives the status poll back when a USB write's mode is still pending
    // after UsbWriteLimitMs.
    void watchUsbWrite();

    OthersLogoHost mHost;
    QWidget *mDialogParent;
    LogoUpload *mUpload;
    QProgressDialog *mProgressDialog = nullptr;
    QProgressBar *mProgressBar = nullptr;
    QString mProjIP;
    int mPort = Defaults::CommandPort;
    int mKEM = 2;
    QSize mNative{-1, -1};
    QString mLogoFile;
    int mLogoSlot = 1;
    bool mClearLogoPending = false;
    bool mUsbModePending = false;
    bool mUsbWriting = false; // the blocking USB write runs
    int mUsbRun = 0;
    bool mUserCancelled = false;
    int mPollHolds = 0;
    bool mPollWasOn = false;
};
