// The reducer editor window driven through its controls and public members: defaults, the rows it
// writes and reads, missing keys, Exit and Next, the pulley inertia and what marks the data changed.
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/binding/ShownState.h"
#include "common/windows/binding/WrittenFigures.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "database/Databases.h"
#include "mechanisms/windows/parts/frmReducer.h"
#include "PartsFixture.h"
#include "fixtures/Rows.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

// Drives the reducer editor as a user and its owner would: the tests set controls, call the
// window's save, show, Exit and Next, and then look at the controls, the Reducer1 and Reducer2
// rows and the recorded dialogs. The owner acts as the main form, and its mechId tells a new
// mechanism (0) from a stored one, so tests that depend on it set it before they build the editor.
// An editor is tied to its row by ReducerID, which is -1 until a save adds one. Answers to
// messages have to be queued before the action that raises them.
class ReducerWindowTest : public PartsFixture {
protected:
    std::unique_ptr<mechanisms::frmReducer> Editor(const char *type = "Reducer 1")
    {
        // The owner is handed over twice, to the constructor and as the main form. The test's
        // pointer goes before the fixture's members do, so the owner outlives the window.
        auto editor = std::make_unique<mechanisms::frmReducer>(&owner);
        editor->setFrmMainForm(&owner);
        editor->setReducerType(QLatin1String(type));
        return editor;
    }

    static QRadioButton *Option(QWidget *w, const char *name, int i)
    {
        // The name carries the index in brackets, as in "optReducer1Input(1)". A wrong name gives
        // a null pointer, which the callers follow without a check.
        return w->findChild<QRadioButton *>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
    }
    // The user replaces the box's text.
    static void Type(QLineEdit *box, const QString &text)
    {
        // With everything selected, insert replaces the old text and passes the box's validator
        // like typing; setText would bypass it. An empty text just clears the box.
        box->selectAll();
        box->insert(text);
    }
    static void Leave(QLineEdit *box)
    {
        // Sent straight to the box, so its handlers have run when this returns. The real focus
        // does not move, and the window need not be active.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }

    // Takes the place of real message boxes and modal windows: it gives the queued answers and
    // records what was shown.
    ui::TestDialogs dialogs;
    PartOwner owner;
};

} // namespace

TEST_F(ReducerWindowTest, NewMechanismShowsANeutralGearbox)
{
    owner.mechId = 0; // a new mechanism
    auto editor = Editor();
    EXPECT_EQ(editor->windowTitle(), "Reducer 1");
    EXPECT_TRUE(Option(editor.get(), "optReducer1Input", 0)->isChecked());
    EXPECT_EQ(Option(editor.get(), "optReducer1Input", 0)->text(), "Gearbox");
    EXPECT_EQ(Box(editor.get(), "txtsngGr1")->text(), "1.0");
    EXPECT_EQ(Box(editor.get(), "txtEffGr1")->text(), "100.0");
    EXPECT_EQ(Box(editor.get(), "txtJgr1")->text(), "0.0");
    // Choice 0 is direct entry of the inertia, choice 1 works it out from the dimensions.
    for (const char *name : {"optInputPulleyBy", "optOutputPulleyBy"})
        EXPECT_TRUE(Option(editor.get(), name, 0)->isChecked()) << name;
    for (const char *name : {"txtInputPulleyInertia", "cmbPipR1", "txtTIP1", "txtDIP1", "txtOutputPulleyInertia",
                             "cmbPopR1", "txtTOP1", "txtDOP1", "txtWB1"})
        EXPECT_EQ(Box(editor.get(), name)->text(), "0.0") << name;
    // Trimmed because the list's text may be padded with blanks.
    EXPECT_EQ(List(editor.get(), "cmbDIP1Units")->currentText().trimmed(), "mm");
    EXPECT_EQ(List(editor.get(), "cmbWB1Units")->currentText().trimmed(), "kg(m)");
    EXPECT_TRUE(Shown(editor.get(), "frmGearbox"));
    EXPECT_FALSE(Shown(editor.get(), "frmInputPulley"));
    EXPECT_FALSE(Shown(editor.get(), "frmOutputPulley"));
    EXPECT_TRUE(Shown(editor.get(), "cmdNext"));
    EXPECT_EQ(editor->ReducerID(), -1);

    // Only the first reducer is followed by another window through Next.
    auto second = Editor("Reducer 2");
    EXPECT_EQ(second->windowTitle(), "Reducer 2");
    EXPECT_FALSE(Shown(second.get(), "cmdNext"));
}

