#pragma once
// One computed linear-motor curve of one catalog system: its points and the operation that stores them.
#include "catalog/PerformanceCurvePoints.h"

#include <cstdint>
#include <memory>

namespace dao {
class Recordset;
}

namespace catalog {

class PerformanceCurve {
public:
    PerformanceCurvePoints &Points();
    // Replaces the stored rows of SystemID in the curve table tblTmp by the points, each row under its
    // point's own SystemID, in one transaction: after any failed write the stored curve is as it was and
    // the result is false. SystemID -1 writes nothing and gives false.
    bool Save(dao::Recordset &tblTmp);
    std::int32_t SystemID() const { return systemId_; }
    // Also stamps the identifier on every point now in Points.
    void setSystemID(std::int32_t value);

private:
    std::unique_ptr<PerformanceCurvePoints> points_;
    std::int32_t systemId_ = 0;
};

} // namespace catalog
