/*
 * Compares the member list that each chart control reports with a fixed table, slot by slot, then
 * looks every name up again to see that it leads to the same identifier. The controls have
 * separate tables because they share many names but not all numbers. A member that is added,
 * moved, renamed or renumbered in a control must be changed in its table as well, and callers that
 * keep the old number would then reach another member or none.
 */
#include "ChartFixture.h"

// The dispatch interfaces as the program and its saved calls know them: member names, identifiers
// and kinds (P get/let property, L let-only property, M method), in slot order.

namespace {

// One row of a table. The position of the row counts as well, since row n is compared with slot n
// of the control's list.
struct Expected {
    const char *name;
    std::int32_t id;
    char kind;
};

// The low halves of the property numbers run down the table from 0x41 to 0 without a gap, so a
// skipped one means a lost row. Method numbers run up from 0x42 and do have gaps: FormatSigDigits
// is 0x49 and the next method, RightHashWidth, is 0x4C. Properties carry 0x6803 in the high half
// and methods 0x6003, which helps to spot a row with the wrong kind.
const Expected kPlotvaneCurve[] = {
    {"LegendLine3Top", 0x68030041, 'P'},
    {"HashFontBold", 0x68030040, 'P'},
    {"LegendFontBold", 0x6803003F, 'P'},
    {"GraphTitleFontBold", 0x6803003E, 'P'},
    {"GraphTitleVisible", 0x6803003D, 'P'},
    {"AxisWeight", 0x6803003C, 'P'},
    {"TickMarkWeight", 0x6803003B, 'P'},
    {"TickMarkLength", 0x6803003A, 'P'},
    {"RightTitleWidth", 0x60030042, 'M'},
    {"LeftTitleWidth", 0x60030043, 'M'},
    {"BottomHashHeight", 0x68030039, 'P'},
    {"TopHashHeight", 0x68030038, 'P'},
    {"TopAxisConversion", 0x68030037, 'P'},
    {"LegendCol3X", 0x68030036, 'P'},
    {"LegendCol2X", 0x68030035, 'P'},
    {"LegendCol1X", 0x68030034, 'P'},
    {"TopUnits", 0x68030033, 'P'},
    {"BottomUnits", 0x68030032, 'P'},
    {"LegendVisible", 0x68030031, 'P'},
    {"RightHashX", 0x68030030, 'P'},
    {"LeftHashX", 0x6803002F, 'P'},
    {"BottomHashY", 0x6803002E, 'P'},
    {"BottomTitleTop", 0x6803002D, 'P'},
    {"LegendLine1Top", 0x6803002C, 'P'},
    {"LegendLine2Top", 0x6803002B, 'P'},
    {"TopAxisVisible", 0x6803002A, 'P'},
    {"TopHashY", 0x68030029, 'P'},
    {"AxesTitleFontBold", 0x68030028, 'P'},
    {"AxesTitleFontSize", 0x68030027, 'P'},
    {"AxesTitleFont", 0x68030026, 'P'},
    {"TopTitleY", 0x68030025, 'P'},
    {"GraphTitle", 0x68030024, 'P'},
    {"GraphTitleY", 0x68030023, 'P'},
    {"GraphPositionsSet", 0x60030044, 'M'},
    {"LegendFontSize", 0x68030022, 'P'},
    {"LegendFont", 0x68030021, 'P'},
    {"HashFontSize", 0x68030020, 'P'},
    {"GraphTitleFontSize", 0x6803001F, 'P'},
    {"HashFont", 0x6803001E, 'P'},
    {"GraphTitleFont", 0x6803001D, 'P'},
    {"GraphRight", 0x6803001C, 'P'},
    {"GraphTop", 0x6803001B, 'P'},
    {"GraphLeft", 0x6803001A, 'P'},
    {"GraphBottom", 0x68030019, 'P'},
    {"TopTitle", 0x68030018, 'P'},
    {"RightUnits", 0x68030017, 'P'},
    {"RightTitle", 0x68030016, 'P'},
    {"GraphLineWeight", 0x68030015, 'P'},
    {"GridWeight", 0x68030014, 'P'},
    {"GridColor", 0x68030013, 'P'},
    {"SpeedX", 0x68030012, 'P'},
    {"GridVisible", 0x68030011, 'P'},
    {"RightAxisConversion", 0x68030010, 'P'},
    {"RightAxisVisible", 0x6803000F, 'P'},
    {"LegendText", 0x6803000E, 'P'},
    {"SymbolData", 0x6803000D, 'P'},
    {"ColorData", 0x6803000C, 'P'},
    {"CaptionOnly", 0x6803000B, 'P'},
    {"GraphSave", 0x60030048, 'M'},
    {"ImageFile", 0x6803000A, 'P'},
    {"FormatSigDigits", 0x60030049, 'M'},
    {"LeftUnits", 0x68030009, 'P'},
    {"RightHashWidth", 0x6003004C, 'M'},
    {"LeftHashWidth", 0x6003004D, 'M'},
    {"GraphCaption", 0x68030008, 'P'},
    {"GraphClear", 0x60030053, 'M'},
    {"GraphDraw", 0x60030055, 'M'},
    {"GraphData", 0x68030007, 'L'},
    {"XPosData", 0x68030006, 'L'},
    {"BottomTitle", 0x68030005, 'P'},
    {"LeftTitle", 0x68030004, 'P'},
    {"ThisPoint", 0x68030003, 'P'},
    {"ThisSet", 0x68030002, 'P'},
    {"NumPoints", 0x68030001, 'P'},
    {"NumSets", 0x68030000, 'P'},
    {"DataReset", 0x60030056, 'M'},
};

// Properties up to 0x40 keep the curve's numbers, though some have other names: 5 is TimeTitle
// here and BottomTitle there. From 0x41 on the tables part. Three more properties and three
// methods of its own push the shared methods up, so RightTitleWidth moves from 0x42 to 0x48 and
// GraphClear from 0x53 to 0x5A. Copying a method row from one table to the other therefore gives a
// wrong number.
const Expected kTracelumenv3[] = {
    {"TorqueSymbolDraw", 0x60030045, 'M'},
    {"ProfileLegend", 0x68030044, 'P'},
    {"TorqueLegend", 0x68030043, 'P'},
    {"TorqueDataColor", 0x68030042, 'P'},
    {"AltDataMin", 0x60030046, 'M'},
    {"AltDataMax", 0x60030047, 'M'},
    {"AltGraphData", 0x68030041, 'L'},
    {"HashFontBold", 0x68030040, 'P'},
    {"LegendFontBold", 0x6803003F, 'P'},
    {"GraphTitleFontBold", 0x6803003E, 'P'},
    {"GraphTitleVisible", 0x6803003D, 'P'},
    {"AxisWeight", 0x6803003C, 'P'},
    {"TickMarkWeight", 0x6803003B, 'P'},
    {"TickMarkLength", 0x6803003A, 'P'},
    {"RightTitleWidth", 0x60030048, 'M'},
    {"LeftTitleWidth", 0x60030049, 'M'},
    {"BottomHashHeight", 0x68030039, 'P'},
    {"TopHashHeight", 0x68030038, 'P'},
    {"TopAxisConversion", 0x68030037, 'P'},
    {"LegendCol3X", 0x68030036, 'P'},
    {"LegendCol2X", 0x68030035, 'P'},
    {"LegendCol1X", 0x68030034, 'P'},
    {"TopUnits", 0x68030033, 'P'},
    {"TimeUnits", 0x68030032, 'P'},
    {"LegendVisible", 0x68030031, 'P'},
    {"RightHashX", 0x68030030, 'P'},
    {"LeftHashX", 0x6803002F, 'P'},
    {"BottomHashY", 0x6803002E, 'P'},
    {"TimeTitleTop", 0x6803002D, 'P'},
    {"LegendLine1Top", 0x6803002C, 'P'},
    {"LegendLine2Top", 0x6803002B, 'P'},
    {"TopAxisVisible", 0x6803002A, 'P'},
    {"TopHashY", 0x68030029, 'P'},
    {"AxesTitleFontBold", 0x68030028, 'P'},
    {"AxesTitleFontSize", 0x68030027, 'P'},
    {"AxesTitleFont", 0x68030026, 'P'},
    {"TopTitleY", 0x68030025, 'P'},
    {"GraphTitle", 0x68030024, 'P'},
    {"GraphTitleY", 0x68030023, 'P'},
    {"GraphPositionsSet", 0x6003004A, 'M'},
    {"LegendFontSize", 0x68030022, 'P'},
    {"LegendFont", 0x68030021, 'P'},
    {"HashFontSize", 0x68030020, 'P'},
    {"GraphTitleFontSize", 0x6803001F, 'P'},
    {"HashFont", 0x6803001E, 'P'},
    {"GraphTitleFont", 0x6803001D, 'P'},
    {"GraphRight", 0x6803001C, 'P'},
    {"GraphTop", 0x6803001B, 'P'},
    {"GraphLeft", 0x6803001A, 'P'},
    {"GraphBottom", 0x68030019, 'P'},
    {"TopTitle", 0x68030018, 'P'},
    {"TorqueUnits", 0x68030017, 'P'},
    {"RightTitle", 0x68030016, 'P'},
    {"GraphLineWeight", 0x68030015, 'P'},
    {"GridWeight", 0x68030014, 'P'},
    {"GridColor", 0x68030013, 'P'},
    {"SpeedX", 0x68030012, 'P'},
    {"GridVisible", 0x68030011, 'P'},
    {"TorqueAxisConversion", 0x68030010, 'P'},
    {"TorqueAxisVisible", 0x6803000F, 'P'},
    {"LegendText", 0x6803000E, 'P'},
    {"SymbolData", 0x6803000D, 'P'},
    {"ColorData", 0x6803000C, 'P'},
    {"CaptionOnly", 0x6803000B, 'P'},
    {"GraphSave", 0x6003004E, 'M'},
    {"ImageFile", 0x6803000A, 'P'},
    {"FormatSigDigits", 0x6003004F, 'M'},
    {"SpeedUnits", 0x68030009, 'P'},
    {"RightHashWidth", 0x60030052, 'M'},
    {"LeftHashWidth", 0x60030053, 'M'},
    {"GraphCaption", 0x68030008, 'P'},
    {"GraphClear", 0x6003005A, 'M'},
    {"GraphDraw", 0x6003005C, 'M'},
    {"GraphData", 0x68030007, 'L'},
    {"XPosData", 0x68030006, 'L'},
    {"TimeTitle", 0x68030005, 'P'},
    {"LeftTitle", 0x68030004, 'P'},
    {"ThisPoint", 0x68030003, 'P'},
    {"ThisSet", 0x68030002, 'P'},
    {"NumPoints", 0x68030001, 'P'},
    {"NumSets", 0x68030000, 'P'},
    {"DataReset", 0x6003005D, 'M'},
};

// Taking the array by reference lets the compiler deduce N, so the expected length follows the
// table and no count has to be kept by hand when a row is added.
template <std::size_t N>
void ExpectMembers(charts::ChartObject &chart, const Expected (&expected)[N])
{
    const QList<charts::MemberInfo> members = chart.Members();
    // A shorter list would make the indexing below run past its end, so a wrong size ends the
    // helper here. ASSERT leaves just this function, which must return void for that, and the
    // caller goes on to the other control.
    ASSERT_EQ(members.size(), qsizetype(N));
    for (std::size_t slot = 0; slot < N; ++slot) {
        const charts::MemberInfo &m = members[qsizetype(slot)];
        const Expected &e = expected[slot];
        // The characters are compared, not the pointers, and with regard to case. The spelling is
        // thus fixed too, although looking a name up ignores case. One inserted member shifts the
        // rows after it, so the first slot reported is the one to look at.
        EXPECT_STREQ(m.name, e.name) << "slot " << slot;
        EXPECT_EQ(m.dispid, e.id) << e.name;
        // A property that can be read counts as P and one that cannot as L, so GraphData, which
        // refuses Get, comes out as L.
        const char kind = m.kind == charts::MemberKind::Method ? 'M' : (m.canGet ? 'P' : 'L');
        EXPECT_EQ(kind, e.kind) << e.name;
        // The letter is derived from canGet alone, so a read-only property would also pass as P.
        // This check catches it, because both property kinds in the tables can be written.
        if (kind != 'M') {
            EXPECT_TRUE(m.canLet) << e.name;
        }
        // Takes the other way in, through the control's own name lookup. It would show a name that
        // resolves to a different slot than the one listed, for example when two members share a
        // name.
        EXPECT_EQ(chart.IdOf(QString::fromLatin1(e.name)), e.id) << e.name;
    }
}

} // namespace

// Both controls are created before either is checked, so the two lists are also read while both
// libraries are in use in one process.
TEST_F(ChartFixture, MemberTablesMatchTheInterfaceTheProgramCalls)
{
    charts::ChartObject curve = Curve();
    charts::ChartObject profile = Profile();
    ExpectMembers(curve, kPlotvaneCurve);
    ExpectMembers(profile, kTracelumenv3);
}
