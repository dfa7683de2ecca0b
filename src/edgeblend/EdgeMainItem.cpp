/*
 * Draws one projector's blend as a graphics scene in panel pixels, scaled to fit the view. New
 * values go into mGeo first, and the scene items are then recomputed from it, so mGeo is the one
 * source for what is drawn. A read state arrives with the status and the blend mode; these lift
 * the cover and let setViewEnabled() choose between a blend file's picture, the plain panel and
 * the live bands. The level mode decides whether the tint lies in the inset rectangle (0) or in
 * the corner polygon (1). The items are made once, back to front, and later only moved,
 * recoloured, shown or hidden.
 */
#include "EdgeMainItem.h"
#include "catalogue/CatalogueLookup.h"
#include "ui_EdgeMainItem.h"

#include "BlendFileTransfer.h"
#include "EdgeBlendHost.h"
#include "EdgeMainWidget.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "link/CommandSender.h"
#include "widgets/ElidedLabel.h"

#include <QBoxLayout>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QTimer>

using namespace EdgeBlend;

namespace {
// The per-side arrays are indexed by the enum value; loops over the sides go through this list, so
// a side missing here would keep stale bands and guides.
const Side kSides[] = {Top, Right, Bottom, Left};

// Black at the panel edge, fading out towards the inside of the band.
QBrush bandBrush(Side side)
{
    // In this mode the coordinates run from 0 to 1 across the item's own rectangle, so the fade
    // stretches with the band when its width changes. For the right side x = 1 is the outer edge,
    // hence the reversed direction.
    QLinearGradient g;
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    switch (side) {
    case Top:
        g.setStart(0, 0);
        g.setFinalStop(0, 1);
        break;
    case Right:
        g.setStart(1, 0);
        g.setFinalStop(0, 0);
        break;
    case Bottom:
        g.setStart(0, 1);
        g.setFinalStop(0, 0);
        break;
    case Left:
        g.setStart(0, 0);
        g.setFinalStop(1, 0);
        break;
    }
    g.setColorAt(0, Qt::black);
    // The last colour holds beyond its stop: a band 100 wide is fully clear from 83 inwards.
    g.setColorAt(0.83, Qt::transparent);
    return QBrush(g);
}
} // namespace

// The name is looked up in the enum's meta-object; a value that is none of its keys gives an empty
// string.
QString EdgeMainItem::progressTypeName(ProgressType type)
{
    return QString::fromLatin1(QMetaEnum::fromType<ProgressType>().valueToKey(type));
}

EdgeMainItem::EdgeMainItem(EdgeBlendHost *host, QWidget *parent)
    : QWidget(parent), ui(new Ui::EdgeMainItem), mHost(host)
{
    ui->setupUi(this);
    // Read before buildScene(), which already paints the background and the frame in the theme's
    // colours.
    mTheme = host->themeIndex();
    buildScene();
    // The form's own controls stay out of sight: the preview takes its values through its slots,
    // not from these widgets.
    for (QWidget *w : QList<QWidget *>{ui->comboboxAlignPattern, ui->comboboxEdgeBlend, ui->sliderEB_WhiteTop,
                                       ui->sliderEB_WhiteRight, ui->sliderEB_WhiteBottom, ui->sliderEB_WhiteLeft,
                                       ui->spinboxEB_WhiteTop, ui->spinboxEB_WhiteRight, ui->spinboxEB_WhiteBottom,
                                       ui->spinboxEB_WhiteLeft, ui->label_Top, ui->label_Right, ui->label_Bottom,
                                       ui->label_Left, ui->toolButton_EB_WhiteTopDec, ui->toolButton_EB_WhiteTopInc,
                                       ui->toolButton_EB_WhiteRightDec, ui->toolButton_EB_WhiteRightInc,
                                       ui->toolButton_EB_WhiteBottomDec, ui->toolButton_EB_WhiteBottomInc,
                                       ui->toolButton_EB_WhiteLeftDec, ui->toolButton_EB_WhiteLeftInc})
        w->hide();
    setFocusPolicy(Qt::WheelFocus);
    // The title names the projector (in a grid of look-alike previews) and
    // says what its preview cannot show.
    ui->horizontalLayout->setContentsMargins(10, 6, 10, 0);
    ui->horizontalLayout->setSpacing(10);
    // In a narrow cell both are shortened at their ends, the whole text in
    // their tool tips, so that a cell never needs more width than it has.
    ui->label_IP->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->label_IP->setElideMode(Qt::ElideRight);
    mStateLabel = new ElidedLabel(ui->frameTitle);
    mStateLabel->setObjectName(QStringLiteral("label_State"));
    mStateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mStateLabel->setElideMode(Qt::ElideRight);
    ui->horizontalLayout->addWidget(mStateLabel, 1);
    // A change of the title's width or font has to reach layoutTitle(), which eventFilter() sees
    // to.
    ui->frameTitle->installEventFilter(this);
    // The preview takes what the cell leaves under its title, which may
    // take two lines in a narrow cell: the cells of a wide wall are fitted
    // side by side, as low as their width makes them.
    ui->graphicsView->setMinimumHeight(40);
    // Needs both the state label and the scene's cover, so it can't run before they are made.
    refreshState();
    setupTransfer();
}

