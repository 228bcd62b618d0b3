/*
 * Finds the mechanism window behind a part window, and answers from it whether that mechanism is
 * stored and under which id.
 */
#include "mechanisms/windows/parts/MechanismEdits.h"

#include "mechanisms/windows/parts/PartForms.h"

#include <QWidget>

namespace mechanisms {

MechanismEdits *EditsOf(const QWidget *partWindow)
{
    if (const auto *form = dynamic_cast<const PartForm *>(partWindow))
        if (auto *owner = dynamic_cast<MechanismEdits *>(form->frmMainForm()))
            return owner;
    // Reached when the part window is no PartForm or its owner is not set yet. A null part window
    // falls through to nullptr.
    for (QObject *up = partWindow ? partWindow->parent() : nullptr; up; up = up->parent())
        if (auto *owner = dynamic_cast<MechanismEdits *>(up))
            return owner;
    return nullptr;
}

std::int32_t MechanismIdOf(const QWidget *partWindow)
{
    const MechanismEdits *owner = EditsOf(partWindow);
    return owner ? owner->MechanismId() : 0;
}

bool OfNewMechanism(const QWidget *partWindow)
{
    const MechanismEdits *owner = EditsOf(partWindow);
    return owner && owner->MechanismNew();
}

} // namespace mechanisms
