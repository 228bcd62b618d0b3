/*
 * Builds the web's input window and the description of the nip rolls' input summary. The web
 * window is put together from value rows, each binding a number and its unit to two fields, with
 * one extra unit list beside the tension. The summary is pure data: its groups name a caption, a
 * field, a format and a unit field for each line, and a key that says which row the field is read
 * from. The keys of the part groups are resolved through partRows, so a key used in a group needs
 * its entry there.
 */
#include "mechanisms/windows/shaftkinds/NipRollsWindows.h"

#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/Tag.h"
#include "database/Databases.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "mechanisms/windows/subforms/SimplePartWindow.h"
#include "mechanisms/windows/subforms/SubFormRows.h"
#include "mechanisms/windows/summaries/RecordPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace mechanisms {

namespace {

using Rule = SimplePartWindow::LeaveRule;
using U = mechanisms::Units;

// All five unit lists of the web window carry this one name and are told apart by their control
// index, 0 to 4.
const QString kWebUnits = QStringLiteral("cmbPartWeightUnits");

// The index serves the value box and its unit list alike: row 1 is the "txtValue" box 1 with the
// "cmbPartWeightUnits" list 1. The tag repeats name and index so that the value finds the right
// one of the lists that share the name.
SimplePartWindow::ValueRow WebRow(int index, int labelRc, const char *field, const char *unitType,
                                  const char *unitField)
{
    return {QStringLiteral("txtValue"),
            index,
            labelRc,
            mechanisms::ValueTag(field, mechanisms::LongFormat, kWebUnits, index),
            {kWebUnits, index, QLatin1String(unitType), QLatin1String(unitField)},
            0,
            keyfilters::KeyFilterKind::Number,
            Rule::DefaultUnlessNumber};
}

// "per" and the length unit of the web tension, after the tension's force unit.
QWidget *TensionLength(SimplePartWindow *window)
{
    // The tension is a force per length, so it needs a second unit, stored in a field of its own.
    auto *beside = new QWidget(window);
    auto *line = new QHBoxLayout(beside);
    line->setContentsMargins(0, 0, 0, 0);
    auto *per = windows::NamedControl<QLabel>(beside, QStringLiteral("lblPer"));
    SetTag(per, QStringLiteral("RC=1104;"));
    auto *units = windows::NamedControl<QComboBox>(beside, kWebUnits);
    // Indexes 0 to 3 belong to the lists of the four value rows, so this one takes the next free
    // number; a fifth row would need another.
    binding::SetControlIndex(units, 4);
    SetTag(units, QStringLiteral("UnitType=Linear Displacement;Field=strTensionDistanceUnits;"));
    line->addWidget(per);
    line->addWidget(units);
    return beside;
}

// One group of rolls in the summary, from the roll table of `key`.
mechanisms::SummaryGroup RollGroup(int titleRc, const char *button, const char *key)
{
    // Static, so the text outlives the call and a row may keep just the pointer to it.
    static constexpr char f[] = "Format=0.0###;";
    // The button name is given twice because, for the roll groups, both button entries are the
    // same; the load coupling below is the group where they differ.
    return {titleRc,
            button,
            button,
            {{1724, key, "sngJ", "Digits=4;", U{"strJUnits"}},
             {1723, key, "sngW", f, U{"strWUnits"}},
             {1725, key, "sngID", f, U{"strIDUnits"}},
             {1726, key, "sngOD", f, U{"strODUnits"}},
             {1727, key, "sngL", f, U{"strLUnits"}},
             {1728, key, "sngP", f, U{"strPUnits"}},
             {1710, key, "sngPCore", f, U{"strPCoreUnits"}},
             {1709, key, "sngIDCore", f, U{"strIDCoreUnits"}},
             {1729, key, "sngTqFrict", f, U{"strTqFrictUnits"}},
             {1708, key, "intCount", "", U{}}}};
}

mechanisms::SummaryDesign NipRollsSummaryMake()
{
    // This key has no entry in partRows, unlike kLc and the keys of the roll groups.
    static constexpr char kF[] = "Field";
    static constexpr char kLc[] = "LCField";
    static constexpr char f[] = "Format=0.0###;";
    mechanisms::SummaryDesign design{"frmNipRollsSummary", 1699, 1712, 1711, 1700, 1701, {}, {}};
    // The tension takes two lines: the number with its force unit, then the length unit as a text
    // of its own without a unit.
    design.groups = {
        {1707,
         "cmdWeb",
         "cmdWeb",
         {{1719, kF, "sngWWeb", f, U{"strWWebUnits"}},
          {1718, kF, "sngTensionWeb", f, U{"strTensionForceUnits"}},
          {1730, kF, "strTensionDistanceUnits", "", U{}},
          {1722, kF, "sngWidthWeb", f, U{"strWidthWebUnits"}},
          {1717, kF, "sngNmaxl", f, U{"strNmaxlUnits"}}}},
        {1704,
         "cmdLoadCoupling",
         "cmdScrewCoupling",
         {{1713, kLc, "sngP", f, U{"strPUnits"}},
          {1714, kLc, "sngL", f, U{"strLUnits"}},
          {1715, kLc, "sngOD", f, U{"strODUnits"}},
          {1716, kLc, "sngID", f, U{"strIDUnits"}},
          {1721, kLc, "sngW", f, U{"strWUnits"}},
          {1720, kLc, "sngJ", "Digits=4;", U{"strJUnits"}}}},
        RollGroup(1706, "cmdDriveRolls", "DriveField"),
        RollGroup(1705, "cmdDrivenRolls", "DrivenField"),
        RollGroup(1703, "cmdType1Rolls", "Type1Field"),
        RollGroup(1702, "cmdType2Rolls", "Type2Field"),
    };
    using D = database::SharedDatabases;
    // Links each key to the id field and the table of its part: "DriveField" leads through
    // DriveRollsID to a row of tblDriveRolls. The tables are given as pointers to members, so no
    // database is touched while the design is built.
    design.partRows = {{kLc, "LoadCouplingID", &D::tblCylinders},
                       {"DriveField", "DriveRollsID", &D::tblDriveRolls},
                       {"DrivenField", "DrivenRollsID", &D::tblDrivenRolls},
                       {"Type1Field", "Type1RollsID", &D::tblType1Rolls},
                       {"Type2Field", "Type2RollsID", &D::tblType2Rolls}};
    return design;
}

} // namespace

QWidget *NewWebWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmWeb"), 1101, QStringLiteral("WebState"), parent);
    window->AddValue(WebRow(0, 1108, "sngWWeb", "Mass", "strWWebUnits"));
    window->AddValue(WebRow(1, 1107, "sngTensionWeb", "Force", "strTensionForceUnits"));
    // AddBeside is told no row, so its place straight after the tension row is what puts the
    // length unit there; keep the two calls together.
    window->AddBeside(TensionLength(window));
    window->AddValue(WebRow(2, 1106, "sngWidthWeb", "Linear Displacement", "strWidthWebUnits"));
    window->AddValue(WebRow(3, 1105, "sngNmaxl", "Linear Speed", "strNmaxlUnits"));
    // Closes the page, so it follows the last row.
    window->Finish(1103, 1102);
    // Centring depends on the window's size, so it waits until the content is complete.
    windows::FormCenter(window);
    return window;
}

const mechanisms::SummaryDesign &NipRollsSummary()
{
    // Kept for the rest of the run, because the window registration stores the address of this
    // design.
    static const mechanisms::SummaryDesign design = NipRollsSummaryMake();
    return design;
}


} // namespace mechanisms
