#include "shell/exchange/ExchangeReader.h"

#include "database/Databases.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Types.h"
#include "shell/exchange/ExchangeSections.h"
#include "shell/exchange/ExchangeValues.h"
#include "shell/projects/MechanismTables.h"

#include <QFile>
#include <QStringDecoder>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace exchange {
namespace {

struct FieldLine {
    QString name;
    QString value;
    int line = 0;
};

struct Section {
    QString table;   // empty: a section we do not know, skipped
    QString name;    // as the file spells it
    int line = 0;
    std::vector<FieldLine> fields;
};

QString Decoded(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("Windows-1252");
    if (windows.isValid())
        return windows.decode(view);
    return QString::fromLatin1(view);
}

// Checks the raw lines: length, characters, a last line cut off.
void RawLinesCheck(const QByteArray &bytes)
{
    int line = 1;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool lastWithoutEnd = end < 0;
        if (lastWithoutEnd)
            end = bytes.size();
        qsizetype length = end - start;
        if (length > 0 && bytes[end - 1] == '\r')
            --length;
        if (length > MaxLineBytes)
            throw ExchangeError(line, QStringLiteral("the line is longer than %1 characters").arg(MaxLineBytes));
        for (qsizetype i = start; i < start + length; ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c < 0x20 && c != '\t')
                throw ExchangeError(line, QStringLiteral("the line holds characters that are not text"));
        }
        if (lastWithoutEnd && length > 0)
            throw ExchangeError(line, QStringLiteral("the file ends in the middle of this line (it may be incomplete)"));
        start = end + 1;
        ++line;
    }
}

std::vector<Section> SectionsRead(const QString &text)
{
    std::vector<Section> sections;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        QString raw = lines[i];
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith(QLatin1String("[~")) && trimmed.endsWith(u']')) {
            const QString name = trimmed.mid(2, trimmed.size() - 3).trimmed();
            sections.push_back({TableOfSection(name), name, line, {}});
            continue;
        }
        const qsizetype equals = raw.indexOf(u'=');
        if (equals <= 0 || raw.left(equals).trimmed().isEmpty())
            throw ExchangeError(line, QStringLiteral("the line is neither a section nor a field"));
        if (sections.empty())
            throw ExchangeError(line, QStringLiteral("a field stands before the first section"));
        sections.back().fields.push_back({raw.left(equals).trimmed(), raw.mid(equals + 1), line});
    }
    return sections;
}

class Importer {
public:
    Importer(dao::Database &db, std::int32_t currentProjectId, ImportSummary &summary)
        : db_(db), targetProject_(currentProjectId), summary_(summary)
    {
    }

    void Apply(const Section &section)
    {
        if (section.table.isEmpty()) {
            summary_.skipped << QStringLiteral("line %1: the section [~%2]").arg(section.line).arg(section.name);
            return;
        }
        const QString &table = section.table;
        if (table == QLatin1String("Projects")) {
            targetProject_ = dao::ToLong(Add(section, {}).key);
            if (summary_.projects == 0)
                summary_.firstProjectId = targetProject_;
            mechanism_.reset();
            ++summary_.projects;
            return;
        }
        if (table == QLatin1String("LeadScrews")) {
            MechanismAdd(section);
            return;
        }
        if (!mechanism_) {
            summary_.skipped << QStringLiteral("line %1: [~%2] belongs to no mechanism").arg(section.line).arg(table);
            return;
        }
        if (table == QLatin1String("Profiles")) {
            Add(section, {{QStringLiteral("MechID"), mechanism_->id}});
            return;
        }
        if (table == QLatin1String("ProfilePoints")) {
            Add(section, {{QStringLiteral("ProfileID"), mechanism_->id}});
            return;
        }
        PartAdd(section, *projects::PartLinkOfTable(table));
    }

private:
    struct Added {
        dao::Value key;        // the new counter value (Null when the table has none)
        dao::Value fileKey;    // the counter value the file gave (Null when absent)
        qint64 bookmark = -1;
    };

    struct MechanismAdded {
        std::int32_t id = 0;
        qint64 bookmark = -1;
        std::map<QString, dao::Value> filePartIds;   // id column -> key in the file
    };

    const dao::TableDef &Definition(const QString &table)
    {
        auto it = definitions_.find(table);
        if (it == definitions_.end())
            it = definitions_.emplace(table, db_.TableDefinition(table)).first;
        return it->second;
    }

    dao::Recordset &Table(const QString &table)
    {
        auto &rs = tables_[table];
        if (!rs)
            rs = db_.OpenRecordset(table);
        return *rs;
    }

