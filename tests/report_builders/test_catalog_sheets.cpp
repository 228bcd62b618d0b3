// The catalog specification sheets with stand-in windows over the demo catalog.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "reports/builders/CatalogSheets.h"
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/SystemRows.h"
#include "reports/engine/HeldPictures.h"
#include "reports/engine/OutputFile.h"
#include "BuilderFixture.h"
#include "FakeReportWindows.h"
#include "SectionLog.h"
#include "TeeWriter.h"

#include <QFile>
#include <QImage>

using namespace reportbuilderstest;
using reports::CurveKind;
using reports::CurveSheetKind;

class CatalogSheets : public BuilderFixture {
protected:
    static void Seek(dao::Recordset &table, const QString &index, std::int32_t key)
    {
        table.SetIndex(index);
        table.Seek(QStringLiteral("="), {key});
        // A fatal assertion leaves only this helper and not the calling test, so a row that is not
        // found is reported and the test goes on. The key is printed to show which one it was.
        ASSERT_FALSE(table.NoMatch()) << key;
    }

    // What a drive window shows: its own name for every control, the current pair as asked.
    void DriveWindow(const QString &name, bool thirtyMinutes)
    {
        RecordContents &drive = windows.records[name];
        drive.echo = true;
        drive.texts.insert(QStringLiteral("lblI30Min"), QStringLiteral("30 min. duty (S2) current:"));
        drive.texts.insert(QStringLiteral("lblDC"), QStringLiteral("Amplifier cont. current:"));
        // Adds to `hidden` and never takes away, so once a window was set up without the 30 minute
        // current, a later call with true would not bring it back. The loop in the servo drive
        // test therefore runs true first.
        if (!thirtyMinutes)
            drive.hidden << QStringLiteral("txtI30Min");
    }

    // The reference points into the document and ends with the next clear or added section. Tests
    // that need a section for longer copy it.
    const reports::ReportSection &OnlySection()
    {
        EXPECT_EQ(document.sections.size(), 1u);
        return document.sections.front();
    }

    // The number of named values a section holds.
    static int NamedValues(const reports::ReportSection &section)
    {
        // Counts the slots that are not empty, so a slot holding a single space counts as filled.
        int count = 0;
        for (int i = 0; i < reports::Formulas::Count; ++i)
            count += section.formulas.At(i).isEmpty() ? 0 : 1;
        return count;
    }

    FakeReportWindows windows;
    SectionLog document;
};

// Runs the same sheet twice over one amplifier. Only the visibility of txtI30Min changes, so the
// caption and the value in slots 9 and 10 must switch together.
TEST_F(CatalogSheets, ServoDriveSheetTakesTheCurrentPairTheWindowShows)
{
    Seek(*Databases().tblAmps, QStringLiteral("AmpID"), 2);
    for (bool thirtyMinutes : {true, false}) {
        // The document collects sections over several prints, so it is emptied before each round
        // for OnlySection to hold.
        document.sections.clear();
        DriveWindow(QStringLiteral("frmAmpSpecs"), thirtyMinutes);
        reports::AmpSpecsPrint(windows, &document);
        const reports::ReportSection &s = OnlySection();
        EXPECT_EQ(s.reportFile, "ampspecs.rpt");
        EXPECT_EQ(s.criteria, "Amps.lngAmpID = 2");
        // With echo on, a control answers with its own name, so the expected text shows which
        // control feeds which slot.
        EXPECT_EQ(s.formulas.At(0), "sngDh=txtAmpSize(0)");
        EXPECT_EQ(s.formulas.At(7), "strWAmUnits=cmbUnits(3)");
        EXPECT_EQ(s.Value(QStringLiteral("AmpHeading=")), "VD-G2 Amplifier specifications");
        EXPECT_EQ(s.formulas.At(9),
                  thirtyMinutes ? "IContCaption=30 min. duty (S2) current:" : "IContCaption=Amplifier cont. current:");
        EXPECT_EQ(s.formulas.At(10), thirtyMinutes ? "IContValue=txtI30Min" : "IContValue=txtDc");
        EXPECT_FALSE(s.showModal);
    }
    // The window was not open beforehand, so each of the two prints loads it and lets it go again.
    EXPECT_EQ(windows.log,
              QStringList({"Load frmAmpSpecs", "Unload frmAmpSpecs", "Load frmAmpSpecs", "Unload frmAmpSpecs"}));
    EXPECT_TRUE(PictureExists(reports::AmpPicture));
    EXPECT_EQ(document.finished, 0) << "a lent document is finished by its owner";
    EXPECT_TRUE(opened.Requests().isEmpty());
}

