// The catalog browser driven through its controls over a small catalog: kinds, filters, the type and
// systems lists, selection, the commands and the windows they open (doubles), deletion.
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/ToolTips.h"
#include "common/windows/Twips.h"
#include "common/windows/tags/TagValue.h"
#include "catalog_admin/windows/systems/frmSystemList.h"
#include "CatalogAdminFixture.h"
#include "WindowDouble.h"
#include "support/ControlNamed.h"
#include "support/ShownOrder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <vector>

using namespace catalog_test;
using catalog_admin::CatalogEdit;

namespace {

// Fixture for the browser tests. SetUp fills the catalog but does not open the browser, so a test
// can still change flags, settings or rows before it calls Open(). The window doubles report into
// opened, and the messages go through dialogs.
class BrowserTest : public CatalogTest {
protected:
    void SetUp() override
    {
        // The browser's choices outlive the window object, as the reopening test shows, so they
        // are dropped here. Otherwise a ticked box from one test would decide what the next one
        // lists.
        catalog_admin::frmSystemList::ForgetChoices();
        // The number after the name is the display order, and the type lists are expected in that
        // order. The name holds one text per language offset: offset 0 shows "VX servo" and offset
        // 20000 shows "VX Servo", which differ only in the capital.
        AddType(1, "(0)VX servo(20000)VX Servo", 10, "230 V, 240 V", {"logPush", "logActive"});
        AddType(2, "(0)BH servo(20000)BH Servo", 20, "400 V, 480 V", {"logActive"});
        AddType(5, "VX classic", 30, "230 V", {"logLegacy"});
        // This type stays listed under every voltage the filter tests choose, so a test that wants
        // an empty list has to delete the row first.
        AddType(34, "Custom Brushless", 40, QString(), {"logActive"});
        AddType(50, "(0)EC cylinders", 50, "230 V", {"logPush", "logActuatorSystem"});
        AddType(221, "(0)PT tables", 60, "230 V", {"logActive", "logSlideSystem"});
        AddType(30, "(0)WTX A&D", 70, "270 Vdc", {"logActive", "logADProduct"});
        // Shares identifier 1 with the servo type above but lives in its own table. A lookup in
        // the wrong table would find a row all the same, with the wrong name.
        AddType(1, "(0)SM 24 V", 10, "24 Vdc", {"logPush"}, "StepSystemTypes");
        Add("Motors", {{"lngMotorID", 1}, {"strMName", "VX-04"}, {"strMType", "Brushless Servo"}});
        Add("Motors", {{"lngMotorID", 2}, {"strMName", "DC-1"}, {"strMType", "DC Servo"}});
        Add("Amps", {{"lngAmpID", 1}, {"strAmpName", "VD-G1"}});
        Add("Actuators", {{"lngActuatorID", 4}, {"strModelNumber", "EC-2"}});
        // An actuator identifier of -1 means no product here, and system 102 leaves the field out
        // altogether. Selecting either must bring no message about a missing actuator.
        fixtures::AddSystem(101, "VX-04 / VD-G1", 1, {{"MotorID", 1}, {"AmpID", 1}, {"lngActuatorID", -1}});
        fixtures::AddSystem(102, "DC-1 / VD-G1", 1, {{"MotorID", 2}, {"AmpID", 1}});
        fixtures::AddSystem(103, "Old VX", 1, {{"MotorID", 1}, {"AmpID", 1}, {"logLegacy", true}});
        // Motor 9 has no row in Motors, and neither has actuator 9, used by system 111, in
        // Actuators. Both systems are still listed; the gap is reported when they are selected.
        fixtures::AddSystem(104, "Gone motor", 1, {{"MotorID", 9}, {"AmpID", 1}});
        fixtures::AddSystem(110, "EC-2 / VD-G1", 50, {{"MotorID", 1}, {"AmpID", 1}, {"lngActuatorID", 4}});
        fixtures::AddSystem(111, "EC-9 missing", 50, {{"MotorID", 1}, {"AmpID", 1}, {"lngActuatorID", 9}});
        fixtures::AddSystem(120, "My custom", 34, {{"MotorID", 1}, {"AmpID", 1}});
        Add("StepSystems", {{"SystemID", 7}, {"SystemName", "SM step"}, {"SystemTypeID", 1}});

        for (const char *name :
             {"frmLargeNTCurve", "frmStepLargeNTCurve", "frmLargeNFCurve", "frmLargeActuatorNFCurve",
              "frmSpeedForceEntry", "frmStepSpeedTorqueEntry", "frmSpeedTorqueEntry", "frmMotorSpecs", "frmAmpSpecs",
              "frmLinearMotorSpecs", "frmDefineSystem", "frmStepDefineSystem", "frmDefineActuatorSystem",
              "frmDefineSlideSystem", "frmDefineRodlessActuatorSystem", "frmActuatorSpecs", "frmSlideSpecs",
              "frmRodlessActuatorSpecs", "PrintFullSpecs"}) {
            const QString windowName = QString::fromLatin1(name);
            // The factory is called long after this loop has ended, so the lambda keeps its own
            // copy of the name. Each factory stays registered as long as its entry in doubles
            // lives.
            doubles.push_back(
                std::make_unique<ui::ScopedWindowFactory>(windowName, [this, windowName](QWidget *parent) -> QWidget * {
                    return new WindowDouble(windowName, opened, parent);
                }));
        }
    }
    // The browser goes first, then whatever was left for deferred deletion, then an editor that
    // was opened modeless and so was not ended by a modal show.
    void TearDown() override
    {
        window.reset();
        // No event loop runs between tests, so objects given to deleteLater would stay alive
        // without this explicit delivery.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // topLevelWidgets returns its list by value, so deleting a window does not change the list
        // being walked.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmSpeedForceEntry"))
                delete top;
    }

