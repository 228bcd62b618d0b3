#pragma once
// What a part window asks of the mechanism window it belongs to: which mechanism it edits (none yet while it is
// new: the part windows show defaults and add their rows at the first save) and where to mark an edit. Each
// mechanism window holds these for itself, so that an edit in one is never cleared, nor a mechanism taken for
// new, by any other window.
#include <cstdint>

class QWidget;

namespace mechanisms {

class MechanismEdits {
public:
    virtual ~MechanismEdits() = default;
    // The stored mechanism's id; 0 while it is new.
    virtual std::int32_t MechanismId() const = 0;
    bool MechanismNew() const { return MechanismId() == 0; }
    // The mark of edits not saved yet.
    virtual bool &EditMark() = 0;
};

// The mechanism window a part window belongs to: its owner (PartForm::frmMainForm) or, while the owner is still
// building it, the window it was created in. nullptr for a part window opened on its own.
MechanismEdits *EditsOf(const QWidget *partWindow);
// The id of the part window's stored mechanism: 0 while it is new, and for a part window on its own.
std::int32_t MechanismIdOf(const QWidget *partWindow);
// Whether the part window belongs to a new mechanism (false for one on its own).
bool OfNewMechanism(const QWidget *partWindow);
// Marks an edit in the part window's mechanism.
void EditMarkSet(const QWidget *partWindow);
// The mark the part window's edits set (binding::MarkEditsOf); a part window on its own marks a flag of no one.
bool &EditMarkOf(const QWidget *partWindow);

} // namespace mechanisms
