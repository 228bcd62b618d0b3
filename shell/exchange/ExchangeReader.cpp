#include "shell/exchange/ExchangeReader.h"

#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "foundation/text/WholeCharacters.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Types.h"
#include "common/texts/ControlCharacters.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/Notice.h"
#include "common/texts/OneLineName.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "database/maintenance/CounterFloors.h"
#include "profile/ProfileUpdate.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/recalc/MechanismRecalculate.h"
#include "shell/exchange/ExchangeJudging.h"
#include "shell/exchange/ExchangeSections.h"
#include "shell/exchange/ExchangeValues.h"
#include "shell/exchange/ImportedSelections.h"
#include "shell/main/MechanismKinds.h"
#include "shell/projects/ProjectStore.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace shell {
namespace {

// The summary's texts and the reasons a file is refused, in the language the program shows.
QString SummaryText(std::int32_t number) { return texts::LoadLanguageString(number); }

// A field line's name and value, pointing into the file's decoded text.
struct FieldLine {
    QStringView name;
    QStringView value;
    int line = 0;
};

// A section: its heading, and where its field lines stand in the file's bytes. Its fields are read when it
// is imported.
struct Section {
    QString table; // empty: a section we do not know, skipped
    QString name;  // as the file spells it
    int line = 0;
    bool hasFields = false;
    qsizetype bodyBegin = 0; // the bytes after the heading's line, up to the end of its last field line
    qsizetype bodyEnd = 0;
    std::vector<FieldLine> fields; // while the section is imported
};

// Whether a last line without a line end is whole: blank, or the closing line, whose counts then tell
// whether anything is missing. Many editors write the last line without an end; any other line may have
// been cut off anywhere.
bool LastLineWhole(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return true;
    if (!trimmed.startsWith("[~") || !trimmed.endsWith(']'))
        return false;
    FileCounts counts;
    bool readable = false;
    return IsClosing(QString::fromLatin1(trimmed.sliced(2, trimmed.size() - 3)), &counts, &readable) && readable;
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
            throw ExchangeError(line, SummaryText(3651).arg(MaxLineBytes));
        for (qsizetype i = start; i < start + length; ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c < 0x20 && c != '\t')
                throw ExchangeError(line, SummaryText(3652));
        }
        if (lastWithoutEnd && !LastLineWhole(bytes.sliced(start, length)))
            throw ExchangeError(line, SummaryText(3653));
        start = end + 1;
        ++line;
    }
}

// The file's text, decoded a run of whole lines at a time into a buffer used again for the next run: the
// text of a large file is never held whole. UTF-8, or Windows-1252 when the file is not UTF-8.
class FileText {
public:
    explicit FileText(const QByteArray &bytes) : bytes_(bytes)
    {
        if (bytes_.startsWith("\xEF\xBB\xBF"))
            bytes_ = bytes_.sliced(3);
        windows1252_ = !IsUtf8(bytes_);
    }

    QByteArrayView Bytes() const { return bytes_; }
    bool Windows1252() const { return windows1252_; }

    // The text of the bytes from `begin` to `end`, whole lines; valid until the next call.
    QStringView Decoded(qsizetype begin, qsizetype end)
    {
        const QByteArrayView part = bytes_.sliced(begin, end - begin);
        if (windows1252_) {
            QStringDecoder windows("Windows-1252");
            buffer_ = windows.isValid() ? windows.decode(part) : QString::fromLatin1(part);
            return buffer_;
        }
        // A byte order mark is taken for one only at the start of the text, as a decoder of the whole does.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            begin == 0 ? QStringConverter::Flag::Default : QStringConverter::Flag::ConvertInitialBom);
        buffer_.resize(utf8.requiredSpace(part.size()));
        const QChar *written = utf8.appendToBuffer(buffer_.data(), part);
        buffer_.truncate(written - buffer_.constData());
        return buffer_;
    }

private:
    // Whether the whole text decodes as UTF-8, decoded a block at a time.
    static bool IsUtf8(QByteArrayView bytes)
    {
        constexpr qsizetype Block = 64 * 1024;
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString decoded;
        for (qsizetype at = 0; at < bytes.size() && !utf8.hasError(); at += Block) {
            const QByteArrayView part = bytes.sliced(at, std::min(Block, bytes.size() - at));
            decoded.resize(utf8.requiredSpace(part.size()));
            utf8.appendToBuffer(decoded.data(), part);
        }
        return !utf8.hasError();
    }

