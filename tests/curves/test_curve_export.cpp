// The performance-curve export window and its dialogs: opening state, product kinds, the curve sets and
// their point count, second axes, the export bitmap and its file name, and the data-set, font and system
// picking dialogs.
#include "common/texts/LanguageStrings.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "curves/state/ExportObjects.h"
#include "curves/windows/frmGraphDatasetSettings.h"
#include "curves/windows/frmGraphDatasetSystemsPick.h"
#include "curves/windows/frmGraphFontSettings.h"
#include "curves/windows/frmPerfCurveExport.h"
#include "curves/windows/frmSecondarySystemSelect.h"
#include "CurveWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using curvestest::FakeChart;

// Builds a small catalog of servo, linear, slide and step systems, opens the export window or one
// of its dialogs on it, works the controls by name and reads what reached a fake chart. A
// drawing's sets, points and properties are kept in the chart's "last" record, while Prop and
// SetProp give the values set on the chart itself. Modal dialogs and message boxes are answered by
// handlers queued beforehand, so each queue call has to come before the click that opens the box.
// Product kind, system type and system are chosen in that order, because each choice fills the
// next list.
class ExportWindow : public curvestest::CurveWindowTest {
protected:
    void SetUp() override
    {
        CurveWindowTest::SetUp();
        // The last exported system and type are kept outside the window, so without this reset a
        // test would open on the choice of the one before.
        curves::ResetExportObjects();
        auto &d = Databases();
        // The type's number serves as its display order too, so the lists show the types by rising
        // number.
        const auto type = [&](int id, const char *name, bool actuator, bool slide) {
            fixtures::AddRow(*d.dbSystems, "SystemTypes",
                             {{"SystemTypeID", id},
                              {"SystemType", name},
                              {"DisplayOrder", id},
                              {"logActuatorSystem", actuator},
                              {"logSlideSystem", slide}});
        };
        type(1, "Servo", false, false);
        type(50, "Cylinders", true, false);
        // One field holds the name in two languages, each text behind its language offset: offset
        // 0 shows "Slides A", offset 20000 shows "Schlitten A".
        type(60, "(0)Slides A(20000)Schlitten A", false, true);
        type(61, "Slides B", false, true);
        fixtures::AddRow(*d.dbSystems, "StepSystemTypes",
                         {{"SystemTypeID", 1}, {"SystemType", "(0)Step(20000)Schritt"}, {"DisplayOrder", 1}});
        fixtures::AddRow(*d.dbSystems, "Motors", {{"lngMotorID", 1}, {"strMType", "Brushless"}});
        // The motor type decides the quantity shown: a system with this linear motor is labelled
        // Thrust in N, one with a brushless motor Torque in N-m.
        fixtures::AddRow(*d.dbSystems, "Motors", {{"lngMotorID", 2}, {"strMType", "Linear"}});
        fixtures::AddSystem(10, "Servo A", 1, {{"MotorID", 1}});
        fixtures::AddSystem(11, "Servo B", 1, {{"MotorID", 1}});
        fixtures::AddSystem(12, "Linear C", 1, {{"MotorID", 2}});
        fixtures::AddSystem(13, "Servo D", 1, {{"MotorID", 1}});
        fixtures::AddSystem(14, "A B/C", 1, {{"MotorID", 1}});
        fixtures::AddSystem(60, "Slide X/1 a", 60);
        fixtures::AddRow(*d.dbSystems, "StepSystems",
                         {{"SystemID", 70}, {"SystemName", "Step 70"}, {"SystemTypeID", 1}});
        // The numbers are the point count, the speed step, the first torque and the torque lost
        // per point. Servo A's peak curve below starts at 5 and falls by 0.1, so its third point
        // is 4.8 at speed 200.
        AddCurve("ContinuousCurves", 10, 12, 100, 2, 0.05f);
        AddCurve("PeakCurves", 10, 20, 100, 5, 0.1f);
        AddCurve("PeakCurves", 11, 15, 100, 4, 0.1f);
        AddCurve("ContinuousCurves", 11, 5, 100, 1, 0);
        AddCurve("PeakCurves", 13, 3, 100, 3, 0);
        AddCurve("StepCurves", 70, 4, 100, 0.5f, 0.1f);
        // Made up front for the tests that write pictures; the test of the first export removes it
        // again.
        QDir(folder.Path()).mkdir("Curves");
    }

    std::unique_ptr<curves::frmPerfCurveExport> OpenExport()
    {
        auto window = Open<curves::frmPerfCurveExport>("frmPerfCurveExport");
        return window;
    }

    // The export window showing the servo system "Servo A".
    std::unique_ptr<curves::frmPerfCurveExport> OpenServoA()
    {
        auto window = OpenExport();
        // The kind comes first because it refills the type list, and the type refills the system
        // list; a system looked up earlier might not be listed yet.
        Kind(window.get(), 0);
        Choose(window.get(), "cmbSystemType", "Servo");
        Choose(window.get(), "cmbSystem", "Servo A");
        return window;
    }

