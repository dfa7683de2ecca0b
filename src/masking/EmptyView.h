#pragma once

// The placeholder of a grid position without a projector on the multi-view
// masking page: an empty graphics view of the cell's size.

#include <QWidget>

namespace Ui {
class EmptyView;
}

class EmptyView : public QWidget
{
    Q_OBJECT
public:
    explicit EmptyView(QWidget *parent = nullptr);
    ~EmptyView() override;

private:
    Ui::EmptyView *ui = nullptr;
};
