/*
 * Brings sliders, spin boxes, line edits and combo boxes in step with the catalogue rows of one
 * projector address. Ranged controls all run through one template that sets bounds before the
 * value; combo boxes are emptied, filled with labels, and then matched against a value. Callers
 * choose the key column, function name or OP command, and some supply the value themselves instead
 * of reading it from the table. Nothing is remembered between calls, so a control still disabled
 * afterwards generally means that no usable key, labels or value was found.
 */
#include "catalogue/controlrefresh.h"

#include "catalogue/cataloguelabels.h"
#include "catalogue/commandcatalogue.h"
#include "widgets/ControlInUse.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>

namespace ControlRefresh {
namespace {

using Col = CommandCatalogue::Column;

// Removes every parenthesis wherever it stands, not just an outer pair: "Gain(R)" becomes "GainR".
// The result is the key for lookups in the function column.
QString stripParentheses(QString name)
{
    name.remove(QLatin1Char('('));
    name.remove(QLatin1Char(')'));
    return name;
}

// Disables the control, then applies minimum, maximum and value
// independently; when the value was set, enables it again and calls finish.
template <typename Control, typename Finish>
void refreshRanged(const char *kind, const CommandCatalogue &cat, const QString &ip, Control *control,
                   const QString &key, int keyColumn, const QString *valueText, Finish finish)
{
    // Must come before the disabling below, since a disabled widget loses keyboard focus and the
    // user's input would be interrupted.
    if (!control || userIsWorking(control))
        return;
    control->setEnabled(false);
    if (key.isEmpty()) {
        qDebug() << kind << "CMDCSV is Empty!!! Do nothing!";
        return;
    }
    // Each toInt overwrites ok, so a missing or non-numeric minimum keeps the old bound and does
    // not stop the maximum or the value from being applied.
    bool ok = false;
    const int minimum = cat.itemByColumnKeyByIP(ip, Col::ColMin, key, keyColumn).toInt(&ok);
    if (ok)
        control->setMinimum(minimum);
    // Qt widens the other bound when needed, so this order also works for ranges that do not
    // overlap: going from 0..50 to 100..200, setMinimum(100) first lifts the maximum to 100, then
    // this step makes it 200.
    const int maximum = cat.itemByColumnKeyByIP(ip, Col::ColMax, key, keyColumn).toInt(&ok);
    if (ok)
        control->setMaximum(maximum);
    // A null pointer selects the table's value. A pointer to an empty text does not fall back to
    // the table: the conversion fails and the control stays disabled.
    const QString text = valueText ? *valueText : cat.itemByColumnKeyByIP(ip, Col::ColValue, key, keyColumn);
    const int value = text.toInt(&ok);
    if (!ok)
        return;
    // The bounds have to be in place by now, because setValue clamps: with an old maximum of 50
    // and a new one of 100, a value of 80 set earlier would have ended as 50.
    control->setValue(value);
    control->setEnabled(true);
    finish(control);
}

void refreshSlider(const CommandCatalogue &cat, const QString &ip, QSlider *slider, const QString &key,
                   int keyColumn, const QString *valueText)
{
    refreshRanged("Slider", cat, ip, slider, key, keyColumn, valueText,
                  [](QSlider *s) { s->setTickInterval(1); });
}

void refreshSpin(const CommandCatalogue &cat, const QString &ip, QSpinBox *spin, const QString &key,
                 int keyColumn, const QString *valueText)
{
    // With tracking off, typing 120 does not emit valueChanged for 1 and 12 on the way, only once
    // the entry is finished.
    refreshRanged("Spin", cat, ip, spin, key, keyColumn, valueText,
                  [](QSpinBox *s) { s->setKeyboardTracking(false); });
}

bool isLensMemoryBox(const QComboBox *box)
{
    // The object name is the only mark, so renaming the widget would let a refresh clear its
    // items.
    return box->objectName() == QLatin1String("comboboxLensMem");
}

// Empties and disables the box before a refresh; false when it is not
// refreshed (no box, the lens memory box, a box whose list the user has
// open) or there is no key to fill it from.
bool prepareCombo(QComboBox *box, const QString &key)
{
    if (!box || isLensMemoryBox(box) || userIsWorking(box))
        return false;
    // Signals are not blocked, so slots connected to the index change can run here with index -1.
    box->clear();
    box->setEnabled(false);
    if (key.isEmpty()) {
        qDebug() << "ComboBox CMDCSV is Empty!!! Do nothing!";
        return false;
    }
    return true;
}

// The catalogue had no labels for the key (an empty list, or one null entry).
bool noLabels(const QString &key, const QStringList &labels)
{
    // Null and empty differ here: a single empty but non-null label passes this test, and
    // fillIndexed then adds no item for it.
    if (labels.isEmpty() || (labels.size() == 1 && labels.first().isNull())) {
        qDebug() << key << "NULL CMDCSV data ";
        return true;
    }
    return false;
}

// Fills the box with the non-empty labels, datum = index; returns false when
// there was nothing to fill.
bool fillIndexed(const char *context, QComboBox *box, const QString &key, const QStringList &labels,
                 const QStringList &disabledLabels)
{
    if (noLabels(key, labels))
        return false;
    for (int i = 0; i < labels.size(); ++i) {
        const QString &label = labels.at(i);
        if (label.isEmpty())
            continue;
        // The datum is the position in the catalogue's list, counting skipped empty labels: "A",
        // "", "C" gives data "0" and "2", although "C" is the second item in the box.
        CatalogueLabels::addItem(box, context, label, QStringLiteral("%1").arg(i));
        if (!disabledLabels.isEmpty() && disabledLabels.contains(label))
            setComboItemDisabled(box, label);
    }
    return true;
}

// Compares only the first word of the value with the data, so "3 [Film]" selects the item with
// datum "3". An empty value matches no number, and the box then stays disabled.
bool selectByDatum(QComboBox *box, const QString &valueText)
{
    const QString first = valueText.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toString().compare(first, Qt::CaseInsensitive) == 0) {
            box->setCurrentIndex(i);
            box->setEnabled(true);
            qDebug() << "ComboBox Matched:" << valueText << " , current index = " << i;
            return true;
        }
    }
    return false;
}

} // namespace

