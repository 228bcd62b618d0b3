/*
 * Drives the units labels beside value fields: which menu a label pops up, how picking a unit
 * converts the shown number, and how default and stored units reach the labels. SpecWindow
 * supplies two value fields with tagged labels and a unit menu; the fixture owns it together with
 * the unit data and presents menus through a callback that answers in place of a user. Tests set
 * label texts, tags and settings first and then call the binding functions, whose results depend
 * on that state.
 */
#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/MenuItemArray.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/binding/SpecFields.h"
#include "common/windows/binding/UnitMenu.h"
#include "common/windows/binding/UnitsOnFields.h"
#include "common/windows/tags/Tag.h"
#include "binding/BindingTest.h"
#include "binding/UnitFamily.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Copied while the menu is up, because afterwards the menu has been cut back to its first
// conversion.
struct ShownItem {
    QString caption;
    bool checked;
};

// A specification window: a length and a mass value, each with a units label of the array
// lblUnits, and the unit menu.
class SpecWindow : public QWidget {
public:
    SpecWindow()
    {
        txtMass = Add<QLineEdit>("txtMass", "Field=sngMass;StoredUnits=kg;UnitsControl=lblUnits;UnitsControlIndex=0;"
                                            "Format=0.0;");
        txtLength = Add<QLineEdit>("txtLength", "Field=sngLength;StoredUnits=in;UnitsControl=lblUnits;"
                                                "UnitsControlIndex=1;Format=0.00;");
        lblMass = Add<QLabel>("lblUnits", "UnitType=Mass;ValueControl=txtMass;");
        // Both labels are named lblUnits, so this index tells them apart; it has to match
        // UnitsControlIndex in the tag of the value field.
        binding::SetControlIndex(lblMass, 0);
        lblLength = Add<QLabel>("lblUnits", "UnitType=Length;ValueControl=txtLength;");
        binding::SetControlIndex(lblLength, 1);
        // The length starts out shown in mm although it is stored in inches, while the mass label
        // stays empty; later expectations build on both.
        lblLength->setText(QStringLiteral("mm"));
        menu = new binding::UnitMenu(this);
    }

    template <typename Control>
    Control *Add(const char *name, const char *tag)
    {
        return AddControl<Control>(this, name, tag);
    }

    QLineEdit *txtMass, *txtLength;
    QLabel *lblMass, *lblLength;
    binding::UnitMenu *menu;
};

class UnitsOnFields : public BindingTest {
protected:
    // Shows the menus through a presenter that records them and picks the item of `pick` (-1: none).
    std::vector<ShownItem> ShowAndPick(const std::function<void()> &show, int pick = -1)
    {
        std::vector<ShownItem> items;
        // The presenter is in force until this function returns. Returning nullptr stands for a
        // menu closed without a choice.
        binding::ScopedPopupPresenter presenter([&](QMenu *menu) -> QAction * {
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    items.push_back({action->text(), action->isChecked()});
            // The index counts separators, which the returned items leave out: with four units,
            // the default item is 4 in the result but 5 here.
            return pick >= 0 ? menu->actions().at(pick) : nullptr;
        });
        show();
        return items;
    }

    // Declared before the window, so the unit data exists before the controls are built and
    // outlives them.
    UnitFamily family;
    SpecWindow window;
};

TEST_F(UnitsOnFields, TheMenuListsTheFamilyChecksTheShownUnitAndKeepsOnlyItsFirstItem)
{
    // The blanks around the text must not matter: it still checks the third item, "in" padded to
    // ten characters.
    window.lblLength->setText(QStringLiteral("  in  "));
    const auto items = ShowAndPick([&] { binding::UnitsMenuShow(window.lblLength); });
    ASSERT_EQ(items.size(), 5u);
    const QStringList captions = {"mm        ", "cm        ", "in        ", "ft        ", "Set as default unit"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items[i].caption, captions[i]);
        EXPECT_EQ(items[i].checked, i == 2) << i;
    }
    ASSERT_EQ(window.menu->Conversions()->Count(), 1);
    EXPECT_EQ(window.menu->Conversions()->Element(0)->text(), "mm        ");
    EXPECT_EQ(window.menu->actions().size(), 3) << "item 0, the separator, the default item";
}

TEST_F(UnitsOnFields, NoMenuWithoutAValueControlAUnitTypeOrUnits)
{
    // Each label breaks one precondition: no value control, one that names no control in the
    // window, no unit type, and a type without units.
    auto *noValue = window.Add<QLabel>("lblOrphan", "UnitType=Length;");
    auto *missingValue = window.Add<QLabel>("lblOrphan", "UnitType=Length;ValueControl=txtNone;");
    auto *noType = window.Add<QLabel>("lblOrphan", "ValueControl=txtLength;");
    auto *noRows = window.Add<QLabel>("lblOrphan", "UnitType=Torque;ValueControl=txtLength;");
    for (QLabel *label : {noValue, missingValue, noType, noRows}) {
        bool shown = false;
        binding::ScopedPopupPresenter presenter([&](QMenu *) -> QAction * {
            shown = true;
            return nullptr;
        });
        binding::UnitsMenuShow(label);
        EXPECT_FALSE(shown) << TagOf(label).toStdString();
    }
}

