#include "CToolBox.h"

#include "widgets/ComboWidth.h"
#include "widgets/HiddenLayouts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QVariant>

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
} // namespace

CToolBox::CToolBox(QWidget *parent) : QToolBox(parent) {}

void CToolBox::slotChangeTheme(int theme)
{
    m_theme = theme;
    updateIcons();
}

void CToolBox::on_toolBox_currentChanged(int)
{
    updateIcons();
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
    if (QScrollArea *area = scrollAreaOf(section))
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    // A section's layout changed (a row shown or hidden, a new font). Its
    // scroll area is told as well: it hears only of its section's resizes,
    // so a section grown taller by a larger font would keep its old height
    // and squeeze its rows.
    if (event->type() == QEvent::LayoutRequest) {
        scheduleFit();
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
