// The drive record windows through their controls: the record window protocol (moves, the unsaved-data
// question, Add, Save, a failed identifier, a non-number refused), the drive type and frame letter
// rules, the step drive's differences, and the read-only data sheet with its unit menu.
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/texts/Pictures.h"
#include "catalog_admin/records/DriveFigures.h"
#include "catalog_admin/windows/records/frmAmpSpecs.h"
#include "CatalogAdminFixture.h"
#include "WindowDriving.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <limits>
#include <memory>

using namespace catalog_test;
using catalog_admin::CatalogEdit;
using AmpVariant = catalog_admin::frmAmpSpecs::Variant;

namespace {

// Fixture for the tests below. SetUp seeds the catalog with two servo drives and one step drive,
// Open puts a record in front of a newly built window, and Control, Box and Click work that window
// by control name. Expectations compare what the window shows with what Row, Column or Count reads
// back from the database, so a value that is displayed but not stored, or the reverse, is noticed.
class DriveTest : public CatalogTest {
protected:
    DriveTest() : CatalogTest({.units = true}) {}
    void SetUp() override
    {
        // The display default is inches while the seeded lengths are in millimetres, so a figure
        // shown without conversion stands out: 100 must read 3.94.
        settings::SaveSetting("Default Units 440", "Linear Displacement", fixtures::UnitCode("in"));
        settings::SaveSetting("Default Units 440", "Mass", fixtures::UnitCode("kg(m)"));
        // Two of these rows hold an upper-case K and the third a lower-case one. A lookup that
        // took the first match would find "GKW", and one that ignored case would find "xk"; the
        // tests expect "K".
        Add("AmpTypes", {{"AmpType", "GKW"}, {"AmpTypeDesc", "G, K and W drives"}});
        Add("AmpTypes", {{"AmpType", "K"}, {"AmpTypeDesc", "K 270 Vdc drives"}});
        Add("AmpTypes", {{"AmpType", "xk"}, {"AmpTypeDesc", "lower case"}});
        // The identifiers 3 and 7 make this the first row and the next one the last, and leave a
        // gap: a new drive must get 8, not 4. logCustomMode is left out, so it stays null until a
        // save writes it.
        Add("Amps", {{"lngAmpID", 3},
                     {"strAmpName", "VD-G1"},
                     {"strAmpType", "Servo"},
                     {"strDriveType", "G"},
                     {"sngACIn", 230},
                     {"sngDc", 4.5},
                     {"sngI30Min", 6},
                     {"sngDh", 254},
                     {"sngWAm", 1.2}});
        // The type is deliberately not "Servo": the window then shows the 30 minute current in
        // place of the Dc box, and Add has a visible change to make when it sets the type to
        // "Servo".
        Add("Amps", {{"lngAmpID", 7},
                     {"strAmpName", "VD-K7"},
                     {"strAmpType", "DUNMORIVAL"},
                     {"strDriveType", "K"},
                     {"sngACIn", 270},
                     {"sngDc", 10},
                     {"sngI30Min", 12.5},
                     {"sngDh", 100}});
        Add("StepAmps", {{"lngAmpID", 40}, {"strAmpName", "SD-40"}, {"strDriveType", "T"}, {"sngLineFreq", 60}});
    }
    // Destroys the window before the fixture itself goes, while the dialogs and the catalog it
    // works with still exist.
    void TearDown() override { window.reset(); }

    // Opens the window on one record. It may be called repeatedly in a test: the new window is
    // constructed first, then the assignment destroys the previous one, so pointers to the earlier
    // window's controls are invalid afterwards.
    void Open(AmpVariant variant, const QVariant &id)
    {
        dao::Recordset &rs = variant == AmpVariant::Step ? *Databases().tblStepAmps : *Databases().tblAmps;
        // The window is given no identifier, only the variant, so the shared recordset must stand
        // on the wanted row before Load runs.
        rs.Seek("=", {id});
        window = std::make_unique<catalog_admin::frmAmpSpecs>(variant);
        window->Load();
        window->show();
    }
    // Finds a control by name, and by index where several share the name; -1 stands for a control
    // without an index. The result is null when the window has no such control, which the step
    // drive test relies on.
    template <typename T>
    T *Control(const char *name, int index = -1) const
    {
        return ControlNamed<T>(window.get(), name, index);
    }
    QLineEdit *Box(const char *name, int index = -1) const { return Control<QLineEdit>(name, index); }
    void Click(const char *button) { Control<QPushButton>(button)->click(); }
    // The stored drive as one string of name, type, voltage and custom mode, for example
    // "VD-K7/DUNMORIVAL/270/9". A null custom mode prints as 9, which tells a row no save has
    // touched from one where a save wrote 0.
    static QString Row(std::int32_t id)
    {
        return Column(QStringLiteral("SELECT printf('%s/%s/%g/%d', strAmpName, IfNull(strAmpType, '-'), sngACIn, "
                                     "IfNull(logCustomMode, 9)) AS r FROM Amps WHERE lngAmpID = %1")
                          .arg(id),
                      "r")
            .join(',');
    }

