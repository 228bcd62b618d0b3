#include "database/maintenance/CatalogReplacement.h"

#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/errors/ToldError.h"
#include "foundation/files/RefusedWrite.h"
#include "foundation/files/SetAside.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Types.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "database/catalogcopy/SystemCopy.h"
#include "database/maintenance/CatalogSwap.h"
#include "database/maintenance/CatalogUpdateMark.h"
#include "database/maintenance/CatalogUpdateTold.h"
#include "database/maintenance/CounterFloors.h"
#include "database/maintenance/CustomSystemsPlan.h"
#include "database/maintenance/DroppedSystems.h"
#include "database/maintenance/FileSteps.h"
#include "database/maintenance/FileTrouble.h"
#include "database/maintenance/ProgramFiles.h"
#include "database/maintenance/SelectionsKeep.h"
#include "database/maintenance/StructureSteps.h"
#include "database/maintenance/SystemOrigins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <map>
#include <optional>
#include <vector>

namespace database {
namespace {

std::unique_ptr<dao::Recordset> TableOn(dao::Database &db, const QString &table, const QString &index)
{
    auto rs = db.OpenRecordset(table, dao::RecordsetType::Table);
    rs->SetIndex(index);
    return rs;
}

// The new catalog holds rows its history never saw (the delivered ones), the catalog it replaces has given ids
// the mechanisms may still name, and the mechanisms name systems gone from every catalog: its history starts
// above all of them, so that neither a custom row given a fresh id nor a system added later takes one of those
// ids. Without the projects file (`mech`: none when it cannot be read), the structure check of the same opening
// reports it and raises the floors from it once it reads.
void NewCatalogFloorsRaise(dao::Database &next, dao::Database &current, dao::Database *mech)
{
    next.CounterHistoryKeep();
    CounterFloorsRaise(next, CatalogCounterFloors());
    CounterFloorsRaiseAbove(next, current, CatalogCounterFloors());
    if (mech)
        CounterFloorsRaise(next, *mech, CatalogIdsInProjects());
}

// A new catalog of an older structure lacks columns the custom rows fill, or the alternate-temperature curves'
// table: they are added, so that those rows come over whole instead of stopping the update (the structure check
// of the same opening adds the program's own in any case). The old motor column "sngTc60Deg" is carried in the
// alternate-temperature columns; a numbered key is never carried (the target numbers its own rows).
void CarriedColumnsAdd(dao::Database &current, dao::Database &next)
{
    const QString altTemp = QStringLiteral("AltTempCurves");
    if (current.HasTable(altTemp) && !next.HasTable(altTemp))
        next.CreateTable(detail::AltTempCurvesTable());
    for (const char *carried : {"Systems", "Motors", "Amps", "AltTempCurves"}) {
        const QString table = QString::fromLatin1(carried);
        if (!current.HasTable(table))
            continue;
        const dao::TableDef has = next.TableDefinition(table);
        for (const dao::FieldDef &field : current.TableDefinition(table).Fields) {
            if (!has.Field(field.Name) && field.Name != QLatin1String("sngTc60Deg") &&
                !(field.Attributes & dao::FieldAttribute::AutoIncrement))
                next.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                 .arg(dao::QuoteName(table), dao::QuoteName(field.Name), field.DeclaredType()));
        }
    }
}

// What the carry into the work file did: the user's systems it carried, and the stamp of the work file.
struct Carried {
    std::vector<CarriedSystem> systems;
    std::vector<SystemMove> selectionMoves; // of the selections SelectionsKeep points elsewhere
    QByteArray stamp;

    std::vector<SystemMove> SystemMoves() const
    {
        std::vector<SystemMove> moves;
        for (const CarriedSystem &system : systems)
            if (system.to.system != system.id)
                moves.push_back({system.id, system.to.system});
        return moves;
    }