    // As the main window opens it: made, IncludeQTV False, shown.
    void Open()
    {
        // On a second Open() in one test the new browser is constructed before the assignment
        // destroys the old one, so for a moment both exist.
        window = std::make_unique<catalog_admin::frmSystemList>();
        window->setProperty("IncludeQTV", false);
        window->show();
    }
    template <typename T>
    T *Control(const char *name) const
    {
        // Gives null when no child has both this name and this type. The callers dereference the
        // result directly, so a renamed control or a changed class ends the test run with a crash
        // and not with a failed expectation.
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QRadioButton *Option(int index) const
    {
        // The index is one below the kind number where the tests see both: option 0 goes with
        // TypeToDisplay 1, and option 1 is stored as kind 2.
        return testsupport::ControlNamed<QRadioButton>(*window, "optSystemType", index);
    }
    QStringList Types() const
    {
        QStringList t;
        auto *combo = Control<QComboBox>("cmbSystemTypes");
        for (int i = 0; i < combo->count(); ++i)
            t << combo->itemText(i);
        return t;
    }
    QStringList Systems() const
    {
        QStringList s;
        auto *list = Control<QListWidget>("lstSystems");
        for (int i = 0; i < list->count(); ++i)
            s << list->item(i)->text();
        return s;
    }
    // Chooses through the combo box so that the browser's own handler runs. The text is matched
    // exactly, with case. An absent text gives index -1, which clears the choice without failing
    // the test, and choosing the entry already shown signals no change.
    void ChooseType(const QString &shown)
    {
        auto *combo = Control<QComboBox>("cmbSystemTypes");
        combo->setCurrentIndex(combo->findText(shown));
    }
    void Select(const QString &name)
    {
        auto *list = Control<QListWidget>("lstSystems");
        const auto items = list->findItems(name, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper. The calling test goes on with the old
        // selection, so later failures in it may be mere consequences of this one.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        list->setCurrentItem(items.first());
    }
    // isHidden looks at the control's own state, while isVisible also depends on its parents. A
    // button therefore counts as shown even when the window around it is not on the screen.
    bool Shown(const char *name) const { return !Control<QWidget>(name)->isHidden(); }

    // Answers and modal shows are queued before the click or selection that needs them, and are
    // used up in the order they were queued.
    ui::TestDialogs dialogs;
    // Declared before doubles and window, and so destroyed after them: the factories and the
    // browser never outlive the list the doubles write to.
    std::vector<OpenedWindow> opened;
    std::vector<std::unique_ptr<ui::ScopedWindowFactory>> doubles;
    std::unique_ptr<catalog_admin::frmSystemList> window;
};

TEST_F(BrowserTest, OpensOnServomotorsWithPreferredProductsAndTheFirstType)
{
    // The search's shared result set is the search's: the browser lists through its own.
    Databases().rsSearchResults = Databases().dbSystems->OpenRecordset("SELECT * FROM Systems WHERE SystemID = 110");
    // The bare pointer is kept to compare identity after opening. The check on its row comes on
    // top, because the same object could still have been moved to another record.
    dao::Recordset *searchResults = Databases().rsSearchResults.get();
    Open();
    EXPECT_EQ(Databases().rsSearchResults.get(), searchResults);
    EXPECT_EQ(At(*searchResults, "SystemID"), "110");
    EXPECT_TRUE(Option(0)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>("chkPreferredOnly")->isChecked());
    EXPECT_EQ(Control<QComboBox>("cmbSystemVoltage")->currentText(), "ALL");
    // Type 5 is legacy and is held back by the preferred box. Types 50, 221 and 30 belong to other
    // kinds. The remaining three follow their display orders 10, 20 and 40.
    EXPECT_EQ(Types(), (QStringList{"VX servo", "BH servo", "Custom Brushless"}));
    EXPECT_EQ(Control<QComboBox>("cmbSystemTypes")->currentIndex(), 0);
    EXPECT_EQ(CatalogEdit().CurrentSystemTypeID, 1);
    EXPECT_EQ(CatalogEdit().CurrentSystemTypeName, "VX servo");
    // Type 1 has four systems, and the legacy one, 103, is held back. The rest come by name and
    // not by identifier, which would have put 101, "VX-04 / VD-G1", first.
    EXPECT_EQ(Systems(), (QStringList{"DC-1 / VD-G1", "Gone motor", "VX-04 / VD-G1"}));
    EXPECT_EQ(Control<QPlainTextEdit>("lblProduct")->toPlainText(), "About 1");
    // The type choice ran last: nothing is selected and the picture buttons wait for a selection.
    EXPECT_FALSE(Shown("cmdMotorSpecs"));
    EXPECT_FALSE(Shown("cmdPrintAmpReport"));
    EXPECT_FALSE(Shown("cmdAdd"));
    EXPECT_FALSE(Option(6)->isVisible());
}

TEST_F(BrowserTest, FiltersAndVoltagesNarrowTheTypes)
{
    // Set before Open() so that the obsolete box is on offer when the window first appears; the
    // test asserts this before it uses the box.
    Flags().ShowObsolete = true;
    Open();
    auto *preferred = Control<QCheckBox>("chkPreferredOnly");
    preferred->setChecked(false);
    // With the preferred box off, legacy type 5 joins at its display order 30, between BH servo
    // (20) and Custom Brushless (40). The systems of the current type are listed again too, which
    // brings in legacy system 103.
    EXPECT_EQ(Types(), (QStringList{"VX servo", "BH servo", "VX classic", "Custom Brushless"}));
    EXPECT_EQ(Systems(), (QStringList{"DC-1 / VD-G1", "Gone motor", "Old VX", "VX-04 / VD-G1"}));

    auto *voltage = Control<QComboBox>("cmbSystemVoltage");
    voltage->setCurrentIndex(voltage->findText("400 V"));
    EXPECT_EQ(window->VoltagesToShow(), "400 V");
    // Type 2 carries "400 V, 480 V" and matches on the first of the two. Types 1 and 5 have no 400
    // V among their voltages and drop out.
    EXPECT_EQ(Types(), (QStringList{"BH servo", "Custom Brushless"}));
    voltage->setCurrentIndex(voltage->findText("100 Vdc or less"));
    EXPECT_EQ(Types(), (QStringList{"Custom Brushless"}));

    // Obsolete products: the preferred box is cleared and locked; clearing obsolete unlocks it unticked.
    preferred->setChecked(true);
    auto *obsolete = Control<QCheckBox>("chkObsolete");
    ASSERT_TRUE(obsolete->isVisible());
    obsolete->setChecked(true);
    EXPECT_TRUE(window->IncludeObsolete());
    EXPECT_FALSE(preferred->isChecked());
    EXPECT_FALSE(preferred->isEnabled());
    obsolete->setChecked(false);
    EXPECT_TRUE(preferred->isEnabled());
    EXPECT_FALSE(preferred->isChecked());
}

TEST_F(BrowserTest, AVoltageThatAdmitsNoTypeEmptiesBothLists)
{
    Open();
    window->SetPreferredProductOnly(true);
    auto *voltage = Control<QComboBox>("cmbSystemVoltage");
    // Moves the current type away from the one chosen at opening, so the identifier checked at the
    // end cannot be a leftover from the start.
    ChooseType("BH servo");
    voltage->setCurrentIndex(voltage->findText("115 V/120 V"));
    EXPECT_EQ(Types(), (QStringList{"Custom Brushless"}));
    Databases().dbSystems->Execute("DELETE FROM SystemTypes WHERE SystemTypeID = 34");
    // The lists are rebuilt when the voltage changes, and setting the index it already has signals
    // nothing. The detour over 480 V lists BH servo alone and makes type 2 current; going back to
    // 115 V/120 V then finds no type at all.
    voltage->setCurrentIndex(voltage->findText("480 V"));
    voltage->setCurrentIndex(voltage->findText("115 V/120 V"));
    EXPECT_TRUE(Types().isEmpty());
    EXPECT_TRUE(Systems().isEmpty());
    // The two values part here: the browser reports -1 for an empty type list, while the shared
    // CurrentSystemTypeID keeps 2 from the 480 V step.
    EXPECT_EQ(window->SystemTypeID(), -1);
    EXPECT_EQ(CatalogEdit().CurrentSystemTypeID, 2); // the type chosen last stays
}

TEST_F(BrowserTest, KindsChangeTablesVoltagesAndButtons)
{
    Open();
    Option(1)->setChecked(true);
    EXPECT_TRUE(window->ShowingSteppers());
    EXPECT_EQ(window->SystemsTableName(), "StepSystems");
    // Each family has its own voltage choices. Position 3 holds a stepper voltage here, and
    // position 1 is checked below after the change back to a servo kind.
    EXPECT_EQ(Control<QComboBox>("cmbSystemVoltage")->itemText(3), "72/75 Vdc");
    EXPECT_EQ(Types(), QStringList{"SM 24 V"});
    // Stepper type 1 and servo type 1 share a number, so this one entry also shows that the
    // systems come from StepSystems.
    EXPECT_EQ(Systems(), QStringList{"SM step"});

    Option(3)->setChecked(true);
    EXPECT_FALSE(window->ShowingSteppers());
    // A change of kind refills the voltage choices and returns to ALL, so a filter from one family
    // cannot hide types of the next.
    EXPECT_EQ(Control<QComboBox>("cmbSystemVoltage")->currentText(), "ALL");
    EXPECT_EQ(Control<QComboBox>("cmbSystemVoltage")->itemText(1), "100 Vdc or less");
    EXPECT_EQ(Types(), QStringList{"PT tables"});
    // The tag on the curve button follows the kind: for tables the curve is speed against force.
    EXPECT_EQ(tags::TagValue(Control<QPushButton>("cmdNTCurve"), "CurveType"), "Speed Force");

    Option(2)->setChecked(true);
    EXPECT_EQ(Types(), QStringList{"EC cylinders"});
    // "EC-9 missing" is listed although its actuator has no row. Listing does not look the product
    // up; selecting does.
    EXPECT_EQ(Systems(), (QStringList{"EC-2 / VD-G1", "EC-9 missing"}));

    // A&D types only under their own kind, and that kind only in a session that shows it.
    Flags().ShowADProducts = true;
    // The flag changed while the browser was open. Hiding and showing it makes the window take up
    // the session's flags again, which is when the A&D option appears.
    window->hide();
    window->show();
    ASSERT_TRUE(Option(6)->isVisible());
    Option(6)->setChecked(true);
    EXPECT_EQ(Types(), QStringList{"WTX A&D"});
    Option(0)->setChecked(true);
    EXPECT_FALSE(Types().contains("WTX A&D"));
}

TEST_F(BrowserTest, StoredKindsAndWhatClosingKeeps)
{
    // A stored kind without an option is kept as the kind to list: option 0 is ticked for want of
    // a better one, yet no type matches and the list stays empty. Kind 8, stored further down, is
    // instead replaced by kind 1.
    settings::SaveSetting("Filters", "SystemListTypeToDisplay", "5");
    Open();
    EXPECT_TRUE(Option(0)->isChecked()); // no option for kind 5
    EXPECT_TRUE(Types().isEmpty());
    EXPECT_EQ(window->SystemTypeID(), -1);

    settings::SaveSetting("Filters", "SystemListTypeToDisplay", "8");
    Open();
    EXPECT_TRUE(Option(0)->isChecked());
    EXPECT_EQ(window->TypeToDisplay(), 1);
    Option(1)->setChecked(true);
    Select("SM step");
    // Exit stores the kind and the stepper flag and also drops the selected system, so the
    // property reads 0 although "SM step" was selected just before.
    Control<QPushButton>("cmdExit")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(settings::GetSetting("Filters", "SystemListTypeToDisplay"), "2");
    EXPECT_EQ(settings::GetSetting("Filters", "ShowingSteppers"), "Yes");
    EXPECT_EQ(window->property("SystemID").toInt(), 0);
    EXPECT_FALSE(window->CustomMode());
}

// Escape does what Exit does: the browser goes and forgets its system.
TEST_F(BrowserTest, EscapeIsExit)
{
    Open();
    Select("VX-04 / VD-G1");
    ASSERT_EQ(window->property("SystemID").toInt(), 101);
    // sendEvent hands the key straight to the window and returns once it is handled, so the test
    // needs neither the keyboard focus nor an event loop.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->property("SystemID").toInt(), 0);
}

TEST_F(BrowserTest, AReopenedBrowserShowsTheChoicesItKept)
{
    Flags().ShowObsolete = true;
    Open();
    Control<QCheckBox>("chkObsolete")->setChecked(true);
    // The next Open() builds a new window object, so what it shows afterwards can only come from
    // choices kept outside the window.
    window->close();
    Open();
    EXPECT_TRUE(window->IncludeObsolete());
    EXPECT_TRUE(Control<QCheckBox>("chkObsolete")->isChecked());
    // The preferred box is derived from the obsolete one on reopening as well: ticking obsolete
    // leaves it cleared and locked.
    EXPECT_FALSE(Control<QCheckBox>("chkPreferredOnly")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("chkPreferredOnly")->isEnabled());
    EXPECT_TRUE(Systems().contains("Old VX"));

    // Without the obsolete choice in this session the box is cleared on activation.
    Flags().ShowObsolete = false;
    window->hide();
    window->show();
    EXPECT_FALSE(window->IncludeObsolete());
    EXPECT_TRUE(Control<QCheckBox>("chkPreferredOnly")->isEnabled());
}

TEST_F(BrowserTest, TheTypeChoiceShowsPictureDescriptionAndCustomCommands)
{
    Open();
    // Written after the browser has listed its types, so the picture can only show if choosing a
    // type reads its row at that moment.
    Databases().dbSystems->Execute("UPDATE SystemTypes SET SystemPicture = '212' WHERE SystemTypeID = 2");
    ChooseType("BH servo");
    auto *description = Control<QPlainTextEdit>("lblProduct");
    auto *frame = Control<QFrame>("picBorder");
    // A twip is 1/1440 inch, so 2520 twips are 1.75 inches, or 168 pixels at 96 dots per inch. The
    // description starts that far below the top of the picture and takes the rest of the frame.
    EXPECT_EQ(description->y() - Control<QWidget>("picSystem")->y(), twips::ToPixelsY(2520));
    EXPECT_EQ(description->geometry().bottom(), frame->contentsRect().bottom());
    EXPECT_TRUE(Shown("picSystem"));
    ChooseType("VX servo");
    EXPECT_FALSE(Shown("picSystem"));
    // Without a picture the description has the whole height of the frame, not only the part under
    // the picture's place.
    EXPECT_EQ(description->height(), frame->contentsRect().height());
    // The frame grows with the window and with the rows below it: no band stays under the description.
    for (const bool picture : {true, false}) {
        ChooseType(picture ? "BH servo" : "VX servo");
        window->resize(window->width(), window->height() + 120);
        // The layout settles in posted events. Reading the geometry before they have run would
        // compare the old sizes and prove nothing.
        QCoreApplication::processEvents();
        EXPECT_EQ(description->geometry().bottom(), frame->contentsRect().bottom()) << picture;
        Option(2)->setChecked(true); // other kinds show other buttons below the frame
        Option(0)->setChecked(true);
        QCoreApplication::processEvents();
        ChooseType(picture ? "BH servo" : "VX servo");
        QCoreApplication::processEvents();
        EXPECT_EQ(description->geometry().bottom(), frame->contentsRect().bottom()) << picture;
    }

    EXPECT_FALSE(Shown("cmdEdit"));
    ChooseType("Custom Brushless");
    // Outside developer mode it is the type that decides: type 34 turns custom mode on and offers
    // Edit, and leaving it takes both back.
    EXPECT_TRUE(window->CustomMode());
    EXPECT_TRUE(Shown("cmdEdit"));
    ChooseType("VX servo");
    EXPECT_FALSE(window->CustomMode());
    EXPECT_FALSE(Shown("cmdEdit"));

    // The combo box still lists the type whose row is now gone. Choosing it gives the message, and
    // the current type stays 1, the last one that could be read.
    Databases().dbSystems->Execute("DELETE FROM SystemTypes WHERE SystemTypeID = 2");
    dialogs.QueueAnswer(ui::Answer::OK);
    ChooseType("BH servo");
    EXPECT_EQ(dialogs.Shown().back().text, "Error - system type not found in database.");
    EXPECT_EQ(dialogs.Shown().back().title, "Database error");
    EXPECT_EQ(CatalogEdit().CurrentSystemTypeID, 1);
}

// The selected system is the browser's own: the program-wide current system (a decoy here) stays as it was.
TEST_F(BrowserTest, SelectingASystemMakesItTheBrowsersOwnAndChecksItsRecords)
{
    // System 103 belongs to the type shown at opening but is held back as legacy, so no selection
    // made below could put these values here by chance.
    Current().CurrentSystemID = 103;
    Current().CurrentSystemName = QStringLiteral("Old VX");
    Open();
    Select("VX-04 / VD-G1");
    EXPECT_EQ(window->property("SystemID").toInt(), 101);
    EXPECT_EQ(Current().CurrentSystemID, 103);
    EXPECT_EQ(Current().CurrentSystemName, "Old VX");
    EXPECT_TRUE(Shown("cmdMotorSpecs"));
    EXPECT_TRUE(Shown("cmdAmpSpecs"));
    EXPECT_TRUE(Shown("cmdPrintAmpReport"));
    // Selecting also moves the shared tables: Systems stands on the selected system and Motors on
    // its motor. Windows opened from the buttons read those rows.
    EXPECT_EQ(At(*Databases().tblSystems, "SystemID"), "101");
    EXPECT_EQ(At(*Databases().tblMotors, "lngMotorID"), "1");

    Select("DC-1 / VD-G1"); // no lngActuatorID (Null) and a DC motor: no message, no drive button
    EXPECT_FALSE(Shown("cmdAmpSpecs"));

    dialogs.QueueAnswer(ui::Answer::OK);
    Select("Gone motor");
    EXPECT_EQ(dialogs.Shown().back().text, "Missing motor data in database.");
    // The missing motor is reported, but the selection stands: the system can still be edited or
    // deleted.
    EXPECT_EQ(window->property("SystemID").toInt(), 104);

    Option(2)->setChecked(true);
    Select("EC-2 / VD-G1");
    EXPECT_TRUE(Shown("cmdActuatorSpecs"));
    dialogs.QueueAnswer(ui::Answer::OK);
    Select("EC-9 missing");
    EXPECT_EQ(dialogs.Shown().back().text, "Missing defined actuator.");
}

// A system's name that begins from right to left and holds digits and Latin reads in its own order in the list,
// which lays its rows out from left to right, as in a label; selected, it is the browser's system by its name as
// stored.
TEST_F(BrowserTest, AMixedNameReadsInItsOwnOrder)
{
    const QString name = QString::fromUtf8("\u05e6\u05d9\u05e8 12 Axis \u05e8\u05d0\u05e9\u05d9 B");
    fixtures::AddSystem(107, name, 1, {{"MotorID", 1}, {"AmpID", 1}});
    Open();
    auto *list = Control<QListWidget>("lstSystems");
    QListWidgetItem *row = nullptr;
    // The row is looked up by its identifier because the text in the list may differ from the
    // stored name. Only the order in which it reads is compared.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == 107)
            row = list->item(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(testsupport::ShownFromTheLeft(row->text(), Qt::LeftToRight), testsupport::ShownFromTheLeft(name));
    list->setCurrentItem(row);
    EXPECT_EQ(window->property("SystemID").toInt(), 107);
    Flags().DeveloperMode = true; // the curve editor is given the name
    dialogs.QueueModal("frmSpeedTorqueEntry");
    Control<QPushButton>("cmdNTCurve")->click();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().name, "frmSpeedTorqueEntry");
    // The editor must get the name exactly as stored, not the text of the row.
    EXPECT_EQ(opened.back().systemName, name);
}

// Options > Language while the browser is open: the type names and the description follow, the user's type
// and system stay chosen.
TEST_F(BrowserTest, ALanguageSwitchReachesTheListsAndKeepsTheChoice)
{
    // Descriptions mark their languages with "(Lang=0)" and "(Lang=20000)", unlike the type names
    // with their bare numbers, so the switch has to handle both forms.
    Databases().dbSystems->Execute("UPDATE SystemTypes SET ProductDescription = "
                                   "'(Lang=0)Servo drives.(Lang=20000)Servoantriebe.' WHERE SystemTypeID = 2");
    fixtures::AddSystem(105, "BH-1 / VD-G1", 2, {{"MotorID", 1}, {"AmpID", 1}});
    // A second system of the type is needed: the test selects this one, so a browser that merely
    // fell back to the first row would fail.
    fixtures::AddSystem(106, "BH-2 / VD-G1", 2, {{"MotorID", 1}, {"AmpID", 1}});
    Open();
    ChooseType("BH servo");
    Select("BH-2 / VD-G1");
    const auto switchTo = [this](std::int32_t offset) {
        // The offset is set before the event is sent, because the browser reads its texts again
        // while it handles the event.
        Flags().LanguageOffset = offset;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window.get(), &change);
    };
    switchTo(20000);
    // The two names differ only in one capital. The comparison minds case, so the old text must be
    // gone and not just joined by the new one.
    EXPECT_TRUE(Types().contains("VX Servo")) << Types().join(" | ").toStdString();
    EXPECT_FALSE(Types().contains("VX servo")) << Types().join(" | ").toStdString();
    EXPECT_EQ(Control<QComboBox>("cmbSystemTypes")->currentText(), "BH Servo");
    EXPECT_EQ(Control<QPlainTextEdit>("lblProduct")->toPlainText(), "Servoantriebe.");
    ASSERT_EQ(Control<QListWidget>("lstSystems")->selectedItems().size(), 1);
    EXPECT_EQ(Control<QListWidget>("lstSystems")->selectedItems().first()->text(), "BH-2 / VD-G1");
    switchTo(0);
    EXPECT_EQ(Control<QComboBox>("cmbSystemTypes")->currentText(), "BH servo");
    EXPECT_EQ(Control<QPlainTextEdit>("lblProduct")->toPlainText(), "Servo drives.");
}

// A tip shown over the curve button while the curve window loads goes when the browser leaves the front.
TEST_F(BrowserTest, ATipGoesWhenTheBrowserLeavesTheFront)
{
    Open();
    QString tip = QStringLiteral("2702");
    windows::ToolTipShow(tip, window.get());
    // Asserts that the tip was up in the first place; otherwise the check after the event would
    // pass without testing anything.
    ASSERT_TRUE(windows::frmHelp::Instance().isVisible());
    QEvent deactivated(QEvent::ActivationChange); // the window is not the active one
    QCoreApplication::sendEvent(window.get(), &deactivated);
    EXPECT_FALSE(windows::frmHelp::Instance().isVisible());
}

// Each curve window is given the whole set of the browser's flags and the selected system before it loads.
TEST_F(BrowserTest, TheCurveButtonOpensTheWindowOfTheCurveKind)
{
    // Reads the flags from the window opened last. They are compared as a whole, so a flag the
    // browser did not set is noticed as well as one with a wrong value.
    const auto flags = [this] {
        std::vector<QVariant> given;
        for (const char *name : {"ReportMode", "CustomMode", "logShowPeakPoints", "logShowPeaksFromMech",
                                 "MaxSpeedPointShow", "ShowingSearchResult"})
            given.push_back(opened.back().properties.value(QLatin1String(name)));
        return given;
    };
    // Six values, one for each name in the list above. Both have to change together when a flag is
    // added.
    const std::vector<QVariant> defaults(6, QVariant(false));
    Open();
    Select("VX-04 / VD-G1");
    // The check runs while the curve window is up in its modal show; after the click returns that
    // show is over.
    dialogs.QueueModal("frmLargeNTCurve",
                       [](QWidget *w) { EXPECT_TRUE(w->findChild<QWidget *>("cmdPrint")->isVisibleTo(w)); });
    Control<QPushButton>("cmdNTCurve")->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].loaded);
    EXPECT_EQ(flags(), defaults);
    EXPECT_EQ(opened[0].properties.value("SystemID"), 101);

