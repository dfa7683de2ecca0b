/*
 * Works the checked projector rows one at a time, with status polling switched off for the length
 * of the run. startRun() calls runRow(), which hands the row's commands to the TransferRow; its
 * finished signal leads to onRowFinished(), which queues runRow() for the next row until none is
 * left and endRun() is called. closeRun() then restores polling and announces the end. mRunning
 * and mCurrent hold the state of the one run under way, and row signals that come outside a run
 * are ignored.
 */
#include "project/SettingsFileDialog.h"

#include "project/TransferHost.h"
#include "registry/ProjectorRegistry.h"
#include "settings/ProgramSettings.h"
#include "project/TransferTable.h"
#include "widgets/CMsgBox.h"
#include "widgets/CTitlebar.h"
#include "widgets/DialogTitlebar.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *const CheckStyle = "border: 1px solid #828282; padding-left: 4px;";
} // namespace

SettingsFileDialog::SettingsFileDialog(const TransferParts &parts, QWidget *parent)
    : CDialog(parent), mParts(parts), mHost(parts.host)
{
    mRow.retryFromNext = false;
    parts.serve(mRow);
    connect(&mRow, &TransferRow::progress, this, &SettingsFileDialog::setProgress);
    connect(&mRow, &TransferRow::finished, this, &SettingsFileDialog::onRowFinished);
}

SettingsFileDialog::~SettingsFileDialog()
{
    // Destroyed in the middle of a run, the dialog would otherwise leave status polling off.
    if (mRunning)
        mParts.settings->setStatusPollEnabled(mSavedPolling);
}

// Cannot be called from this class's own constructor, since makeMiddleCell() is pure virtual until
// the derived part is being built. Grid row 0 takes the headings, and projector i goes into row i
// + 1.
void SettingsFileDialog::setupForm(const Form &form, const QString &addressHeader, const QString &middleHeader)
{
    mForm = form;
    m_titleBar = attachDialogTitlebar(this, form.titleFrame);
    m_titleBar->setMinButtonVisible(false);
    m_titleBar->setMaxButtonVisible(true);
    setSizeGripEnabled(false);
    if (auto *box = qobject_cast<QVBoxLayout *>(form.radiusFrame->layout()))
        box->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
    form.folder->setText(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));

    QWidget *contents = form.grid->parentWidget();
    QLabel *h0 = TransferTable::cellLabel(QString(), contents, true);
    h0->setFixedSize(24, 28);
    QLabel *h1 = TransferTable::cellLabel(addressHeader, contents, true);
    h1->setFixedSize(150, 28);
    QLabel *h2 = TransferTable::cellLabel(middleHeader, contents, true);
    h2->setMinimumSize(304, 28);
    QLabel *h3 = TransferTable::cellLabel(tr("Progress"), contents, true);
    h3->setFixedSize(150, 28);
    form.grid->addWidget(h0, 0, 0);
    form.grid->addWidget(h1, 0, 1);
    form.grid->addWidget(h2, 0, 2);
    form.grid->addWidget(h3, 0, 3);

    // An address listed more than once gets one row; setProgress() finds the bar by address, so an
    // address has to stand for a single row.
    QStringList ips;
    for (const QString &ip : mParts.registry->connectedIPs()) {
        if (!ips.contains(ip))
            ips.append(ip);
    }
    for (int i = 0; i < ips.size(); ++i) {
        Row row;
        row.ip = ips.at(i);
        row.check = new QCheckBox(contents);
        row.check->setChecked(true);
        row.check->setFixedSize(24, 28);
        row.check->setStyleSheet(QLatin1String(CheckStyle));
        form.grid->addWidget(row.check, i + 1, 0, Qt::AlignRight);
        QLabel *address = TransferTable::cellLabel(row.ip, contents, false);
        address->setFixedSize(150, 28);
        form.grid->addWidget(address, i + 1, 1);
        row.middle = makeMiddleCell(row.ip, contents);
        row.middle->setMinimumSize(304, 28);
        form.grid->addWidget(row.middle, i + 1, 2);
        row.bar = TransferTable::addProgressCell(form.grid, i + 1, 3, contents);
        mRows.append(row);
    }
    if (auto *box = qobject_cast<QVBoxLayout *>(contents->layout()))
        box->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    form.run->setEnabled(!mRows.isEmpty());
}

