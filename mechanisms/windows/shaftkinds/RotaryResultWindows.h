#pragma once
// The read-only windows of the rotary table: its outputs ("frmRotaryOutputs") and its input summary
// ("frmRotarySummary"), on the shared output and summary windows.
#include "mechanisms/windows/summaries/InputSummaryWindow.h"
#include "mechanisms/windows/summaries/OutputsWindow.h"

namespace mechanisms {

const mechanisms::OutputsDesign &RotaryOutputs();
const mechanisms::SummaryDesign &RotarySummary();

} // namespace mechanisms
