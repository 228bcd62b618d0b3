// Catalog lookups on the shared recordsets: the kind tests and the four finders of the current system,
// the system name by identifier, profile existence and the six-step constants.
#include "foundation/state/AppState.h"
#include "platform/dao/Value.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "catalog_lookups/CatalogLookups.h"
#include "catalog_lookups/SystemPresence.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kDatabaseError = QStringLiteral("Database error");

// Fills the program folder's databases with a small catalog in which each system stands for one
// situation: complete, with dangling product ids, with an unknown type, or without product ids.
// The lookups run against the shared recordsets, and the tests then check both the answer and the
// row a recordset was left on.
class LookupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::SharedDatabases &d = Databases();
        auto add = [&](const char *table, const QVariantMap &values) {
            fixtures::AddRow(*d.dbSystems, QString::fromLatin1(table), values);
        };
        // Type 1 sets none of the three kind flags, and types 2 to 4 set one each, so a kind test
        // that reads the wrong flag gives a wrong answer.
        add("SystemTypes", {{"SystemTypeID", 1}, {"SystemType", "Servo"}});
        add("SystemTypes", {{"SystemTypeID", 2}, {"SystemType", "Rodless"}, {"logRodlessSystem", true}});
        add("SystemTypes", {{"SystemTypeID", 3}, {"SystemType", "Slide"}, {"logSlideSystem", true}});
        add("SystemTypes", {{"SystemTypeID", 4}, {"SystemType", "Cylinder"}, {"logActuatorSystem", true}});
        // Two motors, and below two drives and two slides: with a single row, finding the right
        // product could not be told from falling back to the first.
        for (int id : {7, 8})
            add("Motors", {{"lngMotorID", id}, {"strMName", QStringLiteral("M%1").arg(id)}});
        for (int id : {3, 4})
            add("Amps", {{"lngAmpID", id}, {"strAmpName", QStringLiteral("A%1").arg(id)}});
        add("StepMotors", {{"lngMotorID", 70}, {"strMName", "SM70"}});
        add("StepAmps", {{"lngAmpID", 30}, {"strAmpName", "SA30"}});
        add("Slides", {{"lngSlideID", 5}, {"strModelNumber", "SL5"}});
        add("Slides", {{"lngSlideID", 6}, {"strModelNumber", "SL6"}});
        add("Actuators", {{"lngActuatorID", 9}, {"strModelNumber", "EC9"}});
        // Motor 8 and drive 4 are the second rows of their tables, so a lookup that stops at the
        // first row lands on 7 or 3 and is noticed.
        fixtures::AddSystem(100, "Servo 100", 1, {{"MotorID", 8}, {"AmpID", 4}});
        fixtures::AddSystem(101, "Rodless 101", 2, {{"MotorID", 7}, {"AmpID", 3}, {"lngSlideID", 6}});
        // The type exists, but none of the four product ids has a row. This is the system that
        // leads the finders to their "not found" and "missing" messages.
        fixtures::AddSystem(102, "Broken 102", 1,
                            {{"MotorID", 99}, {"AmpID", 99}, {"lngSlideID", 99}, {"lngActuatorID", 99}});
        // Type 42 has no row in SystemTypes, and the slide id -1 means no slide: SlideFind answers
        // no for it without a message, unlike for the dangling id 99.
        fixtures::AddSystem(103, "No type 103", 42, {{"MotorID", 7}, {"AmpID", 3}, {"lngSlideID", -1}});
        // No product ids are given, so the finders meet empty fields: SlideFind answers no
        // quietly, while AmpFind ends in an error report.
        fixtures::AddSystem(104, "Null ids 104", 4, {});
        // Shares identifier 100 with a servo system on purpose. The finders' first argument alone
        // decides which table is read, so the step cases must land on motor 70 and drive 30
        // instead of 8 and 4.
        add("StepSystems", {{"SystemID", 100}, {"SystemName", "Step 100"}, {"MotorID", 70}, {"AmpID", 30}});
    }

    // The program-wide current system on another system than the one a lookup is given: a lookup that
    // read it would answer for the decoy.
    LookupsTest()
    {
        Current().CurrentSystemID = kDecoy;
        Current().CurrentSystemName = QStringLiteral("Servo 100");
    }
    // An existing system with a complete row, so a lookup that wrongly used the current system
    // would find something and answer, not fail by chance.
    static constexpr std::int32_t kDecoy = 100;

    // The value of a field of the recordset's current row, "<none>" without one.
    static QString At(dao::Recordset &rs, const char *field)
    {
        // There is no current row to read a field from in these positions, so the helper returns a
        // marker that a comparison can show instead of raising an error.
        if (rs.Bof() || rs.Eof())
            return QStringLiteral("<none>");
        return dao::ToText(rs.Get(QString::fromLatin1(field)));
    }

    // Declared first, so it is built before the dialogs and before the constructor body, and is
    // destroyed last.
    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
};