    Option(2)->setChecked(true);
    Select("EC-2 / VD-G1");
    dialogs.QueueModal("frmLargeActuatorNFCurve");
    Control<QPushButton>("cmdNTCurve")->click();
    EXPECT_EQ(opened.back().name, "frmLargeActuatorNFCurve");
    EXPECT_EQ(flags(), defaults);

    Option(1)->setChecked(true);
    Select("SM step");
    dialogs.QueueModal("frmStepLargeNTCurve");
    Control<QPushButton>("cmdNTCurve")->click();
    EXPECT_EQ(opened.back().name, "frmStepLargeNTCurve");
    EXPECT_EQ(flags(), defaults);

    // Power-speed types have no curve window.
    Option(0)->setChecked(true);
    // Only the name of the type changes, so it is the name that makes this a power-speed type. The
    // browser still holds the old text until the types are listed again.
    Databases().dbSystems->Execute("UPDATE SystemTypes SET SystemType = 'J Series spindles' WHERE SystemTypeID = 1");
    window->SetPreferredProductOnly(true); // lists the types again
    ChooseType("J Series spindles");
    Select("VX-04 / VD-G1");
    const std::size_t before = opened.size();
    Control<QPushButton>("cmdNTCurve")->click();
    EXPECT_EQ(opened.size(), before);
}

