#pragma once
// Reading the result columns of catalog rows as the results lists, selections and details read them: Null
// yes/no columns are no, Null numbers 0 (or the given default), Null texts empty.
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

#include <QString>
#include <QStringList>

namespace search::row_read {

inline bool Flag(const dao::Recordset &row, const char *column)
{
    const dao::Value v = row.Get(QLatin1String(column));
    return !dao::IsNull(v) && dao::ToBool(v);
}

inline float Number(const dao::Recordset &row, const char *column, float nullValue = 0.0f)
{
    const dao::Value v = row.Get(QLatin1String(column));
    return dao::IsNull(v) ? nullValue : dao::ToSingle(v);
}

// Whether the search stored a figure in the column: a row it could not evaluate holds Null, and shows none.
inline bool Evaluated(const dao::Recordset &row, const char *column)
{
    return !dao::IsNull(row.Get(QLatin1String(column)));
}

// Whether the last search evaluated the row: every kind stores its continuous ratio, a row it could not
// evaluate has it Null (its list cells then show no figure, not a margin of a Null ratio).
inline bool RowEvaluated(const dao::Recordset &row) { return Evaluated(row, "sngRatioTc"); }

// Empties the cells [first, last] of a row the search could not evaluate.
inline void FiguresBlanked(const dao::Recordset &row, QStringList &cells, qsizetype first = 0, qsizetype last = -1)
{
    if (RowEvaluated(row))
        return;
    for (qsizetype i = first; i < cells.size() && (last < 0 || i <= last); ++i)
        cells[i].clear();
}

inline std::int32_t Id(const dao::Recordset &row, const char *column)
{
    const dao::Value v = row.Get(QLatin1String(column));
    return dao::IsNull(v) ? -1 : dao::ToLong(v);
}

inline QString Text(const dao::Recordset &row, const char *column, const QString &nullValue = QString())
{
    const dao::Value v = row.Get(QLatin1String(column));
    return dao::IsNull(v) ? nullValue : v.toString();
}

// Seeks a shared table recordset on a key with "="; false when no row matches.
inline bool SeekId(dao::Recordset &table, std::int32_t id)
{
    table.Seek(QStringLiteral("="), {id});
    return !table.NoMatch();
}

} // namespace search::row_read
