// The catalog specification document ("Catalog_Specs.pdf"): every sheet of one catalog system in one
// document, in the order motor, drive, electric cylinder, rodless positioner, precision table,
// performance curve, of the system the caller names. The finders seek the shared catalog recordsets the
// sheets read to that system's products.
#include "foundation/errors/ErrorReport.h"
#include "database/Databases.h"
#include "catalog_lookups/CatalogLookups.h"
#include "catalog_lookups/MotorRow.h"
#include "reports/builders/CatalogSheets.h"
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportWindows.h"
#include "reports/builders/RowRead.h"
#include "reports/builders/SystemRows.h"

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

// The motor's sheet. A servo motor is read by its identifier and its sheet headed by the system's name.
bool SystemMotorSheetPrint(ReportWindows &windows, std::int32_t systemId, bool stepSystem, const texts::Tell &tell,
                           ReportDocument &document)
{
    database::SharedDatabases &d = Databases();
    if (!stepSystem) {
        std::optional<catalog_lookups::MotorRow> motor;
        if (!catalog_lookups::MotorRead(systemId, tell, &motor))
            return false;
        if (motor) { // else no system, or its motor missing (told): the document goes on without the sheet
            MotorSheetOptions options;
            options.performanceSystem = SystemNameOf(systemId, false);
            reports::MotorSpecsPrint(windows, *motor, options, &document);
        }
        return true;
    }
    if (!catalog_lookups::MotorFind(true, systemId, tell))
        return false;
    // Another motor's sheet would be printed under this system's name.
    if (SystemsProduct(*d.tblStepSystems, "MotorID", *d.tblStepMotors, "lngMotorID"))
        reports::StepMotorSpecsPrint(windows, &document);
    return true;
}

bool CatalogDocumentPrint(ReportWindows &windows, std::int32_t systemId, bool stepSystem, ReportDocument &document)
{
    database::SharedDatabases &d = Databases();
    const dao::Recordset &systems = stepSystem ? *d.tblStepSystems : *d.tblSystems;
    const texts::Tell tell = [&windows](const texts::Notice &notice) { windows.Tell(notice); };
    if (!SystemMotorSheetPrint(windows, systemId, stepSystem, tell, document))
        return false;
    if (!catalog_lookups::AmpFind(stepSystem, systemId, tell) ||
        !SystemsProduct(systems, "AmpID", stepSystem ? *d.tblStepAmps : *d.tblAmps, "lngAmpID"))
        return false;
    if (stepSystem)
        reports::StepAmpSpecsPrint(windows, &document);
    else
        reports::AmpSpecsPrint(windows, &document);
    if (!stepSystem) {
        const auto found = [](const dao::Recordset &products, const char *idField) {
            return row::Long(products, QString::fromLatin1(idField), -1);
        };
        if (catalog_lookups::IsActuatorSystem(systemId) && catalog_lookups::ActuatorFind(systemId, tell))
            reports::ActuatorSpecsPrint(windows, found(*d.tblActuators, "lngActuatorID"), &document);
        if (catalog_lookups::IsRodlessSystem(systemId) && catalog_lookups::SlideFind(systemId, tell))
            reports::RodlessActuatorSpecsPrint(windows, found(*d.tblSlides, "lngSlideID"), &document);
        if (catalog_lookups::IsSlideSystem(systemId) && catalog_lookups::SlideFind(systemId, tell))
            reports::PrecisionTableSpecsPrint(windows, found(*d.tblSlides, "lngSlideID"), &document);
    }
    if (stepSystem)
        reports::StepNTSpecsPrint(windows, systemId, &document);
    else
        reports::NTSpecsPrint(windows, systemId, &document);
    return true;
}

} // namespace
bool PrintFullSpecs(reports::ReportWindows &windows, std::int32_t systemId, bool stepSystem)
{
    using namespace reports;
    if (!OutputFileRelease(windows, CatalogDocumentName, QStringLiteral("Catalog_Specs.PDF")))
        return false;
    bool shown = false;
    errors::Guard(QStringLiteral("PrintFullSpecs"), [&] {
        PdfDocument document(windows, CatalogDocumentName);
        // A document left unfinished (an early end, a failure) is discarded: no file, nothing shown.
        if (document.Begin() && CatalogDocumentPrint(windows, systemId, stepSystem, document))
            shown = document.Finish();
    });
    return shown;
}

} // namespace reports
