/*
 * Keeps one fixed table of mechanism kinds and finds a kind's window from the stored MechType
 * word. The main window builds both its New menu and its command buttons from this table, so the
 * order of the rows is the order on screen.
 */
#include "shell/main/MechanismKinds.h"

#include "common/texts/LanguageStrings.h"

QString shell::MechanismCommand::MechType() const
{
    return englishText == 0 ? QStringLiteral("ACTUATOR") : texts::LoadEnglishString(englishText);
}

const std::vector<shell::MechanismCommand> &MechanismKinds()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // later callers.
    static const std::vector<shell::MechanismCommand> kinds = {
        {3046, QStringLiteral("frmLeadScrewMain"), QStringLiteral("cmdNewLeadscrew"), QStringLiteral("mnuNewLeadscrew"),
         1056},
        {3049, QStringLiteral("frmRackAndPinion"), QStringLiteral("cmdNewRackPinion"),
         QStringLiteral("mnuNewRackPinion"), 1057},
        {3047, QStringLiteral("frmConveyor"), QStringLiteral("cmdNewConveyor"), QStringLiteral("mnuNewConveyor"), 1058},
        {3045, QStringLiteral("frmNipRolls"), QStringLiteral("cmdNewNipRolls"), QStringLiteral("mnuNewNipRolls"), 1059},
        {3050, QStringLiteral("frmRotary"), QStringLiteral("cmdNewRotary"), QStringLiteral("mnuNewRotary"), 1060},
        {3051, QStringLiteral("frmDirectDataEntry"), QStringLiteral("cmdNewDirectEntry"),
         QStringLiteral("mnuNewDirectEntry"), 1061},
        {3048, QStringLiteral("frmLinear"), QStringLiteral("cmdLinear"), QStringLiteral("mnuLinear"), 1062},
        {0, QStringLiteral("frmActuator"), QStringLiteral("cmdActuator"), QStringLiteral("mnuActuator"), 1063},
    };
    return kinds;
}

QString MechanismWindowOf(const QString &mechType)
{
    for (const shell::MechanismCommand &kind : MechanismKinds()) {
        // A case-sensitive comparison; the first matching row wins. "ACTUATOR" is found only at
        // the last row, whose text number is 0.
        if (kind.MechType() == mechType)
            return kind.windowName;
    }
    return {};
}
