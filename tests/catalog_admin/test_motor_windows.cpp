// The motor record windows through their controls: the servo motor window's layout by kind, its option
// sheet and totals, derating and alternate-temperature rows; the motor dimension window's totals and
// frame codes; the step motor window with its dimension window adding a row; the linear motor window.
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/texts/Pictures.h"
#include "catalog_lookups/MotorRow.h"
#include "catalog_admin/records/MotorDimensionFigures.h"
#include "catalog_admin/records/MotorSpecFigures.h"
#include "catalog_admin/records/MotorSpecRows.h"
#include "catalog_admin/windows/records/frmLinearMotorSpecs.h"
#include "catalog_admin/windows/records/frmMotorDimensions.h"
#include "catalog_admin/windows/records/frmMotorSpecs.h"
#include "catalog_admin/windows/records/frmStepMotorSpecs.h"
#include "CatalogAdminFixture.h"
#include "WindowDouble.h"
#include "WindowDriving.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>
#include <map>
#include <memory>

using namespace catalog_test;
using catalog_admin::CatalogEdit;

namespace {

// Leaves a box in two steps, because delivering FocusOut straight to the widget does not move the
// real focus and Qt may or may not emit editingFinished from it. Emitting the signal by hand makes
// sure its handlers run, so a handler can run twice for one call and must give the same result the
// second time. The cast is unchecked: pass a QLineEdit.
void Leave(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    emit static_cast<QLineEdit *>(box)->editingFinished();
}

// Types into a box as the user would (textEdited is the user's signal), then leaves it.
void TypeInto(QLineEdit *box, const QString &text)
{
    // setText emits textChanged but not textEdited, so a handler listening for the user's typing
    // would miss the new text without the explicit emit on the next line.
    box->setText(text);
    emit box->textEdited(text);
    Leave(box);
}

// Stores six motors, one for each case the windows tell apart, and opens the servo motor window on
// one of them. Tests rely on the identifiers running from 1 to 6 without a gap: a row added by a
// window is then expected as number 7.
class MotorTest : public CatalogTest {
protected:
    MotorTest() : CatalogTest({.units = true}) {}
    void SetUp() override
    {
        // Saves default units equal to the ones the rows are stored in, so that expected texts can
        // be read straight off the figures below: a stored length of 150 shows as "150.0" in mm.
        // Tests of other units overwrite these settings before opening a window.
        for (const char *type : {"Linear Displacement", "Mass", "Inertia", "Torque"}) {
            const QString unit = QString::fromLatin1(type) == "Linear Displacement" ? "mm"
                                 : QString::fromLatin1(type) == "Mass"              ? "kg(m)"
                                 : QString::fromLatin1(type) == "Inertia"           ? "kg-m^2"
                                                                                    : "N-m";
            // The setting holds the unit's code, not its text, so every unit saved or compared in
            // these tests goes through UnitCode.
            settings::SaveSetting("Default Units 440", type, fixtures::UnitCode(unit));
        }
        // Motor 1 keeps its own figures apart from what each option adds. Inertia is 0.001 with
        // 0.0002 for the brake and 0.00005 for the resolver; weight is 4.0 with 0.8 for the brake;
        // length is 150 with 20 for the brake and 15 for the sine encoder. Changing one of these
        // figures changes the expected totals in several tests.
        Add("Motors", {{"lngMotorID", 1},
                       {"strMName", "VX-04"},
                       {"strMType", "Brushless Servo"},
                       {"sngJm", 0.001},
                       {"sngBrakeJ", 0.0002},
                       {"sngResJ", 0.00005},
                       {"sngMWeight", 4.0},
                       {"sngBrakeWtAdd", 0.8},
                       {"logBrake", true},
                       {"logResolver", true},
                       {"logIncEnc", true},
                       {"strFBRank", "DOXXX"},
                       {"sngTc6Step", 1.5},
                       {"sngBrakeDerate100C", 0.1},
                       {"sngTcAltTemp", 2.5},
                       {"sngAltTemp", 80.5},
                       {"sngDIm", 100},
                       {"sngLem", 150},
                       {"sngBrakeLenAdd", 20},
                       {"sngSinEncLenAdd", 15},
                       {"sngDis", 19},
                       {"sngSinEncBoreAdd", 3},
                       {"strMFrameType", "B"}});
        // Motor 2 leaves out weight, brake adders, six-step torque, alternate temperature and
        // frame code, so it stands for the Null cases as well as for gearmotors.
        Add("Motors", {{"lngMotorID", 2},
                       {"strMName", "WTX-9"},
                       {"strMType", "Gearmotor"},
                       {"sngJm", 0.002},
                       {"sngEncodDerate100C", 0.2},
                       {"sngGearRatio", 10}});
        // Motors 3 and 4 have names that differ in letter case at the start, and they also differ
        // in kind, so that a name rule and a kind rule can be tested apart.
        Add("Motors", {{"lngMotorID", 3}, {"strMName", "HJU-1"}, {"strMType", "Brushless Servo"}, {"sngJm", 0.003}});
        Add("Motors", {{"lngMotorID", 4}, {"strMName", "hju-2"}, {"strMType", "DC Servo"}, {"sngJm", 0.004}});
        // A spindle with no figures at all: every numeric column the window reads from it is
        // unset.
        Add("Motors", {{"lngMotorID", 5}, {"strMName", "SP-5"}, {"strMType", "Spindle"}});
        // The only linear motor in the fixture. Just two magnet flags are set, which the linear
        // window is expected to list as "64 mm, 256 mm".
        Add("Motors", {{"lngMotorID", 6},
                       {"strMName", "LC-6"},
                       {"strMType", "Linear"},
                       {"sngNMax", 5},
                       {"logMagnet64", true},
                       {"logMagnet256", true},
                       {"strInductanceUnits", "mH"}});
        // One system on the linear motor and one on a servo motor, so the linear window can be
        // opened both for a system it fits and for one it does not.
        fixtures::AddSystem(60, "LC-6 / VD", 40, {{"MotorID", 6}});
        fixtures::AddSystem(61, "VX / VD", 1, {{"MotorID", 1}});
        // Puts a recording double in place of the dimension window that the motor window opens by
        // name, so a test can look in opened for the properties it was given. Tests that construct
        // frmMotorDimensions themselves bypass the factory and get the real window.
        dimensions = std::make_unique<ui::ScopedWindowFactory>(
            QStringLiteral("frmMotorDimensions"), [this](QWidget *parent) -> QWidget * {
                return new WindowDouble(QStringLiteral("frmMotorDimensions"), opened, parent);
            });
    }
    void TearDown() override
    {
        motor.reset();
        catalog_admin::frmMotorDimensions kept(catalog_admin::FrameFamily::Motor); // the choices outlive every window
        // Setting the choices on a window that was never loaded is enough to clear them. Left on,
        // a brake chosen in one test would add its 20 mm and 0.8 kg to the totals of the next one
        // run in the same process.
        kept.SetBrakeSelected(false);
        kept.SetSinEncSelected(false);
        kept.SetShaftSealSelected(false);
    }

