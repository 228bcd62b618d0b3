/*
 * Decides from plain values, without touching a recordset, whether a system type is listed. Kind,
 * voltage and status are separate tests that share no state, and the caller combines them.
 */
#include "catalog_admin/systems/TypeAdmission.h"

#include "catalog_admin/systems/ProductKinds.h"

namespace catalog_admin {

bool KindMatches(std::int32_t kind, const TypeFlags &f)
{
    switch (kind) {
    // Servo is the remainder: one kind flag or the A&D mark is enough to exclude a type. The other
    // kinds look at a single flag, so a type with two flags set belongs to both kinds.
    case Kind::Servo: return !f.actuatorSystem && !f.slideSystem && !f.rodlessSystem && !f.qtw && !f.adProduct;
    case Kind::ElectricCylinder: return f.actuatorSystem;
    case Kind::PrecisionTable: return f.slideSystem;
    case Kind::DirectDrive: return f.qtw;
    case Kind::Rodless: return f.rodlessSystem;
    case Kind::AerospaceDefence: return f.adProduct;
    default: return false;
    }
}

bool VoltageMatches(const QString &choice, const QVariant &voltage, const QString &typeName, bool stepFamily)
{
    if (choice == QLatin1String("ALL"))
        return true;
    if (!stepFamily && typeName.contains(QLatin1String("Custom")))
        return true;
    if (!voltage.isValid() || voltage.isNull())
        return false;
    const QString v = voltage.toString();
    const int slash = choice.indexOf(QLatin1Char('/'));
    // The choice "230/460" admits a voltage text of "460" through its second piece.
    if (slash >= 0)
        return v.contains(choice.left(slash)) || v.contains(choice.mid(slash + 1));
    const QLatin1String orWord(" or ");
    const int orAt = choice.indexOf(orWord);
    if (!stepFamily && orAt >= 0)
        return v.contains(choice.left(orAt)) || v.contains(choice.mid(orAt + 1));
    return v.contains(choice);
}

bool Admitted(const TypeFlags &f, const TypeFilters &filters)
{
    if (f.qtv && !filters.includeQTV)
        return false;
    if (f.adProduct && !filters.includeAD)
        return false;
    // Must follow the two tests above and precede the status tests: an unreleased type that is let
    // in needs no status flag and ignores preferredOnly.
    if (f.qtv)
        return true;
    if (!f.push && !f.active && !f.legacy && !f.obsolete)
        return false;
    if (f.obsolete && !filters.includeObsolete)
        return false;
    if (filters.preferredOnly && (!(f.push || f.active) || f.legacy || f.obsolete))
        return false;
    return true;
}

} // namespace catalog_admin