    template <typename T>
    static T *Child(QWidget *w, const char *name)
    {
        // Gives a null pointer when no child has both this name and this type, and the callers use
        // the result unchecked, so a renamed control ends the test run with a crash.
        return w->findChild<T *>(QString::fromLatin1(name));
    }

    static void Kind(QWidget *w, int option)
    {
        // The temporary byte array lives until the end of the whole statement, so the name pointer
        // stays valid during the lookup.
        Child<QRadioButton>(w, QStringLiteral("optSystemType(%1)").arg(option).toLatin1().constData())
            ->setChecked(true);
    }

    static void Choose(QWidget *w, const char *list, const QString &text)
    {
        QComboBox *combo = Child<QComboBox>(w, list);
        // findText wants the exact text, padding blanks included, and gives -1 when it is missing,
        // which clears the selection. Choosing the entry already current changes no index and so
        // emits no change signal.
        combo->setCurrentIndex(combo->findText(text));
    }
};

TEST_F(ExportWindow, OpeningTwiceStartsTheSameWay)
{
    settings::SaveSetting("Settings", "FlipAxes", "True");
    // The second pass must start like the first even though the first ended with a system chosen,
    // which shows that the choice does not leak into the next opening.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto window = OpenExport();
        EXPECT_TRUE(Child<QRadioButton>(window.get(), "optSystemType(3)")->isChecked());
        // The option buttons count from 0 and the display types from 1, so option 3 is type 4, the
        // slides.
        EXPECT_EQ(window->TypeToDisplay(), 4);
        EXPECT_EQ(Child<QComboBox>(window.get(), "cmbSystemType")->currentText(), "Slides A");
        // The list holds the one slide of type 60, but nothing is preselected, so there is no
        // system number and nothing has been drawn.
        EXPECT_EQ(Child<QComboBox>(window.get(), "cmbSystem")->currentIndex(), -1);
        EXPECT_EQ(Child<QComboBox>(window.get(), "cmbSystem")->count(), 1);
        EXPECT_EQ(window->SystemID(), -1);
        EXPECT_EQ(charts.Last()->draws, 0);
        EXPECT_TRUE(window->Frame().SpeedX());
        EXPECT_EQ(Child<QLineEdit>(window.get(), "txtExportWidth")->text(), "2600");
        EXPECT_EQ(Child<QLineEdit>(window.get(), "txtExportHeight")->text(), "1800");
        EXPECT_EQ(charts.Last()->Prop("GraphTitleFontSize").r, 56.0);
        Choose(window.get(), "cmbSystem", "Slide X/1 a");
        window->close();
    }
}

TEST_F(ExportWindow, ProductKindsAndTheCurveTypeOptions)
{
    // Set before the window opens, because the names are picked by language when the lists are
    // filled.
    Flags().LanguageOffset = 20000;
    auto window = OpenExport();
    auto *peak = Child<QRadioButton>(window.get(), "optCurveType(0)");
    auto *continuous = Child<QRadioButton>(window.get(), "optCurveType(1)");
    Kind(window.get(), 1);
    // Step systems have a single curve, so the peak option is switched off and the choice falls to
    // continuous; going back to the servos must undo both.
    EXPECT_FALSE(peak->isEnabled());
    EXPECT_TRUE(continuous->isChecked());
    EXPECT_EQ(Child<QComboBox>(window.get(), "cmbSystemType")->currentText(), "Schritt");
    Kind(window.get(), 0);
    EXPECT_TRUE(peak->isEnabled());
    EXPECT_TRUE(peak->isChecked());
    // Systems 10 to 14 share type 1; the linear one is listed among them.
    EXPECT_EQ(Child<QComboBox>(window.get(), "cmbSystem")->count(), 5);
    // The entries are padded with blanks, hence the trim before comparing.
    EXPECT_EQ(Child<QComboBox>(window.get(), "cmbForceDisplayUnits")->currentText().trimmed(), "N-m");
}

