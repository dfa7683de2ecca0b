/*
 * Turns clicks on a group panel into calls on callbacks, with choices taken from one reference
 * projector. Selecting a group fetches its members, reduces them to a shared model and reference
 * address, and then refreshes or disables the combo boxes. A picked item is translated into an
 * input name or blanking value and handed to the matching callback. The power buttons need only a
 * group with members, even of mixed models.
 */
#include "GroupSettingsWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguelabels.h"
#include "ui_GroupSettingsWidget.h"

#include "CommonSettingsWidget.h"
#include "TestPatternPreview.h"
#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"
#include "widgets/CToolBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// Serves both as translation source and as the untranslated names inputName() returns by index:
// entry 2 is "DVI". Changing a text here changes what setInput receives and which translation is
// looked up.
const char *const kInputItems[] = {"HDMI 1", "HDMI 2", "DVI", "DisplayPort 1", "DisplayPort 2", "VGA", "HDBaseT", "SDI"};
// The catalogue's order: value 0 shows the picture, 1 blanks it.
const char *const kBlankingItems[] = {"Off", "On"};
} // namespace

GroupModel groupModelOf(const QList<QPair<QString, QString>> &members)
{
    // Members with models "", "X", "X" give X with the second address; "X", "" gives an empty
    // result, as the blank differs from X.
    GroupModel g;
    bool oneModel = true;
    for (const auto &m : members) {
        if (g.model.isEmpty()) {
            g.model = m.second;
            g.refIP = m.first;
        } else if (m.second != g.model) {
            oneModel = false;
        }
    }
    if (!oneModel || g.model.isEmpty())
        return GroupModel();
    return g;
}

GroupSettingsWidget::GroupSettingsWidget(const PanelContext &context, QWidget *parent)
    : QWidget(parent), ui(new Ui::GroupSettingsWidget), mContext(context)
{
    ui->setupUi(this);
    if (QLayout *boxLayout = ui->toolBox->layout())
        boxLayout->setSpacing(0);
    ui->toolBox->hideSectionTitles();
    fitPanelToDock(this);
    ui->label_TestPattern->hide();
    ui->comboboxTestPattern->hide();
}

GroupSettingsWidget::~GroupSettingsWidget()
{
    delete ui;
}

CToolBox *GroupSettingsWidget::toolBox() const
{
    return ui->toolBox;
}

void GroupSettingsWidget::slotChangeTheme(int theme)
{
    ui->toolBox->slotChangeTheme(theme);
}

void GroupSettingsWidget::slotGroup_Selected(QString groupName)
{
    // Without a members callback the group counts as empty, so setActions() has to come before the
    // first selection.
    const QList<QPair<QString, QString>> members =
        mActions.members ? mActions.members(groupName) : QList<QPair<QString, QString>>();
    const GroupModel g = groupModelOf(members);
    mGroupModel = g.model;
    mRefIP = g.refIP;
    // A group without projectors has nothing to switch on or off.
    ui->pushButton_PowerOn->setEnabled(!members.isEmpty());
    ui->pushButton_PowerOff->setEnabled(!members.isEmpty());
    updateGroupControls();
}

void GroupSettingsWidget::updateGroupControls()
{
    // No lookup is made without a reference projector; the boxes keep their items and are only
    // disabled.
    if (mGroupModel.isEmpty() || mRefIP.isEmpty()) {
        ui->comboboxInput->setEnabled(false);
        ui->comboboxBlanking_Info->setEnabled(false);
        ui->comboboxTestPattern->setEnabled(false);
        return;
    }
    // Boxes are found by name prefix, so one added to the form joins in if its name begins with
    // "combobox". The hidden test pattern box is included.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        if (!box->objectName().startsWith(QLatin1String("combobox")))
            continue;
        const QString function = PanelCommands::functionName(mContext.registry->catalogue().functionOfObject(box->objectName()));
        // The object name leads to a function, and that to the command key for the reference
        // projector; an unknown function gives an empty key.
        const QString key = function.isEmpty() ? QString() : mContext.registry->catalogue().cmdName2opByIP(function, mRefIP).trimmed();
        mContext.registry->catalogue().refreshComboBox("GroupSettingsWidget", box, key, mRefIP, QStringList());
    }
}

void GroupSettingsWidget::on_pushButton_PowerOn_clicked()
{
    // Calling an empty std::function throws, hence the test.
    if (mActions.powerOn)
        mActions.powerOn();
}

void GroupSettingsWidget::on_pushButton_PowerOff_clicked()
{
    if (mActions.powerOff)
        mActions.powerOff();
}

QString GroupSettingsWidget::inputName(int index) const
{
    QComboBox *box = ui->comboboxInput;
    if (index < 0 || index >= box->count())
        return QString();
    bool ok = false;
    // An item's data holds its catalogue position, which can differ from its index in the box.
    // Position 3 reads column 10, wherever the item stands.
    const int position = box->itemData(index).toString().toInt(&ok);
    if (ok && !mRefIP.isEmpty()) {
        const QString function = PanelCommands::functionName(mContext.registry->catalogue().functionOfObject(box->objectName()));
        const QString key = mContext.registry->catalogue().cmdName2opByIP(function, mRefIP).trimmed();
        if (!key.isEmpty())
            return mContext.registry->catalogue().getCMDitemByColumnKeyByIP(mRefIP, 7 + position, key, 2);
    }
    // Reached when the item has no numeric data, or no reference address or key is known. Index 8
    // is past the eight fixed names and yields the shown text.
    if (index < int(sizeof kInputItems / sizeof kInputItems[0]))
        return QLatin1String(kInputItems[index]);
    return box->itemText(index);
}

int GroupSettingsWidget::shutterValue(int index) const
{
    bool ok = false;
    const int position = ui->comboboxBlanking_Info->itemData(index).toString().toInt(&ok);
    // Data "1" on the item at index 0 gives 1. Fixed items have no data, and their index already
    // equals the value: 0 for Off, 1 for On.
    return ok ? position : index;
}

void GroupSettingsWidget::on_comboboxInput_activated(int index)
{
    const QString name = inputName(index);
    if (!name.isEmpty() && mActions.setInput)
        mActions.setInput(name);
}

void GroupSettingsWidget::on_comboboxBlanking_Info_activated(int index)
{
    if (index >= 0 && mActions.setShutter)
        mActions.setShutter(shutterValue(index));
}

void GroupSettingsWidget::putBackFixedItems()
{
    const auto refill = [](QComboBox *box, const QStringList &items) {
        // Choices the catalogue gave keep their values and selection.
        if (box->count() > 0 && box->itemData(0, CatalogueLabels::LabelRole).isValid())
            return;
        // Blocked so that emptying and refilling emits no selection changes. The new items carry
        // no data, which sends inputName() and shutterValue() to their index fallback.
        const QSignalBlocker block(box);
        box->clear();
        for (const QString &item : items)
            box->addItem(QCoreApplication::translate("GroupSettingsWidget", item.toUtf8().constData()));
    };
    QStringList inputs;
    for (const char *item : kInputItems)
        inputs << QLatin1String(item);
    QStringList blanking;
    for (const char *item : kBlankingItems)
        blanking << QLatin1String(item);
    refill(ui->comboboxInput, inputs);
    refill(ui->comboboxBlanking_Info, blanking);
    refill(ui->comboboxTestPattern, TestPatternPreview::fixedPatternNames());
}

void GroupSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        putBackFixedItems();
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
