// What the mechanism report and the data sheets hand their templates, computed from given figures.
#include "foundation/state/AppState.h"
#include "common/texts/LanguageStrings.h"
#include "reports/builders/DataSheets.h"
#include "reports/builders/MechanismReport.h"
#include "reports/builders/ReportSection.h"

#include <gtest/gtest.h>

using namespace reports;

// A kind word picks its pair of templates by exact, case-sensitive match. "Leadscrew" yields
// lsoutputpdf.rpt and lsinput.rpt, while "leadscrew" and "Lead screw" yield nothing. Linear and
// ACTUATOR have a single template, so their second name is empty and a caller must not take it for
// a file.
TEST(MechanismReportValues, TemplatesFollowTheKindWordExactly)
{
    struct Case {
        const char *mechType;
        const char *first;
        const char *second;
    };
    const Case cases[] = {
        {"Leadscrew", "lsoutputpdf.rpt", "lsinput.rpt"},
        {"Nip Rolls", "nroutput.rpt", "nrinput.rpt"},
        {"Rotary", "rooutput.rpt", "roinput.rpt"},
        {"Direct Entry", "deoutput.rpt", "deinput.rpt"},
        {"Rack And Pinion", "rpoutput.rpt", "rpinput.rpt"},
        {"Conveyor", "cooutput.rpt", "coinput.rpt"},
        {"Spindle", "spoutput.rpt", "spinput.rpt"},
        {"Linear", "liinput.rpt", ""},
        {"ACTUATOR", "actinput.rpt", ""},
    };
    for (const Case &c : cases) {
        const auto templates = MechanismTemplatesOf(QString::fromLatin1(c.mechType));
        // Must be an ASSERT: the next lines dereference the result, which is empty for an unknown
        // kind.
        ASSERT_TRUE(templates) << c.mechType;
        EXPECT_EQ(templates->first, c.first);
        EXPECT_EQ(templates->second, c.second);
    }
    // Near misses of real kind words: "Actuator" fails because the stored word is ACTUATOR in
    // capitals.
    for (const char *other : {"leadscrew", "Actuator", "", "Lead screw"})
        EXPECT_FALSE(MechanismTemplatesOf(QString::fromLatin1(other))) << other;
}

TEST(MechanismReportValues, FrictionCoefficientOnlyWhenBearingSupported)
{
    EXPECT_EQ(CofText(false, 0.3f), "N/A");
    EXPECT_EQ(CofText(true, 0.25f), "0.2500");
    EXPECT_EQ(CofText(true, 0.0f), "0.0000");
}

// The sheet derives what is available from what is required and the ratio: continuous torque 2 x
// 1.5 = 3, peak torque 4 x 0.5 = 2. Speed goes the other way, from available to required: 3000 / 2
// = 1500.
TEST(ServoSheetValues, FormulasOfAServoSheet)
{
    ServoSheetValues v;
    v.torqueUnits = QStringLiteral("lb-in     ");
    v.speedUnits = QStringLiteral("RPM");
    v.continuousRequired = 2;
    v.peakRequired = 4;
    v.ratioTc = 1.5f;
    v.ratioTp = 0.5f;
    v.ratioN = 2;
    v.maxSpeedAvailable = 3000;
    v.deratingNm = 0.25f;
    v.motorType = QStringLiteral("Brushless Servo");
    v.systemName = QStringLiteral("VX-08-1-H / VD-G2 230 V");
    ReportSection s;
    ServoSheetFormulas(v, s);
    EXPECT_EQ(s.Value("ContinuousTorqueAvailable="), "3");
    EXPECT_EQ(s.Value("PeakTorqueAvailable="), "2");
    EXPECT_EQ(s.Value("MaxSpeedRequired="), "1500");
    EXPECT_EQ(s.Value("TorqueDisplayUnits="), "lb-in     ") << "unit texts are not trimmed";
    EXPECT_EQ(s.Value("MarginTc="), "50");
    // A ratio below 1 is measured against the requirement's excess: 100 - 100 / 0.5 = -100, not
    // -50. Ratios above 1 give (ratio - 1) x 100, so 1.5 gives 50.
    EXPECT_EQ(s.Value("MarginTp="), "-100");
    EXPECT_EQ(s.Value("MarginN="), "100");
    EXPECT_EQ(s.Value("DeratingMessage="),
              "This performance curve includes a derating of 0.25 N-m to account for chosen options.");
    EXPECT_EQ(s.Value("SizingMessage="), "");
    // Checked besides the empty value, to tell a formula set to an empty text from one that was
    // not set.
    EXPECT_TRUE(s.Has("SizingMessage="));
    EXPECT_EQ(s.Value("JRatio="), "0.0");
    EXPECT_EQ(s.Value("SystemName="), "VX-08-1-H / VD-G2 230 V");
    // For a motor that is not a DC servo these six are set to one blank, not to an empty text.
    for (const char *name : {"lblMinVoltageReqd=", "MinVoltageReqd=", "lblContAmpReqd=", "ContAmpReqd=",
                             "lblPeakAmpReqd=", "PeakAmpReqd="})
        EXPECT_EQ(s.Value(QString::fromLatin1(name)), " ") << name;
}

