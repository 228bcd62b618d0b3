// A profile defined by a percent duty cycle: the percentage kept within 1-100 also when the field's own
// correction did not run, both rows stored together, no points touched, nothing evaluated again.
#include "foundation/state/AppState.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/Databases.h"
#include "ProfileEditorFixture.h"
#include "fixtures/Rows.h"

using profile::ValueBox;

namespace {

class DutyCycleTest : public ProfileEditorFixture {
protected:
    void DutyForm(const char *percent, const char *speed)
    {
        TriangleForm("", "100", "1", "", false);
        editor->form.definedByDutyCycle = true;
        editor->form.dutyCycle = QString::fromLatin1(percent);
        editor->form.maxSpeedAtAppliedForce = ValueBox{QString::fromLatin1(speed),
                                                       units::DisplayUnits(QStringLiteral("mm/s")), false};
    }
    dao::Value MechanismField(const char *field) { return Databases().tblLeadScrews->Get(QLatin1String(field)); }
};

} // namespace

TEST_F(DutyCycleTest, PercentageIsAWholeNumberFromOneToHundred)
{
    const std::pair<const char *, const char *> cases[] = {
        {"0", "1"}, {"150", "100"}, {"", "50"}, {"abc", "50"}, {"50.6", "51"}, {"75", "75"}, {"-3", "1"},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(profile::CorrectedDutyCycle(QString::fromLatin1(typed)), QString::fromLatin1(stored)) << typed;
    // The page shows its default only for a text that gives no number at all.
    for (const char *none : {"", " ", "abc"})
        EXPECT_TRUE(profile::DutyCycleIsNoNumber(QString::fromLatin1(none))) << none;
    for (const char *number : {"0", "50", "1e39", "-3"})
        EXPECT_FALSE(profile::DutyCycleIsNoNumber(QString::fromLatin1(number))) << number;
}

TEST_F(DutyCycleTest, SaveStoresBothRowsAndLeavesThePointsAndTheSystemAlone)
{
    UseMechanism(QStringLiteral("ACTUATOR"), {{QStringLiteral("SelectedSystem"), 5}});
    TriangleForm("", "100", "1", "", false);
    ASSERT_TRUE(editor->ProfileSave()); // a duviri profile first: three points
    recalculator.calls.clear();

    DutyForm("150", "12");
    editor->profileChanged = true;
    ASSERT_TRUE(editor->ProfileSave());
    EXPECT_FALSE(editor->profileChanged);
    EXPECT_EQ(ProfileRows(), 1);
    EXPECT_TRUE(dao::ToBool(StoredProfileField("logDefinedByDutyCycle")));
    EXPECT_TRUE(dao::ToBool(StoredProfileField("ValidProfile")));
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("sngDutyCycle")), 100.0f); // corrected in the save too
    EXPECT_FLOAT_EQ(dao::ToSingle(MechanismField("sngNft")), 12.0f);
    EXPECT_EQ(StoredPoints().Count(), 3);
    EXPECT_TRUE(recalculator.calls.isEmpty());

    DutyForm("40", "25");
    ASSERT_TRUE(editor->ProfileSave());
    EXPECT_EQ(ProfileRows(), 1);
    EXPECT_FLOAT_EQ(dao::ToSingle(StoredProfileField("sngDutyCycle")), 40.0f);
    EXPECT_FLOAT_EQ(dao::ToSingle(MechanismField("sngNft")), 25.0f);
    EXPECT_EQ(MechanismField("strNftUnits").toString(), fixtures::UnitCode(QStringLiteral("mm/s")));
}

TEST_F(DutyCycleTest, AFailedSaveIsReportedAndKeepsTheChanges)
{
    UseMechanism(QStringLiteral("ACTUATOR"));
    DutyForm("50", "fast");
    editor->profileChanged = true;
    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(editor->ProfileSave());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, QStringLiteral("DutyCycleSave"));
    EXPECT_TRUE(editor->profileChanged);
    EXPECT_EQ(ProfileRows(), 0); // the profile row went back with the failed mechanism row
    EXPECT_TRUE(editor->NewProfile());
}

