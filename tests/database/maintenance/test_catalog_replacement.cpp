// Taking over a new catalog file while keeping the user's custom systems.
#include "foundation/errors/ToldError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MaintenanceCommands.h"
#include "database/RecordHelpers.h"
#include "database/maintenance/CatalogReplacement.h"
#include "database/maintenance/FileSteps.h"
#include "MaintenanceFiles.h"
#include "OldSchema.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"
#include "support/FileWays.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

using fixtures::AddRow;
using maintenancetest::Bytes;
using maintenancetest::CatalogRows;
using maintenancetest::Content;
using fixtures::LineChanges;
using maintenancetest::FolderFiles;
using maintenancetest::WithoutTable;

void AddCurve(dao::Database &db, const char *table, int systemId, std::initializer_list<double> torques,
              const QVariantMap &more = {})
{
    for (double t : torques) {
        QVariantMap row{{"SystemID", systemId},
                        {"sngTorque", t},
                        {"sngTorqueUnits", "N-m       "},
                        {"sngSpeed", 1000.0},
                        {"sngSpeedUnits", "RPM       "}};
        row.insert(more);
        AddRow(db, table, row);
    }
}

// File steps whose copies (to a file of the name `only`, when given) meet a disk that is full.
class FullDiskAtCopy : public database::FileSteps {
public:
    explicit FullDiskAtCopy(QString only = {}) : only_(std::move(only)) {}
    void Copy(const QString &from, const QString &to) override
    {
        if (!only_.isEmpty() && QFileInfo(to).fileName() != only_)
            return FileSteps::Copy(from, to);
        fixtures::DiskLimit full(4096);
        FileSteps::Copy(from, to);
    }
    database::CopiedFrom DigestedCopy(const QString &from, const QString &to) override
    {
        if (!only_.isEmpty() && QFileInfo(to).fileName() != only_)
            return FileSteps::DigestedCopy(from, to);
        fixtures::DiskLimit full(4096);
        return FileSteps::DigestedCopy(from, to);
    }

private:
    QString only_;
};

// File steps that let a test change the files while the update copies the delivered file and right before the copy
// takes the catalog's name, as another program might.
class ChangedMeanwhile : public database::FileSteps {
public:
    std::function<void(const QString &from)> beforeCopy = [](const QString &) {};
    std::function<void(const QString &to)> afterCopy = [](const QString &) {};
    std::function<void()> beforeSwap = [] {};

    database::CopiedFrom DigestedCopy(const QString &from, const QString &to) override
    {
        beforeCopy(from);
        const database::CopiedFrom copied = FileSteps::DigestedCopy(from, to);
        afterCopy(to);
        return copied;
    }
    void Rename(const QString &from, const QString &to) override
    {
        if (QFileInfo(from).fileName() == "newsystems.work")
            beforeSwap();
        FileSteps::Rename(from, to);
    }
};

