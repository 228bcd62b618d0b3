// The density and friction pick lists: entries in the language of the run and the unit chosen, and
// the windows writing a choice into their caller's controls.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/units/UnitLists.h"
#include "database/Databases.h"
#include "mechanisms/picklists/PickListEntries.h"
#include "mechanisms/windows/picklists/frmDensities.h"
#include "mechanisms/windows/picklists/frmFrictions.h"
#include "PartsFixture.h"
#include "fixtures/Rows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace mechanisms;

namespace {

// Supplies the density and friction tables and stands in for the window that opens a pick list: a
// box and a unit list on a plain widget, preset to 1.0 and lb/in^3 so that a test can tell whether
// a choice was written back.
class PickListTest : public PartsFixture {
protected:
    PickListTest()
    {
        // Stored out of description order: the lists keep the table's order.
        AddDensity(2, 7850.0f, "(Lang=0)Steel, carbon(Lang=20000)Stahl, unlegiert");
        // This description has no language pieces, so it reads the same in every language.
        AddDensity(1, 2700.0f, "Aluminium");
        AddFriction(1, 0.15f, "(Lang=0)Steel on steel, lubricated(Lang=20000)Stahl auf Stahl, geschmiert");
        AddFriction(2, 0.005f, "(Lang=0)Ball bearing guide(Lang=20000)Kugelführung");
        callerUnits = new QComboBox(&caller);
        // The tag has to be set before UnitsCombosFill, which uses it to decide which units the
        // list gets. SelectUnit comes last because there is nothing to select until the list is
        // filled.
        SetTag(callerUnits, QStringLiteral("UnitType=Density;"));
        callerBox = new QLineEdit(&caller);
        callerBox->setText(QStringLiteral("1.0"));
        units::UnitsCombosFill(&caller);
        SelectUnit(callerUnits, "lb/in^3");
    }

