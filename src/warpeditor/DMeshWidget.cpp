#include "DMeshWidget.h"

#include "catalogue/cataloguelabels.h"
#include "warp/PanelFit.h"
#include "warp/WarpModel.h"
#include "widgets/ThemeColors.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

DMeshWidget::DMeshWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("vLayout1"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameBorder"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture is painted by the widget below the frame: the frame must
    // not take a background from the application's style sheet.
    frame->setStyleSheet(QStringLiteral("#frameBorder { background: transparent; }"));
    layout->addWidget(frame);
    rebuildBaseGrid();
    std::memcpy(mWarpedX, mBaseX, sizeof mBaseX);
    std::memcpy(mWarpedY, mBaseY, sizeof mBaseY);
}

void DMeshWidget::setPanelGeometry(int width, int height, int pitch)
{
    if (width <= 0 || height <= 0 || pitch <= 0)
        return;
    if (width == mPanelWidth && height == mPanelHeight && pitch == mPitch)
        return;
    mPanelWidth = width;
    mPanelHeight = height;
    mPitch = pitch;
    mNodeCols = qMin(width / pitch, int(MaxCols));
    mNodeRows = qMin(height / pitch, int(MaxRows));
    // The grid spans the new panel at once; a warp built for the old panel
    // does not fit it and shows again only with the next model.
    rebuildBaseGrid();
    std::memcpy(mWarpedX, mBaseX, sizeof mBaseX);
    std::memcpy(mWarpedY, mBaseY, sizeof mBaseY);
    update();
}

void DMeshWidget::rebuildBaseGrid()
{
    const int cols = qMax(1, mNodeCols);
    const int rows = qMax(1, mNodeRows);
    for (int c = 0; c <= mNodeCols; ++c) {
        for (int r = 0; r <= mNodeRows; ++r) {
            mBaseX[c][r] = float((c * mPanelWidth) / cols);
            mBaseY[c][r] = float((r * mPanelHeight) / rows);
        }
    }
}

void DMeshWidget::setWarpModel(WarpModel *model)
{
    mWarpModel = model;
    rebuildBaseGrid();
    std::memcpy(mWarpedX, mBaseX, sizeof mBaseX);
    std::memcpy(mWarpedY, mBaseY, sizeof mBaseY);
    // A model built for another panel than this preview's says nothing
    // about this panel: the plain grid stays until the panel's own model.
    if (model && model->panelWidth() == mPanelWidth && model->panelHeight() == mPanelHeight
        && model->pitch() == mPitch) {
        for (int c = 0; c <= mNodeCols; ++c) {
            for (int r = 0; r <= mNodeRows; ++r) {
                const QPointF p = warpedPosition(*model, mBaseX[c][r], mBaseY[c][r]);
                mWarpedX[c][r] = float(p.x());
                mWarpedY[c][r] = float(p.y());
            }
        }
    }
    update();
}

QPointF DMeshWidget::warpedPosition(const WarpModel &model, float x, float y)
{
    // The model's nodes are where the panel's points at whole multiples of
    // its pitch go. A point between them goes where its cell's corners take
    // it (bilinear; the last cell of a panel that is no whole number of
    // cells high or wide carried on beyond its far nodes), so that a model
    // that leaves the panel as it is draws the plain grid exactly.
    const int cols = qMin(model.nodeCols(), WarpModel::TableCols - 1);
    const int rows = qMin(model.nodeRows(), WarpModel::TableRows - 1);
    const float pitch = float(model.pitch());
    const QPointF marker = model.invalidMarker();
    const WarpModel::NodeTable &nodes = model.warpNodes();
    const float sx = x / pitch;
    const float sy = y / pitch;
    if (cols < 1 || rows < 1 || pitch <= 0.0f)
        return QPointF(x, y);
    const int c0 = qBound(0, int(std::floor(sx)), cols - 1);
    const int r0 = qBound(0, int(std::floor(sy)), rows - 1);
    const double fx = double(sx) - c0;
    const double fy = double(sy) - r0;
    const QPointF nearest = nodes[qBound(0, int(std::lround(sx)), cols)][qBound(0, int(std::lround(sy)), rows)];
    if (fx == 0.0 && fy == 0.0)
        return nodes[c0][r0];
    const QPointF p00 = nodes[c0][r0], p10 = nodes[c0 + 1][r0], p01 = nodes[c0][r0 + 1], p11 = nodes[c0 + 1][r0 + 1];
    // A corner without a source position: the nearest node as it is.
    if (p00 == marker || p10 == marker || p01 == marker || p11 == marker)
        return nearest;
    return p00 * ((1.0 - fx) * (1.0 - fy)) + p10 * (fx * (1.0 - fy)) + p01 * ((1.0 - fx) * fy) + p11 * (fx * fy);
}

