// The custom profile's segment list: storing segments (with the split at zero speed and the moving of
// later points), navigating, deleting, inserting blocks from the block dialog, the highlight of the
// segment shown, and loading a stored custom profile.
#include "foundation/state/AppState.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "profile/windows/ProfileEditorOpen.h"
#include "profile/windows/frmTriangleProfile.h"
#include "profile/windows/segments/SegmentDialog.h"
#include "ProfileEditorFixture.h"
#include "fixtures/Rows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <vector>

using profile::ProfileType;
using profile::ValueBox;

namespace {

// A stored point as (speed in its unit, time in seconds).
struct SpeedAt {
    float speed;
    float seconds;
    bool operator==(const SpeedAt &) const = default;
};

std::ostream &operator<<(std::ostream &out, const SpeedAt &p)
{
    return out << "(" << p.speed << " at " << p.seconds << " s)";
}

// The block dialog's stand-in: a 1 s triangle block of `peak` above the starting speed (mm/s), with an
// optional dwell of 0.5 s, or a cancel.
class FakeBlockDialog : public QWidget, public profile::SegmentDialog {
public:
    explicit FakeBlockDialog(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("frmTriangleSegments"));
    }

    bool CancelFlag() const override { return cancel_; }
    void setCancelFlag(bool value) override { cancel_ = value; }
    void setProfileStored(bool) override {}
    int ProfileType() const override { return type_; }
    void setProfileType(int type) override { type_ = type; }
    float StartingTime() const override { return startTime_; }
    void setStartingTime(float seconds) override { startTime_ = seconds; }
    QString StartingSpeedUnits() const override { return speedUnits_; }
    void setStartingSpeedUnits(const QString &units) override { speedUnits_ = units; }
    float StartingSpeed() const override { return startSpeed_; }
    void setStartingSpeed(float value) override { startSpeed_ = value; }
    bool SettingsLoad() override { return true; }
    const engineering::ProfilePoints &SegmentPoints() const override { return points_; }

    // What the user does in the dialog.
    void Plot(float peak, bool dwell)
    {
        const float start = startSpeed_ * 1000.0f; // m/s to mm/s
        Add(start + peak, startTime_ + 0.5f);
        Add(start, startTime_ + 1.0f);
        if (dwell)
            Add(start, startTime_ + 1.5f);
        cancel_ = false;
        close();
    }

private:
    void Add(float speed, float seconds)
    {
        auto p = std::make_shared<engineering::ProfilePoint>();
        p->setSpeed(speed);
        p->setSpeedUnits(units::UnitCodePad(QStringLiteral("mm/s")));
        p->setTime(seconds);
        p->setTimeUnits(units::UnitCodePad(QStringLiteral("sec")));
        p->setAccelerationUnits(units::UnitCodePad(QStringLiteral("m/s^2")));
        p->setDisplacementUnits(units::UnitCodePad(QStringLiteral("mm")));
        p->setEndSpeedGiven(true);
        p->setTimeGiven(true);
        points_.Add(p);
    }

    bool cancel_ = false;
    int type_ = -1;
    float startTime_ = 0.0f;
    float startSpeed_ = 0.0f;
    QString speedUnits_;
    engineering::ProfilePoints points_;
};