EdgeMainItem::~EdgeMainItem()
{
    delete mProgress; // parented to the main window, not to the item
    // Frees only the struct of pointers; the widgets and the scene are children of the item and go
    // with the QWidget base afterwards.
    delete ui;
}

// Makes every scene item, and the order of the calls is the stacking order, since none gets a z
// value. The white panel lies lowest, then the blend and start bands, the level rectangle and
// polygon, the guides, the picture and, above all, the cover. Moving a call changes what hides
// what: an opaque level rectangle covers the bands, for instance.
void EdgeMainItem::buildScene()
{
    mScene = new QGraphicsScene(this);
    mScene->setSceneRect(mGeo.panelRect());
    mScene->installEventFilter(this);
    ui->graphicsView->setScene(mScene);
    ui->graphicsView->installEventFilter(this);
    ui->graphicsView->setMouseTracking(true);
    // A scroll bar would take room from the viewport and so change the scale that slotResized()
    // has just fitted.
    ui->graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    mPanelRect = mScene->addRect(mGeo.panelRect(), QPen(Qt::black, 1), QBrush(Qt::white));
    for (Side side : kSides)
        mBlendBand[side] = mScene->addRect(mGeo.blendBand(side), QPen(Qt::NoPen), bandBrush(side));
    for (Side side : kSides)
        mStartBand[side] = mScene->addRect(mGeo.startBand(side), QPen(Qt::NoPen), QBrush(Qt::black));
    mLevelRect = mScene->addRect(mGeo.panelRect(), QPen(Qt::NoPen), QBrush(mGeo.gainColour()));
    mLevelPolygon = mScene->addPolygon(mGeo.levelPolygon(), QPen(Qt::NoPen), QBrush(Qt::transparent));
    mLevelPolygon->hide();
    for (Side side : kSides) {
        mStartGuide[side] = mScene->addLine(mGeo.startGuide(side), QPen(QColor(QStringLiteral("#FF0000")), 5));
        // The guides only mark a position and take no mouse buttons, so a press on a line is not
        // caught by it.
        mStartGuide[side]->setEnabled(false);
        mStartGuide[side]->setAcceptedMouseButtons(Qt::NoButton);
    }
    for (Side side : kSides) {
        mBlendGuide[side] = mScene->addLine(mGeo.blendGuide(side), QPen(QColor(QStringLiteral("#06F2EB")), 5));
        mBlendGuide[side]->setEnabled(false);
        mBlendGuide[side]->setAcceptedMouseButtons(Qt::NoButton);
    }
    mPicture = mScene->addPixmap(QPixmap());
    mPicture->hide();
    // Until its state is read the preview shows no panel values: they would
    // be the defaults, not the projector's.
    mUnknownCover = mScene->addRect(mGeo.panelRect(), QPen(Qt::black, 1), QBrush(QColor(128, 128, 128)));
    applyThemeColours();
    rebuildLevelArea();
}