// The window is marked as open before the print. The log must stay empty, as neither a load nor an
// unload may happen, and the window must still be listed afterwards.
TEST_F(CatalogSheets, StepDriveSheetHasNoCurrentPairAndAnOpenWindowStaysOpen)
{
    Seek(*Databases().tblStepAmps, QStringLiteral("AmpID"), 1);
    DriveWindow(QStringLiteral("frmStepAmpSpecs"), false);
    windows.loaded << QStringLiteral("frmStepAmpSpecs");
    reports::StepAmpSpecsPrint(windows, &document);
    const reports::ReportSection &s = OnlySection();
    EXPECT_EQ(s.reportFile, "stepampspecs.rpt");
    EXPECT_EQ(s.criteria, "StepAmps.lngAmpID = 1");
    EXPECT_FALSE(s.Has(QStringLiteral("IContCaption=")));
    EXPECT_FALSE(s.Has(QStringLiteral("IContValue=")));
    EXPECT_TRUE(s.showModal);
    EXPECT_TRUE(windows.log.isEmpty());
    EXPECT_TRUE(windows.loaded.contains(QStringLiteral("frmStepAmpSpecs")));
}

// Called without a document, the print function makes its own, writes it and opens it. The second
// half repeats the print while the check for a file held open says yes: one notice appears and the
// count of opened documents stays at 1.
TEST_F(CatalogSheets, ASheetAloneIsWrittenAndOpenedUnlessTheOldOneIsHeldOpen)
{
    Seek(*Databases().tblAmps, QStringLiteral("AmpID"), 1);
    DriveWindow(QStringLiteral("frmAmpSpecs"), true);
    reports::AmpSpecsPrint(windows);
    EXPECT_TRUE(QFile::exists(folder.File(reports::CatalogDocumentName)));
    EXPECT_EQ(opened.Requests().size(), 1);

    // Taken away so that the last check can only pass on a picture made by the second print, not
    // on the file of the first.
    QFile::remove(folder.File(reports::AmpPicture));
    reports::ScopedHeldOpenCheck held([](const QString &) { return true; });
    // Queued before the print because the notice is shown, and has to be answered, inside the
    // call.
    dialogs.QueueAnswer(ui::Answer::OK);
    reports::AmpSpecsPrint(windows);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.contains(QStringLiteral("Catalog_Specs.PDF")));
    EXPECT_EQ(opened.Requests().size(), 1) << "nothing new shown";
    EXPECT_TRUE(PictureExists(reports::AmpPicture)) << "the picture is written before the test";
}

TEST(CurveSheetKind, FirstRuleThatHoldsWins)
{
    struct Case {
        const char *type;
        const char *motorType;
        bool actuator, slide, rodless;
        CurveSheetKind kind;
    };
    // The rows are chosen where two rules could apply, so their order shows. "J Series QTV" on a
    // Linear motor gives PowerSpeed, although Linear alone gives SpeedForce in the fourth row.
    // "Direct QTV" gives SpeedForce even with the actuator flag set. "J Serie" and the lower case
    // "qtv" and "linear" match nothing and fall to SpeedTorque, as do empty texts, so spelling and
    // case count.
    const Case cases[] = {
        {"J Series QTV", "Linear", false, false, false, CurveSheetKind::PowerSpeed},
        {"J Serie", "Brushless", false, false, false, CurveSheetKind::SpeedTorque},
        {"Direct QTV", "Brushless", true, false, false, CurveSheetKind::SpeedForce},
        {"LC iron-core linear motors", "Linear", false, false, false, CurveSheetKind::SpeedForce},
        {"Linear qtv", "linear", false, false, false, CurveSheetKind::SpeedTorque},
        {"Cylinders", "Brushless", true, false, false, CurveSheetKind::Actuator},
        {"Tables", "Brushless", false, true, false, CurveSheetKind::Actuator},
        {"Positioners", "Brushless", false, false, true, CurveSheetKind::Actuator},
        {"", "", false, false, false, CurveSheetKind::SpeedTorque},
    };
    for (const Case &c : cases)
        EXPECT_EQ(reports::CurveSheetKindOf(QString::fromLatin1(c.type), QString::fromLatin1(c.motorType), c.actuator,
                                            c.slide, c.rodless),
                  c.kind)
            << c.type;
}