void sliderByName(const CommandCatalogue &cat, const QString &ip, QSlider *slider, const QString &function)
{
    refreshSlider(cat, ip, slider, stripParentheses(function), Col::ColFunction, nullptr);
}

void sliderFromProject(const CommandCatalogue &cat, const QString &ip, QSlider *slider,
                       const QString &function, const QString &valueText)
{
    // The pointer is used only during this call; refreshRanged copies the text before converting
    // it.
    refreshSlider(cat, ip, slider, stripParentheses(function), Col::ColFunction, &valueText);
}

void spinBoxByName(const CommandCatalogue &cat, const QString &ip, QSpinBox *spin, const QString &function)
{
    refreshSpin(cat, ip, spin, stripParentheses(function), Col::ColFunction, nullptr);
}

void spinBoxFromProject(const CommandCatalogue &cat, const QString &ip, QSpinBox *spin,
                        const QString &function, const QString &valueText)
{
    refreshSpin(cat, ip, spin, stripParentheses(function), Col::ColFunction, &valueText);
}

void sliderByOp(const CommandCatalogue &cat, const QString &ip, QSlider *slider, const QString &op)
{
    // OP commands are searched for as they stand; only function names lose their parentheses.
    refreshSlider(cat, ip, slider, op, Col::ColOp, nullptr);
}

void spinBoxByOp(const CommandCatalogue &cat, const QString &ip, QSpinBox *spin, const QString &op)
{
    refreshSpin(cat, ip, spin, op, Col::ColOp, nullptr);
}

void lineEditByOp(const CommandCatalogue &cat, const QString &ip, QLineEdit *edit, const QString &op)
{
    if (!edit || userIsWorking(edit))
        return;
    edit->setEnabled(false);
    if (op.isEmpty()) {
        qDebug() << "LineEdit CMDCSV is Empty!!! Do nothing!";
        return;
    }
    const QString value = cat.itemByColumnKeyByIP(ip, Col::ColValue, op, Col::ColOp);
    // An empty cell counts as no data: the edit keeps its old text and stays disabled.
    if (value.isEmpty()) {
        qDebug() << op << "No CMDCSV data!";
        return;
    }
    edit->setText(value);
    qDebug() << op << "CSV data:" << value;
    edit->setEnabled(true);
}

