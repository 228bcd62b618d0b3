// The rules of the "Size system" window and the servo results that need no database: feedback codes, limits,
// type tests, type lists, the search statement, the choice of run, result classes, margins and deratings.
#include "search/sizing/Margins.h"
#include "search/sizing/SearchCriteria.h"
#include "search/sizing/SearchSql.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/SizingRuns.h"
#include "search/sizing/TypeLists.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Sizing;

namespace {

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
    const int codeOfEntry[] = {0, 1, 2, 3, 5, 4};
    for (int entry = 0; entry < 6; ++entry) {
        EXPECT_EQ(FeedbackCodeOfEntry(entry), codeOfEntry[entry]) << entry;
        EXPECT_EQ(FeedbackEntryOfCode(codeOfEntry[entry]), entry) << entry;
    }
    EXPECT_EQ(FeedbackEntries().at(FeedbackEntryOfCode(4)), QStringLiteral("Trellis Feedback Device (TFX)"));
    EXPECT_EQ(FeedbackEntries().at(FeedbackEntryOfCode(5)), QStringLiteral("BiSS Sine Encoder"));
}

TEST(SizingRules, FamilyOptionsAndCodes)
{
    const std::pair<int, std::int32_t> table[] = {{0, 1}, {1, 0}, {2, 2}, {3, 10}, {4, 8}, {5, 6}};
    for (const auto &[option, family] : table) {
        EXPECT_EQ(FamilyOfOption(option), family) << option;
        if (family)
            EXPECT_EQ(OptionOfFamily(family), option) << family;
    }
    EXPECT_EQ(OptionOfFamily(3), -1);
}

TEST(SizingRules, LimitTextsBecomeSixteenBitNumbers)
{
    struct Case {
        const char *typed;
        std::int16_t value;
        const char *shown;
    } cases[] = {
        {"00400", 400, "00400"}, {"", 325, "325"},   {"  ", 325, "325"},
        {"abc", 325, "325"},     {"40000", 32767, "32767"}, {"99999999999", 32767, "32767"},
    };
    for (const Case &c : cases) {
        QString text = QLatin1String(c.typed);
        EXPECT_EQ(LimitFromText(&text, QStringLiteral("325")), c.value) << c.typed;
        EXPECT_EQ(text, QLatin1String(c.shown)) << c.typed;
    }
}

TEST(SizingRules, VoltageMatch)
{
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
    FamilyState family;
    TypeRow plain = Type(1);
    plain.voltage = QStringLiteral("230 V");
    TypeRow braked = plain;
    braked.brake = true;
    braked.feedback[4] = true;   // TFX

    SearchFilters f;
    EXPECT_TRUE(SystemMatchesFilter(f, family, plain));
    f.BrakeFilterActive = true;
    EXPECT_FALSE(SystemMatchesFilter(f, family, plain));
    EXPECT_TRUE(SystemMatchesFilter(f, family, braked));

    f.FeedbackFilterActive = true;
    for (const auto &[code, passes] : std::vector<std::pair<int, bool>>{{0, true}, {4, true}, {5, false}, {6, false}}) {
        f.SelectedFeedbackFilter = static_cast<std::int16_t>(code);
        EXPECT_EQ(SystemMatchesFilter(f, family, braked), passes) << code;
    }

    // The motor-only family tests its own brake filter only; linear mode passes everything.
    family.TypeToDisplay = AerospaceDefence;
    EXPECT_TRUE(SystemMatchesFilter(f, family, plain));
    f.ADBrakeFilter = true;
    EXPECT_FALSE(SystemMatchesFilter(f, family, plain));
    family.TypeToDisplay = Servo;
    family.LinearMode = true;
    EXPECT_TRUE(SystemMatchesFilter(f, family, plain));

    // "all" in lower case is no "ALL": it is looked for as a voltage.
    family.LinearMode = false;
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
    gear.feedback[1] = true;
    SearchFilters f;
    f.GearmotorFeedbackFilterActive = true;
    f.GearmotorFeedbackFilter = 1;
    EXPECT_TRUE(GearmotorMatchesFilter(f, gear));
    f.GearmotorFeedbackFilter = 2;
    EXPECT_FALSE(GearmotorMatchesFilter(f, gear));

    TypeRow step = Type(50);
    step.frameSize = {false, true, false, false};   // size 23 only
    step.driveMode = {true, false, false, false};
    SearchFilters s;
    s.NemaFilterActive = true;
    s.NEMAFrameToShow = QStringLiteral("size 23");
    EXPECT_TRUE(StepSystemMatchesFilter(s, step));
    s.NEMAFrameToShow = QStringLiteral("SIZE 42");
    EXPECT_FALSE(StepSystemMatchesFilter(s, step));
    s.NEMAFrameToShow = QStringLiteral("Size 99");
    EXPECT_TRUE(StepSystemMatchesFilter(s, step));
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
    const QString name = QStringLiteral("Servo A(0)Servo A en(20000)Servo A de");
    EXPECT_EQ(DisplayName(name, 20000), QStringLiteral("Servo A de"));
    EXPECT_EQ(DisplayName(name, 0), QStringLiteral("Servo A en"));
    EXPECT_EQ(DisplayName(name, 10000), name);
    EXPECT_EQ(DisplayName(QStringLiteral("(0) spaced (20000)x"), 0), QStringLiteral(" spaced "));
}

