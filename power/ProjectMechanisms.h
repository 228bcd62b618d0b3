#pragma once
// Walking the mechanisms of one project through the shared LeadScrews recordset, and reading the rows'
// values the way power supply sizing counts them (Null numbers 0, Null flags no), through the shared row
// reader (engineering::row_values).
#include "platform/dao/Value.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace dao {
class Recordset;
}

namespace power {

// Calls `visit` with tblLeadScrews on each row of the project, in the order of its "ProjectID" index.
// Afterwards (also when `visit` raises) tblLeadScrews is back on the index and the row it stood on.
void ForEachProjectMechanism(std::int32_t projectId, const std::function<void(dao::Recordset &)> &visit);

// The shared recordset; 91 "Object variable or With block variable not set" when it is not open.
dao::Recordset &SharedTable(const std::unique_ptr<dao::Recordset> &recordset);

float NumberOr0(const dao::Recordset &row, const char *field);
bool FlagOrNo(const dao::Recordset &row, const char *field);
QString TextOrEmpty(const dao::Recordset &row, const char *field);

// Positions a shared table on the row whose key (on its current index) is `id`; no when there is none.
bool SeekId(dao::Recordset &table, const dao::Value &id);

// The kinds of mechanism the sizing tells apart, by their stored English words.
bool IsLinearMechType(const QString &mechType);
bool IsSpindleMechType(const QString &mechType);
bool IsActuatorMechType(const QString &mechType);

} // namespace power
