#pragma once

class QComboBox;

// The box is never narrower than its widest entry needs to show whole in
// its field (nor than the minimum width it had before, whatever maximum a
// form gave it): its minimum width
// follows its entries as they change (a language switch retranslates them
// in place) and its font and style (a font size or theme change). A box
// whose entries are longer in another language thereby widens the panel,
// and the dock, that holds it instead of cutting the entry off.
// (QComboBox measures its entries once, when first shown, and a minimum
// width set by a form overrides even that.)
void keepComboWideForEntries(QComboBox *box);
