#include "database/maintenance/UnmarkedOwnRows.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Value.h"
#include "database/maintenance/SystemOrigins.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace database {
namespace {

// A table whose rows make a system, the column that keys its rows, and the column of Systems that names them
// (empty for the curves, whose rows name the system).
struct ContentTable {
    const char *table;
    const char *key;
    const char *systemsColumn;
};

constexpr ContentTable kContentTables[] = {
    {"Motors", "lngMotorID", "MotorID"}, {"Amps", "lngAmpID", "AmpID"},    {"PeakCurves", "PointID", ""},
    {"ContinuousCurves", "PointID", ""}, {"AltTempCurves", "PointID", ""},
};

// The columns of a part table that both catalogs have, but for the keys: what is compared.
QStringList ColumnsOfBoth(dao::Database &current, dao::Database &next, const ContentTable &part)
{
    const QString table = QString::fromLatin1(part.table);
    QStringList columns;
    if (!current.HasTable(table) || !next.HasTable(table))
        return columns;
    const dao::TableDef theirs = next.TableDefinition(table);
    for (const dao::FieldDef &field : current.TableDefinition(table).Fields)
        if (theirs.Field(field.Name) && field.Name.compare(QLatin1String(part.key), Qt::CaseInsensitive) != 0 &&
            field.Name.compare(QLatin1String("SystemID"), Qt::CaseInsensitive) != 0)
            columns << field.Name;
    return columns;
}

// A stored value as text that tells every two values apart (a number with all its digits, Null from "").
QString ValueText(const dao::Value &value)
{
    if (dao::IsNull(value))
        return QStringLiteral("Null");
    switch (value.typeId()) {
    case QMetaType::Float: return QStringLiteral("f") + QString::number(value.toFloat(), 'g', 9);
    case QMetaType::Double: return QStringLiteral("d") + QString::number(value.toDouble(), 'g', 17);
    default: return QStringLiteral("'") + value.toString() + QLatin1Char('\'');
    }
}

QString RowText(dao::Recordset &row, int columns)
{
    QStringList values;
    for (int i = 0; i < columns; ++i)
        values << ValueText(row.Get(i));
    return values.join(QLatin1Char('|'));
}

class SystemContents {
public:
    SystemContents(dao::Database &current, dao::Database &next)
    {
        for (const ContentTable &part : kContentTables)
            columns_.push_back(ColumnsOfBoth(current, next, part));
    }

    // What makes the system `id` of `catalog`: its name and type, its motor's and drive's rows, its curves'
    // points in order. None when it has no row.
    std::optional<QStringList> Of(dao::Database &catalog, std::int32_t id) const
    {
        auto system = catalog.OpenRecordset(
            QStringLiteral("SELECT SystemName, SystemTypeID, MotorID, AmpID FROM Systems WHERE SystemID = ?"),
            dao::RecordsetType::Snapshot, {id});
        if (system->Eof())
            return std::nullopt;
        QStringList content{RowText(*system, 2)};
        for (std::size_t i = 0; i < std::size(kContentTables); ++i) {
            const ContentTable &part = kContentTables[i];
            const QStringList &columns = columns_[i];
            if (columns.isEmpty())
                continue;
            QStringList quoted;
            for (const QString &column : columns)
                quoted << dao::QuoteName(column);
            const bool curve = !*part.systemsColumn;
            const dao::Value key = curve ? dao::Value(id) : system->Get(QString::fromLatin1(part.systemsColumn));
            auto rows = catalog.OpenRecordset(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                    .arg(quoted.join(QLatin1Char(',')), QString::fromLatin1(part.table),
                         curve ? QStringLiteral("SystemID") : QString::fromLatin1(part.key),
                         QString::fromLatin1(part.key)),
                dao::RecordsetType::Snapshot, {key});
            content << QString::fromLatin1(part.table);
            for (; !rows->Eof(); rows->MoveNext())
                content << RowText(*rows, int(columns.size()));
        }
        return content;
    }

private:
    std::vector<QStringList> columns_;
};

} // namespace

std::map<std::int32_t, std::int32_t> UnmarkedOwnRows(dao::Database &current, dao::Database &next,
                                                     const std::vector<std::int32_t> &systems)
{
    std::map<std::int32_t, std::int32_t> own;
    const std::vector<std::int32_t> unmarked = UnmarkedRows(next);
    if (unmarked.empty() || systems.empty())
        return own;
    const SystemContents contents(current, next);
    std::vector<std::pair<std::int32_t, QStringList>> users;
    for (const std::int32_t id : systems)
        if (const std::optional<QStringList> content = contents.Of(current, id))
            users.emplace_back(id, *content);
    for (const std::int32_t row : unmarked) {
        const std::optional<QStringList> content = contents.Of(next, row);
        for (const auto &[id, theirs] : users)
            if (content && *content == theirs) {
                own[row] = id;
                break;
            }
    }
    return own;
}

} // namespace database
