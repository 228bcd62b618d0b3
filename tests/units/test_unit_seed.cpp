// The unit seed as the program reads it: families, defaults, and one conversion row for every ordered
// pair of units of one family. The conversions themselves are checked through units::ValueConvert.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the whole file in one go. A file that cannot be opened gives an empty text, which SQLite
// runs as a script without statements.
std::string ReadFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds a private database in memory from the schema and seed scripts and gives query results
// back as plain strings. Each object starts from the scripts again and closes its database at the
// end, so tests cannot disturb each other through it.
class SeedDb {
public:
    SeedDb()
    {
        sqlite3_open(":memory:", &db_);
        // The environment variable names the data folder; without it "data" is taken relative to
        // the working directory.
        const std::string data = std::getenv("QV_TEST_DATA_DIR") ? std::getenv("QV_TEST_DATA_DIR") : "data";
        // The order matters: the seed's rows need the tables that the schema script creates.
        for (const char *file : {"/schema/systems.sql", "/seed/units.sql"}) {
            char *message = nullptr;
            // sqlite3_exec stops at the first statement that fails. The failure is recorded with
            // ADD_FAILURE because gtest's fatal assertions cannot be used in a constructor, and
            // the loop goes on with the next script. SQLite allocates the message, so it is given
            // back with sqlite3_free.
            if (sqlite3_exec(db_, ReadFile(data + file).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
                ADD_FAILURE() << file << ": " << (message ? message : "?");
                sqlite3_free(message);
            }
        }
    }
    ~SeedDb() { sqlite3_close(db_); }

    // Every row of a query, each column as text ("" for null).
    std::vector<std::vector<std::string>> Rows(const std::string &sql) const
    {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt *statement = nullptr;
        // After a failed prepare the statement is still null, so there is nothing to finalize, and
        // the caller gets an empty list besides the recorded failure.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << " in " << sql;
            return rows;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // SQLite's text pointer holds only until the next step or the finalize, so the
                // text is copied into the row at once.
                const auto *text = sqlite3_column_text(statement, i);
                row.emplace_back(text ? reinterpret_cast<const char *>(text) : "");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3 *db_ = nullptr;
};

// Adds ten blanks and cuts at ten: "N" becomes "N" and nine blanks, and a longer code would lose
// its end. Codes in the seed are stored at this width, so a short code must pass through here
// before it is looked up.
std::string Pad(const std::string &code) { return (code + std::string(10, ' ')).substr(0, 10); }

// Loads the unit and conversion tables into maps before each test, so the tests can compare them
// without further queries. The database member is built before SetUp runs.
class UnitSeed : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ordering by rowid keeps the units of a family in table order. Only the first two columns
        // are used here; the default flags are queried again by the test that needs them.
        for (const auto &row :
             db.Rows("SELECT UnitType, Unit, englishdefault, metricdefault FROM UnitTypes ORDER BY rowid"))
            families[row[0]].push_back(row[1]);
        // Counts the rows for each ordered pair: a row entered twice gives 2, and A to B is
        // counted apart from B to A.
        for (const auto &row : db.Rows("SELECT UnitsFrom, UnitsTo FROM Conversions"))
            ++conversions[{row[0], row[1]}];
    }

    SeedDb db;
    std::map<std::string, std::vector<std::string>> families;
    std::map<std::pair<std::string, std::string>, int> conversions;
};

TEST_F(UnitSeed, EveryFamilyOfTheDefaultUnitsWindowHasOneEnglishAndOneMetricDefault)
{
    // The order of these names matters, because the end of the test compares it with the order of
    // the table.
    const std::vector<std::string> expected = {"Torque",
                                               "Inertia",
                                               "Force",
                                               "Mass",
                                               "Density",
                                               "Linear Density",
                                               "Linear Displacement",
                                               "Rotary Displacement",
                                               "Linear Speed",
                                               "Rotary Speed",
                                               "Linear Acceleration",
                                               "Rotary Acceleration",
                                               "Lead",
                                               "Time",
                                               "Power",
                                               "Temperature",
                                               "Torque Constant",
                                               "Force Constant",
                                               "Rotary BEMF Constant",
                                               "Linear BEMF Constant",
                                               "Inductance",
                                               "Viscous Damping"};
    // The equal count, together with finding each name below, rules out a family that is not in
    // the list.
    EXPECT_EQ(families.size(), expected.size());
    for (const std::string &family : expected) {
        EXPECT_TRUE(families.count(family)) << family;
        for (const char *flag : {"englishdefault", "metricdefault"}) {
            // A set flag is stored as -1. COLLATE BINARY makes the family name match with exact
            // case, whatever collation the column has. The names can be put straight into the SQL
            // because none contains a quote.
            const auto flagged = db.Rows(std::string("SELECT Unit FROM UnitTypes WHERE UnitType = '") + family +
                                         "' COLLATE BINARY AND " + flag + " = -1");
            EXPECT_EQ(flagged.size(), 1u) << family << " " << flag;
        }
    }
    // The rows of one family follow one another, as the unit lists read them.
    std::vector<std::string> order;
    // Notes a family only where it differs from the row before. Rows of Torque, Torque, Inertia
    // give two entries, while Torque, Inertia, Torque give three, so a family split by another no
    // longer matches the list.
    for (const auto &row : db.Rows("SELECT UnitType FROM UnitTypes ORDER BY rowid"))
        if (order.empty() || order.back() != row[0])
            order.push_back(row[0]);
    EXPECT_EQ(order, expected);
}

