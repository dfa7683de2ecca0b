/*
 * Builds a tabbed tool bar from nested Qt widgets: a tab bar with a corner area above a stack of
 * pages, each page a row of groups, each group a row of buttons over its name. Callers work from
 * the outside in, as each adding call on the bar or a page returns the page or group to fill next.
 * Tab, stack entry and page list grow together, so one index serves all three, and the tab bar's
 * change signal drives the stack. Named styles sit in one shared table and become a style sheet
 * set on the bar.
 */
#include "TabToolbar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

namespace tt {

namespace {

// The map is built on the first call, so a style may be registered during static initialisation of
// another source file without depending on the order of those files.
QMap<QString, StyleFactory> &styleRegistry()
{
    static QMap<QString, StyleFactory> registry;
    return registry;
}

// Height of the group name row below the buttons.
constexpr int GroupNameHeight = 20;

} // namespace

void RegisterStyle(const QString &name, const StyleFactory &factory)
{
    // Calling an empty std::function throws, so CreateStyle relies on none being stored. A style
    // already held under the name stays.
    if (!factory)
        return;
    styleRegistry().insert(name, factory);
}

bool IsStyleRegistered(const QString &name)
{
    return styleRegistry().contains(name);
}

std::unique_ptr<StyleParams> CreateStyle(const QString &name)
{
    // Looks up without inserting; operator[] on the map would add an empty factory for an unknown
    // name, and IsStyleRegistered would then say yes.
    const auto it = styleRegistry().constFind(name);
    if (it == styleRegistry().constEnd())
        return nullptr;
    // The caller owns the result, so a factory must return a new heap object at each call, never a
    // shared one.
    return std::unique_ptr<StyleParams>((*it)());
}

// Each value that is set adds one rule, matched by the dynamic properties the widgets get in their
// constructors. A TabSpacing of 4, for example, adds "margin-right:4px;" to the tabs, while 0 adds
// nothing.
QString StyleSheetFor(const StyleParams &p)
{
    QString sheet;
    if (p.PaneColor.isValid())
        sheet += QStringLiteral("QWidget[TTPage=true]{background-color:%1;}").arg(p.PaneColor.name());
    if (p.TabUnselectedColor.isValid())
        sheet += QStringLiteral("QTabBar[TTTab=true]::tab{background-color:%1;}").arg(p.TabUnselectedColor.name());
    // The :selected selector is the more specific one, so it wins over the plain tab colour above.
    if (p.TabSelectedColor.isValid())
        sheet += QStringLiteral("QTabBar[TTTab=true]::tab:selected{background-color:%1;}")
                     .arg(p.TabSelectedColor.name());
    if (p.TabTextColor.isValid())
        sheet += QStringLiteral("QTabBar[TTTab=true]::tab{color:%1;}").arg(p.TabTextColor.name());
    if (p.GroupNameColor.isValid())
        sheet += QStringLiteral("QLabel[TTGroupName=true]{color:%1;}").arg(p.GroupNameColor.name());
    if (p.SeparatorColor.isValid())
        sheet += QStringLiteral("QFrame[TTSeparator=true]{background-color:%1;}").arg(p.SeparatorColor.name());
    if (p.TabSpacing > 0)
        sheet += QStringLiteral("QTabBar[TTTab=true]::tab{margin-right:%1px;}").arg(p.TabSpacing);
    if (p.BorderRadius > 0)
        sheet += QStringLiteral("QTabBar[TTTab=true]::tab{border-top-left-radius:%1px;"
                                "border-top-right-radius:%1px;}")
                     .arg(p.BorderRadius);
    return sheet;
}

// --- Group -------------------------------------------------------------

Group::Group(const QString &name, int groupHeight, int rowCount, QWidget *parent)
    : QFrame(parent), m_groupHeight(groupHeight), m_rowCount(rowCount)
{
    setProperty("TTGroup", true);
    setObjectName(QStringLiteral("TTGroup_") + name);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 0);
    outer->setSpacing(0);
    m_content = new QHBoxLayout;
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(2);
    // The stretch of 1 gives spare height to the buttons; the name label keeps its own height at
    // the bottom.
    outer->addLayout(m_content, 1);
    m_nameLabel = new QLabel(name, this);
    m_nameLabel->setProperty("TTGroupName", true);
    m_nameLabel->setAlignment(Qt::AlignCenter);
    // At least the usual height, taller when a large font needs it.
    m_nameLabel->setMinimumHeight(GroupNameHeight);
    m_nameLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    outer->addWidget(m_nameLabel);
    // At least the tool bar's group height; more when large fonts need it.
    setMinimumHeight(qMax(groupHeight, GroupNameHeight + 24));
    // Maximum keeps a group from growing wider than its contents ask, which leaves the spare width
    // to the page's trailing stretch.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

QString Group::Name() const
{
    return m_nameLabel->text();
}

QToolButton *Group::AddAction(QToolButton::ToolButtonPopupMode type, QAction *action, QMenu *menu)
{
    auto *button = new QToolButton(this);
    button->setProperty("TTInternal", true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    // The button takes its text, icon, tool tip and enabled state from the action and follows
    // later changes. An action with a menu of its own also sets the pop-up mode, so the mode asked
    // for is set after this.
    button->setDefaultAction(action);
    if (menu) {
        // The button does not take ownership of the menu; the caller keeps it alive.
        button->setMenu(menu);
        button->setPopupMode(type);
    } else if (type != QToolButton::DelayedPopup) {
        button->setPopupMode(type);
    }
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    button->setMinimumWidth(56);
    // The name is copied once: an action named "actOpen" gives a button "tt_actOpen", and the
    // action has to be named before this call.
    if (action && !action->objectName().isEmpty())
        button->setObjectName(QStringLiteral("tt_") + action->objectName());
    m_content->addWidget(button);
    m_items.append(button);
    return button;
}

void Group::AddWidget(QWidget *widget)
{
    if (!widget)
        return;
    // The group owns the widget from here on. m_items keeps a plain pointer to it, so the widget
    // should live as long as the group.
    widget->setParent(this);
    m_content->addWidget(widget);
    m_items.append(widget);
}

void Group::AddSeparator()
{
    auto *line = new QFrame(this);
    line->setProperty("TTSeparator", true);
    line->setFixedWidth(1);
    m_content->addWidget(line);
    // Separators count as items too, so Items() returns them among the buttons and widgets.
    m_items.append(line);
}

// --- Page --------------------------------------------------------------

Page::Page(int index, const QString &name, int groupHeight, int rowCount, QWidget *parent)
    : QWidget(parent), m_index(index), m_name(name), m_groupHeight(groupHeight), m_rowCount(rowCount)
{
    setProperty("TTPage", true);
    // A QWidget subclass does not paint a style sheet background without this attribute, so
    // PaneColor would not show.
    setAttribute(Qt::WA_StyledBackground, true);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(4, 2, 4, 2);
    m_layout->setSpacing(4);
    // This stretch must stay the last item: AddGroup inserts at count() - 1 to land just before
    // it.
    m_layout->addStretch(1);
}

Group *Page::AddGroup(const QString &name)
{
    // Groups sit left of the trailing stretch, with a thin line between them.
    if (!m_groups.isEmpty()) {
        auto *line = new QFrame(this);
        line->setProperty("TTSeparator", true);
        line->setFixedWidth(1);
        line->setFixedHeight(qMax(0, m_groupHeight - 12));
        // With one group and the stretch the count is 2, so the line goes in at 1; the count is
        // then 3 and the new group goes in at 2, the stretch still last.
        m_layout->insertWidget(m_layout->count() - 1, line, 0, Qt::AlignVCenter);
    }
    auto *group = new Group(name, m_groupHeight, m_rowCount, this);
    m_layout->insertWidget(m_layout->count() - 1, group);
    m_groups.append(group);
    return group;
}

// --- TabToolbar ----------------------------------------------------------

TabToolbar::TabToolbar(QWidget *parent, unsigned groupHeight, unsigned groupRowCount)
    : QToolBar(parent), m_groupHeight(groupHeight), m_groupRowCount(groupRowCount)
{
    setObjectName(QStringLiteral("TabToolbar"));
    setProperty("TTToolbar", true);
    setMovable(false);
    setFloatable(false);
    setAllowedAreas(Qt::TopToolBarArea);
    setContentsMargins(0, 0, 0, 0);
    layout()->setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(0);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("TTBody"));
    auto *vbox = new QVBoxLayout(m_body);
    vbox->setContentsMargins(0, 0, 0, 0);
    vbox->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    m_tabBar = new QTabBar(m_body);
    m_tabBar->setProperty("TTTab", true);
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setUsesScrollButtons(false);
    m_tabBar->setFocusPolicy(Qt::NoFocus);
    top->addWidget(m_tabBar, 0, Qt::AlignBottom);
    top->addStretch(1);
    m_corner = new QWidget(m_body);
    m_corner->setProperty("TTCorner", true);
    m_cornerLayout = new QHBoxLayout(m_corner);
    m_cornerLayout->setContentsMargins(0, 0, 4, 0);
    m_cornerLayout->setSpacing(2);
    top->addWidget(m_corner, 0, Qt::AlignVCenter);
    vbox->addLayout(top);

    m_stack = new QStackedWidget(m_body);
    m_stack->setProperty("TTPane", true);
    m_stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The extra 4 covers the top and bottom margins of 2 in a page's layout: a group height of 75
    // gives 79.
    m_stack->setMinimumHeight(int(groupHeight) + 4);
    vbox->addWidget(m_stack);

    addWidget(m_body);

    // The stack is switched before the signal goes out, so a listener already finds the new page
    // showing. The index can be -1 when no tab is current, hence the range check.
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_stack->count())
            m_stack->setCurrentIndex(index);
        emit sigCurrentTabChanged(index);
    });
}

