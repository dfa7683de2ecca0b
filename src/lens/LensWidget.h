#pragma once

#include "panelcycle/TaskPanel.h"

#include "widgets/CMsgBox.h"

#include <QPointer>

namespace Ui {
class LensWidget;
}

class CToolBox;

// The lens task panel: the projector's lens memories (load, save, clear),
// its lens type with the bracket warning, and a hidden lens-lock box. It also
// sends what the lens control view hands over: the nudge moves and their
// stop, "Center Lens" (after a question) and the lens lock. A memory load or
// a centring is a lens move: a count-down box stays up until the projector
// answers the move or the move's time-out has run out. A memory command the
// projector refuses (loading an empty memory) is said in a box.
class LensWidget : public TaskPanel
{
    Q_OBJECT
public:
    explicit LensWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~LensWidget() override;

    void reconnectControls() override;
    // Enables each control whose function the projector's catalogue knows.
    void checkUIServable();
    // Reads the shown values and the memory names (wait box until done).
    void requestNewData();
    void updateLensTypeHint();

    // The memory number of the memory list's current entry.
    int currentMemoryNumber() const;
    int lensLoadTimeout() const { return mLensLoadTimeout; }
    CMsgBox *lensLoadBox() const { return mLensLoadBox; }
    CToolBox *toolBox() const;

    // The confirmation of "Center Lens"; returns true for Ok. Replaceable
    // so that the question can be answered without a user.
    std::function<bool()> confirmCenter;

public slots:
    void slotIP_Selected(QString ip);
    void slotCntrlPnl_Changed(QWidget *widget) override { slotLensChanged(widget); }
    void slotLensChanged(QWidget *widget);
    void slotLensMainChanged(QWidget *wgt);
    void slotChangeTheme(int theme);

protected:
    void onBatchCompleted(const PanelBatch &batch) override;
    void onBatchFailed(const PanelBatch &batch, int error, const QString &message) override;
    void retranslateForm() override;
    void updateGuiTail() override;
    QString updateInfoLine() const override;

private:
    QString keyOfFunction(const QString &function) const;
    bool projectorConnected() const;
    // lensMove: the lens-load time-out; stop: the nudge not written yet is
    // dropped, never sent after the stop.
    void send(const QStringList &batch, const QString &slot, QWidget *control, bool lensMove, bool stop = false);
    void startLensMove(const QString &key);
    // A memory button's command refused by the projector (or left without
    // an answer) is said in a box: which memory, and what to do.
    void checkMemoryReply(const PanelBatch &batch, const QString &reply);
    void reportMemoryFailure(const PanelBatch &batch, bool refused);
    void rebuildMemoryList();
    bool askCenter();

    Ui::LensWidget *ui;
    QString mLensLoadCmd;
    QPointer<CMsgBox> mLensLoadBox;
    QPointer<CMsgBox> mMemoryBox;
    int mLensLoadTimeout = 40000;
    // Memory number of the list's first entry: the form's list starts at 1,
    // a rebuilt list at the catalogue's lowest number.
    int mMemoryFirst = 1;
};
