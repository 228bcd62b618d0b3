/*
 * Gathers everything a report needs before drawing: the styles, then the template's record source,
 * margins and page sections. ReadStyleFile leaves its outcome in StyleFileFailed, which
 * ReadTemplate checks before it opens anything. ReadTemplate then passes one reader through the
 * sections in turn and stops at the first step that fails.
 */
#include "reports/engine/ReportDefinition.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "reports/engine/RecordSource.h"
#include "reports/engine/TemplateText.h"

namespace reports {
namespace {

using texts::LoadLanguageString;

// What is wrong with a style file or template, after the engine's own first line.
constexpr std::int32_t kStyleFileWithoutStyles = 3203;
constexpr std::int32_t kTemplateWithoutMargins = 3204;

} // namespace

// Constructor and destructor are defined here because the header only declares dao::Recordset, and
// destroying the unique_ptr that holds it needs the complete type.
ReportDefinition::ReportDefinition() = default;
ReportDefinition::~ReportDefinition() = default;

void ReportDefinition::ReadStyleFile(const QString &name)
{
    StyleFile = name;
    QStringList lines;
    StyleFileFailed = !ReadTextLines(ProgramFilePath(name), &lines);
    QString problem; // what is wrong with a file that could be read
    if (!StyleFileFailed) {
        // Styles add up over several files, so a file without any shows only as a count that has
        // not grown; a total above zero would prove nothing.
        const int before = Styles.Count();
        try {
            Styles.ReadFile(lines);
            if (Styles.Count() == before)
                problem = LoadLanguageString(kStyleFileWithoutStyles);
        } catch (const errors::AppError &e) {
            problem = QStringLiteral("%1 %2").arg(e.Number()).arg(e.Description());
        }
        // A file that was read still counts as failed once a problem is noted. The flag speaks for
        // the latest style file alone, as each call sets it anew.
        StyleFileFailed = !problem.isEmpty();
    }
    if (StyleFileFailed)
        ui::MsgBox(QStringLiteral("Failure to open style definition file: ") + name +
                       (problem.isEmpty() ? QString() : QStringLiteral("\r\n") + problem),
                   ui::Buttons::OK, QStringLiteral("Failed to open file"));
}

bool ReportDefinition::ReadTemplate(bool keepClauses)
{
    if (StyleFileFailed)
        return false; // told when the style file was read: a report without its styles is not drawn
    std::unique_ptr<TemplateReader> reader;
    try {
        reader = OpenTemplate(ReportFile);
    } catch (const errors::AppError &e) {
        ShowReportError(2614, QString(), e);
        return false;
    }
    if (!ReadDatabaseSection(*reader, keepClauses))
        return false;
    try {
        if (!reader->ReadMargins(Margins)) {
            ui::MsgBox(LoadLanguageString(2614) + QStringLiteral("\r\n") +
                           LoadLanguageString(kTemplateWithoutMargins).arg(ReportFile),
                       ui::Buttons::OK, LoadLanguageString(2566));
            return false;
        }
    } catch (const errors::AppError &e) {
        ShowReportError(2611, QString(), e);
        return false;
    }
    // A height the template names replaces the caller's; without one, the caller's height and its
    // flag stay as set.
    if (Margins.MinLineHeight) {
        MinLineHeight = static_cast<float>(*Margins.MinLineHeight);
        MinLineHeightSet = true;
    }
    // Emptied first, so that a second read does not start from the sections of the one before.
    Sections = {};
    reader->ReadPageSections(Sections);
    return true;
}

bool ReportDefinition::ReadDatabaseSection(TemplateReader &reader, bool keepClauses)
{
    std::optional<DatabaseKeys> keys;
    try {
        keys = reader.ReadDatabaseSection();
    } catch (const errors::AppError &e) {
        ShowReportError(2687, QString(), e);
        return false;
    }
    if (!keys)
        return true;
    // A key present in the template wins over the caller's setting, even with an empty value; an
    // absent key leaves the setting. The query is composed only after all four are settled.
    if (keys->DatabaseFileName)
        DatabaseFileName = *keys->DatabaseFileName;
    if (keys->SelectString)
        SelectString = *keys->SelectString;
    if (keys->RecordSelectionCriteria)
        RecordSelectionCriteria = *keys->RecordSelectionCriteria;
    if (keys->RecordSortOrder)
        RecordSortOrder = *keys->RecordSortOrder;
    const QString query = ComposeQuery(SelectString, RecordSelectionCriteria, RecordSortOrder);
    if (keepClauses)
        SelectString = query;
    // Outside the try block above, so errors in opening the records pass through ReadTemplate to
    // its caller instead of being shown here.
    OpenRecordSource(DatabaseFileName, query, RecordSelectionParameters, Database, Records);
    return true;
}

} // namespace reports