// The pages after the first overwritten beside the engine, the file's size and modification time (to the
// nanosecond) kept.
void Damage(const QString &path)
{
    struct stat was {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &was), 0);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(4096));
        file.write(QByteArray(8192, '\x5a'));
    }
    const struct timespec times[2] = {was.st_atim, was.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Where the custom systems MyServo A and MyServo B went: their ids and the ids of the placeholder motor and drive
// they share.
struct Carried {
    int a = 501, b = 502, motor = 7, amp = 9;
};

// What the vendor's new catalog delivers.
enum class Delivery {
    Plain,              // its catalog system 100 and the products that system uses
    RowsAtTheCustomIds, // also a system at MyServo A's id and a motor at its motor's: the update moves MyServo A,
                        // which a mechanism selects, and changes both files
    TheWayBack          // after that update, the user deleted MyServo B, a mechanism selected the vendor's system
                        // at 501, and the kept catalog is put back as the new one
};

// A program folder whose catalog is of an older structure (its motors carry "sngTc60Deg") with two custom
// systems made in the catalog browser (types 34 and 35, sharing the placeholder motor 7 and drive 9) and two
// catalog systems; a waiting "newsystems.mdb" of the present structure, as a vendor delivers it: its catalog
// system 100 and the products that system uses, none of the user's rows. In the projects file a mechanism
// selects the custom system 501, a stepper mechanism the step system 501, another the catalog system 100.
class CatalogReplacement : public ::testing::Test {
protected:
    void SetUp() override { Prepare(); }
    void TearDown() override { Flags().LanguageOffset = 0; }

    // The program speaks English (0) or German (20000) from now on; the index of a text in a pair {English, German}.
    static int Speak(int languageOffset)
    {
        Flags().LanguageOffset = languageOffset;
        return languageOffset ? 1 : 0;
    }

    // A fresh program folder arranged as above, for `delivery`. Each arrangement is built from the schema script
    // once for the test program and copied into every folder that needs it, with what its files held.
    void Prepare(Delivery delivery = Delivery::Plain)
    {
        folder.reset();
        folder = std::make_unique<fixtures::ProgramFolder>(fixtures::FolderOptions{.open = false});
        auto arranged = arrangements.find(delivery);
        if (arranged == arrangements.end()) {
            Arrange(delivery);
            Arrangement made{std::make_unique<QTemporaryDir>(), {}};
            for (const QString &file : FolderFiles(folder->Path()))
                EXPECT_TRUE(QFile::copy(folder->File(file), made.files->filePath(file)));
            made.before = before;
            arranged = arrangements.emplace(delivery, std::move(made)).first;
            return;
        }
        for (const QString &file : FolderFiles(arranged->second.files->path())) {
            QFile::remove(folder->File(file));
            EXPECT_TRUE(QFile::copy(arranged->second.files->filePath(file), folder->File(file)));
        }
        before = arranged->second.before;
    }

    static void TearDownTestSuite() { arrangements.clear(); }

    void Arrange(Delivery delivery)
    {
        if (delivery == Delivery::TheWayBack) {
            Arrange(Delivery::RowsAtTheCustomIds);
            EXPECT_TRUE(database::DatabaseUpgradeCheck([](const texts::Notice &) {}));
            {
                auto db = dao::Database::Open(Systems());
                for (const char *table : {"Systems", "PeakCurves", "ContinuousCurves", "AltTempCurves"})
                    db->Execute(QStringLiteral("DELETE FROM %1 WHERE SystemID = 502").arg(table));
                auto mech = dao::Database::Open(Mech());
                AddRow(
                    *mech, "LeadScrews",
                    {{"MechName", "On the vendor system"}, {"SelectedSystem", 501}, {"SavedSystemIsStepper", false}});
            }
            EXPECT_TRUE(QFile::copy(OldSystems(), NewSystems()));
            Arranged();
            return;
        }
        QFile::remove(Systems());
        maintenancetest::SchemaScript old(maintenancetest::SchemaFile("systems.sql"));
        old.AddColumn("Motors", "sngTc60Deg", "SINGLE").Build(Systems());
        {
            auto db = dao::Database::Open(Systems());
            AddRow(*db, "Motors", {{"lngMotorID", 5}, {"strMName", "M-5"}, {"sngTc", 1.5}});
            AddRow(*db, "Motors",
                   {{"lngMotorID", 7}, {"strMName", "Motor For MyServo A"}, {"sngTc", 2.5}, {"sngTc60Deg", 2.1}});
            AddRow(*db, "Amps", {{"lngAmpID", 4}, {"strAmpName", "D-4"}});
            AddRow(*db, "Amps", {{"lngAmpID", 9}, {"strAmpName", "Custom"}});
            for (auto [id, type, name] : {std::tuple{501, 34, "MyServo A"}, {502, 35, "MyServo B"}})
                AddSystem(*db, id, type, name, 7, 9);
            AddSystem(*db, 100, 12, "Catalog system", 5, 4);
            AddSystem(*db, 503, 12, "Catalog system 503", 5, 4);
            AddCurve(*db, "ContinuousCurves", 501, {2.5, 2.4});
            AddCurve(*db, "PeakCurves", 501, {7.5, 7.0, 4.0});
            AddCurve(*db, "PeakCurves", 502, {6.0}); // the last rows of the table
            AddCurve(*db, "AltTempCurves", 501, {2.25, 2.0}, {{"AltTemp", 80}});
            AddCurve(*db, "AltTempCurves", 501, {1.5}, {{"AltTemp", 100}});
            AddCurve(*db, "AltTempCurves", 502, {5.0}, {{"AltTemp", 80}});
        }
        maintenancetest::SchemaScript(maintenancetest::SchemaFile("systems.sql")).Build(NewSystems());
        {
            auto db = dao::Database::Open(NewSystems());
            AddRow(*db, "Motors", {{"lngMotorID", 5}, {"strMName", "M-5 (new data)"}, {"sngTc", 1.6}});
            AddRow(*db, "Amps", {{"lngAmpID", 4}, {"strAmpName", "D-4 (new data)"}});
            AddSystem(*db, 100, 12, "Catalog system", 5, 4);
            AddCurve(*db, "PeakCurves", 100, {3.0, 2.0});
            if (delivery == Delivery::RowsAtTheCustomIds) {
                AddRow(*db, "Systems", {{"SystemID", 501}, {"SystemName", "Vendor system"}, {"SystemTypeID", 12}});
                AddRow(*db, "Motors", {{"lngMotorID", 7}, {"strMName", "Vendor motor 7"}});
            }
        }
        {
            auto mech = dao::Database::Open(folder->File("mech.mdb"));
            AddRow(*mech, "LeadScrews", {{"MechName", "On MyServo A"}, {"SelectedSystem", 501}});
            AddRow(*mech, "LeadScrews",
                   {{"MechName", "On step system 501"}, {"SelectedSystem", 501}, {"SavedSystemIsStepper", true}});
            AddRow(*mech, "LeadScrews",
                   {{"MechName", "On the catalog system"}, {"SelectedSystem", 100}, {"SavedSystemIsStepper", false}});
        }
        Arranged();
    }

    // Takes what the files hold now as what they held before the replacement.
    void Arranged()
    {
        before.currentCatalog = Content(Systems());
        before.newCatalog = Content(NewSystems());
        before.deliveredRows = Content(NewSystems(), false);
        before.catalogRows = CatalogRows(Systems());
        before.projects = Bytes(folder->File("mech.mdb"));
        before.projectRows = Content(folder->File("mech.mdb"), false);
    }

    static void AddSystem(dao::Database &db, int id, int type, const char *name, int motor, int amp)
    {
        AddRow(db, "Systems",
               {{"SystemID", id}, {"SystemName", name}, {"SystemTypeID", type}, {"MotorID", motor}, {"AmpID", amp}});
    }

    // Runs the update in a child process that is killed at the file step numbered `step` (as when the program is
    // killed or the power cut there).
    static void UpdateKilledAt(int step) { ASSERT_TRUE(maintenancetest::UpdateKilledAt(step)) << "killed at the step"; }

    // The file steps of a whole update; what it told goes to `told`, when given.
    static QStringList UpdateSteps(std::vector<texts::Notice> *told = nullptr)
    {
        maintenancetest::FailingFileSteps counting;
        database::ScopedFileSteps scoped(counting);
        EXPECT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) {
            if (told)
                told->push_back(n);
        }));
        return counting.Steps();
    }

    QString Systems() const { return folder->File("systems.mdb"); }
    QString NewSystems() const { return folder->File("newsystems.mdb"); }
    QString OldSystems() const { return folder->File("oldsystems.mdb"); }
    QString Mech() const { return folder->File("mech.mdb"); }

    static QStringList Values(const QString &path, const QString &sql)
    {
        auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
        auto rs = db->OpenRecordset(sql, dao::RecordsetType::Snapshot);
        QStringList out;
        for (; rs->RecordCount() > 0 && !rs->Eof(); rs->MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs->FieldCount(); ++i)
                row << rs->Get(i).toString();
            out << row.join('/');
        }
        return out;
    }

    // The new catalog is in place with every delivered row as it came, the custom systems in it at the ids
    // given with their placeholder motor and drive and their curves, the previous catalog kept, and in the
    // projects file only the mechanism on MyServo A changed, to its new id.
    // `projectsOpened`: the projects file went through an opening, which may record zero-length flags.
    void ExpectReplaced(const Carried &at = {}, bool projectsOpened = false)
    {
        EXPECT_EQ(FolderFiles(folder->Path()), (QStringList{"mech.mdb", "oldsystems.mdb", "systems.mdb"}));
        EXPECT_EQ(LineChanges(before.currentCatalog, WithoutTable(Content(OldSystems()), "SystemOrigins")), "")
            << "the previous catalog is kept";
        EXPECT_EQ(Values(OldSystems(), "SELECT SystemID, Origin FROM SystemOrigins ORDER BY SystemID"),
                  (QStringList{"501/own", "502/own"}))
            << "with the custom systems marked as the user's";
        const std::string changes = LineChanges(before.deliveredRows, Content(Systems(), false));
        for (const QString &line : QString::fromStdString(changes).split('\n'))
            EXPECT_FALSE(line.startsWith("- ")) << "a delivered row changed: " << line.toStdString();
        EXPECT_EQ(Values(Systems(), "SELECT SystemID, MotorID, AmpID FROM Systems WHERE SystemName LIKE 'MyServo %' "
                                    "ORDER BY SystemName"),
                  (QStringList{QStringLiteral("%1/%2/%3").arg(at.a).arg(at.motor).arg(at.amp),
                               QStringLiteral("%1/%2/%3").arg(at.b).arg(at.motor).arg(at.amp)}));
        EXPECT_EQ(Values(Systems(),
                         QStringLiteral("SELECT strMName, sngAltTemp FROM Motors WHERE lngMotorID = %1").arg(at.motor)),
                  QStringList{"Motor For MyServo A/60"});
        EXPECT_FLOAT_EQ(
            Values(Systems(), QStringLiteral("SELECT sngTcAltTemp FROM Motors WHERE lngMotorID = %1").arg(at.motor))
                .value(0)
                .toFloat(),
            2.1f);
        EXPECT_EQ(Values(Systems(), QStringLiteral("SELECT strAmpName FROM Amps WHERE lngAmpID = %1").arg(at.amp)),
                  QStringList{"Custom"});
        EXPECT_EQ(Values(Systems(), QStringLiteral("SELECT sngTorque FROM PeakCurves WHERE SystemID = %1 "
                                                   "ORDER BY PointID")
                                        .arg(at.a)),
                  (QStringList{"7.5", "7", "4"}));
        EXPECT_EQ(Values(Systems(), QStringLiteral("SELECT sngTorque FROM PeakCurves WHERE SystemID = %1").arg(at.b)),
                  QStringList{"6"});
        EXPECT_EQ(
            Values(Systems(), QStringLiteral("SELECT count(*) FROM ContinuousCurves WHERE SystemID = %1").arg(at.a)),
            QStringList{"2"});
        for (const auto &[system, points] :
             {std::pair{at.a, QStringList{"80/2.25/N-m/RPM", "80/2/N-m/RPM", "100/1.5/N-m/RPM"}},
              std::pair{at.b, QStringList{"80/5/N-m/RPM"}}})
            EXPECT_EQ(Values(Systems(), QStringLiteral("SELECT AltTemp, sngTorque, trim(sngTorqueUnits), "
                                                       "trim(sngSpeedUnits) FROM AltTempCurves "
                                                       "WHERE SystemID = %1 ORDER BY PointID")
                                            .arg(system)),
                      points)
                << "the alternate-temperature curve of system " << system;
        EXPECT_EQ(Values(Systems(), "SELECT count(*) FROM Systems WHERE SystemID = 503"), QStringList{"0"})
            << "a catalog system is not carried";
        if (at.a == 501 && !projectsOpened) {
            EXPECT_TRUE(Bytes(Mech()) == before.projects);
            return;
        }
        // The projects as they were, with the one change expected made by another program.
        const QTemporaryDir elsewhere;
        const QString expected = elsewhere.filePath("expected.mdb");
        {
            QFile file(expected);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(before.projects);
        }
        file_ways::RunScript(expected,
                             QStringLiteral("UPDATE LeadScrews SET SelectedSystem = %1 WHERE MechName = 'On MyServo A'")
                                 .arg(at.a)
                                 .toUtf8());
        EXPECT_EQ(LineChanges(Content(expected, false), Content(Mech(), false)), "");
    }

    // The catalog is the one it was, the new catalog still waits as it was delivered, the projects are as
    // they were, and nothing of the attempt is left.
    void ExpectUntouched()
    {
        EXPECT_EQ(LineChanges(before.currentCatalog, Content(Systems())), "");
        EXPECT_EQ(LineChanges(before.newCatalog, Content(NewSystems())), "");
        EXPECT_EQ(LineChanges(before.projectRows, Content(Mech(), false)), "");
        for (const QString &file : FolderFiles(folder->Path()))
            EXPECT_TRUE(file.endsWith(".mdb")) << "left behind: " << file.toStdString();
    }

    // What the files held before the replacement.
    struct Before {
        QStringList currentCatalog;
        QStringList newCatalog;
        QStringList deliveredRows; // the rows of the new catalog as the vendor delivered it
        QStringList catalogRows;   // the catalog's rows without the update's bookkeeping
        QByteArray projects;
        QStringList projectRows;
    };
    struct Arrangement {
        std::unique_ptr<QTemporaryDir> files;
        Before before;
    };
    static inline std::map<Delivery, Arrangement> arrangements;

    std::unique_ptr<fixtures::ProgramFolder> folder;
    Before before;
    ui::TestDialogs dialogs;
};

