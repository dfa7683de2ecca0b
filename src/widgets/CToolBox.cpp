#include "CToolBox.h"

#include "widgets/ComboWidth.h"
#include "widgets/HiddenLayouts.h"
#include "widgets/NextTurn.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QVariant>
#include <QtMath>

#include <algorithm>

namespace {
// The shortest a slider of a section gets.
constexpr int UsefulSliderWidth = 100;

// The scroll area the tool box put around a section.
QScrollArea *scrollAreaOf(QWidget *section)
{
    QWidget *viewport = section ? section->parentWidget() : nullptr;
    return viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
}

// A dock's own minimum width wins over what its contents need: it is kept
// as a floor, and the dock is widened to what the contents need above it.
// A dock left wider by an earlier, wider page (a task panel shown before)
// is narrowed again: its width follows what it shows now.
void fitDockToContents(QWidget *box)
{
    QWidget *w = box;
    while (w && !qobject_cast<QDockWidget *>(w))
        w = w->parentWidget();
    auto *dock = qobject_cast<QDockWidget *>(w);
    if (!dock || !dock->widget())
        return;
    const char *floorName = "contentsFloorWidth";
    if (!dock->property(floorName).isValid())
        dock->setProperty(floorName, dock->minimumWidth());
    const int need = qMax(dock->property(floorName).toInt(), dock->widget()->minimumSizeHint().width());
    if (need != dock->minimumWidth())
        dock->setMinimumWidth(need);
    auto *window = qobject_cast<QMainWindow *>(dock->parentWidget());
    if (window && dock->isVisible() && !dock->isFloating() && dock->width() > need)
        window->resizeDocks({dock}, {need}, Qt::Horizontal);
}
// The sections' scroll areas are made by QToolBox: their viewport margins
// are reached through a pointer to the member, which a class derived from
// the area's may form.
struct ViewportMargins : QScrollArea
{
    static QMargins of(const QScrollArea *area)
    {
        const auto get = &ViewportMargins::viewportMargins;
        return (area->*get)();
    }
    static void set(QScrollArea *area, const QMargins &margins)
    {
        const auto put = static_cast<void (QAbstractScrollArea::*)(const QMargins &)>(
            &ViewportMargins::setViewportMargins);
        (area->*put)(margins);
    }
};

// The lines of a label whose text wraps (a note of several lines): each
// a row of its own, as [top, bottom) from the label's top.
QVector<QPair<int, int>> textLinesOf(const QLabel *label)
{
    QVector<QPair<int, int>> lines;
    if (!label->wordWrap() || label->text().isEmpty())
        return lines;
    const int m = label->margin();
    const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        doc.setHtml(label->text());
    else
        doc.setPlainText(label->text());
    doc.setTextWidth(room.width());
    // The block lies in the label as its alignment puts it.
    const int height = qCeil(doc.size().height());
    int top = room.top();
    if (label->alignment() & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (label->alignment() & Qt::AlignBottom)
        top += room.height() - height;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QPointF at = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).rect().translated(at);
            lines.append({top + qFloor(line.top()), top + qCeil(line.bottom())});
        }
    }
    return lines;
}

// The rows of a section, top to bottom: the stretches of its height that
// its shown controls and captions cover (those side by side joined), as
// [top, bottom) in the section's coordinates; a note's lines each a row.
QVector<QPair<int, int>> rowsOf(QWidget *section)
{
    QVector<QPair<int, int>> spans;
    for (QWidget *w : section->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(section))
            continue;
        const int top = w->mapTo(section, QPoint(0, 0)).y();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QVector<QPair<int, int>> lines = textLinesOf(label);
            if (lines.size() > 1) {
                for (const auto &line : lines)
                    spans.append({top + line.first, top + line.second});
                continue;
            }
        }
        // A group box's title is a row of its own.
        if (auto *group = qobject_cast<QGroupBox *>(w)) {
            if (!group->title().isEmpty() && group->contentsRect().top() > 0)
                spans.append({top, top + group->contentsRect().top()});
            continue;
        }
        const QList<QWidget *> inside = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        const bool holdsShown = std::any_of(inside.begin(), inside.end(),
                                            [w](QWidget *c) { return !c->isWindow() && c->isVisibleTo(w); });
        if (!holdsShown && w->height() > 0)
            spans.append({top, top + w->height()});
    }
    std::sort(spans.begin(), spans.end());
    QVector<QPair<int, int>> rows;
    for (const auto &span : qAsConst(spans)) {
        if (!rows.isEmpty() && span.first < rows.last().second)
            rows.last().second = qMax(rows.last().second, span.second);
        else
            rows.append(span);
    }
    return rows;
}

