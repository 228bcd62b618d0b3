// Checks of the two schema files (catalog and projects) as SQLite loads them: what would break the
// database layer, the shared recordsets or the structure check if a line of a schema file went wrong.

#include "schema/SchemaDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <span>

using namespace schema_test;

namespace {

// Selects which of the two loaded databases an expectation is about: Catalog is the one built from
// systems.sql, Projects the one from mech.sql.
enum class Db { Catalog, Projects };

// Shares one loaded copy of each schema file among the tests of the suite. Tests may read the
// databases freely, but one that writes must clean up after itself, because the next test sees the
// same objects and GoogleTest can run the tests in a shuffled order.
class SchemaTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Load errors are kept instead of asserted
    // here, so the other tests still run and EveryStatementOfBothFilesExecutes reports the
    // messages.
    static void SetUpTestSuite()
    {
        s_catalog = std::make_unique<SchemaDb>();
        s_catalogErrors = s_catalog->load(schemaPath("systems.sql"));
        s_projects = std::make_unique<SchemaDb>();
        s_projectsErrors = s_projects->load(schemaPath("mech.sql"));
    }
    // Closes both connections when the suite ends rather than at static destruction. db() must not
    // be called after this, since it dereferences the pointers.
    static void TearDownTestSuite()
    {
        s_catalog.reset();
        s_projects.reset();
    }

    static SchemaDb &db(Db which) { return which == Db::Catalog ? *s_catalog : *s_projects; }

    // Calls check for each column of each table, catalog first, and passes the database along
    // because a table name alone does not tell where to look up its indexes. The Column reference
    // points into a temporary list and is valid only during the call, so a check that needs it
    // longer has to copy it.
    static void forEachColumn(const std::function<void(Db, const std::string &, const Column &)> &check)
    {
        for (Db which : {Db::Catalog, Db::Projects}) {
            for (const auto &table : db(which).tables()) {
                for (const auto &column : db(which).columns(table))
                    check(which, table, column);
            }
        }
    }

    static inline std::unique_ptr<SchemaDb> s_catalog;
    static inline std::unique_ptr<SchemaDb> s_projects;
    // One message per statement that failed in load(), or a single "cannot read" message when the
    // file could not be opened; empty means that every statement ran.
    static inline std::vector<std::string> s_catalogErrors;
    static inline std::vector<std::string> s_projectsErrors;
};

std::string where(const std::string &table, const std::string &column) { return table + "." + column; }

// TEXT(n) with its width, or nothing for any other declared type.
std::optional<int> textWidth(const std::string &declaredType)
{
    static const std::regex text(R"(TEXT\((\d+)\))");
    std::smatch match;
    // The whole string has to match: TEXT(20) gives 20, while LONGTEXT, TEXT without a width and
    // text(20) in lower case give nothing.
    if (!std::regex_match(declaredType, match, text))
        return std::nullopt;
    return std::stoi(match[1]);
}

// Tells the types that must hold text from the numeric, date and binary ones. The comparison is
// exact, as in the vocabulary test, so a new text type has to be added both here and there, or
// TextColumnsCompareWithoutCaseAndKeepTheirText skips its columns.
bool isText(const std::string &declaredType)
{
    return declaredType == "MEMO" || declaredType == "LONGTEXT" || textWidth(declaredType).has_value();
}

} // namespace

// A statement SQLite refuses (a typo, a duplicate column name in any letter case, an index on a
// missing column or a reused index name) leaves the database without that table or index.
TEST_F(SchemaTest, EveryStatementOfBothFilesExecutes)
{
    // ADD_FAILURE does not stop the test, so one run lists the bad statements of both files.
    for (const auto &error : s_catalogErrors)
        ADD_FAILURE() << "systems.sql: " << error;
    for (const auto &error : s_projectsErrors)
        ADD_FAILURE() << "mech.sql: " << error;
    // A file that holds nothing but comments loads without an error. The loops over tables() in
    // the other tests would then have nothing to check and pass, so emptiness has to fail here.
    EXPECT_FALSE(s_catalog->tables().empty());
    EXPECT_FALSE(s_projects->tables().empty());
}

