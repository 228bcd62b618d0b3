/*
 * Drives two chart controls, created by Curve() and Profile(), through their members by name: Let
 * writes, Get reads and Call runs a method. Errors are compared as numbers through ErrorOf, with 0
 * expected where nothing is raised. ThisSet and ThisPoint act as cursors, so they have to be set
 * before a member that works on one set or one point. The later tests go past the members to the
 * widget itself, for saved bitmaps, mouse events and the control's lifetime.
 */
#include "ChartFixture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

using charts::AutoValue;
using charts::ChartObject;
using charts::ValueType;

namespace {

// A value that is not a string gives a marker that none of the expected titles equals, so a title
// returned as a number fails the comparison.
QString Text(const AutoValue &v) { return v.type == ValueType::Str ? v.s : QStringLiteral("<not text>"); }

} // namespace

TEST_F(ChartFixture, NewControlsStartFromTheirDefaults)
{
    ChartObject curve = Curve();
    EXPECT_EQ(curve.Get("NumSets").i, 6);
    for (const char *name : {"NumPoints", "ThisSet", "ThisPoint"})
        EXPECT_EQ(curve.Get(name).i, 1) << name;
    EXPECT_EQ(Text(curve.Get("LeftTitle")), QStringLiteral("Left"));
    EXPECT_EQ(curve.Get("GraphTitleFontSize"), AutoValue(14.0f));
    EXPECT_EQ(curve.Get("AxesTitleFontBold"), AutoValue(true));
    // Goes one past the NumSets default of 6, because the curve control has room for a set 7 and
    // its values must start cleared too.
    for (short set = 1; set <= 7; ++set) {
        curve.Let("ThisSet", set);
        EXPECT_EQ(curve.Get("ColorData"), AutoValue(std::int32_t(0))) << set;
        EXPECT_EQ(curve.Get("SymbolData"), AutoValue(std::int32_t(0))) << set;
        EXPECT_EQ(curve.Get("LegendText"), AutoValue(QString())) << set;
    }

    ChartObject profile = Profile();
    EXPECT_EQ(profile.Get("NumSets").i, 1);
    EXPECT_EQ(profile.Get("TorqueDataColor"), AutoValue(std::int32_t(255)));
    EXPECT_EQ(Text(profile.Get("ProfileLegend")), QStringLiteral("Duviri Profile"));
    EXPECT_EQ(Text(profile.Get("TorqueLegend")), QStringLiteral("Torque"));
    EXPECT_EQ(Text(profile.Get("TimeTitle")), QStringLiteral("Time"));
    EXPECT_EQ(Text(profile.Get("SpeedUnits")), QStringLiteral("m/s"));
}

// ThisSet takes any of these numbers without complaint. The range is checked when a per-set member
// is used, and the upper limit is 7 for the curve but 6 for the profile.
TEST_F(ChartFixture, PerSetMembersCheckTheSetOnGetAndLet)
{
    ChartObject curve = Curve();
    ChartObject profile = Profile();
    const struct {
        ChartObject *chart;
        short set;
        int error;
    } cases[] = {
        {&curve, 7, 0}, {&profile, 7, 9}, {&curve, 0, 9}, {&curve, 8, 9}, {&profile, 0, 9}, {&profile, 8, 9},
    };
    for (const auto &c : cases) {
        c.chart->Let("ThisSet", c.set);
        for (const char *member : {"ColorData", "SymbolData", "LegendText"}) {
            // The number 3 serves all three members, LegendText included, since a value is
            // converted to the type of its member.
            EXPECT_EQ(ErrorOf([&] { c.chart->Let(member, std::int32_t(3)); }), c.error) << member << " set " << c.set;
            EXPECT_EQ(ErrorOf([&] { c.chart->Get(member); }), c.error) << member << " set " << c.set;
        }
    }
    // The last curve case left ThisSet at 8, so set 7 has to be chosen again before its colour can
    // be read.
    curve.Let("ThisSet", std::int16_t(7));
    EXPECT_EQ(curve.Get("ColorData").i, 3);
    // Set 6 is the profile's highest and sits next to the refused 7. A Let that moved the set back
    // into range instead of failing would have left the 3 here.
    profile.Let("ThisSet", std::int16_t(6));
    EXPECT_EQ(profile.Get("ColorData").i, 0); // the failed lets changed nothing
}

