// The catalog lists of the curve builder, the export and the pickers: language pieces of names, the types
// of each family and generating kind, systems by name, matching plain systems, export file names.
#include "database/Databases.h"
#include "curves/logic/CatalogLists.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

namespace {

using curves::ListEntry;

// A name can hold one piece for each language, each opened by its offset in parentheses. An asked
// offset that does not occur gives the whole name back, markers included.
TEST(LanguagePiece, ThePieceOfTheLanguageUpToTheNextParenthesis)
{
    struct Case {
        const char *name;
        std::int32_t offset;
        const char *piece;
    };
    // With offset 0 the fourth name gives "B"'s neighbour no special treatment:
    // "A(20000)B(10000)C" has no "(0)", so the text before the first marker is not taken as a
    // default and the full string returns. In the last row the "(" of "(x)" ends the piece
    // although it is no language marker, and the blank before it stays.
    const Case cases[] = {
        {"(0)Cyl(20000)Zyl", 0, "Cyl"},
        {"(0)Cyl(20000)Zyl", 20000, "Zyl"},
        {"Plain name", 20000, "Plain name"},
        {"A(20000)B(10000)C", 20000, "B"},
        {"A(20000)B(10000)C", 0, "A(20000)B(10000)C"},
        {"(20000)B (x) C", 20000, "B "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(curves::LanguagePiece(c.name, c.offset), c.piece) << c.name << " " << c.offset;
}

TEST(ExportFileName, BlanksBecomeUnderscoresAndSlashesGo)
{
    // The slash inside the name is dropped without a substitute, so "B/C" becomes "BC" and cannot
    // open a subfolder. The slashes of the program folder passed in front are kept.
    EXPECT_EQ(curves::ExportFileName("/prog/", "A B/C"), "/prog/Curves/A_BC.bmp");
}

class CatalogListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A flag left out of the map is not written to the row, which is how type 6 and several
        // others get Null flags. The display orders differ from the order of insertion, so a list
        // that was not sorted would fail.
        const auto type = [](int id, const char *name, int order, const QVariantMap &flags) {
            QVariantMap row = flags;
            row.insert("SystemTypeID", id);
            row.insert("SystemType", name);
            row.insert("DisplayOrder", order);
            fixtures::AddRow(*Databases().dbSystems, "SystemTypes", row);
        };
        type(1, "(0)Servo(20000)Servo DE", 20,
             {{"logActuatorSystem", false}, {"logSlideSystem", false}, {"logRodlessSystem", false}});
        type(6, "Flags not set", 60, {});
        type(2, "Cylinder", 10, {{"logActuatorSystem", true}});
        type(3, "Slide", 30, {{"logSlideSystem", true}, {"logRodlessSystem", false}});
        // Two flags are set, so this type has to appear in the actuator list and in the slide
        // list.
        type(4, "Both", 40, {{"logActuatorSystem", true}, {"logSlideSystem", true}});
        type(5, "Rodless", 50, {{"logRodlessSystem", true}, {"logActuatorSystem", false}, {"logSlideSystem", false}});
        // Step types come from a table of their own. The higher ID has the lower display order, so
        // sorting by ID would fail.
        fixtures::AddRow(*Databases().dbSystems, "StepSystemTypes",
                         {{"SystemTypeID", 7}, {"SystemType", "Step B"}, {"DisplayOrder", 2}});
        fixtures::AddRow(*Databases().dbSystems, "StepSystemTypes",
                         {{"SystemTypeID", 8}, {"SystemType", "Step A"}, {"DisplayOrder", 1}});
    }

    fixtures::ProgramFolder folder;
};

// The servo list takes types with neither the actuator nor the slide flag set. The rodless flag
// does not exclude a type, so type 5 is listed between type 1 (order 20) and type 6 (order 60).
TEST_F(CatalogListsTest, TheTypesOfEachFamilyInDisplayOrder)
{
    using F = curves::Family;
    // A Null flag counts as no in the lists of types.
    EXPECT_EQ(curves::FamilySystemTypes(F::Servo, 20000),
              (std::vector<ListEntry>{{"Servo DE", 1}, {"Rodless", 5}, {"Flags not set", 6}}));
    EXPECT_EQ(curves::FamilySystemTypes(F::Actuators, 0), (std::vector<ListEntry>{{"Cylinder", 2}, {"Both", 4}}));
    EXPECT_EQ(curves::FamilySystemTypes(F::Slides, 0), (std::vector<ListEntry>{{"Slide", 3}, {"Both", 4}}));
    EXPECT_EQ(curves::FamilySystemTypes(F::Step, 0), (std::vector<ListEntry>{{"Step A", 8}, {"Step B", 7}}));
    EXPECT_EQ(curves::GeneratingSystemTypes("RODLESS", 0), (std::vector<ListEntry>{{"Rodless", 5}}));
    EXPECT_EQ(curves::GeneratingSystemTypes("SLIDES", 0), (std::vector<ListEntry>{{"Slide", 3}, {"Both", 4}}));
    // An unknown generating type gives an empty list, not an error.
    EXPECT_TRUE(curves::GeneratingSystemTypes("something else", 0).empty());
}

TEST_F(CatalogListsTest, SystemsByNameAndTheMatchingPlainSystems)
{
    // The lower-case "beta" is expected between "Alpha" and "Epsilon", so names sort without
    // regard to case; a sort by character code would put it last.
    fixtures::AddSystem(11, "beta", 1, {{"MotorID", 7}, {"AmpID", 3}});
    fixtures::AddSystem(12, "Alpha", 1, {{"MotorID", 7}, {"AmpID", 3}});
    fixtures::AddSystem(13, "Gamma", 2, {{"MotorID", 7}, {"AmpID", 3}});   // an actuator type
    fixtures::AddSystem(14, "Delta", 99, {{"MotorID", 7}, {"AmpID", 3}});  // a type that is missing
    fixtures::AddSystem(15, "Epsilon", 1, {{"MotorID", 7}, {"AmpID", 4}}); // another drive
    fixtures::AddSystem(16, "Zeta", 6, {{"MotorID", 7}, {"AmpID", 3}});    // a type with Null flags
    EXPECT_EQ(curves::SystemsOfType(1, false), (std::vector<ListEntry>{{"Alpha", 12}, {"beta", 11}, {"Epsilon", 15}}));
    // Null flags weigh differently here: type 6 is listed among the servo types, yet its system 16
    // is no match.
    EXPECT_EQ(curves::MatchingSystems(7, 3), (std::vector<ListEntry>{{"Alpha", 12}, {"beta", 11}}));
    EXPECT_TRUE(curves::MatchingSystems(8, 3).empty());
}

} // namespace