// Here op comes before ip, unlike in the neighbouring functions. Both are QString, so swapped
// arguments would still compile.
void comboBoxByOp(const CommandCatalogue &cat, const char *context, QComboBox *box, const QString &op,
                  const QString &ip, const QStringList &disabledLabels)
{
    if (!prepareCombo(box, op))
        return;
    if (!fillIndexed(context, box, op, cat.itemListByIP(op, Col::ColOp, ip), disabledLabels))
        return;
    selectByDatum(box, cat.itemByColumnKeyByIP(ip, Col::ColValue, op, Col::ColOp));
}

void comboBoxFromProject(const CommandCatalogue &cat, const QString &ip, const char *context,
                         QComboBox *box, const QString &function, const QString &valueText)
{
    const QString name = stripParentheses(function);
    if (!prepareCombo(box, name))
        return;
    if (!fillIndexed(context, box, name, cat.itemListByIP(name, Col::ColFunction, ip), QStringList()))
        return;
    if (selectByDatum(box, valueText))
        return;
    // Second try for numbers written differently from the datum: "02" equals no datum "2" as text,
    // but converts to 2, which is taken as the position in the box.
    bool ok = false;
    const int index = valueText.toInt(&ok);
    if (ok) {
        box->setCurrentIndex(index);
        box->setEnabled(true);
    }
}

void comboBoxForProjector(const CommandCatalogue &cat, const QString &ip, const char *context, QComboBox *box,
                          const QString &op)
{
    if (!prepareCombo(box, op))
        return;
    const QStringList labels = cat.itemListByIP(op, Col::ColOp, ip);
    if (noLabels(op, labels))
        return;
    const bool ownModel = box->objectName() == QLatin1String("comboboxTestPattern");
    QStandardItemModel *model = ownModel ? new QStandardItemModel(box) : nullptr;
    for (QString label : labels) {
        // The rewritten label becomes text source and datum alike, so this item is selected by a
        // value containing "[16:9]".
        if (label == QLatin1String("16:09"))
            label = QStringLiteral("16:9");
        if (model) {
            auto *item = new QStandardItem(CatalogueLabels::shown(context, label));
            // The matching loop below reads UserRole through itemData, while setComboItemDisabled
            // looks for LabelRole.
            item->setData(label, Qt::UserRole);
            item->setData(label, CatalogueLabels::LabelRole);
            model->appendRow(item);
        } else {
            CatalogueLabels::addItem(box, context, label, label);
        }
    }
    if (model) {
        box->setModel(model); // the box deletes its previous model when it owned it
        // These items were not added through addItem, so the context is stored on the box here; a
        // null context becomes an empty one.
        box->setProperty(CatalogueLabels::ContextProperty, QByteArray(context ? context : ""));
    }
    // The value names its choice by the untranslated label in brackets.
    const QString value = cat.itemByColumnKeyByIP(ip, Col::ColValue, op, Col::ColOp);
    for (int i = 0; i < box->count(); ++i) {
        // The brackets force a whole-label match: "2 [Grid]" selects "Grid", whereas "[Grid Fine]"
        // does not. Case matters, and the first match wins.
        if (value.contains(QLatin1Char('[') + box->itemData(i).toString() + QLatin1Char(']'))) {
            box->setCurrentIndex(i);
            box->setEnabled(true);
            qDebug() << "ComboBox Matched:" << value << " , current index = " << i;
            return;
        }
    }
}

} // namespace ControlRefresh

// Works only on a QStandardItemModel; with another model class, or no rows, it does nothing. The
// untranslated label is preferred for the comparison, with the shown text used only for items that
// carry none.
void setComboItemDisabled(QComboBox *box, const QString &label)
{
    auto *model = box ? qobject_cast<QStandardItemModel *>(box->model()) : nullptr;
    if (!model || model->rowCount() == 0)
        return;
    QStandardItem *target = nullptr;
    for (int r = 0; r < model->rowCount() && !target; ++r) {
        QStandardItem *item = model->item(r, 0);
        if (item && (item->data(CatalogueLabels::LabelRole).isValid()
                         ? item->data(CatalogueLabels::LabelRole).toString() == label
                         : item->text() == label))
            target = item;
    }
    // A label that is not found greys the last item instead, so callers should pass one that is in
    // the box.
    if (!target)
        target = model->item(model->rowCount() - 1, 0);
    if (!target)
        return;
    // Clears just these two flags and leaves the item's others as they were.
    target->setFlags(target->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    target->setData(QColor(Qt::gray), Qt::ForegroundRole);
}
