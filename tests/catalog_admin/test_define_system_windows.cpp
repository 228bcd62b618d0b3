// The system definition windows driven through their controls: servo (ordinary and custom mode),
#include "common/windows/texts/LengthLimit.h"
// step, and the electric-cylinder, rodless and precision-table family; the rows a save writes, the
// checks, the read-only view, the curve buttons, and failures that keep the window and the catalog.
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "catalog_admin/windows/systems/frmDefineSystem.h"
#include "CatalogAdminFixture.h"
#include "WindowDouble.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace catalog_test;
using DefineVariant = catalog_admin::frmDefineSystem::Variant;

namespace {

// Drives the definition windows through their named controls and compares the catalog rows that
// result. SetUp seeds a small catalog whose identifiers the expected rows rely on, then Open or
// Edit builds a window over it, and Row reads a stored system back as one string. The windows
// under test are real, while the curve editors they open are doubles that record what they were
// given. Message boxes and modal windows go through one shared dialogs object, so the answer to
// each must be queued before the click or load that raises it.
class DefineTest : public CatalogTest {
protected:
    void SetUp() override
    {
        // Only this motor carries logActuatorMotors and only motor 3 carries logSlideMotors, so
        // each product window has exactly one motor to offer. The servo window lists all four.
        Add("Motors",
            {{"lngMotorID", 1}, {"strMName", "VX-04"}, {"strMType", "Brushless Servo"}, {"logActuatorMotors", true}});
        Add("Motors", {{"lngMotorID", 2}, {"strMName", "SP-1"}, {"strMType", "Spindle"}});
        Add("Motors", {{"lngMotorID", 3}, {"strMName", "LC-1"}, {"strMType", "Linear"}, {"logSlideMotors", true}});
        // Has no strMName, which makes the servo list show it as "Missing name".
        Add("Motors", {{"lngMotorID", 4}, {"strMType", "Brushless Servo"}});
        // Carries both product flags, while VD-W2 carries neither. VD-W2 can therefore appear only
        // where the drives are not filtered by product.
        Add("Amps", {{"lngAmpID", 1}, {"strAmpName", "VD-G1"}, {"logActuatorDrives", true}, {"logSlidesDrives", true}});
        Add("Amps", {{"lngAmpID", 2}, {"strAmpName", "VD-W2"}});
        Add("Actuators", {{"lngActuatorID", 5}, {"strModelNumber", "EC-2"}});
        Add("Slides", {{"lngSlideID", 6}, {"strModelNumber", "PT-1"}});
        Add("StepMotors", {{"lngMotorID", 1}, {"strMName", "SM-23"}});
        Add("StepAmps", {{"lngAmpID", 1}, {"strAmpName", "SD-1"}});
        // The highest identifier in Systems, so the first system a test adds becomes 101. Likewise
        // the four motors and two amps above make the first new motor 5 and the first new amp 3.
        fixtures::AddSystem(100, "VX-04 / VD-G1", 1,
                            {{"MotorID", 1}, {"AmpID", 1}, {"SystemType", "VX servo"}, {"logLegacy", true}});
        for (const char *name : {"frmSpeedForceEntry", "frmSpeedTorqueEntry", "frmStepSpeedTorqueEntry"}) {
            const QString windowName = QString::fromLatin1(name);
            // The lambda copies windowName because the loop's string is gone by the time a window
            // is created. It reaches the opened list through this, so the fixture must outlive the
            // factory.
            doubles.push_back(
                std::make_unique<ui::ScopedWindowFactory>(windowName, [this, windowName](QWidget *parent) -> QWidget * {
                    return new WindowDouble(windowName, opened, parent);
                }));
        }
    }