    // The window takes its motor from the row tblMotors stands on, so the Seek has to come before
    // Load. When a window is already open, the new one is constructed before the assignment
    // destroys the old one; tests that want no overlap reset motor first.
    void OpenMotor(int id)
    {
        Databases().tblMotors->Seek("=", {id});
        motor = std::make_unique<catalog_admin::frmMotorSpecs>();
        motor->Load();
        motor->show();
    }
    // An index of -1 asks for a control that is not part of a numbered set, such as txtMName;
    // txtValue needs its number.
    QLineEdit *Box(const char *name, int index = -1) const { return ControlNamed<QLineEdit>(motor.get(), name, index); }
    bool Shown(const char *name, int index = -1) const
    {
        // isHidden reports only whether this control itself was hidden. A control inside a hidden
        // parent therefore still counts as shown, and the answer does not depend on the window
        // being on screen.
        return !ControlNamed<QWidget>(motor.get(), name, index)->isHidden();
    }

    // Dialogs and modal windows are answered from a queue, so a test has to queue its answer
    // before the click that raises the dialog. Shown() keeps what appeared, and an empty list
    // proves that nothing was asked.
    ui::TestDialogs dialogs;
    // Declared before the factory whose lambda refers to it, so it is destroyed after that
    // factory.
    std::vector<OpenedWindow> opened;
    std::unique_ptr<ui::ScopedWindowFactory> dimensions;
    std::unique_ptr<catalog_admin::frmMotorSpecs> motor;
};

// Opens one motor of each kind in turn, with the window destroyed in between, so that every layout
// starts from a fresh window and not from what the previous motor left behind.
TEST_F(MotorTest, TheKindDecidesLayoutCaptionsAndOptionBlock)
{
    OpenMotor(1);
    EXPECT_EQ(motor->windowTitle(), "Motor Specifications");
    EXPECT_TRUE(Shown("txtTc6Step")); // one six-step value: the column shows
    EXPECT_EQ(ControlNamed<QLabel>(motor.get(), "frmSinusoidal")->text(), "Sinusoidal Commutation");
    EXPECT_TRUE(Shown("chkBrake"));
    EXPECT_FALSE(Shown("txtGearheadType"));
    motor.reset();

    OpenMotor(2);
    EXPECT_EQ(motor->windowTitle(), "Gearmotor Specifications");
    EXPECT_EQ(ControlNamed<QLabel>(motor.get(), "Label1", 34)->text(), "Gearmotor weight:");
    EXPECT_EQ(ControlNamed<QLabel>(motor.get(), "Label1", 18)->text(), "Gearmotor inertia:");
    EXPECT_TRUE(Shown("txtGearheadType"));
    // Motor 2 stores no six-step torque, so the column that motor 1 brought up stays away here.
    EXPECT_FALSE(Shown("txtTc6Step"));
    EXPECT_FALSE(Shown("chkShaftSeal"));
    // "WTX": only the brake derating row.
    EXPECT_TRUE(motor->DeratingsActive());
    EXPECT_TRUE(Shown("txtBrakeDerate100C"));
    // Motor 2 does store an encoder derating of 0.2, yet the row stays hidden: the layout follows
    // the name, not the presence of a value.
    EXPECT_FALSE(Shown("txtEncoderDerate100C"));
    EXPECT_FALSE(motor->AltTempPresent());
    motor.reset();

    OpenMotor(3); // "HJU" hides the option block whatever the kind
    EXPECT_TRUE(motor->SuppressFilterOptions());
    EXPECT_FALSE(Shown("chkBrake"));
    EXPECT_FALSE(motor->DeratingsActive());
    motor.reset();

    OpenMotor(4); // "hju" does not, but a DC motor does
    EXPECT_TRUE(motor->SuppressFilterOptions());
    EXPECT_EQ(ControlNamed<QLabel>(motor.get(), "frmSinusoidal")->text(), "DC Commutation");
}

// The motor sheet reads the motor window's figures without the window: every caption, value and unit and
// the options as the window shows them when it loads, for each kind of motor, with and without a default unit.
TEST_F(MotorTest, TheFiguresWithoutTheWindowAreTheWindows)
{
    // Anything that is not a QLineEdit is taken to be a QLabel without a check, so a name of
    // another control type in the row tables would dereference null here.
    const auto shownText = [this](const char *name, int index) {
        QWidget *control = ControlNamed<QWidget>(motor.get(), name, index);
        if (auto *box = qobject_cast<QLineEdit *>(control))
            return box->text();
        return qobject_cast<QLabel *>(control)->text();
    };
    // The fixture's stored units, torques in oz-in, no default units, and the last again in German.
    for (const int defaults : {0, 1, 2, 3}) {
        // Set before the window opens and before the figures are built, so that both take their
        // texts in the same language.
        Flags().LanguageOffset = defaults == 3 ? 20000 : 0;
        if (defaults == 1)
            settings::SaveSetting("Default Units 440", "Torque", fixtures::UnitCode("oz-in"));
        if (defaults == 2) {
            // An empty setting means no default unit. The settings carry over from round to round:
            // round 3 saves nothing itself and so runs without defaults for these five types too,
            // which leaves the language as its only difference from round 2.
            for (const char *type : {"Torque", "Inertia", "Mass", "Rotary Speed", "Power"})
                settings::SaveSetting("Default Units 440", type, QString());
        }
        // Motor 6 is left out because linear motors are compared through a window of their own.
        for (int id = 1; id <= 5; ++id) {
            OpenMotor(id);
            // Reads the row the table still stands on after OpenMotor. The comparison holds only
            // while loading the window leaves the table on that motor.
            const catalog_admin::MotorSpecFigures figures(catalog_lookups::MotorRow::Current(*Databases().tblMotors));
            // Row tables carry a null name where a row has no caption, box or unit of that sort;
            // those entries are skipped instead of being looked up. ControlName joins name and
            // index into the key under which the figures keep their text.
            const auto same = [&](const char *name, int index) {
                if (!name)
                    return;
                EXPECT_EQ(figures.Text(catalog_admin::ControlName(name, index)), shownText(name, index))
                    << "motor " << id << " " << name << "(" << index << ") defaults " << defaults;
            };
            const auto sameRow = [&](const catalog_admin::RecordRow &row) {
                same(row.captionName, row.captionIndex);
                same(row.valueName, row.valueIndex);
                same(row.unitsName, row.unitsIndex);
            };
            for (const auto &row : catalog_admin::MotorTopRows)
                sameRow(row);
            // Electrical rows have a second column for the six-step values, with its own box and
            // unit, which the plain row comparison does not reach.
            for (const auto &row : catalog_admin::MotorElectricalRows) {
                sameRow(row.main);
                same(row.sixBox, -1);
                same(row.sixUnitsName, row.sixUnitsIndex);
            }
            // The braces make an initializer list, so both row tables must have the same type for
            // this loop to compile.
            for (const auto &rows : {catalog_admin::MotorLowerRows, catalog_admin::MotorDeratingRows})
                for (const auto &row : rows)
                    sameRow(row);
            sameRow(catalog_admin::MotorAltTempRow);
            // These controls belong to no row table and would otherwise go uncompared.
            for (const char *name : {"frmSinusoidal", "frm6Step", "txtMName"})
                same(name, -1);
            // Read by name through Qt's property system, so a choice or total added to the window
            // is compared only once its name is listed here.
            for (const char *property :
                 {"BrakeSelected", "ShaftSealSelected", "ResolverSelected", "SinEncSelected", "IncEncSelected",
                  "TFXSelected", "BissSinEncSelected", "FeedbackSelected", "DeratingsActive", "AltTempPresent",
                  "AltTemp", "TotalMotorJ", "TotalMotorWeight"})
                EXPECT_EQ(figures.Property(property), motor->property(property)) << "motor " << id << " " << property;
        }
    }
    // Failed expectations do not end the test, so the language is put back even after a mismatch
    // in the loop.
    Flags().LanguageOffset = 0;
}

// Follows one window through a chain of clicks, each building on the last: feedback on, brake on,
// then the incremental encoder in place of the resolver. Moving a step changes the totals expected
// after it.
TEST_F(MotorTest, TheOptionSheetChoosesDevicesAndShowsTheTotals)
{
    OpenMotor(1);
    auto *resolver = ControlNamed<QRadioButton>(motor.get(), "optFeedback", 0);
    // Motor 1 has both a resolver and an incremental encoder. The resolver is already chosen at
    // load, and its inertia counted, although the buttons stay disabled until the feedback box is
    // ticked.
    EXPECT_TRUE(resolver->isChecked());
    EXPECT_FALSE(resolver->isEnabled());
    EXPECT_TRUE(motor->ResolverSelected());
    EXPECT_EQ(Box("txtValue", 1)->text(), "0.00105"); // own inertia + resolver
    // The window writes the total into the box while loading, and that must not register as an
    // edit; otherwise merely opening a motor would lead to a question about saving.
    EXPECT_FALSE(HoldsEdit(*motor));
    // The stored 80.5 becomes 80, not 81: the half is not rounded up.
    EXPECT_EQ(motor->AltTemp(), 80);
    EXPECT_EQ(ControlNamed<QLabel>(motor.get(), "lblAltTemp")->text(), "Cont. Tq. (stall) @ 80\u00B0C rise:");

    ControlNamed<QCheckBox>(motor.get(), "chkFeedback")->click();
    EXPECT_TRUE(resolver->isEnabled());
    EXPECT_TRUE(ControlNamed<QRadioButton>(motor.get(), "optFeedback", 1)->isEnabled());
    // Motor 1 stores only the resolver and incremental encoder flags, so ticking feedback enables
    // the first two buttons and leaves the third disabled.
    EXPECT_FALSE(ControlNamed<QRadioButton>(motor.get(), "optFeedback", 2)->isEnabled());
    ControlNamed<QCheckBox>(motor.get(), "chkBrake")->click();
    EXPECT_TRUE(Shown("txtValue", 19)); // the brake torque row
    // The bold caption marks the derating row that applies to the current choice. With brake and
    // resolver it is the brake row; once the encoder is chosen below, it moves to the combined
    // brake and encoder row.
    EXPECT_TRUE(ControlNamed<QLabel>(motor.get(), "lblBrakeDeratingCaption")->font().bold());
    // The devices exclude each other, so choosing the encoder takes the resolver's 0.00005 out of
    // the total again: 0.001 + 0.0002 = 0.0012. The encoder adds nothing of its own. Weight
    // becomes 4.0 + 0.8 = 4.80.
    ControlNamed<QRadioButton>(motor.get(), "optFeedback", 1)->click();
    EXPECT_TRUE(motor->IncEncSelected());
    EXPECT_FALSE(resolver->isChecked());
    EXPECT_EQ(Box("txtValue", 1)->text(), "0.00120"); // own + brake, no resolver
    EXPECT_EQ(Box("txtValue", 2)->text(), "4.80");
    EXPECT_FALSE(ControlNamed<QLabel>(motor.get(), "lblBrakeDeratingCaption")->font().bold());
    EXPECT_TRUE(ControlNamed<QLabel>(motor.get(), "lblBrakeEncoderDeratingCaption")->font().bold());
    ControlNamed<QRadioButton>(motor.get(), "optFeedback", 1)->click(); // clicking the chosen device keeps it
    EXPECT_TRUE(motor->IncEncSelected());

    // The dimension window gets the choices before it loads.
    dialogs.QueueModal("frmMotorDimensions");
    // The click opens the dimension window modally, so its entry has to be in the queue already
    // when the handler runs.
    ControlNamed<QPushButton>(motor.get(), "cmdDimensions")->click();
    // Asserted, not just expected, because back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().properties.value("BrakeSelected"), true);
    EXPECT_EQ(opened.back().properties.value("SinEncSelected"), false);
}

TEST_F(MotorTest, AValueTypedIntoATotalIsTheMotorsOwn)
{
    // Developer mode is switched on before the window loads, as the window decides at load what
    // can be edited.
    Flags().DeveloperMode = true;
    OpenMotor(1);
    ControlNamed<QCheckBox>(motor.get(), "chkBrake")->click();
    TypeInto(Box("txtValue", 1), "0.0015");
    EXPECT_EQ(ControlNamed<QLabel>(motor.get(), "lblMotorJ")->text(), "0.00150"); // as the box shows it
    EXPECT_EQ(Box("txtValue", 1)->text(), "0.00175");                             // 0.0015 + brake + resolver
    ControlNamed<QPushButton>(motor.get(), "cmdSave")->click();
    // The stored value must be the typed 0.0015 and not the displayed 0.00175. Saving the total
    // would count the brake and resolver again at the next load. The %g format prints six
    // significant digits, which hides the rounding of the single-precision column.
    EXPECT_EQ(Column("SELECT printf('%g/%d', sngJm, logCustomMode) AS r FROM Motors WHERE lngMotorID = 1", "r"),
              QStringList{"0.0015/0"});
    // A total the program wrote is not taken over when the box is only passed through.
    Leave(Box("txtValue", 1));
    // Leaving the box without textEdited must not make its content the motor's own value. If it
    // did, 0.00175 would become the base and the next total would be 0.00175 + 0.00025 = 0.00200,
    // growing with every pass.
    EXPECT_EQ(ControlNamed<QLabel>(motor.get(), "lblMotorJ")->text(), "0.00150");
}

// Every column of a motor row as stored, exactly: a Null as Null, a single at its own precision.
std::map<QString, QString> StoredMotor(int id)
{
    // Reads through a separate snapshot query, not through the table object the windows move and
    // edit, so the result is what the database holds at that moment.
    auto rs = Databases().dbSystems->OpenRecordset(QStringLiteral("SELECT * FROM Motors WHERE lngMotorID = %1").arg(id),
                                                   dao::RecordsetType::Snapshot);
    std::map<QString, QString> row;
    for (int i = 0; i < rs->FieldCount(); ++i) {
        const dao::Value v = rs->Get(i);
        // Null is tested first because its text would otherwise look like an empty string. Nine
        // significant digits are enough to tell any two single-precision values apart, so even a
        // change in the last bit shows up in the comparison.
        row[rs->Fields(i).Name()] = dao::IsNull(v)                   ? QStringLiteral("Null")
                                    : v.typeId() == QMetaType::Float ? QString::number(v.toFloat(), 'g', 9)
                                                                     : v.toString();
    }
    return row;
}

// A save after one edit changes that field alone: every other column keeps its stored value exactly (never the
// value at the box's digits), a Null stays Null, and the edited box is stored at the precision typed.
TEST_F(MotorTest, ASaveChangesOnlyTheFieldsWhoseBoxesWereEdited)
{
    Flags().DeveloperMode = true;
    // The new figures have more digits than the boxes display, and three columns become Null. A
    // save that wrote back the displayed texts would round the first group and turn the second
    // into zeros or empty values.
    Databases().dbSystems->Execute(QStringLiteral(
        "UPDATE Motors SET sngTc = 5.30232, sngKb = 342.721, sngInductance = 112.636, sngNMax = 3456.78, "
        "sngTp = NULL, sngRm = NULL, sngKt = NULL, sngRatedPower = 400 WHERE lngMotorID = 1"));
    // Taken after the update and before the window opens, so anything that loading or saving
    // changes by itself appears as a difference.
    std::map<QString, QString> expected = StoredMotor(1);
    OpenMotor(1);
    // 750.0625 is exact in binary (0.0625 is 1/16), so it passes through the single-precision
    // column unchanged and can be compared as text.
    TypeInto(Box("txtValue", 15), "750.0625");
    ControlNamed<QPushButton>(motor.get(), "cmdSave")->click();
    EXPECT_TRUE(dialogs.Shown().empty());
    expected[QStringLiteral("sngRatedPower")] = QStringLiteral("750.0625");
    const std::map<QString, QString> stored = StoredMotor(1);
    for (const auto &[column, value] : expected) {
        if (column == QLatin1String("logCustomMode"))
            continue; // the window's own mark of a hand-edited row
        EXPECT_EQ(stored.at(column), value) << column.toStdString();
    }
}

TEST_F(MotorTest, AnAddedMotorReopensAsTypedAndInTheUsersUnits)
{
    Flags().DeveloperMode = true;
    OpenMotor(1);
    ControlNamed<QPushButton>(motor.get(), "cmdAdd")->click();
    EXPECT_TRUE(Box("txtMName")->text().isEmpty());
    Box("txtMName")->setText("VX-99");
    emit Box("txtMName")->textEdited("VX-99");
    auto *kind = ControlNamed<QComboBox>(motor.get(), "cmbMType");
    // findText returns -1 for a text that is not in the list, which would leave the new motor
    // without a kind.
    kind->setCurrentIndex(kind->findText("Brushless Servo"));
    // Pairs of box number and typed text. As the row read back below shows, box 0 is stored in
    // sngNMax, 10 in sngTc, 11 in sngTp, 4 in sngIp, 1 in sngJm, 5 in sngInductance, 17 in
    // intPoleCount and 3 in sngRm.
    const std::pair<int, const char *> typed[] = {{0, "4500"},   {10, "2.5"}, {11, "7.25"}, {4, "12.5"},
                                                  {1, "0.0025"}, {5, "3.2"},  {17, "8"},    {3, "1.35"}};
    for (const auto &[index, text] : typed)
        TypeInto(Box("txtValue", index), text);
    TypeInto(Box("txtIndStd"), "Std-A");
    QStringList shown;
    // Collected after each box has been left, when the window has put the text into its own
    // format. The reopened window is compared with these texts, not with the raw typing.
    for (const auto &entry : typed)
        shown << Box("txtValue", entry.first)->text();
    ControlNamed<QPushButton>(motor.get(), "cmdSave")->click();
    EXPECT_TRUE(dialogs.Shown().empty());
    // The new motor is number 7, one above the highest in the fixture; reopening it below relies
    // on that.
    EXPECT_EQ(Column("SELECT printf('%d/%s/%s/%g/%g/%g/%g/%g/%g/%d/%g/%s/%d', lngMotorID, strMName, strMType, sngNMax, "
                     "sngTc, sngTp, sngIp, sngJm, sngInductance, intPoleCount, sngRm, strIndStd, logCustomMode) AS r "
                     "FROM Motors WHERE strMName = 'VX-99'",
                     "r"),
              QStringList{"7/VX-99/Brushless Servo/4500/2.5/7.25/12.5/0.0025/3.2/8/1.35/Std-A/0"});
    motor.reset();

    OpenMotor(7); // every box as it was typed
    EXPECT_EQ(Box("txtMName")->text(), "VX-99");
    QStringList reopened;
    for (const auto &entry : typed)
        reopened << Box("txtValue", entry.first)->text();
    EXPECT_EQ(reopened, shown);
    EXPECT_EQ(Box("txtIndStd")->text(), "Std-A");
    motor.reset();

    // A user with torques in oz-in reads the same motor converted.
    Flags().DeveloperMode = false;
    settings::SaveSetting("Default Units 440", "Torque", fixtures::UnitCode("oz-in"));
    OpenMotor(7);
    // 2.5 N-m times about 141.6 oz-in per N-m gives 354.03, shown without decimals. Only the
    // display is converted; the row still holds 2.5.
    EXPECT_EQ(Box("txtValue", 10)->text(), "354");
    EXPECT_EQ(ControlNamed<QLabel>(motor.get(), "cmbUnits", 0)->text().trimmed(), "oz-in");
}

TEST_F(MotorTest, MovingKeepsTheSixStepColumnAndExitAfterLoadingAsksNothing)
{
    Flags().DeveloperMode = true;
    OpenMotor(1);
    // Bottom and Previous walk the stored rows, here from motor 1 to motor 6 and back to motor 5.
    ControlNamed<QPushButton>(motor.get(), "cmdBottom")->click(); // the spindle row: no layout of its own
    EXPECT_EQ(Box("txtMName")->text(), "LC-6");
    ControlNamed<QPushButton>(motor.get(), "cmdPrevious")->click();
    EXPECT_EQ(Box("txtMName")->text(), "SP-5");
    // Motor 5 has no six-step value. The column is still there because motor 1 brought it up when
    // the window loaded, and moving to a spindle does not lay the window out again.
    EXPECT_TRUE(Shown("txtTc6Step"));
    ControlNamed<QPushButton>(motor.get(), "cmdExit")->click(); // the shown totals are no unsaved edit
    EXPECT_FALSE(motor->isVisible());
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A text longer than a value box's share of the row (the read-only box takes no focus to scroll it) is shown
// whole and from its start, in the servo and the step motor window.
TEST_F(MotorTest, ALongStandardIsReadWholeFromItsStart)
{
    const QString sealing = QStringLiteral("IP65, IP67 with shaft seal");
    const QString standards = QStringLiteral("CE, UL recognized, CSA");
    Add("Motors", {{"lngMotorID", 7}, {"strMName", "VX-07"}, {"strIndStd", standards}, {"strIpStd", sealing}});
    Add("StepMotors", {{"lngMotorID", 7}, {"strMName", "SM-07"}, {"strIndStd", standards}, {"strIpStd", sealing}});
    OpenMotor(7);
    Databases().tblStepMotors->Seek("=", {7});
    // Both windows have to be shown before the measurements below, since the box widths come from
    // the laid-out window.
    auto step = std::make_unique<catalog_admin::frmStepMotorSpecs>();
    step->Load();
    step->show();
    // The casts give both list entries the common type QWidget*, without which the braces would
    // not compile.
    for (QWidget *window : {static_cast<QWidget *>(motor.get()), static_cast<QWidget *>(step.get())}) {
        for (const char *name : {"txtIndStd", "txtIpStd"}) {
            const QLineEdit *box = ControlNamed<QLineEdit>(window, name, -1);
            // QLineEdit puts the cursor at the end after setText and scrolls a long text to it,
            // which would cut off the beginning. Position 0 proves that the window moved it back.
            EXPECT_EQ(box->cursorPosition(), 0) << window->objectName().toStdString() << " " << name;
            // The width left for text, inside the frame and the box's own text margins. The
            // comparison below keeps four more pixels spare, so a text that only just fits does
            // not pass.
            const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right();
            EXPECT_LT(box->fontMetrics().horizontalAdvance(box->text()), room - 4)
                << window->objectName().toStdString() << " " << name << ": " << box->text().toStdString();
        }
    }
}

TEST_F(MotorTest, SetAsDefaultUnitShowsTheTotalsInTheNewUnit)
{
    OpenMotor(1);
    auto *weightUnits = ControlNamed<QLabel>(motor.get(), "cmbUnits", 6);
    // Picking gm converts the display: 4 kg becomes 4000.
    PickUnit(weightUnits, "gm");
    EXPECT_EQ(Box("txtValue", 2)->text(), "4000");
    // A pick without a unit name stands for the menu's default-unit entry: it saves the unit now
    // showing. The weight is then written afresh, and a second conversion of the displayed 4000
    // would give a wrong number here.
    PickUnit(weightUnits, QString());
    EXPECT_EQ(settings::GetSetting("Default Units 440", "Mass"), fixtures::UnitCode("gm"));
    EXPECT_EQ(Box("txtValue", 2)->text(), "4000"); // the total again, from the row, in grams
}

// Drives the real dimension window, constructed directly, on the motors of the base fixture. The
// base TearDown also clears the brake and encoder choices made here.
class DimensionTest : public MotorTest {
protected:
    // Unlike OpenMotor, this does not position a table: the caller must Seek the motor first. The
    // add flag and the choices are set before Load, because loading computes the totals from them.
    void OpenDimensions(bool brake, bool sineEncoder,
                        catalog_admin::FrameFamily family = catalog_admin::FrameFamily::Motor, bool adding = false)
    {
        window = std::make_unique<catalog_admin::frmMotorDimensions>(family);
        window->SetAddFlag(adding);
        window->setProperty("BrakeSelected", brake);
        window->setProperty("SinEncSelected", sineEncoder);
        window->Load();
        window->show();
    }
    // Row 0 is the frame size, row 1 the length, row 2 the shaft diameter and row 4 the weight.
    QLineEdit *Size(int row) const { return ControlNamed<QLineEdit>(window.get(), "txtMotorSizes", row); }
    QComboBox *Frames() const { return window->findChild<QComboBox *>("cmbMFrameType"); }
    std::unique_ptr<catalog_admin::frmMotorDimensions> window;
};

TEST_F(DimensionTest, TotalsAddTheChosenOptionsAdders)
{
    Databases().tblMotors->Seek("=", {1});
    // Each option has its own adders. The brake lengthens by 20 and weighs 0.8; the sine encoder
    // lengthens by 15 and widens the shaft or bore by 3. With both, length is 150 + 20 + 15 = 185,
    // shaft 19 + 3 = 22 and weight 4.8.
    const struct {
        bool brake, sine;
        const char *length, *shaft, *weight;
    } cases[] = {
        {false, false, "150.0", "19.00", "4.000"},
        {true, false, "170.0", "19.00", "4.800"},
        {false, true, "165.0", "22.00", "4.000"},
        {true, true, "185.0", "22.00", "4.800"},
    };
    for (const auto &c : cases) {
        OpenDimensions(c.brake, c.sine);
        EXPECT_EQ(Size(1)->text(), c.length) << c.brake << c.sine;
        EXPECT_EQ(Size(2)->text(), c.shaft) << c.brake << c.sine;
        EXPECT_EQ(Size(4)->text(), c.weight) << c.brake << c.sine;
    }
    // Row 0 in the user's unit: 100 mm in inches.
    settings::SaveSetting("Default Units 440", "Linear Displacement", fixtures::UnitCode("in"));
    OpenDimensions(false, false);
    // 100 / 25.4 = 3.937, with three decimals for inches where millimetres show one.
    EXPECT_EQ(Size(0)->text(), "3.937");
    EXPECT_EQ(ControlNamed<QLabel>(window.get(), "cmbUnits", 0)->text().trimmed(), "in");
}

TEST_F(DimensionTest, FrameCodesSetDrawingCaptionsRowsAndTitle)
{
    Databases().tblMotors->Seek("=", {1});
    OpenDimensions(false, false);
    EXPECT_EQ(Frames()->currentText(), "B");
    // Frame B has a bore in place of a shaft, so the diameter caption changes and the shaft length
    // row, which would have no meaning, is hidden.
    EXPECT_EQ(ControlNamed<QLabel>(window.get(), "lblShaftDia")->text(), "Bore dia. (c):");
    EXPECT_TRUE(ControlNamed<QLabel>(window.get(), "lblShaftLength")->isHidden());
    // Compared as images because QPixmap has no comparison of contents.
    EXPECT_EQ(ControlNamed<QLabel>(window.get(), "imgMotorType")->pixmap().toImage(),
              NamedPicture("motor_B").toImage());
    Frames()->setCurrentIndex(Frames()->findText("K1"));
    EXPECT_EQ(window->windowTitle(), "Gearmotor dimensions");
    EXPECT_EQ(ControlNamed<QLabel>(window.get(), "Label1", 1)->text(), "Gearmotor length (a):");
    // Choosing A straight after K1 checks that the gearmotor title and captions are taken back,
    // not just that a fresh window has the right ones.
    Frames()->setCurrentIndex(Frames()->findText("A"));
    EXPECT_EQ(window->windowTitle(), "Motor dimensions");
    EXPECT_EQ(ControlNamed<QLabel>(window.get(), "Label1", 1)->text(), "Motor length (a):"); // not the gearmotor's
    EXPECT_EQ(ControlNamed<QLabel>(window.get(), "lblMotorWeight")->text(), "Motor weight:");
    EXPECT_FALSE(ControlNamed<QLabel>(window.get(), "lblShaftLength")->isHidden());
    // The full number of frame codes in the list: adding or removing a code means changing this
    // figure as well.
    EXPECT_EQ(Frames()->count(), 51);

    // A motor without a frame code: blank drawing, load title, all rows.
    Databases().tblMotors->Seek("=", {2});
    OpenDimensions(false, false);
    // No entry may be preselected for a motor without a code, or a save could store a frame nobody
    // chose.
    EXPECT_EQ(Frames()->currentIndex(), -1);
    EXPECT_TRUE(ControlNamed<QLabel>(window.get(), "imgMotorType")->pixmap().isNull());
    EXPECT_EQ(window->windowTitle(), "Motor dimensions");
}

// The motor sheet reads the dimensions without the window: the same texts, rows and drawing as the window
// loaded for the same motor and options, with and without a default unit.
TEST_F(DimensionTest, TheFiguresWithoutTheWindowAreTheWindows)
{
    // The cases cover no options, both, and one at a time, a converted unit, a missing default
    // unit, and motor 2, whose columns are mostly Null and which has no drawing.
    const struct {
        int motor;
        bool brake, sine;
        const char *lengthUnit; // empty: no default unit saved
    } cases[] = {{1, false, false, "mm"}, {1, true, true, "in"}, {1, true, false, ""}, {2, false, true, "mm"}};
    for (const auto &c : cases) {
        settings::SaveSetting("Default Units 440", "Linear Displacement",
                              *c.lengthUnit ? fixtures::UnitCode(c.lengthUnit) : QString());
        Databases().tblMotors->Seek("=", {c.motor});
        OpenDimensions(c.brake, c.sine);
        // Built from the same row and the same two choices as the window. The third choice is off
        // on both sides, since OpenDimensions never sets it.
        const catalog_admin::MotorDimensionFigures figures(catalog_lookups::MotorRow::Current(*Databases().tblMotors),
                                                           {c.brake, c.sine, false});
        for (int row = 0; row < catalog_admin::DimensionRows; ++row) {
            // Row 1 is the exception: its caption is a numbered Label1 control, which the figures
            // know as "Label1(1)", while the other captions have names of their own.
            const QString caption = row == 1 ? QStringLiteral("Label1(1)")
                                             : QString::fromLatin1(catalog_admin::MotorDimensionCaptionNames[row]);
            QLabel *shown = row == 1
                                ? ControlNamed<QLabel>(window.get(), "Label1", 1)
                                : ControlNamed<QLabel>(window.get(), catalog_admin::MotorDimensionCaptionNames[row]);
            const QString at = QStringLiteral("motor %1 row %2 unit %3").arg(c.motor).arg(row).arg(c.lengthUnit);
            EXPECT_EQ(figures.Text(caption), shown->text()) << qPrintable(at);
            // Hidden rows are compared too, so the sheet leaves out the same rows as the window
            // does for a given frame code.
            EXPECT_EQ(figures.Shown(caption), !shown->isHidden()) << qPrintable(at);
            EXPECT_EQ(figures.Text(QStringLiteral("txtMotorSizes(%1)").arg(row)), Size(row)->text()) << qPrintable(at);
            EXPECT_EQ(figures.Text(QStringLiteral("cmbUnits(%1)").arg(row)),
                      ControlNamed<QLabel>(window.get(), "cmbUnits", row)->text())
                << qPrintable(at);
        }
        // For motor 2 both sides are null images, which compare as equal.
        EXPECT_EQ(figures.Picture("imgMotorType"),
                  ControlNamed<QLabel>(window.get(), "imgMotorType")->pixmap().toImage());
    }
}

TEST_F(DimensionTest, ATypedBaseIsSavedAndPassingThroughChangesNothing)
{
    Flags().DeveloperMode = true;
    Databases().tblMotors->Seek("=", {1});
    OpenDimensions(true, false); // brake length adder 20 mm
    // The typed 100 is taken as the motor's own length and the brake's 20 is added back at once,
    // giving 120.0.
    TypeInto(Size(1), "100");
    EXPECT_EQ(Size(1)->text(), "120.0");
    // Passing through twice shows that the total is not taken for a new base, which would give
    // 140.0 and then 160.0.
    Leave(Size(1)); // tabbing through again
    Leave(Size(1));
    EXPECT_EQ(Size(1)->text(), "120.0");
    window->findChild<QPushButton *>("cmdSave")->click();
    EXPECT_FALSE(window->isVisible());
    // Only the base of 100 reaches the row. The frame code keeps its value although the window has
    // a list for it.
    EXPECT_EQ(
        Column("SELECT printf('%g/%s/%d', sngLem, strMFrameType, logCustomMode) AS r FROM Motors WHERE lngMotorID = 1",
               "r"),
        QStringList{"100/B/0"});
}

TEST_F(DimensionTest, AMissingAdderCountsAsNothingAndAFailedNewRowStaysOpen)
{
    // Motor 2 has neither a weight nor a brake weight. Both Nulls count as zero, and the total is
    // shown without an error message.
    Databases().tblMotors->Seek("=", {2}); // no weight adder stored
    OpenDimensions(true, false);
    EXPECT_EQ(Size(4)->text(), "0.000");
    EXPECT_TRUE(dialogs.Shown().empty());

    Flags().DeveloperMode = true;
    // Takes the highest identifier a 32-bit column can hold, so the next one, highest plus one,
    // cannot be formed and adding a row has to fail.
    fixtures::AddRow(*Databases().dbSystems, "Motors", {{"lngMotorID", std::numeric_limits<std::int32_t>::max()}});
    OpenDimensions(false, false, catalog_admin::FrameFamily::Motor, true);
    EXPECT_TRUE(Size(0)->text().isEmpty());
    Size(0)->setText("60");
    std::vector<error_dialog::ReportedError> reports;
    // The error report and the message after it both appear during the click on Save, so both are
    // prepared beforehand.
    error_dialog::ExpectErrorReport(dialogs, reports);
    dialogs.QueueAnswer(ui::Answer::OK);
    window->findChild<QPushButton *>("cmdSave")->click();
    EXPECT_EQ(dialogs.Shown().back().text,
              "There was an error generating a new MotorID.\r\nYour changes have not been saved.");
    // After the failure the window stays open and still in add mode, so the typed size is not lost
    // and saving can be tried again.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->AddFlag());
}

TEST_F(DimensionTest, StepMotorDimensionsAddTheRowTheSpecificationWindowThenEdits)
{
    Flags().DeveloperMode = true;
    // The row has values that a new step motor takes over (phases, winding type, notes) and one
    // that it does not: the speed of 1500 must come up as 0.0.
    Add("StepMotors", {{"lngMotorID", 7},
                       {"strMName", "SM-7"},
                       {"sngPhases", 2},
                       {"strWindingType", "4"},
                       {"strNotes", "Kept"},
                       {"sngNMax", 1500},
                       {"strMFrameType", "BB"}});
    Databases().tblStepMotors->Seek("=", {7});
    auto step = std::make_unique<catalog_admin::frmStepMotorSpecs>();
    step->Load();
    step->findChild<QPushButton *>("cmdAdd")->click();
    EXPECT_TRUE(step->AddFlag());
    EXPECT_TRUE(ControlNamed<QLineEdit>(step.get(), "txtMName")->text().isEmpty());
    EXPECT_EQ(ControlNamed<QLineEdit>(step.get(), "txtValue", 7)->text(), "2"); // phases kept
    EXPECT_EQ(ControlNamed<QLineEdit>(step.get(), "txtValue", 8)->text(), "4"); // winding type kept
    EXPECT_EQ(step->findChild<QPlainTextEdit *>("txtNotes")->toPlainText(), "Kept");
    EXPECT_EQ(ControlNamed<QLineEdit>(step.get(), "txtValue", 0)->text(), "0.0");

    // The dimension window opened from the new step motor stores it; the step motor window then edits that row.
    const ui::ScopedWindowFactory realDimensions(QStringLiteral("frmStepMotorDimensions"), [](QWidget *parent) {
        return new catalog_admin::frmMotorDimensions(catalog_admin::FrameFamily::StepMotor, parent);
    });
    // The callback acts as the user while the window is open modally. Its click on Save stores the
    // row and closes the window, and only then does the click on cmdDimensions below return.
    dialogs.QueueModal("frmStepMotorDimensions", [](QWidget *dimensions) {
        auto *frames = dimensions->findChild<QComboBox *>("cmbMFrameType");
        frames->setCurrentIndex(frames->findText("BB"));
        EXPECT_TRUE(ControlNamed<QLabel>(dimensions, "lblShaftLength")->isHidden());
        ControlNamed<QLineEdit>(dimensions, "txtMotorSizes", 0)->setText("57");
        dimensions->findChild<QPushButton *>("cmdSave")->click();
    });
    ControlNamed<QPushButton>(step.get(), "cmdDimensions")->click();
    // The dimension window has already stored the new motor, so the step motor window must leave
    // add mode. If it stayed there, its own Save would add a second row.
    EXPECT_FALSE(step->AddFlag());
    // Number 8 follows the 7 added above. The name is still missing at this point, and the next
    // save fills it in on the same row.
    EXPECT_EQ(
        Column("SELECT printf('%d/%g/%s', lngMotorID, sngDIm, strMFrameType) AS r FROM StepMotors WHERE lngMotorID = 8",
               "r"),
        QStringList{"8/57/BB"});
    ControlNamed<QLineEdit>(step.get(), "txtMName")->setText("SM-8");
    step->findChild<QPushButton *>("cmdSave")->click();
    EXPECT_EQ(Column("SELECT printf('%s/%g', strMName, sngDIm) AS r FROM StepMotors WHERE lngMotorID = 8", "r"),
              QStringList{"SM-8/57"});
    // Two rows, the original and the new one, prove that the second save edited and did not add.
    EXPECT_EQ(Count("SELECT Count(*) FROM StepMotors"), 2);
    window.reset();
    step.reset();

    Flags().DeveloperMode = false; // users: no frame list, no Save, "Exit"
    Databases().tblStepMotors->Seek("=", {7});
    OpenDimensions(false, false, catalog_admin::FrameFamily::StepMotor);
    EXPECT_TRUE(Frames()->isHidden());
    EXPECT_TRUE(window->findChild<QPushButton *>("cmdSave")->isHidden());
    EXPECT_EQ(window->findChild<QPushButton *>("cmdCancel")->text(), "Exit");
}

// Works on the linear motor window only; the motor member of the base class stays empty. Box is
// redefined here to look in linear, but Shown is not and would still search the empty motor, so
// these tests call isHidden themselves.
class LinearTest : public MotorTest {
protected:
    // As the opener gives it: the motor of the system it is opened on (none: a new motor).
    void OpenLinear(std::int32_t motorId = 0, const QString &systemName = {})
    {
        linear = std::make_unique<catalog_admin::frmLinearMotorSpecs>();
        // An identifier of 0 means a new motor. All three properties must be set before Load,
        // which decides from them whether to show a motor or start an empty one.
        linear->setProperty("AddFlag", motorId == 0);
        linear->setProperty("RecordID", motorId);
        linear->setProperty("SystemName", systemName);
        linear->Load();
        linear->show();
    }
    QLineEdit *Box(const char *name, int index = -1) const
    {
        return ControlNamed<QLineEdit>(linear.get(), name, index);
    }
    std::unique_ptr<catalog_admin::frmLinearMotorSpecs> linear;
};

TEST_F(LinearTest, OpensOnTheSystemsLinearMotorWithItsMagnetWayLengths)
{
    // Makes the window write "deg C" where it would otherwise use the degree sign.
    Flags().DegreesAvailable = false;
    OpenLinear(6, "LC-6 / VD");
    EXPECT_EQ(Box("txtMName")->text(), "LC-6");
    EXPECT_EQ(ControlNamed<QLabel>(linear.get(), "lblMagnetWayLengths")->text(), "64 mm, 256 mm");
    EXPECT_EQ(ControlNamed<QLabel>(linear.get(), "lblRatedAmbientTempUnits")->text(), "deg C");
    // Users see the magnet way lengths as one line of text, so the check boxes for editing them
    // are hidden.
    EXPECT_TRUE(ControlNamed<QCheckBox>(linear.get(), "chkMagnetWayLength", 0)->isHidden());
    EXPECT_TRUE(Box("txtValue", 18)->isHidden()); // pole pitch: developers only
    EXPECT_FALSE(linear->MotorAdding());
    linear.reset();

    // Motor 1 exists but is a servo. The window must start a new motor with default texts instead
    // of showing the servo's figures.
    OpenLinear(1, "VX / VD"); // the system's motor is no linear motor: a new one
    EXPECT_TRUE(linear->MotorAdding());
    EXPECT_EQ(Box("txtMName")->text(), "Motor Name");
    EXPECT_EQ(Box("txtValue", 0)->text(), "0.0");

    // Loaded with no motor named: a new motor, never the motor of whatever row the systems table stands on.
    Databases().tblSystems->Seek("=", {60});
    // Built without OpenLinear, which would set the add flag itself and so hide what the window
    // does when it is told nothing. The systems table is left on a system that does have a linear
    // motor, to tempt it.
    linear = std::make_unique<catalog_admin::frmLinearMotorSpecs>();
    linear->Load();
    EXPECT_TRUE(linear->MotorAdding());
    EXPECT_EQ(Box("txtMName")->text(), "Motor Name");
    EXPECT_EQ(linear->property("PerformanceSystemName").toString(), "");
}

// Left open beside the catalog browser, the window heads the motor sheet's performance block with the system
// it was opened on, whatever system the browser selects meanwhile; on another motor with none.
TEST_F(LinearTest, TheSheetIsHeadedByTheSystemTheWindowWasOpenedOn)
{
    // A second linear motor, so that the window has somewhere to move to.
    Add("Motors", {{"lngMotorID", 8}, {"strMName", "LC-8"}, {"strMType", "Linear"}});
    OpenLinear(6, "LC-6 / VD");
    Databases().tblSystems->Seek("=", {61}); // another system clicked in the browser
    EXPECT_EQ(linear->property("PerformanceSystemName").toString(), "LC-6 / VD");
    ControlNamed<QPushButton>(linear.get(), "cmdBottom")->click();
    // Asserted because the empty system name below means something only if the window has really
    // moved to the other motor.
    ASSERT_EQ(Box("txtMName")->text(), "LC-8");
    EXPECT_EQ(linear->property("PerformanceSystemName").toString(), "");
    // Top leads back to motor 6, not to motor 1, so the window moves among linear motors only. The
    // system name returns with its motor, which shows that it was remembered and not cleared on
    // the way.
    ControlNamed<QPushButton>(linear.get(), "cmdTop")->click();
    EXPECT_EQ(linear->property("PerformanceSystemName").toString(), "LC-6 / VD");
}

TEST_F(LinearTest, ANewLinearMotorIsSavedWithItsOwnFlagsAndTheMotorsIdentifier)
{
    Flags().DeveloperMode = true;
    OpenLinear(); // "Add Linear Motor" in the browser
    EXPECT_TRUE(linear->MotorAdding());
    EXPECT_EQ(ControlNamed<QLabel>(linear.get(), "cmbUnits", 0)->text().trimmed(), "m/s"); // stored units
    // Check box 4 is the one stored in logMagnet1024.
    ControlNamed<QCheckBox>(linear.get(), "chkMagnetWayLength", 4)->click();
    EXPECT_TRUE(linear->DataChanged());
    dialogs.QueueAnswer(ui::Answer::OK);
    // The request to print is refused while the new motor is unsaved, and the message needs the
    // answer queued just before.
    ControlNamed<QPushButton>(linear.get(), "cmdPrintMotorReport")->click(); // nothing printed while unsaved
    EXPECT_EQ(dialogs.Shown().back().text, "Save the motor before printing its sheet.");
    ControlNamed<QPushButton>(linear.get(), "cmdSave")->click();
    // The name is the untouched default, and the kind is filled in by the window. A set flag is
    // stored as -1, not 1, so a query that compares flags with 1 would miss it.
    EXPECT_EQ(
        Column("SELECT printf('%s/%s/%d', strMName, strMType, logMagnet1024) AS r FROM Motors WHERE lngMotorID = 7",
               "r"),
        QStringList{"Motor Name/Linear/-1"});
    EXPECT_FALSE(linear->MotorAdding());
    EXPECT_FALSE(linear->DataChanged());

    // Setting the text alone marks the data as changed here, without a textEdited signal. Moving
    // to another motor then has to ask first, which uses up the queued answer.
    Box("txtMName")->setText("LC-7b");
    dialogs.QueueAnswer(ui::Answer::Cancel);
    ControlNamed<QPushButton>(linear.get(), "cmdTop")->click();
    EXPECT_EQ(dialogs.Shown().back().title, "Data has changed.");
    EXPECT_EQ(dialogs.Shown().back().text, "Data has changed.\r\nSave before moving?");
}

} // namespace
