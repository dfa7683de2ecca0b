/*
 * Works a table of projectors from top to bottom with a single TransferRow. The Run click sets
 * _bRunning and calls runRow(), which asks the derived class for the commands and starts mRow. Its
 * finished signal passes through onRowFinished() and rowDone() to runRowSteps(), and
 * rowStepsDone() then records the row and arms mNextRow or leads to finishRun(). The steps of this
 * chain return when _bRunning is false, so a late signal or timer cannot continue a stopped run.
 * setupForm() must come first, because the other methods use the widgets in mForm.
 */
#include "project/SettingsRunDialog.h"

#include "project/TransferHost.h"
#include "project/TransferTable.h"
#include "widgets/CMsgBox.h"
#include "widgets/CTitlebar.h"
#include "widgets/DialogTitlebar.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int AutoStartMs = 300;
constexpr int NextRowMs = 1500;
constexpr int CloseAfterMs = 3500;
} // namespace

SettingsRunDialog::SettingsRunDialog(const TransferParts &parts, QWidget *parent)
    : CDialog(parent), mParts(parts), mHost(parts.host)
{
    mNextRow.setSingleShot(true);
    mNextRow.setInterval(NextRowMs);
    // The next row is worked out when the timer fires, so mCurrentRow must still be that of the
    // row just ended.
    connect(&mNextRow, &QTimer::timeout, this, [this] { runRow(mCurrentRow + 1); });
    mFinishRun.setSingleShot(true);
    connect(&mFinishRun, &QTimer::timeout, this, [this] {
        if (_bRunning)
            finishRun();
    });
    connect(&mRow, &TransferRow::progress, this, &SettingsRunDialog::setRowProgress);
    connect(&mRow, &TransferRow::finished, this, &SettingsRunDialog::onRowFinished);
    // A direct call within one thread: the row's cancel(), and the finished signal it emits, run
    // inside reject().
    connect(this, &SettingsRunDialog::sigCancelRead, &mRow, &TransferRow::cancel);
    parts.serve(mRow);
}

SettingsRunDialog::~SettingsRunDialog() = default;

void SettingsRunDialog::setupForm(const Form &form)
{
    mForm = form;
    m_titleBar = attachDialogTitlebar(this, form.titleFrame);
    m_titleBar->setMinButtonVisible(false);
    m_titleBar->setMaxButtonVisible(true);
    setSizeGripEnabled(false);
    form.radiusLayout->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
    // The form starts with the header row only and Run disabled. mForm has to be filled before
    // this call.
    setProjectorIPs(QStringList());
}

