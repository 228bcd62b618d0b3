// The part inertia functions on the shared part recordsets.
#include "platform/dao/Recordset.h"
#include "common/texts/ResStringMatches.h"
#include "engineering/PartInertia.h"
#include "engineering/RowValues.h"

namespace engineering {

namespace {
// Compares the stored text with numbered text resources, not with literals, and the first match
// wins. Text that matches none of them ends as an inertia of 0 in PartInertia, not as an error.
PartDefinition DefinitionOf(const QString &definedBy)
{
    if (texts::ResStringMatches(definedBy, 1759))
        return PartDefinition::InertiaEntered;
    if (texts::ResStringMatches(definedBy, 1758))
        return PartDefinition::ByWeight;
    if (texts::ResStringMatches(definedBy, 1757))
        return PartDefinition::ByMaterial;
    return PartDefinition::Unrecognised;
}
} // namespace

// Reads only the columns the definition mode needs, so an unknown unit in a column of another mode
// raises nothing. Fields left unread keep their zero defaults, which PartInertia does not use in
// that mode.
float eqnPartInertia(dao::Recordset &row, bool hasCore)
{
    using namespace row_values;
    PartDimensions part;
    part.definedBy = DefinitionOf(RequiredText(row, "strDefinedBy"));
    switch (part.definedBy) {
    case PartDefinition::InertiaEntered: part.enteredInertia = Quantity(row, "sngJ", "strJUnits", "kg-m^2"); break;
    case PartDefinition::ByWeight:
        part.weightN = Quantity(row, "sngW", "strWUnits", "N(m)");
        part.outsideDiameterMm = Quantity(row, "sngOD", "strODUnits", "mm");
        part.insideDiameterMm = Quantity(row, "sngID", "strIDUnits", "mm");
        break;
    case PartDefinition::ByMaterial:
        part.lengthMm = Quantity(row, "sngL", "strLUnits", "mm");
        part.outsideDiameterMm = Quantity(row, "sngOD", "strODUnits", "mm");
        part.insideDiameterMm = Quantity(row, "sngID", "strIDUnits", "mm");
        part.densityKgM3 = Quantity(row, "sngP", "strPUnits", "kg/m^3");
        // The core columns are read only when the caller says the table has them; otherwise
        // part.core stays empty and the part is computed as one material.
        if (hasCore) {
            RollCore core;
            core.insideDiameterMm = Quantity(row, "sngIDCore", "strIDCoreUnits", "mm");
            core.densityKgM3 = Quantity(row, "sngPCore", "strPCoreUnits", "kg/m^3");
            part.core = core;
        }
        break;
    case PartDefinition::Unrecognised: break;
    }
    return PartInertia(part);
}


} // namespace engineering
