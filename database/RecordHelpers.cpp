/*
 * Helpers that examine and change table structure, give out the next id of a table and reopen the
 * shared LeadScrews recordset. Their work runs inside Trapped, which turns an exception into an
 * error report and a fixed return value, so callers must test the result instead of catching.
 * FieldAdd and FieldRemove ask FieldExists before they alter a table, and NextIDValue reads its
 * numbers through NullCheck.
 */
#include "database/RecordHelpers.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/DaoError.h"
#include "database/Databases.h"

#include <algorithm>
#include <limits>

namespace database {
namespace {

// Runs body; an error is reported under `proc` and `onError` is returned.
template <typename T, typename F>
T Trapped(const QString &proc, T onError, F &&body)
{
    // T is deduced from onError, so the type of that argument also sets the return type of the
    // helper.
    try {
        return body();
    } catch (const errors::AppError &e) {
        errors::ErrorReport(e.Number(), e.Description(), proc, e.Refusal());
    } catch (const std::exception &e) {
        // Other standard exceptions carry no number of their own, so they are reported as an
        // engine error.
        errors::ErrorReport(dao::Err::EngineError, QString::fromLocal8Bit(e.what()), proc);
    }
    return onError;
}

// Ignores case: "Coupling1" and "COUPLING1" are the same name.
bool SameName(const QString &a, const QString &b) { return a.toUpper() == b.toUpper(); }

// Where a file that keeps its counter history remembers the highest number each table has given.
const QString kCountersTable = QStringLiteral("qv_counters");

} // namespace

bool TableExists(dao::Database &db, const QString &table)
{
    // False can also mean that the table list couldn't be read; the error has then been reported.
    return Trapped(QStringLiteral("TableExists"), false, [&] {
        for (const QString &name : db.TableNames())
            if (SameName(name, table))
                return true;
        return false;
    });
}

bool FieldExists(dao::Database &db, const QString &table, const QString &field)
{
    return Trapped(QStringLiteral("FieldExists"), false, [&] {
        for (const QString &name : db.TableNames()) {
            if (!SameName(name, table))
                continue;
            const dao::TableDef def = db.TableDefinition(name);
            for (int i = 0; i < def.Fields.size(); ++i)
                if (SameName(def.Fields.at(i).Name, field))
                    return true;
            // The first table of that name decides; the search doesn't go on to other tables.
            return false;
        }
        return false;
    });
}

bool FieldAdd(dao::Database &db, const QString &table, const QString &field, const QString &typeWord,
              const QVariant &size)
{
    // A field that is already there counts as success, whatever its type or size, so the call can
    // be repeated.
    if (FieldExists(db, table, field))
        return true;
    return Trapped(QStringLiteral("FieldAdd"), false, [&] {
        // Two blanks before the field name, the size right behind the type word: "TEXT(15)".
        QString sql = QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD COLUMN ") + QStringLiteral(" ") +
                      field + QStringLiteral(" ") + typeWord;
        // An invalid QVariant means no size, and the type word then stands alone.
        if (size.isValid())
            sql += QStringLiteral("(") + size.toString() + QStringLiteral(")");
        db.Execute(sql);
        return true;
    });
}

bool FieldRemove(dao::Database &db, const QString &table, const QString &field)
{
    // Unlike FieldAdd, a field that is already in the wanted state, here absent, gives false, and
    // without an error report.
    if (!FieldExists(db, table, field))
        return false;
    return Trapped(QStringLiteral("FieldRemove"), false, [&] {
        db.Execute(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" DROP COLUMN ") + QStringLiteral(" ") +
                   field);
        return true;
    });
}

bool SetAllowZeroLength(dao::Database &db, const QString &table, const QString &field, bool allow)
{
    return Trapped(QStringLiteral("SetAllowZeroLength"), false, [&] {
        for (const QString &name : db.TableNames()) {
            if (!SameName(name, table))
                continue;
            // Passes on the names as the database spells them, not as the caller did.
            for (const dao::FieldDef &f : db.TableDefinition(name).Fields)
                if (SameName(f.Name, field))
                    db.SetAllowZeroLength(name, f.Name, allow);
        }
        // True means only that no error occurred; it is also the result when the table or field
        // doesn't exist.
        return true;
    });
}

