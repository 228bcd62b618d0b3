#pragma once
// What a mechanism's selection stands for apart from its number. A mechanism names its system by number, and a
// number means something only in the catalog that gave it: the user's own systems are numbered by each program
// folder, and the catalog update moves selections to fresh numbers of its own (SelectionsKeep.h). A product is
// known everywhere by what the update knows it by: the user's own system by the identity its mark keeps
// (SystemOrigins.h), a vendor's product by the number the vendor delivers it under and its name, a system the
// catalog no longer holds by the name and delivered number it keeps (DroppedSystems.h). The project exchange file
// carries this with each selection, and its import finds the product in the receiving folder's catalog.
#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace dao {
class Database;
}

namespace database {

struct SelectedProduct {
    enum class Origin { Vendor, Own, Unknown };
    bool stepper = false;
    Origin origin = Origin::Unknown;
    QString name;                 // empty: the catalog knows none
    std::int32_t deliveredAs = 0; // a vendor's product (or one kept): the number it was delivered under
    QString identity;             // the user's own system: its mark's identity (empty: made since the last update)
    bool kept = false;            // the catalog no longer holds it and keeps its name only
};

// What `catalog` knows of the system it holds or keeps under `number`.
SelectedProduct SelectedProductOf(dao::Database &catalog, std::int32_t number, bool stepper);

// As SelectedProductOf, for the product to be known elsewhere: the user's own system made since the last update is
// given its identity (marked as the update marks it), so that its folder knows it again after an update renumbers it.
SelectedProduct SelectedProductMarked(dao::Database &catalog, std::int32_t number, bool stepper);

// A vendor's product is the row of its delivered number and name, never one of `ownRows` (the user's systems);
// the row's name when it is there.
std::optional<QString> VendorProductAt(dao::Database &catalog, std::int32_t deliveredAs, const QString &name,
                                       bool stepper, const std::vector<std::int32_t> &ownRows);

// Where `catalog` holds the product, or keeps it as no longer in the catalog: the number a mechanism selects it
// under. `number` is the one the selection names, which stays where it means the product.
struct ProductPlace {
    std::int32_t number = 0;
    bool kept = false;
};
std::optional<ProductPlace> ProductIn(dao::Database &catalog, const SelectedProduct &product, std::int32_t number);

// Keeps the product's name in `catalog` as no longer in the catalog under a fresh number of its kind's table
// (FreshSystemNumber); the number.
std::int32_t ProductKeep(dao::Database &catalog, const SelectedProduct &product,
                         const std::set<std::int32_t> &selected);

// A number of the table of its kind (StepSystems or Systems) that no row holds, no name is kept under and no
// mechanism selects (`selected`: the numbers of that table mechanisms select), reserved in that table's history.
// A selection may stand on a number the history never gave (a file's, left where this catalog holds nothing), and
// a number given to another product there would make it name that product.
std::int32_t FreshSystemNumber(dao::Database &catalog, bool stepper, const std::set<std::int32_t> &selected);

} // namespace database
