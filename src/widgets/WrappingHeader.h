#pragma once

#include <QHeaderView>
#include <QStringList>

class QTableView;

// A table's column header whose captions may take two lines: a caption of
// several words needs only the width of its longer half (split where the
// text may break: a space, after a hyphen), so that a long language or a
// large font narrows the columns instead of pushing the last ones out of
// the view. The header is one line high while every caption fits its
// column on one line, two lines high once one does not.
//
// Where the view is too narrow even for the captions on two lines (long
// words of a long language), a column may be narrower than its caption:
// the caption's lines end in an ellipsis and the whole caption is the
// section's tool tip (unless the model gives one of its own).
class WrappingHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit WrappingHeader(QWidget *parent = nullptr);

    // Gives `view` a wrapping header in place of its own, with the same
    // model and settings a header gets by default; returns it.
    static WrappingHeader *install(QTableView *view);

    QSize sizeHint() const override;

    // The width a caption's text needs on at most two lines.
    static int twoLineWidth(const QFontMetrics &metrics, const QString &text);
    // The width a section needs for its caption on one line.
    int oneLineSectionSize(int logicalIndex) const;
    // The width a section needs for its caption on two lines with a
    // narrow padding (TightPadding on either side in place of the style's):
    // where the view lacks the room for the captions as the style pads them,
    // the captions are drawn closer to the section's edges before any is
    // shortened.
    static constexpr int TightPadding = 3;
    Q_INVOKABLE int tightSectionSize(int logicalIndex) const;
    // The least width a section is given for its caption where the view
    // lacks the room: the caption's first letters and an ellipsis (all of
    // it when that is shorter).
    int leastSectionSize(int logicalIndex) const;
    // Whether the section is too narrow for its caption on two lines (even
    // closely padded), and the lines it shows then.
    Q_INVOKABLE bool isShortened(int logicalIndex) const;
    QStringList shortenedCaption(int logicalIndex) const;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Whether some shown caption is wider than its column on one line.
    bool anyCaptionWraps() const;
    QFontMetrics captionMetrics(int logicalIndex) const;
    QString caption(int logicalIndex) const;
    // What a section needs beside its caption's text (padding, a sort mark).
    int sectionOverhead(int logicalIndex) const;

    // The section pressed with the mouse (drawn sunken), -1 none.
    int mPressed = -1;
};
