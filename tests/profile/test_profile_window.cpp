// The profile window: its start for a new profile and by mechanism kind, the type layout and mark
// limits, the input boxes, the exit question, the custom type's first rows, loading a stored profile
// and the re-solving of a stored profile after its mechanism changed.
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/units/UnitCodes.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "profile/ProfileUpdate.h"
#include "profile/windows/ProfileEditorOpen.h"
#include "profile/windows/RegisterProfileWindows.h"
#include "profile/windows/frmTriangleProfile.h"
#include "ProfileEditorFixture.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/Rows.h"
#include "windows/ClippedTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <functional>

namespace {

class ProfileWindowTest : public ProfileEditorFixture {
protected:
    ~ProfileWindowTest() override { delete profile.data(); }

    profile::frmTriangleProfile *Open()
    {
        profile = profile::ProfileEditorMake(fixtures::NewestMechanism());
        return profile;
    }
    template <typename T>
    T *Control(const char *name)
    {
        T *control = profile->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QCheckBox *Mark(const char *name) { return Control<QCheckBox>(name); }
    void Choose(int type)
    {
        Control<QPushButton>(QStringLiteral("picProfileType(%1)").arg(type).toLatin1().constData())->click();
    }

    QVariantMap Limit() const
    {
        return {{QStringLiteral("sngNmm"), 10000.0f},
                {QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM"))},
                {QStringLiteral("sngLead"), 10.0f},
                {QStringLiteral("strLeadUnits"), fixtures::UnitCode(QStringLiteral("mm/rev"))}};
    }

    // A profile of the type chosen, plotted: the triangle or 1/3 trapezoid of 100 in 1 s, the variable
    // trapezoid at a peak speed of 200 (600 rotary) over 150 (7.5) in 1 s, two custom segments (up to 100 in
    // 1 s, down to rest in 1 s).
    bool SaveType(int type, bool rotary)
    {
        if (type < 2)
            return SaveTriangle();
        const auto type_ = [this](const char *mark, const char *box, const QString &text) {
            Mark(mark)->setChecked(true);
            Control<QLineEdit>(box)->setText(text);
        };
        if (type == 2) {
            type_("chkMaximumSpeed", "txtNmLTri", rotary ? QStringLiteral("600") : QStringLiteral("200"));
            type_("chkDisplacement", "txtDispLTri", rotary ? QStringLiteral("7.5") : QStringLiteral("150"));
            type_("chkMoveTime", "txtTmTri", QStringLiteral("1"));
            return profile->ProfileSave();
        }
        type_("chkMaximumSpeed", "txtNmLTri", QStringLiteral("100"));
        type_("chkMoveTime", "txtTmTri", QStringLiteral("1"));
        Control<QPushButton>("cmdSaveSegment")->click();
        Control<QPushButton>("cmdNextSegment")->click();
        type_("chkMaximumSpeed", "txtNmLTri", QStringLiteral("0"));
        type_("chkMoveTime", "txtTmTri", QStringLiteral("1"));
        return profile->ProfileSave(); // Plot stores the segment shown and checks the profile
    }

    // The triangle of 100 (displacement) in 1 s, solved and saved.
    bool SaveTriangle()
    {
        Mark("chkDisplacement")->setChecked(true);
        Mark("chkMoveTime")->setChecked(true);
        Control<QLineEdit>("txtDispLTri")->setText(QStringLiteral("100"));
        Control<QLineEdit>("txtTmTri")->setText(QStringLiteral("1"));
        return profile->ProfileSave();
    }

    QPointer<profile::frmTriangleProfile> profile;
};

} // namespace

TEST_F(ProfileWindowTest, NewProfileOpensOnTheTriangleWithDefaults)
{
    UseMechanism(QStringLiteral("Leadscrew"));
    Open();
    EXPECT_TRUE(Control<QRadioButton>("optProfileType(0)")->isChecked());
    EXPECT_FALSE(Control<QGroupBox>("TriangleFrame")->isHidden());
    EXPECT_TRUE(Control<QGroupBox>("CustomFrame")->isHidden());
    EXPECT_EQ(
        Control<QLabel>("Label4(0)")->text(),
        QStringLiteral(
            "Mark two of the inputs and enter data with units. Click 'Plot' to save data, plot profile, and calculate remaining items."));
    for (const char *mark :
         {"chkMaximumSpeed", "chkDisplacement", "chkMoveTime", "chkAccelerationRate", "chkAccelTime"})
        EXPECT_FALSE(Mark(mark)->isChecked()) << mark;
    for (const char *box : {"txtNmLTri", "txtDispLTri", "txtTmTri", "txtAlTri", "txtAccelTime", "txtTDwell"})
        EXPECT_EQ(Control<QLineEdit>(box)->text(), QStringLiteral("0.0")) << box;
    EXPECT_EQ(Control<QComboBox>("cmbNmLTriUnits")->currentText(), units::DisplayUnits(QStringLiteral("mm/s")));
    EXPECT_EQ(Control<QComboBox>("cmbTmTriUnits")->currentText(), units::DisplayUnits(QStringLiteral("sec")));
    EXPECT_TRUE(Control<QLabel>("lblCaution")->isHidden());
    EXPECT_NE(profile->Chart().Get(QStringLiteral("CaptionOnly")).i, 0);
    EXPECT_FALSE(profile->ProfileChanged());
    EXPECT_EQ(ProfileRows(), 0);
}

// The editor works on the mechanism its opener named, whatever mechanism the program makes current meanwhile and
// wherever another editor leaves the mechanism rows: it loads that mechanism's profile, solves it against that
// mechanism's lead, stores its saves with it and deletes its profile alone.
TEST_F(ProfileWindowTest, TheEditorKeepsTheMechanismItsOpenerNamed)
{
    const std::int32_t stored = UseMechanism(QStringLiteral("Leadscrew"), Limit());
    Open();
    ASSERT_TRUE(SaveTriangle());
    delete profile.data();
    QVariantMap shortLead = Limit();
    shortLead.insert(QStringLiteral("sngLead"), 5.0f);
    const std::int32_t fresh = UseMechanism(QStringLiteral("Leadscrew"), shortLead);
    const auto storedOf = [](std::int32_t mechId, const char *column) {
        const auto row = Databases().dbMech->OpenRecordset(
            QStringLiteral("SELECT %1 FROM Profiles WHERE MechID = ?").arg(QLatin1String(column)),
            dao::RecordsetType::Snapshot, {mechId});
        return row->Eof() ? QVariant() : row->Get(0);
    };

    // Both editors open at once; the stored profile's editor saved after the new one's loaded its own mechanism.
    profile = profile::ProfileEditorMake(stored);
    QPointer<profile::frmTriangleProfile> other = profile::ProfileEditorMake(fresh); // the new profile's editor
    EXPECT_TRUE(Mark("chkDisplacement")->isChecked());
    Control<QLineEdit>("txtTmTri")->setText(QStringLiteral("2"));
    ASSERT_TRUE(profile->ProfileSave());
    EXPECT_FLOAT_EQ(storedOf(stored, "TmTri").toFloat(), 2.0f);
    EXPECT_FLOAT_EQ(storedOf(stored, "NmmTri").toFloat(), 600.0f); // 100 mm/s through its 10 mm lead
    EXPECT_FALSE(storedOf(fresh, "TmTri").isValid());

    // The new profile's editor: a new profile, stored with its own mechanism.
    std::swap(profile, other);
    EXPECT_FALSE(Mark("chkDisplacement")->isChecked());
    ASSERT_TRUE(SaveTriangle());
    EXPECT_FLOAT_EQ(storedOf(fresh, "NmmTri").toFloat(), 2400.0f); // 200 mm/s through its 5 mm lead
    EXPECT_FLOAT_EQ(storedOf(stored, "TmTri").toFloat(), 2.0f);

    // Delete in the first editor deletes its mechanism's profile alone.
    std::swap(profile, other);
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::Yes);
    Control<QPushButton>("cmdDeleteProfile")->click();
    EXPECT_FALSE(storedOf(stored, "TmTri").isValid());
    EXPECT_TRUE(storedOf(fresh, "TmTri").isValid());
    delete other.data();
}

TEST_F(ProfileWindowTest, KindDecidesUnitListsCaptionsAndMotorSpeed)
{
    struct Case {
        const char *kind;
        const char *speedType, *loadType, *startUnits;
        bool defineBy, motorSpeed;
        const char *thrustCaption;
    } cases[] = {
        {"Rotary", "Rotary Speed", "Torque", "RPM", false, true, "Thrust Load:"},
        {"Direct Entry", "Rotary Speed", "Torque", "RPM", false, true, "Thrust Load:"},
        {"Leadscrew", "Linear Speed", "Force", "in/min", false, true, "Thrust Load:"},
        {"Linear", "Linear Speed", "Force", "in/min", false, false, "Thrust Load:"},
        {"ACTUATOR", "Linear Speed", "Force", "in/min", true, false, "Applied force:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        UseMechanism(QString::fromLatin1(c.kind));
        Open();
        EXPECT_EQ(tags::TagValue(Control<QComboBox>("cmbNmLTriUnits"), QStringLiteral("UnitType")),
                  QString::fromLatin1(c.speedType));
        EXPECT_EQ(tags::TagValue(Control<QComboBox>("cmbThrustLoadUnits"), QStringLiteral("UnitType")),
                  QString::fromLatin1(c.loadType));
        EXPECT_EQ(Control<QLabel>("lblStartSpeedUnits")->text(),
                  units::DisplayUnits(QString::fromLatin1(c.startUnits)));
        EXPECT_EQ(!Control<QGroupBox>("fraDefineBy")->isHidden(), c.defineBy);
        EXPECT_EQ(!Control<QLabel>("lblNmmTri1")->isHidden(), c.motorSpeed);
        EXPECT_EQ(Control<QLabel>("lblThrustLoad")->text(), QString::fromLatin1(c.thrustCaption));
        if (c.defineBy) {
            EXPECT_EQ(Mark("chkDwellTorqueRequired")->text(), QStringLiteral("Dwell segment includes applied force"));
            EXPECT_EQ(profile->TorqueLegend(), QStringLiteral("Applied Force"));
        }
        delete profile.data();
    }
}

TEST_F(ProfileWindowTest, MarkLimitsByType)
{
    UseMechanism(QStringLiteral("Leadscrew"));
    Open();
    Mark("chkMaximumSpeed")->setChecked(true);
    Mark("chkDisplacement")->setChecked(true);
    Mark("chkMoveTime")->setChecked(true);
    EXPECT_FALSE(Mark("chkMoveTime")->isChecked()); // refused silently
    Mark("chkDisplacement")->setChecked(false);
    Mark("chkMoveTime")->setChecked(true);
    EXPECT_TRUE(Mark("chkMoveTime")->isChecked());

    // Move time and acceleration marked, then the variable trapezoid: speed is marked, displacement
    // cannot be (the limit of 3 is reached) but is locked.
    Mark("chkMaximumSpeed")->setChecked(false);
    Mark("chkAccelerationRate")->setChecked(true);
    Choose(2);
    EXPECT_TRUE(Mark("chkMaximumSpeed")->isChecked());
    EXPECT_FALSE(Mark("chkDisplacement")->isChecked());
    EXPECT_FALSE(Mark("chkDisplacement")->isEnabled());
    EXPECT_FALSE(Mark("chkAccelTime")->isHidden());

    // Back to the triangle: acceleration rate goes first, then move time.
    Choose(0);
    EXPECT_TRUE(Mark("chkDisplacement")->isEnabled());
    EXPECT_EQ(Mark("chkMaximumSpeed")->isChecked() + Mark("chkMoveTime")->isChecked() +
                  Mark("chkAccelerationRate")->isChecked() + Mark("chkDisplacement")->isChecked(),
              2);
    EXPECT_FALSE(Mark("chkAccelerationRate")->isChecked());

    // The 1/3 trapezoid hides the acceleration row and unmarks it.
    Choose(1);
    EXPECT_TRUE(Mark("chkAccelerationRate")->isHidden());
    EXPECT_TRUE(Mark("chkAccelTime")->isHidden());
    EXPECT_FALSE(Mark("chkAccelerationRate")->isChecked());
}

TEST_F(ProfileWindowTest, OnlyTheMoveTimeIsNeverNegative)
{
    UseMechanism(QStringLiteral("Leadscrew"));
    Open();
    for (const char *name : {"txtTmTri", "txtNmLTri", "txtDispLTri", "txtAlTri", "txtTDwell"}) {
        SCOPED_TRACE(name);
        QLineEdit *box = Control<QLineEdit>(name);
        keyfilters::KeyFilterKind kind{};
        ASSERT_TRUE(HasKeyFilter(box, &kind));
        EXPECT_EQ(kind == keyfilters::KeyFilterKind::PositiveNumber, QByteArray(name) == "txtTmTri");
    }
}

TEST_F(ProfileWindowTest, ExitAsksAboutChangesAPlotRefusedKept)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    QWidget opener;
    Open();
    opener.show();
    ui::ShowInsteadOf(profile, &opener);
    ui::TestDialogs dialogs;

    // One mark: the profile cannot be solved, the caution says why, and the edit is still to be saved.
    Mark("chkDisplacement")->setChecked(true);
    Control<QLineEdit>("txtDispLTri")->setText(QStringLiteral("100"));
    Control<QPushButton>("cmdSave")->click();
    ASSERT_TRUE(profile->CancelFlagCurve());
    EXPECT_FALSE(Control<QLabel>("lblCaution")->isHidden());
    EXPECT_TRUE(profile->ProfileChanged());
    EXPECT_EQ(ProfileRows(), 0);
    dialogs.QueueAnswer(ui::Answer::Cancel);
    Control<QPushButton>("cmdExit")->click();
    EXPECT_EQ(dialogs.Shown().back().title, QStringLiteral("Save changes?"));
    EXPECT_TRUE(profile->isVisible());

    // Solved, then changed: the question; Cancel keeps the editor, in place of its opener.
    Mark("chkMoveTime")->setChecked(true);
    Control<QLineEdit>("txtTmTri")->setText(QStringLiteral("1"));
    Control<QPushButton>("cmdSave")->click();
    ASSERT_FALSE(profile->CancelFlagCurve());
    Control<QLineEdit>("txtTDwell")->setText(QStringLiteral("0.5"));
    dialogs.QueueAnswer(ui::Answer::Cancel);
    Control<QPushButton>("cmdExit")->click();
    const ui::ShownBox &question = dialogs.Shown().back();
    EXPECT_EQ(question.text, QStringLiteral("You've made changes to this form but they have not been saved.\r\n"
                                            "Would you like to save these changes before exiting?"));
    EXPECT_EQ(question.title, QStringLiteral("Save changes?"));
    EXPECT_EQ(question.buttons, ui::Buttons::YesNoCancel);
    ASSERT_FALSE(profile.isNull());
    EXPECT_TRUE(profile->isVisible());
    EXPECT_FALSE(opener.isVisible());
    EXPECT_TRUE(profile->ProfileChanged());

    // No: nothing stored, and the opener back.
    dialogs.QueueAnswer(ui::Answer::No);
    Control<QPushButton>("cmdExit")->click();
    EXPECT_TRUE(profile.isNull() || !profile->isVisible());
    EXPECT_TRUE(opener.isVisible());
}

// Yes to the question at Exit whose save could not store the edits (a full disk) keeps the window with them and
// says so in one plain message, not the error report; the next Yes stores them.
TEST_F(ProfileWindowTest, ASaveAtExitThatStoresNothingKeepsTheEdits)
{
    fixtures::EngineFaults faults;
    database::DatabasesOpen(); // the connections now run over the fault layer
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    QWidget opener;
    Open();
    opener.show();
    ui::ShowInsteadOf(profile, &opener);
    ASSERT_TRUE(SaveTriangle());
    Control<QLineEdit>("txtTmTri")->setText(QStringLiteral("2"));
    {
        ui::TestDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::Yes);
        dialogs.QueueAnswer(ui::Answer::OK);
        faults.DiskFullAtCommit(ProgramFolderPath() + QStringLiteral("mech.mdb"));
        Control<QPushButton>("cmdExit")->click();
        faults.Clear();
        ASSERT_EQ(dialogs.Shown().size(), 2u);
        EXPECT_EQ(dialogs.Shown().front().title, QStringLiteral("Save changes?"));
        EXPECT_EQ(
            dialogs.Shown().back().text,
            QStringLiteral("The profile was not saved.\n\nWhat the window shows is kept.\n\nThe disk that holds ") +
                QDir::toNativeSeparators(ProgramFolderPath() + QStringLiteral("mech.mdb")) +
                QStringLiteral(" is full. Make room on the disk, then try again."));
    }
    ASSERT_FALSE(profile.isNull());
    EXPECT_TRUE(profile->isVisible());
    EXPECT_EQ(Control<QLineEdit>("txtTmTri")->text(), QStringLiteral("2"));
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("TmTri")), 1.0f);

    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::Yes);
    Control<QPushButton>("cmdExit")->click();
    EXPECT_TRUE(profile.isNull() || !profile->isVisible());
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("TmTri")), 2.0f);
}

