// Whose rows a catalog update keeps, over a series of new catalogs as users and vendors bring them: the kept
// previous catalog put back as the new one, a vendor's own system of a custom type, a system the vendor dropped.
// After each update the same holds: every row the new file delivered is there unchanged, each of the user's
// own systems is there once, as the user had it, every mechanism selects what it selected or is told that its
// system is gone, and the user is told it in words.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/QStringPrint.h"
#include "database/Databases.h"
#include "database/maintenance/CatalogReplacement.h"
#include "database/maintenance/DroppedSystems.h"
#include "MaintenanceFiles.h"
#include "OldSchema.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"
#include "support/FileWays.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>

namespace {

using fixtures::AddRow;

const QString kDroppedName = QStringLiteral("VX-04-1-H / VD-G1 230 V");
const QString kVendorAtCustomId = QStringLiteral("VX-05 / VD-G2");
const QString kVendorServo = QStringLiteral("Vendor servo 34");

void AddSystem(dao::Database &db, int id, int type, const QString &name, int motor, int amp)
{
    AddRow(db, "Systems",
           {{"SystemID", id}, {"SystemName", name}, {"SystemTypeID", type}, {"MotorID", motor}, {"AmpID", amp}});
}

QStringList Values(const QString &path, const QString &sql, const QVariantList &params = {})
{
    auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
    auto rs = db->OpenRecordset(sql, dao::RecordsetType::Snapshot, params);
    QStringList out;
    for (; !rs->Eof(); rs->MoveNext()) {
        QStringList row;
        for (int i = 0; i < rs->FieldCount(); ++i)
            row << rs->Get(i).toString();
        out << row.join(QLatin1Char('/'));
    }
    return out;
}

// One of the user's systems by what the user sees of it, without the record numbers: the system row, its motor
// and drive rows and its curve points in order.
QStringList UserSystemContent(const QString &path, const QString &name)
{
    QStringList content;
    auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
    auto system = db->OpenRecordset(QStringLiteral("SELECT * FROM Systems WHERE SystemName = ?"),
                                    dao::RecordsetType::Snapshot, {name});
    if (system->Eof())
        return {};
    const auto rowWithout = [](dao::Recordset &rs, QStringList skipped) {
        QStringList values;
        for (int i = 0; i < rs.FieldCount(); ++i)
            if (!skipped.contains(rs.FieldNames().at(i)))
                values << rs.FieldNames().at(i) + QLatin1Char('=') + rs.Get(i).toString();
        return values.join(QLatin1Char('|'));
    };
    content << rowWithout(*system, {"SystemID", "MotorID", "AmpID"});
    for (const auto &[table, key, column] :
         {std::tuple{"Motors", "lngMotorID", "MotorID"}, std::tuple{"Amps", "lngAmpID", "AmpID"}}) {
        auto part = db->OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, key),
                                      dao::RecordsetType::Snapshot, {system->Get(QString::fromLatin1(column))});
        content << (part->Eof() ? QStringLiteral("no %1").arg(table) : rowWithout(*part, {key}));
    }
    for (const char *curves : {"PeakCurves", "ContinuousCurves", "AltTempCurves"}) {
        auto points = db->OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE SystemID = ? ORDER BY PointID").arg(curves),
            dao::RecordsetType::Snapshot, {system->Get(QStringLiteral("SystemID"))});
        for (; !points->Eof(); points->MoveNext())
            content << QString::fromLatin1(curves) + QLatin1Char(':') + rowWithout(*points, {"SystemID", "PointID"});
    }
    return content;
}

struct Selection {
    QString mechanism;
    int system = 0;
    bool stepper = false;
    QString systemName; // in the catalog of the moment; empty when it holds none
    QString keptName;   // the name the catalog keeps of it when it no longer holds it
};