void SettingsFileDialog::chooseFolder(const QString &caption)
{
    const QString dir = QFileDialog::getExistingDirectory(
        this, caption, mForm.folder->text(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!dir.isEmpty())
        mForm.folder->setText(dir);
}

void SettingsFileDialog::setProgress(const QString &ip, int value)
{
    if (!mRunning)
        return;
    for (const Row &row : qAsConst(mRows)) {
        if (row.ip == ip)
            row.bar->setValue(value);
    }
}

void SettingsFileDialog::startRun()
{
    if (mRunning || mRows.isEmpty() || !confirmRun())
        return;
    mRunning = true;
    // Read before it is switched off, since closeRun() puts this value back rather than simply
    // switching polling on.
    mSavedPolling = mParts.settings->statusPollEnabled();
    mParts.settings->setStatusPollEnabled(false);
    mForm.run->setEnabled(false);
    for (const Row &row : qAsConst(mRows)) {
        row.bar->setMaximum(100);
        TransferTable::resetBar(row.bar);
    }
    mResults.clear();
    mFailures.clear();
    runRow(0);
}

void SettingsFileDialog::runRow(int index)
{
    // The check box is read when its row comes up, not at the start of the run. With no checked
    // row left, even at the first call, the run ends here in the normal way.
    while (index < mRows.size() && !mRows.at(index).check->isChecked())
        ++index;
    if (index >= mRows.size()) {
        endRun(false);
        return;
    }
    mCurrent = index;
    const Row &row = mRows.at(index);
    mRowProblem.clear();
    const QStringList commands = commandsFor(row, &mRowProblem);
    // A maximum of 0 would turn the bar into a busy indicator, so a row without commands gets 100;
    // three commands give 3.
    row.bar->setMaximum(commands.isEmpty() ? 100 : commands.size());
    row.bar->setValue(0);
    mRow.start(row.ip, commands);
}

void SettingsFileDialog::onRowFinished(const TransferRowResult &result)
{
    if (!mRunning || mCurrent < 0 || mCurrent >= mRows.size())
        return;
    const Row &row = mRows.at(mCurrent);
    QString problem = mRowProblem;
    // rowDone() is asked only about a row that was not cancelled; its failure is added after the
    // one from commandsFor(), as in "first, second".
    if (!result.cancelled) {
        const QString more = rowDone(row, result);
        if (!more.isEmpty())
            problem = problem.isEmpty() ? more : problem + QStringLiteral(", ") + more;
    }
    mResults.append(result);
    TransferTable::showResult(row.bar, result, problem);
    mForm.scrollArea->ensureWidgetVisible(row.bar, 50, 50);
    const QString line = TransferTable::failureLine(result, problem);
    if (!line.isEmpty())
        mFailures.append(line);
    // A cancelled row starts no other; reject() ends the run.
    if (result.cancelled)
        return;
    const int next = mCurrent + 1;
    // The next row starts from the event loop, not from inside this row's end.
    QTimer::singleShot(0, this, [this, next] {
        if (mRunning)
            runRow(next);
    });
}

void SettingsFileDialog::endRun(bool cancelled)
{
    mCurrent = -1;
    // Marks this ending: if afterRun() calls back for ending 1 after a cancel has raised the count
    // to 2, the call does nothing, even when a new run has set mRunning again.
    const int run = ++mRunEnding;
    if (cancelled) {
        closeRun();
        return;
    }
    // What follows the last row (the backup folder opened) comes first; the
    // run ends once it is done. A run cancelled or ended meanwhile is not
    // ended twice.
    afterRun([this, run] {
        if (run != mRunEnding || !mRunning)
            return;
        closeRun();
        if (!mFailures.isEmpty()) {
            auto *box = new CMsgBox(this);
            box->setObjectName(QStringLiteral("transferFailedBox"));
            // open() returns at once, so the box has to delete itself when it is closed.
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setUp(tr("Failed"), failureHeading() + QStringLiteral("\n\n") + mFailures.join(QLatin1Char('\n')),
                       QDialogButtonBox::Ok, QSize());
            box->setTextAlignment(Qt::AlignCenter);
            box->setCenterButtons(true);
            box->open();
        }
    });
}

void SettingsFileDialog::closeRun()
{
    // Cleared before runEnded() is emitted, so that a receiver sees isRunning() as false.
    mRunning = false;
    mParts.settings->setStatusPollEnabled(mSavedPolling);
    mForm.run->setEnabled(!mRows.isEmpty());
    emit runEnded();
}

void SettingsFileDialog::reject()
{
    if (mRunning) {
        // Comes before endRun(), because onRowFinished() drops a result that arrives once the run
        // is closed.
        mRow.cancel();
        endRun(true);
    }
    CDialog::reject();
}
