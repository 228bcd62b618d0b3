// The electric cylinder, rodless positioner and precision table windows through their controls, and
// their dimension windows: the adding flag that outlives the window, the data sheet for users, the
// maintenance values and defaults for developers, saves that are refused or fail, and the record a
// save writes.
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/texts/Pictures.h"
#include "catalog_admin/windows/records/frmActuatorSpecs.h"
#include "catalog_admin/windows/records/frmMotorDimensions.h"
#include "CatalogAdminFixture.h"
#include "WindowDriving.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <limits>
#include <memory>

using namespace catalog_test;
using ActuatorVariant = catalog_admin::frmActuatorSpecs::Variant;

namespace {

// Seeds two actuator records and the user's default units, opens a record window on one of them
// and works it through its named controls. Results are read back from the boxes, the log of shown
// dialogs, the settings and the database itself. The windows take their record from where the
// shared recordset stands, so a test seeks before it opens, and sets developer mode before that
// when it needs to edit. Answers to message boxes are queued ahead of the click that raises them.
// The derived fixture reuses the same rows for the dimension window.
class ActuatorTest : public CatalogTest {
protected:
    ActuatorTest() : CatalogTest({.units = true}) {}
    void SetUp() override
    {
        // The user's units differ on purpose from the stored ones for length: 254 is stored in mm
        // and the default is inches, so a test can tell from the shown text which unit a window
        // used.
        settings::SaveSetting("Default Units 440", "Force", fixtures::UnitCode("N"));
        settings::SaveSetting("Default Units 440", "Linear Displacement", fixtures::UnitCode("in"));
        settings::SaveSetting("Default Units 440", "Mass", fixtures::UnitCode("kg(m)"));
        Add("Actuators", {{"lngActuatorID", 4},
                          {"strModelNumber", "EC-2"},
                          {"sngActuatorPeakForce", 2000},
                          {"sngActuatorContinuousForce", 800},
                          {"sngThrustLimit", 2500},
                          {"strScrewType", "ballscrew"},
                          {"strMotorMount", "Parallel"},
                          {"sngTqExp", -1},
                          {"sngBaseLength", 254},
                          {"sngActuatorWidth", 60},
                          {"sngActuatorHeight", 80},
                          {"sngBaseWeight", 2.5},
                          {"sngIncrementalWeight", 0.004},
                          {"strFrameType", "B"}});
        // Most fields of this record stay null, and its screw type is one the window's list does
        // not offer. It also serves as the bystander row that a save of record 4 must leave alone.
        Add("Actuators", {{"lngActuatorID", 9}, {"strModelNumber", "EC-9"}, {"strScrewType", "roller"}});
    }
    // Destroys the window while the fixture, its dialogs and its databases still exist; the member
    // destructors run only after this.
    void TearDown() override { window.reset(); }
    // An empty addFlag leaves SetAddFlag uncalled, which is how a window without an opener is
    // reproduced; passing false is a different case. The flag has to be given before Load(), where
    // the window fills itself. On a reopening the new window is constructed before the assignment
    // destroys the old one.
    void Open(ActuatorVariant variant, std::optional<bool> addFlag)
    {
        window = std::make_unique<catalog_admin::frmActuatorSpecs>(variant);
        if (addFlag)
            window->SetAddFlag(*addFlag);
        window->Load();
        window->show();
    }
    // The boxes form a control array, so one name is shared and the index picks the element.
    QLineEdit *Value(int index) const { return ControlNamed<QLineEdit>(window.get(), "txtValue", index); }
    QLineEdit *Model() const { return window->findChild<QLineEdit *>("txtModelNumber"); }
    void Click(const char *name) { window->findChild<QPushButton *>(name)->click(); }

