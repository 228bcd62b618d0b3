#pragma once
// The two databases of the program and the shared table recordsets opened on them for the whole run.
// Reach them through Databases() only, and never keep a raw pointer to a recordset: DatabasesOpen and
// LeadScrewsReopen replace the objects. A shared recordset's position is state: code that positions it
// leaves it there, and later readers rely on it (the current mechanism row of tblLeadScrews).
//
//   auto &d = Databases();
//   d.tblLeadScrews->Seek("=", {mechId});
//   if (!d.tblLeadScrews->NoMatch()) name = d.tblLeadScrews->Get("MechName").toString();
#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/texts/Notice.h"

#include <functional>
#include <memory>
#include <vector>

namespace database {

struct SharedDatabases {
    std::unique_ptr<dao::Database> dbSystems; // "systems.mdb", the catalog
    std::unique_ptr<dao::Database> dbMech;    // "mech.mdb", the projects

    // Projects database (16)
    std::unique_ptr<dao::Recordset> tblProjects;      // index "Primary", on its first row
    std::unique_ptr<dao::Recordset> tblLeadScrews;    // index "Primary", on its first row
    std::unique_ptr<dao::Recordset> tblProfiles;      // index "MechID"
    std::unique_ptr<dao::Recordset> tblProfilePoints; // index "ProfileID", on its first row
    std::unique_ptr<dao::Recordset> tblCylinders;     // index "CylinderID" (and the nine part tables below)
    std::unique_ptr<dao::Recordset> tblCoupling1;
    std::unique_ptr<dao::Recordset> tblCoupling2;
    std::unique_ptr<dao::Recordset> tblDiscs;
    std::unique_ptr<dao::Recordset> tblConveyorRolls;
    std::unique_ptr<dao::Recordset> tblPinions;
    std::unique_ptr<dao::Recordset> tblDriveRolls;
    std::unique_ptr<dao::Recordset> tblDrivenRolls;
    std::unique_ptr<dao::Recordset> tblType1Rolls;
    std::unique_ptr<dao::Recordset> tblType2Rolls;
    std::unique_ptr<dao::Recordset> tblReducer1; // index "ReducerID"
    std::unique_ptr<dao::Recordset> tblReducer2; // index "ReducerID"

    // Catalog (17)
    std::unique_ptr<dao::Recordset> tblUnitTypes;        // index "UnitType"
    std::unique_ptr<dao::Recordset> tblConversions;      // index "UnitsFrom"
    std::unique_ptr<dao::Recordset> tblMotors;           // index "MotorID"
    std::unique_ptr<dao::Recordset> tblStepMotors;       // index "MotorID"
    std::unique_ptr<dao::Recordset> tblAmps;             // index "AmpID"
    std::unique_ptr<dao::Recordset> tblActuators;        // index "lngActuatorID"
    std::unique_ptr<dao::Recordset> tblSlides;           // index "lngSlideID"
    std::unique_ptr<dao::Recordset> tblStepAmps;         // index "AmpID"
    std::unique_ptr<dao::Recordset> tblSystemTypes;      // index "SystemTypeID"
    std::unique_ptr<dao::Recordset> tblStepSystemTypes;  // index "SystemTypeID"
    std::unique_ptr<dao::Recordset> tblAmpTypes;         // index "AmpType"
    std::unique_ptr<dao::Recordset> tblSystems;          // index "Primary"
    std::unique_ptr<dao::Recordset> tblStepSystems;      // index "Primary"
    std::unique_ptr<dao::Recordset> tblContinuousCurves; // index "SystemID"
    std::unique_ptr<dao::Recordset> tblPeakCurves;       // index "SystemID"
    std::unique_ptr<dao::Recordset> tblStepCurves;       // index "PointID"
    std::unique_ptr<dao::Recordset> tblAltTempCurves;    // index "SystemID"

    // The search's dynaset (opened by the search windows on dbSystems).
    std::unique_ptr<dao::Recordset> rsSearchResults;

    bool IsOpen() const { return dbSystems && dbSystems->IsOpen() && dbMech && dbMech->IsOpen(); }
};

} // namespace database

// The one accessor of the shared databases and recordsets.
database::SharedDatabases &Databases();

namespace database {

// Steps that run before the files are opened: the catalog replacement check (false ends the program
// after its message; errors::ToldError ends it without one, the check has told why) and the schema
// structure check (result ignored). Installed by the modules that own them; empty steps are skipped.
struct OpenSteps {
    std::function<bool()> DatabaseUpgradeCheck;
    std::function<bool()> DatabaseStructureCheck;
    std::function<void()> EndProgram;    // after the failed-check message (default: exit at once)
    std::function<void()> ProcessEvents; // lets pending window events run (default: Qt's)
    texts::Tell Tell;                    // what the steps tell the user (the window's texts::ShowNotice)
};
OpenSteps &Steps();

// The files in the program folder (Program().AppFolder).
QString SystemsPath();
QString MechPath();

// Opens both databases and the 33 shared recordsets with their indexes. Open databases are closed
// first. Errors (missing file, damaged file, missing table or index) raise dao::DaoError to the caller;
// nothing is created.
void DatabasesOpen();

// Closes every shared recordset and both databases. Never fails; safe to call twice or before any open.
void DatabasesClose();

// A database file of zero bytes that DatabasesCreateMissing kept under another name.
struct EmptyDatabaseKept {
    QString path;  // the database's own name, which now holds a new file
    QString aside; // where the empty file is kept
};

// A program folder that lacks part of what a new catalog is made from: the description is the whole message.
class ProgramFolderIncomplete : public errors::AppError {
public:
    ProgramFolderIncomplete(const QString &message, const QString &procedure)
        : errors::AppError(ErrorNumbers::PathFileAccess, message, procedure)
    {}
};

// First start: creates "systems.mdb" and "mech.mdb" in the program folder from the schema and seed
// scripts when they are missing. A file of zero bytes (with no journal beside it that could restore it)
// counts as missing: it holds nothing, and is kept beside the new file under a dated name, never deleted;
// each one so kept is returned, for the user to be told. Any other file that exists is left alone
// (opening it later reports what is wrong with it). A write the folder refuses (an empty file that cannot be
// set aside, a folder under a database's name, a folder that cannot be written) raises with its refusal, naming
// the database file. A catalog whose data scripts left a table empty that they fill (a script missing from the
// program folder) is not kept: ProgramFolderIncomplete; so is a schema script missing, or any script the database
// engine cannot run (then nothing is made). `dataFolder` holds schema/, seed/ and catalog/ (default: DataFolder()).
std::vector<EmptyDatabaseKept> DatabasesCreateMissing(const QString &dataFolder = QString());

// The scripts a new catalog is built from, in this order: schema/systems.sql, seed/*.sql and catalog/*.sql
// of `dataFolder` (default: DataFolder()), each folder sorted by file name.
QStringList CatalogScripts(const QString &dataFolder = QString());

// The *.sql files of a folder in the order of their names (the load order of seed and catalog data).
QStringList SqlScriptsIn(const QString &folder);

// Where the schema and seed scripts are: $QV_DATA_DIR when set, else the program folder's "data/".
QString DataFolder();

// The catalog password: the setting "CatalogPassword" of section "Database", by default the catalog's
// own password "qtlavon482". Never log or show it.
QString CatalogPassword();
// The catalog's connect string (";pwd=<password>;"), for every opening of a catalog file.
QString CatalogConnect();

} // namespace database
