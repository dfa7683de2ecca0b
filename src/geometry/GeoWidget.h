#pragma once

#include "panelcycle/TaskPanel.h"

#include <QSet>
#include <QString>

class QComboBox;

namespace Ui {
class GeoWidget;
}

class GeometryHost;

// The geometry task panel of one projector: the active-warp selector on top
// and, below it, the page of the warp that is active on the projector (the
// basic warp panel, the custom warp panel, or a tip for warps only the
// projector's own menu sets). It reads and sets the active warp, stores it in
// the project and reports every outcome through sigGetSetActiveWarpCompleted.
class GeoWidget : public TaskPanel
{
    Q_OBJECT
public:
    enum CmdMode {
        CmdModeNone = 0,
        CmdModeRead = 1,
        CmdModeWrite = 2,
        CmdModeReadActiveWarp = 3,
        CmdModeAutoReset = 4,
        CmdModeRestoreSlot = 5
    };

    GeoWidget(const PanelContext &context, GeometryHost *geometry, QWidget *parent = nullptr);
    ~GeoWidget() override;

    void addWarpPage(QWidget *view, QString name);
    // Where the warp pages live: a page made with this parent joins the
    // selector's stack without being moved (and restyled) again.
    QWidget *warpPageParent() const;
    void refresh();
    void refreshActiveWarp(QString ip);
    void requestNewData();
    void requestActiveWarp(QString ip);
    void setProjectorIP(QString ip);
    // While the page's projectors are read or written for a job of the
    // whole page (the multi view's build, a warp transfer): disabled, a busy
    // cursor and a note saying so; input comes back when the job is over.
    // Until the projector chosen has answered the page's read the page is
    // busy in the same way, its list empty.
    void setBusy(bool busy);
    void updateGUI() override;
    // "NA" while the selector is disabled, else its current text.
    QString activeWarp() const;
    // CmdModeNone when no batch of the page is in flight or held back.
    int cmdMode() const;
    // The user is choosing a warp on the selector (its list is open) or the
    // change they made is held back or not yet answered: a read of the page
    // waits for it, so it neither reports ahead of nor overrides the choice.
    bool userChoiceUnderway() const;
    // Corrections an answer made due that the page has not sent yet.
    int pendingCorrections() const { return mPendingCorrections; }
    // Some projector's custom warp has edits its memory lacks (played, not
    // written); needWrite(ip) for one projector.
    bool needWrite() const { return !mUnwritten.isEmpty(); }
    bool needWrite(const QString &ip) const { return mUnwritten.contains(ip); }
    // Those projectors, in address order.
    QStringList unwrittenIPs() const;
    // A custom warp editor of `ip` reports whether its memory lacks edits.
    void setNeedWrite(const QString &ip, bool v);
    QString selectedIP() const { return mIP; }
    QString iChip() const { return mIChip; }

public slots:
    void slotIP_Selected(QString ip);
    void slotCntrlPnl_Changed(QWidget *widget) override;
    // The same for the page's projector.
    void slotSetNeedWrite(bool v) { setNeedWrite(mIP, v); }

signals:
    void sigCmdResultCompleted();
    void sigGetSetActiveWarpCompleted(QString ip, QString activeWarp);

private slots:
    void slotGetSetActiveWarpCompleted(QString ip, QString activeWarp);

protected:
    void showEvent(QShowEvent *event) override;
    void onBatchCompleted(const PanelBatch &batch) override;
    void onBatchFailed(const PanelBatch &batch, int error, const QString &message) override;
    QString updateInfoLine() const override;
    void retranslateForm() override;
    void refreshAfterLanguageChange() override;

private:
    void connectSelector();
    void showBusy();
    // Another projector is chosen: nothing is shown as its warp until read.
    void showNotRead();
    // The read of `ip`, the page's projector, is over (answered or not).
    void takeRead(const QString &ip);
    void onReply(const PanelBatch &batch, const QString &reply);
    bool fixedListFamily(const QString &ip);
    void fillFixedList(const QString &ip);
    // The fixed list's outcome for `ip`: "Keystone" for an imaging
    // projector, nothing (not read) for one that is not.
    void takeFixedList(const QString &ip);
    // The active-warp text the catalogue holds for ip ("NA" without a label).
    QString catalogueActiveWarp(const QString &ip);
    // The selector's choice goes to the projector (or to the basic page).
    void applyChoice(QComboBox *box);
    void sendLater(int delayMs, int mode, const QString &ip, const QString &line, const QString &slot);
    PanelCommandCycle::SendResult sendLines(int mode, const QString &ip, const QStringList &lines,
                                            const QString &slot);
    QString keyOf(const QString &function, const QString &ip) const;

    Ui::GeoWidget *ui;
    GeometryHost *mGeometry;
    QString mCmdLeading = QStringLiteral("op ");
    QString mIChip;
    QString mActiveWarp;
    bool mRefreshBasicWarp = false;
    QSet<QString> mUnwritten;
    int mLastMode = CmdModeNone;
    QString mLastBatchIP; // address of the latest batch sent or held
    // Batches whose answer was a refusal ("nack ..."), by batch id.
    QList<quint64> mRefused;
    int mPendingCorrections = 0;
    bool mJobBusy = false;
    bool mNotRead = false;
};
