/*
 * Moves a custom warp between the editor's tables and files: the projector's warp text, the XML
 * mesh files and the project file. Writing recomputes the tables from the grid, checks that the
 * projector can hold them and only then produces the text; reading goes through
 * loadWarpFromTextLines or, for the older mesh layout, through placed corrections. The head, data
 * and coordinate texts kept from the last warp written or read are what the XML and project savers
 * store, so a warp has to be generated or loaded before saving has anything to store. Dialogs,
 * messages and grid commands go through the host, and a refused file is meant to leave the
 * editor's warp in place.
 */
#include "customwarp/CustomWarpFiles.h"

#include <algorithm>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QVector4D>

#include "common/globals.h"
#include "project/Project.h"
#include "warp/MeshDotsText.h"
#include "warp/SurfaceMeshXml.h"
#include "warp/WarpText.h"
#include "warp/mesh/MeshGrid.h"
#include "warp/mesh/MeshModel.h"

namespace {

QDebug log()
{
    return qDebug().noquote() << "[CustomWarpItem]";
}

// The flagged nodes of a node bitmap as (row, column) lists, one list per
// row that has any; empty unless they form a square grid of 2 or more.
QVector<QVector<QPair<int, int>>> controlNodeIndex(const QVector<QVector<bool>> &state)
{
    QVector<QVector<QPair<int, int>>> index;
    for (int i = 0; i < state.size(); ++i) {
        QVector<QPair<int, int>> row;
        for (int j = 0; j < state[i].size(); ++j)
            if (state[i][j])
                row.append(qMakePair(i, j));
        if (!row.isEmpty())
            index.append(row);
    }
    // Three lists of three nodes pass as a 3 x 3 grid; three lists of which one has four nodes
    // give an empty result. loadWarpFromTextLines takes an empty result as a reason to refuse the
    // text.
    if (index.size() < 2)
        return {};
    for (const auto &row : qAsConst(index))
        if (row.size() != index.size())
            return {};
    return index;
}

// The first cell of the panel whose source lies further outside the panel
// than the table computation ever puts it (12 node pitches), as a reason;
// empty when there is none.
QString cellOutsideClamp(const QVector<QVector<QPointF>> &rows, const CustomWarpData &d)
{
    // At pitch 16 the margin is 192 pixels, so on a panel 1920 wide x may run from -192 to 2112.
    // The loops include PM_YMAX and PM_XMAX themselves, so the caller must first make sure that
    // the table has one more row and column than those values.
    const double margin = 12.0 * d.mPixelPitch;
    for (int r = 0; r <= d.PM_YMAX; ++r)
        for (int c = 0; c <= d.PM_XMAX; ++c) {
            const QPointF p = rows[r][c];
            if (p.x() < -margin || p.x() > d.PM_PHW + margin || p.y() < -margin || p.y() > d.PM_PVW + margin)
                return QStringLiteral("table cell (%1, %2) holds (%3, %4), outside the panel's range")
                    .arg(c)
                    .arg(r)
                    .arg(p.x())
                    .arg(p.y());
        }
    return QString();
}

// Control points as the user counts them: "row 1, column 2; row 2, column 2".
QString pointList(const QList<QPoint> &points)
{
    QStringList out;
    for (const QPoint &p : points)
        out << CustomWarpFiles::tr("row %1, column %2").arg(p.y() + 1).arg(p.x() + 1);
    return out.join(QStringLiteral("; "));
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an earlier file as it was. The error text is fetched before cancelWriting() so
    // that it still tells the original cause.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        *error = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

QString sameFileKey(const QString &path)
{
    // The canonical path resolves links and dot segments, so two spellings of one file give the
    // same key. It is empty for a file that does not exist yet, and then the absolute path serves
    // as the key.
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? fi.absoluteFilePath() : canonical;
}

} // namespace

CustomWarpFiles::CustomWarpFiles(CustomWarpData &data, CustomWarpFileHost &host, MeshGrid *grid,
                                 const MeshModel *model, QSettings *settings, QObject *parent)
    : QObject(parent), mData(data), mHost(host), mGrid(grid), mModel(model), mSettings(settings)
{
    // Settings handed in stay the caller's and must outlive this object. Without them a QSettings
    // of its own is created, and mSettings points to it in either case, so the other methods need
    // no distinction.
    if (!mSettings) {
        mOwnSettings = std::make_unique<QSettings>();
        mSettings = mOwnSettings.get();
    }
}

CustomWarpFiles::~CustomWarpFiles() = default;

QString CustomWarpFiles::rememberedPath() const
{
    return mSettings->value(settingsKey()).toString();
}

void CustomWarpFiles::rememberPath(const QString &fileName)
{
    mSettings->setValue(settingsKey(), QFileInfo(fileName).absoluteFilePath());
}

void CustomWarpFiles::setCurrentFile(const QString &fileName)
{
    mCurrentFile = fileName;
    mHost.currentFileChanged(fileName);
}

// ---------------------------------------------------------------------------
// The projector warp text

bool CustomWarpFiles::onAutoGenerateWarpFile(const QString &fileName, char num)
{
    // Works in a fixed order: check that there is a warp, check that the file can be opened,
    // recompute the tables, check the result, then write. The checks that depend on the tables
    // come after runTestGrid because they judge the tables it has just built.
    const int type = mData.mDCT_Type;
    const bool raw = type >= 2 && type <= 4;
    log() << (raw ? QStringLiteral("generateWarpDCT%1File_1 name= ").arg(type) : QStringLiteral("generateWarpFile_1 name= "))
          << fileName;
    // An editor that shows no grid holds no warp: a file made from it would
    // be a warp the user never saw (the flat one of the grid size).
    if (!mData.holdsWarp()) {
        log() << "the editor holds no warp; nothing written";
        mHost.reportWarpError(tr("The editor of %1 shows no warp: no warp was made, nothing was sent to the "
                                 "projector. Open or reset the warp first.")
                                  .arg(mData.mProjIP));
        return false;
    }
    if (type == 2 || type == 3)
        mHost.refreshMesh();
    // Has to be read before the probe, since opening for writing creates a missing file. The
    // refusals below use it to remove only an empty file the probe made, not a warp that was there
    // before.
    const bool existed = QFileInfo::exists(fileName);
    QFile probe(fileName);
    // Append mode tests for write access without cutting off the contents of an existing file. A
    // path that cannot be written is thus reported before the editor's tables are touched.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        log() << "open file for write fail.";
        mHost.reportWarpError(tr("The warp file could not be written: %1 (%2)").arg(fileName, probe.errorString()));
        return false;
    }
    probe.close();