    QByteArrayView bytes_;
    bool windows1252_ = false;
    QString buffer_;
};

// The sections of the file, their fields checked but not kept.
std::vector<Section> SectionsRead(FileText &text)
{
    constexpr qsizetype Block = 64 * 1024; // decoded at a time, ending at a line end
    std::vector<Section> sections;
    QHash<QString, QString> tableOf; // section name -> table: every mechanism repeats the same names
    const QByteArrayView bytes = text.Bytes();
    int line = 0;
    for (qsizetype blockBegin = 0; blockBegin < bytes.size();) {
        const qsizetype cut = blockBegin + Block < bytes.size() ? bytes.indexOf('\n', blockBegin + Block) : -1;
        const qsizetype blockEnd = cut < 0 ? bytes.size() : cut + 1;
        const QStringView block = text.Decoded(blockBegin, blockEnd);
        // Each line end of the text is a line end byte of the file: the two are walked side by side.
        qsizetype byteAt = blockBegin;
        for (qsizetype at = 0; at < block.size();) {
            qsizetype end = block.indexOf(u'\n', at);
            if (end < 0)
                end = block.size();
            qsizetype byteEnd = bytes.indexOf('\n', byteAt);
            byteEnd = byteEnd < 0 || byteEnd >= blockEnd ? blockEnd : byteEnd + 1;
            QStringView raw = block.sliced(at, end - at);
            at = end + 1;
            byteAt = byteEnd;
            ++line;
            if (raw.endsWith(u'\r'))
                raw.chop(1);
            const QStringView trimmed = raw.trimmed();
            if (trimmed.isEmpty())
                continue;
            if (trimmed.startsWith(u"[~") && trimmed.endsWith(u']')) {
                const QString name = trimmed.sliced(2, trimmed.size() - 3).trimmed().toString();
                auto table = tableOf.constFind(name);
                if (table == tableOf.constEnd())
                    table = tableOf.insert(name, TableOfSection(name));
                sections.push_back({*table, name, line, false, byteEnd, byteEnd, {}});
                continue;
            }
            const qsizetype equals = raw.indexOf(u'=');
            if (equals <= 0 || raw.first(equals).trimmed().isEmpty())
                throw ExchangeError(line, SummaryText(3654));
            if (sections.empty())
                throw ExchangeError(line, SummaryText(3655));
            sections.back().hasFields = true;
            sections.back().bodyEnd = byteEnd;
        }
        blockBegin = blockEnd;
    }
    return sections;
}

// The section's field lines, pointing into `text` until its next use. SectionsRead checked them.
void FieldsRead(FileText &text, const Section &section, std::vector<FieldLine> &fields)
{
    fields.clear();
    if (!section.hasFields)
        return;
    const QStringView body = text.Decoded(section.bodyBegin, section.bodyEnd);
    int line = section.line;
    for (qsizetype at = 0; at < body.size();) {
        qsizetype end = body.indexOf(u'\n', at);
        if (end < 0)
            end = body.size();
        QStringView raw = body.sliced(at, end - at);
        at = end + 1;
        ++line;
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        if (raw.trimmed().isEmpty())
            continue;
        const qsizetype equals = raw.indexOf(u'=');
        fields.push_back({raw.first(equals).trimmed(), raw.sliced(equals + 1), line});
    }
}

// A mechanism as the import stored it, for what follows its rows: its calculation and its profile's re-solve.
struct ImportedMechanism {
    std::int32_t id = 0;
    QString name;
    bool notCalculated = false;                       // the file marks it so: its window saved it without results
    std::optional<database::SelectedProduct> product; // what the file says its selected system is
};

