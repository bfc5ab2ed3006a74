#pragma once
// The forms' slots named on_<object>_<signal> connected to their objects' signals. Qt's own
// connectSlotsByName compares every slot with every object's name, making a byte array of the
// name each time: some million allocations for the main window's 386 slots and thousands of
// widgets, a tenth of a second at each start and far more under the sanitizers. The forms are
// generated without that call (uic -a) and make this one instead, which looks each slot's
// object up by name.

class QObject;

namespace Platform {

// Connects as QMetaObject::connectSlotsByName does: each slot of receiver named
// on_<name>_<signal>(<arguments>) to the signal of that signature, or else the first signal of
// that name whose arguments begin with the slot's, of the first of receiver's descendants
// (receiver itself last) named <name>; a slot of that form that finds none is warned about
// ("No matching signal").
void ConnectSlotsByName(QObject* receiver);

} // namespace Platform
