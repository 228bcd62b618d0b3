/*
 * Reads the row counts that a script declares about itself, looking only at the unbroken run of
 * lines at its top that begin with two dashes. The first line of the Rows form settles the answer;
 * a blank line or a statement before it ends the search with nothing.
 */
#include "database/ScriptRows.h"

#include <QFile>
#include <QRegularExpression>

namespace database {

std::optional<StatedRows> ScriptStatedRows(const QString &script)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    static const QRegularExpression kLine(QStringLiteral(R"re(^-- Rows: (.+)\.$)re"));
    static const QRegularExpression kItem(QStringLiteral(R"re(^"([^"]+)" (\d+)$)re"));
    // The opening comment only: the statements start after it.
    for (QByteArray line; !file.atEnd() && (line = file.readLine().trimmed()).startsWith("--");) {
        // The match leaves out the closing point, so `-- Rows: "Systems" 96, "StepSystems" 15.`
        // yields two items, stored as (Systems, 96) and (StepSystems, 15).
        const QRegularExpressionMatch stated = kLine.match(QString::fromUtf8(line));
        if (!stated.hasMatch())
            continue;
        StatedRows rows;
        for (const QString &item : stated.captured(1).split(QStringLiteral(", "))) {
            const QRegularExpressionMatch table = kItem.match(item);
            // One malformed item voids the whole line, because a shortened list would look
            // complete to the caller.
            if (!table.hasMatch())
                return std::nullopt;
            rows.emplace_back(table.captured(1), table.captured(2).toLong());
        }
        return rows;
    }
    return std::nullopt;
}

} // namespace database
