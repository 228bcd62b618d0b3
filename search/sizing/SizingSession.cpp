/*
 * Keeps the single sizing session and answers from it which SQL the window's choices make and why
 * a results row cannot be used. Building the SQL also stores the condition in keptCondition, so
 * asking for it changes the session. KeepNotEvaluated has to follow a search before
 * NotEvaluatedReason can give that search's reasons.
 */
#include "search/sizing/SizingSession.h"

#include "common/texts/LanguageStrings.h"
#include "search/sizing/ResultRows.h"
#include "search/sizing/SearchSql.h"

namespace search {

QString SizingSession::WhereClause()
{
    // A null list means the family code has none; keptCondition then still holds the condition of
    // the previous call and is used again.
    if (const TypeList *list = FamilyList(lists, family))
        keptCondition = CriteriaBuild(*list);
    keptCondition = WhereOrNone(keptCondition);
    return keptCondition;
}

bool SizingSession::TypesPicked() const
{
    const TypeList *list = FamilyList(lists, family);
    return !list || AnySelected(*list);
}

QString SizingSession::SearchFilterSQL()
{
    // Linear motors are servo systems: the step choice of the servo families never reaches a linear search.
    return search::SearchFilterSQL(family.SizingSteppers && !family.LinearMode, WhereClause());
}

void SizingSession::KeepNotEvaluated(const std::vector<RowReport> &problems)
{
    notEvaluated.clear();
    for (const RowReport &problem : problems)
        if (!problem.evaluated)
            notEvaluated[problem.systemId] = problem.problem == RowProblem::CalculationFailed ? problem.error
                                                                                              : RowProblemText(problem);
}

std::optional<QString> NotEvaluatedReason(const dao::Recordset &systemRow)
{
    // Looked up first because the recorded reason is specific to this system, while the two tests
    // below give only general texts.
    const auto known = Session().notEvaluated.find(row_read::Id(systemRow, "SystemID"));
    if (known != Session().notEvaluated.end())
        return known->second;
    if (!row_read::RowEvaluated(systemRow))
        return texts::LoadLanguageString(3604); // "the search could not evaluate it"
    if (row_read::Number(systemRow, "sngPeakTorqueRequired") == 0.0f &&
        row_read::Number(systemRow, "sngPeakSpeedRequired") == 0.0f)
        return texts::LoadLanguageString(3601); // "the mechanism asks nothing of the motor: ..."
    return std::nullopt;
}

SizingSession &Session()
{
    static SizingSession session;
    return session;
}

void ResetSession() { Session() = SizingSession{}; }

} // namespace search