// A mechanism saved without results, or one whose maximum motor speed the profile exceeds, may have to be mended
// in its own window: Exit, and Escape, which does what Exit does, leave the profile window with the profile
// stored as not valid with its caution, and bring the opener back, at every opening.
TEST_F(ProfileWindowTest, AMechanismFaultDoesNotHoldTheUserInTheProfile)
{
    const QVariantMap lead{{QStringLiteral("sngLead"), 10.0f},
                           {QStringLiteral("strLeadUnits"), fixtures::UnitCode(QStringLiteral("mm/rev"))}};
    QVariantMap slow = lead;
    slow.insert(QStringLiteral("sngNmm"), 0.0f); // no slide speed entered: every profile is too fast
    slow.insert(QStringLiteral("sngNmmUnits"), fixtures::UnitCode(QStringLiteral("RPM")));
    const struct {
        const char *name;
        QVariantMap columns;
        const char *caution;
    } mechanisms[] = {
        {"no results", lead, "Mechanism has no valid results.  Correct mechanism data and recalculate profile."},
        {"maximum motor speed 0", slow, "Max. profile speed (3000 RPM) exceeds that specified by the mechanism."},
    };
    const std::pair<const char *, std::function<void()>> leavings[] = {
        {"Exit", [this] { Control<QPushButton>("cmdExit")->click(); }},
        {"Escape in a box",
         [this] {
             QLineEdit *box = Control<QLineEdit>("txtTmTri");
             box->setFocus();
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(box, &press);
         }},
    };
    for (const auto &m : mechanisms) {
        SCOPED_TRACE(m.name);
        UseMechanism(QStringLiteral("Leadscrew"), m.columns);
        for (const auto &[how, leave] : leavings) {
            SCOPED_TRACE(how);
            QWidget opener;
            Open();
            opener.show();
            ui::ShowInsteadOf(profile, &opener);
            if (!profile->CancelFlagCurve()) { // the first opening: a triangle plotted
                Mark("chkDisplacement")->setChecked(true);
                Mark("chkMoveTime")->setChecked(true);
                Control<QLineEdit>("txtDispLTri")->setText(QStringLiteral("250"));
                Control<QLineEdit>("txtTmTri")->setText(QStringLiteral("1"));
                Control<QPushButton>("cmdSave")->click();
            }
            ASSERT_TRUE(profile->CancelFlagCurve());
            EXPECT_TRUE(Control<QLabel>("lblCaution")->text().startsWith(QLatin1String(m.caution)))
                << Control<QLabel>("lblCaution")->text().toStdString();

            ui::TestDialogs dialogs; // no box: Exit says nothing more than the caution shown
            leave();
            QApplication::processEvents();
            EXPECT_TRUE(dialogs.ShownTexts().isEmpty()) << dialogs.ShownTexts().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(profile.isNull() || !profile->isVisible()) << "the profile window holds the user";
            EXPECT_TRUE(opener.isVisible()) << "the opener stays hidden";
            EXPECT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
            EXPECT_TRUE(StoredProfileField("Caution").toString().startsWith(QLatin1String(m.caution)));
            delete profile.data();
        }
    }
}