// The voltage and current figures appear for the exact word "DC Servo" and also when the type is
// missing; "dc servo" in small letters counts as another type and gets blanks.
TEST(ServoSheetValues, DcServoFiguresAndTheCasesOfTheirType)
{
    struct Case {
        std::optional<QString> type;
        bool dc;
    };
    const Case cases[] = {{QStringLiteral("DC Servo"), true},
                          {std::nullopt, true},
                          {QStringLiteral("dc servo"), false},
                          {QStringLiteral("Brushless Servo"), false}};
    for (const Case &c : cases) {
        ServoSheetValues v;
        v.motorType = c.type;
        v.voltage = 48.3f;
        ReportSection s;
        ServoSheetFormulas(v, s);
        // Voltage prints with two decimals and currents with three, each followed directly by its
        // unit from the language strings. The currents are left at their defaults here, hence
        // "0.000".
        EXPECT_EQ(s.Value("MinVoltageReqd="), c.dc ? "48.30" + texts::LoadLanguageString(2661) : " ");
        EXPECT_EQ(s.Value("ContAmpReqd="), c.dc ? "0.000" + texts::LoadLanguageString(2662) : " ");
        EXPECT_EQ(s.Value("lblPeakAmpReqd="), c.dc ? texts::LoadLanguageString(2664) : " ");
    }
}

// Both sheets come from the same values with only the gearmotor flag changed. A gearmotor's
// inertia ratio has two decimals instead of one, and its sheet omits the sizing message even
// though the profile is ignored.
TEST(ServoSheetValues, GearmotorSheetDiffers)
{
    ServoSheetValues v;
    v.gearmotor = true;
    v.ignoreProfile = true;
    ReportSection s;
    ServoSheetFormulas(v, s);
    EXPECT_EQ(s.Value("JRatio="), "0.00");
    EXPECT_FALSE(s.Has("SizingMessage="));
    v.gearmotor = false;
    // A fresh section, so that nothing set for the gearmotor can answer for the servo sheet.
    ReportSection servo;
    ServoSheetFormulas(v, servo);
    EXPECT_EQ(servo.Value("SizingMessage="), "Sizing without duviri profile");
    EXPECT_EQ(servo.Value("DeratingMessage="), "") << "no derating, no note";
}

