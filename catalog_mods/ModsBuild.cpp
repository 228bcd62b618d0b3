// Building a mods database: the rows and curves of the new catalog that differ from the original's.
#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/ReplacementHold.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"
#include "database/maintenance/FileSteps.h"
#include "catalog/PerfCurve.h"
#include "catalog/SystemCurves.h"
#include "catalog_mods/ModsSteps.h"
#include "catalog_mods/ModsTables.h"
#include "catalog_mods/ModsTool.h"

#include <QFile>
#include <QLockFile>

namespace catalog_mods {

namespace {


// Tests the type the value is held as, not whether it could be turned into text, since numbers can
// be converted to strings too.
bool IsText(const dao::Value &v) { return v.typeId() == QMetaType::QString; }

// Two stored values differ when exactly one is Null, or both hold values that are unequal: texts
// exactly (letter case counts), numbers and yes/no by value.
bool ValuesDiffer(const dao::Value &a, const dao::Value &b)
{
    // Two Nulls count as equal, while a Null against an empty text or a zero counts as a change.
    if (dao::IsNull(a) || dao::IsNull(b))
        return dao::IsNull(a) != dao::IsNull(b);
    // A text equals only another text with the same characters: "Abc" and "abc" differ, and so do
    // the text "5" and the number 5.
    if (IsText(a) || IsText(b))
        return !IsText(a) || !IsText(b) || a.toString() != b.toString();
    // Compares by value so that a difference in storage type alone is no change: an integer 5 and
    // a double 5.0 are equal. Values that do not both convert to a number fall through to the
    // plain comparison below.
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    if (aNumber && bNumber)
        return x != y;
    return a != b;
}

// Writes into the edit buffer of the target, so the caller must have called AddNew or Edit before
// and must call Update after. Fields are matched by name, and the source must stand on a row.
void CopyCurrentRow(dao::Recordset &from, dao::Recordset &to)
{
    const QStringList names = from.FieldNames();
    for (int i = 0; i < names.size(); ++i)
        to.Set(names.at(i), from.Get(i));
}

// A System over the given Systems and SystemTypes recordsets.
void Prepare(catalog::SystemCurves &system, std::int32_t systemId, dao::Recordset &systems, dao::Recordset &types)
{
    // The system gets pointers to the recordsets and does not own them here, so both must stay
    // open for as long as the system is used.
    system.setSystemID(systemId);
    system.setSystemTable(&systems);
    system.setSystemTypeTable(&types);
}

} // namespace

// Prepares an empty mods database under a building name, fills it in one transaction and then puts
// it in place. The keyed tables, the curves and the System row are written in the same order in
// which ModsApply later reads them.
bool ModsTool::ModsBuild()
{
    const bool built = Trapped("ModsBuild", [&] {
        if (FileNamesRefused(BuildFileRoles(), QStringLiteral("ModsBuild")))
            return false;
        AppendStatus(QStringLiteral("Preparing database..."));
        if (!ModsDatabasePrep()) {
            AppendStatus(QStringLiteral("FAILED in DatabasePrep.") + kCrLf);
            return false;
        }
        if (!DatabaseSetup()) {
            AppendStatus(QStringLiteral("FAILED in DatabaseSetup.") + kCrLf);
            return false;
        }
        {
            // Everything written from here on is committed together or not at all, as each failing
            // step returns before Commit. The block closes before ModsDatabasePlace, which closes
            // rsMods and needs the transaction to be over.
            dao::Transaction transaction(*rsMods);
            for (const catalog_mods::Table &table : catalog_mods::kTables) {
                if (!table.keyField)
                    continue;
                const QString name = QString::fromLatin1(table.name);
                AppendStatus(QStringLiteral("done.") + kCrLf + QStringLiteral("Processing %1...").arg(name));
                if (!TableProcess(*(this->*table.orig), *(this->*table.newer), *(this->*table.mods), *tblDeletionMods,
                                  QString::fromLatin1(table.keyField))) {
                    AppendStatus(QStringLiteral("FAILED.") + kCrLf);
                    return false;
                }
            }
            AppendStatus(QStringLiteral("done.") + kCrLf + QStringLiteral("Processing performance curves..."));
            if (!PerformanceCurvesProcess()) {
                AppendStatus(QStringLiteral("FAILED.") + kCrLf);
                return false;
            }
            AppendStatus(QStringLiteral("done.") + kCrLf + QStringLiteral("Processing System table..."));
            if (!SystemTableProcess(*tblSystemNew, *tblSystemMods)) {
                AppendStatus(QStringLiteral("FAILED.") + kCrLf);
                return false;
            }
            transaction.Commit();
        }
        if (!ModsDatabasePlace()) {
            AppendStatus(QStringLiteral("FAILED.") + kCrLf);
            return false;
        }
        AppendStatus(QStringLiteral("done.") + kCrLf);
        return true;
    });
    // Also reached when placing the file failed. If the rename had already been done by then,
    // modsBuilding_ is empty and the placed file is no longer a building file.
    if (!built)
        BuildingAbandon(rsMods, modsBuilding_);
    return built;
}

bool ModsTool::ModsDatabasePrep()
{
    return Trapped("ModsDatabasePrep", [&] {
        // A mods database this object still holds open is closed before a new one is built.
        if (rsMods && rsMods->IsOpen())
            rsMods->Close();
        // The mods database starts as a copy of a template file, which supplies its tables. A
        // missing template is found out before a building name is claimed.
        const QString source = TemplateFilename();
        if (!QFile::exists(source))
            throw errors::AppError(53, QStringLiteral("File not found: %1").arg(source));
        // Built beside its final name: an earlier mods file stays until the new one is complete.
        modsBuilding_ = BuildingClaim(modsDatabaseFilename_);
        database::Files().Copy(source, modsBuilding_);
        return true;
    });
}

// The order matters: the file is closed so that it can be renamed, the building name is forgotten
// once the rename has worked, and only then is the run lock released. The database is then opened
// again under its final name.
bool ModsTool::ModsDatabasePlace()
{
    return Trapped("ModsDatabasePlace", [&] {
        rsMods->Close();
        {
            const dao::ReplacementHold hold(modsDatabaseFilename_);
            database::Files().Rename(modsBuilding_, modsDatabaseFilename_);
        }
        modsBuilding_.clear();
        runLock_.reset();
        // Held in a local until its tables are open and indexed, so rsMods never refers to a
        // database that is only partly set up. The table members now refer to the placed file, and
        // DeletionsCount can seek in it.
        auto placed = dao::Database::Open(modsDatabaseFilename_, dao::OpenMode::Shared, false,
                                          database::CatalogConnect());
        catalog_mods::OpenTables(*this, *placed, catalog_mods::Role::Mods);
        catalog_mods::SetIndexes(*this, catalog_mods::Role::Mods);
        rsMods = std::move(placed);
        return true;
    });
}

bool ModsTool::DatabaseSetup()
{
    using catalog_mods::Role;
    const bool opened = Trapped("DatabaseSetup", [&] {
        const QString connect = database::CatalogConnect();
        rsOrig = dao::Database::Open(originalDatabaseFilename_, dao::OpenMode::Shared, false, connect);
        rsNew = dao::Database::Open(newDatabaseFilename_, dao::OpenMode::Shared, false, connect);
        // Opens the copy made by ModsDatabasePrep under its building name, or the final file when
        // no building name is set.
        rsMods = dao::Database::Open(modsBuilding_.isEmpty() ? modsDatabaseFilename_ : modsBuilding_,
                                     dao::OpenMode::Shared, false, connect);
        catalog_mods::OpenTables(*this, *rsOrig, Role::Orig);
        catalog_mods::OpenTables(*this, *rsNew, Role::New);
        catalog_mods::OpenTables(*this, *rsMods, Role::Mods);
        catalog_mods::SetIndexes(*this, Role::Orig);
        catalog_mods::SetIndexes(*this, Role::New);
        catalog_mods::SetIndexes(*this, Role::Mods);
        return true;
    });
    // Clearing works on the recordsets opened just above, so it runs only if all of them were
    // opened.
    return opened && ModsClear();
}

bool ModsTool::ModsClear()
{
    return Trapped("ModsClear", [&] {
        // The list holds addresses of the members, not the recordsets, so that one that was never
        // opened is caught by the null test and raises an error instead of being dereferenced.
        for (TablePtr *table : {&tblAmpsMods, &tblAmpTypesMods, &tblConversionsMods, &tblDensitiesMods,
                                &tblFrictionsMods, &tblMotorsMods, &tblSystemsMods, &tblSystemTypesMods,
                                &tblUnitTypesMods, &tblPeakCurveMods, &tblContCurveMods, &tblSystemMods}) {
            if (!*table)
                throw errors::AppError(ErrorNumbers::ObjectNotSet,
                                       QStringLiteral("Object variable or With block variable not set"));
            if (!TableClear(**table))
                return false;
        }
        return true;
    });
}

bool ModsTool::TableClear(dao::Recordset &tblTemp)
{
    return Trapped("TableClear", [&] {
        // Leaves early because MoveFirst on a recordset without rows is an error in DAO.
        if (IsEmpty(tblTemp))
            return true;
        // A deleted row stays current in DAO until the position moves, so MoveNext after Delete
        // goes to the next remaining row without skipping one.
        for (tblTemp.MoveFirst(); !tblTemp.Eof(); tblTemp.MoveNext())
            tblTemp.Delete();
        return true;
    });
}

// Finds the differences of one table in two passes. The first walks the new table and copies added
// or changed rows to the mods table; the second walks the original and lists vanished keys in
// Deletions. With original keys 1, 2, 3 and new keys 1, 3, 4, row 4 is copied, rows 1 and 3 only
// if changed, and key 2 is listed.
bool ModsTool::TableProcess(dao::Recordset &tblOrig, dao::Recordset &tblNew, dao::Recordset &tblMods,
                            dao::Recordset &tblDeletions, const QString &idField)
{
    return Trapped("TableProcess", [&] {
        const QString table = tblNew.Name();
        // A motor or drive belongs to the first system of the new catalog that uses it.
        QString usedBy;
        QString keyOfUser;
        // Only these two tables need a search for a using system, and the key has a different name
        // on each side: a motor with lngMotorID 12 is looked up as MotorID = 12 in Systems. For
        // other tables usedBy stays empty and no snapshot is opened.
        if (table == QStringLiteral("Motors")) {
            usedBy = QStringLiteral("MotorID = ?");
            keyOfUser = QStringLiteral("lngMotorID");
        } else if (table == QStringLiteral("Amps")) {
            usedBy = QStringLiteral("AmpID = ?");
            keyOfUser = QStringLiteral("lngAmpID");
        }
        std::unique_ptr<dao::Recordset> systems;
        // A snapshot of its own, so that FindFirst does not move tblSystemsNew, which is handed to
        // the system objects below.
        if (!usedBy.isEmpty())
            systems = rsNew->OpenRecordset(QStringLiteral("SELECT * FROM Systems"), dao::RecordsetType::Snapshot);

        if (!IsEmpty(tblNew)) {
            for (tblNew.MoveFirst(); !tblNew.Eof(); tblNew.MoveNext()) {
                bool custom = false;
                if (systems && !IsEmpty(*systems)) {
                    systems->MoveFirst();
                    systems->FindFirst(usedBy, {tblNew.Get(keyOfUser)});
                    // A motor or drive that no system uses keeps custom at false, and so is
                    // compared like an ordinary row.
                    if (!systems->NoMatch()) {
                        catalog::SystemCurves user;
                        Prepare(user, dao::ToLong(systems->Get(QStringLiteral("SystemID"))), *tblSystemsNew,
                                *tblSystemTypesNew);
                        custom = user.IsCustomSystem();
                    }
                } else if (table == QStringLiteral("Systems")) {
                    catalog::SystemCurves own;
                    Prepare(own, dao::ToLong(tblNew.Get(QStringLiteral("SystemID"))), *tblSystemsNew,
                            *tblSystemTypesNew);
                    custom = own.IsCustomSystem();
                }
                // Rows belonging to a custom system are left out of the mods. They are not listed
                // as deleted either, because the second pass only asks whether the key still
                // exists in the new table.
                if (!custom && !RecordProcess(tblOrig, tblNew, tblMods, idField))
                    return false;
            }
        }

        if (!IsEmpty(tblOrig)) {
            for (tblOrig.MoveFirst(); !tblOrig.Eof(); tblOrig.MoveNext()) {
                const dao::Value key = tblOrig.Get(idField);
                tblNew.Seek(QStringLiteral("="), {key});
                if (!tblNew.NoMatch())
                    continue;
                tblDeletions.AddNew();
                tblDeletions.Set(QStringLiteral("TableName"), tblOrig.Name());
                // Stored as text so that one column can hold numeric and text keys alike; KeyFor
                // turns it back into the key field's type when the mods are applied.
                tblDeletions.Set(QStringLiteral("IDFieldValue"), dao::ToText(key));
                tblDeletions.Update();
            }
        }
        return true;
    });
}

// Decides on the row tblNew stands on: a key unknown to the original means a new row, and a first
// differing field means a changed one. Both are copied whole, so the search can stop at that
// field. An unchanged row leaves nothing in the mods table.
bool ModsTool::RecordProcess(dao::Recordset &tblOrig, dao::Recordset &tblNew, dao::Recordset &tblMods,
                             const QString &idField)
{
    return Trapped("RecordProcess", [&] {
        tblOrig.Seek(QStringLiteral("="), {tblNew.Get(idField)});
        if (tblOrig.NoMatch())
            return ModRecordAdd(tblNew, tblMods);
        const QStringList names = tblOrig.FieldNames();
        for (int i = 0; i < names.size(); ++i) {
            // The original is read by position and the new row by name, so a changed field order
            // does not look like a changed value. The fields compared are those of the original
            // table.
            if (ValuesDiffer(tblOrig.Get(i), tblNew.Fields(names.at(i)).Value()))
                return ModRecordAdd(tblNew, tblMods);
        }
        return true;
    });
}

bool ModsTool::ModRecordAdd(dao::Recordset &tblNew, dao::Recordset &tblMods)
{
    try {
        tblMods.AddNew();
        CopyCurrentRow(tblNew, tblMods);
        tblMods.Update();
        return true;
    } catch (...) {
        // Reported while the exception is still the current one; the begun row is dropped
        // afterwards, and a failure to do so does not change the result.
        errors::ReportCurrentException(QStringLiteral("ModRecordAdd"));
        errors::BestEffort([&] { tblMods.CancelUpdate(); });
        return false;
    }
}

// Gives 0 when the table has no entries and -1 when counting failed, so a caller must test for a
// negative result before using it as a number.
std::int32_t ModsTool::DeletionsCount(const QString &tableName)
{
    try {
        if (!tblDeletionMods)
            throw errors::AppError(ErrorNumbers::ObjectNotSet,
                                   QStringLiteral("Object variable or With block variable not set"));
        dao::Recordset &deletions = *tblDeletionMods;
        deletions.Seek(QStringLiteral("="), {tableName});
        std::int32_t count = 0;
        if (deletions.NoMatch())
            return count;
        // Counts the run of entries after the first match, which depends on the index keeping
        // entries of one table next to each other.
        for (; !deletions.Eof() && deletions.Get(QStringLiteral("TableName")).toString() == tableName;
             deletions.MoveNext())
            ++count;
        return count;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("DeletionsCount"));
        return -1;
    }
}

