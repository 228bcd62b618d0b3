// A mechanism's selection of each product kind (a servo, step, gearmotor, linear motor, electric cylinder system,
// a vendor's system of a custom type, the user's own custom system) through catalogs that drop its product,
// deliver another system under its number and deliver it again, by updates and by the way back. After each
// update every mechanism selects its own product where the catalog holds it (a vendor's product under its number
// and name), or a number no row holds with the product's name kept; what changed is told; and no other column of
// the projects file changes.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/QStringPrint.h"
#include "database/maintenance/CatalogReplacement.h"
#include "database/maintenance/DroppedSystems.h"
#include "MaintenanceFiles.h"
#include "OldSchema.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace catalog_update_kinds {

using fixtures::AddRow;

// A product kind: where its systems are, its vendor's product that a mechanism of its kind selects, and another
// system the vendor may deliver under the product's number.
struct Kind {
    const char *what;
    bool stepper;
    int type;
    int id;
    QString product;
    QString other;
    QString mechType;
    QString mechanism;
};

const Kind kKinds[] = {
    {"servo", false, 1, 101, "VX-04-1-H / VD-G1 230 V", "VX-99 / VD-99", "Leadscrew", "LEAD1"},
    {"step", true, 1, 2001, "SM17-1 / SD-24", "SM99-OTHER / SD-99", "Conveyor", "CONV1"},
    {"gearmotor", false, 20, 301, "VG-04-10 / VD-G1", "VG-99-10 / VD-G9", "Rack And Pinion", "RACK1"},
    {"linear motor", false, 40, 401, "LC-1 / VD-L1", "LC-9 / VD-L9", "Linear", "LIN1"},
    {"electric cylinder", false, 50, 451, "EC-32 / VD-G1", "EC-99 / VD-G9", "ACTUATOR", "CYL1"},
    {"a vendor's system of a custom type", false, 34, 601, "VM-34 / VD-34", "VM-34 MK2 / VD-34", "Direct Entry",
     "DIRECT1"},
};

// The user's own custom system, made in the browser, and a vendor's product the vendor may deliver under its id.
const int kOwnId = 701;
const QString kOwn = QStringLiteral("MyServo");
const QString kAtTheOwnId = QStringLiteral("VX-70 / VD-70");

// What a delivered catalog holds under each product's number.
enum class Holds { Product, Nothing, Other };

// A mechanism and the system it was sized with: a vendor's product (by its number and name) or the user's own
// system (by its name).
struct Sized {
    QString mechanism;
    bool stepper = false;
    QString product;
    std::optional<int> deliveredAs; // none: the user's own system
};

std::optional<QString> NameAt(const QString &catalog, bool stepper, int id)
{
    auto db = dao::Database::Open(catalog, dao::OpenMode::Shared, true);
    return database::NameInCatalog(*db, id, stepper);
}

class CatalogUpdateKinds : public ::testing::Test {
protected:
    // The user's own system made in the browser, the vendor's first catalog taken over, then a mechanism of each
    // kind selecting its product and one selecting the user's system.
    void SetUp() override
    {
        folder.reset();
        folder = std::make_unique<fixtures::ProgramFolder>(fixtures::FolderOptions{.open = false});
        QFile::remove(Systems());
        maintenancetest::SchemaScript(maintenancetest::SchemaFile("systems.sql")).Build(Systems());
        {
            auto db = dao::Database::Open(Systems());
            AddRow(*db, "Motors", {{"lngMotorID", kOwnId}, {"strMName", "Motor For MyServo"}});
            AddRow(*db, "Amps", {{"lngAmpID", kOwnId}, {"strAmpName", "Custom"}});
            AddRow(*db, "Systems",
                   {{"SystemID", kOwnId},
                    {"SystemName", kOwn},
                    {"SystemTypeID", 34},
                    {"MotorID", kOwnId},
                    {"AmpID", kOwnId}});
            fixtures::AddCurvePoints(*db, "PeakCurves", kOwnId, 3, 7.5);
        }
        Deliver(Holds::Product);
        ASSERT_TRUE(database::DatabaseUpgradeCheck([](const texts::Notice &) {}));
        AddRow(*dao::Database::Open(Mech()), "Projects", {{"ProjectID", 1}, {"PROJECTNAME", "Line 1"}});
        sized.clear();
        for (const Kind &kind : kKinds)
            Select(kind.mechanism, kind.mechType, kind.stepper, kind.id, kind.product);
        Select("OWN1", "Leadscrew", false, kOwnId, kOwn);
        sized.back().deliveredAs.reset();
    }

