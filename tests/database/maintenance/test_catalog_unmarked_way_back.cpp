// The way back to a catalog kept by an earlier version, which wrote no marks of whose rows are the user's: its
// rows equal in everything to one of the user's systems are the user's, and come over once; any other row of it
// stays as delivered.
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

#include <functional>
#include <memory>

namespace unmarked_way_back {

using fixtures::AddRow;

const QString kVendorAtTheOldId = QStringLiteral("VX-05 / VD-G2");

// One of the user's systems as the browser makes it: its placeholder motor and drive, and its curves.
void AddUsersSystem(dao::Database &db, int id, int type, const QString &name, int motor, int amp, double jm)
{
    AddRow(db, "Motors", {{"lngMotorID", motor}, {"strMName", "Motor For " + name}, {"sngJm", jm}});
    AddRow(db, "Amps", {{"lngAmpID", amp}, {"strAmpName", "Custom"}});
    AddRow(db, "Systems",
           {{"SystemID", id}, {"SystemName", name}, {"SystemTypeID", type}, {"MotorID", motor}, {"AmpID", amp}});
    fixtures::AddCurvePoints(db, "PeakCurves", id, 3, 7.5);
    fixtures::AddCurvePoints(db, "ContinuousCurves", id, 2, 2.5);
    fixtures::AddCurvePoints(db, "AltTempCurves", id, 2, 2.25, {{"AltTemp", 80}});
}

QStringList Values(const QString &path, const QString &sql, const QVariantList &params = {})
{
    auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
    QStringList out;
    for (auto rs = db->OpenRecordset(sql, dao::RecordsetType::Snapshot, params); !rs->Eof(); rs->MoveNext()) {
        QStringList row;
        for (int i = 0; i < rs->FieldCount(); ++i)
            row << rs->Get(i).toString();
        out << row.join(QLatin1Char('/'));
    }
    return out;
}

// What an earlier version left: it carried MyServo A (501 -> 701) and MyServo B (502 -> 702) into the vendor's
// catalog, which delivered VX-05 at 501, and kept the catalog before as "oldsystems.mdb"; neither file carries a
// mark. Mechanisms select each of the four systems.
class UnmarkedWayBack : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.reset();
        folder = std::make_unique<fixtures::ProgramFolder>(fixtures::FolderOptions{.open = false});
        for (const QString &file : {Systems(), Old()}) {
            QFile::remove(file);
            maintenancetest::SchemaScript(maintenancetest::SchemaFile("systems.sql")).Build(file);
            auto db = dao::Database::Open(file);
            AddRow(*db, "Motors", {{"lngMotorID", 5}, {"strMName", "VX-04-1-H"}});
            AddRow(*db, "Amps", {{"lngAmpID", 4}, {"strAmpName", "VD-G1"}});
            AddRow(*db, "Systems",
                   {{"SystemID", 100},
                    {"SystemName", "VX-04-1-H / VD-G1"},
                    {"SystemTypeID", 12},
                    {"MotorID", 5},
                    {"AmpID", 4}});
            fixtures::AddCurvePoints(*db, "PeakCurves", 100, 2, 3.0);
        }
        auto old = dao::Database::Open(Old());
        AddUsersSystem(*old, 501, 34, "MyServo A", 7, 9, 0.5);
        AddUsersSystem(*old, 502, 35, "MyServo B", 8, 10, 0.7);
        auto current = dao::Database::Open(Systems());
        AddRow(*current, "Motors", {{"lngMotorID", 7}, {"strMName", "VX-05"}});
        AddRow(*current, "Amps", {{"lngAmpID", 9}, {"strAmpName", "VD-G2"}});
        AddRow(
            *current, "Systems",
            {{"SystemID", 501}, {"SystemName", kVendorAtTheOldId}, {"SystemTypeID", 12}, {"MotorID", 7}, {"AmpID", 9}});
        fixtures::AddCurvePoints(*current, "PeakCurves", 501, 3, 9.0);
        AddUsersSystem(*current, 701, 34, "MyServo A", 702, 703, 0.5);
        AddUsersSystem(*current, 702, 35, "MyServo B", 704, 705, 0.7);
        auto mech = dao::Database::Open(Mech());
        for (const auto &[name, system] :
             {std::pair{"X axis", 701}, std::pair{"W axis", 501}, std::pair{"Z axis", 702}, std::pair{"Y axis", 100}})
            AddRow(*mech, "LeadScrews", {{"MechName", name}, {"SelectedSystem", system}});
    }

    QString Systems() const { return folder->File("systems.mdb"); }
    QString Old() const { return folder->File("oldsystems.mdb"); }
    QString NewSystems() const { return folder->File("newsystems.mdb"); }
    QString Mech() const { return folder->File("mech.mdb"); }

    // The selections by the names of the systems they select, or "gone: <the name the catalog keeps>".
    QStringList Selected()
    {
        QStringList selected;
        auto catalog = dao::Database::Open(Systems(), dao::OpenMode::Shared, true);
        for (const QString &row : Values(Mech(), "SELECT MechName, SelectedSystem FROM LeadScrews ORDER BY MechID")) {
            const int id = row.section('/', 1).toInt();
            const QString name = Values(Systems(), "SELECT SystemName FROM Systems WHERE SystemID = ?", {id}).value(0);
            selected << row.section('/', 0, 0) + ": " +
                            (name.isEmpty() ? "gone: " + database::DroppedSystemName(*catalog, id, false).value_or("")
                                            : name);
        }
        return selected;
    }

    std::unique_ptr<fixtures::ProgramFolder> folder;
};

