// The one reader of a stored number with its unit, and the one load speed -> motor speed conversion.
#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/MotorSpeed.h"
#include "engineering/RowValues.h"
#include "SharedRows.h"
#include "fixtures/ProgramFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace engineering;

namespace {

class RowValuesTest : public ::testing::Test {
protected:
    // A function and not a stored reference, so the table is looked up at the moment a test needs
    // it.
    dao::Recordset &Mechanism() { return *Databases().tblLeadScrews; }

    // Lives for the whole test. The units option is set because the tests convert between units.
    fixtures::ProgramFolder folder{fixtures::FolderOptions{.units = true}};
};

// The lead read in mm/rev, converted at once (Quantity) and kept with its unit (Figure). A figure without a unit,
// Null or blank, is never read in another unit: the conversion tells it plainly, naming the unit it meets.
TEST_F(RowValuesTest, AQuantityIsReadInItsOwnUnitOrTold)
{
    // A Null value reads as 0 in the wanted unit, whatever its unit column holds. Once there is a
    // value, even 0, its unit must be known. 0.5 in/rev is 0.5 x 25.4 = 12.7 mm/rev, and padding
    // does not disturb the match.
    struct Case {
        const char *name;
        dao::Value value;
        dao::Value units;
        std::optional<float> read; // nullopt: told, with `told`
        // 3885 is the text for a figure without a unit, 3883 the one for a unit that the
        // conversion does not know.
        int told;
        QString kept; // the unit Figure keeps
    } cases[] = {
        {"Null value", dao::Null(), QStringLiteral("in/rev"), 0.0f, 0, QStringLiteral("mm/rev")},
        {"Null value, Null unit", dao::Null(), dao::Null(), 0.0f, 0, QStringLiteral("mm/rev")},
        {"Null value, bad unit", dao::Null(), QStringLiteral("furlong"), 0.0f, 0, QStringLiteral("mm/rev")},
        {"Null unit", 2.0f, dao::Null(), std::nullopt, 3885, QString()},
        {"blank unit", 2.0f, QStringLiteral("   "), std::nullopt, 3885, QStringLiteral("   ")},
        {"zero, Null unit", 0.0f, dao::Null(), std::nullopt, 3885, QString()},
        {"bad unit", 2.0f, QStringLiteral("furlong"), std::nullopt, 3883, QStringLiteral("furlong")},
        {"good value", 0.5f, QStringLiteral("in/rev"), 12.7f, 0, QStringLiteral("in/rev")},
        {"good value, padded unit", 0.5f, QStringLiteral("in/rev    "), 12.7f, 0, QStringLiteral("in/rev    ")},
        {"zero", 0.0f, QStringLiteral("in/rev"), 0.0f, 0, QStringLiteral("in/rev")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the recordset on the new row, which both readers below take their values from.
        AddRowAndStand(Mechanism(), {{"sngLead", c.value}, {"strLeadUnits", c.units}});
        // Figure converts nothing, so it does not throw even for a bad unit. The complaint comes
        // only from the later conversion.
        const row_values::StoredFigure figure = row_values::Figure(Mechanism(), "sngLead", "strLeadUnits",
                                                                   QStringLiteral("mm/rev"));
        EXPECT_EQ(figure.units, c.kept);
        // The value is still in its stored unit: 0.5 for the in/rev rows, not 12.7.
        EXPECT_FLOAT_EQ(figure.value, dao::IsNull(c.value) ? 0.0f : dao::ToSingle(c.value));
        // Both ways must agree, in value or in complaint: reading and converting in one go, and
        // converting the figure kept earlier.
        for (const auto &read :
             {std::function<float()>(
                  [&] { return row_values::Quantity(Mechanism(), "sngLead", "strLeadUnits", "mm/rev"); }),
              std::function<float()>([&] { return row_values::Convert(figure.value, figure.units, "mm/rev"); })}) {
            if (c.read) {
                EXPECT_FLOAT_EQ(read(), *c.read);
                continue;
            }
            try {
                read();
                // Reached only when the read did not throw; it reads again to show the value that
                // came back.
                ADD_FAILURE() << "read as " << read();
            } catch (const errors::AppError &error) {
                EXPECT_TRUE(ErrorNumbers::IsToldPlainly(error.Number()));
                // The message is compared whole. Without a unit it can name only the wanted one;
                // with an unknown unit it names both, and furlong is the only such unit in the
                // cases.
                const QString expected = c.told == 3885 ? texts::LoadLanguageString(3885).arg("mm/rev")
                                                        : texts::LoadLanguageString(3883).arg("furlong", "mm/rev");
                EXPECT_EQ(error.Description(), expected);
            }
        }
    }
}

TEST_F(RowValuesTest, LoadSpeedToMotorRpm)
{
    // Rotary: 100 x 2 x 3 = 600 RPM. Linear: 100 mm/s over a 10 mm lead is 10 rev/s or 600 RPM,
    // doubled by the first ratio to 1200. A zero lead gives 0 for a linear load and does not
    // matter to a rotary one.
    struct Case {
        const char *name;
        float speed;
        const char *units;
        bool rotary;
        float ratio1, ratio2, leadMm;
        float expected;
    } cases[] = {
        {"rotary through both ratios", 100.0f, "RPM", true, 2.0f, 3.0f, 5.0f, 600.0f},
        {"rotary ignores the lead", 100.0f, "RPM", true, 1.0f, 1.0f, 0.0f, 100.0f},
        {"linear through the lead", 100.0f, "mm/s", false, 2.0f, 1.0f, 10.0f, 1200.0f},
        {"linear in m/s", 0.1f, "m/s", false, 1.0f, 1.0f, 10.0f, 600.0f},
        {"linear without a lead", 100.0f, "mm/s", false, 2.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(LoadSpeedToMotorRpm(c.speed, QLatin1String(c.units), c.rotary, c.ratio1, c.ratio2, c.leadMm),
                        c.expected);
    }
    // The lead is not zero, so the result cannot be the plain 0 of a missing lead: the unknown
    // unit has to throw.
    EXPECT_THROW(LoadSpeedToMotorRpm(1.0f, QStringLiteral("furlong"), false, 1.0f, 1.0f, 10.0f), errors::AppError);
}

} // namespace