class SegmentListTest : public ProfileEditorFixture {
protected:
    QVariantMap Limit() const
    {
        return {{QStringLiteral("sngNmm"), 100000.0f},
                {QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM"))},
                {QStringLiteral("sngLead"), 10.0f},
                {QStringLiteral("strLeadUnits"), fixtures::UnitCode(QStringLiteral("mm/rev"))},
                {QStringLiteral("SelectedSystem"), 7}};
    }

    // A new linear custom profile: its row and its first point, segment 1 shown as new.
    void StartCustom()
    {
        UseMechanism(QStringLiteral("Leadscrew"), Limit());
        TriangleForm("", "", "", "", false);
        editor->form.type = ProfileType::Custom;
        editor->form.thrustLoad = ValueBox{QStringLiteral("0"), units::DisplayUnits(QStringLiteral("N")), false};
        editor->CustomTypeStart();
    }

    // Types the segment shown: "" leaves a box unmarked; the time's unit may be given.
    void Type(const char *speed, const char *disp, const char *time, const char *accel, const char *timeUnits = "sec")
    {
        auto type = [](ValueBox &box, const char *text, const char *units) {
            box.text = *text ? QString::fromLatin1(text) : QStringLiteral("0.0");
            box.units = units::DisplayUnits(QString::fromLatin1(units));
            box.marked = *text != 0;
        };
        type(editor->form.speed, speed, "mm/s");
        type(editor->form.displacement, disp, "mm");
        type(editor->form.moveTime, time, timeUnits);
        type(editor->form.acceleration, accel, "m/s^2");
    }

    // Stores segments given by end speed (mm/s) and duration (s), each on the new segment after the last.
    void AddSegments(std::initializer_list<std::pair<const char *, const char *>> segments)
    {
        for (const auto &[speed, time] : segments) {
            Type(speed, "", time, "");
            ASSERT_TRUE(editor->SaveSegmentButton()) << editor->form.caution.toStdString();
            editor->NextButton();
        }
    }

    void Show(int segment)
    {
        editor->currentSegment = segment;
        editor->newSegment = false;
        editor->SegmentShow();
    }

    std::vector<SpeedAt> Stored()
    {
        std::vector<SpeedAt> out;
        const engineering::ProfilePoints points = StoredPoints();
        for (const auto &entry : points)
            out.push_back({entry.point->Speed(),
                           units::ValueConvert(entry.point->Time(), entry.point->TimeUnits(), QStringLiteral("sec"))});
        return out;
    }

    bool StoredValid() { return dao::ToBool(StoredProfileField("ValidProfile")); }
};

} // namespace

TEST_F(SegmentListTest, SavedSegmentStaysShownAndNextOpensTheNewOne)
{
    StartCustom();
    EXPECT_TRUE(editor->newSegment);
    EXPECT_EQ(editor->form.segmentNumber, QStringLiteral("1"));
    editor->PreviousButton(); // nothing before segment 1
    EXPECT_EQ(editor->currentSegment, 1);

    Type("100", "", "1", "");
    ASSERT_TRUE(editor->SaveSegmentButton());
    EXPECT_FALSE(editor->newSegment);
    EXPECT_EQ(editor->currentSegment, 1);
    EXPECT_EQ(editor->form.speed.text, QStringLiteral("100.0"));
    EXPECT_EQ(editor->form.displacement.text, QStringLiteral("50.00")); // recomputed on showing
    EXPECT_EQ(Stored(), (std::vector<SpeedAt>{{0, 0}, {100, 1}}));

    editor->NextButton();
    EXPECT_TRUE(editor->newSegment);
    EXPECT_EQ(editor->currentSegment, 2);
    EXPECT_EQ(editor->form.startSpeed, QStringLiteral("100.0"));
    EXPECT_FALSE(editor->form.speed.marked);
    editor->NextButton();
    EXPECT_EQ(editor->currentSegment, 2);
    EXPECT_FALSE(editor->profileChanged);
}

TEST_F(SegmentListTest, ValidOnlyWhenTheProfileEndsAtRest)
{
    struct Case {
        const char *finalSpeed;
        bool valid;
    } cases[] = {{"0.0001", false}, {"0", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.finalSpeed);
        StartCustom();
        AddSegments({{"100", "1"}});
        EXPECT_FALSE(StoredValid());
        Type(c.finalSpeed, "", "1", "");
        // Plot stores the segment shown and checks the whole profile again.
        EXPECT_EQ(editor->ProfileSave(), c.valid);
        EXPECT_EQ(Stored().size(), 3u);
        EXPECT_EQ(StoredValid(), c.valid);
        if (!c.valid) {
            EXPECT_EQ(editor->curveWarning,
                      QStringLiteral(
                          "Profile doesn't end with a zero speed.  Edit final segment or add a zero-ending segment."));
        }
    }
}

// Segments that all stand still (dwells at rest) ask nothing of the motor: the profile is stored not valid with
// the caution that says so, and no system is evaluated with it; a segment that moves makes it valid.
TEST_F(SegmentListTest, AProfileThatNeverMovesIsNotValid)
{
    StartCustom();
    recalculator.calls.clear();
    AddSegments({{"0", "1"}});
    Type("0", "", "2", "");
    EXPECT_FALSE(editor->ProfileSave());
    EXPECT_FALSE(StoredValid());
    EXPECT_EQ(editor->curveWarning,
              QStringLiteral("The profile never moves the load: give a segment a speed other than 0."));
    EXPECT_TRUE(recalculator.calls.isEmpty()) << recalculator.calls.join(u' ').toStdString();

    AddSegments({{"0", "2"}, {"100", "1"}});
    Type("0", "", "1", "");
    EXPECT_TRUE(editor->ProfileSave()) << editor->form.caution.toStdString();
    EXPECT_TRUE(StoredValid());
}

