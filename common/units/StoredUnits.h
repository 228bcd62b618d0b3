#pragma once
// A unit as a row stores it beside its figure, read by the list a window chooses units from. A unit the program
// writes is found with or without its padding blanks ("in" is "in        "); a figure whose unit is missing (Null or
// blank) or is none the list holds (a unit the program does not know, one of another figure's) is not read in any
// other unit: its list shows no unit, and the window tells it once, naming the figure and what to do:
//
//     const units::UnitFault fault = units::StoredUnitFault(stored, [&](const QString &shown) {
//         return combo->findText(shown) >= 0;
//     });
//     if (fault != units::UnitFault::None)
//         lines << units::UnitFaultLine(caption, stored, fault);
//     ...
//     binding::StoredUnitFaultsTell(lines); // a window shows units::UnitFaultsText(lines)
#include "platform/dao/Value.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace units {

// Missing: Null or blank; Unknown: a unit the program does not know; OtherFigure: a unit it knows, but not one of the
// figure's (its list does not hold it).
enum class UnitFault { None, Missing, Unknown, OtherFigure };

// The display form of a stored unit (padded, standardized), as a unit list's entries are written.
QString StoredUnitShown(const dao::Value &stored);

// Whether `stored` names a unit of the list: `listed` answers for a display form (StoredUnitShown). Null and blank
// are Missing; a unit the list does not hold is OtherFigure when the catalog's conversions know it, else Unknown.
UnitFault StoredUnitFault(const dao::Value &stored, const std::function<bool(const QString &shown)> &listed);

// The name of a figure for the lines below: its caption, with the title of the window that holds it when it has one
// ("Outside diameter (window "Rollers")"), so that the user finds it among several windows.
QString FigureInWindow(const QString &caption, const QString &windowTitle);

// One line of the message, in the language shown: the figure's name and what its unit is ("no unit", a unit the
// program does not know, or a unit that is not one of that figure's), naming the unit as stored.
QString UnitFaultLine(const QString &figureName, const dao::Value &stored, UnitFault fault);

// The message for the lines: the figures are not used, nothing stored is changed, and the user gives each its unit
// in the list beside it.
QString UnitFaultsText(const QStringList &lines);

} // namespace units