// A program folder whose catalog holds the vendor's system 100 ("VX-04-1-H / VD-G1 230 V", motor 5, drive 4)
// and the user's own MyServo A (501, type 34, placeholder motor 7 and drive 9) and MyServo B (502, type 35,
// motor 8 and drive 10), each with curves. Mechanisms select each of the three, and one the step system 501.
class CatalogUpdateRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.reset();
        folder = std::make_unique<fixtures::ProgramFolder>(fixtures::FolderOptions{.open = false});
        QFile::remove(folder->File("systems.mdb"));
        maintenancetest::SchemaScript(maintenancetest::SchemaFile("systems.sql")).Build(Systems());
        auto db = dao::Database::Open(Systems());
        VendorRows(*db);
        AddRow(*db, "Motors", {{"lngMotorID", 7}, {"strMName", "Motor For MyServo A"}, {"sngJm", 0.5}});
        AddRow(*db, "Motors", {{"lngMotorID", 8}, {"strMName", "Motor For MyServo B"}, {"sngJm", 0.7}});
        AddRow(*db, "Amps", {{"lngAmpID", 9}, {"strAmpName", "Custom"}, {"sngVBusMax", 320.0}});
        AddRow(*db, "Amps", {{"lngAmpID", 10}, {"strAmpName", "Custom"}, {"sngVBusMax", 560.0}});
        AddSystem(*db, 501, 34, "MyServo A", 7, 9);
        AddSystem(*db, 502, 35, "MyServo B", 8, 10);
        fixtures::AddCurvePoints(*db, "PeakCurves", 501, 3, 7.5);
        fixtures::AddCurvePoints(*db, "ContinuousCurves", 501, 2, 2.5);
        fixtures::AddCurvePoints(*db, "AltTempCurves", 501, 2, 2.25, {{"AltTemp", 80}});
        fixtures::AddCurvePoints(*db, "PeakCurves", 502, 1, 6.0);
        auto mech = dao::Database::Open(Mech());
        AddRow(*mech, "LeadScrews", {{"MechName", "X axis"}, {"SelectedSystem", 501}});
        AddRow(*mech, "LeadScrews", {{"MechName", "Y axis"}, {"SelectedSystem", 100}, {"SavedSystemIsStepper", false}});
        AddRow(*mech, "LeadScrews", {{"MechName", "Z axis"}, {"SelectedSystem", 502}, {"SavedSystemIsStepper", false}});
        AddRow(*mech, "LeadScrews", {{"MechName", "S axis"}, {"SelectedSystem", 501}, {"SavedSystemIsStepper", true}});
    }

    void TearDown() override
    {
        Flags().DeveloperMode = false;
        Flags().LanguageOffset = 0;
    }

    // What every catalog of the vendor holds: the system 100 with its motor, drive and curves.
    static void VendorRows(dao::Database &db)
    {
        AddRow(db, "Motors", {{"lngMotorID", 5}, {"strMName", "VX-04-1-H"}, {"sngJm", 0.1}});
        AddRow(db, "Amps", {{"lngAmpID", 4}, {"strAmpName", "VD-G1"}, {"sngVBusMax", 325.0}});
        AddSystem(db, 100, 12, kDroppedName, 5, 4);
        fixtures::AddCurvePoints(db, "PeakCurves", 100, 2, 3.0);
    }

    QString Systems() const { return folder->File("systems.mdb"); }
    QString NewSystems() const { return folder->File("newsystems.mdb"); }
    QString Mech() const { return folder->File("mech.mdb"); }

    // A vendor's new catalog, built afresh: the vendor's rows, those `more` adds, without the system 100 when
    // `dropped`.
    void Deliver(const std::function<void(dao::Database &)> &more = {}, bool dropped = false)
    {
        QFile::remove(NewSystems());
        maintenancetest::SchemaScript(maintenancetest::SchemaFile("systems.sql")).Build(NewSystems());
        auto db = dao::Database::Open(NewSystems());
        VendorRows(*db);
        if (dropped)
            db->Execute("DELETE FROM Systems WHERE SystemID = 100");
        if (more)
            more(*db);
    }

    // The way back: the kept previous catalog put in as the new one.
    void PutBackTheKeptCatalog()
    {
        QFile::remove(NewSystems());
        ASSERT_TRUE(QFile::copy(folder->File("oldsystems.mdb"), NewSystems()));
    }

    std::vector<Selection> Selections()
    {
        std::vector<Selection> selections;
        auto mech = dao::Database::Open(Mech(), dao::OpenMode::Shared, true);
        auto rows = mech->OpenRecordset(
            "SELECT MechName, SelectedSystem, SavedSystemIsStepper FROM LeadScrews ORDER BY MechID",
            dao::RecordsetType::Snapshot);
        for (; !rows->Eof(); rows->MoveNext()) {
            Selection s{rows->Get(0).toString(),
                        dao::ToLong(rows->Get(1)),
                        !dao::IsNull(rows->Get(2)) && dao::ToBool(rows->Get(2)),
                        {},
                        {}};
            s.systemName = Values(Systems(),
                                  QStringLiteral("SELECT SystemName FROM %1 WHERE SystemID = ?")
                                      .arg(s.stepper ? "StepSystems" : "Systems"),
                                  {s.system})
                               .value(0);
            s.keptName = database::DroppedSystemName(*dao::Database::Open(Systems(), dao::OpenMode::Shared, true),
                                                     s.system, s.stepper)
                             .value_or(QString());
            selections.push_back(s);
        }
        return selections;
    }

    // The delivered file's product rows without those of the user's own systems (found by their names, which
    // no product of the vendor shares), which the update may replace.
    QStringList DeliveredRowsNotTheUsers()
    {
        const QTemporaryDir elsewhere;
        const QString copy = elsewhere.filePath("delivered.mdb");
        EXPECT_TRUE(QFile::copy(NewSystems(), copy));
        QStringList quoted;
        for (const QString &name : userSystems)
            quoted << QStringLiteral("'%1'").arg(name);
        const QString users =
            QStringLiteral("(SELECT SystemID FROM Systems WHERE SystemName IN (%1))").arg(quoted.join(','));
        QString script;
        for (const char *curves : {"PeakCurves", "ContinuousCurves", "AltTempCurves"})
            script += QStringLiteral("DELETE FROM %1 WHERE SystemID IN %2;").arg(curves, users);
        script += QStringLiteral("DELETE FROM Motors WHERE lngMotorID IN (SELECT MotorID FROM Systems WHERE SystemID "
                                 "IN %1);"
                                 "DELETE FROM Amps WHERE lngAmpID IN (SELECT AmpID FROM Systems WHERE SystemID IN %1);"
                                 "DELETE FROM Systems WHERE SystemID IN %1;")
                      .arg(users);
        file_ways::RunScript(copy, script.toUtf8());
        return maintenancetest::CatalogRows(copy);
    }

    // Runs the update on the new catalog waiting and checks what must hold after it.
    void UpdateAndCheck()
    {
        std::map<QString, QStringList> usersBefore;
        for (const QString &name : userSystems)
            usersBefore[name] = UserSystemContent(Systems(), name);
        const std::vector<Selection> before = Selections();
        const QStringList delivered = DeliveredRowsNotTheUsers();
        const QStringList deliveredSystems = Values(NewSystems(),
                                                    "SELECT SystemID, SystemName FROM Systems ORDER BY SystemID");
        std::vector<texts::Notice> told;

        ASSERT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));

        const QStringList after = maintenancetest::CatalogRows(Systems());
        for (const QString &line : QString::fromStdString(fixtures::LineChanges(delivered, after)).split('\n'))
            EXPECT_FALSE(line.startsWith("- ")) << "a delivered row is lost or changed: " << line.toStdString();
        for (const QString &name : userSystems) {
            EXPECT_EQ(Values(Systems(), "SELECT count(*) FROM Systems WHERE SystemName = ?", {name}), QStringList{"1"})
                << name.toStdString() << " once";
            EXPECT_EQ(UserSystemContent(Systems(), name), usersBefore[name]) << name.toStdString() << " as it was";
            EXPECT_EQ(Values(Systems(), "SELECT count(*) FROM Motors WHERE strMName = ?", {"Motor For " + name}),
                      QStringList{"1"})
                << "the motor of " << name.toStdString() << " once";
        }
        for (const QString &system : Values(Systems(), "SELECT SystemID, SystemName FROM Systems"))
            EXPECT_TRUE(deliveredSystems.contains(system) || userSystems.contains(system.section('/', 1)))
                << "neither delivered nor the user's: " << system.toStdString();

        ASSERT_EQ(told.size(), 1u) << "the update is told once";
        EXPECT_EQ(told[0].title, "Catalog updated");
        const QString text = told[0].text;
        const std::vector<Selection> now = Selections();
        ASSERT_EQ(now.size(), before.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            SCOPED_TRACE(before[i].mechanism.toStdString());
            EXPECT_EQ(now[i].stepper, before[i].stepper);
            if (!before[i].stepper && userSystems.contains(before[i].systemName)) {
                EXPECT_EQ(now[i].systemName, before[i].systemName) << "it selects the user's system where it is now";
            } else {
                EXPECT_EQ(now[i].system, before[i].system);
                if (!now[i].systemName.isEmpty()) {
                    EXPECT_EQ(now[i].systemName,
                              before[i].systemName.isEmpty() ? before[i].keptName : before[i].systemName)
                        << "never another system under its id";
                }
            }
            // Told when the system is gone, and when the mechanism is moved off a number given to another system.
            const bool held = !before[i].systemName.isEmpty();
            const QString dropped = QStringLiteral("\"%1\" (no project) selects %2")
                                        .arg(before[i].mechanism, held ? before[i].systemName : before[i].keptName);
            const bool droppedNow = now[i].systemName.isEmpty() &&
                                    (held || (now[i].system != before[i].system && !before[i].keptName.isEmpty()));
            EXPECT_EQ(maintenancetest::DroppedLines(text).contains(dropped), droppedNow) << text.toStdString();
            const QString returned =
                QStringLiteral("\"%1\" (no project) selects %2").arg(before[i].mechanism, before[i].keptName);
            const bool returnedNow = before[i].systemName.isEmpty() && !now[i].systemName.isEmpty();
            EXPECT_EQ(maintenancetest::ReturnedLines(text).contains(returned), returnedNow) << text.toStdString();
            if (droppedNow) {
                EXPECT_EQ(now[i].keptName, before[i].systemName)
                    << "the catalog keeps the name of a system it no longer holds";
            } else if (before[i].systemName.isEmpty() && now[i].systemName.isEmpty()) {
                EXPECT_EQ(now[i].keptName, before[i].keptName) << "and keeps it in the next catalog";
            }
        }
        for (const QString &name : userSystems) {
            QStringList mechanisms;
            for (const Selection &s : before)
                if (!s.stepper && s.systemName == name)
                    mechanisms << QStringLiteral("\"%1\" (no project)").arg(s.mechanism);
            const QString line = mechanisms.isEmpty() ? name + ", selected by no mechanism"
                                                      : name + ", selected by " + mechanisms.join(", ");
            EXPECT_TRUE(text.contains("\n" + line + "\n") || text.endsWith("\n" + line)) << text.toStdString();
        }
        EXPECT_FALSE(text.contains(" is now ")) << "no record numbers: " << text.toStdString();
    }

    std::unique_ptr<fixtures::ProgramFolder> folder;
    QStringList userSystems{"MyServo A", "MyServo B"};
};