TEST(SheetMargins, EachSheetFormsItsMarginsItsOwnWay)
{
    struct Case {
        float ratio;
        const char *servo;
        const char *thrust;
        const char *linear;
    };
    // Servo, step and the cylinder's speed: MarginPercent; the cylinder's thrust and every linear margin:
    // ratio x 100 - 100.
    const Case cases[] = {
        {1, "0", "0", "0"}, {1.5f, "50", "50", "50"}, {0.5f, "-100", "-50", "-50"}, {0, "-999", "-100", "-100"}};
    // The two rules agree from ratio 1 upwards and part below it. At 0.5 the servo rule gives 100
    // - 100 / 0.5 = -100, the plain one 50 - 100 = -50. At 0 the servo rule has no quotient and
    // gives the fixed -999, the plain one -100.
    for (const Case &c : cases) {
        ServoSheetValues servo;
        servo.ratioTc = servo.ratioN = c.ratio;
        ReportSection s1;
        ServoSheetFormulas(servo, s1);
        EXPECT_EQ(s1.Value("MarginTc="), c.servo) << c.ratio;

        StepSheetValues step;
        step.ratioTc = c.ratio;
        ReportSection s2;
        StepSheetFormulas(step, s2);
        EXPECT_EQ(s2.Value("MarginT="), c.servo) << c.ratio;

        ActuatorSheetValues cylinder;
        cylinder.ratioTc = cylinder.ratioTp = cylinder.ratioN = c.ratio;
        ReportSection s3;
        ActuatorSheetFormulas(cylinder, s3);
        EXPECT_EQ(s3.Value("MarginTc="), c.thrust) << c.ratio;
        EXPECT_EQ(s3.Value("MarginTp="), c.thrust) << c.ratio;
        EXPECT_EQ(s3.Value("MarginN="), c.servo) << c.ratio;

        LinearSheetValues linear;
        linear.ratioTc = linear.ratioN = c.ratio;
        ReportSection s4;
        LinearSheetFormulas(linear, s4);
        EXPECT_EQ(s4.Value("MarginTc="), c.linear) << c.ratio;
        EXPECT_EQ(s4.Value("MarginN="), c.linear) << c.ratio;
    }
}

// Here a missing type and "DC Servo" both leave the six voltage and current formulas unset, unlike
// the servo sheet, where both give figures. Another type, such as "Stepper", sets them to a blank
// at positions 22 to 27. Positions are checked as well as names, so inserting a formula earlier
// shifts them and fails the test.
TEST(StepSheetValues, IndexesAndTheSixBlanksOfOtherMotorTypes)
{
    StepSheetValues v;
    v.ratioJ = 12.345f;
    ReportSection none;
    StepSheetFormulas(v, none);
    EXPECT_EQ(none.Value("MarginTp="), "0");
    EXPECT_EQ(none.Value("JRatio="), "12.3");
    EXPECT_EQ(none.formulas.At(2), "");
    EXPECT_EQ(none.formulas.At(4), "");
    EXPECT_FALSE(none.Has("lblMinVoltageReqd=")) << "a step motor without a type sets none of the six";
    v.motorType = QStringLiteral("DC Servo");
    ReportSection dc;
    StepSheetFormulas(v, dc);
    EXPECT_FALSE(dc.Has("MinVoltageReqd="));
    v.motorType = QStringLiteral("Stepper");
    ReportSection stepper;
    StepSheetFormulas(v, stepper);
    EXPECT_EQ(stepper.formulas.At(22), "lblMinVoltageReqd= ");
    EXPECT_EQ(stepper.formulas.At(27), "PeakAmpReqd= ");
    EXPECT_EQ(stepper.formulas.At(11), "PreparedByName=");
}

