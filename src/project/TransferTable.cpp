/*
 * Builds the cells of the projector table and shows on each bar how its row went. A bar moves
 * between idle and ended through resetBar() and showResult(), which set its value, format, tool
 * tip and "failed" property and then restyle it. failureLine() supplies both the tool tip and the
 * summary line, so the two agree.
 */
#include "project/TransferTable.h"

#include "project/TransferRow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QVariant>

namespace TransferTable {

namespace {
const char *const CellBorder = "border: 1px solid #828282;";

// There is no QObject class here to give a context, so texts are looked up under "TransferTable".
QString tr(const char *text)
{
    return QCoreApplication::translate("TransferTable", text);
}

// A style sheet rule that tests a property is not applied again when the property changes;
// polishing anew makes it take effect.
void restyle(QProgressBar *bar)
{
    bar->style()->unpolish(bar);
    bar->style()->polish(bar);
}
} // namespace

QLabel *cellLabel(const QString &text, QWidget *parent, bool header)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QLatin1String(CellBorder));
    label->setAlignment(header ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    return label;
}

QProgressBar *addProgressCell(QGridLayout *grid, int row, int column, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setAccessibleName(QStringLiteral("progressBar_Backup"));
    bar->setOrientation(Qt::Horizontal);
    bar->setTextVisible(true);
    bar->setAlignment(Qt::AlignCenter);
    bar->setFixedSize(150, 28);
    bar->setFormat(QStringLiteral("%p%"));
    bar->setValue(0);
    // Created after the bar with the same parent, so it is stacked above it.
    auto *overlay = new QLabel(parent);
    overlay->setFixedSize(150, 28);
    overlay->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    overlay->setStyleSheet(QLatin1String(CellBorder));
    // Lets the mouse reach the bar below, whose tool tip carries the failure text.
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->addWidget(bar, row, column);
    grid->addWidget(overlay, row, column);
    return bar;
}

// Only one transfer reason is given: cancelled comes before no connection, and that before the
// count. With 2 of 12 failed and an extra failure "x" the text after the address is "2 of 12
// commands without answer, x".
QString failureLine(const TransferRowResult &result, const QString &extraFailure)
{
    QStringList parts;
    if (result.cancelled)
        parts << tr("cancelled");
    else if (result.unreachable)
        parts << tr("no connection");
    else if (!result.failed.isEmpty())
        parts << tr("%1 of %2 commands without answer").arg(result.failed.size()).arg(result.total);
    if (!extraFailure.isEmpty())
        parts << extraFailure;
    if (parts.isEmpty())
        return QString();
    return result.ip + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

void showResult(QProgressBar *bar, const TransferRowResult &result, const QString &extraFailure)
{
    if (!bar)
        return;
    // A failed bar is filled too, so a full bar alone does not mean success.
    bar->setValue(bar->maximum());
    // An extra failure marks the row as failed even if every command was answered; the bar then
    // says just "Failed" and the tool tip gives the reason.
    const bool failed = !result.ok() || !extraFailure.isEmpty();
    bar->setProperty("failed", failed);
    if (!failed) {
        bar->setFormat(QStringLiteral("%p%"));
        bar->setToolTip(QString());
    } else {
        QString text;
        if (result.cancelled)
            text = tr("Cancelled");
        else if (result.unreachable)
            text = tr("No connection");
        else if (!result.failed.isEmpty())
            text = tr("Failed: %1 of %2").arg(result.failed.size()).arg(result.total);
        else
            text = tr("Failed");
        bar->setFormat(text);
        bar->setToolTip(failureLine(result, extraFailure));
    }
    restyle(bar);
}

// Leaves the maximum alone; a caller that needs another scale sets it itself.
void resetBar(QProgressBar *bar)
{
    if (!bar)
        return;
    bar->setValue(0);
    bar->setFormat(QStringLiteral("%p%"));
    bar->setToolTip(QString());
    bar->setProperty("failed", false);
    restyle(bar);
}

} // namespace TransferTable
