#pragma once

// A small tabbed tool bar ("ribbon"): a row of page tabs with a corner area
// on the right, and below it one page per tab. A page holds groups side by
// side; a group holds tool buttons and widgets over its name.
//
// The look comes from the application style sheet. Widgets carry dynamic
// properties the sheet can select on:
//   tab bar                  TTTab=true
//   group name label         TTGroupName=true
//   tool buttons of actions  TTInternal=true
//   group frame              TTGroup=true
//   page                     TTPage=true
//   corner area              TTCorner=true
// A widget added to a group with the property TTInternal_First=true is the
// group's leading spacer.

#include <QColor>
#include <QFrame>
#include <QList>
#include <QString>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;

namespace tt {

// Colours and sizes a style may set on top of the style sheet. A value left
// at its zero (an invalid colour, 0) keeps what the style sheet says.
struct StyleParams
{
    virtual ~StyleParams() = default;
    QColor TabSelectedColor;
    QColor TabUnselectedColor;
    QColor TabTextColor;
    QColor PaneColor;
    QColor GroupNameColor;
    QColor SeparatorColor;
    int TabSpacing = 0;
    int BorderRadius = 0;
};

using StyleFactory = std::function<StyleParams *()>;

// Registers (or replaces) the style `name`.
void RegisterStyle(const QString &name, const StyleFactory &factory);
// Whether `name` is registered.
bool IsStyleRegistered(const QString &name);
// A new set of parameters of the style `name`, or nullptr when unknown.
std::unique_ptr<StyleParams> CreateStyle(const QString &name);
// The style sheet a set of parameters adds to the tool bar (empty when every
// value is at zero).
QString StyleSheetFor(const StyleParams &params);

class Group;

class Page : public QWidget
{
    Q_OBJECT
public:
    explicit Page(int index, const QString &name, int groupHeight, int rowCount, QWidget *parent = nullptr);

    Group *AddGroup(const QString &name);

    int Index() const { return m_index; }
    QString Name() const { return m_name; }
    QList<Group *> Groups() const { return m_groups; }

private:
    int m_index;
    QString m_name;
    int m_groupHeight;
    int m_rowCount;
    QHBoxLayout *m_layout;
    QList<Group *> m_groups;
};

class Group : public QFrame
{
    Q_OBJECT
public:
    Group(const QString &name, int groupHeight, int rowCount, QWidget *parent = nullptr);

    // A large button with the action's icon over its text. With a menu the
    // button opens it in the given pop-up mode.
    QToolButton *AddAction(QToolButton::ToolButtonPopupMode type, QAction *action, QMenu *menu = nullptr);
    void AddWidget(QWidget *widget);
    void AddSeparator();

    QString Name() const;
    QLabel *NameLabel() const { return m_nameLabel; }
    // The buttons and widgets of the group, in the order added.
    QList<QWidget *> Items() const { return m_items; }

private:
    QHBoxLayout *m_content;
    QLabel *m_nameLabel;
    int m_groupHeight;
    int m_rowCount;
    QList<QWidget *> m_items;
};

class TabToolbar : public QToolBar
{
    Q_OBJECT
public:
    // `groupHeight` is the height of the button area of a group and
    // `groupRowCount` the number of rows small widgets may take in it.
    explicit TabToolbar(QWidget *parent = nullptr, unsigned groupHeight = 75, unsigned groupRowCount = 3);
    ~TabToolbar() override;

    Page *AddPage(const QString &pageName);
    void AddCornerAction(QAction *action);
    void AddCornerWidget(QWidget *widget);

    int CurrentTab() const;
    // Makes `index` the current page; emits sigCurrentTabChanged when it changes.
    void SetCurrentTab(int index);
    void SetPageEnabled(int index, bool enabled);
    void SetPageText(int index, const QString &text);
    // Applies the registered style `styleName`; an unknown name changes nothing.
    void SetStyle(const QString &styleName);
    QString GetStyle() const { return m_styleName; }

    int PageCount() const;
    Page *PageAt(int index) const;
    QString PageText(int index) const;
    bool IsPageEnabled(int index) const;
    QTabBar *TabBar() const { return m_tabBar; }
    QList<QWidget *> CornerWidgets() const { return m_cornerItems; }
    unsigned GroupHeight() const { return m_groupHeight; }
    unsigned GroupRowCount() const { return m_groupRowCount; }

signals:
    void sigCurrentTabChanged(int index);

private:
    unsigned m_groupHeight;
    unsigned m_groupRowCount;
    QWidget *m_body;
    QTabBar *m_tabBar;
    QWidget *m_corner;
    QHBoxLayout *m_cornerLayout;
    QStackedWidget *m_stack;
    QList<Page *> m_pages;
    QList<QWidget *> m_cornerItems;
    QString m_styleName;
};

} // namespace tt
