// Applying a mods database to a fresh copy of the original catalog, the transformed database.
#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/ReplacementHold.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"
#include "database/maintenance/FileSteps.h"
#include "catalog/PerfCurve.h"
#include "catalog_mods/ModsSteps.h"
#include "catalog_mods/ModsTables.h"
#include "catalog_mods/ModsTool.h"

#include <QFile>
#include <QLockFile>

#include <exception>

namespace catalog_mods {

namespace {


// A key as Deletions holds it (text), in the type of the destination's key field.
dao::Value KeyFor(dao::Recordset &destination, const QString &keyField, const dao::Value &stored)
{
    // The Deletions table stores the keys of all tables in one text column, while Seek compares
    // with an index of the key field's own type. A stored "42" is therefore sought as the number
    // 42 in a table with a numeric key, and stays "42" where the key is text.
    if (destination.Fields(keyField).Type() == dao::FieldType::Text)
        return dao::ToText(stored);
    return dao::ToLong(stored);
}

} // namespace

// Runs copy, open, apply and finish in that order, and stops at the first step that returns false.
// The final file name is touched only by the last step, so a run that stops earlier leaves an
// existing transformed file as it was.
bool ModsTool::ModsApply()
{
    const bool applied = Trapped("ModsApply", [&] {
        if (FileNamesRefused(ApplyFileRoles(), QStringLiteral("ModsApply")))
            return false;
        AppendStatus(kCrLf + kCrLf + QStringLiteral("Copying original database to Transformed database..."));
        if (!ModsApplyDatabasePrep())
            return false;
        AppendStatus(QStringLiteral("done.") + kCrLf);
        AppendStatus(QStringLiteral("Preparing databases to apply mods..."));
        if (!ModsApplyDatabaseSetup())
            return false;
        {
            // One transaction covers the keyed tables, the curves and the System row. The early
            // returns below leave this block before Commit, so a run that fails halfway commits
            // none of its changes. The block also ends the transaction object before the shutdown
            // closes the database it works on.
            dao::Transaction transaction(*rsTransformed);
            for (const catalog_mods::Table &table : catalog_mods::kTables) {
                // Rows are matched between the databases by key, so an entry without a key field
                // cannot go through TableModsApply and is passed over here. ModsBuild skips the
                // same entries.
                if (!table.keyField)
                    continue;
                // The leading "done." completes the status line of the step before, here
                // "Preparing databases..." on the first pass. The text for a step is therefore
                // only finished once the next one starts.
                AppendStatus(QStringLiteral("done.") + kCrLf +
                             QStringLiteral("Applying mods to %1 table...").arg(QString::fromLatin1(table.name)));
                if (!TableModsApply(*(this->*table.mods), *(this->*table.tran), QString::fromLatin1(table.keyField))) {
                    AppendStatus(QStringLiteral("ERROR!") + kCrLf);
                    return false;
                }
            }
            AppendStatus(QStringLiteral("done.") + kCrLf + QStringLiteral("Applying mods to performance curves..."));
            if (!PerformanceCurvesModsApply()) {
                AppendStatus(QStringLiteral("ERROR!") + kCrLf);
                return false;
            }
            AppendStatus(QStringLiteral("done.") + kCrLf + QStringLiteral("Applying mods to System table..."));
            if (!SystemTableApply(*tblSystemTran, *tblSystemMods)) {
                AppendStatus(QStringLiteral("ERROR!") + kCrLf);
                return false;
            }
            transaction.Commit();
        }
        AppendStatus(QStringLiteral("done.") + kCrLf);
        return ModsApplyDatabaseShutdown();
    });
    // By now the half-made file may still be open through rsTransformed, so both the database and
    // the building name are handed over for giving up the attempt.
    if (!applied)
        BuildingAbandon(rsTransformed, transformedBuilding_);
    return applied;
}

bool ModsTool::ModsApplyDatabasePrep()
{
    return Trapped("ModsApplyDatabasePrep", [&] {
        // A transformed database this object still holds open is closed before a new one is made.
        if (rsTransformed && rsTransformed->IsOpen())
            rsTransformed->Close();
        // Checked before a building name is claimed, so a missing original ends the step with
        // nothing started.
        if (!QFile::exists(originalDatabaseFilename_))
            throw errors::AppError(53, QStringLiteral("File not found: %1").arg(originalDatabaseFilename_));
        // Made beside its final name: an earlier transformed file stays until the new one is complete.
        transformedBuilding_ = BuildingClaim(transformedDatabaseFilename_);
        // Through the engine: another program may be writing the original, and only what it has
        // committed belongs in the copy.
        database::Files().CopyDatabase(originalDatabaseFilename_, transformedBuilding_);
        return true;
    });
}

bool ModsTool::ModsApplyDatabaseSetup()
{
    using catalog_mods::Role;
    return Trapped("ModsApplyDatabaseSetup", [&] {
        const QString connect = database::CatalogConnect();
        // The copy is opened under its building name while there is one. Writing goes to that file
        // until ModsApplyDatabaseShutdown renames it.
        rsTransformed = dao::Database::Open(transformedBuilding_.isEmpty() ? transformedDatabaseFilename_
                                                                           : transformedBuilding_,
                                            dao::OpenMode::Shared, false, connect);
        rsMods = dao::Database::Open(modsDatabaseFilename_, dao::OpenMode::Shared, false, connect);
        catalog_mods::OpenTables(*this, *rsTransformed, Role::Tran);
        catalog_mods::OpenTables(*this, *rsMods, Role::Mods);
        // Seek works only on a table with a current index, so the indexes are set after the tables
        // are open and before the first Seek in TableModsApply.
        catalog_mods::SetIndexes(*this, Role::Tran);
        catalog_mods::SetIndexes(*this, Role::Mods);
        return true;
    });
}

// Brings one table up to date in two passes: first each mods row is added or written over its
// counterpart, then the keys listed in Deletions are removed. A mods row is a complete row, not
// just its changed fields, so no merging is needed. Errors are reported here rather than through
// Trapped, to name the table and field concerned.
bool ModsTool::TableModsApply(dao::Recordset &tblMods, dao::Recordset &tblDest, const QString &idField)
{
    QString fieldName;
    try {
        if (!IsEmpty(tblMods)) {
            const QStringList names = tblMods.FieldNames();
            for (tblMods.MoveFirst(); !tblMods.Eof(); tblMods.MoveNext()) {
                // fieldName only serves the error text. Clearing it for each row keeps a failing
                // Seek or AddNew from being blamed on the last field of the row before.
                fieldName.clear();
                // The key decides between adding and overwriting. With keys 3 and 9 in the mods
                // table and only 3 in the destination, row 3 is edited and row 9 is added.
                tblDest.Seek(QStringLiteral("="), {tblMods.Get(idField)});
                if (tblDest.NoMatch())
                    tblDest.AddNew();
                else
                    tblDest.Edit();
                // Values are read by position but written by name, so the two tables may order
                // their fields differently. Each field of the mods table must exist in the
                // destination, though.
                for (int i = 0; i < names.size(); ++i) {
                    fieldName = names.at(i);
                    tblDest.Set(fieldName, tblMods.Get(i));
                }
                tblDest.Update();
                // After AddNew and Update, DAO does not make the new row current; going to the
                // LastModified bookmark does.
                tblDest.SetBookmark(tblDest.LastModified());
            }
        }
        fieldName.clear();
        dao::Recordset &deletions = *tblDeletionMods;
        const QString table = tblDest.Name();
        // Seeks by table name alone, which lands on the first entry for this table. The loop then
        // reads on while the name stays the same, which relies on the index keeping one table's
        // entries together.
        deletions.Seek(QStringLiteral("="), {table});
        if (!deletions.NoMatch()) {
            for (; !deletions.Eof() && deletions.Get(QStringLiteral("TableName")).toString() == table;
                 deletions.MoveNext()) {
                tblDest.Seek(QStringLiteral("="),
                             {KeyFor(tblDest, idField, deletions.Get(QStringLiteral("IDFieldValue")))});
                // A key that is already absent from the destination is simply passed over, since
                // the wanted result is there.
                if (!tblDest.NoMatch())
                    tblDest.Delete();
            }
        }
        return true;
    } catch (...) {
        // Drops an AddNew or Edit that was begun but not finished. The failure may also have come
        // when none was pending, so an error from this call must not hide the first one.
        errors::BestEffort([&] { tblDest.CancelUpdate(); });
        const QString where = kCrLf + QStringLiteral("TableName = ") + tblMods.Name() + kCrLf +
                              QStringLiteral("FieldName = ") + fieldName;
        try {
            // Rethrown only to sort the exception by type: an AppError keeps its own number and
            // refusal state, anything else is reported as an internal error. In each case the
            // result is false, and ModsApply returns without committing.
            throw;
        } catch (const errors::AppError &e) {
            errors::ErrorReport(e.Number(), e.Description() + where, QStringLiteral("TableModsApply"), e.Refusal());
        } catch (const std::exception &e) {
            errors::ErrorReport(ErrorNumbers::InternalError, QString::fromLocal8Bit(e.what()) + where,
                                QStringLiteral("TableModsApply"));
        } catch (...) {
            errors::ErrorReport(ErrorNumbers::InternalError, QStringLiteral("Unknown error") + where,
                                QStringLiteral("TableModsApply"));
        }
        return false;
    }
}

bool ModsTool::PerformanceCurvesModsApply()
{
    return Trapped("PerformanceCurvesModsApply", [&] {
        const std::pair<const char *, std::pair<dao::Recordset *, dao::Recordset *>> curveTables[] = {
            {"PeakCurves", {tblPeakCurveMods.get(), tblPeakCurveTran.get()}},
            {"ContinuousCurves", {tblContCurveMods.get(), tblContCurveTran.get()}}};
        for (const auto &[name, tables] : curveTables) {
            const auto &[mods, transformed] = tables;
            // DISTINCT gives one row per system however many points its curve has: twelve points
            // stored for system 5 lead to one pass, which reads the whole curve and writes it to
            // the transformed table.
            auto systems = rsMods->OpenRecordset(
                QStringLiteral("SELECT DISTINCT SystemID FROM %1").arg(QString::fromLatin1(name)),
                dao::RecordsetType::Snapshot);
            if (!systems)
                return false;
            for (; !systems->Eof(); systems->MoveNext()) {
                const dao::Value id = systems->Get(0);
                if (dao::IsNull(id))
                    continue;
                catalog::PerfCurve curve;
                curve.setSystemID(dao::ToLong(id));
                if (!curve.PopulateFromSystemID(*mods) || !curve.DataWrite(*transformed))
                    return false;
            }
        }
        // Curves that lost every point in the new catalog: the system's points go.
        for (const auto &[name, tables] : curveTables) {
            dao::Recordset &transformed = *tables.second;
            dao::Recordset &deletions = *tblDeletionMods;
            const QString table = QString::fromLatin1(name);
            // These entries were written by PerformanceCurvesProcess under the curve table's name,
            // with the system's number as the key, so the name searched for here must match that
            // one exactly.
            deletions.Seek(QStringLiteral("="), {table});
            if (deletions.NoMatch())
                continue;
            for (; !deletions.Eof() && deletions.Get(QStringLiteral("TableName")).toString() == table;
                 deletions.MoveNext()) {
                catalog::PerfCurve empty;
                empty.setSystemID(dao::ToLong(deletions.Get(QStringLiteral("IDFieldValue"))));
                if (!empty.DataWrite(transformed))
                    return false;
            }
        }
        return true;
    });
}

bool ModsTool::SystemTableApply(dao::Recordset &tblSystemTran, dao::Recordset &tblSystemMods)
{
    return Trapped("SystemTableApply", [&] {
        // The mods row is read before the transformed row goes, so that a mods database without one
        // leaves the transformed System row in place.
        const QStringList names = tblSystemMods.FieldNames();
        QList<dao::Value> values;
        for (int i = 0; i < names.size(); ++i)
            values.append(tblSystemMods.Get(i));
        // Clearing first and then adding one row leaves the System table with exactly that row,
        // whatever it held before.
        if (!TableClear(tblSystemTran))
            return false;
        tblSystemTran.AddNew();
        try {
            for (int i = 0; i < names.size(); ++i)
                tblSystemTran.Set(names.at(i), values.at(i));
            tblSystemTran.Update();
        } catch (...) {
            tblSystemTran.CancelUpdate();
            throw;
        }
        tblSystemTran.SetBookmark(tblSystemTran.LastModified());
        return true;
    });
}

bool ModsTool::ModsApplyDatabaseShutdown()
{
    return Trapped("ModsApplyDatabaseShutdown", [&] {
        // Both databases are closed before the rename, because Windows refuses to rename a file
        // that is open without delete sharing.
        if (rsTransformed)
            rsTransformed->Close();
        if (rsMods)
            rsMods->Close();
        rsTransformed.reset();
        rsMods.reset();
        if (!transformedBuilding_.isEmpty()) {
            const dao::ReplacementHold hold(transformedDatabaseFilename_);
            database::Files().Rename(transformedBuilding_, transformedDatabaseFilename_);
            // Forgotten only once the rename has succeeded. If the rename throws, the name is
            // still there for ModsApply to give up the building file, and the run lock is still
            // held.
            transformedBuilding_.clear();
            runLock_.reset();
        }
        return true;
    });
}

} // namespace catalog_mods
