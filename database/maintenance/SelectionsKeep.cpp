#include "database/maintenance/SelectionsKeep.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/maintenance/CustomSystemsPlan.h"
#include "database/maintenance/SystemOrigins.h"

#include <QString>

#include <map>
#include <optional>

namespace database {
namespace {

// What a selected number stands for in the catalog in use.
struct Selected {
    std::int32_t now = 0; // the number once the carried systems moved
    bool held = false;    // the catalog in use holds a system under it
    QString identity;     // a user's system it no longer holds, by the identity its mark keeps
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
    std::map<std::int32_t, Selected> selected; // by the number the projects file holds
    for (const MechanismSelection &selection : selections) {
        if (selection.stepper || selected.count(selection.system))
            continue;
        Selected what;
        what.now = selection.system;
        for (const SystemMove &move : carried)
            if (move.from == selection.system)
                what.now = move.to;
        what.held = NameInCatalog(current, selection.system, false).has_value();
        if (const auto mark = deleted.find(selection.system); !what.held && mark != deleted.end())
            what.identity = mark->second;
        selected.emplace(selection.system, what);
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
            if (what.now != row && (identity.isEmpty() || number != row))
                continue;
            // A row the file does not mark is the vendor's product of that number only where the catalog in use
            // held one (a row it marks delivered); a selection of a system it no longer holds moves below.
            another = identity.isEmpty() ? what.held && !MarkedDelivered(current, number) : what.identity != identity;
            if (another)
                break;
        }
        std::int32_t at = row;
        if (another) {
            at = FreshId(next, QStringLiteral("Systems"));
            RowRenumber(next, row, at);
            kept.rows.push_back({row, at});
        }
        if (!identity.isEmpty())
            cameBack[identity] = at;
    }

    for (const auto &[number, what] : selected) {
        if (what.held)
            continue;
        if (const auto back = cameBack.find(what.identity); !what.identity.isEmpty() && back != cameBack.end()) {
            if (back->second != number)
                kept.moves.push_back({number, back->second});
            continue;
        }
        const std::optional<QString> there = NameInCatalog(next, number, false);
        if (!there || (what.identity.isEmpty() && DroppedSystemName(current, number, false) == there))
            continue;
        kept.moves.push_back({number, FreshId(next, QStringLiteral("Systems"))});
    }
    return kept;
}

} // namespace database
