#include "search/sizing/SizingSession.h"

#include "search/sizing/SearchSql.h"

namespace Sizing {

QString SizingSession::WhereClause()
{
    if (const TypeList *list = FamilyList(lists, family))
        keptCondition = CriteriaBuild(*list);
    keptCondition = WhereOrNone(keptCondition);
    return keptCondition;
}

QString SizingSession::SearchFilterSQL()
{
    return Sizing::SearchFilterSQL(family.SizingSteppers, WhereClause());
}

SizingSession &Session()
{
    static SizingSession session;
    return session;
}

void ResetSession()
{
    Session() = SizingSession{};
}

} // namespace Sizing
