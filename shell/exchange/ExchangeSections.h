#pragma once
// The sections of a project exchange file and the tables they stand for: "[~Projects]",
// "[~Leadscrews]" (table LeadScrews), "[~Profiles]", "[~ProfilePoints]" and one per part or reducer
// table ("[~Cylinders]", "[~Reducer1]", ...).
#include "database/maintenance/SelectedProducts.h"

#include <QString>
#include <QStringList>

namespace shell {

QString SectionLine(const QString &table); // "[~Leadscrews]" for "LeadScrews"
// The table of a section name (the text between "[~" and "]"), compared without regard to case;
// empty when the name is not one of ours.
QString TableOfSection(const QString &sectionName);
QStringList SectionTables(); // every table a file may hold

// The first and last lines of a file written by this program. The opening line says that the file ends
// with a closing line; the closing line counts what the file holds, so that a file cut off at a line end
// is told from a whole one. Both are section lines that readers without them list as unknown sections.
QString OpeningLine(); // "[~Exchange File 2]"
struct FileCounts {
    int projects = 0;
    int mechanisms = 0;
    int rows = 0; // every section between the two lines
    friend bool operator==(const FileCounts &, const FileCounts &) = default;
};
QString ClosingLine(const FileCounts &counts); // "[~End Projects=1 Mechanisms=2 Rows=40]"
bool IsOpening(const QString &sectionName);
// A closing line's counts; false when `sectionName` is not a closing line. `readable` tells whether the
// counts could be read.
bool IsClosing(const QString &sectionName, FileCounts *counts, bool *readable);

// The line after a mechanism's section that says what the system it selects is, wherever the file goes
// (database/maintenance/SelectedProducts.h), a section line too:
// "[~Selected System Kind=System Origin=Vendor Delivered=101 Kept=False Identity= Name=VX-04 / VD-G1]". The name
// comes last and is written as a text value is (ExchangeValues.h).
QString SelectedSystemLine(const database::SelectedProduct &product);
// Whether `sectionName` is such a line; `product` its reading, `readable` whether it could be read.
bool IsSelectedSystemLine(const QString &sectionName, database::SelectedProduct *product, bool *readable);

} // namespace shell
