/*
 * Assembles the search's SQL text in steps. A condition over the selected types, or one that
 * matches no system when none is selected, goes behind a table prefix. The servo prefix is spelled
 * out in two functions, and narrowing works only while both spellings agree.
 */
#include "search/sizing/SearchSql.h"

namespace search {

// The OR terms come back without brackets, so code that joins them to an AND must add its own.
QString CriteriaBuild(const TypeList &list)
{
    QString text;
    for (const TypeItem &item : list) {
        if (!item.selected)
            continue;
        text += (text.isEmpty() ? QStringLiteral("SystemTypeID = ") : QStringLiteral(" OR SystemTypeID = ")) +
                QString::number(item.id);
    }
    return text;
}

QString WhereOrNone(const QString &built) { return built.isEmpty() ? QStringLiteral("SystemID = -1") : built; }

QString SearchFilterSQL(bool sizingSteppers, const QString &where)
{
    return (sizingSteppers ? QStringLiteral("SELECT * FROM StepSystems WHERE ")
                           : QStringLiteral("SELECT * FROM Systems WHERE ")) +
           where;
}

QString NarrowedToColumns(const QString &sql, const QString &columns)
{
    const QString wholeRows = QStringLiteral("SELECT * FROM Systems WHERE ");
    // A step statement names StepSystems, so it fails this test and keeps its whole rows.
    if (!sql.startsWith(wholeRows))
        return sql;
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Systems WHERE ") + sql.mid(wholeRows.size());
}

const TypeList *FamilyList(const TypeLists &lists, const FamilyState &family)
{
    if (family.LinearMode)
        return &lists.linear;
    switch (family.TypeToDisplay) {
    case Servo: return &lists.systems;
    case Step: return &lists.steppers;
    case DirectDrive: return &lists.qtw;
    case AerospaceDefence: return &lists.ad;
    case Gearmotor: return &lists.gearmotors;
    default: return nullptr;
    }
}

} // namespace search