TEST_F(CatalogReplacement, WithoutANewCatalogNothingIsTouched)
{
    QFile::remove(NewSystems());
    const QStringList files = FolderFiles(folder->Path());
    const QByteArray catalog = Bytes(Systems());

    EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));

    EXPECT_EQ(FolderFiles(folder->Path()), files);
    EXPECT_TRUE(Bytes(Systems()) == catalog);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// What a vendor's next catalog may hold under the ids of the user's custom systems, and where those go. A
// custom row keeps its id while the new catalog holds nothing delivered under it; where it does, the row takes
// a fresh id above both catalogs' id histories, its curves and the mechanisms that selected it follow, and the
// user is told once what moved. No delivered row is ever overwritten.
TEST_F(CatalogReplacement, CustomSystemsKeepTheirIdsUnlessTheNewCatalogDeliversRowsThere)
{
    const auto vendorSystem = [](dao::Database &db, int id, int motor, int amp) {
        AddSystem(db, id, 12, "Vendor system", motor, amp);
        AddCurve(db, "PeakCurves", id, {9.0, 8.0, 7.0});
        AddCurve(db, "ContinuousCurves", id, {5.0});
    };
    const auto vendorParts = [](dao::Database &db) {
        AddRow(db, "Motors", {{"lngMotorID", 7}, {"strMName", "Vendor motor 7"}});
        AddRow(db, "Motors", {{"lngMotorID", 8}, {"strMName", "Vendor motor 8"}});
        AddRow(db, "Amps", {{"lngAmpID", 9}, {"strAmpName", "Vendor drive 9"}});
    };
    const struct {
        const char *what;
        std::function<void(dao::Database &current, dao::Database &next)> delivered;
        Carried at;
        QString unknown = {}; // the rows of the custom types named as not told from a vendor's, after the kept ones
    } cases[] = {
        {"the delivered catalog unchanged: the placeholders are added", [](dao::Database &, dao::Database &) {}, {}},
        {"new systems at the custom ids, new motors and drives at the placeholders' ids",
         [&](dao::Database &current, dao::Database &next) {
             current.CounterFloorRaise("Systems", 700); // a system the catalog gave and deleted
             vendorSystem(next, 501, 7, 9);
             vendorSystem(next, 502, 8, 9);
             vendorParts(next);
         },
         {701, 702, 9, 10}},
        {"new systems at other ids using new motors and drives at the placeholders' ids",
         [&](dao::Database &, dao::Database &next) {
             vendorSystem(next, 1200, 7, 9);
             vendorSystem(next, 1201, 8, 9);
             vendorParts(next);
         },
         {501, 502, 9, 10}},
        {"only curve points at a custom id",
         [](dao::Database &, dao::Database &next) { AddCurve(next, "AltTempCurves", 502, {1.0}); },
         {501, 504, 7, 9}},
        {"the vendor's own systems of the custom types at the custom ids, with their motor and drive",
         [](dao::Database &, dao::Database &next) {
             AddRow(next, "Motors", {{"lngMotorID", 7}, {"strMName", "Vendor servo motor"}, {"sngTc", 1.0}});
             AddRow(next, "Amps", {{"lngAmpID", 9}, {"strAmpName", "Vendor servo drive"}});
             AddSystem(next, 501, 34, "Vendor servo 34", 7, 9);
             AddSystem(next, 502, 35, "Vendor servo 35", 7, 9);
             AddCurve(next, "PeakCurves", 501, {1.0});
             AddCurve(next, "AltTempCurves", 501, {1.0}, {{"AltTemp", 80}});
         },
         {504, 505, 8, 10},
         "\n\nThe new catalog brings these systems of the custom types. Nothing in it tells whether each is a "
         "vendor's product or one of your own systems as an earlier catalog held it, so each stays as the new "
         "catalog holds it, beside your own systems:\nVendor servo 34, selected by no mechanism\n"
         "Vendor servo 35, selected by no mechanism"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Prepare();
        {
            auto current = dao::Database::Open(Systems());
            auto next = dao::Database::Open(NewSystems());
            c.delivered(*current, *next);
        }
        // An older kept catalog is replaced by the current one.
        maintenancetest::SchemaScript(maintenancetest::SchemaFile("systems.sql")).Build(OldSystems());
        Arranged();
        ui::TestDialogs boxes;
        boxes.QueueAnswer(ui::Answer::OK);

        EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));

        ExpectReplaced(c.at);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].title, "Catalog updated");
        EXPECT_TRUE(boxes.Shown()[0].text.endsWith("MyServo A, selected by \"On MyServo A\" (no project)\n"
                                                   "MyServo B, selected by no mechanism" +
                                                   c.unknown))
            << boxes.Shown()[0].text.toStdString();
    }
}

