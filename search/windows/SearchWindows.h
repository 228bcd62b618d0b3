#pragma once
// The window half of a search: the progress window, the runs from the sizing windows and the details window.
#include "search/SearchProgress.h"
#include "search/sizing/SizingRuns.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QString;
class QWidget;

// frmPleaseWait in search mode ("Searching ..." with Cancel, whose click sets Flags().OperationCancelled).
std::unique_ptr<search::SearchProgress> OpenSearchProgress();

namespace search {

// Every search a sizing window starts, whatever the kind of system: the mechanism `mechId` read, the run with
// the progress window (RunSizingSearch), then the run's notice when it did not start; otherwise, unless it was
// cancelled or the calling window went meanwhile, the systems it could not evaluate named in one message and
// the run's results window shown modeless for that mechanism (frmCallingForm = callingWindow, which is hidden;
// logComplexSearch and MotorOnlySearch set from the run). Errors are reported under the run's name.
void RunSearchFromWindow(const SizingRunRequest &request, std::int32_t mechId, QWidget *callingWindow);
// Linear-motor search from the sizing window's SearchFilterSQL; then frmLinearSearchResults.
void LinearSearchRun(std::int32_t mechId, QWidget *callingWindow);
// Electric-cylinder search from frmActuatorSearch's SearchFilterSQL; then frmActuatorSearchResults.
void ActuatorSearchRun(bool brakeDuringDwell, std::int32_t mechId, QWidget *callingWindow);

// The one road to a sizing window: the window of the mechanism's kind (frmActuatorSearch for an electric
// cylinder, frmSearch for every other kind), set up from the mechanism's stored rows, holding its id from then on,
// and shown in place of `caller`, which shows again when it goes. A set-up that sends the user back (the
// mechanism gone, its results not up to date: the user was told) shows nothing, and the result is nullptr.
QWidget *SizingWindowOpen(QWidget *caller, std::int32_t mechId);

// The one road to a details window: the window `name` over `parent`, for the mechanism `mechId`, which it holds,
// told whether it weighs the profile (where the kind asks, `usesProfile`) and then the system, which computes its
// figures; `computed` runs then (the caller's transaction ends). Shown, modal or beside its parent as `modal`
// says, only when it was filled: one that could not has told the user why.
void DetailsOpen(const QString &name, std::int32_t mechId, std::int32_t systemId, std::optional<bool> usesProfile,
                 QWidget *parent, bool modal, const std::function<void()> &computed = {});
// A system was stored with the mechanism: a details window left open beside (the mechanism window's selected
// system) that shows another system for it closes, so that no window shows a former selection as the selected one.
void DetailsOfFormerSelectionClose(std::int32_t mechId, std::int32_t selectedSystemId);
// Opens the step or servo details window of the system modally, for the mechanism.
void SearchDetailsShow(std::int32_t mechId, std::int32_t systemId, bool usesProfile, bool stepper,
                       const std::function<void()> &computed = {});
// A details window given its system is to be shown: it filled its figures (a window without the Evaluated
// property is taken as filled). One that could not has told the user why.
bool DetailsFilled(const QWidget &details);

} // namespace search
