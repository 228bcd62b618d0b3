#pragma once
// The tables a mechanism's rows live in: its row in LeadScrews, one row per part or reducer that an id
// column of that row points at, its Profiles row (keyed by MechID) and its ProfilePoints rows (keyed by
// ProfileID, which is the mechanism's MechID).
#include <QString>

#include <vector>

namespace database {

struct PartLink {
    QString idColumn;  // column of LeadScrews holding the part row's key
    QString table;     // part table
    QString keyColumn; // its COUNTER key: lngCylinderID or lngReducerID
};

// In the order of the id columns of a mechanism row.
const std::vector<PartLink> &PartLinks();

// The part link of a table name (exact spelling); nullptr when it is not a part table.
const PartLink *PartLinkOfTable(const QString &table);

} // namespace database
