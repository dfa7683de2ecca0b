#pragma once

#include "link/QTftp.h"

#include "camera/CalibrationParts.h"
#include "catalogue/CatalogueLookup.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class CameraCommandsHost;
class QProgressBar;
class QProgressDialog;

// The command client of the camera-assisted calibration. It sends one
// command line per connection, weighs every reply against the command it
// answers, and turns it into the result signal the function index chooses
// (the calibration panel sets the index before a command sequence). It also
// moves a generated warp file to a projector by TFTP and makes the projector
// store it in its custom warp slot (the write flow) or play it (the upload
// and play flows):
//   write:  "op cust.wp.send = 2", put, "op cust.wp.write = 2", 1 s,
//           "op cust.wp.send = 0", "op active.warp = 6", "op warp.cust = 2"
//   play:   "op cust.wp.send = 2", put, "op cust.wp.play",
//           "op cust.wp.send = 0", "op warp.cust = 2"
// A flow moves on only on the accepted answer to the command it sent. A
// refusal ("NA", "nack", "Unknown Command"), a time-out or a failed
// transfer ends it: the send mode is closed again, both flows are reset,
// the dialog closes and the failure is reported once.
class CameraCommands : public QObject
{
    Q_OBJECT
public:
    // What a reply produces, by function index.
    enum Function {
        FinishPlay = 0, FinishWrite = 1, BlendingStatus = 2, FinishCalibration = 3, ResetGeometry = 4,
        ApplyColorCalibration = 5, ResetColor = 6, NoFunction = 100
    };
    enum TcpError { CommandError = 0, UnknownCommand = 1, IpEmpty = 2, CommandTimeout = 3, Others = 4 };

    struct Timing
    {
        int firstSendMs = 380;      // before the first command of a flow
        int writeExitMs = 1000;     // between the write and the exit of the write flow
        int slowModelMs = 310;      // extra wait of the "5300" / "5200" models
        int commandTimeoutMs = 8000; // watchdog of one command connection
    };

    static const QString NoAddress; // "000.000.000.000": never contacted

    // The projectors' keys, choices and models come from `catalogue` (it
    // outlives the client).
    CameraCommands(CameraCommandsHost *host, const CalibrationParts &parts, QObject *parent = nullptr);
    ~CameraCommands() override;

    void setIP(const QString &ip);
    QString projectorIP() const { return mProjectorIP; }
    void setTftpHost(const QString &host) { mTftpHost = host; }
    void setWarpFile(const QString &file) { mWarpFile = file; }
    void setFunctionIndex(int index) { mFunctionIndex = index; }
    int functionIndex() const { return mFunctionIndex; }
    void setTiming(const Timing &timing) { mTiming = timing; }
    // The TFTP port of the projectors (69 unless changed).
    void setTftpPort(quint16 port) { mTftp.setServerPort(port); }

    int uploadWarpState() const { return mUploadWarpState; }
    int playWarpState() const { return mPlayWarpState; }
    QProgressDialog *transferDialog() const { return mTransferDialog; }
    QProgressDialog *assistDialog() const { return mAssistDialog; }

    // The run that drives the client was left: its replies produce nothing
    // any more, and a warp transfer under way ends (the projector's send
    // mode closed again) without a report.
    void stop();

    // Sends one command line; true when a connection was started.
    bool sendMyTcpCmd(const QString &ip, const QString &cmd, int port);

    // Colour and light settings; each sends at most one "op KEY = VALUE".
    void sendShutter(const QString &ip, int value);
    void sendHsgHue(const QString &ip, char colour, int value);
    void sendHsgSaturation(const QString &ip, char colour, int value);
    void sendHsgGain(const QString &ip, char colour, int value);
    void sendHsgWhiteGain(const QString &ip, char colour, int value);
    void sendCustomPowerLevel(const QString &ip, int value);
    void sendColorTemperatureNative(const QString &ip);
    void setLightPowerCustom(const QString &ip);

