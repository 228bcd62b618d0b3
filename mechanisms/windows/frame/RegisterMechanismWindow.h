#pragma once
// Registers the window of a mechanism kind under its name (kind.windowName). The main window opens it through
// mechanisms::MechanismWindowOpen, which gives it the mechanism it shows; a window made by the name alone
// (ui::Windows().Create) is a new mechanism's, outside any project.
#include "mechanisms/windows/frame/MechanismOpening.h"
#include "mechanisms/windows/frame/MechanismWindowSpec.h"

#include <QString>

class QWidget;

void RegisterMechanismWindow(const mechanisms::MechanismWindowSpec &kind);

namespace mechanisms {

class MechanismWindow;

// The window of the kind registered as `windowName`, loaded for the mechanism `opening` names and not shown yet;
// nullptr when no kind of that name is registered.
MechanismWindow *MechanismWindowCreate(const QString &windowName, MechanismOpening opening, QWidget *parent = nullptr);

} // namespace mechanisms
