/*
 * Describes the PC's display outputs as rows of text, either from the layout tool's answers or
 * from a list of screen rectangles. DisplayLayoutTool::run() fetches one raw answer,
 * toolReportsError() tests a grid listing, and parseToolListing() pairs each grid with the
 * position entry of the same rank to build the rows and totals. screenListing() needs no tool and
 * leaves the flags and totals at their defaults.
 */
#include "calibration/DisplayOutputs.h"

#include <QProcess>

#include <algorithm>

namespace DisplayOutputs {

namespace {

// The integer after the first "=" of a token (0 when none).
int valueAfterEquals(const QString &token, bool removeCommas = false)
{
    const int at = token.indexOf(QLatin1Char('='));
    if (at < 0)
        return 0;
    QString value = token.mid(at + 1);
    // toInt() gives 0 for text with a comma attached, so "1920," would lose its value if the comma
    // stayed.
    if (removeCommas)
        value.remove(QLatin1Char(','));
    return value.toInt();
}

// An attribute token `x="12"` without its name, equals sign and quotes.
QString attributeValue(const QString &token)
{
    // Dropping three characters presumes a name of one letter: `y="40"` becomes `40"`, then 40.
    QString value = token.mid(3);
    if (!value.isEmpty())
        value.chop(1);
    return value;
}

} // namespace

bool toolReportsError(const QString &grids)
{
    return grids.contains(QLatin1String("error")) || grids.contains(QLatin1String("ERROR"));
}

DisplayListing parseToolListing(const QString &grids, const QString &positions)
{
    DisplayListing listing;
    listing.fromTool = true;
    listing.toolAvailable = true;
    listing.spanning = false;

    const QStringList positionParts = positions.split(QStringLiteral("position"));
    const QStringList gridTexts = grids.split(QStringLiteral("nextgrid"));
    int largestRows = 0;
    int largestCols = 0;
    int sumRows = 0;
    int sumCols = 0;
    bool anyGrid = false;

    for (int i = 0; i < gridTexts.size(); ++i) {
        const QStringList tokens = gridTexts.at(i).split(QLatin1Char(' '));
        DisplayRow row;
        if (tokens.size() >= 8) {
            // Later texts begin with the blank after "nextgrid", which splits off one empty token;
            // the first has two leading words instead. b is the index of the token holding the row
            // count.
            const int b = i == 0 ? 2 : 1;
            const int rows = valueAfterEquals(tokens.at(b));
            const int cols = valueAfterEquals(tokens.at(b + 1));
            const int cellWidth = valueAfterEquals(tokens.at(b + 2), true);
            const int cellHeight = valueAfterEquals(tokens.at(b + 3), true);
            // The second item of the comma list is the output, counted from 0: a token ending in
            // "=0,1" gives 1, named DISPLAY2.
            const int output = tokens.at(b + 5).split(QLatin1Char('=')).last().section(QLatin1Char(','), 1, 1).toInt();

            QStringList position;
            // The text before the first "position" is no entry, so grid i belongs to part i + 1. A
            // grid without a part keeps empty x and y.
            if (i + 1 < positionParts.size()) {
                const QString entry = positionParts.at(i + 1);
                const int end = entry.indexOf(QStringLiteral("/>"));
                position = (end >= 0 ? entry.left(end) : entry).split(QLatin1Char(' '));
            }
            row.display = QStringLiteral("DISPLAY") + QString::number(output + 1);
            row.x = attributeValue(position.value(1));
            row.y = attributeValue(position.value(2));
            // The size covers the whole grid: 2 columns of 1920 give 3840.
            row.width = QString::number(cols * cellWidth);
            row.height = QString::number(rows * cellHeight);

            if (rows > 1 || cols > 1)
                listing.spanning = true;
            largestRows = std::max(largestRows, rows);
            largestCols = std::max(largestCols, cols);
            sumRows += rows;
            sumCols += cols;
            anyGrid = true;
        }
        // Added even when empty, so that row i remains the row of grid i.
        listing.rows << row;
    }
    // Grids of 1 x 2 and 1 x 3 give size max(1, 3) = 3 and count max(2, 5) = 5.
    listing.gridSize = anyGrid ? std::max(largestRows, largestCols) : 0;
    listing.displayCount = anyGrid ? std::max(sumRows, sumCols) : 0;
    return listing;
}

DisplayListing screenListing(const QList<QRect> &outputs)
{
    DisplayListing listing;
    for (int i = 0; i < outputs.size(); ++i) {
        const QRect &r = outputs.at(i);
        listing.rows << DisplayRow{QStringLiteral("DISPLAY") + QString::number(i + 1), QString::number(r.x()),
                                   QString::number(r.y()), QString::number(r.width()),
                                   QString::number(r.height())};
    }
    return listing;
}

} // namespace DisplayOutputs

std::optional<QString> DisplayLayoutTool::run(const QStringList &arguments) const
{
    if (mProgram.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(mProgram, arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(mTimeoutMs))
        return std::nullopt;
    // Ends the program's standard input, so a tool that reads from it sees the end instead of
    // waiting until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(mTimeoutMs)) {
        process.kill();
        // Gives the killed process a moment to end before the local QProcess is destroyed.
        process.waitForFinished(1000);
        return std::nullopt;
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}