// A segment that ends at rest by its figures (-10 mm in 0.1 s from -200 mm/s) ends at 0: it is stored whole,
// without a part of no length, and the profile it ends is valid in the window as in the store.
TEST_F(SegmentListTest, ASegmentEndingAtRestWithinRoundingIsStoredWhole)
{
    StartCustom();
    AddSegments({{"-200", "1"}});
    Type("", "-10", "0.1", "");
    EXPECT_TRUE(editor->ProfileSave()) << editor->form.caution.toStdString();
    EXPECT_EQ(Stored(), (std::vector<SpeedAt>{{0, 0}, {-200, 1}, {0, 1.1f}}));
    EXPECT_TRUE(StoredValid());
    EXPECT_FALSE(editor->CancelFlagCurve());
}

// The custom profile's maximum motor speed is shown cut to tens, yet held to the limit as it is: 168 mm/s on a
// 10 mm lead turns the motor at 1008 RPM, beyond a limit of 1000 RPM although its caption shows 1000.
TEST_F(SegmentListTest, ACustomProfileIsHeldToTheLimitByItsSpeedNotItsCaption)
{
    StartCustom();
    EditRowOfMechanism({{QStringLiteral("sngNmm"), 1000.0f}});
    AddSegments({{"168", "1"}});
    Type("0", "", "1", "");
    EXPECT_FALSE(editor->ProfileSave());
    EXPECT_EQ(editor->form.maxMotorSpeed, QStringLiteral("1000"));
    EXPECT_TRUE(editor->curveWarning.startsWith(QLatin1String("Max. profile speed (1008 RPM)")))
        << editor->curveWarning.toStdString();
    EXPECT_FALSE(StoredValid());
}

TEST_F(SegmentListTest, ReversingSegmentIsStoredAsTwoMeetingAtRest)
{
    StartCustom();
    AddSegments({{"100", "1"}});
    Type("-100", "", "2", "");
    ASSERT_TRUE(editor->SaveSegmentButton());
    EXPECT_EQ(Stored(), (std::vector<SpeedAt>{{0, 0}, {100, 1}, {0, 2}, {-100, 3}}));
    EXPECT_EQ(editor->currentSegment, 3); // the second part
    EXPECT_EQ(editor->form.moveTime.text, QStringLiteral("1.000"));
    EXPECT_EQ(editor->form.moveTime.units.trimmed(), QStringLiteral("sec"));

    // From rest the direction may change without a split.
    StartCustom();
    Type("-50", "", "1", "");
    ASSERT_TRUE(editor->SaveSegmentButton());
    EXPECT_EQ(Stored(), (std::vector<SpeedAt>{{0, 0}, {-50, 1}}));
}

TEST_F(SegmentListTest, ReversingAStoredSegmentKeepsTheSegmentsAfterIt)
{
    StartCustom();
    AddSegments({{"100", "1"}, {"100", "1"}, {"0", "1"}});
    Show(2);
    Type("-100", "", "2", "");
    ASSERT_TRUE(editor->SaveSegmentButton());
    // The zero point, the inserted second part, and the last segment 1 s later, still ending at rest.
    EXPECT_EQ(Stored(), (std::vector<SpeedAt>{{0, 0}, {100, 1}, {0, 2}, {-100, 3}, {0, 4}}));
    EXPECT_EQ(editor->currentSegment, 3);
    EXPECT_TRUE(editor->ProfileSave());
    EXPECT_EQ(Stored().size(), 5u);
}

TEST_F(SegmentListTest, LongerMiddleSegmentMovesLaterPointsInTheirOwnUnits)
{
    StartCustom();
    AddSegments({{"100", "1"}, {"100", "1"}});
    Type("0", "", "1000", "", "msec");
    ASSERT_TRUE(editor->SaveSegmentButton());
    Show(2);
    Type("100", "", "1.5", "");
    ASSERT_TRUE(editor->SaveSegmentButton());
    const engineering::ProfilePoints points = StoredPoints();
    ASSERT_EQ(points.Count(), 4);
    EXPECT_FLOAT_EQ(points.Item(3)->Time(), 2.5f);
    EXPECT_EQ(points.Item(4)->TimeUnits(), fixtures::UnitCode(QStringLiteral("msec")));
    EXPECT_NEAR(points.Item(4)->Time(), 3500.0f, 1e-2);
}

