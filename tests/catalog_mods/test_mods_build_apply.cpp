// The mods tool end to end: a mods database built from two small catalogs, its summary and status lines,
// and the transformed copy of the original that applying it gives.
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorPresenter.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/maintenance/FileSteps.h"
#include "catalog_mods/ModsTool.h"
#include "ModsCatalogs.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/SmallDisk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Lines(const QStringList &lines) { return lines.join(kCrLf) + kCrLf; }

const QStringList kBuildLines{
    "Preparing database...done.",     "Processing Amps...done.",        "Processing AmpTypes...done.",
    "Processing Densities...done.",   "Processing Frictions...done.",   "Processing Motors...done.",
    "Processing Systems...done.",     "Processing SystemTypes...done.", "Processing performance curves...done.",
    "Processing System table...done."};

const QStringList kApplyLines{"Copying original database to Transformed database...done.",
                              "Preparing databases to apply mods...done.",
                              "Applying mods to Amps table...done.",
                              "Applying mods to AmpTypes table...done.",
                              "Applying mods to Densities table...done.",
                              "Applying mods to Frictions table...done.",
                              "Applying mods to Motors table...done.",
                              "Applying mods to Systems table...done.",
                              "Applying mods to SystemTypes table...done.",
                              "Applying mods to performance curves...done.",
                              "Applying mods to System table...done."};

// The tables applying writes, with the order their dumps are compared in.
const std::pair<const char *, const char *> kCatalogTables[] = {{"Amps", "lngAmpID"},
                                                                {"AmpTypes", "AmpType"},
                                                                {"Densities", "DensityID"},
                                                                {"Frictions", "FrictionID"},
                                                                {"Motors", "lngMotorID"},
                                                                {"Systems", "SystemID"},
                                                                {"SystemTypes", "SystemTypeID"},
                                                                {"PeakCurves", "SystemID, PointID"},
                                                                {"ContinuousCurves", "SystemID, PointID"},
                                                                {"System", "DataVersion"},
                                                                {"Conversions", "UnitsFrom"},
                                                                {"UnitTypes", "UnitType"}};

class ModsTest : public ::testing::Test {
protected:
    // The window's part: the take-over question in a message box.
    ModsTest()
    {
        mods.setTakeOverAnswer([](const catalog_mods::TakeOverQuestion &question) {
            return ui::MsgBox(question.Text(), ui::Buttons::YesNo, question.Title(), ui::Icon::Question) ==
                   ui::Answer::Yes;
        });
    }

    void SetNames() { cat.SetNames(mods); }

    ModsCatalogs cat;
    catalog_mods::ModsTool mods;
    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    const error_dialog::EveryErrorInTheDialog everyError; // the tool runs apart from the program's windows
};

TEST_F(ModsTest, IdenticalCatalogsGiveAnEmptyModsDatabaseAndZeroCounts)
{
    SetNames();
    int updates = 0;
    QObject::connect(&mods, &catalog_mods::ModsTool::StatusUpdate, [&] { ++updates; });
    ASSERT_TRUE(mods.ModsBuild());

    EXPECT_EQ(mods.Status(), Lines(kBuildLines));
    EXPECT_EQ(updates, 11); // one per assignment: the first step, nine step changes, the last "done."
    EXPECT_EQ(mods.ModsSummary(),
              Lines({"Mods Summary", "----------------------", "Added/Edited 0 records to Amps.",
                     "Deleted 0 records from Amps.", "Added/Edited 0 records to AmpTypes.",
                     "Deleted 0 records from AmpTypes.", "Added/Edited 0 records to Densities.",
                     "Deleted 0 records from Densities.", "Added/Edited 0 records to Frictions.",
                     "Deleted 0 records from Frictions.", "Added/Edited 0 records to Motors.",
                     "Deleted 0 records from Motors.", "Added/Edited 0 records to Systems.",
                     "Deleted 0 records from Systems.", "Added/Edited 0 records to SystemTypes.",
                     "Deleted 0 records from SystemTypes.", "Added/Edited 0 continuous performance curves.",
                     "Added/Edited 0 peak performance curves."}));
    mods.rsMods.reset();
    for (const char *table : {"PeakCurves", "ContinuousCurves", "Deletions", "Conversions", "UnitTypes"})
        EXPECT_EQ(ModsCatalogs::Count(cat.Mods(), table), 0) << table;
    EXPECT_EQ(ModsCatalogs::Dump(cat.Mods(), "System", "DataVersion"), QStringList{"DataVersion=1.0;DataDate=<null>;"});
}