    // The projector knows seven grid sizes; any other grid becomes the
    // 3 x 3 grid its table is computed from (editor, projector and node
    // block alike), so that the file names the grid its table comes from.
    const int n = gridCodeOfSize(mData.mMeshColumns, 33) != 0 ? mData.mMeshColumns : 3;
    applySceneUpdate(mData.runTestGrid(n));
    // A 4 x 4 grid has no code and becomes 3 x 3; 5 columns by 3 rows becomes 5 x 5, because n
    // follows the columns. The host gets the command only when the size differs from what the
    // editor holds.
    if (n != mData.mMeshColumns || n != mData.mMeshRows)
        mHost.setGridSizeAndCommand(n, n);

    // A table that could not be computed would contradict the node block
    // beside it: nothing is written, and the user learns which points to move.
    if (mData.computationFailed()) {
        if (!existed)
            QFile::remove(fileName);
        const QString points = pointList(mData.pointsToMove());
        log() << "the warp table cannot be computed; points:" << points;
        mHost.reportWarpError(tr("The warp cannot be computed: rows or columns of the grid cross or touch. Move "
                                 "the control points at %1 (counted from the top left) so that they no longer "
                                 "do; the warp was not written.")
                                  .arg(points));
        return false;
    }

    // A node beyond what the projector's coordinates hold would make a file
    // that neither the projector nor this editor can read back.
    const CustomWarpData::NodeOutside outside = CustomWarpData::firstNodeOutside(mData.mDctNodes);
    // Reached only after the computation has succeeded, so the node table belongs to the current
    // control points. The message names the control points around the node because those are what
    // the user can move, not the node itself.
    if (outside.found) {
        if (!existed)
            QFile::remove(fileName);
        const QString points = pointList(mData.pointsAroundNode(outside.row, outside.column));
        log() << "the warp reaches beyond the projector's range: node" << outside.row << outside.column << "at"
              << outside.at << "; points:" << points;
        mHost.reportWarpError(tr("The warp cannot be written: it reaches (%1, %2), beyond the range the projector "
                                 "can hold. Move the control points at %3 (counted from the top left) back toward "
                                 "the panel; the warp was not written.")
                                  .arg(outside.at.x(), 0, 'f', 1)
                                  .arg(outside.at.y(), 0, 'f', 1)
                                  .arg(points));
        return false;
    }

    WarpText::Source src;
    src.slot = num;
    src.dctType = type;
    src.dctVersion = mData.mDctVersion;
    src.gridSize = n;
    // The source takes the addresses of the record's tables, not copies, so the record must not be
    // rebuilt between here and generate().
    src.x = &mData.gridRecord().xTable;
    src.y = &mData.gridRecord().yTable;
    const QVector<int> positions = gridNodePositions(n);
    src.nodeState = QVector<QVector<bool>>(WarpText::nodeSize, QVector<bool>(WarpText::nodeSize, false));
    // The flags mark where the control nodes sit in the 33 x 33 table: n = 3 gives positions 0, 16
    // and 32 and so nine flags. On import the same flags tell which nodes become control points
    // again.
    for (int r : positions)
        for (int c : positions)
            src.nodeState[r][c] = true;
    src.nodes = mData.mDctNodes;
    const WarpText::Texts texts = WarpText::generate(src);
    QString error;
    if (!writeBytes(fileName, WarpText::warpFileBytes(texts.joined()), &error)) {
        log() << "open file for write fail." << error;
        mHost.reportWarpError(tr("The warp file could not be written: %1 (%2)").arg(fileName, error));
        return false;
    }
    // Kept only once the file has been written. saveFile and saveToProjectFile store these texts,
    // so after a failed write they still hold the previous warp.
    mDctHeadText = texts.head;
    mDctDataText = texts.data;
    mCoordinateText = texts.coordinate;
    return true;
}

void CustomWarpFiles::onGenerateWarpFile(char num)
{
    // An empty name means that no file was chosen, and nothing is generated.
    const QString name = mHost.askSaveFileName(tr("Save Warp file"), rememberedPath(),
                                               tr("Warp files (*.%1)").arg(QStringLiteral("txt")));
    if (!name.isEmpty())
        onAutoGenerateWarpFile(name, num);
}

