// The reducer editor's rules apart from its window: Exit's checks, the efficiency check, the ratio a
// save stores and a pulley's inertia by its dimensions.
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "mechanisms/parts/ReducerRules.h"
#include "PartsFixture.h"
#include "fixtures/Rows.h"

#include <QVariantMap>

using namespace mechanisms;

namespace {

// Checks the reducer rules by calling them directly, mostly through tables of cases that pair the
// input with the expected answer. The Exit checks work on plain texts or stored values and need no
// row, while the effective ratio is read from a record, so its cases are first written to the
// Reducer1 table and then sought there. Both ways of judging a row first settle whether it is a
// gearbox or a pair of pulleys, and only then look at the figures that belong to that choice.
class ReducerLogicTest : public PartsFixture {};

} // namespace

TEST(ReducerRules, TypesAreExactAndOnlyTheFirstReducerHasNext)
{
    // Must stop the test when it fails, because the lines below follow the returned pointer.
    ASSERT_NE(FindType(QStringLiteral("Reducer 1")), nullptr);
    EXPECT_TRUE(FindType(QStringLiteral("Reducer 1"))->nextVisible);
    EXPECT_FALSE(FindType(QStringLiteral("Reducer 2"))->nextVisible);
    EXPECT_STREQ(FindType(QStringLiteral("Reducer 2"))->mechanismField, "Reducer2ID");
    // Differs from a known name only in its first letter's case, and is still not found.
    EXPECT_EQ(FindType(QStringLiteral("reducer 1")), nullptr);
    EXPECT_EQ(FindType(QStringLiteral("Reducer 3")), nullptr);
}

TEST(ReducerRules, ExitRefusesAZeroGearRatioOrAZeroPulleyDiameter)
{
    // The figures are texts because Exit judges the boxes as typed, before anything is turned into
    // a number.
    struct Case {
        bool gearbox;
        const char *ratio, *input, *output;
        ExitRefusal refusal;
    };
    // An empty text and one that is no number both count as 0, so the gearbox is refused for them
    // as for a typed 0. For pulleys one diameter of 0 is enough, whichever of the two it is.
    const Case cases[] = {
        {true, "0", "0", "0", ExitRefusal::ZeroGearRatio},
        {true, "", "0", "0", ExitRefusal::ZeroGearRatio},
        {true, "abc", "0", "0", ExitRefusal::ZeroGearRatio},
        {true, "-2", "0", "0", ExitRefusal::None}, // only 0 is refused; pulleys do not matter
        {true, "3.5", "0", "0", ExitRefusal::None},
        {false, "0", "0", "150", ExitRefusal::ZeroPulleyDiameter},
        {false, "0", "50", "0", ExitRefusal::ZeroPulleyDiameter},
        {false, "0", "50", "", ExitRefusal::ZeroPulleyDiameter},
        {false, "0", "50", "150", ExitRefusal::None}, // the ratio box does not matter for pulleys
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.gearbox ? "gearbox " : "pulleys ") + c.ratio + " " + c.input + " " + c.output);
        EXPECT_EQ(ExitCheck(c.gearbox, QLatin1String(c.ratio), QLatin1String(c.input), QLatin1String(c.output)),
                  c.refusal);
    }
}

// A stored row is judged as the editor judges it once it shows the row: its definition chooses the option as the
// editor does (a Null one chooses neither, so the pulleys are judged); a Null figure is an empty box.
TEST(ReducerRules, AStoredRowIsJudgedAsTheEditorsExitJudgesIt)
{
    struct Case {
        QVariant define, ratio, input, output;
        ExitRefusal refusal;
    };
    // An invalid variant, which stands for a Null column.
    const QVariant none;
    // The definition is recognised in English and German and also when cut short, as "Gear" and
    // "Pulleys an" show. The figures of the option not chosen are set to 0 in several rows to
    // prove that they are ignored: a ratio of 0 passes with pulleys of 50 and 150.
    const Case cases[] = {
        {QStringLiteral("Gearbox"), 0.0, 50.0, 150.0, ExitRefusal::ZeroGearRatio},
        {QStringLiteral("Getriebe"), none, 50.0, 150.0, ExitRefusal::ZeroGearRatio},
        {QStringLiteral("Gear"), 2.5, 0.0, 0.0, ExitRefusal::None},
        {QStringLiteral(""), 2.5, 0.0, 0.0, ExitRefusal::None}, // an empty text reads as the first choice
        {QStringLiteral("Pulleys and belt"), 3.0, 0.0, 150.0, ExitRefusal::ZeroPulleyDiameter},
        {QStringLiteral("Riemenscheiben und Riemen"), 3.0, 50.0, none, ExitRefusal::ZeroPulleyDiameter},
        {QStringLiteral("Pulleys an"), 0.0, 50.0, 150.0, ExitRefusal::None},
        {none, 3.0, 0.0, 150.0, ExitRefusal::ZeroPulleyDiameter},
        {none, 0.0, 50.0, 150.0, ExitRefusal::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.define.toString().toStdString() + " " + c.ratio.toString().toStdString() + " " +
                     c.input.toString().toStdString() + " " + c.output.toString().toStdString());
        EXPECT_EQ(StoredExitCheck(c.define, c.ratio, c.input, c.output), c.refusal);
    }
}

