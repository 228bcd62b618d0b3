// The mechanism windows' logic without windows: part-state letters, the part windows' checks, and the
// storing of results in the user's units.
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "mechanisms/model/MechanismResults.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/model/PartStates.h"
#include "mechanisms/model/SubFormChecks.h"
#include "PartsFixture.h"
#include "fixtures/Rows.h"

#include <limits>

namespace {

// Checks the parts of the mechanism model that need no window: the mapping between part states and
// their stored letters, and the storing of a calculation's results. Store hands a writer to a
// callback, which names a value field, its unit field and an SI value; the test then reads the
// lead screw row back through the shared recordset. MechanismSeek has to put that recordset on the
// mechanism before Store runs.
class MechanismModelTest : public PartsFixture {};

TEST_F(MechanismModelTest, StatesAndTheirLetters)
{
    // Upper and lower case differ: "valid" is no known state, so it becomes D like other unknown
    // text.
    for (const auto &[state, letter] : {std::pair{"Valid", "V"}, std::pair{"Invalid", "I"}, std::pair{"Default", "D"},
                                        std::pair{"valid", "D"}, std::pair{"", "D"}})
        EXPECT_EQ(mechanisms::Letter(QLatin1String(state)), QLatin1String(letter)) << state;
    // The way back is as strict: neither a small "i" nor the two letters "VI" count as a known
    // letter.
    for (const auto &[letter, state] : {std::pair{"V", "Valid"}, std::pair{"I", "Invalid"}, std::pair{"D", "Default"},
                                        std::pair{"i", "Default"}, std::pair{"VI", "Default"}})
        EXPECT_EQ(mechanisms::FromLetter(QString::fromLatin1(letter)), QLatin1String(state)) << letter;
    EXPECT_EQ(mechanisms::FromLetter(dao::Null()), "Default");
}

TEST_F(MechanismModelTest, ResultsAreStoredInTheDisplayUnitsOrInSiWithoutOne)
{
    const std::int32_t mechId = fixtures::AddMechanism(fixtures::AddProject(QStringLiteral("P")), QStringLiteral("M"));
    SetDefaultUnit(QStringLiteral("Torque"), QStringLiteral("lb-in"));
    settings::DeleteSetting(QStringLiteral("Default Units 440"), QStringLiteral("Inertia"));
    ASSERT_TRUE(mechanisms::MechanismSeek(mechId));
    mechanisms::results::Store(
        [](mechanisms::results::Writer &out) {
            out.Torque("sngTqT", "sngTqTUnits", 1.0);
            out.Inertia("sngJTr", "sngJTrUnits", 0.5);
            out.Speed("sngNmm", "sngNmmUnits", 3000.0);
            out.Plain("sngTqTWO", 2.0);
        },
        texts::ShowNotice);
    dao::Recordset &row = *Databases().tblLeadScrews;
    // 1 N-m is 8.8507 lb-in, so the figure is converted along with its unit text.
    EXPECT_NEAR(row.Get("sngTqT").toDouble(), 8.8507, 1e-3);
    EXPECT_EQ(row.Get("sngTqTUnits").toString().trimmed(), "lb-in");
    EXPECT_FLOAT_EQ(row.Get("sngJTr").toFloat(), 0.5f);
    EXPECT_EQ(row.Get("sngJTrUnits").toString().trimmed(), "kg-m^2") << "no display unit: the SI unit";
    EXPECT_FLOAT_EQ(row.Get("sngNmm").toFloat(), 3000.0f);
    EXPECT_FLOAT_EQ(row.Get("sngTqTWO").toFloat(), 2.0f);
    EXPECT_TRUE(row.Get("logResultsCalculated").toBool());

    // A result that is not finite stores nothing: the row keeps what it held.
    row.Edit();
    // Cleared by hand, so that a true at the end could only come from the second Store.
    row.Set(QStringLiteral("logResultsCalculated"), false);
    row.Update();
    EXPECT_THROW(mechanisms::results::Store(
                     [](mechanisms::results::Writer &out) {
                         // Handed over before the infinity. Had it reached the row, sngTqT would
                         // read about 44.25 (5 times 8.8507).
                         out.Torque("sngTqT", "sngTqTUnits", 5.0);
                         out.Plain("sngTqTWO", std::numeric_limits<double>::infinity());
                     },
                     texts::ShowNotice),
                 errors::AppError);
    mechanisms::MechanismSeek(mechId);
    EXPECT_EQ(row.EditMode(), dao::EditMode::None);
    EXPECT_NEAR(row.Get("sngTqT").toDouble(), 8.8507, 1e-3);
    EXPECT_FALSE(row.Get("logResultsCalculated").toBool());
}

} // namespace