TabToolbar::~TabToolbar() = default;

Page *TabToolbar::AddPage(const QString &pageName)
{
    // The count before appending is the new page's index, the same as its place in the tab bar and
    // the stack.
    auto *page = new Page(m_pages.size(), pageName, int(m_groupHeight), int(m_groupRowCount), m_stack);
    m_stack->addWidget(page);
    m_pages.append(page);
    {
        // The first tab makes itself current; that is not a user's page change.
        const QSignalBlocker block(m_tabBar);
        m_tabBar->addTab(pageName);
    }
    // With the tab bar's signals blocked the stack was not told, so it is brought in line by hand.
    // Adding a later page leaves the current one showing.
    m_stack->setCurrentIndex(m_tabBar->currentIndex());
    return page;
}

void TabToolbar::AddCornerAction(QAction *action)
{
    auto *button = new QToolButton(m_corner);
    button->setProperty("TTCornerButton", true);
    button->setAutoRaise(true);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(24, 24));
    if (action && !action->objectName().isEmpty())
        button->setObjectName(QStringLiteral("tt_") + action->objectName());
    m_cornerLayout->addWidget(button);
    m_cornerItems.append(button);
}

void TabToolbar::AddCornerWidget(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(m_corner);
    m_cornerLayout->addWidget(widget);
    m_cornerItems.append(widget);
}