// One expected single-column index. The index name is given without its table, so Projects and
// Primary stand for the index "Projects.Primary". The unique flag is checked in both directions:
// false demands an index that accepts repeated keys, as Conversions.UnitsFrom must.
struct NamedIndex {
    Db db;
    const char *table;
    const char *index;
    const char *column;
    bool unique;
};

// Every index the program opens or switches a recordset to. The first 33 are those the shared
// recordsets are opened with, in their opening order.
const NamedIndex kNamedIndexes[] = {
    {Db::Projects, "Projects", "Primary", "ProjectID", true},
    {Db::Projects, "LeadScrews", "Primary", "MechID", true},
    {Db::Catalog, "UnitTypes", "UnitType", "UnitType", false},
    {Db::Catalog, "Conversions", "UnitsFrom", "UnitsFrom", false},
    {Db::Projects, "Profiles", "MechID", "MechID", false},
    {Db::Projects, "ProfilePoints", "ProfileID", "ProfileID", false},
    {Db::Catalog, "Motors", "MotorID", "lngMotorID", true},
    {Db::Catalog, "StepMotors", "MotorID", "lngMotorID", true},
    {Db::Catalog, "Amps", "AmpID", "lngAmpID", true},
    {Db::Catalog, "Actuators", "lngActuatorID", "lngActuatorID", true},
    {Db::Catalog, "Slides", "lngSlideID", "lngSlideID", true},
    {Db::Catalog, "StepAmps", "AmpID", "lngAmpID", true},
    {Db::Catalog, "SystemTypes", "SystemTypeID", "SystemTypeID", true},
    {Db::Catalog, "StepSystemTypes", "SystemTypeID", "SystemTypeID", true},
    {Db::Catalog, "AmpTypes", "AmpType", "AmpType", true},
    {Db::Catalog, "Systems", "Primary", "SystemID", true},
    {Db::Catalog, "StepSystems", "Primary", "SystemID", true},
    {Db::Catalog, "ContinuousCurves", "SystemID", "SystemID", false},
    {Db::Catalog, "PeakCurves", "SystemID", "SystemID", false},
    {Db::Catalog, "StepCurves", "PointID", "PointID", true},
    {Db::Catalog, "AltTempCurves", "SystemID", "SystemID", false},
    {Db::Projects, "Cylinders", "CylinderID", "lngCylinderID", true},
    {Db::Projects, "Coupling1", "CylinderID", "lngCylinderID", true},
    {Db::Projects, "Coupling2", "CylinderID", "lngCylinderID", true},
    {Db::Projects, "Discs", "CylinderID", "lngCylinderID", true},
    {Db::Projects, "ConveyorRolls", "CylinderID", "lngCylinderID", true},
    {Db::Projects, "Pinions", "CylinderID", "lngCylinderID", true},
    {Db::Projects, "DriveRolls", "CylinderID", "lngCylinderID", true},
    {Db::Projects, "DrivenRolls", "CylinderID", "lngCylinderID", true},
    {Db::Projects, "Type1Rolls", "CylinderID", "lngCylinderID", true},
    {Db::Projects, "Type2Rolls", "CylinderID", "lngCylinderID", true},
    {Db::Projects, "Reducer1", "ReducerID", "lngReducerID", true},
    {Db::Projects, "Reducer2", "ReducerID", "lngReducerID", true},
    // Indexes that lists, walks and the catalog tools switch to.
    {Db::Projects, "LeadScrews", "ProjectID", "ProjectID", false},
    {Db::Catalog, "SystemTypes", "DisplayOrder", "DisplayOrder", false},
    {Db::Catalog, "StepSystemTypes", "DisplayOrder", "DisplayOrder", false},
    {Db::Catalog, "AmpTypes", "DisplayOrder", "DisplayOrder", false},
    {Db::Catalog, "StepCurves", "SystemID", "SystemID", false},
    {Db::Catalog, "ContinuousCurves", "PointID", "PointID", true},
    {Db::Catalog, "PeakCurves", "PointID", "PointID", true},
    {Db::Catalog, "AltTempCurves", "PointID", "PointID", true},
    {Db::Catalog, "Densities", "DensityID", "DensityID", true},
    {Db::Catalog, "Frictions", "FrictionID", "FrictionID", true},
};