// The vendor delivers its own products under the ids of MyServo A and its motor and drive.
void VendorAtTheCustomIds(dao::Database &db)
{
    AddRow(db, "Motors", {{"lngMotorID", 7}, {"strMName", "VX-05"}});
    AddRow(db, "Amps", {{"lngAmpID", 9}, {"strAmpName", "VD-G2"}});
    AddSystem(db, 501, 12, kVendorAtCustomId, 7, 9);
    fixtures::AddCurvePoints(db, "PeakCurves", 501, 3, 9.0);
}

// The vendor delivers a system of a custom type under the id of MyServo A: its motor, drive and 43 curve points.
void VendorServoOfACustomType(dao::Database &db)
{
    AddRow(db, "Motors", {{"lngMotorID", 7}, {"strMName", "VM-34"}});
    AddRow(db, "Amps", {{"lngAmpID", 9}, {"strAmpName", "VD-34"}});
    AddSystem(db, 501, 34, kVendorServo, 7, 9);
    fixtures::AddCurvePoints(db, "PeakCurves", 501, 43, 12.0);
}

TEST_F(CatalogUpdateRows, EachCatalogInTurnKeepsTheDeliveredRowsAndTheUsersSystemsOnce)
{
    using Step = maintenancetest::RoadStep;
    const Step vendorAtCustomIds{"a vendor's catalog with products at the custom ids",
                                 [this] { Deliver(VendorAtTheCustomIds); },
                                 [this] {
                                     auto mech = dao::Database::Open(Mech());
                                     AddRow(*mech, "LeadScrews", {{"MechName", "W axis"}, {"SelectedSystem", 501}});
                                 }};
    const Step keptPutBack{"the kept catalog put back", [this] { PutBackTheKeptCatalog(); }};
    const struct {
        const char *what;
        std::vector<Step> steps;
    } cases[] = {
        {"the way back after an update that moved the user's systems", {vendorAtCustomIds, keptPutBack}},
        {"back and forth twice", {vendorAtCustomIds, keptPutBack, vendorAtCustomIds, keptPutBack}},
        {"the way back after an update that kept the ids",
         {{"the vendor's catalog unchanged", [this] { Deliver(); }}, keptPutBack}},
        {"a system of the user's made after the update, then the way back",
         {{"a vendor's catalog with products at the custom ids", [this] { Deliver(VendorAtTheCustomIds); },
           [this] {
               auto db = dao::Database::Open(Systems());
               AddRow(*db, "Motors", {{"lngMotorID", 900}, {"strMName", "Motor For MyServo C"}});
               AddRow(*db, "Amps", {{"lngAmpID", 900}, {"strAmpName", "Custom"}});
               AddSystem(*db, 900, 34, "MyServo C", 900, 900);
               userSystems << "MyServo C";
           }},
          keptPutBack}},
        {"a vendor's system of a custom type at a custom id, then a catalog without it",
         {{"the vendor's servo", [this] { Deliver(VendorServoOfACustomType); }},
          {"the next catalog", [this] { Deliver(); }}}},
        {"a vendor's system of a custom type, then the way back",
         {{"the vendor's servo", [this] { Deliver(VendorServoOfACustomType); }}, keptPutBack}},
        {"a selected system dropped, twice",
         {{"a catalog without the system 100", [this] { Deliver({}, true); }},
          {"another catalog without it", [this] { Deliver({}, true); }}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        userSystems = {"MyServo A", "MyServo B"};
        maintenancetest::RoadWalk(c.steps, [this] { UpdateAndCheck(); });
        if (HasFatalFailure())
            return;
    }
}

// The way back after the user deleted one of the systems the update kept, as the browser deletes it (its row and
// curves): the kept catalog brings it back as it stood, as the user's own, and the user is told so, in the
// language shown. The next update carries it as one of the user's systems.
TEST_F(CatalogUpdateRows, ASystemTheUserDeletedThatTheWayBackBringsBackIsNamed)
{
    const struct {
        int offset;
        QString told;
        QString keptNext;
    } languages[] = {
        {0,
         "\n\nThese systems of yours, which the catalog in use no longer held, are back as the new catalog holds "
         "them:\nMyServo B, selected by \"Z axis\" (no project)",
         "\nMyServo B, selected by \"Z axis\" (no project)"},
        {20000,
         "\n\nDiese Ihrer Systeme, die der bisherige Katalog nicht mehr enthielt, sind wieder da, wie der neue "
         "Katalog sie enthält:\nMyServo B, gewählt für \"Z axis\"",
         "\nMyServo B, gewählt für \"Z axis\""},
    };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.offset);
        SetUp();
        Deliver(VendorAtTheCustomIds);
        ASSERT_TRUE(database::DatabaseUpgradeCheck([](const texts::Notice &) {}));
        const QStringList mybServo = UserSystemContent(Systems(), "MyServo B");
        {
            auto db = dao::Database::Open(Systems());
            for (const char *table : {"Systems", "PeakCurves", "ContinuousCurves", "AltTempCurves"})
                db->Execute(QStringLiteral("DELETE FROM %1 WHERE SystemID = 502").arg(table));
        }
        PutBackTheKeptCatalog();
        Flags().LanguageOffset = language.offset;
        std::vector<texts::Notice> told;

        ASSERT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));

        Flags().LanguageOffset = 0;
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].text.contains(language.told)) << told[0].text.toStdString();
        EXPECT_EQ(UserSystemContent(Systems(), "MyServo B"), mybServo) << "back as it stood, once";
        EXPECT_EQ(Values(Systems(), "SELECT count(*) FROM Systems WHERE SystemName = 'MyServo B'"), QStringList{"1"});

        Deliver(VendorAtTheCustomIds);
        Flags().LanguageOffset = language.offset;
        told.clear();
        ASSERT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));
        Flags().LanguageOffset = 0;
        ASSERT_EQ(told.size(), 1u);
        const QString kept = told[0].text.section(QStringLiteral("\n\n"), 1, 1);
        EXPECT_TRUE(kept.contains(language.keptNext)) << "kept as the user's: " << told[0].text.toStdString();
        EXPECT_EQ(Values(Systems(), "SELECT count(*) FROM Systems WHERE SystemName = 'MyServo B'"), QStringList{"1"});
    }
}