TEST_F(ChartFixture, PointEntryChecksThePointButTorqueEntryDropsQuietly)
{
    ChartObject profile = Profile();
    // Points 1 and 100 are the two ends of the range, 0 and 101 the first numbers outside it. As
    // with sets, setting ThisPoint raises nothing; the data members do the check.
    const struct {
        short point;
        int error;
    } cases[] = {{100, 0}, {1, 0}, {0, 9}, {101, 9}};
    for (const auto &c : cases) {
        profile.Let("ThisPoint", c.point);
        EXPECT_EQ(ErrorOf([&] { profile.Let("XPosData", 1.0f); }), c.error) << c.point;
        EXPECT_EQ(ErrorOf([&] { profile.Let("GraphData", 1.0f); }), c.error) << c.point;
    }
    for (short point : {0, 101}) {
        profile.Let("ThisPoint", point);
        EXPECT_EQ(ErrorOf([&] { profile.Let("AltGraphData", 5.0f); }), 0);
    }
    // Still 0, so the two dropped values of 5 did not land in some other point.
    EXPECT_EQ(profile.Call("AltDataMax"), AutoValue(0.0f));
    // The same 5 at the last valid point does show up, which proves that the 0 above is not just a
    // maximum that overlooks this data.
    profile.Let("ThisPoint", std::int16_t(100));
    profile.Let("AltGraphData", 5.0f);
    EXPECT_EQ(profile.Call("AltDataMax"), AutoValue(5.0f));
}