TEST_F(UnitsOnFields, ChoosingAUnitConvertsTheShownNumberInPlace)
{
    // The menu merely announces the choice; this handler does the conversion, so without it the
    // pick would change nothing.
    QObject::connect(window.menu, &binding::UnitMenu::conversionClicked, &window, [&](int, const QString &caption) {
        binding::FieldUnitsChange(window.lblLength, &window, caption);
    });
    // The tag already ends in a semicolon, so this leaves an empty piece that reading the tag has
    // to tolerate.
    SetTag(window.txtLength, TagOf(window.txtLength) + QStringLiteral(";Digits=3"));
    window.txtLength->setText(QStringLiteral("25.4"));
    // Action 2 is "in": 25.4 mm / 25.4 = 1, shown as 1.00. The label then takes the padded
    // caption.
    ShowAndPick([&] { binding::UnitsMenuShow(window.lblLength); }, 2);
    EXPECT_EQ(window.txtLength->text(), "1.00");
    EXPECT_EQ(window.lblLength->text(), "in        ");
}

TEST_F(UnitsOnFields, FieldUnitsChangeFromTheStoredFieldConvertsNullAsZero)
{
    // The column names match the Field entries of the two tags, which is how each control finds
    // its number.
    auto rs = Databases().dbSystems->OpenRecordset(QStringLiteral("SELECT NULL AS sngLength, 2 AS sngMass"),
                                                   dao::RecordsetType::Snapshot);
    // With a recordset the number comes from the field in its stored units, not from the text:
    // Null gives 0.00, and 2 kg stays 2.0.
    binding::FieldUnitsChange(window.lblLength, &window, QStringLiteral("mm"), rs.get());
    EXPECT_EQ(window.txtLength->text(), "0.00");
    binding::FieldUnitsChange(window.lblMass, &window, QStringLiteral("kg"), rs.get());
    EXPECT_EQ(window.txtMass->text(), "2.0");
    // Without a recordset the shown text is what gets converted, so text that is no number throws.
    window.txtLength->setText(QStringLiteral("abc"));
    EXPECT_THROW(binding::FieldUnitsChange(window.lblLength, &window, QStringLiteral("in")), errors::AppError);
}

TEST_F(UnitsOnFields, TheDefaultItemIsCheckedForTheSavedDefault)
{
    // The default is saved under the unit type's name. It equals the label's mm, so the last item
    // is checked too.
    settings::SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Length"), QStringLiteral("mm        "));
    auto items = ShowAndPick([&] { binding::UnitsMenuShow(window.lblLength); });
    ASSERT_EQ(items.size(), 5u);
    EXPECT_TRUE(items[4].checked);
    // Moving the label to ft shifts the check to the fourth unit and clears the default item,
    // since mm is still the saved default.
    window.lblLength->setText(QStringLiteral("ft"));
    items = ShowAndPick([&] { EXPECT_TRUE(binding::DisplayUnitsMenuShow(window.lblLength, &window)); });
    ASSERT_EQ(items.size(), 5u);
    EXPECT_TRUE(items[3].checked);
    EXPECT_FALSE(items[4].checked);
}

TEST_F(UnitsOnFields, DefaultUnitsShowFillsEveryControlOfTheFamily)
{
    // It has no value control: labels are filled by matching UnitType alone, and that match is
    // case-sensitive.
    auto *other = window.Add<QLabel>("lblOther", "UnitType=Length;");
    auto *caseDiffers = window.Add<QLabel>("lblCase", "UnitType=length;");
    caseDiffers->setText(QStringLiteral("kept"));
    binding::DefaultUnitsShow(window.lblLength, &window);
    // Without a saved default the old "mm" is overwritten by ten blanks rather than kept.
    EXPECT_EQ(window.lblLength->text(), QString(10, u' ')) << "no default saved";
    EXPECT_EQ(other->text(), QString(10, u' '));
    // Saved without padding this time; the labels still receive the ten-character form.
    settings::SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Length"), QStringLiteral("in"));
    binding::DefaultUnitsShow(window.lblLength, &window);
    EXPECT_EQ(window.lblLength->text(), "in        ");
    EXPECT_EQ(other->text(), "in        ");
    EXPECT_EQ(caseDiffers->text(), "kept");
    EXPECT_EQ(window.lblMass->text(), "");
}

TEST_F(UnitsOnFields, StoredUnitsShowAndBoldUnitsControls)
{
    // Its units control does not exist, so showing the stored units must pass over it without an
    // error or a change.
    auto *orphan = window.Add<QLineEdit>("txtOrphan", "StoredUnits=ft;UnitsControl=lblNone;");
    binding::StoredUnitsShow(&window);
    EXPECT_EQ(window.lblLength->text(), "in        ");
    EXPECT_EQ(window.lblMass->text(), "kg        ");
    EXPECT_EQ(orphan->text(), "");
    binding::UnitsControlsBold(&window);
    EXPECT_TRUE(window.lblLength->font().bold());
    EXPECT_TRUE(window.lblMass->font().bold());
    EXPECT_FALSE(window.txtLength->font().bold());
}

TEST_F(UnitsOnFields, SpecFieldsShowConvertsStoredNumbersIntoTheShownUnits)
{
    // A field whose units control is missing keeps its stored number: 1 stays 1.0.
    auto *txtWidth = window.Add<QLineEdit>("txtWidth",
                                           "Field=sngWidth;StoredUnits=in;UnitsControl=lblNone;Format=0.0;");
    auto rs = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT 1 AS sngLength, NULL AS sngMass, 1 AS sngWidth"), dao::RecordsetType::Snapshot);
    window.lblMass->setText(QStringLiteral("lb"));
    // Gives the mass a conversion to go through, so its 0.0 comes from Null * 2.2046 taken as 0.
    // The length goes from 1 in to 25.40 mm.
    fixtures::AddConversion(QStringLiteral("kg"), QStringLiteral("lb"), 2.2046);
    binding::SpecFieldsShow(*rs, &window);
    EXPECT_EQ(window.txtLength->text(), "25.40");
    EXPECT_EQ(window.txtMass->text(), "0.0") << "Null converts as 0";
    EXPECT_EQ(txtWidth->text(), "1.0") << "no units control: unconverted";
}

} // namespace