    std::vector<SystemMove> Moves() const
    {
        std::vector<SystemMove> moves = SystemMoves();
        moves.insert(moves.end(), selectionMoves.begin(), selectionMoves.end());
        return moves;
    }
};

// The selections as they will be once the moved systems have their new ids.
std::vector<MechanismSelection> SelectionsMoved(std::vector<MechanismSelection> selections,
                                                const std::vector<SystemMove> &moves)
{
    for (MechanismSelection &selection : selections)
        for (const SystemMove &move : moves)
            if (selection.stepper == move.stepper && selection.system == move.from) {
                selection.movedFrom = move.from;
                selection.system = move.to;
                break;
            }
    return selections;
}

QStringList MechanismsSelecting(const std::vector<MechanismSelection> &selections, std::int32_t system)
{
    QStringList mechanisms;
    for (const MechanismSelection &selection : selections)
        if (!selection.stepper && selection.system == system)
            mechanisms << SelectionNamed(selection);
    return mechanisms;
}

// A system the new catalog keeps as it holds it (under a fresh id when `renumbered` moved it), as the user is
// told of it.
SystemTold RowTold(dao::Database &next, std::int32_t id, const std::vector<SystemMove> &renumbered,
                   const std::vector<MechanismSelection> &selections)
{
    const QString name = NameInCatalog(next, id, false).value_or(QString());
    std::int32_t was = id;
    for (const SystemMove &move : renumbered)
        if (move.to == id)
            was = move.from;
    return {name, MechanismsSelecting(selections, id), was, id, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
}

// Carries every custom system of the current catalog into the work copy of the new one, under the ids the plan
// gives them, marks whose rows the systems of the custom types are, keeps the names of the systems the
// mechanisms select that the new catalog lacks, and marks the copy with its stamp, the digest of the delivered
// file (`delivered`) and what the update changes of the user's rows, in one transaction on the work file. Empty
// when a copy failed (the copy routine has told the user). The databases are closed when it returns.
std::optional<Carried> CustomSystemsCarry(const QString &currentPath, const QString &workPath,
                                          const QByteArray &delivered, QString &stage, QString &file,
                                          const texts::Tell &tell)
{
    stage = QStringLiteral("Opening databases");
    file = currentPath;
    auto current = dao::Database::Open(currentPath, dao::OpenMode::Shared, false, CatalogConnect());
    file = workPath;
    auto next = dao::Database::Open(workPath, dao::OpenMode::Shared, false, CatalogConnect());
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    CarriedColumnsAdd(*current, *next);
    // A projects file that cannot be read is left to the structure check of the same opening, which reports it.
    std::unique_ptr<dao::Database> mech;
    try {
        mech = dao::Database::Open(MechPath(), dao::OpenMode::Shared, true);
    } catch (const dao::DaoError &) {
    }
    std::vector<MechanismSelection> selections; // as they are before the update
    if (mech)
        selections = MechanismSelections(*mech);

    auto motors = TableOn(*current, QStringLiteral("Motors"), QStringLiteral("MotorID"));
    auto amps = TableOn(*current, QStringLiteral("Amps"), QStringLiteral("AmpID"));
    auto peak = TableOn(*current, QStringLiteral("PeakCurves"), QStringLiteral("SystemID"));
    auto continuous = TableOn(*current, QStringLiteral("ContinuousCurves"), QStringLiteral("SystemID"));
    auto newSystems = TableOn(*next, QStringLiteral("Systems"), QStringLiteral("Primary"));
    auto newMotors = TableOn(*next, QStringLiteral("Motors"), QStringLiteral("MotorID"));
    auto newAmps = TableOn(*next, QStringLiteral("Amps"), QStringLiteral("AmpID"));
    auto newPeak = TableOn(*next, QStringLiteral("PeakCurves"), QStringLiteral("SystemID"));
    auto newContinuous = TableOn(*next, QStringLiteral("ContinuousCurves"), QStringLiteral("SystemID"));
    // A catalog of an older structure has no alternate-temperature curves to carry.
    std::unique_ptr<dao::Recordset> altTemp, newAltTemp;
    if (current->HasTable(QStringLiteral("AltTempCurves"))) {
        altTemp = TableOn(*current, QStringLiteral("AltTempCurves"), QStringLiteral("SystemID"));
        newAltTemp = TableOn(*next, QStringLiteral("AltTempCurves"), QStringLiteral("SystemID"));
    }

    stage = QStringLiteral("Beginning iteration");
    dao::Transaction transaction(*next);
    NewCatalogFloorsRaise(*next, *current, mech.get());
    Carried carried;
    carried.systems = CustomSystemsPlan(*current, *next);
    const SelectionsKept kept = SelectionsKeep(*current, *next, selections, carried.SystemMoves());
    carried.selectionMoves = kept.moves;
    // The rows of the custom types the new file keeps as it holds them (under a fresh id where a mechanism selects
    // another system under theirs): the user's own systems that the catalog in use no longer holds come back, and
    // the rows it does not mark cannot be told from a vendor's products.
    const std::vector<std::int32_t> cameBack = MarkedOwnRows(*next);
    const std::vector<std::int32_t> unknown = UnmarkedRows(*next);
    std::map<std::int32_t, QString> identities;
    for (const CarriedSystem &system : carried.systems) {
        auto row = current->OpenRecordset(QStringLiteral("SELECT * FROM Systems WHERE SystemID = ?"),
                                          dao::RecordsetType::Snapshot, {system.id});
        if (!database::SystemCopy(*current, *next, *row, *newSystems, *motors, *newMotors, *amps, *newAmps, *continuous,
                                  *newContinuous, *peak, *newPeak, system.to, tell, altTemp.get(), newAltTemp.get()))
            return std::nullopt;
        identities[system.to.system] = system.identity;
    }
    OwnSystemsMark(*next, identities);
    DeliveredSystemsMark(*next);
    const std::vector<MechanismSelection> moved = SelectionsMoved(selections, carried.Moves());
    UpdateReport report;
    report.dropped = DroppedSystemsKeep(*current, *next, moved);
    report.returned = kept.returned;
    for (const CarriedSystem &system : carried.systems)
        report.kept.push_back({system.name, MechanismsSelecting(moved, system.to.system), system.id, system.to.system,
                               system.motor, system.to.motor, system.amp, system.to.amp});
    for (const auto &[told, ids] : {std::pair{&report.cameBack, &cameBack}, std::pair{&report.unknown, &unknown}})
        for (const std::int32_t id : *ids)
            told->push_back(RowTold(*next, id, kept.rows, moved));
    carried.stamp = CatalogUpdateMark(*next, delivered, report);
    transaction.Commit();

    stage = QStringLiteral("Closing databases");
    current->Close();
    next->Close();
    return carried;
}

// Keeps the current catalog as "oldsystems.mdb", its custom systems marked as the user's with the identities
// they carry into the new catalog, so that the kept catalog put back as the new one is known for what it is.
// The copy takes the name only when it is whole and marked: an earlier backup stays until then.
void PreviousCatalogKeep(const std::vector<CarriedSystem> &carried, QString &stage, QString &file)
{
    stage = QStringLiteral("Copying systems.mdb to oldsystems.mdb");
    file = ProgramFile(QStringLiteral("oldsystems.mdb"));
    Files().Copy(SystemsPath(), CatalogBackupWorkFile());
    {
        std::map<std::int32_t, QString> identities;
        for (const CarriedSystem &system : carried)
            identities[system.id] = system.identity;
        auto backup = dao::Database::Open(CatalogBackupWorkFile(), dao::OpenMode::Shared, false, CatalogConnect());
        dao::Transaction transaction(*backup);
        OwnSystemsMark(*backup, identities);
        transaction.Commit();
        backup->Close();
    }
    Files().Rename(CatalogBackupWorkFile(), file);
}

// Why the waiting new catalog can never be taken over (empty, damaged, not a catalog); empty when it
// opens as a catalog. Another program holding the file is no such reason: that raises, and the file
// waits for the next opening.
QString NewCatalogUnusable(const QString &path)
{
    if (QFileInfo(path).size() == 0 && QFileInfo(path + QStringLiteral("-journal")).size() == 0)
        return EmptyFileReason();
    try {
        auto db = dao::Database::Open(path, dao::OpenMode::Shared, false, CatalogConnect());
        for (const char *table : {"Systems", "Motors", "Amps", "PeakCurves", "ContinuousCurves"}) {
            if (!db->HasTable(QString::fromLatin1(table)))
                return NotACatalogReason(QString::fromLatin1(table));
        }
    } catch (const dao::DaoError &e) {
        if (e.Number() == dao::Err::DatabaseDamaged)
            return DamagedFileReason();
        throw;
    }
    return {};
}

// Keeps a new catalog that can never be taken over under another name, so that it stops no start, and
// tells the user what to do.
void NewCatalogSetAside(const QString &path, const QString &reason, QString &stage, const texts::Tell &tell)
{
    stage = QStringLiteral("Setting newsystems.mdb aside");
    const QString aside = files::SetAsideName(path, QStringLiteral("damaged"));
    Files().Rename(path, aside);
    tell(NewCatalogSetAsideTold(path, reason, aside));
}

// What the update that made the catalog in place changed of the user's rows, told once: at once, or at the next
// opening after a stop. Told, it is marked so; a mark the disk refuses only tells it again at the next opening.
void UpdatedTellOnce(const texts::Tell &tell)
{
    const std::optional<CatalogMark> mark = CatalogMarkRead();
    if (!mark || !mark->untold)
        return;
    if (const auto updated = CatalogUpdatedTold(*mark->untold))
        tell(*updated);
    errors::BestEffort([] { CatalogUpdateToldMark(); });
}

} // namespace

bool DatabaseUpgradeCheck(const texts::Tell &tell)
{
    const QString systems = SystemsPath();
    const QString newSystems = ProgramFile(QStringLiteral("newsystems.mdb"));
    bool done = false;
    QString file; // the file the step under way works on, as the user knows it
    // The trouble of a file or its disk (a full disk, a catalog another program holds, a damaged catalog) is
    // no fault of the program: one plain message, which says that nothing was lost and what comes next.
    std::optional<errors::AppError> told;
    const auto tellPlainly = [&](const errors::AppError &trouble) {
        if (told)
            return;
        told = trouble;
        tell({3761,
              texts::LoadLanguageString(3761).arg(QDir::toNativeSeparators(newSystems),
                                                  UpdateTroubleText(trouble, file)),
              QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
    };
    // A copy of one of the user's systems that failed names the part it failed in, unless the trouble of a file
    // or its disk stopped it, which was told plainly.
    const texts::Tell copyTell = [&](const texts::Notice &notice) {
        if (!told)
            tell(notice);
    };
    // The catalog is in place, but a file of the update stays beside it: said, and the next opening removes it.
    const auto tellLeftOver = [&](const LeftOver &leftOver) {
        tell({3844, texts::LoadLanguageString(3844).arg(UpdateTroubleText(leftOver.trouble, leftOver.file)),
              QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
    };
    {
        errors::OneMessageScope oneMessage(errors::OneMessageScope::RefusalMessage(
            [&](const errors::WriteRefusal &refusal) { tellPlainly(files::RefusedWriteError(refusal, QString())); }));
        errors::RunStaged(QStringLiteral("DatabaseUpgradeCheck"), [&](QString &stage) {
            // What a failed step left (the work files of an update that did not reach its swap) goes.
            const auto leftOversRemove = qScopeGuard([] { CatalogUpdateLeftoversRemove(); });
            try {
                stage = QStringLiteral("Finishing an interrupted catalog update");
                const auto leftOver = InterruptedSwapResolve(file);
                UpdatedTellOnce(tell);
                if (leftOver) {
                    tellLeftOver(*leftOver);
                    done = true;
                    return;
                }
                if (!QFileInfo(newSystems).isFile()) {
                    done = true;
                    return;
                }
                stage = QStringLiteral("Checking newsystems.mdb");
                file = newSystems;
                if (const QString reason = NewCatalogUnusable(newSystems); !reason.isEmpty()) {
                    NewCatalogSetAside(newSystems, reason, stage, tell);
                    done = true;
                    return;
                }
                // The delivered file stays as it came until the update is done: the custom systems go into a copy.
                stage = QStringLiteral("Copying newsystems.mdb");
                file = CatalogWorkFile();
                RemoveQuietly(CatalogWorkFile() + QStringLiteral("-journal"));
                const CopiedFrom delivered = Files().DigestedCopy(newSystems, CatalogWorkFile());
                const auto carried = CustomSystemsCarry(systems, CatalogWorkFile(), delivered.digest, stage, file,
                                                        copyTell);
                if (!carried)
                    return;
                // Every connection is closed here: the files may be copied and renamed.
                PreviousCatalogKeep(carried->systems, stage, file);
                const SwapDone swapped = CatalogSwap(carried->stamp, delivered, carried->Moves(), stage, file);
                done = true;
                UpdatedTellOnce(tell);
                if (swapped.leftOver)
                    tellLeftOver(*swapped.leftOver);
            } catch (const errors::ToldError &) {
                throw;
            } catch (const errors::AppError &e) {
                if (!IsFileTrouble(e.Number()))
                    throw;
                tellPlainly(e);
                throw errors::ToldError(e);
            }
        });
    }
    if (told)
        throw errors::ToldError(*told);
    return done;
}

} // namespace database
