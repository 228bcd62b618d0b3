// The power supply window's rules and the texts of its report.
#include "foundation/state/AppState.h"
#include "power/PowerSupplyWindowRules.h"

#include <gtest/gtest.h>

namespace {

using namespace power;

// The rows fall into three groups: codes with the note and the one-row instruction, codes with the
// note, first notice and multiple selection, and the rest, which get the last two without the
// note. In each row multiple selection goes with the first notice and excludes the one-row
// instruction. " K " must match like "K", while "LM" must not match as a part of "LMYZ".
TEST(PowerWindowRules, DriveFamilyLayout)
{
    struct Case {
        const char *code;
        bool note, firstNotice, multiple, oneRow;
    };
    const Case cases[] = {
        {"F", true, true, true, false},    {"GW", true, true, true, false},    {"G", true, true, true, false},
        {"W", true, true, true, false},    {"X", true, true, true, false},     {"NO", true, true, true, false},
        {"H", true, false, false, true},   {"LMYZ", true, false, false, true}, {"I", true, false, false, true},
        {"U", true, false, false, true},   {"J", true, false, false, true},    {"K", true, false, false, true},
        {" K ", true, false, false, true}, {"Q", false, true, true, false},    {"", false, true, true, false},
        {"LM", false, true, true, false},
    };
    for (const Case &c : cases) {
        const FamilyLayout layout = DriveFamilyLayout(QString::fromLatin1(c.code));
        EXPECT_EQ(layout.noteShown, c.note) << c.code;
        EXPECT_EQ(layout.firstNoticeShown, c.firstNotice) << c.code;
        EXPECT_EQ(layout.multipleSelection, c.multiple) << c.code;
        EXPECT_EQ(layout.oneRowInstruction, c.oneRow) << c.code;
    }
}

// Both limits are inclusive: 0.1 and 50 pass, 0.09 and 50.1 do not. Text that holds no number,
// such as "" or "-.", is refused like an out-of-range value.
TEST(PowerWindowRules, DutyCycleRange)
{
    const std::pair<const char *, bool> cases[] = {{"0.1", true},   {"50", true}, {"10.0", true}, {"0.09", false},
                                                   {"50.1", false}, {"0", false}, {"-5", false},  {"", false},
                                                   {".", false},    {"-.", false}};
    for (const auto &[text, accepted] : cases)
        EXPECT_EQ(DutyCycleAccepted(QString::fromLatin1(text)), accepted) << text;
}

// The flag decides for the first family, offered with true and refused with false. The second is
// refused even with true, and its name comes with spaces around it.
TEST(PowerWindowRules, DriveFamiliesOffered)
{
    EXPECT_TRUE(DriveFamilyOffered(QStringLiteral("L, M, Y and Z servo drives 400 V / 480 V"), true));
    EXPECT_FALSE(DriveFamilyOffered(QStringLiteral("L, M, Y and Z servo drives 400 V / 480 V"), false));
    EXPECT_FALSE(DriveFamilyOffered(QStringLiteral(" I electric-cylinder drives "), true));
}

TEST(PowerWindowRules, FamilyGNoticeFollowsTheSelectedRows)
{
    EXPECT_EQ(FamilyGNotice(2), QStringLiteral("Requires interconnections of D.C. bus power supplies."));
    // No selected row gives the same text as one, so the check of the opening words below holds
    // for both.
    EXPECT_EQ(FamilyGNotice(1), FamilyGNotice(0));
    EXPECT_TRUE(
        FamilyGNotice(1).startsWith(QStringLiteral("Multiple servo amplifiers can be coupled via the DC link")));
}

TEST(PowerWindowRules, ReportValuesAndSelection)
{
    ResetAppState();
    ReportInputs in;
    in.busPowerByCaption = QStringLiteral("Maximum rated system power");
    in.simultaneousPeak = true;
    in.simultaneousCaption = QStringLiteral("Simultaneous peak deceleration");
    in.profileCaption = QStringLiteral("Duviri profile");
    in.dutyCycleText = QStringLiteral("10.0");
    in.axes = QStringLiteral("2");
    in.preparedByAddress2 = QStringLiteral("Springfield");
    in.preparedForAddress2 = QStringLiteral("Shelbyville");
    QStringList formulas = ReportFormulas(in);
    // Stops the test on a wrong count, since the checks below index up to 20. They also fix each
    // formula's position, so one inserted in the middle shifts those after it.
    ASSERT_EQ(formulas.size(), 21);
    EXPECT_EQ(formulas[0], QStringLiteral("BusPowerBy=Maximum rated system power"));
    // The duty cycle text is appended only for the simultaneous peak; with the flag cleared
    // further down, the profile caption stands alone although the duty cycle is still set.
    EXPECT_EQ(formulas[1], QStringLiteral("RegenBy=Simultaneous peak deceleration   10.0 % duty cycle"));
    EXPECT_EQ(formulas[7], QStringLiteral("Axes=2"));
    // The city comes from the second address line.
    EXPECT_EQ(formulas[12], QStringLiteral("PreparedByCity=Springfield"));
    EXPECT_EQ(formulas[17], QStringLiteral("PreparedForCity=Shelbyville"));
    EXPECT_EQ(formulas[19], QStringLiteral("Percent=100"));
    EXPECT_EQ(formulas[20], QStringLiteral("ReturnedPower=")); // no axis returns power: nothing to tell

    in.simultaneousPeak = false;
    EXPECT_EQ(ReportFormulas(in)[1], QStringLiteral("RegenBy=Duviri profile"));

    // One placeholder per selected row, joined by OR, so as many values must be bound as the count
    // passed in.
    EXPECT_EQ(ReportSelectionCriteria(2), QStringLiteral("Leadscrews.Mechid = ? OR Leadscrews.Mechid = ?"));
    EXPECT_EQ(ReportSelectionCriteria(1), QStringLiteral("Leadscrews.Mechid = ?"));
}

} // namespace
