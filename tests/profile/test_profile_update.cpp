// Re-solving a stored profile after its mechanism changed (ProfileUpdate): for each profile type and
// mechanism kind, the stored row, points and re-evaluations it leaves.
#include "foundation/state/AppState.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "profile/ProfileUpdate.h"
#include "ProfileEngineFixture.h"
#include "fixtures/Rows.h"

#include <QApplication>

#include <functional>
#include <vector>

using profile::ProfileEditor;
using profile::ProfileForm;
using profile::ProfileType;
using profile::ValueBox;

namespace {

// A stored value as the table below writes it: numbers to 7 significant digits, "-" for Null.
QString Shown(const dao::Value &v)
{
    // Null is caught before the other kinds so that it stays apart from an empty text, which
    // prints as nothing. The duty cycle case shows both: its empty profile type leaves a bare
    // leading space, its Null inputs read "-".
    if (dao::IsNull(v))
        return QStringLiteral("-");
    // Float and double columns are both narrowed to single precision, so the storage type makes no
    // difference to the text. The 'g' format drops trailing zeros: 200.0 reads "200", and
    // 2.9666667 reads "2.966667".
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(dao::ToSingle(v), 'g', 7);
    // Flags come out as "true" or "false". Trimming takes off whitespace at the ends only, so the
    // line break inside a caution stays and must appear in the expected text.
    return v.toString().trimmed();
}

// The named columns of the rows of one SQL query, one row after the other.
QString Rows(const QString &sql, const QStringList &columns, const QString &rowEnd)
{
    auto rs = Databases().dbMech->OpenRecordset(sql);
    QString out;
    for (; !rs->Eof(); rs->MoveNext()) {
        QStringList fields;
        for (const QString &name : columns)
            fields << Shown(rs->Get(name));
        // The row end also follows the last row, and a query without rows gives an empty text. A
        // profile without points therefore shows nothing between the "|" of its own row and the "-
        // - |" of the mechanism's speed.
        out += fields.join(QLatin1Char(' ')) + rowEnd;
    }
    return out;
}

// A mechanism with a lead, a motor speed limit and a selected system.
QVariantMap Limit(QVariantMap more = {})
{
    // insert() replaces an existing key, so the values set here win over the same keys in `more`.
    // A case can add columns such as the thrust, but it cannot give another speed limit or lead
    // through this helper.
    more.insert(QStringLiteral("sngNmm"), 3000.0f);
    more.insert(QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM")));
    more.insert(QStringLiteral("sngLead"), 10.0f);
    more.insert(QStringLiteral("strLeadUnits"), fixtures::UnitCode(QStringLiteral("mm/rev")));
    // The expected re-evaluations ("Servo 12", "Linear 12") carry this number, and the catalog
    // test below deletes the same system. The three must change together.
    more.insert(QStringLiteral("SelectedSystem"), 12);
    return more;
}

// One row of the table. The mechanism is made with `columns`, `store` saves a profile on it,
// `change` is then written to the mechanism, and `outcome` is the text expected once ProfileUpdate
// has run.
struct UpdateCase {
    // Also the key by which the refusal test below picks its cases. A case renamed here alone
    // would drop out of that test without a failure.
    const char *name;
    const char *mechType;
    // Used a second time by the refusal test, which writes these values back to mend the changed
    // mechanism.
    QVariantMap columns;
    std::function<void(ProfileEditor &)> store; // stores the profile through the editor
    QVariantMap change;                         // the mechanism's change before the update
    const char *outcome;                        // what the window route left (ProfileUpdateTest::Outcome)
};

// Prepare sets the stage, the test calls ProfileUpdate itself, and Outcome reads back what is
// stored. They work on the newest mechanism, so a test must not create another one between these
// steps.
class ProfileUpdateTest : public ProfileEngineFixture {
protected:
    // A mechanism of the case with its stored profile, changed as the case says; the editor is a fresh one.
    void Prepare(const UpdateCase &c)
    {
        // The cases run in a loop within one fixture, and some set form flags that TypeForm leaves
        // alone, such as dwellTorqueRequired or definedByDutyCycle. With a reused editor those
        // would carry over into the next case.
        editor = std::make_unique<ProfileEditor>();
        UseMechanism(QString::fromLatin1(c.mechType), c.columns);
        c.store(*editor);
        // A failed ASSERT inside a store helper ends only that helper and not this method, so the
        // presence of the stored profile is checked here once more before the mechanism is
        // changed.
        ASSERT_TRUE(profile::SeekProfile(fixtures::NewestMechanism()));
        EditRowOfMechanism(c.change);
        // Drops the evaluations noted while the profile was being stored, so that Outcome lists
        // those of the update alone.
        recalculator.calls.clear();
    }

    // What the update left: the Profiles row (type, the five inputs, the marks, the dwell, the motor
    // speed, validity, caution, duty cycle), the points (time, speed, displacement, acceleration, load
    // flag and value), the mechanism's speed at the applied force and the re-evaluations.
    QString Outcome()
    {
        // The same number serves as MechID in Profiles and LeadScrews and as ProfileID in
        // ProfilePoints: a profile goes by the id of its mechanism.
        const std::int32_t id = fixtures::NewestMechanism();
        // Read "Triangle 200 100 1 0.4 0 false true true false false 0 2400 true  50 |" as type,
        // speed, displacement, time, acceleration, acceleration time, their five marks, dwell 0,
        // motor speed 2400, valid, an empty caution (hence the two spaces) and duty cycle 50. The
        // order of the columns here fixes the order in the expected texts.
        return Rows(QStringLiteral("SELECT * FROM Profiles WHERE MechID = %1").arg(id),
                    {QStringLiteral("ProfileType"), QStringLiteral("NmLTri"), QStringLiteral("DispLTri"),
                     QStringLiteral("TmTri"), QStringLiteral("AlTri"), QStringLiteral("ALTime"),
                     QStringLiteral("MaximumSpeed"), QStringLiteral("Displacement"), QStringLiteral("MoveTime"),
                     QStringLiteral("AccelerationRate"), QStringLiteral("AccelTime"), QStringLiteral("TDwell"),
                     QStringLiteral("NmmTri"), QStringLiteral("ValidProfile"), QStringLiteral("Caution"),
                     QStringLiteral("sngDutyCycle")},
                    QStringLiteral(" |")) +
               Rows(QStringLiteral("SELECT * FROM ProfilePoints WHERE ProfileID = %1").arg(id),
                    {QStringLiteral("sngTime"), QStringLiteral("sngSpeed"), QStringLiteral("sngDispL"),
                     QStringLiteral("sngAl"), QStringLiteral("LoadTorqueRequired"),
                     QStringLiteral("sngLoadTorqueValue")},
                    QStringLiteral(";")) +
               Rows(QStringLiteral("SELECT sngNft, strNftUnits FROM LeadScrews WHERE MechID = %1").arg(id),
                    {QStringLiteral("sngNft"), QStringLiteral("strNftUnits")}, QStringLiteral(" |")) +
               recalculator.calls.join(QLatin1Char(','));
    }
};

// Enters a profile of a fixed shape and saves it. The boxes passed as marked are the given values;
// the unmarked ones hold "0.0", and their stored figures come from the solver.
void TypeForm(ProfileEditor &e, ProfileType type, ValueBox speed, ValueBox disp, ValueBox time, ValueBox accel,
              ValueBox accelTime = Box("0.0", "sec", false), ValueBox dwell = Box("0.0", "sec", false))
{
    // Only the fields assigned below are overwritten. A flag the case sets on the form before
    // calling this helper is still in force when ProfileSave runs.
    ProfileForm &f = e.form;
    f.type = type;
    f.speed = speed;
    f.displacement = disp;
    f.moveTime = time;
    f.acceleration = accel;
    f.accelTime = accelTime;
    f.dwell = dwell;
    f.maxMotorSpeed = QStringLiteral("0.0");
    // On a refusal the form's caution is printed, which tells why the editor did not take the
    // profile.
    ASSERT_TRUE(e.ProfileSave()) << f.caution.toStdString();
}

// A custom profile of segments given by end speed and duration (seconds), in rotary or linear units,
// each carrying the load when `loaded`.
void CustomSegments(ProfileEditor &e, bool rotary,
                    std::initializer_list<std::pair<const char *, const char *>> segments, bool loaded = false)
{
    // The boxes get their units here once. The loop below changes only texts and marks, so every
    // segment is entered in the units chosen by `rotary`.
    ProfileForm &f = e.form;
    f.type = ProfileType::Custom;
    f.speed = Box("0.0", rotary ? "RPM" : "mm/s", false);
    f.displacement = Box("0.0", rotary ? "revs" : "mm", false);
    f.moveTime = Box("0.0", "sec", false);
    f.acceleration = Box("0.0", rotary ? "rad/s^2" : "m/s^2", false);
    f.accelTime = Box("0.0", "sec", false);
    f.dwell = Box("0.0", "sec", false);
    // The load is entered as 0. The load values in the expected points are those of the changed
    // mechanism: 4 in RotaryCustomLoaded, whose torque goes from 1 to 4.
    f.thrustLoad = ValueBox{QStringLiteral("0"), e.thrustLoadUnits, false};
    e.CustomTypeStart();
    for (const auto &[speed, time] : segments) {
        f.speed.text = QString::fromLatin1(speed);
        f.moveTime.text = QString::fromLatin1(time);
        // The marks are set afresh for each segment, so it does not matter how saving the one
        // before left them. With speed and time given, displacement and acceleration are solved: 0
        // to 100 mm/s in 1 s gives 50 mm and 0.1 m/s^2.
        f.speed.marked = f.moveTime.marked = true;
        f.displacement.marked = f.acceleration.marked = false;
        f.thrustLoad.marked = loaded;
        ASSERT_TRUE(e.SaveSegmentButton()) << f.caution.toStdString();
        e.NextButton();
    }
}

// What a refused profile tells (AProfileTheMechanismNoLongerTakes... looks at it).
void Unheard(const texts::Notice &) {}

// Half of the lead set by Limit, which doubles the motor speed: 200 mm/s at 5 mm/rev is 40 rev/s,
// or 2400 RPM, still below the limit of 3000 RPM.
const QVariantMap kShorterLead{{QStringLiteral("sngLead"), 5.0f}};
// Small enough to break the speed limit: 200 mm/s at 0.5 mm/rev is 400 rev/s, or 24000 RPM,
// against 3000 RPM.
const QVariantMap kTinyLead{{QStringLiteral("sngLead"), 0.5f}};

// The first case must stay one that is solved and evaluated after its change, because several
// tests below take Cases().front() and count on its two evaluations.
std::vector<UpdateCase> Cases()
{
    using P = ProfileType;
    return {
        {"LeadscrewTriangle", "Leadscrew", Limit(),
         [](ProfileEditor &e) {
             // 100 mm in 1 s as a triangle peaks at 2 * 100 / 1 = 200 mm/s, reached in 0.5 s,
             // hence 0.4 m/s^2 and 50 mm on each ramp.
             TypeForm(e, P::Triangle, Box("0.0", "mm/s", false), Box("100", "mm", true), Box("1", "sec", true),
                      Box("0.0", "m/s^2", false));
         },
         kShorterLead,
         "Triangle 200 100 1 0.4 0 false true true false false 0 2400 true  50 |"
         "0 0 0 0 false 0;0.5 200 50 0.4 true 0;1 0 50 -0.4 true 0;- - |"
         "Servo 12,Servo 12"},
        {"LeadscrewTriangleNowTooFast", "Leadscrew", Limit(),
         [](ProfileEditor &e) {
             // 200 mm/s at 2 m/s^2 takes 0.1 s up and 0.1 s down, so 0.2 s and 20 mm. These
             // figures are kept although the motor speed of 24000 RPM gets the profile refused.
             TypeForm(e, P::Triangle, Box("200", "mm/s", true), Box("0.0", "mm", false), Box("0.0", "sec", false),
                      Box("2", "m/s^2", true), Box("0.0", "sec", false), Box("0.5", "sec", false));
         },
         kTinyLead, // stored as not valid with its caution, without points, and no system evaluated
         "Triangle 200 20 0.2 2 0 true false false true false 0.5 24000 false Max. profile speed (24000 RPM) exceeds "
         "that specified by the mechanism. (3000 RPM)\r\nDecrease profile speed or edit mechanism specs. 50 |- - |"},
        {"RotaryThirdTrapezoid",
         "Rotary",
         Limit({{QStringLiteral("sngTqT"), 2.0f}}),
         [](ProfileEditor &e) {
             // Each third lasts 1 s, so the move covers 0.5 + 1 + 0.5 = 2 s at full speed: 10 revs
             // need 5 rev/s, or 300 RPM. Only the middle segment carries the load, with the
             // changed torque of 3.
             TypeForm(e, P::ThirdTrapezoid, Box("0.0", "RPM", false), Box("10", "revs", true), Box("3", "sec", true),
                      Box("0.0", "rad/s^2", false));
         },
         {{QStringLiteral("sngTqT"), 3.0f}},
         "1/3, 1/3, 1/3 Trapezoid 300 10 3 31.41593 0 false true true false false 0 300 true  50 |"
         "0 0 0 0 false 0;1 300 2.5 31.41593 false 0;2 300 5 0 true 3;3 0 2.5 -31.41593 false 0;- - |"
         "Servo 12,Servo 12"},
        {"LeadscrewVarTrapByAccelTime", "Leadscrew", Limit({{QStringLiteral("sngFt"), 40.0f}}),
         [](ProfileEditor &e) {
             // The ramps of 0.3 s cover 22.5 mm each and leave 355 mm at full speed. The move
             // takes 400 / 150 + 0.3 = 2.966667 s, and the dwell adds a last point 1.5 s later,
             // without load.
             TypeForm(e, P::VariableTrapezoid, Box("150", "mm/s", true), Box("400", "mm", true),
                      Box("0.0", "sec", false), Box("0.0", "m/s^2", false), Box("0.3", "sec", true),
                      Box("1.5", "sec", false));
         },
         kShorterLead,
         "Variable traverse trapezoid 150 400 2.966667 0.5 0.3 true true false false true 1.5 1800 true  50 |"
         "0 0 0 0 false 0;0.3 150 22.5 0.5 false 0;2.666667 150 355 0 true 40;2.966667 0 22.5 -0.5 false 0;4.466667 0 0 0 false 0;- - |"
         "Servo 12,Servo 12"},
        {"RotaryVarTrapByAcceleration",
         "Rotary",
         Limit({{QStringLiteral("sngTqT"), 1.5f}}),
         [](ProfileEditor &e) {
             // Set before TypeForm, which does not touch it. It puts the load on the dwell: the
             // last point reads "true 2.5", where the case above has "false 0".
             e.form.dwellTorqueRequired = true;
             // 700 RPM is 73.30383 rad/s, reached in 0.814487 s at 90 rad/s^2. The move takes 33.3
             // / 11.66667 + 0.814487 = 3.668773 s, and the dwell ends at 4.368773 s.
             TypeForm(e, P::VariableTrapezoid, Box("700", "RPM", true), Box("33.3", "revs", true),
                      Box("0.0", "sec", false), Box("90", "rad/s^2", true), Box("0.0", "sec", false),
                      Box("0.7", "sec", false));
         },
         {{QStringLiteral("sngTqT"), 2.5f}},
         "Variable traverse trapezoid 700 33.3 3.668773 90 0.814487 true true false true false 0.7 700 true  50 |"
         "0 0 0 0 false 0;0.814487 700 4.751174 90 false 0;2.854286 700 23.79765 0 true 2.5;3.668773 0 4.751174 -90 false 0;4.368773 0 0 0 true 2.5;- - |"
         "Servo 12,Servo 12"},
        {"LinearMotorTriangle",
         "Linear",
         Limit({{QStringLiteral("sngFt"), 12.0f}}),
         [](ProfileEditor &e) {
             // The motor speed is stored as 0 for this kind, although Limit gives the mechanism a
             // lead and a speed limit. The points take up the changed thrust of 20 in place of 12.
             TypeForm(e, P::Triangle, Box("0.0", "mm/s", false), Box("250", "mm", true), Box("0.7", "sec", true),
                      Box("0.0", "m/s^2", false));
         },
         {{QStringLiteral("sngFt"), 20.0f}},
         "Triangle 714.2857 250 0.7 2.040816 0 false true true false false 0 0 true  50 |"
         "0 0 0 0 false 0;0.35 714.2857 125 2.040816 true 20;0.7 0 125 -2.040816 true 20;- - |"
         "Linear 12,Linear 12"},
        {"CylinderTriangle",
         "ACTUATOR",
         Limit(),
         [](ProfileEditor &e) {
             TypeForm(e, P::Triangle, Box("120", "mm/s", true), Box("0.0", "mm", false), Box("0.9", "sec", true),
                      Box("0.0", "m/s^2", false));
         },
         {{QStringLiteral("sngFt"), 20.0f}},
         "Triangle 120 54 0.9 0.2666667 0 true false true false false 0 0 true  50 |"
         "0 0 0 0 false 0;0.45 120 27 0.2666667 true 20;0.9 0 27 -0.2666667 true 20;- - |"
         "Linear 12,Linear 12"},
        {"CylinderDutyCycle",
         "ACTUATOR",
         Limit(),
         [](ProfileEditor &e) {
             // A profile given by its duty cycle alone has no type, inputs or points, and the
             // update evaluates no system for it. What remains is the 35 in its row and the speed
             // at the applied force.
             e.form.definedByDutyCycle = true;
             e.form.dutyCycle = QStringLiteral("35");
             // Stored with the mechanism and not in the Profiles row, which is why it appears as
             // "25 mm/s |" at the end, where the other cases have "- - |".
             e.form.maxSpeedAtAppliedForce = Box("25", "mm/s", false);
             ASSERT_TRUE(e.ProfileSave());
         },
         {{QStringLiteral("sngFt"), 20.0f}},
         " - - - - - false false false false false - - true  35 |"
         "25 mm/s |"},
        {"LeadscrewCustom", "Leadscrew", Limit({{QStringLiteral("sngFt"), 10.0f}}),
         [](ProfileEditor &e) {
             // The Profiles row repeats the first segment (100 mm/s, 50 mm, 1 s, 0.1 m/s^2), while
             // the points hold all three. The motor speed is that of the fastest: 100 / 5 * 60 =
             // 1200 RPM.
             CustomSegments(e, false, {{"100", "1"}, {"100", "2"}, {"0", "0.5"}});
         },
         kShorterLead,
         "Custom 100 50 1 0.1 0 true false true false false 0 1200 true  50 |"
         "0 0 0 0 false 0;1 100 50 0.1 false 0;3 100 200 0 false 0;3.5 0 25 -0.2 false 0;- - |"
         "Servo 12,Servo 12,Servo 12"},
        {"LeadscrewCustomNotAtRest", "Leadscrew", Limit(),
         [](ProfileEditor &e) {
             // The only segment ends at 80 mm/s. The profile is stored as not valid for that
             // reason, but its points stay and no system is evaluated.
             CustomSegments(e, false, {{"80", "1"}});
         },
         kShorterLead,
         "Custom 80 40 1 0.08 0 true false true false false 0 960 false Profile doesn't end with a zero speed.  Edit final segment or add a zero-ending segment. 50 |"
         "0 0 0 0 false 0;1 80 40 0.08 false 0;- - |"},
        {"LeadscrewTriangleResultsLost",
         "Leadscrew",
         Limit(),
         [](ProfileEditor &e) {
             // The lead is unchanged, so the motor speed stays at 1200 RPM, within the limit. The
             // refusal comes from the missing results alone, and the points are removed.
             TypeForm(e, P::Triangle, Box("0.0", "mm/s", false), Box("100", "mm", true), Box("1", "sec", true),
                      Box("0.0", "m/s^2", false));
         },
         {{QStringLiteral("logResultsCalculated"), false}},
         "Triangle 200 100 1 0.4 0 false true true false false 0 1200 false Mechanism has no valid results.  Correct "
         "mechanism data and recalculate profile. 50 |- - |"},
        {"LeadscrewCustomNowTooFast", "Leadscrew", Limit(),
         [](ProfileEditor &e) {
             CustomSegments(e, false, {{"100", "1"}, {"0", "1"}});
             ASSERT_TRUE(e.ProfileSave()); // Plot: stored valid
         },
         kTinyLead, // the segments are kept
         "Custom 100 50 1 0.1 0 true false true false false 0 12000 false Max. profile speed (12000 RPM) exceeds that "
         "specified by the mechanism. (3000 RPM)\r\nDecrease profile speed or edit mechanism specs. 50 |"
         "0 0 0 0 false 0;1 100 50 0.1 false 0;2 0 50 -0.1 false 0;- - |"},
        {"RotaryCustomLoaded",
         "Rotary",
         Limit({{QStringLiteral("sngTqT"), 1.0f}}),
         [](ProfileEditor &e) {
             // Going from 600 to -300 RPM passes through zero, and the solver splits that segment
             // there, so three segments leave four points after the start. The second part is
             // stored with 0.3333 s rather than a third: 5 rev/s * 0.3333 / 2 = 0.83325 revs.
             CustomSegments(e, true, {{"600", "0.4"}, {"-300", "1"}, {"0", "0.4"}}, true);
         },
         {{QStringLiteral("sngTqT"), 4.0f}},
         "Custom 600 2 0.4 157.0796 0 true false true false false 0 600 true  50 |"
         "0 0 0 0 false 0;0.4 600 2 157.0796 true 4;1.066667 0 3.333333 -94.24778 true 4;1.399967 -300 -0.83325 -94.25721 true 4;1.799967 0 -1 78.53982 true 4;- - |"
         "Servo 12,Servo 12,Servo 12"},
    };
}

} // namespace

// The figures are the solvers' own, stored unrounded whatever the boxes show.
TEST_F(ProfileUpdateTest, StoredProfileIsSolvedAgainByItsTypeAndKind)
{
    for (const UpdateCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        // True is expected for the refused profiles too: the return value does not tell whether
        // the profile is valid, the stored row does.
        EXPECT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(), Unheard));
        EXPECT_EQ(Outcome().toStdString(), c.outcome);
    }
}

