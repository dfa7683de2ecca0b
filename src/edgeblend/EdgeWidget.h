#pragma once

#include "EdgeBlendRules.h"
#include "panelcycle/TaskPanel.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QPointer>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace Ui {
class EdgeWidget;
}

class CMsgBox;
class CToolBox;
class EdgeBlendHost;

// The edge-blend task panel: edge blend on or off, align pattern, blend
// widths per side (or, on projectors of the position layout, horizontal and
// vertical widths by the projector's place in a 3 x 3 array), blend starts,
// black-level uplift per side or per corner with its colour gains,
// uniformity, the user-mapping page and gamma, colour temperature and light
// power of the selected projector. A change goes to the projector through
// the panels' command cycle; widths, starts, levels and gains also travel to
// the edge-blend page so that its previews follow.
class EdgeWidget : public TaskPanel
{
    Q_OBJECT
public:
    explicit EdgeWidget(EdgeBlendHost *host, QWidget *parent = nullptr);
    ~EdgeWidget() override;

    CToolBox *toolBox() const;

    // Maps the controls (once), enables the push buttons the projector has
    // functions for, and starts the status check.
    void reconnectControls() override;
    // Maps the controls and reads every connected projector of the current
    // group back into the project, one after the other.
    void startGroupRead();
    bool groupReadRunning() const { return mGroup.running; }
    // The group read looks at its projector's read every step (300 ms by
    // default). It waits for each projector as long as the connection does
    // (setWatchdogMs), no longer: a projector whose read ends without all
    // answers is named, with the command it did not answer, in a box at
    // the end (groupReadUnread()), as is one that is not connected (and
    // so not asked).
    void setGroupReadStepMs(int stepMs);
    // The projectors of the last group read that were not read, one line
    // each (address and the command that went unanswered, or "not
    // connected").
    QStringList groupReadUnread() const { return mGroup.unread; }
    // Time-out of every command connection of this panel and of its group
    // read's panels (0: the link's default).
    void setWatchdogMs(int ms);

    // Reads the panel's functions: kind CmdProcReadAll every control,
    // CmdProcReadPage the uniformity page.
    PanelCommandCycle::SendResult request(int kind);
    void requestStatus();
    void enableFunctionButtons();
    int checkUIServable();
    int currentTaskPage() const;
    void updateGUI() override;

    // The command key of a control for the selected projector (the " 4K"
    // rule applied); empty when its model has no such function.
    QString edgeKeyOf(const QString &objectName) const;
    // Stores the named controls' settings of projector ip; after a change
    // (kind CmdProcControl) a value "NA" is not stored.
    void saveSettingsToProject(const QString &ip, const QStringList &objectNames, int kind);
    void saveAllSettingsToProject();
    // The names of every combo box, slider and spin box below root.
    static QStringList collectControlNames(QWidget *root);

    // Blend widths on their way to the page (snapping, the position relay).
    void relayBlendWidth(QWidget *control);
    void relayBlendHori(int hori);
    void relayBlendVert(int vert);
    void clearBlendWidths();
    bool isBlendWidth4K(const QString &objectName) const;

    void showEdgeBlendMode(int mode);
    void updateLevelMode();
    void applyDbfSetupMode();

    bool positionLayout() const { return mPositionLayout; }
    QSize panelSize() const { return QSize(mPanelWidth, mPanelHeight); }
    int dbfSetupMode() const { return mDBFSetupMode; }
    int themeIndex() const { return mThemeIndex; }

    // The blend-file buttons' dialogs: a file name (save or open dialog;
    // empty when cancelled) and an OK / Cancel question (true for OK).
    // Platform dialogs and the program's message box unless replaced.
    using FileAsk = std::function<QString(bool save, const QString &title, const QString &start, const QString &filter)>;
    using Confirm = std::function<bool(const QString &title, const QString &text)>;
    void setFileDialogs(FileAsk ask, Confirm confirm);
    // Where the file dialogs start: next to the last file chosen in any
    // panel ("defaultProjectDir"), else in the data folder.
    QString proposedSavePath() const;
    QString proposedOpenPath() const;

public slots:
    void slotCntrlPnl_Changed(QWidget *widget) override;
    void slotIP_Selected(QString ip);
    void slotChangeTheme(int theme);