TEST_F(ExportWindow, EveryCurveIsDrawnOverTheLargestCount)
{
    auto window = OpenExport();
    Kind(window.get(), 0);
    Choose(window.get(), "cmbSystem", "Servo A");
    FakeChart *chart = charts.Last();
    EXPECT_EQ(chart->last.numSets, 2);
    // The continuous curve has 12 points and the peak curve 20; both are drawn over 20.
    EXPECT_EQ(chart->last.numPoints, 20);
    // Index 11 is the last real point of the continuous curve, and 12 to 19 repeat it, so the line
    // ends there and does not run back to the origin.
    EXPECT_EQ(chart->last.sets[0][19], chart->last.sets[0][11]); // the 12-point curve ends on copies
    EXPECT_EQ(chart->Text("BottomTitle"), "Torque (N-m)");
    EXPECT_EQ(curves::LastExport().SystemID, 10);
    EXPECT_EQ(curves::LastExport().SystemTypeID, 1);

    // Another system for data set 5 only: set 5 is the last drawn, 3 and 4 stay empty.
    dialogs.QueueModal("frmGraphDatasetSystemsPick", [](QWidget *w) {
        auto *pick = static_cast<curves::frmGraphDatasetSystemsPick *>(w);
        EXPECT_EQ(w->findChild<QLabel *>("lblDataset3System")->text(), ""); // -1 shows no name
        pick->setDataset5SystemID(11);
        w->findChild<QPushButton *>("cmdSave")->click();
    });
    Child<QPushButton>(window.get(), "cmdOtherSystemsPick")->click();
    EXPECT_EQ(window->DatasetSystemID(5), 11);
    // The number of sets follows the highest one used, not how many have a curve: 1, 2 and 5 are
    // in use, so 5 are sent.
    EXPECT_EQ(chart->last.numSets, 5);
    // Servo B brings at most 15 points, so the count of 20 stays.
    EXPECT_EQ(chart->last.numPoints, 20);
    // The array counts from 0, so index 2 is data set 3, which has no system and sits at the
    // origin.
    EXPECT_EQ(chart->last.sets[2][0], (curvestest::ChartPoint{}));

    // Continuous only: the peak set stays empty but is listed.
    Child<QRadioButton>(window.get(), "optCurveType(1)")->setChecked(true);
    // Servo A is already current, so choosing it again would signal nothing; the detour over Servo
    // D makes it a real change that redraws.
    Choose(window.get(), "cmbSystem", "Servo D");
    Choose(window.get(), "cmbSystem", "Servo A");
    EXPECT_EQ(chart->last.numSets, 5);
    EXPECT_EQ(chart->last.sets[1][0], (curvestest::ChartPoint{}));
    EXPECT_EQ(chart->last.legends[1], "Intermittent 240-480 V");
}

// A point the catalog holds without its torque is drawn at 0, as in every curve window; no box.
TEST_F(ExportWindow, APointWithoutATorqueIsDrawnAtZero)
{
    // OFFSET 1 picks the second stored point of system 10, the one at speed 100, in both tables.
    for (const char *table : {"ContinuousCurves", "PeakCurves"})
        Databases().dbSystems->Execute(QStringLiteral("UPDATE %1 SET sngTorque = NULL WHERE rowid = (SELECT rowid "
                                                      "FROM %1 WHERE SystemID = 10 ORDER BY rowid LIMIT 1 OFFSET 1)")
                                           .arg(QLatin1String(table)));
    auto window = OpenServoA();
    const auto &drawn = charts.Last()->last;
    ASSERT_EQ(drawn.numSets, 2);
    // A chart point is (x, y), and torque runs across here: the torque is 0 while the speed of 100
    // is kept.
    EXPECT_EQ(drawn.sets[0][1], (curvestest::ChartPoint{0, 100}));
    EXPECT_EQ(drawn.sets[1][1], (curvestest::ChartPoint{0, 100}));
    // The point after it is untouched: 5 - 2 x 0.1 = 4.8.
    EXPECT_EQ(drawn.sets[1][2], (curvestest::ChartPoint{4.8f, 200}));
}

TEST_F(ExportWindow, AStepSystemAndALinearServo)
{
    auto window = OpenExport();
    Kind(window.get(), 1);
    // No type is chosen first: there is only one step type, and its systems are listed as soon as
    // the kind changes.
    Choose(window.get(), "cmbSystem", "Step 70");
    EXPECT_EQ(charts.Last()->last.numSets, 1);
    EXPECT_EQ(charts.Last()->last.numPoints, 4);
    Kind(window.get(), 0);
    Choose(window.get(), "cmbSystem", "Linear C");
    // The linear system has no curve rows at all, yet its titles and units must still switch to
    // thrust.
    EXPECT_EQ(charts.Last()->Text("BottomTitle"), "Thrust (N)");
    EXPECT_EQ(Child<QComboBox>(window.get(), "cmbForceDisplayUnits")->currentText().trimmed(), "N");
}

