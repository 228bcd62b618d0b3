#pragma once
// The rows of the motor specification window ("frmMotorSpecs"): the rows above the electrical block, the
// electrical rows (left column, the six-step column beside them), the rows below, the derating block and
// the alternate-temperature row, in binding order. The window is made from them and its figures without
// the window are read by them.
#include "catalog_admin/records/RecordRow.h"

#include <span>

namespace catalog_admin {

struct MotorElectricalRow {
    RecordRow main;
    const char *sixBox;
    const char *sixTag;
    const char *sixUnitsName;
    int sixUnitsIndex;
    std::int32_t sixUnitsText;
    const char *sixUnitsTag; // its "ValueControlIndex=-1;" names no element
};

extern const std::span<const RecordRow> MotorTopRows;
extern const std::span<const MotorElectricalRow> MotorElectricalRows;
extern const std::span<const RecordRow> MotorLowerRows;
extern const std::span<const RecordRow> MotorDeratingRows;
extern const RecordRow MotorAltTempRow;

} // namespace catalog_admin