// An open servo window may show a curve the user has set up, so the sheet takes it as it stands:
// no "Load", "Draw" or "Unload" entry is allowed, only the save and the reading back of the
// picture.
TEST_F(CatalogSheets, CurveSheetSavesAnOpenServoWindowAsShownAndLeavesItOutOfReportMode)
{
    windows.loaded << QStringLiteral("frmLargeNTCurve");
    reports::NTSpecsPrint(windows, kServoSystem, &document);
    const reports::ReportSection &s = OnlySection();
    EXPECT_EQ(s.reportFile, "ntspecs.rpt");
    EXPECT_EQ(s.criteria, QStringLiteral("SystemID=%1").arg(kServoSystem));
    EXPECT_EQ(NamedValues(s), 0);
    EXPECT_EQ(windows.log, QStringList({"Save frmLargeNTCurve", "Read picture"})) << "not drawn again";
    EXPECT_EQ(windows.curveSystems[CurveKind::Servo], kServoSystem);
    EXPECT_FALSE(windows.ReportMode(CurveKind::Servo));
    // An unset optional does not equal false, so these two checks also prove that the builder set
    // the flags itself. The report mode check above cannot tell an unset flag from a false one.
    EXPECT_EQ(windows.curveFlags[CurveKind::Servo].showPeakPoints, false);
    EXPECT_EQ(windows.curveFlags[CurveKind::Servo].peaksFromMechanism, false);
}

// Covers the sheets that need no curve window. The first half changes the system's type text to
// one of the power-speed kind; the second breaks the link to its type, and then asks for a system
// that does not exist. Neither of the last two may print a section or show a message.
TEST_F(CatalogSheets, CurveSheetOfAPowerSpeedSystemTouchesNoWindowAndOneWithoutItsTypePrintsNothing)
{
    CatalogSet(QStringLiteral("Systems"), QStringLiteral("SystemID"), kServoSystem,
               {{"SystemType", QStringLiteral("J Series QTV drives")}});
    // A real file is put where the curve picture belongs, to show that an earlier picture cannot
    // slip into a sheet that draws none.
    QFile old(folder.File(reports::CurvePicture));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
    old.close();
    reports::NTSpecsPrint(windows, kServoSystem, &document);
    EXPECT_EQ(document.sections.size(), 1u);
    EXPECT_TRUE(windows.log.isEmpty());
    EXPECT_FALSE(old.exists()) << "the old picture gives way to a blank one";
    // The blank picture is held in memory, which is why the file is expected to be gone and the
    // picture is looked up here instead.
    const QImage *blank = reports::HeldPicture(reports::PicturePath(reports::CurvePicture));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->pixel(0, 0), qRgb(255, 255, 255));

    document.sections.clear();
    CatalogSet(QStringLiteral("Systems"), QStringLiteral("SystemID"), kServoSystem, {{"SystemTypeID", 9999}});
    reports::NTSpecsPrint(windows, kServoSystem, &document);
    EXPECT_TRUE(document.sections.empty());
    reports::NTSpecsPrint(windows, 99999, &document); // a system gone from the catalog
    EXPECT_TRUE(document.sections.empty());
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A window loaded for the sheet is gone before its picture is read back: its drawing buffer and the picture are
// never in memory together.
TEST_F(CatalogSheets, StepCurveSheetAlwaysDrawsAgainAndReadsThePictureOnceALoadedWindowIsGone)
{
    // A picture with a known size and colour lets the end of the loop compare the held picture
    // with the one the window showed, pixel for pixel.
    windows.chartPicture = QImage(4, 3, QImage::Format_RGB32);
    windows.chartPicture.fill(qRgb(10, 20, 30));
    // The closed case comes first: its window is unloaded at the end of the print, so `loaded` is
    // empty again when the second round marks the window as open.
    for (bool open : {false, true}) {
        windows.log.clear();
        if (open)
            windows.loaded << QStringLiteral("frmStepLargeNTCurve");
        reports::StepNTSpecsPrint(windows, 2001, &document);
        // Unlike the servo sheet, this one expects "Draw" for an open window too. In the closed
        // case "Unload" stands before "Read picture", which fails if the builder keeps the window
        // object alive until it reads the picture.
        const QStringList expected =
            open ? QStringList{"Draw frmStepLargeNTCurve", "Save frmStepLargeNTCurve", "Read picture"}
                 : QStringList{"Load frmStepLargeNTCurve", "Draw frmStepLargeNTCurve", "Save frmStepLargeNTCurve",
                               "Unload frmStepLargeNTCurve", "Read picture"};
        EXPECT_EQ(windows.log, expected);
        EXPECT_EQ(windows.curveSystems[CurveKind::Step], 2001);
        EXPECT_FALSE(windows.ReportMode(CurveKind::Step));
        const QImage *held = reports::HeldPicture(reports::PicturePath(reports::CurvePicture));
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(*held, windows.chartPicture);
    }
    // The document is not cleared between the two rounds, so back() is the sheet of the second
    // one.
    EXPECT_EQ(document.sections.back().reportFile, "stepntspecs.rpt");
    EXPECT_EQ(document.sections.back().criteria, "SystemID=2001");
}

