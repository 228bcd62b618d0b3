#pragma once
// What the search engine has to tell the user, as texts::Notice handed back to the window that shows it
// (texts::ShowNotice) or to the texts::Tell its caller gave. The engine decides what happened; only a window
// opens the message box.
#include "common/texts/Isolated.h"
#include "common/texts/Notice.h"

#include <QDir>
#include <QString>

#include <optional>
#include <vector>

namespace search {

// String-table message `text` followed by the name it is about (a system's name, or "-" and its identifier),
// under the title of string-table number `title`; the notice keeps the message's number.
inline texts::Notice NoticeAbout(int text, int title, const QString &subject)
{
    texts::Notice notice = texts::TableNotice(text, title);
    notice.text += texts::Isolated(subject);
    return notice;
}

// "The mechanism selected was not found in the database." / "Database error"
inline texts::Notice MechanismMissing() { return texts::TableNotice(2622, 2593); }
// "No systems in catalog from selection - search cancelled." / "No data"
inline texts::Notice NoSystemsSelected() { return texts::TableNotice(2591, 2592); }

// "The mechanism "<name>" has no valid duviri profile, so it cannot be sized against one. ..." / "Search"
inline texts::Notice NoProfileToSize(const QString &mechName)
{
    texts::Notice notice = texts::TableNotice(3600, 2839, ui::Icon::Exclamation);
    notice.text = notice.text.arg(texts::Isolated(mechName));
    return notice;
}

// "The applied force of the cylinder is empty or 0, so the duty cycle asks nothing of the motor. ..." / "Search"
inline texts::Notice NoAppliedForceToSize() { return texts::TableNotice(3983, 2839, ui::Icon::Exclamation); }

// "The catalog <file> was replaced or changed by another program since this search, ..." / "Database file replaced"
inline texts::Notice CatalogReplacedSinceSearch(const QString &catalogFile)
{
    texts::Notice notice = texts::TableNotice(3746, 3577, ui::Icon::Exclamation);
    notice.text = notice.text.arg(QDir::toNativeSeparators(catalogFile));
    return notice;
}

// "Error - motor not found for " and the system's name / "Database error"
inline texts::Notice MotorNotFound(const QString &systemName) { return NoticeAbout(2587, 2593, systemName); }
// "Actuator not found for: " and the system's name / "Data Error"
inline texts::Notice ActuatorNotFound(const QString &systemName) { return NoticeAbout(3560, 3561, systemName); }

// A calculation's notice, when it has one, kept after those met before it.
inline void AddNotice(std::vector<texts::Notice> &notices, const std::optional<texts::Notice> &notice)
{
    if (notice)
        notices.push_back(*notice);
}

} // namespace search