bool CustomWarpFiles::loadWarpFromTextLines()
{
    // Parses mWarpTextLines, then sets type, pitch and panel on trial, because the checks need
    // them. If a check fails the saved values go back; the texts, tables and control points are
    // replaced only after the last check has passed. Callers therefore have to fill mWarpTextLines
    // first and can rely on the result to tell whether the warp was taken.
    log() << "Total lines = " << mWarpTextLines.size();
    const WarpText::Import im = WarpText::loadWarpFromTextLines(mWarpTextLines, mData.mDCT_Type);
    // The precise reason goes to the log, while the user gets one common message for an invalid
    // file. It returns false so that a refusal and the exit fit in one statement.
    auto refuse = [this](const QString &why) {
        log() << "loadWarpFromTextLines() -" << why;
        mHost.reportWarpError(WarpText::invalidFileMessage());
        return false;
    };
    if (!im.ok) {
        if (mWarpTextLines.isEmpty() || !mWarpTextLines.first().startsWith(QLatin1String("CWF")))
            return refuse(QStringLiteral("Wrong file format"));
        return refuse(im.error);
    }
    log() << "HEADER = " << im.header;
    const auto index = im.hasNodes ? controlNodeIndex(im.nodeState) : QVector<QVector<QPair<int, int>>>();
    if (im.hasNodes && index.isEmpty())
        return refuse(QStringLiteral("the node bitmap is not a square grid"));

    // Type, pitch and panel of the text; put back when the table does not
    // cover that panel.
    const int oldType = mData.mDCT_Type, oldPitch = mData.mPixelPitch, oldFormat = mData.mDataFormat;
    const QSize oldResolution = mData.mResolution;
    const int oldPhw = mData.PM_PHW, oldPvw = mData.PM_PVW, oldXmax = mData.PM_XMAX, oldYmax = mData.PM_YMAX;
    mData.mDCT_Type = im.dctType;
    mData.mPixelPitch = CustomWarpData::pitchOfDctType(im.dctType);
    mData.mDataFormat = CustomWarpData::isWideDataFormat(im.dctType) ? 1 : 0;
    mHost.updateNativeResolution();
    const int rows = im.rows.size();
    const int cols = rows > 0 ? im.rows.first().size() : 0;
    // For this type the panel is derived from the table itself: 81 columns and 51 rows give
    // PM_XMAX = 80 and PM_YMAX = 50, which at pitch 24 is 1920 x 1200 pixels.
    if (im.dctType == 2) {
        mData.PM_XMAX = cols - 1;
        mData.PM_YMAX = rows - 1;
        mData.PM_PHW = mData.PM_XMAX * mData.mPixelPitch;
        mData.PM_PVW = mData.PM_YMAX * mData.mPixelPitch;
    }
    // A warp written for the editor's own panel (a 1920 x 1080 projector on
    // a 1920 x 1200 engine) is read back on that panel, not the engine's.
    if (im.dctType != 2 && (rows <= mData.PM_YMAX || cols <= mData.PM_XMAX) && mData.mPixelPitch == oldPitch
        && oldXmax >= 1 && oldYmax >= 1 && rows > oldYmax && cols > oldXmax) {
        mData.mResolution = oldResolution;
        mData.PM_PHW = oldPhw;
        mData.PM_PVW = oldPvw;
        mData.PM_XMAX = oldXmax;
        mData.PM_YMAX = oldYmax;
    }
    log() << "mDCT_Type = " << mData.mDCT_Type << ", PM_XMAX = " << mData.PM_XMAX << ", PM_YMAX = " << mData.PM_YMAX;
    // Cells run from 0 to PM_XMAX and PM_YMAX inclusive, so the table needs at least one more
    // column and row than those values. The upper limits keep the later reads within the 136 x 80
    // converted table.
    const bool covers = mData.PM_XMAX >= 1 && mData.PM_YMAX >= 1 && rows > mData.PM_YMAX && cols > mData.PM_XMAX
                        && mData.PM_XMAX < CustomWarpData::outColumns && mData.PM_YMAX < CustomWarpData::outRows;
    // Evaluated only for a covering table, because cellOutsideClamp indexes up to the last panel
    // cell without checking sizes.
    QString outside = covers ? cellOutsideClamp(im.rows, mData) : QString();
    // The control points are the node block's nodes at the grid's places;
    // the node table drawn through them again must stay where the projector's
    // coordinates reach, or the editor could not write the warp back.
    QVector<QVector<QPointF>> points;
    // Without a node block the index is empty and so are the points, which later leaves the editor
    // without control points.
    for (const auto &row : index) {
        QVector<QPointF> line;
        for (const auto &rc : row)
            line.append(im.nodes[rc.first][rc.second]);
        points.append(line);
    }
    // Runs only when the earlier checks found nothing, so the reason given is the first one met.
    // The node table is worked out apart from the editor's own, which must not change before the
    // text is accepted.
    if (covers && outside.isEmpty() && im.hasNodes) {
        const CustomWarpData::NodeOutside beyond =
            CustomWarpData::firstNodeOutside(mData.nodeTableFor(points, mData.PM_PHW, mData.PM_PVW));
        if (beyond.found)
            outside = QStringLiteral("the grid through the control nodes reaches (%1, %2) at node (%3, %4), "
                                     "beyond the projector's range")
                          .arg(beyond.at.x())
                          .arg(beyond.at.y())
                          .arg(beyond.row)
                          .arg(beyond.column);
    }
    if (!covers || !outside.isEmpty()) {
        // Undoes the trial settings from above. Anything newly changed between the saved copies
        // and this point has to be restored here as well, or a refused text would leave a mix of
        // two warps.
        mData.mDCT_Type = oldType;
        mData.mPixelPitch = oldPitch;
        mData.mDataFormat = oldFormat;
        mData.mResolution = oldResolution;
        mData.PM_PHW = oldPhw;
        mData.PM_PVW = oldPvw;
        mData.PM_XMAX = oldXmax;
        mData.PM_YMAX = oldYmax;
        return refuse(covers ? outside
                             : QStringLiteral("the table of %1 x %2 points does not cover the panel").arg(cols).arg(rows));
    }

    mDctHeadText = im.header;
    mDctDataText = im.dataText;
    mCoordinateText = im.coordinateText;
    mTotalPoints = im.totalPoints;
    // Either sign is enough: a '1' as the twelfth character of the header, or more than 80 lines
    // of text. The length test in front keeps at(11) from reading past a short header.
    mIsCoordinateExist = (im.header.size() >= 12 && im.header.at(11) == QLatin1Char('1')) || mWarpTextLines.size() > 80;
    mDCTData = im.rows;
    mTotalRows = rows;
    mTotalCols = cols;
    log() << "mTotalRows = " << mTotalRows << ", mTotalCols = " << mTotalCols;

    // Cleared first so that a text without a node block does not keep the nodes of the previous
    // warp beside its own table.
    mData.mNodeState.clear();
    mData.mDctNodes.clear();
    if (im.hasNodes) {
        // The text stores a code, the editor a size: code 3 becomes 5. The non-zero mode also
        // makes the next runTestGrid sample these nodes instead of laying out an even grid.
        mData.warpGridMode = gridSizeOfCode(im.gridCode);
        mData.mNodeState = im.nodeState;
        mData.mDctNodes = im.nodes;
        log() << "warpGridMode = " << im.gridCode << ", chkSum = " << QString::number(im.nodeCheck, 16);
    }

    for (int r = 0; r <= mData.PM_YMAX; ++r)
        for (int c = 0; c <= mData.PM_XMAX; ++c) {
            // The working tables are stored column by column with 160 places each, so column 2,
            // row 3 lies at 2 * 160 + 3 = 323. They have to be filled before tcvin2out, whose
            // converted result is read back just below.
            mData.mWorkX[size_t(c) * CustomWarpData::workRows + r] = float(mDCTData[r][c].x());
            mData.mWorkY[size_t(c) * CustomWarpData::workRows + r] = float(mDCTData[r][c].y());
        }
    mData.tcvin2out(true);
    mInvDCTData.clear();
    for (int r = 0; r <= mData.PM_YMAX; ++r) {
        QVector<QPointF> row;
        for (int c = 0; c <= mData.PM_XMAX; ++c)
            row.append(QPointF(mData.outX(c, r), mData.outY(c, r)));
        mInvDCTData.append(row);
    }
    mData.checkDPxyValid();
    mData.mMinVShrinkRatio = mData.calcMinVShrinkRatioV();
    mData.mAvgVShrinkRatio = mData.calcAvgVShrinkRatio();

    // The points go in before buildDCTNodes, which interpolates the node table from them; the warp
    // table is computed from the nodes in turn, so the order of the two builds matters.
    mData.mControlPoints = points;
    mData.mControlNodeIndex = index;
    if (mIsCoordinateExist || im.hasNodes) {
        mData.buildDCTNodes();
        mData.buildWarpTable();
    }

    CustomWarpSceneUpdate u;
    u.rebuildWarpLayer = true;
    u.layerRows = mTotalRows;
    u.layerColumns = mTotalCols;
    u.fitView = true;
    applySceneUpdate(u);
    return true;
}

