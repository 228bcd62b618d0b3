#include "database/maintenance/SelectionsKeep.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/maintenance/CustomSystemsPlan.h"
#include "database/maintenance/SelectedProducts.h"
#include "database/maintenance/SystemOrigins.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace database {
namespace {

// A number a mechanism selects: of StepSystems (true) or of Systems, and the number.
using Number = std::pair<bool, std::int32_t>;

// What a selected number stands for in the catalog in use.
struct Selected {
    std::int32_t now = 0;           // the number once the carried systems moved
    std::optional<QString> name;    // the system the catalog in use holds under it
    bool own = false;               // that system is one of the user's, which the plan carries
    QString identity;               // a user's system it no longer holds, by the identity its mark keeps
    std::optional<KeptSystem> kept; // a system it no longer holds, as it keeps it

    bool Held() const { return name.has_value(); }
};

// The row `from` of the catalog, its curves and its mark under the id `to`.
void RowRenumber(dao::Database &catalog, std::int32_t from, std::int32_t to)
{
    for (const char *table : {"Systems", "ContinuousCurves", "PeakCurves", "AltTempCurves", "SystemOrigins"})
        if (catalog.HasTable(QString::fromLatin1(table)))
            catalog.Execute(QStringLiteral("UPDATE %1 SET SystemID = ? WHERE SystemID = ?").arg(table), {to, from});
}

} // namespace

SelectionsKept SelectionsKeep(dao::Database &current, dao::Database &next,
                              const std::vector<MechanismSelection> &selections, const std::vector<SystemMove> &carried)
{
    const std::map<std::int32_t, QString> deleted = DeletedOwnMarks(current);
    const std::map<std::int32_t, QString> own = OwnSystems(current);
    std::map<Number, Selected> selected;
    std::set<std::int32_t> selectedOf[2]; // the numbers of Systems and of StepSystems mechanisms select
    for (const MechanismSelection &selection : selections) {
        selectedOf[selection.stepper].insert(selection.system);
        const Number number{selection.stepper, selection.system};
        if (selected.count(number))
            continue;
        Selected what;
        what.now = selection.system;
        if (!selection.stepper)
            for (const SystemMove &move : carried)
                if (move.from == selection.system)
                    what.now = move.to;
        what.name = NameInCatalog(current, selection.system, selection.stepper);
        what.own = !selection.stepper && what.Held() && own.count(selection.system);
        if (const auto mark = deleted.find(selection.system);
            !selection.stepper && !what.Held() && mark != deleted.end())
            what.identity = mark->second;
        if (!what.Held() && what.identity.isEmpty())
            what.kept = DroppedSystemKept(current, selection.system, selection.stepper);
        selected.emplace(number, what);
    }

    SelectionsKept kept;
    // The rows of the custom types the new catalog keeps as it holds them: the user's own from another time (with
    // their identities) and those it does not mark (none).
    std::map<QString, std::int32_t> cameBack;
    for (const auto &[row, identity] : OwnSystems(next)) {
        bool another = false;
        for (const auto &[number, what] : selected) {
            // A system that comes back is followed: it keeps no id a mechanism selected before for another
            // system, even one carried away from it, so that pointing back stays exact.
            if (number.first || (what.now != row && (identity.isEmpty() || number.second != row)))
                continue;
            // A row the file does not mark is the vendor's product of that number only where the catalog in use
            // held one (a row it marks delivered); a selection of a system it no longer holds moves below.
            another = identity.isEmpty() ? what.Held() && !MarkedDelivered(current, number.second)
                                         : what.identity != identity;
            if (another)
                break;
        }
        std::int32_t at = row;
        if (another) {
            at = FreshSystemNumber(next, false, selectedOf[false]);
            RowRenumber(next, row, at);
            kept.rows.push_back({row, at});
        }
        if (!identity.isEmpty())
            cameBack[identity] = at;
    }

    // A vendor's product is the row of its number and name, never one the file marks as the user's.
    const std::vector<std::int32_t> ownRows = MarkedOwnRows(next);
    const auto productIn = [&](const KeptSystem &product, bool stepper) {
        return VendorProductAt(next, product.deliveredAs, product.name, stepper, ownRows);
    };
    std::map<Number, QString> returned; // the product each number's selections follow back to, by its name there
    for (const auto &[number, what] : selected) {
        const auto &[stepper, system] = number;
        if (what.own)
            continue;
        const std::optional<QString> there = NameInCatalog(next, system, stepper);
        if (what.Held()) {
            // The product stays, or the new catalog no longer holds it (DroppedSystemsKeep tells so); another
            // system under its number is no longer it either.
            if (!there || SameSystemName(*there, *what.name))
                continue;
        } else if (const auto back = cameBack.find(what.identity); !what.identity.isEmpty() && back != cameBack.end()) {
            if (back->second != system)
                kept.moves.push_back({system, back->second, stepper});
            continue;
        } else if (const std::optional<QString> product = what.kept ? productIn(*what.kept, stepper) : std::nullopt) {
            if (what.kept->deliveredAs != system)
                kept.moves.push_back({system, what.kept->deliveredAs, stepper});
            returned.emplace(number, *product);
            continue;
        } else if (!there) {
            continue;
        }
        kept.moves.push_back({system, FreshSystemNumber(next, stepper, selectedOf[stepper]), stepper});
    }
    for (const MechanismSelection &selection : selections)
        if (const auto product = returned.find({selection.stepper, selection.system}); product != returned.end())
            kept.returned.push_back({SelectionNamed(selection), product->second});
    return kept;
}

} // namespace database