TEST_F(ProfileWindowTest, CustomTypeStoresTheRowAndTheFirstPointAtOnce)
{
    UseMechanism(QStringLiteral("Leadscrew"));
    Open();
    Choose(3);
    EXPECT_EQ(ProfileRows(), 1);
    EXPECT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
    EXPECT_EQ(StoredProfileField("ProfileType").toString(), QStringLiteral("Custom"));
    const engineering::ProfilePoints points = StoredPoints();
    ASSERT_EQ(points.Count(), 1);
    EXPECT_EQ(points.Item(1)->Speed(), 0.0f);
    EXPECT_EQ(points.Item(1)->Time(), 0.0f);
    EXPECT_EQ(points.Item(1)->SpeedUnits(), fixtures::UnitCode(QStringLiteral("mm/s")));
    EXPECT_EQ(Control<QLabel>("lblSegmentNumber")->text(), QStringLiteral("1"));
    EXPECT_FALSE(Control<QLabel>("lblNewSegment")->isHidden());
    EXPECT_TRUE(Control<QPushButton>("cmdDeleteSegment")->isHidden());
    EXPECT_EQ(ProfileRows(), 1); // the custom type stores its row at once
}

TEST_F(ProfileWindowTest, StoredProfileIsSolvedAndStoredAgainOnLoading)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    Open();
    ASSERT_TRUE(SaveTriangle());
    delete profile.data();

    // The lead changes: the stored profile's motor speed follows at the next loading.
    EditRowOfMechanism({{QStringLiteral("sngLead"), 5.0f}});
    ASSERT_TRUE(profile::SeekProfile(fixtures::NewestMechanism()));
    Open();
    EXPECT_TRUE(Mark("chkDisplacement")->isChecked());
    EXPECT_TRUE(Mark("chkMoveTime")->isChecked());
    EXPECT_EQ(Control<QLineEdit>("txtNmLTri")->text(), QStringLiteral("200.0"));
    EXPECT_EQ(Control<QLabel>("lblNmmTri1")->text(), QStringLiteral("2400"));
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("NmmTri")), 2400.0f);
    EXPECT_FALSE(profile->ProfileChanged());
}

