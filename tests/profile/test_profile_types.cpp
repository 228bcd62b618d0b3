// The 1/3 trapezoid and variable traverse trapezoid profiles: solved from the marked inputs, stored with
// their points (the load on the traverse only), refused with the limits they break.
#include "common/units/UnitCodes.h"
#include "ProfileEditorFixture.h"
#include "fixtures/Rows.h"

using profile::ProfileForm;
using profile::ProfileType;
using profile::ValueBox;

namespace {

// As in the stored points, time runs on from the start while displacement and load belong to the
// segment that ends at the point. The flag for the traverse is therefore found on the point where
// the traverse ends.
struct TypedPointValues {
    float speed, time, al, dispL;
    bool loaded;
};

// The count is asserted before the loop because the expected rows are indexed by it. Times are
// held to a tighter tolerance than the other figures, and the load flag is compared on every
// point, so a load on a ramp fails as surely as one missing from the traverse.
void ExpectTypedPoints(const engineering::ProfilePoints &points, const std::vector<TypedPointValues> &expected)
{
    ASSERT_EQ(points.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < points.Count(); ++i) {
        SCOPED_TRACE(i + 1);
        const auto p = points.Item(i + 1);
        EXPECT_NEAR(p->Speed(), expected[i].speed, 1e-3);
        EXPECT_NEAR(p->Time(), expected[i].time, 1e-4);
        EXPECT_NEAR(p->Acceleration(), expected[i].al, 1e-3);
        EXPECT_NEAR(p->Displacement(), expected[i].dispL, 1e-3);
        EXPECT_EQ(p->LoadTorqueRequired(), expected[i].loaded);
    }
}

class ProfileTypesTest : public ProfileEditorFixture {
protected:
    // One set of columns that serves rotary and lead-driven mechanisms alike: a speed limit too
    // high to interfere, a load torque, and a lead of 10 mm/rev, which makes motor RPM six times
    // the speed in mm/s.
    QVariantMap Limit() const
    {
        return {{QStringLiteral("sngNmm"), 10000.0f},
                {QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM"))},
                {QStringLiteral("sngTqT"), 2.0f},
                {QStringLiteral("sngLead"), 10.0f},
                {QStringLiteral("strLeadUnits"), fixtures::UnitCode(QStringLiteral("mm/rev"))}};
    }
    // Fills the form for a variable trapezoid, which takes speed and displacement plus one of move
    // time, acceleration or accel time. TriangleForm runs first for the shared boxes, and the type
    // and marks are set over what it left.
    void VarTrapForm(const char *speed, const char *disp, const char *time, const char *accel, const char *accelTime,
                     bool rotary = false)
    {
        TriangleForm(speed, disp, time, accel, rotary);
        ProfileForm &f = editor->form;
        f.type = ProfileType::VariableTrapezoid;
        // Both are marked whatever their text, so a test can leave out the third input and still
        // have the first two count.
        f.speed.marked = f.displacement.marked = true;
        const QString ta = QString::fromLatin1(accelTime);
        // An empty string gives an unmarked box showing 0.0, while a typed "0" is a marked input.
        // The refusal of a zero accel time depends on that difference.
        f.accelTime = ValueBox{ta.isEmpty() ? QStringLiteral("0.0") : ta, units::DisplayUnits(QStringLiteral("sec")),
                               !ta.isEmpty()};
    }
};

} // namespace

// With thirds of equal time the peak is 1.5 times the average: 10 revs in 3 s give 5 rev/s, or 300
// RPM. The ramps cover 2.5 revs each and the traverse 5.
TEST_F(ProfileTypesTest, RotaryThirdTrapezoidLoadsTheTraverseOnly)
{
    UseMechanism(QStringLiteral("Rotary"), Limit());
    TriangleForm("", "10", "3", "", true);
    editor->form.type = ProfileType::ThirdTrapezoid;
    ASSERT_TRUE(editor->ProfileSave());
    EXPECT_EQ(editor->form.speed.text, QStringLiteral("300.0"));
    EXPECT_EQ(editor->form.acceleration.text, QStringLiteral("31.42")); // 5 rev/s^2 shown in rad/s^2
    const engineering::ProfilePoints points = StoredPoints();
    ExpectTypedPoints(
        points,
        {{0, 0, 0, 0, false}, {300, 1, 31.41593f, 2.5f, false}, {300, 2, 0, 5, true}, {0, 3, -31.41593f, 2.5f, false}});
    // Point 3 ends the traverse and has the mechanism's 2 N-m; point 2 ends the first ramp and has
    // none.
    EXPECT_FLOAT_EQ(points.Item(3)->LoadTorqueValue(), 2.0f);
    EXPECT_EQ(points.Item(2)->LoadTorqueValue(), 0.0f);
    EXPECT_EQ(StoredProfileField("ProfileType").toString(), QStringLiteral("1/3, 1/3, 1/3 Trapezoid"));
}

// 300 mm in 3 s peak at 1.5 * 100 = 150 mm/s. Reached in 1 s that is 0.15 m/s^2, and with 10
// mm/rev it is 15 rev/s, or 900 RPM.
TEST_F(ProfileTypesTest, LinearThirdTrapezoidAndItsRefusal)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    TriangleForm("", "300", "3", "", false);
    editor->form.type = ProfileType::ThirdTrapezoid;
    ASSERT_TRUE(editor->ProfileSave());
    EXPECT_EQ(editor->form.speed.text, QStringLiteral("150.0"));
    EXPECT_EQ(editor->form.acceleration.text, QStringLiteral("0.1500"));
    EXPECT_EQ(editor->form.maxMotorSpeed, QStringLiteral("900"));