// Rebuilds the whole table. Repeated addresses are dropped because barOf() finds a bar by address,
// so a second row with the same one could never be reached.
void SettingsRunDialog::setProjectorIPs(const QStringList &ips)
{
    _mapCmdsByIP.clear();
    _slProjectorIPs.clear();
    for (const QString &ip : ips) {
        if (!_slProjectorIPs.contains(ip))
            _slProjectorIPs.append(ip);
    }
    QGridLayout *grid = mForm.grid;
    QWidget *contents = grid->parentWidget();
    // A layout item does not own its widget, so both are deleted. This frees the old bars too,
    // which is why mBars is cleared before new ones are added.
    while (QLayoutItem *item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    mBars.clear();
    QLabel *head = TransferTable::cellLabel(tr("Projector"), contents, true);
    head->setMinimumSize(mForm.addressMinWidth, 28);
    grid->addWidget(head, 0, 0);
    QLabel *progress = TransferTable::cellLabel(tr("Progress"), contents, true);
    progress->setFixedSize(150, 28);
    grid->addWidget(progress, 0, 1);
    for (int i = 0; i < _slProjectorIPs.size(); ++i) {
        QLabel *label = TransferTable::cellLabel(_slProjectorIPs.at(i), contents, false);
        label->setMinimumSize(mForm.addressMinWidth, 28);
        grid->addWidget(label, i + 1, 0);
        // Grid row 0 is the header: address i sits in grid row i + 1, while its bar is mBars[i].
        mBars.append(TransferTable::addProgressCell(grid, i + 1, 1, contents));
    }
    if (auto *box = qobject_cast<QVBoxLayout *>(contents->layout())) {
        // One spacer below the table keeps the rows at the top.
        for (int i = box->count() - 1; i >= 0; --i) {
            // Counting down matters: taking an item shifts only the indexes already visited.
            if (box->itemAt(i)->spacerItem())
                delete box->takeAt(i);
        }
        box->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    mForm.run->setEnabled(!_slProjectorIPs.isEmpty());
}

QProgressBar *SettingsRunDialog::barOf(const QString &ip) const
{
    const int i = _slProjectorIPs.indexOf(ip);
    // An unknown address gives null, so callers check the result before using the bar.
    return i >= 0 ? mBars.value(i) : nullptr;
}

void SettingsRunDialog::setRowProgress(const QString &ip, int value)
{
    if (!_bRunning)
        return;
    if (QProgressBar *bar = barOf(ip))
        bar->setValue(value);
}

void SettingsRunDialog::resetProgress(int value)
{
    for (QProgressBar *bar : qAsConst(mBars)) {
        TransferTable::resetBar(bar);
        bar->setValue(value);
    }
}

void SettingsRunDialog::showEvent(QShowEvent *event)
{
    if (!_sStyleSheet.isEmpty())
        setStyleSheet(_sStyleSheet);
    CDialog::showEvent(event);
    // The delayed click is dropped if the dialog is destroyed first. With no projectors, or with a
    // run already going, Run is disabled and nothing starts.
    QTimer::singleShot(AutoStartMs, this, [this] {
        if (mForm.run->isEnabled())
            mForm.run->click();
    });
}

void SettingsRunDialog::on_pushButton_Run_clicked()
{
    if (_bRunning || _slProjectorIPs.isEmpty())
        return;
    _bRunning = true;
    mFinishRun.stop();
    mForm.run->setEnabled(false);
    // An earlier run may have left each maximum at its row's command count. Rows still waiting go
    // back to a scale of 100, and runRow() sets the real one when their turn comes.
    for (QProgressBar *bar : qAsConst(mBars))
        bar->setMaximum(100);
    resetProgress(0);
    mResults.clear();
    mFailures.clear();
    mSummary.clear();
    runRow(1);
}

// Rows count from 1, unlike the address list: with three projectors rows 1 to 3 are valid, and row
// 4 is ignored.
void SettingsRunDialog::runRow(int row)
{
    if (!_bRunning || row < 1 || row > _slProjectorIPs.size())
        return;
    mCurrentRow = row;
    const QString ip = _slProjectorIPs.at(row - 1);
    mRowProblem.clear();
    const QStringList commands = commandsFor(ip, &mRowProblem);
    _mapCmdsByIP.insert(ip, commands);
    if (QProgressBar *bar = barOf(ip)) {
        // An empty list keeps the maximum of 100, since a range of 0 to 0 would turn the bar into
        // a busy indicator.
        if (!commands.isEmpty())
            bar->setMaximum(commands.size());
        bar->setValue(0);
    }
    // Must stay last: with no commands or an empty address the row finishes inside start(), and
    // onRowFinished() then already reads mRowProblem.
    mRow.start(ip, commands);
}

// Joins the problem found before sending with the one from rowDone(), so "a" and "b" become "a,
// b". Result, problem and pending flag are stored before runRowSteps(), because its default
// version calls rowStepsDone() at once.
void SettingsRunDialog::onRowFinished(const TransferRowResult &result)
{
    if (!_bRunning)
        return;
    QString problem = mRowProblem;
    const QString stored = rowDone(result);
    if (!stored.isEmpty())
        problem = problem.isEmpty() ? stored : problem + QStringLiteral(", ") + stored;
    mRowResult = result;
    mRowProblem = problem;
    mRowStepsPending = true;
    // The row's further steps run from here; the row ends when they do.
    runRowSteps(result);
}

void SettingsRunDialog::rowStepsDone(const QStringList &written, const QStringList &failures)
{
    // The pending flag lets a row end only once: a second report, or one after a stop, is dropped
    // and cannot add the row twice.
    if (!_bRunning || !mRowStepsPending)
        return;
    mRowStepsPending = false;
    const TransferRowResult result = mRowResult;
    QString problem = mRowProblem;
    for (const QString &f : failures)
        problem = problem.isEmpty() ? f : problem + QStringLiteral(", ") + f;
    mResults.append(result);
    QProgressBar *bar = barOf(result.ip);
    TransferTable::showResult(bar, result, problem);
    if (bar)
        mForm.scrollArea->ensureWidgetVisible(bar, 50, 50);
    const QString line = TransferTable::failureLine(result, problem);
    if (!line.isEmpty())
        mFailures.append(line);
    const QString summary = rowSummary(result, written);
    if (!summary.isEmpty()) {
        mSummary.append(summary);
        mHost->logMessage(summary);
    }

    // mCurrentRow counts from 1, so it equals the list size on the last row.
    if (mCurrentRow < _slProjectorIPs.size()) {
        mNextRow.start();
        return;
    }
    // After the last row the run ends, once late replies of the row just
    // finished have come in (a wait of the read dialog); a timer, not a wait
    // in place, so nothing of the dialog runs inside this row's end.
    if (lastRowWaitMs() <= 0) {
        finishRun();
        return;
    }
    mFinishRun.start(lastRowWaitMs());
}

// Ends the run in one of two ways. Without failures the dialog closes itself and Run stays
// disabled; with failures it stays open and Run is enabled for another try.
void SettingsRunDialog::finishRun()
{
    _bRunning = false;
    // What each projector was given, after the failures (if any).
    const QString written = mSummary.isEmpty() ? QString()
                                               : QStringLiteral("\n\n") + writtenHeading() + QLatin1Char('\n')
                                                     + mSummary.join(QLatin1Char('\n'));
    if (mFailures.isEmpty()) {
        CMsgBox *box = CMsgBox::showNotice(
            this, tr("Success"), QStringLiteral("\n") + tr("Operation Completed") + written + QStringLiteral("\n"),
            CloseAfterMs, false);
        box->setObjectName(QStringLiteral("transferDoneBox"));
        if (!mSummary.isEmpty())
            box->resize(box->sizeHint().expandedTo(QSize(400, 200)));
        QTimer::singleShot(CloseAfterMs, this, &SettingsRunDialog::close);
        return;
    }
    // Failures stay on screen until the user has read them.
    auto *box = new CMsgBox(this);
    box->setObjectName(QStringLiteral("transferFailedBox"));
    // open() returns at once, so nothing here can delete the box afterwards; it frees itself when
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setUp(tr("Failed"), failureHeading() + QStringLiteral("\n\n") + mFailures.join(QLatin1Char('\n')) + written,
               QDialogButtonBox::Ok, mSummary.isEmpty() ? QSize(400, 200) : QSize());
    box->setTextAlignment(Qt::AlignCenter);
    box->setCenterButtons(true);
    box->open();
    mForm.run->setEnabled(true);
}

void SettingsRunDialog::on_pushButton_Cancel_clicked()
{
    reject();
}

// During a run the first call only stops it and the dialog stays open; the next call closes it.
void SettingsRunDialog::reject()
{
    if (_bRunning) {
        // Stop the run and stay open.
        _bRunning = false;
        mNextRow.stop();
        mFinishRun.stop();
        if (mRowStepsPending) {
            mRowStepsPending = false;
            cancelRowSteps();
        }
        // Between two rows this does nothing, as a row that has ended ignores cancel().
        emit sigCancelRead();
        mForm.run->setEnabled(true);
        resetProgress(0);
        return;
    }
    CDialog::reject();
}

void SettingsRunDialog::closeEvent(QCloseEvent *event)
{
    // While running, reject() only stops the run, so the base class version is called next to
    // really close the dialog.
    if (_bRunning)
        reject();
    CDialog::reject();
    event->accept();
}