// Goes through the motor types and checks which template and window each one gets. "Linear" alone
// uses the linear motor window and has 49 named values; the others have 75. Lower case "linear"
// and a type without a value both fall back to the ordinary motor sheet.
TEST_F(CatalogSheets, MotorSheetTemplateAndLayoutFollowTheMotorType)
{
    struct Case {
        QVariant type;
        const char *reportFile;
        const char *window;
        int names;
    };
    const Case cases[] = {
        {QStringLiteral("Spindle"), "spnspecs.rpt", "frmMotorSpecs", 75},
        {QStringLiteral("Linear"), "linspecs.rpt", "frmLinearMotorSpecs", 49},
        {QStringLiteral("Gearmotor"), "gearmotr.rpt", "frmMotorSpecs", 75},
        {QStringLiteral("linear"), "mtrspecs.rpt", "frmMotorSpecs", 75},
        {QVariant(), "mtrspecs.rpt", "frmMotorSpecs", 75},
    };
    for (const char *name : {"frmMotorSpecs", "frmLinearMotorSpecs", "frmMotorDimensions"})
        windows.records[QString::fromLatin1(name)].echo = true;
    Seek(*Databases().tblSystems, QStringLiteral("Primary"), kServoSystem);
    for (const Case &c : cases) {
        CatalogSet(QStringLiteral("Motors"), QStringLiteral("lngMotorID"), 6, {{"strMType", c.type}});
        // Sought after the update, so that the sheet starts from the row with the type just
        // written.
        Seek(*Databases().tblMotors, QStringLiteral("MotorID"), 6);
        document.sections.clear();
        windows.log.clear();
        reports::MotorSpecsPrint(windows, reports::MotorSheetOptions{}, &document);
        const reports::ReportSection &s = OnlySection();
        EXPECT_EQ(s.reportFile, c.reportFile);
        EXPECT_EQ(s.criteria, "Motors.lngMotorID = 6");
        EXPECT_EQ(NamedValues(s), c.names) << c.reportFile;
        EXPECT_EQ(s.formulas.At(0), "sngNMax=txtValue(0)");
        EXPECT_EQ(s.Value(QStringLiteral("PerfHeading=")), "VX-08-1-H / VD-G2 230 V Performance");
        // Only the exact type Gearmotor changes the wording of this heading; a linear or spindle
        // motor is still headed "Motor specifications".
        EXPECT_EQ(s.Value(QStringLiteral("MotorHeading=")), c.type == QVariant(QStringLiteral("Gearmotor"))
                                                                ? "VX-08-1-H Gearmotor specifications"
                                                                : "VX-08-1-H Motor specifications");
        EXPECT_TRUE(windows.log.contains(QStringLiteral("Load ") + QString::fromLatin1(c.window)));
        EXPECT_TRUE(windows.loaded.isEmpty()) << "every window the sheet loaded is unloaded";
    }
    EXPECT_TRUE(PictureExists(reports::MotorPicture));

    // The linear motor window names its own system (none: a heading without a name), never tblSystems' row.
    CatalogSet(QStringLiteral("Motors"), QStringLiteral("lngMotorID"), 6, {{"strMType", QStringLiteral("Linear")}});
    // The name comes from the options here, although tblSystems still stands on the servo system.
    // With an empty name the heading must be "Performance" alone, without a space in front.
    for (const QString &system : {QStringLiteral("LC-050-2 / VD-G2"), QString()}) {
        document.sections.clear();
        reports::MotorSheetOptions options;
        options.performanceSystem = system;
        reports::MotorSpecsPrint(windows, options, &document);
        EXPECT_EQ(OnlySection().Value(QStringLiteral("PerfHeading=")),
                  system.isEmpty() ? QStringLiteral("Performance") : system + QStringLiteral(" Performance"));
    }
}