    // The acceleration is never an input: displacement and acceleration are one mark too few.
    TriangleForm("", "300", "", "0.15", false);
    editor->form.type = ProfileType::ThirdTrapezoid;
    EXPECT_FALSE(editor->ProfileSave());
    EXPECT_EQ(editor->form.caution, QStringLiteral("You must select two data items for calculation."));
    // A refusal also resets the motor speed shown, so the 900 of the earlier save does not stay
    // beside inputs it does not belong to.
    EXPECT_EQ(editor->form.maxMotorSpeed, QStringLiteral("0.0"));
    EXPECT_EQ(StoredPoints().Count(), 4) << "the refused input changes nothing stored";
}

// The custom view of a saved move shows the motor speed the move reaches: 100 mm in 0.6 s is 250 mm/s, stored
// a hair under it in single precision, which turned the custom view's caption (cut to tens) from 1500 into 1490.
TEST_F(ProfileTypesTest, TheCustomViewOfASolvedMoveShowsItsMotorSpeed)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    TriangleForm("", "100", "0.6", "", false);
    editor->form.type = ProfileType::ThirdTrapezoid;
    ASSERT_TRUE(editor->ProfileSave());
    // Asserted because the custom view below starts from this saved move; a wrong figure here
    // would make its result meaningless.
    ASSERT_EQ(editor->form.maxMotorSpeed, QStringLiteral("1500"));

    // The type is switched first, then CustomTypeStart() refills the boxes for the custom view.
    // The speed has to come back as 250.0 and its caption as 1500, which is 25 rev/s on a 10 mm
    // lead.
    editor->form.type = ProfileType::Custom;
    editor->CustomTypeStart();
    EXPECT_EQ(editor->form.speed.text, QStringLiteral("250.0"));
    EXPECT_EQ(editor->form.maxMotorSpeed, QStringLiteral("1500"));
}

// A move time that is no number, 0 or negative is refused and changes nothing stored: the saved 1/3 trapezoid
// keeps its points and its move time until a valid profile replaces it.
TEST_F(ProfileTypesTest, ARefusedMoveTimeLeavesTheStoredProfileAsItWas)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    TriangleForm("", "300", "3", "", false);
    editor->form.type = ProfileType::ThirdTrapezoid;
    ASSERT_TRUE(editor->ProfileSave());
    const int count = StoredPoints().Count();
    ASSERT_GT(count, 0);
    // Taken before the refused saves and compared as a database value, so that any rewriting of
    // the field shows, even one too small for the box to display.
    const dao::Value moveTime = StoredProfileField("TmTri");
    for (const char *typed : {"abc", "0", "-3"}) {
        TriangleForm("", "300", typed, "", false);
        // Repeated after each TriangleForm call, which sets up the form for a triangle.
        editor->form.type = ProfileType::ThirdTrapezoid;
        EXPECT_FALSE(editor->ProfileSave()) << typed;
        EXPECT_EQ(StoredPoints().Count(), count) << typed;
        EXPECT_EQ(StoredProfileField("TmTri"), moveTime) << typed;
        EXPECT_TRUE(dao::ToBool(StoredProfileField("ValidProfile"))) << typed;
        const engineering::ProfilePoints points = StoredPoints();
        for (int i = 1; i <= points.Count(); ++i)
            EXPECT_GE(points.Item(i)->Time(), 0.0f) << typed << " point " << i;
    }
}

