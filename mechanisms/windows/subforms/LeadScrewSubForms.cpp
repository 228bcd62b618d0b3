/*
 * Builds the screw, slide, part and forces windows that several mechanisms share. They follow one
 * pattern: create the window with its state name, add rows and notes from top to bottom, call
 * Finish, then set what needs finished rows, such as the first focus. Rows name their record
 * fields in tags, so there is no loading or saving code here. The index given to a txtValue row is
 * how later code finds its box, and it need not follow the position on the window.
 */
#include "mechanisms/windows/subforms/LeadScrewSubForms.h"

#include "mechanisms/model/PartStates.h"
#include "mechanisms/model/SubFormChecks.h"
#include "mechanisms/windows/subforms/FrictionRow.h"
#include "mechanisms/windows/subforms/SimplePartWindow.h"
#include "mechanisms/windows/subforms/SubFormRows.h"

#include <QLabel>
#include <QLineEdit>

namespace mechanisms {

namespace {

using Rule = SimplePartWindow::LeaveRule;

} // namespace

// Four similar rows come from a table; the efficiency differs in having no unit list and is added
// by hand.
QWidget *NewScrewWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmLeadScrewScrew"), 1130, QStringLiteral("ScrewState"),
                                        parent);
    // The position in this table becomes the txtValue index. The lead must stay third, because its
    // box is fetched as index 2 below; moving a row would make the exit check test another value.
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
        window->AddValue({QStringLiteral("txtValue"),
                          index++,
                          r.labelRc,
                          ValueTag(r.field, LongFormat, QLatin1String(r.units)),
                          {QLatin1String(r.units), -1, QLatin1String(r.unitType), QLatin1String(r.unitField)},
                          0,
                          keyfilters::KeyFilterKind::Number,
                          Rule::DefaultUnlessNumber});
    }
    // Carries a default of 90.0 in its tag and a second text number, 1133, where the rows with a
    // unit list pass 0.
    window->AddValue({QStringLiteral("txtEffs"),
                      -1,
                      1134,
                      QStringLiteral("Field=sngEffs;Default=90.0;Format=%1;").arg(QLatin1String(LongFormat)),
                      {},
                      1133,
                      keyfilters::KeyFilterKind::Decimal,
                      Rule::Format});
    window->Finish(1132, 1131);
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 0));
    QLineEdit *lead = window->Box(QStringLiteral("txtValue"), 2);
    // Runs when the window asks for its state, so it judges the lead as it stands then, not as it
    // was at creation. A lead that is no number reaches ScrewValid as an empty value. The captured
    // box belongs to this window, so the function must not be used beyond the window's life.
    window->setExitState([lead] {
        return mechanisms::ScrewValid(mechanisms::Number(lead->text())) ? mechanisms::Valid : mechanisms::Invalid;
    });
    return window;
}

// The numbered values 0 to 4 are mixed with rows that have names of their own: elevation, txtPcb
// and the friction box. A new value here should take index 5, so that the existing numbers keep
// their meaning.
QWidget *NewSlideWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmLeadScrewSlide"), 2189, QStringLiteral("SlideState"),
                                        parent);
    window->AddValue(ArrayValue(0, 2200, "sngWs", "0.0", "Mass", "strWsUnits"));
    ElevationRowAdd(window, 2201, 2202);
    window->AddValue({QStringLiteral("txtPcb"),
                      -1,
                      2198,
                      QStringLiteral("Field=sngPcb;Default=0.0;"),
                      {},
                      2197,
                      keyfilters::KeyFilterKind::Decimal,
                      Rule::Format});
    window->AddValue(ArrayValue(1, 2199, "sngFgib", LongFormat, "Force", "strFgibUnits"));
    window->AddValue(ArrayValue(2, 2196, "sngNft", LongFormat, "Linear Speed", "strNftUnits"));
    window->AddValue(ArrayValue(3, 2195, "sngNmaxl", LongFormat, "Linear Speed", "strNmaxlUnits"));
    // The picture shows at least one decimal and at most five, so 0.1 reads 0.1 and 0.125 reads
    // 0.125.
    AddFrictionRow(window, 2194, 2190, QStringLiteral("####0.0####"));
    window->AddValue(ArrayValue(4, 2193, "sngWca", LongFormat, "Mass", "strWcaUnits"));
    ElevationNoteAdd(window);
    window->Finish(2191, 2192);
    // Placed after Finish so that the default is written over what a new mechanism has loaded;
    // written earlier, it could be replaced by the loading.
    FrictionDefaultShow(window);
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 0));
    return window;
}

// The weight has the stricter rule NumberRequired, where the other windows here fall back to a
// default or just format. The note is created hidden, so a window that wants it has to find it by
// name and show it.
QWidget *NewPartWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmLeadScrewPart"), 1800, QStringLiteral("PartState"), parent);
    // One constant serves the value's tag and the unit list, so the two names cannot drift apart.
    const QString units = QStringLiteral("cmbPartWeightUnits");
    window->AddValue({QStringLiteral("txtWp"),
                      -1,
                      1803,
                      ValueTag("sngWp", LongFormat, units),
                      {units, -1, QStringLiteral("Mass"), QStringLiteral("strWpUnits")},
                      0,
                      keyfilters::KeyFilterKind::Number,
                      Rule::NumberRequired});
    // Shown only by the electric cylinder's window; the same text in every language.
    window->AddNote(QStringLiteral("lblActuatorNote"), 0, QStringLiteral("Note: not used with defined % duty"))->hide();
    window->Finish(1802, 1801);
    return window;
}

// Each force is followed directly by its own note, so the table holds both text numbers side by
// side.
QWidget *NewForcesWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmLeadScrewForces"), 1584, QStringLiteral("ForcesState"),
                                        parent);
    // The position gives both txtValue(n) and lblNote(n): the thrust force is 0 and the other
    // force is 1.
    const struct {
        int labelRc, noteRc;
        const char *field, *units, *unitField;
    } rows[] = {
        {1589, 2672, "sngFt", "cmbThrustForceUnits", "strFtUnits"},
        {1588, 1587, "sngFadd", "cmbOtherForceUnits", "strFaddUnits"},
    };
    int index = 0;
    for (const auto &r : rows) {
        window->AddValue({QStringLiteral("txtValue"),
                          index,
                          r.labelRc,
                          ValueTag(r.field, "0.0", QLatin1String(r.units)),
                          {QLatin1String(r.units), -1, QStringLiteral("Force"), QLatin1String(r.unitField)},
                          0,
                          keyfilters::KeyFilterKind::Number,
                          Rule::DefaultUnlessNumber});
        // The index is counted up here and not in the value row, because value and note share it.
        // Counting earlier would put lblNote1 beside txtValue(0).
        window->AddNote(QStringLiteral("lblNote%1").arg(index++), r.noteRc);
    }
    window->Finish(1586, 1585);
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 0));
    return window;
}

// The callers add it after their value rows and before Finish, which puts it below the values.
void ElevationNoteAdd(SimplePartWindow *window)
{
    // With the asterisk beside the elevation; the same text in every language.
    window->AddNote(
        QStringLiteral("lblElevationNote"), 0,
        QStringLiteral("* When defining duviri for an elevated mechanism, positive duviri is against gravity."));
}


} // namespace mechanisms