// A section's spacers keep its rows together at its top; they ask for no
// room of their own: what the section needs for a width is what its rows
// need, so that it does not scroll for an empty stretch under its last row.
void spacersAskNoRoom(QLayout *layout)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QSpacerItem *spacer = item->spacerItem()) {
            const QSizePolicy policy = spacer->sizePolicy();
            if (policy.verticalPolicy() & QSizePolicy::ExpandFlag)
                spacer->changeSize(spacer->sizeHint().width(), 0, policy.horizontalPolicy(), policy.verticalPolicy());
        } else if (item->layout()) {
            spacersAskNoRoom(item->layout());
        }
    }
}

// The height a section needs to show whole in a view `width` px wide.
int neededHeight(QWidget *section, int width)
{
    int need = qMax(section->minimumSizeHint().height(), section->minimumHeight());
    if (section->hasHeightForWidth())
        need = qMax(need, section->heightForWidth(width));
    return need;
}

// The view's room below its end: empty below the last whole row.
void setRoomBelow(QScrollArea *area, int below)
{
    QMargins margins = ViewportMargins::of(area);
    if (below == margins.bottom())
        return;
    margins.setBottom(below);
    ViewportMargins::set(area, margins);
    // The scroll range follows the view's new height at once.
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area, &layout);
}

// Ends the view of a scrolled section above the row its bottom edge would
// cut (the room below it left empty); a view that shows all, or whose cut
// row is taller than half of it, ends at its edge. A view scrolled past
// the section's end (its top on the edge of the last rows) ends at the
// section's end.
void endViewOnWholeRow(QScrollArea *area)
{
    QWidget *section = area->widget();
    int below = 0;
    if (section && area->isVisible()) {
        const int full = area->viewport()->height() + ViewportMargins::of(area).bottom();
        const int top = area->verticalScrollBar()->value();
        if (section->height() > full && top + full > section->height()) {
            below = top + full - section->height();
        } else if (section->height() > full) {
            const int edge = top + full;
            for (const auto &row : rowsOf(section)) {
                if (row.first < edge && row.second > edge) {
                    if (row.first > top && edge - row.first < full / 2)
                        below = edge - row.first;
                    break;
                }
            }
        }
    }
    setRoomBelow(area, below);
}
} // namespace

CToolBox::CToolBox(QWidget *parent) : QToolBox(parent), m_heightFit(new NextTurn(this, [this] { fitHeight(); })) {}

void CToolBox::slotChangeTheme(int theme)
{
    m_theme = theme;
    updateIcons();
}

void CToolBox::on_toolBox_currentChanged(int)
{
    updateIcons();
    // Another section opened: it may take room again, whatever split the
    // user dragged for the one before.
    m_userSplit = false;
    m_heightFit->request();
}