// The default units changed since the profile was stored: the re-solve after a mechanism save keeps every
// figure in the unit it is stored in (a computed 200 mm/s is not rewritten as 7.874 in/s = 199.99 mm/s).
TEST_F(ProfileUpdateTest, OtherDefaultUnitsRewriteNoStoredFigure)
{
    // The first text of each pair is the name of the setting, used both to read the present
    // default and to write the new one.
    const std::pair<const char *, const char *> english[] = {
        {"Linear Speed", "in/s"},  {"Linear Displacement", "in"},  {"Linear Acceleration", "in/s^2"},
        {"Rotary Speed", "rev/s"}, {"Rotary Displacement", "rad"}, {"Rotary Acceleration", "rev/s^2"},
        {"Time", "msec"},
    };
    const auto units = [] {
        const std::int32_t id = fixtures::NewestMechanism();
        return Rows(QStringLiteral("SELECT * FROM Profiles WHERE MechID = %1").arg(id),
                    {QStringLiteral("NmLTriUnits"), QStringLiteral("DispLTriUnits"), QStringLiteral("TmTriUnits"),
                     QStringLiteral("AlTriUnits"), QStringLiteral("ALTimeUnits")},
                    QStringLiteral(" |")) +
               Rows(QStringLiteral("SELECT * FROM ProfilePoints WHERE ProfileID = %1").arg(id),
                    {QStringLiteral("sngTimeUnits"), QStringLiteral("sngSpeedUnits"), QStringLiteral("sngDispLUnits"),
                     QStringLiteral("sngALUnits")},
                    QStringLiteral(";"));
    };
    for (const UpdateCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        // An ASSERT is fine here because no default unit has been changed yet. The checks after
        // the change are EXPECTs, so that a failure still reaches the loop that puts the units
        // back.
        ASSERT_TRUE(
            profile::ProfileUpdate(fixtures::NewestMechanism(), Unheard)); // solved again in the units it was stored in
        recalculator.calls.clear();                                        // the figures alone
        const QString figures = Outcome();
        const QString stored = units();
        QStringList metric;
        for (const auto &[type, unit] : english) {
            // The present default is read before it is overwritten. `metric` keeps the order of
            // `english`, which the restoring loop relies on.
            metric << settings::GetSetting(QStringLiteral("Default Units 440"), QLatin1String(type));
            SetDefaultUnit(QLatin1String(type), QLatin1String(unit));
        }
        EXPECT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(), Unheard));
        recalculator.calls.clear();
        EXPECT_EQ(units().toStdString(), stored.toStdString());
        EXPECT_EQ(Outcome().toStdString(), figures.toStdString());
        // The defaults go back before the next case is prepared, so that each case is stored under
        // the same units as the first.
        for (std::size_t i = 0; i < std::size(english); ++i)
            SetDefaultUnit(QLatin1String(english[i].first), metric.at(static_cast<int>(i)));
    }
}

