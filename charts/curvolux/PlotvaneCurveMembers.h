/*
 * Declares the accessor for the member table that the PlotvaneCurve entry point passes on.
 */
#pragma once
#include "charts/core/MemberTable.h"

namespace charts {
MemberTable PlotvaneCurveMembers();
}
