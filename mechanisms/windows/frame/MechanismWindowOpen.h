#pragma once
// The one road to a mechanism window: the window of a kind opened for a stored mechanism or for a new one, in
// place of the window it is opened from (the main window), which shows again when it goes.
#include "mechanisms/windows/frame/MechanismOpening.h"

#include <QString>

class QWidget;

namespace mechanisms {

// Opens the mechanism window registered as `windowName` for the mechanism `opening` names (a stored one, or a new
// one going into its project), which the window keeps, with the progress window while its part windows load
// (not for the direct entry, which has none), and shows it in place of `caller`. A window name the registry does
// not have is told and opens nothing (nullptr).
QWidget *MechanismWindowOpen(const QString &windowName, MechanismOpening opening, QWidget *caller);

} // namespace mechanisms
