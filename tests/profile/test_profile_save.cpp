// Saving a profile: the triangle solved and stored with its points, the motor speed limit, the row
// protocol (add, then edit; one transaction), the re-evaluation routing, the chart and the delete.
#include "foundation/errors/CheckedMath.h"
#include "foundation/state/AppState.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/format/SigDigs.h"
#include "common/units/UnitCodes.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/Databases.h"
#include "engineering/MotorSpeed.h"
#include "search/MechanismInputs.h"
#include "profile/ProfileMechanism.h"
#include "profile/ProfilePlotData.h"
#include "profile/ProfileStorage.h"
#include "profile/windows/ProfileChart.h"
#include "ProfileEditorFixture.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/Rows.h"

#include <algorithm>
#include <limits>

using profile::AlreadyReported;
using profile::DuviriCurveGraph;
using profile::PlotDataOf;
using profile::ProfilePlotData;
using profile::ProfileType;
using profile::ValueBox;

namespace {

// One expected row of a stored profile. Time runs on from the start of the move, while the
// displacement is that of the segment ending at the point, so a 10 rev triangle reads 0, 5, 5 and
// not 0, 5, 10. Speed, acceleration and displacement are in the profile's own units: RPM, rad/s^2
// and revs, or mm/s, m/s^2 and mm.
struct PointValues {
    float speed, time, al, dispL;
};

// Compares point by point. Item() counts from 1 and the expected vector from 0, hence the i + 1.
// The count is asserted first because the loop indexes the vector by the stored count; a failed
// ASSERT leaves this helper, but the calling test runs on.
void ExpectPoints(const engineering::ProfilePoints &points, const std::vector<PointValues> &expected,
                  double tolerance = 1e-3)
{
    ASSERT_EQ(points.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < points.Count(); ++i) {
        SCOPED_TRACE(i + 1);
        const auto p = points.Item(i + 1);
        EXPECT_NEAR(p->Speed(), expected[i].speed, tolerance);
        EXPECT_NEAR(p->Time(), expected[i].time, tolerance);
        EXPECT_NEAR(p->Acceleration(), expected[i].al, tolerance);
        EXPECT_NEAR(p->Displacement(), expected[i].dispL, tolerance);
    }
}

// Adds a motor speed limit high enough not to get in the way of the moves tested with it. insert()
// replaces an existing key, so a caller's own sngNmm would be lost: tests that need a particular
// limit build their map themselves.
QVariantMap WithLimit(QVariantMap columns = {})
{
    columns.insert(QStringLiteral("sngNmm"), 10000.0f);
    columns.insert(QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM")));
    return columns;
}

class ProfileSaveTest : public ProfileEditorFixture {};

} // namespace

// A triangle's peak speed is twice its average: 10 revs in 2 s average 5 rev/s, so the peak is 10
// rev/s or 600 RPM. It is reached after 1 s, which makes 10 rev/s^2, or 62.83 rad/s^2.
TEST_F(ProfileSaveTest, RotaryTriangleIsSolvedStoredAndDrawn)
{
    UseMechanism(QStringLiteral("Rotary"), WithLimit({{QStringLiteral("sngTqT"), 2.5f}}));
    // The arguments are speed, displacement, time, acceleration and the rotary flag. An empty
    // string leaves that quantity for the solver, so displacement and time are the two inputs
    // here.
    TriangleForm("", "10", "2", "", true);
    ASSERT_TRUE(editor->ProfileSave());
    EXPECT_EQ(editor->form.speed.text, QStringLiteral("600.0"));
    EXPECT_EQ(editor->form.acceleration.text, QStringLiteral("62.83"));
    EXPECT_EQ(editor->form.maxMotorSpeed, QStringLiteral("600"));
    const engineering::ProfilePoints points = StoredPoints();
    // Both ramps cover 5 revs, and the deceleration is the same figure with its sign turned.
    ExpectPoints(points, {{0, 0, 0, 0}, {600, 1, 62.83185f, 5}, {0, 2, -62.83185f, 5}});
    // The first point marks the start and has no segment before it, so it asks for no load; the
    // point that ends the first ramp carries the 2.5 N-m given to the mechanism.
    EXPECT_FALSE(points.Item(1)->LoadTorqueRequired());
    EXPECT_FLOAT_EQ(points.Item(2)->LoadTorqueValue(), 2.5f);
    EXPECT_EQ(points.Item(2)->LoadTorqueValueUnits().trimmed(), QStringLiteral("N-m"));
    EXPECT_TRUE(dao::ToBool(StoredProfileField("ValidProfile")));
    EXPECT_EQ(StoredProfileField("ProfileType").toString(), QStringLiteral("Triangle"));
    EXPECT_EQ(editor->ChartSpeedUnits(), fixtures::UnitCode(QStringLiteral("RPM")));
    EXPECT_FALSE(editor->NewProfile());
}

// What a save stores is the solvers' figures in single precision, not the boxes' four digits (a 1/3 trapezoid
// of 100 mm in 0.45 s runs at 333.33 mm/s, 2000 rpm through a 10 mm lead, where 333.3 gave 1999.8).
TEST_F(ProfileSaveTest, StoredFiguresAreTheSolversNotTheBoxes)
{
    // The expected figures are written as fractions so that they hold more digits than the boxes
    // show. For the 0.7 s triangle the peak is 2 * 100 / 0.7 = 2000/7 mm/s, reached in 0.35 s,
    // giving 40/49 m/s^2, and a 10 mm lead turns it into 12000/7 RPM. For the variable trapezoid,
    // two ramps of 0.3 s at 150 mm/s cover 22.5 mm each, leaving 355 mm of traverse that lasts
    // 355/150 s.
    const struct {
        ProfileType type;
        const char *speed, *displacement, *time, *accelTime;
        float storedSpeed, storedTime, storedAcceleration, motorSpeed;
        std::vector<PointValues> points; // mm/s, s, m/s^2, mm
    } cases[] = {
        {ProfileType::ThirdTrapezoid,
         "",
         "100",
         "0.45",
         "",
         1000.0f / 3.0f,
         0.45f,
         20.0f / 9.0f,
         2000.0f,
         {{0, 0, 0, 0},
          {1000.0f / 3.0f, 0.15f, 20.0f / 9.0f, 25},
          {1000.0f / 3.0f, 0.3f, 0, 50},
          {0, 0.45f, -20.0f / 9.0f, 25}}},
        {ProfileType::Triangle,
         "",
         "100",
         "0.7",
         "",
         2000.0f / 7.0f,
         0.7f,
         40.0f / 49.0f,
         12000.0f / 7.0f,
         {{0, 0, 0, 0}, {2000.0f / 7.0f, 0.35f, 40.0f / 49.0f, 50}, {0, 0.7f, -40.0f / 49.0f, 50}}},
        {ProfileType::VariableTrapezoid,
         "150",
         "400",
         "",
         "0.3",
         150.0f,
         0.3f + 0.3f + 355.0f / 150.0f,
         0.5f,
         900.0f,
         {{0, 0, 0, 0},
          {150, 0.3f, 0.5f, 22.5f},
          {150, 0.3f + 355.0f / 150.0f, 0, 355},
          {0, 0.6f + 355.0f / 150.0f, -0.5f, 22.5f}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UseMechanism(QStringLiteral("Leadscrew"),
                     WithLimit({{QStringLiteral("sngLead"), 10.0f},
                                {QStringLiteral("strLeadUnits"), fixtures::UnitCode(QStringLiteral("mm/rev"))}}));
        // TriangleForm fills the boxes the profile types share; the type is set after it, and has
        // to be in place before the save picks its solver.
        TriangleForm(c.speed, c.displacement, c.time, "", false);
        editor->form.type = c.type;
        // Tests the first character, so an empty string leaves the accel time box as it is. The
        // last member of the ValueBox is the mark that makes it an input.
        if (*c.accelTime)
            editor->form.accelTime = ValueBox{QString::fromLatin1(c.accelTime),
                                              units::DisplayUnits(QStringLiteral("sec")), true};
        ASSERT_TRUE(editor->ProfileSave());
        // EXPECT_FLOAT_EQ accepts a difference of four units in the last place, so a figure read
        // back from a four-digit box, such as 333.3 for 333.333, fails here.
        EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("NmLTri")), c.storedSpeed);
        EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("TmTri")), c.storedTime);
        EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("AlTri")), c.storedAcceleration);
        EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("NmmTri")), c.motorSpeed);
        const engineering::ProfilePoints points = StoredPoints();
        ASSERT_EQ(points.Count(), static_cast<int>(c.points.size()));
        for (int i = 0; i < points.Count(); ++i) {
            SCOPED_TRACE(i + 1);
            const auto p = points.Item(i + 1);
            const PointValues &e = c.points[static_cast<std::size_t>(i)];
            EXPECT_FLOAT_EQ(p->Speed(), e.speed);
            EXPECT_FLOAT_EQ(p->Time(), e.time);
            EXPECT_FLOAT_EQ(p->Acceleration(), e.al);
            EXPECT_FLOAT_EQ(p->Displacement(), e.dispL);
        }
        // The sizing reads the motor speed from the points: the figure the details and the reports show.
        const search::MechanismInputs sized = search::ReadMechanism(search::MechanismParts::Profile);
        // The peak is found as the largest end speed among the segments. Starting from 0 is enough
        // because the moves in the table run forwards.
        float highest = 0.0f;
        for (const search::MotorSegment &segment : sized.profile.segments)
            highest = std::max(highest, segment.endSpeed);
        EXPECT_FLOAT_EQ(highest, c.motorSpeed);
    }
}