// A new catalog of an older structure lacks columns the custom rows fill: the update takes them over whole.
TEST_F(CatalogReplacement, ANewCatalogOfAnOlderStructureTakesTheCustomRowsWhole)
{
    {
        auto current = dao::Database::Open(Systems());
        current->Execute("UPDATE Systems SET SysVoltage = 230 WHERE SystemID = 501");
        current->Execute("UPDATE Amps SET sngVBusMax = 325 WHERE lngAmpID = 9");
        auto next = dao::Database::Open(NewSystems());
        next->Execute("ALTER TABLE Systems DROP COLUMN SysVoltage");
        next->Execute("ALTER TABLE Amps DROP COLUMN sngVBusMax");
        next->Execute("DROP TABLE AltTempCurves");
    }
    dialogs.QueueAnswer(ui::Answer::OK);

    EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));

    EXPECT_EQ(Values(Systems(), "SELECT SystemID, SysVoltage FROM Systems ORDER BY SystemID"),
              (QStringList{"100/", "501/230", "502/"}));
    EXPECT_EQ(Values(Systems(), "SELECT strAmpName, sngVBusMax FROM Amps ORDER BY lngAmpID"),
              (QStringList{"D-4 (new data)/", "Custom/325"}));
    EXPECT_EQ(Values(Systems(), "SELECT SystemID, AltTemp, sngTorque FROM AltTempCurves ORDER BY PointID"),
              (QStringList{"501/80/2.25", "501/80/2", "501/100/1.5", "502/80/5"}));
    EXPECT_EQ(FolderFiles(folder->Path()), (QStringList{"mech.mdb", "oldsystems.mdb", "systems.mdb"}));
    ASSERT_EQ(dialogs.Shown().size(), 1u) << "no failure, only what the update did";
    EXPECT_EQ(dialogs.Shown()[0].title, "Catalog updated");
}

// The delivered catalog holds rows its history never saw (points of a system it no longer has), and the
// mechanisms name systems gone from every catalog: once the new catalog is in place, before anything else
// opens it, the next system of each kind gets a higher id than any of them.
TEST_F(CatalogReplacement, TheNewCatalogGivesNoIdItsRowsOrTheMechanismsName)
{
    {
        auto db = dao::Database::Open(NewSystems());
        AddCurve(*db, "PeakCurves", 990, {1.0});
        AddRow(*db, "StepCurves", {{"SystemID", 920}});
        db->Execute("DELETE FROM qv_counters");
        auto mech = dao::Database::Open(folder->File("mech.mdb"));
        AddRow(*mech, "LeadScrews", {{"SelectedSystem", 950}, {"SavedSystemIsStepper", false}});
        AddRow(*mech, "LeadScrews", {{"SelectedSystem", 960}, {"SavedSystemIsStepper", true}});
    }
    dialogs.QueueAnswer(ui::Answer::OK);

    ASSERT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));

    auto catalog = dao::Database::Open(Systems());
    EXPECT_GT(database::NextIDValue(*catalog, "Systems", "SystemID"), 990) << "points of the new catalog";
    EXPECT_GT(database::NextIDValue(*catalog, "StepSystems", "SystemID"), 960) << "a system a mechanism names";
    ASSERT_EQ(dialogs.Shown().size(), 1u) << "no failure, only what the update did";
    EXPECT_EQ(dialogs.Shown()[0].title, "Catalog updated");
}

