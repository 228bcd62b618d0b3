/*
 * Checks that the many ways to write a unit reduce to one plain code of ten characters, that such
 * a code turns into a display form ruled by three flags, and that the two directions undo each
 * other. The flags and the command line live in shared application state, which the fixture resets
 * before and after each test, so nothing a test sets reaches the next. The last test runs the
 * probes on real widgets, so a QApplication has to exist.
 */
#include "foundation/state/AppState.h"
#include "common/units/UnitCodes.h"
#include "common/windows/units/DisplayProbes.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class UnitCodes : public ::testing::Test {
protected:
    void SetUp() override { ResetAppState(); }
    void TearDown() override { ResetAppState(); }

    static void SetDisplayFlags(bool on)
    {
        Flags().SuperscriptsAvailable = on;
        Flags().MuAvailable = on;
        Flags().DegreesAvailable = on;
    }
};

TEST_F(UnitCodes, StandardizedUnitsGivesThePaddedPlainCode)
{
    // A short code is filled with blanks to ten, so a null text becomes ten blanks. A closing "?"
    // is read by the name before it: "kg-m?" gives ^2, "lb/in?" gives ^3.
    const std::pair<QString, const char *> cases[] = {
        {QStringLiteral("kg-m\u00B2"), "kg-m^2    "},
        {QStringLiteral("kg-m2"), "kg-m^2    "},
        {QStringLiteral("kg-m^2"), "kg-m^2    "},
        {QStringLiteral("kg-m^2    "), "kg-m^2    "},
        {QStringLiteral("m2/s2"), "m^2/s2    "}, // only the first plain 2 is an exponent
        {QStringLiteral("kg/m3"), "kg/m^3    "},
        {QStringLiteral("oz/in\u00B3"), "oz/in^3   "},
        {QStringLiteral("\u00B5m"), "microm    "},
        {QStringLiteral("\u03BCm"), "microm    "},
        {QStringLiteral("\u00B0C"), "deg C     "},
        {QStringLiteral("N-m"), "N-m       "},
        {QStringLiteral("rpm"), "rpm       "}, // case is kept: "rpm" is not "RPM"
        {QStringLiteral("kg-m?"), "kg-m^2    "},
        {QStringLiteral("lb/in?"), "lb/in^3   "},
        {QStringLiteral("N-m?"), "N-m?      "},              // unknown name: the "?" stays
        {QStringLiteral("oz-in-s\u00B2/rad"), "oz-in-s^2/"}, // longer than 10: the first 10 count
        {QString(), "          "}};
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(units::StandardizedUnits(text).toStdString(), expected) << text.toStdString();
}

TEST_F(UnitCodes, DisplayUnitsFollowsTheDisplayFlags)
{
    SetDisplayFlags(false);
    EXPECT_EQ(units::DisplayUnits(QStringLiteral("kg-m\u00B2")), "kg-m^2    ");
    EXPECT_EQ(units::DisplayUnits(QStringLiteral("\u00B5m")), "microm    ");
    EXPECT_EQ(units::DisplayUnits(QStringLiteral("deg C     ")), "deg C     ");

    SetDisplayFlags(true);
    // The blanks are counted after the signs are put in, so the width stays ten: the degree sign
    // and "C" take two places and leave eight blanks.
    EXPECT_EQ(units::DisplayUnits(QStringLiteral("deg C     ")), QStringLiteral("\u00B0C") + QString(8, u' '));
    EXPECT_EQ(units::DisplayUnits(QStringLiteral("kg-m^2    ")), QStringLiteral("kg-m\u00B2") + QString(5, u' '));
    EXPECT_EQ(units::DisplayUnits(QStringLiteral("kg/m^3    ")), QStringLiteral("kg/m\u00B3") + QString(5, u' '));
    EXPECT_EQ(units::DisplayUnits(QStringLiteral("microH    ")), QStringLiteral("\u00B5H") + QString(8, u' '));
    EXPECT_EQ(units::DisplayUnits(QStringLiteral("deg/s     ")), "deg/s     "); // no blank after deg
}

TEST_F(UnitCodes, DisplayFormAndCodeGoBothWays)
{
    // Padding puts a blank after the bare "deg" too, as in "deg C" and unlike "deg/s^2", so it is
    // the edge case for the degree sign.
    for (bool on : {false, true}) {
        SetDisplayFlags(on);
        for (const char *code : {"kg-m^2", "kg/m^3", "microm", "deg C", "deg/s^2", "lb-in-s^2", "N-m", "deg"}) {
            const QString padded = units::UnitCodePad(QString::fromLatin1(code));
            EXPECT_EQ(units::StandardizedUnits(units::DisplayUnits(padded)), padded) << code << " flags " << on;
        }
    }
}

TEST_F(UnitCodes, CommandLineWordsSwitchTheProbesOff)
{
    QLabel label;
    QComboBox combo;
    // The answers may differ between machines, so the first ones serve as the yardstick instead of
    // a fixed true or false.
    const bool degrees = units::DegreesAvailable(&label);
    const bool mu = units::MuAvailable(&label);
    const bool supers = units::SuperscriptsAvailable(&label, &combo);

    // Words in lower case change nothing.
    Program().CommandLine = QStringLiteral("GLAVIRON nodegrees nomu nosupers");
    EXPECT_EQ(units::DegreesAvailable(&label), degrees);
    EXPECT_EQ(units::MuAvailable(&label), mu);
    EXPECT_EQ(units::SuperscriptsAvailable(&label, &combo), supers);

    Program().CommandLine = QStringLiteral("GLAVIRON NODEGREES");
    EXPECT_FALSE(units::DegreesAvailable(&label));
    EXPECT_EQ(units::MuAvailable(&label), mu);
    // The word counts anywhere in the command line, even inside "xNOMUx".
    Program().CommandLine = QStringLiteral("xNOMUx NOSUPERS");
    EXPECT_FALSE(units::MuAvailable(&label));
    EXPECT_FALSE(units::SuperscriptsAvailable(&label, &combo));
}

} // namespace