// A move that moves nothing (typed, or computed from a typed 0), or whose ramps have no acceleration or no time,
// is refused at Plot with the caution that names its box, for every type and kind; the stored profile stays as
// it was and no system is evaluated with it.
TEST_F(ProfileTypesTest, AMoveOfNoDisplacementIsRefusedNamingItsBox)
{
    const QString displacement = QStringLiteral(
        "Invalid displacement value.\r\nYou must enter a non-zero displacement value.");
    const QString speed = QStringLiteral("Invalid speed value.\r\nYou must enter a non-zero speed value.");
    const QString acceleration = QStringLiteral(
        "Invalid acceleration value.\r\nYou must enter a non-zero acceleration value.");
    const QString accelTime = QStringLiteral(
        "Invalid accel/decel time.\r\nYou must enter a non-zero accel/decel time.");
    // A zero can be typed into the displacement or follow from another input, and the caution
    // names the box that was typed: speed 0 with a time of 1 s gives no displacement, but the user
    // is sent to the speed. Rows that leave out the last member get an empty accel time.
    const struct {
        ProfileType type;
        const char *speed, *disp, *time, *accel;
        QString caution;
        const char *accelTime = ""; // the variable trapezoid's third input
    } cases[] = {
        {ProfileType::Triangle, "", "0", "1", "", displacement},
        {ProfileType::Triangle, "100", "0", "", "", displacement},
        {ProfileType::Triangle, "", "0", "", "2", displacement},
        {ProfileType::Triangle, "0", "", "1", "", speed},
        {ProfileType::Triangle, "", "", "1", "0", acceleration},
        {ProfileType::ThirdTrapezoid, "", "0", "1", "", displacement},
        {ProfileType::ThirdTrapezoid, "100", "0", "", "", displacement},
        {ProfileType::ThirdTrapezoid, "0", "", "1", "", speed},
        {ProfileType::VariableTrapezoid, "100", "0", "1", "", displacement},
        {ProfileType::VariableTrapezoid, "100", "0", "", "2", displacement},
        {ProfileType::VariableTrapezoid, "100", "0", "", "", displacement, "0.1"},
        {ProfileType::VariableTrapezoid, "0", "10", "1", "", speed},
        {ProfileType::VariableTrapezoid, "0", "10", "", "", speed, "0.1"},
        {ProfileType::VariableTrapezoid, "100", "10", "", "0", acceleration},
        {ProfileType::VariableTrapezoid, "100", "10", "", "", accelTime, "0"},
    };
    for (const char *kind : {"Rotary", "Leadscrew", "Linear", "ACTUATOR"}) {
        const bool rotary = QLatin1String(kind) == QLatin1String("Rotary");
        QVariantMap columns = Limit();
        // Gives every kind a selected system. Without one no evaluation would take place anyway,
        // and the empty call list at the end would prove nothing.
        columns.insert(QStringLiteral("SelectedSystem"), 12);
        UseMechanism(QString::fromLatin1(kind), columns);
        // Saves a valid move first, so that the refused ones have a stored profile they could
        // damage.
        TriangleForm("", "10", "1", "", rotary);
        ASSERT_TRUE(editor->ProfileSave()) << kind;
        const int points = StoredPoints().Count();
        const dao::Value stored = StoredProfileField("DispLTri");
        // The valid save has just evaluated the selected system, so the list is emptied before the
        // refused inputs are tried.
        recalculator.calls.clear();
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << kind << " " << static_cast<int>(c.type) << " V=" << c.speed << " D="
                                            << c.disp << " T=" << c.time << " A=" << c.accel << " TA=" << c.accelTime);
            // The variable trapezoid needs its own filler for the accel time and the two fixed
            // marks; the other types share the triangle's boxes and differ in the type alone.
            if (c.type == ProfileType::VariableTrapezoid) {
                VarTrapForm(c.speed, c.disp, c.time, c.accel, c.accelTime, rotary);
            } else {
                TriangleForm(c.speed, c.disp, c.time, c.accel, rotary);
                editor->form.type = c.type;
            }
            EXPECT_FALSE(editor->ProfileSave());
            EXPECT_TRUE(editor->CancelFlagCurve());
            EXPECT_EQ(editor->form.caution, c.caution);
            EXPECT_EQ(StoredPoints().Count(), points);
            EXPECT_EQ(StoredProfileField("DispLTri"), stored);
            EXPECT_TRUE(dao::ToBool(StoredProfileField("ValidProfile")));
        }
        EXPECT_TRUE(recalculator.calls.isEmpty()) << recalculator.calls.join(u' ').toStdString();
    }
}