// A new catalog that can never be taken over (empty, damaged, not a catalog) no longer stops every start:
// it is kept under another name, the user is told what to do, and the current catalog stays in use.
TEST_F(CatalogReplacement, ANewCatalogThatCannotBeTakenOverIsSetAsideAndTheCatalogStays)
{
    const QString projects = folder->File("projects.mdb");
    maintenancetest::SchemaScript(maintenancetest::SchemaFile("mech.sql")).Build(projects);
    const struct {
        const char *what;
        QByteArray content;
        const char *says[2]; // English and German
    } cases[] = {
        {"empty", QByteArray(), {": the file is empty.", ": die Datei ist leer."}},
        {"not a database", QByteArray(8192, 'x'), {": the file is damaged.", ": die Datei ist beschädigt."}},
        {"a projects database",
         Bytes(projects),
         {": it is not a catalog (it has no table 'Systems').",
          ": es ist kein Katalog (ihm fehlt die Tabelle 'Systems')."}},
    };
    const struct {
        int offset;
        const char *title;
        const char *kept;
    } languages[] = {{0, "New catalog set aside", "It was kept as "},
                     {20000, "Neuer Katalog beiseitegelegt", "Er wurde als "}};
    for (const auto &language : languages) {
        const int german = Speak(language.offset);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (german ? ", German" : ""));
            Prepare();
            {
                QFile file(NewSystems());
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(c.content);
            }
            ui::TestDialogs boxes;
            boxes.QueueAnswer(ui::Answer::OK);

            EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));

            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].title, QString::fromUtf8(language.title));
            const QString told = boxes.Shown()[0].text;
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.says[german]))) << told.toStdString();
            const QStringList files = FolderFiles(folder->Path());
            const QStringList aside = files.filter(QRegularExpression("^newsystems\\.damaged-\\d{8}-\\d{6}\\.mdb$"));
            ASSERT_EQ(aside.size(), 1) << files.join(", ").toStdString();
            EXPECT_TRUE(
                told.contains(QString::fromUtf8(language.kept) + QDir::toNativeSeparators(folder->File(aside[0]))))
                << told.toStdString();
            EXPECT_TRUE(Bytes(folder->File(aside[0])) == c.content);
            EXPECT_FALSE(files.contains("newsystems.mdb"));
            EXPECT_EQ(LineChanges(before.currentCatalog, Content(Systems())), "");
        }
    }
}

// The opening runs the replacement before it opens the shared recordsets, which then see the new catalog.
TEST_F(CatalogReplacement, OpeningTakesOverTheNewCatalogFirst)
{
    const fixtures::ScopedDataFolder data;
    const database::OpenSteps saved = database::Steps();
    database::MaintenanceStepsInstall(texts::ShowNotice);
    dialogs.QueueAnswer(ui::Answer::OK);

    database::DatabasesOpen();
    database::Steps() = saved;

    ASSERT_TRUE(Databases().IsOpen());
    Databases().tblSystems->Seek("=", {100});
    EXPECT_FALSE(Databases().tblSystems->NoMatch()) << "a system only the new catalog has";
    Databases().tblSystems->Seek("=", {501});
    EXPECT_FALSE(Databases().tblSystems->NoMatch()) << "a custom system of the previous catalog";
    database::DatabasesClose();
    ExpectReplaced({}, true);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].title, "Catalog updated");
}

// The whole opening: a replacement the disk stops is one plain message, which says that the program ends, and
// the program ends without the message of a failed check.
TEST_F(CatalogReplacement, AReplacementTheDiskStopsEndsTheProgramWithOneMessage)
{
    FullDiskAtCopy fullDisk;
    const database::OpenSteps saved = database::Steps();
    database::MaintenanceStepsInstall(texts::ShowNotice);
    int ended = 0;
    database::Steps().EndProgram = [&] { ++ended; };
    dialogs.QueueAnswer(ui::Answer::OK);
    {
        database::ScopedFileSteps scoped(fullDisk);
        database::DatabasesOpen();
    }
    database::Steps() = saved;

    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].kind, ui::BoxKind::Message);
    EXPECT_TRUE(dialogs.Shown()[0].text.contains("could not replace the catalog"))
        << dialogs.Shown()[0].text.toStdString();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Databases().IsOpen());
    ExpectUntouched();
}

// The current catalog cannot be read while the new one is taken over (held by another program, damaged), or
// the disk fills up while the custom systems are copied into the new one. That is the file's or the disk's
// trouble, not the program's: one plain message says so and that the program ends, and the caller adds none;
// the catalog is as it was and the new catalog still waits as it was delivered.
TEST_F(CatalogReplacement, TroubleOfAFileStopsItWithOnePlainMessage)
{
    fixtures::EngineFaults faults; // before the files are opened; a held file answers at once
    const struct {
        const char *what;
        std::function<std::unique_ptr<fixtures::LockHolder>()> arrange;
        const char *file;
        const char *says[2]; // English and German; %1 the file
    } cases[] = {
        {"the catalog held by another program",
         [this] { return std::make_unique<fixtures::LockHolder>(Systems(), fixtures::LockHolder::Kind::Exclusive); },
         "systems.mdb",
         {"another program holds %1.", "ein anderes Programm hält %1 geöffnet."}},
        {"the catalog damaged",
         [this] {
             QFile file(Systems());
             if (file.open(QIODevice::ReadWrite) && file.seek(file.size() / 2))
                 file.write(QByteArray(8192, '\x5a'));
             return nullptr;
         },
         "systems.mdb",
         {"%1 is damaged.", "%1 ist beschädigt."}},
        {"the disk full while the custom systems are copied",
         [&, this] {
             const QString work = folder->File("newsystems.work"); // the copy the custom systems go into
             QFile(work).open(QIODevice::WriteOnly);
             faults.DiskFullAtWrite(work);
             return nullptr;
         },
         "newsystems.work",
         {nullptr, nullptr}}, // the refusal's own words, its cause judged
    };
    const struct {
        int offset;
        const char *outer[2];
    } languages[] = {{0, {"could not replace the catalog: ", "Quarveltonix ends now."}},
                     {20000, {"konnte den Katalog nicht ersetzen: ", "Quarveltonix wird jetzt beendet."}}};
    for (const auto &language : languages) {
        const int german = Speak(language.offset);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (german ? ", German" : ""));
            Prepare();
            const auto holder = c.arrange();
            const QByteArray catalog = Bytes(Systems());
            ui::TestDialogs boxes; // an error report would be a box nobody answers
            boxes.QueueAnswer(ui::Answer::OK);

            EXPECT_THROW(database::DatabaseUpgradeCheck(texts::ShowNotice), errors::ToldError);
            faults.Clear();

            ASSERT_EQ(boxes.Shown().size(), 1u);
            const QString told = boxes.Shown()[0].text;
            const QString file = folder->File(QString::fromLatin1(c.file));
            const QString says = c.says[german] ? QString::fromUtf8(c.says[german]).arg(QDir::toNativeSeparators(file))
                                                : texts::RefusalCauseText({errors::RefusalCause::DiskFull, file});
            EXPECT_TRUE(told.contains(QString::fromUtf8(language.outer[0]) + says)) << told.toStdString();
            EXPECT_TRUE(told.endsWith(QString::fromUtf8(language.outer[1]))) << told.toStdString();
            EXPECT_TRUE(Bytes(Systems()) == catalog);
            EXPECT_EQ(LineChanges(before.newCatalog, Content(NewSystems())), "") << "the new catalog still waits";
        }
    }
}

