/*
 * Ties a catalog file to the update that made it, through one row of its CatalogUpdate table.
 * CatalogUpdateMark writes that row into the work file and returns its stamp; once the file stands
 * as the catalog, CatalogCarries checks the stamp, CatalogMarkRead returns the row and
 * CatalogUpdateToldMark closes the matter. Each of these three opens the catalog anew, so nothing
 * is kept between calls.
 */
#include "database/maintenance/CatalogUpdateMark.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"
#include "database/RecordHelpers.h"

#include <QFileInfo>
#include <QUuid>

namespace database {
namespace {

const QString kTable = QStringLiteral("CatalogUpdate");

// The columns a table an earlier version made lacks, as they are declared.
const struct {
    const char *name;
    const char *declared;
} kLaterColumns[] = {{"Delivered", "TEXT(64)"}, {"Report", "LONGTEXT"}, {"Told", "BIT"}};

std::optional<CatalogMark> MarkOf(dao::Database &catalog)
{
    if (!catalog.HasTable(kTable))
        return std::nullopt;
    // Told is the last column added by CatalogUpdateMark, so a table that has it also has
    // Delivered and Report. Without it only Stamp can be selected.
    const bool later = FieldExists(catalog, kTable, QStringLiteral("Told"));
    auto row = catalog.OpenRecordset(later ? QStringLiteral("SELECT Stamp, Delivered, Report, Told FROM CatalogUpdate")
                                           : QStringLiteral("SELECT Stamp FROM CatalogUpdate"),
                                     dao::RecordsetType::Snapshot);
    if (row->Eof())
        return std::nullopt;
    CatalogMark mark{row->Get(0).toString().toLatin1(), {}, std::nullopt};
    if (later) {
        mark.delivered = dao::IsNull(row->Get(1)) ? QByteArray() : row->Get(1).toString().toLatin1();
        // A report whose lists are all empty still sets untold, so callers must test whether it is
        // there, not whether it is empty.
        if (!dao::IsNull(row->Get(3)) && !dao::ToBool(row->Get(3)) && !dao::IsNull(row->Get(2)))
            mark.untold = ReportRead(row->Get(2).toString().toUtf8());
    }
    return mark;
}

std::unique_ptr<dao::Database> CatalogInPlace(bool readOnly)
{
    return dao::Database::Open(SystemsPath(), dao::OpenMode::Shared, readOnly, CatalogConnect());
}

} // namespace

QByteArray CatalogUpdateMark(dao::Database &work, const QByteArray &delivered, const UpdateReport &report)
{
    // Made as an earlier version made it (the work file may hold one of those already), then given the rest.
    if (!work.HasTable(kTable))
        work.Execute(QStringLiteral("CREATE TABLE CatalogUpdate (Stamp TEXT(40) COLLATE NOCASE)"));
    for (const auto &column : kLaterColumns)
        if (!FieldExists(work, kTable, QString::fromLatin1(column.name)))
            work.Execute(QStringLiteral("ALTER TABLE CatalogUpdate ADD COLUMN %1 %2")
                             .arg(QString::fromLatin1(column.name), QString::fromLatin1(column.declared)));
    // MarkOf reads just the first row, in no stated order, so a row left from an earlier update
    // could be taken for the new one.
    work.Execute(QStringLiteral("DELETE FROM CatalogUpdate"));
    // Without braces the UUID has 36 characters, which fits the 40 of Stamp.
    const QString stamp = QUuid::createUuid().toString(QUuid::WithoutBraces);
    work.Execute(QStringLiteral("INSERT INTO CatalogUpdate (Stamp, Delivered, Report, Told) VALUES (?, ?, ?, ?)"),
                 {stamp, QString::fromLatin1(delivered), QString::fromUtf8(ReportText(report)), false});
    return stamp.toLatin1();
}

std::optional<CatalogMark> CatalogMarkRead()
{
    const QFileInfo file(SystemsPath());
    if (!file.isFile() || file.size() == 0)
        return std::nullopt;
    try {
        return MarkOf(*CatalogInPlace(true));
    } catch (const errors::AppError &) {
        return std::nullopt;
    }
}

bool CatalogCarries(const QByteArray &stamp)
{
    if (!QFileInfo(SystemsPath()).isFile())
        return false;
    // Errors are let through here, unlike in CatalogMarkRead: answering false for an unreadable
    // catalog would make InterruptedSwapResolve undo a swap whose rename had happened.
    const std::optional<CatalogMark> mark = MarkOf(*CatalogInPlace(true));
    return mark && mark->stamp.compare(stamp, Qt::CaseInsensitive) == 0;
}

void CatalogUpdateToldMark()
{
    auto catalog = CatalogInPlace(false);
    catalog->Execute(QStringLiteral("UPDATE CatalogUpdate SET Told = ?"), {true});
    catalog->Close();
}

} // namespace database
