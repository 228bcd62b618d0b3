/*
 * Supplies the steps for replacing a system's rows in a curve table: finding and deleting the old
 * rows, checking that a unit fits its column, and holding the changes in one transaction. The
 * deletion relies on the recordset's current index, which the caller must have set to one that
 * starts with SystemID.
 */
#include "catalog/CurveTable.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"

namespace catalog {

bool RowOfSystem(dao::Recordset &rs, std::int32_t systemId)
{
    if (rs.Eof())
        return false;
    const dao::Value id = rs.Get(QStringLiteral("SystemID"));
    // Null is tested first, so ToLong sees only a real number.
    return !dao::IsNull(id) && dao::ToLong(id) == systemId;
}

QList<qint64> DeleteSystemRows(dao::Recordset &rs, std::int32_t systemId)
{
    QList<qint64> deleted;
    rs.Seek(QStringLiteral("="), {systemId});
    if (rs.NoMatch())
        return deleted;
    // Seek stops at the first match and the index keeps a system's rows together, so the first row
    // of another system, or the end, finishes the loop.
    while (RowOfSystem(rs, systemId)) {
        // The bookmark is taken while the row still exists; after Delete the row can no longer be
        // read, and MoveNext is needed to leave it.
        deleted << rs.Bookmark();
        rs.Delete();
        rs.MoveNext();
    }
    return deleted;
}

void CheckUnitFits(dao::Recordset &rs, const char *column, const QString &units)
{
    // A size of zero or less sets no limit. With a width of 10, a 10-character unit passes and an
    // 11-character one is refused.
    const int width = rs.Fields(QString::fromLatin1(column)).Size();
    if (width > 0 && units.size() > width)
        dao::Raise(3163, QStringLiteral("The field is too small to accept the amount of data you attempted to add. "
                                        "Try inserting or pasting less data."));
}

SaveTransaction::SaveTransaction(dao::Recordset &rs) : tx_(std::make_unique<dao::Transaction>(rs.Database())) {}

// Defined here because the header only declares dao::Transaction, and unique_ptr needs the full
// type to destroy it.
SaveTransaction::~SaveTransaction() = default;

void SaveTransaction::Commit() { tx_->Commit(); }

} // namespace catalog
