/*
 * Walks a template once from top to bottom with one line of lookahead, current_. Open loads the
 * first line; after that the database, margins and page sections have to be read in that order.
 * Each reader compares current_ with its marker, takes lines until one starts with "[~", and
 * leaves that line in current_, which is how the next reader knows whether its section is there.
 */
#include "reports/engine/TemplateReader.h"

#include "foundation/errors/AppError.h"

namespace reports {

TemplateReader::TemplateReader(QStringList lines, FileLoader insertLoader)
    : reader_(std::move(lines)), insertLoader_(std::move(insertLoader))
{}

void TemplateReader::Open() { current_ = reader_.Next(); }

std::optional<DatabaseKeys> TemplateReader::ReadDatabaseSection()
{
    if (current_ != kDatabaseMarker)
        return std::nullopt;
    DatabaseKeys keys;
    bool linkTableSeen = false;
    // Continuations are joined before the marker test, so a value may span lines. Only a marker
    // ends the loop; the end of the template raises 62 from Next.
    for (current_ = JoinContinuation(reader_.Next(), reader_); !current_.startsWith(QLatin1String("[~"));
         current_ = JoinContinuation(reader_.Next(), reader_)) {
        const KeyValue kv = SplitKeyValue(current_);
        const QString key = kv.Key.toUpper();
        // Keys match here in any letter case, while the margin keys below must match exactly.
        if (key == QLatin1String("DATABASEFILENAME"))
            keys.DatabaseFileName = kv.Value;
        else if (key == QLatin1String("SELECTSTRING"))
            keys.SelectString = kv.Value;
        else if (key == QLatin1String("RECORDSELECTIONCRITERIA"))
            keys.RecordSelectionCriteria = kv.Value;
        else if (key == QLatin1String("RECORDSORTORDER"))
            keys.RecordSortOrder = kv.Value;
        else if (key == QLatin1String("LINKTABLE"))
            linkTableSeen = true;
        else if ((key == QLatin1String("LINKFROM") || key == QLatin1String("LINKTO")) && !linkTableSeen)
            throw errors::AppError(ErrorNumbers::InvalidProcedureCall,
                                   QStringLiteral("%1 comes before any LINKTABLE line.").arg(kv.Key));
    }
    return keys;
}

bool TemplateReader::ReadMargins(Margins &margins)
{
    if (current_ != kMarginsMarker)
        return false;
    for (current_ = reader_.Next(); !current_.startsWith(QLatin1String("[~")); current_ = reader_.Next()) {
        const KeyValue kv = SplitKeyValue(current_);
        // "Left=0.5in" gives 0.5 and "Left=abc" gives 0. An empty line has no "=" and already
        // raised in SplitKeyValue.
        const double value = LeadingDecimal(kv.Value);
        if (kv.Key == QLatin1String("Left"))
            margins.Left = value;
        else if (kv.Key == QLatin1String("Right"))
            margins.Right = value;
        else if (kv.Key == QLatin1String("Top"))
            margins.Top = value;
        else if (kv.Key == QLatin1String("Bottom"))
            margins.Bottom = value;
        else if (kv.Key == QLatin1String("MinLineHeight"))
            margins.MinLineHeight = value;
    }
    return true;
}

void TemplateReader::ReadPageSections(PageSections &sections)
{
    // The tests run in sequence on a moving current_: a section left out is passed over, but one
    // that stands after a later section is not picked up.
    if (current_ == kPageHeaderMarker)
        ReadSection(sections.PageHeader);
    if (current_ == kDetailsMarker)
        ReadSection(sections.Details);
    if (current_ == kPageFooterMarker)
        ReadSection(sections.PageFooter);
}

void TemplateReader::ReadSection(QStringList &target)
{
    target.clear();
    try {
        ReadSectionLines(target);
    } catch (const errors::AppError &) {
        // The template ended inside a continued line: the section keeps what it stored.
    }
}

void TemplateReader::ReadSectionLines(QStringList &target)
{
    if (reader_.AtEnd())
        return;
    current_ = JoinContinuation(reader_.Next(), reader_);
    while (!current_.startsWith(QLatin1String("[~"))) {
        // The line is stored before the end is tested, so the last line of a template without a
        // closing marker is kept.
        target.append(current_);
        if (reader_.AtEnd())
            return;
        current_ = reader_.Next();
        static const QString kInsert = QStringLiteral("InsertFile=");
        // The key may stand anywhere in the line and the name is all that follows it. The line
        // itself is not stored.
        const qsizetype at = current_.indexOf(kInsert);
        if (at >= 0) {
            InsertFile(target, current_.mid(at + kInsert.size()));
            if (reader_.AtEnd())
                return;
            current_ = reader_.Next();
        }
    }
}

void TemplateReader::InsertFile(QStringList &target, const QString &name)
{
    QStringList lines;
    // Inserted lines are appended unexamined, so a "[~" line among them does not end the section.
    // Without a loader, or when it returns false, nothing is added.
    if (insertLoader_ && insertLoader_(name, &lines))
        target.append(lines);
}

} // namespace reports