TEST_F(ChartFixture, IdentifiersMeanTheMembersOfEachControl)
{
    ChartObject curve = Curve();
    ChartObject profile = Profile();
    // One number can mean different members: 0x68030041 is a legend position in the curve and
    // torque data in the profile, so an identifier is only good for the control it came from. The
    // last two cases show that names are found whatever their case.
    const struct {
        ChartObject *chart;
        std::int32_t id;
        const char *name;
    } cases[] = {
        {&curve, 0x68030041, "LegendLine3Top"}, {&profile, 0x68030041, "AltGraphData"},
        {&curve, 0x60030048, "GraphSave"},      {&profile, 0x60030048, "RightTitleWidth"},
        {&curve, 0x68030000, "numsets"},        {&profile, 0x6003005C, "GRAPHDRAW"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.chart->IdOf(c.name), c.id) << c.name;
    EXPECT_EQ(ErrorOf([&] { curve.IdOf("AltGraphData"); }), 438);
    EXPECT_EQ(ErrorOf([&] { curve.Let("AltGraphData", 1.0f); }), 438);
    EXPECT_EQ(ErrorOf([&] { profile.GetById(0x7FFF0000); }), 438);
}

TEST_F(ChartFixture, ValuesAreConvertedToTheMembersTypes)
{
    ChartObject curve = Curve();
    // 40000 does not fit a 16-bit integer (at most 32767) and 1e300 does not fit a float, so both
    // give 6, while text that is no number gives 13. Of the three NumSets cases just "3" is
    // accepted, which is why 3 is read back afterwards.
    const struct {
        const char *member;
        AutoValue value;
        int error;
    } cases[] = {
        {"NumSets", AutoValue(std::int32_t(40000)), 6},
        {"NumSets", AutoValue("abc"), 13},
        {"NumSets", AutoValue("3"), 0},
        {"GraphData", AutoValue(1e300), 6},
        {"GridVisible", AutoValue(std::int32_t(5)), 0},
        {"LeftTitle", AutoValue(2.5f), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ErrorOf([&] { curve.Let(c.member, c.value); }), c.error) << c.member;
    EXPECT_EQ(curve.Get("NumSets"), AutoValue(std::int16_t(3)));
    EXPECT_EQ(curve.Get("GridVisible"), AutoValue(true)); // any non-zero number is true
    for (const char *letOnly : {"XPosData", "GraphData"})
        EXPECT_EQ(ErrorOf([&] { curve.Get(letOnly); }), 438) << letOnly;
    EXPECT_TRUE(curve.Call("DataReset").IsEmpty());
    EXPECT_EQ(Text(curve.Call("FormatSigDigits", {1234.5f, std::int16_t(3)})), QStringLiteral("1230"));
}

// DataReset clears the data but neither the styling, the cursors nor the picture already drawn.
// The picture is saved before and after the reset without another GraphDraw in between, so equal
// images show that the reset does not repaint.
TEST_F(ChartFixture, DataResetZeroesThePointsOnly)
{
    ChartObject curve = Curve();
    curve.Let("NumSets", std::int16_t(2));
    // The values up to 1010 need wide labels on the left axis, which gives the width comparison
    // after the reset something to shrink from. NumPoints also becomes 2 here.
    FillPoints(curve, 1, {{0, 0}, {10, 1010}});
    curve.Let("ThisSet", std::int16_t(2));
    curve.Let("ColorData", std::int32_t(255));
    curve.Let("LegendText", "Peak");
    curve.Let("LeftTitle", "Torque");
    curve.Call("GraphDraw");
    const std::int32_t widthWithData = curve.Call("LeftHashWidth").i;
    const QString before = temp.filePath("before.bmp");
    const QString after = temp.filePath("after.bmp");
    curve.Let("ImageFile", before);
    curve.Call("GraphSave");

    curve.Call("DataReset");
    EXPECT_LT(curve.Call("LeftHashWidth").i, widthWithData); // only "0" is left to label
    EXPECT_EQ(curve.Get("NumSets").i, 2);
    EXPECT_EQ(curve.Get("NumPoints").i, 2);
    EXPECT_EQ(curve.Get("ThisSet").i, 2);
    EXPECT_EQ(curve.Get("ColorData").i, 255);
    EXPECT_EQ(Text(curve.Get("LegendText")), QStringLiteral("Peak"));
    EXPECT_EQ(Text(curve.Get("LeftTitle")), QStringLiteral("Torque"));
    curve.Let("ImageFile", after);
    curve.Call("GraphSave");
    EXPECT_EQ(QImage(before), QImage(after));
}

TEST_F(ChartFixture, SavesTheControlsPictureAsABitmap)
{
    ChartObject curve = Curve();
    curve.Widget()->resize(320, 240); // the window was never shown: no resize event has run
    const QString path = temp.filePath("white.bmp");
    curve.Let("ImageFile", path);
    curve.Call("GraphSave");
    QImage saved(path, "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(320, 240));
    // QImage treats images of different formats as unequal, so the loaded bitmap is brought to the
    // format of the white one before they are compared.
    saved = saved.convertToFormat(QImage::Format_RGB32);
    QImage white(saved.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(saved, white);

    // Setting ImageFile succeeds in both cases and the error comes from GraphSave. Missing folders
    // are not created on the way but reported as 76.
    const struct {
        QString file;
        int error;
    } failures[] = {
        {QString(), 75},
        {temp.filePath("missing/folder/x.bmp"), 76},
    };
    for (const auto &f : failures) {
        curve.Let("ImageFile", f.file);
        EXPECT_EQ(ErrorOf([&] { curve.Call("GraphSave"); }), f.error) << f.file.toStdString();
    }
}

TEST_F(ChartFixture, BothLibrariesInOneProcessKeepTheirOwnState)
{
    ChartObject first = Curve();
    ChartObject second = Curve();
    ChartObject profile = Profile();
    first.Let("LeftTitle", "first");
    second.Let("LeftTitle", "second");
    profile.Let("LeftTitle", "profile");
    first.Let("ThisSet", std::int16_t(7));
    first.Let("ColorData", std::int32_t(42));
    EXPECT_EQ(Text(first.Get("LeftTitle")), QStringLiteral("first"));
    EXPECT_EQ(Text(second.Get("LeftTitle")), QStringLiteral("second"));
    EXPECT_EQ(Text(profile.Get("LeftTitle")), QStringLiteral("profile"));
    // The cursor belongs to the object: second still stands on set 1, so it has to select set 7
    // itself before its colour can be compared with the 42 stored in first.
    second.Let("ThisSet", std::int16_t(7));
    EXPECT_EQ(second.Get("ColorData").i, 0);
    // Each library keeps its own defaults although both carry the same core.
    EXPECT_EQ(first.Get("HashFontSize"), AutoValue(10.0f));
    EXPECT_EQ(profile.Get("HashFontSize"), AutoValue(8.0f));
}

TEST_F(ChartFixture, ReleasingAMouseButtonRaisesMouseUp)
{
    ChartObject curve = Curve();
    struct Seen {
        int button = 0, shift = 0;
        float x = 0, y = 0;
        int calls = 0;
    } seen;
    curve.OnMouseUp([&](std::int16_t &button, std::int16_t &shift, float &x, float &y) {
        // The new count is worked out from the old one before the whole struct is replaced, so
        // calls keeps adding up and a handler run twice would show as 2.
        seen = {button, shift, x, y, seen.calls + 1};
    });
    // The event goes to the inner drawing widget, not to the control's outer widget, and the
    // position is in the inner widget's coordinates.
    auto *surface = curve.Widget()->findChild<QWidget *>(QStringLiteral("picGraph"));
    ASSERT_NE(surface, nullptr);
    // The first button is the one released, the second the set still held down, which is none. The
    // handler should see the right button as 2 and the Shift key as 1.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(120, 45), surface->mapToGlobal(QPointF(120, 45)),
                        Qt::RightButton, Qt::NoButton, Qt::ShiftModifier);
    // sendEvent delivers before it returns, so the checks can follow without running an event
    // loop.
    QApplication::sendEvent(surface, &release);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.button, 2);
    EXPECT_EQ(seen.shift, 1);
    EXPECT_EQ(seen.x, 120);
    EXPECT_EQ(seen.y, 45);

    // A handler that fails does not take the control's event handling down with it.
    curve.OnMouseUp(
        [](std::int16_t &, std::int16_t &, float &, float &) { throw errors::AppError(5, QStringLiteral("bad")); });
    EXPECT_NO_THROW(QApplication::sendEvent(surface, &release));
}

// An unknown class and a library that cannot be found give the same 429. The unknown class is
// tried first, while AppFolder is unchanged, so that the missing libraries cannot be the cause of
// its error.
TEST_F(ChartFixture, ControlsThatCannotBeCreatedRaiseTheProgramsError)
{
    EXPECT_EQ(ErrorOf([&] { charts::CreateChartObject("Curvolux.NoSuchControl", window.get()); }), 429);
    Program().AppFolder = temp.path() + u'/'; // a program folder without the libraries
    EXPECT_EQ(ErrorOf([&] { charts::CreateChartObject("Tracelumen.Tracelumenv3", window.get()); }), 429);
}

// Destroying the window takes the control's widget with it while the ChartObject lives on. It must
// notice this and raise 91 instead of calling into a deleted control.
TEST_F(ChartFixture, AControlDeletedWithItsWindowIsNoLongerCalled)
{
    ChartObject curve = Curve();
    window.reset();
    EXPECT_FALSE(curve.IsValid());
    EXPECT_EQ(ErrorOf([&] { curve.Get("NumSets"); }), 91);
}
