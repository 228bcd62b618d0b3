#pragma once
// The window half of a search: the progress window, the runs from the sizing windows and the details window.
#include "search/SearchProgress.h"
#include "search/sizing/SizingRuns.h"

#include <cstdint>
#include <memory>

class QWidget;

// frmPleaseWait in search mode ("Searching ..." with Cancel, whose click sets Flags().OperationCancelled).
std::unique_ptr<search::SearchProgress> OpenSearchProgress();

namespace search {

// Every search a sizing window starts, whatever the kind of system: the current mechanism read, the run with
// the progress window (RunSizingSearch), then the run's notice when it did not start; otherwise, unless it was
// cancelled or the calling window went meanwhile, the systems it could not evaluate named in one message and
// the run's results window shown modeless (frmCallingForm = callingWindow, which is hidden; logComplexSearch
// and MotorOnlySearch set from the run). Errors are reported under the run's name.
void RunSearchFromWindow(const SizingRunRequest &request, QWidget *callingWindow);
// Linear-motor search from the sizing window's SearchFilterSQL; then frmLinearSearchResults.
void LinearSearchRun(QWidget *callingWindow);
// Electric-cylinder search from frmActuatorSearch's SearchFilterSQL; then frmActuatorSearchResults.
void ActuatorSearchRun(bool brakeDuringDwell, QWidget *callingWindow);

// Opens the step or servo details window of the system modally, for the current project and mechanism.
void SearchDetailsShow(std::int32_t systemId, bool usesProfile, bool stepper);
// A details window given its system is to be shown: it filled its figures (a window without the Evaluated
// property is taken as filled). One that could not has told the user why.
bool DetailsFilled(const QWidget &details);

} // namespace search