    ui::TestDialogs dialogs;
    std::unique_ptr<catalog_admin::frmActuatorSpecs> window;
};

// Whether a window adds is its own: a window the opener tells nothing adds, whatever an earlier one did.
TEST_F(ActuatorTest, AWindowWithoutAnOpenerAddsWhateverAnEarlierOneDid)
{
    Databases().tblActuators->Seek("=", {4});
    Open(ActuatorVariant::ElectricCylinder, false);
    EXPECT_EQ(Model()->text(), "EC-2");
    EXPECT_TRUE(window->findChild<QLabel *>("lblAddFlag")->isHidden());
    Click("cmdExit");
    // The first pass follows a window that was told not to add, the second follows one that was
    // adding. Both must start empty, so neither state carries over.
    for (int opening = 0; opening < 2; ++opening) {
        Open(ActuatorVariant::ElectricCylinder, std::nullopt);
        EXPECT_TRUE(window->AddFlag());
        EXPECT_TRUE(Model()->text().isEmpty());
        EXPECT_TRUE(Value(0)->text().isEmpty());
        EXPECT_FALSE(window->findChild<QLabel *>("lblAddFlag")->isHidden());
        EXPECT_TRUE(window->findChild<QPushButton *>("cmdDimensions")->isHidden());
        Click("cmdExit");
    }
}

// The side load document is delivered beside the program; when it is not there, the message names it.
TEST_F(ActuatorTest, SideLoadCapacityNamesTheMissingDocument)
{
    Databases().tblActuators->Seek("=", {4});
    Open(ActuatorVariant::ElectricCylinder, false);
    // The result is ignored because the document may already be absent; either way it is gone when
    // the button is clicked.
    QFile::remove(QDir(Program().AppFolder).filePath("SideLoading.pdf"));
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSideLoad");
    // Stops the test here when no message came, since back() on an empty list is undefined.
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_TRUE(dialogs.Shown().back().text.contains(
        QDir::toNativeSeparators(QDir(Program().AppFolder).filePath("SideLoading.pdf"))))
        << dialogs.Shown().back().text.toStdString();
}

// Covers the two actions of the unit menu: picking a unit converts one value for this window, and
// making it the default stores it and converts the other force too. The record itself stays in
// newtons throughout: 2000 N reads 449.618 lbf and 800 N reads 179.847 lbf.
TEST_F(ActuatorTest, UsersReadTheProductInTheirUnits)
{
    Databases().tblActuators->Seek("=", {4});
    Open(ActuatorVariant::ElectricCylinder, false);
    EXPECT_TRUE(Value(34)->isHidden()); // admin only: thrust limit
    EXPECT_TRUE(window->findChild<QComboBox *>("cmbScrewType")->isHidden());
    EXPECT_EQ(window->findChild<QLabel *>("lblScrewType")->text(), "ballscrew");
    EXPECT_EQ(window->findChild<QLabel *>("lblMotorMount")->text(), "Parallel");
    PickUnit(ControlNamed<QLabel>(window.get(), "cmbUnits", 0), "lbf");
    EXPECT_EQ(Value(0)->text(), "449.618");
    EXPECT_EQ(Value(1)->text(), "800.0"); // only that value
    // An empty text makes PickUnit choose the menu's default entry, which acts on the lbf picked
    // just before, so the order of the two calls matters.
    PickUnit(ControlNamed<QLabel>(window.get(), "cmbUnits", 0), QString());
    EXPECT_EQ(settings::GetSetting("Default Units 440", "Force"), fixtures::UnitCode("lbf"));
    EXPECT_EQ(ControlNamed<QLabel>(window.get(), "cmbUnits", 1)->text().trimmed(), "lbf");
    EXPECT_EQ(Value(1)->text(), "179.847");
    // Changing units alters only the shown text, so leaving must not count it as an edit and
    // prompt.
    Click("cmdExit"); // never asks
    EXPECT_TRUE(dialogs.Shown().empty());

    // A stored list value the list does not hold shows in the read-only copy.
    Databases().tblActuators->Seek("=", {9});
    Open(ActuatorVariant::ElectricCylinder, false);
    EXPECT_EQ(window->findChild<QLabel *>("lblScrewType")->text(), "roller");
    // Index -1 means nothing is selected in the list, so the read-only label is the only place
    // where the stored text can be seen.
    EXPECT_EQ(window->findChild<QComboBox *>("cmbScrewType")->currentIndex(), -1);
}

// Developers see stored units whatever the defaults say: a length reads in mm although the setting
// is inches. The test then goes through leaving emptied boxes, a refused save and a save after the
// shared recordset has moved.
TEST_F(ActuatorTest, DevelopersEditInStoredUnitsWithDefaults)
{
    Flags().DeveloperMode = true;
    Databases().tblActuators->Seek("=", {4});
    Open(ActuatorVariant::ElectricCylinder, false);
    EXPECT_FALSE(Value(34)->isHidden());
    EXPECT_EQ(ControlNamed<QLabel>(window.get(), "cmbUnits", 8)->text().trimmed(), "mm");
    EXPECT_FALSE(keyfilters::HasKeyFilter(Value(5))); // the reduction ratio takes any key
    EXPECT_TRUE(keyfilters::HasKeyFilter(Value(0)));
    // Each pair is a box index and the text it must show once emptied and left. Two boxes fall
    // back to a default, while box 0 stays empty, so no general zero is filled in.
    const std::pair<int, const char *> emptied[] = {{32, "-1.0"}, {27, "1.0"}, {0, ""}};
    for (const auto &[index, shown] : emptied) {
        Value(index)->clear();
        // The focus event is sent directly, so the result does not depend on the test window
        // really holding the keyboard focus.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(Value(index), &out);
        EXPECT_EQ(Value(index)->text(), shown) << index;
    }

    // A text that is no number is refused before anything is written, with the box's own message.
    Value(5)->setText("3:1");
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSave");
    EXPECT_TRUE(dialogs.Shown().back().text.startsWith("Reduction ratio: \"3:1\" is not a number."))
        << dialogs.Shown().back().text.toStdString();
    Value(5)->setText("3");

    // The save writes the record the window shows, wherever the shared recordset stands by now.
    Databases().tblActuators->Seek("=", {9});
    Click("cmdSave");
    // IfNull turns a null flag into 9, a value that differs from the 0 the save writes. EC-9 still
    // reading 0/9 therefore shows that the save did not touch the record the recordset had moved
    // to.
    EXPECT_EQ(Column("SELECT printf('%s/%g/%d', strModelNumber, IfNull(sngRatio, 0), IfNull(logCustomMode, 9)) AS r "
                     "FROM Actuators ORDER BY lngActuatorID",
                     "r"),
              (QStringList{"EC-2/3/0", "EC-9/0/9"}));
}

// Follows one window through a refused save, a first save, a refused move to a new record and a
// failed key. Each step starts from the state the step before left, so they cannot be reordered.
TEST_F(ActuatorTest, NewRecordsTakeTheNextKeyAndRefusedSavesKeepTheWindow)
{
    Flags().DeveloperMode = true;
    Open(ActuatorVariant::PrecisionTable, true); // Slides is empty
    EXPECT_EQ(window->findChild<QComboBox *>("cmbScrewType")->count(), 3);
    Model()->clear();
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSave");
    EXPECT_EQ(dialogs.Shown().back().text, "A model number is required.");
    EXPECT_EQ(dialogs.Shown().back().title, "Insufficient data");
    // A single blank counts as a model number; only an empty text is refused. In the empty table
    // the new record gets key 1.
    Model()->setText(" ");
    Click("cmdSave");
    EXPECT_EQ(
        Column("SELECT printf('%d/%s/%s/%d', lngSlideID, strModelNumber, strScrewType, logCustomMode) AS r FROM Slides",
               "r"),
        QStringList{"1/ //0"}); // opened for a new record: the lists start empty
    // A successful save ends adding, so a further save updates this same record.
    EXPECT_FALSE(window->AddFlag());

    // A prompt answered Yes whose save is refused stays where it is.
    Model()->clear();
    // Two answers are needed in this order: Yes to the prompt about unsaved changes, then OK to
    // the refusal that the attempted save raises.
    dialogs.QueueAnswer(ui::Answer::Yes);
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdAdd");
    EXPECT_EQ(dialogs.Shown().back().text, "A model number is required.");
    EXPECT_FALSE(window->AddFlag());

    // No new key: the message, and still adding with the typed values.
    Model()->setText("PT-1");
    Click("cmdSave");
    // The highest key is now 2147483647, the largest 32-bit value, so there is no room for a next
    // key and the insert must fail.
    fixtures::AddRow(*Databases().dbSystems, "Slides", {{"lngSlideID", std::numeric_limits<std::int32_t>::max()}});
    Click("cmdAdd");
    Model()->setText("PT-2");
    std::vector<error_dialog::ReportedError> reports;
    // The error report comes before the save failure message, so it is queued first. The later
    // message is then the last one shown, which back() reads.
    error_dialog::ExpectErrorReport(dialogs, reports);
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSave");
    EXPECT_EQ(dialogs.Shown().back().text,
              "The save failed to generate a new SlideID.\r\nYour changes have not been saved.");
    EXPECT_EQ(dialogs.Shown().back().title, "Save failure");
    EXPECT_TRUE(window->AddFlag());
    EXPECT_EQ(Model()->text(), "PT-2");
}

// Adds the dimension window to the seeded rows. It is held in a separate member that the inherited
// TearDown does not reset; as a derived member it is destroyed before the base fixture's dialogs.
class ActuatorDimensionTest : public ActuatorTest {
protected:
    void OpenDimensions()
    {
        // Sought on every opening, because the window takes its record from the recordset's
        // current place.
        Databases().tblActuators->Seek("=", {4});
        dimensions = std::make_unique<catalog_admin::frmMotorDimensions>(catalog_admin::FrameFamily::ElectricCylinder);
        dimensions->Load();
        dimensions->show();
    }
    QLineEdit *Size(int row) const { return ControlNamed<QLineEdit>(dimensions.get(), "txtMotorSizes", row); }
    std::unique_ptr<catalog_admin::frmMotorDimensions> dimensions;
};

// The same record is opened twice, first as a user and then as a developer. The stored 254 mm
// reads 10.0 in the user's inches (254 / 25.4) and 254 after the default becomes mm.
TEST_F(ActuatorDimensionTest, ShowsTheUsersUnitsAndSavesTheStoredOnes)
{
    OpenDimensions();
    EXPECT_EQ(dimensions->windowTitle(), "Electric Cylinder Dimensions");
    EXPECT_EQ(ControlNamed<QLabel>(dimensions.get(), "lblMotorDia")->text(),
              "Retracted Length (a):" + QString(15, ' ') + "stroke + ");
    EXPECT_EQ(Size(0)->text(), "10.0");
    EXPECT_EQ(ControlNamed<QLabel>(dimensions.get(), "imgMotorType")->pixmap().toImage(),
              NamedPicture("cylinder_B").toImage());
    PickUnit(ControlNamed<QLabel>(dimensions.get(), "cmbUnits", 1), "mm");
    PickUnit(ControlNamed<QLabel>(dimensions.get(), "cmbUnits", 1), QString());
    // Making mm the default from row 1 moves all three length rows, while row 3 is a mass and must
    // keep its unit.
    for (int row : {0, 1, 2})
        EXPECT_EQ(ControlNamed<QLabel>(dimensions.get(), "cmbUnits", row)->text().trimmed(), "mm") << row;
    EXPECT_EQ(Size(0)->text(), "254");
    EXPECT_EQ(ControlNamed<QLabel>(dimensions.get(), "cmbUnits", 3)->text().trimmed(), "kg(m)");
    // Closes the user's window before developer mode is switched on, so the second one loads
    // entirely under the new mode.
    dimensions.reset();

    Flags().DeveloperMode = true;
    OpenDimensions();
    Size(4)->clear();
    auto *frames = dimensions->findChild<QComboBox *>("cmbMFrameType");
    frames->setCurrentIndex(frames->findText("D"));
    dimensions->findChild<QPushButton *>("cmdSave")->click();
    // The box emptied above leaves the stored weight of 0.004 as it was instead of writing null or
    // zero. The 9 stands for a flag that is still null: unlike the specification window, this save
    // does not write it.
    EXPECT_EQ(Column("SELECT printf('%g/%s/%d', sngIncrementalWeight, strFrameType, IfNull(logCustomMode, 9)) AS r "
                     "FROM Actuators WHERE lngActuatorID = 4",
                     "r"),
              QStringList{"0.004/D/9"});
}

} // namespace
