// The part editor window driven through its controls and public members: defaults, kinds, the part
// rows it writes and reads, missing rows, the states it reports and the windows it opens.
#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/binding/ShownState.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "database/Databases.h"
#include "mechanisms/windows/parts/frmCoreRoll.h"
#include "mechanisms/windows/picklists/PickListForms.h"
#include "PartsFixture.h"
#include "fixtures/EngineFaults.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// The owner is a fixture member, so it outlives the editors local to each test that point back at
// it. The editors report their state as dynamic properties on it, which is where the tests look.
class CoreRollWindowTest : public PartsFixture {
protected:
    std::unique_ptr<mechanisms::frmCoreRoll> Editor(const char *type)
    {
        auto editor = std::make_unique<mechanisms::frmCoreRoll>(&owner);
        editor->setFrmMainForm(&owner);
        // The kind decides the title, the visible rows and the table a save goes to: "Pinion"
        // writes tblPinions, "Disc/Table" writes tblDiscs.
        editor->setCylinderType(QLatin1String(type));
        return editor;
    }

    static QLabel *Label(QWidget *w, const char *name) { return w->findChild<QLabel *>(QLatin1String(name)); }
    static QRadioButton *Option(QWidget *w, int i)
    {
        // Option 0 is direct entry of the inertia, 1 is by weight and dimensions, 2 is by
        // material.
        return w->findChild<QRadioButton *>(QStringLiteral("optDefinedBy(%1)").arg(i));
    }

    ui::TestDialogs dialogs;
    PartOwner owner;
};

} // namespace

TEST_F(CoreRollWindowTest, NewMechanismShowsDefaultsAndLoadCouplingExitReportsValid)
{
    owner.mechId = 0; // a new mechanism
    auto editor = Editor("Load Coupling");
    // With mechanism id 0 there is no part row to read, so the values checked below are the
    // editor's defaults.
    editor->FormShow();
    EXPECT_TRUE(Option(editor.get(), 0)->isChecked());
    EXPECT_EQ(Option(editor.get(), 0)->text(), "Inertia direct entry");
    EXPECT_EQ(Box(editor.get(), "txtJ")->text(), "0.0");
    EXPECT_EQ(Box(editor.get(), "txtCount")->text(), "1");
    EXPECT_EQ(Box(editor.get(), "txtEff")->text(), "90");
    EXPECT_EQ(List(editor.get(), "cmbJUnits")->currentText().trimmed(), "kg-m^2");
    EXPECT_EQ(List(editor.get(), "cmbODUnits")->currentText().trimmed(), "mm");
    // -1 is the id of an editor that has no part row yet.
    EXPECT_EQ(editor->CylinderID(), -1);

    editor->show();
    editor->cmdExit_Click();
    EXPECT_FALSE(editor->isVisible());
    // An untouched load coupling counts as valid even with an inertia of 0.0, unlike a pinion,
    // which needs a pitch diameter.
    EXPECT_EQ(owner.property("CouplingState").toString(), "Valid");
}

