#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/StoredUnitFaults.h"
#include "common/windows/binding/WrittenFigures.h"
#include "binding/BoundWindow.h"
#include "fixtures/Rows.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

#include <tuple>

namespace {

class RecordBinding : public BindingTest {
protected:
    // The units the catalog converts, which the program knows: in, mm, ft and kg.
    static void KnownUnits()
    {
        for (const char *length : {"in", "mm", "ft"})
            fixtures::AddUnit(QStringLiteral("Length"), QLatin1String(length));
        fixtures::AddUnit(QStringLiteral("Mass"), QStringLiteral("kg"));
        for (const auto &[from, to, factor] : {std::tuple{"in", "mm", 25.4}, std::tuple{"mm", "in", 1 / 25.4},
                                               std::tuple{"ft", "mm", 304.8}, std::tuple{"kg", "kg", 1.0}})
            fixtures::AddConversion(QLatin1String(from), QLatin1String(to), factor);
    }

    ui::TestDialogs dialogs;
    BoundTable table;
    BoundWindow window;
};

TEST_F(RecordBinding, ASavedWindowReloadsWithTheSameValues)
{
    auto rs = table.RowWith({{"strName", "Axis 1"},
                             {"sngLead", 5.0f},
                             {"sngRatio", 3.0f},
                             {"dtmDate", QDateTime(QDate(2024, 3, 9), QTime(0, 0))},
                             {"lngCount", 12},
                             {"logBrake", false},
                             {"strUnits", "mm        "},
                             {"strKind", "Gearbox"},
                             {"intTeeth", 20}});
    ASSERT_TRUE(binding::RecordToForm(*rs, &window));
    EXPECT_EQ(window.txtName->text(), "Axis 1");
    EXPECT_EQ(window.txtLead->text(), "5.00");
    EXPECT_EQ(window.txtRatio->text(), "3.00");
    EXPECT_EQ(window.txtDate->text(), "3/9/2024");
    EXPECT_EQ(window.lblCount->text(), "12");
    EXPECT_EQ(window.chkBrake->checkState(), Qt::Unchecked);
    EXPECT_EQ(window.cmbUnits->currentIndex(), 0);
    EXPECT_EQ(window.SelectedKind(), 0);
    EXPECT_EQ(window.spnTeeth->value(), 20);

    window.txtName->setText(QStringLiteral("Axis 2"));
    window.txtLead->setText(QStringLiteral("2.54"));
    window.txtRatio->setText(QStringLiteral("1.5"));
    window.txtDate->setText(QStringLiteral("12/31/2025"));
    window.lblCount->setText(QStringLiteral("7"));
    window.chkBrake->setChecked(true);
    window.cmbUnits->setCurrentIndex(1);
    window.optKind[2]->setChecked(true);
    window.spnTeeth->setValue(31);
    rs->Edit();
    binding::FormToRecord(*rs, &window);
    rs->Update();

    BoundWindow reloaded;
    auto again = table.RowOf(dao::ToLong(rs->Get("ID")));
    ASSERT_TRUE(binding::RecordToForm(*again, &reloaded));
    EXPECT_EQ(again->Get("strUnits").toString(), "in        ");
    EXPECT_EQ(reloaded.txtName->text(), "Axis 2");
    EXPECT_EQ(reloaded.txtLead->text(), "2.54");
    EXPECT_EQ(reloaded.txtRatio->text(), "1.50");
    EXPECT_EQ(reloaded.txtDate->text(), "12/31/2025");
    EXPECT_EQ(reloaded.lblCount->text(), "7");
    EXPECT_EQ(reloaded.chkBrake->checkState(), Qt::Checked);
    EXPECT_EQ(reloaded.cmbUnits->currentText(), "in        ");
    EXPECT_EQ(reloaded.SelectedKind(), 2);
    EXPECT_EQ(reloaded.spnTeeth->value(), 20) << "other kinds are shown but never written back";
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A save writes what the user changed and nothing else: a box still showing its stored value leaves the field
// exactly as stored (not rounded to the box's digits, a Null not made 0), and a box that shows a typed number
// with fewer digits stores the number typed.
TEST_F(RecordBinding, ASaveWritesOnlyTheEditedBoxesAtThePrecisionTyped)
{
    auto rs = table.RowWith({{"strName", "Axis 1"}, {"sngLead", 5.30232f}, {"sngRatio", QVariant()}});
    ASSERT_TRUE(binding::RecordToForm(*rs, &window));
    ASSERT_EQ(window.txtLead->text(), "5.30");
    ASSERT_EQ(window.txtRatio->text(), "");
    window.txtName->setText(QStringLiteral("Axis 2"));
    rs->Edit();
    binding::FormToRecord(*rs, &window);
    rs->Update();
    EXPECT_EQ(rs->Get("sngLead").toFloat(), 5.30232f) << "untouched: kept exactly";
    EXPECT_TRUE(dao::IsNull(rs->Get("sngRatio"))) << "untouched Null stays Null";
    EXPECT_EQ(rs->Get("strName").toString(), "Axis 2");

    window.txtLead->setText(QStringLiteral("2.54321"));
    binding::ControlValueFormat(window.txtLead);
    EXPECT_EQ(window.txtLead->text(), "2.54") << "the box shows its digits";
    rs->Edit();
    binding::FormToRecord(*rs, &window);
    rs->Update();
    EXPECT_EQ(rs->Get("sngLead").toFloat(), 2.54321f) << "and stores the number typed";

    window.txtLead->setText(QStringLiteral("7.5")); // typed again: what it shows now is stored
    rs->Edit();
    binding::FormToRecord(*rs, &window);
    rs->Update();
    EXPECT_EQ(rs->Get("sngLead").toFloat(), 7.5f);
}

TEST_F(RecordBinding, NullsAndBlanksShowAsEmptyAndLeaveCheckBoxesAlone)
{
    window.chkBrake->setChecked(true);
    window.cmbUnits->setCurrentIndex(1);
    window.txtLead->setText(QStringLiteral("9"));
    window.txtRatio->setText(QStringLiteral("9"));
    auto rs = table.RowWith({{"strName", QVariant()}});
    ASSERT_TRUE(binding::RecordToForm(*rs, &window));
    EXPECT_EQ(window.txtLead->text(), "") << "Digits";
    EXPECT_EQ(window.txtRatio->text(), "") << "Format";
    EXPECT_EQ(window.txtName->text(), "");
    EXPECT_EQ(window.lblCount->text(), "");
    EXPECT_EQ(window.chkBrake->checkState(), Qt::Checked);
    EXPECT_EQ(window.cmbUnits->currentIndex(), -1);
}

TEST_F(RecordBinding, OptionButtonsMatchALeadingPartOfTheirCaption)
{
    struct Case {
        QVariant stored;
        int selected;
    } cases[] = {
        {"Gear", 0},          // leading part, no RC
        {"belt AND", 1},      // any case
        {"Direct drive", -1}, // longer than the caption: no match
        {"", 2},              // every option matches in turn: the last stays selected
        {QVariant(), 2},      // a text field reads Null as the empty text
    };
    for (const Case &c : cases) {
        window.optKind[0]->setChecked(true);
        auto rs = table.RowWith({{"strKind", c.stored}});
        ASSERT_TRUE(binding::RecordToForm(*rs, &window));
        EXPECT_EQ(window.SelectedKind(), c.selected) << c.stored.toString().toStdString();
    }
}

TEST_F(RecordBinding, AnOptionWithRcMatchesTheStoredTextInEitherLanguage)
{
    auto *optSize = window.Add<QRadioButton>("optSize", "Field=strKind;RC=2697;");
    optSize->setText(QStringLiteral("Whatever the caption"));
    optSize->setAutoExclusive(false);
    const struct {
        const char *stored;
        bool selected;
    } cases[] = {{"Size sys", true}, {"System auslegen", true}, {"size system", false}, {"Whatever", false}};
    for (const auto &c : cases) {
        auto rs = table.RowWith({{"strKind", c.stored}});
        ASSERT_TRUE(binding::RecordToForm(*rs, &window));
        EXPECT_EQ(optSize->isChecked(), c.selected) << c.stored;
    }
}

// A choice is stored in one form whatever the language shown: the English text of its caption, cut to the column,
// without blanks around it. A save that leaves the choice as it was leaves what an earlier version stored (a German
// caption with its leading blank) as it is.
TEST_F(RecordBinding, AChoiceIsStoredInEnglishWhateverTheLanguageShown)
{
    Flags().LanguageOffset = 20000;
    QWidget choices;
    QRadioButton *options[3] = {};
    const int captions[3] = {1759, 1758, 1757}; // by inertia, by weight, by material
    for (int i = 2; i >= 0; --i) { // the empty text shows as the first option, as the part editors make them
        options[i] = AddControl<QRadioButton>(&choices, "optDefinedBy", "");
        SetTag(options[i], QStringLiteral("Field=strName;RC=%1;").arg(captions[i]));
        options[i]->setText(texts::LoadLanguageString(captions[i]));
    }
    const struct {
        QVariant stored;
        int chosen; // -1: as shown
        const char *saved;
    } cases[] = {
        {QStringLiteral(" Direkteingabe Massentr\u00e4gheit"), -1, " Direkteingabe Massentr\u00e4gheit"},
        {QStringLiteral("Inertia direct entry"), -1, "Inertia direct entry"},
        {QStringLiteral(" Direkteingabe Massentr\u00e4gheit"), 1, "Define by weight and dimensions"},
        {QString(), -1, "Inertia direct entry"},
        {QVariant(), 2, "Define by material and dimensions"},
    };
    for (const auto &c : cases) {
        auto rs = table.RowWith({{"strName", c.stored}});
        ASSERT_TRUE(binding::RecordToForm(*rs, &choices));
        if (c.chosen >= 0)
            options[c.chosen]->setChecked(true);
        rs->Edit();
        binding::FormToRecord(*rs, &choices);
        rs->Update();
        EXPECT_EQ(table.RowOf(dao::ToLong(rs->Get("ID")))->Get("strName").toString(), QString::fromUtf8(c.saved))
            << c.stored.toString().toStdString() << ", option " << c.chosen;
    }
}

TEST_F(RecordBinding, AFailureShowsOneMessageAndReturnsFailure)
{
    // The message: "Error", the number with a blank in front, the description, the control and
    // the value read last.
    struct Case {
        const char *control;
        const char *tag;
        QVariantMap row;
        QString start;
        QString end;
    } cases[] = {
        {"txtMissing",
         "Field=sngNoSuchField;",
         {{"strName", "A"}},
         "Error  3265 ",
         "\r\nctlTemp = txtMissing\r\nvarTempVal = "},
        {"txtNumber",
         "Field=strName;Digits=3;",
         {{"strName", "abc"}},
         "Error  13 Type mismatch",
         "\r\nctlTemp = txtNumber\r\nvarTempVal = abc"},
        {"txtDigits",
         "Field=sngLead;Digits=x;",
         {{"sngLead", 2.5f}},
         "Error  13 Type mismatch",
         "\r\nctlTemp = txtDigits\r\nvarTempVal = 2.5"},
    };
    for (const Case &c : cases) {
        BoundWindow failing;
        failing.Add<QLineEdit>(c.control, c.tag);
        auto *after = failing.Add<QLineEdit>("txtAfter", "Field=strName;");
        auto rs = table.RowWith(c.row);
        dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_FALSE(binding::RecordToForm(*rs, &failing)) << c.control;
        ASSERT_FALSE(dialogs.Shown().empty());
        const ui::ShownBox &box = dialogs.Shown().back();
        EXPECT_TRUE(box.text.startsWith(c.start)) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(c.end)) << box.text.toStdString();
        EXPECT_EQ(box.title, settings::ApplicationTitle());
        EXPECT_EQ(failing.txtName->text(), c.row.value("strName").toString()) << "filled before the failure";
        EXPECT_EQ(after->text(), "") << "not filled after the failure";
    }
}

// A unit list shows a stored unit written with or without the padding the program writes. A figure whose unit is
// missing or none its list holds is told once, naming the figure and saying what its unit is (none, one the program
// does not know, one it knows for other figures); its list shows no unit, so the figure is read in none, and a save
// leaves the stored unit as it was. A unit beside no figure (Null) is nothing to tell.
TEST_F(RecordBinding, AStoredUnitIsReadWithOrWithoutItsPaddingAndAFaultyOneIsToldAndKept)
{
    KnownUnits();
    auto *lblWidth = window.Add<QLabel>("lblWidth", "");
    lblWidth->setText(QStringLiteral("&Width *")); // named without its access key and its mark of a required box
    window.Add<QLineEdit>("txtWidth", "Field=sngRatio;UnitsControl=cmbUnits;");
    const struct {
        QVariant unit;
        QVariant figure;
        QString shown; // what the list shows
        QString told;  // the line of the one box; "" for none
    } cases[] = {
        {"in        ", 5.0f, "in        ", ""},
        {"in", 5.0f, "in        ", ""},
        {"mm  ", 5.0f, "mm        ", ""},
        {QVariant(), 5.0f, "", "Width: no unit"},
        {"", 5.0f, "", "Width: no unit"},
        {"   ", 0.0f, "", "Width: no unit"},
        {"furlong", 5.0f, "", "Width: the unit \"furlong\", which Quarveltonix does not know"},
        {"ft        ", 5.0f, "", "Width: the unit \"ft\", which is not a unit of this figure"},
        {"kg", 5.0f, "", "Width: the unit \"kg\", which is not a unit of this figure"},
        {QVariant(), QVariant(), "", ""},
        {"furlong", QVariant(), "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unit.toString().toStdString() + " beside " + c.figure.toString().toStdString());
        auto rs = table.RowWith({{"strName", "Axis 1"}, {"strUnits", c.unit}, {"sngRatio", c.figure}});
        const std::size_t from = dialogs.Shown().size();
        if (!c.told.isEmpty())
            dialogs.QueueAnswer(ui::Answer::OK);
        ASSERT_TRUE(binding::RecordToForm(*rs, &window));
        EXPECT_EQ(window.cmbUnits->currentText(), c.shown);
        const QStringList told = [&] {
            QStringList texts;
            for (std::size_t i = from; i < dialogs.Shown().size(); ++i)
                texts << dialogs.Shown()[i].text;
            return texts;
        }();
        if (c.told.isEmpty()) {
            EXPECT_EQ(told, QStringList());
        } else {
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].contains(QStringLiteral("\n") + c.told + QStringLiteral("\n")))
                << told[0].toStdString();
            EXPECT_TRUE(told[0].contains(QStringLiteral("Nothing stored was changed"))) << told[0].toStdString();
        }
        window.txtName->setText(QStringLiteral("Axis 2"));
        rs->Edit();
        binding::FormToRecord(*rs, &window);
        rs->Update();
        EXPECT_EQ(rs->Get("strUnits"), c.unit) << "the stored unit is kept";
        EXPECT_EQ(rs->Get("strName").toString(), "Axis 2");
    }
}

