#pragma once
// Whose rows a catalog's systems of the custom types (34 and 35) are: the user's own custom systems, made in
// the catalog browser, or a vendor's products of those types. The type alone cannot tell: a vendor may deliver
// a system of a custom type, and a catalog put back (the kept "oldsystems.mdb") holds the user's systems as
// they stood then, perhaps under other ids than they have now. So the catalog update marks them in the files
// it writes, in the table "SystemOrigins" (made when first needed): each of the user's systems with an
// identity of its own, a random text given once and carried with the system from catalog to catalog, and each
// row of a custom type that a delivered file brought as delivered. A row of a custom type without a mark was
// made since the last update, in the browser: it is the user's.
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace dao {
class Database;
}

namespace database {

// The user's own systems of `catalog` (every row of a custom type not marked delivered), by id, with the
// identity the catalog marks each with: the empty text for one made since the last update.
std::map<std::int32_t, QString> OwnSystems(dao::Database &catalog);

// The marks of the user's own systems that `catalog` no longer holds (deleted in the browser since the update that
// marked them: the mark stays), each identity by the id it had.
std::map<std::int32_t, QString> DeletedOwnMarks(dao::Database &catalog);

// Whether `catalog` marks the row `id` as a delivered one.
bool MarkedDelivered(dao::Database &catalog, std::int32_t id);

// Of the rows `catalog` marks as the user's own, the ids of those whose identity is among `identities`
// (the identity of each, by id).
std::map<std::int32_t, QString> OwnRowsOf(dao::Database &catalog, const std::vector<QString> &identities);

// The rows `catalog` marks as the user's own, in the order of their ids.
std::vector<std::int32_t> MarkedOwnRows(dao::Database &catalog);

// The rows of `catalog` of a custom type that carry no mark at all (every such row of a file the update never
// wrote), in the order of their ids.
std::vector<std::int32_t> UnmarkedRows(dao::Database &catalog);

// A new identity for one of the user's systems.
QString NewSystemIdentity();

// Marks the rows as the user's own under the identities given (an earlier mark of the id is replaced).
void OwnSystemsMark(dao::Database &catalog, const std::map<std::int32_t, QString> &identities);

// Marks every row of a custom type that has no mark as delivered, and forgets the marks of ids the catalog no
// longer holds (a row the update took out).
void DeliveredSystemsMark(dao::Database &catalog);

} // namespace database