// A speed at the applied force whose list shows no unit (stored in none the list holds): a figure is told plainly and
// nothing is stored; no figure (0) is stored without writing a unit over the stored one.
TEST_F(DutyCycleTest, ASpeedWithoutItsUnitIsToldAndWritesNoUnit)
{
    UseMechanism(QStringLiteral("ACTUATOR"), {{QStringLiteral("strNftUnits"), QStringLiteral("furlong")}});
    const error_dialog::PlainErrorCapture plain;
    DutyForm("50", "25");
    editor->form.maxSpeedAtAppliedForce.units.clear();
    editor->profileChanged = true;
    EXPECT_FALSE(editor->ProfileSave());
    ASSERT_EQ(plain.Told().size(), 1u);
    EXPECT_TRUE(plain.Told()[0].description.startsWith(QStringLiteral("A figure is stored without its unit")));
    EXPECT_EQ(ProfileRows(), 0);
    EXPECT_EQ(MechanismField("strNftUnits").toString(), QStringLiteral("furlong"));

    DutyForm("50", "");
    editor->form.maxSpeedAtAppliedForce.units.clear();
    EXPECT_FALSE(editor->ProfileSave()); // no speed: refused before any unit is needed
    EXPECT_EQ(plain.Told().size(), 1u);
    EXPECT_EQ(ProfileRows(), 0);
    EXPECT_EQ(MechanismField("strNftUnits").toString(), QStringLiteral("furlong"));
}

// A duty cycle without its speed at the applied force asks nothing of the motor: the user's save stores nothing of
// it and says why, the stored profile and the mechanism's speed stay; a stored one solved again is stored not valid
// with that reason.
TEST_F(DutyCycleTest, WithoutItsSpeedItIsNotStoredAsValid)
{
    UseMechanism(QStringLiteral("ACTUATOR"));
    DutyForm("40", "25");
    ASSERT_TRUE(editor->ProfileSave());
    const QStringList stored = fixtures::DatabaseContent(*Databases().dbMech);
    for (const char *speed : {"", " ", "0", "0.0", "-0"}) {
        SCOPED_TRACE(speed);
        DutyForm("60", speed);
        editor->profileChanged = true;
        EXPECT_FALSE(editor->ProfileSave());
        EXPECT_EQ(editor->Refusal(), texts::LoadLanguageString(3943));
        EXPECT_TRUE(editor->profileChanged);
        EXPECT_EQ(fixtures::DatabaseContent(*Databases().dbMech), stored);
    }

    // The mechanism's speed emptied elsewhere (an older file): solved again, the profile is stored not valid, and
    // the user hears it once.
    EditRowOfMechanism({{QStringLiteral("sngNft"), 0.0f}});
    DutyForm("40", "0");
    QStringList told;
    editor->tell = [&told](const texts::Notice &notice) { told << notice.text; };
    editor->storedResolve = true;
    EXPECT_TRUE(editor->ProfileSave());
    editor->storedResolve = false;
    EXPECT_TRUE(editor->Refusal().isEmpty());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(texts::LoadLanguageString(3943)));
    EXPECT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
    EXPECT_EQ(StoredProfileField("Caution").toString(), texts::LoadLanguageString(3943));
}

// The cylinder's applied force emptied or set to 0 after its duty cycle was stored valid: the user's save of the duty
// cycle stores nothing and says why; the stored one solved again (the cylinder saved) is stored not valid with that
// reason, told once, so that no system is listed weighed against a force of nothing.
TEST_F(DutyCycleTest, WithoutTheAppliedForceItIsNotStoredAsValid)
{
    for (const QVariant &force : {QVariant(0.0f), QVariant()}) {
        SCOPED_TRACE(force.isNull() ? "no force stored" : "force 0");
        UseMechanism(QStringLiteral("ACTUATOR"));
        DutyForm("40", "25");
        ASSERT_TRUE(editor->ProfileSave());
        EditRowOfMechanism({{QStringLiteral("sngFt"), force}});
        const QStringList stored = fixtures::DatabaseContent(*Databases().dbMech);
        DutyForm("60", "25");
        editor->profileChanged = true;
        EXPECT_FALSE(editor->ProfileSave());
        EXPECT_EQ(editor->Refusal(), texts::LoadLanguageString(3983));
        EXPECT_TRUE(editor->profileChanged);
        EXPECT_EQ(fixtures::DatabaseContent(*Databases().dbMech), stored);

        DutyForm("40", "25");
        QStringList told;
        editor->tell = [&told](const texts::Notice &notice) { told << notice.text; };
        editor->storedResolve = true;
        EXPECT_TRUE(editor->ProfileSave());
        editor->storedResolve = false;
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(texts::LoadLanguageString(3983)));
        EXPECT_FALSE(dao::ToBool(StoredProfileField("ValidProfile")));
        EXPECT_EQ(StoredProfileField("Caution").toString(), texts::LoadLanguageString(3983));
    }
}