    // Pure rules: the catalogue function of an HSG setting ("HSG Red Hue",
    // "HSG White RedGain"; "" for a colour the setting lacks), the option
    // position of the first text holding one of the words (-1 for none), and
    // the user's text of a command error.
    static QString hsgFunction(const QString &setting, char colour);
    static int firstOptionWith(const QStringList &options, const QStringList &words);
    static QString errorText(int err);
    // The models that need the longer wait in the play flow.
    static bool isSlowModel(const QString &model);

signals:
    void sigWriteWarpCmd(int slot);
    void sigClearWarpCmd(int slot);
    void sigSendWarpCmd(int slot);
    void sigRecvWarpCmd(int slot);
    void sigSendWarpExitCmd(int slot);
    void sigSetWarpSlotCmd(int slot);
    void sigPlayWarpCmd();
    void sigChangeWarpCmd(int slot);
    void sigResetWarpCmd();
    void sigStopListCommand();
    void sigFinishWrite(bool status);
    void sigFinishPlay(bool status);
    void sigGetBlendingStatus(bool status, QString ResponseIP, QStringList Result);
    void sigFinishCalibration(bool status, QString ResponseIP, QStringList Result);
    void sigResetGeometry(bool status, QString ResponseIP, QStringList Result);
    void sigApplyColorCalibration(bool status, QString ResponseIP, QStringList Result);
    void sigResetColor(bool status, QString ResponseIP, QStringList Result);
    void sigCmdEmpty();
    void sigPlayWarpFile();
    void sigError(int index);
    void ResetUI();

public slots:
    void slotUploadWarpFile(int slot);
    void slotWriteWarpFile(int slot);
    void slotPlayWarpFile();
    void StartProgress();
    void SetProgressValue(int value, QString LabelText);
    void CloseProgress();

private slots:
    void error(int err);
    void slotCancelWarp();
    void errorTcpCmd(int err);
    void showErrorMessage(QString errorMsg);
    void CancelProgress();
    void slotResetWarpCmd();
    void slotWriteWarpCmd(int slot);
    void slotClearWarpCmd(int slot);
    void slotSendWarpCmd(int slot);
    void slotRecvWarpCmd(int slot);
    void slotSendWarpExitCmd(int slot);
    void slotSetWarpSlotCmd(int slot);
    void slotPlayWarpCmd();
    void slotCmdEmpty();
    void slotChangeWarpCmd(int slot);
    void sent(QString file);
    void received(QString file);

private:
    void buildDialogs();
    QProgressDialog *makeDialog(const QString &title, QProgressBar **bar);
    // One reply of the connection that carried `cmd`.
    void slotCmdResult(const QString &sIP, const QString &sResult, const QString &cmd);
    // The end of the connection that carried `cmd`.
    void commandEnded(int err, const QString &message, const QString &ip, const QString &cmd);
    void emitResult(int index, bool status, const QString &ip, const QStringList &parts);
    void advanceFlows();
    // Sends a line of a flow to projectorIP: the flow waits for its answer.
    void sendFlowLine(const QString &line);
    // Ends a flow that failed: closes the send mode, resets, reports once.
    void abortFlows(const QString &message);
    void resetFlows();
    void finishFlow();
    void resetTransferBar();
    bool flowActive() const { return mUploadWarpState != 0 || mPlayWarpState != 0; }
    void startFlow(bool write, const QString &what);
    void sendSetting(const QString &ip, const QString &key, int value);

    CameraCommandsHost *mHost;
    CalibrationParts mParts;
    const CatalogueLookup &mCatalogue;
    QString mProjectorIP = NoAddress;
    QTftp mTftp;
    int mWarpSlot = 0;
    QString mTftpHost = NoAddress;
    QString mWarpFile;
    int mFunctionIndex = 0;
    int mUploadWarpState = 0;
    int mPlayWarpState = 0;
    bool mTransferCanceled = false;
    QString mFlowLine;        // the flow's command waiting for its answer
    bool mSendModeOpen = false; // the projector took "cust.wp.send = 2" and no exit yet
    quint64 mFlowRun = 0;     // counts flows: delayed steps of an ended flow do nothing
    QProgressDialog *mTransferDialog = nullptr;
    QProgressBar *mTransferBar = nullptr;
    QProgressDialog *mAssistDialog = nullptr;
    QProgressBar *mAssistBar = nullptr;
    Timing mTiming;
};
