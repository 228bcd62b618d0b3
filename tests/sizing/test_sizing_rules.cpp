// The rules of the "Size system" window and the results lists that need no database: feedback codes, limits,
// type tests, type lists, the search statement, the choice of run, result classes, margins and deratings, and
// the gearmotor, step, linear-motor and actuator list rules and actuator filter interplay.
#include "search/sizing/ActuatorResults.h"
#include "search/sizing/ActuatorSizing.h"
#include "search/sizing/GearmotorResults.h"
#include "search/sizing/LinearResults.h"
#include "search/sizing/Margins.h"
#include "search/sizing/SearchCriteria.h"
#include "search/sizing/SearchSql.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/SizingRuns.h"
#include "search/sizing/StepResults.h"
#include "search/sizing/TypeLists.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace search;

namespace {

// Only the id, the name and one status flag are set, so a test fills in just the fields its rule
// reads. The active flag is on because the status rule hides a row with no status at all; a test
// that wants such a row has to clear it.
TypeRow Type(std::int32_t id, const QString &name = QStringLiteral("T"))
{
    TypeRow t;
    t.id = id;
    t.name = name;
    t.active = true;
    return t;
}

} // namespace

TEST(SizingRules, FeedbackEntriesSwapTheLastTwoCodes)
{
    // Entry 4 has code 5 and entry 5 has code 4, while the first four map to themselves. Both
    // directions are checked against this one table, so a change to one function without the other
    // shows up here.
    const int codeOfEntry[] = {0, 1, 2, 3, 5, 4};
    for (int entry = 0; entry < 6; ++entry) {
        EXPECT_EQ(FeedbackCodeOfEntry(entry), codeOfEntry[entry]) << entry;
        EXPECT_EQ(FeedbackEntryOfCode(codeOfEntry[entry]), entry) << entry;
    }
    // The loop only proves that the numbers pair up; these two lines tie the codes to the texts.
    // Code 4 leads to entry 5 and code 5 to entry 4, so reordering the entry texts alone fails
    // here.
    EXPECT_EQ(FeedbackEntries().at(FeedbackEntryOfCode(4)), QStringLiteral("Trellis Feedback Device (TFX)"));
    EXPECT_EQ(FeedbackEntries().at(FeedbackEntryOfCode(5)), QStringLiteral("BiSS Sine Encoder"));
}

TEST(SizingRules, FamilyOptionsAndCodes)
{
    const std::pair<int, std::int32_t> table[] = {{0, 1}, {1, 0}, {2, 2}, {3, 10}, {4, 8}, {5, 6}};
    for (const auto &[option, family] : table) {
        EXPECT_EQ(FamilyOfOption(option), family) << option;
        // Family 0 is left out of the way back: option 1 yields it, but the test promises nothing
        // about turning 0 into an option again.
        if (family) {
            EXPECT_EQ(OptionOfFamily(family), option) << family;
        }
    }
    // Family 3 is in no pair of the table, and the answer is -1 rather than option 0, which is a
    // real choice.
    EXPECT_EQ(OptionOfFamily(3), -1);
}

// A limit is the whole number typed, or the box's default when the box is emptied; anything else is refused
// with the box's caption, never rounded or clamped to another number.
TEST(SizingRules, LimitTextsAreWholeNumbersOrRefused)
{
    // No accepted limit can be 0, since a typed "0" is itself refused, so 0 is free to mark a
    // refusal in the value field.
    struct Case {
        const char *typed;
        std::int16_t value; // 0: refused
        const char *says;   // the shown text, or what the refusal says
    } cases[] = {
        {"00400", 400, "00400"},
        {"", 325, "325"},
        {"  ", 325, "325"},
        {"32767", 32767, "32767"},
        {"abc", 0, "Bus: \"abc\" is not a number"},
        {"40000", 0, "Bus cannot be greater than 32767."},
        {"99999999999", 0, "Bus cannot be greater than 32767."},
        {"1e30", 0, "Bus cannot be greater than 32767."},
        {"324.6", 0, "Bus must be a whole number."},
        {"-5", 0, "Bus cannot be negative."},
        {"0", 0, "Bus must be greater than 0."},
    };
    // The three numbers above 32767 differ in how they could go wrong: 40000 is too big for 16
    // bits, 99999999999 for 32 bits, and 1e30 for 64 bits. All must end in the same refusal and
    // not wrap round to a number that looks valid.
    for (const Case &c : cases) {
        // "325" plays the box's default. Empty text and text of blanks both return it, as value
        // and as shown text.
        const LimitReading reading = LimitFromText(QLatin1String(c.typed), QStringLiteral("325"),
                                                   QStringLiteral("Bus"));
        EXPECT_EQ(reading.value, c.value) << c.typed;
        EXPECT_EQ(reading.Accepted(), c.value != 0) << c.typed;
        // Only the start is compared, so a refusal may go on after the words given in the table.
        // An accepted reading is checked through its shown text, which keeps typed leading zeros:
        // "00400" stays "00400" while the value is 400.
        EXPECT_TRUE((c.value ? reading.shown : reading.refusal).startsWith(QString::fromLatin1(c.says)))
            << c.typed << ": " << reading.shown.toStdString() << reading.refusal.toStdString();
    }
}

// A limit reads the user's decimal separator as every box does; a thousands group is never taken for a point.
TEST(SizingRules, LimitTextsReadTheUsersDecimalSeparator)
{
    // A default-constructed QLocale is a copy of the current default, so it must be taken before
    // the next line replaces that default.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char *typed;
        std::int16_t value;
    } cases[] = {{"324,0", 324}, {"47.0", 47}, {"1.500", 0}, {"1,500", 0}, {"47,5", 0}};
    // In German the comma is the decimal sign, so "324,0" is the whole number 324, while "1,500"
    // is one and a half and is refused. "47.0" still reads as 47, but "1.500" could be a group or
    // a fraction and gives no value.
    for (const Case &c : cases)
        EXPECT_EQ(LimitFromText(QLatin1String(c.typed), QStringLiteral("325"), QStringLiteral("Bus")).value, c.value)
            << c.typed;
    // The default locale belongs to the whole process, so without this line later tests would run
    // with German number rules. EXPECT checks do not leave the test when they fail, so the line is
    // reached after a failed case too.
    QLocale::setDefault(previous);
}