TEST_F(ProfileUpdateTest, WhatTheReevaluationFindsGoesToTheCallersTell)
{
    Prepare(Cases().front());
    // The notice the fixture's recalculator hands back for an evaluation, standing for whatever a
    // real one might find.
    recalculator.notice = texts::TableNotice(2602, 2566);
    std::vector<texts::Notice> told;
    EXPECT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(),
                                       [&](const texts::Notice &notice) { told.push_back(notice); }));
    // One notice is expected for each evaluation, repeats included: the first case is evaluated
    // twice, so the same notice arrives twice.
    EXPECT_EQ(told, std::vector<texts::Notice>(recalculator.calls.size(), *recalculator.notice));
    // Without this check the comparison above would also hold if nothing had been evaluated, with
    // both lists empty.
    EXPECT_FALSE(told.empty());
}

// The selected system deleted from the catalog in the browser: saving the mechanism re-evaluates nothing and
// says nothing of it (its windows and its report say that it is gone, once).
TEST_F(ProfileUpdateTest, ASystemDeletedFromTheCatalogIsNotReevaluated)
{
    Prepare(Cases().front());
    Databases().dbSystems->Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = 12"));
    // Takes the place of the fixture's recording recalculator for this test, since the question is
    // how the search engine's own one meets a system that is no longer in the catalog.
    profile::ScopedRecalculator searchEngine(profile::SearchEngineRecalculator());
    std::vector<texts::Notice> told;
    EXPECT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(),
                                       [&](const texts::Notice &notice) { told.push_back(notice); }));
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(told.empty()) << told.front().text.toStdString();
}

