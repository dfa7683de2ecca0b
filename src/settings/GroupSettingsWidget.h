#pragma once

#include "panelcycle/PanelContext.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <functional>

class CToolBox;

namespace Ui {
class GroupSettingsWidget;
}

// The one model of a group and the member whose catalogue stands for it.
struct GroupModel
{
    QString model; // empty: mixed models, or no model known
    QString refIP;
};
// Members (address, model) in the tree's order: the first member with a
// model name sets model and reference; members before it without one are
// passed over; any later member of another model, or without one, makes
// the group mixed.
GroupModel groupModelOf(const QList<QPair<QString, QString>> &members);

// The "Common Settings" panel for a group of projectors: power on and off,
// input and image blanking for every projector of the group at once. It
// sends nothing itself: each action goes to the main window's group
// operation. Its choices come from the catalogue of the group's model, and
// only a group of one model can choose input and blanking.
class GroupSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    // What the panel asks of the main window.
    struct Actions
    {
        std::function<QList<QPair<QString, QString>>(const QString &group)> members; // (address, model)
        std::function<void()> powerOn;
        std::function<void()> powerOff;
        std::function<void(const QString &inputName)> setInput; // untranslated input name
        std::function<void(int value)> setShutter;
    };

    GroupSettingsWidget(const PanelContext &context, QWidget *parent = nullptr);
    ~GroupSettingsWidget() override;

    void setActions(Actions actions) { mActions = std::move(actions); }
    QString groupModel() const { return mGroupModel; }
    QString refIP() const { return mRefIP; }
    void updateGroupControls();
    CToolBox *toolBox() const;

    // The untranslated input name and the blanking value of an item.
    QString inputName(int index) const;
    int shutterValue(int index) const;

public slots:
    void slotGroup_Selected(QString groupName);
    void slotChangeTheme(int theme);
    void on_pushButton_PowerOn_clicked();
    void on_pushButton_PowerOff_clicked();
    void on_comboboxInput_activated(int index);
    void on_comboboxBlanking_Info_activated(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void putBackFixedItems();

    Ui::GroupSettingsWidget *ui;
    PanelContext mContext;
    Actions mActions;
    QString mRefIP;
    QString mGroupModel;
};