// In German the sheets' own headings stay English; only a motor's "Motor specifications" (a numbered text)
// follows the language. The names in them are as the catalog holds them.
TEST_F(CatalogSheets, HeadingsAreEnglishInGermanExceptTheMotorSpecifications)
{
    // The offset is program-wide state that every later text lookup sees, so it is set back to 0
    // at the end of the test.
    Flags().LanguageOffset = 20000;
    for (const char *name :
         {"frmMotorSpecs", "frmMotorDimensions", "frmActuatorSpecs", "frmActuatorDimensions", "frmSlideSpecs",
          "frmSlideDimensions", "frmRodlessActuatorSpecs", "frmRodlessActuatorDimensions"})
        windows.records[QString::fromLatin1(name)].echo = true;
    Seek(*Databases().tblSystems, QStringLiteral("Primary"), kServoSystem);
    CatalogSet(QStringLiteral("Motors"), QStringLiteral("lngMotorID"), 6, {{"strMType", QStringLiteral("Gearmotor")}});
    Seek(*Databases().tblMotors, QStringLiteral("MotorID"), 6);
    reports::MotorSpecsPrint(windows, reports::MotorSheetOptions{}, &document);
    // Copied, not referenced, because the document is cleared before the next print and a
    // reference would be left dangling.
    const reports::ReportSection gearmotor = OnlySection();
    EXPECT_EQ(gearmotor.Value(QStringLiteral("PerfHeading=")), "VX-08-1-H / VD-G2 230 V Performance");
    EXPECT_EQ(gearmotor.Value(QStringLiteral("MotorHeading=")), "VX-08-1-H Gearmotor specifications");
    document.sections.clear();
    // The same motor is printed again with another type. The gearmotor heading stayed English
    // above, while this one must come out as "Motor Spezifikationen".
    CatalogSet(QStringLiteral("Motors"), QStringLiteral("lngMotorID"), 6,
               {{"strMType", QStringLiteral("Brushless Servo")}});
    Seek(*Databases().tblMotors, QStringLiteral("MotorID"), 6);
    reports::MotorSpecsPrint(windows, reports::MotorSheetOptions{}, &document);
    const reports::ReportSection motor = OnlySection();
    EXPECT_EQ(motor.Value(QStringLiteral("PerfHeading=")), "VX-08-1-H / VD-G2 230 V Performance");
    EXPECT_EQ(motor.Value(QStringLiteral("MotorHeading=")), "VX-08-1-H Motor Spezifikationen");

    // The three positioner print functions share one signature, so a table of function pointers
    // can run them through the same checks.
    const struct {
        void (*print)(reports::ReportWindows &, std::int32_t, reports::ReportDocument *);
        std::int32_t product;
        const char *specs;
        const char *heading;
    } positioners[] = {
        {reports::ActuatorSpecsPrint, 3, "frmActuatorSpecs", "EC-B-BS05 Electric Cylinder Specifications"},
        {reports::PrecisionTableSpecsPrint, 7, "frmSlideSpecs", "PT-P100-S05 Precision Table Specifications"},
        {reports::RodlessActuatorSpecsPrint, 7, "frmRodlessActuatorSpecs",
         "PT-P100-S05 Rodless Positioner Specifications"},
    };
    Seek(*Databases().tblActuators, QStringLiteral("lngActuatorID"), 3);
    Seek(*Databases().tblSlides, QStringLiteral("lngSlideID"), 7);
    for (const auto &c : positioners) {
        document.sections.clear();
        // The model number is the first word of the expected heading, for example "EC-B-BS05".
        // Without this entry echo would answer "txtModelNumber" and the heading would start with
        // that.
        windows.records[QString::fromLatin1(c.specs)].texts.insert(QStringLiteral("txtModelNumber"),
                                                                   QString::fromUtf8(c.heading).section(' ', 0, 0));
        c.print(windows, c.product, &document);
        EXPECT_EQ(OnlySection().formulas.At(0), QStringLiteral("ActuatorHeading=") + QString::fromUtf8(c.heading));
    }
    Flags().LanguageOffset = 0;
}

