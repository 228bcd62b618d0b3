/*
 * Builds the window descriptions of the three linear kinds and registers them. Each builder fills
 * in its own part windows, Next links and picture buttons, and DriveTrainAdd appends the coupling
 * and reducer members they share. Member names tie the tables together: links, buttons and late
 * fields refer to a part window by the member name it has in partWindows, so renaming a member
 * means changing it in each of those places.
 */
#include "mechanisms/windows/kinds/MechanismKinds.h"

#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "mechanisms/loads/ConveyorLoad.h"
#include "mechanisms/loads/LeadScrewLoad.h"
#include "mechanisms/loads/RackPinionLoad.h"
#include "mechanisms/model/SubFormChecks.h"
#include "mechanisms/parts/PartInertiaInputs.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/RegisterMechanismWindow.h"

#include <QLineEdit>

#include <optional>

namespace mechanisms {

// Appends to partWindows and nextChain, so a builder calls it after assigning its own lists; an
// assignment afterwards would throw these entries away. The load coupling gets no Next link here
// because its successor differs by kind: frmLeadScrewScrew for the lead screw, frmLeadScrewPart
// for the rack and frmPartConveyor for the conveyor.
void DriveTrainAdd(MechanismWindowSpec &kind)
{
    // One registered window can serve several members: frmCoreRoll is made three times here and
    // frmReducer twice. The part type and the id field tell such members apart, so both must
    // differ between them. The chooser leaves both empty because it keeps no part row of its own.
    kind.partWindows.insert(
        kind.partWindows.end(),
        {
            {QStringLiteral("frmLoadCoupling"), QStringLiteral("frmCoreRoll"), QStringLiteral("Load Coupling"),
             QStringLiteral("LoadCouplingID")},
            {QStringLiteral("frmLeadScrewReducers"), QStringLiteral("frmLeadScrewReducers"), {}, {}},
            {QStringLiteral("frmReducer1"), QStringLiteral("frmReducer"), QStringLiteral("Reducer 1"),
             QStringLiteral("Reducer1ID")},
            {QStringLiteral("frmReducer2"), QStringLiteral("frmReducer"), QStringLiteral("Reducer 2"),
             QStringLiteral("Reducer2ID")},
            {QStringLiteral("frmCoupling1"), QStringLiteral("frmCoreRoll"), QStringLiteral("Coupling 1"),
             QStringLiteral("Coupling1ID")},
            {QStringLiteral("frmCoupling2"), QStringLiteral("frmCoreRoll"), QStringLiteral("Coupling 2"),
             QStringLiteral("Coupling2ID")},
        });
    // An open chain, unlike the ring of the kind's own windows: frmReducer2 has no successor, and
    // no link leads from the ring to frmCoupling1.
    kind.nextChain.insert(kind.nextChain.end(), {
                                                    {QStringLiteral("frmCoupling1"), QStringLiteral("frmReducer1")},
                                                    {QStringLiteral("frmReducer1"), QStringLiteral("frmCoupling2")},
                                                    {QStringLiteral("frmCoupling2"), QStringLiteral("frmReducer2")},
                                                });
    kind.reducersButton = QStringLiteral("cmdReducersCouplings");
    kind.chooser = QStringLiteral("frmLeadScrewReducers");
}

// The initialiser is positional, so the arguments must stay in the order of the fields of
// PartButtonSpec.
PartButtonSpec Button(const char *button, const char *state, const char *field, const char *window, int labelIndex,
                      int labelRc, QPoint place, bool mustBeValid, bool labelLeft)
{
    return {QLatin1String(button),
            QLatin1String(state),
            QLatin1String(field),
            QLatin1String(window),
            labelIndex,
            labelRc,
            place,
            mustBeValid,
            labelLeft};
}

namespace {

// The text of a part editor's box, by member and box name.
QString EditorText(MechanismWindow &window, const char *member, const char *box)
{
    // A missing window, a missing box and an empty box all give an empty string; the caller's
    // parser decides what that means for the row.
    QWidget *editor = window.PartWindow(QLatin1String(member));
    auto *field = editor ? editor->findChild<QLineEdit *>(QLatin1String(box)) : nullptr;
    return field ? field->text() : QString();
}

MechanismWindowSpec LeadScrew()
{
    MechanismWindowSpec kind;
    kind.windowName = QStringLiteral("frmLeadScrewMain");
    kind.captionRc = 1731;
    kind.mechTypeText = 3046;
    kind.picture = 114;
    kind.pictureWithReducers = 116;
    kind.addReducersRc = 1732;
    kind.saveRc = 1733;
    // The position picks the label, not the number: lblProjectName gets 1736 here, while the
    // numbers of the other two kinds run upwards.
    kind.headerRc = {1736, 1735, 1734};
    kind.partWindows = {
        {QStringLiteral("frmLeadScrewForces"), QStringLiteral("frmLeadScrewForces"), {}, {}},
        {QStringLiteral("frmLeadScrewPart"), QStringLiteral("frmLeadScrewPart"), {}, {}},
        {QStringLiteral("frmLeadScrewSlide"), QStringLiteral("frmLeadScrewSlide"), {}, {}},
        {QStringLiteral("frmLeadScrewScrew"), QStringLiteral("frmLeadScrewScrew"), {}, {}},
    };
    // A closed ring: forces, part, slide, load coupling, screw and back to forces. frmLoadCoupling
    // is named before DriveTrainAdd adds its window, which works because the links are only names
    // at this point.
    kind.nextChain = {
        {QStringLiteral("frmLeadScrewForces"), QStringLiteral("frmLeadScrewPart")},
        {QStringLiteral("frmLeadScrewPart"), QStringLiteral("frmLeadScrewSlide")},
        {QStringLiteral("frmLeadScrewSlide"), QStringLiteral("frmLoadCoupling")},
        {QStringLiteral("frmLoadCoupling"), QStringLiteral("frmLeadScrewScrew")},
        {QStringLiteral("frmLeadScrewScrew"), QStringLiteral("frmLeadScrewForces")},
    };
    DriveTrainAdd(kind);
    // The position in this list fixes the order of the stored letters, while the label index only
    // picks the label. The indexes 3, 4, 5, 2, 1, 0 use each label once, so a new button needs an
    // index of its own. Only the screw must be "Valid" before the load is computed.
    kind.buttons = {
        Button("cmdForce", "ForcesState", "strForcesState", "frmLeadScrewForces", 3, 2715, {488, 188}),
        Button("cmdPart", "PartState", "strPartState", "frmLeadScrewPart", 4, 2716, {404, 150}),
        Button("cmdSlide", "SlideState", "strSlideState", "frmLeadScrewSlide", 5, 2717, {440, 238}),
        Button("cmdScrew", "ScrewState", "strScrewState", "frmLeadScrewScrew", 2, 2714, {520, 335}, true),
        Button("cmdScrewCoupling", "CouplingState", "strCouplingState", "frmLoadCoupling", 1, 2713, {151, 222}),
        Button("cmdReducersCouplings", "ReducersState", "strReducersState", "frmLeadScrewReducers", 0, 2712, {98, 182}),
    };
    // Of the three kinds here, only this one has a modal chooser and tool-bar buttons that take
    // Enter.
    kind.chooserModal = true;
    kind.toolBarTakesEnter = true;
    kind.resultsWindow = QStringLiteral("frmLsOutputs");
    kind.loadModel = &mechanisms::lead_screw_load::Results;
    return kind;
}

MechanismWindowSpec RackPinion()
{
    MechanismWindowSpec kind;
    kind.windowName = QStringLiteral("frmRackAndPinion");
    kind.captionRc = 1794;
    kind.mechTypeText = 3049;
    kind.picture = 126;
    kind.pictureWithReducers = 128;
    kind.addReducersRc = 1795;
    kind.saveRc = 1796;
    kind.headerRc = {1797, 1798, 1799};
    // The pinion is edited in the same registered window as the couplings, frmCoreRoll; its part
    // type and PinionID keep its row apart from theirs.
    kind.partWindows = {
        {QStringLiteral("frmLeadScrewForces"), QStringLiteral("frmLeadScrewForces"), {}, {}},
        {QStringLiteral("frmLeadScrewPart"), QStringLiteral("frmLeadScrewPart"), {}, {}},
        {QStringLiteral("frmSlideRack"), QStringLiteral("frmSlideRack"), {}, {}},
        {QStringLiteral("frmPinion"), QStringLiteral("frmCoreRoll"), QStringLiteral("Pinion"),
         QStringLiteral("PinionID")},
    };
    // Here the part comes before the forces, the reverse of the lead screw: part, forces, rack,
    // pinion, load coupling and back to part.
    kind.nextChain = {
        {QStringLiteral("frmLeadScrewPart"), QStringLiteral("frmLeadScrewForces")},
        {QStringLiteral("frmLeadScrewForces"), QStringLiteral("frmSlideRack")},
        {QStringLiteral("frmSlideRack"), QStringLiteral("frmPinion")},
        {QStringLiteral("frmPinion"), QStringLiteral("frmLoadCoupling")},
        {QStringLiteral("frmLoadCoupling"), QStringLiteral("frmLeadScrewPart")},
    };
    DriveTrainAdd(kind);
    // The pinion's button is still called cmdScrew, but its state property, stored field and
    // window are the pinion's own. The two labels on the left need the explicit false before true,
    // since mustBeValid comes before labelLeft in the argument list.
    kind.buttons = {
        Button("cmdForce", "ForcesState", "strForcesState", "frmLeadScrewForces", 4, 2715, {428, 155}),
        Button("cmdPart", "PartState", "strPartState", "frmLeadScrewPart", 3, 2716, {358, 118}),
        Button("cmdSlide", "SlideState", "strSlideState", "frmSlideRack", 5, 2726, {208, 198}, false, true),
        Button("cmdScrew", "PinionState", "strPinionState", "frmPinion", 2, 2725, {334, 296}, true),
        Button("cmdScrewCoupling", "CouplingState", "strCouplingState", "frmLoadCoupling", 1, 2730, {188, 310}),
        Button("cmdReducersCouplings", "ReducersState", "strReducersState", "frmLeadScrewReducers", 0, 2712, {108, 232},
               false, true),
    };
    kind.pressedLook = false;
    kind.resultsWindow = QStringLiteral("frmRackOutput");
    kind.loadModel = &mechanisms::rack_pinion_load::Results;
    // The pinion's efficiency is the mechanism's (read by the model through sngEffS).
    kind.lateFields = [](dao::Recordset &row, MechanismWindow &window) {
        // Text that yields no number leaves sngEffS as it is, so the save does not replace an
        // earlier efficiency with 0.
        if (const std::optional<double> efficiency = mechanisms::Number(EditorText(window, "frmPinion", "txtEff")))
            row.Set(QStringLiteral("sngEffS"), CheckedMath::ToSingle(*efficiency));
    };
    return kind;
}

MechanismWindowSpec Conveyor()
{
    MechanismWindowSpec kind;
    kind.windowName = QStringLiteral("frmConveyor");
    kind.captionRc = 2018;
    kind.mechTypeText = 3047;
    kind.picture = 122;
    kind.pictureWithReducers = 124;
    kind.addReducersRc = 2019;
    kind.saveRc = 2020;
    kind.headerRc = {2021, 2022, 2023};
    kind.partWindows = {
        {QStringLiteral("frmLeadScrewForces"), QStringLiteral("frmLeadScrewForces"), {}, {}},
        {QStringLiteral("frmPartConveyor"), QStringLiteral("frmPartConveyor"), {}, {}},
        {QStringLiteral("frmRollers"), QStringLiteral("frmCoreRoll"), QStringLiteral("Conveyor Rolls"),
         QStringLiteral("ConveyorRollsID")},
    };
    // A ring of four: conveyor part, forces, rolls, load coupling and back to the conveyor part.
    // There is no slide window in this kind.
    kind.nextChain = {
        {QStringLiteral("frmPartConveyor"), QStringLiteral("frmLeadScrewForces")},
        {QStringLiteral("frmLeadScrewForces"), QStringLiteral("frmRollers")},
        {QStringLiteral("frmRollers"), QStringLiteral("frmLoadCoupling")},
        {QStringLiteral("frmLoadCoupling"), QStringLiteral("frmPartConveyor")},
    };
    DriveTrainAdd(kind);
    // With no slide there are five buttons, and the label indexes run from 0 to 4. The rolls take
    // the role the screw and the pinion have in the other kinds: the load waits until they are
    // "Valid".
    kind.buttons = {
        Button("cmdForce", "ForcesState", "strForcesState", "frmLeadScrewForces", 3, 2715, {484, 162}),
        Button("cmdPart", "PartState", "strPartState", "frmPartConveyor", 2, 2723, {404, 124}),
        Button("cmdRollers", "RollerState", "strRollerState", "frmRollers", 4, 2724, {508, 262}, true),
        Button("cmdScrewCoupling", "CouplingState", "strCouplingState", "frmLoadCoupling", 1, 2713, {141, 262}),
        Button("cmdReducersCouplings", "ReducersState", "strReducersState", "frmLeadScrewReducers", 0, 2712, {88, 170}),
    };
    kind.resultsWindow = QStringLiteral("frmConveyorOutputs");
    kind.loadModel = &mechanisms::conveyor_load::Results;
    // The number of rolls is the mechanism's (the model multiplies the roll's inertia by it).
    kind.lateFields = [](dao::Recordset &row, MechanismWindow &window) {
        // As with the pinion's efficiency, a box without a usable count leaves the stored field
        // unchanged.
        if (const std::optional<int> rolls = mechanisms::part_inertia::RollCount(
                EditorText(window, "frmRollers", "txtCount")))
            row.Set(QStringLiteral("intConveyorRollCount"), *rolls);
    };
    return kind;
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference. The other two kinds work the same way.
const MechanismWindowSpec &LeadScrewKind()
{
    static const MechanismWindowSpec kind = LeadScrew();
    return kind;
}

const MechanismWindowSpec &RackPinionKind()
{
    static const MechanismWindowSpec kind = RackPinion();
    return kind;
}

const MechanismWindowSpec &ConveyorKind()
{
    static const MechanismWindowSpec kind = Conveyor();
    return kind;
}

} // namespace mechanisms

// Has to run before one of these windows is opened, because MechanismWindowOpen asks the registry
// for the name first and returns nullptr when it is not there.
void RegisterLinearMechanismWindows()
{
    RegisterMechanismWindow(mechanisms::LeadScrewKind());
    RegisterMechanismWindow(mechanisms::RackPinionKind());
    RegisterMechanismWindow(mechanisms::ConveyorKind());
}
