/*
 * Builds choice lists by walking a recordset and keeping the rows a predicate accepts. TextEquals
 * and FlagSet make such predicates, and EntryWithId finds an identifier in the finished list. The
 * walk moves the caller's recordset, so its position is saved first and put back on both the
 * normal and the failing way out.
 */
#include "catalog_admin/systems/DefinitionLists.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "catalog/SavedPosition.h"

namespace catalog_admin {

std::vector<ListEntry> TableEntries(dao::Recordset &rs, const char *textField, const QString &nullText,
                                    const char *idField, const RowOffer &offered)
{
    catalog::SavedPosition earlier(rs);
    auto restore = [&] { earlier.Restore(); };
    std::vector<ListEntry> entries;
    try {
        // MoveFirst needs a row to move to, so an empty recordset skips the walk and gives an
        // empty list.
        if (rs.RecordCount() > 0) {
            const QString text = QString::fromLatin1(textField);
            const QString id = QString::fromLatin1(idField);
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
                if (offered && !offered(rs))
                    continue;
                entries.push_back({dao::ValueOr(rs.Get(text), nullText).toString(), dao::ToLong(rs.Get(id))});
            }
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return entries;
}

RowOffer TextEquals(const char *field, const QString &value)
{
    const QString name = QString::fromLatin1(field);
    return [name, value](dao::Recordset &rs) { return dao::ValueOr(rs.Get(name), QString()).toString() == value; };
}

RowOffer FlagSet(const char *field)
{
    const QString name = QString::fromLatin1(field);
    return [name](dao::Recordset &rs) {
        const dao::Value v = rs.Get(name);
        return !dao::IsNull(v) && dao::ToBool(v);
    };
}

int EntryWithId(const std::vector<ListEntry> &entries, std::int32_t id)
{
    // When entries share an identifier, the first one wins.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == id)
            return static_cast<int>(i);
    return -1;
}

} // namespace catalog_admin
