/*
 * Translates between a system number, which counts in one catalog only, and a product description
 * that can be looked up in another. SelectedProductOf turns a number into a SelectedProduct,
 * ProductIn searches a catalog for that product, and ProductKeep stores its name under a fresh
 * number. A number is judged first by a row that holds it, then by the marks of deleted own
 * systems, then by the kept names. Steppers skip the steps for own systems and are known by
 * delivered number and name alone.
 */
#include "database/maintenance/SelectedProducts.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/maintenance/CustomSystemsPlan.h"
#include "database/maintenance/DroppedSystems.h"
#include "database/maintenance/SystemOrigins.h"

#include <algorithm>
#include <map>

namespace database {
namespace {

QString SystemsTable(bool stepper) { return stepper ? QStringLiteral("StepSystems") : QStringLiteral("Systems"); }

// Whether the row `id` of Systems is of a custom type: only such a row can be one of the user's own, and the
// catalog's rows are read for the user's own only then (a catalog holds many systems, few of them custom).
bool OfCustomType(dao::Database &catalog, std::int32_t id)
{
    return !catalog
                .OpenRecordset(QStringLiteral("SELECT 1 FROM Systems WHERE SystemID = ? AND ") + kCustomTypes,
                               dao::RecordsetType::Snapshot, {id})
                ->Eof();
}

std::vector<std::int32_t> OwnRowsIn(dao::Database &catalog)
{
    std::vector<std::int32_t> rows;
    for (const auto &[id, identity] : OwnSystems(catalog))
        rows.push_back(id);
    return rows;
}

} // namespace

SelectedProduct SelectedProductOf(dao::Database &catalog, std::int32_t number, bool stepper)
{
    SelectedProduct product;
    product.stepper = stepper;
    if (const std::optional<QString> name = NameInCatalog(catalog, number, stepper)) {
        product.name = *name;
        const std::map<std::int32_t, QString> own = !stepper && OfCustomType(catalog, number)
                                                        ? OwnSystems(catalog)
                                                        : std::map<std::int32_t, QString>();
        // The identity may be empty here, for an own row not marked yet; SelectedProductMarked
        // fills it in and ProductIn has a separate path for it.
        if (const auto mine = own.find(number); mine != own.end()) {
            product.origin = SelectedProduct::Origin::Own;
            product.identity = mine->second;
        } else {
            product.origin = SelectedProduct::Origin::Vendor;
            product.deliveredAs = number;
        }
        return product;
    }
    if (!stepper) {
        const std::map<std::int32_t, QString> deleted = DeletedOwnMarks(catalog);
        // The row is gone, so the name stays empty and `kept` stays false: the identity is all
        // that describes the product.
        if (const auto mark = deleted.find(number); mark != deleted.end()) {
            product.origin = SelectedProduct::Origin::Own;
            product.identity = mark->second;
            return product;
        }
    }
    // The delivered number comes from the kept entry, not from `number`: a name kept under 5003
    // and delivered as 120 yields 120. With no entry either, the product goes back as Unknown.
    if (const std::optional<KeptSystem> kept = DroppedSystemKept(catalog, number, stepper)) {
        product.origin = SelectedProduct::Origin::Vendor;
        product.name = kept->name;
        product.deliveredAs = kept->deliveredAs;
        product.kept = true;
    }
    return product;
}

SelectedProduct SelectedProductMarked(dao::Database &catalog, std::int32_t number, bool stepper)
{
    SelectedProduct product = SelectedProductOf(catalog, number, stepper);
    // A deleted own system also comes back as Own, possibly without an identity; the name lookup
    // makes sure a row is there before a mark is written to the catalog.
    if (product.origin == SelectedProduct::Origin::Own && product.identity.isEmpty() &&
        NameInCatalog(catalog, number, stepper)) {
        product.identity = NewSystemIdentity();
        OwnSystemsMark(catalog, {{number, product.identity}});
    }
    return product;
}

std::optional<QString> VendorProductAt(dao::Database &catalog, std::int32_t deliveredAs, const QString &name,
                                       bool stepper, const std::vector<std::int32_t> &ownRows)
{
    // The number alone proves nothing, since another product may hold it here; the name must agree
    // too.
    const std::optional<QString> there = NameInCatalog(catalog, deliveredAs, stepper);
    if (!there || !SameSystemName(*there, name) ||
        (!stepper && std::find(ownRows.begin(), ownRows.end(), deliveredAs) != ownRows.end()))
        return std::nullopt;
    return there;
}

std::optional<ProductPlace> ProductIn(dao::Database &catalog, const SelectedProduct &product, std::int32_t number)
{
    switch (product.origin) {
    case SelectedProduct::Origin::Unknown: return std::nullopt;
    case SelectedProduct::Origin::Own: {
        if (product.stepper)
            return std::nullopt;
        if (!product.identity.isEmpty()) {
            // With an identity, `number` plays no part: a system selected as 12 elsewhere is found
            // at 40 if its mark is there. Should several rows share the identity, the lowest
            // number is taken.
            const std::map<std::int32_t, QString> rows = OwnRowsOf(catalog, {product.identity});
            if (rows.empty())
                return std::nullopt;
            return ProductPlace{rows.begin()->first, false};
        }
        // Made since the last update, it has no identity yet: only its own folder holds it, under its number and
        // name, and not marked.
        const std::map<std::int32_t, QString> own = OwnSystems(catalog);
        const auto mine = own.find(number);
        const std::optional<QString> there = NameInCatalog(catalog, number, false);
        if (mine != own.end() && mine->second.isEmpty() && there && SameSystemName(*there, product.name))
            return ProductPlace{number, false};
        return std::nullopt;
    }
    case SelectedProduct::Origin::Vendor: break;
    }
    if (VendorProductAt(catalog, product.deliveredAs, product.name, product.stepper,
                        !product.stepper && OfCustomType(catalog, product.deliveredAs) ? OwnRowsIn(catalog)
                                                                                       : std::vector<std::int32_t>()))
        return ProductPlace{product.deliveredAs, false};
    std::optional<ProductPlace> kept;
    // The first match stands unless a later one is `number` itself: with 7 and then 9 matching, a
    // selection of 9 stays at 9, while one of 4 moves to 7. Numbers that a row holds are skipped,
    // because they mean that row.
    for (const auto &[system, what] : DroppedSystemsKept(catalog, product.stepper))
        if (what.deliveredAs == product.deliveredAs && SameSystemName(what.name, product.name) &&
            NameInCatalog(catalog, system, product.stepper) == std::nullopt && (!kept || system == number))
            kept = ProductPlace{system, true};
    return kept;
}

std::int32_t FreshSystemNumber(dao::Database &catalog, bool stepper, const std::set<std::int32_t> &selected)
{
    const QString table = SystemsTable(stepper);
    std::int32_t number = FreshId(catalog, table);
    // A number the history had not counted (a row written around it) is passed over, as is one kept as a name.
    while (NameInCatalog(catalog, number, stepper) || DroppedSystemKept(catalog, number, stepper) ||
           selected.count(number))
        number = FreshId(catalog, table);
    return number;
}

std::int32_t ProductKeep(dao::Database &catalog, const SelectedProduct &product, const std::set<std::int32_t> &selected)
{
    const std::int32_t number = FreshSystemNumber(catalog, product.stepper, selected);
    // A product without a name only gets the number. An own system is stored as delivered under
    // its new number, having no vendor number: fresh number 5003 is kept as 5003, whereas a
    // vendor's 120 stays 120.
    if (!product.name.isEmpty())
        DroppedSystemKeep(
            catalog, number, product.stepper,
            {product.name, product.origin == SelectedProduct::Origin::Vendor ? product.deliveredAs : number});
    return number;
}

} // namespace database