// What a user does with the catalog between updates, as the browser and a mechanism's sizing do it.
class CatalogUpdateSelections : public CatalogUpdateRows {
protected:
    int IdOf(const QString &name)
    {
        return Values(Systems(), "SELECT SystemID FROM Systems WHERE SystemName = ?", {name}).value(0).toInt();
    }

    // The browser deletes a system's row and its curves.
    void Delete(const QString &name)
    {
        const int id = IdOf(name);
        ASSERT_NE(id, 0) << name.toStdString();
        auto db = dao::Database::Open(Systems());
        for (const char *table : {"Systems", "PeakCurves", "ContinuousCurves", "AltTempCurves"})
            db->Execute(QStringLiteral("DELETE FROM %1 WHERE SystemID = ?").arg(table), {id});
    }

    void Select(const QString &mechanism, const QString &name)
    {
        const int id = IdOf(name);
        ASSERT_NE(id, 0) << name.toStdString();
        AddRow(*dao::Database::Open(Mech()), "LeadScrews",
               {{"MechName", mechanism}, {"SelectedSystem", id}, {"SavedSystemIsStepper", false}});
        selected[mechanism] = name;
    }

    // Whether each mechanism's number holds a system now.
    std::map<QString, bool> Held()
    {
        std::map<QString, bool> held;
        for (const Selection &s : Selections())
            held[s.mechanism] = !s.systemName.isEmpty();
        return held;
    }