TEST_F(ReducerWindowTest, SavingWithoutReducersWritesNeutralRowsForBoth)
{
    owner.mechId = 0; // a new mechanism
    auto first = Editor("Reducer 1");
    auto second = Editor("Reducer 2");
    first->FormSave();
    second->FormSave();
    // Both keys must exist before the rows are sought by them.
    ASSERT_NE(first->ReducerID(), -1);
    ASSERT_NE(second->ReducerID(), -1);
    // Each reducer has its own table, and the address of the handle decides which editor's key
    // belongs to it.
    for (auto *table : {&Databases().tblReducer1, &Databases().tblReducer2}) {
        dao::Recordset &row = SeekRow(*table,
                                      table == &Databases().tblReducer1 ? first->ReducerID() : second->ReducerID());
        EXPECT_EQ(row.Get("ReducerDefine").toString(), "Gearbox");
        // A ratio of 1, an efficiency of 100 percent and no inertia pass a load through unchanged,
        // so a mechanism without reducers can still have both rows.
        EXPECT_FLOAT_EQ(row.Get("sngGr").toFloat(), 1.0f);
        EXPECT_FLOAT_EQ(row.Get("sngEffGr").toFloat(), 100.0f);
        EXPECT_FLOAT_EQ(row.Get("sngJ").toFloat(), 0.0f);
        EXPECT_EQ(row.Get("InputPulleyBy").toString(), "Enter inertia directly");
    }

    // Later saves edit the same rows under the same keys.
    owner.mechId = 1; // stored
    const std::int32_t key = first->ReducerID();
    first->FormSave();
    EXPECT_EQ(first->ReducerID(), key);
    // The count shows that the second save edited the row; an equal key alone would not rule out
    // an extra one.
    EXPECT_EQ(Databases().tblReducer1->RecordCount(), 1);
}

TEST_F(ReducerWindowTest, PulleySaveStoresTheirRatioWhichShowReadsBack)
{
    owner.mechId = 0; // a new mechanism
    auto editor = Editor();
    // Choosing the pulleys swaps the visible frames at once, without a save.
    Option(editor.get(), "optReducer1Input", 1)->setChecked(true);
    EXPECT_FALSE(Shown(editor.get(), "frmGearbox"));
    EXPECT_TRUE(Shown(editor.get(), "frmInputPulley"));
    Box(editor.get(), "txtDIP1")->setText(QStringLiteral("50"));
    Box(editor.get(), "txtDOP1")->setText(QStringLiteral("150"));
    editor->FormSave();
    dao::Recordset &row = SeekRow(Databases().tblReducer1, editor->ReducerID());
    EXPECT_EQ(row.Get("ReducerDefine").toString(), "Pulleys and belt");
    // 150 / 50 = 3, although the ratio box was never touched: for pulleys the save works the ratio
    // out from the diameters.
    EXPECT_FLOAT_EQ(row.Get("sngGr").toFloat(), 3.0f);

    owner.mechId = 1; // stored
    auto again = Editor();
    // The key has to be set before FormShow, which reads the row by it. A second window is used so
    // that nothing can be left over from the first.
    again->setReducerID(editor->ReducerID());
    again->FormShow();
    EXPECT_TRUE(Option(again.get(), "optReducer1Input", 1)->isChecked());
    // The hidden gearbox box is filled as well, from the ratio that the pulleys stored.
    EXPECT_EQ(Box(again.get(), "txtsngGr1")->text(), "3.0");
    EXPECT_EQ(Box(again.get(), "txtDOP1")->text(), "150.0");
}

