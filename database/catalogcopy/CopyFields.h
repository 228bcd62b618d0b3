#pragma once
// Helpers shared by the catalog copy routines: a field-by-field row copy that matches fields by name
// (two catalog versions may order their columns differently), and small guards.
#include "platform/dao/Value.h"

#include <cstdint>
#include <functional>

class QString;
namespace dao {
class Recordset;
}

namespace database::detail {

// Takes a source field over (writing what it wants into `to`) and answers true, or answers false to
// let the field be copied under its own name.
using FieldRule = std::function<bool(const QString &name, const dao::Value &value, dao::Recordset &to)>;

// Every field of `from`'s current row, in `from`'s order, into the field of the same name of `to`,
// which must be in Edit or AddNew. A source field the target lacks raises 3265.
void CopyFieldsByName(dao::Recordset &from, dao::Recordset &to, const FieldRule &rule = {});

// Seeks `sourceId` in the source table recordset and `targetId` in the target (on their current indexes),
// and writes the source row over the target row of `targetId`, or adds it under that id (the key field
// `idField`) when the target has none. False, with nothing written, when the source lacks the row. Errors
// raise; the target row is then left unsaved.
bool CopyRowById(dao::Recordset &source, dao::Recordset &target, const QString &idField, std::int32_t sourceId,
                 std::int32_t targetId, const FieldRule &rule = {});

// Cancels a pending Edit or AddNew after a failure, so the half-written row is not saved.
void CancelPendingEdit(dao::Recordset &rs) noexcept;

// True when `value` is not Null and equals `id`.
bool SameId(const dao::Value &value, std::int32_t id);

} // namespace database::detail
