#pragma once

// The single-view masking page: one mask view, at full size, that follows
// the projector selected in the main window. It builds no grid; instead of
// looking a view up by address it re-points its one view, which then shows
// the mask the project keeps for that projector's memory slot. The main
// window re-points it on every selection in the tree.

#include "masking/MaskPage.h"

namespace Ui {
class MaskSingleWidget;
}

class MaskSingleWidget : public MaskPage
{
    Q_OBJECT
public:
    explicit MaskSingleWidget(MaskingHost *host, QWidget *parent = nullptr);
    ~MaskSingleWidget() override;

    // The view follows the address (visible page only) and becomes current.
    void selectProjector(const QString &sIP);
    // The view follows the address; for the address it has, it takes the
    // memory slot and mask the project keeps now. The projector is not commanded.
    void init(const QString &sIP);
    void onTaskShown() {}
    MaskView *view() const { return mMaskViews.value(0); }
    class QAbstractButton *singleButton() const;
    class QAbstractButton *multiButton() const;

public slots:
    void slotOpenProject_clicked() override;
    void slotMultiEditPoint_triggered(bool checked);
    void slotChangeTheme(int theme) override;
    void on_toolButton_GroupRead_clicked();
    void on_toolButton_GroupWrite_clicked();
    void on_pushButton_Single_clicked();
    void on_pushButton_Multi_clicked();

protected:
    const char *pageName() const override { return "MaskSingleWidget"; }
    bool singlePage() const override { return true; }
    QGridLayout *grid() const override;
    QScrollArea *scroll() const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void follow(const QString &ip);
    void applyToolBarStyle();

    Ui::MaskSingleWidget *ui = nullptr;
};
