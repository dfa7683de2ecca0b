#pragma once

#include "panelcycle/PanelContext.h"

#include <QSignalMapper>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QSlider;

namespace Ui {
class ColorMainWidget;
}

// The colour-matching view: hue, saturation and gain of red, green, blue,
// cyan, magenta and yellow and the three gains of white, each a gradient
// slider with its spin box, and two reset buttons. It sends nothing itself:
// every change goes to the forwarder (the colour task panel, through the main
// window); the panel tells it when to refresh and whether the projector can
// be served.
class ColorMainWidget : public QWidget
{
    Q_OBJECT
public:
    // One slider row: object names and the gradient of its groove.
    struct Row
    {
        const char *slider;
        const char *spinBox;
        const char *stop0;
        const char *stop05;
        const char *stop1;
    };
    static const QList<Row> &rows();
    // The style sheet of one slider for a theme (0 dark, 1 light, else the third).
    static QString sliderStyleSheet(int theme, const Row &row);
    // The style sheet of a colour swatch: its colour with an edge that
    // stands out from the theme's background.
    static QString swatchStyleSheet(int theme, const QString &colour);

    explicit ColorMainWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~ColorMainWidget() override;

    // Where changed controls go (the main window's slotColorMainChanged).
    void setForwarder(std::function<void(QWidget *)> forward) { mForward = std::move(forward); }

    void reconnectControls();
    void updateGUI();
    void updateButtonStates();
    QString currentIP() const { return ip; }
    int currentTheme() const { return theme; }

public slots:
    void slotColorMainChanged(QWidget *w);
    void slotTriggerMainUpdateGUI();
    void slotIP_Selected(QString ip);
    void slotUIServable_checked(int status);
    void slotChangeTheme(int theme);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applySliderStyles();
    bool isConnected() const;
    void retranslateModeNote();

    Ui::ColorMainWidget *ui;
    PanelContext mContext;
    QLabel *mModeNote = nullptr;
    QSignalMapper mMapper;
    QString ip;
    int theme = 0;
    bool mControlsConnected = false;
    std::function<void(QWidget *)> mForward;
};