TEST_F(CoreRollWindowTest, TitleLabelsAndKindRowsFollowTheKind)
{
    struct Case {
        const char *kind, *title, *lblOD, *lblL, *lblW;
        bool friction, count;
    };
    const Case cases[] = {
        {"Load Coupling", "Coupling Information", "Outside dia.(b):", "Length(c):", "Weight:", false, false},
        {"Conveyor Rolls", "Rollers Information", "Outside dia.(b):", "Length(c):", "Weight:", false, true},
        {"Drive Rolls", "Drive Roll(s) Information", "Outside dia.(b):", "Length(c):", "Weight:", true, true},
        {"Disc/Table", "Disc/Table Information", "Outside dia.(b):", "Disc Thickness(c):", "Disc Weight:", false,
         false},
        {"Pinion", "Pinion Information", "Pinion Pitch Dia.(b):", "Pinion Thickness(c):", "Weight:", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // FormShow is left out on purpose: setting the kind alone must bring the title, the labels
        // and the choice of rows.
        auto editor = Editor(c.kind);
        EXPECT_EQ(editor->windowTitle(), QLatin1String(c.title));
        EXPECT_EQ(Label(editor.get(), "lblOD")->text(), QLatin1String(c.lblOD));
        EXPECT_EQ(Label(editor.get(), "lblL")->text(), QLatin1String(c.lblL));
        EXPECT_EQ(Label(editor.get(), "lblW")->text(), QLatin1String(c.lblW));
        EXPECT_EQ(Shown(editor.get(), "txtTqFrict"), c.friction);
        EXPECT_EQ(Shown(editor.get(), "txtCount"), c.count);
        EXPECT_EQ(editor->CylinderType(), QLatin1String(c.kind));
    }
}

TEST_F(CoreRollWindowTest, ModesLayTheWindowOutAndMarkTheDataChanged)
{
    owner.mechId = 0; // a new mechanism
    auto pinion = Editor("Pinion");
    pinion->FormShow();
    binding::LoadedState shown(pinion.get());
    // Taken after FormShow, so that filling in the defaults does not count as a change.
    shown.Note();
    // Direct entry: the pitch diameter moves up into the inside diameter's place.
    const int insidePlace = Box(pinion.get(), "txtID")->y();
    EXPECT_TRUE(Shown(pinion.get(), "txtOD"));
    EXPECT_FALSE(Shown(pinion.get(), "txtID"));
    EXPECT_EQ(Box(pinion.get(), "txtOD")->y(), insidePlace);
    EXPECT_TRUE(Shown(pinion.get(), "txtEff"));
    // Weight mode needs the inside diameter again, so it returns to its place and the pitch
    // diameter moves back below it.
    Option(pinion.get(), 1)->setChecked(true);
    EXPECT_TRUE(shown.Changed());
    EXPECT_TRUE(Shown(pinion.get(), "txtW"));
    EXPECT_FALSE(Shown(pinion.get(), "txtJ"));
    EXPECT_GT(Box(pinion.get(), "txtOD")->y(), insidePlace);

    auto rolls = Editor("Drive Rolls");
    rolls->FormShow();
    // By material, a nip-roll kind such as this has two layers, shell and core, each with its own
    // density; txtIDCore belongs to the core.
    Option(rolls.get(), 2)->setChecked(true);
    for (const char *name :
         {"cmbP", "cmdPDensity", "txtL", "cmbPCore", "cmdPCoreDensity", "txtIDCore", "picCouplingDiagram"})
        EXPECT_TRUE(Shown(rolls.get(), name)) << name;
    // The efficiency box is shown for the pinion above but not for drive rolls.
    EXPECT_FALSE(Shown(rolls.get(), "txtEff"));

    auto coupling = Editor("Load Coupling");
    coupling->FormShow();
    EXPECT_FALSE(Shown(coupling.get(), "txtOD"));
    EXPECT_FALSE(Shown(coupling.get(), "picCouplingDiagram"));
    Option(coupling.get(), 2)->setChecked(true);
    EXPECT_FALSE(Shown(coupling.get(), "txtIDCore")) << "the core rows belong to the nip-roll kinds";
}

TEST_F(CoreRollWindowTest, SaveWritesThePartRowAndShowReadsItBack)
{
    // The id is merely copied into lngMechID; no mechanism row 7 is stored for this test.
    owner.mechId = 7;
    auto editor = Editor("Pinion");
    editor->FormShow();
    Option(editor.get(), 1)->setChecked(true);
    Box(editor.get(), "txtW")->setText(QStringLiteral("10"));
    Box(editor.get(), "txtOD")->setText(QStringLiteral("40"));
    Box(editor.get(), "txtID")->setText(QStringLiteral("10"));
    Box(editor.get(), "txtEff")->setText(QStringLiteral("95"));
    editor->FormSave();
    const std::int32_t id = editor->CylinderID();
    // The seek below needs a real id, so the test stops here if the save added no row.
    ASSERT_NE(id, -1);

    dao::Recordset &row = SeekRow(Databases().tblPinions, id);
    EXPECT_EQ(row.Get("strCylinderType").toString(), "Pinion");
    EXPECT_EQ(row.Get("lngMechID").toInt(), 7);
    EXPECT_EQ(row.Get("strDefinedBy").toString(), "Define by weight and dimensions");
    EXPECT_FLOAT_EQ(row.Get("sngEff").toFloat(), 95.0f);
    EXPECT_FLOAT_EQ(row.Get("sngOD").toFloat(), 40.0f);
    // Unit fields are stored padded with blanks to ten characters, which is why other checks trim
    // them.
    EXPECT_EQ(row.Get("strWUnits").toString(), "kg(m)     ");
    // The calculated total is stored as shown: 10 kg x (0.02^2 + 0.005^2) / 2.
    EXPECT_FLOAT_EQ(row.Get("sngJ").toFloat(), 0.002125f);
    EXPECT_EQ(row.Get("strJUnits").toString(), "kg-m^2    ");
    EXPECT_EQ(Databases().tblPinions->RecordCount(), 1);

    // A later save of the same mechanism edits the same row.
    Box(editor.get(), "txtOD")->setText(QStringLiteral("50"));
    editor->FormSave();
    EXPECT_EQ(editor->CylinderID(), id);
    EXPECT_EQ(Databases().tblPinions->RecordCount(), 1);

    // A second editor that knows just the id shows that the mode and the values come from the row,
    // not from controls left filled.
    auto again = Editor("Pinion");
    again->setCylinderID(id);
    again->FormShow();
    EXPECT_TRUE(Option(again.get(), 1)->isChecked());
    EXPECT_TRUE(Shown(again.get(), "txtW"));
    // Typed as 50 and read back as a number, the diameter is printed with a decimal, while the
    // efficiency stays a whole number.
    EXPECT_EQ(Box(again.get(), "txtOD")->text(), "50.0");
    EXPECT_EQ(Box(again.get(), "txtEff")->text(), "95");
}

// The row and its shown total are one save: wherever the disk fills up during it, the file holds the row
// as it was before or the whole new row, never the first update without the second.
TEST_F(CoreRollWindowTest, ASaveThatFailsPartWayLeavesTheRowAsItWas)
{
    // Must exist before the databases are opened, or the connections would bypass it.
    fixtures::EngineFaults faults;
    database::DatabasesOpen(); // the connections now run over the fault layer
    owner.mechId = 0;
    auto editor = Editor("Pinion");
    editor->FormShow();
    Option(editor.get(), 1)->setChecked(true);
    Box(editor.get(), "txtW")->setText(QStringLiteral("10"));
    Box(editor.get(), "txtOD")->setText(QStringLiteral("40"));
    Box(editor.get(), "txtID")->setText(QStringLiteral("10"));
    // This save meets no fault and gives the row its earlier state, with a diameter of 40.
    editor->FormSave();
    const std::int32_t id = editor->CylinderID();
    owner.mechId = 1; // stored
    // Closing and reopening makes the values come from the file, not from what an open connection
    // still holds after a failed save.
    const auto stored = [id] {
        database::DatabasesClose();
        database::DatabasesOpen();
        dao::Recordset &row = SeekRow(Databases().tblPinions, id);
        return std::make_pair(row.Get("sngOD").toFloat(), row.Get("sngJ").toFloat());
    };
    const auto before = stored();

    Box(editor.get(), "txtOD")->setText(QStringLiteral("50"));
    int failures = 0;
    // writesLeft is the number of writes that succeed before the disk is full. At 0 the first
    // write fails, at 1 the second, and so on until a save gets through; 100 just bounds the
    // search.
    for (int writesLeft = 0; writesLeft < 100; ++writesLeft) {
        faults.DiskFullAtWrite(database::MechPath(), writesLeft);
        bool saved = true;
        try {
            editor->FormSave();
        } catch (const errors::AppError &) {
            saved = false;
        }
        // Lifted before stored() reopens the databases, so that the fault hits nothing but the
        // save.
        faults.Clear();
        if (saved)
            break;
        ++failures;
        EXPECT_EQ(stored(), before) << "the disk full after " << writesLeft << " writes";
        // The failed save must not lose the id either, or the next round would add a second row.
        EXPECT_EQ(editor->CylinderID(), id);
    }
    // At least two failures mean that one of them came after a first write had succeeded, which is
    // the case this test is about.
    EXPECT_GT(failures, 1);
    const auto after = stored();
    EXPECT_FLOAT_EQ(after.first, 50.0f);
    // The inertia must follow the new diameter: 10 x (0.025^2 + 0.005^2) / 2 is 0.00325, up from
    // 0.002125.
    EXPECT_NE(after.second, before.second);
}

TEST_F(CoreRollWindowTest, CalculatedModeStoresTheShownTotalWhichDirectEntryMultipliesAgain)
{
    owner.mechId = 0; // a new mechanism
    auto editor = Editor("Conveyor Rolls");
    editor->FormShow();
    Option(editor.get(), 1)->setChecked(true);
    // 1 kg on a solid roll of radius r with r^2 / 2 = 0.00006172835: 0.0001234567 kg-m^2 for two rolls.
    Box(editor.get(), "txtW")->setText(QStringLiteral("1"));
    Box(editor.get(), "txtOD")->setText(QStringLiteral("22.22222"));
    Box(editor.get(), "txtID")->setText(QStringLiteral("0"));
    Box(editor.get(), "txtCount")->setText(QStringLiteral("2"));
    editor->FormSave();
    // The label shows four significant digits, and it is this rounded figure that the row
    // receives, not 0.0001234567.
    EXPECT_EQ(Label(editor.get(), "lblJView")->text(), "1.235E-04");
    dao::Recordset &row = SeekRow(Databases().tblConveyorRolls, editor->CylinderID());
    EXPECT_FLOAT_EQ(row.Get("sngJ").toFloat(), 1.235e-4f);

    // Any id but 0 marks the mechanism as stored, so FormShow reads back the row just saved.
    owner.mechId = 1; // stored
    editor->FormShow();
    Option(editor.get(), 0)->setChecked(true);
    // Direct entry takes the stored total as the inertia of one roll and applies the count of 2,
    // giving 0.000247. The tolerance is tight enough to tell this from twice the unrounded value,
    // which is about 0.00000009 lower.
    EXPECT_NEAR(editor->PartInertiaCalculate(), 2 * 1.235e-4, 1e-9);
}

TEST_F(CoreRollWindowTest, AMissingRowIsReportedAndTheSaveKeepsThePartInANewRow)
{
    auto editor = Editor("Disc/Table");
    // No row has this id, as the projects database starts out empty.
    editor->setCylinderID(57);
    Box(editor.get(), "txtJ")->setText(QStringLiteral("3.0"));
    // One answer is for the message from FormShow and one for the message from FormSave.
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK);

    editor->FormShow();
    EXPECT_EQ(Box(editor.get(), "txtJ")->text(), "3.0") << "the controls stay as they were";
    editor->FormSave();
    ASSERT_EQ(Databases().tblDiscs->RecordCount(), 1);
    // The editor drops the dead id and takes that of the row it added, so a later save has a row
    // to find.
    EXPECT_NE(editor->CylinderID(), 57);
    EXPECT_FLOAT_EQ(SeekRow(Databases().tblDiscs, editor->CylinderID()).Get("sngJ").toFloat(), 3.0f);

    ASSERT_EQ(dialogs.Shown().size(), 2u);
    for (const auto &box : dialogs.Shown()) {
        EXPECT_EQ(box.text, "Error - cylinder data not found for 57");
        EXPECT_EQ(box.title, "Database error");
    }
}