TEST_F(ModsTest, TheSummaryNeedsAnOpenModsDatabase)
{
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_EQ(mods.ModsSummary(), "Error retrieving Mods Summary.\r\n");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "ModsSummary");
}

TEST_F(ModsTest, AppliedModsTurnTheOriginalIntoTheNewCatalog)
{
    const QString n = cat.New();
    // Changed rows: a text in letter case only, a value to Null and Null to a value.
    ModsCatalogs::Execute(n, "UPDATE Motors SET strMName = 'm7' WHERE lngMotorID = 7");
    ModsCatalogs::Execute(n, "UPDATE Amps SET strAmpType = NULL WHERE lngAmpID = 3");
    ModsCatalogs::Execute(n, "UPDATE Densities SET sngDensity = NULL WHERE DensityID = 1");
    ModsCatalogs::Execute(n, "UPDATE Frictions SET strDesc = NULL WHERE FrictionID = 1");
    ModsCatalogs::Execute(n, "UPDATE Systems SET lngSlideID = -1 WHERE SystemID = 100");
    ModsCatalogs::Execute(n, "UPDATE SystemTypes SET MotorType = 'Servo' WHERE SystemTypeID = 1");
    // Added and deleted rows, a drive family (text key) among them.
    ModsCatalogs::AddRow(n, "Motors", {{"lngMotorID", 10}, {"strMName", "M10"}});
    ModsCatalogs::AddRow(n, "AmpTypes", {{"AmpType", "F"}, {"AmpTypeDesc", "Fieldbus"}});
    ModsCatalogs::Execute(n, "DELETE FROM AmpTypes WHERE AmpType = 'GW'");
    ModsCatalogs::Execute(n, "DELETE FROM Motors WHERE lngMotorID = 9");
    // Curves: one changed, one that lost all its points, one new.
    ModsCatalogs::Execute(n, "UPDATE PeakCurves SET sngTorque = 7 WHERE SystemID = 100 AND sngSpeed = 3000");
    ModsCatalogs::Execute(n, "DELETE FROM PeakCurves WHERE SystemID = 102");
    ModsCatalogs::AddRow(n, "ContinuousCurves",
                         {{"SystemID", 102},
                          {"sngSpeed", 0},
                          {"sngTorque", 2},
                          {"sngSpeedUnits", "RPM       "},
                          {"sngTorqueUnits", "N-m       "}});
    ModsCatalogs::Execute(n, "UPDATE System SET DataVersion = '2.0'");
    SetNames();

    ASSERT_TRUE(mods.ModsBuild());
    const QString summary = mods.ModsSummary();
    for (const char *line :
         {"Added/Edited 2 records to Motors.", "Deleted 1 records from Motors.", "Added/Edited 1 records to Amps.",
          "Added/Edited 1 records to Densities.", "Added/Edited 1 records to Frictions.",
          "Added/Edited 1 records to Systems.", "Added/Edited 1 records to AmpTypes.",
          "Deleted 1 records from AmpTypes.", "Added/Edited 1 records to SystemTypes.",
          "Added/Edited 1 continuous performance curves.", "Added/Edited 2 peak performance curves."})
        EXPECT_TRUE(summary.contains(QString::fromLatin1(line) + kCrLf)) << line << "\n" << summary.toStdString();
    EXPECT_EQ(mods.DeletionsCount("Frictions"), 0);

    ASSERT_TRUE(mods.ModsApply());
    EXPECT_EQ(mods.Status(), Lines(kBuildLines) + kCrLf + kCrLf + Lines(kApplyLines));
    EXPECT_EQ(mods.rsTransformed, nullptr);
    EXPECT_EQ(mods.rsMods, nullptr);
    mods.rsOrig.reset();
    mods.rsNew.reset();
    for (const auto &[table, order] : kCatalogTables)
        EXPECT_EQ(ModsCatalogs::Dump(cat.Tran(), table, order), ModsCatalogs::Dump(cat.New(), table, order)) << table;
    // The original catalog file is only copied.
    EXPECT_EQ(ModsCatalogs::Count(cat.Orig(), "Motors"), 3);

    // A second run starts again from a fresh copy and gives the same result.
    ASSERT_TRUE(mods.ModsApply());
    for (const auto &[table, order] : kCatalogTables)
        EXPECT_EQ(ModsCatalogs::Dump(cat.Tran(), table, order), ModsCatalogs::Dump(cat.New(), table, order)) << table;
}