    void TearDown() override { Flags().LanguageOffset = 0; }

    QString Systems() const { return folder->File("systems.mdb"); }
    QString NewSystems() const { return folder->File("newsystems.mdb"); }
    QString Mech() const { return folder->File("mech.mdb"); }

    // A vendor's catalog holding, under each product's number, what `holds` says.
    void Deliver(Holds holds)
    {
        QFile::remove(NewSystems());
        maintenancetest::SchemaScript(maintenancetest::SchemaFile("systems.sql")).Build(NewSystems());
        auto db = dao::Database::Open(NewSystems());
        AddRow(*db, "Actuators", {{"lngActuatorID", 1}, {"strModelNumber", "EC-32"}});
        for (const Kind &kind : kKinds)
            if (holds != Holds::Nothing)
                fixtures::AddCatalogSystem(*db, kind.stepper, kind.id, kind.type,
                                           holds == Holds::Product ? kind.product : kind.other);
        if (holds == Holds::Other)
            fixtures::AddCatalogSystem(*db, false, kOwnId, 1, kAtTheOwnId);
    }

    // The way back: the kept previous catalog put in as the new one.
    void PutBackTheKeptCatalog()
    {
        QFile::remove(NewSystems());
        ASSERT_TRUE(QFile::copy(folder->File("oldsystems.mdb"), NewSystems()));
    }

    // A mechanism of the kind sized with the system of that number, as the sizing stores it.
    void Select(const QString &mechanism, const QString &mechType, bool stepper, int id, const QString &product)
    {
        ASSERT_EQ(NameAt(Systems(), stepper, id), product) << mechanism.toStdString();
        AddRow(*dao::Database::Open(Mech()), "LeadScrews",
               {{"ProjectID", 1},
                {"MechName", mechanism},
                {"MechType", mechType},
                {"SelectedSystem", id},
                {"SavedSystemIsStepper", stepper},
                {"logSelectionUsesProfile", true},
                {"sngPeakTorqueRequired", 1.25},
                {"sngRatioTc", 2.5}});
        sized.push_back({mechanism, stepper, product, id});
    }

    // Each mechanism's row of the projects file by name, every column as text.
    std::map<QString, std::map<QString, QString>> MechanismRows()
    {
        std::map<QString, std::map<QString, QString>> rows;
        auto mech = dao::Database::Open(Mech(), dao::OpenMode::Shared, true);
        for (auto rs = mech->OpenRecordset("SELECT * FROM LeadScrews", dao::RecordsetType::Snapshot); !rs->Eof();
             rs->MoveNext())
            for (int i = 0; i < rs->FieldCount(); ++i)
                rows[rs->Get(QStringLiteral("MechName")).toString()][rs->FieldNames().at(i)] =
                    dao::IsNull(rs->Get(i)) ? QStringLiteral("<null>") : rs->Get(i).toString();
        return rows;
    }

    int SelectedBy(const QString &mechanism) { return MechanismRows()[mechanism]["SelectedSystem"].toInt(); }

    // The number the catalog in use holds the mechanism's product under; none when it holds none.
    std::optional<int> ProductHeldAt(const Sized &m)
    {
        if (m.deliveredAs)
            return NameAt(Systems(), m.stepper, *m.deliveredAs) == m.product ? m.deliveredAs : std::nullopt;
        QStringList ids; // the user's system, by its name: once
        auto db = dao::Database::Open(Systems(), dao::OpenMode::Shared, true);
        for (auto rs = db->OpenRecordset("SELECT SystemID FROM Systems WHERE SystemName = ?",
                                         dao::RecordsetType::Snapshot, {m.product});
             !rs->Eof(); rs->MoveNext())
            ids << rs->Get(0).toString();
        return ids.size() == 1 ? std::optional<int>(ids[0].toInt()) : std::nullopt;
    }

