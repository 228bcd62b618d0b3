/*
 * Copies catalog rows field by field, by name, with an optional rule that can take a field over.
 * CopyRowById finds the source row before it touches the target, so a missing source changes
 * nothing, and a failure while filling cancels the edit before the error is raised again.
 */
#include "database/catalogcopy/CopyFields.h"

#include "foundation/errors/BestEffort.h"
#include "platform/dao/Recordset.h"

namespace database::detail {

void CopyFieldsByName(dao::Recordset &from, dao::Recordset &to, const FieldRule &rule)
{
    const QStringList names = from.FieldNames();
    for (int i = 0; i < names.size(); ++i) {
        const dao::Value value = from.Get(i);
        if (rule && rule(names.at(i), value, to))
            continue;
        to.Set(names.at(i), value);
    }
}

bool CopyRowById(dao::Recordset &source, dao::Recordset &target, const QString &idField, std::int32_t sourceId,
                 std::int32_t targetId, const FieldRule &rule)
{
    source.Seek(QStringLiteral("="), {sourceId});
    if (source.NoMatch())
        return false;
    target.Seek(QStringLiteral("="), {targetId});
    if (target.NoMatch())
        target.AddNew();
    else
        target.Edit();
    try {
        CopyFieldsByName(source, target, rule);
        // Must follow the field copy, which has just written the source's own id here: copying row
        // 12 to 40 would otherwise save it as 12.
        target.Set(idField, targetId);
        target.Update();
    } catch (...) {
        CancelPendingEdit(target);
        throw;
    }
    return true;
}

void CancelPendingEdit(dao::Recordset &rs) noexcept
{
    // This runs inside catch blocks, where a second error must not replace the one about to be
    // raised again.
    errors::BestEffort([&] {
        if (rs.IsOpen() && rs.EditMode() != dao::EditMode::None)
            rs.CancelUpdate();
    });
}

bool SameId(const dao::Value &value, std::int32_t id) { return !dao::IsNull(value) && dao::ToLong(value) == id; }

} // namespace database::detail
