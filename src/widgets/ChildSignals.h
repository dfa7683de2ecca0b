#pragma once

class QObject;

// Cuts every connection from the descendants of `owner` to `owner`. Called
// first in the destructor of a widget whose slots read its form or members:
// the destructor's body and the members go before QWidget's destructor
// deletes the children, and a child that signals while it goes (an item
// view's model empties itself, a child reports destroyed()) would otherwise
// run a slot of the half-destroyed widget.
void disconnectFromDescendants(QObject *owner);