    // The number each mechanism selects now.
    std::map<QString, int> Numbers()
    {
        std::map<QString, int> numbers;
        for (const Selection &s : Selections())
            numbers[s.mechanism] = s.system;
        return numbers;
    }

    // Every mechanism selects the system it selected before, where it is now, or a number no row holds, told
    // (`text`) when the update dropped it, moved it off a number given to another system (by the name the catalog
    // keeps of it) or holds it again; beside a system of the user's that came back, the mechanisms that select it.
    void SelectionsCheck(const QString &text, std::map<QString, bool> heldBefore, std::map<QString, int> numbersBefore)
    {
        const QString back = QStringLiteral("are back as the new catalog holds them:\n");
        const QStringList cameBack = text.contains(back)
                                         ? text.section(back, 1).section(QStringLiteral("\n\n"), 0, 0).split('\n')
                                         : QStringList();
        for (const Selection &now : Selections()) {
            if (now.stepper)
                continue;
            SCOPED_TRACE(now.mechanism.toStdString());
            const QString &system = selected.at(now.mechanism);
            const QStringList there = Values(Systems(), "SELECT SystemID FROM Systems WHERE SystemName = ?", {system});
            if (there.size() == 1) {
                EXPECT_EQ(now.systemName, system) << "it selects its system where it is now: " << text.toStdString();
                for (const QString &line : cameBack)
                    if (line.startsWith(system + ", ")) {
                        EXPECT_TRUE(line.contains(QStringLiteral("\"%1\"").arg(now.mechanism)))
                            << "named beside the system that came back: " << text.toStdString();
                    }
                const QString returned = QStringLiteral("\"%1\" (no project) selects %2").arg(now.mechanism, system);
                EXPECT_EQ(maintenancetest::ReturnedLines(text).contains(returned),
                          !heldBefore[now.mechanism] && !userSystems.contains(system))
                    << "a vendor's product held again is told: " << text.toStdString();
            } else {
                EXPECT_EQ(now.systemName, QString()) << "no other system under its number";
                const QString dropped = QStringLiteral("\"%1\" (no project) selects %2").arg(now.mechanism, system);
                EXPECT_EQ(maintenancetest::DroppedLines(text).contains(dropped),
                          heldBefore[now.mechanism] ||
                              (now.system != numbersBefore[now.mechanism] && !now.keptName.isEmpty()))
                    << text.toStdString();
            }
        }
    }

