#pragma once
// What each chart library's entry point does: create its control under the parent when the
// registered class name asked for is its own. Never throws; nullptr on any failure.
#include "charts/core/ChartInterface.h"
#include "charts/core/ChartKind.h"
#include "charts/core/MemberTable.h"

namespace charts {

IChartDispatch *CreateControl(ChartKind kind, MemberTable members, const char *ownClassName,
                              const char *requestedClassName, QWidget *parent) noexcept;

} // namespace charts