    // As the browser opens it: properties given, Load, shown.
    void Open(DefineVariant variant, bool adding, bool customMode = false, std::int32_t typeId = 1)
    {
        // The new window is constructed before the assignment destroys an earlier one. A test that
        // must not have two at once resets window first.
        window = std::make_unique<catalog_admin::frmDefineSystem>(variant);
        window->setProperty("AddFlag", adding);
        window->SetCustomMode(customMode);
        window->SetSystemTypeID(typeId);
        window->setProperty("SystemTypeName", typeName);
        window->setProperty("SystemTypeStored", typeStored);
        window->Load();
        window->show();
    }
    // Open receives no system identifier. The window edits whatever row the shared tblSystems
    // recordset stands on, so the Seek has to come first. Step systems live in tblStepSystems, and
    // their tests seek there and call Open themselves.
    void Edit(DefineVariant variant, std::int32_t systemId, bool customMode = false)
    {
        Databases().tblSystems->Seek("=", {systemId});
        Open(variant, false, customMode);
    }
    // Returns null when the window has no such control. The rodless test relies on that to show
    // that a check box is absent; elsewhere the result is dereferenced at once.
    template <typename T>
    T *Control(const char *name) const
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    void Choose(const char *list, const QString &text)
    {
        auto *combo = Control<QComboBox>(list);
        // An unknown text gives index -1 and so clears the choice instead of failing here. Of two
        // entries with the same text the first is taken.
        combo->setCurrentIndex(combo->findText(text));
    }
    QStringList Entries(const char *list) const
    {
        QStringList e;
        auto *combo = Control<QComboBox>(list);
        for (int i = 0; i < combo->count(); ++i)
            e << combo->itemText(i);
        return e;
    }
    void Click(const char *button) { Control<QPushButton>(button)->click(); }
    // Joins the columns with slashes so that one comparison covers the row. IfNull turns a null
    // into '-', because in SQLite a single null operand would make the whole joined text null.
    // Name, motor, amp and type identifier are not wrapped and must be filled. A missing row gives
    // an empty string.
    static QString Row(std::int32_t id, const char *table = "Systems")
    {
        const QString extra = QString::fromLatin1(table) == QLatin1String("Systems")
                                  ? QStringLiteral(
                                        " || '/' || IfNull(lngActuatorID, '-') || '/' || IfNull(lngSlideID, '-') || "
                                        "'/' || IfNull(logLegacy, '-') || '/' || IfNull(logObsolete, '-')")
                                  : QString();
        // The two-argument call fills %1 and %2 in one pass, which leaves %3 for the identifier.
        return Column(QStringLiteral(
                          "SELECT SystemName || '/' || MotorID || '/' || AmpID || '/' || SystemTypeID || '/' || "
                          "IfNull(SystemType, '-')%1 AS r FROM %2 WHERE SystemID = %3")
                          .arg(extra, QString::fromLatin1(table))
                          .arg(id),
                      "r")
            .join(',');
    }

