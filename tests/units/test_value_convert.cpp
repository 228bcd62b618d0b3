/*
 * Checks units::ValueConvert in stages: the cases it settles without the conversion table, the
 * errors for units it cannot match, the factors against known definitions, and the way there and
 * back for each pair of a family. The table is reached through a UnitCatalog that a test keeps as
 * a local variable, so the catalog has to be declared before the first conversion that needs it.
 * ErrorOf turns a thrown AppError into a plain value, so that number, text and source can be
 * compared separately.
 */
#include "foundation/errors/AppError.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "units/UnitCatalog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// What an AppError carried. The number 0 means that none was raised.
struct RaisedError {
    std::int32_t number = 0;
    QString description;
    QString source;
};

// Runs the call, drops its result and returns the error it raised, or a default RaisedError when
// it came back normally. An exception of another type passes through and fails the test in gtest.
template <typename F>
RaisedError ErrorOf(F &&f)
{
    try {
        f();
    } catch (const errors::AppError &e) {
        return {e.Number(), e.Description(), e.Source()};
    }
    return {};
}

TEST(ValueConvertWithoutTable, NullAndEqualCodesNeverReadTheTable)
{
    // No catalog is open: any table access would raise 91.
    EXPECT_EQ(units::ValueConvert(dao::Null(), "furlong", "N-m"), 0.0f);
    // Both sides are brought to the same padded code before they are compared, so padding, a
    // superscript or a plain 2 makes no difference and the value passes unchanged.
    EXPECT_EQ(units::ValueConvert(5, "N-m", "N-m       "), 5.0f);
    EXPECT_EQ(units::ValueConvert(2.5, QStringLiteral("kg-m\u00B2"), "kg-m2"), 2.5f);
    EXPECT_EQ(units::ValueConvert(2.5, "kg-m^2", "kg-m^2    "), 2.5f);
    // A null unit and an empty one count as the same blank code.
    EXPECT_EQ(units::ValueConvert(7, dao::Null(), ""), 7.0f);
    // The counterpart: two different codes do need the table, which raises the error for a missing
    // object.
    EXPECT_EQ(ErrorOf([] { units::ValueConvert(1, "N-m", "oz-in"); }).number, ErrorNumbers::ObjectNotSet);
}