// Loads a text into the editor only: neither the remembered path nor the current file changes, and
// a refusal is reported by loadWarpFromTextLines itself.
void CustomWarpFiles::slotLoadWarpFile(const QString &filename)
{
    QFile f(filename);
    if (!f.open(QIODevice::ReadOnly)) {
        mHost.showMessage(CustomWarpFileHost::Box::Warning, tr("View warp file"), tr("Can not open custom warp file."));
        return;
    }
    mWarpTextLines = WarpText::splitLines(f.readAll());
    f.close();
    log() << "Read warp file = " << filename;
    loadWarpFromTextLines();
}

bool CustomWarpFiles::openCorrectionTextFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        log() << "open file for txt read fail.";
        mHost.showMessage(CustomWarpFileHost::Box::Critical, tr("Open correction file"), tr("Open file fail."));
        return false;
    }
    // Remembered as soon as the file opens, so the next dialog starts there even if the contents
    // are refused.
    rememberPath(fileName);
    const QStringList lines = WarpText::splitLines(f.readAll());
    f.close();

    // The node section is found wherever the text has it: on its own line
    // after the table check value, or on the check value's line.
    const WarpText::Import im = WarpText::loadWarpFromTextLines(lines, mData.mDCT_Type);
    if (!im.ok) {
        // Not a warp text the editor can hold: said, and nothing changes.
        log() << "openCorrectionTextFile -" << im.error;
        mHost.reportWarpError(WarpText::invalidFileMessage());
        return false;
    }
    const QString head = lines.value(0).trimmed();
    // A text with neither the header flag nor a node block ends here with true and the editor
    // unchanged. One that carries the flag but has no nodes returns false.
    const bool flagged = (head.size() > 11 && head.at(11) == QLatin1Char('1')) || im.hasNodes;
    if (!flagged)
        return true;
    if (!im.hasNodes)
        return false;

    const double w = mData.mResolution.width(), h = mData.mResolution.height();
    QString list;
    int entry = 0;
    for (int r = 0; r < WarpText::nodeSize; ++r)
        for (int c = 0; c < WarpText::nodeSize; ++c) {
            if (!im.nodeState[r][c])
                continue;
            auto frac = [](double v) { return qAbs(v) <= 0.00001 ? 0.0 : v; };
            const QPointF p = im.nodes[r][c];
            // Each entry gives the node's row and column and its shift from the even place as a
            // share of the panel. On a width of 1920, column 16 belongs at 960; a node at 969.6
            // yields 9.6 / 1920 = 0.005. Shares up to 0.00001 are shown as 0. The list goes only
            // to the log.
            list += QStringLiteral("(%1) %2, %3, %4, %5\n")
                        .arg(entry++)
                        .arg(r)
                        .arg(c)
                        .arg(frac((p.x() - w * c / 32.0) / w))
                        .arg(frac((p.y() - h * r / 32.0) / h));
        }
    log() << "Correction list =>\n" << list;

    // A text the import refuses leaves the editor as it was: no grid
    // command, and the file does not become the current one.
    mWarpTextLines = lines;
    log() << "Read warp file = " << fileName;
    if (!loadWarpFromTextLines())
        return false;
    // The grid command, the current file and the change notice follow 300 ms after this method has
    // returned true, so a caller cannot count on them yet. With this object as context the timer
    // is dropped if the object is destroyed, and the name is captured by value because the
    // reference may be gone by then. The suppress flag is lifted just for the one command.
    QTimer::singleShot(300, this, [this, fileName]() {
        mData.mSuppressGridCmd = false;
        mHost.setGridSizeAndCommand(mData.warpGridMode, mData.warpGridMode);
        mData.mSuppressGridCmd = true;
        setCurrentFile(fileName);
        mHost.warpParamChanged();
    });
    return true;
}