// A stored segment's figures follow from the segments before it: when one changes, every later segment is
// solved again from what its user gave, as if it were saved again, and stored so.
TEST_F(SegmentListTest, LaterSegmentsFollowAnEarlierChange)
{
    // What a later point holds: speed (mm/s), time (s), acceleration (m/s^2), displacement (mm).
    struct Figures {
        float speed, seconds, accel, disp;
    };
    const auto stored = [this] {
        std::vector<Figures> out;
        const engineering::ProfilePoints points = StoredPoints();
        for (const auto &entry : points) {
            const engineering::ProfilePoint &p = *entry.point;
            out.push_back({units::ValueConvert(p.Speed(), p.SpeedUnits(), QStringLiteral("mm/s")),
                           units::ValueConvert(p.Time(), p.TimeUnits(), QStringLiteral("sec")),
                           units::ValueConvert(p.Acceleration(), p.AccelerationUnits(), QStringLiteral("m/s^2")),
                           units::ValueConvert(p.Displacement(), p.DisplacementUnits(), QStringLiteral("mm"))});
        }
        return out;
    };
    const auto expectFigures = [&](const std::vector<Figures> &expected) {
        const std::vector<Figures> got = stored();
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(got[i].speed, expected[i].speed, 1e-3f);
            EXPECT_NEAR(got[i].seconds, expected[i].seconds, 1e-4f);
            EXPECT_NEAR(got[i].accel, expected[i].accel, 1e-5f);
            EXPECT_NEAR(got[i].disp, expected[i].disp, 1e-3f);
        }
    };

    {
        SCOPED_TRACE("end speed and time given: acceleration and displacement follow the new start speed");
        StartCustom();
        AddSegments({{"0", "1"}, {"0", "0.1"}});
        Show(1);
        Type("-200", "", "1", "");
        ASSERT_TRUE(editor->SaveSegmentButton());
        expectFigures({{0, 0, 0, 0}, {-200, 1, -0.2f, -100}, {0, 1.1f, 2.0f, -10}});
    }
    {
        SCOPED_TRACE("displacement and end speed given: the time follows and moves the later points");
        StartCustom();
        AddSegments({{"100", "1"}});
        Type("0", "50", "", "");
        ASSERT_TRUE(editor->SaveSegmentButton());
        editor->NextButton();
        AddSegments({{"0", "1"}});
        Show(1);
        Type("50", "", "1", "");
        ASSERT_TRUE(editor->SaveSegmentButton());
        expectFigures({{0, 0, 0, 0}, {50, 1, 0.05f, 25}, {0, 3, -0.025f, 50}, {0, 4, 0, 0}});
    }
    {
        SCOPED_TRACE("a later segment that now reverses is split at zero speed");
        StartCustom();
        AddSegments({{"100", "1"}, {"50", "1"}});
        Show(1);
        Type("-100", "", "1", "");
        ASSERT_TRUE(editor->SaveSegmentButton());
        expectFigures({{0, 0, 0, 0},
                       {-100, 1, -0.1f, -50},
                       {0, 1.0f + 2.0f / 3.0f, 0.15f, -100.0f / 3.0f},
                       {50, 2, 0.15f, 25.0f / 3.0f}});
    }
    {
        SCOPED_TRACE("deleting a segment: the one after it starts where the deleted one started");
        StartCustom();
        AddSegments({{"100", "1"}, {"100", "1"}, {"0", "1"}});
        Show(1);
        editor->DeleteSegmentButton();
        expectFigures({{0, 0, 0, 0}, {100, 1, 0.1f, 50}, {0, 2, -0.1f, 50}});
    }
}

