// The one reader of a stored number with its unit, and the one load speed -> motor speed conversion.
#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/MotorSpeed.h"
#include "engineering/RowValues.h"
#include "SharedRows.h"
#include "fixtures/ProgramFolder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engineering;

namespace {

class RowValuesTest : public ::testing::Test {
protected:
    dao::Recordset &Mechanism() { return *Databases().tblLeadScrews; }

    fixtures::ProgramFolder folder{fixtures::FolderOptions{.units = true}};
};

TEST_F(RowValuesTest, QuantityWithItsUnit)
{
    // The lead read in mm/rev: plainly, and with a blank unit taken as mm/rev. nullopt: the conversion's
    // "Unit to convert from" error.
    struct Case {
        const char *name;
        dao::Value value;
        dao::Value units;
        std::optional<float> plain;
        std::optional<float> blankIsWanted;
    } cases[] = {
        {"Null value", dao::Null(), QStringLiteral("in/rev"), 0.0f, 0.0f},
        {"Null value, Null unit", dao::Null(), dao::Null(), 0.0f, 0.0f},
        {"Null value, bad unit", dao::Null(), QStringLiteral("furlong"), 0.0f, 0.0f},
        {"Null unit", 2.0f, dao::Null(), std::nullopt, 2.0f},
        {"blank unit", 2.0f, QStringLiteral("   "), std::nullopt, 2.0f},
        {"bad unit", 2.0f, QStringLiteral("furlong"), std::nullopt, std::nullopt},
        {"good value", 0.5f, QStringLiteral("in/rev"), 12.7f, 12.7f},
        {"good value, padded unit", 0.5f, QStringLiteral("in/rev    "), 12.7f, 12.7f},
        {"zero", 0.0f, QStringLiteral("in/rev"), 0.0f, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AddRowAndStand(Mechanism(), {{"sngLead", c.value}, {"strLeadUnits", c.units}});
        if (c.plain)
            EXPECT_FLOAT_EQ(row_values::Quantity(Mechanism(), "sngLead", "strLeadUnits", "mm/rev"), *c.plain);
        else
            EXPECT_THROW(row_values::Quantity(Mechanism(), "sngLead", "strLeadUnits", "mm/rev"), errors::AppError);
        if (c.blankIsWanted)
            EXPECT_FLOAT_EQ(row_values::QuantityOr(Mechanism(), "sngLead", "strLeadUnits", "mm/rev", "mm/rev"),
                            *c.blankIsWanted);
        else
            EXPECT_THROW(row_values::QuantityOr(Mechanism(), "sngLead", "strLeadUnits", "mm/rev", "mm/rev"),
                         errors::AppError);
    }

    // The error of a bad unit names the stored unit.
    AddRowAndStand(Mechanism(), {{"sngLead", 2.0f}, {"strLeadUnits", QStringLiteral("furlong")}});
    try {
        row_values::QuantityOr(Mechanism(), "sngLead", "strLeadUnits", "mm/rev", "mm/rev");
        FAIL() << "no error";
    } catch (const errors::AppError &error) {
        EXPECT_EQ(error.Number(), units::ErrFromUnitNotFound);
    }
}

TEST_F(RowValuesTest, UnitTextAsStored)
{
    struct Case {
        dao::Value units;
        QString expected;
    } cases[] = {{dao::Null(), QStringLiteral("lbf")},
                 {QString(), QStringLiteral("lbf")},
                 {QStringLiteral("  "), QStringLiteral("lbf")},
                 {QStringLiteral("N "), QStringLiteral("N ")}};
    for (const Case &c : cases) {
        AddRowAndStand(Mechanism(), {{"strFtUnits", c.units}});
        EXPECT_EQ(row_values::UnitText(Mechanism(), "strFtUnits", QStringLiteral("lbf")), c.expected);
    }
}

TEST_F(RowValuesTest, LoadSpeedToMotorRpm)
{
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
    EXPECT_THROW(LoadSpeedToMotorRpm(1.0f, QStringLiteral("furlong"), false, 1.0f, 1.0f, 10.0f), errors::AppError);
}

} // namespace
