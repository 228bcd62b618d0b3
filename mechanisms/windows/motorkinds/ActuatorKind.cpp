/*
 * Describes the electric cylinder's mechanism window and builds two of its three part pages, the
 * forces page and the options page. The kind has no couplings or reducers, so it does without
 * DriveTrainAdd and its Next ring holds just the three pages. A page is put together control by
 * control and closed with Finish, after which the forces page gets its starting values and rules:
 * the bearing tick box governs the friction controls, and the stroke alone decides the state
 * reported on exit.
 */
#include "mechanisms/windows/motorkinds/ActuatorKind.h"

#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"
#include "mechanisms/model/MechanismResults.h"
#include "mechanisms/model/PartStates.h"
#include "mechanisms/model/SubFormChecks.h"
#include "mechanisms/windows/kinds/MechanismKinds.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "mechanisms/windows/subforms/FrictionRow.h"
#include "mechanisms/windows/subforms/SimplePartWindow.h"
#include "mechanisms/windows/subforms/SubFormRows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mechanisms {

namespace {

MechanismWindowSpec Actuator()
{
    MechanismWindowSpec kind;
    kind.windowName = QStringLiteral("frmActuator");
    kind.captionRc = 2807;
    kind.mechTypeText = 0; // "ACTUATOR"
    kind.picture = 138;
    // pictureWithReducers keeps its 0, which marks a kind without reducers.
    kind.storesNoReducers = true;
    kind.saveRc = 1653;
    kind.headerRc = {1654, 1655, 1656};
    // frmActuatorOptions must stay behind frmLeadScrewPart: when it receives its owner it looks
    // for a label on the part page, and would find none if that page were not loaded yet.
    kind.partWindows = {
        {QStringLiteral("frmActuatorForcesSpeeds"), QStringLiteral("frmActuatorForcesSpeeds"), {}, {}},
        {QStringLiteral("frmLeadScrewPart"), QStringLiteral("frmLeadScrewPart"), {}, {}},
        {QStringLiteral("frmActuatorOptions"), QStringLiteral("frmActuatorOptions"), {}, {}},
    };
    kind.nextChain = {
        {QStringLiteral("frmActuatorForcesSpeeds"), QStringLiteral("frmLeadScrewPart")},
        {QStringLiteral("frmLeadScrewPart"), QStringLiteral("frmActuatorOptions")},
        {QStringLiteral("frmActuatorOptions"), QStringLiteral("frmActuatorForcesSpeeds")},
    };
    // No button asks for a valid part, so no part state holds back the calculation. The label
    // indexes 0, 2, 1 belong to the labels; the order of the entries is that of the stored
    // letters.
    kind.buttons = {
        Button("cmdOptions", "OptionsState", "strOptionsState", "frmActuatorOptions", 0, 2809, {40, 252}),
        Button("cmdPart", "PartState", "strPartState", "frmLeadScrewPart", 2, 1684, {410, 96}),
        Button("cmdForce", "ForcesState", "strForcesState", "frmActuatorForcesSpeeds", 1, 2808, {470, 172}),
    };
    kind.pressedLook = false;
    kind.searchWindow = QStringLiteral("frmActuatorSearch");
    kind.searchNeedsProfile = true;
    kind.detailsWindow = QStringLiteral("frmActuatorSearchDetails");
    // Nothing is computed: storing no result marks the results as calculated.
    kind.loadModel = [](mechanisms::results::Writer &) {};
    return kind;
}

} // namespace

// Built on the first call; later calls return the same object.
const MechanismWindowSpec &ActuatorKind()
{
    static const MechanismWindowSpec kind = Actuator();
    return kind;
}


namespace {

using Rule = SimplePartWindow::LeaveRule;

// The box is made without a parent and joins the page through AddWide. The pointer is returned for
// callers that connect to its signals.
QCheckBox *TickBox(SimplePartWindow *window, const char *name, const char *tag)
{
    auto *check = windows::NamedControl<QCheckBox>(nullptr, QLatin1String(name), {.tag = QLatin1String(tag)});
    window->AddWide(check);
    return check;
}

// The friction counts only for a load on bearings: without, it is 0 and cannot be entered.
void BearingRuleApply(SimplePartWindow *window, bool supported)
{
    // The friction box must already be on the page, so the rule is applied only after
    // AddFrictionRow. The controls in the loop below may be absent and are then skipped.
    QLineEdit *friction = window->Box(QStringLiteral("cmbCof"));
    if (!supported)
        friction->setText(QStringLiteral("0"));
    // Ticking the box again makes the friction editable but does not bring back the value that was
    // replaced by 0.
    friction->setEnabled(supported);
    for (const char *name : {"cmdFriction", "cmdDefaultMuSet", "lblCof"}) {
        if (auto *control = window->findChild<QWidget *>(QLatin1String(name)))
            control->setEnabled(supported);
    }
}

// The options page, the last the window loads, shows the part page's note: the electric cylinder's part
// weight is not used with a defined duty.
class ActuatorOptionsWindow : public SimplePartWindow {
public:
    using SimplePartWindow::SimplePartWindow;

