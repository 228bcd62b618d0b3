#include "platform/dao/detail/IndexSeek.h"

namespace dao::detail {

SeekPlan PlanSeek(const QString &cmp, const std::vector<std::optional<double>> &key, const QStringList &columns)
{
    SeekPlan plan;
    plan.descending = cmp.startsWith(QLatin1Char('<'));
    const QString direction = plan.descending ? QStringLiteral(" DESC") : QString();
    QStringList order;
    for (const QString &column : columns)
        order << column + direction;
    order << QStringLiteral("rowid") + direction;
    plan.order = order.join(QLatin1String(", "));

    // The rows equal to the key in its first `parts` parts and, when `op` is given, compared by it in the next
    // one (for a Null part `op` is "IS NULL" or "IS NOT NULL").
    const auto condition = [&](int parts, const QString &op = {}) {
        QStringList terms;
        SeekCondition c;
        for (int i = 0; i < parts; ++i) {
            if (!key[i]) {
                terms << columns[i] + QStringLiteral(" IS NULL");
            } else {
                terms << columns[i] + QStringLiteral(" = ?");
                c.params.push_back(*key[i]);
            }
        }
        if (!op.isEmpty() && op.startsWith(QLatin1String("IS"))) {
            terms << columns[parts] + QLatin1Char(' ') + op;
        } else if (!op.isEmpty()) {
            terms << columns[parts] + QLatin1Char(' ') + op + QStringLiteral(" ?");
            c.params.push_back(*key[parts]);
        }
        c.where = terms.join(QLatin1String(" AND "));
        return c;
    };
    const int last = static_cast<int>(key.size()) - 1;
    std::vector<SeekCondition> &run = plan.conditions;
    if (cmp == QLatin1String("=")) {
        run.push_back(condition(last + 1));
    } else if (!plan.descending) {
        // ">=": the rows of the key, then those greater in its last part (every row is at least Null), ...
        if (cmp == QLatin1String(">="))
            run.push_back(key[last] ? condition(last, QStringLiteral(">=")) : condition(last));
        // ... then those greater in each part before it, the last part first.
        for (int part = cmp == QLatin1String(">=") ? last - 1 : last; part >= 0; --part)
            run.push_back(key[part] ? condition(part, QStringLiteral(">"))
                                    : condition(part, QStringLiteral("IS NOT NULL")));
    } else {
        // "<=": the rows of the key and those less in its last part, Null the least, ...
        if (cmp == QLatin1String("<=") && !key[last]) {
            run.push_back(condition(last + 1));
        } else if (cmp == QLatin1String("<=")) {
            run.push_back(condition(last, QStringLiteral("<=")));
            run.push_back(condition(last, QStringLiteral("IS NULL")));
        }
        // ... then those less in each part before it (nothing is less than Null).
        for (int part = cmp == QLatin1String("<=") ? last - 1 : last; part >= 0; --part) {
            if (!key[part])
                continue;
            run.push_back(condition(part, QStringLiteral("<")));
            run.push_back(condition(part, QStringLiteral("IS NULL")));
        }
    }
    return plan;
}

} // namespace dao::detail
