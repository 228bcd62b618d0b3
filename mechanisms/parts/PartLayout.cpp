/*
 * Decides which boxes and which diagram the part editor shows for an entry mode and a kind of
 * part. The kind is first reduced to three flags, then the mode selects the boxes and the flags
 * adjust them. The efficiency box is shown for a pinion alone, yet its slot is set in each mode,
 * directly after the last box shown.
 */
#include "mechanisms/parts/PartLayout.h"

#include "mechanisms/parts/PartKinds.h"

namespace mechanisms {

Layout For(Mode mode, const mechanisms::PartKind *kind)
{
    // No kind is treated as a plain part, with all three flags false.
    const bool coreRoll = kind && kind->isCoreRoll;
    const bool conveyorRoll = kind && kind->isConveyorRoll;
    const bool pinion = kind && kind->isPinion;

    Layout layout;
    layout.efficiency = pinion;
    switch (mode) {
    case Mode::DirectEntry:
        layout.inertia = true;
        layout.outsideDiameter = coreRoll || conveyorRoll || pinion;
        // This mode shows no inside diameter, so the outside diameter moves up into its slot and
        // the efficiency takes the next one.
        layout.outsideDiameterSlot = InsideDiameterSlot;
        layout.efficiencySlot = InsideDiameterSlot + 1;
        // A conveyor roll or a plain part gets no diagram here and keeps the one Layout starts
        // with.
        if (pinion)
            layout.diagram = QStringLiteral("imgPinionDirect");
        else if (coreRoll)
            layout.diagram = QStringLiteral("imgRollerDirect");
        break;
    case Mode::ByWeight:
        layout.weight = true;
        layout.insideDiameter = true;
        layout.outsideDiameter = true;
        layout.efficiencySlot = OutsideDiameterSlot + 1;
        layout.diagram = pinion ? QStringLiteral("imgPinion") : QStringLiteral("imgLoadCPL");
        break;
    case Mode::ByMaterial:
        layout.density = true;
        layout.insideDiameter = true;
        layout.outsideDiameter = true;
        layout.length = true;
        // The core boxes appear only here, matching the calculation, which uses a core in the
        // material mode alone.
        layout.core = coreRoll;
        layout.efficiencySlot = LengthSlot + 1;
        if (coreRoll)
            layout.diagram = QStringLiteral("imgRoller");
        else if (pinion)
            layout.diagram = QStringLiteral("imgPinionRho");
        else
            layout.diagram = QStringLiteral("imgCplRHO");
        break;
    }
    return layout;
}

} // namespace mechanisms
