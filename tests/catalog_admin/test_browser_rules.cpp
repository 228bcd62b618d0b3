// The catalog browser's rules without a database: which system types a kind and its filters admit,
// the voltage choices, the language pieces of type names and descriptions, the curve kind of a type,
// the systems query, and the figures a custom system stores.
#include "common/QStringPrint.h"
#include "catalog_admin/systems/DefinitionSave.h"
#include "catalog_admin/systems/ProductKinds.h"
#include "catalog_admin/systems/SystemsList.h"
#include "catalog_admin/systems/TypeAdmission.h"
#include "catalog_admin/systems/TypeNames.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace catalog_admin;

namespace {

// Checks the browser's decisions as plain function calls on values, with no window or database
// opened. Most tests walk a table of inputs and expected results and print the failing row, so a
// new rule is usually one more row. The two helpers here build the flags and filters those tables
// use: flags are listed by short names, filters by position. Admission, voltage, kind numbers,
// type names, the systems query and custom figures are tested separately and share no state.
TypeFlags TypeFlagsNamed(std::initializer_list<const char *> set)
{
    TypeFlags f;
    // Flags not listed stay at their defaults. A misspelt name reports a failure and the loop goes
    // on, so a typo in a table cannot pass as a type without that flag.
    for (const char *name : set) {
        const QString n = QString::fromLatin1(name);
        if (n == "push")
            f.push = true;
        else if (n == "active")
            f.active = true;
        else if (n == "legacy")
            f.legacy = true;
        else if (n == "obsolete")
            f.obsolete = true;
        else if (n == "ad")
            f.adProduct = true;
        else if (n == "qtv")
            f.qtv = true;
        else if (n == "actuator")
            f.actuatorSystem = true;
        else if (n == "slide")
            f.slideSystem = true;
        else if (n == "rodless")
            f.rodlessSystem = true;
        else if (n == "qtw")
            f.qtw = true;
        else
            ADD_FAILURE() << name;
    }
    return f;
}

// The optional arguments run obsolete, not yet released, A&D, and each is off unless given.
// Filters(true, false, true) is therefore preferred only plus not yet released.
TypeFilters Filters(bool preferredOnly, bool obsolete = false, bool qtv = false, bool ad = false)
{
    TypeFilters filters;
    filters.preferredOnly = preferredOnly;
    filters.includeObsolete = obsolete;
    filters.includeQTV = qtv;
    filters.includeAD = ad;
    return filters;
}

// One row of the admission table; the text is printed when the row fails, as the flags themselves
// are not.
struct AdmissionCase {
    const char *what;
    TypeFlags flags;
    TypeFilters filters;
    bool admitted;
};

// The rows fix which status wins when several apply. Legacy cancels preferred under preferred
// only, so push with legacy is refused. An included unreleased type is listed even under preferred
// only and even when also obsolete. The A&D filter is a further condition: a type with ad and qtv
// is refused when only the unreleased filter is on.
TEST(TypeAdmission, StatusFiltersDecideWhichTypesAreListed)
{
    const AdmissionCase cases[] = {
        {"preferred type, preferred only", TypeFlagsNamed({"push"}), Filters(true), true},
        {"active type, preferred only", TypeFlagsNamed({"active"}), Filters(true), true},
        {"legacy only, preferred only", TypeFlagsNamed({"legacy"}), Filters(true), false},
        {"legacy only, all products", TypeFlagsNamed({"legacy"}), Filters(false), true},
        {"preferred but legacy, preferred only", TypeFlagsNamed({"push", "legacy"}), Filters(true), false},
        {"obsolete, not included", TypeFlagsNamed({"obsolete"}), Filters(false), false},
        {"obsolete, included", TypeFlagsNamed({"obsolete"}), Filters(false, true), true},
        {"no status, nothing included", TypeFlagsNamed({}), Filters(false, true), false},
        {"no status, not yet released, excluded", TypeFlagsNamed({"qtv"}), Filters(false), false},
        {"no status, not yet released, included", TypeFlagsNamed({"qtv"}), Filters(true, false, true), true},
        {"not yet released wins over obsolete", TypeFlagsNamed({"qtv", "obsolete"}), Filters(true, false, true), true},
        {"A&D type without A&D", TypeFlagsNamed({"ad", "push"}), Filters(true), false},
        {"A&D type with A&D", TypeFlagsNamed({"ad", "push"}), Filters(true, false, false, true), true},
        {"A&D not yet released needs both", TypeFlagsNamed({"ad", "qtv"}), Filters(true, false, true, false), false},
    };
    for (const AdmissionCase &c : cases)
        EXPECT_EQ(Admitted(c.flags, c.filters), c.admitted) << c.what;
}

// A type belongs to the kind whose flag it carries, and a type with none of these flags is a
// servo. Kinds 5, 0 and 9 have an empty name in the table, which equals no type name, so they are
// expected to match nothing.
TEST(TypeAdmission, EachKindTakesItsOwnTypes)
{
    const std::pair<const char *, TypeFlags> types[] = {
        {"servo", TypeFlagsNamed({})},        {"cylinder", TypeFlagsNamed({"actuator"})},
        {"table", TypeFlagsNamed({"slide"})}, {"rodless", TypeFlagsNamed({"rodless"})},
        {"direct", TypeFlagsNamed({"qtw"})},  {"ad", TypeFlagsNamed({"ad"})},
    };
    const std::pair<std::int32_t, const char *> kinds[] = {{Kind::Servo, "servo"},
                                                           {Kind::ElectricCylinder, "cylinder"},
                                                           {Kind::PrecisionTable, "table"},
                                                           {Kind::DirectDrive, "direct"},
                                                           {Kind::Rodless, "rodless"},
                                                           {Kind::AerospaceDefence, "ad"},
                                                           {5, ""},
                                                           {0, ""},
                                                           {9, ""}};
    // Tries every kind against every type, 9 by 6, so a type that slipped into a second kind would
    // fail as well as one missing from its own. The names are compared as QString because
    // comparing the char pointers would not compare the texts.
    for (const auto &[kind, own] : kinds)
        for (const auto &[name, flags] : types)
            EXPECT_EQ(KindMatches(kind, flags), QString::fromLatin1(name) == QString::fromLatin1(own))
                << "kind " << kind << ", type " << name;
}

// Matching is by text, not by the size of the voltage: "100 Vdc or less" accepts "48 Vdc (or
// less)" for its wording but refuses a plain "48 Vdc". A slash offers alternatives, so "115 V/120
// V" accepts a type that has either one.
TEST(TypeAdmission, VoltageChoicesMatchPiecesOfTheTypesVoltage)
{
    // The name matters because a custom type without a voltage is still admitted in the servo
    // family; step selects the other family's rules.
    struct Case {
        const char *choice;
        QVariant voltage;
        const char *name;
        bool step;
        bool matches;
    };
    // The first three rows cover a null voltage: ALL takes it, a named voltage takes it only for a
    // custom type, and otherwise it is refused.
    const Case cases[] = {
        {"ALL", QVariant(), "Any", false, true},
        {"400 V", QVariant(), "Custom Brushless", false, true},
        {"400 V", QVariant(), "Any", false, false},
        {"400 V", "400 V, 480 V three phase", "Any", false, true},
        {"480 V", "230 V", "Any", false, false},
        {"115 V/120 V", "120 V single phase", "Any", false, true},
        {"115 V/120 V", "115 V", "Any", false, true},
        {"230 V/240 V", "230 V, 240 V", "Any", false, true},
        {"100 Vdc or less", "48 Vdc (or less)", "Any", false, true},
        {"100 Vdc or less", "100 Vdc bus", "Any", false, true},
        {"100 Vdc or less", "48 Vdc", "Any", false, false},
        {"400 V", "400 v", "Any", false, false}, // case counts
        {"72/75 Vdc", "72 Vdc", "Any", true, true},
        {"72/75 Vdc", "75 Vdc", "Any", true, true},
        {"72/75 Vdc", "48 Vdc", "Any", true, false},
        {"24 Vdc", QVariant(), "Custom steps", true, false}, // the step family has no custom rule
        {"24 Vdc", "24 Vdc, 36 Vdc", "Any", true, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VoltageMatches(QString::fromLatin1(c.choice), c.voltage, QString::fromLatin1(c.name), c.step),
                  c.matches)
            << c.choice << " / " << c.voltage.toString().toStdString();
}

// Options are positions in the window, kinds are the numbers behind them, and the two drift apart
// after the fourth option because 5 is skipped: option 4 is kind 6.
TEST(ProductKinds, OptionsAndStoredKinds)
{
    const std::int32_t expected[] = {1, 2, 3, 4, 6, 7, 8};
    // The loop indexes the seven expected kinds, so KindOptionCount must not grow beyond seven
    // without a new entry there. Each pair is checked in both directions.
    for (int i = 0; i < KindOptionCount; ++i) {
        EXPECT_EQ(KindOfOption(i), expected[i]);
        EXPECT_EQ(OptionOfKind(expected[i]), i);
    }
    // Values outside the mapping give distinct results: -1 for a kind without an option, since 0
    // is a valid option, and 0 for an option past the end, since no option has kind 0.
    EXPECT_EQ(OptionOfKind(5), -1);
    EXPECT_EQ(KindOfOption(7), 0);

    // What can be read back is not the same set as the options. A stored 5 is kept although no
    // option shows it, a stored 8 falls back to 1 although an option has it, and empty,
    // non-numeric or fractional texts also give 1.
    const std::pair<const char *, std::int32_t> stored[] = {{"", 1},  {"2", 2},   {"8", 1},
                                                            {"5", 5}, {"abc", 1}, {"3.5", 1}};
    for (const auto &[text, kind] : stored)
        EXPECT_EQ(StoredKind(QString::fromLatin1(text)), kind) << text;
}

// A name holds one piece per language number, each running to the next marker. A name without
// markers is shown whole, and a name with no English piece comes back unchanged, marker included.
TEST(TypeNames, LanguagePiecesOfNamesAndDescriptions)
{
    const QString name = QStringLiteral("(0)Alpha(20000)Beta");
    EXPECT_EQ(ShownTypeName(name, 0), "Alpha");
    EXPECT_EQ(ShownTypeName(name, 20000), "Beta");
    EXPECT_EQ(EnglishTypeName(name), "Alpha");
    EXPECT_EQ(ShownTypeName(QStringLiteral("Custom Brushless"), 20000), "Custom Brushless");
    EXPECT_EQ(EnglishTypeName(QStringLiteral("(20000)Nur deutsch")), "(20000)Nur deutsch");

    // Descriptions use the longer marker so that ordinary brackets stay part of the text:
    // "(compact)" must not end the English piece.
    const QString description = QStringLiteral("(Lang=0)Small (compact) motors.(Lang=20000)Kleine Motoren.");
    EXPECT_EQ(DescriptionPiece(description, 0), "Small (compact) motors.");
    EXPECT_EQ(DescriptionPiece(description, 20000), "Kleine Motoren.");
    EXPECT_EQ(DescriptionPiece(QStringLiteral("Plain text"), 20000), "Plain text");
}

// The stored name is tested, not the shown one, so a leading "(0)" turns "J Series spindles" from
// Power Speed into Speed Torque. The kind can outweigh the name: "J Series tables" of kind 4 gives
// Speed Force.
TEST(TypeNames, CurveKindFollowsTheStoredNameAndTheKind)
{
    const std::tuple<const char *, std::int32_t, const char *> cases[] = {
        {"J Series spindles", 1, "Power Speed"},        {"(0)J Series spindles", 1, "Speed Torque"}, // markers count
        {"QTV direct drives", 6, "Speed Force"},        {"(0)LC Linear motors", 1, "Speed Force"},
        {"(0)LC linear motors", 1, "Speed Torque"}, // case counts
        {"(0)EC electric cylinders", 3, "Speed Force"}, {"(0)PT precision tables", 4, "Speed Force"},
        {"(0)RL rodless actuators", 7, "Speed Force"},  {"J Series tables", 4, "Speed Force"},
        {"(0)VX servo systems", 1, "Speed Torque"},
    };
    for (const auto &[stored, kind, curve] : cases)
        EXPECT_EQ(CurveKind(QString::fromLatin1(stored), kind), curve) << stored;
}

// The family picks the table and the type number picks the order. Types 214 and 215 sit on either
// side of a boundary, where ordering by name gives way to the stored sort order.
TEST(SystemsList, QueryByFamilyWithTheTypeBoundAndTheOrderByTypeRange)
{
    SystemsQuery q = SystemsListQuery(false, 214);
    EXPECT_EQ(q.sql, "SELECT * FROM Systems WHERE SystemTypeID = ? ORDER BY SystemName");
    // The type travels as a bound parameter, so the SQL text holds only a placeholder and must
    // stay in step with this list.
    EXPECT_EQ(q.params, QVariantList{214});
    EXPECT_EQ(SystemsListQuery(false, 215).sql, "SELECT * FROM Systems WHERE SystemTypeID = ? ORDER BY IntSortOrder");
    EXPECT_EQ(SystemsListQuery(true, 3).sql, "SELECT * FROM StepSystems WHERE SystemTypeID = ? ORDER BY SystemName");
}

// Reading stops at the first character that cannot continue the number: "12abc" gives 12 and
// "1.2.3" gives 1.2. Text with no digits to read gives 0 and not an error. An exponent counts only
// when digits follow it, so "3e-x" is 3 while "1.5e+2" is 150.
TEST(DefinitionSave, CustomFiguresTakeTheLeadingNumber)
{
    const std::pair<const char *, float> cases[] = {
        {"0.0", 0.0f},
        {"12abc", 12.0f},
        {"-", 0.0f},
        {".", 0.0f},
        {"-.", 0.0f},
        {"", 0.0f},
        {"0.0015", 0.0015f},
        {"-2.5", -2.5f},
        {"3000", 3000.0f},
        {"1.2.3", 1.2f},
        {" 7", 7.0f},
        {"abc", 0.0f},
        // A small figure as the window shows it read back, not as its mantissa.
        {"4.0031e-05", 4.0031e-05f},
        {"2E3", 2000.0f},
        {"1.5e+2", 150.0f},
        {"3e", 3.0f},
        {"3e-x", 3.0f},
    };
    // Compares with a tolerance of a few float steps, since decimal texts such as 0.0015 have no
    // exact float value.
    for (const auto &[text, value] : cases)
        EXPECT_FLOAT_EQ(LeadingNumber(QString::fromLatin1(text)), value) << text;
}

// Only the first problem found is reported, so the entry is filled step by step and the answer
// moves from name to motor to drive.
TEST(DefinitionSave, EntryChecksInTheWindowsOrder)
{
    DefinitionEntry entry;
    EXPECT_EQ(CheckEntry(entry, true), EntryProblem::NoName);
    entry.name = QStringLiteral(" "); // blanks are a name
    EXPECT_EQ(CheckEntry(entry, true), EntryProblem::NoMotor);
    // With the second argument false, neither a motor nor a drive is asked for, and a name alone
    // is enough.
    EXPECT_EQ(CheckEntry(entry, false), EntryProblem::None);
    entry.motorId = 4;
    EXPECT_EQ(CheckEntry(entry, true), EntryProblem::NoDrive);
    // Zero is a drive that has been chosen; only an id that was not set counts as missing.
    entry.ampId = 0;
    EXPECT_EQ(CheckEntry(entry, true), EntryProblem::None);

    // Zeros are accepted as figures, but one empty box among the three is enough to refuse them.
    EXPECT_EQ(CheckCustomFigures({QStringLiteral("0.0"), QStringLiteral("0.0"), QStringLiteral("0.0")}),
              EntryProblem::None);
    EXPECT_EQ(CheckCustomFigures({QStringLiteral("0.0"), QString(), QStringLiteral("0.0")}),
              EntryProblem::MotorFiguresMissing);
}

} // namespace
