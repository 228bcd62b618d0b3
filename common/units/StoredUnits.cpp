/*
 * Brings a stored unit into the form the unit lists show and words what is wrong with one that
 * cannot be used. StoredUnitFault sorts the value into a fault, UnitFaultLine makes a line of it,
 * and UnitFaultsText joins the lines into one message.
 */
#include "common/units/StoredUnits.h"

#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"

namespace units {

QString StoredUnitShown(const dao::Value &stored)
{
    const QString text = dao::IsNull(stored) ? QString() : stored.toString();
    // Standardizing comes before display, which looks for the "^2" and "micro" spellings: "kg-m2"
    // becomes "kg-m^2", then gets its superscript where available.
    return DisplayUnits(StandardizedUnits(UnitCodePad(text)));
}

UnitFault StoredUnitFault(const dao::Value &stored, const std::function<bool(const QString &shown)> &listed)
{
    const QString shown = StoredUnitShown(stored);
    // Null has become a row of blanks by now, so this one test covers Null and blank.
    if (shown.trimmed().isEmpty())
        return UnitFault::Missing;
    if (listed(shown))
        return UnitFault::None;
    // The list has already said no; the catalog only decides which of the two faults it is.
    return UnitKnown(stored) ? UnitFault::OtherFigure : UnitFault::Unknown;
}

QString FigureInWindow(const QString &caption, const QString &windowTitle)
{
    if (windowTitle.trimmed().isEmpty())
        return caption;
    // Both are filled in one pass, so a "%2" in the caption stays part of the caption.
    return texts::LoadLanguageString(3990).arg(caption, windowTitle.trimmed());
}

QString UnitFaultLine(const QString &figureName, const dao::Value &stored, UnitFault fault)
{
    switch (fault) {
    case UnitFault::Missing: return texts::LoadLanguageString(3996).arg(figureName);
    case UnitFault::OtherFigure: return texts::LoadLanguageString(3991).arg(figureName, stored.toString().trimmed());
    // UnitFault::None would be worded as an unknown unit too, so a line is asked for only when
    // there is a fault.
    default: return texts::LoadLanguageString(3997).arg(figureName, stored.toString().trimmed());
    }
}

QString UnitFaultsText(const QStringList &lines)
{
    return texts::LoadLanguageString(3995).arg(lines.join(QLatin1Char('\n')));
}

} // namespace units
