#include "database/maintenance/CatalogReplacement.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/errors/ToldError.h"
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
#include "database/maintenance/CounterFloors.h"
#include "database/maintenance/CustomSystemsPlan.h"
#include "database/maintenance/FileSteps.h"
#include "database/maintenance/FileTrouble.h"
#include "database/maintenance/ProgramFiles.h"
#include "database/maintenance/StructureSteps.h"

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
// ids. A projects file that cannot be read is left to the structure check of the same opening, which reports
// it and raises the floors from it once it reads.
void NewCatalogFloorsRaise(dao::Database &next, dao::Database &current)
{
    next.CounterHistoryKeep();
    CounterFloorsRaise(next, CatalogCounterFloors());
    CounterFloorsRaiseAbove(next, current, CatalogCounterFloors());
    std::unique_ptr<dao::Database> mech;
    try {
        mech = dao::Database::Open(MechPath(), dao::OpenMode::Shared, true);
    } catch (const dao::DaoError &) {
        return;
    }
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

// Carries every custom system of the current catalog into the work copy of the new one, under the ids the plan
// gives them, in one transaction on the work file. Empty when a copy failed (the copy routine has told the
// user). The databases are closed when it returns.
std::optional<std::vector<CarriedSystem>> CustomSystemsCarry(const QString &currentPath, const QString &workPath,
                                                             QString &stage, const texts::Tell &tell)
{
    stage = QStringLiteral("Opening databases");
    auto current = dao::Database::Open(currentPath, dao::OpenMode::Shared, false, CatalogConnect());
    auto next = dao::Database::Open(workPath, dao::OpenMode::Shared, false, CatalogConnect());
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    CarriedColumnsAdd(*current, *next);

    auto custom = current->OpenRecordset(kCustomSystemsSql, dao::RecordsetType::Dynaset);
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
    NewCatalogFloorsRaise(*next, *current);
    const std::vector<CarriedSystem> plan = CustomSystemsPlan(*current, *next);
    std::map<std::int32_t, CarriedIds> idsOf;
    for (const CarriedSystem &system : plan)
        idsOf.emplace(system.id, system.to);
    if (custom->RecordCount() > 0) {
        for (custom->MoveFirst(); !custom->Eof(); custom->MoveNext()) {
            const CarriedIds &to = idsOf.at(dao::ToLong(custom->Get(QStringLiteral("SystemID"))));
            if (!database::SystemCopy(*current, *next, *custom, *newSystems, *motors, *newMotors, *amps, *newAmps,
                                      *continuous, *newContinuous, *peak, *newPeak, to, tell, altTemp.get(),
                                      newAltTemp.get()))
                return std::nullopt;
        }
    }
    transaction.Commit();

    stage = QStringLiteral("Closing databases");
    current->Close();
    next->Close();
    return plan;
}

// What moved, for the user: one line for each custom system given a new id for itself, its motor or its drive.
QString MovesTold(const std::vector<CarriedSystem> &plan, int mechanisms)
{
    QStringList lines;
    for (const CarriedSystem &system : plan) {
        if (!system.Moved())
            continue;
        QStringList parts;
        if (system.to.system != system.id)
            parts << texts::LoadLanguageString(3841).arg(system.id).arg(system.to.system);
        if (system.to.motor != system.motor)
            parts << texts::LoadLanguageString(3842).arg(*system.motor).arg(*system.to.motor);
        if (system.to.amp != system.amp)
            parts << texts::LoadLanguageString(3843).arg(*system.amp).arg(*system.to.amp);
        lines << QStringLiteral("%1: %2").arg(system.name.trimmed(), parts.join(QStringLiteral(", ")));
    }
    if (lines.isEmpty())
        return {};
    return texts::LoadLanguageString(3840).arg(lines.join(QLatin1Char('\n')), QString::number(mechanisms));
}

// Why the waiting new catalog can never be taken over (empty, damaged, not a catalog); empty when it
// opens as a catalog. Another program holding the file is no such reason: that raises, and the file
// waits for the next opening.
QString NewCatalogUnusable(const QString &path)
{
    if (QFileInfo(path).size() == 0 && QFileInfo(path + QStringLiteral("-journal")).size() == 0)
        return QStringLiteral("the file is empty.");
    try {
        auto db = dao::Database::Open(path, dao::OpenMode::Shared, false, CatalogConnect());
        for (const char *table : {"Systems", "Motors", "Amps", "PeakCurves", "ContinuousCurves"}) {
            if (!db->HasTable(QString::fromLatin1(table)))
                return QStringLiteral("it is not a catalog (it has no table '%1').").arg(QString::fromLatin1(table));
        }
    } catch (const dao::DaoError &e) {
        if (e.Number() == dao::Err::DatabaseDamaged)
            return e.Description();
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
    tell({0,
          QStringLiteral("The new catalog newsystems.mdb cannot replace the catalog: %1\r\n\r\n"
                         "It was kept as %2, and the current catalog stays in use. To take the new catalog "
                         "over, place a sound copy of it in the program folder as newsystems.mdb and start "
                         "the program again.")
              .arg(reason, QDir::toNativeSeparators(aside)),
          QStringLiteral("New catalog set aside"), ui::Icon::Exclamation});
}

} // namespace

bool DatabaseUpgradeCheck(const texts::Tell &tell)
{
    const QString systems = SystemsPath();
    const QString newSystems = ProgramFile(QStringLiteral("newsystems.mdb"));
    const QString oldSystems = ProgramFile(QStringLiteral("oldsystems.mdb"));
    if (!QFileInfo(newSystems).isFile() && !QFileInfo(CatalogSwapRecordFile()).isFile() &&
        !QFileInfo(CatalogWorkFile()).isFile())
        return true;
    bool done = false;
    // The trouble of a file or its disk (a full disk, a catalog another program holds, a damaged catalog) is
    // no fault of the program: one plain message, which says that nothing was lost and what comes next.
    std::optional<errors::AppError> told;
    const auto tellPlainly = [&](const errors::AppError &trouble) {
        if (told)
            return;
        told = trouble;
        tell({3761, texts::LoadLanguageString(3761).arg(QDir::toNativeSeparators(newSystems), trouble.Description()),
              QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
    };
    // The catalog is in place, but a file of the update stays beside it: said, and the next opening removes it.
    const auto tellLeftOver = [&](const errors::AppError &trouble) {
        tell({3844, texts::LoadLanguageString(3844).arg(trouble.Description()), QStringLiteral("Quarveltonix"),
              ui::Icon::Exclamation});
    };
    {
        errors::OneMessageScope oneMessage(
            [&](const QString &description) { tellPlainly(errors::AppError(ErrorNumbers::DiskFull, description)); });
        errors::RunStaged(QStringLiteral("DatabaseUpgradeCheck"), [&](QString &stage) {
            // A work file without the record of a swap is only ever a leftover: the swap did not begin.
            const auto workLeftOverRemove = qScopeGuard([] {
                if (!QFileInfo(CatalogSwapRecordFile()).isFile()) {
                    RemoveQuietly(CatalogWorkFile() + QStringLiteral("-journal"));
                    RemoveQuietly(CatalogWorkFile());
                }
            });
            try {
                stage = QStringLiteral("Finishing an interrupted catalog update");
                if (const auto leftOver = InterruptedSwapResolve()) {
                    tellLeftOver(*leftOver);
                    done = true;
                    return;
                }
                if (!QFileInfo(newSystems).isFile()) {
                    done = true;
                    return;
                }
                stage = QStringLiteral("Checking newsystems.mdb");
                if (const QString reason = NewCatalogUnusable(newSystems); !reason.isEmpty()) {
                    NewCatalogSetAside(newSystems, reason, stage, tell);
                    done = true;
                    return;
                }
                // The delivered file stays as it came until the update is done: the custom systems go into a copy.
                stage = QStringLiteral("Copying newsystems.mdb");
                RemoveQuietly(CatalogWorkFile() + QStringLiteral("-journal"));
                Files().Copy(newSystems, CatalogWorkFile());
                const auto plan = CustomSystemsCarry(systems, CatalogWorkFile(), stage, tell);
                if (!plan)
                    return;
                // Every connection is closed here: the files may be copied and renamed.
                stage = QStringLiteral("Copying systems.mdb to oldsystems.mdb");
                BackUpFile(systems, oldSystems);
                std::vector<SystemMove> moves;
                for (const CarriedSystem &system : *plan)
                    if (system.to.system != system.id)
                        moves.push_back({system.id, system.to.system});
                const SwapDone swapped = CatalogSwap(moves, stage);
                done = true;
                if (const QString moved = MovesTold(*plan, swapped.mechanisms); !moved.isEmpty())
                    tell({3840, moved, texts::LoadLanguageString(3845), ui::Icon::Information});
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
