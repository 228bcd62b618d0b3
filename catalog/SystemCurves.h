#pragma once
// A catalog system with its continuous and peak performance curves, and the answer to whether it is one
// of the user's own (custom) systems, decided from the name of its system type.
// The table references are the caller's recordsets, not copies; IsCustomSystem moves them.
#include "catalog/PerfCurve.h"

#include <cstdint>

namespace dao {
class Recordset;
}

namespace catalog {

class SystemCurves {
public:
    std::int32_t SystemTypeID() const { return systemTypeId_; }
    void setSystemTypeID(std::int32_t value) { systemTypeId_ = value; }

    // SystemTypes, current index on SystemTypeID.
    dao::Recordset *SystemTypeTable() const { return systemTypeTable_; }
    void setSystemTypeTable(dao::Recordset *table) { systemTypeTable_ = table; }
    // Systems, current index on SystemID ("Primary").
    dao::Recordset *SystemTable() const { return systemTable_; }
    void setSystemTable(dao::Recordset *table) { systemTable_ = table; }
    // Held for the caller only.
    dao::Recordset *PeakCurveTable() const { return peakCurveTable_; }
    void setPeakCurveTable(dao::Recordset *table) { peakCurveTable_ = table; }
    dao::Recordset *ContCurveTable() const { return contCurveTable_; }
    void setContCurveTable(dao::Recordset *table) { contCurveTable_ = table; }

    // True when the system type's name (its first-language piece, after "(0)" up to the next "(")
    // begins with "Custom", case included. Writes SystemTypeID from the system's row (-1 when Null) and
    // leaves both recordsets on the rows found. A system or type not found gives false without a report.
    bool IsCustomSystem();

    PerfCurve &ContCurve() { return contCurve_; }
    PerfCurve &PeakCurve() { return peakCurve_; }

    std::int32_t SystemID() const { return systemId_; }
    // Also stamps the identifier on every point of both curves.
    void setSystemID(std::int32_t value);

private:
    std::int32_t systemTypeId_ = 0;
    dao::Recordset *systemTypeTable_ = nullptr;
    dao::Recordset *peakCurveTable_ = nullptr;
    dao::Recordset *contCurveTable_ = nullptr;
    dao::Recordset *systemTable_ = nullptr;
    PerfCurve contCurve_;
    PerfCurve peakCurve_;
    std::int32_t systemId_ = 0;
};

} // namespace catalog