// Whichever step of the update fails, until the new catalog has taken the catalog's place the catalog and the
// projects are as they were, the new catalog still waits as delivered, the user is told so in one plain
// message, and the next opening completes the update. A step after that leaves only the delivered file behind,
// which the user is told, and the next opening removes.
TEST_F(CatalogReplacement, FailureAtAnyStepLeavesBothFilesAsTheyWereOrTheUpdateDone)
{
    const Carried moved{504, 502, 8, 9};
    Prepare(Delivery::RowsAtTheCustomIds);
    maintenancetest::FailingFileSteps counting;
    {
        database::ScopedFileSteps scoped(counting);
        dialogs.QueueAnswer(ui::Answer::OK);
        ASSERT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));
    }
    ExpectReplaced(moved);
    const QStringList steps = counting.Steps();
    const int swap = int(steps.indexOf("Rename newsystems.work systems.mdb")) + 1;
    ASSERT_GT(swap, 0) << steps.join(", ").toStdString();

    for (int failAt = 1; failAt <= steps.size(); ++failAt) {
        const QString step = steps[failAt - 1];
        SCOPED_TRACE(step.toStdString());
        Prepare(Delivery::RowsAtTheCustomIds);
        maintenancetest::FailingFileSteps failing(failAt);
        ui::TestDialogs boxes;
        if (failAt > swap || step.startsWith("Remove newsystems.work")) { // after the swap, or a leftover
            const bool leftBehind = step == "Remove newsystems.mdb" || step == "Remove newsystems.update";
            boxes.QueueAnswer(ui::Answer::OK);
            if (leftBehind)
                boxes.QueueAnswer(ui::Answer::OK);
            {
                database::ScopedFileSteps scoped(failing);
                EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));
            }
            ASSERT_EQ(boxes.Shown().size(), leftBehind ? 2u : 1u);
            EXPECT_EQ(boxes.Shown()[0].title, "Catalog updated");
            if (leftBehind) {
                EXPECT_TRUE(boxes.Shown()[1].text.contains("The new catalog is in place, but"))
                    << boxes.Shown()[1].text.toStdString();
            }
            EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice)) << "the next opening tidies up";
            ExpectReplaced(moved);
            EXPECT_EQ(boxes.Shown().size(), leftBehind ? 2u : 1u) << "what moved is told once";
            continue;
        }
        boxes.QueueAnswer(ui::Answer::OK);
        {
            database::ScopedFileSteps scoped(failing);
            EXPECT_THROW(database::DatabaseUpgradeCheck(texts::ShowNotice), errors::ToldError);
        }
        ASSERT_EQ(boxes.Shown().size(), 1u);
        const QString told = boxes.Shown()[0].text;
        // The file the step wrote, as the user knows it: the previous catalog's copy becomes oldsystems.mdb.
        const QString written = step.section(' ', -1).replace("newsystems.old", "oldsystems.mdb");
        EXPECT_TRUE(told.contains("could not replace the catalog: " + QDir::toNativeSeparators(folder->File(written)) +
                                  " could not be read or written."))
            << told.toStdString();
        for (const char *piece : {"The catalog and the projects are as they were", "move ", "ends now"})
            EXPECT_TRUE(told.contains(QString::fromLatin1(piece))) << told.toStdString();
        ExpectUntouched();

        boxes.QueueAnswer(ui::Answer::OK);
        EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice)) << "the next opening tries again";
        ExpectReplaced(moved);
    }
}

// The program killed at any step of the update (the power cut), and what the user may do before the next start:
// nothing, or delete what looks left over (the record of the update included). At the next opening the catalog
// and the projects are as they were when the new catalog had not yet taken the catalog's place, and the update
// is done when it had, whether the new catalog still waits (the update is then done) or the user removed it: no
// mechanism selects a system the catalog lacks. What the update changed is told once whenever it is done, also
// when the next start finishes it.
TEST_F(CatalogReplacement, AKillAtAnyStepLeavesBothFilesAsTheyWereOrTheUpdateDone)
{
    const struct {
        const char *what;
        QStringList removed;
    } afterwards[] = {{"", {}},
                      {", newsystems.mdb removed then", {"newsystems.mdb"}},
                      {", newsystems.work removed then", {"newsystems.work"}},
                      {", newsystems.update removed then", {"newsystems.update"}},
                      {", newsystems.update and newsystems.mdb removed then", {"newsystems.update", "newsystems.mdb"}}};
    for (const auto &[update, delivery] : {std::pair{"a vendor's catalog, ", Delivery::RowsAtTheCustomIds},
                                           std::pair{"the way back, ", Delivery::TheWayBack}}) {
        Prepare(delivery);
        std::vector<texts::Notice> toldWhole;
        const QStringList steps = UpdateSteps(&toldWhole);
        const int swap = int(steps.indexOf("Rename newsystems.work systems.mdb")) + 1;
        ASSERT_GT(swap, 0) << steps.join(", ").toStdString();
        ASSERT_EQ(toldWhole.size(), 1u);
        if (delivery == Delivery::TheWayBack) {
            for (const char *said : {"are back as the new catalog holds them:\nMyServo B, selected by no mechanism",
                                     "\"On the vendor system\" (no project) selects Vendor system"})
                EXPECT_TRUE(toldWhole[0].text.contains(QString::fromLatin1(said))) << toldWhole[0].text.toStdString();
        }
        const QStringList updatedCatalog = CatalogRows(Systems());
        const QStringList updatedProjects = Content(Mech(), false);

        for (int killAt = 1; killAt <= steps.size(); ++killAt) {
            for (const auto &then : afterwards) {
                SCOPED_TRACE(update + steps[killAt - 1].toStdString() + then.what);
                Prepare(delivery);
                UpdateKilledAt(killAt);
                if (HasFatalFailure())
                    return;
                if (!std::all_of(then.removed.begin(), then.removed.end(),
                                 [&](const QString &file) { return QFile::remove(folder->File(file)); }))
                    continue; // nothing of the kind was left
                const bool newCatalogKept = !then.removed.contains("newsystems.mdb");
                std::vector<texts::Notice> told;

                EXPECT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));

                const bool updated = killAt > swap || newCatalogKept;
                EXPECT_EQ(LineChanges(updated ? updatedCatalog : before.catalogRows, CatalogRows(Systems())), "");
                EXPECT_EQ(LineChanges(updated ? updatedProjects : before.projectRows, Content(Mech(), false)), "");
                EXPECT_FALSE(QFileInfo::exists(NewSystems()));
                for (const QString &file : FolderFiles(folder->Path()))
                    EXPECT_TRUE(file.endsWith(".mdb")) << "left behind: " << file.toStdString();
                ASSERT_EQ(told.size(), updated ? 1u : 0u) << "the update is told once";
                if (updated) {
                    EXPECT_EQ(told[0].text, toldWhole[0].text);
                }
                EXPECT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));
                EXPECT_EQ(told.size(), updated ? 1u : 0u) << "and never again";
            }
        }
    }
}