    ui::TestDialogs dialogs;
    std::vector<OpenedWindow> opened;
    std::vector<std::unique_ptr<ui::ScopedWindowFactory>> doubles;
    // Declared after dialogs, opened and doubles, so it is destroyed before them. A window that
    // closes late still finds the objects it may use.
    std::unique_ptr<catalog_admin::frmDefineSystem> window;
    QString typeName = QStringLiteral("VX servo"); // the type the browser chose
    // The type name with its language pieces, set only by the language test. In the other tests a
    // new system gets typeName as its SystemType.
    QString typeStored;
};

TEST_F(DefineTest, AddingAServoSystemWritesTheRowAndCloses)
{
    Flags().DeveloperMode = true;
    Open(DefineVariant::Servo, true);
    EXPECT_EQ(Control<QLabel>("lblSystemType")->text(), "VX servo");
    // No filter applies at first, so spindle, linear and nameless motors all appear, in the order
    // of their identifiers.
    EXPECT_EQ(Entries("lstMotorType"), (QStringList{"VX-04", "SP-1", "LC-1", "Missing name"}));
    EXPECT_EQ(Entries("lstAmpType"), (QStringList{"VD-G1", "VD-W2"}));
    EXPECT_TRUE(Control<QCheckBox>("chkLinear")->isVisible());
    EXPECT_EQ(Control<QLineEdit>("txtJm")->text(), "0.0");
    Control<QLineEdit>("txtSystemName")->setText("New system");
    Choose("lstMotorType", "VX-04");
    Choose("lstAmpType", "VD-W2");
    Control<QCheckBox>("chkObsolete")->setChecked(true);
    Click("cmdSave");
    EXPECT_FALSE(window->isVisible());
    // Traced: identifier 101 follows 100, motor 1, amp 2, type 1 from Open, then the type name.
    // The servo window leaves both product columns null. The unchecked legacy box is written as 0
    // and the checked obsolete box as -1, the stored form of true.
    EXPECT_EQ(Row(101), "New system/1/2/1/VX servo/-/-/0/-1");
    // The save turns the window from adding to editing, so that another save through it would not
    // add a second row.
    EXPECT_FALSE(window->property("AddFlag").toBool());
    // The shared recordset is left standing on the new row, where code that runs after the window
    // can read it.
    EXPECT_EQ(At(*Databases().tblSystems, "SystemID"), "101");
}

// The checks run in a fixed order, name, then motor, then amplifier, and stop at the first
// failure. Each step here repairs one entry and expects the message for the next.
TEST_F(DefineTest, RefusedEntriesKeepTheWindowOpen)
{
    Flags().DeveloperMode = true;
    Open(DefineVariant::Servo, true);
    // Queued before the click because the message box is answered inside it; click() returns only
    // when the save attempt is over.
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSave");
    EXPECT_EQ(dialogs.Shown().back().text, "You must enter a system name.");
    EXPECT_EQ(dialogs.Shown().back().title, "Invalid data");
    EXPECT_TRUE(Flags().OperationCancelled);
    EXPECT_TRUE(window->isVisible());

    Control<QLineEdit>("txtSystemName")->setText("Named");
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSave");
    EXPECT_EQ(dialogs.Shown().back().text, "You must select a motor.");
    EXPECT_EQ(dialogs.Shown().back().title, "Incomplete entry");
    Choose("lstMotorType", "VX-04");
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSave");
    EXPECT_EQ(dialogs.Shown().back().text, "You must select an amplifier.");
    // Still the one seeded system, so none of the three refused saves wrote a partial row.
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems"), 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DefineTest, EnterPressesOnlyTheFocusedButtonAndEscapeCancels)
{
    Flags().DeveloperMode = true;
    Open(DefineVariant::Servo, true);
    Control<QLineEdit>("txtSystemName")->setText("By Enter");
    Choose("lstMotorType", "VX-04");
    Choose("lstAmpType", "VD-G1");
    Control<QLineEdit>("txtSystemName")->setFocus();
    // Sent to the window itself and not to the focused control. The outcome therefore depends on
    // how the window treats the key given the current focus.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(window->isVisible()); // Enter in a box saves nothing
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems"), 1);
    // The same key event now saves, and the only difference is that the focus sits on the button.
    Control<QPushButton>("cmdSave")->setFocus();
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems"), 2);
}

TEST_F(DefineTest, SpindleAndLinearFilterTheMotorsAndNameTheCurve)
{
    Flags().DeveloperMode = true;
    Open(DefineVariant::Servo, true);
    Choose("lstMotorType", "VX-04");
    // The filter goes by strMType, and only SP-1 is of type "Spindle".
    Control<QCheckBox>("chkSpindle")->setChecked(true);
    EXPECT_EQ(Entries("lstMotorType"), QStringList{"SP-1"});
    EXPECT_EQ(Control<QPushButton>("cmdNTCurve")->text(), "Power Speed Curve");
    Choose("lstMotorType", "SP-1");
    // The two boxes exclude each other. Checking this one must clear chkSpindle, refill the list
    // with linear motors and drop the chosen SP-1, which is no longer offered.
    Control<QCheckBox>("chkLinear")->setChecked(true);
    EXPECT_FALSE(Control<QCheckBox>("chkSpindle")->isChecked());
    EXPECT_EQ(Entries("lstMotorType"), QStringList{"LC-1"});
    EXPECT_EQ(Control<QComboBox>("lstMotorType")->currentIndex(), -1);
    EXPECT_EQ(Control<QComboBox>("lstAmpType")->currentIndex(), -1);
    EXPECT_EQ(Control<QPushButton>("cmdNTCurve")->text(), "Speed Force Curve");
    Control<QCheckBox>("chkLinear")->setChecked(false);
    // With neither box checked the caption returns to the ordinary curve name, so it has to be
    // updated on unchecking as well.
    EXPECT_EQ(Control<QPushButton>("cmdNTCurve")->text(), "Speed Torque Curve");
}

TEST_F(DefineTest, EditingChoosesTheStoredMotorByIdentifier)
{
    // Two motors of one name: the stored one stays chosen and a save keeps its identifier.
    Add("Motors", {{"lngMotorID", 9}, {"strMName", "VX-04"}, {"strMType", "Brushless Servo"}});
    fixtures::AddSystem(101, "Twin", 1, {{"MotorID", 9}, {"AmpID", 2}, {"SystemType", "VX servo"}});
    Flags().DeveloperMode = true;
    Edit(DefineVariant::Servo, 101);
    EXPECT_EQ(Control<QLineEdit>("txtSystemName")->text(), "Twin");
    // A lookup by name would stop at motor 1, which is also called "VX-04". The entry's data holds
    // the identifier, and that is what must match the stored 9.
    EXPECT_EQ(Control<QComboBox>("lstMotorType")->currentData().toInt(), 9);
    EXPECT_EQ(Control<QComboBox>("lstAmpType")->currentText(), "VD-W2");
    EXPECT_FALSE(Control<QCheckBox>("chkSpindle")->isVisible());
    Control<QLineEdit>("txtSystemName")->setText("Twin renamed");
    Click("cmdSave");
    // Motor 9 survives the rename. The two check boxes are written even though the test never
    // touched them, as 0 for unchecked.
    EXPECT_EQ(Row(101), "Twin renamed/9/2/1/VX servo/-/-/0/0");
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems"), 2);
}

// A type name stored with one piece per language shows the piece of the user's language, and a save writes
// the name back as it was stored.
TEST_F(DefineTest, TheSystemTypeReadsInTheUsersLanguage)
{
    // Each piece follows its language offset in parentheses: offset 0 selects the first text and
    // offset 20000 the second.
    const QString stored = QStringLiteral("(0)VX servo systems 230 V(20000)VX Servosysteme 230 V");
    fixtures::AddSystem(102, "Both", 1, {{"MotorID", 1}, {"AmpID", 2}, {"SystemType", stored}});
    Flags().DeveloperMode = true;
    struct Case {
        std::int32_t offset;
        const char *shown;
    };
    for (const Case &c : {Case{0, "VX servo systems 230 V"}, Case{20000, "VX Servosysteme 230 V"}}) {
        Flags().LanguageOffset = c.offset;
        Edit(DefineVariant::Servo, 102);
        EXPECT_EQ(Control<QLabel>("lblSystemType")->text(), QString::fromUtf8(c.shown));
        Click("cmdSave");
        // The label showed one piece, but the row must keep the whole string. Writing the label's
        // text back would lose the other language.
        EXPECT_EQ(Row(102), QStringLiteral("Both/1/2/1/%1/-/-/0/0").arg(stored));

        // A new system of the type the browser chose.
        typeName = QStringLiteral("VX servo systems 230 V");
        // With both properties given, the stored form decides. In the second pass typeName is
        // still the English text, yet the label must show the piece for offset 20000.
        typeStored = stored;
        Open(DefineVariant::Servo, true);
        EXPECT_EQ(Control<QLabel>("lblSystemType")->text(), QString::fromUtf8(c.shown));
    }
    Flags().LanguageOffset = 0;
}

TEST_F(DefineTest, OutsideDeveloperModeOrdinarySystemsOnlyShow)
{
    // DeveloperMode is not set here, which is what makes the window read-only. System 100 was
    // seeded as legacy, so its checked box shows that the values are still loaded.
    Edit(DefineVariant::Servo, 100);
    EXPECT_FALSE(Control<QLineEdit>("txtSystemName")->isEnabled());
    EXPECT_FALSE(Control<QComboBox>("lstMotorType")->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>("chkLegacy")->isEnabled());
    EXPECT_TRUE(Control<QCheckBox>("chkLegacy")->isChecked());
    EXPECT_FALSE(Control<QPushButton>("cmdSave")->isVisible());
    EXPECT_FALSE(Control<QPushButton>("cmdNTCurve")->isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DefineTest, CustomSystemsAreDefinedFromThreeFiguresByEveryUser)
{
    // Custom mode with DeveloperMode left unset: the figures can be edited, where an ordinary
    // system would only be shown.
    Open(DefineVariant::Servo, true, true, 34);
    EXPECT_FALSE(Control<QComboBox>("lstMotorType")->isVisible());
    EXPECT_TRUE(Control<QLineEdit>("txtJm")->isVisible());
    EXPECT_TRUE(Control<QLineEdit>("txtJm")->isEnabled());
    Control<QLineEdit>("txtSystemName")->setText("ABCDEFGHIJKLMNOP");
    Control<QLineEdit>("txtRatedPower")->clear();
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSave");
    EXPECT_EQ(dialogs.Shown().back().text, "All motor fields must be completed.");
    // A lone "-" counts as filled in, unlike the empty box before it, and is stored as 0, as the
    // motor row below shows.
    Control<QLineEdit>("txtRatedPower")->setText("-");
    Control<QLineEdit>("txtMaxSpeed")->setText("3000");

    // The curve button saves first and opens the curve editor on the new system.
    dialogs.QueueModal("frmSpeedTorqueEntry");
    Click("cmdNTCurve");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].properties.value("CustomMode"), true);
    EXPECT_EQ(opened[0].systemId, 101);
    EXPECT_EQ(opened[0].systemName, "ABCDEFGHIJKLMNOP");
    EXPECT_FALSE(window->property("AddFlag").toBool());
    // The motor's name is "Motor For " plus the first ten characters of the system name, so
    // "ABCDEFGHIJKLMNOP" gives "Motor For ABCDEFGHIJ". The inertia was left at its initial "0.0"
    // and arrives as 0.
    EXPECT_EQ(Column("SELECT printf('%s/%g/%g/%g', strMName, sngRatedPower, sngNMax, sngJm) AS r FROM Motors "
                     "WHERE lngMotorID = 5",
                     "r"),
              QStringList{"Motor For ABCDEFGHIJ/0/3000/0"});
    // A custom system gets its own motor and amp: 5 after the four seeded motors and 3 after the
    // two seeded amps. The type name, products and flags stay null in this mode.
    EXPECT_EQ(Row(101), "ABCDEFGHIJKLMNOP/5/3/34/-/-/-/-/-");

    // A later Save edits the same system.
    Control<QLineEdit>("txtMaxSpeed")->setText("4500");
    // AddFlag was cleared by the curve button's save, so this one updates system 101 and motor 5.
    // The count of 2 is the seeded system plus this one.
    Click("cmdSave");
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems"), 2);
    EXPECT_EQ(Column("SELECT printf('%g', sngNMax) AS n FROM Motors WHERE lngMotorID = 5", "n"), QStringList{"4500"});
}

// A custom motor's figures are shown as stored, a small inertia in exponent form; saved unchanged, they stay as
// they were.
TEST_F(DefineTest, ACustomSystemSavedUnchangedKeepsItsMotorsFigures)
{
    Add("Motors", {{"lngMotorID", 9},
                   {"strMName", "Motor For Own"},
                   {"strMType", "Brushless Servo"},
                   {"sngJm", 4.0031e-05},
                   {"sngRatedPower", 231.7},
                   {"sngNMax", 6000}});
    fixtures::AddSystem(109, "Own", 34, {{"MotorID", 9}, {"AmpID", 1}});
    Edit(DefineVariant::Servo, 109, true);
    // The save takes the figures from the text boxes, so a display rounded to a few decimals would
    // turn this inertia into 0 or lose digits. The load must give a text that reads back to the
    // same value.
    ASSERT_EQ(Control<QLineEdit>("txtJm")->text(), "4.0031e-05");
    Click("cmdSave");
    EXPECT_EQ(Column("SELECT printf('%.5g/%g/%g', sngJm, sngRatedPower, sngNMax) AS r FROM Motors "
                     "WHERE lngMotorID = 9",
                     "r"),
              QStringList{"4.0031e-05/231.7/6000"});
}

TEST_F(DefineTest, EditingASystemWhoseMotorIsGoneStopsTheLoad)
{
    fixtures::AddSystem(102, "Orphan", 50, {{"MotorID", 77}, {"AmpID", 1}});
    Flags().DeveloperMode = true;
    // Queued before Edit because the message appears during Load, not on a click. Motor 77 is in
    // no seeded row.
    dialogs.QueueAnswer(ui::Answer::OK);
    Edit(DefineVariant::Actuator, 102);
    EXPECT_EQ(dialogs.Shown().back().text, "Error - motor not found.");
    EXPECT_EQ(dialogs.Shown().back().title, "Database error");
    // The load stops before it fills anything, so the window holds no half-loaded system that
    // could be saved.
    EXPECT_EQ(Control<QComboBox>("lstMotorType")->count(), 0);
    EXPECT_TRUE(Control<QLineEdit>("txtSystemName")->text().isEmpty());
}

// A system another program deleted while its definition window was open (or a catalog without it put in the
// file's place): Save says so plainly and stores nothing, ordinary, step and custom systems alike.
TEST_F(DefineTest, SavingASystemGoneFromTheCatalogStoresNothing)
{
    Add("Motors", {{"lngMotorID", 9},
                   {"strMName", "Motor For Own"},
                   {"strMType", "Brushless Servo"},
                   {"sngJm", 4.0e-05},
                   {"sngRatedPower", 200},
                   {"sngNMax", 6000}});
    fixtures::AddSystem(109, "Own", 34, {{"MotorID", 9}, {"AmpID", 1}});
    Add("StepSystems",
        {{"SystemID", 2001}, {"SystemName", "Step one"}, {"MotorID", 1}, {"AmpID", 1}, {"SystemTypeID", 1}});
    struct Case {
        const char *what;
        DefineVariant variant;
        std::int32_t systemId;
        bool custom;
        const char *table;
    };
    const Case cases[] = {
        {"an ordinary servo system", DefineVariant::Servo, 100, false, "Systems"},
        {"a custom system", DefineVariant::Servo, 109, true, "Systems"},
        {"a step system", DefineVariant::Step, 2001, false, "StepSystems"},
    };
    Flags().DeveloperMode = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Edit seeks in tblSystems, so a step system needs its own recordset positioned before
        // Open.
        if (c.variant == DefineVariant::Step) {
            Databases().tblStepSystems->Seek("=", {c.systemId});
            Open(c.variant, false, c.custom);
        } else {
            Edit(c.variant, c.systemId, c.custom);
        }
        // Shows that the system was loaded properly. The refusal further down can then come only
        // from the deletion.
        ASSERT_FALSE(Control<QLineEdit>("txtSystemName")->text().isEmpty());
        // Deletes the row by SQL, past the window and its recordset, so that the window still
        // holds the system as it was loaded.
        Databases().dbSystems->Execute(
            QStringLiteral("DELETE FROM %1 WHERE SystemID = %2").arg(QLatin1String(c.table)).arg(c.systemId));
        // All three cases end with the same message, so the text alone could be left over from the
        // case before. The count proves that this click raised exactly one new message.
        const std::size_t shown = dialogs.Shown().size();
        Control<QLineEdit>("txtSystemName")->setText("Renamed");
        dialogs.QueueAnswer(ui::Answer::OK);
        Click("cmdSave");
        ASSERT_EQ(dialogs.Shown().size(), shown + 1);
        EXPECT_EQ(dialogs.Shown().back().text, "This system is no longer in the catalog. The change is not stored.");
        // Also rules out a save that finds its row missing and inserts the system again under the
        // new name.
        EXPECT_EQ(
            Count(QStringLiteral("SELECT Count(*) FROM %1 WHERE SystemName = 'Renamed'").arg(QLatin1String(c.table))),
            0);
        EXPECT_TRUE(window->isVisible()); // the user's entries stay, to be copied or cancelled
        window.reset();
    }
}

