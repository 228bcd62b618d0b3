#pragma once
// The one road to a mechanism window: the window of a kind opened for a stored mechanism or for a new one, in
// place of the window it is opened from (the main window), which shows again when it goes.
#include <QString>

#include <cstdint>

class QWidget;

namespace mechanisms {

// Opens the mechanism window registered as `windowName` for the stored mechanism `mechId`, or for a new
// mechanism of the current project when `mechId` is 0, with the progress window while its part windows load
// (not for the direct entry, which has none), and shows it in place of `caller`. A window name the registry does
// not have is told and opens nothing (nullptr).
QWidget *MechanismWindowOpen(const QString &windowName, std::int32_t mechId, QWidget *caller);

} // namespace mechanisms