// Sets up one motor for which many lines do not apply and checks that each is emptied, while the
// lines that do apply keep their values. The expected blanks come in two forms, a single space and
// an empty text, and the two lists below keep them apart.
TEST_F(CatalogSheets, MotorSheetBlanksWhatTheMotorOrItsWindowsDoNotShow)
{
    // Zeros in the six 6Step columns are what must turn the 6Step lines blank, including their
    // heading and units.
    CatalogSet(QStringLiteral("Motors"), QStringLiteral("lngMotorID"), 6,
               {{"strMType", QStringLiteral("Brushless Servo")},
                {"sngKb6Step", 0},
                {"sngKt6Step", 0},
                {"sngIp6Step", 0},
                {"sngIc6Step", 0},
                {"sngTp6Step", 0},
                {"sngTc6Step", 0}});
    Seek(*Databases().tblMotors, QStringLiteral("MotorID"), 6);
    Seek(*Databases().tblSystems, QStringLiteral("Primary"), kServoSystem);
    RecordContents &specs = windows.records[QStringLiteral("frmMotorSpecs")];
    specs.echo = true;
    // Both encoder properties are true, yet the sheet is expected to name only the sine encoder,
    // so that one takes precedence. With DeratingsActive off, the derating lines checked below
    // must be blank.
    specs.properties = {
        {"SinEncSelected", true}, {"IncEncSelected", true}, {"DeratingsActive", false}, {"AltTempPresent", false}};
    RecordContents &dimensions = windows.records[QStringLiteral("frmMotorDimensions")];
    dimensions.echo = true;
    // Hiding the two labels must blank more than the captions: the values and units of the DIs and
    // Les lines go with them.
    dimensions.hidden = {QStringLiteral("lblShaftDia"), QStringLiteral("lblShaftLength")};

    // The options choose which optional rows appear. The shaft seal rows are off and expected
    // blank, while the brake rows are on, so the brake torque caption and value must still be
    // filled.
    reports::MotorSpecsPrint(windows, {.shaftSealRows = false, .brakeRows = true}, &document);
    const reports::ReportSection &s = OnlySection();
    for (const char *name :
         {"sngTc6Step=", "strKb6StepUnits=", "6StepHeading=", "6StepAmps=", "sngIp6Step=", "LesCaption=", "sngLes=",
          "LesUnits=", "ShaftSealFrictionCaption=", "BrakeDerating=", "BrakeEncoderDeratingUnits="})
        EXPECT_EQ(s.Value(QString::fromLatin1(name)), " ") << name;
    for (const char *name : {"DIsCaption=", "sngDIs=", "DIsUnits=", "BrakeSelected=", "ShaftSealSelected=",
                             "sngTcAltTempCaption=", "strTcAltTempUnits="})
        EXPECT_EQ(s.Value(QString::fromLatin1(name)), "") << name;
    EXPECT_EQ(s.Value(QStringLiteral("BrakeTorqueCaption=")), "Brake torque:");
    EXPECT_EQ(s.Value(QStringLiteral("BrakeTorqueValue=")), "txtValue(19)");
    EXPECT_EQ(s.Value(QStringLiteral("FeedbackSelected=")), "Feedback device: Sine Encoder");
    EXPECT_EQ(s.Value(QStringLiteral("OptionsCaption=")), "Above values reflect the following option selections.");
    // For this motor the weight is read from the dimension window; the step motor sheet takes it
    // from its motor window instead.
    EXPECT_EQ(s.Value(QStringLiteral("sngMWeight=")), "txtMotorSizes(4)");
    // The motor window was not open: the dimension window computes its totals without options.
    for (const char *option : {"BrakeSelected", "SinEncSelected", "ShaftSealSelected"})
        EXPECT_EQ(dimensions.properties.value(QString::fromLatin1(option)), QVariant(false)) << option;
}

// Echoed control names show which of the two windows each value comes from: txtValue entries
// belong to the motor window and txtMotorSizes entries to the dimension window.
TEST_F(CatalogSheets, StepMotorSheetTakesItsThirtyEightValuesFromBothWindows)
{
    Seek(*Databases().tblStepMotors, QStringLiteral("MotorID"), 2);
    for (const char *name : {"frmStepMotorSpecs", "frmStepMotorDimensions"})
        windows.records[QString::fromLatin1(name)].echo = true;
    reports::StepMotorSpecsPrint(windows, &document);
    const reports::ReportSection &s = OnlySection();
    EXPECT_EQ(s.reportFile, "stepmtrspecs.rpt");
    EXPECT_EQ(s.criteria, "StepMotors.lngMotorID = 2");
    // The 38 values fill slots 0 to 37 without a gap, so an added or dropped value also shifts the
    // slots checked below.
    EXPECT_EQ(NamedValues(s), 38);
    EXPECT_EQ(s.formulas.At(18), "sngMWeight=txtValue(2)") << "the weight is the motor window's";
    EXPECT_EQ(s.formulas.At(23), "MotorHeading=SM17-2 Motor specifications");
    EXPECT_EQ(s.formulas.At(28), "sngLem=txtMotorSizes(1)");
    EXPECT_EQ(s.formulas.At(31), "sngDIs=txtMotorSizes(2)");
    EXPECT_EQ(s.formulas.At(37), "MWeightUnits=cmbUnits(4)");
    // The dimension window is loaded, and its picture saved, before the motor window.
    EXPECT_EQ(windows.log, QStringList({"Load frmStepMotorDimensions", "Load frmStepMotorSpecs",
                                        "Unload frmStepMotorSpecs", "Unload frmStepMotorDimensions"}));
    EXPECT_TRUE(PictureExists(reports::MotorPicture));
}