class Importer {
public:
    Importer(dao::Database &db, std::int32_t currentProjectId, ImportSummary &summary,
             std::vector<ImportedMechanism> &imported)
        : db_(db), targetProject_(currentProjectId), summary_(summary), imported_(imported)
    {}

    void Apply(const Section &section)
    {
        if (section.table.isEmpty()) {
            SelectionLineRead(section);
            return;
        }
        const QString &table = section.table;
        if (table == QLatin1String("Projects")) {
            MechanismEnd();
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
            summary_.skipped << SummaryText(3510).arg(section.line).arg(table);
            return;
        }
        if (table == QLatin1String("Profiles")) {
            if (mechanism_->profileAdded) {
                Repeated(section);
                return;
            }
            const Added added = Add(section, {{QStringLiteral("MechID"), mechanism_->id}});
            if (const std::optional<int> markLine = ValidCustomProfileMark(added.values))
                mechanism_->customProfile = ValidCustomProfile{*markLine, {}};
            mechanism_->profileAdded = true;
            return;
        }
        if (table == QLatin1String("ProfilePoints")) {
            const Added added = Add(section, {{QStringLiteral("ProfileID"), mechanism_->id}});
            if (mechanism_->customProfile)
                mechanism_->customProfile->points.push_back(CustomProfilePointOf(added.values, section.line));
            return;
        }
        PartAdd(section, *database::PartLinkOfTable(table));
    }

    // Judges and writes what waits for the end of its mechanism.
    void Finish() { MechanismEnd(); }

private:
    struct Added {
        dao::Value key; // the new counter value (Null when the table has none)
        qint64 bookmark = -1;
        SectionValues values; // the values the checks of valid marks read (MarkReads)
    };

    // A custom profile marked valid: its points are judged once all of them are read.
    struct ValidCustomProfile {
        int markLine = 0;
        std::vector<CustomProfilePoint> points;
    };

    struct MechanismAdded {
        std::int32_t id = 0;
        qint64 bookmark = -1;
        std::map<QString, dao::Value> filePartIds;         // id column -> key in the file
        QHash<QString, QString> states;                    // part state column -> its letter ("V")
        std::set<QString> linked;                          // id columns already pointed at an added row
        std::vector<std::pair<QString, dao::Value>> links; // id column -> added row's key, not yet written
        bool profileAdded = false;
        std::optional<ValidCustomProfile> customProfile;
    };

    // A column as the file names it, looked up once per table and name: every row of a table names the same.
    struct Column {
        const dao::FieldDef *field = nullptr; // null: the table has no such column
        std::optional<FigureRule> rule;
        bool name = false;     // a project's or mechanism's name: one line
        bool markRead = false; // read by the check of a valid mark
    };

    struct TableColumns {
        dao::TableDef def;
        QString counter;    // the counter column; empty when the table has none
        QString nameColumn; // the project's or mechanism's name column; empty in the other tables
        QHash<QString, Column> named;
        // The names of the last section's fields in their order, with their columns: the next section of the
        // table names the same in the same order, found without a lookup.
        std::vector<std::pair<QString, Column>> inOrder;

        const Column &Of(QStringView name, std::size_t position)
        {
            if (position < inOrder.size() && inOrder[position].first == name)
                return inOrder[position].second;
            const QString key = name.toString();
            auto it = named.constFind(key);
            if (it == named.constEnd()) {
                Column column;
                column.field = def.Field(key);
                if (column.field) {
                    column.rule = FigureRuleOf(def, *column.field);
                    column.markRead = MarkReads(def.Name, column.field->Name);
                    column.name = column.field->Name == nameColumn;
                }
                it = named.insert(key, column);
            }
            if (position >= inOrder.size())
                inOrder.resize(position + 1);
            inOrder[position] = {key, *it};
            return inOrder[position].second;
        }
    };

