#pragma once
// The drive windows' figures for the current row of their recordset ("frmAmpSpecs" of tblAmps,
// "frmStepAmpSpecs" of tblStepAmps), as the window shows them when it loads outside developer mode,
// computed without the window: the drive's name, outline picture, sizes and weight in the user's units and,
// for a servo drive, the continuous or 30-minute current its type shows. The rows and rules the window is
// made and loads by are here too, so that both follow one.
#include "catalog_admin/records/WindowFigures.h"

#include <QStringList>

#include <optional>
#include <span>

namespace catalog_admin {

// The size rows (height, width, depth; bound and listed in that order).
extern const std::span<const RecordRow> DriveSizeRows;
// The 30-minute and the continuous current of a servo drive, which share one place.
extern const RecordRow DriveI30MinRow;
extern const RecordRow DriveDcRow;

// The servo drive window's list of drive types.
QStringList DriveTypes();
// Whether a drive type (the list's text) shows the 30-minute current in place of the continuous one; none:
// the window keeps what it shows.
std::optional<bool> ThirtyMinuteCurrentShown(const QString &type);

class DriveFigures final : public WindowFigures {
public:
    explicit DriveFigures(bool step);
};

} // namespace catalog_admin
