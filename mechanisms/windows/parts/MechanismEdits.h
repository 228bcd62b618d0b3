#pragma once
// What a part window asks of the mechanism window it belongs to: which mechanism it edits (none yet while it is
// new: the part windows show defaults and add their rows at the first save). Each mechanism window holds it for
// itself, so that a mechanism is never taken for new by any other window. Whether the user changed anything is
// the mechanism window's to see, from what it and its part windows show.
#include <cstdint>

class QWidget;

namespace mechanisms {

class MechanismEdits {
public:
    virtual ~MechanismEdits() = default;
    // The stored mechanism's id; 0 while it is new.
    virtual std::int32_t MechanismId() const = 0;
    bool MechanismNew() const { return MechanismId() == 0; }
};

// The mechanism window a part window belongs to: its owner (PartForm::frmMainForm) or, while the owner is still
// building it, the window it was created in. nullptr for a part window opened on its own.
MechanismEdits *EditsOf(const QWidget *partWindow);
// The id of the part window's stored mechanism: 0 while it is new, and for a part window on its own.
std::int32_t MechanismIdOf(const QWidget *partWindow);
// Whether the part window belongs to a new mechanism (false for one on its own).
bool OfNewMechanism(const QWidget *partWindow);

} // namespace mechanisms
