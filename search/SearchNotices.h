#pragma once
// What the engine has to tell the user, handed back to the window that shows it: the numbers of the language
// texts of a message and its title, and the name the message is about. The engine decides what happened; a
// window opens the message box (ShowNoticeFromBelowWindows below is the one stopgap for callers without one).
#include <QString>

#include <optional>
#include <vector>

namespace search {

struct Notice {
    int text = 0;
    int title = 0;
    QString subject; // shown right after the text: a system's name, or "-" and its identifier
    friend bool operator==(const Notice &, const Notice &) = default;
};

// "The mechanism selected was not found in the database." / "Database error"
inline const Notice kMechanismMissing{2622, 2593};
// "No systems in catalog from selection - search cancelled." / "No data"
inline const Notice kNoSystemsSelected{2591, 2592};

// "Error - motor not found for " and the system's name / "Database error"
inline Notice MotorNotFound(const QString &systemName) { return {2587, 2593, systemName}; }
// "Actuator not found for: " and the system's name / "Data Error"
inline Notice ActuatorNotFound(const QString &systemName) { return {3560, 3561, systemName}; }

// A calculation's notice, when it has one, kept after those met before it.
inline void AddNotice(std::vector<Notice> &notices, const std::optional<Notice> &notice)
{
    if (notice)
        notices.push_back(*notice);
}

// For the callers below the windows that cannot hand a notice up to their window yet (the report builders,
// the power supply's refresh of saved systems, the profile's recalculation of the selected system): the
// notice shown at once, as ShowNotice (search/windows/RunNotices.h) shows it. Nothing when empty.
void ShowNoticeFromBelowWindows(const std::optional<Notice> &notice);

} // namespace search
