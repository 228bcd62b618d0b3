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

// The size rows (height, width, depth; bound and listed in that order) and the weight row.
extern const std::span<const RecordRow> DriveSizeRows;
// The weight row, among the values of either drive window.
inline constexpr RecordRow DriveWeightRow = {
    "Label1",
    33,
    1433,
    {},
    "txtAmpSize",
    3,
    "Field=sngWAm;Digits=3;StoredUnits=kg(m);UnitsControl=cmbUnits;UnitsControlIndex=3;",
    "cmbUnits",
    3,
    0,
    {},
    "UnitType=Mass;ValueControl=txtAmpSize;ValueControlIndex=3;"};
// The 30-minute and the continuous current of a servo drive, which share one place.
inline constexpr RecordRow DriveI30MinRow = {"lblI30Min", -1, 1332, {}, "txtI30Min", -1, "Field=sngI30Min;Format=0.0;",
                                             "Label2",    34, 1334};
inline constexpr RecordRow DriveDcRow = {"lblDC", -1, 1333, {}, "txtDc", -1, "Field=sngDc;Format=#0.0##;"};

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
