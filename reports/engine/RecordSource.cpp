/*
 * Opens what a report reads from: the template's lines and the database records. ComposeQuery
 * builds the SQL that OpenRecordSource runs, and OpenRecordSource takes its connection from the
 * living SharedRecordSources if one is registered, otherwise it opens one of its own. Errors are
 * raised to the caller, which can show them with ShowReportError.
 */
#include "reports/engine/RecordSource.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "reports/engine/TemplateReader.h"
#include "reports/engine/TemplateText.h"

namespace reports {

std::unique_ptr<TemplateReader> OpenTemplate(const QString &reportFile)
{
    QStringList lines;
    if (!ReadTextLines(ProgramFilePath(reportFile), &lines))
        throw errors::AppError(53, QStringLiteral("File not found: %1").arg(reportFile));
    if (lines.isEmpty())
        throw errors::AppError(62, QStringLiteral("Input past end of file: %1 is empty").arg(reportFile));
    // The reader calls this function for a file the template inserts; its name is resolved against
    // the program folder just as the template's own is.
    auto reader = std::make_unique<TemplateReader>(std::move(lines), [](const QString &name, QStringList *inserted) {
        return ReadTextLines(ProgramFilePath(name), inserted);
    });
    reader->Open();
    return reader;
}

QString ComposeQuery(const QString &select, const QString &criteria, const QString &sortOrder)
{
    // The clauses are simply appended, so "SELECT * FROM T" with criteria "A=?" and order "B"
    // gives "SELECT * FROM T WHERE A=? ORDER BY B".
    QString query = select;
    if (!criteria.isEmpty())
        query += QStringLiteral(" WHERE ") + criteria;
    if (!sortOrder.isEmpty())
        query += QStringLiteral(" ORDER BY ") + sortOrder;
    return query;
}

namespace {

SharedRecordSources *&Sharing()
{
    static SharedRecordSources *sharing = nullptr;
    return sharing;
}

// Read-only: a template or a caller's criteria select records but never change a database.
std::shared_ptr<dao::Database> OpenReadOnly(const QString &path)
{
    return dao::Database::Open(path, dao::OpenMode::Shared, true);
}

} // namespace

void OpenRecordSource(const QString &databaseFileName, const QString &query, const QVariantList &parameters,
                      std::shared_ptr<dao::Database> &database, std::unique_ptr<dao::Recordset> &recordset)
{
    // The old recordset goes before the database it was opened on, and both are gone even when the
    // name is empty or the opening below fails.
    recordset.reset();
    database.reset();
    if (databaseFileName.isEmpty())
        return;
    const QString path = ProgramFilePath(databaseFileName);
    database = Sharing() ? Sharing()->Open(path) : OpenReadOnly(path);
    // One statement, outside values bound.
    recordset = database->OpenRecordset(query, dao::RecordsetType::Snapshot, parameters);
}

SharedRecordSources::SharedRecordSources()
{
    // Only the first living object registers; one made meanwhile leaves it in place, and the
    // destructor's check keeps that one from ending the sharing.
    if (!Sharing())
        Sharing() = this;
}

SharedRecordSources::~SharedRecordSources()
{
    if (Sharing() == this)
        Sharing() = nullptr;
}

std::shared_ptr<dao::Database> SharedRecordSources::Open(const QString &path)
{
    // Paths are compared as plain text, so two spellings of one file get two connections.
    for (const auto &[openPath, database] : open_)
        if (openPath == path)
            return database;
    open_.emplace_back(path, OpenReadOnly(path));
    return open_.back().second;
}

void ShowReportError(int textNumber, const QString &extra, const errors::AppError &error)
{
    ui::MsgBox(texts::LoadLanguageString(textNumber) + extra + QStringLiteral("\r\n") +
                   QString::number(error.Number()) + QLatin1Char(' ') + error.Description(),
               ui::Buttons::OK, texts::LoadLanguageString(2566));
}

} // namespace reports
