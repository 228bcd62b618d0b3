// The catalog specification document ("Catalog_Specs.pdf"): every sheet of one catalog system in one
// document, in the order motor, drive, electric cylinder, rodless positioner, precision table,
// performance curve. The finders position the shared catalog recordsets the sheets read.
#include "foundation/errors/ErrorReport.h"
#include "database/Databases.h"
#include "catalog_lookups/CatalogLookups.h"
#include "catalog_lookups/MotorRow.h"
#include "reports/builders/CatalogSheets.h"
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportWindows.h"
#include "reports/builders/RowRead.h"

namespace reports {
namespace {

// The product row a finder left current is the system's own (a finder that misses a row shows its message
// and moves to the first row of the table instead).
bool SystemsProduct(const dao::Recordset &system, const char *systemField, const dao::Recordset &product,
                    const char *productField)
{
    return row::Long(system, QString::fromLatin1(systemField), -1) ==
           row::Long(product, QString::fromLatin1(productField), -2);
}

// The motor's sheet. A servo motor is read by its identifier: when its windows' figures stand for them the
// sheet needs no window and tblMotors is not moved.
bool SystemMotorSheetPrint(ReportWindows &windows, bool stepSystem, const texts::Tell &tell, ReportDocument &document)
{
    database::SharedDatabases &d = Databases();
    if (!stepSystem) {
        std::optional<catalog_lookups::MotorRow> motor;
        if (!catalog_lookups::MotorRead(tell, &motor))
            return false;
        if (!motor)
            return true; // no system, or its motor missing (told): the document goes on without the sheet
        if (MotorSpecsWithoutWindows(windows, *motor)) {
            reports::MotorSpecsPrint(windows, *motor, &document);
            return true;
        }
    }
    const dao::Recordset &systems = stepSystem ? *d.tblStepSystems : *d.tblSystems;
    if (!catalog_lookups::MotorFind(stepSystem, tell))
        return false;
    // Another motor's sheet would be printed under this system's name.
    if (SystemsProduct(systems, "MotorID", stepSystem ? *d.tblStepMotors : *d.tblMotors, "lngMotorID")) {
        if (stepSystem)
            reports::StepMotorSpecsPrint(windows, &document);
        else
            reports::MotorSpecsPrint(windows, MotorSheetOptions{}, &document);
    }
    return true;
}

bool CatalogDocumentPrint(ReportWindows &windows, bool stepSystem, ReportDocument &document)
{
    database::SharedDatabases &d = Databases();
    const dao::Recordset &systems = stepSystem ? *d.tblStepSystems : *d.tblSystems;
    const texts::Tell tell = [&windows](const texts::Notice &notice) { windows.Tell(notice); };
    if (!SystemMotorSheetPrint(windows, stepSystem, tell, document))
        return false;
    if (!catalog_lookups::AmpFind(stepSystem, tell) ||
        !SystemsProduct(systems, "AmpID", stepSystem ? *d.tblStepAmps : *d.tblAmps, "lngAmpID"))
        return false;
    if (stepSystem)
        reports::StepAmpSpecsPrint(windows, &document);
    else
        reports::AmpSpecsPrint(windows, &document);
    if (!stepSystem) {
        if (catalog_lookups::IsActuatorSystem() && catalog_lookups::ActuatorFind(tell))
            reports::ActuatorSpecsPrint(windows, &document);
        if (catalog_lookups::IsRodlessSystem() && catalog_lookups::SlideFind(tell))
            reports::RodlessActuatorSpecsPrint(windows, &document);
        if (catalog_lookups::IsSlideSystem() && catalog_lookups::SlideFind(tell))
            reports::PrecisionTableSpecsPrint(windows, &document);
    }
    if (stepSystem)
        reports::StepNTSpecsPrint(windows, &document);
    else
        reports::NTSpecsPrint(windows, &document);
    return true;
}

} // namespace
bool PrintFullSpecs(reports::ReportWindows &windows, bool stepSystem)
{
    using namespace reports;
    if (!OutputFileRelease(windows, CatalogDocumentName, QStringLiteral("Catalog_Specs.PDF")))
        return false;
    bool shown = false;
    errors::Guard(QStringLiteral("PrintFullSpecs"), [&] {
        PdfDocument document(windows, CatalogDocumentName);
        // A document left unfinished (an early end, a failure) is discarded: no file, nothing shown.
        if (document.Begin() && CatalogDocumentPrint(windows, stepSystem, document))
            shown = document.Finish();
    });
    return shown;
}

} // namespace reports