// "Add Spindle Motor" has nothing to open (a spindle motor has no specification window): not offered.
TEST_F(BrowserTest, AddSpindleMotorIsNotOffered)
{
    Flags().DeveloperMode = true;
    Open();
    EXPECT_TRUE(Shown("cmdLinearMotors"));
    EXPECT_FALSE(Shown("cmdSpindleMotors"));
}

TEST_F(BrowserTest, InDeveloperModeTheCurveButtonOpensTheEditors)
{
    Flags().DeveloperMode = true;
    Open();
    EXPECT_TRUE(Shown("cmdAdd"));
    EXPECT_TRUE(Shown("cmdLinearMotors"));
    Option(2)->setChecked(true);
    // Three kinds lead to three editors. This one stays open beside the browser, so TearDown has
    // to remove it; the other two are modal and need a queued show before the click.
    Select("EC-2 / VD-G1");
    Control<QPushButton>("cmdNTCurve")->click(); // modeless: no modal show
    ASSERT_EQ(opened.back().name, "frmSpeedForceEntry");
    EXPECT_EQ(opened.back().properties.value("CustomMode"), false);
    EXPECT_EQ(opened.back().properties.value("SystemName"), "EC-2 / VD-G1");

    Option(1)->setChecked(true);
    Select("SM step");
    dialogs.QueueModal("frmStepSpeedTorqueEntry");
    Control<QPushButton>("cmdNTCurve")->click();

    Option(0)->setChecked(true);
    Select("VX-04 / VD-G1");
    dialogs.QueueModal("frmSpeedTorqueEntry");
    Control<QPushButton>("cmdNTCurve")->click();
    EXPECT_EQ(opened.back().properties.value("CustomMode"), false);
    // The editor is given the selected system, not the program's current one.
    EXPECT_EQ(opened.back().properties.value("SystemID"), 101);
    EXPECT_EQ(opened.back().properties.value("SystemName"), "VX-04 / VD-G1");
}