TEST(SizingRules, AMarginTooLargeToShowLeavesItsCellEmpty)
{
    // Ratio 2.0 is 100 percent above what is needed. 1e38 still fits a float, but as a percentage
    // it would be about 1e40, past the float maximum of roughly 3.4e38, and the cell stays empty.
    // A Null ratio has its own text, -999, and must not be confused with that.
    EXPECT_EQ(MarginText(QVariant(2.0f)), QStringLiteral("100"));
    EXPECT_EQ(MarginText(QVariant(1e38f)), QString());
    EXPECT_EQ(MarginText(QVariant()), QStringLiteral("-999"));
}

TEST(SizingRules, VoltageMatch)
{
    // The match works on text, not on numbers: "48 Vdc" fails "100 Vdc or less" although 48 is
    // below 100. A choice with a slash accepts either side, blanks and letter case count ("230V"
    // and "115 v" fail), and a Null voltage passes.
    struct Case {
        const char *choice;
        QVariant voltage;
        bool matches;
    } cases[] = {
        {"100 Vdc or less", QStringLiteral("24 Vdc to 48 Vdc (100 Vdc)"), true},
        {"100 Vdc or less", QStringLiteral("any or less"), true},
        {"100 Vdc or less", QStringLiteral("48 Vdc"), false},
        {"230 V/240 V", QStringLiteral("240 V"), true},
        {"230 V/240 V", QStringLiteral("230V"), false},
        {"115 V", QStringLiteral("115 V single phase"), true},
        {"115 v", QStringLiteral("115 V single phase"), false},
        {"480 V", QVariant(), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VoltageMatches(QLatin1String(c.choice), c.voltage), c.matches) << c.choice;
}

TEST(SizingRules, ServoTypeTest)
{
    // An untouched FamilyState stands for the servo family with linear mode off, which the first
    // half of this test relies on.
    FamilyState family;
    TypeRow plain = Type(1);
    plain.voltage = QStringLiteral("230 V");
    TypeRow braked = plain;
    braked.brake = true;
    braked.feedback[4] = true; // TFX

    SearchFilters f;
    EXPECT_TRUE(SystemMatchesFilter(f, family, plain));
    f.BrakeFilterActive = true;
    EXPECT_FALSE(SystemMatchesFilter(f, family, plain));
    EXPECT_TRUE(SystemMatchesFilter(f, family, braked));

    // The brake filter is still on, so from here a row must pass both filters; the braked row is
    // used because the plain one would fail before its feedback mattered.
    f.FeedbackFilterActive = true;
    // Code 0 passes although this row sets no flag for it, so it asks for no particular device.
    // Code 4 finds the flag set above, code 5 finds none, and code 6, past the last feedback code,
    // fails instead of passing or reading beyond the flags.
    for (const auto &[code, passes] : std::vector<std::pair<int, bool>>{{0, true}, {4, true}, {5, false}, {6, false}}) {
        f.SelectedFeedbackFilter = static_cast<std::int16_t>(code);
        EXPECT_EQ(SystemMatchesFilter(f, family, braked), passes) << code;
    }

    // The motor-only family tests its own brake filter only; linear mode passes everything.
    family.TypeToDisplay = AerospaceDefence;
    // The filter object still holds the servo brake filter and feedback code 6, and either would
    // reject this row in the servo family. Passing here shows that neither is consulted.
    EXPECT_TRUE(SystemMatchesFilter(f, family, plain));
    f.ADBrakeFilter = true;
    EXPECT_FALSE(SystemMatchesFilter(f, family, plain));
    // The family goes back to servo first, so the pass below comes from linear mode alone, with
    // the servo brake and feedback filters still on.
    family.TypeToDisplay = Servo;
    family.LinearMode = true;
    EXPECT_TRUE(SystemMatchesFilter(f, family, plain));

    // "all" in lower case is no "ALL": it is looked for as a voltage.
    family.LinearMode = false;
    // A fresh filter object is needed: the old one still has its brake and feedback filters on,
    // and they would decide the result before the voltage did.
    SearchFilters voltage;
    voltage.VoltageFilterActive = true;
    voltage.VoltagesToShow = QStringLiteral("all");
    EXPECT_FALSE(SystemMatchesFilter(voltage, family, plain));
    voltage.VoltagesToShow = AllEntry;
    EXPECT_TRUE(SystemMatchesFilter(voltage, family, plain));
}

TEST(SizingRules, GearmotorAndStepTypeTests)
{
    TypeRow gear = Type(20);
    // The gearmotor feedback filter number is the index into the same feedback flags, so filter 1
    // finds this flag and filter 2 does not.
    gear.feedback[1] = true;
    SearchFilters f;
    f.GearmotorFeedbackFilterActive = true;
    f.GearmotorFeedbackFilter = 1;
    EXPECT_TRUE(GearmotorMatchesFilter(f, gear));
    f.GearmotorFeedbackFilter = 2;
    EXPECT_FALSE(GearmotorMatchesFilter(f, gear));

    TypeRow step = Type(50);
    step.frameSize = {false, true, false, false}; // size 23 only
    step.driveMode = {true, false, false, false};
    SearchFilters s;
    s.NemaFilterActive = true;
    // Letter case is ignored for frame sizes. "size 23" finds its flag, and "SIZE 42" must be
    // recognised to fail, because an unknown size such as "Size 99" filters nothing and lets the
    // row through.
    s.NEMAFrameToShow = QStringLiteral("size 23");
    EXPECT_TRUE(StepSystemMatchesFilter(s, step));
    s.NEMAFrameToShow = QStringLiteral("SIZE 42");
    EXPECT_FALSE(StepSystemMatchesFilter(s, step));
    s.NEMAFrameToShow = QStringLiteral("Size 99");
    EXPECT_TRUE(StepSystemMatchesFilter(s, step));
    // Each filter is switched off before the next is tried, so that every result below depends on
    // one filter only.
    s.NemaFilterActive = false;
    s.DriveModeFilterActive = true;
    s.DriveModesToShow = QStringLiteral("Oscillator drive");
    EXPECT_FALSE(StepSystemMatchesFilter(s, step));
    s.DriveModesToShow = QStringLiteral("Step and direction");
    EXPECT_TRUE(StepSystemMatchesFilter(s, step));
    // A Null voltage fails the step voltage filter (it passes the servo ones).
    s.DriveModeFilterActive = false;
    s.StepVoltageFilterActive = true;
    s.StepVoltagesToShow = QStringLiteral("24 Vdc");
    EXPECT_FALSE(StepSystemMatchesFilter(s, step));
}

TEST(SizingRules, DisplayNameIsThePieceOfTheLanguage)
{
    // The text before the first marker belongs to no language number. Each marker opens a piece
    // that runs to the next marker or to the end, so 0 gives "Servo A en" and 20000 gives "Servo A
    // de".
    const QString name = QStringLiteral("Servo A(0)Servo A en(20000)Servo A de");
    EXPECT_EQ(DisplayName(name, 20000), QStringLiteral("Servo A de"));
    EXPECT_EQ(DisplayName(name, 0), QStringLiteral("Servo A en"));
    // With no marker for the language asked for, the whole stored text comes back, markers
    // included, and not an empty name.
    EXPECT_EQ(DisplayName(name, 10000), name);
    // A name may begin with a marker, and the blanks around a piece are kept, not trimmed.
    EXPECT_EQ(DisplayName(QStringLiteral("(0) spaced (20000)x"), 0), QStringLiteral(" spaced "));
}

TEST(SizingRules, StatusRule)
{
    // The first five flags describe the row, the next three are the user's choices, and the last
    // is the expected answer.
    struct Case {
        bool push, active, legacy, obsolete, qtv;
        bool preferred, includeQTV, includeObsolete;
        bool shown;
    } cases[] = {
        {false, false, false, false, false, false, true, true, false}, // no status at all
        {false, false, true, true, true, true, true, false, true},     // unreleased, included
        {false, false, true, true, true, true, false, false, false},   // unreleased, excluded
        {true, false, true, false, false, true, false, false, false},  // push + legacy, preferred only
        {true, false, true, false, false, false, false, false, true},  // push + legacy, show all
        {false, true, false, true, false, false, false, false, false}, // obsolete, not included
        {false, true, false, true, false, false, false, true, true},   // obsolete, included
        {false, false, true, false, false, true, false, false, false}, // legacy only, preferred only
    };
    // The second case shows the order of the rules: the row is obsolete, obsolete rows are not
    // included and preferred-only is on, yet it is listed because unreleased rows are. The last
    // three cases have no such flag, so there the obsolete and preferred choices decide.
    for (const Case &c : cases) {
        TypeRow t = Type(1);
        t.push = c.push;
        // This must be written even when false, because Type() has already turned the flag on.
        t.active = c.active;
        t.legacy = c.legacy;
        t.obsolete = c.obsolete;
        t.qtv = c.qtv;
        EXPECT_EQ(StatusShown(t, c.preferred, c.includeQTV, c.includeObsolete), c.shown)
            << c.push << c.active << c.legacy << c.obsolete << c.qtv << " " << c.preferred << c.includeQTV
            << c.includeObsolete;
    }
}

TEST(SizingRules, ListMembershipAndRememberedSelection)
{
    TypeRow servo = Type(1);
    TypeRow gear = Type(20);
    gear.motorType = QStringLiteral("Gearmotor");
    TypeRow linear = Type(40);
    linear.motorType = QStringLiteral("Linear");
    linear.active = false; // no status flag: listed only while preferred-only is off
    TypeRow linearLower = Type(41);
    linearLower.motorType = QStringLiteral("linear");
    // Both flags are set to show which wins: the row lands in the linear list and stays out of the
    // qtw list.
    TypeRow qtwLinear = Type(42);
    qtwLinear.motorType = QStringLiteral("Linear");
    qtwLinear.qtw = true;
    // Carries push and obsolete together, so its place in the list depends on the preferred-only
    // choice: left out while it is off, kept while it is on.
    TypeRow ad = Type(30);
    ad.adProduct = true;
    ad.active = false;
    ad.push = true;
    ad.obsolete = true;
    // An actuator has no list among those checked here; its id 60 must turn up in none of the
    // first set of results.
    TypeRow actuator = Type(60);
    actuator.actuator = true;
    TypeRow direct = Type(10);
    direct.qtw = true;

    FamilyState family;
    family.PreferredOnly = false;
    SearchFilters filters;
    // The last argument is the previous set of lists, from which selections are carried over. It
    // is empty for this first fill, so nothing starts out selected.
    const TypeLists lists = BuildTypeLists({servo, gear, linear, linearLower, qtwLinear, ad, actuator, direct}, {},
                                           filters, family, 0, {});
    // Ids are collected in list order, so the comparisons below also fix the order of the rows,
    // not just which ones are present.
    const auto ids = [](const TypeList &list) {
        std::vector<std::int32_t> v;
        for (const TypeItem &item : list)
            v.push_back(item.id);
        return v;
    };
    EXPECT_EQ(ids(lists.systems), (std::vector<std::int32_t>{1, 41})); // "linear" is no linear motor
    EXPECT_EQ(ids(lists.gearmotors), (std::vector<std::int32_t>{20}));
    EXPECT_EQ(ids(lists.linear), (std::vector<std::int32_t>{40, 42}));
    EXPECT_EQ(ids(lists.qtw), (std::vector<std::int32_t>{10}));
    EXPECT_TRUE(lists.ad.empty()); // obsolete, neither included nor preferred-only

    // With preferred-only on, the push + obsolete A&D type stays and the linear type without status goes.
    family.PreferredOnly = true;
    TypeLists previous = lists;
    // Index 1 of the linear list is id 42, the one that survives the next refill; id 40 at index 0
    // is about to be dropped.
    previous.systems[0].selected = true;
    previous.linear[1].selected = true;
    // Every id has a bar on both sides, so "|1|" does not occur within "|12|". With nothing
    // selected a single bar is left, not an empty text.
    EXPECT_EQ(RememberedSelection(previous.systems), QStringLiteral("|1|"));
    EXPECT_EQ(RememberedSelection(previous.gearmotors), QStringLiteral("|"));
    const TypeLists preferred = BuildTypeLists({servo, gear, linear, linearLower, qtwLinear, ad, actuator, direct}, {},
                                               filters, family, 0, previous);
    EXPECT_EQ(ids(preferred.linear), (std::vector<std::int32_t>{42}));
    // Id 42 has moved from position 1 to position 0 and is still selected, so the selection
    // follows the id and not the row number.
    EXPECT_TRUE(preferred.linear[0].selected);
    EXPECT_TRUE(preferred.systems[0].selected);
    EXPECT_EQ(ids(preferred.ad), (std::vector<std::int32_t>{30}));

    // A type filtered out and back in returns unselected.
    SearchFilters brake;
    brake.BrakeFilterActive = true;
    // The servo row has no brake, so this filter empties the list, and the selection carried in by
    // the previous lists has no row left to sit on.
    const TypeLists without = BuildTypeLists({servo}, {}, brake, family, 0, preferred);
    EXPECT_TRUE(without.systems.empty());
    // The previous lists handed in are the empty ones, not the earlier ones with the selection.
    // Only the last fill is remembered, which is why the row comes back unselected.
    const TypeLists back = BuildTypeLists({servo}, {}, filters, family, 0, without);
    // ASSERT rather than EXPECT, because the next line indexes the first element and must not run
    // on an empty list.
    ASSERT_EQ(back.systems.size(), 1u);
    EXPECT_FALSE(back.systems[0].selected);
}

TEST(SizingRules, SearchStatement)
{
    TypeList list = {{QStringLiteral("a"), 7, true},
                     {QStringLiteral("b"), 5, false},
                     {QStringLiteral("c"), 3, true},
                     {QStringLiteral("d"), 12, true}};
    // Selected ids appear in list order, 7 then 3 then 12, not sorted by number, and the
    // unselected 5 leaves no stray OR behind.
    EXPECT_EQ(CriteriaBuild(list), QStringLiteral("SystemTypeID = 7 OR SystemTypeID = 3 OR SystemTypeID = 12"));
    // An empty criterion would leave the WHERE without a condition. The substitute keeps the
    // statement valid and asks for an id of -1, so that no selection does not turn into every
    // system.
    EXPECT_EQ(WhereOrNone(CriteriaBuild({})), QStringLiteral("SystemID = -1"));
    EXPECT_EQ(SearchFilterSQL(true, QStringLiteral("SystemTypeID = 3")),
              QStringLiteral("SELECT * FROM StepSystems WHERE SystemTypeID = 3"));
    EXPECT_EQ(SearchFilterSQL(false, QStringLiteral("SystemID = -1")),
              QStringLiteral("SELECT * FROM Systems WHERE SystemID = -1"));

    TypeLists lists;
    lists.systems = list;
    FamilyState family;
    // Addresses are compared, so the function must hand back the list inside the caller's object
    // and not a copy. The caller has to keep that object alive while using the pointer.
    EXPECT_EQ(FamilyList(lists, family), &lists.systems);
    // Linear mode takes precedence: the family to display is unchanged, yet the linear list is
    // returned.
    family.LinearMode = true;
    EXPECT_EQ(FamilyList(lists, family), &lists.linear);
    family.LinearMode = false;
    family.TypeToDisplay = 3;
    // A family number without a list gives a null pointer, so a caller must test the result before
    // using it.
    EXPECT_EQ(FamilyList(lists, family), nullptr);
}

TEST(SizingRules, RunChoiceAndItsOptions)
{
    // Servo and gearmotor filters are all filled in at once, with different values, so a request
    // that reads the wrong family's fields gives a visibly wrong option.
    FamilyState family;
    SearchFilters f;
    f.ResolverActive = true;
    f.SelectedFeedbackFilter = 1;
    f.BrakeFilterActive = true;
    f.ShaftSealFilterActive = true;
    f.ADBrakeFilter = false;
    f.GearmotorFeedbackFilterActive = false;
    f.GearmotorFeedbackFilter = 3;
    f.GearmotorBrakeFilter = true;

    // The second argument asks for the simple calculation; false gives the complex one.
    EXPECT_EQ(ChooseRun(family, false), SizingRun::ServoComplex);
    SizingRunRequest servo = RequestFor(SizingRun::ServoComplex, family, f, QString());
    EXPECT_FALSE(servo.options.resolver); // the feedback filter is off
    EXPECT_FALSE(servo.options.feedbackCode.has_value());
    EXPECT_TRUE(servo.options.brake);
    EXPECT_TRUE(servo.options.shaftSeal);
    // Nothing but this switch changes between the two servo requests. The resolver flag and code 1
    // were set all along, and count only once the feedback filter is on.
    f.FeedbackFilterActive = true;
    servo = RequestFor(SizingRun::ServoComplex, family, f, QString());
    EXPECT_TRUE(servo.options.resolver);
    EXPECT_EQ(servo.options.feedbackCode, 1);

    family.TypeToDisplay = Gearmotor;
    EXPECT_EQ(ChooseRun(family, false), SizingRun::GearmotorComplex);
    EXPECT_EQ(ResultsWindowOf(SizingRun::GearmotorComplex), QStringLiteral("frmGearmotorSearchResults"));
    // The gearmotor request reads its own fields: the brake comes through, code 3 does not because
    // its feedback filter is off, and the servo resolver and shaft seal settings are ignored.
    const SizingRunRequest gear = RequestFor(SizingRun::GearmotorComplex, family, f, QString());
    EXPECT_FALSE(gear.options.resolver);
    EXPECT_TRUE(gear.options.brake);
    EXPECT_FALSE(gear.options.shaftSeal);
    EXPECT_FALSE(gear.options.feedbackCode.has_value());
    // The family is still gearmotor here: a simple run has no gearmotor variant and falls to the
    // servo one, with the servo results window.
    EXPECT_EQ(ChooseRun(family, true), SizingRun::ServoSimple);
    EXPECT_EQ(ResultsWindowOf(SizingRun::ServoSimple), QStringLiteral("frmSearchResults"));
    // A simple run carries brake and feedback in fields of the request itself, not in the options
    // the complex runs use. The code is 1, from the servo filter, and not the gearmotor's 3.
    const SizingRunRequest simple = RequestFor(SizingRun::ServoSimple, family, f, QString());
    EXPECT_TRUE(simple.brake);
    EXPECT_EQ(simple.feedbackCode, 1);
    EXPECT_FALSE(UsesProfile(SizingRun::ServoSimple));

    // The family to display is still gearmotor, so this flag outranks it in the choice of run.
    family.WTXSearch = true;
    EXPECT_EQ(ChooseRun(family, false), SizingRun::WTXComplex);
    const SizingRunRequest wtx = RequestFor(SizingRun::WTXComplex, family, f, QString());
    EXPECT_FALSE(wtx.options.brake); // the motor-only family's own brake filter
    EXPECT_FALSE(wtx.options.resolver);
    EXPECT_FALSE(wtx.options.feedbackCode.has_value());
    EXPECT_TRUE(IsMotorOnlyRun(ChooseRun(family, true)));
    // The motor-only flag is still set, so the stepper flag outranks that one in turn. The order
    // is steppers, then motor-only, then the family.
    family.SizingSteppers = true;
    EXPECT_EQ(ChooseRun(family, true), SizingRun::StepSimple);
    EXPECT_EQ(ResultsWindowOf(SizingRun::StepComplex), QStringLiteral("frmStepSearchResults"));
}

TEST(SizingRules, ResultClassesAndColours)
{
    // Of the five flags, the fourth is inertia and the fifth is foldback; the third is among those
    // whose failure fails the whole row. When inertia and foldback both fail, the row is classed
    // by foldback.
    struct Case {
        PassFlags flags;
        ResultClass result;
        // The colours hold red in the lowest byte: 255 is red, 65280 green, 65535 red plus green,
        // which is yellow, and 16711935 red plus blue.
        std::int32_t colour;
    } cases[] = {
        {{true, true, true, true, true}, ResultClass::Pass, 65280},
        {{true, true, true, false, true}, ResultClass::ExceptInertia, 65535},
        {{true, true, true, true, false}, ResultClass::ExceptFoldback, 16711935},
        {{true, true, true, false, false}, ResultClass::ExceptFoldback, 16711935},
        {{true, true, false, true, true}, ResultClass::Fail, 255},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ClassOf(c.flags), c.result);
        EXPECT_EQ(BandColor(ClassOf(c.flags)), c.colour);
    }
}