    // Answers are queued before the action that raises the dialog, because the dialog is answered
    // while the click is still running. Shown() keeps the dialogs in order for checking
    // afterwards.
    ui::TestDialogs dialogs;
    std::unique_ptr<catalog_admin::frmAmpSpecs> window;
};

TEST_F(DriveTest, ShowsTheDriveInTheUsersUnitsWithItsDriveTypeAndFrame)
{
    Open(AmpVariant::Servo, 7);
    EXPECT_EQ(Box("txtAmpName")->text(), "VD-K7");
    EXPECT_EQ(Box("txtAmpSize", 0)->text(), "3.94"); // 100 mm in inches, 3 digits
    EXPECT_EQ(Control<QLabel>("cmbUnits", 0)->text().trimmed(), "in");
    EXPECT_TRUE(Box("txtI30Min")->isVisible());
    EXPECT_FALSE(Box("txtDc")->isVisible());
    EXPECT_EQ(Control<QLabel>("lblI30Min")->text(), "30 min. duty (S2) current:");
    // "K": the last AmpTypes row holding an upper-case K, and picture 510.
    EXPECT_EQ(window->AmpType(), "K");
    EXPECT_EQ(Control<QLabel>("lblAmpFrameType")->text(), "K 270 Vdc drives");
    EXPECT_EQ(Control<QLabel>("imgAmpSize")->pixmap().toImage(), NumberedPicture(510).toImage());
    EXPECT_FALSE(Control<QComboBox>("cmbAmpFrameType")->isVisible()); // users see the picture only
    QStringList letters;
    // The expected list has 23 letters: P, Q and T are absent. The next test uses frame "q" for
    // that reason.
    for (int i = 0; i < Control<QComboBox>("cmbAmpFrameType")->count(); ++i)
        letters << Control<QComboBox>("cmbAmpFrameType")->itemText(i);
    EXPECT_EQ(letters.join(""), "ABCDEFGHIJKLMNORSUVWXYZ");
    // Filling the controls during loading must not count as an edit, or a window just opened would
    // ask about changes.
    EXPECT_FALSE(HoldsEdit(*window));
}

// The drive sheet reads the drive window's figures without the window: the texts, rows and outline the window
// shows when it loads, for servo drives of two types and a step drive, with and without a default unit.
TEST_F(DriveTest, TheFiguresWithoutTheWindowAreTheWindows)
{
    // Accepts a text box or a label. Anything that is not a text box is taken to be a label, so
    // names of other kinds of control must not be passed in.
    const auto shownText = [this](const char *name, int index) {
        QWidget *control = ControlNamed<QWidget>(window.get(), name, index);
        if (auto *box = qobject_cast<QLineEdit *>(control))
            return box->text();
        return qobject_cast<QLabel *>(control)->text();
    };
    Add("Amps", {{"lngAmpID", 5}, {"strAmpName", "VD-5"}, {"strDriveType", "q"}}); // no type, a frame without outline
    const std::pair<AmpVariant, int> drives[] = {
        {AmpVariant::Servo, 3}, {AmpVariant::Servo, 7}, {AmpVariant::Servo, 5}, {AmpVariant::Step, 40}};
    // The pass with the default unit has to come first: the second pass clears the setting and
    // nothing puts it back within the test.
    for (const bool defaults : {true, false}) {
        if (!defaults)
            settings::SaveSetting("Default Units 440", "Linear Displacement", QString());
        for (const auto &drive : drives) {
            const AmpVariant variant = drive.first;
            const int id = drive.second;
            Open(variant, id);
            // The figures get only the step flag, so they depend on the recordset position that
            // Open has just set for this drive.
            const catalog_admin::DriveFigures figures(variant == AmpVariant::Step);
            const auto same = [&](const char *name, int index) {
                // A row may lack a caption, a value or a unit; its name is then null and there is
                // nothing to compare.
                if (!name)
                    return;
                const QString control = catalog_admin::ControlName(name, index);
                EXPECT_EQ(figures.Text(control), shownText(name, index)) << id << " " << qPrintable(control);
                // isHidden reports whether the control itself was hidden, whereas isVisible would
                // also depend on its parents being on screen.
                EXPECT_EQ(figures.Shown(control), !ControlNamed<QWidget>(window.get(), name, index)->isHidden())
                    << id << " " << qPrintable(control);
            };
            std::vector<catalog_admin::RecordRow> rows(catalog_admin::DriveSizeRows.begin(),
                                                       catalog_admin::DriveSizeRows.end());
            rows.push_back(catalog_admin::DriveWeightRow);
            // The two current rows are compared for servo drives only; adding them for the step
            // drive would look up controls of the other variant.
            if (variant == AmpVariant::Servo)
                rows.insert(rows.end(), {catalog_admin::DriveI30MinRow, catalog_admin::DriveDcRow});
            for (const auto &row : rows) {
                same(row.captionName, row.captionIndex);
                same(row.valueName, row.valueIndex);
                same(row.unitsName, row.unitsIndex);
            }
            same("txtAmpName", -1);
            EXPECT_EQ(figures.Picture("imgAmpSize"), Control<QLabel>("imgAmpSize")->pixmap().toImage()) << id;
        }
    }
}

TEST_F(DriveTest, UsersReadADataSheetAndChangeOnlyTheShownUnit)
{
    Open(AmpVariant::Servo, 3);
    EXPECT_FALSE(Control<QPushButton>("cmdSave")->isVisible());
    EXPECT_FALSE(Control<QPushButton>("cmdNext")->isVisible());
    EXPECT_TRUE(Box("txtAmpSpec", 12)->isReadOnly());
    // The focus event is sent by hand, and pending events are then processed so that a focus
    // change made in response has taken effect before it is checked.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(Box("txtAmpSpec", 12), &focusIn);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>("cmdExit"));

    // The unit menu on the height: millimetres convert the shown value; nothing is written.
    auto *height = Control<QLabel>("cmbUnits", 0);
    PickUnit(height, "mm");
    EXPECT_EQ(height->text().trimmed(), "mm");
    EXPECT_EQ(Box("txtAmpSize", 0)->text(), "254");
    EXPECT_EQ(Control<QLabel>("cmbUnits", 1)->text().trimmed(), "in"); // another row keeps its unit

    // Set As Default Unit: every length label, saved for later windows.
    PickUnit(height, QString());
    EXPECT_EQ(settings::GetSetting("Default Units 440", "Linear Displacement"), fixtures::UnitCode("mm"));
    // This label was never picked from the menu, so its change from inches shows that the new
    // default reached the other length rows as well.
    EXPECT_EQ(Control<QLabel>("cmbUnits", 2)->text().trimmed(), "mm");
    Click("cmdExit"); // never asks outside developer mode
    EXPECT_FALSE(window->isVisible());
    // The trailing 9 shows that custom mode is still null: changing units and leaving the window
    // saved nothing to the drive.
    EXPECT_EQ(Row(3), "VD-G1/Servo/230/9");
}

TEST_F(DriveTest, MovesAskBeforeDroppingAnEdit)
{
    // Set before the window opens, because it changes what loading shows: the stored 100 here, not
    // the converted 3.94.
    Flags().DeveloperMode = true;
    Open(AmpVariant::Servo, 3);
    Click("cmdPrevious"); // on the first row: stays
    EXPECT_EQ(Box("txtAmpName")->text(), "VD-G1");
    Click("cmdBottom");
    EXPECT_EQ(Box("txtAmpName")->text(), "VD-K7");
    Click("cmdNext"); // on the last row: stays
    EXPECT_EQ(Box("txtAmpName")->text(), "VD-K7");
    EXPECT_EQ(Box("txtAmpSize", 0)->text(), "100"); // stored units in developer mode

    Box("txtAmpName")->setText("Edited");
    // Cancel must leave both the typed name and the current record alone; the next steps go on
    // from this same window.
    dialogs.QueueAnswer(ui::Answer::Cancel);
    Click("cmdTop");
    EXPECT_EQ(dialogs.Shown().back().text, "Data has changed.\r\nSave before moving?");
    EXPECT_EQ(dialogs.Shown().back().title, "Data update");
    EXPECT_EQ(dialogs.Shown().back().buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(Box("txtAmpName")->text(), "Edited");

    // Yes with a refused save stays where it is with the typed values.
    Box("txtAmpName")->clear();
    // Two answers for one click: Yes goes to the question about saving, OK to the message that
    // refuses the empty name.
    dialogs.QueueAnswer(ui::Answer::Yes);
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdTop");
    EXPECT_EQ(dialogs.Shown().back().text, "You must fill in an amplifier name.");
    EXPECT_EQ(dialogs.Shown().back().title, "Insufficient data");
    // The recordset must still stand on drive 7. Had it moved despite the refused save, the typed
    // values would be shown against another row.
    EXPECT_EQ(At(*Databases().tblAmps, "lngAmpID"), "7");

    Box("txtAmpName")->setText("Dropped");
    dialogs.QueueAnswer(ui::Answer::No);
    Click("cmdTop");
    EXPECT_EQ(Box("txtAmpName")->text(), "VD-G1");
    EXPECT_EQ(Row(7), "VD-K7/DUNMORIVAL/270/9");
    EXPECT_FALSE(HoldsEdit(*window));
}

// A number the box refused and gave back changed nothing: Exit does not ask about changes.
TEST_F(DriveTest, ARefusedEntryGivenBackLeavesNothingChanged)
{
    keyfilters::InstallNumberBoxGuard();
    Flags().DeveloperMode = true;
    Open(AmpVariant::Servo, 3);
    QLineEdit *voltage = Box("txtAmpSpec", 12);
    const QString shown = voltage->text();
    // Focus in and focus out are sent as a pair around the entry, since the number is checked on
    // leaving the box.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(voltage, &in);
    voltage->selectAll();
    // Inserting over the selection replaces the text the way typing does, whereas setText would
    // count as a change made by the program.
    voltage->insert(QStringLiteral("-5"));
    dialogs.QueueAnswer(ui::Answer::OK);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(voltage, &out);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown().back().text, "AC input line voltage (max) cannot be negative.");
    EXPECT_EQ(voltage->text(), shown);
    Click("cmdExit");
    // The count is still 1, the refusal itself, so Exit raised no question. No answer is queued
    // for one either.
    EXPECT_EQ(dialogs.Shown().size(), 1u) << dialogs.Shown().back().text.toStdString();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DriveTest, AddKeepsTheShownValuesAndSaveTakesTheNextIdentifier)
{
    Flags().DeveloperMode = true;
    Open(AmpVariant::Servo, 7);
    Click("cmdAdd");
    EXPECT_TRUE(window->AddFlag());
    EXPECT_TRUE(Box("txtAmpName")->text().isEmpty());
    // Drive 7 has another type, so "Servo" here is set by Add and not kept from the record, unlike
    // the voltage below. The Dc box appears along with it.
    EXPECT_EQ(Control<QComboBox>("cmbAmpType")->currentText(), "Servo");
    EXPECT_TRUE(Box("txtDc")->isVisible());
    EXPECT_EQ(Box("txtAmpSpec", 12)->text(), "270.0"); // kept from the drive shown before
    Box("txtAmpName")->setText("VD-N8");
    Click("cmdSave");
    // The highest identifier is 7, so the new drive gets 8, and the last figure is 0 because the
    // save wrote custom mode.
    EXPECT_EQ(Row(8), "VD-N8/Servo/270/0");
    // After the save the recordset stands on the new row, so the next save edits drive 8.
    EXPECT_EQ(At(*Databases().tblAmps, "lngAmpID"), "8");
    EXPECT_FALSE(window->AddFlag());
    EXPECT_FALSE(HoldsEdit(*window));

    // Editing a stored drive writes logCustomMode No too.
    Box("txtAmpSpec", 12)->setText("240");
    Click("cmdSave");
    EXPECT_EQ(Row(8), "VD-N8/Servo/240/0");
    // Two seeded drives and one added: the second save updated its row and did not insert another.
    EXPECT_EQ(Count("SELECT Count(*) FROM Amps"), 3);
}

// A time too short for the box's picture shows in exponent form and is stored as typed, under a comma locale too.
TEST_F(DriveTest, ATimeThatShowsAsZeroUnderThePictureIsStoredAsTyped)
{
    // The default locale belongs to the whole process, so it is kept here and restored at the end.
    // Use no fatal assertion in between, since it would return before the restore.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Flags().DeveloperMode = true;
    Open(AmpVariant::Servo, 3);
    // The window has to be active for setFocus to deliver real focus changes, on which the
    // formatting at leaving the box depends.
    window->activateWindow();
    QApplication::processEvents();
    QLineEdit *peakTime = Box("txtAmpSpec", 2); // "Time @ peak current"
    peakTime->setFocus();
    peakTime->selectAll();
    KeyPresses(peakTime, QStringLiteral("0,0000474"));
    Box("txtAmpName")->setFocus();
    EXPECT_EQ(peakTime->text(), "4,74E-05");
    Click("cmdSave");
    // The stored value is a number, so the database prints it with a point whatever the locale:
    // 0,0000474 typed becomes 4.74e-05.
    EXPECT_EQ(Column("SELECT printf('%g', sngDpT) AS t FROM Amps WHERE lngAmpID = 3", "t"), QStringList{"4.74e-05"});
    QLocale::setDefault(previous);
}

TEST_F(DriveTest, ASaveThatCannotBeMadeStoresNothingAndKeepsTheEntry)
{
    Flags().DeveloperMode = true;
    Open(AmpVariant::Servo, 3);
    Box("txtAmpSpec", 12)->setText("23O"); // a letter typed where a number belongs
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSave");
    EXPECT_TRUE(dialogs.Shown().back().text.startsWith("AC input line voltage (max): \"23O\" is not a number."))
        << dialogs.Shown().back().text.toStdString();
    EXPECT_EQ(Row(3), "VD-G1/Servo/230/9");
    // The refused save must not leave the shared recordset in the middle of an edit.
    EXPECT_EQ(Databases().tblAmps->EditMode(), dao::EditMode::None);

    Box("txtAmpSpec", 12)->setText("230"); // what the drive holds: no edit, so Add asks nothing
    // With the largest 32-bit identifier already taken, highest plus one does not fit, which
    // forces the save to fail.
    fixtures::AddRow(*Databases().dbSystems, "Amps", {{"lngAmpID", std::numeric_limits<std::int32_t>::max()}});
    Click("cmdAdd");
    Box("txtAmpName")->setText("Never stored");
    std::vector<error_dialog::ReportedError> reports;
    // The failure raises an error report before the message to the user, so the report is expected
    // first and the OK for the message queued after it.
    error_dialog::ExpectErrorReport(dialogs, reports);
    dialogs.QueueAnswer(ui::Answer::OK);
    Click("cmdSave");
    EXPECT_EQ(dialogs.Shown().back().text,
              "The save failed to generate a new AmpID.\r\nYour changes have not been saved.");
    EXPECT_EQ(dialogs.Shown().back().title, "Save failure");
    EXPECT_EQ(dialogs.Shown().back().icon, ui::Icon::Information);
    // The window stays in its adding state with the entry still marked as unsaved, so the user can
    // try again or drop it.
    EXPECT_TRUE(window->AddFlag());
    EXPECT_TRUE(HoldsEdit(*window));
    EXPECT_EQ(Box("txtAmpName")->text(), "Never stored");
    EXPECT_EQ(Count("SELECT Count(*) FROM Amps WHERE strAmpName = 'Never stored'"), 0);
}

// The captions with a text number follow the language; the fixed units, the step drive's two range captions
// and the print buttons read the same in every language.
TEST_F(DriveTest, NumberedCaptionsFollowTheLanguageAndFixedOnesStayEnglish)
{
    struct Shown {
        AmpVariant variant;
        const char *control;
        int index;
        const char *english;
        const char *german;
    };
    // Similar captions differ on purpose: "amps" becomes "A" on the servo drive but stays "amps"
    // beside the step drive's current range.
    const Shown cases[] = {
        {AmpVariant::Servo, "Label2", 17, "watts", "watts"},
        {AmpVariant::Servo, "Label2", 3, "watts", "watts"},
        {AmpVariant::Servo, "Label2", 2, "sec", "sec"},
        {AmpVariant::Servo, "Label2", 1, "amps", "A"},
        {AmpVariant::Servo, "Label1", 2, "Time @ peak current:", "Zeit bei Spitzenstrom:"},
        {AmpVariant::Step, "Label2", 17, "watts", "watts"},
        {AmpVariant::Step, "Label1", 17, "Internal dissipation:", "Interne Verlustleistung:"},
        {AmpVariant::Step, "Label2", 0, "amps", "amps"},
        {AmpVariant::Step, "Label1", 0, "Current output range:", "Current output range:"},
        {AmpVariant::Step, "Label1", 14, "DC input voltage range:", "DC input voltage range:"},
        {AmpVariant::Step, "Label2", 14, "volts", "Volt"},
    };
    const struct {
        AmpVariant variant;
        const char *caption;
    } buttons[] = {{AmpVariant::Servo, "Print Amplifier Specs"}, {AmpVariant::Step, "Print Drive Specs"}};
    // Offset 0 selects the English texts and 20000 the German ones.
    for (const std::int32_t offset : {0, 20000}) {
        Flags().LanguageOffset = offset;
        for (const Shown &c : cases) {
            // A new window is opened for each case after the offset is set, so the captions are
            // read under that language.
            Open(c.variant, c.variant == AmpVariant::Step ? 40 : 3);
            EXPECT_EQ(Control<QLabel>(c.control, c.index)->text(), QString::fromUtf8(offset ? c.german : c.english))
                << c.control << "(" << c.index << ") in " << offset;
        }
        for (const auto &b : buttons) {
            Open(b.variant, b.variant == AmpVariant::Step ? 40 : 3);
            EXPECT_EQ(Control<QPushButton>("cmdPrintAmpReport")->text(), QString::fromLatin1(b.caption)) << offset;
        }
    }
    // The offset is shared program state; English is put back for whatever runs next.
    Flags().LanguageOffset = 0;
}

// A text beside its unit (a step drive's current range) is shown whole.
TEST_F(DriveTest, ATextBesideItsUnitIsShownWhole)
{
    const QString range = QStringLiteral("0.3 A to 2.5 A per phase");
    Add("StepAmps", {{"lngAmpID", 41}, {"strAmpName", "SD-41"}, {"strDCRange", range}, {"strHumidity", "5-90 %"}});
    Open(AmpVariant::Step, 41);
    const QLineEdit *box = Box("txtAmpSpec", 0);
    ASSERT_EQ(box->text(), range);
    // The width left for text once the frame and the text margins are taken off. The text must fit
    // in it with more than 4 pixels to spare.
    const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right();
    EXPECT_LT(box->fontMetrics().horizontalAdvance(box->text()), room - 4);
    // A line edit scrolls to keep its cursor in view, and setText leaves the cursor at the end; at
    // position 0 the text is shown from its beginning.
    EXPECT_EQ(box->cursorPosition(), 0);
}

TEST_F(DriveTest, TheStepDriveHasItsOwnLettersPicturesAndTable)
{
    Flags().DeveloperMode = true;
    Open(AmpVariant::Step, 40);
    EXPECT_EQ(window->objectName(), "frmStepAmpSpecs");
    // The step drive has no type list at all, and its frame list holds 17 letters against 23 for
    // the servo drive.
    EXPECT_EQ(Control<QComboBox>("cmbAmpType"), nullptr);
    EXPECT_EQ(Control<QComboBox>("cmbAmpFrameType")->count(), 17);
    EXPECT_EQ(Control<QLabel>("imgAmpSize")->pixmap().toImage(), NumberedPicture(529).toImage());
    EXPECT_EQ(Control<QLabel>("lblAmpFrameType")->text(), "Missing");
    EXPECT_EQ(Box("txtAmpSpec", 13)->text(), "60.0");
    Box("txtIndStd")->setText("CE"); // any edit asks before a move
    // Yes stores the edit on drive 40 first, and only then does Add go on to the new record.
    dialogs.QueueAnswer(ui::Answer::Yes);
    Click("cmdAdd");
    EXPECT_EQ(Column("SELECT strIndStd FROM StepAmps WHERE lngAmpID = 40", "strIndStd"), QStringList{"CE"});
    Box("txtAmpName")->setText("SD-41");
    Click("cmdSave");
    // Identifiers are counted within the step drives' own table: 40 is followed by 41, although
    // the highest servo drive is 7.
    EXPECT_EQ(Column("SELECT lngAmpID FROM StepAmps WHERE strAmpName = 'SD-41'", "lngAmpID"), QStringList{"41"});
}

} // namespace
