#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QProgressBar;
class QWidget;
struct TransferRowResult;

// Cells of the projector tables of the settings-transfer dialogs.
namespace TransferTable {

// A bordered label of the table ("border: 1px solid #828282;").
QLabel *cellLabel(const QString &text, QWidget *parent, bool header);
// The progress cell: a bar ("progressBar_Backup", "%p%", 150 x 28) with an
// empty bordered label laid over it in the same grid cell.
QProgressBar *addProgressCell(QGridLayout *grid, int row, int column, QWidget *parent);
// Shows how a row ended on its bar: full and "%p%" when it went well, else
// a short failure text; the bar's "failed" property tells the style sheets.
void showResult(QProgressBar *bar, const TransferRowResult &result, const QString &extraFailure = QString());
// One line of a run's summary for a failed row; empty when the row went well.
QString failureLine(const TransferRowResult &result, const QString &extraFailure = QString());
// Back to an idle bar.
void resetBar(QProgressBar *bar);

} // namespace TransferTable
