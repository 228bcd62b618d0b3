#include "database/Databases.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ToldError.h"
#include "foundation/files/RefusedWrite.h"
#include "foundation/files/SetAside.h"
#include "foundation/state/AppState.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Value.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/Notice.h"
#include "common/units/UnitTables.h"
#include "database/ReplacedFiles.h"
#include "database/ScriptRows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

database::SharedDatabases &Databases()
{
    static database::SharedDatabases shared;
    return shared;
}

namespace database {
namespace {

// A shared recordset and where DatabasesOpen puts it.
struct SharedTable {
    std::unique_ptr<dao::Recordset> SharedDatabases::*member;
    bool catalog;
    const char *table;
    const char *index;
    bool moveFirst;
};

// In the order they are opened.
const SharedTable kSharedTables[] = {
    {&SharedDatabases::tblProjects, false, "Projects", "Primary", true},
    {&SharedDatabases::tblLeadScrews, false, "LeadScrews", "Primary", true},
    {&SharedDatabases::tblUnitTypes, true, "UnitTypes", "UnitType", false},
    {&SharedDatabases::tblConversions, true, "Conversions", "UnitsFrom", false},
    {&SharedDatabases::tblProfiles, false, "Profiles", "MechID", false},
    {&SharedDatabases::tblProfilePoints, false, "ProfilePoints", "ProfileID", true},
    {&SharedDatabases::tblMotors, true, "Motors", "MotorID", false},
    {&SharedDatabases::tblStepMotors, true, "StepMotors", "MotorID", false},
    {&SharedDatabases::tblAmps, true, "Amps", "AmpID", false},
    {&SharedDatabases::tblActuators, true, "Actuators", "lngActuatorID", false},
    {&SharedDatabases::tblSlides, true, "Slides", "lngSlideID", false},
    {&SharedDatabases::tblStepAmps, true, "StepAmps", "AmpID", false},
    {&SharedDatabases::tblSystemTypes, true, "SystemTypes", "SystemTypeID", false},
    {&SharedDatabases::tblStepSystemTypes, true, "StepSystemTypes", "SystemTypeID", false},
    {&SharedDatabases::tblAmpTypes, true, "AmpTypes", "AmpType", false},
    {&SharedDatabases::tblSystems, true, "Systems", "Primary", false},
    {&SharedDatabases::tblStepSystems, true, "StepSystems", "Primary", false},
    {&SharedDatabases::tblContinuousCurves, true, "ContinuousCurves", "SystemID", false},
    {&SharedDatabases::tblPeakCurves, true, "PeakCurves", "SystemID", false},
    {&SharedDatabases::tblStepCurves, true, "StepCurves", "PointID", false},
    {&SharedDatabases::tblAltTempCurves, true, "AltTempCurves", "SystemID", false},
    {&SharedDatabases::tblCylinders, false, "Cylinders", "CylinderID", false},
    {&SharedDatabases::tblCoupling1, false, "Coupling1", "CylinderID", false},
    {&SharedDatabases::tblCoupling2, false, "Coupling2", "CylinderID", false},
    {&SharedDatabases::tblDiscs, false, "Discs", "CylinderID", false},
    {&SharedDatabases::tblConveyorRolls, false, "ConveyorRolls", "CylinderID", false},
    {&SharedDatabases::tblPinions, false, "Pinions", "CylinderID", false},
    {&SharedDatabases::tblDriveRolls, false, "DriveRolls", "CylinderID", false},
    {&SharedDatabases::tblDrivenRolls, false, "DrivenRolls", "CylinderID", false},
    {&SharedDatabases::tblType1Rolls, false, "Type1Rolls", "CylinderID", false},
    {&SharedDatabases::tblType2Rolls, false, "Type2Rolls", "CylinderID", false},
    {&SharedDatabases::tblReducer1, false, "Reducer1", "ReducerID", false},
    {&SharedDatabases::tblReducer2, false, "Reducer2", "ReducerID", false},
};

QString ProgramFile(const QString &name)
{
    QString folder = Program().AppFolder;
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    return folder + name;
}

void ProcessEvents()
{
    if (Steps().ProcessEvents)
        Steps().ProcessEvents();
    else if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

OpenSteps &Steps()
{
    static OpenSteps steps;
    return steps;
}

namespace {

// Tells `notice` through Steps().Tell; without one (a test of the opening alone) its text is logged.
void StepsTell(const texts::Notice &notice)
{
    if (Steps().Tell)
        Steps().Tell(notice);
    else
        qWarning().noquote() << notice.title << ":" << notice.text;
}

} // namespace

QStringList SqlScriptsIn(const QString &folder)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        out << dir.filePath(name);
    return out;
}

QString SystemsPath() { return ProgramFile(QStringLiteral("systems.mdb")); }
QString MechPath() { return ProgramFile(QStringLiteral("mech.mdb")); }

QString DataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("QV_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath() + QLatin1Char('/');
    return ProgramFile(QStringLiteral("data/"));
}

QString CatalogConnect() { return QStringLiteral(";pwd=") + CatalogPassword() + QLatin1Char(';'); }

namespace {

// The two databases and the shared tables every window reads. They are opened aside and take their places
// together at the end: the events let through while the files open (a window activated after a box of the
// maintenance closed) meet the databases closed (IsOpen() false), never a database open with its shared
// recordsets still missing.
void SharedDatabasesOpen()
{
    SharedDatabases opened;
    opened.dbSystems = dao::Database::Open(SystemsPath(), dao::OpenMode::Shared, false, CatalogConnect());
    ProcessEvents();
    opened.dbMech = dao::Database::Open(MechPath());
    ProcessEvents();

    for (const SharedTable &t : kSharedTables) {
        dao::Database &db = t.catalog ? *opened.dbSystems : *opened.dbMech;
        auto rs = db.OpenRecordset(QString::fromLatin1(t.table), dao::RecordsetType::Table);
        rs->SetIndex(QString::fromLatin1(t.index));
        if (t.moveFirst && !(rs->Bof() && rs->Eof()))
            rs->MoveFirst();
        opened.*(t.member) = std::move(rs);
    }
    Databases() = std::move(opened);
    SharedFilesWatch();
    // The unit procedures sit below this layer and read the unit tables through their source.
    units::SetUnitTableSource(
        {[] { return Databases().tblUnitTypes.get(); }, [] { return Databases().tblConversions.get(); }});
}

} // namespace

void DatabasesOpen()
{
    // Opening again (the web-update error path) must not meet its own handles: close them first.
    DatabasesClose();

    bool upgraded = true;
    bool told = false; // the check said why, and that the program ends
    try {
        upgraded = !Steps().DatabaseUpgradeCheck || Steps().DatabaseUpgradeCheck();
    } catch (const errors::ToldError &) {
        upgraded = false;
        told = true;
    }
    if (!upgraded) {
        if (!told)
            StepsTell(texts::TableNotice(3949, 3950, ui::Icon::Exclamation)); // "The database upgrade check failed ..."
        if (Steps().EndProgram)
            Steps().EndProgram();
        else
            std::exit(1);
        return;
    }
    // A check that failed has told the user why; a file it could not mend (a missing key column) then
    // fails to open as well, and that second message would only repeat the first.
    const bool structureChecked = !Steps().DatabaseStructureCheck || Steps().DatabaseStructureCheck();
    try {
        SharedDatabasesOpen();
    } catch (const errors::AppError &error) {
        if (structureChecked)
            throw;
        throw errors::ToldError(error);
    }
}


void DatabasesClose()
{
    SharedDatabases &d = Databases();
    // Never fails: every step stands alone.
    auto closeRecordset = [](std::unique_ptr<dao::Recordset> &rs) {
        errors::BestEffort([&] {
            if (rs)
                rs->Close();
        });
        rs.reset();
    };
    for (const SharedTable &t : kSharedTables)
        closeRecordset(d.*(t.member));
    closeRecordset(d.rsSearchResults);
    for (std::unique_ptr<dao::Database> *db : {&d.dbSystems, &d.dbMech}) {
        errors::BestEffort([&] {
            if (*db)
                (*db)->Close();
        });
        db->reset();
    }
}

QStringList CatalogScripts(const QString &dataFolder)
{
    const QString data = dataFolder.isEmpty() ? DataFolder() : QDir(dataFolder).absolutePath() + QLatin1Char('/');
    QStringList scripts{data + QStringLiteral("schema/systems.sql")};
    scripts << SqlScriptsIn(data + QStringLiteral("seed")) << SqlScriptsIn(data + QStringLiteral("catalog"));
    return scripts;
}

namespace {

// A file of zero bytes holds no database (unless a journal beside it can still restore one): it is
// kept under another name, and the database is built afresh in its place.
void EmptyFileSetAside(const QString &path, std::vector<EmptyDatabaseKept> &kept)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != 0 || QFileInfo(path + QStringLiteral("-journal")).size() > 0)
        return;
    const QString aside = files::SetAsideName(path, QStringLiteral("empty"));
    QFile file(path);
    if (!file.rename(aside)) {
        const int systemError = errno;
        throw files::RefusedWriteError(
            files::RefusalAt(aside, systemError),
            QStringLiteral("The database file '%1' is empty and could not be set aside as '%2': %3")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside), file.errorString()),
            QStringLiteral("DatabasesCreateMissing"));
    }
    kept.push_back({path, aside});
}