// One set of checks serves the electric cylinder, the precision table and the rodless positioner.
// They differ in windows, template, criteria and heading but must fill the same 51 slots in the
// same order, so a change to one layout has to be made for all three.
TEST_F(CatalogSheets, PositionerSheetsShareTheirNamesAndOrder)
{
    struct Case {
        void (*print)(reports::ReportWindows &, std::int32_t, reports::ReportDocument *);
        std::int32_t product;
        const char *specs;
        const char *dimensions;
        const char *reportFile;
        const char *criteria;
        const char *heading;
    };
    const Case cases[] = {
        {reports::ActuatorSpecsPrint, 3, "frmActuatorSpecs", "frmActuatorDimensions", "actuatorspecs.rpt",
         "Actuators.lngActuatorID = 3", "EC-B-BS05 Electric Cylinder Specifications"},
        {reports::PrecisionTableSpecsPrint, 7, "frmSlideSpecs", "frmSlideDimensions", "precisiontablespecs.rpt",
         "Slides.lngSlideID = 7", "PT-P100-S05 Precision Table Specifications"},
        {reports::RodlessActuatorSpecsPrint, 7, "frmRodlessActuatorSpecs", "frmRodlessActuatorDimensions",
         "rodlessactuatorspecs.rpt", "Slides.lngSlideID = 7", "PT-P100-S05 Rodless Positioner Specifications"},
    };
    // The product recordsets stand on other rows: each sheet is of the product it is given.
    Seek(*Databases().tblActuators, QStringLiteral("lngActuatorID"), 1);
    Seek(*Databases().tblSlides, QStringLiteral("lngSlideID"), 2);
    for (const Case &c : cases) {
        document.sections.clear();
        windows.log.clear();
        // This reference stays valid while later lines add the dimension window to the same map,
        // because a QMap does not move its entries when it grows. It is read again after the print
        // to see which properties the builder passed.
        RecordContents &specs = windows.records[QString::fromLatin1(c.specs)];
        specs.echo = true;
        // Gives the window the model number the heading starts with, here the text before the
        // first space of the expected heading.
        specs.texts.insert(QStringLiteral("txtModelNumber"), QString::fromLatin1(c.heading).section(' ', 0, 0));
        windows.records[QString::fromLatin1(c.dimensions)].echo = true;
        c.print(windows, c.product, &document);
        const reports::ReportSection &s = OnlySection();
        EXPECT_EQ(s.reportFile, c.reportFile);
        EXPECT_EQ(s.criteria, c.criteria);
        EXPECT_EQ(s.formulas.At(0), QStringLiteral("ActuatorHeading=") + QString::fromLatin1(c.heading));
        EXPECT_EQ(NamedValues(s), 51);
        // The slots do not follow the control numbers: control 23 sits in slot 34 and control 28
        // right after it in 35. The units of control 23 come last, in slot 50.
        EXPECT_EQ(s.formulas.At(34), "sngLoadJAdder=txtValue(23)");
        EXPECT_EQ(s.formulas.At(50), "strLoadJAdderUnits=cmbUnits(23)");
        EXPECT_EQ(s.formulas.At(35), "sng25kmLoad=txtValue(28)");
        EXPECT_EQ(s.formulas.At(26), "sngStrokeLimit=txtValue(16)") << "shown outside developer mode too";
        EXPECT_EQ(s.formulas.At(49), "strIncrementalWeightUnits=cmbUnits(4)");
        // The windows load on the product, the specification window with AddFlag off, or it would show an empty
        // new record.
        EXPECT_EQ(specs.properties.value(QStringLiteral("AddFlag")), QVariant(false));
        EXPECT_EQ(specs.properties.value(QStringLiteral("RecordID")), QVariant(c.product));
        EXPECT_EQ(windows.records[QString::fromLatin1(c.dimensions)].properties.value(QStringLiteral("RecordID")),
                  QVariant(c.product));
        EXPECT_TRUE(windows.loaded.isEmpty());
    }
    EXPECT_TRUE(PictureExists(reports::ActuatorPicture));
}

// Prints whole catalog documents through the real document path, with a writer that also records
// what is drawn. The windows answer with their control names, so the tests can look at the order
// of the sheets, their titles and their pictures without preparing each value.
class CatalogDocument : public CatalogSheets {
protected:
    CatalogDocument()
    {
        for (const char *name :
             {"frmMotorSpecs", "frmMotorDimensions", "frmAmpSpecs", "frmStepMotorSpecs", "frmStepMotorDimensions",
              "frmStepAmpSpecs", "frmActuatorSpecs", "frmActuatorDimensions"})
            windows.records[QString::fromLatin1(name)].echo = true;
        // The cylinder's heading is built from this control, so it needs the real model number for
        // the titles to match.
        windows.records[QStringLiteral("frmActuatorSpecs")].texts.insert(QStringLiteral("txtModelNumber"),
                                                                         QStringLiteral("EC-B-BS05"));
    }
    bool Print(std::int32_t systemId, bool step)
    {
        // Dropping the last writer means that, after the call, a null pointer proves no document
        // was begun and a set one belongs to this print.
        writer.reset();
        return reports::PrintFullSpecs(windows, systemId, step);
    }

