#include "search/sizing/SizingSession.h"

#include "search/sizing/SearchSql.h"

namespace search {

QString SizingSession::WhereClause()
{
    if (const TypeList *list = FamilyList(lists, family))
        keptCondition = CriteriaBuild(*list);
    keptCondition = WhereOrNone(keptCondition);
    return keptCondition;
}

QString SizingSession::SearchFilterSQL()
{
    // Linear motors are servo systems: the step choice of the servo families never reaches a linear search.
    return search::SearchFilterSQL(family.SizingSteppers && !family.LinearMode, WhereClause());
}

SizingSession &Session()
{
    static SizingSession session;
    return session;
}

void ResetSession() { Session() = SizingSession{}; }

} // namespace search
