/*
 * Keeps one description per window name and makes windows from it in two ways: the registry's
 * factory uses an empty opening, MechanismWindowCreate the one it is given. Describing a name
 * again replaces the stored entry.
 */
#include "mechanisms/windows/frame/RegisterMechanismWindow.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "mechanisms/windows/frame/MechanismWindow.h"

#include <map>

namespace {

std::map<QString, mechanisms::MechanismWindowSpec> &KindsRegistered()
{
    // Built on first use, so a registration during static initialisation finds it ready.
    static std::map<QString, mechanisms::MechanismWindowSpec> kinds;
    return kinds;
}

} // namespace

void RegisterMechanismWindow(const mechanisms::MechanismWindowSpec &kind)
{
    KindsRegistered().insert_or_assign(kind.windowName, kind);
    ui::Windows().Register(kind.windowName, [kind](QWidget *parent) -> QWidget * {
        return new mechanisms::MechanismWindow(kind, mechanisms::MechanismOpening{}, parent);
    });
}

namespace mechanisms {

MechanismWindow *MechanismWindowCreate(const QString &windowName, MechanismOpening opening, QWidget *parent)
{
    const auto found = KindsRegistered().find(windowName);
    return found == KindsRegistered().end() ? nullptr : new MechanismWindow(found->second, opening, parent);
}

} // namespace mechanisms
