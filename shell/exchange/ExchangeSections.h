#pragma once
// The sections of a project exchange file and the tables they stand for: "[~Projects]",
// "[~Leadscrews]" (table LeadScrews), "[~Profiles]", "[~ProfilePoints]" and one per part or reducer
// table ("[~Cylinders]", "[~Reducer1]", ...).
#include <QString>
#include <QStringList>

namespace exchange {

QString SectionLine(const QString &table);        // "[~Leadscrews]" for "LeadScrews"
// The table of a section name (the text between "[~" and "]"), compared without regard to case;
// empty when the name is not one of ours.
QString TableOfSection(const QString &sectionName);
QStringList SectionTables();                      // every table a file may hold

} // namespace exchange