// A figure typed to more digits than the box shows again (100.25 mm shows 100.2) is the one stored, through the
// loading's new solution and a Plot of the box as it was shown.
TEST_F(ProfileWindowTest, AFigureTypedToMoreDigitsThanShownStaysWhole)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    Open();
    Mark("chkDisplacement")->setChecked(true);
    Mark("chkMoveTime")->setChecked(true);
    Control<QLineEdit>("txtDispLTri")->setText(QStringLiteral("100.25"));
    Control<QLineEdit>("txtTmTri")->setText(QStringLiteral("0.7"));
    ASSERT_TRUE(profile->ProfileSave());
    delete profile.data();

    ASSERT_TRUE(profile::SeekProfile(fixtures::NewestMechanism()));
    Open();
    EXPECT_EQ(Control<QLineEdit>("txtDispLTri")->text(), QStringLiteral("100.2"));
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("DispLTri")), 100.25f);
    ASSERT_TRUE(profile->ProfileSave());
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("DispLTri")), 100.25f);
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("NmLTri")), 2.0f * 100.25f / 0.7f);

    Control<QLineEdit>("txtDispLTri")->setText(QStringLiteral("100.4")); // typed: the text counts
    ASSERT_TRUE(profile->ProfileSave());
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("DispLTri")), 100.4f);
}