TEST_F(ModsTest, CustomSystemsAndTheProductsTheyUseFirstAreLeftOut)
{
    const QString n = cat.New();
    ModsCatalogs::Execute(n, "UPDATE Systems SET SystemName = 'C101 changed' WHERE SystemID = 101");
    // Motor 8 and drive 4 are used first by the custom system 101 (motor 8 also by the standard 102).
    ModsCatalogs::Execute(n, "UPDATE Motors SET sngTc = 99 WHERE lngMotorID = 8");
    ModsCatalogs::Execute(n, "UPDATE Amps SET strAmpName = 'A4 new' WHERE lngAmpID = 4");
    ModsCatalogs::AddRow(n, "PeakCurves",
                         {{"SystemID", 101},
                          {"sngSpeed", 0},
                          {"sngTorque", 1},
                          {"sngSpeedUnits", "RPM       "},
                          {"sngTorqueUnits", "N-m       "}});
    // A custom system of the original that the new catalog lacks is still listed as deleted.
    ModsCatalogs::AddRow(cat.Orig(), "Systems", {{"SystemID", 103}, {"SystemName", "C103"}, {"SystemTypeID", 2}});
    SetNames();

    ASSERT_TRUE(mods.ModsBuild());
    EXPECT_EQ(mods.tblSystemsMods->RecordCount(), 0);
    EXPECT_EQ(mods.tblMotorsMods->RecordCount(), 0);
    EXPECT_EQ(mods.tblAmpsMods->RecordCount(), 0);
    EXPECT_EQ(mods.tblPeakCurveMods->RecordCount(), 0);
    EXPECT_EQ(mods.PeakCurveChangesCount(), 0);
    EXPECT_EQ(mods.DeletionsCount("Systems"), 1);
    mods.tblDeletionMods->MoveFirst();
    EXPECT_EQ(mods.tblDeletionMods->Get("IDFieldValue").toString(), "103");
}

TEST_F(ModsTest, AStandardUserOfAMotorDecidesWhenItIsUsedFirst)
{
    ModsCatalogs::Execute(cat.New(), "UPDATE Motors SET sngTc = 99 WHERE lngMotorID = 7");
    ModsCatalogs::Execute(cat.New(), "UPDATE Motors SET sngTc = 98 WHERE lngMotorID = 9"); // used by nobody
    SetNames();
    ASSERT_TRUE(mods.ModsBuild());
    EXPECT_EQ(mods.tblMotorsMods->RecordCount(), 2);
}

TEST_F(ModsTest, AModsFileWithoutASystemRowLeavesTheTransformedRowInPlace)
{
    SetNames();
    ASSERT_TRUE(mods.ModsBuild());
    mods.rsMods.reset();
    ModsCatalogs::Execute(cat.Mods(), "DELETE FROM System");
    error_dialog::ExpectErrorReport(dialogs, reports);

    EXPECT_FALSE(mods.ModsApply());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "SystemTableApply");
    EXPECT_TRUE(mods.Status().endsWith("Applying mods to System table...ERROR!" + kCrLf));
    EXPECT_FALSE(QFile::exists(cat.Tran())) << "no half-made catalog under the transformed name";
    EXPECT_FALSE(QFile::exists(cat.Tran() + ".building"));
}

