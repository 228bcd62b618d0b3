#pragma once
// What a caller sets on a report, the same for both back ends (PDFReport, and the printer and preview
// Report): style file, template, record source and named values; and the margins and minimum line
// height the last run read from its template.
#include "reports/engine/ReportDefinition.h"

#include <QString>
#include <QVariantList>

namespace reports {

class ReportConfiguration {
public:
    ReportConfiguration(const ReportConfiguration &) = delete;
    ReportConfiguration &operator=(const ReportConfiguration &) = delete;

    const QString &StyleFile() const { return def_.StyleFile; }
    // Stores the name and reads the file's styles at once, after those read before.
    void setStyleFile(const QString &name) { def_.ReadStyleFile(name); }
    const QString &ReportFile() const { return def_.ReportFile; }
    void setReportFile(const QString &name) { def_.ReportFile = name; }
    const QString &DatabaseFileName() const { return def_.DatabaseFileName; }
    void setDatabaseFileName(const QString &name) { def_.DatabaseFileName = name; }
    const QString &SelectString() const { return def_.SelectString; }
    void setSelectString(const QString &sql) { def_.SelectString = sql; }
    const QString &RecordSelectionCriteria() const { return def_.RecordSelectionCriteria; }
    void setRecordSelectionCriteria(const QString &criteria) { def_.RecordSelectionCriteria = criteria; }
    // Values bound in order to the "?" placeholders of the criteria (and of the select string).
    const QVariantList &RecordSelectionParameters() const { return def_.RecordSelectionParameters; }
    void setRecordSelectionParameters(const QVariantList &values) { def_.RecordSelectionParameters = values; }
    const QString &RecordSortOrder() const { return def_.RecordSortOrder; }
    void setRecordSortOrder(const QString &order) { def_.RecordSortOrder = order; }
    // Index 0 to 100, else 9 "Subscript out of range" (thrown; nothing changes).
    QString Formulas(int index) const { return def_.Formulas.At(index); }
    void setFormulas(int index, const QString &entry) { def_.Formulas.Set(index, entry); }

    const std::vector<ProfileTorque> &ProfileTorques() const { return def_.ProfileTorques; }
    void setProfileTorques(std::vector<ProfileTorque> torques) { def_.ProfileTorques = std::move(torques); }
    const reports::WorkedFields &WorkedFields() const { return def_.WorkedFields; }
    void setWorkedFields(reports::WorkedFields fields) { def_.WorkedFields = std::move(fields); }

    float LeftMargin() const { return static_cast<float>(def_.Margins.Left); }
    float RightMargin() const { return static_cast<float>(def_.Margins.Right); }
    float TopMargin() const { return static_cast<float>(def_.Margins.Top); }
    float BottomMargin() const { return static_cast<float>(def_.Margins.Bottom); }
    float MinLineHeight() const { return def_.MinLineHeight; }
    void setMinLineHeight(float height) { def_.MinLineHeight = height; }
    bool MinLineHeightSet() const { return def_.MinLineHeightSet; }
    void setMinLineHeightSet(bool set) { def_.MinLineHeightSet = set; }

protected:
    ReportConfiguration() = default;
    ~ReportConfiguration() = default;

    ReportDefinition def_;
};

} // namespace reports