    // Runs the update on the catalog waiting and checks every mechanism against what it was sized with.
    void UpdateAndCheck()
    {
        const auto rowsBefore = MechanismRows();
        const QStringList otherTablesBefore = maintenancetest::WithoutTable(maintenancetest::Content(Mech(), false),
                                                                            "LeadScrews");
        std::map<QString, bool> heldBefore;
        for (const Sized &m : sized)
            heldBefore[m.mechanism] = NameAt(Systems(), m.stepper, SelectedBy(m.mechanism)).has_value();
        std::vector<texts::Notice> told;

        ASSERT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); }));

        ASSERT_EQ(told.size(), 1u) << "the update is told once";
        const QString text = told[0].text;
        const auto rowsAfter = MechanismRows();
        EXPECT_EQ(fixtures::LineChanges(otherTablesBefore, maintenancetest::WithoutTable(
                                                               maintenancetest::Content(Mech(), false), "LeadScrews")),
                  "")
            << "nothing else of the projects file changes";
        auto catalog = dao::Database::Open(Systems(), dao::OpenMode::Shared, true);
        for (const Sized &m : sized) {
            SCOPED_TRACE(m.mechanism.toStdString());
            const int before = rowsBefore.at(m.mechanism).at("SelectedSystem").toInt();
            const int now = rowsAfter.at(m.mechanism).at("SelectedSystem").toInt();
            for (const auto &[column, value] : rowsBefore.at(m.mechanism))
                if (column != "SelectedSystem") {
                    EXPECT_EQ(rowsAfter.at(m.mechanism).at(column), value) << column.toStdString();
                }
            const std::optional<QString> there = database::NameInCatalog(*catalog, now, m.stepper);
            const std::optional<int> held = ProductHeldAt(m);
            if (held) {
                EXPECT_EQ(now, *held) << "it selects its product where the catalog holds it";
                EXPECT_EQ(there, m.product);
            } else {
                EXPECT_EQ(there, std::nullopt) << "no other system under its number";
                EXPECT_EQ(database::DroppedSystemName(*catalog, now, m.stepper), m.product)
                    << "the catalog keeps the name of the product it no longer holds";
            }
            if (heldBefore[m.mechanism] && held && m.deliveredAs) {
                EXPECT_EQ(now, before) << "a product that stays keeps its number";
            }
            if (!heldBefore[m.mechanism] && !held && !database::NameInCatalog(*catalog, before, m.stepper)) {
                EXPECT_EQ(now, before) << "a number the catalog holds nothing under is kept";
            }
            const QString line = QStringLiteral("\"%1\" of project \"Line 1\" selects %2").arg(m.mechanism, m.product);
            EXPECT_EQ(maintenancetest::DroppedLines(text).contains(line),
                      !held && (heldBefore[m.mechanism] || now != before))
                << "told when its product is gone, and when it is moved off a number given to another system: "
                << text.toStdString();
            EXPECT_EQ(maintenancetest::ReturnedLines(text).contains(line),
                      m.deliveredAs && !heldBefore[m.mechanism] && held)
                << "told when its product is back: " << text.toStdString();
        }
        EXPECT_TRUE(text.contains(QStringLiteral("\n%1, selected by \"OWN1\" of project \"Line 1\"").arg(kOwn)))
            << text.toStdString();
    }

    std::unique_ptr<fixtures::ProgramFolder> folder;
    std::vector<Sized> sized;
};

// Each road a user meets with a product of each kind: every update on it holds the mechanisms as
// UpdateAndCheck says.
TEST_F(CatalogUpdateKinds, EachKindsSelectionKeepsItsProductThroughEveryRoad)
{
    const auto deliver = [this](Holds holds) { return [this, holds] { Deliver(holds); }; };
    const auto wayBack = [this] { PutBackTheKeptCatalog(); };
    // A mechanism of each kind sized with the other system the catalog in use holds under the product's number.
    const auto selectTheOthers = [this] {
        for (const Kind &kind : kKinds)
            Select(kind.mechanism + "-OTHER", kind.mechType, kind.stepper, kind.id, kind.other);
    };
    using Step = maintenancetest::RoadStep;
    const struct {
        const char *what;
        std::vector<Step> steps;
    } roads[] = {
        {"dropped, another system under its number, then delivered again",
         {{"dropped", deliver(Holds::Nothing)},
          {"another system", deliver(Holds::Other)},
          {"delivered again", deliver(Holds::Product)}}},
        {"another system under its number, selected too, then delivered again",
         {{"another system", deliver(Holds::Other), selectTheOthers}, {"delivered again", deliver(Holds::Product)}}},
        {"dropped, then delivered again",
         {{"dropped", deliver(Holds::Nothing)}, {"delivered again", deliver(Holds::Product)}}},
        {"dropped twice", {{"dropped", deliver(Holds::Nothing)}, {"dropped again", deliver(Holds::Nothing)}}},
        {"another system under its number, selected too, then the way back",
         {{"another system", deliver(Holds::Other), selectTheOthers}, {"the way back", wayBack}}},
        {"dropped, then the way back", {{"dropped", deliver(Holds::Nothing)}, {"the way back", wayBack}}},
        {"dropped, another system, then the way back twice",
         {{"dropped", deliver(Holds::Nothing)},
          {"another system", deliver(Holds::Other)},
          {"the way back to the catalog without it", wayBack},
          {"the way back to the catalog with the other system", wayBack}}},
        {"another system under its number, then the same catalog again",
         {{"another system", deliver(Holds::Other)}, {"the same catalog", deliver(Holds::Other)}}},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.what);
        SetUp();
        if (HasFatalFailure())
            return;
        maintenancetest::RoadWalk(road.steps, [this] { UpdateAndCheck(); });
        if (HasFatalFailure())
            return;
    }
}