TEST_F(SchemaTest, EveryIndexTheProgramSeeksOnExistsOverItsColumn)
{
    for (const auto &expected : kNamedIndexes) {
        const std::string fullName = std::string(expected.table) + "." + expected.index;
        // Adds the index name to the failures below, whose own messages show only the differing
        // values.
        SCOPED_TRACE(fullName);
        const auto indexes = db(expected.db).indexes(expected.table);
        const auto found = std::find_if(indexes.begin(), indexes.end(),
                                        [&](const Index &index) { return index.name == fullName; });
        // Fatal, because found is dereferenced next. The first missing index therefore ends the
        // test, and later entries are checked only once it exists.
        ASSERT_NE(found, indexes.end()) << "index missing";
        // The whole list is compared, so an index over the expected column plus a second one fails
        // too.
        EXPECT_EQ(found->columns, std::vector<std::string>{expected.column});
        EXPECT_EQ(found->unique, expected.unique);
    }
}

// The layer finds an index by stripping "Table." from its name: an index named after another
// table (a copy-and-paste slip) or an implicit SQLite index would be invisible or misattributed.
TEST_F(SchemaTest, EveryIndexIsNamedAfterItsOwnTable)
{
    for (Db which : {Db::Catalog, Db::Projects}) {
        for (const auto &table : db(which).tables()) {
            // The list also holds the indexes SQLite creates by itself for UNIQUE and PRIMARY KEY
            // constraints, so such a constraint in a schema file is caught here.
            for (const auto &index : db(which).indexes(table)) {
                // Searching backwards from position 0 can match only at the beginning, which makes
                // this a prefix test: on table Motors, Motors.MotorID gives 0, while Amps.MotorID
                // or sqlite_autoindex_Motors_1 gives npos.
                EXPECT_EQ(index.name.rfind(table + ".", 0), 0u) << index.name << " on " << table;
                // Something must follow the dot, or stripping the prefix would leave an empty
                // name: "Motors." has 7 characters, which is not greater than 6 + 1.
                EXPECT_GT(index.name.size(), table.size() + 1) << index.name;
            }
        }
    }
}

// SQLite accepts almost any word as a column type, so a misspelt type loads without an error and
// only a comparison with a fixed list finds it.
TEST_F(SchemaTest, EveryDeclaredTypeIsInTheVocabulary)
{
    // Matched against the whole type, in capitals: INTEGER and text(50) fail, and LONGTEXT is not
    // cut short at LONG because regex_match needs one alternative to fit the entire string.
    static const std::regex vocabulary(
        R"(BIT|BYTE|SHORT|LONG|COUNTER|CURRENCY|SINGLE|DOUBLE|DATETIME|LONGBINARY|MEMO|LONGTEXT|TEXT\(\d+\))");
    forEachColumn([](Db, const std::string &table, const Column &column) {
        EXPECT_TRUE(std::regex_match(column.declaredType, vocabulary))
            << where(table, column.name) << " declared " << column.declaredType;
        // SQLite records the width but does not enforce it, so the range is checked here: TEXT(0)
        // and TEXT(256) fail, TEXT(1) and TEXT(255) pass. Types without a width skip this.
        if (const auto width = textWidth(column.declaredType)) {
            EXPECT_GE(*width, 1) << where(table, column.name);
            EXPECT_LE(*width, 255) << where(table, column.name);
        }
    });
}

// Keys are NOT NULL, nothing else is; no defaults (a new row gets its values from the window that
// writes it); no declared primary key, since an INTEGER PRIMARY KEY would replace the rowid that
// keeps equal index keys in insertion order.
TEST_F(SchemaTest, OnlyKeysAreNotNullAndNothingHasADefault)
{
    forEachColumn([](Db which, const std::string &table, const Column &column) {
        const std::string name = where(table, column.name);
        EXPECT_FALSE(column.hasDefault) << name;
        EXPECT_FALSE(column.inDeclaredPrimaryKey) << name;
        // Leaves the lambda only; forEachColumn goes on with the next column.
        if (!column.notNull)
            return;
        const auto indexes = db(which).indexes(table);
        // A key here is a column that alone makes up a unique index. Motors.lngMotorID qualifies
        // through the unique index Motors.MotorID; a column that is merely part of a two-column
        // unique index does not, and neither does one with only a non-unique index.
        const bool isKey = std::any_of(indexes.begin(), indexes.end(), [&](const Index &index) {
            return index.unique && index.columns == std::vector<std::string>{column.name};
        });
        EXPECT_TRUE(isKey) << name << " is NOT NULL but not the key of a unique index";
    });
}

