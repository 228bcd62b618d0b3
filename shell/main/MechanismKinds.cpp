#include "shell/main/MechanismKinds.h"

#include "common/texts/mdlInternational.h"

QString MechanismKind::MechType() const
{
    return englishText == 0 ? QStringLiteral("ACTUATOR") : mdlInternational::LoadEnglishString(englishText);
}

const std::vector<MechanismKind> &MechanismKinds()
{
    static const std::vector<MechanismKind> kinds = {
        {3046, QStringLiteral("frmLeadScrewMain"), QStringLiteral("cmdNewLeadscrew"), QStringLiteral("mnuNewLeadscrew"),
         QStringLiteral("Leadscrew mechanism")},
        {3049, QStringLiteral("frmRackAndPinion"), QStringLiteral("cmdNewRackPinion"),
         QStringLiteral("mnuNewRackPinion"), QStringLiteral("Rack and pinion")},
        {3047, QStringLiteral("frmConveyor"), QStringLiteral("cmdNewConveyor"), QStringLiteral("mnuNewConveyor"),
         QStringLiteral("Conveyor mechanism")},
        {3045, QStringLiteral("frmNipRolls"), QStringLiteral("cmdNewNipRolls"), QStringLiteral("mnuNewNipRolls"),
         QStringLiteral("Nip rolls")},
        {3050, QStringLiteral("frmRotary"), QStringLiteral("cmdNewRotary"), QStringLiteral("mnuNewRotary"),
         QStringLiteral("Rotary mechanism")},
        {3051, QStringLiteral("frmDirectDataEntry"), QStringLiteral("cmdNewDirectEntry"),
         QStringLiteral("mnuNewDirectEntry"), QStringLiteral("Direct entry")},
        {3048, QStringLiteral("frmLinear"), QStringLiteral("cmdLinear"), QStringLiteral("mnuLinear"),
         QStringLiteral("Linear motor")},
        {0, QStringLiteral("frmActuator"), QStringLiteral("cmdActuator"), QStringLiteral("mnuActuator"),
         QStringLiteral("Electric cylinder")},
    };
    return kinds;
}

QString MechanismWindowOf(const QString &mechType)
{
    for (const MechanismKind &kind : MechanismKinds()) {
        if (kind.MechType() == mechType)
            return kind.windowName;
    }
    return {};
}
