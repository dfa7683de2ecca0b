#pragma once

#include "panelcycle/PanelContext.h"

#include <QPixmap>
#include <QSignalMapper>
#include <QWidget>

namespace Ui {
class TestPatternWidget;
}


// Chooses the internal test pattern of the registry's active projector and
// shows a preview of it. Reads and writes go through the command sender; the
// program handles the replies.
class TestPatternWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TestPatternWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~TestPatternWidget() override;

    // The preview resource of a pattern text (first keyword found, in the
    // order cross, color, check, burst, white, red, green, blue, black);
    // empty when the text names none.
    static QString patternImagePath(const QString &text);
    // Looks the preview up and keeps it as the panel's picture.
    void loadPatternPixmap(const QString &text);
    const QPixmap &patternPixmap() const { return mPixmap; }

    // Hooks the controls up (once per panel), then reads.
    void reconnectControls();
    void requestNewData();
    // Fills the combo box from the catalogue and shows its preview.
    void updateGUI();

public slots:
    void slotCntrlPnl_TestPatternChanged(QWidget *widget);
    void on_comboboxTestPattern_highlighted(int index);
    void on_comboboxTestPattern_activated(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateForm();
    void showLarge(const QString &text);
    void showSmall(const QString &text);

    Ui::TestPatternWidget *ui;
    PanelContext mContext;
    QSignalMapper mMapper;
    QPixmap mPixmap;
    bool mControlsConnected = false;
};