void CustomWarpFiles::slotExportMeshDots(const QString &filename)
{
    // Two class-wide switches choose among four tables: useDCT33x33Algo takes those computed from
    // the nodes, otherwise those of the last imported text, and invertDCT picks the warp table or
    // its converted counterpart. The imported ones are empty until a text has been loaded, which
    // is why emptiness is tested next.
    const QVector<QVector<QPointF>> &table =
        CustomWarpData::useDCT33x33Algo ? (CustomWarpData::invertDCT ? mData.mWarpTable : mData.mInvWarpTable)
                                        : (CustomWarpData::invertDCT ? mDCTData : mInvDCTData);
    if (table.isEmpty()) {
        log() << "dctValues empty";
        mHost.showMessage(CustomWarpFileHost::Box::Warning, tr("View warp file"), tr("DCT mesh dots empty."));
        return;
    }
    const QString text = MeshDotsText::text(mData.mControlPoints, mData.mDctNodes, table);
    QString error;
    if (!writeBytes(filename, WarpText::warpFileBytes(text), &error)) {
        log() << "open file for write fail." << error;
        mHost.showMessage(CustomWarpFileHost::Box::Warning, tr("View warp file"), tr("open file for write fail."));
    }
}

// ---------------------------------------------------------------------------
// SurfaceMesh files

bool CustomWarpFiles::saveFile(const QString &fileName, bool withDct)
{
    log() << "saveFile name= " << fileName;
    // Stores the texts of the last warp written or read, not the live control points; an edit
    // shows up here only after the warp has been generated again. The file becomes the current one
    // only if the write succeeds.
    SurfaceMeshXml::Mesh m;
    m.ip = mData.mProjIP;
    m.slot = mHost.warpSlot();
    m.dctType = mData.mDCT_Type;
    m.screenWidth = mData.mScreenWidth;
    m.screenHeight = mData.mScreenHeight;
    m.screenType = mData.mScreenType != ScreenType::Flat ? QStringLiteral("curve") : QStringLiteral("flat");
    m.rows = mData.mMeshRows;
    m.columns = mData.mMeshColumns;
    m.head = mDctHeadText;
    m.data = mDctDataText;
    m.coordinate = mCoordinateText;
    QString error;
    if (!writeBytes(fileName, SurfaceMeshXml::documentBytes(m, withDct), &error)) {
        log() << "open file for xml write fail." << error;
        return false;
    }
    log() << "Writing xml file done.";
    setCurrentFile(fileName);
    return true;
}

bool CustomWarpFiles::readXmlText(const QString &fileName, QString *text)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        log() << "open file for xml read fail.";
        mHost.showMessage(CustomWarpFileHost::Box::Critical, tr("Open correction file"), tr("Open file fail."));
        return false;
    }
    // The path is remembered before the contents are judged, so a file that turns out to be
    // invalid still sets the folder for the next dialog.
    rememberPath(fileName);
    // All of the file: a NUL byte does not end it here (the project store
    // reads past it too).
    const QByteArray bytes = f.readAll();
    *text = SurfaceMeshXml::cutAfterEndTag(QString::fromUtf8(bytes.constData(), bytes.size()),
                                           SurfaceMeshXml::endTagFor(fileName));
    return true;
}

bool CustomWarpFiles::reportParseError(const SurfaceMeshXml::ParseError &error, const char *reader,
                                       const QString &fileName)
{
    // Returns true when there was an error, and the message has then been shown. Both readers go
    // on to answer Absent in that case.
    if (!error.failed)
        return false;
    log() << QStringLiteral(" %1() - xml format error, fileName = ").arg(QLatin1String(reader)) << fileName;
    log() << error.message << "line" << error.line << "column" << error.column;
    mHost.reportWarpError(tr("Invalid file for custom warp project."));
    return true;
}

