// The one reader of typed numbers: the user's decimal separator or a point, never a group separator, never a
// text read as another number; single range; what a quantity may hold; the message that names the box.
#include "foundation/state/AppState.h"
#include "platform/dao/Value.h"
#include "common/format/NumberReading.h"
#include "common/format/QuantityKinds.h"
#include "format/ScopedLocale.h"

#include <gtest/gtest.h>

namespace {

using format::reading::Quantity;
using format::reading::Verdict;

// Runs tables of typed texts and box names through the number reader and compares what comes back.
// Read turns text into a verdict and a value, judged further by a Quantity or by a Rule that
// RuleOf finds from box and field names; RefusalText makes a sentence out of a refused reading.
// QuantityOf, which finds the Quantity from names, unit type or caption, is checked by itself. Two
// things outside the arguments steer the results: the locale, held by a ScopedLocale in each test
// that reads text, and Flags().LanguageOffset, which the message tests change and must put back to
// 0.
struct ReadCase {
    const char *text;
    bool german;
    Verdict verdict;
    // Compared for a Number, and for a refused text only when it is not 0. A 0 beside a refusal
    // therefore means that the value is left unchecked.
    double value;
};

// Each text is read twice under the same locale, by Read and by dao::ParseNumber, so the two
// cannot drift apart in what they accept.
TEST(NumberReading, TextsInBothLanguages)
{
    // The same text can change its verdict with the locale: "1.500" is 1.5 where the point is the
    // decimal separator, but is refused under the comma, where it could also mean 1500. "0.500"
    // and "1.5" stay readable there, since neither has the shape of a thousands group. 1e39 is
    // past the largest single, about 3.4e38, yet fits a double, so its value is still given; 1e400
    // fits neither.
    const ReadCase cases[] = {
        {"1.5", false, Verdict::Number, 1.5},
        {" -2e3 ", false, Verdict::Number, -2000.0},
        {"1.500", false, Verdict::Number, 1.5},
        {"1,5", false, Verdict::NotANumber, 0},  // never 15
        {"0,01", false, Verdict::NotANumber, 0}, // never 1
        {"1,000", false, Verdict::NotANumber, 0},
        {"1,5", true, Verdict::Number, 1.5},
        {"0,01", true, Verdict::Number, 0.01},
        {"1.5", true, Verdict::Number, 1.5}, // the point engineers type
        {"0.500", true, Verdict::Number, 0.5},
        {"1.500", true, Verdict::NotANumber, 0}, // a thousands group or a decimal point: not guessed
        {"1.500,5", true, Verdict::NotANumber, 0},
        {"1,5,0", true, Verdict::NotANumber, 0},
        {"abc", false, Verdict::NotANumber, 0},
        {"12abc", true, Verdict::NotANumber, 0},
        {"-", false, Verdict::NotANumber, 0},
        {",", true, Verdict::NotANumber, 0},
        {"inf", false, Verdict::NotANumber, 0},
        {"nan", false, Verdict::NotANumber, 0},
        {"0x10", false, Verdict::NotANumber, 0},
        {"", false, Verdict::Empty, 0},
        {"   ", true, Verdict::Empty, 0},
        {"1e39", false, Verdict::TooLarge, 1e39},
        {"-1e39", true, Verdict::TooLarge, -1e39},
        {"1e400", false, Verdict::TooLarge, 0},
        {"123456789012345678901234567890123456789012", false, Verdict::TooLarge, 1.2345678901234568e41},
        {"3.4e38", false, Verdict::Number, 3.4e38},
        {"0.0000474", false, Verdict::Number, 0.0000474},
    };
    for (const ReadCase &c : cases) {
        // Made inside the loop so that the row's locale lasts for both readers and ends before the
        // next row sets its own.
        ScopedLocale locale(c.german ? ScopedLocale::CommaLocale() : ScopedLocale::PointLocale());
        // No quantity is passed, so sign and zero are not judged here: " -2e3 " counts as a plain
        // Number.
        const format::reading::Reading reading = format::reading::Read(QString::fromUtf8(c.text));
        EXPECT_EQ(reading.verdict, c.verdict) << c.text << (c.german ? " German" : " English");
        // "1e39" is refused as TooLarge but still has its value compared, while "1e400" carries 0
        // in the table and has only its verdict checked.
        if (c.verdict == Verdict::Number || c.value != 0) {
            EXPECT_DOUBLE_EQ(reading.value, c.value) << c.text;
        }
        double parsed = 0;
        // ParseNumber is held to the range of a double, not of a single. It must succeed on
        // "1e39", which Read calls TooLarge, and fail on "1e400", which the table marks with the
        // value 0.
        EXPECT_EQ(dao::ParseNumber(QString::fromUtf8(c.text), &parsed),
                  c.verdict == Verdict::Number || (c.verdict == Verdict::TooLarge && c.value != 0))
            << "dao::ParseNumber reads " << c.text << " as the box does";
    }
}

TEST(NumberReading, WhatEachQuantityHolds)
{
    ScopedLocale locale(ScopedLocale::PointLocale());
    struct Case {
        Quantity quantity;
        const char *text;
        Verdict verdict;
    };
    // The lower limit is the smallest normal single, about 1.18e-38: 1.2e-38 passes and 1e-39 is
    // refused, though a single could still hold it with fewer digits. It applies to negative
    // numbers too, as -1e-50 shows. A typed 0 is not TooSmall; it is a Number, or Zero where the
    // quantity must be positive.
    const Case cases[] = {
        {Quantity::Free, "-5", Verdict::Number},
        {Quantity::Free, "0", Verdict::Number},
        {Quantity::NotNegative, "-5", Verdict::Negative},
        {Quantity::NotNegative, "0", Verdict::Number},
        {Quantity::NotNegative, "-0.001", Verdict::Negative},
        {Quantity::Positive, "-5", Verdict::Negative},
        {Quantity::Positive, "0", Verdict::Zero},
        {Quantity::Positive, "1e-50", Verdict::TooSmall}, // 0 once stored as a single
        {Quantity::Free, "-1e-50", Verdict::TooSmall},
        {Quantity::NotNegative, "1e-39", Verdict::TooSmall},
        {Quantity::Free, "1.2e-38", Verdict::Number},
        {Quantity::Positive, "0.001", Verdict::Number},
        {Quantity::Positive, "abc", Verdict::NotANumber},
        {Quantity::Positive, "1e39", Verdict::TooLarge},
        {Quantity::Positive, "", Verdict::Empty},
    };
    for (const Case &c : cases)
        EXPECT_EQ(format::reading::Read(QLatin1String(c.text), c.quantity).verdict, c.verdict)
            << c.text << " as quantity " << static_cast<int>(c.quantity);
}

TEST(NumberReading, TheMessageNamesTheBoxInTheUsersLanguage)
{
    // The comma locale stays for the whole test while the language changes below. The separator
    // comes from the locale and the wording from LanguageOffset, so an English message can go with
    // comma input.
    ScopedLocale locale(ScopedLocale::CommaLocale());
    // Passes the typed text along with its reading, because several messages quote the text as it
    // was typed ("1e39") and not the number read from it.
    const auto text = [](const char *typed, Quantity q) {
        return format::reading::RefusalText(format::reading::Read(QLatin1String(typed), q), QLatin1String(typed),
                                            QStringLiteral("Steigung"));
    };
    // 20000 selects the German texts. The offset is shared by the whole program, so it has to
    // return to 0 for the English expectations below and for tests that run later.
    Flags().LanguageOffset = 20000;
    EXPECT_EQ(text("1.500", Quantity::Positive),
              QString::fromUtf8("Steigung: „1.500“ ist keine Zahl. Bitte mit „,“ als Dezimaltrennzeichen und ohne "
                                "Tausendertrennzeichen schreiben."));
    EXPECT_EQ(text("-5", Quantity::Positive), QString::fromUtf8("Steigung darf nicht negativ sein."));
    Flags().LanguageOffset = 0;
    EXPECT_EQ(text("0", Quantity::Positive), QStringLiteral("Steigung must be greater than 0."));
    EXPECT_EQ(text("1e39", Quantity::Free), QStringLiteral("Steigung: 1e39 is too large a number."));
    EXPECT_EQ(text("1e-50", Quantity::Free), QStringLiteral("Steigung: 1e-50 is too small a number."));
    // An empty message means that there is nothing to refuse. That holds for a good number and
    // also for an empty box, even where the quantity must be positive.
    EXPECT_TRUE(text("2,5", Quantity::Positive).isEmpty());
    EXPECT_TRUE(text("", Quantity::Positive).isEmpty());
}

// The ranges boxes hold beyond their quantity, the one rule of the box and of the exchange import: a limit is
// refused with a message naming the box, never clamped.
TEST(BoxRules, RangesAndWholeNumbersByTheFieldsName)
{
    ScopedLocale locale(ScopedLocale::PointLocale());
    struct Case {
        const char *field;
        // A second key beside the field, since boxes that share a field may have different ranges.
        // Either name may be empty: "txtEffGr1" finds its range without a field.
        const char *box;
        const char *text;
        Verdict verdict;
    };
    // The order of the checks shows in the verdicts. For sngEffS, 0 is Zero and -90 is Negative,
    // not OutOfRange, so the quantity is judged before the range. intCoilsCount takes "1e1" as 10
    // but refuses 2.5 as NotWhole, though it lies between accepted counts. sngPcb accepts 0 or 1
    // to 150, so 0.5 falls in the gap. 40000 is TooLarge for intPoleCount but only OutOfRange for
    // lngCount, so the verdict depends on the field as well as on the number.
    const Case cases[] = {
        {"sngEffS", "", "900", Verdict::OutOfRange},
        {"sngEffS", "", "1e30", Verdict::OutOfRange},
        {"sngEffS", "", "90", Verdict::Number},
        {"sngEffS", "", "0", Verdict::Zero},
        {"sngEffS", "", "-90", Verdict::Negative},
        {"sngEffGr", "", "150.5", Verdict::OutOfRange},
        {"", "txtEffGr1", "0.5", Verdict::OutOfRange},
        {"sngEff", "", "100", Verdict::Number},
        {"sngPcb", "", "0", Verdict::Number},
        {"sngPcb", "", "0.5", Verdict::OutOfRange},
        {"sngPcb", "", "150", Verdict::Number},
        {"sngPcb", "", "151", Verdict::OutOfRange},
        {"sngDutyCycle", "", "0.05", Verdict::OutOfRange},
        {"sngDutyCycle", "", "50", Verdict::Number},
        // The profile's duty cycle box shares the field and holds 1 to 100 %.
        {"sngDutyCycle", "txtPercentDuty", "80", Verdict::Number},
        {"sngDutyCycle", "txtPercentDuty", "0.5", Verdict::OutOfRange},
        {"sngDutyCycle", "txtPctDutyCycle", "80", Verdict::OutOfRange},
        {"intCoilsCount", "", "11", Verdict::OutOfRange},
        {"intCoilsCount", "", "2.0", Verdict::Number},
        {"intCoilsCount", "", "1e1", Verdict::Number},
        {"intCoilsCount", "", "0", Verdict::OutOfRange},
        {"intCoilsCount", "", "2.5", Verdict::NotWhole},
        {"intCount", "", "1500", Verdict::OutOfRange},
        {"intCount", "", "1000", Verdict::Number},
        {"intCount", "", "-2", Verdict::Negative},
        {"intPoleCount", "", "40000", Verdict::TooLarge},
        {"lngCount", "", "40000", Verdict::OutOfRange},
        {"sngWs", "", "1e30", Verdict::Number},
    };
    for (const Case &c : cases) {
        // A fresh rule for each row, so that no range from the row before can carry over.
        format::reading::Rule rule;
        // The box comes first here, while the table lists the field first. Both are strings, so
        // swapping them would compile and look up the wrong names. The assertion ends the test on
        // failure, because reading against a rule that was not filled in would prove nothing.
        ASSERT_TRUE(
            format::reading::RuleOf({QLatin1String(c.box), QLatin1String(c.field), QString(), false, QString()}, &rule))
            << c.field << c.box;
        EXPECT_EQ(format::reading::Read(QLatin1String(c.text), rule).verdict, c.verdict)
            << c.field << c.box << " " << c.text;
    }
    // The fourth value marks a catalog record. RuleOf still succeeds for it, but leaves the range
    // unset.
    format::reading::Rule catalog;
    ASSERT_TRUE(format::reading::RuleOf({QString(), QStringLiteral("sngEff"), QString(), true, QString()}, &catalog));
    EXPECT_FALSE(catalog.range) << "a catalog record's figure has no box range";
}

TEST(BoxRules, TheRangeMessageNamesTheBoxAndItsLimits)
{
    ScopedLocale locale(ScopedLocale::CommaLocale());
    format::reading::Rule rule;
    ASSERT_TRUE(format::reading::RuleOf({QString(), QStringLiteral("sngPcb"), QString(), false, QString()}, &rule));
    // 200 is above the upper limit of 150. The message must also mention the 0 that this field
    // accepts outside its range.
    const format::reading::Reading reading = format::reading::Read(QStringLiteral("200"), rule);
    EXPECT_EQ(format::reading::RefusalText(reading, QStringLiteral("200"), QStringLiteral("% of weight")),
              QStringLiteral("% of weight must be 0 or between 1 and 150."));
    // Fills the same rule object again. The 0 accepted for sngPcb must not survive, or the message
    // below would offer it for the duty cycle too.
    ASSERT_TRUE(
        format::reading::RuleOf({QString(), QStringLiteral("sngDutyCycle"), QString(), false, QString()}, &rule));
    Flags().LanguageOffset = 20000;
    // 60 is above the limit of 50. The lower limit appears as "0,1", so limits are written with
    // the user's decimal separator, just as they may be typed.
    EXPECT_EQ(format::reading::RefusalText(format::reading::Read(QStringLiteral("60"), rule), QStringLiteral("60"),
                                           QStringLiteral("Einschaltdauer")),
              QStringLiteral("Einschaltdauer muss zwischen 0,1 und 50 liegen."));
    Flags().LanguageOffset = 0;
}

// One reader of whole numbers for every window that takes a count from a box.
TEST(WholeNumber, WrittenAnyWayIsTheSameCount)
{
    struct Case {
        const char *text;
        bool german;
        // Without a value when the text is refused, which keeps a refusal apart from a count of 0.
        std::optional<int> count;
    };
    // What counts is the value, not the spelling: "2.0" and "2e0" are both 2, while 2.5 is refused
    // and not rounded. "1e10" is whole but exceeds the largest 32-bit int, 2147483647. -4 is
    // returned as it is, so a caller that needs a positive count must check the sign itself.
    const Case cases[] = {{"2", false, 2},  {"2.0", false, 2},  {"1e1", false, 10}, {"2e0", false, 2},
                          {"2,0", true, 2}, {" 3 ", true, 3},   {"2,0", false, {}}, {"2.5", false, {}},
                          {"", false, {}},  {"abc", false, {}}, {"-4", false, -4},  {"1e10", false, {}}};
    for (const Case &c : cases) {
        ScopedLocale locale(c.german ? ScopedLocale::CommaLocale() : ScopedLocale::PointLocale());
        EXPECT_EQ(format::reading::WholeNumber(QLatin1String(c.text)), c.count) << c.text;
    }
}

// Where the names say nothing, the English caption does, whatever language the window shows.
TEST(QuantityKinds, CaptionsSayWhatTheNamesDoNot)
{
    struct Case {
        const char *caption;
        Quantity quantity;
    };
    // A single word does not settle the matter: "Thrust force" is Free, but "Gib force" and "Speed
    // at thrust force" are NotNegative, and "Radius of force" is Positive. A change to how one
    // word is matched has to keep these apart.
    const Case cases[] = {{"Diameter", Quantity::Positive},
                          {"Screw thread root diameter", Quantity::Positive},
                          {"Length", Quantity::NotNegative},
                          {"Speed at thrust force", Quantity::NotNegative},
                          {"Radius of force", Quantity::Positive},
                          {"Gib force", Quantity::NotNegative},
                          {"Elevation (deg)", Quantity::Free},
                          {"Nut preload", Quantity::NotNegative},
                          {"Web tension", Quantity::NotNegative},
                          {"Friction torque", Quantity::NotNegative},
                          {"Full step angle", Quantity::Positive},
                          {"Thrust force", Quantity::Free},
                          {"AC input line voltage (max)", Quantity::Positive}};
    for (const Case &c : cases) {
        Quantity quantity = Quantity::Free;
        // Box name, field name and unit type are the same in each row, so the caption alone makes
        // the difference. The assertion matters for rows that expect Free, because quantity
        // already starts with that value.
        ASSERT_TRUE(format::reading::QuantityOf(
            {QStringLiteral("txtValue"), QStringLiteral("sngX9"), QString(), false, QLatin1String(c.caption)},
            &quantity))
            << c.caption;
        EXPECT_EQ(quantity, c.quantity) << c.caption;
    }
}

TEST(QuantityKinds, NamesSayWhatABoxHolds)
{
    struct Case {
        const char *box;
        const char *field;
        const char *unitType;
        bool catalog;
        // What QuantityOf returns: false for a box that holds text, and then the quantity is not
        // compared.
        bool number;
        Quantity quantity;
    };
    // The rows fix which hint wins. sngTcAltTemp with the unit type Torque is treated as a torque
    // despite the end of its name: NotNegative in a catalog, Free for a load. The catalog flag
    // also turns an otherwise unknown rating such as sngKx into NotNegative. strOpTemp is no
    // number at all, although txtAmbientTemp is one.
    const Case cases[] = {
        {"txtLead", "sngLead", "Lead", false, true, Quantity::Positive},
        {"txtValue", "sngDiameter", "Linear Displacement", false, true, Quantity::Positive},
        {"txtValue", "sngElevation", "Linear Displacement", false, true, Quantity::Free},
        {"txtValue", "sngWeight", "Mass", false, true, Quantity::NotNegative},
        {"txtInertia", "", "", false, true, Quantity::NotNegative},
        {"txtEffS", "", "", false, true, Quantity::Positive},
        {"txtMarginStJ", "", "", false, true, Quantity::Positive},
        {"txtSlideElev", "", "", false, true, Quantity::Free},
        {"txtAmbientTemp", "", "", false, true, Quantity::Free},
        {"txtValue", "sngTcAltTemp", "Torque", true, true, Quantity::NotNegative}, // a catalog torque
        {"txtValue", "sngTcAltTemp", "Torque", false, true, Quantity::Free},       // a load's torque
        {"txtValue", "sngAltTemp", "Temperature", true, true, Quantity::Free},
        {"txtValue", "sngVBusMax", "", true, true, Quantity::Positive},
        {"txtValue", "sngKx", "", true, true, Quantity::NotNegative}, // a catalog rating whose name says nothing
        {"txtValue", "", "Force", false, true, Quantity::Free},
        {"txtValue", "", "Rotary Speed", false, true, Quantity::NotNegative},
        {"txtMoveTime", "", "", false, true, Quantity::Positive},
        {"txtAccelTime", "", "", false, true, Quantity::NotNegative},
        {"txtName", "strName", "", false, false, Quantity::Free},
        {"txtOpTemp", "strOpTemp", "", true, false, Quantity::Free}, // a text, though a temperature
        {"txtValue", "sngDs", "Linear Displacement", false, true,
         Quantity::Free},                                         // names say nothing, the unit type little
        {"txtValue", "sngTqExp", "", true, true, Quantity::Free}, // a catalog exponent may be negative
        {"txtAmpSpec", "sngACIn", "", true, true, Quantity::NotNegative},
        {"txtNotes", "", "", false, false, Quantity::Free},
        // Magnitudes among forces and torques: no direction of their own, so never negative.
        {"txtTqFrict", "sngTqFrict", "Torque", false, true, Quantity::NotNegative},
        {"txtValue", "sngTqFrictEntered", "Torque", false, true, Quantity::NotNegative},
        {"txtValue", "sngFgib", "Force", false, true, Quantity::NotNegative},
        {"txtValue", "sngPload", "Torque", false, true, Quantity::NotNegative},
        {"txtValue", "sngTensionWeb", "Force", false, true, Quantity::NotNegative},
        {"txtTorque", "sngTorque", "", false, true, Quantity::NotNegative},
        {"txtNewPeakTorque", "", "", false, true, Quantity::NotNegative},
        {"txtValue", "sngStepAngle", "", true, true, Quantity::Positive},
        {"txtValue", "sngFt", "Force", false, true, Quantity::Free}, // a load's force has a direction
    };
    for (const Case &c : cases) {
        Quantity quantity = Quantity::Free;
        const bool number = format::reading::QuantityOf(
            {QLatin1String(c.box), QLatin1String(c.field), QLatin1String(c.unitType), c.catalog, QString()}, &quantity);
        EXPECT_EQ(number, c.number) << c.box << " " << c.field;
        // For a text box the quantity says nothing, so only the returned false is checked.
        if (number) {
            EXPECT_EQ(quantity, c.quantity) << c.box << " " << c.field;
        }
    }
}

} // namespace