TEST_F(LookupsTest, WithoutASystemOnlyTheDriveAndMotorFindersAnswerYesAndNothingMoves)
{
    database::SharedDatabases &d = Databases();
    // Both recordsets are put on their second row. Had a finder moved to the first row or to
    // another system's product, the checks at the end would read something other than 4 and 8.
    d.tblAmps->Seek("=", {4});
    d.tblMotors->Seek("=", {8});
    Current().CurrentSystemID = 101; // a rodless system current elsewhere: no lookup given none takes it
    const std::pair<const char *, std::function<bool(std::int32_t)>> calls[] = {
        {"IsSlideSystem", catalog_lookups::IsSlideSystem},
        {"IsRodlessSystem", catalog_lookups::IsRodlessSystem},
        {"IsActuatorSystem", catalog_lookups::IsActuatorSystem},
        {"SlideFind", [](std::int32_t s) { return catalog_lookups::SlideFind(s, texts::ShowNotice); }},
        {"ActuatorFind", [](std::int32_t s) { return catalog_lookups::ActuatorFind(s, texts::ShowNotice); }}};
    // Zero and negative identifiers both count as no system given.
    for (const std::int32_t none : {0, -1})
        for (const auto &[name, call] : calls)
            EXPECT_FALSE(call(none)) << name;
    // The drive and motor finders answer yes here although they looked nothing up, so a caller
    // cannot take yes as proof that the recordset stands on the system's product.
    EXPECT_TRUE(catalog_lookups::AmpFind(false, 0, texts::ShowNotice));
    EXPECT_TRUE(catalog_lookups::MotorFind(false, 0, texts::ShowNotice));
    EXPECT_EQ(At(*d.tblAmps, "lngAmpID"), "4");
    EXPECT_EQ(At(*d.tblMotors, "lngMotorID"), "8");
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(LookupsTest, KindTestsReadTheFlagsOfTheSystemsType)
{
    EXPECT_TRUE(catalog_lookups::IsRodlessSystem(101));
    EXPECT_FALSE(catalog_lookups::IsSlideSystem(101));
    EXPECT_FALSE(catalog_lookups::IsActuatorSystem(101));
    // The kind tests have a side effect: they leave the shared recordsets on the system and on its
    // type row.
    EXPECT_EQ(At(*Databases().tblSystemTypes, "SystemTypeID"), "2");
    EXPECT_EQ(At(*Databases().tblSystems, "SystemID"), "101");
    Current().CurrentSystemID = 101;                     // the rodless system current elsewhere
    EXPECT_FALSE(catalog_lookups::IsRodlessSystem(103)); // its type row is missing
    // The decoy's type 1 exists but has no flag set, so this is a plain no, unlike the missing
    // type above and the missing system below.
    EXPECT_FALSE(catalog_lookups::IsRodlessSystem(kDecoy));
    EXPECT_FALSE(catalog_lookups::IsSlideSystem(555)); // no such system
}

TEST_F(LookupsTest, FindersPositionTheProductOrTellWhatIsMissing)
{
    database::SharedDatabases &d = Databases();
    // One finder call with what it should answer, say and leave behind. The message and the answer
    // are separate, because a finder can report a missing row and still answer yes, or answer no
    // without a word.
    struct Case {
        const char *name;
        std::int32_t system;
        std::function<bool(std::int32_t)> call;
        bool answer;
        QString message; // empty: no message box
        dao::Recordset *products;
        QString keyField;
        QString productKey; // the row the product recordset stands on afterwards
    };
    // The drive and motor finders fall back to the first row and answer yes when the product row
    // is missing, so system 102 ends on drive 3 and motor 7. The slide and actuator finders answer
    // no in the same situation, though their recordsets also stand on the first row, 5 and 9. Of
    // the two lookups on the vanished system 555, only the drive finder tells the user.
    const Case cases[] = {
        {"drive found",
         100,
         [](std::int32_t s) { return catalog_lookups::AmpFind(false, s, texts::ShowNotice); },
         true,
         {},
         d.tblAmps.get(),
         "lngAmpID",
         "4"},
        {"drive row missing", 102, [](std::int32_t s) { return catalog_lookups::AmpFind(false, s, texts::ShowNotice); },
         true, "Amp specs not found.  Displaying first amp.", d.tblAmps.get(), "lngAmpID", "3"},
        {"motor row missing", 102,
         [](std::int32_t s) { return catalog_lookups::MotorFind(false, s, texts::ShowNotice); }, true,
         "Motor specs not found.  Displaying first motor.", d.tblMotors.get(), "lngMotorID", "7"},
        {"step motor",
         100,
         [](std::int32_t s) { return catalog_lookups::MotorFind(true, s, texts::ShowNotice); },
         true,
         {},
         d.tblStepMotors.get(),
         "lngMotorID",
         "70"},
        {"step drive",
         100,
         [](std::int32_t s) { return catalog_lookups::AmpFind(true, s, texts::ShowNotice); },
         true,
         {},
         d.tblStepAmps.get(),
         "lngAmpID",
         "30"},
        {"slide found",
         101,
         [](std::int32_t s) { return catalog_lookups::SlideFind(s, texts::ShowNotice); },
         true,
         {},
         d.tblSlides.get(),
         "lngSlideID",
         "6"},
        {"slide row missing", 102, [](std::int32_t s) { return catalog_lookups::SlideFind(s, texts::ShowNotice); },
         false, "Slide record for selected system is missing.", d.tblSlides.get(), "lngSlideID", "5"},
        {"actuator row missing", 102,
         [](std::int32_t s) { return catalog_lookups::ActuatorFind(s, texts::ShowNotice); }, false,
         "Actuator record for selected system is missing.", d.tblActuators.get(), "lngActuatorID", "9"},
        {"slide -1",
         103,
         [](std::int32_t s) { return catalog_lookups::SlideFind(s, texts::ShowNotice); },
         false,
         {},
         nullptr,
         {},
         {}},
        {"slide Null",
         104,
         [](std::int32_t s) { return catalog_lookups::SlideFind(s, texts::ShowNotice); },
         false,
         {},
         nullptr,
         {},
         {}},
        {"drive of a gone system",
         555,
         [](std::int32_t s) { return catalog_lookups::AmpFind(false, s, texts::ShowNotice); },
         false,
         "This system is gone from database.",
         nullptr,
         {},
         {}},
        {"motor of a gone system",
         555,
         [](std::int32_t s) { return catalog_lookups::MotorFind(false, s, texts::ShowNotice); },
         false,
         {},
         nullptr,
         {},
         {}},
        {"step motor of a system only in Systems",
         101,
         [](std::int32_t s) { return catalog_lookups::MotorFind(true, s, texts::ShowNotice); },
         false,
         {},
         nullptr,
         {},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The answer has to be queued before the call, since the box is opened and answered inside
        // it.
        if (!c.message.isEmpty())
            dialogs.QueueAnswer(ui::Answer::OK);
        // The list of shown dialogs grows over the whole loop, so each case compares with the
        // count it started from.
        const std::size_t shownBefore = dialogs.Shown().size();
        EXPECT_EQ(c.call(c.system), c.answer);
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialogs.Shown().size(), shownBefore);
        } else {
            // Fatal on purpose: the two lines below read the last dialog, which must be the one
            // this case brought up.
            ASSERT_EQ(dialogs.Shown().size(), shownBefore + 1);
            EXPECT_EQ(dialogs.Shown().back().text, c.message);
            EXPECT_EQ(dialogs.Shown().back().title, kDatabaseError);
        }
        // Cases without a product recordset make no claim about where the shared recordsets stand
        // afterwards.
        if (c.products) {
            EXPECT_EQ(At(*c.products, c.keyField.toLatin1().constData()), c.productKey);
        }
    }
}