// A folder under a database's name is never the database, and no file can be made in its place.
void FolderInPlaceCheck(const QString &path)
{
    if (QFileInfo(path).isDir())
        throw files::RefusedWriteError({errors::RefusalCause::FolderInPlace, path},
                                       QStringLiteral("There is a folder named '%1' where the database file should "
                                                      "be. Move or rename that folder: Quarveltonix then uses or "
                                                      "makes the file.")
                                           .arg(QDir::toNativeSeparators(path)),
                                       QStringLiteral("DatabasesCreateMissing"));
}

// The tables of the catalog that its data scripts fill, at least one for each script (seed/units.sql, the catalog's
// families, products, systems and curves): a program folder that lacks one of those scripts would make a catalog
// without, say, its systems, and nothing would say so.
constexpr const char *kTablesTheDataFills[] = {"System", "UnitTypes", "Conversions", "AmpTypes",   "SystemTypes",
                                               "Amps",   "Motors",    "Systems",     "PeakCurves", "ContinuousCurves"};

// The catalog just made at `path`, judged: a table its data should have filled that holds nothing makes the
// program folder incomplete. The catalog is then taken away again, so that the next start makes it whole.
void CatalogMadeWholeCheck(const QString &path, const QString &dataFolder)
{
    QStringList empty;
    {
        const auto catalog = dao::Database::Open(path, dao::OpenMode::Shared, true);
        for (const char *table : kTablesTheDataFills) {
            const auto rows = catalog->OpenRecordset(
                QStringLiteral("SELECT COUNT(*) FROM %1").arg(dao::QuoteName(QLatin1String(table))),
                dao::RecordsetType::Snapshot);
            if (dao::ToLong(rows->Get(0)) == 0)
                empty << QLatin1String(table);
        }
        catalog->Close();
    }
    if (empty.isEmpty())
        return;
    QFile::remove(path);
    throw ProgramFolderIncomplete(
        texts::LoadLanguageString(3925).arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                                            QDir::toNativeSeparators(QDir(dataFolder).absolutePath()),
                                            empty.join(QStringLiteral(", "))),
        QStringLiteral("DatabasesCreateMissing"));
}

