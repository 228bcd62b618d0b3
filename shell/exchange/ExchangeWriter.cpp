#include "shell/exchange/ExchangeWriter.h"

#include "foundation/files/WholeFile.h"
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Types.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "database/maintenance/SelectedProducts.h"
#include "shell/exchange/ExchangeJudging.h"
#include "shell/exchange/ExchangeSections.h"
#include "shell/exchange/ExchangeValues.h"
#include "shell/exchange/ExportRefusal.h"

#include <QHash>

#include <map>
#include <memory>
#include <vector>

namespace shell {
namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// A text column: every text the writer writes reads back.
bool IsTextColumn(const dao::FieldDef &field)
{
    return field.Type == dao::FieldType::Text || field.Type == dao::FieldType::Memo;
}

// A mechanism's part state ("strPinionState"), which the import reads to judge the part marked valid.
bool StateColumn(const dao::TableDef &table, const dao::FieldDef &field)
{
    return table.Name == QLatin1String("LeadScrews") && field.Name.startsWith(QLatin1String("str")) &&
           field.Name.endsWith(QLatin1String("State"));
}

class Writer {
public:
    explicit Writer(dao::Database &db) : db_(db) { Line(OpeningLine()); }

    // Writes one section per row of `table` where `column` = `value`; the number of rows. Each row is judged
    // as the import judges its section (ExchangeJudging): a figure the import would refuse raises ExportRefused.
    int Rows(const QString &table, const QString &column, const dao::Value &value, const QString &order = QString())
    {
        const TableLines &lines = Lines(table);
        const dao::TableDef &def = lines.def;
        dao::PreparedStatement &select = Select(def, column, order);
        select.Run({value});
        int rows = 0;
        for (; select.Next(); ++rows) {
            text_ += lines.section;
            const int sectionLine = ++line_;
            SectionValues read; // the values the checks of valid marks read, as the import reads them
            std::map<int, QString> fieldOfLine;
            for (int i = 0; i < static_cast<int>(def.Fields.size()); ++i) {
                const dao::FieldDef &field = def.Fields[i];
                text_ += lines.fieldStarts[i];
                const qsizetype valueStart = text_.size();
                ValueWrite(field, select.Get(i), text_);
                text_ += LineEnd;
                ++line_;
                if (!lines.readBack[i])
                    continue;
                const QString written = WrittenValue(valueStart);
                dao::Value readBack;
                if (!ValueRead(field, written, readBack)) { // a number that is none (an infinity), or too large
                    RefusedExportFigure refused = Refused(def.Name, field.Name, written, lines.rules[i]);
                    refused.unreadable = true;
                    throw ExportRefused(refused);
                }
                if (FigureVerdict(lines.rules[i], readBack) != format::reading::Verdict::Number)
                    throw ExportRefused(Refused(def.Name, field.Name, written, lines.rules[i]));
                if (lines.markReads[i]) {
                    read.insert(field.Name, {readBack, line_});
                    fieldOfLine[line_] = field.Name;
                }
            }
            if (const std::optional<MarkRefusal> refusal = MarkedValidRefusal(def.Name, read, def, states_,
                                                                              sectionLine)) {
                const QString field = fieldOfLine.count(refusal->line) ? fieldOfLine[refusal->line] : QString();
                const dao::FieldDef *column = def.Field(field);
                RefusedExportFigure refused = Refused(def.Name, field, read.value(field).value.toString(),
                                                      column ? FigureRuleOf(def, *column) : std::nullopt);
                refused.markedValid = true;
                throw ExportRefused(refused);
            }
            RowSeen(def.Name, read);
        }
        counts_.rows += rows;
        return rows;
    }

    // The project and mechanism the next rows belong to, by name, for a refusal to name them.
    void ProjectStart(const QString &name)
    {
        project_ = name;
        MechanismStart(QString());
    }
    void MechanismStart(const QString &name)
    {
        mechanism_ = name;
        states_.clear();
        customProfile_.reset();
    }

    // Judges what waits for all of the mechanism's rows: a custom profile marked valid, by all its points.
    void MechanismEnd()
    {
        if (!customProfile_)
            return;
        if (CustomProfileRefusal(customProfile_->markLine, customProfile_->points)) {
            RefusedExportFigure refused = Refused(QStringLiteral("ProfilePoints"), QString(), QString(), {});
            refused.customProfile = true;
            throw ExportRefused(refused);
        }
        customProfile_.reset();
    }

    // The line that says what the system the mechanism selects is: a section of the file that counts as a row.
    void SelectionLine(const database::SelectedProduct &product)
    {
        Line(SelectedSystemLine(product));
        ++counts_.rows;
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
        std::vector<std::optional<FigureRule>> rules; // by field: how the import judges its figures
        std::vector<bool> markReads;                  // by field: read by the checks of valid marks
        std::vector<bool> readBack;                   // by field: read back as the import reads it (not texts)
    };