void DMeshWidget::setBlanking(int top, int bottom, int left, int right)
{
    mBlankTop = top;
    mBlankBottom = bottom;
    mBlankLeft = left;
    mBlankRight = right;
}

void DMeshWidget::slotChangeTheme(int theme)
{
    mTheme = theme;
}

QPointF DMeshWidget::warpedNode(int col, int row) const
{
    return QPointF(mWarpedX[col][row], mWarpedY[col][row]);
}

QPointF DMeshWidget::baseNode(int col, int row) const
{
    return QPointF(mBaseX[col][row], mBaseY[col][row]);
}

DMeshWidget::Bands DMeshWidget::blankingBands(int width, int height, int pitch, int cols, int rows, int top,
                                              int bottom, int left, int right)
{
    Bands b;
    if (pitch <= 0)
        return b;
    top = qBound(0, top, height);
    bottom = qBound(0, bottom, height);
    left = qBound(0, left, width);
    right = qBound(0, right, width);
    // Whole cells on every side: an amount below one pitch draws no band.
    Q_UNUSED(width);
    Q_UNUSED(height);
    b.topRow = qMin(top / pitch, rows);
    b.bottomRow = qMax(0, rows - bottom / pitch);
    b.leftCol = qMin(left / pitch, cols);
    b.rightCol = qMax(0, cols - right / pitch);
    return b;
}

DMeshWidget::Bands DMeshWidget::bands() const
{
    return blankingBands(mPanelWidth, mPanelHeight, mPitch, mNodeCols, mNodeRows, mBlankTop, mBlankBottom,
                         mBlankLeft, mBlankRight);
}

DMeshWidget::Fit DMeshWidget::fit(int w, int h, int marginX, int marginY, int panelWidth, int panelHeight)
{
    Fit f;
    const std::optional<PanelFit> fit =
        fitPanel(QSizeF(w, h), QSize(panelWidth, panelHeight), marginX, marginY, FitArithmetic::Double);
    if (!fit)
        return f;
    f.offsetX = fit->offsetX;
    f.offsetY = fit->offsetY;
    f.scaleX = float(fit->scaleX);
    f.scaleY = float(fit->scaleY);
    return f;
}

QColor DMeshWidget::themeColour() const
{
    return ThemeColors::background(mTheme);
}

QColor DMeshWidget::imageColour() const
{
    return ThemeColors::panelPicture(mTheme);
}

QColor DMeshWidget::lineColour() const
{
    return mTheme == 0 ? QColor(202, 202, 202) : QColor(80, 80, 80);
}

QColor DMeshWidget::captionColour() const
{
    return mTheme == 0 ? QColor(QStringLiteral("#E6E6E6")) : QColor(QStringLiteral("#3A3A3A"));
}

namespace {
// The caption: its room beside the cell's edges, its lines.
constexpr int CaptionLeft = 8;
constexpr int CaptionTop = 4;
constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
} // namespace

QString DMeshWidget::caption() const
{
    return cellCaption(mIp, mText);
}

QString DMeshWidget::cellCaption(const QString &ip, const QString &activeWarp)
{
    if (ip.isEmpty())
        return QString();
    // "0 [Keystone]" stands for "Keystone".
    QString warp = activeWarp;
    const int open = warp.indexOf(QLatin1Char('['));
    const int close = warp.indexOf(QLatin1Char(']'));
    if (open >= 0 && close > open)
        warp = warp.mid(open + 1, close - open - 1);
    warp = warp.trimmed();
    // A bare number is a warp whose name was not read (a projector in
    // standby): the preview then shows no warp of the projector's.
    bool number = false;
    warp.toInt(&number);
    if (number || warp.isEmpty())
        return ip + QStringLiteral("  ") + tr("Not read");
    return ip + QStringLiteral("  ") + CatalogueLabels::shown("GeoWidget", warp);
}

QRect DMeshWidget::captionRect() const
{
    if (mIp.isEmpty())
        return QRect();
    const int wide = qMax(0, width() - 2 * CaptionLeft);
    const QRect need = fontMetrics().boundingRect(QRect(0, 0, wide, 10000), CaptionFlags, caption());
    return QRect(CaptionLeft, CaptionTop, wide, need.height());
}