TEST(ModsFailures, AFailedStepEndsTheRunWithItsStatusLineAndTheErrorDialog)
{
    struct Case {
        const char *name;
        std::function<void(ModsCatalogs &, catalog_mods::ModsTool &)> breakIt;
        bool apply;
        const char *proc;
        const char *statusEnd;
    };
    const Case cases[] = {
        {"template missing",
         [](ModsCatalogs &c, catalog_mods::ModsTool &) { QFile::remove(c.File("modstemplate.mdb")); }, false,
         "ModsDatabasePrep", "Preparing database...FAILED in DatabasePrep.\r\n"},
        {"new catalog missing", [](ModsCatalogs &c, catalog_mods::ModsTool &) { QFile::remove(c.New()); }, false,
         "DatabaseSetup", "Preparing database...FAILED in DatabaseSetup.\r\n"},
        {"column the mods table lacks",
         [](ModsCatalogs &c, catalog_mods::ModsTool &) {
             ModsCatalogs::Execute(c.New(), "ALTER TABLE Frictions ADD COLUMN  strExtra TEXT(10)");
             ModsCatalogs::Execute(c.New(), "UPDATE Frictions SET strExtra = 'x', strDesc = 'changed'");
         },
         false, "ModRecordAdd", "Processing Frictions...FAILED.\r\n"},
        {"original missing on apply", [](ModsCatalogs &c, catalog_mods::ModsTool &) { QFile::remove(c.Orig()); }, true,
         "ModsApplyDatabasePrep", "Copying original database to Transformed database..."},
        {"mods file missing on apply",
         [](ModsCatalogs &c, catalog_mods::ModsTool &m) { m.setModsDatabaseFilename(c.File("none.mdb")); }, true,
         "ModsApplyDatabaseSetup", "Preparing databases to apply mods..."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ModsCatalogs cat;
        catalog_mods::ModsTool mods;
        cat.SetNames(mods);
        c.breakIt(cat, mods);
        ui::TestDialogs dialogs;
        std::vector<error_dialog::ReportedError> reports;
        error_dialog::ExpectErrorReport(dialogs, reports);

        EXPECT_FALSE(c.apply ? mods.ModsApply() : mods.ModsBuild());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].proc, c.proc);
        EXPECT_TRUE(mods.Status().endsWith(QString::fromLatin1(c.statusEnd))) << mods.Status().toStdString();
        // Nothing half-made stays under a final name or beside it.
        for (const QString &file : {cat.Mods(), cat.Tran()}) {
            EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
            EXPECT_FALSE(QFile::exists(file + ".building")) << file.toStdString();
        }
    }
}

// An earlier mods file and an earlier transformed catalog stay exactly as they were when a later run
// fails half way: the new files are made beside them and take their names only when complete.
TEST_F(ModsTest, ARunThatFailsHalfWayLeavesTheEarlierFilesAsTheyWere)
{
    ModsCatalogs::Execute(cat.New(), "UPDATE Motors SET strMName = 'm7' WHERE lngMotorID = 7");
    SetNames();
    ASSERT_TRUE(mods.ModsBuild());
    ASSERT_TRUE(mods.ModsApply());
    const QByteArray earlierMods = ModsCatalogs::Bytes(cat.Mods());
    const QByteArray earlierTran = ModsCatalogs::Bytes(cat.Tran());

    // Building fails at the Frictions (after Amps, AmpTypes and Densities are written).
    ModsCatalogs::Execute(cat.New(), "ALTER TABLE Frictions ADD COLUMN  strExtra TEXT(10)");
    ModsCatalogs::Execute(cat.New(), "UPDATE Frictions SET strExtra = 'x', strDesc = 'changed'");
    ModsCatalogs::Execute(cat.New(), "UPDATE Amps SET strAmpName = 'changed' WHERE lngAmpID = 3");
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(mods.ModsBuild());
    EXPECT_TRUE(ModsCatalogs::Bytes(cat.Mods()) == earlierMods);

    // Applying fails at the Motors (after Amps and the others before it are written).
    ModsCatalogs::Execute(cat.Mods(), "ALTER TABLE Motors ADD COLUMN  strExtra TEXT(10)");
    ModsCatalogs::Execute(cat.Mods(), "UPDATE Motors SET strExtra = 'x'");
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(mods.ModsApply());
    EXPECT_TRUE(mods.Status().endsWith("Applying mods to Motors table...ERROR!" + kCrLf))
        << mods.Status().toStdString();
    EXPECT_TRUE(ModsCatalogs::Bytes(cat.Tran()) == earlierTran);

    ASSERT_EQ(reports.size(), 2u);
    for (const QString &file : {cat.Mods(), cat.Tran()})
        EXPECT_FALSE(QFile::exists(file + ".building")) << file.toStdString();
}

