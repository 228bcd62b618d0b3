#pragma once
// Where the unit procedures read the catalog's unit tables: the shared table recordsets tblUnitTypes
// (index "UnitType") and tblConversions (index "UnitsFrom"). The database layer installs the source
// when it opens the catalog, and tests install their fixture's recordsets. The source hands out the
// current recordsets on every call, so reopening the databases needs no new installation.
#include <functional>

namespace dao {
class Recordset;
}

namespace units {

struct UnitTableSource {
    std::function<dao::Recordset *()> unitTypes;
    std::function<dao::Recordset *()> conversions;
};

// Installs the source and returns the previous one.
UnitTableSource SetUnitTableSource(UnitTableSource source);

// The recordsets, on their index; raises "Object variable or With block variable not set" (91)
// while no database is open.
dao::Recordset &UnitTypesTable();
dao::Recordset &ConversionsTable();

class ScopedUnitTableSource {
public:
    explicit ScopedUnitTableSource(UnitTableSource source) : previous_(SetUnitTableSource(std::move(source))) {}
    ~ScopedUnitTableSource() { SetUnitTableSource(std::move(previous_)); }
    ScopedUnitTableSource(const ScopedUnitTableSource &) = delete;
    ScopedUnitTableSource &operator=(const ScopedUnitTableSource &) = delete;

private:
    UnitTableSource previous_;
};

} // namespace units