TEST_F(BrowserTest, DeleteButtonAsksThenDeletesTheSystemWithItsCurves)
{
    Flags().DeveloperMode = true;
    // One point in each of two curve tables gives the deletion something to take along; without
    // them the counts at the end would be 0 from the start.
    AddCurvePoint("PeakCurves", 101, 3000, 1.5);
    AddCurvePoint("AltTempCurves", 101, 3000, 1.2);
    Open();
    Select("VX-04 / VD-G1");
    dialogs.QueueAnswer(ui::Answer::No);
    Control<QPushButton>("cmdDelete")->click();
    // The question carries the name of the system on a second line, so the user sees what is about
    // to go.
    EXPECT_EQ(dialogs.Shown().back().text, "Are you sure you want to delete this record?\r\nVX-04 / VD-G1");
    EXPECT_EQ(dialogs.Shown().back().title, "Confirm Delete");
    EXPECT_EQ(dialogs.Shown().back().buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs.Shown().back().icon, ui::Icon::Question);
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems WHERE SystemID = 101"), 1);

    // Selected again before the second attempt, so the test does not depend on whether a No leaves
    // the selection in place.
    Select("VX-04 / VD-G1");
    dialogs.QueueAnswer(ui::Answer::Yes);
    Control<QPushButton>("cmdDelete")->click();
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems WHERE SystemID = 101"), 0);
    EXPECT_EQ(Count("SELECT Count(*) FROM PeakCurves WHERE SystemID = 101"), 0);
    EXPECT_EQ(Count("SELECT Count(*) FROM AltTempCurves WHERE SystemID = 101"), 0);
    // The list is rebuilt after the deletion and nothing is selected in its place. The picture
    // buttons go, and the browser's system reads 0.
    EXPECT_EQ(Systems(), (QStringList{"DC-1 / VD-G1", "Gone motor"}));
    EXPECT_TRUE(Control<QListWidget>("lstSystems")->selectedItems().isEmpty());
    EXPECT_FALSE(Shown("cmdMotorSpecs"));
    EXPECT_EQ(window->property("SystemID").toInt(), 0);
    EXPECT_EQ(At(*Databases().tblSystems, "SystemID"), "102"); // nothing before 101: the new first row
}