// The file steps of both runs go through the maintenance seam; a failure at any one of them leaves the
// files of that run as they were.
class CountingFileSteps : public database::FileSteps {
public:
    explicit CountingFileSteps(int failAt = 0) : failAt_(failAt) {}
    void Remove(const QString &path) override
    {
        Step("Remove");
        FileSteps::Remove(path);
    }
    void Copy(const QString &from, const QString &to) override
    {
        Step("Copy");
        FileSteps::Copy(from, to);
    }
    void CopyDatabase(const QString &from, const QString &to) override
    {
        Step("CopyDatabase");
        FileSteps::CopyDatabase(from, to);
    }
    void Rename(const QString &from, const QString &to) override
    {
        Step("Rename");
        FileSteps::Rename(from, to);
    }
    QStringList steps;

private:
    void Step(const char *what)
    {
        steps << QString::fromLatin1(what);
        if (steps.size() == failAt_)
            throw errors::AppError(ErrorNumbers::PathFileAccess, QStringLiteral("refused"));
    }
    int failAt_;
};

TEST_F(ModsTest, FailureAtAnyFileStepLeavesTheFilesOfThatRunAsTheyWere)
{
    ModsCatalogs::Execute(cat.New(), "UPDATE Motors SET strMName = 'm7' WHERE lngMotorID = 7");
    SetNames();
    CountingFileSteps counting;
    {
        database::ScopedFileSteps scoped(counting);
        ASSERT_TRUE(mods.ModsBuild());
        ASSERT_TRUE(mods.ModsApply());
    }
    ASSERT_GE(counting.steps.size(), 4);

    for (int failAt = 1; failAt <= counting.steps.size(); ++failAt) {
        SCOPED_TRACE(QStringLiteral("step %1: %2").arg(failAt).arg(counting.steps[failAt - 1]).toStdString());
        const QByteArray earlierMods = ModsCatalogs::Bytes(cat.Mods());
        const QByteArray earlierTran = ModsCatalogs::Bytes(cat.Tran());
        ui::TestDialogs boxes;
        std::vector<error_dialog::ReportedError> failures;
        const bool tolerated = counting.steps[failAt - 1] == "Remove"; // a leftover that stays is harmless
        if (!tolerated)
            error_dialog::ExpectErrorReport(boxes, failures);
        CountingFileSteps failing(failAt);
        bool built = false;
        bool applied = false;
        {
            database::ScopedFileSteps scoped(failing);
            built = mods.ModsBuild();
            applied = built && mods.ModsApply();
        }
        EXPECT_EQ(built && applied, tolerated);
        EXPECT_EQ(failures.size(), tolerated ? 0u : 1u);
        if (!built) {
            EXPECT_TRUE(ModsCatalogs::Bytes(cat.Mods()) == earlierMods);
        }
        if (built && !applied) {
            EXPECT_TRUE(ModsCatalogs::Bytes(cat.Tran()) == earlierTran);
        }
        for (const QString &file : {cat.Mods(), cat.Tran()})
            EXPECT_FALSE(QFile::exists(file + ".building")) << file.toStdString();
    }
}

// Another program writes the original while it is copied, far enough into its change that the engine
// has put pages of it into the file: the transformed catalog holds what that program had committed and
// nothing of its open change.
TEST_F(ModsTest, TheCopyOfTheOriginalHoldsOnlyWhatAnotherProgramCommitted)
{
    SetNames();
    ASSERT_TRUE(mods.ModsBuild());
    mods.rsOrig.reset();
    mods.rsNew.reset();
    const QStringList committed = ModsCatalogs::Dump(cat.Orig(), "Motors", "lngMotorID");

    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(cat.Orig()).constData(), &writer), SQLITE_OK);
    const auto exec = [writer](const char *sql) { return sqlite3_exec(writer, sql, nullptr, nullptr, nullptr); };
    ASSERT_EQ(exec("PRAGMA cache_size = 10; BEGIN; UPDATE Motors SET strMName = 'uncommitted'; "
                   "CREATE TABLE Spill (x BLOB); "
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                   "INSERT INTO Spill SELECT randomblob(3000) FROM n;"),
              SQLITE_OK);
    ASSERT_GT(QFileInfo(cat.Orig()).size(), 300 * 3000) << "the open change reached the file";
    std::thread ending([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        exec("ROLLBACK");
    });
    const bool applied = mods.ModsApply();
    ending.join();
    sqlite3_close(writer);

    EXPECT_TRUE(applied) << mods.Status().toStdString();
    EXPECT_EQ(ModsCatalogs::Dump(cat.Tran(), "Motors", "lngMotorID"), committed);
    EXPECT_FALSE(dao::Database::Open(cat.Tran(), dao::OpenMode::Shared, true)->HasTable("Spill"));
}