// Binds the item to an address. With a new one the state is forgotten and the cover comes back, so
// the values still held in mGeo from the former projector are not taken for the new one's. With
// the same address the state stays, but the command prefix and port are looked up again and handed
// to the transfer.
void EdgeMainItem::setProjectorIP(const QString &ip)
{
    if (ip != mIP) {
        // What was read belongs to the projector shown before.
        mStateKnown = false;
        // -1 means that no status has come yet; the tests for "not imaging" ask for 0 or more, so
        // it counts as unknown, not as dark.
        mProjectorStatus = -1;
    }
    mIP = ip;
    mLeading = mHost->panelContext().registry->catalogue().getCmdLeadingByIP(ip);
    const int port = mHost->panelContext().sender->getTcpPortByIP(ip);
    if (port != mPort)
        mPort = port;
    mTransfer->setProjector(ip, mLeading, mPort);
    refreshTitle();
    refreshState();
}

void EdgeMainItem::setProjectorName(const QString &name)
{
    mName = name;
    refreshTitle();
}

QString EdgeMainItem::title() const
{
    // The single view knows the address only: no empty brackets.
    return mName.isEmpty() ? mIP : QStringLiteral("%1 (%2)").arg(mIP, mName);
}

void EdgeMainItem::refreshTitle()
{
    ui->label_IP->setText(title());
    layoutTitle();
}

