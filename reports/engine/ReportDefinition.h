#pragma once
// What both report back ends read before they draw: the configuration a caller writes (style file,
// template, record source, named values) and what a run reads from the template (margins, page
// sections, the records).
#include "reports/engine/Formulas.h"
#include "reports/engine/ItemValues.h"
#include "reports/engine/StyleSheet.h"
#include "reports/engine/TemplateReader.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace reports {

class ReportDefinition {
public:
    ReportDefinition();
    ~ReportDefinition();
    ReportDefinition(const ReportDefinition &) = delete;
    ReportDefinition &operator=(const ReportDefinition &) = delete;

    // Stores the name and appends the file's styles. A file that cannot be read, or that defines no style,
    // is shown to the user ("Failure to open style definition file: ", the name and what is wrong),
    // keeping the styles read before, and the template is then not read (StyleFileFailed).
    void ReadStyleFile(const QString &name);

    // Reads the template: its database section (opening the record source), its margins and its page
    // sections. A failed step shows its message (2614, 2687, 2611) and answers false; so does a template
    // without a margins section (a damaged file, or no template at all: 2614 and the template's name).
    // After a failed style file it answers false at once. Errors opening the record source are raised.
    // With `keepClauses` the select string keeps the WHERE and ORDER BY clauses added to it; without,
    // every read composes the query afresh from it.
    bool ReadTemplate(bool keepClauses);

    QString StyleFile;
    bool StyleFileFailed = false;
    QString ReportFile;
    QString DatabaseFileName = QStringLiteral("systems.mdb");
    QString SelectString;
    QString RecordSelectionCriteria;
    QVariantList RecordSelectionParameters;
    QString RecordSortOrder;
    reports::Formulas Formulas;
    // The required torques of the profile points the record source lists, in its order, where a builder
    // worked them for this print alone; a record beyond them prints its own.
    std::vector<ProfileTorque> ProfileTorques;
    // Figures a caller worked for this print alone, in place of the stored ones of the records it lists.
    reports::WorkedFields WorkedFields;
    float MinLineHeight = 0;
    bool MinLineHeightSet = false;

    StyleSheet Styles;
    reports::Margins Margins;
    PageSections Sections;
    std::shared_ptr<dao::Database> Database;
    std::unique_ptr<dao::Recordset> Records; // none without a record source

private:
    bool ReadDatabaseSection(TemplateReader &reader, bool keepClauses);
};

} // namespace reports
