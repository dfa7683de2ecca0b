#pragma once

#include "project/TransferHost.h"
#include "project/TransferRow.h"
#include "widgets/CDialog.h"

#include <QList>
#include <QStringList>

#include <functional>

class CTitlebar;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// The common run of the backup and restore dialogs: one row per connected
// projector with a check box, the projector's address, a middle cell (file
// name or source file) and a progress bar; the checked rows are worked one
// after another while status polling is off. Every row ends, also when its
// projector does not answer; failures are shown in the row and listed at the
// end. Cancel stops the run and closes the dialog.
class SettingsFileDialog : public CDialog
{
    Q_OBJECT
public:
    ~SettingsFileDialog() override;

    TransferRow *transferRow() { return &mRow; }
    QList<TransferRowResult> results() const { return mResults; }
    bool isRunning() const { return mRunning; }
    void reject() override;

signals:
    // The run has ended (all rows done, or cancelled).
    void runEnded();

protected:
    struct Form
    {
        QFrame *titleFrame = nullptr;
        QFrame *radiusFrame = nullptr;
        QGridLayout *grid = nullptr;
        QScrollArea *scrollArea = nullptr;
        QPushButton *run = nullptr;
        QLineEdit *folder = nullptr;
        QToolButton *folderButton = nullptr;
    };
    struct Row
    {
        QString ip;
        QCheckBox *check = nullptr;
        QWidget *middle = nullptr;
        QProgressBar *bar = nullptr;
    };

    SettingsFileDialog(const TransferParts &parts, QWidget *parent);
    // The parts of a backup or restore form (both name them alike).
    template <class UiForm>
    static Form formOf(UiForm *ui, QPushButton *run)
    {
        Form form;
        form.titleFrame = ui->frameTitlebar;
        form.radiusFrame = ui->frameRadius;
        form.grid = ui->gridLayout;
        form.scrollArea = ui->scrollArea;
        form.run = run;
        form.folder = ui->lineEdit_Folder;
        form.folderButton = ui->toolButtonFolder;
        return form;
    }
    // Called by the derived constructor once its form is built; the middle
    // header and each row's middle cell come from the derived dialog.
    void setupForm(const Form &form, const QString &addressHeader, const QString &middleHeader);
    virtual QWidget *makeMiddleCell(const QString &ip, QWidget *parent) = 0;

    // Before the run: false keeps it from starting.
    virtual bool confirmRun() { return true; }
    // The commands of one checked row; *problem (when set) fails the row.
    virtual QStringList commandsFor(const Row &row, QString *problem) = 0;
    // The row's commands are done. Returns a further failure, or "".
    virtual QString rowDone(const Row &row, const TransferRowResult &result) = 0;
    // After the last row, before the run ends: calls done() once finished
    // (at once by default).
    virtual void afterRun(const std::function<void()> &done) { done(); }
    virtual QString failureHeading() const = 0;

    void startRun();
    void chooseFolder(const QString &caption);
    void setProgress(const QString &ip, int value);

    TransferParts mParts;
    SettingsTransferHost *mHost;
    CTitlebar *m_titleBar = nullptr;
    Form mForm;
    QList<Row> mRows;
    TransferRow mRow;

private:
    void runRow(int index);
    void onRowFinished(const TransferRowResult &result);
    void endRun(bool cancelled);
    void closeRun();

    bool mRunning = false;
    bool mSavedPolling = false;
    int mCurrent = -1;
    int mRunEnding = 0; // counts run ends: a late step of an earlier one does nothing
    QString mRowProblem;
    QList<TransferRowResult> mResults;
    QStringList mFailures;
};
