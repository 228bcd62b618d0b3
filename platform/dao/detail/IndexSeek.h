#pragma once
// A seek on an index of number columns as statements on the file's index. The index orders Null below every
// number and equal keys by rowid, as a table recordset's key list does; SQL compares nothing with Null, so a
// Null part of the sought key is written out.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dao::detail {

struct SeekCondition {
    QString where;              // empty: every row
    std::vector<double> params; // bound in order
};

// The rows a seek passes, as a run of conditions in the order the seek meets them: the first row (in `order`)
// of the first condition that has one is the row found.
struct SeekPlan {
    std::vector<SeekCondition> conditions;
    QString order; // "ORDER BY" terms: every column of the index, then rowid; descending for "<=" and "<"
    bool descending = false;
};

// `cmp`: "=", ">=", ">", "<=" or "<"; `key`: the sought values of the index's first columns (nullopt: Null);
// `columns`: every column of the index, quoted.
SeekPlan PlanSeek(const QString &cmp, const std::vector<std::optional<double>> &key, const QStringList &columns);

} // namespace dao::detail
