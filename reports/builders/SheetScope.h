#pragma once
// What a data sheet changes for its run and gives back however the run ends.
#include "platform/dao/Transaction.h"
#include "catalog/SavedPosition.h"
#include "reports/builders/ReportWindows.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace reports {

// The system recordset (tblSystems, or tblStepSystems for a step system) keeps its index and row across
// the run of a sheet.
class SystemScope {
public:
    explicit SystemScope(bool stepper);
    ~SystemScope();
    SystemScope(const SystemScope &) = delete;
    SystemScope &operator=(const SystemScope &) = delete;

private:
    catalog::SavedPosition position_;
};

// The curve window of a sheet drawing the system `systemId` in report mode, loaded hidden for it when it
// did not ask for the sheet: out of report mode and unloaded again (when the sheet loaded it) when this goes.
class ReportCurveScope {
public:
    ReportCurveScope(ReportWindows &windows, CurveKind kind, std::int32_t systemId);
    ~ReportCurveScope();
    ReportCurveScope(const ReportCurveScope &) = delete;
    ReportCurveScope &operator=(const ReportCurveScope &) = delete;

    CurveWindow &Window() { return *window_; }

private:
    ReportWindows &windows_;
    CurveKind kind_;
    std::unique_ptr<CurveWindow> window_;
};

// Runs an evaluation of the selected system for what it tells the user (a missing motor or curve) and for the
// catalog row's figures; nothing it writes to the projects file stays. Printing writes nothing there: the
// pages print the figures stored with the mechanism, which its selection and every save of its profile or
// parts keep current.
void EvaluatedWithoutStoring(const std::function<void()> &evaluate);

// While it lives, what a print evaluates in either file (the selected system's catalog row, the profile's
// torques) stays in memory, is read from there, and is undone when it goes: a print commits nothing to either
// file, and a full disk fails it only where its document cannot be written. A report holds one for its run,
// each data sheet one of its own (nested, they are savepoints of the outer one).
class PrintWritesNothing {
public:
    PrintWritesNothing();

private:
    dao::UnkeptChanges projects_;
    dao::UnkeptChanges catalog_;
};

// The report setup's "Preview only" as the engine's output device: 0 preview, 1 printer.
std::int16_t OutputDeviceChosen();

} // namespace reports