TEST_F(ExportWindow, SecondAxesFollowTheAxisChoice)
{
    auto window = OpenExport();
    Kind(window.get(), 0);
    // Off, then on: whatever state the box opens in, at least one of the two calls is a real
    // change, and the box ends ticked.
    Child<QCheckBox>(window.get(), "chkAltTqUnitsVisible")->setChecked(false);
    Child<QCheckBox>(window.get(), "chkAltTqUnitsVisible")->setChecked(true);
    Child<QCheckBox>(window.get(), "chkAltSpeedUnitsVisible")->setChecked(false);
    Child<QCheckBox>(window.get(), "chkAltSpeedUnitsVisible")->setChecked(true);
    Choose(window.get(), "cmbSystem", "Servo A");
    // The blanks belong to the entry's text; without them the lookup finds nothing.
    Choose(window.get(), "cmbAltForceUnits", "oz-in     ");
    Choose(window.get(), "cmbAltSpeedUnits", "rev/s     ");
    // With speed across the bottom, the second speed scale is at the top and the second torque
    // scale on the right; SetSpeedX(false) below swaps the two.
    window->Frame().SetSpeedX(true);
    FakeChart *chart = charts.Last();
    EXPECT_NE(chart->Prop("RightAxisVisible").i, 0);
    EXPECT_EQ(chart->Text("RightTitle"), "Torque");
    EXPECT_EQ(chart->Text("RightUnits"), "(oz-in)");
    // The factor from the first scale to the second: 1 N-m is 141.6119 oz-in.
    EXPECT_NEAR(chart->Prop("RightAxisConversion").r, 141.6119, 1e-3);
    EXPECT_EQ(chart->Text("TopTitle"), "Speed (rev/s)");
    window->Frame().SetSpeedX(false);
    EXPECT_EQ(chart->Text("TopTitle"), "Torque (oz-in)");
    EXPECT_EQ(chart->Text("RightTitle"), "Speed");
    EXPECT_EQ(chart->Text("RightUnits"), "(rev/s)");
}

TEST_F(ExportWindow, ExportNowAndTheFileName)
{
    auto window = OpenExport();
    Kind(window.get(), 0);
    Choose(window.get(), "cmbSystemType", "Servo");
    Choose(window.get(), "cmbSystem", "Servo A");
    // The suggested name comes from the system's name, with the blank turned into an underscore.
    EXPECT_EQ(Child<QLineEdit>(window.get(), "txtExportFilename")->text(), folder.Path() + "Curves/Servo_A.bmp");
    QWidget *chart = window->findChild<QWidget *>("cgLargeNTCurve");
    // Taken before the export, which draws at the export size; the chart in the window must come
    // out of it with the size it had.
    const QSize onScreen = chart->size();
    Child<QPushButton>(window.get(), "cmdExport")->click();
    EXPECT_TRUE(QFile::exists(folder.Path() + "Curves/Servo_A.bmp"));
    EXPECT_EQ(chart->size(), onScreen);
    EXPECT_EQ(charts.Last()->last.properties.count("imagefile"), 1u);

    // Empty size boxes take the chart's present size.
    Child<QLineEdit>(window.get(), "txtExportWidth")->clear();
    Child<QLineEdit>(window.get(), "txtExportHeight")->clear();
    // Filling empty boxes counts as success: the chart's own width and height are taken and also
    // written back into the boxes.
    EXPECT_TRUE(window->ExportSizeCollect());
    EXPECT_EQ(window->ExportWidth(), onScreen.width());
    EXPECT_EQ(Child<QLineEdit>(window.get(), "txtExportHeight")->text(), QString::number(onScreen.height()));

    // A name with a blank and a slash.
    Choose(window.get(), "cmbSystem", "A B/C");
    // The blank becomes an underscore, but the slash is dropped, as it would otherwise split the
    // name into a folder and a file.
    EXPECT_EQ(Child<QLineEdit>(window.get(), "txtExportFilename")->text(), folder.Path() + "Curves/A_BC.bmp");
}

// The first export into the program's own "Curves" folder makes the folder.
TEST_F(ExportWindow, TheFirstExportMakesTheCurvesFolder)
{
    // Removes the folder that SetUp made, so that the export has to create it.
    QDir(folder.Path() + "Curves").removeRecursively();
    auto window = OpenServoA();
    Child<QPushButton>(window.get(), "cmdExport")->click();
    EXPECT_TRUE(QFile::exists(folder.Path() + "Curves/Servo_A.bmp"));
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Letters and sides beyond 10,000 pixels are refused with a message, and nothing is written.
TEST_F(ExportWindow, ASizeBeyondTheLimitOrNotANumberIsRefused)
{
    auto window = OpenServoA();
    const QString file = folder.Path() + "Curves/Servo_A.bmp";
    const struct {
        const char *width;
        const char *height;
    } refused[] = {{"abc", "1000"},   {"1000", "12x"}, {"10001", "1000"},
                   {"1000", "40000"}, {"0", "1000"},   {"-5", "100"}};
    for (const auto &c : refused) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        Child<QLineEdit>(window.get(), "txtExportWidth")->setText(c.width);
        Child<QLineEdit>(window.get(), "txtExportHeight")->setText(c.height);
        dialogs.QueueAnswer(ui::Answer::OK);
        Child<QPushButton>(window.get(), "cmdExport")->click();
        // back() on an empty list is undefined, so the test stops here if no message came.
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_EQ(dialogs.Shown().back().text,
                  "The export width and height must each be a number of pixels from 1 to 10000.");
        EXPECT_FALSE(QFile::exists(file));
        // A refused pair changes neither side, not even the valid one: the size stays at the 2600
        // x 1800 the window opened with.
        EXPECT_EQ(window->ExportWidth(), 2600);
        EXPECT_EQ(window->ExportHeight(), 1800);
    }
    // Both limits belong to the range, so 10000 and 1 are accepted together.
    Child<QLineEdit>(window.get(), "txtExportWidth")->setText("10000");
    Child<QLineEdit>(window.get(), "txtExportHeight")->setText("1");
    EXPECT_TRUE(window->ExportSizeCollect());
    EXPECT_EQ(window->ExportWidth(), 10000);
    EXPECT_EQ(window->ExportHeight(), 1);
}