TEST_F(CoreRollWindowTest, SavedMechanismWithoutPartRowShowsDefaultsAndAddsTheRow)
{
    auto editor = Editor("Coupling 2");
    // Typed before FormShow to show that the defaults replace it, whereas the lost row of the
    // previous test leaves the controls alone.
    Box(editor.get(), "txtJ")->setText(QStringLiteral("5"));
    editor->FormShow();
    EXPECT_EQ(Box(editor.get(), "txtJ")->text(), "0.0");
    editor->FormSave();
    EXPECT_NE(editor->CylinderID(), -1);
    EXPECT_EQ(Databases().tblCoupling2->RecordCount(), 1);
    // An id of -1 means no row was made yet, which is normal and gives no message; an id whose row
    // is gone does.
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CoreRollWindowTest, CouplingsReportNoStateAndTheirNextIsModal)
{
    QDialog reducer;
    reducer.setObjectName(QStringLiteral("frmReducer1"));
    auto coupling = Editor("Coupling 1");
    coupling->setFrmNextForm(&reducer);
    // The empty handler lets the modal window return at once. Without a queued entry the modal
    // call would have nothing to answer it.
    dialogs.QueueModal(QStringLiteral("frmReducer1"), [](QWidget *) {});
    coupling->cmdNext_Click();
    // An invalid variant means the property was not set at all, which differs from a state of
    // "Invalid".
    EXPECT_FALSE(owner.property("CouplingState").isValid());
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{"frmReducer1"});

    // Other kinds show their next part window modeless.
    QWidget next;
    auto pinion = Editor("Pinion");
    pinion->setFrmNextForm(&next);
    pinion->cmdNext_Click();
    EXPECT_TRUE(next.isVisible());
    EXPECT_EQ(owner.property("PinionState").toString(), "Invalid") << "no pitch diameter yet";
}