TEST(ValueConvert, MissingUnitsRaiseTheirOwnErrors)
{
    UnitCatalog catalog;
    const RaisedError from = ErrorOf([] { units::ValueConvert(1, "furlong", "N-m"); });
    // The two numbers tell how far the lookup came: -2147221402 when no row starts from the
    // from-unit, -2147221403 when such rows exist but none leads to the wanted unit.
    EXPECT_EQ(from.number, -2147221402);
    EXPECT_EQ(from.source, "Unit conversion");
    EXPECT_EQ(from.description,
              "A figure is stored in the unit \"furlong\", which Quarveltonix does not know, so it cannot be converted "
              "to \"N-m\", and what needs it (a curve, a result) was not worked out.\n\nNothing stored was changed. "
              "Correct the unit where the figure is entered.");

    // A figure shown or stored in a unit the program does not know names that unit, whichever side it stands on.
    const RaisedError to = ErrorOf([] { units::ValueConvert(1, "N-m", "furlong"); });
    // The number speaks of the to-side, yet the text below names "furlong" as the stored unit: the
    // unknown unit comes first in the message whichever argument it was.
    EXPECT_EQ(to.number, -2147221403);
    EXPECT_EQ(to.source, "Unit Conversion");
    EXPECT_EQ(to.description,
              "A figure is stored in the unit \"furlong\", which Quarveltonix does not know, so it cannot be converted "
              "to \"N-m\", and what needs it (a curve, a result) was not worked out.\n\nNothing stored was changed. "
              "Correct the unit where the figure is entered.");

    // Two units it knows that do not convert into each other.
    const RaisedError pair = ErrorOf([] { units::ValueConvert(1, "N-m", "mm"); });
    // The same number as for an unknown to-unit, so only the description tells the two cases
    // apart.
    EXPECT_EQ(pair.number, -2147221403);
    EXPECT_EQ(pair.description, "Quarveltonix cannot convert a figure from the unit \"N-m\" to the unit \"mm\" (the "
                                "catalog holds no conversion between them), so what needs it (a curve, a result) was "
                                "not worked out.\n\nNothing stored was changed. Correct the unit where the figure is "
                                "entered.");

    // A unit the program writes, without the padding it writes it with, is that unit.
    EXPECT_FLOAT_EQ(units::ValueConvert(1, "in", "mm        "), 25.4f);
    EXPECT_FLOAT_EQ(units::ValueConvert(1, "in        ", "mm"), 25.4f);

    // A figure stored without its unit says so.
    EXPECT_EQ(
        ErrorOf([] { units::ValueConvert(1, "", "N-m"); }).description,
        "A figure is stored without its unit, so it cannot be converted to \"N-m\", and what needs it (a curve, a "
        "result) was not worked out.\n\nNothing stored was changed. Give the figure its unit where it is entered.");

    // Both missing: the from-unit is reported first.
    EXPECT_EQ(ErrorOf([] { units::ValueConvert(1, "furlong", "fathom"); }).number, -2147221402);
    // The table is found without regard to case, but codes compare exactly: "rpm" is not "RPM".
    EXPECT_EQ(ErrorOf([] { units::ValueConvert(1, "rpm", "rad/s"); }).number, -2147221403);
    // The same rule on the to-side: rows from "RPM" exist, but none matches "RAD/S" exactly.
    EXPECT_EQ(ErrorOf([] { units::ValueConvert(1, "RPM", "RAD/S"); }).number, -2147221403);
}

TEST(ValueConvert, BadValuesAndResultsTooLargeAreErrors)
{
    UnitCatalog catalog;
    EXPECT_EQ(ErrorOf([] { units::ValueConvert(QStringLiteral("abc"), "N-m", "oz-in"); }).number,
              ErrorNumbers::TypeMismatch);
    // The value itself fits a float, the result does not: one N-m is about 141.6 oz-in, so 3e38
    // becomes about 4.2e40, beyond the float limit of about 3.4e38.
    EXPECT_EQ(ErrorOf([] { units::ValueConvert(3e38, "N-m", "oz-in"); }).number, ErrorNumbers::Overflow);
    // A text that reads as a number is converted like one: 2.5 x 25.4 = 63.5.
    EXPECT_FLOAT_EQ(units::ValueConvert(QStringLiteral("2.5"), "in", "mm"), 63.5f);
}

TEST(ValueConvert, FactorsFollowTheDefinitions)
{
    UnitCatalog catalog;
    struct Case {
        double value;
        const char *from;
        const char *to;
        double expected;
    };
    // Most rows need a factor alone: 1000 RPM is 1000 x 2 pi / 60 = 104.72 rad/s. The temperatures
    // also need an added amount, as in 100 x 1.8 + 32 = 212.
    const Case cases[] = {{1, "in", "mm", 25.4},
                          {1, "lbf", "N", 4.4482216152605},
                          {1, "oz-in", "N-m", 0.00706155181422604},
                          {1, "g", "m/s^2", 9.80665},
                          {1, "kg(m)", "N(m)", 9.80665},
                          {1, "lb", "kg(m)", 0.45359237},
                          {1000, "RPM", "rad/s", 104.71975511965977},
                          {1, "rev/s^2", "rad/s^2", 6.283185307179586},
                          {1, "lb-in-s^2", "kg-m^2", 0.1129848290276167},
                          {100, "deg C", "deg F", 212},
                          {-40, "deg F", "deg C", -40},
                          {0, "K", "deg C", -273.15},
                          {1, "hp", "Watts", 745.6998715822702},
                          {60, "sec", "min", 1},
                          {1, "V/rad/s", "V/kRPM", 104.71975511965977},
                          {1, "lb/in^3", "kg/m^3", 27679.904710203125},
                          // display forms and typed texts name the same codes
                          {1, "kg-m\u00B2", "gm-cm2", 1e7},
                          {20, "\u00B0C", "K", 293.15}};
    // The tolerance is one millionth of the expected figure but not less than 1e-6, since the
    // result is single precision: the 1e7 of the inertia case may be off by 10.
    for (const Case &c : cases)
        EXPECT_NEAR(units::ValueConvert(c.value, QString::fromUtf8(c.from), QString::fromUtf8(c.to)), c.expected,
                    1e-6 * std::max(1.0, std::abs(c.expected)))
            << c.value << " " << c.from << " to " << c.to;
}