void CToolBox::snapScrollToRow(int action)
{
    auto *bar = qobject_cast<QScrollBar *>(sender());
    if (!bar || action == QAbstractSlider::SliderNoAction)
        return;
    QScrollArea *area = nullptr;
    for (int i = 0; i < count() && !area; ++i)
        if (QScrollArea *a = scrollAreaOf(widget(i)))
            area = a->verticalScrollBar() == bar ? a : nullptr;
    const int was = bar->value();
    const int to = bar->sliderPosition();
    if (!area || !area->widget() || to == was || to <= bar->minimum())
        return;
    // A row the top edge would cut is passed going down, shown whole going
    // up. Past the last rows the view ends at the section's end, with room
    // below it.
    for (const auto &row : rowsOf(area->widget())) {
        if (row.first < to && row.second > to) {
            const int snapped = to > was ? row.second : row.first;
            const int full = area->viewport()->height() + ViewportMargins::of(area).bottom();
            if (snapped > bar->maximum() && full - (area->widget()->height() - snapped) < full / 2)
                setRoomBelow(area, snapped + full - area->widget()->height());
            bar->setSliderPosition(qMin(snapped, bar->maximum()));
            break;
        }
    }
}

int CToolBox::iconSize() const
{
    return (m_theme == 0 || m_theme == 1) ? 16 : 20;
}

QString CToolBox::iconNameForPage(int index) const
{
    const bool themed = m_theme == 0 || m_theme == 1;
    const QString themePart = m_theme == 0 ? QStringLiteral("_bb")
                              : m_theme == 1 ? QStringLiteral("_wb")
                                             : QStringLiteral("-blue");
    const QString statePart = (!themed || isItemEnabled(index)) ? QString()
                                                                : QStringLiteral("_disabled");
    const QString pattern = index == currentIndex() ? QStringLiteral(":/images/arrow-expand%1%2.png")
                                                    : QStringLiteral(":/images/arrow-collapse%1%2.png");
    return pattern.arg(statePart, themePart);
}

void CToolBox::updateIcons()
{
    const int size = iconSize();
    for (int i = 0; i < count(); ++i) {
        const QPixmap pixmap = QPixmap(iconNameForPage(i))
                                   .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        setItemIcon(i, QIcon(pixmap));
    }
}

void CToolBox::showEvent(QShowEvent *event)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        for (int i = count() - 1; i >= 0; --i) {
            if (itemText(i) != QLatin1String("Hide"))
                continue;
            const QList<QWidget *> all = findChildren<QWidget *>();
            for (QWidget *w : all) {
                if (w->objectName().contains(QLatin1String("pageHide")))
                    w->hide();
            }
            removeItem(i);
        }
    }
    updateIcons();
    fitWidthToSections();
    m_heightFit->request();
    if (!m_currentChangedConnected) {
        // Page changes refresh the arrows from the first show on.
        connect(this, &QToolBox::currentChanged, this, &CToolBox::on_toolBox_currentChanged,
                Qt::UniqueConnection);
        m_currentChangedConnected = true;
    }
    QToolBox::showEvent(event);
}

void CToolBox::changeEvent(QEvent *event)
{
    if (isVisible() && event->type() == QEvent::EnabledChange)
        updateIcons();
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        scheduleFit();
    // Style, font and palette changes still relayout the tabs.
    QToolBox::changeEvent(event);
}

void CToolBox::hideSectionTitles()
{
    m_titlesHidden = true;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->inherits("QToolBoxButton"))
            child->hide();
}

void CToolBox::itemInserted(int index)
{
    QToolBox::itemInserted(index);
    if (m_titlesHidden)
        hideSectionTitles();
    QWidget *section = widget(index);
    if (!section)
        return;
    section->installEventFilter(this);
    spacersAskNoRoom(section->layout());
    if (QScrollArea *area = scrollAreaOf(section)) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Resized with the dock (a dock shown beside it), scrolled.
        area->installEventFilter(this);
        connect(area->verticalScrollBar(), &QScrollBar::actionTriggered, this, &CToolBox::snapScrollToRow,
                Qt::UniqueConnection);
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, m_heightFit, [this] { m_heightFit->request(); });
    }
    // Its choices show each of their entries whole: a language with longer
    // ones widens the section (and the dock) rather than cut them.
    for (QComboBox *choice : section->findChildren<QComboBox *>())
        keepComboWideForEntries(choice);
    // Its sliders stay long enough to be moved by a hand: in a narrow dock
    // (long captions beside them) the dock widens instead.
    for (QSlider *slider : section->findChildren<QSlider *>())
        if (slider->orientation() == Qt::Horizontal && slider->minimumWidth() < UsefulSliderWidth)
            slider->setMinimumWidth(UsefulSliderWidth);
    scheduleFit();
}