// The mechanism changed under a stored profile (a lead so short that the motor would turn past the mechanism's
// limit) and nothing saved it since: loading the profile stores it as not valid, says so once and shows the
// caution; Exit leaves, since the mechanism is where it may be mended. A second opening says nothing more.
TEST_F(ProfileWindowTest, AStoredProfileTheMechanismNoLongerTakesIsStoredNotValidOnLoading)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    Open();
    ASSERT_TRUE(SaveTriangle());
    delete profile.data();

    EditRowOfMechanism({{QStringLiteral("sngLead"), 0.01f}, {QStringLiteral("MechName"), QStringLiteral("Axis 1")}});
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        ui::TestDialogs dialogs;
        if (opening == 1)
            dialogs.QueueAnswer(ui::Answer::OK);
        QWidget opener;
        Open();
        opener.show();
        ui::ShowInsteadOf(profile, &opener);
        if (opening == 1) {
            ASSERT_EQ(dialogs.Shown().size(), 1);
            EXPECT_TRUE(dialogs.Shown().front().text.startsWith(
                QLatin1String("The duviri profile of the mechanism \"Axis 1\" no longer fits the mechanism")))
                << dialogs.Shown().front().text.toStdString();
        }
        EXPECT_TRUE(profile->CancelFlagCurve());
        EXPECT_FALSE(Control<QLabel>("lblCaution")->isHidden());
        EXPECT_TRUE(Control<QLabel>("lblCaution")->text().startsWith(QLatin1String("Max. profile speed (")));
        EXPECT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
        EXPECT_EQ(StoredPoints().Count(), 0) << "no figures stay for a sizing";
        Control<QPushButton>("cmdExit")->click();
        QApplication::processEvents();
        EXPECT_TRUE(profile.isNull() || !profile->isVisible());
        EXPECT_TRUE(opener.isVisible());
        delete profile.data();
    }
}

// A profile of no displacement stored by an earlier version: opening the window stores it as not valid with the
// caution that names the box, says so once, and never shows an error report.
TEST_F(ProfileWindowTest, AStoredProfileOfNoDisplacementIsStoredNotValidOnLoading)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    Open();
    ASSERT_TRUE(SaveTriangle());
    delete profile.data();
    Databases().dbMech->Execute(QStringLiteral("UPDATE Profiles SET DispLTri = 0 WHERE MechID = ?"),
                                {fixtures::NewestMechanism()});
    ASSERT_TRUE(profile::SeekProfile(fixtures::NewestMechanism()));
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::OK);
    Open();
    profile->show();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown().front().text.contains(QLatin1String("You must enter a non-zero displacement value.")))
        << dialogs.Shown().front().text.toStdString();
    EXPECT_TRUE(profile->CancelFlagCurve());
    EXPECT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
    EXPECT_EQ(StoredPoints().Count(), 0);
}

// A profile stored not valid has no points to plot: the empty chart's captions are still those of the
// mechanism (the speed unit the window shows, the load title and legend), never the chart's own defaults.
TEST_F(ProfileWindowTest, AnEmptyChartOfAStoredNotValidProfileIsCaptionedForItsMechanism)
{
    const struct {
        const char *kind;
        const char *rightTitle;
    } kinds[] = {{"Rotary", "Tq."}, {"Direct Entry", "Tq."}, {"Leadscrew", "F"}};
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.kind);
        UseMechanism(QString::fromLatin1(k.kind)); // saved without results: every profile is refused
        Open();
        Mark("chkDisplacement")->setChecked(true);
        Mark("chkMoveTime")->setChecked(true);
        Control<QLineEdit>("txtDispLTri")->setText(QStringLiteral("5"));
        Control<QLineEdit>("txtTmTri")->setText(QStringLiteral("1"));
        profile->ProfileSave();
        delete profile.data();
        ASSERT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
        ASSERT_EQ(StoredPoints().Count(), 0);

        Open();
        EXPECT_FALSE(Control<QLabel>("lblCaution")->isHidden());
        charts::ChartObject &chart = profile->Chart();
        EXPECT_EQ(chart.Get(QStringLiteral("SpeedUnits")).s,
                  Control<QComboBox>("cmbNmLTriUnits")->currentText().trimmed());
        EXPECT_EQ(chart.Get(QStringLiteral("TimeUnits")).s,
                  Control<QComboBox>("cmbTmTriUnits")->currentText().trimmed());
        EXPECT_EQ(chart.Get(QStringLiteral("RightTitle")).s, QString::fromLatin1(k.rightTitle));
        EXPECT_EQ(chart.Get(QStringLiteral("TorqueLegend")).s, profile->TorqueLegend());
        delete profile.data();
    }
}

// Escape in a value box the user did not change leaves the window without a question: the box printing its
// number again ("0.0" as "0.000") as the focus leaves it is no change.
TEST_F(ProfileWindowTest, EscapeInAnUntouchedBoxAsksNothing)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    const std::pair<bool, const char *> openings[] = {
        {false, "txtTDwell"}, {false, "txtNmLTri"}, {true, "txtTDwell"}, {true, "txtNmLTri"}, {true, "txtDispLTri"}};
    for (const auto &[stored, name] : openings) {
        SCOPED_TRACE(stored ? "stored profile" : "new profile");
        SCOPED_TRACE(name);
        if (stored && ProfileRows() == 0) {
            Open();
            ASSERT_TRUE(SaveTriangle());
            delete profile.data();
        }
        QWidget opener;
        Open();
        opener.show();
        ui::ShowInsteadOf(profile, &opener);
        QApplication::setActiveWindow(profile);
        QLineEdit *box = Control<QLineEdit>(name);
        box->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        ASSERT_FALSE(profile->ProfileChanged());
        ui::TestDialogs dialogs; // no box: the user changed nothing
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.ShownTexts().isEmpty()) << dialogs.ShownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(profile.isNull() || !profile->isVisible());
        EXPECT_TRUE(opener.isVisible());
        delete profile.data();
    }
}

