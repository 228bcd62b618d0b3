/*
 * Checks how combo boxes tagged with a unit family are filled from the unit table, and how one
 * entry is then selected for the Metric or the English system. Each test opens a UnitCatalog
 * first, hangs its combos on the fixture's window, fills them and only then selects, because a
 * selection can only pick an entry the fill has put in. Both functions are given just the window
 * and find the combos through it.
 */
#include "foundation/state/AppState.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/units/UnitLists.h"
#include "units/UnitCatalog.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QStringList Entries(const QComboBox *combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

// The window owns the combo, so no test deletes it. The tag, such as "UnitType=Lead;", ties it to
// its family; a combo without one is left alone by the fill.
QComboBox *UnitList(QWidget *window, const QString &unitType, bool editable = false)
{
    auto *combo = new QComboBox(window);
    combo->setEditable(editable);
    SetTag(combo, QStringLiteral("UnitType=") + unitType + u';');
    return combo;
}

// A family with two Metric defaults, one without any default, and rows of another family between.
const QString FlagRows = QStringLiteral("INSERT INTO UnitTypes VALUES ('Lead', 'mm/rev    ', 0, -1);\n"
                                        "INSERT INTO UnitTypes VALUES ('Time', 'sec       ', -1, -1);\n"
                                        "INSERT INTO UnitTypes VALUES ('Lead', 'in/rev    ', -1, 0);\n"
                                        "INSERT INTO UnitTypes VALUES ('Lead', 'm/rev     ', NULL, -1);\n"
                                        "INSERT INTO UnitTypes VALUES ('Power', 'Watts     ', NULL, NULL);\n"
                                        "INSERT INTO UnitTypes VALUES ('Power', 'kW        ', 0, 0);\n");

class UnitLists : public ::testing::Test {
protected:
    void SetUp() override { ResetAppState(); }
    void TearDown() override { ResetAppState(); }
    QWidget window;
};

TEST_F(UnitLists, FillPutsTheFamilysDisplayFormsInTableOrder)
{
    UnitCatalog catalog(FlagRows);
    QComboBox *lead = UnitList(&window, QStringLiteral("Lead"));
    // No row of FlagRows names this family, so the list ends up empty: old entries go even when
    // nothing replaces them.
    QComboBox *empty = UnitList(&window, QStringLiteral("Viscous Damping"));
    empty->addItem(QStringLiteral("stale"));
    // An editable combo keeps its contents although it carries the tag.
    QComboBox *editable = UnitList(&window, QStringLiteral("Lead"), true);
    editable->addItem(QStringLiteral("typed"));
    auto *plain = new QComboBox(&window);
    plain->addItem(QStringLiteral("not a unit list"));

    units::UnitsCombosFill(&window);
    EXPECT_EQ(Entries(lead), QStringList({"mm/rev    ", "in/rev    ", "m/rev     "}));
    EXPECT_TRUE(Entries(empty).isEmpty());
    EXPECT_EQ(Entries(editable), QStringList({"typed"}));
    EXPECT_EQ(Entries(plain), QStringList({"not a unit list"}));
}

TEST_F(UnitLists, FillShowsUnitsAsTheDisplayCanShowThem)
{
    UnitCatalog catalog;
    QComboBox *inertia = UnitList(&window, QStringLiteral("Inertia"));
    // Set before the fill, because the entries get their display form when they are put in.
    Flags().SuperscriptsAvailable = true;
    units::UnitsCombosFill(&window);
    ASSERT_GT(inertia->count(), 0);
    EXPECT_EQ(inertia->itemText(0), QStringLiteral("kg-m\u00B2     "));
}

TEST_F(UnitLists, SystemSetSelectsTheFlaggedUnitLastOneWinning)
{
    UnitCatalog catalog(FlagRows);
    QComboBox *lead = UnitList(&window, QStringLiteral("Lead"));
    QComboBox *power = UnitList(&window, QStringLiteral("Power"));
    units::UnitsCombosFill(&window);
    // Moves away from the first entry, so that a selection falling back to index 0 would show.
    power->setCurrentIndex(1);

    // Both "mm/rev" and "m/rev" carry -1 for Metric; the later row, "m/rev", wins.
    units::DefaultUnitsSystemSet(&window, QStringLiteral("Metric"));
    EXPECT_EQ(lead->currentText(), "m/rev     ");
    EXPECT_EQ(power->currentText(), "kW        "); // no flagged row: kept

    units::DefaultUnitsSystemSet(&window, QStringLiteral("English"));
    EXPECT_EQ(lead->currentText(), "in/rev    ");

    // The system name is compared with case, so "metric" selects nothing and the English choice
    // stays.
    units::DefaultUnitsSystemSet(&window, QStringLiteral("metric"));
    EXPECT_EQ(lead->currentText(), "in/rev    ");
}

TEST_F(UnitLists, TheSeedHasBothSetsForEveryFamily)
{
    UnitCatalog catalog;
    QComboBox *torque = UnitList(&window, QStringLiteral("Torque"));
    QComboBox *speed = UnitList(&window, QStringLiteral("Linear Speed"));
    // The selection below needs the entries, so the fill comes first.
    units::UnitsCombosFill(&window);
    units::DefaultUnitsSystemSet(&window, QStringLiteral("Metric"));
    EXPECT_EQ(torque->currentText(), "N-m       ");
    EXPECT_EQ(speed->currentText(), "mm/s      ");
    units::DefaultUnitsSystemSet(&window, QStringLiteral("English"));
    EXPECT_EQ(torque->currentText(), "lb-in     ");
    EXPECT_EQ(speed->currentText(), "in/s      ");
}

} // namespace
