#pragma once

#include <QString>
#include <QVariant>
#include <Qt>

class QComboBox;
class QWidget;

// Catalogue choice labels as the user reads them. A combo box filled from the
// catalogue shows each label translated and keeps the label itself in
// LabelRole, so that code reading a choice compares and sends the catalogue's
// value whatever the language; a language switch retranslates the shown
// texts in place (the selection and the item data stay).
namespace CatalogueLabels {

constexpr int LabelRole = Qt::UserRole + 7;
// Property of a filled box: the translation context of its labels.
constexpr const char *ContextProperty = "catalogueLabelContext";

extern const char *const kShippedLabels[];

// The label translated through `context` (the panel's own words), else
// through the shared context "CatalogueLabel", else the label itself.
QString shown(const char *context, const QString &label);

// Adds one item showing `label` translated, with `data` as its user data.
void addItem(QComboBox *box, const char *context, const QString &label, const QVariant &data);

// The untranslated label of item `index` (its shown text for an item that
// was not added through addItem).
QString labelAt(const QComboBox *box, int index);
QString currentLabel(const QComboBox *box);
// The index of the item whose untranslated label is `label`, or -1.
int findLabel(const QComboBox *box, const QString &label);

// Sets the shown texts of every catalogue item under `root` again from the
// translator now installed.
void retranslateCombos(QWidget *root);

} // namespace CatalogueLabels