    void on_toolButton_TopLock_toggled(bool checked);
    void on_toolButton_RightLock_toggled(bool checked);
    void on_toolButton_BottomLock_toggled(bool checked);
    void on_toolButton_LeftLock_toggled(bool checked);
    void on_toolButton_Read_clicked();
    void on_pushButton_Read_clicked();
    void on_pushButton_GroupRead_clicked();
    void on_checkBox_DBFMode_toggled(bool checked);
    void on_comboBox_DBFSetupMode_currentIndexChanged(int index);
    void on_toolButton_DBFGainUploadToProjector_clicked();
    void on_toolButton_DBFBiasUploadToProjector_clicked();
    void on_toolButton_DBFGainDownloadFromProjector_clicked();
    void on_toolButton_DBFBiasDownloadFromProjector_clicked();
    void on_toolButton_DBFGainDelete_clicked();
    void on_toolButton_DBFBiasDelete_clicked();
    void on_toolButton_DBFGainOpenFile_clicked();
    void on_toolButton_DBFBiasOpenFile_clicked();
    void on_toolButton_DBFGainSaveFileAs_clicked();
    void on_toolButton_DBFBiasSaveFileAs_clicked();

signals:
    // Black levels per side and corner and the colour gains, as they change.
    void sigLevelTop(int top);
    void sigLevelRight(int right);
    void sigLevelBottom(int bottom);
    void sigLevelLeft(int left);
    void sigLevelTopLeft(QPointF topLeft);
    void sigLevelTopRight(QPointF topRight);
    void sigLevelBottomLeft(QPointF bottomLeft);
    void sigLevelBottomRight(QPointF bottomRight);
    void sigLevelMode_changed(int levelMode);
    void sigGainRed(int red);
    void sigGainGreen(int green);
    void sigGainBlue(int blue);
    void sigBlendTop(int top, bool check);
    void sigBlendRight(int right, bool check);
    void sigBlendLeft(int left, bool check);
    void sigBlendBottom(int bottom, bool check);
    void sigStartTop(int top, bool check);
    void sigStartRight(int right, bool check);
    void sigStartLeft(int left, bool check);
    void sigStartBottom(int bottom, bool check);
    void sigUIServable_checked(QString sIP, int status, int ebMode, int mDBFSetupMode, int curTaskPage);
    void sigEdgeBlendEnable_changed(bool enabled, int pjStatus, int ebMode, int DBFSetupMode, int curTaskPage);
    // The panel size of projector `ip` (its native resolution as the
    // picture settings use it).
    void sigChangeDimensions(QString ip, QSize dimensions);
    void sigAlignPattern_changed(bool enabled);
    void sigUpdateDbfGainGraphic(QString sIP);
    void sigUpdateDbfBiasGraphic(QString sIP);
    void sigDbfDownloadFromProjector(EdgeBlend::DbfType type, QString fileName);
    void sigDbfUploadToProjector(QString sIP, EdgeBlend::DbfType type);
    void sigDbfDeleteInProjector(QString sIP, EdgeBlend::DbfType type);
    void sigDbfGainOpenFile(QString sIP, QString fileName);
    void sigDbfBiasOpenFile(QString sIP, QString fileName);
    void sigDbfGainSaveFile(QString fileName);
    void sigDbfBiasSaveFile(QString fileName);
    // The group read ended (every projector read, or cancelled).
    void groupReadFinished(bool cancelled);

protected:
    void onBatchCompleted(const PanelBatch &batch) override;
    void onBatchFailed(const PanelBatch &batch, int error, const QString &message) override;
    void retranslateForm() override;
    QString updateInfoLine() const override;
    QString valueFunctionOf(const QString &ip, const QString &objectName, const QString &function) const override;

private:
    void refreshDimensions();
    void buildWiring();
    void applySkins();
    void emitBlend(EdgeBlend::Side side, int width);
    void sendAllColour(int value);
    void resetPositionWidths();
    void afterChange(const PanelBatch &batch);
    void finishRead(const QString &ip);
    void readWholePanel();
    // The wait box over a command and the read that follows it: opened
    // (from the event loop) only while that work is still on its way,
    // closed when it ends in any way.
    void openWaitBox(const QString &title);
    void endWait();

    void askSaveName(EdgeBlend::DbfType type, const QString &title, const char *logText,
                     const std::function<void(const QString &)> &emitter);
    void askOpenName(EdgeBlend::DbfType type, const QString &title, const char *logText);
    bool confirm(const QString &title, const QString &text);

    // The group read: one temporary panel per connected projector.
    void groupReadNext();
    void groupReadPoll();
    void groupReadFinish(bool cancelled);
    void groupReadFailed(const PanelBatch &batch, int error);

    Ui::EdgeWidget *ui;
    EdgeBlendHost *mEdgeHost;
    int mLevelTop = 0, mLevelRight = 0, mLevelBottom = 0, mLevelLeft = 0;
    int mGainRed = 0, mGainGreen = 0, mGainBlue = 0;
    QPointF mCornerTopLeft, mCornerTopRight, mCornerBottomLeft, mCornerBottomRight;
    int mPanelWidth = -1;
    int mPanelHeight = -1;
    bool mPositionLayout = false;
    int mThemeIndex = 0;
    int mDBFSetupMode = 0;
    QSettings mSettings;
    QPointer<QWidget> mLastChanged;
    QTimer mReadEnableTimer;
    bool mWaitPending = false;
    // A hidden panel of a group read: the group's box asks the user to wait
    // for it, it opens no box of its own.
    bool mReadsForGroup = false;

    struct GroupRead
    {
        bool running = false;
        bool cancelled = false;
        QStringList queue;
        QPointer<EdgeWidget> panel;
        QString ip;           // the projector being read
        QElapsedTimer quiet;  // since its read last heard from the projector
        bool failed = false;  // its read ended without all answers
        QStringList unread;
        QTimer poll;
        QPointer<CMsgBox> box;
        QPointer<CMsgBox> unreadBox;
    } mGroup;
    int mGroupStepMs = 300;
    int mWatchdogMs = 0;
    FileAsk mAskFile;
    Confirm mConfirm;
};