// System 104 exists but its AmpID is empty. That is neither a missing system nor a dangling id: it
// ends in an error report, and the finder answers no and does not fall back to the first drive.
TEST_F(LookupsTest, AnEmptyDriveIdentifierIsReportedAndAnswersNo)
{
    std::vector<error_dialog::ReportedError> reports;
    // Registered before the call, because the report is raised while AmpFind runs and is collected
    // in reports.
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(catalog_lookups::AmpFind(false, 104, texts::ShowNotice));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "AmpFind");
    EXPECT_EQ(reports[0].number, 94);
}

TEST_F(LookupsTest, SystemNameFromIdPutsTheSystemsRecordsetBack)
{
    dao::Recordset &systems = *Databases().tblSystems;
    // Stands on a different system than the one asked for, so the check below shows whether the
    // position was put back.
    systems.Seek("=", {101});
    EXPECT_EQ(catalog_lookups::SystemNameFromID(100), "Servo 100");
    EXPECT_EQ(At(systems, "SystemID"), "101");
    // An unknown identifier gives an empty name, and the position is put back in this case too.
    EXPECT_EQ(catalog_lookups::SystemNameFromID(999), "");
    EXPECT_EQ(At(systems, "SystemID"), "101");
    // The index is part of the state to keep: a later Seek by another caller searches on whichever
    // index is current.
    EXPECT_EQ(systems.Index(), "Primary");

    // After a failed seek there is no row to go back to: the recordset stays where its own seek left it.
    systems.Seek("=", {998});
    EXPECT_EQ(catalog_lookups::SystemNameFromID(103), "No type 103");
    EXPECT_EQ(At(systems, "SystemID"), "103");
}