// The program killed once the new catalog is in place but before the delivered file is removed; before the next
// start the vendor's next catalog is put in as newsystems.mdb. The next start finishes the update without taking
// the newer file for the one it took over: the newer file is taken over in turn.
TEST_F(CatalogReplacement, ANewerCatalogPutInAfterAStopIsTakenOverNotRemoved)
{
    Prepare(Delivery::RowsAtTheCustomIds);
    const int finish = int(UpdateSteps().indexOf("Remove newsystems.mdb")) + 1;
    ASSERT_GT(finish, 0);
    Prepare(Delivery::RowsAtTheCustomIds);
    UpdateKilledAt(finish);
    if (HasFatalFailure())
        return;
    {
        auto newer = dao::Database::Open(NewSystems());
        AddSystem(*newer, 600, 12, "Newer vendor system", 5, 4);
    }
    std::vector<texts::Notice> told;

    EXPECT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));

    EXPECT_EQ(Values(Systems(), "SELECT SystemName FROM Systems WHERE SystemID = 600"),
              QStringList{"Newer vendor system"});
    EXPECT_FALSE(QFileInfo::exists(NewSystems()));
    ASSERT_EQ(told.size(), 2u) << "the stopped update, then the newer one";
    for (const texts::Notice &notice : told)
        EXPECT_EQ(notice.title, "Catalog updated");
}

// The delivered file changed while the update runs, by another program or by the vendor's next catalog put in its
// place: the file the update took over is removed once the new catalog is in place, any other stays and is taken
// over at the next opening. The delivered file is older than the file clock's tick, as one delivered before the
// start, so that the update knows it by the version it read as well as by its digest.
TEST_F(CatalogReplacement, ADeliveredFileChangedDuringTheUpdateStaysToBeTakenOverInTurn)
{
    const auto newerCatalog = [](const QString &path) {
        auto newer = dao::Database::Open(path);
        AddSystem(*newer, 600, 12, "Newer vendor system", 5, 4);
    };
    const struct {
        const char *what;
        std::function<void()> meanwhile;
        bool taken; // the delivered file is the one the update took over
    } cases[] = {
        {"untouched", [] {}, true},
        {"written in place with the same bytes",
         [this] {
             const QByteArray same = Bytes(NewSystems());
             QFile file(NewSystems());
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write(same);
         },
         true},
        {"a system added in place", [&, this] { newerCatalog(NewSystems()); }, false},
        {"the next catalog put in its place",
         [&, this] {
             const QString next = folder->File("next.mdb");
             ASSERT_TRUE(QFile::copy(NewSystems(), next));
             newerCatalog(next);
             ASSERT_TRUE(QFile::rename(next, NewSystems()) ||
                         (QFile::remove(NewSystems()) && QFile::rename(next, NewSystems())));
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(Delivery::RowsAtTheCustomIds);
        QThread::msleep(2100);
        ChangedMeanwhile changing;
        changing.beforeSwap = c.meanwhile;
        std::vector<texts::Notice> told;
        {
            database::ScopedFileSteps scoped(changing);
            EXPECT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));
        }
        if (c.taken) {
            ExpectReplaced({504, 502, 8, 9});
            continue;
        }
        EXPECT_TRUE(QFileInfo::exists(NewSystems()));
        EXPECT_EQ(Values(Systems(), "SELECT SystemID FROM Systems WHERE SystemName = 'MyServo A'"), QStringList{"504"});
        EXPECT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));
        EXPECT_EQ(Values(Systems(), "SELECT SystemName FROM Systems WHERE SystemID = 600"),
                  QStringList{"Newer vendor system"});
        EXPECT_FALSE(QFileInfo::exists(NewSystems()));
    }
}

// Damage met on the way from the delivered file to the catalog: the delivered file changed after its check and
// before its copy, the copy damaged as it was written, the copy damaged after the update's last write to it and
// before it takes the catalog's name (its size and modification time kept). None is used as a sound catalog: the
// update stops with one plain message naming the damaged copy, the catalog and the projects as they were, or the
// catalog's next opening meets the damage.
TEST_F(CatalogReplacement, DamageOnTheWayFromTheDeliveredFileToTheCatalogIsFound)
{
    const struct {
        const char *what;
        std::function<void(ChangedMeanwhile &)> arrange;
        bool updateStops;
    } cases[] = {
        {"the delivered file changed before its copy",
         [](ChangedMeanwhile &steps) { steps.beforeCopy = [](const QString &from) { Damage(from); }; }, true},
        {"the copy damaged as it was written",
         [](ChangedMeanwhile &steps) { steps.afterCopy = [](const QString &to) { Damage(to); }; }, true},
        {"the copy damaged before it takes the catalog's name",
         [this](ChangedMeanwhile &steps) { steps.beforeSwap = [this] { Damage(folder->File("newsystems.work")); }; },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(Delivery::RowsAtTheCustomIds);
        ChangedMeanwhile changing;
        c.arrange(changing);
        ui::TestDialogs boxes;
        if (c.updateStops)
            boxes.QueueAnswer(ui::Answer::OK);
        {
            database::ScopedFileSteps scoped(changing);
            if (c.updateStops)
                EXPECT_THROW(database::DatabaseUpgradeCheck(texts::ShowNotice), errors::ToldError);
            else
                database::DatabaseUpgradeCheck(texts::ShowNotice);
        }
        if (!c.updateStops) {
            try {
                dao::Database::Open(Systems());
                ADD_FAILURE() << "the damaged catalog opened";
            } catch (const dao::DaoError &e) {
                EXPECT_EQ(e.Number(), dao::Err::DatabaseDamaged);
            }
            continue;
        }
        ASSERT_EQ(boxes.Shown().size(), 1u);
        const QString told = boxes.Shown()[0].text;
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(folder->File("newsystems.work")) + " is damaged."))
            << told.toStdString();
        EXPECT_EQ(LineChanges(before.currentCatalog, Content(Systems())), "");
        EXPECT_EQ(LineChanges(before.projectRows, Content(Mech(), false)), "");
    }
}