bool CustomWarpFiles::loadFile1(const QString &fileName)
{
    return readVersion2(fileName) == Load::Loaded;
}

// A grid the editor can hold: 2 to 33 rows and columns.
static bool editorGridSize(int rows, int columns)
{
    return rows >= 2 && rows <= 33 && columns >= 2 && columns <= 33;
}

// Absent means that the file gave nothing for this editor: it could not be read, its XML is
// broken, or it has no matching element. Refused means that there was an element but the editor
// cannot take it. openMeshFile depends on the difference, since only Absent lets it go on to the
// older layout or the identity warp.
CustomWarpFiles::Load CustomWarpFiles::readVersion2(const QString &fileName)
{
    log() << "loadFile1: fileName = " << fileName;
    QString text;
    if (!readXmlText(fileName, &text))
        return Load::Absent;
    const int slot = mHost.warpSlot();
    const SurfaceMeshXml::Version2 r =
        SurfaceMeshXml::readVersion2(text, mData.mProjIP, slot, mData.mDCT_Type, mData.mResolution);
    if (reportParseError(r.error, "loadFile1", fileName))
        return Load::Absent;
    // Set before the element is judged, because openMeshFile consults the version after an Absent
    // result to decide whether the older layout is worth trying.
    if (r.addressMatched)
        mMeshFileVersion = r.version;
    log() << "mMeshFileVersion = " << mMeshFileVersion << ", mDCT_Type = " << mData.mDCT_Type;
    if (!r.used)
        return Load::Absent;
    log() << "Screen Dimension = " << r.mesh.screenWidth << "x" << r.mesh.screenHeight;
    log() << "warpGrids: rows = " << r.mesh.rows << ", columns = " << r.mesh.columns;
    // From here on a file the editor cannot take is refused as a whole: the
    // editor keeps its warp, its grid and its current file.
    if (!editorGridSize(r.mesh.rows, r.mesh.columns)) {
        log() << "loadFile1: a grid of" << r.mesh.rows << "x" << r.mesh.columns << "is refused";
        mHost.reportWarpError(tr("Invalid file for custom warp project."));
        return Load::Refused;
    }

    QString head = r.mesh.head, data = r.mesh.data;
    // An element without a head is completed from the text received for this slot: the first line
    // becomes the head and the remaining lines the data.
    if (head.isEmpty()) {
        log() << "DCT_Head EMPTY";
        const QString path = CustomWarpData::receivedWarpPath(slot);
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            const QStringList lines = WarpText::splitLines(f.readAll());
            head = lines.value(0);
            data = lines.mid(1).join(QLatin1Char('\n'));
            // The element's own node section goes after the table; a node
            // section of the received text would stand twice.
            const WarpText::Import received = WarpText::loadWarpFromTextLines(lines, mData.mDCT_Type);
            if (!r.mesh.coordinate.isEmpty() && received.ok)
                data = received.dataText;
        } else {
            log() << "Can not open custom warp file." << path;
            data.clear();
        }
    }
    // The class-wide panel size is set for the load and put back after a refusal, as other editors
    // share it.
    const QSizeF panelBefore = CustomWarpData::mPrjResolution;
    CustomWarpData::mPrjResolution = QSizeF(mData.mResolution);
    mWarpTextLines = SurfaceMeshXml::warpTextLines(head.trimmed(), data.trimmed(), r.mesh.coordinate.trimmed());
    if (!loadWarpFromTextLines()) {
        CustomWarpData::mPrjResolution = panelBefore;
        return Load::Refused;
    }
    // The grid is the one of the node block when the text has one (its
    // control points are that grid), else the element's.
    const int n = mData.mControlPoints.isEmpty() ? 0 : mData.mControlPoints.size();
    mHost.setGridSizeAndCommand(n ? n : r.mesh.rows, n ? n : r.mesh.columns);
    setCurrentFile(fileName);
    mHost.warpParamChanged();
    return Load::Loaded;
}

bool CustomWarpFiles::parseVer1Data(const QString &fileName)
{
    return readVersion1(fileName) == Load::Loaded;
}