bool ModsTool::PerformanceCurvesProcess()
{
    return Trapped("PerformanceCurvesProcess", [&] {
        // Both counts restart before anything can return, so a second build with the same object
        // does not add to the first one's figures, and an empty Systems table gives zeros.
        setContCurveChangesCount(0);
        setPeakCurveChangesCount(0);
        dao::Recordset &systems = *tblSystemsNew;
        if (IsEmpty(systems))
            return true;
        for (systems.MoveFirst(); !systems.Eof(); systems.MoveNext()) {
            const std::int32_t systemId = dao::ToLong(systems.Get(QStringLiteral("SystemID")));
            catalog::SystemCurves newer;
            Prepare(newer, systemId, systems, *tblSystemTypesNew);
            if (newer.IsCustomSystem())
                continue;
            catalog::SystemCurves original;
            Prepare(original, systemId, *tblSystemsOrig, *tblSystemTypesOrig);
            // All four curves must be read before comparing. A failed read ends the whole step,
            // since a curve that was not read could pass for one without points.
            if (!newer.PeakCurve().PopulateFromSystemID(*tblPeakCurveNew) ||
                !newer.ContCurve().PopulateFromSystemID(*tblContCurveNew) ||
                !original.PeakCurve().PopulateFromSystemID(*tblPeakCurveOrig) ||
                !original.ContCurve().PopulateFromSystemID(*tblContCurveOrig))
                return false;
            // The two curves of a system are judged separately. If only the continuous curve of
            // system 8 changed, its count rises by one and that curve alone is written, while the
            // peak curve leaves no trace in the mods.
            const bool contChanged = !newer.ContCurve().CurveIsSame(original.ContCurve());
            const bool peakChanged = !newer.PeakCurve().CurveIsSame(original.PeakCurve());
            if (contChanged)
                setContCurveChangesCount(ContCurveChangesCount() + 1);
            if (peakChanged)
                setPeakCurveChangesCount(PeakCurveChangesCount() + 1);
            // A curve that lost every point has nothing to copy: it is listed in Deletions under its
            // table, so that applying removes the system's old points.
            const std::pair<bool, catalog::PerfCurve *> curves[] = {{contChanged, &newer.ContCurve()},
                                                                    {peakChanged, &newer.PeakCurve()}};
            for (const auto &[changed, curve] : curves) {
                if (!changed)
                    continue;
                // Comparing the address tells which of the two curves this is, and so which mods
                // table receives it.
                dao::Recordset &mods = curve == &newer.ContCurve() ? *tblContCurveMods : *tblPeakCurveMods;
                if (curve->Count() == 0) {
                    tblDeletionMods->AddNew();
                    // The name comes from the mods table itself, and PerformanceCurvesModsApply
                    // looks for these entries under "PeakCurves" and "ContinuousCurves", so table
                    // names and literals must stay in step.
                    tblDeletionMods->Set(QStringLiteral("TableName"), mods.Name());
                    tblDeletionMods->Set(QStringLiteral("IDFieldValue"), QString::number(systemId));
                    tblDeletionMods->Update();
                } else if (!curve->DataWrite(mods)) {
                    return false;
                }
            }
        }
        return true;
    });
}

// The System row is copied without comparing it to the original, so each completed build carries
// one. SystemTableApply relies on that row when it replaces the transformed one.
bool ModsTool::SystemTableProcess(dao::Recordset &tblSystemNew, dao::Recordset &tblSystemMods)
{
    return Trapped("SystemTableProcess", [&] {
        if (!TableClear(tblSystemMods))
            return false;
        tblSystemMods.AddNew();
        try {
            // Copies the row tblSystemNew already stands on; nothing here moves it, so the caller
            // must pass it positioned on a row.
            CopyCurrentRow(tblSystemNew, tblSystemMods);
            tblSystemMods.Update();
        } catch (...) {
            // Drops the unfinished row, then passes the same exception on so that the failure is
            // handled by the surrounding Trapped call.
            tblSystemMods.CancelUpdate();
            throw;
        }
        tblSystemMods.SetBookmark(tblSystemMods.LastModified());
        return true;
    });
}

} // namespace catalog_mods