// The named case, in words and in the language shown: a conveyor's step system dropped, then another step system
// under its number, then the step system delivered again.
TEST_F(CatalogUpdateKinds, AStepSystemGoneAndBackIsToldInTheLanguageShown)
{
    const struct {
        int offset;
        QString dropped;  // the heading of the mechanisms whose system is gone
        QString returned; // and of those whose system is back
        QString line;
    } languages[] = {
        {0,
         "The new catalog no longer holds the systems these mechanisms select. Each mechanism keeps its figures; size "
         "it again to choose another system:",
         "The new catalog holds again the systems these mechanisms select, which the catalog in use no longer held. "
         "Each mechanism selects its system again:",
         "\"CONV1\" of project \"Line 1\" selects SM17-1 / SD-24"},
        {20000,
         "Der neue Katalog enthält die Systeme nicht mehr, die für diese Mechaniken gewählt sind. Jede Mechanik behält "
         "ihre Werte; legen Sie sie erneut aus, um ein anderes System zu wählen:",
         "Der neue Katalog enthält wieder die Systeme, die für diese Mechaniken gewählt sind und die der bisherige "
         "Katalog nicht mehr enthielt. Für jede Mechanik ist ihr System wieder gewählt:",
         "für \"CONV1\" im Projekt \"Line 1\" ist SM17-1 / SD-24 gewählt"},
    };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.offset);
        SetUp();
        std::vector<QString> told;
        for (const Holds holds : {Holds::Nothing, Holds::Other, Holds::Product}) {
            Deliver(holds);
            Flags().LanguageOffset = language.offset;
            ASSERT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n.text); }));
            Flags().LanguageOffset = 0;
        }
        ASSERT_EQ(told.size(), 3u);
        EXPECT_TRUE(maintenancetest::ParagraphLines(told[0], language.dropped).contains(language.line))
            << told[0].toStdString();
        EXPECT_TRUE(maintenancetest::ParagraphLines(told[1], language.dropped).contains(language.line))
            << "moved off the number given to another system: " << told[1].toStdString();
        EXPECT_TRUE(maintenancetest::ParagraphLines(told[2], language.returned).contains(language.line))
            << told[2].toStdString();
        EXPECT_EQ(SelectedBy("CONV1"), 2001);
    }
}