    // Shared with the document, so the test can still read what was drawn after printing is over.
    std::shared_ptr<TeeWriter> writer;
    // The factory stores each new writer in `writer` as it hands it out. It is declared after that
    // member and so is destroyed before it.
    pdf::ScopedWriterFactory writers{[this] { return writer = std::make_shared<TeeWriter>(); }};
};

// Compares the printed titles of three systems. Each starts with motor and drive and ends with the
// curve; system 1003 also has a cylinder, whose sheet comes just before the curve. The step system
// goes the same way through its own sheets.
TEST_F(CatalogDocument, HoldsTheSheetsOfTheSystemsKindInOrder)
{
    struct Case {
        std::int32_t system;
        bool step;
        QStringList titles;
    };
    // Read from the language texts instead of being written out, so the test follows the wording
    // of the curve sheet's title.
    const QString curve = texts::LoadLanguageString(2702);
    const Case cases[] = {
        {kServoSystem, false, {"VX-08-1-H Motor specifications", "VD-G2 Amplifier specifications", curve}},
        {1003,
         false,
         {"VX-06-2-H Motor specifications", "VD-G2 Amplifier specifications",
          "EC-B-BS05 Electric Cylinder Specifications", curve}},
        {2001, true, {"SM17-1 Motor specifications", "SD-24 Amplifier specifications", curve}},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(Print(c.system, c.step)) << c.system;
        ASSERT_TRUE(writer);
        EXPECT_EQ(writer->Titles(), c.titles) << c.system;
        EXPECT_TRUE(writer->IsEnded());
    }
    // One document is opened for each of the three systems, not one for each sheet.
    EXPECT_EQ(opened.Requests().size(), 3);
    EXPECT_TRUE(windows.loaded.isEmpty());
}

// System 1003 is used because its document has a motor, a drive, a cylinder and a curve sheet, so
// all four kinds of picture occur. Each must be drawn under its usual path, yet be neither on disk
// nor still held in memory afterwards.
TEST_F(CatalogDocument, ThePicturesGoToTheDocumentInMemoryAndNoneIsLeft)
{
    EXPECT_TRUE(Print(1003, false));
    ASSERT_TRUE(writer);
    for (const QString &picture :
         {reports::MotorPicture, reports::AmpPicture, reports::ActuatorPicture, reports::CurvePicture}) {
        const QString path = folder.File(picture);
        EXPECT_TRUE(writer->images.contains(path)) << path.toStdString();
        EXPECT_FALSE(QFile::exists(path)) << "no bitmap written: " << path.toStdString();
        EXPECT_EQ(reports::HeldPicture(path), nullptr) << "released once its section is printed";
    }
}

// Two reasons to give up, tried in turn: the output file is held open, and the system points to a
// drive that is not in the catalog. In both the print function returns false and nothing is
// opened.
TEST_F(CatalogDocument, ADocumentHeldOpenOrADriveMissingPrintsNothing)
{
    {
        // Lives only in the inner block, so the second half runs with the usual check and fails
        // because of the drive alone.
        reports::ScopedHeldOpenCheck held([](const QString &) { return true; });
        dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_FALSE(Print(kServoSystem, false));
        EXPECT_FALSE(writer) << "no document begun";
    }
    CatalogSet(QStringLiteral("Systems"), QStringLiteral("SystemID"), kServoSystem, {{"AmpID", 999}});
    dialogs.QueueAnswer(ui::Answer::OK); // the drive finder says the drive is missing
    EXPECT_FALSE(Print(kServoSystem, false));
    EXPECT_FALSE(QFile::exists(folder.File(reports::CatalogDocumentName)));
    EXPECT_TRUE(opened.Requests().isEmpty());
}

// A motor that cannot be found is treated more mildly than a drive: after the message the document
// is still printed and the call returns true. The titles must then start with the drive, with no
// motor sheet taken from whichever row happens to be current.
TEST_F(CatalogDocument, AMissingMotorLeavesItsSheetOutInsteadOfPrintingAnother)
{
    CatalogSet(QStringLiteral("Systems"), QStringLiteral("SystemID"), kServoSystem, {{"MotorID", 999}});
    dialogs.QueueAnswer(ui::Answer::OK); // the motor finder says the motor is missing
    EXPECT_TRUE(Print(kServoSystem, false));
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->Titles(), QStringList({"VD-G2 Amplifier specifications", texts::LoadLanguageString(2702)}));
}
