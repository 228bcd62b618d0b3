#pragma once
// A catalog kept by an earlier version of the program ("oldsystems.mdb" of an update that wrote no marks), put
// back as the new catalog, holds the user's own systems as they stood then, without the marks that tell them
// from a vendor's rows of the custom types (SystemOrigins.h): taken as delivered, they would come over beside
// the user's systems, twice. A row of it is known as the user's only when nothing that makes a system differs
// from one of the user's systems as the user has it now: the same name and type, a motor and a drive equal in
// every field, and the same points on each curve, in order. Taking such a row out loses nothing, since the
// user's system comes over in its place. A row that differs in anything (the user's system as it stood before an
// edit, a vendor's product) cannot be told from a vendor's row and stays as delivered.
#include <cstdint>
#include <map>
#include <vector>

namespace dao {
class Database;
}

namespace database {

// Of the rows of `next` of the custom types that carry no mark, those equal to one of the systems `systems` of
// `current` as above, each with that system's id (the first of them, when two of the user's are equal).
std::map<std::int32_t, std::int32_t> UnmarkedOwnRows(dao::Database &current, dao::Database &next,
                                                     const std::vector<std::int32_t> &systems);

} // namespace database
