/*
 * Builds the rack slide window and the conveyor part window from the same row helpers as the lead
 * screw windows, adding the friction row, elevation row and elevation note where they apply. The
 * one control made here is the pair of options for the travelling part. Rows are added in reading
 * order while their indexes follow another order, so focus and lookups must go by index and not by
 * position. Work on loaded values comes after Finish.
 */
#include "mechanisms/windows/subforms/RackConveyorSubForms.h"

#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/Tag.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "mechanisms/windows/subforms/FrictionRow.h"
#include "mechanisms/windows/subforms/LeadScrewSubForms.h"
#include "mechanisms/windows/subforms/SubFormRows.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace mechanisms {

namespace {

using Rule = SimplePartWindow::LeaveRule;

// The two options of the travelling part, bound to RackBy. Made (1) before (0): an empty stored text
// matches both, and the binding keeps the last, "Rack travels with slide", as the load model reads it.
void RackTravelsAdd(SimplePartWindow *window)
{
    // Both options share this parent widget, which is what makes Qt treat them as one exclusive
    // pair, apart from other radio buttons in the window.
    auto *group = new QWidget;
    auto *lines = new QVBoxLayout(group);
    lines->setContentsMargins(0, 0, 0, 0);
    // Filled by index, so the layout below can use a different order from the one in which the
    // buttons are made.
    QRadioButton *options[2] = {};
    for (int index : {1, 0}) {
        auto *option = windows::NamedControl<QRadioButton>(group, QStringLiteral("optRackTravels"));
        binding::SetControlIndex(option, index);
        // The two options are bound to the same field and differ in index and caption: option 0
        // takes text 1116 and option 1 takes 1113.
        SetTag(option, QStringLiteral("Field=RackBy;RC=%1;").arg(index == 0 ? 1116 : 1113));
        options[index] = option;
    }
    // Option 0 is placed on top although it was made last; creation order serves the binding,
    // layout order the reader.
    lines->addWidget(options[0]);
    lines->addWidget(options[1]);
    // Gives the pair a definite choice before any record is loaded, so the window never starts
    // with neither option set.
    options[0]->setChecked(true);
    window->AddWide(group);
}

} // namespace

// The rack weight is txtValue(5) although it stands second, so the indexes 0 to 4 match the fields
// they have in the lead screw slide window, such as 1 for sngFgib and 4 for sngWca.
QWidget *NewSlideRackWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmSlideRack"), 1111, QStringLiteral("SlideState"), parent);
    window->AddValue(ArrayValue(0, 1125, "sngWs", "0.0", "Mass", "strWsUnits"));
    window->AddValue(ArrayValue(5, 1117, "sngWRack", "0.0", "Mass", "sngWRackUnits"));
    RackTravelsAdd(window);
    ElevationRowAdd(window, 1126, 1127);
    window->AddValue({QStringLiteral("txtPcb"),
                      -1,
                      1123,
                      QStringLiteral("Field=sngPcb;Default=0.0;"),
                      {},
                      1122,
                      keyfilters::KeyFilterKind::Decimal,
                      Rule::Format});
    window->AddValue(ArrayValue(1, 1124, "sngFgib", LongFormat, "Force", "strFgibUnits"));
    window->AddValue(ArrayValue(2, 1121, "sngNft", LongFormat, "Linear Speed", "strNftUnits"));
    window->AddValue(ArrayValue(3, 1120, "sngNmaxl", LongFormat, "Linear Speed", "strNmaxlUnits"));
    // Uses the general long format for the coefficient, where the lead screw slide passes a
    // picture of its own.
    AddFrictionRow(window, 1119, 1112, QString::fromLatin1(LongFormat));
    window->AddValue(ArrayValue(4, 1118, "sngWca", LongFormat, "Mass", "strWcaUnits"));
    ElevationNoteAdd(window);
    window->Finish(1114, 1115);
    // After Finish, for the same reason as in the lead screw slide: the default has to replace the
    // loaded text of a new mechanism.
    FrictionDefaultShow(window);
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 0));
    return window;
}

// Part weight and slide weight share one window here, yet the state it is made with is PartState
// alone. The window has no friction row, and so no call to show the default coefficient.
QWidget *NewPartConveyorWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmPartConveyor"), 1657, QStringLiteral("PartState"), parent);
    window->AddValue(ArrayValue(1, 1661, "sngWp", "0.0", "Mass", "strWpUnits"));
    window->AddValue(ArrayValue(0, 1666, "sngWs", "0.0", "Mass", "strWsUnits"));
    window->AddValue(ArrayValue(4, 1663, "sngFGib", "0.0", "Force", "strFgibUnits"));
    // Falls back to the default when the text is no number, so a cleared box does not stay blank;
    // the tag gives that default as 90.0.
    window->AddValue({QStringLiteral("txtEffS"),
                      -1,
                      1662,
                      QStringLiteral("Field=sngEffs;Default=90.0;Format=##0.0;"),
                      {},
                      1660,
                      keyfilters::KeyFilterKind::Decimal,
                      Rule::DefaultUnlessNumber});
    ElevationRowAdd(window, 1667, 1668);
    window->AddValue(ArrayValue(2, 1665, "sngNft", LongFormat, "Linear Speed", "strNftUnits"));
    window->AddValue(ArrayValue(3, 1664, "sngNmaxl", LongFormat, "Linear Speed", "strNmaxlUnits"));
    ElevationNoteAdd(window);
    window->Finish(1658, 1659);
    windows::FormCenter(window);
    // The part weight is the top row but has index 1, so the focus goes there and not to index 0,
    // which is the second row.
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 1));
    return window;
}


} // namespace mechanisms
