#pragma once
// Rows of the curve tables (ContinuousCurves, PeakCurves and tables of the same layout): SystemID,
// sngTorque, sngTorqueUnits, sngSpeed, sngSpeedUnits and PointID, numbered by the table.
#include <QList>
#include <QtGlobal>

#include <cstdint>
#include <memory>

namespace dao {
class Recordset;
class Transaction;
} // namespace dao

namespace catalog {

// The current row belongs to the system (false at the end of the recordset or for a Null SystemID).
bool RowOfSystem(dao::Recordset &rs, std::int32_t systemId);

// Seeks "=" systemId on the recordset's current index and deletes the rows of that system that follow;
// returns the bookmarks of the deleted rows.
QList<qint64> DeleteSystemRows(dao::Recordset &rs, std::int32_t systemId);

// A unit code longer than its column is refused (3163) instead of being cut to another code.
void CheckUnitFits(dao::Recordset &rs, const char *column, const QString &units);

// One transaction on the database of a curve recordset: rolled back unless committed, so that a save
// that deletes a system's rows and fails part-way leaves the stored curve as it was.
class SaveTransaction {
public:
    explicit SaveTransaction(dao::Recordset &rs);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction &) = delete;
    SaveTransaction &operator=(const SaveTransaction &) = delete;
    void Commit();

private:
    std::unique_ptr<dao::Transaction> tx_;
};

} // namespace catalog