TEST_F(ReducerWindowTest, StoredChoicesReadInEitherLanguageAndAnUnknownChoiceChoosesNeither)
{
    // Written straight to the table, as the window need not have stored the texts itself. The
    // three German texts mean pulleys and belt, inertia from dimensions, and direct entry.
    const auto german = fixtures::AddRow(*Databases().dbMech, QStringLiteral("Reducer2"),
                                         {{"ReducerDefine", QStringLiteral("Riemenscheiben und Riemen")},
                                          {"InputPulleyBy", QStringLiteral("Massenträgheit von Abmaßen")},
                                          {"OutputPulleyBy", QStringLiteral("Direkteingabe")},
                                          {"sngGr", 2.0},
                                          {"sngEffGr", 95.0}});
    auto editor = Editor("Reducer 2");
    editor->setReducerID(static_cast<std::int32_t>(german));
    editor->FormShow();
    EXPECT_TRUE(Option(editor.get(), "optReducer1Input", 1)->isChecked());
    EXPECT_TRUE(Option(editor.get(), "optInputPulleyBy", 1)->isChecked());
    // With the inertia taken from dimensions, the boxes for these are shown and the box for a
    // typed inertia is not.
    EXPECT_TRUE(Shown(editor.get(), "cmbPipR1"));
    EXPECT_FALSE(Shown(editor.get(), "txtInputPulleyInertia"));
    EXPECT_TRUE(Option(editor.get(), "optOutputPulleyBy", 0)->isChecked());

    // "Chain" is neither choice in either language, so both options have to stay off.
    const auto none = fixtures::AddRow(
        *Databases().dbMech, QStringLiteral("Reducer2"),
        {{"ReducerDefine", QStringLiteral("Chain")}, {"sngGr", 6.0}, {"sngEffGr", 95.0}});
    auto unset = Editor("Reducer 2");
    unset->setReducerID(static_cast<std::int32_t>(none));
    unset->FormShow();
    EXPECT_FALSE(Option(unset.get(), "optReducer1Input", 0)->isChecked());
    EXPECT_FALSE(Option(unset.get(), "optReducer1Input", 1)->isChecked());
    unset->FormSave();
    EXPECT_FLOAT_EQ(SeekRow(Databases().tblReducer2, unset->ReducerID()).Get("sngGr").toFloat(), 6.0f)
        << "without a definition the stored ratio is kept, never replaced by 0";
}

TEST_F(ReducerWindowTest, MissingKeyShowsDefaultsAndSaveAddsANewRow)
{
    auto editor = Editor();
    // No row has this key.
    editor->setReducerID(57);
    // Differs from the default, so the 1.0 found later proves that FormShow reset the box.
    Box(editor.get(), "txtsngGr1")->setText(QStringLiteral("9"));
    // One answer for the message from FormShow and one for the message from FormSave, as each
    // looks for the missing row on its own.
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK);
    editor->FormShow();
    EXPECT_EQ(Box(editor.get(), "txtsngGr1")->text(), "1.0");
    editor->FormSave();
    // The missing key is given up and the new row's key takes its place.
    EXPECT_NE(editor->ReducerID(), 57);
    EXPECT_NE(editor->ReducerID(), -1);
    EXPECT_EQ(Databases().tblReducer1->RecordCount(), 1);
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    for (const auto &box : dialogs.Shown()) {
        EXPECT_EQ(box.text, "Error - reducer data not found for 57");
        EXPECT_EQ(box.title, "Error");
    }
}

TEST_F(ReducerWindowTest, ExitRefusesZeroRatioAndZeroPulleysAndNextThenStops)
{
    owner.mechId = 0; // a new mechanism
    auto editor = Editor();
    QDialog coupling2;
    // The test dialogs recognise a modal window by its object name, which is also what is queued
    // and compared below.
    coupling2.setObjectName(QStringLiteral("frmCoupling2"));
    editor->setFrmNextForm(&coupling2);
    // Shown for real, since the test tells by its visibility whether Exit closed the window.
    editor->show();

    Box(editor.get(), "txtsngGr1")->setText(QStringLiteral("0"));
    dialogs.QueueAnswer(ui::Answer::OK);
    // Next goes through Exit first, so the refusal has to stop it before the coupling window
    // opens.
    editor->cmdNext_Click();
    EXPECT_TRUE(editor->ExitRefused());
    EXPECT_TRUE(editor->isVisible());
    // The reset writes a plain "1", not the "1.0" that a newly opened window shows.
    EXPECT_EQ(Box(editor.get(), "txtsngGr1")->text(), "1");
    ASSERT_EQ(dialogs.Shown().size(), 1u) << "Next shows no coupling after a refusal";
    EXPECT_EQ(dialogs.Shown()[0].text, "Gear ratio can not be 0.  Resetting to default.");
    EXPECT_EQ(dialogs.Shown()[0].title, "Invalid gear ratio");

    Option(editor.get(), "optReducer1Input", 1)->setChecked(true);
    // Only the output diameter is given. The input diameter still has its default of 0, and that
    // alone brings the refusal.
    Box(editor.get(), "txtDOP1")->setText(QStringLiteral("150"));
    dialogs.QueueAnswer(ui::Answer::OK);
    editor->cmdExit_Click();
    EXPECT_TRUE(editor->ExitRefused());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(dialogs.Shown().back().title, "Invalid pulley diameter");

    // A negative ratio passes Exit, which judges only a ratio of 0; the gearbox's Exit gives every empty pulley box
    // its default.
    Option(editor.get(), "optReducer1Input", 0)->setChecked(true);
    Box(editor.get(), "txtsngGr1")->setText(QStringLiteral("-2"));
    Box(editor.get(), "txtTOP1")->setText(QString());
    // The handler does nothing, so the coupling window counts as opened and closed at once.
    dialogs.QueueModal(QStringLiteral("frmCoupling2"), [](QWidget *) {});
    editor->cmdNext_Click();
    EXPECT_FALSE(editor->ExitRefused());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Box(editor.get(), "txtTOP1")->text(), "0.0");
    EXPECT_EQ(dialogs.ShownTexts().back(), "frmCoupling2");
    // The write keeps the ratio's rule: a negative ratio is never stored.
    dialogs.QueueAnswer(ui::Answer::OK);
    // Exit and the save judge by different rules: Exit let -2 pass, the save tells the user and
    // throws.
    EXPECT_THROW(editor->FormSave(), binding::FigureRefusedError);
    EXPECT_EQ(dialogs.ShownTexts().back(), "Reducer ratio cannot be negative.");
    // Still -1 after the Exit that succeeded too, so leaving the window does not itself store the
    // row.
    EXPECT_EQ(editor->ReducerID(), -1) << "no row was added";
}