// Takes the highest id in the table plus one, or one more than the remembered counter if that is
// higher. Returns -1 after an error. With a counter history the number is used up by the call
// itself; without one, a second call before the row is stored gives the same number again.
std::int32_t NextIDValue(dao::Database &db, const QString &table, const QString &idField)
{
    return Trapped(QStringLiteral("NextIDValue"), std::int32_t(-1), [&]() -> std::int32_t {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT Max(") + idField + QStringLiteral(") AS NewID ") +
                                       QStringLiteral("FROM ") + table,
                                   dao::RecordsetType::Snapshot);
        if (!rs || rs->Bof() || rs->Eof())
            return -1;
        // Max over an empty table gives one row holding Null, which counts as 0, so the first id
        // is 1. The sum is made in 64 bits so that 2147483647 + 1 can be detected below instead of
        // overflowing.
        qint64 next = dao::ToLong(NullCheck(rs->Fields(QStringLiteral("NewID")), 0)) + qint64(1);
        // A file that keeps its counter history (dao::Database::CounterHistoryKeep) never gives a number
        // twice: not the number of a deleted row either, which rows keyed by it (curve points) may outlive.
        const bool history = db.HasTable(kCountersTable);
        if (history) {
            auto given = db.OpenRecordset(QStringLiteral("SELECT last FROM ") + kCountersTable +
                                              QStringLiteral(" WHERE tbl = ?"),
                                          dao::RecordsetType::Snapshot, {table});
            // With 7 as the highest stored id and 10 as the remembered number, next goes from 8 to
            // 11.
            if (!given->Eof())
                next = std::max(next, qint64(dao::ToLong(NullCheck(given->Fields(QStringLiteral("last")), 0))) + 1);
        }
        // Checked before the counter is written, so a number that doesn't fit is never remembered.
        // Trapped reports the error and the caller gets -1.
        if (next > std::numeric_limits<std::int32_t>::max())
            throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow"));
        if (history) {
            db.Execute(QStringLiteral("UPDATE ") + kCountersTable + QStringLiteral(" SET last = ? WHERE tbl = ?"),
                       {next, table});
            // No row updated means the table has no counter row yet, so one is added with this
            // first number.
            if (db.RecordsAffected() == 0)
                db.Execute(QStringLiteral("INSERT INTO ") + kCountersTable +
                               QStringLiteral(" (tbl, last) VALUES (?, ?)"),
                           {table, next});
        }
        return static_cast<std::int32_t>(next);
    });
}

dao::Value NullCheck(const dao::Field &field, const dao::Value &fallback)
{
    // The fallback replaces only a Null that was read. After a failed read the result is a
    // default-constructed Value instead.
    return Trapped(QStringLiteral("NullCheck"), dao::Value(), [&] {
        const dao::Value v = field.Value();
        return dao::IsNull(v) ? fallback : v;
    });
}

bool LeadScrewsReopen(std::int32_t mechId)
{
    return Trapped(QStringLiteral("LeadScrewsReopen"), false, [&] {
        SharedDatabases &d = Databases();
        // The old object is closed and released first, so pointers to it are invalid from here on,
        // and tblLeadScrews stays empty if the table can't be opened again.
        if (d.tblLeadScrews)
            d.tblLeadScrews->Close();
        d.tblLeadScrews.reset();
        if (!d.dbMech)
            dao::Raise(dao::Err::ObjectClosed, QStringLiteral("The projects database is not open."));
        d.tblLeadScrews = d.dbMech->OpenRecordset(QStringLiteral("LeadScrews"), dao::RecordsetType::Table);
        d.tblLeadScrews->SetIndex(QStringLiteral("Primary"));
        // Puts the shared recordset on the mechanism's row for later readers. A mechanism that
        // isn't found still returns true; NoMatch on the recordset tells the difference.
        d.tblLeadScrews->Seek(QStringLiteral("="), {mechId});
        return true;
    });
}

} // namespace database
