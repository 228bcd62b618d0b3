#include "reports/engine/ReportDefinition.h"

#include "common/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "reports/engine/RecordSource.h"
#include "reports/engine/TemplateText.h"

namespace reports {

ReportDefinition::ReportDefinition() = default;
ReportDefinition::~ReportDefinition() = default;

void ReportDefinition::ReadStyleFile(const QString &name) {
    StyleFile = name;
    QStringList lines;
    bool read = ReadTextLines(ProgramFilePath(name), &lines);
    if (read) {
        try {
            Styles.ReadFile(lines);
        } catch (const AppError &) {
            read = false;
        }
    }
    if (!read)
        ui::MsgBox(QStringLiteral("Failure to open style definition file: ") + name, ui::Buttons::OK,
                   QStringLiteral("Failed to open file"));
}

bool ReportDefinition::ReadTemplate(bool keepClauses) {
    std::unique_ptr<TemplateReader> reader;
    try {
        reader = OpenTemplate(ReportFile);
    } catch (const AppError &e) {
        ShowReportError(2614, QString(), e);
        return false;
    }
    if (!ReadDatabaseSection(*reader, keepClauses))
        return false;
    try {
        if (!reader->ReadMargins(Margins))
            return false;
    } catch (const AppError &e) {
        ShowReportError(2611, QString(), e);
        return false;
    }
    if (Margins.MinLineHeight) {
        MinLineHeight = static_cast<float>(*Margins.MinLineHeight);
        MinLineHeightSet = true;
    }
    Sections = {};
    reader->ReadPageSections(Sections);
    return true;
}

bool ReportDefinition::ReadDatabaseSection(TemplateReader &reader, bool keepClauses) {
    std::optional<DatabaseKeys> keys;
    try {
        keys = reader.ReadDatabaseSection();
    } catch (const AppError &e) {
        ShowReportError(2687, QString(), e);
        return false;
    }
    if (!keys)
        return true;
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
    OpenRecordSource(DatabaseFileName, query, RecordSelectionParameters, Database, Records);
    return true;
}

} // namespace reports
