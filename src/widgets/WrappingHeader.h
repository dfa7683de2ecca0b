#pragma once

#include <QHeaderView>

class QTableView;

// A table's column header whose captions may take two lines: a caption of
// several words needs only the width of its longer half (split where the
// text may break: a space, after a hyphen), so that a long language or a large font narrows the columns instead of
// pushing the last ones out of the view. The header is one line high while
// every caption fits its column on one line, two lines high once one does
// not.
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

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // Whether some shown caption is wider than its column on one line.
    bool anyCaptionWraps() const;
    QFontMetrics captionMetrics(int logicalIndex) const;
};
