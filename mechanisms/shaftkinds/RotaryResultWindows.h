#pragma once
// The read-only windows of the rotary table: its outputs ("frmRotaryOutputs") and its input summary
// ("frmRotarySummary"), on the shared output and summary windows.
#include "mechanisms/summaries/InputSummaryWindow.h"
#include "mechanisms/summaries/OutputsWindow.h"

namespace ShaftKinds {

const Summaries::OutputsDesign &RotaryOutputs();
const Summaries::SummaryDesign &RotarySummary();

} // namespace ShaftKinds
