/*
 * Builds the lead screw's part windows out of a generic SimplePartWindow instead of a class for
 * each. A builder names the window and its state, adds the value rows from top to bottom, calls
 * Finish, and then sets what depends on existing boxes, such as the focus box or the exit state.
 * What a box stands for travels in its tag text: the field, the default, the format and the unit
 * list it belongs to. Boxes are found again by name and index, so the indices given while adding
 * rows must agree with the later lookups.
 */
#include "mechanisms/subforms/LeadScrewSubForms.h"

#include "mechanisms/model/PartStates.h"
#include "mechanisms/model/SubFormChecks.h"
#include "mechanisms/subforms/FrictionRow.h"
#include "mechanisms/subforms/SimplePartWindow.h"

#include <QLabel>
#include <QLineEdit>

namespace SubForms {

namespace {

using Rule = SimplePartWindow::LeaveRule;
constexpr char kLongFormat[] = "########0.0########";

// The tag of a value box with its unit list; `unitsIndex` >= 0 for an element of the array "cmbUnits".
QString ValueTag(const char *field, const char *format, const QString &units, int unitsIndex = -1)
{
    // For the slide's first value this gives
    // "Field=sngWs;Default=0.0;Format=0.0;UnitsControl=cmbUnits;UnitsControlIndex=0;". A unit list
    // that stands alone keeps the index -1 and gets no UnitsControlIndex entry.
    QString tag = QStringLiteral("Field=%1;Default=0.0;Format=%2;UnitsControl=%3;")
                      .arg(QLatin1String(field), QLatin1String(format), units);
    if (unitsIndex >= 0)
        tag += QStringLiteral("UnitsControlIndex=%1;").arg(unitsIndex);
    return tag;
}

// A slide value: txtValue(index) with the unit list cmbUnits(index).
SimplePartWindow::ValueRow SlideValue(int index, int labelRc, const char *field, const char *format,
                                      const char *unitType, const char *unitField)
{
    const QString units = QStringLiteral("cmbUnits");
    // The same index goes to the box, its tag and its unit list; if they differed, the value would
    // be paired with another row's unit.
    return {QStringLiteral("txtValue"), index, labelRc, ValueTag(field, format, units, index),
            {units, index, QLatin1String(unitType), QLatin1String(unitField)}, 0, KeyFilterKind::Number, Rule::Format};
}

} // namespace

QWidget *NewScrewWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmLeadScrewScrew"), 1130, QStringLiteral("ScrewState"), parent);
    // The order of the rows sets both their place in the window and their txtValue index, so the
    // lead is txtValue(2).
    const struct {
        int labelRc;
        const char *field, *units, *unitType, *unitField;
    } rows[] = {
        {1138, "sngDs", "cmbDsUnits", "Linear Displacement", "strDsUnits"},
        {1137, "sngLs", "cmbLsUnits", "Linear Displacement", "strLsUnits"},
        {1136, "sngLead", "cmbLeadUnits", "Lead", "strLeadUnits"},
        {1135, "sngPload", "cmbPloadUnits", "Torque", "strPloadUnits"},
    };
    int index = 0;
    for (const auto &r : rows) {
        window->AddValue({QStringLiteral("txtValue"), index++, r.labelRc,
                          ValueTag(r.field, kLongFormat, QLatin1String(r.units)),
                          {QLatin1String(r.units), -1, QLatin1String(r.unitType), QLatin1String(r.unitField)}, 0,
                          KeyFilterKind::Number, Rule::DefaultUnlessNumber});
    }
    // A percentage without a unit list, hence the empty unit entry and the separate text number
    // after it.
    window->AddValue({QStringLiteral("txtEffs"), -1, 1134, QStringLiteral("Field=sngEffs;Default=90.0;"), {}, 1133,
                      KeyFilterKind::Decimal, Rule::ScrewEfficiency});
    window->Finish(1132, 1131);
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 0));
    // Tied to the third entry of the table above: moving the lead there means changing this index
    // too.
    QLineEdit *lead = window->Box(QStringLiteral("txtValue"), 2);
    // The text is read when the state is asked for, not now. An empty box or text that is no
    // number counts as 0, so it makes the screw invalid just as a lead of 0 does.
    window->setExitState([lead] {
        return SubFormChecks::Number(lead->text()).value_or(0.0) == 0.0 ? PartStates::Invalid : PartStates::Valid;
    });
    return window;
}

