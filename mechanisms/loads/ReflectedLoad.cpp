/*
 * Writes a computed load to the results, after telling the user when the lead was zero. The kinds'
 * Results functions end in Report, which calls Store in either case. Store hands each value to the
 * writer under its field name, most with the name of a units field beside it.
 */
#include "mechanisms/loads/ReflectedLoad.h"

#include "common/texts/LanguageStrings.h"
#include "mechanisms/model/MechanismResults.h"

namespace mechanisms {

void Store(mechanisms::results::Writer &out, const ReflectedLoad &load)
{
    // This asks whether the kind set a lead, not whether it is zero: a computed lead of 0 is still
    // written.
    if (load.lead)
        out.Lead("sngLead", "strLeadUnits", *load.lead);
    out.Torque("sngTqT", "sngTqTUnits", load.tqT);
    out.Torque("sngTqAdd", "sngTqAddUnits", load.tqAdd);
    out.Torque("sngTqGrav", "sngTqGravUnits", load.tqGrav);
    out.Torque("sngTqGravWith", "sngTqGravWithUnits", load.tqGravWith);
    out.Torque("sngTqCb", "sngTqCbUnits", load.tqCb);
    out.Torque("sngTqCbWith", "sngTqCbWithUnits", load.tqCbWith);
    out.Torque("sngTqFrict", "sngTqFrictUnits", load.tqFrict);
    out.Torque("sngTqO", "sngTqOUnits", load.tqO);
    out.Torque("sngTqOWith", "sngTqOWithUnits", load.tqOWith);
    out.Plain("sngTqFrictWO", load.tqFrictWO);
    out.Plain("sngTqTWO", load.tqTWO);
    out.Plain("sngTqAddWO", load.tqAddWO);
    // The units names follow no single pattern (sngJslUnits, but strJLcUnits below), and the
    // compiler can't check them, so take each from the stored field.
    out.Inertia("sngJsl", "sngJslUnits", load.jsl);
    out.Inertia("sngJSc", "sngJScUnits", load.jsc);
    out.Inertia("sngJLc", "strJLcUnits", load.jlc);
    out.Inertia("sngJGr1", "sngJgr1Units", load.jgr1);
    out.Plain("sngGr1", load.gr1);
    out.Inertia("sngJC1", "sngJc1Units", load.jc1);
    out.Inertia("sngJGr2", "sngJgr2Units", load.jgr2);
    out.Plain("sngGr2", load.gr2);
    out.Inertia("sngJC2", "sngJc2Units", load.jc2);
    out.Inertia("sngJTr", "sngJTrUnits", load.jtr);
    // Only the rack and pinion sets this value, and only the conveyor sets the next; for other
    // kinds Store skips the field.
    if (load.jPinion)
        out.Inertia("sngJPinion", "sngJPinionUnits", *load.jPinion);
    if (load.jConveyorRoll)
        out.Inertia("sngJConveyorRoll", "strJConveyorRollUnits", *load.jConveyorRoll);
    out.Plain("sngJLTr", load.jltr);
    out.Speed("sngNmT", "sngNmtUnits", load.nmT);
    out.Speed("sngNmm", "sngNmmUnits", load.nmm);
}

void Report(mechanisms::results::Writer &out, const ReflectedLoad &load, int zeroLeadSecondLine)
{
    if (load.zeroLead) {
        const QString text = texts::LoadLanguageString(2568) + QStringLiteral("\r\n") +
                             texts::LoadLanguageString(zeroLeadSecondLine);
        // The message is told twice, once for each speed that can't be computed.
        for (int speed = 0; speed < 2; ++speed) // the speed at thrust force, then the maximum speed
            out.Tell({2568, text, texts::LoadLanguageString(2579)});
    }
    // A zero lead doesn't stop the storing: the torques and inertias are written along with the
    // speeds left unset.
    Store(out, load);
}

} // namespace mechanisms