// The chart's legends and the kind's load captions read the same in every language (the window's chart is
// also the picture the mechanism report prints), while the window's numbered captions follow the language.
TEST_F(ProfileWindowTest, TheChartsLegendsAndLoadCaptionsAreTheSameInEveryLanguage)
{
    const struct {
        const char *kind;
        const char *thrustCaption, *torqueLegend;
    } kinds[] = {{"Leadscrew", "Thrust Load:", "Thrust Load"}, {"ACTUATOR", "Applied force:", "Applied Force"}};
    for (const std::int32_t offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        for (const auto &k : kinds) {
            SCOPED_TRACE(testing::Message() << k.kind << " in " << offset);
            UseMechanism(QString::fromLatin1(k.kind));
            Open();
            EXPECT_EQ(Control<QLabel>("lblThrustLoad")->text(), QString::fromLatin1(k.thrustCaption));
            EXPECT_EQ(profile->TorqueLegend(), QString::fromLatin1(k.torqueLegend));
            delete profile.data();
        }
        UseMechanism(QStringLiteral("Leadscrew"), Limit());
        Open();
        EXPECT_EQ(profile->windowTitle(),
                  offset ? QStringLiteral("Duviri-Profil festlegen") : QStringLiteral("Duviri profile definition"));
        EXPECT_TRUE(SaveTriangle());
        EXPECT_EQ(profile->Chart().Get(QStringLiteral("ProfileLegend")).s, QStringLiteral("Duviri Profile"));
        EXPECT_EQ(profile->Chart().Get(QStringLiteral("TorqueLegend")).s, QStringLiteral("Thrust Load"));
        delete profile.data();
    }
    Flags().LanguageOffset = 0;
}

TEST_F(ProfileWindowTest, ProfileUpdateResavesAStoredProfileOnly)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    EXPECT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(), texts::ShowNotice));
    EXPECT_EQ(ProfileRows(), 0);

    EditRowOfMechanism({{QStringLiteral("SelectedSystem"), 12}});
    TriangleForm("", "100", "1", "", false);
    ASSERT_TRUE(editor->ProfileSave());
    recalculator.calls.clear();
    EXPECT_TRUE(profile::ProfileUpdate(fixtures::NewestMechanism(), texts::ShowNotice));
    EXPECT_EQ(recalculator.calls, (QStringList{QStringLiteral("Servo 12"), QStringLiteral("Servo 12")}));
    EXPECT_EQ(StoredPoints().Count(), 3);
}

// The search engine's evaluation of the selected system as it writes: every point's required torque (force) in
// the user's default unit and the mechanism's regeneration figures.
class WritingRecalculator : public profile::SystemRecalculator {
public:
    std::optional<texts::Notice> ServoSystemProfileRecalculate(std::int32_t) override { return Write(false); }
    std::optional<texts::Notice> StepSystemProfileRecalculate(std::int32_t) override { return Write(false); }
    std::optional<texts::Notice> LinearSystemProfileRecalculate(std::int32_t) override { return Write(true); }

private:
    static std::optional<texts::Notice> Write(bool force)
    {
        const QString unit = settings::GetSetting(QStringLiteral("Default Units 440"),
                                                  force ? QStringLiteral("Force") : QStringLiteral("Torque"));
        dao::Database &db = *Databases().dbMech;
        db.Execute(QStringLiteral("UPDATE ProfilePoints SET sngTqRequired = 7, strTqRequiredUnits = ? "
                                  "WHERE ProfileID = ?"),
                   {fixtures::UnitCode(unit), fixtures::NewestMechanism()});
        db.Execute(QStringLiteral("UPDATE LeadScrews SET sngWattsProfile = 7 WHERE MechID = ?"),
                   {fixtures::NewestMechanism()});
        return std::nullopt;
    }
};

// A stored profile whose selected system was evaluated (torques or forces in metric units), opened again under
// English default units, in English and in German, on a screen that shows superscripts or not (saved on either),
// and left without an edit: the projects file is as it was, for every kind and type.
TEST_F(ProfileWindowTest, OpeningAndLeavingAStoredProfileWritesNothing)
{
    WritingRecalculator engine;
    const profile::ScopedRecalculator writing(engine);
    const bool superscriptsBefore = Flags().SuperscriptsAvailable;
    const auto superscriptsBack = qScopeGuard([&] {
        Flags().SuperscriptsAvailable = superscriptsBefore;
        Flags().LanguageOffset = 0;
    });
    for (const char *kind : {"Rotary", "Direct Entry", "Leadscrew", "Linear", "ACTUATOR"}) {
        const bool rotary = QLatin1String(kind) == QLatin1String("Rotary") ||
                            QLatin1String(kind) == QLatin1String("Direct Entry");
        for (const int type : {0, 1, 2, 3}) {
            for (const bool savedWithSuperscripts : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << kind << ", type " << type << ", saved with superscripts " << savedWithSuperscripts);
                Flags().SuperscriptsAvailable = savedWithSuperscripts;
                QVariantMap columns = Limit();
                columns.insert(QStringLiteral("SelectedSystem"), 12);
                columns.insert(QStringLiteral("sngNmm"), 100000.0f); // 100 revs in 1 s turn a rotary kind fast
                UseMechanism(QString::fromLatin1(kind), columns);
                SetDefaultUnit(QStringLiteral("Torque"), QStringLiteral("N-m"));
                SetDefaultUnit(QStringLiteral("Force"), QStringLiteral("N"));
                Open();
                Choose(type);
                ASSERT_TRUE(SaveType(type, rotary)) << Control<QLabel>("lblCaution")->text().toStdString();
                delete profile.data();
                ASSERT_EQ(StoredPoints().Item(2)->TorqueRequired(), 7.0f) << "the system evaluated with the profile";

                SetDefaultUnit(QStringLiteral("Torque"), QStringLiteral("lb-in"));
                SetDefaultUnit(QStringLiteral("Force"), QStringLiteral("lbf"));
                const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
                // Stored in English, opened in German too; on a screen that shows superscripts and one that does not.
                for (const auto &[language, superscripts] :
                     {std::pair{0, false}, std::pair{20000, false}, std::pair{0, true}, std::pair{20000, true}}) {
                    Flags().LanguageOffset = language;
                    Flags().SuperscriptsAvailable = superscripts;
                    QWidget opener;
                    Open();
                    opener.show();
                    ui::ShowInsteadOf(profile, &opener);
                    EXPECT_FALSE(profile->CancelFlagCurve());
                    Control<QPushButton>("cmdExit")->click();
                    QApplication::processEvents();
                    EXPECT_TRUE(profile.isNull() || !profile->isVisible());
                    delete profile.data();
                    EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "")
                        << "opened in language " << language << ", superscripts shown " << superscripts;
                }
                Flags().LanguageOffset = 0;
            }
        }
    }
}