CustomWarpFiles::Load CustomWarpFiles::readVersion1(const QString &fileName)
{
    log() << "parseVer1Data: fileName = " << fileName;
    QString text;
    if (!readXmlText(fileName, &text))
        return Load::Absent;
    const SurfaceMeshXml::Version1 r =
        SurfaceMeshXml::readVersion1(text, mData.mProjIP, mHost.warpSlot(), mData.mResolution);
    if (reportParseError(r.error, "parseVer1Data", fileName))
        return Load::Absent;
    if (!r.used)
        return Load::Absent;
    log() << "Screen Dimension = " << r.width << "x" << r.height << ", warpGrids: rows = " << r.rows
          << ", columns = " << r.columns << ", corrections = " << r.corrections.size();
    if (!editorGridSize(r.rows, r.columns)) {
        log() << "parseVer1Data: a grid of" << r.rows << "x" << r.columns << "is refused";
        mHost.reportWarpError(tr("Invalid file for custom warp project."));
        return Load::Refused;
    }

    // Where the file puts the control points, worked out before the editor
    // changes: a warp the editor could not write back to the projector is
    // refused as a whole.
    const QVector<QVector<QPointF>> placed = placeVersion1(r);
    const QSize panel = mData.identityPanel();
    const CustomWarpData::NodeOutside outside =
        CustomWarpData::firstNodeOutside(mData.nodeTableFor(placed, panel.width(), panel.height()));
    if (outside.found) {
        log() << "parseVer1Data: the mesh reaches" << outside.at << "at node" << outside.row << outside.column
              << "beyond the projector's range; refused";
        mHost.reportWarpError(tr("The mesh file %1 moves the warp to (%2, %3), beyond the range the projector can "
                                 "hold; it was not opened.")
                                  .arg(QFileInfo(fileName).fileName())
                                  .arg(outside.at.x(), 0, 'f', 1)
                                  .arg(outside.at.y(), 0, 'f', 1));
        return Load::Refused;
    }

    if (mGrid)
        mGrid->setFromCorrectionList(r.rows, r.columns, r.corrections);
    // The order matters here: slotGenIdentityWarp sizes its grid by mMeshColumns, so the grid size
    // is set first. It also overwrites mControlPoints, so the placed points go in after it, and
    // both tables are then built again from them.
    mHost.setGridSizeAndCommand(r.rows, r.columns);
    setCurrentFile(fileName);
    applySceneUpdate(mData.slotGenIdentityWarp());
    mData.mControlPoints = placed;
    mData.buildDCTNodes();
    mData.buildWarpTable();
    // The warp layer was already rebuilt by the update from slotGenIdentityWarp, so this one only
    // fits the view and refreshes what is shown.
    CustomWarpSceneUpdate u;
    u.fitView = true;
    applySceneUpdate(u);
    return Load::Loaded;
}

QVector<QVector<QPointF>> CustomWarpFiles::placeVersion1(const SurfaceMeshXml::Version1 &r) const
{
    // The identity warp of the file's grid, and the lattice places of its
    // rows and columns as the mesh model lays them out.
    QVector<QVector<QPointF>> points = mData.identityControlPoints(r.columns);
    // Without a model there are no lattice positions to measure the corrections from, and the
    // identity points are returned as they are.
    if (!mModel)
        return points;
    // A separate model is set up with the file's grid size, so the editor's own model keeps its
    // grid while the positions are worked out.
    MeshModel lattice(ScreenType::Flat, mModel->screenWidth(), mModel->screenHeight(), nullptr);
    lattice.setScreenDimension(mModel->screenWidth(), mModel->screenHeight(), mModel->pitch(), mModel->dctFlag(),
                               mModel->dctType());
    lattice.setGridSize(r.columns, r.rows);
    const QVector<float> &columnPos = lattice.columnPositions();
    const QVector<float> &rowPos = lattice.rowPositions();
    for (const QVector4D &e : r.corrections) {
        // Entries outside the grid (or the model's positions) are skipped.
        if (!(e.x() >= 0.0f && e.x() < float(std::min(points.size(), rowPos.size())) && e.y() >= 0.0f
              && e.y() < float(std::min(points.size(), columnPos.size()))))
            continue;
        const int row = int(e.x()), col = int(e.y());
        if (col >= points[row].size())
            continue;
        // An entry holds row, column and the shift in x and y as shares of the file's width and
        // height. With a width of 1920 and a share of 0.01 the point moves 19.2 pixels to the
        // right of its lattice place.
        const double x = double(int(columnPos[col])) * lattice.latticeStepX() + r.width * double(e.z());
        const double y = double(int(rowPos[row])) * lattice.latticeStepY() + r.height * double(e.w());
        points[row][col] = QPointF(x, y);
    }
    return points;
}

void CustomWarpFiles::openMeshFile(const QString &fileName)
{
    const QFileInfo fi(fileName);
    // An empty name, as from a cancelled dialog, or a missing file is passed over without a
    // message, so callers need not test for either.
    if (fileName.isEmpty() || !fi.exists())
        return;
    const QString name = fi.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // The suffix decides the reader and is compared exactly: "txt" goes to the warp text reader,
    // anything else is read as XML.
    if (dot >= 0 && name.mid(dot + 1) == QLatin1String("txt")) {
        openCorrectionTextFile(fileName);
        return;
    }
    // A file without an element for this editor leaves the identity warp; a
    // refused one leaves the editor as it was.
    if (readVersion2(fileName) != Load::Absent)
        return;
    // The version test comes first, so version 1 is not tried once the version is known to be 2.0.
    // If readVersion1 does run and answers Refused or Loaded, the identity warp must not follow,
    // as it would overwrite what the editor holds.
    if (mMeshFileVersion == QLatin1String("2.0") || readVersion1(fileName) == Load::Absent)
        applySceneUpdate(mData.slotGenIdentityWarp());
}

// ---------------------------------------------------------------------------
// Open and save

void CustomWarpFiles::onFileNew()
{
    log() << "onFileNew";
    // Only the file name is cleared and the warp stays; the next onFileSave then asks for a name.
    setCurrentFile(QString());
}

void CustomWarpFiles::onFileOpen()
{
    log() << "onFileOpen";
    const QString filter = tr("Mesh files (*.%1 *.%2)").arg(QStringLiteral("xml"), QStringLiteral("bdk"));
    const QString name = mHost.askOpenFileName(tr("Open Mesh file"), rememberedPath(), filter);
    log() << "Open File name = " << name;
    openMeshFile(name);
}

void CustomWarpFiles::onFileOpen1(const QString &fileName)
{
    log() << "onFileOpen1: fileName = " << fileName << ", mMeshFileVersion = " << mMeshFileVersion;
    openMeshFile(fileName);
}

void CustomWarpFiles::onFileAutoOpen(const QString &fileName)
{
    log() << "onFileAutoOpen: fileName = " << fileName << ", mMeshFileVersion = " << mMeshFileVersion;
    openMeshFile(fileName);
}