    // Runs the update and checks the selections (SelectionsCheck).
    void UpdateAndCheckSelections()
    {
        const std::map<QString, bool> heldBefore = Held();
        const std::map<QString, int> numbersBefore = Numbers();
        std::vector<texts::Notice> told;

        ASSERT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));

        SelectionsCheck(told.empty() ? QString() : told[0].text, heldBefore, numbersBefore);
    }

    std::map<QString, QString> selected{{"X axis", "MyServo A"}, {"Y axis", kDroppedName}, {"Z axis", "MyServo B"}};
};

// Over updates and ways back, with the user's system kept or deleted and a vendor's product or the user's system
// selected, no mechanism ever selects another system than it did: the user's system that comes back takes no
// number a mechanism selects for another one, the mechanisms that selected it follow it, and a mechanism whose
// system is gone is never left on a number the new catalog gives another system.
TEST_F(CatalogUpdateSelections, NoMechanismSelectsAnotherSystemAfterAnUpdateOrTheWayBack)
{
    const auto vendorAtCustomIds = [this] { Deliver(VendorAtTheCustomIds); };
    const auto wayBack = [this] { PutBackTheKeptCatalog(); };
    struct Step {
        const char *what;
        std::function<void()> before; // what the user does before the new catalog comes
        std::function<void()> deliver;
    };
    const struct {
        const char *what;
        std::vector<Step> steps;
    } cases[] = {
        {"the user's system deleted after the update moved it, the vendor's product at its old number selected",
         {{"an update", {}, vendorAtCustomIds},
          {"the way back",
           [this] {
               Select("DIRECT1", kVendorAtCustomId);
               Delete("MyServo A");
           },
           wayBack}}},
        {"the user's system deleted after the update moved it",
         {{"an update", {}, vendorAtCustomIds}, {"the way back", [this] { Delete("MyServo A"); }, wayBack}}},
        {"the user's system kept, the vendor's product at its old number selected",
         {{"an update", {}, vendorAtCustomIds},
          {"the way back", [this] { Select("DIRECT1", kVendorAtCustomId); }, wayBack}}},
        {"the user's system deleted, then a vendor's product at its number",
         {{"an update", [this] { Delete("MyServo A"); }, vendorAtCustomIds}}},
        {"the user's system deleted after the update moved it, then a vendor's product at its new number",
         {{"an update", {}, vendorAtCustomIds},
          {"a catalog with a product at that number",
           [this] {
               const int moved = IdOf("MyServo A");
               Delete("MyServo A");
               Deliver([moved](dao::Database &db) {
                   VendorAtTheCustomIds(db);
                   AddSystem(db, moved, 12, "VX-06 / VD-G3", 5, 4);
               });
           },
           {}}}},
        {"a selected vendor's product dropped, then delivered again",
         {{"a catalog without it", {}, [this] { Deliver({}, true); }},
          {"a catalog with it", {}, [this] { Deliver(); }}}},
        {"a selected vendor's product dropped, then another product at its number",
         {{"a catalog without it", {}, [this] { Deliver({}, true); }},
          {"a catalog with another product there",
           {},
           [this] {
               Deliver([](dao::Database &db) {
                   db.Execute("UPDATE Systems SET SystemName = 'VX-07' WHERE SystemID = 100");
               });
           }}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        selected = {{"X axis", "MyServo A"}, {"Y axis", kDroppedName}, {"Z axis", "MyServo B"}};
        for (const Step &step : c.steps) {
            SCOPED_TRACE(step.what);
            if (step.before)
                step.before();
            if (step.deliver)
                step.deliver();
            UpdateAndCheckSelections();
            if (HasFatalFailure())
                return;
        }
    }
}

// The named road: the way back brings the user's deleted system back, and the mechanism that selected the
// vendor's product at its old number is told that its system is gone, never "selected by" beside it.
TEST_F(CatalogUpdateSelections, TheSystemThatComesBackTakesNoNumberAnotherMechanismSelects)
{
    Deliver(VendorAtTheCustomIds);
    ASSERT_TRUE(database::DatabaseUpgradeCheck([](const texts::Notice &) {}));
    Select("DIRECT1", kVendorAtCustomId);
    Delete("MyServo A");
    PutBackTheKeptCatalog();
    std::vector<texts::Notice> told;

    ASSERT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));

    ASSERT_EQ(told.size(), 1u);
    const QString text = told[0].text;
    EXPECT_TRUE(
        text.contains("are back as the new catalog holds them:\nMyServo A, selected by \"X axis\" (no project)\n"))
        << text.toStdString();
    EXPECT_TRUE(maintenancetest::DroppedLines(text).contains("\"DIRECT1\" (no project) selects " + kVendorAtCustomId))
        << text.toStdString();
    EXPECT_NE(IdOf("MyServo A"), 501);
    EXPECT_EQ(Values(Systems(), "SELECT count(*) FROM Systems WHERE SystemID = 501"), QStringList{"0"});
}