// Inserting one row per table with every column set to the same text shows how SQLite really
// stores and compares each text column.
TEST_F(SchemaTest, TextColumnsCompareWithoutCaseAndKeepTheirText)
{
    // For each table, fills one row, reads it back, empties the table, and repeats with a second
    // value. The same text can go into every column because a declared type in an ordinary SQLite
    // table is only an affinity: a LONG column turns 0012 into 12 and keeps rPm as text.
    for (Db which : {Db::Catalog, Db::Projects}) {
        for (const auto &table : db(which).tables()) {
            const auto columns = db(which).columns(table);
            // Built in step, so there are as many placeholders as names: columns A and B give "A",
            // "B" and ?, ?. Naming every column also gives the NOT NULL keys a value.
            std::string names, placeholders;
            for (const auto &column : columns) {
                names += (names.empty() ? "" : ", ") + sqlName(column.name);
                placeholders += placeholders.empty() ? "?" : ", ?";
            }
            const std::string insert = "INSERT INTO " + sqlName(table) + " (" + names + ") VALUES (" + placeholders +
                                       ")";
            const std::string clear = "DELETE FROM " + sqlName(table);
            const int count = static_cast<int>(columns.size());

            // A numeric-looking code such as "0012" must come back as written, not as the number 12.
            ASSERT_EQ(db(which).execWithText(insert, count, "0012"), "") << table;
            for (const auto &column : columns) {
                // Other columns are passed over because turning the text into a number is normal
                // for them.
                if (!isText(column.declaredType))
                    continue;
                // The storage type and the value are joined into one string so that a single
                // comparison covers both. A column whose type name gives it numeric affinity in
                // SQLite, as MEMO does, would yield integer:12 instead of text:0012.
                EXPECT_EQ(db(which).scalar("SELECT typeof(" + sqlName(column.name) + ") || ':' || " +
                                           sqlName(column.name) + " FROM " + sqlName(table)),
                          "text:0012")
                    << where(table, column.name);
            }
            // Empties the table so that the next row is the only one; the count of 0 means that no
            // parameter is bound.
            ASSERT_EQ(db(which).execWithText(clear, 0, ""), "") << table;

            ASSERT_EQ(db(which).execWithText(insert, count, "rPm"), "") << table;
            for (const auto &column : columns) {
                if (!isText(column.declaredType))
                    continue;
                // The literal has no collation of its own, so the column's decides: with NOCASE
                // the stored rPm equals RPM and the count is 1, with SQLite's default BINARY
                // collation it is 0.
                EXPECT_EQ(db(which).scalar("SELECT count(*) FROM " + sqlName(table) + " WHERE " + sqlName(column.name) +
                                           " = 'RPM'"),
                          "1")
                    << where(table, column.name) << " does not compare without case";
            }
            // The database is shared with the other tests, so the probe row must not stay behind.
            ASSERT_EQ(db(which).execWithText(clear, 0, ""), "") << table;
        }
    }
}

// One column that must exist with exactly this declared type. Letter case is ignored in the column
// name but not in the type, since SchemaDb::column() compares names through sqlite3_stricmp and
// the test compares types as plain strings.
struct DeclaredColumn {
    Db db;
    const char *table;
    const char *column;
    const char *declaredType;
};