void CustomWarpFiles::openFromProject()
{
    // With the slot off there is no warp memory whose element could be looked up in the project.
    if (mHost.warpSlot() != CustomWarp::SlotOff)
        onFileAutoOpen(projectFile);
}

bool CustomWarpFiles::saveToProjectFile(const QString &fileName)
{
    SurfaceMeshInfo info;
    info.ip = mData.mProjIP;
    info.slot = mHost.warpSlot();
    info.dctType = mData.mDCT_Type;
    info.rows = mData.mMeshRows;
    info.columns = mData.mMeshColumns;
    info.width = mData.mResolution.width();
    info.height = mData.mResolution.height();
    info.type = mData.mScreenType != ScreenType::Flat ? QStringLiteral("curve") : QStringLiteral("flat");
    // These are the texts of the last warp written or read, so control points moved since then are
    // not in the project until the warp is generated again.
    info.dctHead = mDctHeadText.trimmed();
    info.dctData = mDctDataText.trimmed();
    info.coordinate = mCoordinateText.trimmed();
    // The element goes into the file that was named: the current project, or
    // a project file of its own.
    const bool current = !projectFile.isEmpty() && sameFileKey(fileName) == sameFileKey(projectFile);
    const bool ok = current ? Project::saveSurfaceMesh(info) : Project::saveSurfaceMeshIn(fileName, info);
    if (!ok) {
        const QString why = Project::lastError();
        log() << "saveToProjectFile failed:" << fileName << why;
        // A change the project file could not take is kept, and the window
        // says so once; no box at each edit.
        if (current && Project::lastWriteKept())
            return false;
        mHost.showMessage(CustomWarpFileHost::Box::Critical, tr("Save"),
                          tr("The warp project could not be saved as file:") + QLatin1Char('\n') + fileName
                              + (why.isEmpty() ? QString() : QLatin1Char('\n') + why));
        return false;
    }
    rememberPath(fileName);
    setCurrentFile(fileName);
    return true;
}

bool CustomWarpFiles::onFileAutoSaveAs(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    QString name = fileName;
    // The name "a" becomes "a.bdk" and "a.xml" becomes "a.xml.bdk"; an ending already present is
    // not doubled.
    if (!name.endsWith(QLatin1String("bdk")))
        name += QStringLiteral(".bdk");
    return saveToProjectFile(name);
}

bool CustomWarpFiles::saveToProject()
{
    if (mHost.warpSlot() == CustomWarp::SlotOff)
        return false;
    // An editor that has neither made nor taken a warp holds none (a view
    // rebuilt before its projector's warp was stored, say): it never puts an
    // empty mesh in place of the one the project keeps.
    if (mDctDataText.trimmed().isEmpty()) {
        log() << "saveToProject: no warp made or taken for" << mData.mProjIP << "- the project is left as it is";
        return false;
    }
    return onFileAutoSaveAs(projectFile);
}

bool CustomWarpFiles::onFileSave()
{
    log() << "onFileSave";
    // Without a current file, as after onFileNew, saving turns into saving under a chosen name.
    if (mCurrentFile.isEmpty())
        return onFileSaveAs();
    if (!saveToProjectFile(mCurrentFile))
        return false;
    mHost.confirmSaved(tr("The warp project is saved as file:"), mCurrentFile);
    return true;
}

bool CustomWarpFiles::onFileSaveAs()
{
    log() << "onFileSaveAs";
    QString name = mHost.askSaveFileName(tr("Save Mesh file"), rememberedPath(),
                                         tr("Mesh files (*.%1)").arg(QStringLiteral("bdk")));
    if (name.isEmpty())
        return false;
    if (!name.endsWith(QLatin1String("bdk")))
        name += QStringLiteral(".bdk");
    if (!saveToProjectFile(name))
        return false;
    mHost.confirmSaved(tr("The warp project is saved as file:"), name);
    return true;
}

bool CustomWarpFiles::onMeshFileSaveAs()
{
    log() << "onFileSaveAs";
    const QString remembered = rememberedPath();
    // The dialog starts in the remembered folder with the projector's address as the suggested
    // name. Without a slash in the remembered path the folder part is empty and the suggestion
    // begins with "/".
    const int slash = remembered.lastIndexOf(QLatin1Char('/'));
    const QString start = (slash < 0 ? QString() : remembered.left(slash)) + QLatin1Char('/') + mData.mProjIP;
    QString name =
        mHost.askSaveFileName(tr("Save Mesh file"), start, tr("Mesh files (*.%1)").arg(QStringLiteral("xml")));
    if (name.isEmpty())
        return false;
    if (!name.endsWith(QLatin1String("xml")))
        name += QStringLiteral(".xml");
    if (!saveFile(name, true))
        return false;
    mHost.confirmSaved(tr("The mesh is saved as file:"), name);
    return true;
}

bool CustomWarpFiles::writeTextFile(const QString &path, const QString &text)
{
    // Writes straight into the target, unlike writeBytes: the old contents are gone once the file
    // is open, and a failed write can leave a partial file.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << "Cannot open file for writing:" << f.errorString();
        return false;
    }
    const QByteArray bytes = WarpText::warpFileBytes(text);
    const bool ok = f.write(bytes) == bytes.size();
    f.close();
    // The error is read after close() because QFile buffers its output, and a full disk may show
    // only when the buffer is flushed there.
    return ok && f.error() == QFileDevice::NoError;
}