TEST_F(ReducerWindowTest, LeavingBoxesChecksEfficiencyAndNumbers)
{
    owner.mechId = 0; // a new mechanism
    auto editor = Editor();
    editor->show();
    // The efficiency's range is the number box guard's (as the program installs it): a refused value gets a
    // message naming the box, and the box its last good value.
    keyfilters::InstallNumberBoxGuard();
    QLineEdit *efficiency = Box(editor.get(), "txtEffGr1");
    // Messages of the guard begin with this caption, so the table below holds only the part that
    // follows it.
    const QString caption = keyfilters::BoxCaption(efficiency);
    struct Case {
        const char *typed;
        const char *message; // after the caption
        const char *shown;
    };
    // The order matters, because a refused value falls back to the last one accepted. 150 is taken
    // first, so the next three refusals all return to 150.0. Both ends of the range, 1 and 150,
    // are allowed, and 0 has a message of its own instead of the one for the range.
    const Case cases[] = {
        {"150", nullptr, "150.0"},
        {"0", " must be greater than 0.", "150.0"},
        {"0.5", " must be between 1 and 150.", "150.0"},
        {"150.5", " must be between 1 and 150.", "150.0"},
        {"95", nullptr, "95.0"},
        {"1", nullptr, "1.0"},
    };
    for (const auto &[text, message, shown] : cases) {
        SCOPED_TRACE(text);
        const std::size_t before = dialogs.Shown().size();
        // Notes the box's present text as the one to go back to, and therefore has to come before
        // the typing.
        keyfilters::RememberGoodText(efficiency);
        Type(efficiency, QLatin1String(text));
        // Queued only where a message is due; an answer left over could be used up by a later one.
        if (message)
            dialogs.QueueAnswer(ui::Answer::OK);
        Leave(efficiency);
        ASSERT_EQ(dialogs.Shown().size(), before + (message ? 1 : 0));
        if (message) {
            EXPECT_EQ(dialogs.Shown().back().text, caption + QLatin1String(message));
        }
        EXPECT_EQ(efficiency->text(), QLatin1String(shown));
    }
    // From here on the guard is out of the way, and what follows is the window's own handling of
    // its boxes.
    keyfilters::RemoveNumberBoxGuard();
    QLineEdit *ratio = Box(editor.get(), "txtsngGr1");
    Type(ratio, QStringLiteral("2"));
    Leave(ratio);
    // Leaving the box also formats an accepted number, from "2" to "2.0".
    EXPECT_EQ(ratio->text(), "2.0");

    QLineEdit *diameter = Box(editor.get(), "txtDIP1");
    Type(diameter, QString());
    dialogs.QueueAnswer(ui::Answer::OK);
    Leave(diameter);
    EXPECT_EQ(dialogs.Shown().back().text, "You must enter a valid number.");
    // An emptied box gets its default back once the message has been answered.
    EXPECT_EQ(diameter->text(), "0.0");
    Type(diameter, QStringLiteral("12.5"));
    Leave(diameter);
    EXPECT_EQ(diameter->text(), "12.5");
}

