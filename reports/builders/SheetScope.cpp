/*
 * These are the scopes a sheet's run opens over shared state. Changes to the two databases are
 * held as unkept, the place of the system recordset is saved, and a curve window is put in report
 * mode. Each scope gives its part back in a destructor, so an exception that ends the sheet undoes
 * it too.
 */
#include "reports/builders/SheetScope.h"

#include "foundation/errors/BestEffort.h"
#include "platform/dao/Transaction.h"
#include "database/Databases.h"
#include "reports/setup/ReportSetup.h"

namespace reports {

void EvaluatedWithoutStoring(const std::function<void()> &evaluate)
{
    dao::UnkeptChanges unkept(*Databases().dbMech);
    evaluate();
}

PrintWritesNothing::PrintWritesNothing() : projects_(*Databases().dbMech), catalog_(*Databases().dbSystems) {}

SystemScope::SystemScope(bool stepper) : position_(stepper ? *Databases().tblStepSystems : *Databases().tblSystems) {}

SystemScope::~SystemScope()
{
    // Where the row the recordset stood on is gone, it stays where the sheet left it.
    errors::BestEffort([&] { position_.Restore(); });
}

ReportCurveScope::ReportCurveScope(ReportWindows &windows, CurveKind kind, std::int32_t systemId)
    : windows_(windows), kind_(kind)
{
    CurveFlags on;
    on.reportMode = true;
    windows_.CurveFlagsSet(kind_, on);
    // A constructor that throws gets no destructor call, so a failed load has to take report mode
    // back here.
    try {
        window_ = windows_.CurveWindowUse(kind_, systemId);
    } catch (...) {
        CurveFlags off;
        off.reportMode = false;
        windows_.CurveFlagsSet(kind_, off);
        throw;
    }
}

ReportCurveScope::~ReportCurveScope()
{
    // The window goes first, while its kind is still in report mode.
    window_.reset();
    CurveFlags off;
    off.reportMode = false;
    errors::BestEffort([&] { windows_.CurveFlagsSet(kind_, off); });
}

std::int16_t OutputDeviceChosen() { return ReportSetup().PreviewOnly() ? 0 : 1; }

} // namespace reports