void EdgeMainItem::layoutTitle()
{
    // The name and the state side by side while both show whole in the
    // cell's width, else the state on a line of its own under the name: a
    // narrow cell (a wall of many columns, a long word) never cuts either.
    QBoxLayout *row = ui->horizontalLayout;
    const QMargins m = row->contentsMargins();
    const QString state = mStateLabel->text();
    // The width both texts need in one row. With margins of 10, a name 120 wide and a state 80
    // wide that is 10 + 120 + 10 + 80 + 10 = 230 plus the frame on both sides; a title 229 wide
    // stacks them. An empty state adds neither its width nor the gap.
    const int need = m.left() + QFontMetrics(ui->label_IP->font()).horizontalAdvance(ui->label_IP->text())
                     + (state.isEmpty() ? 0 : 10 + QFontMetrics(mStateLabel->font()).horizontalAdvance(state))
                     + m.right() + 2 * ui->frameTitle->frameWidth();
    const bool side = need <= ui->frameTitle->width();
    const QBoxLayout::Direction direction = side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // This runs at every resize of the title, so the layout is touched only when the direction
    // really changes.
    if (row->direction() == direction)
        return;
    row->setDirection(direction);
    row->setSpacing(side ? 10 : 0);
    mStateLabel->setAlignment((side ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

// The first reason that applies wins. A projector that shows nothing says so whether or not its
// values were read, and the blend mode counts only after a read, as it is not known before. An
// empty text means that it was read and blends.
QString EdgeMainItem::stateText() const
{
    if (mProjectorStatus >= 0 && mProjectorStatus != 2)
        return tr("Not imaging");
    if (!mStateKnown)
        return tr("Not read");
    if (mEbMode == 0)
        return tr("Edge blend off");
    return QString();
}

void EdgeMainItem::refreshState()
{
    mStateLabel->setText(stateText());
    layoutTitle();
    // Nothing read: grey, or dark when the projector shows nothing anyway.
    const bool dark = mProjectorStatus >= 0 && mProjectorStatus != 2;
    // The colour is set even while the cover is hidden, so that it is right when a new address
    // shows it again.
    mUnknownCover->setBrush(dark ? QColor(Qt::black) : QColor(128, 128, 128));
    mUnknownCover->setVisible(!mStateKnown);
}

void EdgeMainItem::setStateKnown()
{
    mStateKnown = true;
    refreshState();
}

// Takes a status that comes without the other values: the title and the cover's colour follow, but
// the cover stays until a read, and the bands are left as they are.
void EdgeMainItem::setStatus(int status)
{
    mProjectorStatus = status;
    refreshState();
}

void EdgeMainItem::setGridPosition(int row, int column)
{
    mGridRow = row;
    mGridColumn = column;
}

void EdgeMainItem::setFrameColour(const QString &colour)
{
    mFrameColour = colour;
    applyFrameStyle();
}

void EdgeMainItem::applyFrameStyle()
{
    // The theme's background and the grid's border colour live in one sheet,
    // so that neither replaces the other.
    QString rules;
    if (!mFrameColour.isEmpty())
        rules += QStringLiteral("border: 1px solid %1; ").arg(mFrameColour);
    const QColor ground = themeBackground();
    rules += QStringLiteral("background: rgb(%1, %2, %3); ").arg(ground.red()).arg(ground.green()).arg(ground.blue());
    // The selector limits the border and background to this one frame; without it the child
    // widgets would inherit the rules.
    ui->frameBorder->setStyleSheet(rules.isEmpty() ? QString()
                                                   : QStringLiteral("#frameBorder { %1}").arg(rules));
}

QColor EdgeMainItem::themeBackground() const
{
    // The window's background in each theme (the base style's is light).
    if (mTheme == 0)
        return QColor(34, 34, 34);
    return mTheme == 1 ? QColor(QStringLiteral("#F2F2F2")) : QColor(QStringLiteral("#E6E6E6"));
}

void EdgeMainItem::applyThemeColours()
{
    ui->graphicsView->setBackgroundBrush(themeBackground());
    applyFrameStyle();
}

void EdgeMainItem::slotChangeTheme(int theme)
{
    mTheme = theme;
    applyThemeColours();
}

// --- widths, starts, levels, gains ---

void EdgeMainItem::setBlend(Side side, int width, bool check)
{
    // An unchecked value is dropped, not stored, so checking the control later shows nothing until
    // its width is sent again. setStart() does the same.
    if (!check)
        return;
    mGeo.blend[side] = width;
    updateSide(side, false);
}

void EdgeMainItem::setStart(Side side, int start, bool check)
{
    if (!check)
        return;
    mGeo.start[side] = start;
    updateSide(side, true);
}

void EdgeMainItem::slotBlendTop(int top, bool check) { setBlend(Top, top, check); }
void EdgeMainItem::slotBlendRight(int right, bool check) { setBlend(Right, right, check); }
void EdgeMainItem::slotBlendBottom(int bottom, bool check) { setBlend(Bottom, bottom, check); }
void EdgeMainItem::slotBlendLeft(int left, bool check) { setBlend(Left, left, check); }
void EdgeMainItem::slotStartTop(int top, bool check) { setStart(Top, top, check); }
void EdgeMainItem::slotStartRight(int right, bool check) { setStart(Right, right, check); }
void EdgeMainItem::slotStartBottom(int bottom, bool check) { setStart(Bottom, bottom, check); }
void EdgeMainItem::slotStartLeft(int left, bool check) { setStart(Left, left, check); }

// A start change redraws the side's blend band and guide as well, while a blend change leaves the
// start items alone. The level area is refreshed in both cases.
void EdgeMainItem::updateSide(Side side, bool startChanged)
{
    mBlendBand[side]->setRect(mGeo.blendBand(side));
    mBlendGuide[side]->setLine(mGeo.blendGuide(side));
    if (startChanged) {
        mStartBand[side]->setRect(mGeo.startBand(side));
        mStartGuide[side]->setLine(mGeo.startGuide(side));
    }
    refreshLevel();
}

// In mode 0 the rectangle carries the tint, computed anew from mGeo. In any other mode it is
// spread over the panel without colour, so that it hides neither the bands nor the polygon.
void EdgeMainItem::refreshLevel()
{
    if (mLevelMode == 0)
        rebuildLevelArea();
    else
        fillWholePanel(Qt::transparent);
}

void EdgeMainItem::rebuildLevelArea()
{
    mLevelRect->setRect(mGeo.levelRect());
    mLevelRect->setBrush(mGeo.gainColour());
}

void EdgeMainItem::fillWholePanel(const QColor &colour)
{
    mLevelRect->setRect(mGeo.panelRect());
    mLevelRect->setBrush(colour);
}

// Changes shape, outline and fill but not visibility, so it may be called while the polygon is
// hidden. The outline depends on the align pattern, and without a gain the fill is clear. QColor
// takes 0 to 255 per channel and is invalid beyond that.
void EdgeMainItem::rebuildLevelPolygon()
{
    mLevelPolygon->setPolygon(mGeo.levelPolygon());
    mLevelPolygon->setPen(mAlignPattern ? QPen(Qt::yellow) : QPen(Qt::NoPen));
    mLevelPolygon->setBrush(mGeo.hasGain() ? QBrush(QColor(mGeo.gainRed, mGeo.gainGreen, mGeo.gainBlue))
                                           : QBrush(Qt::transparent));
}

// The level is stored in either mode but drawn only in mode 0: in corner mode the rectangle has to
// stay clear over the whole panel. The other three sides work the same way.
void EdgeMainItem::slotLevelTop(int top)
{
    mGeo.level[Top] = top;
    if (mLevelMode == 0)
        rebuildLevelArea();
}

void EdgeMainItem::slotLevelRight(int right)
{
    mGeo.level[Right] = right;
    if (mLevelMode == 0)
        rebuildLevelArea();
}

void EdgeMainItem::slotLevelBottom(int bottom)
{
    mGeo.level[Bottom] = bottom;
    if (mLevelMode == 0)
        rebuildLevelArea();
}

void EdgeMainItem::slotLevelLeft(int left)
{
    mGeo.level[Left] = left;
    if (mLevelMode == 0)
        rebuildLevelArea();
}

// The corners are stored and the polygon rebuilt whatever the mode; in mode 0 it simply stays
// hidden, with its shape ready.
void EdgeMainItem::slotLevelTopLeft(QPointF topLeft)
{
    mGeo.cornerTopLeft = topLeft;
    qDebug() << "[EdgeMainItem] _LevelTopLeft = " << topLeft << ", this = " << this;
    rebuildLevelPolygon();
}

void EdgeMainItem::slotLevelTopRight(QPointF topRight)
{
    mGeo.cornerTopRight = topRight;
    qDebug() << "[EdgeMainItem] _LevelTopRight = " << topRight << ", this = " << this;
    rebuildLevelPolygon();
}

void EdgeMainItem::slotLevelBottomLeft(QPointF bottomLeft)
{
    mGeo.cornerBottomLeft = bottomLeft;
    qDebug() << "[EdgeMainItem] _LevelBottomLeft = " << bottomLeft << ", this = " << this;
    rebuildLevelPolygon();
}

void EdgeMainItem::slotLevelBottomRight(QPointF bottomRight)
{
    mGeo.cornerBottomRight = bottomRight;
    qDebug() << "[EdgeMainItem] _LevelBottomRight = " << bottomRight << ", this = " << this;
    rebuildLevelPolygon();
}

// Only the item that carries the tint in the present mode is rebuilt. Each channel comes by
// itself, so a full colour change passes through two mixed colours.
void EdgeMainItem::slotGainRed(int red)
{
    mGeo.gainRed = red;
    mLevelMode == 0 ? rebuildLevelArea() : rebuildLevelPolygon();
}

void EdgeMainItem::slotGainGreen(int green)
{
    mGeo.gainGreen = green;
    mLevelMode == 0 ? rebuildLevelArea() : rebuildLevelPolygon();
}

void EdgeMainItem::slotGainBlue(int blue)
{
    mGeo.gainBlue = blue;
    mLevelMode == 0 ? rebuildLevelArea() : rebuildLevelPolygon();
}

// Any mode other than 0 and 1 is stored without touching what is shown.
void EdgeMainItem::slotLevelMode_changed(int levelMode)
{
    mLevelMode = levelMode;
    if (levelMode == 0) {
        mLevelPolygon->hide();
    } else if (levelMode == 1) {
        fillWholePanel(Qt::transparent);
        mLevelPolygon->show();
    }
}

void EdgeMainItem::setGuidesVisible(bool visible)
{
    for (Side side : kSides) {
        mStartGuide[side]->setVisible(visible);
        mBlendGuide[side]->setVisible(visible);
    }
}

void EdgeMainItem::slotAlignPattern_changed(bool enabled)
{
    mAlignPattern = enabled;
    setGuidesVisible(enabled);
    // Only the outline is replaced here; the stored flag lets rebuildLevelPolygon() choose the
    // same pen after the next corner or gain change.
    mLevelPolygon->setPen(enabled ? QPen(Qt::yellow) : QPen(Qt::NoPen));
}

// --- what the preview shows ---

void EdgeMainItem::slotUIServable_checked(int status, int ebMode, int DBFSetupMode, int curTaskPage)
{
    // Both flags are set before the calls below, because the title, the cover and setViewEnabled()
    // read them. Here the view is enabled by the status alone: 2 enables it, anything else does
    // not.
    mProjectorStatus = status;
    mEbMode = ebMode;
    setStateKnown();
    setViewEnabled(status == 2, ebMode, DBFSetupMode, curTaskPage);
}

void EdgeMainItem::slotEdgeBlendEnable_changed(bool enabled, int pjStatus, int ebMode, int DBFSetupMode,
                                               int curTaskPage)
{
    // Unlike slotUIServable_checked(), the caller says whether the view is enabled, apart from the
    // status, which still decides the title's text.
    mProjectorStatus = pjStatus;
    mEbMode = ebMode;
    setStateKnown();
    setViewEnabled(enabled, ebMode, DBFSetupMode, curTaskPage);
}

// Chooses one of three pictures. Page 5 (user mapping) or blend mode 2 shows a blend file's
// picture and is tested first, so page 5 wins even when blending is off. Mode 0 shows the plain
// panel, and any other mode the bands with the level area that the level mode asks for.
void EdgeMainItem::setViewEnabled(bool enabled, int ebMode, int DBFSetupMode, int curTaskPage)
{
    ui->graphicsView->setEnabled(enabled);
    if (curTaskPage == 5 || ebMode == 2) {
        // The opaque grey lies above the bands, so they need no hiding here; it is what remains
        // visible when there is no picture.
        fillWholePanel(QColor(60, 60, 60));
        setGuidesVisible(false);
        // 0 loads the gain picture and 1 the bias picture, as in DbfType; any other value leaves
        // the picture as it was.
        if (DBFSetupMode == 0)
            showBlendGainPicture(EdgeMainWidget::loadBlendGainUIDrawing(mIP));
        else if (DBFSetupMode == 1)
            showBlendBiasPicture(EdgeMainWidget::loadBlendBiasUIDrawing(mIP));
        mPicture->setPos(0, 0);
        mLevelPolygon->hide();
        qDebug() << "**** mLevelPolygonItem~4: " << mLevelPolygon->isVisible();
    } else if (ebMode == 0) {
        setGuidesVisible(false);
        for (Side side : kSides) {
            mBlendBand[side]->hide();
            mStartBand[side]->hide();
        }
        // The panel as it shows unblended (white), or dark when the
        // projector shows nothing; the title says which.
        fillWholePanel(mProjectorStatus == 2 ? QColor(Qt::transparent) : QColor(Qt::black));
        mPicture->hide();
        mLevelPolygon->hide();
        qDebug() << "**** mLevelPolygonItem~5: " << mLevelPolygon->isVisible();
    } else {
        qDebug() << "[EdgeMainItem] setViewEnabled~1: enabled = " << enabled << ", ebMode = " << ebMode
                 << ", IP = " << mIP << ", this = " << this;
        mPicture->hide();
        mLevelRect->setBrush(mGeo.gainColour());
        for (Side side : kSides)
            mBlendGuide[side]->setPen(QPen(QColor(QStringLiteral("#06F2EB")), 5));
        setGuidesVisible(enabled);
        for (Side side : kSides) {
            mBlendBand[side]->setVisible(enabled);
            mStartBand[side]->setVisible(enabled);
        }
        mLevelPolygon->setVisible(enabled);
        qDebug() << "**** mLevelPolygonItem~7: " << mLevelPolygon->isVisible();
        // Black over the whole panel covers the bands whatever the level mode. When enabled, the
        // level mode has the last word on the polygon, which was shown provisionally above.
        if (!enabled) {
            fillWholePanel(Qt::black);
        } else {
            qDebug() << "[EdgeMainItem] setViewEnabled~2: enabled = " << enabled << ", ebMode = " << ebMode
                     << ", IP = " << mIP << ", mLevelMode = " << mLevelMode
                     << ", levelRect visible = " << mLevelRect->isVisible() << ", this = " << this;
            if (mLevelMode == 1) {
                fillWholePanel(Qt::transparent);
                rebuildLevelPolygon();
                mLevelPolygon->show();
            } else {
                rebuildLevelArea();
                // The corner polygon belongs to the corner mode only.
                mLevelPolygon->hide();
            }
            qDebug() << "**** mLevelPolygonItem~8: " << mLevelPolygon->isVisible();
        }
    }
    refreshState();
    ui->graphicsView->viewport()->update();
}

void EdgeMainItem::layPicture(const QPixmap &picture)
{
    // The picture is stretched to the panel's size without keeping its proportions, so that it
    // covers the panel exactly: 960 x 600 fills 1920 x 1200.
    mPicture->setPixmap(
        picture.scaled(mGeo.width, mGeo.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void EdgeMainItem::showBlendGainPicture(const QPixmap &picture)
{
    // Without a picture the former one is taken away, so that it does not stand for a file that
    // isn't there.
    if (picture.isNull()) {
        mPicture->hide();
        return;
    }
    layPicture(picture);
    mPicture->show();
}

void EdgeMainItem::showBlendBiasPicture(const QPixmap &picture)
{
    if (picture.isNull()) {
        mPicture->hide();
        return;
    }
    layPicture(picture);
    // The bias picture is shown only in blend mode 2 on an imaging projector. Otherwise it is laid
    // ready and its visibility stays as it was, unlike the gain picture, which is shown at once.
    if (mEbMode == 2 && mProjectorStatus == 2)
        mPicture->show();
}

void EdgeMainItem::setPanelSize(int width, int height)
{
    // The same size again must change nothing, since the lines below set all blend widths to 0.
    // The starts are kept.
    if (width == mGeo.width && height == mGeo.height)
        return;
    mGeo.width = width;
    mGeo.height = height;
    for (Side side : kSides)
        mGeo.blend[side] = 0;
    mScene->setSceneRect(mGeo.panelRect());
    mPanelRect->setRect(mGeo.panelRect());
    mUnknownCover->setRect(mGeo.panelRect());
    // Bands and guides of every side follow the new size (the starts too,
    // so that the right and bottom ones stay at their edges).
    for (Side side : kSides) {
        mBlendBand[side]->setRect(mGeo.blendBand(side));
        mBlendBand[side]->setBrush(bandBrush(side));
        mBlendGuide[side]->setLine(mGeo.blendGuide(side));
        mStartBand[side]->setRect(mGeo.startBand(side));
        mStartGuide[side]->setLine(mGeo.startGuide(side));
    }
    applyThemeColours();
    rebuildLevelArea();
    // The scene's extent has changed, so the scale has to be fitted anew even though the widget's
    // own size has not.
    slotResized();
}

// --- events ---

void EdgeMainItem::slotResized()
{
    // The bounding rectangle takes in hidden items too, so showing or hiding bands and pictures
    // does not alter the scale. The test lets a resize pass that comes before the scene exists.
    if (mScene)
        ui->graphicsView->fitInView(mScene->itemsBoundingRect(), Qt::KeepAspectRatio);
}

bool EdgeMainItem::eventFilter(QObject *watched, QEvent *event)
{
    // The view takes its new size from the item's layout after the item's
    // own resize: the panel is fitted into it once that is done.
    if (watched == ui->graphicsView && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &EdgeMainItem::slotResized);
    // The title chooses between one line and two by its own width, which may change without a new
    // text.
    if (watched == ui->frameTitle && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        layoutTitle();
    if (watched == mScene || watched == ui->graphicsView) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Tab)
                qDebug() << "You press tab.";
            qDebug() << "press key." << key;
            // Key presses end here, so the arrow keys can't scroll the view away from its fitted
            // position.
            return true;
        }
        if (event->type() == QEvent::GraphicsSceneMouseMove)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void EdgeMainItem::mousePressEvent(QMouseEvent *event)
{
    // Holds only while the left button alone is down; left together with another button goes to
    // the base class. The address emitted is what tells the receiver which preview was chosen.
    if (event->buttons() == Qt::LeftButton) {
        emit sigEdgeItemSelected(mIP);
        return;
    }
    QWidget::mousePressEvent(event);
}

void EdgeMainItem::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A second fit a little after showing, as the view may not have its final size from the layout
    // at this point.
    QTimer::singleShot(50, this, &EdgeMainItem::slotResized);
}

void EdgeMainItem::resizeEvent(QResizeEvent *event)
{
    slotResized();
    QWidget::resizeEvent(event);
}

void EdgeMainItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (!mHost->panelContext().registry->catalogue().hasCaptionTable())
            return;
        // Silences the item's own signals while the texts are replaced; those of its child widgets
        // still go out.
        const QSignalBlocker block(this);
        ui->retranslateUi(this);
        // retranslateUi() puts the form's texts back into the labels, so the title set by code is
        // written again, and the state is fetched in the new language. Both calls also lay the
        // title out for the new text widths.
        refreshTitle();
        refreshState();
    }
    QWidget::changeEvent(event);
}