TEST_F(BrowserTest, DeleteKeyAsksItsOwnQuestionInEveryMode)
{
    Open();
    // Two answers are used in turn: OK for the message that selecting this system brings, then Yes
    // for the deletion question.
    dialogs.QueueAnswer(ui::Answer::OK); // the missing motor's message
    Select("Gone motor");
    Current().CurrentSystemID = 101; // a results row clicked beside the browser since: the selection is deleted
    dialogs.QueueAnswer(ui::Answer::Yes);
    auto *list = Control<QListWidget>("lstSystems");
    // The last argument marks the event as an automatic repeat. Deletion happens on the release of
    // the key, and repeats of a held key send releases too.
    QKeyEvent held(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(list, &held); // a held key's repeats do nothing
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &release);
    // The key has its own wording, buttons and icon, apart from those of the Delete button, and it
    // works without developer mode.
    EXPECT_EQ(dialogs.Shown().back().text, "About to delete record permanently.  Are you sure?\r\nGone motor");
    EXPECT_EQ(dialogs.Shown().back().title, "Confirm delete");
    EXPECT_EQ(dialogs.Shown().back().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.Shown().back().icon, ui::Icon::None);
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems WHERE SystemID = 104"), 0);
    EXPECT_EQ(Systems(), (QStringList{"DC-1 / VD-G1", "VX-04 / VD-G1"}));
    // System 103 is still in the table right before 104, so standing on 101 shows that the key
    // moves to the first row. The button goes to the row before the deleted one.
    EXPECT_EQ(At(*Databases().tblSystems, "SystemID"), "101");
}

