#pragma once
// The window half of a search: the progress window, the runs from the sizing windows and the details window.
#include "search/SearchProgress.h"

#include <cstdint>
#include <memory>

class QWidget;

// frmPleaseWait in search mode ("Searching ..." with Cancel, whose click sets Flags().OperationCancelled).
std::unique_ptr<search::SearchProgress> OpenSearchProgress();

namespace search {

// Linear-motor search from the sizing window's SearchFilterSQL: every row evaluated, then
// frmLinearSearchResults shown modeless with frmCallingForm = callingWindow, which is hidden.
void LinearSearchRun(QWidget *callingWindow);
// Electric-cylinder search from frmActuatorSearch's SearchFilterSQL; then frmActuatorSearchResults.
void ActuatorSearchRun(bool brakeDuringDwell, QWidget *callingWindow);

// Opens the step or servo details window of the system modally, for the current project and mechanism.
void SearchDetailsShow(std::int32_t systemId, bool usesProfile, bool stepper);

} // namespace search
