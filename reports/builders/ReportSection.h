#pragma once
// One template run of a report: the template, its record source and the named values a builder hands
// the report engine. A builder fills a section; the document it goes into (ReportDocument.h) runs it.
//
//     reports::ReportSection section(QStringLiteral("lsinput.rpt"), QStringLiteral("mech.mdb"));
//     section.criteria = QStringLiteral("MechID=") + QString::number(mechId);
//     section.SetPrepared(0);                               // the ten prepared-by and prepared-for values
//     section.Set(10, QStringLiteral("LoadBearing="), QStringLiteral("Yes"));
//     document.Print(section);
#include "reports/engine/Formulas.h"
#include "reports/engine/ItemValues.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace reports {

// The style file of every report.
inline const QString StyleFileName = QStringLiteral("pdfstyles.rpt");

struct ReportSection {
    ReportSection() = default;
    ReportSection(QString reportFile, QString databaseFile)
        : reportFile(std::move(reportFile)), databaseFile(std::move(databaseFile))
    {}

    QString reportFile;
    QString databaseFile = QStringLiteral("systems.mdb");
    // Put behind " WHERE " in the template's record source; a template may state its own.
    QString criteria;
    reports::Formulas formulas;
    // The profile points' required torques worked for this print, in the order the records list them.
    std::vector<ProfileTorque> profileTorques;
    // Kept with the section and handed on; neither changes a PDF document.
    std::int16_t outputDevice = 0;
    bool showModal = false;

    // Stores `name` (which ends in "=") followed by `value` at `index`; 9 "Subscript out of range"
    // outside 0 to 100.
    void Set(int index, const QString &name, const QString &value) { formulas.Set(index, name + value); }
    // The ten prepared-by and prepared-for values of the report setup, from `first` on.
    void SetPrepared(int first);
    // The value stored under a name ("" when none); what a template's Variable item prints.
    QString Value(const QString &name) const;
    bool Has(const QString &name) const;
};

} // namespace reports