// A profile an earlier version stored with its figures rounded to the digits its boxes showed (a 1/3
// trapezoid of 100 mm in 0.45 s peaks at 333.33 mm/s, stored as 333.3), opened and left: solved again, its
// figures differ from the stored ones only within that rounding, and nothing is written.
TEST_F(ProfileWindowTest, AProfileStoredRoundedByAnEarlierVersionIsNotWrittenAgain)
{
    UseMechanism(QStringLiteral("Leadscrew"), Limit());
    Open();
    Choose(1);
    Mark("chkDisplacement")->setChecked(true);
    Mark("chkMoveTime")->setChecked(true);
    Control<QLineEdit>("txtDispLTri")->setText(QStringLiteral("100"));
    Control<QLineEdit>("txtTmTri")->setText(QStringLiteral("0.45"));
    ASSERT_TRUE(profile->ProfileSave()) << Control<QLabel>("lblCaution")->text().toStdString();
    delete profile.data();

    const auto roundedAsShown = [](const char *sql) {
        auto rows = Databases().dbMech->OpenRecordset(QString::fromLatin1(sql), dao::RecordsetType::Dynaset,
                                                      {fixtures::NewestMechanism()});
        for (; !rows->Eof(); rows->MoveNext()) {
            rows->Edit();
            for (int i = 0; i < rows->FieldCount(); ++i) {
                const dao::Value v = rows->Get(i);
                const int type = v.metaType().id();
                if (type == QMetaType::Float || type == QMetaType::Double)
                    rows->Fields(i).SetValue(QString::number(v.toDouble(), 'g', 4).toFloat());
            }
            rows->Update();
        }
    };
    roundedAsShown("SELECT * FROM Profiles WHERE MechID = ?");
    roundedAsShown("SELECT * FROM ProfilePoints WHERE ProfileID = ?");
    ASSERT_FLOAT_EQ(StoredPoints().Item(2)->Speed(), 333.3f);

    const QStringList before = fixtures::DatabaseContent(*Databases().dbMech);
    QWidget opener;
    Open();
    opener.show();
    ui::ShowInsteadOf(profile, &opener);
    Control<QPushButton>("cmdExit")->click();
    QApplication::processEvents();
    delete profile.data();
    EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(*Databases().dbMech)), "");
}

// The roads that cannot link the editor make it by name, always for the mechanism they hold: never without one,
// and never for another mechanism, whatever the shared row stands on.
TEST_F(ProfileWindowTest, RegisteredByNameForTheMechanismGiven)
{
    profile::RegisterProfileWindows();
    const std::int32_t given = UseMechanism(QStringLiteral("Leadscrew"));
    UseMechanism(QStringLiteral("Leadscrew")); // the shared row now on another mechanism
    EXPECT_EQ(ui::Windows().Create(QStringLiteral("frmTriangleProfile")), nullptr) << "made without a mechanism";
    profile = qobject_cast<profile::frmTriangleProfile *>(
        ui::Windows().CreateForRecord(QStringLiteral("frmTriangleProfile"), given));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->objectName(), QStringLiteral("frmTriangleProfile"));
    EXPECT_EQ(profile->MechId(), given);
    EXPECT_EQ(profile->property("MechId").toInt(), given);
    ui::Windows().Unregister(QStringLiteral("frmTriangleProfile"));
}

TEST_F(ProfileWindowTest, ElectricCylinderDefinedByDutyCycle)
{
    UseMechanism(QStringLiteral("ACTUATOR"));
    Open();
    EXPECT_TRUE(Control<QWidget>("fraDefineByDutyCycle")->isHidden());
    Control<QLineEdit>("txtPercentDuty")->clear();
    Control<QRadioButton>("optProfileDefineBy(1)")->setChecked(true);
    EXPECT_TRUE(profile->DefineByDutyCycle());
    EXPECT_FALSE(Control<QWidget>("fraDefineByDutyCycle")->isHidden());
    EXPECT_TRUE(Control<QWidget>("fraDefineByProfile")->isHidden());
    EXPECT_EQ(Control<QLineEdit>("txtPercentDuty")->text(), QStringLiteral("50"));
    EXPECT_TRUE(profile->ProfileChanged());

    Control<QLineEdit>("txtPercentDuty")->setText(QStringLiteral("150"));
    Control<QLineEdit>("txtNft")->setText(QStringLiteral("25"));
    Control<QPushButton>("cmdDutyCycleSave")->click();
    EXPECT_FALSE(profile->ProfileChanged());
    EXPECT_TRUE(dao::ToBool(StoredProfileField("logDefinedByDutyCycle")));
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("sngDutyCycle")), 100.0f);
    delete profile.data();

    // Opened again: the duty-cycle page with the stored values.
    ASSERT_TRUE(profile::SeekProfile(fixtures::NewestMechanism()));
    Open();
    EXPECT_TRUE(profile->DefineByDutyCycle());
    EXPECT_FALSE(Control<QWidget>("fraDefineByDutyCycle")->isHidden());
    EXPECT_EQ(Control<QLineEdit>("txtPercentDuty")->text(), QStringLiteral("100"));
    EXPECT_EQ(Control<QLineEdit>("txtNft")->text(), QStringLiteral("25.0"));
}

