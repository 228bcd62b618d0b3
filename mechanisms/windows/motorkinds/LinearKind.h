#pragma once
// The linear motor window ("frmLinear") on the mechanism frame: a load on a slide moved directly by one or
// more linear motors in parallel. It computes no load: the linear-motor search works out the forces per
// profile segment from what its pages store, so its calculation only marks the results as calculated.
#include "mechanisms/windows/frame/MechanismWindowSpec.h"
#include "mechanisms/windows/summaries/InputSummaryWindow.h"

class QWidget;

namespace mechanisms {

const MechanismWindowSpec &LinearKind();

} // namespace mechanisms

namespace mechanisms {

// The slide page ("frmLinearSlide"): travel, weight, motors in parallel, elevation, counterbalance and
// friction, bound to the mechanism row.
QWidget *NewLinearSlideWindow(QWidget *parent);

// The input summary ("frmLinearSummary"), opened by the window's Results.
QWidget *NewLinearSummary(QWidget *parent);

} // namespace mechanisms
