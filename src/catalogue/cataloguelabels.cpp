/*
 * Fills combo boxes with translated texts while each item keeps its untranslated label, and later
 * rebuilds the texts from those stored labels. addItem stores the label and the context that
 * labelAt, findLabel and retranslateCombos read back.
 */
#include "catalogue/cataloguelabels.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QVariant>

namespace CatalogueLabels {
QString shown(const char *context, const QString &label)
{
    if (label.isEmpty())
        return label;
    const QByteArray source = label.toUtf8();
    if (context && *context) {
        const QString own = QCoreApplication::translate(context, source.constData());
        // translate() returns its source text when it finds nothing, so an unchanged result means
        // the shared context is tried next.
        if (own != label)
            return own;
    }
    return QCoreApplication::translate("CatalogueLabel", source.constData());
}

void addItem(QComboBox *box, const char *context, const QString &label, const QVariant &data)
{
    if (!box)
        return;
    box->addItem(shown(context, label), data);
    box->setItemData(box->count() - 1, label, LabelRole);
    box->setProperty(ContextProperty, QByteArray(context ? context : ""));
}

QString labelAt(const QComboBox *box, int index)
{
    if (!box || index < 0 || index >= box->count())
        return QString();
    // An item filled some other way has no LabelRole data, so its shown text stands in for the
    // label.
    const QVariant label = box->itemData(index, LabelRole);
    return label.isValid() ? label.toString() : box->itemText(index);
}

QString currentLabel(const QComboBox *box)
{
    return box ? labelAt(box, box->currentIndex()) : QString();
}

int findLabel(const QComboBox *box, const QString &label)
{
    if (!box)
        return -1;
    for (int i = 0; i < box->count(); ++i)
        if (labelAt(box, i) == label)
            return i;
    return -1;
}

void retranslateCombos(QWidget *root)
{
    if (!root)
        return;
    for (QComboBox *box : root->findChildren<QComboBox *>()) {
        const QVariant context = box->property(ContextProperty);
        if (!context.isValid())
            continue;
        const QByteArray ctx = context.toByteArray();
        // Changing the current item's text can emit signals that listeners would take for a new
        // choice. The earlier blocking state is put back afterwards, since a caller may have
        // blocked the box already.
        const bool blocked = box->blockSignals(true);
        for (int i = 0; i < box->count(); ++i) {
            const QVariant label = box->itemData(i, LabelRole);
            if (label.isValid())
                box->setItemText(i, shown(ctx.constData(), label.toString()));
        }
        box->blockSignals(blocked);
    }
}

} // namespace CatalogueLabels
