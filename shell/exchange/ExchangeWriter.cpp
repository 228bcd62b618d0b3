#include "shell/exchange/ExchangeWriter.h"

#include "foundation/files/WholeFile.h"
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Types.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "shell/exchange/ExchangeSections.h"
#include "shell/exchange/ExchangeValues.h"

#include <map>
#include <memory>
#include <vector>

namespace shell {
namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

class Writer {
public:
    explicit Writer(dao::Database &db) : db_(db) { Line(OpeningLine()); }

    // Writes one section per row of `table` where `column` = `value`; the number of rows.
    int Rows(const QString &table, const QString &column, const dao::Value &value, const QString &order = QString())
    {
        const TableLines &lines = Lines(table);
        const dao::TableDef &def = lines.def;
        dao::PreparedStatement &select = Select(def, column, order);
        select.Run({value});
        int rows = 0;
        for (; select.Next(); ++rows) {
            text_ += lines.section;
            for (int i = 0; i < static_cast<int>(def.Fields.size()); ++i) {
                text_ += lines.fieldStarts[i];
                ValueWrite(def.Fields[i], select.Get(i), text_);
                text_ += LineEnd;
            }
        }
        counts_.rows += rows;
        return rows;
    }

    // The closing line that counts what the file holds; the file's text.
    QByteArray Close(int projects, int mechanisms)
    {
        counts_.projects = projects;
        counts_.mechanisms = mechanisms;
        Line(ClosingLine(counts_));
        return std::move(text_);
    }

private:
    // A table's definition with the text of its section line and of each field line's start ("Name="), made
    // once per export.
    struct TableLines {
        dao::TableDef def;
        QByteArray section;
        std::vector<QByteArray> fieldStarts;
    };

    void Line(const QString &line) { text_ += line.toUtf8() + LineEnd; }

    const TableLines &Lines(const QString &table)
    {
        auto it = tables_.find(table);
        if (it != tables_.end())
            return it->second;
        TableLines lines{db_.TableDefinition(table), SectionLine(table).toUtf8() + LineEnd, {}};
        for (const dao::FieldDef &field : lines.def.Fields)
            lines.fieldStarts.push_back(field.Name.toUtf8() + '=');
        return tables_.emplace(table, std::move(lines)).first->second;
    }

    // The rows of a table by one column, every field in the definition's order: prepared once per export
    // and run again for each mechanism.
    dao::PreparedStatement &Select(const dao::TableDef &def, const QString &column, const QString &order)
    {
        const QString key = def.Name + QLatin1Char('\n') + column + QLatin1Char('\n') + order;
        auto it = selects_.find(key);
        if (it != selects_.end())
            return *it->second;
        QStringList fields;
        for (const dao::FieldDef &field : def.Fields)
            fields << dao::QuoteName(field.Name);
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                                .arg(fields.join(QStringLiteral(", ")), dao::QuoteName(def.Name),
                                     dao::QuoteName(column), order.isEmpty() ? QStringLiteral("rowid") : order);
        return *selects_.emplace(key, std::make_unique<dao::PreparedStatement>(db_, sql)).first->second;
    }

    dao::Database &db_;
    QByteArray text_;
    FileCounts counts_;
    std::map<QString, TableLines> tables_;
    std::map<QString, std::unique_ptr<dao::PreparedStatement>> selects_;
};

} // namespace

std::vector<std::int32_t> AllProjectIds()
{
    auto rs = Databases().dbMech->OpenRecordset(QStringLiteral("SELECT ProjectID FROM Projects ORDER BY ProjectID"),
                                                dao::RecordsetType::Snapshot);
    std::vector<std::int32_t> ids;
    for (; !rs->Eof(); rs->MoveNext())
        ids.push_back(dao::ToLong(rs->Get(0)));
    return ids;
}

QByteArray ExchangeText(const std::vector<std::int32_t> &projectIds, ExportCount *count)
{
    dao::Database &db = *Databases().dbMech;
    dao::Transaction reading(db); // one consistent view, and fast reads
    Writer writer(db);
    ExportCount counted;
    for (std::int32_t projectId : projectIds) {
        if (writer.Rows(QStringLiteral("Projects"), QStringLiteral("ProjectID"), projectId) == 0)
            continue;
        ++counted.projects;
        auto mechanisms = db.OpenRecordset(
            QStringLiteral("SELECT * FROM LeadScrews WHERE ProjectID = ? ORDER BY MechID"),
            dao::RecordsetType::Snapshot, {projectId});
        for (; !mechanisms->Eof(); mechanisms->MoveNext()) {
            const dao::Value mechId = mechanisms->Get(QStringLiteral("MechID"));
            writer.Rows(QStringLiteral("LeadScrews"), QStringLiteral("MechID"), mechId);
            ++counted.mechanisms;
            for (const database::PartLink &link : database::PartLinks()) {
                const dao::Value partId = mechanisms->Get(link.idColumn);
                if (!dao::IsNull(partId))
                    writer.Rows(link.table, link.keyColumn, partId);
            }
            writer.Rows(QStringLiteral("Profiles"), QStringLiteral("MechID"), mechId);
            writer.Rows(QStringLiteral("ProfilePoints"), QStringLiteral("ProfileID"), mechId,
                        QStringLiteral("sngTime, rowid"));
        }
    }
    reading.Commit();
    if (count)
        *count = counted;
    return writer.Close(counted.projects, counted.mechanisms);
}

ExportCount ExchangeExport(const QString &path, const std::vector<std::int32_t> &projectIds)
{
    ExportCount count;
    files::WriteWholeFile(path, ExchangeText(projectIds, &count), QStringLiteral("ExchangeExport"));
    return count;
}

} // namespace shell