// Escape and the close box do what Exit does: a pinion of 50 mm reports itself valid however the editor is left.
TEST_F(CoreRollWindowTest, EscapeAndTheCloseBoxReportTheStateAsExitDoes)
{
    owner.mechId = 0; // a new mechanism
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        auto pinion = Editor("Pinion");
        pinion->FormShow();
        pinion->show();
        Box(pinion.get(), "txtOD")->setText(QStringLiteral("50"));
        // Clears the state left by the Escape round, which would otherwise satisfy the check in
        // the close box round.
        owner.setProperty("PinionState", QVariant());
        if (escape) {
            // The key goes to the box, as it does while someone types there, and has to travel up
            // to the editor to close it.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(Box(pinion.get(), "txtOD"), &key);
        } else {
            pinion->close();
        }
        EXPECT_FALSE(pinion->isVisible());
        EXPECT_EQ(owner.property("PinionState").toString(), "Valid");
    }
}

namespace {
// Stands in for the density list: writes a chosen density and unit into the caller's controls.
class DensityListDouble : public QDialog, public mechanisms::DensityPickList {
public:
    // The queued modal handler is matched by this object name, so it must equal the name given to
    // QueueModal.
    DensityListDouble() { setObjectName(QStringLiteral("frmDensities")); }
    // The setters just keep the caller's controls; the handler queued in the test writes through
    // these pointers while the list is open.
    void setCtlInput(QLineEdit *box) override { input = box; }
    void setCtlUnits(QComboBox *units) override { this->units = units; }
    QLineEdit *input = nullptr;
    QComboBox *units = nullptr;
};
} // namespace