    // A custom profile marked valid: its points are judged once all of them are written.
    struct CustomProfile {
        int markLine = 0;
        std::vector<CustomProfilePoint> points;
    };

    void Line(const QString &line)
    {
        text_ += line.toUtf8() + LineEnd;
        ++line_;
    }

    // The value just written from `start` up to its line end.
    QString WrittenValue(qsizetype start) const
    {
        return QString::fromUtf8(QByteArrayView(text_).sliced(start, text_.size() - start - LineEnd.size()));
    }

    RefusedExportFigure Refused(const QString &table, const QString &field, const QString &written,
                                const std::optional<FigureRule> &rule) const
    {
        return {project_.trimmed(), mechanism_.trimmed(), table, field, written, rule};
    }

    // What later rows of the mechanism are judged by: its part states, its custom profile marked valid.
    void RowSeen(const QString &table, const SectionValues &read)
    {
        if (table == QLatin1String("LeadScrews")) {
            for (auto it = read.constBegin(); it != read.constEnd(); ++it)
                states_.insert(it.key(), it->value.toString().trimmed());
        } else if (table == QLatin1String("Profiles")) {
            if (const std::optional<int> mark = ValidCustomProfileMark(read))
                customProfile_ = CustomProfile{*mark, {}};
        } else if (table == QLatin1String("ProfilePoints") && customProfile_) {
            customProfile_->points.push_back(CustomProfilePointOf(read, line_));
        }
    }

    const TableLines &Lines(const QString &table)
    {
        auto it = tables_.find(table);
        if (it != tables_.end())
            return it->second;
        TableLines lines{db_.TableDefinition(table), SectionLine(table).toUtf8() + LineEnd, {}, {}, {}, {}};
        for (const dao::FieldDef &field : lines.def.Fields) {
            lines.fieldStarts.push_back(field.Name.toUtf8() + '=');
            lines.rules.push_back(FigureRuleOf(lines.def, field));
            lines.markReads.push_back(MarkReads(lines.def.Name, field.Name) || StateColumn(lines.def, field));
            lines.readBack.push_back(lines.rules.back() || lines.markReads.back() || !IsTextColumn(field));
        }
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
    int line_ = 0; // the lines written
    FileCounts counts_;
    QString project_;
    QString mechanism_;
    QHash<QString, QString> states_; // the mechanism's part states by column ("strPinionState" = "V")
    std::optional<CustomProfile> customProfile_;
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
    // The user's own systems the file names are marked with their identities as they are named.
    dao::Transaction marking(*Databases().dbSystems);
    Writer writer(db);
    ExportCount counted;
    for (std::int32_t projectId : projectIds) {
        auto project = db.OpenRecordset(QStringLiteral("SELECT PROJECTNAME FROM Projects WHERE ProjectID = ?"),
                                        dao::RecordsetType::Snapshot, {projectId});
        if (project->Eof())
            continue;
        writer.ProjectStart(project->Get(0).toString());
        if (writer.Rows(QStringLiteral("Projects"), QStringLiteral("ProjectID"), projectId) == 0)
            continue;
        ++counted.projects;
        auto mechanisms = db.OpenRecordset(
            QStringLiteral("SELECT * FROM LeadScrews WHERE ProjectID = ? ORDER BY MechID"),
            dao::RecordsetType::Snapshot, {projectId});
        for (; !mechanisms->Eof(); mechanisms->MoveNext()) {
            const dao::Value mechId = mechanisms->Get(QStringLiteral("MechID"));
            writer.MechanismStart(mechanisms->Get(QStringLiteral("MechName")).toString());
            writer.Rows(QStringLiteral("LeadScrews"), QStringLiteral("MechID"), mechId);
            ++counted.mechanisms;
            // A number means its system only in this folder's catalog: the file says what the system is.
            const dao::Value selected = mechanisms->Get(QStringLiteral("SelectedSystem"));
            if (!dao::IsNull(selected) && dao::ToLong(selected) != -1) {
                const dao::Value stepper = mechanisms->Get(QStringLiteral("SavedSystemIsStepper"));
                writer.SelectionLine(database::SelectedProductMarked(*Databases().dbSystems, dao::ToLong(selected),
                                                                     !dao::IsNull(stepper) && dao::ToBool(stepper)));
            }
            for (const database::PartLink &link : database::PartLinks()) {
                const dao::Value partId = mechanisms->Get(link.idColumn);
                if (!dao::IsNull(partId))
                    writer.Rows(link.table, link.keyColumn, partId);
            }
            writer.Rows(QStringLiteral("Profiles"), QStringLiteral("MechID"), mechId);
            writer.Rows(QStringLiteral("ProfilePoints"), QStringLiteral("ProfileID"), mechId,
                        QStringLiteral("sngTime, rowid"));
            writer.MechanismEnd();
        }
    }
    reading.Commit();
    marking.Commit();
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
