#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Transaction.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/Notice.h"
#include "common/texts/RefusedWriteText.h"
#include "database/Databases.h"
#include "database/RecordHelpers.h"
#include "database/maintenance/CounterFloors.h"
#include "database/maintenance/CurveStamp.h"
#include "database/maintenance/FileTrouble.h"
#include "database/maintenance/StructureCheck.h"
#include "database/maintenance/StructureSteps.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <span>
#include <utility>

namespace database {
namespace {

using detail::FieldAddition;
using detail::WidthChange;

const FieldAddition kCatalogFields[] = {
    {"Actuators", "sngTqFrict", "SINGLE"},
    {"Actuators", "sngEffScrew", "SINGLE"},
    {"Actuators", "sngMaxTorque", "SINGLE"},
    {"Actuators", "sngThrustLimit", "SINGLE"},
    {"Actuators", "sngEffReducer", "SINGLE"},
    {"Actuators", "strMotorMount", "TEXT", 20, false, "strMotorMount"},
    {"Actuators", "strFrameType", "TEXT", 5, false, "strFrameType"},
    {"Actuators", "sngThrustDerate", "SINGLE"},
    {"Actuators", "sng25kmLoad", "SINGLE"},
    {"Actuators", "sngTqCoeff", "SINGLE"},
    {"Actuators", "sngTqExp", "SINGLE"},
    {"Actuators", "sngActuatorMaxSpeed_120V", "SINGLE", 0, true},
    {"Actuators", "sngActuatorMaxSpeed_240V", "SINGLE", 0, true},
    {"Actuators", "sngActuatorMaxSpeed_400V", "SINGLE", 0, true},
    {"Actuators", "sngActuatorMaxSpeed_480V", "SINGLE", 0, true},
    {"Motors", "strMagnetWay", "TEXT", 50, true},
    {"Systems", "logPush", "BIT"},
    {"Systems", "logActive", "BIT"},
    {"Systems", "logLegacy", "BIT"},
    {"Systems", "logObsolete", "BIT"},
    {"StepSystems", "logPush", "BIT"},
    {"StepSystems", "logActive", "BIT"},
    {"StepSystems", "logLegacy", "BIT"},
    {"StepSystems", "logObsolete", "BIT"},
    {"Systems", "sngRatioTeqm", "SINGLE"},
    {"Systems", "sngTeqmRequired", "SINGLE", 0, true},
    {"Systems", "lngActuatorID", "INTEGER", 0, true},
    {"Systems", "logMeets1MInches", "BIT"},
    {"Systems", "lngSlideID", "INTEGER", 0, true},
};

const WidthChange kIndStd{"Motors",
                          "strIndStd",
                          30,
                          "strTempIndStd",
                          10,
                          "UPDATE Motors SET strTempIndStd = strIndStd",
                          "UPDATE Motors SET strIndStd = strTempIndStd"};
const WidthChange kDriveType{"Amps",
                             "strDriveType",
                             2,
                             "strTempDriveType",
                             2,
                             "UPDATE Amps SET strTempDriveType = strDriveType",
                             "UPDATE Amps SET strDriveType = strTempDriveType"};

// The same nine flags on the system types and then on the step system types.
const FieldAddition kSystemTypeFlags[] = {
    {"SystemTypes", "logActuatorSystem", "BIT"},
    {"SystemTypes", "logSlideSystem", "BIT"},
    {"SystemTypes", "logRodlessSystem", "BIT"},
    {"SystemTypes", "logPush", "BIT"},
    {"SystemTypes", "logActive", "BIT"},
    {"SystemTypes", "logLegacy", "BIT"},
    {"SystemTypes", "logObsolete", "BIT"},
    {"SystemTypes", "logQTW", "BIT"},
    {"SystemTypes", "logQTV", "BIT"},
    {"StepSystemTypes", "logActuatorSystem", "BIT"},
    {"StepSystemTypes", "logSlideSystem", "BIT"},
    {"StepSystemTypes", "logRodlessSystem", "BIT"},
    {"StepSystemTypes", "logPush", "BIT"},
    {"StepSystemTypes", "logActive", "BIT"},
    {"StepSystemTypes", "logLegacy", "BIT"},
    {"StepSystemTypes", "logObsolete", "BIT"},
    {"StepSystemTypes", "logQTW", "BIT"},
    {"StepSystemTypes", "logQTV", "BIT"},
};

// The tables that hold what no other table can give again: the catalog's products and systems, the user's
// projects and mechanisms. The check writes nothing into a file that lacks one: a file without any of them
// is not ours (an empty file, another program's database), and one that lost some is damaged, and making
// them again empty would hide that. A profile or part table made again loses nothing more than its loss did.
const char *const kCatalogTables[] = {"Systems", "StepSystems", "Motors", "Amps", "SystemTypes", "StepSystemTypes"};
const char *const kProjectsTables[] = {"Projects", "LeadScrews"};

void CoreTablesCheck(dao::Database &db, std::span<const char *const> tables)
{
    QStringList missing;
    for (const char *table : tables)
        if (!db.HasTable(QString::fromLatin1(table)))
            missing << QString::fromLatin1(table);
    if (missing.isEmpty())
        return;
    if (missing.size() == static_cast<qsizetype>(tables.size()))
        throw detail::StructureDamage(detail::StructureDamage::Kind::NotOurs, db.Name());
    throw detail::StructureDamage(detail::StructureDamage::Kind::TableMissing, db.Name(), missing);
}

// Runs a stage in one transaction: a stop or an error leaves the file as it was, and the whole stage
// runs again at the next opening.
template <class Stage>
bool InOneTransaction(dao::Database &db, Stage stage)
{
    dao::Transaction transaction(db);
    if (!stage())
        return false;
    transaction.Commit();
    return true;
}

void ProcessEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// True when the table was missing and is made now.
bool CreateWhenMissing(dao::Database &catalog, const dao::TableDef &def)
{
    if (database::TableExists(catalog, def.Name))
        return false;
    catalog.CreateTable(def);
    ProcessEvents();
    return true;
}

// `slidesComplete` tells whether the slides' fields were all added: a failure there is reported, the stage
// goes on, and the next opening tries again. The tables of the schema the catalog had lost, made again empty,
// are added to `made`.
bool CatalogStage(dao::Database &catalog, bool &slidesComplete, QStringList &made)
{
    DropCurveStamp(catalog);
    // The catalog starts remembering the numbers it gave here: no system takes a deleted one's id (and its
    // curve points).
    catalog.CounterHistoryKeep();
    // An older catalog never had these tables and gets them without a word; one whose history records rows
    // of a table lost them, and the table made again empty is told.
    const auto madeAgain = [&](const dao::TableDef &def) {
        if (CreateWhenMissing(catalog, def) && catalog.CounterGiven(def.Name) > 0)
            made << def.Name;
    };
    madeAgain(detail::ActuatorsTable());
    madeAgain(detail::SlidesTable());
    slidesComplete = SlidesStructureCheck(catalog);
    madeAgain(detail::AltTempCurvesTable());
    if (!detail::AddFields(catalog, kCatalogFields))
        return false;
    if (detail::ChangeWidth(catalog, kIndStd) == detail::WidthResult::Failed)
        return false;
    if (detail::ChangeWidth(catalog, kDriveType) == detail::WidthResult::Failed)
        return false;
    return detail::AddFields(catalog, kSystemTypeFlags) &&
           detail::SchemaStructureAdd(catalog, DataFolder() + QStringLiteral("schema/systems.sql"), &made);
}

// What a stage brings a file to: this program (its lists of fields and widths) and the schema script it
// reads. Empty when either cannot be read: the stage then runs.
QByteArray WantedStructure(const QString &schemaScript)
{
    if (!QCoreApplication::instance())
        return {};
    const QFileInfo program(QCoreApplication::applicationFilePath());
    QFile script(schemaScript);
    if (!program.isFile() || !script.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(program.absoluteFilePath().toUtf8());
    for (const qint64 figure :
         {program.size(), program.lastModified().toMSecsSinceEpoch(), program.metadataChangeTime().toMSecsSinceEpoch()})
        hash.addData(QByteArray::number(figure) + ':');
    hash.addData(script.readAll());
    return hash.result();
}

// A file an earlier start brought to the wanted structure, its structure unchanged since, is not gone
// through again (a file's structure changes only when a program alters it; rows do not count). The counter
// floors are raised either way: a file may hold rows its history never saw (a new file built from the
// scripts, a delivered catalog) whatever its structure.
template <class Stage>
bool StageOnce(dao::Database &db, const QString &schemaScript, std::span<const char *const> coreTables,
               std::span<const CounterFloor> floors, Stage stage)
{
    const QByteArray wanted = WantedStructure(schemaScript);
    if (db.StructureMarked(wanted)) {
        CounterFloorsRaise(db, floors);
        return true;
    }
    CoreTablesCheck(db, coreTables);
    bool markable = true;
    if (!InOneTransaction(db, [&] {
            if (!stage(markable))
                return false;
            CounterFloorsRaise(db, floors);
            return true;
        }))
        return false;
    if (markable)
        db.StructureMark(wanted);
    return true;
}

// What the stages came upon, for the user.
struct Findings {
    QString file;              // the file being worked on
    QStringList catalogTables; // tables the catalog had lost, made again empty by a stage that completed
};

// Yes when the catalog stage and the projects stage ran to their end. Engine errors raise.
bool RunStages(std::unique_ptr<dao::Database> &catalog, std::unique_ptr<dao::Database> &mech, Findings &found)
{
    found.file = SystemsPath();
    catalog = dao::Database::Open(SystemsPath(), dao::OpenMode::Exclusive, false, CatalogConnect());
    QStringList made;
    if (!StageOnce(*catalog, DataFolder() + QStringLiteral("schema/systems.sql"), kCatalogTables,
                   CatalogCounterFloors(), [&](bool &markable) {
                       made.clear(); // what a stage rolled back made is gone again
                       return CatalogStage(*catalog, markable, made);
                   }))
        return false;
    found.catalogTables = made;

    found.file = MechPath();
    mech = dao::Database::Open(MechPath(), dao::OpenMode::Exclusive);
    // The systems the mechanisms name count too: one deleted from the catalog (before the catalog kept a
    // history, or with the history made anew) would otherwise lend its id to the next new system.
    CounterFloorsRaise(*catalog, *mech, CatalogIdsInProjects());
    const QString mechSchema = DataFolder() + QStringLiteral("schema/mech.sql");
    return StageOnce(*mech, mechSchema, kProjectsTables, ProjectsCounterFloors(), [&](bool &) {
        // A profile table made again first: the stage adds columns to it.
        detail::SchemaTablesAdd(*mech, mechSchema);
        return detail::ProjectsStructureCheck(*mech) && detail::SchemaStructureAdd(*mech, mechSchema);
    });
}

void CloseQuietly(std::unique_ptr<dao::Database> &db) noexcept
{
    errors::BestEffort([&] {
        if (db)
            db->Close();
    });
    db.reset();
}

void Told(const texts::Tell &tell, const texts::Notice &notice)
{
    if (tell)
        tell(notice);
    else
        qWarning().noquote() << notice.title << ":" << notice.text;
}

QString Shown(const QString &path) { return QDir::toNativeSeparators(path); }

// 'A', 'B'
QString Quoted(const QStringList &names)
{
    return QLatin1Char('\'') + names.join(QStringLiteral("', '")) + QLatin1Char('\'');
}

texts::Notice DamageNotice(const detail::StructureDamage &damage)
{
    using Kind = detail::StructureDamage::Kind;
    const QString file = Shown(damage.File());
    const QString advice = BackupAdvice(damage.File());
    int number = 0;
    QString text;
    switch (damage.What()) {
    case Kind::NotOurs:
        number = 3756;
        text = texts::LoadLanguageString(number).arg(file, advice);
        break;
    case Kind::TableMissing:
        number = damage.Tables().size() == 1 ? 3753 : 3765;
        text = texts::LoadLanguageString(number).arg(file, Quoted(damage.Tables()), advice);
        break;
    case Kind::KeyColumnMissing:
        number = 3754;
        text = texts::LoadLanguageString(number).arg(file, damage.Tables().value(0), damage.Column(), advice);
        break;
    }
    return {number, text, texts::LoadLanguageString(3596), ui::Icon::Critical};
}

// Trouble of the file or its disk (a full disk, a file another program holds, a damaged file).
texts::Notice TroubleNotice(const QString &file, std::int32_t number, const QString &description)
{
    if (number == dao::Err::DatabaseDamaged)
        return {3755, texts::LoadLanguageString(3755).arg(Shown(file), description, BackupAdvice(file)),
                texts::LoadLanguageString(3596), ui::Icon::Critical};
    return {3759, texts::LoadLanguageString(3759).arg(Shown(file), description), QStringLiteral("Quarveltonix"),
            ui::Icon::Exclamation};
}

texts::Notice TablesMadeNotice(const QStringList &tables)
{
    return {3760,
            texts::LoadLanguageString(3760).arg(Shown(SystemsPath()), Quoted(tables), BackupAdvice(SystemsPath())),
            QStringLiteral("Quarveltonix"), ui::Icon::Exclamation};
}

} // namespace

bool DatabaseStructureCheck(const texts::Tell &tell)
{
    std::unique_ptr<dao::Database> catalog;
    std::unique_ptr<dao::Database> mech;
    Findings found;
    bool complete = false;
    bool told = false;
    const auto tellOnce = [&](const texts::Notice &notice) {
        if (!std::exchange(told, true))
            Told(tell, notice);
    };
    {
        // One message for a stop: a step that reports a write the disk refused (a field helper) says so plainly.
        errors::OneMessageScope oneMessage(errors::OneMessageScope::RefusalMessage([&](errors::WriteRefusal refusal) {
            if (refusal.file.isEmpty())
                refusal.file = found.file; // the file the stage works on
            tellOnce(TroubleNotice(found.file, errors::RefusalNumber(refusal.cause), texts::RefusalCauseText(refusal)));
        }));
        try {
            complete = RunStages(catalog, mech, found);
        } catch (const detail::StructureDamage &damage) {
            tellOnce(DamageNotice(damage));
        } catch (const errors::AppError &e) {
            // A refused write in the words every refused write is told in, naming its file and cause.
            if (IsFileTrouble(e.Number()))
                tellOnce(TroubleNotice(found.file, e.Number(),
                                       e.Refusal() ? texts::RefusalCauseText(*e.Refusal()) : e.Description()));
            else
                errors::ErrorReport(e.Number(), e.Description(), QStringLiteral("DatabaseStructureCheck"));
        } catch (const std::exception &e) {
            errors::ErrorReport(ErrorNumbers::InternalError, QString::fromLocal8Bit(e.what()),
                                QStringLiteral("DatabaseStructureCheck"));
        }
    }
    CloseQuietly(mech);
    CloseQuietly(catalog);
    // Told once: the next opening finds the tables there, empty.
    if (!found.catalogTables.isEmpty())
        Told(tell, TablesMadeNotice(found.catalogTables));
    return complete;
}

} // namespace database
