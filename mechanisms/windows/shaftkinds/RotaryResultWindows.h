#pragma once
// The read-only windows of the rotary table: its outputs ("frmRotaryOutputs") and its input summary
// ("frmRotarySummary"), on the shared output and summary windows.
#include "mechanisms/windows/summaries/InputSummaryWindow.h"
#include "mechanisms/windows/summaries/OutputsWindow.h"

namespace ShaftKinds {

const Summaries::OutputsDesign &RotaryOutputs();
const Summaries::SummaryDesign &RotarySummary();

} // namespace ShaftKinds
