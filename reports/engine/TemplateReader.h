#pragma once
// Reads a report template's sections in file order: the optional database section, the margins
// section, then the page header, details and page footer lines, with inserted files. Parsing only:
// opening the record source and printing belong to the report.
#include "reports/engine/TemplateText.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace reports {

inline const QString kDatabaseMarker = QStringLiteral("[~Database]");
inline const QString kMarginsMarker = QStringLiteral("[~Margins]");
inline const QString kPageHeaderMarker = QStringLiteral("[~Page Header]");
inline const QString kDetailsMarker = QStringLiteral("[~Details]");
inline const QString kPageFooterMarker = QStringLiteral("[~Page Footer]");

// What a database section gives; an absent key leaves the caller's value.
struct DatabaseKeys {
    std::optional<QString> DatabaseFileName;
    std::optional<QString> SelectString;
    std::optional<QString> RecordSelectionCriteria;
    std::optional<QString> RecordSortOrder;
};

struct Margins {
    double Left = 1.0;
    double Right = 1.0;
    double Top = 1.0;
    double Bottom = 1.0;
    std::optional<double> MinLineHeight;
};

struct PageSections {
    QStringList PageHeader;
    QStringList Details;
    QStringList PageFooter;
};

class TemplateReader {
public:
    // Reads the lines of an inserted file; false when it cannot be read.
    using FileLoader = std::function<bool(const QString &name, QStringList *lines)>;

    TemplateReader(QStringList lines, FileLoader insertLoader);

    // Reads the first line. 62 for a template without lines.
    void Open();
    const QString &CurrentLine() const { return current_; }

    // The database section when the first line opens one (else nothing, and nothing is read).
    // Raises on the end of the template inside it, a line without "=", or a LINKFROM or LINKTO line
    // before any LINKTABLE line.
    std::optional<DatabaseKeys> ReadDatabaseSection();

    // False (nothing read) unless the current line opens the margins section. Raises on the end of
    // the template inside it or a line without "="; the keys read before stay in `margins`.
    bool ReadMargins(Margins &margins);

    // Stores the page sections that follow, each only where its marker stands in turn.
    void ReadPageSections(PageSections &sections);

private:
    // Stores one section's lines; stops quietly at the end of the template.
    void ReadSection(QStringList &target);
    void ReadSectionLines(QStringList &target);
    void InsertFile(QStringList &target, const QString &name);

    LineReader reader_;
    FileLoader insertLoader_;
    QString current_;
};

} // namespace reports