// The parts keep a fixed order, limit switches, mount, bearing, and are joined by commas.
// Whichever comes first takes the capital: without limit switches the text starts "Clevis/trunnion
// mount". With no option it is "N/A", not empty.
TEST(ActuatorSheetValues, LengthOptionsText)
{
    struct Case {
        bool limit, mount, bearing;
        const char *text;
    };
    const Case cases[] = {
        {true, true, true, "Limit switches, clevis/trunnion mount, dual rod end bearing"},
        {true, false, false, "Limit switches"},
        {false, true, true, "Clevis/trunnion mount, dual rod end bearing"},
        {false, false, true, "Dual rod end bearing"},
        {true, false, true, "Limit switches, dual rod end bearing"},
        {false, false, false, "N/A"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LengthIncludesText(c.limit, c.mount, c.bearing), c.text);
}

TEST(ActuatorSheetValues, DutyCycleBrakeAndUnitCodes)
{
    ActuatorSheetValues v;
    v.dutyCycle = 62.4f;
    v.brakeDuringDwell = true;
    v.criticalSpeed = 1234.6f;
    v.speedCode = QStringLiteral("mm/s      ");
    ReportSection s;
    ActuatorSheetFormulas(v, s);
    EXPECT_EQ(s.Value("PercentDuty="), "62 %");
    EXPECT_EQ(s.Value("ResultsBasedOn="), "Results are based on brake applied during dwell segments.");
    EXPECT_EQ(s.Value("CriticalSpeed="), "1235 mm/s      ") << "the unit code keeps its blanks";
    EXPECT_EQ(s.Value("ProfileDefinedBy="), "per duviri profile method");
    EXPECT_EQ(s.formulas.At(17), "PreparedByName=");
    // Only the 15 characters of the name and its equals sign are compared, as the options text
    // follows them.
    EXPECT_EQ(s.formulas.At(35).left(15), "LengthIncludes=");

    ActuatorSheetValues noProfile;
    // The method text follows this flag alone, so it reads "per % duty method" even with no duty
    // cycle given.
    noProfile.byDutyCycle = true;
    ReportSection n;
    ActuatorSheetFormulas(noProfile, n);
    EXPECT_EQ(n.Value("PercentDuty="), "N/A") << "a mechanism without a profile row has no duty cycle";
    EXPECT_EQ(n.Value("ProfileDefinedBy="), "per % duty method");
    EXPECT_EQ(n.Value("ResultsBasedOn="), "Results are based on no use of brake.");
}

// Currents are force over kt: 250 / 100 = 2.5 and 500 / 100 = 5. Losses are the square of
// continuous force over motor constant, (250 / 10)² = 625, and the coil rise is losses times
// tempRise, 625 x 2 = 1250. Figures keep four significant digits, so decimals shrink as values
// grow.
TEST(LinearSheetValues, CurrentsLossesAndRise)
{
    LinearSheetValues v;
    v.continuousRequiredN = 250;
    v.maxForceRequiredN = 500;
    v.kt = 100;
    v.motorConstant = 10;
    v.tempRise = 2;
    ReportSection s;
    LinearSheetFormulas(v, s);
    EXPECT_EQ(s.Value("ContAmpsRMS="), "2.500");
    EXPECT_EQ(s.Value("PeakAmpsRMS="), "5.000") << "the peak current divides the largest force";
    EXPECT_EQ(s.Value("PowerLosses="), "625.0");
    EXPECT_EQ(s.Value("CoilRise="), "1250");

    // The same formulas at a smaller force: (50 / 10)² = 25 and 25 x 2 = 50, now with two
    // decimals.
    v.continuousRequiredN = 50;
    ReportSection fifty;
    LinearSheetFormulas(v, fifty);
    EXPECT_EQ(fifty.Value("PowerLosses="), "25.00");
    EXPECT_EQ(fifty.Value("CoilRise="), "50.00");

    // kt and the motor constant stay unset, so there is nothing to divide by: current, losses and
    // rise come out as 0.000 although a force is given.
    LinearSheetValues none;
    none.continuousRequiredN = 50;
    none.tempRise = 2;
    ReportSection zero;
    LinearSheetFormulas(none, zero);
    EXPECT_EQ(zero.Value("ContAmpsRMS="), "0.000");
    EXPECT_EQ(zero.Value("PowerLosses="), "0.000");
    EXPECT_EQ(zero.Value("CoilRise="), "0.000");
    EXPECT_EQ(zero.formulas.At(27), "SystemName=");
}