// The named road stopped at any file step of the way back (the program killed, the power cut), the delivered
// file left waiting or removed by the user before the next start: started again, the projects are exactly as they
// were while the new catalog had not taken the catalog's place, and every selection is kept by identity once it has.
TEST_F(CatalogUpdateSelections, AKillAtAnyStepOfTheWayBackKeepsEverySelection)
{
    const auto prepare = [this] {
        SetUp();
        selected = {{"X axis", "MyServo A"}, {"Y axis", kDroppedName}, {"Z axis", "MyServo B"}};
        Deliver(VendorAtTheCustomIds);
        ASSERT_TRUE(database::DatabaseUpgradeCheck([](const texts::Notice &) {}));
        Select("DIRECT1", kVendorAtCustomId);
        Delete("MyServo A");
        PutBackTheKeptCatalog();
    };
    bool finished = false;
    for (int killAt = 1; !finished; ++killAt) {
        for (const bool removed : {false, true}) {
            SCOPED_TRACE(QStringLiteral("killed at file step %1%2")
                             .arg(killAt)
                             .arg(removed ? ", newsystems.mdb removed" : "")
                             .toStdString());
            prepare();
            if (HasFatalFailure())
                return;
            const QStringList projectsBefore = maintenancetest::Content(Mech(), false);
            const QStringList catalogBefore = maintenancetest::CatalogRows(Systems());
            const std::map<QString, bool> heldBefore = Held();
            const std::map<QString, int> numbersBefore = Numbers();
            finished = !maintenancetest::UpdateKilledAt(killAt); // no step was left to kill at
            if (finished)
                break;
            if (removed)
                QFile::remove(NewSystems());
            std::vector<texts::Notice> told;

            ASSERT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));

            if (maintenancetest::CatalogRows(Systems()) == catalogBefore) {
                EXPECT_EQ(fixtures::LineChanges(projectsBefore, maintenancetest::Content(Mech(), false)), "")
                    << "the selections pointed back exactly";
                EXPECT_TRUE(told.empty());
            } else {
                ASSERT_EQ(told.size(), 1u);
                SelectionsCheck(told[0].text, heldBefore, numbersBefore);
            }
        }
    }
}