// A results window beside the browser makes its own row current when a row is clicked there (system 102 with
// its motor 2): the browser's buttons still open the system selected in the browser.
TEST_F(BrowserTest, TheButtonsOpenTheBrowsersSystemWhateverAResultsRowMadeCurrent)
{
    Open();
    Select("VX-04 / VD-G1");
    // Moves everything the two windows share: the program-wide system and the rows on which
    // Systems and Motors stand. It is repeated before each button, since a click puts the tables
    // back on the browser's system.
    const auto resultsRowClicked = [] {
        Current().CurrentSystemID = 102;
        Current().CurrentSystemName = QStringLiteral("DC-1 / VD-G1");
        Databases().tblSystems->Seek("=", {102});
        Databases().tblMotors->Seek("=", {2});
    };
    resultsRowClicked();
    QString motor;
    // The motor is read while the specification window is up, because that is the moment when the
    // window itself would read the table.
    dialogs.QueueModal("frmMotorSpecs", [&](QWidget *) { motor = At(*Databases().tblMotors, "lngMotorID"); });
    Control<QPushButton>("cmdMotorSpecs")->click();
    EXPECT_EQ(motor, "1");

    resultsRowClicked();
    QString system;
    dialogs.QueueModal("frmLargeNTCurve", [&](QWidget *) { system = At(*Databases().tblSystems, "SystemID"); });
    Control<QPushButton>("cmdNTCurve")->click();
    EXPECT_EQ(opened.back().name, "frmLargeNTCurve");
    EXPECT_EQ(opened.back().systemId, 101);
    EXPECT_EQ(system, "101");

    resultsRowClicked();
    Control<QPushButton>("cmdPrintAmpReport")->click();
    EXPECT_EQ(opened.back().name, "PrintFullSpecs");
    EXPECT_EQ(opened.back().systemId, 101); // the sheets print the browser's system
    EXPECT_EQ(Current().CurrentSystemID, 102) << "the browser leaves the program-wide system alone";
}