    TableColumns &Columns(const QString &table)
    {
        auto it = columns_.find(table);
        if (it == columns_.end()) {
            TableColumns columns{db_.TableDefinition(table), {}, {}, {}, {}};
            for (const dao::FieldDef &field : columns.def.Fields)
                if (field.Attributes & dao::FieldAttribute::AutoIncrement)
                    columns.counter = field.Name;
            if (table == QLatin1String("Projects"))
                columns.nameColumn = QStringLiteral("PROJECTNAME");
            else if (table == QLatin1String("LeadScrews"))
                columns.nameColumn = QStringLiteral("MechName");
            it = columns_.emplace(table, std::move(columns)).first;
        }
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
    // decides), with `cleared` columns left Null. `states` are the part states of the row's mechanism.
    Added Add(const Section &section, const QVariantMap &fixed, const QStringList &cleared = {},
              const QHash<QString, QString> &states = {})
    {
        TableColumns &columns = Columns(section.table);
        const dao::TableDef &def = columns.def;
        dao::Recordset &rs = Table(section.table);
        Added added;
        SectionValues &values = added.values; // only the columns the checks read
        rs.AddNew();
        bool named = false;
        for (std::size_t i = 0; i < section.fields.size(); ++i) {
            const FieldLine &f = section.fields[i];
            const Column &column = columns.Of(f.name, i);
            const dao::FieldDef *field = column.field;
            if (!field) {
                const QString what = section.table + QLatin1Char('.') + f.name.toString();
                if (unknownFields_.insert(what).second)
                    summary_.skipped << SummaryText(3511).arg(f.line).arg(f.name.toString(), section.table);
                continue;
            }
            dao::Value value;
            if (!ValueRead(*field, f.value, value))
                throw ExchangeError(f.line,
                                    SummaryText(3656).arg(texts::Isolated(text::CutToWidth(f.value.toString(), 40)),
                                                          field->Name, field->DeclaredType()));
            if (field->Attributes & dao::FieldAttribute::AutoIncrement)
                continue; // keys are numbered anew
            // The windows would refuse it: a figure no box takes is no figure to calculate with.
            if (const QString refusal = FigureRefusal(column.rule, value); !refusal.isEmpty())
                throw ExchangeError(f.line,
                                    SummaryText(3657).arg(texts::Isolated(text::CutToWidth(f.value.toString(), 40)),
                                                          field->Name, refusal));
            if (column.name) {
                value = NameKept(f.value.toString(), dao::IsNull(value) ? QString() : value.toString(), f.line,
                                 section);
                named = true;
            }
            if (column.markRead)
                values.insert(field->Name, {value, f.line});
            if (fixed.contains(field->Name) || cleared.contains(field->Name))
                continue;
            rs.Set(field->Name, value);
        }
        if (const std::optional<MarkRefusal> refusal = MarkedValidRefusal(section.table, values, def, states,
                                                                          section.line)) {
            rs.CancelUpdate();
            throw ExchangeError(refusal->line, refusal->reason);
        }
        if (!named && !columns.nameColumn.isEmpty())
            rs.Set(columns.nameColumn, NameKept(QString(), QString(), section.line, section));
        for (auto it = fixed.constBegin(); it != fixed.constEnd(); ++it) {
            if (def.Field(it.key()))
                rs.Set(it.key(), it.value());
        }
        rs.Update();
        added.bookmark = rs.LastModified();
        if (!columns.counter.isEmpty()) {
            rs.SetBookmark(added.bookmark);
            added.key = rs.Get(columns.counter);
        }
        return added;
    }

    // A project's or mechanism's name as the file gives it (`written` on its line, read as `given`), stored as
    // every name the program stores is (texts::StoredName). A name so changed is listed in the summary with each
    // change made, and a row the file gives no name (none, an empty one, blanks only) is named after its line:
    // no project or mechanism is stored without a name. Two projects or mechanisms may bear one name: the file's
    // names are never changed to tell them apart.
    QString NameKept(const QString &written, const QString &given, int line, const Section &section)
    {
        QString name = texts::StoredName(given);
        // A delete or C1 control of the file is read as a blank (ValueRead): a change as well.
        const bool controlsBlanked = texts::HoldsControls(written);
        if (!name.isEmpty() && name == given && !controlsBlanked)
            return name;
        QStringList changes;
        if (name.isEmpty()) {
            name = SummaryText(section.table == QLatin1String("Projects") ? 3520 : 3521).arg(section.line);
            changes << SummaryText(3519);
        } else {
            const QString oneLine = texts::OneLineName(given);
            if (!texts::IsOneLine(given) || controlsBlanked)
                changes << SummaryText(3516);
            if (given.front().isSpace() || given.back().isSpace())
                changes << SummaryText(3517);
            if (text::CharacterCount(oneLine) > NameLength)
                changes << SummaryText(3518).arg(NameLength);
        }
        summary_.renamed << SummaryText(3826).arg(line).arg(texts::Isolated(texts::ControlsBlanked(written)),
                                                            texts::Isolated(name), changes.join(QStringLiteral(", ")));
        return name;
    }

    // The counter value the file gives the section's row; Null when it gives none.
    dao::Value FileKey(const Section &section)
    {
        TableColumns &columns = Columns(section.table);
        for (std::size_t i = 0; i < section.fields.size(); ++i) {
            const FieldLine &f = section.fields[i];
            const dao::FieldDef *field = columns.Of(f.name, i).field;
            if (!field || !(field->Attributes & dao::FieldAttribute::AutoIncrement))
                continue;
            dao::Value value;
            if (!ValueRead(*field, f.value, value))
                throw ExchangeError(
                    f.line,
                    SummaryText(3658).arg(texts::Isolated(text::CutToWidth(f.value.toString(), 40)), field->Name));
            return value;
        }
        return {};
    }

    // A section we do not know is skipped, but for the line that says what the system the mechanism before it
    // selects is; one that cannot be read is skipped too, and the selection is judged as an earlier file's.
    void SelectionLineRead(const Section &section)
    {
        database::SelectedProduct product;
        bool readable = false;
        if (section.hasFields || !IsSelectedSystemLine(section.name, &product, &readable) || !readable) {
            summary_.skipped << SummaryText(3509).arg(section.line).arg(section.name);
        } else if (!mechanism_) {
            summary_.skipped << SummaryText(3510).arg(section.line).arg(texts::Isolated(section.name));
        } else if (imported_.back().product) {
            summary_.skipped << SummaryText(3512).arg(section.line).arg(texts::Isolated(section.name));
        } else {
            imported_.back().product = product;
        }
    }

    void Repeated(const Section &section)
    {
        summary_.skipped << SummaryText(3512).arg(section.line).arg(section.table);
    }

    void MechanismAdd(const Section &section)
    {
        MechanismEnd();
        MechanismAdded mechanism;
        QStringList partColumns;
        for (const database::PartLink &link : database::PartLinks())
            partColumns << link.idColumn;
        QVariantMap fixed{{QStringLiteral("ProjectID"), targetProject_}};
        for (const FieldLine &f : section.fields) {
            // The part states ("strPinionState"): a part marked valid must hold what makes it so.
            if (f.name.startsWith(u"str", Qt::CaseInsensitive) && f.name.endsWith(u"State", Qt::CaseInsensitive)) {
                if (const dao::FieldDef *column = Columns(section.table).def.Field(f.name.toString()))
                    mechanism.states.insert(column->Name, f.value.trimmed().toString());
            }
            // A mechanism of a kind the program does not know could be neither opened nor sized.
            // Stored as judged, without the blanks a file may pad it with: the windows know the kind only so.
            if (f.name.compare(QLatin1String("MechType"), Qt::CaseInsensitive) == 0) {
                const QString kind = f.value.trimmed().toString();
                if (MechanismWindowOf(kind).isEmpty())
                    throw ExchangeError(
                        f.line, SummaryText(3659).arg(texts::Isolated(text::CutToWidth(f.value.toString(), 40))));
                fixed.insert(QStringLiteral("MechType"), kind);
            }
            for (const QString &column : partColumns) {
                if (f.name.compare(column, Qt::CaseInsensitive) != 0)
                    continue;
                dao::Value value;
                if (!ValueRead(*Columns(section.table).def.Field(column), f.value, value))
                    throw ExchangeError(f.line, SummaryText(3658).arg(
                                                    texts::Isolated(text::CutToWidth(f.value.toString(), 40)), column));
                mechanism.filePartIds[column] = value;
            }
        }
        const Added added = Add(section, fixed, partColumns);
        mechanism.id = dao::ToLong(added.key);
        mechanism.bookmark = added.bookmark;
        summary_.mechanismIds.push_back(mechanism.id);
        // Read from the row just added, where its counter was read: the whole row is at hand.
        const dao::Recordset &row = Table(section.table);
        const dao::Value calculated = row.Get(QStringLiteral("logResultsCalculated"));
        imported_.push_back({mechanism.id, row.Get(QStringLiteral("MechName")).toString(),
                             !dao::IsNull(calculated) && !dao::ToBool(calculated), std::nullopt});
        mechanism_ = std::move(mechanism);
        ++summary_.mechanisms;
    }

    // A part row is added only when its mechanism names it: a row no mechanism points at would be lost.
    void PartAdd(const Section &section, const database::PartLink &link)
    {
        if (mechanism_->linked.count(link.idColumn)) {
            Repeated(section);
            return;
        }
        const dao::Value fileKey = FileKey(section);
        const auto it = mechanism_->filePartIds.find(link.idColumn);
        if (it == mechanism_->filePartIds.end() || dao::IsNull(it->second) || dao::IsNull(fileKey) ||
            dao::ToLong(it->second) != dao::ToLong(fileKey)) {
            summary_.skipped << SummaryText(3513).arg(section.line).arg(section.table);
            return;
        }
        const Added added = Add(section, {{QStringLiteral("lngMechID"), mechanism_->id}}, {}, mechanism_->states);
        mechanism_->links.emplace_back(link.idColumn, added.key);
        mechanism_->linked.insert(link.idColumn);
    }

    // What waits for all of the mechanism's sections: its valid custom profile judged by all its points, and
    // its links to its part rows.
    void MechanismEnd()
    {
        if (mechanism_ && mechanism_->customProfile) {
            const ValidCustomProfile &profile = *mechanism_->customProfile;
            if (const std::optional<MarkRefusal> refusal = CustomProfileRefusal(profile.markLine, profile.points))
                throw ExchangeError(refusal->line, refusal->reason);
            mechanism_->customProfile.reset();
        }
        LinksWrite();
    }

    // Points the current mechanism at the part rows added for it, in one change of its row.
    void LinksWrite()
    {
        if (!mechanism_ || mechanism_->links.empty())
            return;
        dao::Recordset &mechanisms = Table(QStringLiteral("LeadScrews"));
        mechanisms.SetBookmark(mechanism_->bookmark);
        mechanisms.Edit();
        for (const auto &[column, key] : mechanism_->links)
            mechanisms.Set(column, key);
        mechanisms.Update();
        mechanism_->links.clear();
    }

    dao::Database &db_;
    std::int32_t targetProject_;
    ImportSummary &summary_;
    std::vector<ImportedMechanism> &imported_;
    std::map<QString, TableColumns> columns_;
    std::map<QString, std::unique_ptr<dao::Recordset>> tables_;
    std::optional<MechanismAdded> mechanism_;
    std::set<QString> unknownFields_;
};

QString Described(const FileCounts &c)
{
    return SummaryText(3666).arg(texts::CountedText(c.projects, 3501, 3502),
                                 texts::CountedText(c.mechanisms, 3503, 3504), texts::CountedText(c.rows, 3667, 3668));
}

FileCounts Held(const std::vector<Section> &sections)
{
    FileCounts held;
    for (const Section &section : sections) {
        ++held.rows;
        if (section.table == QLatin1String("Projects"))
            ++held.projects;
        else if (section.table == QLatin1String("LeadScrews"))
            ++held.mechanisms;
    }
    return held;
}

// Takes the opening and closing lines out of `sections` and refuses a file that does not hold what its
// closing line counts, or whose opening line promises a closing line that is not there: such a file was
// cut off at a line end. A file without either line (written before files had them) is read as it is.
void CompletenessCheck(std::vector<Section> &sections, ImportSummary &summary)
{
    const bool opened = !sections.empty() && IsOpening(sections.front().name) && !sections.front().hasFields;
    if (opened)
        sections.erase(sections.begin());
    std::optional<FileCounts> counted;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        FileCounts counts;
        bool readable = false;
        if (!sections[i].table.isEmpty() || !IsClosing(sections[i].name, &counts, &readable))
            continue;
        if (!readable)
            throw ExchangeError(sections[i].line, SummaryText(3660));
        if (i + 1 != sections.size() || sections[i].hasFields)
            throw ExchangeError(sections[i].line, SummaryText(3661));
        counted = counts;
        sections.pop_back();
    }
    const FileCounts held = Held(sections);
    if (counted) {
        if (held == *counted)
            return;
        const FileCounts missing{std::max(0, counted->projects - held.projects),
                                 std::max(0, counted->mechanisms - held.mechanisms),
                                 std::max(0, counted->rows - held.rows)};
        throw ExchangeError(0, SummaryText(3662).arg(Described(*counted), Described(held), Described(missing)));
    }
    if (opened)
        throw ExchangeError(0, SummaryText(3663).arg(Described(held)));
    summary.notices << SummaryText(3505);
}