TEST_F(CoreRollWindowTest, DensityButtonsOpenTheListForTheirOwnRow)
{
    owner.mechId = 0; // a new mechanism
    auto rolls = Editor("Type 2 Rolls");
    rolls->FormShow();
    Option(rolls.get(), 2)->setChecked(true);
    // Has to be in place before the click, since the button asks the registry for the window by
    // name.
    ui::ScopedWindowFactory fake(QStringLiteral("frmDensities"), [](QWidget *) { return new DensityListDouble; });
    dialogs.QueueModal(QStringLiteral("frmDensities"), [](QWidget *w) {
        auto *list = dynamic_cast<DensityListDouble *>(w);
        list->input->setText(QStringLiteral("2700"));
        list->units->setCurrentIndex(list->units->findText(QStringLiteral("lb/in^3"), Qt::MatchStartsWith));
    });
    rolls->findChild<QPushButton *>("cmdPCoreDensity")->click();
    // This control is a line edit despite its prefix, so Box finds it and List would not.
    EXPECT_EQ(Box(rolls.get(), "cmbPCore")->text(), "2700");
    EXPECT_EQ(List(rolls.get(), "cmbPCoreUnits")->currentText().trimmed(), "lb/in^3");
    EXPECT_EQ(Box(rolls.get(), "cmbP")->text(), "0.0") << "the shell density is left alone";
}