constexpr int kScriptMissing = 3927; // "The program folder %1 is incomplete: the script %2 ... is missing."
constexpr int kScriptDamaged = 3928; // "The program folder %1 is damaged: the script %2 ... cannot be run."

QString ScriptText(int text, const QString &script)
{
    return texts::LoadLanguageString(text).arg(QDir::toNativeSeparators(QFileInfo(SystemsPath()).absolutePath()),
                                               QDir::toNativeSeparators(QFileInfo(script).absoluteFilePath()));
}

constexpr int kScriptCut = 3929;   // "... the script %2 ... is cut short: the catalog made from it lacks %3."
constexpr int kRowsLacking = 3940; // "%1 of the %2 rows of the table %3"

using ScriptsRows = std::vector<std::pair<QString, StatedRows>>;

// What each data script of the catalog (all but its schema) says it holds; one that does not say was cut within its
// opening comment or changed, and is told by its name before anything is made.
ScriptsRows StatedRowsOf(const QStringList &catalogScripts)
{
    ScriptsRows scripts;
    for (const QString &script : catalogScripts.mid(1)) {
        std::optional<StatedRows> rows = ScriptStatedRows(script);
        if (!rows)
            throw ProgramFolderIncomplete(ScriptText(kScriptDamaged, script), QStringLiteral("DatabasesCreateMissing"));
        scripts.emplace_back(script, std::move(*rows));
    }
    return scripts;
}