TEST_F(BrowserTest, DefinitionCommandsOpenTheWindowOfTheKind)
{
    Flags().DeveloperMode = true;
    Open();
    dialogs.QueueModal("frmDefineSystem");
    // Add takes the type from the browser but needs no selected system; the new system is to be of
    // the type being looked at.
    Control<QPushButton>("cmdAdd")->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].properties.value("AddFlag"), true);
    EXPECT_EQ(opened[0].properties.value("SystemTypeName"), "VX servo"); // the type chosen in the browser
    EXPECT_EQ(opened[0].properties.value("SystemTypeID"), 1);
    EXPECT_EQ(opened[0].properties.value("CustomMode"), false);

    Select("VX-04 / VD-G1");
    dialogs.QueueModal("frmDefineSystem");
    Control<QPushButton>("cmdEdit")->click();
    // The same window serves both commands, and AddFlag alone tells them apart. For an edit the
    // system's identifier is passed along and the Systems table stands on its row.
    EXPECT_EQ(opened.back().properties.value("AddFlag"), false);
    EXPECT_EQ(opened.back().properties.value("SystemID"), 101);
    EXPECT_EQ(opened.back().systemId, 101);
    EXPECT_EQ(At(*Databases().tblSystems, "SystemID"), "101");
    // The systems are listed again once the definition window closes, since the edit may have
    // changed a name, and the selection is lost with the old rows.
    EXPECT_TRUE(Control<QListWidget>("lstSystems")->selectedItems().isEmpty());

    Option(1)->setChecked(true);
    dialogs.QueueModal("frmStepDefineSystem");
    Control<QPushButton>("cmdAdd")->click();
    // The stepper window is not given this property at all, which is why the test asks for its
    // absence and not for false.
    EXPECT_FALSE(opened.back().properties.contains("CustomMode"));

    // A&D has no definition window: Add only lists the systems again.
    Flags().ShowADProducts = true;
    window->hide();
    window->show();
    Option(6)->setChecked(true);
    const std::size_t before = opened.size();
    Control<QPushButton>("cmdAdd")->click();
    EXPECT_EQ(opened.size(), before);
}

TEST_F(BrowserTest, CustomTypesOutsideDeveloperModeEditInCustomMode)
{
    Open();
    ChooseType("Custom Brushless");
    Select("My custom");
    // In custom mode these two buttons stay hidden even with a system selected; Edit is the way
    // in.
    EXPECT_FALSE(Shown("cmdMotorSpecs"));
    EXPECT_FALSE(Shown("cmdPrintAmpReport"));
    dialogs.QueueModal("frmDefineSystem");
    Control<QPushButton>("cmdEdit")->click();
    EXPECT_EQ(opened.back().properties.value("CustomMode"), true);
    EXPECT_EQ(opened.back().properties.value("SystemTypeID"), 34);

    // With nothing selected the motor button opens a new motor record.
    ChooseType("Custom Brushless");
    // Custom mode keeps this button hidden, so the test brings it up itself to reach the path
    // without a selection.
    window->findChild<QPushButton *>("cmdMotorSpecs")->setVisible(true);
    dialogs.QueueModal("frmMotorSpecs");
    Control<QPushButton>("cmdMotorSpecs")->click();
    EXPECT_EQ(opened.back().properties.value("AddFlag"), true);
}

TEST_F(BrowserTest, PictureButtonsShowTheirThreeFaces)
{
    Open();
    Select("VX-04 / VD-G1");
    auto *curve = Control<QPushButton>("cmdNTCurve");
    // The cache key changes when another icon is set, so comparing keys tells the faces apart
    // without looking at pixels.
    const qint64 normal = curve->icon().cacheKey();
    // Emitting the signal does not push the button down in Qt's own terms, so the browser has to
    // remember the press itself for the focus check that follows.
    emit curve->pressed();
    const qint64 pressed = curve->icon().cacheKey();
    EXPECT_NE(pressed, normal);
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(curve, &in); // held down: the pressed face stays
    EXPECT_EQ(curve->icon().cacheKey(), pressed);
    emit curve->released();
    // Compared with the pressed face only: the button has received the focus by now, so it need
    // not be back at the normal one.
    EXPECT_NE(curve->icon().cacheKey(), pressed);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(curve, &out);
    EXPECT_FALSE(curve->icon().isNull());
}

} // namespace
