#pragma once
// A statement prepared once and run again and again with new parameters, for code that reads or writes a
// few columns of many rows (a search reads the motor, drive and curve rows of thousands of systems and
// writes each system's results):
//
//   dao::PreparedStatement motor(db, "SELECT sngJm, sngKt FROM Motors WHERE lngMotorID = ?");
//   motor.Run({motorId});
//   while (motor.Next())
//       inertia = dao::ToSingle(motor.Get(0));
//
// Columns are read by position and hand back what a recordset field of that column hands back (Value.h).
// Nothing is kept between runs: every Run sees the rows as they are now, including changes made through
// any recordset or statement of the same database; a write tells the database's recordsets as Execute
// does. Values are bound as Execute binds them, so a value meant for a column must already be of the
// column's kind (a single as float, a yes/no as bool), as a recordset field would store it.
//
// A query holds the file's read lock from Run until Next has returned false (or Finish, the next Run, or
// the end of the object): read to the end. Not for statements that change the schema (3251). Once the
// database is closed, every call raises 3420.
#include "platform/dao/Value.h"

#include <QByteArrayView>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace dao {

class Database;

// A parameter of PreparedStatement::RunWith: Null, a single, a yes/no (bound as -1 or 0) or a whole number.
struct BoundValue {
    enum class Kind : std::uint8_t { Null, Single, YesNo, Long };
    Kind kind = Kind::Null;
    float single = 0.0f;
    qint64 whole = 0; // Long, and a yes/no as -1 or 0

    static BoundValue OfSingle(float value) { return {Kind::Single, value, 0}; }
    static BoundValue OfYesNo(bool value) { return {Kind::YesNo, 0.0f, value ? -1 : 0}; }
    static BoundValue OfLong(qint64 value) { return {Kind::Long, 0.0f, value}; }
};

class PreparedStatement {
public:
    // Prepares `sql` (one statement). SQL errors raise as Execute's do.
    PreparedStatement(Database &database, const QString &sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement &) = delete;
    PreparedStatement &operator=(const PreparedStatement &) = delete;

    // Binds `params` to the ? in order (3001 when the count differs) and runs the statement: a query stands
    // before its first row; any other statement runs to its end.
    void Run(const QVariantList &params = {});
    // For a write run for each of many rows, without a list of values: binds `values` to the ? in order, as
    // Run binds a value of that kind (3001 when the count differs), and runs the statement. Not while a
    // query's rows are being read.
    void RunWith(std::span<const BoundValue> values);
    // The next row of a query; false after the last (and for a statement that returns none).
    bool Next();
    // Ends the current run early, releasing the read lock.
    void Finish();

    int ColumnCount() const;
    // The current row's value of a column (0-based); 3021 without a current row.
    Value Get(int column) const;
    // The column's value as a number, exactly as dao::ToDouble(Get(column)) gives it (and raising as it
    // does); empty for Null. Numbers stored as numbers are read without building a Value.
    std::optional<double> Number(int column) const;
    // The column's text as stored (UTF-8), valid until the next Next, Finish or Run; empty for Null. For
    // comparing texts without building a QString for every row.
    QByteArrayView Utf8(int column) const;

    // Rows changed by the last Run of a statement that writes.
    qint64 RecordsAffected() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace dao