TEST_F(ReducerLogicTest, EffectiveRatioFollowsTheStoredDefinition)
{
    struct Case {
        QVariant define;
        QVariant ratio;
        float inputDiameter;
        const char *inputUnits;
        float outputDiameter;
        std::optional<float> expected;
    };
    // Pulleys give output over input in a common unit: 150 / 50 = 3, and 101.6 mm over 2 in, which
    // is 50.8 mm, gives 2. Their rows store a ratio of 7, so an answer taken from the wrong column
    // would show. The two zeros differ: an input diameter of 0 gives the neutral 1, an output
    // diameter of 0 gives no ratio. An unknown definition gives none either.
    const Case cases[] = {
        {QStringLiteral("Gearbox"), 5.0, 50, "mm", 150, 5.0f},
        {QStringLiteral("Getriebe"), 4.0, 50, "mm", 150, 4.0f},
        {QStringLiteral(""), 3.0, 50, "mm", 150, 3.0f}, // empty: the first choice, a gearbox
        {QStringLiteral("Gearbox"), QVariant(), 50, "mm", 150, std::nullopt},
        {QStringLiteral("Pulleys an"), 7.0, 50, "mm", 150, 3.0f}, // a text cut short still reads
        {QStringLiteral("Riemenscheiben und Riemen"), 7.0, 2, "in", 101.6f, 2.0f},
        {QStringLiteral("Pulleys and belt"), 7.0, 0, "mm", 150, 1.0f},
        {QStringLiteral("Pulleys and belt"), 7.0, 50, "mm", 0, std::nullopt},
        {QStringLiteral("Chain"), 7.0, 50, "mm", 150, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.define.toString().toStdString() + " " + std::to_string(c.inputDiameter));
        QVariantMap values{{"sngGr", c.ratio},
                           {"sngDip", c.inputDiameter},
                           {"strDipUnits", fixtures::UnitCode(QLatin1String(c.inputUnits))},
                           {"sngDop", c.outputDiameter},
                           {"strDopUnits", fixtures::UnitCode(QStringLiteral("mm"))}};
        values.insert(QStringLiteral("ReducerDefine"), c.define);
        const auto key = fixtures::AddRow(*Databases().dbMech, QStringLiteral("Reducer1"), values);
        // The ratio is read from the record on which the shared recordset stands, so the new row
        // has to be sought, and found, before the call.
        dao::Recordset &row = *Databases().tblReducer1;
        row.Seek(QStringLiteral("="), {static_cast<int>(key)});
        ASSERT_FALSE(row.NoMatch());
        const std::optional<float> ratio = EffectiveRatio(row);
        // Once both agree on having a value, the expected one can be read safely below.
        ASSERT_EQ(ratio.has_value(), c.expected.has_value());
        if (ratio) {
            EXPECT_NEAR(*ratio, *c.expected, 1e-6);
        }
    }
}

TEST_F(ReducerLogicTest, PulleyInertiaIsASolidDiscOfItsDimensions)
{
    // Thickness first, then diameter, then density, each with its unit. The mass is 7850 x pi x
    // 0.05^2 x 0.02 = 1.2331 kg, and half of it times 0.05^2 gives 0.0015413 kg-m^2.
    const PulleyDimensions steel{QStringLiteral("20"), QStringLiteral("mm"),   QStringLiteral("100"),
                                 QStringLiteral("mm"), QStringLiteral("7850"), QStringLiteral("kg/m^3")};
    EXPECT_NEAR(PulleyInertiaCalculate(steel), 0.0015413, 1e-7);
    // The same disc in other units, 2 cm thick and 3.937008 in or 100 mm across, so only the
    // conversions can make a difference.
    const PulleyDimensions inches{QStringLiteral("2"),  QStringLiteral("cm"),   QStringLiteral("3.937008"),
                                  QStringLiteral("in"), QStringLiteral("7850"), QStringLiteral("kg/m^3")};
    EXPECT_NEAR(PulleyInertiaCalculate(inches), 0.0015413, 1e-7);
}