TEST_F(ReducerWindowTest, InertiaButtonShowsThePulleyAsASolidDisc)
{
    owner.mechId = 0; // a new mechanism
    auto editor = Editor();
    Option(editor.get(), "optReducer1Input", 1)->setChecked(true);
    // The button belongs to the choice by dimensions and shows only once that is made.
    Option(editor.get(), "optInputPulleyBy", 1)->setChecked(true);
    EXPECT_TRUE(Shown(editor.get(), "cmdCalcInertiaInput"));
    // A disc 20 mm thick and 100 mm across at 7850 kg/m^3, in the units preset by the window. It
    // weighs 1.2331 kg and has 0.0015413 kg-m^2, shown with six decimals.
    Box(editor.get(), "cmbPipR1")->setText(QStringLiteral("7850"));
    Box(editor.get(), "txtTIP1")->setText(QStringLiteral("20"));
    Box(editor.get(), "txtDIP1")->setText(QStringLiteral("100"));
    editor->cmdCalcInertiaInput_Click();
    QLabel *result = editor->findChild<QLabel *>("lblJInput");
    EXPECT_EQ(result->text(), "0.001541");
    EXPECT_EQ(editor->findChild<QLabel *>("lblJInputUnits")->text(), "kg-m^2");
    // Asks isHidden and not isVisible, because the editor itself is never shown here and isVisible
    // would be false for all its children.
    EXPECT_FALSE(result->isHidden());

    // The output pulley's choice leaves the results shown; the input pulley's choice hides them.
    Option(editor.get(), "optOutputPulleyBy", 1)->setChecked(true);
    EXPECT_FALSE(result->isHidden());
    Option(editor.get(), "optInputPulleyBy", 0)->setChecked(true);
    EXPECT_TRUE(result->isHidden());
}

// Every stored choice and value the window shows is a change when it differs from what was shown, and none once it
// is put back: the inertia unit lists (their units are stored) as much as a length unit, an option or a figure.
TEST_F(ReducerWindowTest, EveryShownDifferenceIsAChangeAndNothingPutBackIs)
{
    owner.mechId = 0; // a new mechanism
    auto editor = Editor();
    binding::LoadedState shown(editor.get());
    // The window's present state becomes the one that later changes are measured against, so this
    // has to come before the first edit.
    shown.Note();
    struct Edit {
        const char *what;
        std::function<void()> change, back;
    };
    // These helpers return actions to be run later. The list name and the unit are copied into
    // them, since the argument may be gone by then; the editor is held by reference and lives as
    // long as the test.
    const auto unit = [&](const char *list, const QByteArray &unit) {
        return [&editor, list, unit] { SelectUnit(List(editor.get(), list), unit.constData()); };
    };
    // Reads the unit when the table is built, before any edit, and so yields the value to put
    // back.
    const auto shownUnit = [&](const char *list) {
        return List(editor.get(), list)->currentText().trimmed().toLatin1();
    };
    const auto option = [&](const char *name, int index) {
        return [&editor, name, index] { Option(editor.get(), name, index)->setChecked(true); };
    };
    const auto text = [&](const char *box, const char *value) {
        return [&editor, box, value] { Box(editor.get(), box)->setText(QLatin1String(value)); };
    };
    const QString massBefore = Box(editor.get(), "txtWB1")->text();
    // The state is noted once for all rows, so each edit has to be undone completely; otherwise
    // the next row would start out as changed.
    const Edit edits[] = {
        {"gearbox inertia unit", unit("cmbJgr1Units", "kg-cm^2"), unit("cmbJgr1Units", shownUnit("cmbJgr1Units"))},
        {"pulley by", option("optInputPulleyBy", 1), option("optInputPulleyBy", 0)},
        {"diameter unit", unit("cmbDOP1Units", "in"), unit("cmbDOP1Units", shownUnit("cmbDOP1Units"))},
        {"mass", text("txtWB1", "2"), [&] { Box(editor.get(), "txtWB1")->setText(massBefore); }},
        {"reducer input", option("optReducer1Input", 1), option("optReducer1Input", 0)},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.what);
        e.change();
        EXPECT_TRUE(shown.Changed());
        e.back();
        // On a failure the message lists which controls still differ.
        EXPECT_FALSE(shown.Changed()) << shown.Differences().join(',').toStdString();
    }
}