// What the structure check adds or widens when a file lacks it. Present with the same type in our
// own files, the check finds nothing to do; a field missing here would be added at every start.
const DeclaredColumn kStructureCheckFields[] = {
    {Db::Catalog, "Actuators", "sngTqFrict", "SINGLE"},
    {Db::Catalog, "Actuators", "sngEffScrew", "SINGLE"},
    {Db::Catalog, "Actuators", "sngMaxTorque", "SINGLE"},
    {Db::Catalog, "Actuators", "sngThrustLimit", "SINGLE"},
    {Db::Catalog, "Actuators", "sngEffReducer", "SINGLE"},
    {Db::Catalog, "Actuators", "strMotorMount", "TEXT(20)"},
    {Db::Catalog, "Actuators", "strFrameType", "TEXT(5)"},
    {Db::Catalog, "Actuators", "sngThrustDerate", "SINGLE"},
    {Db::Catalog, "Actuators", "sng25kmLoad", "SINGLE"},
    {Db::Catalog, "Actuators", "sngTqCoeff", "SINGLE"},
    {Db::Catalog, "Actuators", "sngTqExp", "SINGLE"},
    {Db::Catalog, "Actuators", "sngActuatorMaxSpeed_120V", "SINGLE"},
    {Db::Catalog, "Actuators", "sngActuatorMaxSpeed_240V", "SINGLE"},
    {Db::Catalog, "Actuators", "sngActuatorMaxSpeed_400V", "SINGLE"},
    {Db::Catalog, "Actuators", "sngActuatorMaxSpeed_480V", "SINGLE"},
    {Db::Catalog, "Motors", "strMagnetWay", "TEXT(50)"},
    {Db::Catalog, "Systems", "logPush", "BIT"},
    {Db::Catalog, "Systems", "logActive", "BIT"},
    {Db::Catalog, "Systems", "logLegacy", "BIT"},
    {Db::Catalog, "Systems", "logObsolete", "BIT"},
    {Db::Catalog, "StepSystems", "logPush", "BIT"},
    {Db::Catalog, "StepSystems", "logActive", "BIT"},
    {Db::Catalog, "StepSystems", "logLegacy", "BIT"},
    {Db::Catalog, "StepSystems", "logObsolete", "BIT"},
    {Db::Catalog, "Systems", "sngRatioTeqm", "SINGLE"},
    {Db::Catalog, "Systems", "sngTeqmRequired", "SINGLE"},
    {Db::Catalog, "Systems", "lngActuatorID", "LONG"},
    {Db::Catalog, "Systems", "logMeets1MInches", "BIT"},
    {Db::Catalog, "Systems", "lngSlideID", "LONG"},
    {Db::Catalog, "Motors", "strIndStd", "TEXT(30)"},
    {Db::Catalog, "Amps", "strDriveType", "TEXT(2)"},
    {Db::Catalog, "SystemTypes", "logActuatorSystem", "BIT"},
    {Db::Catalog, "SystemTypes", "logSlideSystem", "BIT"},
    {Db::Catalog, "SystemTypes", "logRodlessSystem", "BIT"},
    {Db::Catalog, "SystemTypes", "logPush", "BIT"},
    {Db::Catalog, "SystemTypes", "logActive", "BIT"},
    {Db::Catalog, "SystemTypes", "logLegacy", "BIT"},
    {Db::Catalog, "SystemTypes", "logObsolete", "BIT"},
    {Db::Catalog, "SystemTypes", "logQTW", "BIT"},
    {Db::Catalog, "SystemTypes", "logQTV", "BIT"},
    {Db::Catalog, "StepSystemTypes", "logActuatorSystem", "BIT"},
    {Db::Catalog, "StepSystemTypes", "logSlideSystem", "BIT"},
    {Db::Catalog, "StepSystemTypes", "logRodlessSystem", "BIT"},
    {Db::Catalog, "StepSystemTypes", "logPush", "BIT"},
    {Db::Catalog, "StepSystemTypes", "logActive", "BIT"},
    {Db::Catalog, "StepSystemTypes", "logLegacy", "BIT"},
    {Db::Catalog, "StepSystemTypes", "logObsolete", "BIT"},
    {Db::Catalog, "StepSystemTypes", "logQTW", "BIT"},
    {Db::Catalog, "StepSystemTypes", "logQTV", "BIT"},
    // the fields of the slide structure check
    {Db::Catalog, "Slides", "sngSlidePeakForce", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideContinuousForce", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideMaxSpeed", "SINGLE"},
    {Db::Catalog, "Slides", "strScrewType", "TEXT(10)"},
    {Db::Catalog, "Slides", "sngSlideDuty", "SINGLE"},
    {Db::Catalog, "Slides", "sngLead", "SINGLE"},
    {Db::Catalog, "Slides", "sngRatio", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideMinLength", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideMaxLength", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideIncrLength", "SINGLE"},
    {Db::Catalog, "Slides", "strSlideSealingStd", "TEXT(40)"},
    {Db::Catalog, "Slides", "strSlideSealingOption", "TEXT(40)"},
    {Db::Catalog, "Slides", "sngBaseLength", "SINGLE"},
    {Db::Catalog, "Slides", "sngIncrementalLength", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideWidth", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideHeight", "SINGLE"},
    {Db::Catalog, "Slides", "sngBaseWeight", "SINGLE"},
    {Db::Catalog, "Slides", "sngIncrementalWeight", "SINGLE"},
    {Db::Catalog, "Slides", "sngRootDia", "SINGLE"},
    {Db::Catalog, "Slides", "sngOALAdd", "SINGLE"},
    {Db::Catalog, "Slides", "sngThreadLengthAdd", "SINGLE"},
    {Db::Catalog, "Slides", "sngBaseModelJ", "SINGLE"},
    {Db::Catalog, "Slides", "sngStrokeJAdder", "SINGLE"},
    {Db::Catalog, "Slides", "sngLoadJAdder", "SINGLE"},
    {Db::Catalog, "Slides", "sngCriticalNFactor", "SINGLE"},
    {Db::Catalog, "Slides", "sngFixSFactor", "SINGLE"},
    {Db::Catalog, "Slides", "sngPivotEndFactor", "SINGLE"},
    {Db::Catalog, "Slides", "sngLimitSWAdder", "SINGLE"},
    {Db::Catalog, "Slides", "sngTqFrict", "SINGLE"},
    {Db::Catalog, "Slides", "sngEffReducer", "SINGLE"},
    {Db::Catalog, "Slides", "sngThrustDerate", "SINGLE"},
    {Db::Catalog, "Slides", "sng25kmLoad", "SINGLE"},
    {Db::Catalog, "Slides", "sngTqCoeff", "SINGLE"},
    {Db::Catalog, "Slides", "sngTqExp", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideMaxSpeed_120V", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideMaxSpeed_240V", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideMaxSpeed_400V", "SINGLE"},
    {Db::Catalog, "Slides", "sngSlideMaxSpeed_480V", "SINGLE"},
    {Db::Catalog, "Slides", "strMotorMount", "TEXT(20)"},
    {Db::Catalog, "Slides", "sngStrokeLimit", "SINGLE"},
    {Db::Catalog, "Slides", "sngStrokeDBAdder", "SINGLE"},
    {Db::Catalog, "Slides", "sngThrustLimit", "SINGLE"},
    {Db::Catalog, "Slides", "strFrameType", "TEXT(5)"},
    {Db::Catalog, "Slides", "sngMaxTorque", "SINGLE"},
    // projects
    {Db::Projects, "LeadScrews", "logIgnoreDuviriProfile", "BIT"},
    {Db::Projects, "LeadScrews", "logBearingSupported", "BIT"},
    {Db::Projects, "LeadScrews", "logBrakeDuringDwell", "BIT"},
    {Db::Projects, "LeadScrews", "FailSafeType", "LONG"},
    {Db::Projects, "ProfilePoints", "sngLoadTorqueValue", "SINGLE"},
    {Db::Projects, "ProfilePoints", "strLoadTorqueValueUnits", "TEXT(10)"},
    {Db::Projects, "LeadScrews", "VoltagesToShow", "TEXT(15)"},
    {Db::Projects, "Profiles", "logDefinedByDutyCycle", "BIT"},
    {Db::Projects, "Profiles", "sngDutyCycle", "SINGLE"},
    {Db::Projects, "LeadScrews", "StepVoltageFilterActive", "BIT"},
    {Db::Projects, "LeadScrews", "StepVoltageFilter", "TEXT(10)"},
    {Db::Projects, "LeadScrews", "NEMAFrameFilterActive", "BIT"},
    {Db::Projects, "LeadScrews", "NEMAFrameFilter", "TEXT(10)"},
    {Db::Projects, "LeadScrews", "sngNFAdd", "SINGLE"},
    {Db::Projects, "LeadScrews", "strNFAddUnits", "TEXT(10)"},
    {Db::Projects, "LeadScrews", "sngEdg", "SINGLE"},
    {Db::Projects, "LeadScrews", "sngStroke", "SINGLE"},
    {Db::Projects, "LeadScrews", "strStrokeUnits", "TEXT(10)"},
    {Db::Projects, "LeadScrews", "logLimitSW", "BIT"},
    {Db::Projects, "LeadScrews", "logTrunion", "BIT"},
    {Db::Projects, "LeadScrews", "strOptionsState", "TEXT(1)"},
    {Db::Projects, "LeadScrews", "DriveModeFilterActive", "BIT"},
    {Db::Projects, "LeadScrews", "DriveModeFilter", "TEXT(20)"},
    {Db::Projects, "LeadScrews", "SavedSystemIsStepper", "BIT"},
};

// Columns whose declaration changes what the program does: widths the code cuts option captions or
// typed names to, ids the table numbers, and 16-bit filter values.
const DeclaredColumn kBehaviourBearingColumns[] = {
    {Db::Projects, "LeadScrews", "RackBy", "TEXT(18)"},
    {Db::Catalog, "Systems", "SystemName", "TEXT(70)"},
    {Db::Catalog, "StepSystems", "SystemName", "TEXT(50)"},
    {Db::Projects, "Projects", "PROJECTNAME", "TEXT(40)"},
    {Db::Projects, "LeadScrews", "MechName", "TEXT(40)"},
    {Db::Projects, "Projects", "ProjectID", "COUNTER"},
    {Db::Projects, "LeadScrews", "MechID", "COUNTER"},
    {Db::Projects, "Cylinders", "lngCylinderID", "COUNTER"},
    {Db::Projects, "Reducer1", "lngReducerID", "COUNTER"},
    {Db::Catalog, "Actuators", "lngActuatorID", "COUNTER"},
    {Db::Catalog, "Slides", "lngSlideID", "COUNTER"},
    {Db::Catalog, "PeakCurves", "PointID", "COUNTER"},
    {Db::Catalog, "AltTempCurves", "PointID", "COUNTER"},
    {Db::Projects, "LeadScrews", "BusVoltsLimit", "SHORT"},
    {Db::Projects, "LeadScrews", "TempRiseLimit", "SHORT"},
    {Db::Projects, "LeadScrews", "SelectedFeedbackFilter", "SHORT"},
    {Db::Catalog, "Conversions", "xfactor", "DOUBLE"},
};

// Goes through both lists with the same check. A wrong type is recorded and the loop continues,
// while a missing column ends the test because there is no value to read.
TEST_F(SchemaTest, ColumnsOtherCodeReliesOnHaveTheirDeclaredType)
{
    // The two arrays differ in length and so in type; viewing both as spans lets one loop run over
    // them. A span does not own its elements, and the arrays, being namespace-scope constants,
    // outlive it.
    for (const std::span<const DeclaredColumn> cases : {std::span<const DeclaredColumn>(kStructureCheckFields),
                                                        std::span<const DeclaredColumn>(kBehaviourBearingColumns)}) {
        for (const auto &expected : cases) {
            const auto column = db(expected.db).column(expected.table, expected.column);
            ASSERT_TRUE(column.has_value()) << where(expected.table, expected.column) << " missing";
            // The width counts as part of the type: TEXT(40) does not satisfy an entry that asks
            // for TEXT(50).
            EXPECT_EQ(column->declaredType, expected.declaredType) << where(expected.table, expected.column);
        }
    }
}

// The temporary columns of a width change exist only while it runs; left in a new file they would
// be mistaken for an interrupted change.
TEST_F(SchemaTest, NoTemporaryWidthChangeColumn)
{
    // column() returns nullopt for an unknown table as well as for an unknown column, so these
    // checks rely on Motors, Amps and LeadScrews being present, which the index test establishes.
    EXPECT_FALSE(s_catalog->column("Motors", "strTempIndStd"));
    EXPECT_FALSE(s_catalog->column("Amps", "strTempDriveType"));
    EXPECT_FALSE(s_projects->column("LeadScrews", "TempVoltagesToShow"));
}