TEST_F(UnitSeed, CodesThatTheProgramNamesBelongToTheirFamily)
{
    // The codes are written here without padding and padded at the lookup.
    const std::map<std::string, std::vector<std::string>> named = {{"Force", {"N"}},
                                                                   {"Torque", {"N-m", "oz-in", "lb-ft"}},
                                                                   {"Mass", {"N(m)", "kg(m)", "lb"}},
                                                                   {"Inertia", {"kg-m^2"}},
                                                                   {"Density", {"kg/m^3", "lb/in^3", "oz/in^3"}},
                                                                   {"Linear Displacement", {"mm", "m", "microm"}},
                                                                   {"Lead", {"mm/rev", "m/rev"}},
                                                                   {"Linear Speed", {"mm/s", "m/s", "in/min"}},
                                                                   {"Linear Acceleration", {"m/s^2", "g", "in/s^2"}},
                                                                   {"Rotary Acceleration", {"rad/s^2", "rev/s^2"}},
                                                                   {"Rotary Speed", {"RPM", "deg/s"}},
                                                                   {"Rotary Displacement", {"revs"}},
                                                                   {"Time", {"sec"}},
                                                                   {"Power", {"Watts"}},
                                                                   {"Inductance", {"mH"}},
                                                                   {"Viscous Damping", {"N-m/kRPM"}},
                                                                   {"Torque Constant", {"N-m/A"}},
                                                                   {"Rotary BEMF Constant", {"V/kRPM"}},
                                                                   {"Force Constant", {"N/A"}},
                                                                   {"Linear BEMF Constant", {"V/m/s"}},
                                                                   {"Linear Density", {"kg/m"}},
                                                                   {"Temperature", {"deg C"}}};
    for (const auto &[family, codes] : named) {
        // A family the seed lacks is added to the map as an empty list, so each of its codes is
        // reported as not found.
        const auto &units = families[family];
        for (const std::string &code : codes)
            EXPECT_NE(std::find(units.begin(), units.end(), Pad(code)), units.end()) << code << " in " << family;
    }
}

TEST_F(UnitSeed, CodesArePaddedAndTellApartWithoutCase)
{
    // One set serves all families, so a code has to be unique in the whole seed and not just in
    // its own family.
    std::set<std::string> folded;
    for (const auto &[family, units] : families) {
        for (const std::string &code : units) {
            EXPECT_EQ(code.size(), 10u) << "'" << code << "'";
            EXPECT_NE(code.front(), ' ') << "'" << code << "'";
            std::string lower = code;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            // The database seeks codes without regard to case: two codes equal but for case would mix.
            EXPECT_TRUE(folded.insert(lower).second) << "'" << code << "' twice";
        }
    }
}

TEST_F(UnitSeed, EveryPairOfOneFamilyHasOneRowAndNoOtherPairHasAny)
{
    // Ordered pairs: a family of three units gives 3 x 2 = 6.
    std::set<std::pair<std::string, std::string>> expectedPairs;
    for (const auto &[family, units] : families) {
        for (const std::string &a : units) {
            for (const std::string &b : units) {
                // A unit needs no row to itself. As the pair is not noted as expected either, such
                // a row in the table would be reported by the last loop.
                if (a == b)
                    continue;
                expectedPairs.insert({a, b});
                const auto found = conversions.find({a, b});
                // This has to be fatal, because the next line reads through the iterator. The
                // first missing pair therefore ends the test before the check across families.
                ASSERT_NE(found, conversions.end()) << "'" << a << "' to '" << b << "' in " << family;
                EXPECT_EQ(found->second, 1) << "'" << a << "' to '" << b << "'";
            }
        }
    }
    // No row converts between two families.
    for (const auto &[pair, rows] : conversions)
        EXPECT_TRUE(expectedPairs.count(pair)) << "'" << pair.first << "' to '" << pair.second << "'";
}

} // namespace