// A project imported twice: two projects bear its name, and the box tells their mechanisms apart, in the
// language shown, as the tree lists the projects; a project of a name of its own is named as ever.
TEST_F(CatalogUpdateKinds, MechanismsOfProjectsOfOneNameAreToldApart)
{
    const struct {
        int offset;
        QStringList lines;
    } languages[] = {
        {0,
         {"\"CONV1\" of project \"Line 1\" (1 of 2 projects of that name) selects SM17-1 / SD-24",
          "\"CONV1\" of project \"Line 1\" (2 of 2 projects of that name) selects SM17-1 / SD-24",
          "\"CONV1\" of project \"Line 2\" selects SM17-1 / SD-24"}},
        {20000,
         {"für \"CONV1\" im Projekt \"Line 1\" (1 von 2 Projekten dieses Namens) ist SM17-1 / SD-24 gewählt",
          "für \"CONV1\" im Projekt \"Line 1\" (2 von 2 Projekten dieses Namens) ist SM17-1 / SD-24 gewählt",
          "für \"CONV1\" im Projekt \"Line 2\" ist SM17-1 / SD-24 gewählt"}},
    };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.offset);
        SetUp();
        {
            auto mech = dao::Database::Open(Mech());
            AddRow(*mech, "Projects", {{"ProjectID", 2}, {"PROJECTNAME", "Line 1 "}});
            AddRow(*mech, "Projects", {{"ProjectID", 3}, {"PROJECTNAME", "Line 2"}});
            for (const int project : {2, 3})
                AddRow(*mech, "LeadScrews",
                       {{"ProjectID", project},
                        {"MechName", "CONV1"},
                        {"MechType", "Conveyor"},
                        {"SelectedSystem", 2001},
                        {"SavedSystemIsStepper", true}});
        }
        Deliver(Holds::Nothing);
        QString told;
        Flags().LanguageOffset = language.offset;
        ASSERT_TRUE(database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told += n.text; }));
        Flags().LanguageOffset = 0;
        for (const QString &line : language.lines)
            EXPECT_TRUE(told.contains(line)) << line.toStdString() << "\n" << told.toStdString();
    }
}

// The program killed at any file step of an update or a way back that moves a step selection off the number its
// product comes back under while another mechanism follows that product back onto it, the delivered file left
// waiting or removed before the next start: started again, the projects file is exactly as before the update
// while the new catalog has not taken the catalog's place, and exactly as the whole update leaves it once it has.
TEST_F(CatalogUpdateKinds, AKillAtAnyStepOfAnUpdateMovingStepSelectionsBothWaysIsUndoneOrDoneExactly)
{
    const struct {
        const char *what;
        std::vector<Holds> before;
        bool wayBack;
    } roads[] = {
        {"dropped, another system selected too, then delivered again", {Holds::Nothing, Holds::Other}, false},
        {"another system selected too, then the way back", {Holds::Other}, true},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.what);
        SetUp();
        for (const Holds holds : road.before) {
            Deliver(holds);
            ASSERT_TRUE(database::DatabaseUpgradeCheck([](const texts::Notice &) {}));
        }
        Select("CONV2", "Conveyor", true, 2001, "SM99-OTHER / SD-99");
        if (road.wayBack)
            PutBackTheKeptCatalog();
        else
            Deliver(Holds::Product);
        // The folder as the update finds it, restored before each run.
        const QTemporaryDir start;
        for (const QString &file : maintenancetest::FolderFiles(folder->Path()))
            ASSERT_TRUE(QFile::copy(folder->File(file), start.filePath(file)));
        const auto restore = [&] {
            for (const QString &file : maintenancetest::FolderFiles(folder->Path()))
                QFile::remove(folder->File(file));
            for (const QString &file : maintenancetest::FolderFiles(start.path()))
                QFile::copy(start.filePath(file), folder->File(file));
        };
        const QStringList projectsBefore = maintenancetest::Content(Mech(), false);
        const QStringList catalogBefore = maintenancetest::CatalogRows(Systems());
        ASSERT_TRUE(database::DatabaseUpgradeCheck([](const texts::Notice &) {}));
        const QStringList projectsUpdated = maintenancetest::Content(Mech(), false);
        ASSERT_EQ(SelectedBy("CONV1"), 2001) << "the road moves both ways";
        ASSERT_NE(SelectedBy("CONV2"), 2001);

        bool finished = false;
        for (int killAt = 1; !finished; ++killAt) {
            for (const bool removed : {false, true}) {
                SCOPED_TRACE(QStringLiteral("killed at file step %1%2")
                                 .arg(killAt)
                                 .arg(removed ? ", newsystems.mdb removed" : "")
                                 .toStdString());
                restore();
                finished = !maintenancetest::UpdateKilledAt(killAt);
                if (finished)
                    break;
                if (removed)
                    QFile::remove(NewSystems());

                ASSERT_TRUE(database::DatabaseUpgradeCheck([](const texts::Notice &) {}));

                const bool updated = maintenancetest::CatalogRows(Systems()) != catalogBefore;
                EXPECT_EQ(fixtures::LineChanges(updated ? projectsUpdated : projectsBefore,
                                                maintenancetest::Content(Mech(), false)),
                          "");
            }
        }
    }
}

} // namespace catalog_update_kinds