// The file holds the picture format its name gives; a name without a picture suffix gets ".bmp".
TEST_F(ExportWindow, TheFileHoldsTheFormatItsNameGives)
{
    auto window = OpenServoA();
    const struct {
        const char *name;
        const char *written;
        // The first bytes that mark each format: 0x89 and "PNG" for PNG, 0xFF 0xD8 for JPEG, "BM"
        // for a bitmap. They show that the content was converted and not merely named.
        QByteArray start;
    } cases[] = {
        {"a.png", "a.png", QByteArray("\x89PNG", 4)},
        {"a.jpg", "a.jpg", QByteArray("\xFF\xD8", 2)},
        {"a.BMP", "a.BMP", QByteArray("BM")},
        {"a.txt", "a.txt.bmp", QByteArray("BM")},
        {"a", "a.bmp", QByteArray("BM")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = folder.Path() + "Curves/" + c.name;
        Child<QLineEdit>(window.get(), "txtExportFilename")->setText(name);
        Child<QPushButton>(window.get(), "cmdExport")->click();
        const QString written = folder.Path() + "Curves/" + c.written;
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << written.toStdString();
        EXPECT_TRUE(file.readAll().startsWith(c.start));
        // The box must show the name really written, including a suffix that was added.
        EXPECT_EQ(Child<QLineEdit>(window.get(), "txtExportFilename")->text(), written);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A picture that cannot be converted to the type its name asks for (the chart's bitmap unreadable) is no refused
// write: told so, in the language shown, never as a full or read-only disk, and an earlier file of that name is kept
// as it was, which the message says only where there was one.
TEST_F(ExportWindow, APictureThatCannotBeConvertedIsToldSoAndTheEarlierFileKept)
{
    auto window = OpenServoA();
    charts.Last()->savesUnreadable = true;
    QDir().mkpath(folder.Path() + "Curves");
    const QString name = folder.Path() + "Curves/a.png";
    {
        // The inner block closes the file, so its 7 bytes are on disk before the export looks at
        // it.
        QFile earlier(name);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    }
    const QString first = folder.Path() + "Curves/first.png"; // no file of that name
    for (const QString &picture : {name, first}) {
        for (const int language : {0, 20000}) {
            SCOPED_TRACE(picture.toStdString() + " " + std::to_string(language));
            Flags().LanguageOffset = language;
            QCoreApplication::processEvents(); // the events run between two gestures
            Child<QLineEdit>(window.get(), "txtExportFilename")->setText(picture);
            dialogs.QueueAnswer(ui::Answer::OK);
            // The list of messages grows over all four passes, so only the difference shows that
            // this click gave exactly one.
            const std::size_t before = dialogs.Shown().size();
            Child<QPushButton>(window.get(), "cmdExport")->click();
            ASSERT_EQ(dialogs.Shown().size(), before + 1);
            const QString told = dialogs.Shown().back().text;
            // Cuts the sentence about the kept file out of the message: the first paragraph, then
            // what follows its last ". ". From "A. B. C", a blank line and "D" this takes "C".
            const QString kept =
                texts::LoadLanguageString(3920).section(QStringLiteral("\n\n"), 0, 0).section(QStringLiteral(". "), -1);
            // The sentence must appear for a.png, which existed before, and be absent for
            // first.png, where there was nothing to keep.
            EXPECT_EQ(told.contains(kept), picture == name) << told.toStdString();
            if (picture == name) {
                EXPECT_EQ(told,
                          texts::LoadLanguageString(3920).arg(QDir::toNativeSeparators(name), QStringLiteral("PNG")));
            }
            // Compares only the first 30 characters after the last placeholder of each other
            // message, since the filled-in name would keep the raw text from matching.
            for (const int refused : {3955, 3956, 3959, 3960, 3961})
                EXPECT_FALSE(
                    told.contains(texts::LoadLanguageString(refused).section(QStringLiteral("%1"), -1).left(30)))
                    << told.toStdString();
        }
    }
    Flags().LanguageOffset = 0;
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("earlier"));
    // A failed conversion must not leave an empty or partial file under a new name.
    EXPECT_FALSE(QFile::exists(first));
}

// The window's own chart shows the picture at the window's share of the export size; the exported
// picture gets the fonts and line widths as set, and the chart keeps them.
TEST_F(ExportWindow, ThePreviewIsDrawnAtTheWindowsScale)
{
    auto window = OpenServoA();
    FakeChart *chart = charts.Last();
    // The smaller of the two ratios, so that the whole picture fits. A chart of 650 x 360 would
    // give min(0.25, 0.2) = 0.2, and a title size of 56 would be drawn at 11.2.
    const double scale = std::min(chart->width() / 2600.0, chart->height() / 1800.0);
    // The checks below can only tell scaled from unscaled values if the window is smaller than the
    // picture.
    ASSERT_LT(scale, 1.0);
    EXPECT_NEAR(chart->last.properties["graphtitlefontsize"].r, 56 * scale, 0.01);
    EXPECT_NEAR(chart->last.properties["hashfontsize"].r, 50 * scale, 0.01);
    // Line widths are whole numbers and never drop below 1, so a thin line stays visible: 16 x 0.2
    // = 3.2 becomes 3.
    EXPECT_EQ(chart->last.properties["graphlineweight"].i, std::max(1L, std::lround(16 * scale)));
    // Prop still gives the full size: the scale applies to the drawing alone and is not stored in
    // the chart's settings, where it would add up with every redraw.
    EXPECT_EQ(chart->Prop("GraphTitleFontSize").r, 56.0);
    EXPECT_EQ(chart->Prop("GraphLineWeight").i, 16);

    Child<QPushButton>(window.get(), "cmdExport")->click();
    // The properties in force when the picture was saved, kept apart from those of the last
    // drawing, which is the window's own again.
    EXPECT_EQ(chart->savedProperties["graphtitlefontsize"].r, 56.0);
    EXPECT_EQ(chart->savedProperties["graphlineweight"].i, 16);
    EXPECT_NEAR(chart->last.properties["graphtitlefontsize"].r, 56 * scale, 0.01) << "drawn in the window again";
    EXPECT_EQ(chart->Prop("GraphTitleFontSize").r, 56.0);
}

// The second axes ticked when the window opens are drawn from its first drawing on.
TEST_F(ExportWindow, TheAxesDrawnAreTheAxesTicked)
{
    auto window = OpenServoA();
    FakeChart *chart = charts.Last();
    EXPECT_TRUE(Child<QCheckBox>(window.get(), "chkAltTqUnitsVisible")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(window.get(), "chkAltSpeedUnitsVisible")->isChecked());
    EXPECT_NE(chart->last.properties["rightaxisvisible"].i, 0);
    EXPECT_NE(chart->last.properties["topaxisvisible"].i, 0);
    // Speed across: the torque's second axis is the right one.
    window->Frame().SetSpeedX(true);
    // Unticking torque must switch off the right axis alone; the speed scale at the top stays.
    Child<QCheckBox>(window.get(), "chkAltTqUnitsVisible")->setChecked(false);
    EXPECT_EQ(chart->last.properties["rightaxisvisible"].i, 0);
    EXPECT_NE(chart->last.properties["topaxisvisible"].i, 0);
}

TEST_F(ExportWindow, TheGridWidthKeepsANumber)
{
    auto window = OpenExport();
    auto *width = Child<QLineEdit>(window.get(), "txtGridLineWidth");
    width->clear();
    QFocusEvent out(QEvent::FocusOut);
    // The event is sent straight to the box, so the test does not depend on the window really
    // having the keyboard focus.
    QCoreApplication::sendEvent(width, &out);
    // An empty box goes back to 2, and the chart gets the same number; Enter further down takes
    // over a new value without leaving the box.
    EXPECT_EQ(width->text(), "2");
    EXPECT_EQ(charts.Last()->Int("GridWeight"), 2);
    width->setText("9");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(width, &enter);
    EXPECT_EQ(charts.Last()->Int("GridWeight"), 9);
}

TEST_F(ExportWindow, TheDataSetDialog)
{
    auto window = OpenExport();
    dialogs.QueueModal("frmGraphDatasetSettings", [](QWidget *w) {
        EXPECT_EQ(w->findChild<QLineEdit *>("txtLegendText(0)")->text(), "Cont. duty 240-480 V");
        EXPECT_EQ(w->findChild<QComboBox *>("cmbColor(0)")->currentText(), "Blue");
        EXPECT_EQ(w->findChild<QComboBox *>("cmbColor(1)")->currentText(), "Black");
        EXPECT_EQ(w->findChild<QComboBox *>("cmbColor(2)")->currentText(), "Red");
        EXPECT_EQ(w->findChild<QComboBox *>("cmbSymbolType(2)")->currentText(), "None");
        w->findChild<QLineEdit *>("txtLegendText(1)")->setText("Peak 400 V");
        // The changed legend text is thrown away, and the unchanged draw count after the click
        // shows that Cancel does not even redraw.
        w->findChild<QPushButton *>("cmdCancel")->click();
    });
    const int draws = charts.Last()->draws;
    Child<QPushButton>(window.get(), "cmdDataSets")->click();
    EXPECT_EQ(charts.Last()->draws, draws);

    // Data set 4 has no colour of the list: Save writes the rows before it, says so and stays open.
    window->Frame().Chart().Let("ThisSet", std::int16_t(4));
    window->Frame().Chart().Let("ColorData", std::int32_t(12345));
    dialogs.QueueModal("frmGraphDatasetSettings", [&](QWidget *w) {
        w->findChild<QLineEdit *>("txtLegendText(1)")->setText("Peak 400 V");
        // Answers the message about data set 4, which appears during the Save click on the next
        // line.
        dialogs.QueueAnswer(ui::Answer::OK);
        w->findChild<QPushButton *>("cmdSave")->click();
        EXPECT_TRUE(w->isVisible());
        // Row 1 of the dialog is data set 2. It is already written although the Save stopped at
        // set 4: the rows are stored one by one, not all or nothing.
        EXPECT_EQ(charts.Last()->SetProp("LegendText", 2).s, "Peak 400 V");
        // Choosing a listed colour removes the obstacle, so the second Save goes through and
        // closes the dialog; the first entry stands for colour value 0, as checked at the end.
        w->findChild<QComboBox *>("cmbColor(3)")->setCurrentIndex(0);
        w->findChild<QPushButton *>("cmdSave")->click();
    });
    Child<QPushButton>(window.get(), "cmdDataSets")->click();
    EXPECT_EQ(charts.Last()->SetProp("LegendText", 2).s, "Peak 400 V");
    EXPECT_EQ(charts.Last()->SetProp("ColorData", 4).i, 0);
}

TEST_F(ExportWindow, TheFontDialog)
{
    auto window = OpenExport();
    const double titleSize = charts.Last()->Prop("GraphTitleFontSize").r;
    dialogs.QueueModal("frmGraphFontSettings", [&](QWidget *w) {
        EXPECT_EQ(w->findChild<QLineEdit *>("txtGraphTitleFontSize")->text(), "56");
        EXPECT_EQ(w->findChild<QLineEdit *>("txtAxesTitleFontSize")->text(), "38");
        EXPECT_EQ(w->findChild<QLineEdit *>("txtLegendFontSize")->text(), "44");
        EXPECT_EQ(w->findChild<QLineEdit *>("txtHashFontSize")->text(), "50");
        EXPECT_TRUE(w->findChild<QCheckBox *>("chkGraphTitleFontBold")->isChecked());
        EXPECT_FALSE(w->findChild<QCheckBox *>("chkAxesTitleFontBold")->isChecked());
        EXPECT_FALSE(w->findChild<QComboBox *>("cmbGraphTitleFont")->currentText().isEmpty());
        // A letter reaches the box and the number box guard (as the program installs it) refuses the text on
        // Enter, naming the box; the box keeps its size. Enter with a good size redraws the samples and does not
        // close.
        keyfilters::InstallNumberBoxGuard();
        auto *size = w->findChild<QLineEdit *>("txtHashFontSize");
        // Records "50" as the text to fall back on; this is what the box shows again after "50a"
        // is refused.
        keyfilters::RememberGoodText(size);
        // Puts the cursor behind the two digits, so that the typed letter gives "50a".
        size->setCursorPosition(2);
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(size, &letter);
        EXPECT_EQ(size->text(), "50a");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        dialogs.QueueAnswer(ui::Answer::OK);
        QCoreApplication::sendEvent(size, &enter);
        EXPECT_TRUE(dialogs.Shown().back().text.startsWith(keyfilters::BoxCaption(size) + QStringLiteral(": \"50a\"")));
        EXPECT_EQ(size->text(), "50");
        // The text is a valid number again, so this Enter brings no message, and none was queued
        // for it.
        QCoreApplication::sendEvent(size, &enter);
        EXPECT_TRUE(w->isVisible());
        // Taken off again before the empty size is tried, so the refusal that follows comes from
        // the dialog's own Save.
        keyfilters::RemoveNumberBoxGuard();
        // An empty size: a message, the dialog stays, the chart keeps its fonts.
        w->findChild<QLineEdit *>("txtGraphTitleFontSize")->setText("70");
        size->clear();
        dialogs.QueueAnswer(ui::Answer::OK);
        w->findChild<QPushButton *>("cmdSave")->click();
        EXPECT_TRUE(w->isVisible());
        w->findChild<QPushButton *>("cmdCancel")->click();
    });
    Child<QPushButton>(window.get(), "cmdFonts")->click();
    EXPECT_EQ(charts.Last()->Prop("GraphTitleFontSize").r, titleSize);
}

// Adds nothing to the fixture; it only lists the picker tests as a suite of their own.
class SystemPickers : public ExportWindow {};

TEST_F(SystemPickers, TheSecondaryPickerListsAFamilyAndStartsOnTheLastChoice)
{
    // Both are set before the picker is made, because it takes its starting type from the last
    // export: 61 is "Slides B", not the first slide type in the list.
    curves::ExportWindowObject().TypeToDisplay = 4;
    curves::LastExport().SystemTypeID = 61;
    curves::frmSecondarySystemSelect picker;
    picker.setTypeToDisplay(4);
    picker.setSystemID(-1);
    // Set to true beforehand, so that it turning false can only come from a Select that was
    // accepted.
    picker.setCancelFlag(true);
    EXPECT_EQ(picker.findChild<QComboBox *>("cmbSystemType")->currentText(), "Slides B");
    picker.findChild<QPushButton *>("cmdSelect")->click(); // nothing chosen yet: nothing happens
    EXPECT_TRUE(picker.CancelFlag());
    picker.setTypeToDisplay(1);
    auto *systems = picker.findChild<QComboBox *>("cmbSystem");
    picker.setSystemID(-1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it by hand. It matters when the entry picked is the one already shown, where no index
    // change is signalled.
    emit systems->activated(systems->currentIndex()); // the user picks the entry shown
    EXPECT_EQ(picker.SystemID(), systems->currentData().toInt());
    systems->setCurrentIndex(systems->findText("Servo B"));
    EXPECT_EQ(picker.SystemID(), 11);
    picker.findChild<QPushButton *>("cmdSelect")->click();
    EXPECT_FALSE(picker.CancelFlag());
    picker.setTypeToDisplay(3);
    EXPECT_EQ(picker.findChild<QComboBox *>("cmbSystemType")->currentText(), "Cylinders");
    // The cylinder type exists but has no systems, so the list is empty and the number picked
    // before, 11, must fall back to -1.
    EXPECT_EQ(picker.findChild<QComboBox *>("cmbSystem")->count(), 0);
    EXPECT_EQ(picker.SystemID(), -1);
}

TEST_F(SystemPickers, TheDataSetPickerHandsBackOnlyOnSave)
{
    curves::ExportWindowObject().TypeToDisplay = 1;
    {
        SCOPED_TRACE("Find and Select, then Save");
        curves::frmGraphDatasetSystemsPick pick;
        // -1 stands for "no system"; all four extra data sets start that way.
        for (int set = 3; set <= 6; ++set)
            pick.setDatasetSystemID(set, -1);
        dialogs.QueueModal("frmSecondarySystemSelect", [](QWidget *w) {
            // With nothing chosen this click must leave the picker open, or the lines after it
            // would have no effect.
            w->findChild<QPushButton *>("cmdSelect")->click(); // nothing picked yet: stays open
            auto *systems = w->findChild<QComboBox *>("cmbSystem");
            systems->setCurrentIndex(systems->findText("Servo A"));
            w->findChild<QPushButton *>("cmdSelect")->click();
        });
        pick.findChild<QPushButton *>("cmdDataset4SystemFind")->click();
        EXPECT_EQ(pick.Dataset4SystemID(), 10);
        EXPECT_EQ(pick.findChild<QLabel *>("lblDataset4System")->text(), "Servo A");
        // Closes the second picker without a choice; system 10 from the first must survive.
        dialogs.QueueModal("frmSecondarySystemSelect", [](QWidget *w) { w->close(); });
        pick.findChild<QPushButton *>("cmdDataset4SystemFind")->click();
        EXPECT_EQ(pick.Dataset4SystemID(), 10); // the picker's close box hands nothing back
        pick.findChild<QPushButton *>("cmdDataset4SystemClear")->click();
        EXPECT_EQ(pick.Dataset4SystemID(), -1);
    }
    {
        SCOPED_TRACE("the close box counts as Cancel");
        auto window = OpenExport();
        window->setDatasetSystemID(3, 10);
        dialogs.QueueModal("frmGraphDatasetSystemsPick", [](QWidget *w) {
            // Clears the entry inside the dialog only. The window still has 10 afterwards, because
            // the dialog works on its own copy of the numbers until Save.
            w->findChild<QPushButton *>("cmdDataset3SystemClear")->click();
            w->close();
        });
        Child<QPushButton>(window.get(), "cmdOtherSystemsPick")->click();
        EXPECT_EQ(window->DatasetSystemID(3), 10);
    }
}

} // namespace