// The imported mechanism's stored profile solved again against the results just computed, as a save of the
// mechanism does: one the mechanism refuses (too fast for it, or its results not computed) is stored not
// valid, and `tell` says so. A profile that could not be solved again (an error, not shown but given back
// to be said in the summary; empty: none) is stored not valid as well: nothing the import has not checked
// is offered to a sizing.
QString ImportedProfileResolve(std::int32_t mechId, const texts::Tell &tell)
{
    QString failure;
    const errors::ErrorsCaught caught([&failure](std::int32_t, const QString &description, const QString &) {
        if (failure.isEmpty())
            failure = description;
    });
    try {
        if (mechanisms::MechanismSeek(mechId))
            profile::ProfileUpdate(mechId, tell);
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("ExchangeImport")); // into `failure`
    }
    if (!failure.isEmpty())
        Databases().dbMech->Execute(QStringLiteral("UPDATE Profiles SET ValidProfile = False WHERE MechID = ?"),
                                    {mechId});
    return failure;
}

} // namespace

ExchangeError::ExchangeError(int line, const QString &reason)
    : errors::AppError(ErrorNumbers::InvalidProcedureCall,
                       line > 0 ? SummaryText(3650).arg(line).arg(reason) : reason + QLatin1Char('.'),
                       QStringLiteral("ExchangeImport")),
      line_(line), reason_(reason)
{}