// Windows loaded under one scope (a mechanism window and its part windows) tell their faults in one box, in the
// language shown.
TEST_F(RecordBinding, FaultyUnitsOfSeveralWindowsLoadedTogetherAreOneBox)
{
    KnownUnits();
    Flags().LanguageOffset = 20000;
    auto rs = table.RowWith({{"strUnits", "furlong"}});
    BoundWindow second;
    dialogs.QueueAnswer(ui::Answer::OK);
    {
        const binding::StoredUnitFaultsGathered together;
        ASSERT_TRUE(binding::RecordToForm(*rs, &window));
        ASSERT_TRUE(binding::RecordToForm(*rs, &second));
        EXPECT_TRUE(dialogs.Shown().empty()) << "told when the loading ends";
    }
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text.count(QStringLiteral("furlong")), 1) << dialogs.Shown()[0].text.toStdString();
    EXPECT_TRUE(dialogs.Shown()[0].text.startsWith(QStringLiteral("Diese Werte sind ohne Einheit gespeichert")));
    EXPECT_TRUE(dialogs.Shown()[0].text.contains(QStringLiteral("strUnits: die Einheit \"furlong\"")));
}

TEST_F(RecordBinding, ARowCanFillTheControlsOfAnotherBindingKey)
{
    auto *part = window.Add<QLineEdit>("txtPart", "Field=strName;PartField=strKind;");
    auto rs = table.RowWith({{"strName", "Mech"}, {"strKind", "Reducer"}});
    ASSERT_TRUE(binding::RecordToForm(*rs, &window, QStringLiteral("PartField")));
    EXPECT_EQ(part->text(), "Reducer");
    EXPECT_EQ(window.txtName->text(), "") << "controls without the key are skipped";
}