TEST_F(CoreRollWindowTest, LeavingTheBoxesKeepsANumberInEach)
{
    owner.mechId = 0; // a new mechanism
    auto rolls = Editor("Driven Rolls");
    rolls->FormShow();
    rolls->show();
    auto leave = [](QLineEdit *box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    };
    // The count's rule is the number box guard's (as the program installs it): a count beyond 1000 is refused with
    // a message naming the box, never made 1000; emptied, the box keeps its count.
    keyfilters::InstallNumberBoxGuard();
    QLineEdit *count = Box(rolls.get(), "txtCount");
    // Each pair is the text typed and the text expected after leaving. The entries build on one
    // another: 3 is accepted, then survives an empty box and 1001, and 0 is accepted as the lower
    // limit.
    const std::pair<const char *, const char *> counts[] = {{"3", "3"}, {"", "3"}, {"1001", "3"}, {"0", "0"}};
    for (const auto &[typed, kept] : counts) {
        // No focus-in event is sent here, so the text to fall back on is recorded by hand.
        keyfilters::RememberGoodText(count);
        count->selectAll();
        // Inserting over the selection acts as typing does and marks the box as modified; setText
        // would clear that mark.
        count->insert(QLatin1String(typed));
        const bool refused = QLatin1String(typed) == QLatin1String("1001");
        // An answer is queued just for the refused entry, so none is left over for a later box.
        if (refused)
            dialogs.QueueAnswer(ui::Answer::OK);
        leave(count);
        EXPECT_EQ(count->text(), QLatin1String(kept)) << typed;
        if (refused) {
            EXPECT_EQ(dialogs.Shown().back().text,
                      keyfilters::BoxCaption(count) + QStringLiteral(" must be between 0 and 1000."));
        }
    }
    // The guard serves the whole application. With it gone, the friction checks below see the
    // editor's own handling of a box being left.
    keyfilters::RemoveNumberBoxGuard();
    QLineEdit *friction = Box(rolls.get(), "txtTqFrict");
    // A lone minus sign is not a number, so leaving the box puts zero in; the 1.5 typed next stays
    // as it is.
    friction->setText(QStringLiteral("-"));
    leave(friction);
    EXPECT_EQ(friction->text(), "0.0");
    friction->setText(QStringLiteral("1.5"));
    leave(friction);
    EXPECT_EQ(friction->text(), "1.5");
}

// Passing through the boxes without typing, by Tab or by a click elsewhere, changes nothing: a box printed
// again ("0.0" as "0.000") as it loses the focus is no change, so leaving the mechanism asks nothing.
TEST_F(CoreRollWindowTest, BoxesPassedThroughWithoutTypingAreNoChange)
{
    owner.mechId = 0; // a new mechanism
    auto rolls = Editor("Driven Rolls");
    rolls->FormShow();
    rolls->show();
    binding::LoadedState shown(rolls.get());
    shown.Note();
    QLineEdit *inertia = Box(rolls.get(), "txtJ");
    ASSERT_EQ(inertia->text(), "0.0");
    // Takes in every line edit of the editor, including those hidden in the current mode.
    for (QLineEdit *box : rolls->findChildren<QLineEdit *>()) {
        for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
            QFocusEvent in(QEvent::FocusIn, reason);
            QApplication::sendEvent(box, &in);
            QFocusEvent out(QEvent::FocusOut, reason);
            QApplication::sendEvent(box, &out);
            // Checked after each single pass, so a failure names the box that caused it.
            EXPECT_FALSE(shown.Changed()) << box->objectName().toStdString();
        }
    }
    EXPECT_EQ(inertia->text(), "0.000"); // printed by its digits
    // Typing still counts.
    inertia->setFocus();
    // Selected and inserted, not set, so that the box sees an edit such as a user would make.
    inertia->selectAll();
    inertia->insert(QStringLiteral("2.5"));
    EXPECT_TRUE(shown.Changed());
}

