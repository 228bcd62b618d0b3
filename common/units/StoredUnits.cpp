#include "common/units/StoredUnits.h"

#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"

namespace units {

QString StoredUnitShown(const dao::Value &stored)
{
    const QString text = dao::IsNull(stored) ? QString() : stored.toString();
    return DisplayUnits(StandardizedUnits(UnitCodePad(text)));
}

UnitFault StoredUnitFault(const dao::Value &stored, const std::function<bool(const QString &shown)> &listed)
{
    const QString shown = StoredUnitShown(stored);
    if (shown.trimmed().isEmpty())
        return UnitFault::Missing;
    return listed(shown) ? UnitFault::None : UnitFault::Unknown;
}

QString UnitFaultLine(const QString &figureName, const dao::Value &stored, UnitFault fault)
{
    if (fault == UnitFault::Missing)
        return texts::LoadLanguageString(3996).arg(figureName);
    return texts::LoadLanguageString(3997).arg(figureName, stored.toString().trimmed());
}

QString UnitFaultsText(const QStringList &lines)
{
    return texts::LoadLanguageString(3995).arg(lines.join(QLatin1Char('\n')));
}

} // namespace units