TEST_F(RecordBinding, FormToRecordWritesEachKindByItsRules)
{
    auto rs = table.RowWith({{"strName", "Old"},
                             {"sngLead", 4.0f},
                             {"intTeeth", 9},
                             {"logBrake", true},
                             {"dtmDate", QDateTime(QDate(2020, 1, 1), QTime(0, 0))},
                             {"strKind", "Direct"}});
    auto *longOption = window.Add<QRadioButton>("optLong", "Field=strKind;");
    longOption->setText(QString(45, u'x'));
    longOption->setAutoExclusive(false);
    longOption->setChecked(true);
    window.txtName->setText(QString());
    window.txtLead->setText(QStringLiteral("   "));
    window.txtDate->setText(QStringLiteral("31/31/2020"));
    window.chkBrake->setTristate(true);
    window.chkBrake->setCheckState(Qt::PartiallyChecked);
    window.cmbUnits->setCurrentIndex(1);
    rs->Edit();
    binding::FormToRecord(*rs, &window);
    rs->Update();
    EXPECT_EQ(rs->Get("strName").toString(), "") << "an empty text box writes the empty text";
    EXPECT_FLOAT_EQ(rs->Get("sngLead").toFloat(), 4.0f) << "a blank box leaves a single unchanged";
    EXPECT_TRUE(dao::IsNull(rs->Get("dtmDate"))) << "a text that is no date writes Null";
    EXPECT_FALSE(rs->Get("logBrake").toBool()) << "greyed writes False";
    EXPECT_EQ(rs->Get("strKind").toString(), QString(40, u'x')) << "the caption cut to the field's size";
    EXPECT_EQ(rs->Get("strUnits").toString(), "in        ");
}

