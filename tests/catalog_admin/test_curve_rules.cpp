// The curve editors' rules without windows: list lines, typed points and temperatures, and the stored
// curves as the editors change them (add, insert, delete, copy) over a small catalog.
#include "catalog_admin/curves/AltTempCurves.h"
#include "catalog_admin/curves/CurveCopy.h"
#include "catalog_admin/curves/CurvePoints.h"
#include "catalog_admin/curves/PeakCompute.h"
#include "CurveFixture.h"

using namespace catalog_test;
using namespace catalog_admin;

namespace {

// A line is the speed and the value joined by a tab, each written with the decimals of its picture
// and then filled with blanks on the left.
TEST(CurveListLines, FormatEachPartByItsPictureAndPadToSevenCharacters)
{
    // 3000.0 has six characters and gets one blank, 1.250 has five and gets two. 12345.67 is
    // rounded to 12345.7, exactly seven, and 1234.500 has eight and stays whole, so the columns
    // shift rather than lose a digit. 0.04 shows as 0.0, so a listed zero need not be a stored
    // zero.
    const struct {
        float speed;
        float value;
        LinePictures pictures;
        const char *line;
    } cases[] = {
        {3000, 1.25f, kServoLines, " 3000.0\t  1.250"},
        {12345.67f, 1.25f, kServoLines, "12345.7\t  1.250"}, // seven characters already: no blank
        {0.04f, 1234.5f, kServoLines, "    0.0\t1234.500"},  // never cut
        {100, -0.5f, kServoLines, "  100.0\t -0.500"},
        {3000, 1.25f, kTwoDecimalLines, " 3000.0\t   1.25"}, // alternate temperature and step lists
        {2000, 0.5f, kTwoDecimalLines, " 2000.0\t   0.50"},
        {1.5f, 250, kLinearDeveloperLines, "   1.50\t 250.00"},
        {1.5f, 250, kTwoDecimalLines, "    1.5\t 250.00"}, // linear list outside developer mode
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListLine(c.speed, c.value, c.pictures), QString::fromLatin1(c.line)) << c.speed << " " << c.value;
}

TEST(CurveNames, OnlyTheExactNamesChooseAnotherTableThanThePeakCurves)
{
    // The comparison respects case, and an unknown or empty name is not an error but means the
    // peak curve. A misspelt name therefore reads and writes the peak table without a word.
    const struct {
        const char *name;
        Curve curve;
    } cases[] = {{"Continuous", Curve::Continuous},
                 {"Step", Curve::Step},
                 {"AltTemp", Curve::AltTemp},
                 {"Peak", Curve::Peak},
                 {"peak", Curve::Peak},
                 {"", Curve::Peak},
                 {"continuous", Curve::Peak},
                 {"STEP", Curve::Peak}};
    for (const auto &c : cases)
        EXPECT_EQ(CurveOfName(QString::fromLatin1(c.name)), c.curve) << c.name;
}

TEST(TypedPoints, EmptyAndNonNumbersNeverReachTheTable)
{
    // A text of blanks alone counts as empty, and blanks around a number are dropped. 1e99 is a
    // number but too large for a float, so it is refused. -0.5 is accepted: this function does not
    // check the sign, which is left to the rule of the boxes.
    const struct {
        const char *speed;
        const char *value;
        Entry entry;
    } cases[] = {{"3000", "1.25", Entry::Ok},         {"", "1.25", Entry::Empty},     {"3000", "  ", Entry::Empty},
                 {".", "1", Entry::NotANumber},       {"-.", "1", Entry::NotANumber}, {"-", "1", Entry::NotANumber},
                 {"3000", "1e99", Entry::NotANumber}, {" 12 ", "-0.5", Entry::Ok}};
    for (const auto &c : cases) {
        float speed = -1, value = -1;
        EXPECT_EQ(ReadEntry(QString::fromLatin1(c.speed), QString::fromLatin1(c.value), speed, value), c.entry)
            << c.speed << "/" << c.value;
    }
    // The loop compares only the verdicts, so one accepted pair is read again to check the numbers
    // it delivers.
    float speed = 0, value = 0;
    ASSERT_EQ(ReadEntry(" 12 ", "-0.5", speed, value), Entry::Ok);
    EXPECT_EQ(speed, 12.0f);
    EXPECT_EQ(value, -0.5f);
}

TEST(AltTemperatures, OnlyAWholeNumberNamesATemperature)
{
    // Blanks around the digits and a minus sign are allowed. 40.5, 1e2 and 4,0 are refused
    // although a general number reader might take them, and <NONE> gives no value in the same way
    // as any other text.
    const struct {
        const char *text;
        std::optional<std::int32_t> temperature;
    } cases[] = {{"80", 80},
                 {" -20 ", -20},
                 {"<NONE>", std::nullopt},
                 {"NONE", std::nullopt},
                 {"abc", std::nullopt},
                 {"40.5", std::nullopt},
                 {"1e2", std::nullopt},
                 {"", std::nullopt},
                 {"4,0", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(catalog_admin::TemperatureOf(QString::fromLatin1(c.text)), c.temperature) << c.text;
}

TEST(PeakComputeInputs, BothNumbersAboveZero)
{
    // Zero and negative numbers fail like an empty box or a lone sign, and both texts have to
    // pass. The function only answers yes or no, so a caller can't learn from it which text was
    // wrong.
    const struct {
        const char *voltage;
        const char *step;
        bool ok;
    } cases[] = {{"320", "500", true}, {" 320 ", "500", true}, {"", "500", false},  {"320", "", false},
                 {"-", "500", false},  {".", "500", false},    {"320", "0", false}, {"320", "-100", false},
                 {"0", "500", false},  {"-320", "500", false}};
    for (const auto &c : cases) {
        catalog_admin::Inputs inputs;
        EXPECT_EQ(catalog_admin::ReadInputs(QString::fromLatin1(c.voltage), QString::fromLatin1(c.step), inputs), c.ok)
            << c.voltage << "/" << c.step;
    }
}

class StoredCurves : public CatalogTest {};

TEST_F(StoredCurves, AListWalksTheSystemsRowsInTheOrderTheyWereAdded)
{
    // System 6 is stored between the rows of system 5, so the listing has to go by system and not
    // simply read neighbouring rows.
    StorePoint("PeakCurves", 5, 0, 3, "rev/s", "oz-in");
    StorePoint("PeakCurves", 6, 0, 9);
    StorePoint("PeakCurves", 5, 4000, 0);
    StorePoint("PeakCurves", 5, 2000, 2.5); // entered after 4000: listed after it, never sorted
    dao::Recordset &peak = SharedTable(Curve::Peak);
    const Listing listing = ListCurve(peak, 5, kServoLines);
    QStringList lines;
    for (const ListedPoint &p : listing.points)
        lines << p.line;
    EXPECT_EQ(lines, QStringList({"    0.0\t  3.000", " 4000.0\t  0.000", " 2000.0\t  2.500"}));
    // Each line carries the ID of its row. Editing and deleting go by this ID, since neither the
    // text nor the speed has to be unique.
    EXPECT_EQ(listing.points.front().pointId, PointIdOf("PeakCurves", 5, 0));
    // The code comes back with its padding, five letters and five blanks. The later rows are in
    // RPM and N-m, but one pair of units stands for the whole list, so mixed units can't be seen
    // in it.
    EXPECT_EQ(listing.speedUnits, "rev/s     "); // the first row's units
    EXPECT_EQ(listing.torqueUnits, "oz-in     ");
    EXPECT_EQ(At(peak, "SystemID"), "6"); // left on the next system's first row
    // A system without points gives an empty list and empty units rather than an error.
    EXPECT_TRUE(ListCurve(peak, 99, kServoLines).points.empty());
    EXPECT_TRUE(ListCurve(peak, 99, kServoLines).speedUnits.isEmpty());
}

TEST_F(StoredCurves, AnAddedPointGoesLastInTheUnitsGivenAsTenCharacterCodes)
{
    StorePoint("ContinuousCurves", 5, 0, 3);
    // One unit is passed short and the other already padded, and both must be stored in the same
    // ten-character form. The returned number is the PointID of the new row.
    const std::int32_t id = AddPoint(SharedTable(Curve::Continuous), 5, {1500, 2.75f, "rev/s", "oz-in     "});
    EXPECT_EQ(StoredPoints("ContinuousCurves", 5), QStringList({"0 RPM/3 N-m", "1500 rev/s/2.75 oz-in"}));
    // The bar marks the end of the text, so the blanks before it show in the comparison and can't
    // be lost to trimming.
    EXPECT_EQ(
        Column("SELECT sngSpeedUnits || '|' AS u FROM ContinuousCurves WHERE PointID = " + QString::number(id), "u"),
        QStringList{"rev/s     |"});
}

TEST_F(StoredCurves, InsertingMovesTheFollowingPointsWithTheirOwnUnits)
{
    // A, B, C with B and C stored in other units than A.
    StorePoint("PeakCurves", 5, 0, 3);                     // A
    StorePoint("PeakCurves", 7, 0, 1);                     // another system between them
    StorePoint("PeakCurves", 5, 1000, 40, "RPM", "oz-in"); // B
    StorePoint("PeakCurves", 5, 50, 0, "rev/s", "N-m");    // C
    dao::Recordset &peak = SharedTable(Curve::Peak);
    // The ID is looked up by speed, so this has to happen before the edit, after which that row
    // holds 500.
    const std::int32_t b = PointIdOf("PeakCurves", 5, 1000);
    {
        // The insertion must exist before the edit: it moves to B's row, and B's old values have
        // to be known before X overwrites them. Complete then shifts the rest by one row. If A, B
        // and C are rows 1, 3 and 4, row 3 ends with X, row 4 with B and a new row 5 with C.
        PointInsertion insertion(peak, b);
        ASSERT_TRUE(insertion.Found());
        // What the point edit dialog does: X into B's row, in that row's units.
        peak.Edit();
        peak.Set("sngSpeed", 500);
        peak.Set("sngTorque", 35);
        peak.Update();
        insertion.Complete();
    }
    // Each moved point takes its units along. If only the numbers moved, B would land in C's old
    // row as 1000 rev/s.
    EXPECT_EQ(StoredPoints("PeakCurves", 5),
              QStringList({"0 RPM/3 N-m", "500 RPM/35 oz-in", "1000 RPM/40 oz-in", "50 rev/s/0 N-m"}));
    const QStringList last = Column(
        "SELECT sngSpeed FROM PeakCurves WHERE PointID = (SELECT Max(PointID) FROM PeakCurves)", "sngSpeed");
    EXPECT_EQ(last, QStringList{"50"}); // the new highest PointID holds C
    EXPECT_EQ(StoredPoints("PeakCurves", 7), QStringList{"0 RPM/1 N-m"});
    // The insertion looks rows up by PointID, but the lists walk by SystemID, so the index must be
    // back once it is gone.
    EXPECT_EQ(peak.Index(), "SystemID");
}

TEST_F(StoredCurves, AnInsertThatIsNotCompletedStoresNothingNotEvenTheDialogsEdit)
{
    StorePoint("PeakCurves", 5, 0, 3);
    StorePoint("PeakCurves", 5, 1000, 2);
    dao::Recordset &peak = SharedTable(Curve::Peak);
    // The cursor is set on the first row of system 5, a different row from the one the insertion
    // moves to. That way the last check can tell whether the position was really restored.
    peak.Seek("=", {5});
    const QString before = At(peak, "PointID");
    {
        PointInsertion insertion(peak, PointIdOf("PeakCurves", 5, 1000));
        peak.Edit();
        peak.Set("sngSpeed", 500);
        // The update is already finished here, so leaving the block has to undo a written row, not
        // just drop a pending edit.
        peak.Update();
    } // a failure between the dialog and the move: rolled back
    EXPECT_EQ(StoredPoints("PeakCurves", 5), QStringList({"0 RPM/3 N-m", "1000 RPM/2 N-m"}));
    EXPECT_EQ(peak.Index(), "SystemID");
    EXPECT_EQ(At(peak, "PointID"), before);
    // An unknown ID does not throw. Found has to be asked before editing, as the current row is
    // then not the point that was meant.
    PointInsertion missing(peak, 9999);
    EXPECT_FALSE(missing.Found());
}

TEST_F(StoredCurves, InsertingInFrontOfTheLastPointAppendsOneRowHoldingIt)
{
    StorePoint("StepCurves", 5, 0, 1);
    StorePoint("StepCurves", 5, 900, 0.25);
    dao::Recordset &step = SharedTable(Curve::Step);
    step.SetIndex("SystemID");
    // No point follows this one, so the only move is its own: its row takes 800 and a new row at
    // the end takes 900 with 0.25.
    PointInsertion insertion(step, PointIdOf("StepCurves", 5, 900));
    step.Edit();
    step.Set("sngSpeed", 800);
    step.Set("sngTorque", 0.5);
    step.Update();
    insertion.Complete();
    EXPECT_EQ(StoredPoints("StepCurves", 5), QStringList({"0 RPM/1 N-m", "800 RPM/0.5 N-m", "900 RPM/0.25 N-m"}));
}

TEST_F(StoredCurves, AnAlternateTemperatureInsertMovesOnlyThatTemperaturesPoints)
{
    // The rows of the two temperatures alternate in the table, so moving points to the next row of
    // the system, whatever its temperature, would mix the curves.
    const QVariantMap at40{{"AltTemp", 40}}, at60{{"AltTemp", 60}};
    StorePoint("AltTempCurves", 5, 0, 3, "RPM", "N-m", at40);      // A
    StorePoint("AltTempCurves", 5, 0, 2, "RPM", "N-m", at60);      // D
    StorePoint("AltTempCurves", 5, 1000, 2.5, "RPM", "N-m", at40); // B
    StorePoint("AltTempCurves", 5, 1000, 1, "RPM", "N-m", at60);   // E
    StorePoint("AltTempCurves", 5, 3000, 0, "RPM", "N-m", at40);   // C
    dao::Recordset &alt = SharedTable(Curve::AltTemp);
    // Both temperatures have a point at 1000, so system and speed don't settle which row is meant
    // and the ID is queried with the temperature. The final true limits the move to rows of that
    // temperature: B goes to C's row, C to a new one, and D and E stay.
    PointInsertion insertion(
        alt,
        Column("SELECT PointID FROM AltTempCurves WHERE AltTemp = 40 AND sngSpeed = 1000", "PointID").value(0).toInt(),
        true);
    alt.Edit();
    alt.Set("sngSpeed", 500);
    alt.Set("sngTorque", 2.75);
    alt.Update();
    insertion.Complete();
    EXPECT_EQ(StoredPoints("AltTempCurves", 5, "AND AltTemp = 40"),
              QStringList({"0 RPM/3 N-m", "500 RPM/2.75 N-m", "1000 RPM/2.5 N-m", "3000 RPM/0 N-m"}));
    EXPECT_EQ(StoredPoints("AltTempCurves", 5, "AND AltTemp = 60"), QStringList({"0 RPM/2 N-m", "1000 RPM/1 N-m"}));

    // The list of a temperature: its points in order, the last row's units.
    StorePoint("AltTempCurves", 5, 60, 0.5, "rev/s", "oz-in", at60);
    // This listing takes a system and a temperature instead of a recordset. It reports the units
    // of the last row, rev/s and oz-in, where the listing of the other curves reports those of the
    // first.
    const Listing listing = catalog_admin::ListCurve(5, 60, kTwoDecimalLines);
    ASSERT_EQ(listing.points.size(), 3u);
    EXPECT_EQ(listing.points[2].line, "   60.0\t   0.50");
    EXPECT_EQ(listing.speedUnits.trimmed(), "rev/s");
    EXPECT_EQ(listing.torqueUnits.trimmed(), "oz-in");
    // Each temperature is named once, although 40 has four rows by now and 60 has three.
    EXPECT_EQ(catalog_admin::Temperatures(5), QStringList({"40", "60"}));
    EXPECT_TRUE(catalog_admin::Temperatures(6).isEmpty());
}

TEST_F(StoredCurves, DeletingTakesThePointAndPutsTheIndexBack)
{
    StorePoint("ContinuousCurves", 5, 0, 3);
    StorePoint("ContinuousCurves", 5, 1000, 2);
    dao::Recordset &continuous = SharedTable(Curve::Continuous);
    // The result tells whether the row existed. An unknown ID gives false and leaves the table
    // alone.
    EXPECT_TRUE(DeletePoint(continuous, PointIdOf("ContinuousCurves", 5, 0)));
    EXPECT_FALSE(DeletePoint(continuous, 9999));
    EXPECT_EQ(StoredPoints("ContinuousCurves", 5), QStringList{"1000 RPM/2 N-m"});
    // Deleting finds its row by PointID. If that index stayed current, the next list would search
    // its system number among the point IDs.
    EXPECT_EQ(continuous.Index(), "SystemID");
}

class CurveCopying : public StoredCurves {
protected:
    void SetUp() override
    {
        // Three systems share a type whose name contains an apostrophe, which would end a quoted
        // SQL text early if it were pasted in as it is. System 7 is there to be left out.
        Add("Systems", {{"SystemID", 5}, {"SystemName", "Receiver"}, {"SystemType", "G's 230V"}});
        Add("Systems", {{"SystemID", 6}, {"SystemName", "Source"}, {"SystemType", "G's 230V"}});
        Add("Systems", {{"SystemID", 7}, {"SystemName", "Another type"}, {"SystemType", "K 400V"}});
        Add("Systems", {{"SystemID", 8}, {"SystemName", "Also G"}, {"SystemType", "G's 230V"}});
    }
};

TEST_F(CurveCopying, TheCandidatesAreTheSystemsOfTheTypeByNameWhateverTheTypeHolds)
{
    QStringList names;
    for (const catalog_admin::Candidate &c : catalog_admin::Candidates("G's 230V"))
        names << QStringLiteral("%1=%2").arg(c.name).arg(c.systemId);
    // The order is by name, not by ID, so system 8 comes first. The receiver itself is among the
    // candidates, which makes copying a system onto itself possible.
    EXPECT_EQ(names, QStringList({"Also G=8", "Receiver=5", "Source=6"}));
    EXPECT_EQ(catalog_admin::SystemTypeOf(7), "K 400V");
    EXPECT_TRUE(catalog_admin::SystemTypeOf(99).isEmpty());
}

TEST_F(CurveCopying, TheSourcesPointsFollowTheReceiversOwnInTheSourcesUnits)
{
    StorePoint("ContinuousCurves", 5, 0, 9); // the receiver's own point
    StorePoint("ContinuousCurves", 6, 0, 30, "RPM", "oz-in");
    StorePoint("ContinuousCurves", 6, 3000, 10, "RPM", "oz-in");
    StorePoint("PeakCurves", 6, 0, 4, "rev/s", "N-m");
    StorePoint("AltTempCurves", 6, 0, 1, "RPM", "N-m", {{"AltTemp", 40}});
    // The result counts copied rows: two continuous points and one peak point. The alternate
    // temperature point is neither copied nor counted.
    EXPECT_EQ(catalog_admin::CopyCurves(6, 5), 3);
    // The receiver's own point stays first and the copies are added behind it, not merged by
    // speed, so there are two points at speed 0 in different units.
    EXPECT_EQ(StoredPoints("ContinuousCurves", 5), QStringList({"0 RPM/9 N-m", "0 RPM/30 oz-in", "3000 RPM/10 oz-in"}));
    EXPECT_EQ(StoredPoints("PeakCurves", 5), QStringList{"0 rev/s/4 N-m"});
    EXPECT_EQ(Count("SELECT Count(*) FROM AltTempCurves WHERE SystemID = 5"), 0);
    EXPECT_EQ(StoredPoints("ContinuousCurves", 6).size(), 2); // the source unchanged
}

TEST_F(CurveCopying, ASourceWithoutContinuousPointsStillGivesItsPeakCurve)
{
    StorePoint("PeakCurves", 6, 0, 4);
    StorePoint("PeakCurves", 6, 2000, 0);
    // The two curves are copied independently, so finding no continuous points must not end the
    // work before the peak points.
    EXPECT_EQ(catalog_admin::CopyCurves(6, 5), 2);
    EXPECT_TRUE(StoredPoints("ContinuousCurves", 5).isEmpty());
    EXPECT_EQ(StoredPoints("PeakCurves", 5), QStringList({"0 RPM/4 N-m", "2000 RPM/0 N-m"}));
}

TEST_F(CurveCopying, ASystemCopiedOntoItselfGetsEachOfItsPointsOnceMore)
{
    StorePoint("ContinuousCurves", 5, 0, 3);
    StorePoint("ContinuousCurves", 5, 1000, 2);
    StorePoint("PeakCurves", 5, 0, 6);
    // Source and receiver are the same rows here. The copy must take in only the points that were
    // there at the start; if it also met the ones it adds, it would never run out. Three points
    // give three copies.
    EXPECT_EQ(catalog_admin::CopyCurves(5, 5), 3);
    EXPECT_EQ(StoredPoints("ContinuousCurves", 5),
              QStringList({"0 RPM/3 N-m", "1000 RPM/2 N-m", "0 RPM/3 N-m", "1000 RPM/2 N-m"}));
    EXPECT_EQ(StoredPoints("PeakCurves", 5), QStringList({"0 RPM/6 N-m", "0 RPM/6 N-m"}));
}

TEST_F(CurveCopying, TheComputationNeedsTheSystemItsMotorAndItsDrive)
{
    Add("Motors", {{"lngMotorID", 11}, {"strMName", "M11"}});
    Add("Amps", {{"lngAmpID", 21}, {"strAmpName", "A21"}});
    Add("Systems", {{"SystemID", 9}, {"SystemName", "Whole"}, {"MotorID", 11}, {"AmpID", 21}});
    // The system names motor 12, but no such motor is stored: a number in the system row is not
    // enough, the record itself must exist. System 11 covers the other case, where no drive number
    // is given at all.
    Add("Systems", {{"SystemID", 10}, {"SystemName", "No motor"}, {"MotorID", 12}, {"AmpID", 21}});
    Add("Systems", {{"SystemID", 11}, {"SystemName", "No drive"}, {"MotorID", 11}});
    using catalog_admin::Missing;
    EXPECT_EQ(catalog_admin::MissingRecord(9), Missing::Nothing);
    EXPECT_EQ(catalog_admin::MissingRecord(10), Missing::Motor);
    EXPECT_EQ(catalog_admin::MissingRecord(11), Missing::Drive);
    EXPECT_EQ(catalog_admin::MissingRecord(99), Missing::System);
}

} // namespace