TEST_F(UnmarkedWayBack, RowsEqualToTheUsersSystemsAreTheirsAndComeOverOnce)
{
    const struct {
        const char *what;
        std::function<void(dao::Database &old)> change; // made to the kept file before it is put back
        QStringList users;                              // the names of the file's rows taken for the user's
        int languageOffset = 0;                         // the language the update speaks
    } cases[] = {
        {"the file as the earlier version kept it", {}, {"MyServo A", "MyServo B"}},
        {"MyServo A's peak curve edited since",
         [](dao::Database &old) {
             old.Execute("UPDATE PeakCurves SET sngTorque = 7.0 WHERE SystemID = 501 AND sngSpeed = 500");
         },
         {"MyServo B"}},
        {"MyServo A's motor edited since",
         [](dao::Database &old) { old.Execute("UPDATE Motors SET sngJm = 0.25 WHERE lngMotorID = 7"); },
         {"MyServo B"}},
        {"a curve point more in the file",
         [](dao::Database &old) { fixtures::AddCurvePoints(old, "ContinuousCurves", 502, 1, 0.5); },
         {"MyServo A"}},
        {"a vendor's system of a custom type under the name of the user's, of its own make",
         [](dao::Database &old) {
             old.Execute("UPDATE Motors SET strMName = 'VM-34' WHERE lngMotorID = 8");
             old.Execute("UPDATE Amps SET strAmpName = 'VD-34' WHERE lngAmpID = 10");
         },
         {"MyServo A"}},
        {"MyServo A's peak curve edited since, told in German",
         [](dao::Database &old) {
             old.Execute("UPDATE PeakCurves SET sngTorque = 7.0 WHERE SystemID = 501 AND sngSpeed = 500");
         },
         {"MyServo B"},
         20000},
    };
    // What the update says, in English and German.
    const struct {
        QString unknown;      // the heading of the rows it cannot tell from a vendor's
        QString selectedByW;  // "MyServo A" selected by "W axis"
        QString selectedNone; // "MyServo B" selected by no mechanism
        QString wSelectsGone; // "W axis" selects the vendor's system gone
    } says[] = {{"\n\nThe new catalog brings these systems of the custom types.",
                 "\nMyServo A, selected by \"W axis\" (no project)", "\nMyServo B, selected by no mechanism",
                 "\"W axis\" (no project) selects " + kVendorAtTheOldId},
                {"\n\nDer neue Katalog bringt diese Systeme der eigenen Typen mit.",
                 "\nMyServo A, gewählt für \"W axis\" (kein Projekt)", "\nMyServo B, für keine Mechanik gewählt",
                 "für \"W axis\" (kein Projekt) ist " + kVendorAtTheOldId + " gewählt"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.change)
            c.change(*dao::Database::Open(Old()));
        ASSERT_TRUE(QFile::copy(Old(), NewSystems()));
        // The file's rows but those of the user's systems (by their names), which the update takes out.
        const QTemporaryDir elsewhere;
        const QString kept = elsewhere.filePath("kept.mdb");
        ASSERT_TRUE(QFile::copy(NewSystems(), kept));
        const QString users = QStringLiteral("(SELECT SystemID FROM Systems WHERE SystemName IN ('%1'))")
                                  .arg(c.users.join(QStringLiteral("', '")));
        file_ways::RunScript(kept, QStringLiteral("DELETE FROM PeakCurves WHERE SystemID IN %1;"
                                                  "DELETE FROM ContinuousCurves WHERE SystemID IN %1;"
                                                  "DELETE FROM AltTempCurves WHERE SystemID IN %1;"
                                                  "DELETE FROM Motors WHERE lngMotorID IN (SELECT MotorID FROM Systems "
                                                  "WHERE SystemID IN %1);"
                                                  "DELETE FROM Amps WHERE lngAmpID IN (SELECT AmpID FROM Systems "
                                                  "WHERE SystemID IN %1);"
                                                  "DELETE FROM Systems WHERE SystemID IN %1;")
                                       .arg(users)
                                       .toUtf8());
        const QStringList delivered = maintenancetest::CatalogRows(kept);
        const QStringList usersBefore = Values(Systems(), "SELECT * FROM Systems WHERE SystemID > 700");
        std::vector<texts::Notice> told;

        Flags().LanguageOffset = c.languageOffset;
        const bool updated = database::DatabaseUpgradeCheck([&](const texts::Notice &n) { told.push_back(n); });
        Flags().LanguageOffset = 0;
        ASSERT_TRUE(updated);
        const auto &say = says[c.languageOffset ? 1 : 0];

        // A row of the file that stays takes a fresh id where a mechanism selected the vendor's system under its
        // own: else it stays as the file holds it.
        const bool aTakenOut = c.users.contains("MyServo A");
        const QString freshA = Values(Systems(),
                                      "SELECT SystemID FROM Systems WHERE SystemName = 'MyServo A' AND SystemID <> 701")
                                   .value(0);
        EXPECT_EQ(freshA.isEmpty(), aTakenOut);
        QStringList after;
        for (const QString &row : maintenancetest::CatalogRows(Systems()))
            after << (freshA.isEmpty() ? row : QString(row).replace("row int:" + freshA + "|", "row int:501|"));
        for (const QString &line : QString::fromStdString(fixtures::LineChanges(delivered, after)).split('\n'))
            EXPECT_FALSE(line.startsWith("- ")) << "a delivered row lost or changed: " << line.toStdString();
        EXPECT_EQ(Values(Systems(), "SELECT * FROM Systems WHERE SystemID IN (701, 702)"), usersBefore)
            << "the user's systems as they were, under their ids";
        for (const QString &name : {QStringLiteral("MyServo A"), QStringLiteral("MyServo B")})
            EXPECT_EQ(Values(Systems(), "SELECT count(*) FROM Systems WHERE SystemName = ?", {name}).value(0),
                      c.users.contains(name) ? "1" : "2")
                << name.toStdString();
        // A mechanism that selected the vendor's system under an id of the file's rows of the user's is told
        // that it is gone, never silently given the user's system, whether the row is taken out or stays.
        EXPECT_EQ(Selected(), QStringList({"X axis: MyServo A", "W axis: gone: " + kVendorAtTheOldId,
                                           "Z axis: MyServo B", "Y axis: VX-04-1-H / VD-G1"}));
        ASSERT_EQ(told.size(), 1u);
        const QString text = told[0].text;
        EXPECT_TRUE(text.contains(say.wSelectsGone)) << text.toStdString();
        // A row the file holds twice beside the user's system is named, with what selects it now.
        EXPECT_EQ(text.contains(say.unknown), c.users.size() < 2) << text.toStdString();
        EXPECT_FALSE(text.contains(say.selectedByW)) << text.toStdString();
        EXPECT_EQ(text.contains(say.selectedNone), !c.users.contains("MyServo B")) << text.toStdString();
    }
}

} // namespace unmarked_way_back
