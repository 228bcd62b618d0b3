/*
 * Fills unit lists and selects their defaults by nesting two walks: the outer one over the
 * window's combo boxes, the inner one over the rows of each box's unit type. The inner walk moves
 * the table that UnitTypesTable returns by reference, so a visitor must only read the current row.
 * Defaults are selected by text, so the lists must be filled before DefaultUnitsSystemSet is
 * called.
 */
#include "common/windows/units/UnitLists.h"

#include "platform/dao/Recordset.h"
#include "common/units/UnitCodes.h"
#include "common/units/UnitTables.h"
#include "common/windows/tags/TagValue.h"

#include <QComboBox>

namespace units {
namespace {

// The window's unit lists with their unit types, in control order.
template <typename Visit>
void ForEachUnitList(QWidget *window, Visit visit)
{
    if (!window)
        return;
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (combo->isEditable())
            continue;
        const QString unitType = tags::TagValue(combo, QStringLiteral("UnitType"));
        if (!unitType.isEmpty())
            visit(combo, unitType);
    }
}

// Visits the rows of one family in table order.
template <typename Visit>
void ForEachUnitOf(const QString &unitType, Visit visit)
{
    dao::Recordset &rs = UnitTypesTable();
    rs.Seek(QStringLiteral("="), {unitType});
    if (rs.NoMatch())
        return;
    // The walk relies on the rows of a type standing together and ends at the first row of another
    // type. Eof is tested first, as there is no row to read past the end.
    for (; !rs.Eof() && rs.Get(QStringLiteral("UnitType")).toString() == unitType; rs.MoveNext())
        visit(rs);
}

// Filling and selecting both take their text from here, so a default matches its list entry
// character for character, blanks included.
QString DisplayFormOf(const dao::Recordset &rs)
{
    return DisplayUnits(StandardizedUnits(rs.Get(QStringLiteral("Unit")).toString()));
}

bool Flagged(const dao::Recordset &rs, const QString &field)
{
    const dao::Value v = rs.Get(field);
    return !dao::IsNull(v) && dao::ToBool(v);
}

} // namespace

void UnitsCombosFill(QWidget *window)
{
    ForEachUnitList(window, [](QComboBox *combo, const QString &unitType) {
        // Cleared before the rows are looked up, so a family without rows ends with an empty list
        // and a second call does not double the entries.
        combo->clear();
        ForEachUnitOf(unitType, [combo](const dao::Recordset &rs) { combo->addItem(DisplayFormOf(rs)); });
    });
}

void DefaultUnitsSystemSet(QWidget *defaultUnitsWindow, const QString &system)
{
    QString field;
    if (system == QLatin1String("English"))
        field = QStringLiteral("englishdefault");
    else if (system == QLatin1String("Metric"))
        field = QStringLiteral("metricdefault");
    else
        return;
    ForEachUnitList(defaultUnitsWindow, [&field](QComboBox *combo, const QString &unitType) {
        ForEachUnitOf(unitType, [&field, combo](const dao::Recordset &rs) {
            if (Flagged(rs, field))
                combo->setCurrentText(DisplayFormOf(rs));
        });
    });
}

} // namespace units