int TabToolbar::CurrentTab() const
{
    return m_tabBar->currentIndex();
}

void TabToolbar::SetCurrentTab(int index)
{
    if (index < 0 || index >= m_tabBar->count())
        return;
    // A real change runs the connection made in the constructor, which switches the page and emits
    // the signal; choosing the current tab again does neither.
    m_tabBar->setCurrentIndex(index);
}

void TabToolbar::SetPageEnabled(int index, bool enabled)
{
    if (index < 0 || index >= m_pages.size())
        return;
    m_tabBar->setTabEnabled(index, enabled);
    // Disabling the tab only stops it being chosen; the page is disabled as well so that its
    // buttons do not respond.
    m_pages.at(index)->setEnabled(enabled);
}

void TabToolbar::SetPageText(int index, const QString &text)
{
    if (index < 0 || index >= m_tabBar->count())
        return;
    // Only the tab's caption changes: PageText() returns the new text, while Page::Name() keeps
    // the name given to AddPage.
    m_tabBar->setTabText(index, text);
}

void TabToolbar::SetStyle(const QString &styleName)
{
    const std::unique_ptr<StyleParams> params = CreateStyle(styleName);
    if (!params)
        return;
    m_styleName = styleName;
    // Replaces the bar's whole sheet, so nothing of the former style remains, and values the new
    // one leaves unset fall back to the application's sheet.
    setStyleSheet(StyleSheetFor(*params));
}

int TabToolbar::PageCount() const
{
    return m_pages.size();
}

Page *TabToolbar::PageAt(int index) const
{
    return (index >= 0 && index < m_pages.size()) ? m_pages.at(index) : nullptr;
}

QString TabToolbar::PageText(int index) const
{
    // An index out of range needs no check here, as QTabBar returns an empty string for it.
    return m_tabBar->tabText(index);
}

bool TabToolbar::IsPageEnabled(int index) const
{
    return m_tabBar->isTabEnabled(index);
}

} // namespace tt