TEST_F(DefineTest, StepSystemsNameFiftyCharactersAndNeedAnExistingMotor)
{
    Add("StepSystems", {{"SystemID", 7}, {"SystemName", "SM step"}, {"MotorID", 99}, {"AmpID", 1}});
    Databases().tblStepSystems->Seek("=", {7});
    Flags().DeveloperMode = true;
    Open(DefineVariant::Step, false);
    EXPECT_EQ(windows::LengthLimit(Control<QLineEdit>("txtSystemName")), 50);
    // Motor 99 is not in StepMotors. The step window still loads, with no motor chosen, where the
    // actuator window stops with an error; the gap is caught on saving instead.
    EXPECT_EQ(Control<QComboBox>("lstMotorType")->currentIndex(), -1);
    EXPECT_EQ(Control<QComboBox>("lstAmpType")->currentText(), "SD-1");
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSave");
    EXPECT_EQ(dialogs.Shown().back().text, "You must select a motor.");
    Choose("lstMotorType", "SM-23");
    dialogs.QueueModal("frmStepSpeedTorqueEntry");
    Click("cmdNTCurve");
    // The curve button saved first: the motor changed from the missing 99 to 1, and the type
    // identifier 1 is the one Open handed over, since the seeded row had none.
    EXPECT_EQ(Row(7, "StepSystems"), "SM step/1/1/1/"); // the stored type text, empty here
    EXPECT_EQ(opened.back().systemId, 7);

    window.reset();
    Flags().DeveloperMode = false;
    // Positions the recordset again, because the window takes its system from the current row and
    // the steps before may have moved it.
    Databases().tblStepSystems->Seek("=", {7});
    Open(DefineVariant::Step, false);
    EXPECT_FALSE(Control<QLineEdit>("txtSystemName")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>("cmdSave")->isVisible());
}