bool CToolBox::eventFilter(QObject *watched, QEvent *event)
{
    // A section's scroll area resized (the dock shared with another one) or
    // shown: its room and rows are measured anew.
    if (qobject_cast<QScrollArea *>(watched)) {
        // Resized while a mouse button is held: the user drags the line
        // between this dock and another one. That split is theirs and
        // stays until another section opens.
        if (event->type() == QEvent::Resize && QGuiApplication::mouseButtons() != Qt::NoButton)
            m_userSplit = true;
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_heightFit->request();
        return QToolBox::eventFilter(watched, event);
    }
    // A section's layout changed (a row shown or hidden, a new font). Its
    // scroll area is told as well: it hears only of its section's resizes,
    // so a section grown taller by a larger font would keep its old height
    // and squeeze its rows.
    if (event->type() == QEvent::LayoutRequest) {
        scheduleFit();
        m_heightFit->request();
        if (QScrollArea *area = scrollAreaOf(qobject_cast<QWidget *>(watched)))
            QCoreApplication::postEvent(area, new QEvent(QEvent::LayoutRequest));
    }
    return QToolBox::eventFilter(watched, event);
}

void CToolBox::scheduleFit()
{
    if (m_fitPending)
        return;
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_fitPending = false;
        fitWidthToSections();
    });
}

void CToolBox::fitWidthToSections()
{
    int need = 0;
    for (int i = 0; i < count(); ++i) {
        QWidget *section = widget(i);
        if (!section)
            continue;
        // A closed section's layout still holds the sizes it had when last
        // shown (another font, rows since hidden).
        refreshHiddenLayouts(section);
        int width = qMax(section->minimumSizeHint().width(), section->minimumWidth());
        if (QScrollArea *area = scrollAreaOf(section))
            width += area->verticalScrollBar()->sizeHint().width() + 2 * area->frameWidth();
        need = qMax(need, width);
    }
    if (need != minimumWidth())
        setMinimumWidth(need);
    // Once the layouts above have taken in the new minimum.
    QTimer::singleShot(0, this, [this] { fitDockToContents(this); });
}

void CToolBox::fitHeight()
{
    if (!m_userSplit)
        borrowDockRoom();
    for (int i = 0; i < count(); ++i)
        if (QScrollArea *area = scrollAreaOf(widget(i)))
            endViewOnWholeRow(area);
}

void CToolBox::borrowDockRoom()
{
    QScrollArea *area = scrollAreaOf(currentWidget());
    if (!area || !area->isVisible() || !area->widget())
        return;
    const int view = area->viewport()->height() + ViewportMargins::of(area).bottom();
    const int scrollBar = area->verticalScrollBar()->isVisible() ? area->verticalScrollBar()->width() : 0;
    const int shortOf = neededHeight(area->widget(), area->viewport()->width() + scrollBar) - view;
    if (shortOf <= 0)
        return;
    QMainWindow *window = nullptr;
    QDockWidget *dock = dockedIn(this, &window);
    if (!dock)
        return;
    // A dock of the same column that is taller than its own least height
    // gives what it can; the window's layout takes the new sizes in before
    // the next measure.
    for (QDockWidget *other : window->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == dock || !other->isVisible() || other->isFloating()
            || window->dockWidgetArea(other) != window->dockWidgetArea(dock) || other->x() >= dock->geometry().right()
            || other->geometry().right() <= dock->x())
            continue;
        const int least = other->minimumSizeHint().expandedTo(other->minimumSize()).height();
        const int give = qMin(shortOf, other->height() - least);
        if (give <= 0)
            continue;
        window->resizeDocks({dock, other}, {dock->height() + give, other->height() - give}, Qt::Vertical);
        return;
    }
}