// Every state of the window shows its texts whole and inside the window, in both languages: each profile
// type, the warning of a profile that cannot be solved, and an electric cylinder's choice and duty-cycle page.
TEST_F(ProfileWindowTest, EveryTypeAndPageShowsItsTextsWhole)
{
    const QFont previousFont = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    ui::ScriptedDialogs boxes; // what the types say while they start is not this test's subject
    boxes.SetFailureHandler([](const QString &) {});
    for (const int offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        for (const char *kind : {"Leadscrew", "ACTUATOR"}) {
            const std::string where = std::string(kind) + (offset ? " in German" : " in English");
            UseMechanism(QString::fromLatin1(kind), Limit());
            Open()->show();
            for (int type = 3; type >= 0; --type) {
                Choose(type);
                EXPECT_TRUE(window_texts::ClippedTexts(profile).isEmpty())
                    << where << ", type " << type << ":\n"
                    << window_texts::Describe(window_texts::ClippedTexts(profile)).toStdString();
            }
            Mark("chkDisplacement")->setChecked(true);
            Control<QLineEdit>("txtDispLTri")->setText(QStringLiteral("100"));
            Control<QPushButton>("cmdSave")->click();
            ASSERT_FALSE(Control<QLabel>("lblCaution")->isHidden()) << where;
            EXPECT_TRUE(window_texts::ClippedTexts(profile).isEmpty())
                << where << ", unsolved:\n"
                << window_texts::Describe(window_texts::ClippedTexts(profile)).toStdString();
            if (QByteArray(kind) == "ACTUATOR") {
                Control<QRadioButton>("optProfileDefineBy(1)")->setChecked(true);
                ASSERT_FALSE(Control<QWidget>("fraDefineByDutyCycle")->isHidden());
                EXPECT_TRUE(window_texts::ClippedTexts(profile).isEmpty())
                    << where << ", duty cycle:\n"
                    << window_texts::Describe(window_texts::ClippedTexts(profile)).toStdString();
            }
            delete profile.data();
        }
    }
    Flags().LanguageOffset = 0;
    QApplication::setFont(previousFont);
}

// The electric cylinder's two pages share one place: going from one to the other and back leaves the window as
// it opened, and never larger.
TEST_F(ProfileWindowTest, TheElectricCylindersPagesTakeTurnsWithoutGrowingTheWindow)
{
    UseMechanism(QStringLiteral("ACTUATOR"));
    Open();
    profile->show();
    QCoreApplication::processEvents();
    const QSize opened = profile->size();
    const struct {
        int option;
        const char *page;
    } turns[] = {
        {1, "fraDefineByDutyCycle"}, {0, "fraDefineByProfile"}, {1, "fraDefineByDutyCycle"}, {0, "fraDefineByProfile"}};
    for (const auto &turn : turns) {
        Control<QRadioButton>(QStringLiteral("optProfileDefineBy(%1)").arg(turn.option).toLatin1().constData())
            ->click();
        QCoreApplication::processEvents();
        SCOPED_TRACE(turn.page);
        EXPECT_TRUE(Control<QWidget>(turn.page)->isVisible());
        EXPECT_EQ(profile->size(), opened) << "from " << opened.width() << "x" << opened.height() << " to "
                                           << profile->width() << "x" << profile->height();
    }
}

// A stored figure whose unit is missing or one its list does not hold (the move's inputs; an actuator's speed at the
// applied force) is told once as the window opens, its list shows no unit, and the stored profile is not solved
// again. A save then tells the figure without its unit plainly and stores nothing from it.
TEST_F(ProfileWindowTest, AFigureStoredWithoutAUnitItsListHoldsIsToldAndNothingIsStoredFromIt)
{
    QVariantMap columns = Limit();
    columns.insert(QStringLiteral("sngNft"), 25.0f);
    columns.insert(QStringLiteral("strNftUnits"), fixtures::UnitCode(QStringLiteral("mm/s")));
    UseMechanism(QStringLiteral("ACTUATOR"), columns);
    Open();
    ASSERT_TRUE(SaveTriangle());
    delete profile.data();
    dao::Database &mech = *Databases().dbMech;
    mech.Execute(QStringLiteral("UPDATE Profiles SET DispLTriUnits = NULL"));
    EditRowOfMechanism({{QStringLiteral("strNftUnits"), QStringLiteral("furlong")}});
    const QStringList before = fixtures::DatabaseContent(mech);

    ASSERT_TRUE(profile::SeekProfile(fixtures::NewestMechanism()));
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::OK);
    Open();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString told = dialogs.Shown()[0].text;
    EXPECT_TRUE(told.contains(QStringLiteral("\nDisplacement: no unit\n"))) << told.toStdString();
    EXPECT_TRUE(told.contains(
        QStringLiteral("\nMax. speed @ applied force: the unit \"furlong\", which Quarveltonix does not know\n")))
        << told.toStdString();
    EXPECT_EQ(Control<QComboBox>("cmbDispLTriUnits")->currentIndex(), -1);
    EXPECT_EQ(Control<QComboBox>("cmbMaxSpeedAtAppliedForce")->currentIndex(), -1);
    EXPECT_EQ(Control<QLineEdit>("txtDispLTri")->text(), QStringLiteral("100.0"));
    EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(mech)), "") << "not solved again";

    const error_dialog::PlainErrorCapture plain;
    EXPECT_FALSE(profile->ProfileSave());
    ASSERT_EQ(plain.Told().size(), 1u);
    EXPECT_TRUE(plain.Told()[0].description.startsWith(QStringLiteral("A figure is stored without its unit")))
        << plain.Told()[0].description.toStdString();
    EXPECT_EQ(fixtures::ContentChanges(before, fixtures::DatabaseContent(mech)), "") << "nothing stored from it";
}