TEST_F(DefineTest, ProductWindowsOfferTheirMotorsDrivesAndProducts)
{
    Flags().DeveloperMode = true;
    Open(DefineVariant::Actuator, true, false, 50);
    // Each list is cut down by the product flags from SetUp, which leaves one motor and one drive.
    // The servo window showed four and two.
    EXPECT_EQ(Entries("lstMotorType"), QStringList{"VX-04"});
    EXPECT_EQ(Entries("lstAmpType"), QStringList{"VD-G1"});
    EXPECT_EQ(Entries("lstActuatorType"), QStringList{"EC-2"});
    // Two spaces pass as a name here and are stored untrimmed.
    Control<QLineEdit>("txtSystemName")->setText("  ");
    Choose("lstMotorType", "VX-04");
    Choose("lstAmpType", "VD-G1");
    Click("cmdSave");
    // The -1 after the type name is lngActuatorID, written because no actuator was chosen. It is
    // not a flag. The slide column does not belong to this window and stays null.
    EXPECT_EQ(Row(101), "  /1/1/50/VX servo/-1/-/0/0");

    window.reset();
    Open(DefineVariant::Rodless, true, false, 220);
    EXPECT_EQ(Entries("lstMotorType"), QStringList{"LC-1"});
    EXPECT_EQ(Entries("lstSlideType"), QStringList{"PT-1"});
    // The rodless window has no legacy box, which is why both flag columns are null in its rows
    // instead of 0.
    EXPECT_EQ(Control<QCheckBox>("chkLegacy"), nullptr);
    Control<QLineEdit>("txtSystemName")->setText("RL one");
    Choose("lstMotorType", "LC-1");
    Choose("lstAmpType", "VD-G1");
    Choose("lstSlideType", "PT-1");
    dialogs.QueueModal("frmSpeedForceEntry");
    Click("cmdNTCurve");
    EXPECT_EQ(opened.back().systemId, 102);
    // Motor 3, amp 1 and slide 6 are the identifiers behind the chosen texts. The row already
    // exists although Save was never clicked.
    EXPECT_EQ(Row(102), "RL one/3/1/220/VX servo/-/6/-/-");
    Control<QLineEdit>("txtSystemName")->setText("RL one b");
    Click("cmdCancel");
    EXPECT_EQ(Row(102), "RL one/3/1/220/VX servo/-/6/-/-"); // the curve button's save stays
}