TEST_F(SegmentListTest, RefusedSegmentsStoreNothing)
{
    // A new segment with one mark: the typed input stays for correcting.
    StartCustom();
    Type("100", "", "", "");
    EXPECT_FALSE(editor->SaveSegmentButton());
    EXPECT_EQ(editor->form.speed.text, QStringLiteral("100"));
    EXPECT_TRUE(editor->form.speed.marked);
    EXPECT_EQ(editor->pointWarning, QStringLiteral("You must select two data items for calculation."));
    EXPECT_EQ(Stored().size(), 1u);
    // Plot (or Yes to the question at Exit) with it: refused as well, the edit still to be saved.
    editor->profileChanged = true;
    EXPECT_FALSE(editor->ProfileSave());
    EXPECT_EQ(editor->Refusal(), QStringLiteral("You must select two data items for calculation."));
    EXPECT_TRUE(editor->profileChanged);
    EXPECT_EQ(Stored().size(), 1u);

    // A stored segment reversed in no time cannot be split.
    AddSegments({{"100", "1"}, {"50", "1"}});
    Show(2);
    Type("-100", "", "0", "");
    EXPECT_FALSE(editor->SegmentSave());
    EXPECT_EQ(editor->pointWarning, QStringLiteral("Invalid time value.\r\nYou must enter a non-zero time value."));
    EXPECT_EQ(Stored(), (std::vector<SpeedAt>{{0, 0}, {100, 1}, {50, 2}}));
}

