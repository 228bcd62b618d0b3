/*
 * Describes the rotary window as data for the shared mechanism frame. Rotary lists the part
 * windows, their Next order, the buttons, the results window and the load function, and RotaryKind
 * hands out the single copy. The parts are tied together by member name, so a renamed part has to
 * be changed in each list that mentions it.
 */
#include "mechanisms/windows/shaftkinds/RotaryKind.h"

#include "mechanisms/shaftloads/RotaryLoad.h"
#include "mechanisms/windows/kinds/MechanismKinds.h"

namespace mechanisms {

namespace {

MechanismWindowSpec Rotary()
{
    MechanismWindowSpec kind;
    kind.windowName = QStringLiteral("frmRotary");
    kind.captionRc = 1405;
    kind.mechTypeText = 3050;
    kind.picture = 141;
    kind.pictureWithReducers = 143;
    kind.addReducersRc = 1732;
    kind.saveRc = 1407;
    kind.headerRc = {1410, 1409, 1408};
    kind.partWindows = {
        {QStringLiteral("frmRotaryParts"), QStringLiteral("frmRotaryParts"), {}, {}},
        {QStringLiteral("frmForcesSpeeds"), QStringLiteral("frmForcesSpeeds"), {}, {}},
        {QStringLiteral("frmDiscTable"), QStringLiteral("frmCoreRoll"), QStringLiteral("Disc/Table"),
         QStringLiteral("DiscID")},
    };
    // A closed ring through forces and speeds, load coupling, disc or table, and rotary parts,
    // then back to the forces.
    kind.nextChain = {
        {QStringLiteral("frmForcesSpeeds"), QStringLiteral("frmLoadCoupling")},
        {QStringLiteral("frmLoadCoupling"), QStringLiteral("frmDiscTable")},
        {QStringLiteral("frmDiscTable"), QStringLiteral("frmRotaryParts")},
        {QStringLiteral("frmRotaryParts"), QStringLiteral("frmForcesSpeeds")},
    };
    // Called once the lists above are assigned, as a later assignment would replace whatever it
    // adds to them.
    DriveTrainAdd(kind);
    kind.buttons = {
        Button("cmdForce", "ForcesState", "strForcesState", "frmForcesSpeeds", 3, 2729, {237, 236}, false, true),
        Button("cmdDiscTable", "DiscState", "strDiscState", "frmDiscTable", 2, 2728, {446, 286}),
        Button("cmdScrewCoupling", "CouplingState", "strCouplingState", "frmLoadCoupling", 1, 2713, {173, 332}),
        Button("cmdReducersCouplings", "ReducersState", "strReducersState", "frmLeadScrewReducers", 0, 2712, {98, 212}),
        Button("cmdParts", "PartsState", "strPartState", "frmRotaryParts", 4, 2800, {314, 113}),
    };
    // Set here explicitly; the nip rolls and direct entry kinds leave it at its default.
    kind.chooserModal = false;
    kind.resultsWindow = QStringLiteral("frmRotaryOutputs");
    kind.loadModel = &mechanisms::rotary_load::Results;
    return kind;
}

} // namespace

const MechanismWindowSpec &RotaryKind()
{
    // Built once, on the first call; later calls return the same object.
    static const MechanismWindowSpec kind = Rotary();
    return kind;
}

} // namespace mechanisms