// The catalog just made at `path` against what its data scripts say they hold: a script cut right after one of its
// statements runs, and the catalog lacks the rest. Told by the script's name and the rows it lacks; the catalog is
// taken away again, so that the next start makes it whole.
void CatalogRowsAsStatedCheck(const QString &path, const ScriptsRows &scripts)
{
    std::map<QString, long> stated;
    for (const auto &[script, rows] : scripts)
        for (const auto &[table, count] : rows)
            stated[table] += count;
    QString fault;
    {
        const auto catalog = dao::Database::Open(path, dao::OpenMode::Shared, true);
        std::map<QString, long> made;
        for (const auto &[table, count] : stated) {
            try {
                made[table] = dao::ToLong(
                    catalog
                        ->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM %1").arg(dao::QuoteName(table)),
                                        dao::RecordsetType::Snapshot)
                        ->Get(0));
            } catch (const errors::AppError &) {
                made[table] = -1; // a table the catalog does not have: the script was changed
            }
        }
        catalog->Close();
        for (const auto &[script, rows] : scripts) {
            QStringList lacking;
            bool changed = false;
            for (const auto &[table, count] : rows) {
                const long total = stated[table];
                if (made[table] >= 0 && made[table] < total)
                    lacking << texts::LoadLanguageString(kRowsLacking)
                                   .arg(QString::number(total - made[table]), QString::number(total), table);
                changed = changed || made[table] != total;
            }
            if (!lacking.isEmpty())
                fault = ScriptText(kScriptCut, script).arg(lacking.join(QStringLiteral(", ")));
            else if (changed)
                fault = ScriptText(kScriptDamaged, script);
            if (!fault.isEmpty())
                break;
        }
    }
    if (fault.isEmpty())
        return;
    QFile::remove(path);
    throw ProgramFolderIncomplete(fault, QStringLiteral("DatabasesCreateMissing"));
}

// A script a database is made from that the program folder lacks: told by its name, before anything is made.
void ScriptsPresentCheck(const QStringList &scripts)
{
    for (const QString &script : scripts)
        if (!QFileInfo(script).isFile())
            throw ProgramFolderIncomplete(ScriptText(kScriptMissing, script), QStringLiteral("DatabasesCreateMissing"));
}

// The database made from its scripts; a script the database engine cannot run (cut short, or changed) is told by its
// name, not by the engine's words.
void MadeFromScripts(const QString &path, const QStringList &scripts)
{
    try {
        dao::Database::Create(path, scripts);
    } catch (const errors::AppError &e) {
        if (e.Refusal())
            throw;
        for (const QString &script : scripts)
            if (e.Description().contains(QLatin1Char('\'') + QDir::toNativeSeparators(script) + QLatin1Char('\'')))
                throw ProgramFolderIncomplete(ScriptText(kScriptDamaged, script),
                                              QStringLiteral("DatabasesCreateMissing"));
        throw;
    }
}

} // namespace

std::vector<EmptyDatabaseKept> DatabasesCreateMissing(const QString &dataFolder)
{
    const QString data = dataFolder.isEmpty() ? DataFolder() : QDir(dataFolder).absolutePath() + QLatin1Char('/');
    FolderInPlaceCheck(SystemsPath());
    FolderInPlaceCheck(MechPath());
    std::vector<EmptyDatabaseKept> kept;
    EmptyFileSetAside(SystemsPath(), kept);
    EmptyFileSetAside(MechPath(), kept);
    const bool catalogMissing = !QFileInfo::exists(SystemsPath());
    const bool projectsMissing = !QFileInfo::exists(MechPath());
    const QStringList catalogScripts = catalogMissing ? CatalogScripts(data) : QStringList();
    const QStringList projectsScripts = projectsMissing ? QStringList{data + QStringLiteral("schema/mech.sql")}
                                                        : QStringList();
    ScriptsPresentCheck(catalogScripts + projectsScripts);
    if (catalogMissing) {
        const ScriptsRows stated = StatedRowsOf(catalogScripts);
        MadeFromScripts(SystemsPath(), catalogScripts);
        CatalogRowsAsStatedCheck(SystemsPath(), stated);
        CatalogMadeWholeCheck(SystemsPath(), data);
    }
    if (projectsMissing) {
        try {
            MadeFromScripts(MechPath(), projectsScripts);
        } catch (const ProgramFolderIncomplete &) {
            if (catalogMissing) // made by this start: the next one makes both
                QFile::remove(SystemsPath());
            throw;
        }
    }
    return kept;
}

} // namespace database