// Two runs on the same names at once: the second is refused with a message that says so, and the first
// makes its file undisturbed.
TEST_F(ModsTest, ASecondRunOnTheSameNamesWhileTheFirstIsMakingThemIsRefused)
{
    ModsCatalogs::Execute(cat.New(), "UPDATE Motors SET strMName = 'm7' WHERE lngMotorID = 7");
    SetNames();
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applying" : "building");
        catalog_mods::ModsTool second;
        cat.SetNames(second);
        const QString during = apply ? QStringLiteral("Preparing databases to apply mods...")
                                     : QStringLiteral("Processing Motors...");
        bool tried = false;
        bool secondRan = true;
        ui::TestDialogs boxes;
        std::vector<error_dialog::ReportedError> refused;
        // The road the refusal takes: a file another run is making is no write the disk refused.
        struct RoadsSeen final : errors::PresenterInFront {
            void Plainly(const errors::Reported &error) override
            {
                roads << QStringLiteral("plain");
                PresenterInFront::Plainly(error);
            }
            void Refused(const errors::Reported &error, const errors::WriteRefusal &refusal,
                         const std::function<void()> &gestureTells) override
            {
                roads << QStringLiteral("refused");
                PresenterInFront::Refused(error, refusal, gestureTells);
            }
            QStringList roads;
        } roads;
        const auto connection = QObject::connect(&mods, &catalog_mods::ModsTool::StatusUpdate, [&] {
            if (tried || !mods.Status().endsWith(during))
                return;
            tried = true;
            error_dialog::ExpectErrorReport(boxes, refused);
            secondRan = apply ? second.ModsApply() : second.ModsBuild();
        });
        EXPECT_TRUE(apply ? mods.ModsApply() : mods.ModsBuild()) << mods.Status().toStdString();
        QObject::disconnect(connection);
        ASSERT_TRUE(tried);
        EXPECT_FALSE(secondRan);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].proc, apply ? "ModsApplyDatabasePrep" : "ModsDatabasePrep");
        const QString made = QDir::toNativeSeparators(apply ? cat.Tran() : cat.Mods());
        EXPECT_TRUE(refused[0].description.contains("being made by another run"))
            << refused[0].description.toStdString();
        EXPECT_TRUE(refused[0].description.contains(made)) << refused[0].description.toStdString();
        EXPECT_EQ(roads.roads, QStringList{QStringLiteral("plain")});
    }
    mods.rsOrig.reset();
    mods.rsNew.reset();
    EXPECT_EQ(ModsCatalogs::Dump(cat.Tran(), "Motors", "lngMotorID"),
              ModsCatalogs::Dump(cat.New(), "Motors", "lngMotorID"));
    for (const QString &file : {cat.Mods(), cat.Tran()}) {
        EXPECT_FALSE(QFile::exists(file + ".building")) << file.toStdString();
        EXPECT_FALSE(QFile::exists(file + ".building.lock")) << file.toStdString();
    }
    // Once the first run has ended, the next one runs.
    catalog_mods::ModsTool later;
    cat.SetNames(later);
    EXPECT_TRUE(later.ModsApply());
}

// A copy that the disk cannot take says which file could not be written, and the earlier transformed
// catalog stays as it was.
TEST_F(ModsTest, ACopyTheDiskCannotTakeSaysWhatFailed)
{
    SetNames();
    ASSERT_TRUE(mods.ModsBuild());
    ASSERT_TRUE(mods.ModsApply());
    const QByteArray earlier = ModsCatalogs::Bytes(cat.Tran());
    error_dialog::ExpectErrorReport(dialogs, reports);
    {
        fixtures::DiskLimit full(4096);
        EXPECT_FALSE(mods.ModsApply());
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "ModsApplyDatabasePrep");
    EXPECT_TRUE(reports[0].description.contains(QDir::toNativeSeparators(cat.Tran())))
        << reports[0].description.toStdString();
    EXPECT_FALSE(reports[0].description.contains("Unknown error")) << reports[0].description.toStdString();
    EXPECT_TRUE(ModsCatalogs::Bytes(cat.Tran()) == earlier);
    EXPECT_FALSE(QFile::exists(cat.Tran() + ".building"));
}