// Whatever road put a figure into a box (the window rewrote it as a number on a focus-out the box's guard does not
// judge, code set it), the write judges it by the box's rule, as leaving the box does: a refused figure gets the
// box's message naming it, nothing of the record is written, and the box has the focus with its text selected.
TEST_F(RecordBinding, FormToRecordWritesNoFigureTheBoxRefuses)
{
    auto rs = table.RowWith({{"strName", "Old"}, {"sngLead", 4.0f}});
    ASSERT_TRUE(binding::RecordToForm(*rs, &window));
    window.show();
    // A lead cannot be negative; a lone sign or separator (the key filters let them through) is no number.
    for (const char *typed : {"-5", "12l5", "1e39", "-", ".", "-."}) {
        window.txtName->setText(QStringLiteral("New"));
        window.txtLead->setText(QLatin1String(typed));
        window.txtName->setFocus();
        const qsizetype told = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::OK);
        rs->Edit();
        EXPECT_THROW(binding::FormToRecord(*rs, &window), binding::FigureRefusedError) << typed;
        rs->CancelUpdate();
        ASSERT_EQ(dialogs.Shown().size(), told + 1) << typed;
        EXPECT_TRUE(dialogs.Shown().back().text.startsWith(QStringLiteral("Lead"))) << typed;
        EXPECT_EQ(rs->Get("strName").toString(), "Old") << typed;
        EXPECT_FLOAT_EQ(rs->Get("sngLead").toFloat(), 4.0f) << typed;
        EXPECT_EQ(window.focusWidget(), window.txtLead) << typed;
        EXPECT_EQ(window.txtLead->selectedText(), QLatin1String(typed));
    }

    // A figure the box does not write (an edited row's box that still shows what is stored, or an empty one) is
    // not the write's to judge: a row of an older version keeps its figure and the rest is written.
    auto older = table.RowWith({{"strName", "Older"}, {"sngLead", -2.0f}});
    ASSERT_TRUE(binding::RecordToForm(*older, &window));
    window.txtName->setText(QStringLiteral("Renamed"));
    older->Edit();
    binding::FormToRecord(*older, &window);
    older->Update();
    EXPECT_EQ(older->Get("strName").toString(), "Renamed");
    EXPECT_FLOAT_EQ(older->Get("sngLead").toFloat(), -2.0f);
}

TEST_F(RecordBinding, TypedNumbersAndDatesAreReadInTheUserLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto rs = table.RowWith({{"sngLead", 1.0f}});
    window.txtLead->setText(QStringLiteral("2,5"));
    window.txtDate->setText(QStringLiteral("24.12.2023"));
    rs->Edit();
    binding::FormToRecord(*rs, &window);
    rs->Update();
    EXPECT_FLOAT_EQ(rs->Get("sngLead").toFloat(), 2.5f);
    EXPECT_EQ(rs->Get("dtmDate").toDateTime().date(), QDate(2023, 12, 24));
    ASSERT_TRUE(binding::RecordToForm(*rs, &window));
    EXPECT_EQ(window.txtLead->text(), "2,50");
    EXPECT_EQ(window.txtDate->text(), "24.12.2023");
}

} // namespace