TEST_F(SegmentListTest, DeletingASegmentClosesTheGap)
{
    StartCustom();
    AddSegments({{"100", "1"}, {"100", "2"}, {"0", "1"}});
    Show(2);
    editor->DeleteSegmentButton();
    EXPECT_EQ(Stored(), (std::vector<SpeedAt>{{0, 0}, {100, 1}, {0, 2}}));
    EXPECT_EQ(editor->currentSegment, 1);
    EXPECT_FALSE(editor->newSegment);

    // Segment 1 deleted while another remains: the one left is stored, not new, so saving it again
    // adds no point.
    editor->DeleteSegmentButton();
    EXPECT_EQ(editor->currentSegment, 1);
    EXPECT_FALSE(editor->newSegment);
    EXPECT_EQ(Stored(), (std::vector<SpeedAt>{{0, 0}, {0, 1}}));
    Type("0", "", "1", "");
    ASSERT_TRUE(editor->SaveSegmentButton());
    EXPECT_EQ(Stored().size(), 2u);

    // The last segment deleted: the new segment is shown.
    editor->DeleteSegmentButton();
    EXPECT_TRUE(editor->newSegment);
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(SegmentListTest, BlockGoesAfterTheSegmentShown)
{
    StartCustom();
    AddSegments({{"100", "1"}, {"100", "1"}, {"0", "1"}});
    struct Case {
        const char *name;
        int segment; // 0: the new segment after the last point
        bool dwell;
        std::vector<SpeedAt> points;
        int shown;
    } cases[] = {
        {"after stored segment 1: later points move by the block",
         1,
         false,
         {{0, 0}, {100, 1}, {150, 1.5f}, {100, 2}, {100, 3}, {0, 4}},
         1},
        {"on the new segment: appended, its first segment shown",
         0,
         true,
         {{0, 0}, {100, 1}, {150, 1.5f}, {100, 2}, {100, 3}, {0, 4}, {50, 4.5f}, {0, 5}, {0, 5.5f}},
         6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.segment > 0) {
            Show(c.segment);
        } else {
            editor->currentSegment = StoredPoints().Count();
            editor->SegmentShow();
        }
        FakeBlockDialog *shown = nullptr;
        ui::ScopedWindowFactory factory(QStringLiteral("frmTriangleSegments"), [&](QWidget *parent) {
            shown = new FakeBlockDialog(parent);
            return shown;
        });
        unexpectedDialogs.QueueModal(QStringLiteral("frmTriangleSegments"),
                                     [&](QWidget *) { shown->Plot(50, c.dwell); });
        recalculator.calls.clear();
        editor->BlockButton(0);
        EXPECT_EQ(Stored(), c.points);
        EXPECT_EQ(editor->currentSegment, c.shown);
        EXPECT_FALSE(editor->newSegment);
        EXPECT_TRUE(StoredValid());
        EXPECT_FALSE(recalculator.calls.isEmpty());
    }
}

TEST_F(SegmentListTest, BlockDialogStartsAtTheSegmentEndAndCancelStillSaves)
{
    StartCustom();
    AddSegments({{"100", "1"}, {"0", "1"}});
    Show(1);
    FakeBlockDialog *shown = nullptr;
    ui::ScopedWindowFactory factory(QStringLiteral("frmTriangleSegments"), [&](QWidget *parent) {
        shown = new FakeBlockDialog(parent);
        return shown;
    });
    float startTime = -1, startSpeed = -1;
    int type = -1;
    unexpectedDialogs.QueueModal(QStringLiteral("frmTriangleSegments"), [&](QWidget *) {
        startTime = shown->StartingTime();
        startSpeed = shown->StartingSpeed();
        type = shown->ProfileType();
        shown->close(); // closed without Plot
    });
    recalculator.calls.clear();
    editor->BlockButton(2);
    EXPECT_FLOAT_EQ(startTime, 1.0f);
    EXPECT_NEAR(startSpeed, 0.1f, 1e-6); // m/s
    EXPECT_EQ(type, 2);
    EXPECT_EQ(Stored(), (std::vector<SpeedAt>{{0, 0}, {100, 1}, {0, 2}}));
    EXPECT_EQ(recalculator.calls.size(), 2); // by the profile save and by the button
    EXPECT_EQ(ProfileRows(), 1);
}

TEST_F(SegmentListTest, SegmentShownIsDrawnGreenOverTheProfile)
{
    StartCustom();
    AddSegments({{"100", "1"}, {"0", "2"}});
    Show(2);
    EXPECT_EQ(chart.Get(QStringLiteral("NumSets")).i, 2);
    chart.Let(QStringLiteral("ThisSet"), std::int16_t(2));
    EXPECT_EQ(chart.Get(QStringLiteral("ColorData")).i, 65280);
    chart.Let(QStringLiteral("ThisSet"), std::int16_t(1));
    EXPECT_NE(chart.Get(QStringLiteral("ColorData")).i, 65280);

    // For the report the stored profile is drawn alone.
    editor->hideSegment = true;
    editor->ProfilePlot();
    Show(1);
    EXPECT_EQ(chart.Get(QStringLiteral("NumSets")).i, 1);
}

namespace {

class SegmentWindowTest : public SegmentListTest {
protected:
    ~SegmentWindowTest() override { delete profile.data(); }
    template <typename T>
    T *Control(const char *name)
    {
        T *control = profile->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Open() { profile = profile::ProfileEditorMake(fixtures::NewestMechanism()); }
    QPointer<profile::frmTriangleProfile> profile;
};

} // namespace

TEST_F(SegmentWindowTest, SegmentButtonsThroughTheWindow)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    Open();
    Control<QPushButton>("picProfileType(3)")->click();
    Control<QCheckBox>("chkMaximumSpeed")->setChecked(true);
    Control<QCheckBox>("chkMoveTime")->setChecked(true);
    Control<QLineEdit>("txtNmLTri")->setText(QStringLiteral("100"));
    Control<QLineEdit>("txtTmTri")->setText(QStringLiteral("1"));
    Control<QPushButton>("cmdSaveSegment")->click();
    EXPECT_FALSE(Control<QPushButton>("cmdDeleteSegment")->isHidden());
    EXPECT_TRUE(Control<QLabel>("lblNewSegment")->isHidden());
    EXPECT_EQ(Control<QLineEdit>("txtDispLTri")->text(), QStringLiteral("50.00"));

    Control<QPushButton>("cmdNextSegment")->click();
    EXPECT_EQ(Control<QLabel>("lblSegmentNumber")->text(), QStringLiteral("2"));
    EXPECT_EQ(Control<QLabel>("lblStartSpeed")->text(), QStringLiteral("100.0"));
    EXPECT_FALSE(Control<QLabel>("lblNewSegment")->isHidden());
    EXPECT_FALSE(Control<QCheckBox>("chkMaximumSpeed")->isChecked());

    Control<QPushButton>("cmdPrevSegment")->click();
    EXPECT_EQ(Control<QLabel>("lblSegmentNumber")->text(), QStringLiteral("1"));
    EXPECT_TRUE(Control<QCheckBox>("chkMaximumSpeed")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("chkMoveTime")->isChecked());
    EXPECT_EQ(Control<QLineEdit>("txtNmLTri")->text(), QStringLiteral("100.0"));
}

TEST_F(SegmentWindowTest, LoadingAnIncompleteCustomProfileSaysSo)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    Open();
    Control<QPushButton>("picProfileType(3)")->click();
    delete profile.data();

    ASSERT_TRUE(profile::SeekProfile(fixtures::NewestMechanism()));
    Open();
    EXPECT_FALSE(Control<QLabel>("lblCaution")->isHidden());
    EXPECT_TRUE(Control<QLabel>("lblCaution")->text().startsWith(QStringLiteral("Incomplete Duviri Profile")))
        << Control<QLabel>("lblCaution")->text().toStdString();
    EXPECT_FALSE(StoredValid());
}