// A calculated disc whose bore is as wide as the disc or wider would have a negative inertia (the
// formulas do not check) and still report itself valid: J, Exit and Next refuse it with a message and
// the window keeps what was typed. Units count: 0.6 m inside a 500 mm disc is wider.
TEST_F(CoreRollWindowTest, ABoreNotInsideThePartIsRefusedWithAMessage)
{
    // The first four must be refused: wider, wider once 0.6 m is converted to 600 mm, exactly as
    // wide, and wider in weight mode. A bore of 400 in a disc of 500 passes, and so does a solid
    // disc with a bore of 0.
    const struct {
        int mode; // 1 by weight, 2 by material
        const char *inside, *insideUnits, *outside;
        bool refused;
    } cases[] = {
        {2, "600", "mm", "500", true}, {2, "0.6", "m", "500", true},   {2, "500", "mm", "500", true},
        {1, "600", "mm", "500", true}, {2, "400", "mm", "500", false}, {2, "0", "mm", "500", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.inside) + " " + c.insideUnits);
        owner.mechId = 0; // a new mechanism
        auto editor = Editor("Disc/Table");
        editor->FormShow();
        editor->show();
        Option(editor.get(), c.mode)->setChecked(true);
        Box(editor.get(), "txtW")->setText(QStringLiteral("10"));
        Box(editor.get(), "txtL")->setText(QStringLiteral("20"));
        Box(editor.get(), "txtID")->setText(QLatin1String(c.inside));
        QComboBox *insideUnits = List(editor.get(), "cmbIDUnits");
        // Compares whole unit names. SelectUnit matches on the start of an entry, so "m" could
        // settle on "mm".
        for (int i = 0; i < insideUnits->count(); ++i)
            if (insideUnits->itemText(i).trimmed() == QLatin1String(c.insideUnits))
                insideUnits->setCurrentIndex(i);
        ASSERT_EQ(insideUnits->currentText().trimmed(), QLatin1String(c.insideUnits));
        Box(editor.get(), "txtOD")->setText(QLatin1String(c.outside));
        Box(editor.get(), "cmbP")->setText(QStringLiteral("7850")); // the density box keeps its old name
        // Made anew for each case, so the boxes counted below belong to this case alone.
        ui::TestDialogs boxes;
        // A refused case needs three answers, one each for J, Next and Exit.
        for (int i = 0; c.refused && i < 3; ++i)
            boxes.QueueAnswer(ui::Answer::OK);

        editor->cmdJLcView_Click();
        // A refused calculation leaves the result label hidden, so no figure is on show beside the
        // message.
        EXPECT_EQ(Label(editor.get(), "lblJView")->isVisible(), !c.refused);
        if (!c.refused) {
            EXPECT_FALSE(Label(editor.get(), "lblJView")->text().startsWith(u'-'));
        }
        // Next and Exit are both tried on the same data: each must refuse by itself, and in the
        // accepted cases neither may bring up a message.
        editor->cmdNext_Click();
        editor->cmdExit_Click();
        EXPECT_EQ(editor->isVisible(), c.refused);
        // Holds for refused cases too: the message must not clear or correct the bore that was
        // typed.
        EXPECT_EQ(Box(editor.get(), "txtID")->text(), QLatin1String(c.inside));
        ASSERT_EQ(boxes.Shown().size(), c.refused ? 3u : 0u);
        if (c.refused) {
            // Compares just the first 46 characters, leaving the rest of the wording open.
            EXPECT_EQ(boxes.Shown()[0].text.left(46), "The inside diameter must be smaller than the o");
            EXPECT_EQ(boxes.Shown()[0].title, "Invalid data");
        }
    }
}