// Three ways into the same move. At 100 mm/s, 200 mm take 2 s without ramps, and the move time is
// that plus one ramp time: 3 s leave 1 s per ramp, or 0.1 m/s^2. Each ramp covers 50 mm and the
// traverse the remaining 100.
TEST_F(ProfileTypesTest, VariableTrapezoidByEachThirdInput)
{
    // The box that was typed keeps its text, so a move time entered as 3 still reads 3, while a
    // solved one is written with four digits as 3.000.
    struct Case {
        const char *name, *time, *accel, *accelTime;
        const char *shownAccelTime, *shownAccel, *shownTime;
    } cases[] = {
        {"move time", "3", "", "", "1.000", "0.1000", "3"},
        {"acceleration", "", "0.1", "", "1.000", "0.1", "3.000"},
        {"accel time", "", "", "1", "1", "0.1000", "3.000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UseMechanism(QStringLiteral("Leadscrew"), Limit());
        VarTrapForm("100", "200", c.time, c.accel, c.accelTime);
        ASSERT_TRUE(editor->ProfileSave()) << editor->form.caution.toStdString();
        EXPECT_EQ(editor->form.accelTime.text, QString::fromLatin1(c.shownAccelTime));
        EXPECT_EQ(editor->form.acceleration.text, QString::fromLatin1(c.shownAccel));
        EXPECT_EQ(editor->form.moveTime.text, QString::fromLatin1(c.shownTime));
        EXPECT_EQ(editor->form.rampDisplacement, QStringLiteral("50.0"));
        EXPECT_EQ(editor->form.traverseDisplacement, QStringLiteral("100"));
        ExpectTypedPoints(
            StoredPoints(),
            {{0, 0, 0, 0, false}, {100, 1, 0.1f, 50, false}, {100, 2, 0, 100, true}, {0, 3, -0.1f, 50, false}});
    }
}

// Both limits are themselves refused. At 100 mm/s, 3 s cover 300 mm just when the ramps take no
// time, and ramps of 0.1 m/s^2 use up 100 mm with nothing left for a traverse. For the rotary
// cases 100 RPM over 3 s is 5 revs at most, and half of that, 2.5 revs, is already a triangle.
TEST_F(ProfileTypesTest, VariableTrapezoidOutsideItsLimits)
{
    // The advice in the minimum warning follows the input given: raise the acceleration where one
    // was typed, shorten the move where the time was. With no third input the text asks for one
    // item, not two, as speed and displacement are already marked.
    struct Case {
        const char *name;
        bool rotary;
        const char *speed, *disp, *time, *accel;
        QString warning;
    } cases[] = {
        {"displacement at full speed", false, "100", "300", "3", "",
         QStringLiteral(
             "Required displacement (300 mm) must be less than maximum.  (300 mm) Lengthen time or increase max. speed.")},
        {"ramps as long as the move", false, "100", "100", "", "0.1",
         QStringLiteral(
             "Required displacement (100 mm) must be greater than the minimum to produce a trapezoid (100 mm). "
             "Increase acceleration rate, decrease maximum speed, or do a triangle move.")},
        {"rotary maximum", true, "100", "5", "3", "",
         QStringLiteral(
             "Required displacement (5 revs) must be less than maximum.  (5 revs) Lengthen time or increase max. speed.")},
        {"rotary minimum", true, "100", "2.5", "3", "",
         QStringLiteral(
             "Required displacement (2.5 revs) must be greater than the minimum to produce a trapezoid (2.5 revs). "
             "Decrease move time, decrease maximum speed, or do a triangle move.")},
        {"no third mark", false, "100", "200", "", "",
         QStringLiteral("You must select one data item for calculation.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UseMechanism(QString::fromLatin1(c.rotary ? "Rotary" : "Leadscrew"), Limit());
        VarTrapForm(c.speed, c.disp, c.time, c.accel, "", c.rotary);
        EXPECT_FALSE(editor->ProfileSave());
        EXPECT_EQ(editor->form.caution, c.warning);
        EXPECT_EQ(editor->form.maxMotorSpeed, QStringLiteral("0.0"));
        // The same text is held as the refusal, which marks these as inputs that were turned away,
        // not as a profile stored as not valid.
        EXPECT_EQ(editor->Refusal(), c.warning);
        EXPECT_EQ(ProfileRows(), 0); // a new profile refused stays unstored
        EXPECT_EQ(StoredPoints().Count(), 0);
    }
}

// Speed and displacement are both negative, so their quotient, the 2 s, stays positive and so does
// the ramp time of 1 s. The signs of speed, acceleration and displacement turn; the last ramp
// therefore has +0.1 m/s^2, as it slows a backward move.
TEST_F(ProfileTypesTest, NegativeVariableTrapezoidMirrorsThePositiveOne)
{
    UseMechanism(QStringLiteral("Linear"));
    VarTrapForm("-100", "-200", "3", "", "");
    ASSERT_TRUE(editor->ProfileSave()) << editor->form.caution.toStdString();
    EXPECT_EQ(editor->form.accelTime.text, QStringLiteral("1.000")); // never longer than the move
    EXPECT_EQ(editor->form.acceleration.text, QStringLiteral("-0.1000"));
    EXPECT_EQ(editor->form.rampDisplacement, QStringLiteral("-50.0"));
    EXPECT_EQ(editor->form.traverseDisplacement, QStringLiteral("-100"));
    ExpectTypedPoints(
        StoredPoints(),
        {{0, 0, 0, 0, false}, {-100, 1, -0.1f, -50, false}, {-100, 2, 0, -100, true}, {0, 3, 0.1f, -50, false}});
}