    // Adds the section's row: every known field but the counter, then `fixed` (columns the import
    // decides), with `cleared` columns left Null.
    Added Add(const Section &section, const QVariantMap &fixed, const QStringList &cleared = {})
    {
        const dao::TableDef &def = Definition(section.table);
        dao::Recordset &rs = Table(section.table);
        Added added;
        rs.AddNew();
        for (const FieldLine &f : section.fields) {
            const dao::FieldDef *field = def.Field(f.name);
            if (!field) {
                const QString what = section.table + QLatin1Char('.') + f.name;
                if (unknownFields_.insert(what).second)
                    summary_.skipped << QStringLiteral("line %1: the field %2 of [~%3]").arg(f.line).arg(f.name, section.table);
                continue;
            }
            dao::Value value;
            if (!ValueRead(*field, f.value, value))
                throw ExchangeError(f.line, QStringLiteral("the value \"%1\" of %2 does not fit its column (%3)")
                                                .arg(f.value.left(40), field->Name, field->DeclaredType()));
            if (field->Attributes & dao::FieldAttribute::AutoIncrement) {
                added.fileKey = value;
                continue;
            }
            if (fixed.contains(field->Name) || cleared.contains(field->Name))
                continue;
            rs.Set(field->Name, value);
        }
        for (auto it = fixed.constBegin(); it != fixed.constEnd(); ++it) {
            if (def.Field(it.key()))
                rs.Set(it.key(), it.value());
        }
        rs.Update();
        added.bookmark = rs.LastModified();
        rs.SetBookmark(added.bookmark);
        for (const dao::FieldDef &field : def.Fields) {
            if (field.Attributes & dao::FieldAttribute::AutoIncrement)
                added.key = rs.Get(field.Name);
        }
        return added;
    }

    void MechanismAdd(const Section &section)
    {
        MechanismAdded mechanism;
        linked_.clear();
        QStringList partColumns;
        for (const projects::PartLink &link : projects::PartLinks())
            partColumns << link.idColumn;
        for (const FieldLine &f : section.fields) {
            for (const QString &column : partColumns) {
                if (f.name.compare(column, Qt::CaseInsensitive) != 0)
                    continue;
                dao::Value value;
                if (!ValueRead(*Definition(section.table).Field(column), f.value, value))
                    throw ExchangeError(f.line, QStringLiteral("the value \"%1\" of %2 is not a whole number")
                                                    .arg(f.value.left(40), column));
                mechanism.filePartIds[column] = value;
            }
        }
        const Added added = Add(section, {{QStringLiteral("ProjectID"), targetProject_}}, partColumns);
        mechanism.id = dao::ToLong(added.key);
        mechanism.bookmark = added.bookmark;
        mechanism_ = std::move(mechanism);
        ++summary_.mechanisms;
    }

    void PartAdd(const Section &section, const projects::PartLink &link)
    {
        const Added added = Add(section, {{QStringLiteral("lngMechID"), mechanism_->id}});
        const auto it = mechanism_->filePartIds.find(link.idColumn);
        if (it == mechanism_->filePartIds.end() || dao::IsNull(it->second) || dao::IsNull(added.fileKey) ||
            dao::ToLong(it->second) != dao::ToLong(added.fileKey) || linked_.count(link.idColumn)) {
            summary_.skipped << QStringLiteral("line %1: [~%2] is not a part of its mechanism")
                                    .arg(section.line)
                                    .arg(section.table);
            return;
        }
        dao::Recordset &mechanisms = Table(QStringLiteral("LeadScrews"));
        mechanisms.SetBookmark(mechanism_->bookmark);
        mechanisms.Edit();
        mechanisms.Set(link.idColumn, added.key);
        mechanisms.Update();
        linked_.insert(link.idColumn);
    }

    dao::Database &db_;
    std::int32_t targetProject_;
    ImportSummary &summary_;
    std::map<QString, dao::TableDef> definitions_;
    std::map<QString, std::unique_ptr<dao::Recordset>> tables_;
    std::optional<MechanismAdded> mechanism_;
    std::set<QString> linked_;
    std::set<QString> unknownFields_;
};

QString Counted(int n, const char *one, const char *many)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromLatin1(n == 1 ? one : many);
}

} // namespace

ExchangeError::ExchangeError(int line, const QString &reason)
    : AppError(ErrorNumbers::InvalidProcedureCall,
               line > 0 ? QStringLiteral("Line %1: %2.").arg(line).arg(reason) : reason + QLatin1Char('.'),
               QStringLiteral("ExchangeImport")),
      line_(line), reason_(reason)
{
}

QString ImportSummary::Text() const
{
    QString text = QStringLiteral("Imported %1 and %2.").arg(Counted(projects, "project", "projects"),
                                                             Counted(mechanisms, "mechanism", "mechanisms"));
    if (!skipped.isEmpty()) {
        constexpr int Listed = 15;
        text += QStringLiteral("\r\n\r\nSkipped:");
        for (int i = 0; i < skipped.size() && i < Listed; ++i)
            text += QStringLiteral("\r\n") + skipped[i];
        if (skipped.size() > Listed)
            text += QStringLiteral("\r\n... and %1 more").arg(skipped.size() - Listed);
    }
    return text;
}

ImportSummary ExchangeImport(const QByteArray &bytes, std::int32_t currentProjectId)
{
    RawLinesCheck(bytes);
    ImportSummary summary;
    const std::vector<Section> sections = SectionsRead(Decoded(bytes));
    dao::Database &db = *Databases().dbMech;
    dao::Transaction tx(db);
    {
        Importer importer(db, currentProjectId, summary);
        for (const Section &section : sections)
            importer.Apply(section);
    }
    tx.Commit();
    return summary;
}

ImportSummary ExchangeImportFile(const QString &path, std::int32_t currentProjectId)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ExchangeError(0, QStringLiteral("the file %1 could not be read: %2").arg(path, file.errorString()));
    return ExchangeImport(file.readAll(), currentProjectId);
}

} // namespace exchange