    void setFrmMainForm(QWidget *owner) override
    {
        // The base class takes the owner first. The note is then found by name among the owner's
        // children; without an owner, a part page or the label, nothing is shown and nothing
        // fails.
        SimplePartWindow::setFrmMainForm(owner);
        QWidget *part = owner ? owner->findChild<QWidget *>(QStringLiteral("frmLeadScrewPart")) : nullptr;
        if (auto *note = part ? part->findChild<QLabel *>(QStringLiteral("lblActuatorNote")) : nullptr)
            note->show();
    }
};

} // namespace

// The value boxes share the name txtValue and differ only by index: 0 is the thrust force, 4 the
// field sngEdg and 3 the stroke. A lookup therefore needs the index, and the indexes do not follow
// the order in which the boxes are added.
QWidget *NewActuatorForcesWindow(QWidget *parent)
{
    auto *window = new SimplePartWindow(QStringLiteral("frmActuatorForcesSpeeds"), 2814, QStringLiteral("ForcesState"),
                                        parent);
    window->AddNote(QStringLiteral("fraForces"), 2815);
    window->AddValue(
        {QStringLiteral("txtValue"),
         0,
         2816,
         mechanisms::ValueTag("sngFt", "0.0", QStringLiteral("cmbThrustForceUnits")),
         {QStringLiteral("cmbThrustForceUnits"), -1, QStringLiteral("Force"), QStringLiteral("strFtUnits")},
         0,
         keyfilters::KeyFilterKind::Number,
         Rule::DefaultUnlessNumber});
    window->AddNote(QStringLiteral("lblForceNote1"), 2817);
    window->AddNote(QStringLiteral("lblForceNote2"), 2818);
    QCheckBox *bearing = TickBox(window, "chkBearingSupported", "Field=logBearingSupported;RC=2819;");
    mechanisms::AddFrictionRow(window, 1744, 1738, QStringLiteral("#####0.0#####"));
    window->AddNote(QStringLiteral("lblGravityNote1"), 2820);
    window->AddNote(QStringLiteral("lblGravityNote2"), 2821);
    window->AddNote(QStringLiteral("fraElevation"), 2822);
    window->AddValue({QStringLiteral("txtValue"),
                      4,
                      2823,
                      QStringLiteral("Field=sngEdg;Default=0.0;Format=0.0;"),
                      {},
                      2824,
                      keyfilters::KeyFilterKind::Number,
                      Rule::DefaultUnlessNumber});
    window->AddValue({QStringLiteral("txtValue"),
                      3,
                      2825,
                      mechanisms::ValueTag("sngStroke", "0.0", QStringLiteral("cmbOtherForceUnits"), 2),
                      {QStringLiteral("cmbOtherForceUnits"), 2, QStringLiteral("Linear Displacement"),
                       QStringLiteral("strStrokeUnits")},
                      0,
                      keyfilters::KeyFilterKind::Number,
                      Rule::DefaultUnlessNumber});
    window->Finish(1098, 1097);
    window->Box(QStringLiteral("cmbCof"))->setText(QStringLiteral("0.0000"));
    // toggled is emitted only when the tick changes, so the unticked starting state has to be
    // applied by hand; otherwise the friction could be entered beside an empty tick box.
    BearingRuleApply(window, false);
    // Ticked by the user or by filling the page from a saved row.
    QObject::connect(bearing, &QCheckBox::toggled, window, [window](bool on) { BearingRuleApply(window, on); });
    QLineEdit *stroke = window->Box(QStringLiteral("txtValue"), 3);
    // Text without a number counts as 0, so an empty stroke and "0.0" both make the page Invalid,
    // while 150 makes it Valid. The other boxes have no say in the state.
    window->setExitState([stroke] {
        return mechanisms::Number(stroke->text()).value_or(0.0) == 0.0 ? mechanisms::Invalid : mechanisms::Valid;
    });
    window->setFocusBox(window->Box(QStringLiteral("txtValue"), 0));
    return window;
}

// The derived class is needed here because it shows the part page's note once the owner is set.
// The two tick boxes do not depend on each other, and no exit state rule is set on this page.
QWidget *NewActuatorOptionsWindow(QWidget *parent)
{
    auto *window = new ActuatorOptionsWindow(QStringLiteral("frmActuatorOptions"), 2810, QStringLiteral("OptionsState"),
                                             parent);
    TickBox(window, "chkMount", "Field=logTrunion;RC=2811;");
    window->AddNote(QStringLiteral("lblMountNote"), 2812);
    TickBox(window, "chkLimitSwitches", "Field=logLimitSW;RC=2813;");
    window->Finish(1098, 1097);
    return window;
}


} // namespace mechanisms
