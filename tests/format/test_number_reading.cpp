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

struct ReadCase {
    const char *text;
    bool german;
    Verdict verdict;
    double value;
};

TEST(NumberReading, TextsInBothLanguages)
{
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
        ScopedLocale locale(c.german ? ScopedLocale::CommaLocale() : ScopedLocale::PointLocale());
        const format::reading::Reading reading = format::reading::Read(QString::fromUtf8(c.text));
        EXPECT_EQ(reading.verdict, c.verdict) << c.text << (c.german ? " German" : " English");
        if (c.verdict == Verdict::Number || c.value != 0)
            EXPECT_DOUBLE_EQ(reading.value, c.value) << c.text;
        double parsed = 0;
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
    const Case cases[] = {
        {Quantity::Free, "-5", Verdict::Number},
        {Quantity::Free, "0", Verdict::Number},
        {Quantity::NotNegative, "-5", Verdict::Negative},
        {Quantity::NotNegative, "0", Verdict::Number},
        {Quantity::NotNegative, "-0.001", Verdict::Negative},
        {Quantity::Positive, "-5", Verdict::Negative},
        {Quantity::Positive, "0", Verdict::Zero},
        {Quantity::Positive, "1e-50", Verdict::Zero}, // 0 once stored as a single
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
    ScopedLocale locale(ScopedLocale::CommaLocale());
    const auto text = [](const char *typed, Quantity q) {
        return format::reading::RefusalText(format::reading::Read(QLatin1String(typed), q), QLatin1String(typed),
                                            QStringLiteral("Steigung"));
    };
    Flags().LanguageOffset = 20000;
    EXPECT_EQ(text("1.500", Quantity::Positive),
              QString::fromUtf8("Steigung: „1.500“ ist keine Zahl. Bitte mit „,“ als Dezimaltrennzeichen und ohne "
                                "Tausendertrennzeichen schreiben."));
    EXPECT_EQ(text("-5", Quantity::Positive), QString::fromUtf8("Steigung darf nicht negativ sein."));
    Flags().LanguageOffset = 0;
    EXPECT_EQ(text("0", Quantity::Positive), QStringLiteral("Steigung must be greater than 0."));
    EXPECT_EQ(text("1e39", Quantity::Free), QStringLiteral("Steigung: 1e39 is too large a number."));
    EXPECT_TRUE(text("2,5", Quantity::Positive).isEmpty());
    EXPECT_TRUE(text("", Quantity::Positive).isEmpty());
}

// Where the names say nothing, the English caption does, whatever language the window shows.
TEST(QuantityKinds, CaptionsSayWhatTheNamesDoNot)
{
    struct Case {
        const char *caption;
        Quantity quantity;
    };
    const Case cases[] = {{"Diameter", Quantity::Positive},
                          {"Screw thread root diameter", Quantity::Positive},
                          {"Length", Quantity::NotNegative},
                          {"Speed at thrust force", Quantity::NotNegative},
                          {"Radius of force", Quantity::Positive},
                          {"Gib force", Quantity::Free},
                          {"Elevation (deg)", Quantity::Free},
                          {"Nut preload", Quantity::Free},
                          {"AC input line voltage (max)", Quantity::Positive}};
    for (const Case &c : cases) {
        Quantity quantity = Quantity::Free;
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
        bool number;
        Quantity quantity;
    };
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
    };
    for (const Case &c : cases) {
        Quantity quantity = Quantity::Free;
        const bool number = format::reading::QuantityOf(
            {QLatin1String(c.box), QLatin1String(c.field), QLatin1String(c.unitType), c.catalog, QString()}, &quantity);
        EXPECT_EQ(number, c.number) << c.box << " " << c.field;
        if (number)
            EXPECT_EQ(quantity, c.quantity) << c.box << " " << c.field;
    }
}

} // namespace