QString ImportSummary::Text() const
{
    QString text = SummaryText(3500).arg(texts::CountedText(projects, 3501, 3502),
                                         texts::CountedText(mechanisms, 3503, 3504));
    for (const QString &notice : notices)
        text += QStringLiteral("\r\n\r\n") + notice;
    // Every line is listed: the box shows a text taller than half the screen in a scroll area.
    const auto listed = [&text](std::int32_t heading, const QStringList &lines) {
        if (lines.isEmpty())
            return;
        text += QStringLiteral("\r\n\r\n") + SummaryText(heading);
        for (const QString &line : lines)
            text += QStringLiteral("\r\n") + line;
    };
    listed(3830, moved);
    listed(3831, dropped);
    listed(3832, notChecked);
    listed(3825, renamed);
    listed(3507, skipped);
    return text;
}

ImportSummary ExchangeImport(const QByteArray &bytes, std::int32_t currentProjectId)
{
    QByteArrayView content(bytes);
    if (content.startsWith("\xEF\xBB\xBF"))
        content = content.sliced(3);
    if (content.trimmed().isEmpty())
        throw ExchangeError(0, SummaryText(3664));
    RawLinesCheck(bytes);
    ImportSummary summary;
    FileText text(bytes);
    std::vector<Section> sections = SectionsRead(text);
    CompletenessCheck(sections, summary);
    if (text.Windows1252())
        summary.notices << SummaryText(3506);
    dao::Database &db = *Databases().dbMech;
    dao::Transaction tx(db);
    std::vector<ImportedMechanism> imported;
    {
        Importer importer(db, currentProjectId, summary, imported);
        std::vector<FieldLine> fields; // one section's at a time, the vector used again
        for (Section &section : sections) {
            FieldsRead(text, section, fields);
            section.fields.swap(fields);
            importer.Apply(section);
            section.fields.swap(fields);
        }
        importer.Finish();
    }
    // Each selection points at its product as this catalog holds it, before the loads are calculated and the
    // profiles solved against the selected systems.
    {
        std::vector<ImportedSelection> selections;
        for (const ImportedMechanism &mechanism : imported)
            selections.push_back({mechanism.id, mechanism.product});
        const SelectionsJudged judged = ImportedSelectionsJudge(selections);
        summary.moved = judged.moved;
        summary.dropped = judged.dropped;
        summary.notChecked = judged.notChecked;
    }
    // An imported mechanism may name a system of another installation's catalog, one this catalog never
    // had: no system added here may take its id. The catalog's history is raised before the rows stand; a
    // failed import then leaves it only higher, which costs nothing.
    database::CounterFloorsRaise(*Databases().dbSystems, db, database::CatalogIdsInProjects());
    // The loads computed afresh in the same transaction: the import stands whole, rows and figures, or not at
    // all (a stop between two transactions left rows holding the file's units and uncalculated figures), and
    // all mechanisms go to disk in one write, not one each.
    // One message for every mechanism that could not be calculated, each named, instead of an error
    // dialog per mechanism that names none.
    // Each mechanism's profile is then solved again against the fresh results, as the mechanism's save does.
    // What a calculation or a re-solve tells (a lead of 0, a profile no longer valid) is said in the summary,
    // once per mechanism and named, instead of in message boxes during the import that name none.
    QStringList notCalculated;
    QStringList told;
    for (const ImportedMechanism &mechanism : imported) {
        QStringList said; // this mechanism's messages, each once
        const texts::Tell gather = [&said](const texts::Notice &notice) {
            const QString text = QString(notice.text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            if (!said.contains(text))
                said << text;
        };
        // Every figure of its rows was judged as it was read (a file holding one a rule refuses imports nothing):
        // the calculation judges none again.
        QString failure;
        if (!mechanism.notCalculated &&
            !mechanisms::MechanismRecalculate(mechanism.id, gather, &failure, mechanisms::StoredFigures::Judged)) {
            // The file's figures stay, but not as calculated: as after a save whose calculation failed.
            db.Execute(QStringLiteral("UPDATE LeadScrews SET logResultsCalculated = False WHERE MechID = ?"),
                       {mechanism.id});
            if (!failure.isEmpty())
                notCalculated << QStringLiteral("'%1': %2").arg(mechanism.name, failure);
        }
        if (const QString profileFailure = ImportedProfileResolve(mechanism.id, gather); !profileFailure.isEmpty())
            gather(texts::Notice{3635, SummaryText(3635).arg(profileFailure), QString(), ui::Icon::None});
        for (const QString &text : said)
            told << QStringLiteral("'%1': %2").arg(mechanism.name, text);
    }
    tx.Commit();
    if (!notCalculated.isEmpty())
        summary.notices << texts::LoadLanguageString(3471) + QStringLiteral("\r\n") +
                               notCalculated.join(QStringLiteral("\r\n"));
    if (!told.isEmpty())
        summary.notices << SummaryText(3625) + QStringLiteral("\r\n") + told.join(QStringLiteral("\r\n"));
    return summary;
}

ImportSummary ExchangeImportFile(const QString &path, std::int32_t currentProjectId)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ExchangeError(0, SummaryText(3665).arg(QDir::toNativeSeparators(path), file.errorString()));
    return ExchangeImport(file.readAll(), currentProjectId);
}

} // namespace shell
