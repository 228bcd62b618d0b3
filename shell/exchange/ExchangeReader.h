#pragma once
// Reading a project exchange file into the projects database (the format is described in
// docs/EXCHANGE_FORMAT.md). The reader is tolerant where nothing is lost: unknown sections and
// fields are skipped and listed in the summary. It is strict where data would be lost or wrong: a
// line that is neither a section nor a field, a value that does not fit its column, an overlong
// line, characters that are not text, a file cut off in the middle of a line or at a line end (told by
// its closing line; a last line without its end is read only when it is blank or the closing line), or an
// empty file make the whole import fail with the line number where there is
// one, and nothing is imported (one transaction). Rows the summary lists as skipped are not written.
// Every key is numbered anew; key columns are never taken from the file. Project and mechanism names are stored
// as the file gives them, beside any project or mechanism of the same name; a name that is not as every name is
// stored (texts::StoredName) is made so, a row without a name is named after its line, and the summary names
// each with what was changed. The systems the mechanisms name by
// id (SelectedSystem) may be another installation's: each is judged by what the file says it is and pointed at its
// product as this catalog holds it, or kept as no longer in the catalog (ImportedSelections.h), and the catalog's
// history is raised above the ids they name, so that no system added later takes one of those ids.
#include "foundation/errors/AppError.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace shell {

// Longest line the reader accepts, in bytes.
inline constexpr qsizetype MaxLineBytes = 64 * 1024;

class ExchangeError : public errors::AppError {
public:
    ExchangeError(int line, const QString &reason);
    int Line() const { return line_; } // 0: the file as a whole
    const QString &Reason() const { return reason_; }

private:
    int line_;
    QString reason_;
};

struct ImportSummary {
    int projects = 0;
    int mechanisms = 0;
    std::int32_t firstProjectId = 0;        // the first project added; 0 when none
    std::vector<std::int32_t> mechanismIds; // the mechanisms added, in the file's order
    QStringList notices;                    // what the user should know of the file as a whole
    // The selections judged against this catalog (shell/exchange/ImportedSelections.h), each mechanism named with
    // its project and its system by name: pointed at their product under another number, kept as no longer in the
    // catalog, and those the file does not say what they are and this catalog cannot tell.
    QStringList moved;
    QStringList dropped;
    QStringList notChecked;
    QStringList renamed; // each name stored otherwise than the file gives it, with its line
    QStringList skipped; // what was left out, with its line
    // "Imported 1 project and 2 mechanisms.", the notices, the selections judged, the names changed and what was
    // skipped
    QString Text() const;
};

// Imports the file's rows. Mechanisms before the first project go into `currentProjectId`. Once the
// rows stand, every imported mechanism's load is computed afresh from its imported inputs (the results
// the file holds are not trusted); a mechanism whose calculation fails keeps the file's figures, not marked
// calculated, and the failure is reported. Then each mechanism's stored profile is solved again against it,
// as the mechanism's save does (profile::ProfileUpdate): one the mechanism refuses, or one that could not be
// solved again, is stored not valid. What a calculation or a re-solve tells the user (a lead of 0, a
// profile no longer valid) is said once per mechanism, named, in the summary's notices, and no message box
// is shown.
// Raises ExchangeError (nothing imported) or a database error (rolled back).
ImportSummary ExchangeImport(const QByteArray &bytes, std::int32_t currentProjectId);

// Reads the file and imports it; a file that cannot be read raises ExchangeError with line 0.
ImportSummary ExchangeImportFile(const QString &path, std::int32_t currentProjectId);

} // namespace shell