// The digest that names a delivered file in the update's record and in the new catalog is the one earlier versions
// wrote there (SHA-256 in hex), so that a stopped update of an earlier version still finds the file it took over.
TEST(DeliveredFileDigest, IsTheOneEarlierVersionsWrote)
{
    for (const int size : {0, 1, 55, 56, 64, 1000003}) {
        QByteArray content(size, '\0');
        for (int i = 0; i < size; ++i)
            content[i] = char(i * 131 + i / 7);
        EXPECT_EQ(database::ContentDigest(content),
                  QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex())
            << size << " bytes";
    }
}

// The version of the delivered file its copy took, by which the update's end knows the file at the name for the one
// it copied without reading it again: none where the file changed while it was read (grown, or written in place
// with its size and times kept), or so shortly before it that a change within the same tick of the file clock would
// not show.
TEST(DeliveredFileVersion, IsTakenOnlyOfAFileUnchangedWhileReadAndBefore)
{
    constexpr qint64 kSecond = 1000000000;
    const database::FileVersion settled{1, 2, 4096, 100 * kSecond, 100 * kSecond};
    database::FileVersion grown = settled;
    grown.size = 8192;
    grown.modifiedNs = grown.changedNs = 105 * kSecond;
    database::FileVersion writtenInPlace = settled;
    writtenInPlace.changedNs = 105 * kSecond;
    const struct {
        const char *what;
        std::optional<database::FileVersion> before, after;
        qint64 readFrom;
        bool taken;
    } cases[] = {
        {"unchanged, changed long before", settled, settled, 110 * kSecond, true},
        {"grown while read", settled, grown, 110 * kSecond, false},
        {"written in place while read", settled, writtenInPlace, 110 * kSecond, false},
        {"changed a second before the read", settled, settled, 101 * kSecond, false},
        {"changed two seconds before the read", settled, settled, 102 * kSecond, false},
        {"changed just over two seconds before the read", settled, settled, 102 * kSecond + 1, true},
        {"not looked at before the read", std::nullopt, settled, 110 * kSecond, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<database::FileVersion> version = database::VersionRead(c.before, c.after, c.readFrom);
        EXPECT_EQ(version.has_value(), c.taken);
        if (version) {
            EXPECT_TRUE(*version == settled);
        }
    }
}

// A record an earlier version of the program wrote names no stamp: the work file tells then, as it told that
// version, whether the new catalog took the catalog's place. Killed before the rename, the update is undone and
// done again; killed after it, it is finished.
TEST_F(CatalogReplacement, AStoppedUpdateOfAnEarlierVersionIsUndoneOrFinishedByItsWorkFile)
{
    Prepare(Delivery::RowsAtTheCustomIds);
    const QStringList steps = UpdateSteps();
    const QStringList updatedCatalog = CatalogRows(Systems());
    const QStringList updatedProjects = Content(Mech(), false);
    for (const char *killedAt : {"Rename newsystems.work systems.mdb", "Remove newsystems.mdb"}) {
        SCOPED_TRACE(killedAt);
        Prepare(Delivery::RowsAtTheCustomIds);
        UpdateKilledAt(int(steps.indexOf(QString::fromLatin1(killedAt))) + 1);
        if (HasFatalFailure())
            return;
        QFile record(folder->File("newsystems.update"));
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        QByteArrayList lines = record.readAll().split('\n');
        record.close();
        lines.removeIf([](const QByteArray &line) { return line.startsWith("stamp "); });
        ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        record.write(lines.join('\n'));
        record.close();
        std::vector<texts::Notice> told;

        EXPECT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));

        EXPECT_EQ(LineChanges(updatedCatalog, CatalogRows(Systems())), "");
        EXPECT_EQ(LineChanges(updatedProjects, Content(Mech(), false)), "");
        EXPECT_EQ(FolderFiles(folder->Path()), (QStringList{"mech.mdb", "oldsystems.mdb", "systems.mdb"}));
        EXPECT_EQ(told.size(), 1u) << "the update done again or finished is told";
    }
}

// Files a stopped update leaves on a file system without unnamed temporary files (half-written copies under
// a name of their own) and the locks of its work files, which no program holds: the next start removes them,
// whether or not a new catalog waits, and leaves alone what only looks like them.
TEST_F(CatalogReplacement, WhatAStoppedUpdateLeftIsRemovedAtTheNextStart)
{
    const QStringList leftOver{"newsystems.work.Ab3dEf", "newsystems.old.x1Y2z3", "newsystems.update.QwErTy",
                               "newsystems.work-lock",   "newsystems.old",        "newsystems.old-journal",
                               "newsystems.old-lock"};
    const QStringList usersOwn{"oldsystems.mdb.backup", "newsystems.work.txt", "newsystems.mdb.copy"};
    for (const bool newCatalogWaits : {false, true}) {
        SCOPED_TRACE(newCatalogWaits ? "a new catalog waits" : "no new catalog waits");
        Prepare();
        if (!newCatalogWaits)
            QFile::remove(NewSystems());
        for (const QString &name : leftOver + usersOwn) {
            QFile file(folder->File(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("left");
        }
        if (newCatalogWaits)
            dialogs.QueueAnswer(ui::Answer::OK);

        EXPECT_TRUE(database::DatabaseUpgradeCheck(texts::ShowNotice));

        const QStringList files = FolderFiles(folder->Path());
        for (const QString &name : leftOver)
            EXPECT_FALSE(files.contains(name)) << name.toStdString();
        for (const QString &name : usersOwn)
            EXPECT_TRUE(files.contains(name)) << name.toStdString();
    }
}

// The disk fills up while the catalog is kept as oldsystems.mdb: the one plain message names the backup as
// the user knows it, the earlier backup stays byte for byte, no part of the new one is left anywhere, and the
// catalog stays in place.
TEST_F(CatalogReplacement, ABackupTheDiskCannotTakeIsReportedAndLeavesNoHalfFile)
{
    FullDiskAtCopy fullDisk(QStringLiteral("newsystems.old")); // the copy that becomes oldsystems.mdb
    {
        QFile earlier(OldSystems());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier backup");
    }
    const QByteArray earlierBackup = Bytes(OldSystems());
    dialogs.QueueAnswer(ui::Answer::OK);
    {
        database::ScopedFileSteps scoped(fullDisk);
        EXPECT_THROW(database::DatabaseUpgradeCheck(texts::ShowNotice), errors::ToldError);
    }
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString description = dialogs.Shown()[0].text;
    EXPECT_TRUE(description.contains(": " + texts::RefusalCauseText({errors::RefusalCause::DiskFull, OldSystems()})))
        << description.toStdString();
    EXPECT_TRUE(Bytes(OldSystems()) == earlierBackup);
    EXPECT_EQ(FolderFiles(folder->Path()),
              (QStringList{"mech.mdb", "newsystems.mdb", "oldsystems.mdb", "systems.mdb"}));
    ExpectUntouched();
}

} // namespace
