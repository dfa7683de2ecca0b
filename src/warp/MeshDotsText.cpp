#include "warp/MeshDotsText.h"

namespace MeshDotsText {

namespace {

// One section: every row with as many points as the first row has (missing
// points of a shorter row count as (0, 0)).
QString section(const QString &title, const Table &table)
{
    const int columns = table.isEmpty() ? 0 : table.first().size();
    QString s = QStringLiteral("%1: %2 x %3\n").arg(title).arg(table.size()).arg(columns);
    s += QStringLiteral("-- START --\n");
    for (int r = 0; r < table.size(); ++r)
        for (int c = 0; c < columns; ++c) {
            const QPointF p = table[r].value(c);
            s += QStringLiteral("R = %1, C = %2: x = %3, y = %4\n")
                     .arg(r)
                     .arg(c)
                     .arg(double(float(p.x())), 0, 'f', 6)
                     .arg(double(float(p.y())), 0, 'f', 6);
        }
    s += QStringLiteral("-- END --");
    return s;
}

} // namespace

QString text(const Table &controlPoints, const Table &dctNodes, const Table &meshDots)
{
    QString s;
    if (!controlPoints.isEmpty())
        s += section(QStringLiteral("DCT control nodes"), controlPoints);
    if (dctNodes.size() == 33 && !dctNodes.first().isEmpty())
        s += section(QStringLiteral("DCT 33x33 nodes"), dctNodes);
    s += section(QStringLiteral("DCT mesh dots"), meshDots);
    return s;
}

} // namespace MeshDotsText