TEST_F(DefineTest, AFailedWriteIsReportedAndKeepsTheWindowOpen)
{
    Flags().DeveloperMode = true;
    Open(DefineVariant::Slide, true, false, 221);
    // Makes SQLite itself refuse the insert. The entries pass the window's own checks, so the
    // failure comes from the write and not from a validation message.
    Databases().dbSystems->Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON Systems BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Control<QLineEdit>("txtSystemName")->setText("PT system");
    Choose("lstMotorType", "LC-1");
    Choose("lstAmpType", "VD-G1");
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    Click("cmdSave");
    ASSERT_EQ(reports.size(), 1u);
    // The report names the procedure together with the window variant, so the product windows can
    // be told apart.
    EXPECT_EQ(reports[0].proc, "SystemSave in frmDefineSlideSystem");
    EXPECT_TRUE(window->isVisible());
    // The failed insert must be cancelled on the shared recordset. A pending edit would otherwise
    // carry over into the next save.
    EXPECT_EQ(Databases().tblSystems->EditMode(), dao::EditMode::None);

    Databases().dbSystems->Execute("DROP TRIGGER refuse");
    // The retry uses the same window and the entries still in it, so nothing has to be typed or
    // chosen again.
    Click("cmdSave");
    EXPECT_FALSE(window->isVisible());
    // The refused attempt used up no identifier, so the system is 101. The -1 is lngSlideID with
    // no slide chosen.
    EXPECT_EQ(Row(101), "PT system/3/1/221/VX servo/-/-1/-/-");
}

} // namespace