// 100 mm in 1 s peak at 200 mm/s, reached in 0.5 s, hence 0.4 m/s^2. A lead of 10 mm/rev makes
// that 20 rev/s, or 1200 RPM at the motor.
TEST_F(ProfileSaveTest, LinearTriangleGivesTheMotorSpeedThroughTheLead)
{
    UseMechanism(QStringLiteral("Leadscrew"),
                 WithLimit({{QStringLiteral("sngLead"), 10.0f},
                            {QStringLiteral("strLeadUnits"), fixtures::UnitCode(QStringLiteral("mm/rev"))}}));
    TriangleForm("", "100", "1", "", false);
    ASSERT_TRUE(editor->ProfileSave());
    EXPECT_EQ(editor->form.speed.text, QStringLiteral("200.0"));
    EXPECT_EQ(editor->form.acceleration.text, QStringLiteral("0.4000"));
    EXPECT_EQ(editor->form.maxMotorSpeed, QStringLiteral("1200"));
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("NmmTri")), 1200.0f);
}

// Inputs the profile refuses store nothing: a new profile stays without its row, and the edit stays to be saved.
// A profile the mechanism refuses (its results, its speed limit) is stored not valid, without points, with its
// caution.
TEST_F(ProfileSaveTest, WarningsStoreAnInvalidRowWithoutPoints)
{
    // The stored flag separates the two outcomes: with one mark there is nothing to solve and no
    // row is written, while a profile that was solved but that the mechanism cannot take is kept
    // as an invalid row. The last case brings its own limit of 3000 RPM, just under the 3010 RPM
    // typed.
    struct Case {
        const char *name;
        QVariantMap columns;
        const char *speed, *disp, *time;
        QString warning;
        bool stored;
    } cases[] = {
        {"one mark", WithLimit(), "", "100", "", QStringLiteral("You must select two data items for calculation."),
         false},
        {"no mechanism results",
         {},
         "",
         "100",
         "1",
         QStringLiteral("Mechanism has no valid results.  Correct mechanism data and recalculate profile."),
         true},
        {"motor speed above the limit",
         {{QStringLiteral("sngNmm"), 3000.0f},
          {QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM"))}},
         "3010",
         "",
         "1",
         QStringLiteral("Max. profile speed (3010 RPM) exceeds that specified by the mechanism. (3000 RPM)\r\n"
                        "Decrease profile speed or edit mechanism specs."),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UseMechanism(QStringLiteral("Rotary"), c.columns);
        TriangleForm(c.speed, c.disp, c.time, "", true);
        // Set by hand so that the check below can tell an edit that was stored, which lowers the
        // flag, from a refused one, which leaves it raised.
        editor->profileChanged = true;
        EXPECT_FALSE(editor->ProfileSave());
        EXPECT_TRUE(editor->CancelFlagCurve());
        EXPECT_TRUE(editor->CautionVisible());
        EXPECT_EQ(editor->form.caution, c.warning);
        // The caution shows in both outcomes, but Refusal() holds the text just when nothing was
        // stored. A caller can therefore tell a refused input from a saved profile that is not
        // valid, although ProfileSave() returns false for both.
        EXPECT_EQ(editor->Refusal(), c.stored ? QString() : c.warning);
        EXPECT_EQ(editor->profileChanged, !c.stored);
        EXPECT_EQ(editor->NewProfile(), !c.stored);
        // Asserted, not merely expected, because the field reads further down need the row to
        // exist.
        ASSERT_EQ(ProfileRows(), c.stored ? 1 : 0);
        EXPECT_EQ(StoredPoints().Count(), 0);
        if (!c.stored)
            continue;
        EXPECT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
        EXPECT_EQ(StoredProfileField("Caution").toString(), c.warning);
    }
    EXPECT_TRUE(recalculator.calls.isEmpty());
}

// The comparison is made in whole units with halves rounded away from zero: 3000.4 counts as 3000
// and passes, 3000.5 counts as 3001 and is refused. Rounding halves to the even number would let
// 3000.5 through.
TEST_F(ProfileSaveTest, MotorSpeedLimitRoundsTheComparisonAwayFromZero)
{
    using profile::MotorSpeedLimitWarning;
    EXPECT_TRUE(MotorSpeedLimitWarning(3010, 3010, QStringLiteral("RPM")).isEmpty());
    EXPECT_TRUE(MotorSpeedLimitWarning(3000.4f, 3000, QStringLiteral("RPM")).isEmpty());
    EXPECT_FALSE(MotorSpeedLimitWarning(3000.5f, 3000, QStringLiteral("RPM")).isEmpty());
    EXPECT_TRUE(MotorSpeedLimitWarning(0.4f, 0, QStringLiteral("RPM")).isEmpty()); // rounds to 0: passes
    // The limit in another unit is compared in that unit: 3010 RPM is 50.2 rev/s, within a limit of 50.
    EXPECT_TRUE(MotorSpeedLimitWarning(3010, 50, QStringLiteral("rev/s")).isEmpty());
    // 3010 RPM is 50.17 rev/s, which rounds to 50 and exceeds 49. The message gives the limit back
    // in RPM, 49 * 60 = 2940, so that both figures can be compared by the reader.
    EXPECT_EQ(MotorSpeedLimitWarning(3010, 49, QStringLiteral("rev/s")),
              QStringLiteral("Max. profile speed (3010 RPM) exceeds that specified by the mechanism. (2940 RPM)\r\n"
                             "Decrease profile speed or edit mechanism specs."));
}

// The custom profile's motor speed is cut towards zero to tens; a speed a few places of single precision off a
// ten is that ten, a speed truly short of it is not.
TEST_F(ProfileSaveTest, MotorSpeedCutToTensTakesSinglePrecisionForTheTen)
{
    // Near 3000 neighbouring single-precision values lie about 0.00024 apart, so 2999.9998 is the
    // value next to 3000 and counts as it. 2999.9 is hundreds of steps away and drops to 2990.
    // Cutting goes towards zero on both sides: -1008 gives -1000, where rounding down would give
    // -1010.
    struct Case {
        float rpm, shown;
    };
    // clang-format off
    const Case cases[] = {
        {2999.9998f, 3000}, {3000.0002f, 3000}, {1499.9999f, 1500}, {-2999.9998f, -3000},
        {2999.9f, 2990},    {1008, 1000},       {-1008, -1000},     {9.99f, 0},
        {0, 0},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(profile::MotorSpeedCutToTens(c.rpm), c.shown) << c.rpm;
}

// A profile that reaches the mechanism's maximum speed exactly is valid, whatever its caption's rounding (95.49
// RPM shows 95.5) and the single precision of the stored limit; one beyond it is refused, a custom profile too
// (its caption is cut to tens).
TEST_F(ProfileSaveTest, AProfileAtTheMechanismsSpeedLimitIsValid)
{
    // A conveyor (or rack) on a roll of 100 mm limited to 500 mm/s; a rotary axis limited to the same motor speed.
    const float leadM = CheckedMath::ToSingle(100.0 * 3.14159265358979 / 1000.0);
    // 500 mm/s over a roll circumference of 314.16 mm is 1.5915 rev/s, or 95.49 RPM. The lead is
    // held in metres for the m/rev column and multiplied by 1000 for this call, which works in mm.
    // Both values are narrowed to single precision so that the limit carries the same rounding as
    // a stored one.
    const float limit = CheckedMath::ToSingle(engineering::LinearSpeedToMotorRpm(500.0, 1.0, 1.0, leadM * 1000.0));
    // Guards the premise of the test: the caption has to round upwards, to 95.5, or a check made
    // against the caption would pass unnoticed.
    ASSERT_EQ(format::SigDigsFormat(limit, 3), QStringLiteral("95.5"));
    const QVariantMap linearLimit{{QStringLiteral("sngLead"), leadM},
                                  {QStringLiteral("strLeadUnits"), fixtures::UnitCode(QStringLiteral("m/rev"))},
                                  {QStringLiteral("sngNmm"), limit},
                                  {QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM"))}};
    const QVariantMap rotaryLimit{{QStringLiteral("sngNmm"), limit},
                                  {QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM"))}};
    // The peak in RPM is 2 * revs * 60, so limit / 120 revs in 1 s reach the limit. Nine
    // significant digits are what a single-precision value needs to survive the trip through text.
    const QString revs = QString::number(static_cast<double>(limit) / 120.0, 'g', 9); // 1 s triangle at the limit
    // A 250 mm triangle in 1 s peaks at exactly 500 mm/s. With 251 mm it peaks at 502 mm/s, or
    // 95.87 RPM, and 0.8 revs give 96 RPM; both lie beyond 95.49.
    const struct {
        const char *kind;
        QString displacement;
        bool valid;
    } cases[] = {
        {"Conveyor", QStringLiteral("250"), true},
        {"Rack And Pinion", QStringLiteral("250"), true},
        {"Leadscrew", QStringLiteral("250"), true},
        {"Conveyor", QStringLiteral("251"), false},
        {"Rotary", revs, true},
        {"Rotary", QStringLiteral("0.8"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.displacement.toStdString());
        const bool rotary = QLatin1String(c.kind) == QLatin1String("Rotary");
        UseMechanism(QString::fromLatin1(c.kind), rotary ? rotaryLimit : linearLimit);
        // The temporary byte array lives until the end of this statement, so the pointer holds for
        // the call; it must not be kept in a variable for later use.
        TriangleForm("", c.displacement.toLatin1().constData(), "1", "", rotary);
        EXPECT_EQ(editor->ProfileSave(), c.valid) << editor->form.caution.toStdString();
        // A profile refused for its speed still has its row, which is why the field can be read in
        // the failing cases too.
        EXPECT_EQ(dao::ToBool(StoredProfileField("ValidProfile")), c.valid);
        EXPECT_EQ(editor->form.caution.isEmpty(), c.valid) << editor->form.caution.toStdString();
    }
}

// Both speeds in the window's language and in the unit the window shows beside the maximum motor speed.
TEST_F(ProfileSaveTest, MotorSpeedLimitWarningIsWhollyInTheProgramsLanguage)
{
    // The language offset is shared by the whole program. It is put back before the checks, so
    // that a failing one cannot leave later tests in another language.
    Flags().LanguageOffset = 20000;
    const QString warning = profile::MotorSpeedLimitWarning(1200, 1000, QStringLiteral("RPM"));
    Flags().LanguageOffset = 0;
    EXPECT_EQ(warning, QStringLiteral("Max. Profilgeschwindigkeit (1200 1/min) überschreitet den Wert der Mechanik. "
                                      "(1000 1/min)\r\nProfilgeschwindigkeit verringern oder Daten der Mechanik "
                                      "ändern."));
    EXPECT_FALSE(warning.contains(QLatin1String("RPM")));
}

// The second save has to find the row of the first. One row shows that it was edited and not added
// again, the 50 shows that the edit arrived, and three points, not six, show that the old points
// were replaced.
TEST_F(ProfileSaveTest, FirstSaveAddsTheRowLaterSavesEditIt)
{
    UseMechanism(QStringLiteral("Linear"));
    TriangleForm("", "100", "1", "", false);
    ASSERT_TRUE(editor->NewProfile());
    ASSERT_TRUE(editor->ProfileSave());
    EXPECT_EQ(ProfileRows(), 1);
    TriangleForm("", "50", "1", "", false);
    ASSERT_TRUE(editor->ProfileSave());
    EXPECT_EQ(ProfileRows(), 1);
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("DispLTri")), 50.0f);
    EXPECT_EQ(StoredPoints().Count(), 3);
}

TEST_F(ProfileSaveTest, LinearKindsLeaveTheMotorSpeedAlone)
{
    for (const char *kind : {"Linear", "ACTUATOR"}) {
        SCOPED_TRACE(kind);
        UseMechanism(QString::fromLatin1(kind)); // no results: would fail the motor speed check
        TriangleForm("", "100", "1", "", false);
        // A value the save would overwrite if it worked out a motor speed; finding it unchanged
        // afterwards shows that the step was skipped.
        editor->form.maxMotorSpeed = QStringLiteral("0.0");
        EXPECT_TRUE(editor->ProfileSave());
        EXPECT_EQ(editor->form.maxMotorSpeed, QStringLiteral("0.0"));
    }
}

TEST_F(ProfileSaveTest, SelectedSystemIsEvaluatedByTheMechanismKind)
{
    // Linear and ACTUATOR go to the linear evaluation whatever the stepper column says. For the
    // other kinds that column chooses between Step and Servo, and an unset one counts as Servo.
    // Without a selected system nothing is evaluated.
    struct Case {
        const char *kind;
        QVariant selected;
        QVariant stepper;
        const char *call;
    } cases[] = {
        {"Leadscrew", 7, false, "Servo 7"},   {"Leadscrew", 7, QVariant(), "Servo 7"},
        {"Rotary", 8, true, "Step 8"},        {"Linear", 9, true, "Linear 9"},
        {"ACTUATOR", 10, false, "Linear 10"}, {"Leadscrew", QVariant(), true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        QVariantMap columns = WithLimit(
            {{QStringLiteral("sngLead"), 10.0f},
             {QStringLiteral("strLeadUnits"), fixtures::UnitCode(QStringLiteral("mm/rev"))}});
        // An invalid QVariant means that the column is left out of the row altogether, which is
        // the state under test, and not that some default is written.
        if (c.selected.isValid())
            columns.insert(QStringLiteral("SelectedSystem"), c.selected);
        if (c.stepper.isValid())
            columns.insert(QStringLiteral("SavedSystemIsStepper"), c.stepper);
        UseMechanism(QString::fromLatin1(c.kind), columns);
        const bool rotary = editor->rotaryMechanism;
        TriangleForm("", "1", "1", "", rotary);
        // Cleared just before the save so that the list holds the calls of this save alone.
        // Joining it with commas also exposes a second, unwanted evaluation as a longer string.
        recalculator.calls.clear();
        EXPECT_TRUE(editor->ProfileSave());
        EXPECT_EQ(recalculator.calls.join(QLatin1Char(',')), QString::fromLatin1(c.call));
    }

    // A duty cycle is stored without any evaluation.
    UseMechanism(QStringLiteral("ACTUATOR"), {{QStringLiteral("SelectedSystem"), 11}});
    TriangleForm("", "1", "1", "", false);
    editor->form.definedByDutyCycle = true;
    editor->form.maxSpeedAtAppliedForce = ValueBox{QStringLiteral("25"), units::DisplayUnits(QStringLiteral("mm/s")),
                                                   false};
    recalculator.calls.clear();
    EXPECT_TRUE(editor->ProfileSave());
    EXPECT_TRUE(recalculator.calls.isEmpty());
    EXPECT_TRUE(dao::ToBool(StoredProfileField("logDefinedByDutyCycle")));
}

TEST_F(ProfileSaveTest, DwellPointCarriesTheLoadOnlyWhenTicked)
{
    // The mechanism row carries both a torque and a force, so the kind decides which becomes the
    // load: Rotary takes the 2.5 N-m, Direct Entry the 40 N. Without the tick the dwell keeps a
    // load of 0.
    struct Case {
        const char *kind;
        bool ticked;
        float load;
        const char *units;
    } cases[] = {{"Rotary", true, 2.5f, "N-m"}, {"Rotary", false, 0.0f, "N-m"}, {"Direct Entry", true, 40.0f, "N"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        UseMechanism(QString::fromLatin1(c.kind),
                     WithLimit({{QStringLiteral("sngTqT"), 2.5f},
                                {QStringLiteral("sngFt"), 40.0f},
                                {QStringLiteral("strFtUnits"), fixtures::UnitCode(QStringLiteral("N"))}}));
        TriangleForm("", "10", "2", "", true);
        // The dwell is typed in msec while the points are in seconds: 500 msec after a 2 s move
        // puts the fourth point at 2.5 s.
        editor->form.dwell = ValueBox{QStringLiteral("500"), units::DisplayUnits(QStringLiteral("msec")), false};
        editor->form.dwellTorqueRequired = c.ticked;
        ASSERT_TRUE(editor->ProfileSave());
        const engineering::ProfilePoints points = StoredPoints();
        ASSERT_EQ(points.Count(), 4);
        const auto dwell = points.Item(4);
        EXPECT_NEAR(dwell->Time(), 2.5f, 1e-5);
        EXPECT_EQ(dwell->LoadTorqueRequired(), c.ticked);
        EXPECT_FLOAT_EQ(dwell->LoadTorqueValue(), c.load);
        // The unit is read from a moving point, which has its load whether or not the dwell is
        // ticked.
        EXPECT_EQ(points.Item(2)->LoadTorqueValueUnits().trimmed(), QString::fromLatin1(c.units));
    }
}

TEST_F(ProfileSaveTest, AFailedSaveLeavesTheStoredProfileAsItWas)
{
    UseMechanism(QStringLiteral("Linear"));
    TriangleForm("", "100", "1", "", false);
    ASSERT_TRUE(editor->ProfileSave());

    // The row is written, then a point cannot be: everything of this save is rolled back.
    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    // Puts 50 into the form so that a row written and not rolled back would show up as 50 in place
    // of the stored 100.
    TriangleForm("", "50", "1", "", false);
    engineering::ProfilePoints bad;
    auto point = std::make_shared<engineering::ProfilePoint>();
    point->setTimeUnits(fixtures::UnitCode(QStringLiteral("sec")));
    // An infinite speed is the value that cannot be stored. It sits in a point because points
    // follow the row, so the failure comes when part of the save is already done.
    point->setSpeed(std::numeric_limits<float>::infinity());
    bad.Add(point);
    // Calls the storage directly, since the editor would solve its own points and the bad one
    // would never reach the database. AlreadyReported tells the caller that the user has seen the
    // error, hence exactly one report below.
    EXPECT_THROW(profile::SaveProfile(editor->form, fixtures::NewestMechanism(), true, bad), AlreadyReported);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("DispLTri")), 100.0f);
    EXPECT_EQ(StoredPoints().Count(), 3);
    EXPECT_FALSE(editor->NewProfile());
}

TEST_F(ProfileSaveTest, ASaveWhoseCommitFailedIsNotInTheFileAndTheNextOneIs)
{
    // Has to exist before the databases are opened, as connections opened earlier would not pass
    // through it.
    fixtures::EngineFaults faults;
    database::DatabasesOpen(); // the connections now run over the fault layer
    const std::int32_t mechanism = UseMechanism(QStringLiteral("Linear"));
    TriangleForm("", "100", "1", "", false);
    ASSERT_TRUE(editor->ProfileSave());

    // A full disk is no fault of the program: one plain message says the profile was not saved.
    const struct {
        const char *what;
        void (fixtures::EngineFaults::*arm)(const QString &);
        bool toldPlainly;
    } cases[] = {
        {"another program reads the file at commit", &fixtures::EngineFaults::BusyAtCommit, false},
        {"the disk is full at commit", &fixtures::EngineFaults::DiskFullAtCommit, true},
    };
    // Grows by 10 with each good save, to 110 and then 120. A value left over from the failed save
    // (50) or from an earlier good one can then not be mistaken for the expected one.
    float distance = 100.0f;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The dialogs and reports live in this inner block, so the expected error does not
            // carry over to the save that has to succeed afterwards.
            ui::TestDialogs dialogs;
            std::vector<error_dialog::ReportedError> reports;
            if (c.toldPlainly)
                dialogs.QueueAnswer(ui::Answer::OK);
            else
                error_dialog::ExpectErrorReport(dialogs, reports);
            (faults.*c.arm)(ProgramFolderPath() + QStringLiteral("mech.mdb"));
            TriangleForm("", "50", "1", "", false);
            EXPECT_FALSE(editor->ProfileSave());
            EXPECT_EQ(reports.size(), c.toldPlainly ? 0u : 1u);
            if (c.toldPlainly) {
                ASSERT_EQ(dialogs.Shown().size(), 1u);
                EXPECT_TRUE(dialogs.Shown().front().text.startsWith(QStringLiteral(
                    "The profile was not saved.\n\nWhat the window shows is kept.\n\nThe disk that holds ")));
            }
            // Shows that the armed fault was really met; without it the save could have failed for
            // some other reason.
            EXPECT_GT(faults.Hits(), 0);
            // Disarms the fault, which would otherwise hit the next save too.
            faults.Clear();
        }
        distance += 10.0f;
        TriangleForm("", QByteArray::number(distance).constData(), "1", "", false);
        ASSERT_TRUE(editor->ProfileSave());

        // What the file holds, read by connections opened afresh.
        database::DatabasesClose();
        database::DatabasesOpen();
        // Connections opened afresh stand on no row. The mechanism has to be found first and its
        // profile after it, before the stored fields can be read.
        Databases().tblLeadScrews->Seek("=", {mechanism});
        ASSERT_TRUE(profile::SeekProfile(mechanism));
        EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("DispLTri")), distance);
        EXPECT_EQ(StoredPoints().Count(), 3);
    }
}

TEST_F(ProfileSaveTest, ProfilePlotByCountOfStoredPoints)
{
    const std::int32_t id = UseMechanism(QStringLiteral("Leadscrew"));
    // Adds rows straight to the table, past the solver and its checks. Times start again at 0 with
    // each call, which is enough here because the test turns on the number of points.
    auto addPoints = [&](int count) {
        for (int i = 0; i < count; ++i) {
            fixtures::AddRow(*Databases().dbMech, QStringLiteral("ProfilePoints"),
                             {{QStringLiteral("ProfileID"), id},
                              {QStringLiteral("sngTime"), float(i)},
                              {QStringLiteral("sngSpeed"), float(i % 2)},
                              {QStringLiteral("sngTimeUnits"), fixtures::UnitCode(QStringLiteral("sec"))},
                              {QStringLiteral("sngSpeedUnits"), fixtures::UnitCode(QStringLiteral("mm/s"))}});
        }
    };
    // With no stored points there is nothing to draw, and that is answered with false and no error
    // report.
    EXPECT_FALSE(editor->ProfilePlot());
    addPoints(1);
    EXPECT_TRUE(editor->ProfilePlot());
    addPoints(1);
    EXPECT_TRUE(editor->ProfilePlot());
    EXPECT_EQ(chart.Get(QStringLiteral("RightTitle")).s, QStringLiteral("F"));
    // Changing the flag alone turns the load axis from force to torque, without touching the
    // stored points.
    editor->rotaryMechanism = true;
    EXPECT_TRUE(editor->ProfilePlot());
    EXPECT_EQ(chart.Get(QStringLiteral("RightTitle")).s, QStringLiteral("Tq."));

    // Brings the total to 101 points, more than the plot takes. The failure is reported under the
    // name ProfilePlot and returned as false; it does not leave as an exception.
    addPoints(99);
    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(editor->ProfilePlot());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, QStringLiteral("ProfilePlot"));
}

TEST_F(ProfileSaveTest, UnloadedPointsCountZeroWhateverTheirStoredUnit)
{
    // A torque-typed load unit on points of a force-loaded mechanism: only loaded points convert.
    engineering::ProfilePoints points;
    // The unloaded point holds 5 N-m, which has no conversion to N, and must come out as 0 without
    // one being tried. The loaded point holds 1 kN, which becomes 1000 N.
    for (bool loaded : {false, true}) {
        auto p = std::make_shared<engineering::ProfilePoint>();
        p->setTimeUnits(fixtures::UnitCode(QStringLiteral("sec")));
        p->setSpeedUnits(fixtures::UnitCode(QStringLiteral("mm/s")));
        p->setLoadTorqueRequired(loaded);
        p->setLoadTorqueValue(loaded ? 1.0f : 5.0f);
        p->setLoadTorqueValueUnits(loaded ? fixtures::UnitCode(QStringLiteral("kN"))
                                          : fixtures::UnitCode(QStringLiteral("N-m")));
        points.Add(p);
    }
    const ProfilePlotData data = PlotDataOf(points, QStringLiteral("N"));
    ASSERT_EQ(data.load.size(), 2u);
    EXPECT_EQ(data.load[0], 0.0f);
    EXPECT_FLOAT_EQ(data.load[1], 1000.0f);
}

TEST_F(ProfileSaveTest, TwoSetModeClearsTheLoadOfAnEarlierLongerProfile)
{
    std::int16_t n = 4;
    // Leaves a load of 9 on four points in the chart. The two-point drawing that follows uses the
    // same chart, and a 9 surviving on points three and four would keep the maximum of the load
    // axis at 9 instead of 1.
    DuviriCurveGraph({0, 1, 2, 3}, {0, 1, 1, 0}, {9, 9, 9, 9}, 1, n, chart);
    n = 2;
    DuviriCurveGraph({0, 1}, {0, 1}, {1, 1}, 1, n, chart, true);
    EXPECT_FLOAT_EQ(static_cast<float>(chart.Call(QStringLiteral("AltDataMax")).r), 1.0f);
}

TEST_F(ProfileSaveTest, DeleteAnsweredNoKeepsTheProfile)
{
    UseMechanism(QStringLiteral("Linear"));
    TriangleForm("", "100", "1", "", false);
    ASSERT_TRUE(editor->ProfileSave());
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::No);
    // Raised beforehand because DeleteButton() lowers it even when the answer is No, while the row
    // and its points stay.
    editor->profileChanged = true;
    EXPECT_FALSE(editor->DeleteButton());
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{QStringLiteral("About to permanently delete profile. Continue?")});
    EXPECT_FALSE(editor->profileChanged);
    EXPECT_EQ(ProfileRows(), 1);
    EXPECT_EQ(StoredPoints().Count(), 3);

    // After Yes the points have to go along with the row, and the editor is back to a new profile,
    // so the next save adds a row again.
    dialogs.QueueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(editor->DeleteButton());
    EXPECT_EQ(ProfileRows(), 0);
    EXPECT_EQ(StoredPoints().Count(), 0);
    EXPECT_TRUE(editor->NewProfile());

    // A new profile: nothing asked, nothing changed.
    EXPECT_FALSE(editor->DeleteButton());
}

TEST_F(ProfileSaveTest, DeleteWithoutTheQuestionInstalledKeepsTheProfile)
{
    UseMechanism(QStringLiteral("Linear"));
    TriangleForm("", "100", "1", "", false);
    ASSERT_TRUE(editor->ProfileSave());
    // With nobody to ask, deleting counts as not confirmed: the call returns false and leaves row
    // and points in place.
    editor->confirmDelete = nullptr;
    ui::TestDialogs dialogs;
    EXPECT_FALSE(editor->DeleteButton());
    EXPECT_TRUE(dialogs.ShownTexts().isEmpty()); // the engine asks nothing itself
    EXPECT_EQ(ProfileRows(), 1);
    EXPECT_EQ(StoredPoints().Count(), 3);
}
