/*
 * Builds the two part windows of the rotary table as lists of rows on the shared part window. A
 * builder creates the window with its name, caption number and state name, adds rows and notes in
 * the order they appear, then calls Finish and returns the window. The row helpers fill the same
 * row structure and differ in unit lists, print format and the rule applied on leaving a box. The
 * parts window also steps in before a save, so that blank boxes and unchosen units are settled
 * before the shared code stores them.
 */
#include "mechanisms/windows/shaftkinds/RotaryPartWindows.h"

#include "common/windows/FormCenter.h"
#include "common/windows/binding/StoredUnitFaults.h"
#include "mechanisms/model/SubFormChecks.h"
#include "mechanisms/windows/subforms/SimplePartWindow.h"
#include "mechanisms/windows/subforms/SubFormRows.h"

#include <QComboBox>
#include <QLineEdit>

namespace mechanisms {

namespace {

using Rule = SimplePartWindow::LeaveRule;

// The parts window stores a blank value or count as 0 (not as the count's default 1), and a unit list
// without a choice as its first unit; not a list that shows none for a figure stored in a unit it cannot read,
// whose unit is stored as it was (the figure is never read in another unit).
class RotaryPartsWindow : public SimplePartWindow {
public:
    using SimplePartWindow::SimplePartWindow;

    // The boxes are filled in before the base class stores them. In the other order the row would
    // be stored from the blank text, and the zeros would show up on screen only.
    void FormSave() override
    {
        FormValidate();
        SimplePartWindow::FormSave();
    }

private:
    // Works on the controls themselves, so the user sees the replaced texts and the base save
    // needs no special case.
    void FormValidate()
    {
        // The indexes 0 to 2 are the txtValue rows added by NewRotaryPartsWindow; a further value
        // row needs a higher limit here. Only an empty or all-space text is replaced, so "abc"
        // stays as typed.
        for (int index = 0; index < 3; ++index) {
            QLineEdit *box = Box(QStringLiteral("txtValue"), index);
            if (box && box->text().trimmed().isEmpty())
                box->setText(QStringLiteral("0"));
        }
        // Stricter than the values above: a text that does not read as a number also becomes 0, so
        // "abc" and a blank both give "0". A typed "0" does read as a number and is left alone.
        QLineEdit *count = Box(QStringLiteral("txtCount"));
        if (count && !mechanisms::Number(count->text().trimmed()))
            count->setText(QStringLiteral("0"));
        // Looks at all lists in the window, so a new row's unit list is covered without a change
        // here. The count test skips an empty list, which has no first entry to select.
        for (QComboBox *units : findChildren<QComboBox *>()) {
            if (units->count() > 0 && units->currentIndex() < 0 && !binding::ShowsUnitFault(units))
                units->setCurrentIndex(0);
        }
    }
};

// The unit list's name goes into both the value's tag and the unit part of the row, and the two
// must agree. Its index is -1 because these lists have names of their own and are not numbered.
SimplePartWindow::ValueRow RadiusRow(int index, int labelRc, const char *field, const char *units,
                                     const char *unitField)
{
    return {QStringLiteral("txtValue"),
            index,
            labelRc,
            mechanisms::ValueTag(field, mechanisms::LongFormat, QLatin1String(units)),
            {QLatin1String(units), -1, QStringLiteral("Linear Displacement"), QLatin1String(unitField)},
            0,
            keyfilters::KeyFilterKind::Number,
            Rule::Format};
}

// A forces value: txtValue(index) with its unit list, re-printed as "0.0".
SimplePartWindow::ValueRow ForcesRow(int index, int labelRc, const char *field, const char *units, int unitsIndex,
                                     const char *unitType, const char *unitField)
{
    // unitsIndex is passed twice, to the value's tag and to the unit list, so that value and list
    // stay a pair when several lists share one name.
    return {QStringLiteral("txtValue"),
            index,
            labelRc,
            mechanisms::ValueTag(field, "0.0", QLatin1String(units), unitsIndex),
            {QLatin1String(units), unitsIndex, QLatin1String(unitType), QLatin1String(unitField)},
            0,
            keyfilters::KeyFilterKind::Number,
            Rule::DefaultUnlessNumber};
}

} // namespace

QWidget *NewRotaryPartsWindow(QWidget *parent)
{
    auto *window = new RotaryPartsWindow(QStringLiteral("frmRotaryParts"), 2801, QStringLiteral("PartsState"), parent);
    window->AddValue(mechanisms::ArrayValue(0, 2802, "sngWs", "0.0", "Mass", "strWsUnits"));
    window->AddValue(RadiusRow(1, 2803, "sngJDrivenRoll", "cmbR1Units", "sngJDrivenRollUnits"));
    window->AddValue(RadiusRow(2, 2804, "sngJType1Roll", "cmbR2Units", "sngJType1RollUnits"));
    // No rule runs on leaving this box; a blank count is settled by FormSave instead. The tag's
    // default of 1 is therefore not what a cleared box is stored as.
    window->AddValue({QStringLiteral("txtCount"),
                      -1,
                      2805,
                      QStringLiteral("Field=intDriveRollCount;Default=1;"),
                      {},
                      0,
                      keyfilters::KeyFilterKind::Integer,
                      Rule::None});
    window->Finish(1740, 1741);
    return window;
}

// The rows are added in reading order, which is not index order: txtValue runs 0, 1, 5, 2, 3, 4
// down the window.
QWidget *NewForcesSpeedsWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmForcesSpeeds"), 1087, QStringLiteral("ForcesState"), parent);
    // Five rows share this list name and are told apart by index, which is the value's index less
    // one: txtValue(1) uses list 0 and txtValue(5) uses list 4. The thrust row has a list name of
    // its own and so passes -1.
    const char *other = "cmbOtherForceUnits";
    window->AddNote(QStringLiteral("fraForces"), 1088);
    window->AddValue(ForcesRow(0, 1092, "sngFt", "cmbThrustForceUnits", -1, "Force", "strFtUnits"));
    window->AddNote(QStringLiteral("lblThrustNote"), 2672);
    window->AddValue(ForcesRow(1, 1093, "sngFadd", other, 0, "Force", "strFaddUnits"));
    window->AddNote(QStringLiteral("lblContinuousNote"), 1089);
    window->AddValue(ForcesRow(5, 1091, "sngRadFor", other, 4, "Linear Displacement", "sngRadForUnits"));
    window->AddValue(ForcesRow(2, 1090, "sngTqFrictEntered", other, 1, "Torque", "strTqFrictEnteredUnits"));
    window->AddNote(QStringLiteral("fraSpeeds"), 1094);
    window->AddValue(ForcesRow(3, 1096, "sngNft", other, 2, "Rotary Speed", "strNftUnits"));
    window->AddValue(ForcesRow(4, 1095, "sngNmaxl", other, 3, "Rotary Speed", "strNmaxlUnits"));
    window->Finish(1098, 1097);
    windows::FormCenter(window);
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 0));
    return window;
}


} // namespace mechanisms
