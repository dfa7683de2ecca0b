#pragma once

#include <QToolBox>

class NextTurn;

// Tool box in which the task panels stack their sections. Each section title
// carries an arrow that points open for the current section and closed for the
// others, drawn for the colour theme and greyed for disabled sections.
// Sections titled "Hide" are removed when the box is first shown. The box is
// never narrower than its widest section needs, so that a section never
// scrolls sideways in a narrow dock: the dock grows instead, and narrows
// again to what it shows when a narrower page takes its place. The choices
// (combo boxes) of a section keep wide enough for every entry, its sliders
// long enough to be used.
// In a dock, the open section takes the height it needs from a dock above or
// below that shows more than its own least height (the console's spare
// rows), unless the user dragged that split by hand. A section that still scrolls shows whole rows: its view ends above
// a row the edge would cut, and a scroll step that would leave a row cut at
// the top goes on to the row's edge.
class CToolBox : public QToolBox
{
    Q_OBJECT
public:
    explicit CToolBox(QWidget *parent = nullptr);

    int theme() const { return m_theme; }
    // Resource name of the arrow picture of page `index` for the current
    // theme, page state and current page.
    QString iconNameForPage(int index) const;
    // Edge length of the page icons for the current theme.
    int iconSize() const;
    // Hides the section titles (a box that shows one section needs none).
    void hideSectionTitles();
    // The name of a dock's property holding the height a section of a tool
    // box beside it leaves that dock at the least when it takes room from
    // it (a dock the user asked for keeps the room to be read).
    static constexpr const char *KeptHeightProperty = "keptHeight";

public slots:
    void slotChangeTheme(int theme);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void itemInserted(int index) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_toolBox_currentChanged(int index);
    void snapScrollToRow(int action);

private:
    void updateIcons();
    // Minimum width: the widest section's minimum, its scroll bar and frame.
    void fitWidthToSections();
    void scheduleFit();
    // Room for the open section from the docks around, and every section's
    // view ended on a whole row.
    void fitHeight();
    void borrowDockRoom();

    bool m_shownOnce = false;
    int m_theme = 0;
    bool m_currentChangedConnected = false;
    bool m_fitPending = false;
    bool m_titlesHidden = false;
    NextTurn *m_heightFit = nullptr;
    // The user dragged the split with a dock beside this one: no room is
    // taken from it until another section opens.
    bool m_userSplit = false;
};
