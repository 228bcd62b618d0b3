#pragma once
// The pieces both report back ends share around a template: opening it, composing and opening its
// record source, and showing a failed step to the user.
#include <QString>
#include <QVariantList>

#include <memory>
#include <utility>
#include <vector>

namespace errors {
class AppError;
} // namespace errors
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
                      std::shared_ptr<dao::Database> &database, std::unique_ptr<dao::Recordset> &recordset);

// While one lives, the record sources opened on one database file share one read-only connection instead
// of each opening its own: a document of several sections opens each file once. Every record source still
// reads the rows as they are when it is opened. One at a time; the connections close with it.
class SharedRecordSources {
public:
    SharedRecordSources();
    ~SharedRecordSources();
    SharedRecordSources(const SharedRecordSources &) = delete;
    SharedRecordSources &operator=(const SharedRecordSources &) = delete;

    std::shared_ptr<dao::Database> Open(const QString &path);

private:
    std::vector<std::pair<QString, std::shared_ptr<dao::Database>>> open_;
};

// The message of a failed report step: the step's text by number, `extra`, a line break, the error
// number, a blank and the description, titled "Error".
void ShowReportError(int textNumber, const QString &extra, const errors::AppError &error);

} // namespace reports