QWidget *NewSlideWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmLeadScrewSlide"), 2189, QStringLiteral("SlideState"), parent);
    window->AddValue(SlideValue(0, 2200, "sngWs", "0.0", "Mass", "strWsUnits"));
    window->AddValue({QStringLiteral("txtSlideElev"), -1, 2201, QStringLiteral("Field=sngEdg;Default=0.0;"), {}, 2202,
                      KeyFilterKind::Number, Rule::NumberRequired});
    // Added straight after the elevation row, so that the asterisk stands beside that box;
    // ElevationNoteAdd supplies the note it points to.
    window->AddBeside(new QLabel(QStringLiteral("*")));
    window->AddValue({QStringLiteral("txtPcb"), -1, 2198, QStringLiteral("Field=sngPcb;Default=0.0;"), {}, 2197,
                      KeyFilterKind::Decimal, Rule::Counterbalance});
    window->AddValue(SlideValue(1, 2199, "sngFgib", kLongFormat, "Force", "strFgibUnits"));
    window->AddValue(SlideValue(2, 2196, "sngNft", kLongFormat, "Linear Speed", "strNftUnits"));
    window->AddValue(SlideValue(3, 2195, "sngNmaxl", kLongFormat, "Linear Speed", "strNmaxlUnits"));
    AddFrictionRow(window, 2194, 2190, QStringLiteral("####0.0####"));
    // Index 4 although other rows lie between: the index counts the boxes that have a unit from
    // cmbUnits, not the rows of the window.
    window->AddValue(SlideValue(4, 2193, "sngWca", kLongFormat, "Mass", "strWcaUnits"));
    ElevationNoteAdd(window);
    window->Finish(2191, 2192);
    FrictionDefaultShow(window);
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 0));
    return window;
}

QWidget *NewPartWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmLeadScrewPart"), 1800, QStringLiteral("PartState"), parent);
    const QString units = QStringLiteral("cmbPartWeightUnits");
    // The window's only value, so the box has a name of its own and no index.
    window->AddValue({QStringLiteral("txtWp"), -1, 1803, ValueTag("sngWp", kLongFormat, units),
                      {units, -1, QStringLiteral("Mass"), QStringLiteral("strWpUnits")}, 0, KeyFilterKind::Number,
                      Rule::NumberRequired});
    // Shown only by the electric cylinder's window; the same text in every language.
    window->AddNote(QStringLiteral("lblActuatorNote"), 0, QStringLiteral("Note: not used with defined % duty"))->hide();
    window->Finish(1802, 1801);
    return window;
}

QWidget *NewForcesWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmLeadScrewForces"), 1584, QStringLiteral("ForcesState"), parent);
    const struct {
        int labelRc, noteRc;
        const char *field, *units, *unitField;
    } rows[] = {
        {1589, 2672, "sngFt", "cmbThrustForceUnits", "strFtUnits"},
        {1588, 1587, "sngFadd", "cmbOtherForceUnits", "strFaddUnits"},
    };
    int index = 0;
    for (const auto &r : rows) {
        // The index is not advanced yet, because the note below needs the same number.
        window->AddValue({QStringLiteral("txtValue"), index, r.labelRc, ValueTag(r.field, "0.0", QLatin1String(r.units)),
                          {QLatin1String(r.units), -1, QStringLiteral("Force"), QLatin1String(r.unitField)}, 0,
                          KeyFilterKind::Number, Rule::DefaultUnlessNumber});
        // Box and note share a number: txtValue(0) goes with lblNote0, txtValue(1) with lblNote1.
        window->AddNote(QStringLiteral("lblNote%1").arg(index++), r.noteRc);
    }
    window->Finish(1586, 1585);
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 0));
    return window;
}

// Adds the note only; the caller places the asterisk itself, as NewSlideWindow does.
void ElevationNoteAdd(SimplePartWindow *window)
{
    // With the asterisk beside the elevation; the same text in every language.
    window->AddNote(QStringLiteral("lblElevationNote"), 0,
                    QStringLiteral("* When defining duviri for an elevated mechanism, positive duviri is against gravity."));
}

} // namespace SubForms
