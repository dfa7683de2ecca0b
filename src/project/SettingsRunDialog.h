#pragma once

#include "project/TransferHost.h"
#include "project/TransferRow.h"
#include "widgets/CDialog.h"

#include <QMap>
#include <QStringList>
#include <QTimer>

class CTitlebar;
class QFrame;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The common run of the read and write dialogs: one table row per projector,
// rows worked strictly one after another (each 1500 ms after the previous one
// completed), one command list per row sent by a TransferRow, a summary at
// the end. It starts by itself 300 ms after it is shown. A run whose rows all
// went well says "Operation Completed" and closes itself 3500 ms later; a run
// with failures lists them and stays open.
class SettingsRunDialog : public CDialog
{
    Q_OBJECT
public:
    ~SettingsRunDialog() override;

    // Style sheet applied when the dialog is shown.
    QString _sStyleSheet;

    void setProjectorIPs(const QStringList &ips);
    QStringList projectorIPs() const { return _slProjectorIPs; }
    void setRowProgress(const QString &ip, int value);
    void resetProgress(int value);
    // The row runner, e.g. for a shorter command time-out.
    TransferRow *transferRow() { return &mRow; }
    // Results of the rows of the last run, in table order.
    QList<TransferRowResult> results() const { return mResults; }
    bool isRunning() const { return _bRunning; }

public slots:
    void on_pushButton_Run_clicked();
    void on_pushButton_Cancel_clicked();
    void reject() override;

signals:
    void sigCancelRead();

protected:
    SettingsRunDialog(const TransferParts &parts, QWidget *parent);

    struct Form
    {
        QFrame *titleFrame = nullptr;
        QVBoxLayout *radiusLayout = nullptr;
        QGridLayout *grid = nullptr;
        QScrollArea *scrollArea = nullptr;
        QPushButton *run = nullptr;
        QPushButton *cancel = nullptr;
        int addressMinWidth = 210;
    };
    // The table parts of a read or write form (both name them alike).
    template <class UiForm>
    static Form formOf(UiForm *ui, int addressMinWidth)
    {
        Form form;
        form.titleFrame = ui->frameTitlebar;
        form.radiusLayout = ui->verticalLayout_Radius;
        form.grid = ui->gridLayout;
        form.scrollArea = ui->scrollArea;
        form.run = ui->pushButton_Run;
        form.cancel = ui->pushButton_Cancel;
        form.addressMinWidth = addressMinWidth;
        return form;
    }
    // Called by the derived constructor once its form is built.
    void setupForm(const Form &form);

    // The commands of one row; *problem (when set) is a failure of the row
    // found before anything is sent.
    virtual QStringList commandsFor(const QString &ip, QString *problem) = 0;
    // The row's commands are done: keep what must be kept. Returns a further
    // failure of the row, or an empty text.
    virtual QString rowDone(const TransferRowResult &result) = 0;
    // Further steps of a row once its commands are done (and kept): each
    // row ends with rowStepsDone(). By default there are none.
    virtual void runRowSteps(const TransferRowResult &result) { Q_UNUSED(result); rowStepsDone({}, {}); }
    // A run stopped while a row's steps ran: they stop, and report nothing.
    virtual void cancelRowSteps() {}
    // The row's steps ended: what they wrote and how they failed (each naming
    // its step).
    void rowStepsDone(const QStringList &written, const QStringList &failures);
    // The summary line of a row that ended (empty: none).
    virtual QString rowSummary(const TransferRowResult &result, const QStringList &written) const
    {
        Q_UNUSED(result);
        Q_UNUSED(written);
        return QString();
    }
    // Wait after the last row before the summary.
    virtual int lastRowWaitMs() const { return 0; }
    // Headings of the failure summary and of the rows' summary lines.
    virtual QString failureHeading() const = 0;
    virtual QString writtenHeading() const { return QString(); }

    void runRow(int row);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    TransferParts mParts;
    SettingsTransferHost *mHost;
    CTitlebar *m_titleBar = nullptr;
    bool _bRunning = false;
    QStringList _slProjectorIPs;
    QMap<QString, QStringList> _mapCmdsByIP;

private:
    void onRowFinished(const TransferRowResult &result);
    void finishRun();
    QProgressBar *barOf(const QString &ip) const;

    Form mForm;
    TransferRow mRow;
    QTimer mNextRow;
    QTimer mFinishRun;
    int mCurrentRow = 0;
    QString mRowProblem;
    TransferRowResult mRowResult; // the row whose steps run
    bool mRowStepsPending = false;
    QStringList mSummary;
    QList<QProgressBar *> mBars;
    QList<TransferRowResult> mResults;
    QStringList mFailures;
};