    // The density is given in kg/m^3, the unit in which the entries show the stored number
    // unchanged. The description is decoded as UTF-8, as the friction texts need for their
    // umlauts.
    static void AddDensity(int id, float density, const char *description)
    {
        fixtures::AddRow(*Databases().dbSystems, QStringLiteral("Densities"),
                         {{"DensityID", id}, {"sngDensity", density}, {"strDesc", QString::fromUtf8(description)}});
    }
    static void AddFriction(int id, float friction, const char *description)
    {
        fixtures::AddRow(*Databases().dbSystems, QStringLiteral("Frictions"),
                         {{"FrictionID", id}, {"sngFriction", friction}, {"strDesc", QString::fromUtf8(description)}});
    }
    static QStringList Entries(QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    ui::TestDialogs dialogs;
    QWidget caller;
    // Both controls are children of caller, which deletes them, so the fixture must not delete
    // them itself.
    QComboBox *callerUnits = nullptr;
    QLineEdit *callerBox = nullptr;
};

} // namespace

TEST(PickListEntries, DescriptionShowsThePieceOfTheLanguage)
{
    struct Case {
        const char *description;
        int offset;
        const char *shown;
    };
    // The piece whose number equals the offset is shown, wherever it stands in the text. When no
    // piece matches, as with 10000, the whole text comes back with its markers, and text without
    // markers is returned unchanged.
    const Case cases[] = {
        {"(Lang=0)Steel(Lang=20000)Stahl", 0, "Steel"},
        {"(Lang=0)Steel(Lang=20000)Stahl", 20000, "Stahl"},
        {"(Lang=0)Steel(Lang=20000)Stahl", 10000, "(Lang=0)Steel(Lang=20000)Stahl"},
        {"(Lang=20000)Stahl(Lang=0)Steel", 0, "Steel"},
        {"Cast iron", 20000, "Cast iron"},
        {"", 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LanguagePiece(QString::fromUtf8(c.description), c.offset), QString::fromUtf8(c.shown))
            << c.description;
}

TEST(PickListEntries, EntryNumberIsTheTextBeforeTheFirstTab)
{
    // List entries have the form number, tab, description, and this reads the number back. Text
    // without a tab is read whole; an empty or non-numeric first part gives no value instead of 0.
    EXPECT_DOUBLE_EQ(EntryNumber(QStringLiteral("0.28360\tSteel\t2")).value(), 0.2836);
    EXPECT_DOUBLE_EQ(EntryNumber(QStringLiteral("7850.0")).value(), 7850.0);
    EXPECT_FALSE(EntryNumber(QStringLiteral("\tSteel")).has_value());
    EXPECT_FALSE(EntryNumber(QStringLiteral("steel\t7850")).has_value());
}

TEST_F(PickListTest, EntriesFollowTheTableOrderTheUnitAndTheLanguage)
{
    auto densities = Databases().dbSystems->OpenRecordset(QStringLiteral("Densities"));
    EXPECT_EQ(DensityEntries(*densities, QStringLiteral("kg/m^3"), 0),
              (QStringList{"7850.0\tSteel, carbon", "2700.0\tAluminium"}));
    // The stored 7850 kg/m^3 becomes 0.28360 lb/in^3 and 2700 becomes 0.097544, each with five
    // significant digits. Steel still comes first although its id is the higher one.
    EXPECT_EQ(DensityEntries(*densities, QStringLiteral("lb/in^3"), 20000),
              (QStringList{"0.28360\tStahl, unlegiert", "0.097544\tAluminium"}));
    auto frictions = Databases().dbSystems->OpenRecordset(QStringLiteral("Frictions"));
    EXPECT_EQ(FrictionEntries(*frictions, 0),
              (QStringList{"0.15\tSteel on steel, lubricated", "0.005\tBall bearing guide"}));
}

TEST_F(PickListTest, DensityListStartsInTheCallersUnitAndWritesTheShownChoice)
{
    mechanisms::frmDensities list;
    list.setCtlInput(callerBox);
    list.setCtlUnits(callerUnits);
    // The steps are queued before ShowModal because that call blocks until the list closes. They
    // run while the list is open, and the checks on the caller follow after it returns.
    dialogs.QueueModal(QStringLiteral("frmDensities"), [](QWidget *w) {
        auto *lst = w->findChild<QListWidget *>(QStringLiteral("lstDensities"));
        EXPECT_EQ(w->windowTitle(), "Material densities");
        EXPECT_EQ(lst->item(0)->text(), "0.28360\tSteel, carbon") << "the caller's unit at once";
        SelectUnit(w->findChild<QComboBox *>(QStringLiteral("cmbPUnits")), "gm/cm^3");
        EXPECT_EQ(lst->item(0)->text(), "7.8500\tSteel, carbon") << "a new unit refills the list";

        w->findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
        EXPECT_TRUE(w->isVisible()) << "nothing highlighted: the list stays open";
        lst->setCurrentRow(0);
        w->findChild<QPushButton *>(QStringLiteral("cmdSelect"))->click();
        EXPECT_FALSE(w->isVisible());
    });
    ui::ShowModal(&list);
    // The box receives the plain number 7.85, not the padded "7.8500" of the entry, and the
    // caller's unit list changes along with it so that value and unit still agree.
    EXPECT_EQ(callerBox->text(), "7.85");
    EXPECT_EQ(callerUnits->currentText().trimmed(), "gm/cm^3");
    EXPECT_FLOAT_EQ(list.Density(), 7.85f);
}

TEST_F(PickListTest, DensityCancelLeavesTheCallerUnchanged)
{
    mechanisms::frmDensities list;
    list.setCtlInput(callerBox);
    list.setCtlUnits(callerUnits);
    dialogs.QueueModal(QStringLiteral("frmDensities"), [](QWidget *w) {
        // A row is highlighted before cancelling, so the test shows that a highlight alone writes
        // nothing to the caller.
        w->findChild<QListWidget *>(QStringLiteral("lstDensities"))->setCurrentRow(1);
        w->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    });
    ui::ShowModal(&list);
    EXPECT_EQ(callerBox->text(), "1.0");
    EXPECT_EQ(callerUnits->currentText().trimmed(), "lb/in^3");
}

TEST_F(PickListTest, FrictionListWritesTheCoefficientAndClosesWhenItLosesTheActivation)
{
    // The language is set before the window is built, so the entries it lists are the German ones.
    Flags().LanguageOffset = 20000;
    mechanisms::frmFrictions chosen;
    chosen.setCtlInput(callerBox);
    dialogs.QueueModal(QStringLiteral("frmFrictions"), [](QWidget *w) {
        auto *lst = w->findChild<QListWidget *>(QStringLiteral("lstFrictions"));
        EXPECT_EQ(lst->item(1)->text(), QString::fromUtf8("0.005\tKugelführung"));
        lst->setCurrentRow(1);
        // A double click chooses the entry and closes the list without the Select button.
        emit lst->itemDoubleClicked(lst->item(1));
    });
    ui::ShowModal(&chosen);
    EXPECT_EQ(callerBox->text(), "0.005");

    callerBox->setText(QStringLiteral("0.3"));
    mechanisms::frmFrictions left;
    left.setCtlInput(callerBox);
    left.show();
    QApplication::setActiveWindow(&left);
    // Highlighting a row gives the list something it could write, so the unchanged 0.3 at the end
    // shows that losing the activation is not taken as a choice.
    left.findChild<QListWidget *>(QStringLiteral("lstFrictions"))->setCurrentRow(0);
    // The window system takes the activation and hands it straight back: the list stays.
    QApplication::setActiveWindow(nullptr);
    // The activation returns before processEvents runs, so by the time pending events are handled
    // the list is active again and has to stay open.
    QApplication::setActiveWindow(&left);
    QApplication::processEvents();
    EXPECT_TRUE(left.isVisible()) << "closed by a deactivation the window system took back";
    // The activation goes elsewhere: the list closes without a choice.
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(left.isVisible());
    EXPECT_EQ(callerBox->text(), "0.3");
}
