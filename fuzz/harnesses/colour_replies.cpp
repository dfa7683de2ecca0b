// The network camera's analysis replies ("region=", "sum=", "points="), read
// in two pieces through the line buffer, and the correction step they feed.
#include "../FuzzSupport.h"

#include "calibration/ColourMeasurement.h"

#include <cmath>

using namespace ColourMeasurement;

// Feeds one reply to the line buffer in two pieces, then parses each line that comes out and
// checks the result by its kind. Sum lines go furthest: their levels become statistics, and these
// drive the correction step against a made-up table. The first input byte sets both the cut and
// the projector count, so the two vary together.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray bytes = fuzz::bytes(data, size);
    if (bytes.isEmpty())
        return 0;
    // The first byte chooses where the reply is cut and how many projectors run.
    const QByteArray reply = bytes.mid(1);
    // The modulus is size + 1, so the cut may fall at either end: byte 7 with a 3-byte reply gives
    // 7 % 4 = 3, leaving the second piece empty.
    const int cut = int(quint8(bytes[0])) % (reply.size() + 1);
    // Gives 0 to 4, so a run without projectors is covered too.
    const int projectors = int(quint8(bytes[0])) % 5;

    ReplyLineBuffer buffer;
    QStringList lines;
    if (auto l = buffer.feed(reply.left(cut)))
        lines << *l;
    if (auto l = buffer.feed(reply.mid(cut)))
        lines << *l;
    // Collects text still waiting because no line feed ended it.
    if (auto l = buffer.finish())
        lines << *l;
    // Cutting a reply never changes its first line.
    if (reply.contains('\n') && !buffer.overflowed()) {
        // Rebuilds the expected line from the uncut reply. The NUL cut must precede the CR
        // removal: "a\r\0b" becomes "a\r" and then "a", while the other order would leave the CR.
        QByteArray first = reply.left(reply.indexOf('\n'));
        if (first.contains('\0'))
            first.truncate(first.indexOf('\0'));
        if (first.endsWith('\r'))
            first.chop(1);
        FUZZ_CHECK(!lines.isEmpty() && lines.first() == QString::fromLatin1(first));
    }

    // Values differ by projector, so a mixed-up index can show: projector 0 holds 80, 90, 100 and
    // projector 3 holds 89, 90, 97.
    HsgTable table;
    for (int p = 0; p < projectors; ++p) {
        QList<QList<int>> entry;
        for (int e = 0; e < 8; ++e)
            entry << QList<int>{80 + 3 * p, 90, 100 - p};
        table << entry;
    }

    for (const QString &line : lines) {
        FUZZ_CHECK(!line.contains(QChar(0)) && !line.contains(QLatin1Char('\n')));
        const ControlReply r = parseControlReply(line);
        FUZZ_CHECK((r.kind == ControlReply::NoKey) == !line.contains(QLatin1Char('=')));
        if (r.kind == ControlReply::Region) {
            if (const auto region = parseRegion(r.parts)) {
                for (const QPoint &p : region->quad)
                    FUZZ_CHECK(std::abs(p.x()) <= MaxCameraCoordinate && std::abs(p.y()) <= MaxCameraCoordinate);
                FUZZ_CHECK(std::abs(region->centre.x()) <= MaxCameraCoordinate);
            }
        } else if (r.kind == ControlReply::Sum) {
            if (const auto levels = parseSum(r.parts, projectors)) {
                FUZZ_CHECK(levels->size() == projectors);
                for (const Levels &l : *levels)
                    for (double v : {l.r, l.g, l.b})
                        FUZZ_CHECK(v >= 0 && v <= 255);
                const MeasurementStats stats = measurementStats(*levels);
                // The table is never updated between steps, so each step is judged from the same
                // starting values.
                for (int step = 0; step <= Finished; ++step)
                    for (CameraPath path : {CameraPath::Network, CameraPath::Local}) {
                        const Correction c = correctionStep(stats, path, step, table);
                        if (c.finishStep)
                            continue;
                        // One value of one projector of the run, moved by 1 or 3 toward the band.
                        FUZZ_CHECK(c.projector >= 0 && c.projector < projectors && c.entry == step);
                        // The correction carries the new value, not the change, so the old one is
                        // needed: 90 to 93 is a delta of 3, allowed only if 90 is under
                        // RaiseBelow.
                        const int before = table[c.projector][c.entry][c.valueIndex];
                        const int delta = c.value - before;
                        FUZZ_CHECK(delta == 1 || delta == 3 || delta == -1 || delta == -3);
                        FUZZ_CHECK(delta < 0 ? before > LowerAbove : before < RaiseBelow);
                    }
            }
        } else if (r.kind == ControlReply::Points) {
            PointsInput in;
            in.roi = QPolygon(QVector<QPoint>{QPoint(0, 0), QPoint(500, 0), QPoint(500, 500), QPoint(0, 500)});
            // An odd projector count gives 4 and an even one 0, while the polygon keeps its four
            // corners.
            in.roiPointCount = (projectors % 2) * 4;
            const PointsResult p = parsePoints(r.parts, in);
            FUZZ_CHECK(p.judge.isEmpty() || p.judge.size() == 6);
            FUZZ_CHECK(p.judge.isEmpty() == p.rows.isEmpty());
            if (p.refused)
                FUZZ_CHECK(p.judge.isEmpty());
            for (const auto &row : p.rows) {
                FUZZ_CHECK(row.size() == 3);
                // The three points of a row must run left to right; equal x is accepted.
                FUZZ_CHECK(row[0].x() <= row[1].x() && row[1].x() <= row[2].x());
            }
        }
    }
    return 0;
}