int DMeshWidget::marginY() const
{
    // The caption stands clear of the picture below it.
    return mIp.isEmpty() ? mMarginY : qMax(mMarginY, captionRect().bottom() + 1 + 2 * CaptionTop);
}

void DMeshWidget::changeEvent(QEvent *event)
{
    // The caption's words and its room follow the language and the font.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

void DMeshWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const Fit f = fit(width(), height(), mMarginX, marginY(), mPanelWidth, mPanelHeight);
    const QColor background = themeColour();
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRect(rect());
    if (!(f.scaleX > 0.0f && f.scaleY > 0.0f))
        return; // no room inside the margins: no picture

    p.setPen(QPen(QColor(26, 169, 185), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(background);
    p.drawRect(f.offsetX, f.offsetY, int(mPanelWidth * f.scaleX), int(mPanelHeight * f.scaleY));

    // In a grid of projectors the preview names its projector and the
    // active warp it stands for.
    if (!mIp.isEmpty()) {
        p.setPen(captionColour());
        p.drawText(captionRect(), CaptionFlags, caption());
    }

    p.translate(f.offsetX, f.offsetY);
    auto node = [&](int c, int r, bool whole) {
        float x = mWarpedX[c][r];
        float y = mWarpedY[c][r];
        if (whole) {
            x = float(int(x));
            y = float(int(y));
        }
        return QPointF(f.scaleX * x, f.scaleY * y);
    };
    auto band = [&](int c0, int c1, int r0, int r1) {
        if (c1 <= c0 || r1 <= r0)
            return;
        QPainterPath path(node(c0, r0, true));
        for (int r = r0 + 1; r <= r1; ++r)
            path.lineTo(node(c0, r, true));
        for (int c = c0 + 1; c <= c1; ++c)
            path.lineTo(node(c, r1, true));
        for (int r = r1 - 1; r >= r0; --r)
            path.lineTo(node(c1, r, true));
        for (int c = c1 - 1; c >= c0; --c)
            path.lineTo(node(c, r0, true));
        p.fillPath(path, Qt::black);
    };
    // The image itself: the area inside the displayed grid's outline.
    {
        QPainterPath image(node(0, 0, false));
        for (int c = 1; c <= mNodeCols; ++c)
            image.lineTo(node(c, 0, false));
        for (int r = 1; r <= mNodeRows; ++r)
            image.lineTo(node(mNodeCols, r, false));
        for (int c = mNodeCols - 1; c >= 0; --c)
            image.lineTo(node(c, mNodeRows, false));
        for (int r = mNodeRows - 1; r > 0; --r)
            image.lineTo(node(0, r, false));
        image.closeSubpath();
        p.fillPath(image, imageColour());
    }
    const Bands b = bands();
    band(0, mNodeCols, 0, b.topRow);
    band(0, mNodeCols, b.bottomRow, mNodeRows);
    band(0, b.leftCol, 0, mNodeRows);
    band(b.rightCol, mNodeCols, 0, mNodeRows);

    p.setBrush(Qt::NoBrush);
    // Lines through the image at each quarter of the grid show how the
    // warp bends it.
    QColor inner = lineColour();
    inner.setAlpha(110);
    p.setPen(QPen(inner, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int q = 1; q < 4; ++q) {
        QPolygonF row, column;
        const int r = mNodeRows * q / 4;
        const int c = mNodeCols * q / 4;
        for (int i = 0; i <= mNodeCols; ++i)
            row << node(i, r, false);
        for (int i = 0; i <= mNodeRows; ++i)
            column << node(c, i, false);
        p.drawPolyline(row);
        p.drawPolyline(column);
    }
    p.setPen(QPen(lineColour(), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QPolygonF top, left, bottom, right;
    for (int c = 0; c <= mNodeCols; ++c) {
        top << node(c, 0, false);
        bottom << node(c, mNodeRows, false);
    }
    for (int r = 0; r <= mNodeRows; ++r) {
        left << node(0, r, false);
        right << node(mNodeCols, r, false);
    }
    p.drawPolyline(top);
    p.drawPolyline(left);
    p.drawPolyline(bottom);
    p.drawPolyline(right);
}

void DMeshWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit sigWidgetSelected(mIp);
    QWidget::mousePressEvent(event);
}
