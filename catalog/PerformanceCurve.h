#pragma once
// One computed linear-motor curve of one catalog system: its points and the operation that stores them.
#include "catalog/PerformanceCurvePoints.h"

#include <cstdint>
#include <memory>

class PerformanceCurve {
public:
    PerformanceCurvePoints &Points();
    std::int32_t SystemID() const { return systemId_; }
    // Also stamps the identifier on every point now in Points.
    void setSystemID(std::int32_t value);

private:
    std::unique_ptr<PerformanceCurvePoints> points_;
    std::int32_t systemId_ = 0;
};
