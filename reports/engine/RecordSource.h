#pragma once
// The pieces both report back ends share around a template: opening it, composing and opening its
// record source, and showing a failed step to the user.
#include <QString>
#include <QVariantList>

#include <memory>

class AppError;
namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace reports {

class TemplateReader;

// The template file (in the program folder when relative), opened with its first line read. Raises 53
// for a file that cannot be read and 62 for an empty one.
std::unique_ptr<TemplateReader> OpenTemplate(const QString &reportFile);

// The select string with " WHERE " and the criteria, then " ORDER BY " and the sort order, each only
// when given.
QString ComposeQuery(const QString &select, const QString &criteria, const QString &sortOrder);

// Opens the record source read-only as a snapshot of `query` with `parameters` bound to its "?"
// placeholders; an empty database name means no record source (both stay empty). Raises the
// database's errors (a missing file, bad SQL, a second statement).
void OpenRecordSource(const QString &databaseFileName, const QString &query, const QVariantList &parameters,
                      std::unique_ptr<dao::Database> &database, std::unique_ptr<dao::Recordset> &recordset);

// The message of a failed report step: the step's text by number, `extra`, a line break, the error
// number, a blank and the description, titled "Error".
void ShowReportError(int textNumber, const QString &extra, const errors::AppError &error);

} // namespace reports