TEST_F(ProfileUpdateTest, MakesNoWindow)
{
    Prepare(Cases().front());
    EXPECT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(), texts::ShowNotice));
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()); // no profile window, nor any other
    // Shows that the update went through to the evaluations, so that the absence of windows does
    // not merely come from nothing having been done.
    EXPECT_EQ(recalculator.calls, (QStringList{QStringLiteral("Servo 12"), QStringLiteral("Servo 12")}));
}

// A stored profile the changed mechanism refuses is stored as not valid with its caution, so that no sizing
// runs against figures that no longer belong to the mechanism; the user is told once. Mended, the mechanism
// makes the profile valid again at its next save, and nothing is told.
TEST_F(ProfileUpdateTest, AProfileTheMechanismNoLongerTakesIsStoredNotValidAndToldOnce)
{
    // Only the beginning is compared because the speed that follows differs: 24000 RPM for the
    // triangle, 12000 RPM for the custom profile.
    const char *caution = "Max. profile speed (";
    for (const UpdateCase &c : Cases()) {
        // A std::string, so that the comparisons below compare the characters and not the
        // addresses of two literals.
        const std::string name = c.name;
        // LeadscrewCustomNotAtRest is left out although it is refused too: its caution concerns
        // its own last segment, which restoring the mechanism would not mend.
        if (name != "LeadscrewTriangleNowTooFast" && name != "LeadscrewCustomNowTooFast" &&
            name != "LeadscrewTriangleResultsLost")
            continue;
        SCOPED_TRACE(c.name);
        Prepare(c);
        // The mechanism gets a known name because the notice is expected to quote it.
        EditRowOfMechanism({{QStringLiteral("MechName"), QStringLiteral("Axis 1")}});
        std::vector<texts::Notice> told;
        const texts::Tell tell = [&](const texts::Notice &notice) { told.push_back(notice); };
        EXPECT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(), tell));
        EXPECT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
        const QString stored = StoredProfileField("Caution").toString();
        EXPECT_TRUE(stored.startsWith(
            QLatin1String(name == "LeadscrewTriangleResultsLost" ? "Mechanism has no valid results." : caution)))
            << stored.toStdString();
        EXPECT_TRUE(recalculator.calls.isEmpty()) << "no system is evaluated against a refused profile";
        // An ASSERT, because the checks that follow read told.front(), which needs an element.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front().number, 3615);
        EXPECT_TRUE(told.front().text.contains(QLatin1String("\"Axis 1\""))) << told.front().text.toStdString();
        EXPECT_TRUE(told.front().text.contains(stored)) << told.front().text.toStdString();

        // Emptied so that the next two updates are judged by what they tell themselves.
        told.clear();
        EXPECT_TRUE(
            profile::ProfileUpdate(fixtures::NewestMechanism(), tell)); // saved again unmended: nothing more to tell
        EXPECT_TRUE(told.empty());
        EXPECT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));

        // Brings back the lead of 10 mm/rev, at which 200 mm/s needs only 1200 RPM. The results
        // flag is not among these columns, so it is set separately below for the case that lost
        // it.
        EditRowOfMechanism(c.columns);
        EditRowOfMechanism({{QStringLiteral("logResultsCalculated"), true}});
        EXPECT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(), tell));
        EXPECT_TRUE(told.empty());
        EXPECT_TRUE(dao::ToBool(StoredProfileField("ValidProfile")))
            << StoredProfileField("Caution").toString().toStdString();
        // The refused triangles had lost their points, so more than one here means that the
        // profile was solved again and not merely marked as valid.
        EXPECT_GT(StoredPoints().Count(), 1);
        EXPECT_FALSE(recalculator.calls.isEmpty()) << "the selected system is evaluated against the mended profile";
    }
}