// The same on a small file system of its own, full but for one block: the engine's copy meets a real
// full disk, says so, and the earlier transformed catalog there stays as it was.
TEST_F(ModsTest, ACopyOntoAFullDiskSaysSoAndKeepsTheEarlierFile)
{
    QTemporaryDir small;
    SetNames();
    ASSERT_TRUE(mods.ModsBuild());
    const auto outcome = fixtures::OnSmallDisk(small.path(), 4 * 1024 * 1024, [&]() -> std::string {
        const QString tran = small.filePath("tran.mdb");
        mods.setTransformedDatabaseFilename(tran);
        if (!mods.ModsApply())
            return "the first run failed: " + mods.Status().toStdString();
        const QByteArray earlier = ModsCatalogs::Bytes(tran);
        if (!fixtures::FillSmallDisk(small.path(), 4096))
            return "the disk could not be filled";
        ui::TestDialogs boxes;
        std::vector<error_dialog::ReportedError> failures;
        error_dialog::ExpectErrorReport(boxes, failures);
        if (mods.ModsApply())
            return "the run on a full disk succeeded";
        if (failures.size() != 1 || !failures[0].description.contains("disk is full") ||
            !failures[0].description.contains(QDir::toNativeSeparators(tran)))
            return "reported: " + (failures.empty() ? std::string("nothing") : failures[0].description.toStdString());
        if (ModsCatalogs::Bytes(tran) != earlier)
            return "the earlier transformed catalog changed";
        if (QFile::exists(tran + ".building"))
            return "a half-made file stays";
        return std::string();
    });
    if (!outcome) {
        GTEST_SKIP() << "no small file system can be made here";
    }
    EXPECT_EQ(*outcome, "");
}

} // namespace