TEST(SizingRules, StatusRule)
{
    struct Case {
        bool push, active, legacy, obsolete, qtv;
        bool preferred, includeQTV, includeObsolete;
        bool shown;
    } cases[] = {
        {false, false, false, false, false, false, true, true, false},   // no status at all
        {false, false, true, true, true, true, true, false, true},       // unreleased, included
        {false, false, true, true, true, true, false, false, false},      // unreleased, excluded
        {true, false, true, false, false, true, false, false, false},    // push + legacy, preferred only
        {true, false, true, false, false, false, false, false, true},    // push + legacy, show all
        {false, true, false, true, false, false, false, false, false},   // obsolete, not included
        {false, true, false, true, false, false, false, true, true},     // obsolete, included
        {false, false, true, false, false, true, false, false, false},   // legacy only, preferred only
    };
    for (const Case &c : cases) {
        TypeRow t = Type(1);
        t.push = c.push;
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
    linear.active = false;   // no status flag: listed only while preferred-only is off
    TypeRow linearLower = Type(41);
    linearLower.motorType = QStringLiteral("linear");
    TypeRow qtwLinear = Type(42);
    qtwLinear.motorType = QStringLiteral("Linear");
    qtwLinear.qtw = true;
    TypeRow ad = Type(30);
    ad.adProduct = true;
    ad.active = false;
    ad.push = true;
    ad.obsolete = true;
    TypeRow actuator = Type(60);
    actuator.actuator = true;
    TypeRow direct = Type(10);
    direct.qtw = true;

    FamilyState family;
    family.PreferredOnly = false;
    SearchFilters filters;
    const TypeLists lists =
        BuildTypeLists({servo, gear, linear, linearLower, qtwLinear, ad, actuator, direct}, {}, filters, family, 0, {});
    const auto ids = [](const TypeList &list) {
        std::vector<std::int32_t> v;
        for (const TypeItem &item : list)
            v.push_back(item.id);
        return v;
    };
    EXPECT_EQ(ids(lists.systems), (std::vector<std::int32_t>{1, 41}));   // "linear" is no linear motor
    EXPECT_EQ(ids(lists.gearmotors), (std::vector<std::int32_t>{20}));
    EXPECT_EQ(ids(lists.linear), (std::vector<std::int32_t>{40, 42}));
    EXPECT_EQ(ids(lists.qtw), (std::vector<std::int32_t>{10}));
    EXPECT_TRUE(lists.ad.empty());   // obsolete, neither included nor preferred-only

    // With preferred-only on, the push + obsolete A&D type stays and the linear type without status goes.
    family.PreferredOnly = true;
    TypeLists previous = lists;
    previous.systems[0].selected = true;
    previous.linear[1].selected = true;
    EXPECT_EQ(RememberedSelection(previous.systems), QStringLiteral("|1|"));
    EXPECT_EQ(RememberedSelection(previous.gearmotors), QStringLiteral("|"));
    const TypeLists preferred =
        BuildTypeLists({servo, gear, linear, linearLower, qtwLinear, ad, actuator, direct}, {}, filters, family, 0, previous);
    EXPECT_EQ(ids(preferred.linear), (std::vector<std::int32_t>{42}));
    EXPECT_TRUE(preferred.linear[0].selected);
    EXPECT_TRUE(preferred.systems[0].selected);
    EXPECT_EQ(ids(preferred.ad), (std::vector<std::int32_t>{30}));

    // A type filtered out and back in returns unselected.
    SearchFilters brake;
    brake.BrakeFilterActive = true;
    const TypeLists without = BuildTypeLists({servo}, {}, brake, family, 0, preferred);
    EXPECT_TRUE(without.systems.empty());
    const TypeLists back = BuildTypeLists({servo}, {}, filters, family, 0, without);
    ASSERT_EQ(back.systems.size(), 1u);
    EXPECT_FALSE(back.systems[0].selected);
}

TEST(SizingRules, SearchStatement)
{
    TypeList list = {{QStringLiteral("a"), 7, true}, {QStringLiteral("b"), 5, false}, {QStringLiteral("c"), 3, true},
                     {QStringLiteral("d"), 12, true}};
    EXPECT_EQ(CriteriaBuild(list), QStringLiteral("SystemTypeID = 7 OR SystemTypeID = 3 OR SystemTypeID = 12"));
    EXPECT_EQ(WhereOrNone(CriteriaBuild({})), QStringLiteral("SystemID = -1"));
    EXPECT_EQ(SearchFilterSQL(true, QStringLiteral("SystemTypeID = 3")),
              QStringLiteral("SELECT * FROM StepSystems WHERE SystemTypeID = 3"));
    EXPECT_EQ(SearchFilterSQL(false, QStringLiteral("SystemID = -1")),
              QStringLiteral("SELECT * FROM Systems WHERE SystemID = -1"));

    TypeLists lists;
    lists.systems = list;
    FamilyState family;
    EXPECT_EQ(FamilyList(lists, family), &lists.systems);
    family.LinearMode = true;
    EXPECT_EQ(FamilyList(lists, family), &lists.linear);
    family.LinearMode = false;
    family.TypeToDisplay = 3;
    EXPECT_EQ(FamilyList(lists, family), nullptr);
}

TEST(SizingRules, RunChoiceAndItsOptions)
{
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

    EXPECT_EQ(ChooseRun(family, false), SizingRun::ServoComplex);
    SizingRunRequest servo = RequestFor(SizingRun::ServoComplex, family, f, QString());
    EXPECT_FALSE(servo.options.resolver);   // the feedback filter is off
    EXPECT_FALSE(servo.options.feedbackCode.has_value());
    EXPECT_TRUE(servo.options.brake);
    EXPECT_TRUE(servo.options.shaftSeal);
    f.FeedbackFilterActive = true;
    servo = RequestFor(SizingRun::ServoComplex, family, f, QString());
    EXPECT_TRUE(servo.options.resolver);
    EXPECT_EQ(servo.options.feedbackCode, 1);

    family.TypeToDisplay = Gearmotor;
    EXPECT_EQ(ChooseRun(family, false), SizingRun::GearmotorComplex);
    EXPECT_EQ(ResultsWindowOf(SizingRun::GearmotorComplex), QStringLiteral("frmGearmotorSearchResults"));
    const SizingRunRequest gear = RequestFor(SizingRun::GearmotorComplex, family, f, QString());
    EXPECT_FALSE(gear.options.resolver);
    EXPECT_TRUE(gear.options.brake);
    EXPECT_FALSE(gear.options.shaftSeal);
    EXPECT_FALSE(gear.options.feedbackCode.has_value());
    EXPECT_EQ(ChooseRun(family, true), SizingRun::ServoSimple);
    EXPECT_EQ(ResultsWindowOf(SizingRun::ServoSimple), QStringLiteral("frmSearchResults"));
    const SizingRunRequest simple = RequestFor(SizingRun::ServoSimple, family, f, QString());
    EXPECT_TRUE(simple.brake);
    EXPECT_EQ(simple.feedbackCode, 1);
    EXPECT_FALSE(UsesProfile(SizingRun::ServoSimple));

    family.WTXSearch = true;
    EXPECT_EQ(ChooseRun(family, false), SizingRun::WTXComplex);
    const SizingRunRequest wtx = RequestFor(SizingRun::WTXComplex, family, f, QString());
    EXPECT_FALSE(wtx.options.brake);   // the motor-only family's own brake filter
    EXPECT_FALSE(wtx.options.resolver);
    EXPECT_FALSE(wtx.options.feedbackCode.has_value());
    EXPECT_TRUE(IsMotorOnlyRun(ChooseRun(family, true)));
    family.SizingSteppers = true;
    EXPECT_EQ(ChooseRun(family, true), SizingRun::StepSimple);
    EXPECT_EQ(ResultsWindowOf(SizingRun::StepComplex), QStringLiteral("frmStepSearchResults"));
}

TEST(SizingRules, ResultClassesAndColours)
{
    struct Case {
        PassFlags flags;
        ResultClass result;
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
    const std::pair<QVariant, const char *> margins[] = {
        {QVariant(1.0f), "0"}, {QVariant(2.0f), "100"}, {QVariant(0.5f), "-100"}, {QVariant(0.0f), "-999"},
        {QVariant(), "-999"}};
    for (const auto &[ratio, text] : margins)
        EXPECT_EQ(MarginText(ratio), QLatin1String(text)) << text;
    EXPECT_EQ(InertiaRatioText(QVariant(3.456f)), QStringLiteral("3.46"));
    EXPECT_EQ(InertiaRatioText(QVariant()), QStringLiteral("0.00"));
}

TEST(SizingRules, SortChoicesOfTheServoList)
{
    const std::pair<const char *, int> keys[] = {{"CTQ", 0}, {"PTQ", 1}, {"MS", 2}, {"POWER", 3}, {"MA", 4}, {"IR", 5},
                                                 {"ACCEL", -1}};
    for (const auto &[key, choice] : keys)
        EXPECT_EQ(ServoSortChoice(QLatin1String(key)), choice) << key;
    EXPECT_EQ(ServoResultsQuery(QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = 1"), 4),
              QStringLiteral("SELECT * FROM Systems WHERE SystemTypeID = 1 ORDER BY [SystemName] COLLATE NOCASE"));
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
    EXPECT_EQ(OpeningFamily(8, false, true), Servo);
    EXPECT_EQ(OpeningFamily(8, true, false), AerospaceDefence);
    EXPECT_EQ(OpeningFamily(10, false, false), Servo);
    EXPECT_EQ(OpeningFamily(10, false, true), Gearmotor);
    EXPECT_EQ(OpeningFamily(6, false, false), DirectDrive);
}

TEST(SizingRules, MarginCorrection)
{
    const MarginKey &servoInertia = MarginKeys().at(3);
    const MarginKey &stepper = MarginKeys().at(4);
    const MarginKey &cylinder = MarginKeys().at(7);
    struct Case {
        const MarginKey &key;
        const char *typed;
        const char *shown;
    } cases[] = {
        {servoInertia, "", "1.0"},  {servoInertia, "0", "1.0"}, {servoInertia, "-2", "1.0"},
        {servoInertia, "1.25", "1.3"}, {stepper, "abc", "1.0"},   {stepper, "0.04", "1.0"},
        {cylinder, "", "1.2"},       {cylinder, "x", "1.2"},     {cylinder, "0", "1.2"},
        {cylinder, "2", "2.0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CorrectedMargin(c.key, QLatin1String(c.typed)), QLatin1String(c.shown)) << c.key.key << " " << c.typed;
}