// Record numbers are shown nowhere else: the update tells them in developer mode only.
TEST_F(CatalogUpdateRows, RecordNumbersAreToldInDeveloperModeOnly)
{
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer mode" : "user mode");
        SetUp();
        Flags().DeveloperMode = developer;
        Deliver(VendorAtTheCustomIds);
        std::vector<texts::Notice> told;

        ASSERT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));

        ASSERT_EQ(told.size(), 1u);
        const QString moved = Values(Systems(), "SELECT SystemID, MotorID, AmpID FROM Systems WHERE SystemName = ?",
                                     {"MyServo A"})
                                  .value(0);
        const QStringList ids = moved.split('/');
        const QString numbers =
            QStringLiteral(
                "MyServo A, selected by \"X axis\" (no project) (system 501 is now %1, its motor 7 is now %2, its drive 9 "
                "is now %3)")
                .arg(ids.value(0), ids.value(1), ids.value(2));
        EXPECT_EQ(told[0].text.contains(numbers), developer) << told[0].text.toStdString();
        EXPECT_TRUE(told[0].text.contains("MyServo B, selected by \"Z axis\" (no project)\n") ||
                    told[0].text.endsWith("MyServo B, selected by \"Z axis\" (no project)"))
            << "a system that kept its numbers: " << told[0].text.toStdString();
    }
}

} // namespace
