#pragma once
// The stored performance curves point by point: the rows of one system in one of the four curve tables
// (PeakCurves, ContinuousCurves, StepCurves, AltTempCurves), as the curve editors list, add, insert and
// delete them.
//
// A curve is the run of a system's rows in the order of the table's "SystemID" index, which is the
// order in which the rows were added; nothing here sorts by speed. Each row carries its own unit codes
// (10 characters); values are stored in the units they were typed in and never converted.
//
// The functions work on the shared table recordsets the windows hold and leave them on their
// "SystemID" index. They raise what the database raises.
#include "catalog/SavedPosition.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace dao {
class Recordset;
class Transaction;
} // namespace dao

namespace catalog_admin {

enum class Curve { Peak, Continuous, Step, AltTemp };

// The curve a name stands for, compared exactly: "Continuous", "Step", "AltTemp"; any other text
// (the callers give "Peak") is the peak curve.
Curve CurveOfName(const QString &name);
QString CurveName(Curve curve);
// The shared table recordset of a curve (Databases().tblPeakCurves, ...).
dao::Recordset &SharedTable(Curve curve);

// --- list lines ---------------------------------------------------------------------------------------

// The number pictures of a list line: speed, then torque or force.
struct LinePictures {
    QString speed;
    QString value;
};
inline const LinePictures kServoLines{QStringLiteral("#####0.0"), QStringLiteral("###0.000")};
inline const LinePictures kTwoDecimalLines{QStringLiteral("#####0.0"), QStringLiteral("###0.00")};
inline const LinePictures kLinearDeveloperLines{QStringLiteral("####0.00"), QStringLiteral("###0.00")};

// The speed by its picture, a Tab, the value by its picture, each padded on the left with blanks to at
// least 7 characters (never cut): 3000 and 1.25 give " 3000.0\t  1.250".
QString ListLine(float speed, float value, const LinePictures &pictures);

struct ListedPoint {
    std::int32_t pointId = 0;
    QString line;
};

struct Listing {
    std::vector<ListedPoint> points;
    // The unit codes the list's unit selectors take: those of the first row (of the last row for an
    // alternate-temperature curve); empty when the curve has no rows.
    QString speedUnits;
    QString torqueUnits;
};

// The system's rows on the table's "SystemID" index, from the seek; the table is left on the first row of
// the next system, or on its last row.
Listing ListCurve(dao::Recordset &table, std::int32_t systemId, const LinePictures &pictures);

// --- typed points ---------------------------------------------------------------------------------------

enum class Entry { Ok, Empty, NotANumber };

// Reads the two new-point boxes: Empty when either holds nothing but blanks, NotANumber when either is
// no number in the user's locale (a lone sign or decimal separator), else the two numbers.
Entry ReadEntry(const QString &speedText, const QString &valueText, float &speed, float &value);

struct NewPoint {
    float speed = 0;
    float torque = 0;
    QString speedUnits; // any unit text; stored as its unit code
    QString torqueUnits;
};

// Appends a row for the system (with its temperature in AltTempCurves); returns its PointID.
std::int32_t AddPoint(dao::Recordset &table, std::int32_t systemId, const NewPoint &point,
                      std::optional<std::int32_t> altTemp = std::nullopt);

// Deletes the row with that PointID; false when there is none. The index comes back to "SystemID".
bool DeletePoint(dao::Recordset &table, std::int32_t pointId);

// --- one point at a time --------------------------------------------------------------------------------

// Keeps a recordset's index and current row for a scope and puts them back (an edit left open is cancelled
// first): the row only when there was one and it still exists.
class PlaceKeeper {
public:
    explicit PlaceKeeper(dao::Recordset &table);
    ~PlaceKeeper();
    PlaceKeeper(const PlaceKeeper &) = delete;
    PlaceKeeper &operator=(const PlaceKeeper &) = delete;

private:
    dao::Recordset &table_;
    catalog::SavedPosition saved_;
};

// Positions the table on the row of a PointID (index "PointID") for a scope; index and row come back
// when the scope ends.
class PointLookup {
public:
    PointLookup(dao::Recordset &table, std::int32_t pointId);
    bool Found() const { return found_; }

private:
    PlaceKeeper place_;
    bool found_ = false;
};

// Inserting a point in front of another. The constructor finds the point and opens a transaction; the
// caller lets the user write the new values into that row (the point edit dialog); Complete() then moves
// the point that stood there and every later point of the curve one place on, each with its own units,
// and appends the last one as a new row. Without Complete() (the dialog cancelled, or a failure) nothing
// of it is stored. Index and row of the table come back in either case.
//
// With `sameTemperature` (an alternate-temperature curve) only the rows of the found row's temperature
// move: the rows of the system's other temperatures are passed over, and the new row takes that
// temperature.
class PointInsertion {
public:
    PointInsertion(dao::Recordset &table, std::int32_t pointId, bool sameTemperature = false);
    ~PointInsertion();
    PointInsertion(const PointInsertion &) = delete;
    PointInsertion &operator=(const PointInsertion &) = delete;

    bool Found() const { return found_; }
    void Complete();

private:
    dao::Recordset &table_;
    std::int32_t pointId_;
    bool sameTemperature_;
    std::optional<std::int32_t> temperature_; // the found row's (none when Null)
    PlaceKeeper place_;
    std::unique_ptr<dao::Transaction> transaction_; // ends (rolled back unless completed) before place_
    bool found_ = false;
    std::int32_t systemId_ = 0;
    NewPoint moved_; // the point that stood there, with its units
};

} // namespace catalog_admin