namespace {

// The claim lock of `finalName` as a run of `program` on `machine` writes it, `ageSeconds` old.
void WriteClaim(const QString &finalName, const QByteArray &machine, const QByteArray &processId, qint64 ageSeconds,
                const QByteArray &program = "quarveltonix")
{
    QFile lock(finalName + QStringLiteral(".building.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(processId + '\n' + program + '\n' + machine + "\n");
    ASSERT_TRUE(lock.flush());
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

} // namespace

// A claim made on another computer cannot be checked from here: the question names the lock file, the
// computer and its age; No refuses the run with the same names, Yes takes the claim over. A claim of a
// run of this machine that died is taken over without a word, and what that run left is removed.
TEST_F(ModsTest, AClaimFromAnotherComputerIsTakenOverWhenTheUserAgrees)
{
    SetNames();
    const QString lockFile = QDir::toNativeSeparators(cat.Mods() + QStringLiteral(".building.lock"));
    WriteClaim(cat.Mods(), "drafting-pc-7", "4242", 3 * 24 * 3600);

    dialogs.QueueAnswer(ui::Answer::No);
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(mods.ModsBuild());
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    const QString question = dialogs.Shown()[0].text;
    for (const QString &named :
         {lockFile, QStringLiteral("'drafting-pc-7'"), QStringLiteral("3 days"), QStringLiteral("more than a day old")})
        EXPECT_TRUE(question.contains(named)) << question.toStdString();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].description.contains(lockFile)) << reports[0].description.toStdString();
    EXPECT_TRUE(reports[0].description.contains(QStringLiteral("drafting-pc-7")))
        << reports[0].description.toStdString();
    EXPECT_TRUE(QFile::exists(lockFile));

    dialogs.QueueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(mods.ModsBuild()) << mods.Status().toStdString();
    EXPECT_EQ(dialogs.Shown().size(), 3u);
    EXPECT_FALSE(QFile::exists(lockFile));

    // A run of this machine that died: its claim and its half-built file with its journal.
    WriteClaim(cat.Mods(), QSysInfo::machineHostName().toLocal8Bit(), "99999999", 60);
    for (const QString &left :
         {cat.Mods() + QStringLiteral(".building"), cat.Mods() + QStringLiteral(".building-journal")}) {
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    EXPECT_TRUE(mods.ModsBuild()) << mods.Status().toStdString();
    EXPECT_EQ(dialogs.Shown().size(), 3u);
    for (const QString &left :
         {cat.Mods() + QStringLiteral(".building"), cat.Mods() + QStringLiteral(".building-journal"),
          cat.Mods() + QStringLiteral(".building.lock")})
        EXPECT_FALSE(QFile::exists(left)) << left.toStdString();
}

// A claim of this computer whose process number runs here, in a process started after the claim was made:
// the run that made it stopped, and the question says so, not that the run is on another computer. No
// refuses the run with the same cause (no other run is making the file); Yes takes the claim over.
TEST_F(ModsTest, AClaimWhoseProcessNumberWasGivenAgainSaysTheRunStoppedHere)
{
    SetNames();
    const QString lockFile = QDir::toNativeSeparators(cat.Mods() + QStringLiteral(".building.lock"));
    // This test's own process, named as the lock names a process, started after a claim two days old.
    WriteClaim(cat.Mods(), QSysInfo::machineHostName().toLocal8Bit(),
               QByteArray::number(QCoreApplication::applicationPid()), 2 * 24 * 3600 + 60,
               QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8());

    dialogs.QueueAnswer(ui::Answer::No);
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(mods.ModsBuild());
    ASSERT_EQ(reports.size(), 1u);
    const QString refusal = reports[0].description;
    for (const QString &named : {QDir::toNativeSeparators(cat.Mods()), lockFile,
                                 QStringLiteral("stopped on this computer"), QStringLiteral("not taken over")})
        EXPECT_TRUE(refusal.contains(named)) << refusal.toStdString();
    EXPECT_FALSE(refusal.contains(QStringLiteral("being made by another run"))) << refusal.toStdString();
    EXPECT_TRUE(QFile::exists(lockFile));

    dialogs.QueueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(mods.ModsBuild()) << mods.Status().toStdString();
    ASSERT_EQ(dialogs.Shown().size(), 3u);
    const QString question = dialogs.Shown()[2].text;
    for (const QString &named : {lockFile, QStringLiteral("stopped on this computer"),
                                 QStringLiteral("belongs to another process now"), QStringLiteral("2 days")})
        EXPECT_TRUE(question.contains(named)) << question.toStdString();
    EXPECT_FALSE(question.contains(QStringLiteral("another computer"))) << question.toStdString();
    EXPECT_FALSE(QFile::exists(lockFile));
}

// The tool asks no one itself: without a caller to answer the question, a claim made on another computer
// refuses the run and stays.
TEST_F(ModsTest, AClaimFromAnotherComputerStaysWhenNoOneIsThereToAnswer)
{
    SetNames();
    mods.setTakeOverAnswer({});
    const QString lockFile = QDir::toNativeSeparators(cat.Mods() + QStringLiteral(".building.lock"));
    WriteClaim(cat.Mods(), "drafting-pc-7", "4242", 3 * 24 * 3600);

    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(mods.ModsBuild());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].description.contains(lockFile)) << reports[0].description.toStdString();
    EXPECT_EQ(dialogs.Shown().size(), 1u); // the error only
    EXPECT_TRUE(QFile::exists(lockFile));
}

// A finished file is never renamed over one that another program has open: the run is refused with a
// message naming it, and the file stays as it was.
TEST_F(ModsTest, AnOutputAnotherProgramHasOpenIsNotReplaced)
{
    SetNames();
    ASSERT_TRUE(mods.ModsBuild());
    ASSERT_TRUE(mods.ModsApply());
    for (catalog_mods::ModsTool::DatabasePtr *db : {&mods.rsMods, &mods.rsTransformed})
        if (*db && (*db)->IsOpen())
            (*db)->Close();
    for (const bool apply : {false, true}) {
        SCOPED_TRACE(apply ? "applying" : "building");
        const QString output = apply ? cat.Tran() : cat.Mods();
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray earlier = file.readAll();
        file.close();
        auto other = dao::Database::Open(output, dao::OpenMode::Exclusive);
        std::vector<error_dialog::ReportedError> refused;
        error_dialog::ExpectErrorReport(dialogs, refused);
        EXPECT_FALSE(apply ? mods.ModsApply() : mods.ModsBuild());
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_TRUE(refused[0].description.contains(QDir::toNativeSeparators(QFileInfo(output).absoluteFilePath())))
            << refused[0].description.toStdString();
        EXPECT_TRUE(refused[0].description.contains(QStringLiteral("is open in another program")))
            << refused[0].description.toStdString();
        other->Close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), earlier);
        file.close();
        EXPECT_FALSE(QFile::exists(output + QStringLiteral(".building")));
    }
}