TEST(ValueConvert, EveryPairOfOneUnitTypeConvertsThereAndBack)
{
    UnitCatalog catalog;
    auto rows = catalog.Db().OpenRecordset(QStringLiteral("SELECT UnitType, Unit FROM UnitTypes"),
                                           dao::RecordsetType::Snapshot);
    std::map<QString, QStringList> families;
    for (; !rows->Eof(); rows->MoveNext())
        families[rows->Get(0).toString()] << rows->Get(1).toString();
    ASSERT_EQ(families.size(), 22u);

    // The pairs include a unit with itself, which must give the value back as well.
    for (const auto &[family, units] : families) {
        for (const QString &a : units) {
            for (const QString &b : units) {
                for (double value : {1.0, 12.5, -3.75, 1000.0}) {
                    const float there = units::ValueConvert(value, a, b);
                    const float back = units::ValueConvert(there, b, a);
                    // Single precision holds about seven digits of the largest number on the way.
                    const double scale = std::max({1.0, std::abs(value), static_cast<double>(std::abs(there))});
                    // Without the scale, a large number on the way would break the check: -3.75
                    // deg C passes through 269.4 K, where neighbouring floats lie about 3e-5
                    // apart, more than 2e-6 x 3.75 allows. With it the limit is about 5.4e-4.
                    EXPECT_NEAR(back, value, 2e-6 * scale)
                        << value << " " << a.toStdString() << " -> " << b.toStdString() << " -> back ("
                        << family.toStdString() << ")";
                }
            }
        }
    }
}

TEST(ValueConvert, NullFactorsCountAsNeutralAndAddsApplyAroundTheFactor)
{
    // The three figures after each pair are the factor, the amount added before it and the amount
    // added after it.
    UnitCatalog catalog(
        QStringLiteral("INSERT INTO Conversions VALUES ('A         ', 'B         ', NULL, NULL, NULL);\n"
                       "INSERT INTO Conversions VALUES ('A         ', 'C         ', 2, 1, 10);\n"
                       "INSERT INTO Conversions VALUES ('B         ', 'A         ', 3, NULL, NULL);\n"));
    // A null factor counts as 1 and a null amount as 0, so 4 stays 4.
    EXPECT_EQ(units::ValueConvert(4, "A", "B"), 4.0f);
    EXPECT_EQ(units::ValueConvert(4, "A", "C"), 20.0f); // (4 + 1) x 2 + 10
    EXPECT_EQ(units::ValueConvert(4, "B", "A"), 12.0f);
    // "C" starts no row, yet converting it to itself works because equal codes need no lookup.
    EXPECT_EQ(units::ValueConvert(4, "C", "C"), 4.0f);
    // "C" appears only as a target, so it fails as a from-unit; "B" in the next line does start a
    // row, but none to "C".
    EXPECT_EQ(ErrorOf([] { units::ValueConvert(4, "C", "A"); }).number, -2147221402);
    EXPECT_EQ(ErrorOf([] { units::ValueConvert(4, "B", "C"); }).number, -2147221403);
}

} // namespace