TEST(SizingRules, MarginColumns)
{
    // From 1 upwards the margin is (ratio - 1) * 100, so 2.0 gives 100. Below 1 the inverse is
    // used: 0.5 gives (1 - 1/0.5) * 100 = -100, not -50. Zero has no inverse and gets -999, the
    // same text as Null.
    const std::pair<QVariant, const char *> margins[] = {{QVariant(1.0f), "0"},
                                                         {QVariant(2.0f), "100"},
                                                         {QVariant(0.5f), "-100"},
                                                         {QVariant(0.0f), "-999"},
                                                         {QVariant(), "-999"}};
    for (const auto &[ratio, text] : margins)
        EXPECT_EQ(MarginText(ratio), QLatin1String(text)) << text;
    // Shown with two decimals, rounded. Unlike a margin, a Null inertia ratio reads as zero and
    // not as -999.
    EXPECT_EQ(InertiaRatioText(QVariant(3.456f)), QStringLiteral("3.46"));
    EXPECT_EQ(InertiaRatioText(QVariant()), QStringLiteral("0.00"));
}

TEST(SizingRules, SortChoicesOfTheServoList)
{
    const std::pair<const char *, int> keys[] = {{"CTQ", 0}, {"PTQ", 1}, {"MS", 2},    {"POWER", 3},
                                                 {"MA", 4},  {"IR", 5},  {"ACCEL", -1}};
    for (const auto &[key, choice] : keys)
        EXPECT_EQ(ServoSortChoice(QLatin1String(key)), choice) << key;
    // Choice 4 is the one "MA" maps to above. It sorts by system name without regard to letter
    // case, where SQLite would otherwise put all capitals before small letters.
    EXPECT_EQ(ServoResultsQuery(QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = 1"), 4),
              QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = 1 ORDER BY [SystemName] COLLATE NOCASE"));
    // The id follows the two-letter prefix of the list key. A key without digits gives -1 and not
    // 0.
    EXPECT_EQ(SystemIdOfKey(QStringLiteral("LV123")), 123);
    EXPECT_EQ(SystemIdOfKey(QStringLiteral("LV")), -1);
}

TEST(SizingRules, CurveDeratingOfAServoRow)
{
    struct Case {
        const char *name;
        bool feedbackOn;
        int code;
        bool brake, adBrake;
        int derating;
    } cases[] = {
        {"WTX 23", true, 2, false, true, 1}, {"VX 1", true, 1, true, false, 1}, {"VX 1", true, 4, true, false, 1},
        {"VX 1", true, 2, false, false, 2},  {"VX 1", true, 5, true, false, 3}, {"VX 1", false, 3, false, false, 0},
    };
    // The result is a sum: 1 for a brake and 2 for an encoder, so code 5 with a brake gives 3.
    // Codes 1 and 4 add nothing, and neither does any code while the feedback filter is off. For
    // "WTX 23" only its own brake filter counts: code 2 is set, yet the result is 1.
    for (const Case &c : cases) {
        SearchFilters f;
        f.FeedbackFilterActive = c.feedbackOn;
        f.SelectedFeedbackFilter = static_cast<std::int16_t>(c.code);
        f.BrakeFilterActive = c.brake;
        f.ADBrakeFilter = c.adBrake;
        EXPECT_EQ(ServoCurveDerating(QLatin1String(c.name), f), c.derating) << c.name << c.code;
    }
}

TEST(SizingRules, OpeningFamily)
{
    // Family 8 opens only with the first flag and family 10 only with the second; without it each
    // falls back to servo. The second flag is set here to show that it does not help family 8, and
    // family 6 needs neither.
    EXPECT_EQ(OpeningFamily(8, false, true), Servo);
    EXPECT_EQ(OpeningFamily(8, true, false), AerospaceDefence);
    EXPECT_EQ(OpeningFamily(10, false, false), Servo);
    EXPECT_EQ(OpeningFamily(10, false, true), Gearmotor);
    EXPECT_EQ(OpeningFamily(6, false, false), DirectDrive);
}

// A margin is kept as typed (one decimal place, more when it has more); an emptied box takes its group's
// fallback; anything no margin can be is refused with the box's caption, never replaced by another number.
TEST(SizingRules, MarginsAreKeptAsTypedOrRefused)
{
    // The three keys are picked by position, so this test depends on the order of MarginKeys().
    // They differ in what an emptied box becomes, 1.0 for the first and 1.2 for the cylinder, and
    // in the limits they apply.
    const MarginKey &servoInertia = MarginKeys().at(3);
    const MarginKey &stepper = MarginKeys().at(5);
    const MarginKey &cylinder = MarginKeys().at(7);
    struct Case {
        const MarginKey &key;
        const char *typed;
        const char *shown; // empty: refused
        const char *says;
    } cases[] = {
        {servoInertia, "", "1.0", ""},
        {servoInertia, "1.25", "1.25", ""},
        {stepper, "0.04", "0.04", ""},
        {stepper, "0.0000474", "4.74E-05", ""},
        {stepper, "0.846876", "0.846876", ""},
        {stepper, "1000", "1000.0", ""},
        {stepper, "1.2", "1.2", ""},
        {cylinder, "", "1.2", ""},
        {cylinder, "2", "2.0", ""},
        {servoInertia, "0", "", "Speed must be greater than 0."},
        {servoInertia, "-2", "", "Speed cannot be negative."},
        {stepper, "abc", "", "Speed: \"abc\" is not a number"},
        {stepper, "1e30", "", "Speed cannot be greater than 1000.0."},
        {stepper, "1000.5", "", "Speed cannot be greater than 1000.0."},
        {cylinder, "1e39", "", "Speed: 1e39 is too large"},
        {cylinder, "0", "", "Speed must be greater than 0."},
    };
    // The limit of 1000 is itself allowed, while 1000.5 is refused. 1e30 still fits a float and is
    // stopped by that limit; 1e39 lies past the float range and gets the "too large" message
    // instead.
    for (const Case &c : cases) {
        const MarginCheck check = CheckMargin(c.key, QLatin1String(c.typed), QStringLiteral("Speed"));
        EXPECT_EQ(check.shown, QLatin1String(c.shown)) << c.key.key << " " << c.typed;
        // Every text starts with the empty text, so startsWith alone would let an unwanted refusal
        // slip through; an accepted case therefore demands an empty one.
        EXPECT_TRUE(*c.says ? check.refusal.startsWith(QLatin1String(c.says)) : check.refusal.isEmpty())
            << c.typed << ": " << check.refusal.toStdString();
        EXPECT_EQ(check.Accepted(), *c.shown != 0) << c.typed;
    }
}

TEST(KindRules, GearmotorListStatementSortAndColours)
{
    // LEFT JOIN keeps a system in the list even when its motor or amplifier has no matching row;
    // its SystemPrice is then Null, since a sum with Null is Null.
    EXPECT_EQ(
        GearmotorResultsQuery(QStringLiteral("SystemTypeID = 20"), 4),
        QStringLiteral("SELECT Systems.*, (Motors.curGearmotorListPrice + Amps.curDriveListPrice) AS SystemPrice, "
                       "Motors.logTaLimit FROM (Systems LEFT JOIN Motors ON Systems.MotorID = Motors.lngMotorID) "
                       "LEFT JOIN Amps ON Systems.AmpID = Amps.lngAmpID WHERE SystemTypeID = 20 ORDER BY [sngRatioN]"));
    EXPECT_TRUE(
        GearmotorResultsQuery(QStringLiteral("x"), 6).endsWith(QStringLiteral("ORDER BY [SystemName] COLLATE NOCASE")));
    // The numbering is the gearmotor list's own: "MS" is 4 here but 2 in the servo list, and "MA"
    // is 6 instead of 4. A choice number must not be passed from one list's functions to the
    // other's.
    EXPECT_EQ(GearmotorSortChoice(QStringLiteral("MS")), 4);
    EXPECT_EQ(GearmotorSortChoice(QStringLiteral("MA")), 6);
    EXPECT_EQ(GearmotorSortChoice(QStringLiteral("ACCEL")), 2);
    EXPECT_EQ(GearmotorSortChoice(QStringLiteral("LIFE")), -1);

    GearmotorFlags all{true, true, true, true, true, true, QVariant()}; // Null Teqm passes
    EXPECT_EQ(GearmotorClassOf(all), ResultClass::Pass);
    // Each case starts again from the all-pass flags, so only the one flag changed next can
    // explain the class.
    GearmotorFlags f = all;
    f.teqmRatio = 0.99f;
    EXPECT_EQ(GearmotorClassOf(f), ResultClass::Fail); // the gearhead torque fails; the drive does not
    f = all;
    f.inertia = false;
    EXPECT_EQ(GearmotorClassOf(f), ResultClass::ExceptInertia);
    f = all;
    f.accelTorque = false; // a motor without acceleration-torque limit still needs the flag for green or yellow
    EXPECT_EQ(GearmotorClassOf(f), ResultClass::Fail);
    f = all;
    f.foldback = false;
    EXPECT_EQ(GearmotorClassOf(f), ResultClass::ExceptFoldback);
    // Foldback is still failing from the case above, so this also shows that a plain failure
    // outranks the foldback class.
    f.speed = false;
    EXPECT_EQ(GearmotorClassOf(f), ResultClass::Fail);
}

TEST(KindRules, GearmotorBacklashAndFilters)
{
    const QString four = QStringLiteral("4 arc-minutes"), wide = QStringLiteral("13-15 arc-minutes");
    const struct {
        QVariant backlash;
        bool four, wide;
    } cases[] = {{12.9f, true, false}, {13.0f, false, true}, {QVariant(), true, false}};
    // The border is 13: 12.9 belongs to the narrow choice and 13.0 to the wide one, so a known
    // value never passes both. A Null backlash counts as narrow, and "ALL" accepts it too.
    for (const auto &c : cases) {
        EXPECT_EQ(BacklashPasses(four, c.backlash), c.four) << c.backlash.toString().toStdString();
        EXPECT_EQ(BacklashPasses(wide, c.backlash), c.wide) << c.backlash.toString().toStdString();
        EXPECT_TRUE(BacklashPasses(QStringLiteral("ALL"), c.backlash));
    }
    SearchFilters filters;
    filters.GearmotorBrakeFilter = true;
    filters.GearmotorFeedbackFilterActive = true;
    filters.GearmotorFeedbackFilter = 2;
    // Same sum as for the servo curves: 1 for the brake plus 2 for the encoder.
    EXPECT_EQ(GearmotorCurveDerating(filters), 3);
    filters.GearmotorFeedbackFilter = 1; // a resolver is no encoder
    EXPECT_EQ(GearmotorCurveDerating(filters), 1);
}

TEST(KindRules, StepColoursStatusAndSort)
{
    // Inertia is the third flag, and its failure alone gives the yellow class. If either of the
    // first two fails, the row fails whatever the inertia says.
    EXPECT_EQ(StepClassOf(true, true, true), ResultClass::Pass);
    EXPECT_EQ(StepClassOf(true, true, false), ResultClass::ExceptInertia);
    EXPECT_EQ(StepClassOf(false, false, true), ResultClass::Fail);
    EXPECT_EQ(StepClassOf(true, false, true), ResultClass::Fail);

    // obsolete, legacy, include obsolete, preferred only -> listed
    const bool status[][5] = {{true, false, false, false, false}, {true, false, true, true, true},
                              {false, true, false, true, false},  {false, true, false, false, true},
                              {false, true, true, true, true},    {false, false, false, true, true}};
    // Preferred-only hides a legacy system, as in the third row, but not when obsolete ones are
    // included, as in the fifth. An obsolete system is listed only by that same inclusion, even
    // with preferred-only on.
    for (const auto &c : status)
        EXPECT_EQ(StatusListed(c[0], c[1], c[2], c[3]), c[4]) << c[0] << c[1] << c[2] << c[3];

    const std::pair<const char *, const char *> sorts[] = {
        {"CTQ", "[sngRatioTc]"}, {"MS", "[sngRatioN]"}, {"MA", "[SystemName] COLLATE NOCASE"}, {"IR", "[sngRatioJ]"}};
    // The key goes through the sort choice into the query, so the test fixes which column a key
    // sorts by and leaves the step list's numbering free to change.
    for (const auto &[key, term] : sorts)
        EXPECT_EQ(StepResultsQuery(QStringLiteral("SELECT * FROM StepSystems WHERE SystemTypeID = 1"),
                                   StepSortChoice(QLatin1String(key))),
                  QStringLiteral("SELECT * FROM StepSystems WHERE SystemTypeID = 1 ORDER BY ") + QLatin1String(term));
}

TEST(KindRules, LinearRatiosSortKeysAndBands)
{
    EXPECT_TRUE(LinearRatioPasses(0.996f));
    // 0.995 is the limit and still passes. A Null ratio fails here, unlike the Null Teqm ratio of
    // a gearmotor, which passes.
    EXPECT_TRUE(LinearRatioPasses(0.995));
    EXPECT_FALSE(LinearRatioPasses(0.994f));
    EXPECT_FALSE(LinearRatioPasses(QVariant()));
    // The key is the number plus 100000, written with six digits, so that comparing texts gives
    // the order of the numbers. -999 becomes 099001 and -1 becomes 099999; without the leading
    // zero, "99001" would sort after "100325".
    EXPECT_EQ(LinearSortKey(325), QStringLiteral("100325"));
    EXPECT_EQ(LinearSortKey(-999), QStringLiteral("099001"));
    EXPECT_LT(LinearSortKey(-999), LinearSortKey(-1));
    EXPECT_EQ(LinearSortColumn(0), 0); // the name sorts on itself
    // Column 2 is ordered through column 7, so moving columns in the list means changing this
    // mapping as well.
    EXPECT_EQ(LinearSortColumn(2), 7);

    // The first argument says that the ratios pass, the second that a filter is failed. No value
    // means that the system is left out of the list altogether.
    LinearResultOptions o;
    EXPECT_EQ(LinearClassOf(true, false, o), ResultClass::Pass);
    EXPECT_EQ(LinearClassOf(true, true, o), std::nullopt); // fails a filter: listed only showing all
    EXPECT_EQ(LinearClassOf(false, false, o), std::nullopt);
    o.showAllRecords = true;
    EXPECT_EQ(LinearClassOf(true, true, o), ResultClass::ExceptFilters);
    EXPECT_EQ(LinearClassOf(false, true, o), std::nullopt); // a failed ratio needs "Show all systems"
    // Both options are on by now. The row fails ratio and filter alike, and the failed ratio
    // decides its class.
    o.showAll = true;
    EXPECT_EQ(LinearClassOf(false, true, o), ResultClass::Fail);
}

TEST(KindRules, ActuatorBandsMountsLifeAndSort)
{
    // All five checks are set to pass, so each later change to the figures or options has a single
    // cause.
    ActuatorFigures ok;
    ok.strokeOk = ok.dutyOk = ok.speedOk = ok.columnLoadOk = ok.marginsOk = true;
    ok.mount = QStringLiteral("PARALLEL");
    ActuatorResultOptions o;
    EXPECT_EQ(ActuatorClassOf(ok, o), ResultClass::Pass);
    // The choice "Parallel" matches the stored "PARALLEL", although the choice itself must be
    // spelled exactly, as the case with capitals below shows.
    o.motorMountFilter = QStringLiteral("Parallel");
    EXPECT_EQ(ActuatorClassOf(ok, o), ResultClass::Pass);
    o.motorMountFilter = QStringLiteral("Inline");
    EXPECT_EQ(ActuatorClassOf(ok, o), std::nullopt);
    o.motorMountFilter = QStringLiteral("PARALLEL"); // no such choice: filters nothing
    ActuatorFigures inl = ok;
    inl.mount = QStringLiteral("INLINE");
    EXPECT_EQ(ActuatorClassOf(inl, o), ResultClass::Pass);

    // Resets the mount filter along with everything else, so that only the life requirement is in
    // play from here on.
    o = {};
    o.millionInchesRequired = true;
    EXPECT_EQ(ActuatorClassOf(ok, o), std::nullopt);
    // The same row that was left out a moment ago is now listed with a class of its own, for
    // meeting everything but life.
    o.showAll = true;
    EXPECT_EQ(ActuatorClassOf(ok, o), ResultClass::ExceptLife);
    // Copied before the life flag is set below, so this row misses both stroke and life. The
    // failed stroke wins over the life class.
    ActuatorFigures shortStroke = ok;
    shortStroke.strokeOk = false;
    EXPECT_EQ(ActuatorClassOf(shortStroke, o), ResultClass::Fail);
    // This changes the shared row for the rest of the test: the "Yes" of the life text further
    // down depends on it.
    ok.meets1MInches = true;
    EXPECT_EQ(ActuatorClassOf(ok, o), ResultClass::Pass);

    ActuatorFigures lead;
    lead.leadScrew = true;
    EXPECT_EQ(LifeText(lead), QStringLiteral("*N/A"));
    EXPECT_EQ(LifeText(ok), QStringLiteral("Yes"));
    EXPECT_EQ(ActuatorSortKey(QStringLiteral("LIFE")), 3);
    EXPECT_EQ(ActuatorSortKey(QString()), -1);
    EXPECT_TRUE(ActuatorResultsQuery(QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = 50"), 2)
                    .endsWith(QStringLiteral("ORDER BY [sngRatioN]")));
}

TEST(KindRules, ActuatorFilterInterplay)
{
    ActuatorSearchState s;
    s.SetFailSafeType(2); // a ballscrew brake takes the parallel mount, the others locked
    EXPECT_EQ(s.MotorMountFilter, QStringLiteral("Parallel"));
    // Options 1 and 2 are the mounts a ballscrew brake rules out, so they cannot be picked while
    // it is chosen.
    EXPECT_FALSE(s.MountOptionEnabled(1));
    EXPECT_FALSE(s.MountOptionEnabled(2));
    EXPECT_TRUE(s.brakeDwellEnabled);
    // The setter does not consult the lock: it takes the new mount and drops the conflicting
    // brake, so the two settings never contradict each other. The dwell option goes with the
    // brake.
    s.SetMotorMountFilter(QStringLiteral("Inline")); // and another mount takes the ballscrew brake away
    EXPECT_EQ(s.FailSafeType, 0);
    EXPECT_FALSE(s.ballscrewBrakeEnabled);
    EXPECT_FALSE(s.brakeDwellEnabled);

    // A brake is chosen again first, because the mount change above removed it; the dwell flag is
    // then set by hand so that there is something for the duty cycle to clear.
    s.SetFailSafeType(1);
    s.BrakeDuringDwell = true;
    s.SetSizeWithDutyCycle(true); // a duty cycle has no dwell segments to brake in
    EXPECT_FALSE(s.BrakeDuringDwell);
    EXPECT_FALSE(s.brakeDwellEnabled);

    s.SetIncludeObsolete(true);
    EXPECT_FALSE(s.PreferredOnly);
    EXPECT_FALSE(s.PreferredOptionsEnabled());
    // Taking obsolete types out again unlocks the preferred options but does not switch
    // preferred-only back on; that is left to the user.
    s.SetIncludeObsolete(false);
    EXPECT_FALSE(s.PreferredOnly);
    EXPECT_TRUE(s.PreferredOptionsEnabled());

    s.SetVoltagesToShow(QStringLiteral("400 V"));
    EXPECT_EQ(s.voltageEntry, 3);
    s.SetVoltagesToShow(QStringLiteral("ANY")); // no such entry: the list keeps its selection
    EXPECT_EQ(s.voltageEntry, 3);
    // Text and list position can differ after this call: the text is stored as given although the
    // entry still points at "400 V".
    EXPECT_EQ(s.VoltagesToShow, QStringLiteral("ANY"));
}

TEST(KindRules, ActuatorTypeList)
{
    TypeRow cylinder = Type(50, QStringLiteral("(0)EC cylinders(20000)EC Zylinder"));
    cylinder.actuator = true;
    cylinder.voltage = QStringLiteral("230 V");
    TypeRow braked = Type(51);
    braked.actuator = true;
    braked.brake = true;
    braked.voltage = QStringLiteral("400 V");
    // Has no actuator flag and is passed in with every call below, so its id 1 must appear in none
    // of the results.
    TypeRow servo = Type(1);
    ActuatorSearchState s;
    const auto ids = [](const TypeList &list) {
        std::vector<std::int32_t> out;
        for (const TypeItem &item : list)
            out.push_back(item.id);
        return out;
    };
    TypeList list = BuildActuatorTypeList({cylinder, braked, servo}, s, 20000, {});
    EXPECT_EQ(ids(list), (std::vector<std::int32_t>{50, 51}));
    EXPECT_EQ(list.front().name, QStringLiteral("EC Zylinder"));
    // The freshly built list is still a local variable and the state's own list is empty, so the
    // clause falls back to the one used for no selection.
    EXPECT_EQ(ActuatorWhereClause(s), QStringLiteral("SystemID = -1"));
    list.front().selected = true;
    s.VoltageFilterActive = true;
    s.SetVoltagesToShow(QStringLiteral("230 V/240 V"));
    // The old list goes in as the last argument and carries the selection of id 50 over. Type 51
    // drops out because its 400 V matches neither side of "230 V/240 V".
    list = BuildActuatorTypeList({cylinder, braked, servo}, s, 0, list);
    EXPECT_EQ(ids(list), (std::vector<std::int32_t>{50}));
    EXPECT_TRUE(list.front().selected); // the selection survives the refill
    // The statement is built from the list held in the state, so the new list must be stored there
    // before the next line.
    s.list = list;
    EXPECT_EQ(ActuatorSearchFilterSQL(s), QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = 50"));
    // Must be off before the brake is tested: the braked type is a 400 V one, and the voltage
    // filter would remove it and leave nothing.
    s.VoltageFilterActive = false;
    s.SetFailSafeType(1); // a motor holding brake keeps the braked types only
    EXPECT_EQ(ids(BuildActuatorTypeList({cylinder, braked, servo}, s, 0, list)), (std::vector<std::int32_t>{51}));
}