// The position is part of the result: after a yes, callers can read the profile's fields from
// tblProfiles without seeking again.
TEST_F(LookupsTest, ProfileExistsLeavesTheProfilesRecordsetOnTheRow)
{
    fixtures::AddRow(*Databases().dbMech, "Profiles", {{"MechID", 12}, {"ProfileType", "Triangle"}});
    EXPECT_TRUE(catalog_lookups::ProfileExists(12));
    EXPECT_EQ(At(*Databases().tblProfiles, "ProfileType"), "Triangle");
    EXPECT_FALSE(catalog_lookups::ProfileExists(13));
}

TEST_F(LookupsTest, SixStepDataExistsWhenAnyConstantIsNonZero)
{
    struct Case {
        QVariantMap fields;
        bool given;
    };
    // Fields left out and fields that are all zero both count as no data. One value is enough for
    // a yes, and the -1.0 case shows that the test is for non-zero, not for positive.
    const Case cases[] = {
        {{}, false},
        {{{"sngKb6Step", 0},
          {"sngKt6Step", 0},
          {"sngIp6Step", 0},
          {"sngIc6Step", 0},
          {"sngTp6Step", 0},
          {"sngTc6Step", 0}},
         false},
        {{{"sngTc6Step", 0.5}}, true},
        {{{"sngKb6Step", -1.0}}, true},
    };
    // The identifiers start at 501, clear of motors 7 and 8 from the fixture.
    int id = 500;
    for (const Case &c : cases) {
        QVariantMap row = c.fields;
        row.insert("lngMotorID", ++id);
        fixtures::AddRow(*Databases().dbSystems, "Motors", row);
        // SixStepDataExists takes no argument and reads the current row of tblMotors, so the
        // recordset must stand on the new motor before the call.
        Databases().tblMotors->Seek("=", {id});
        EXPECT_EQ(catalog_lookups::SixStepDataExists(), c.given) << id;
    }
}

} // namespace

namespace {

// The systems a list names that the catalog no longer holds are named as the catalog writes them, the tenth
// and those past it as well, whatever marks a name holds.
TEST(ListedSystemsLeftOut, NamesEachSystemAsWritten)
{
    // Twelve names against a limit of ten: S11 and S12 are left unnamed.
    QStringList names;
    for (int i = 1; i <= 12; ++i)
        names << QStringLiteral("S%1").arg(i);
    // The first and the tenth name hold QString place markers. If the text were built with chained
    // arg() calls, a later call would fill the %1 inside a name already inserted, and the name
    // would no longer appear as written.
    names[0] = QStringLiteral("Axis %1 %2");
    names[9] = QStringLiteral("Tenth 100% %1");
    const QString text = catalog_lookups::ListedSystemsLeftOut(names).text;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(text.contains(names[i])) << names[i].toStdString() << " in " << text.toStdString();
    // 12 names less the 10 shown leaves 2; the spaces around the digit keep it from matching
    // inside S2.
    EXPECT_TRUE(text.contains(QStringLiteral(" 2 "))) << "the two left unnamed are counted: " << text.toStdString();
    EXPECT_FALSE(text.contains(names[10])) << text.toStdString();
}

} // namespace
