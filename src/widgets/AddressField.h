#pragma once

#include <QList>

class QLineEdit;
class QSpinBox;

// A field for an IPv4 address (or a subnet mask): it takes digits and dots
// only, four groups of at most three digits, and shows the address as it is
// written ("127.0.0.2"). An input mask of fixed digit places would show the
// unused places as blanks ("127.0  .0  .2"). Whether the numbers make an
// address (each 0 to 255) is judged by the field's owner when the address
// is used, as before.
namespace AddressField {

void setUp(QLineEdit *edit);

// Four boxes of an address, one per number, typed into as one field: a dot
// typed in a box goes on to the next one (its number selected, so that the
// next digits replace it); a whole address typed or pasted into a box is
// shared out over it and the boxes after it.
void chainBoxes(const QList<QSpinBox *> &boxes);

} // namespace AddressField
