/*
 * Routes a filled section to its output and picks the chart kind of a servo-family system. A sheet
 * either joins the caller's open document or becomes a document of its own.
 */
#include "reports/builders/CatalogSheets.h"

#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportSection.h"

namespace reports {

void CatalogSheetPrint(ReportWindows &windows, const ReportSection &section, ReportDocument *document)
{
    if (document) {
        document->Print(section);
        return;
    }
    // Comes before Begin, so a name that cannot be released ends the call with nothing started.
    if (!OutputFileRelease(windows, CatalogDocumentName, QStringLiteral("Catalog_Specs.PDF")))
        return;
    PdfDocument alone(windows, CatalogDocumentName);
    if (!alone.Begin())
        return;
    alone.Print(section);
    alone.Finish();
}

CurveSheetKind CurveSheetKindOf(const QString &systemType, const QString &motorType, bool actuator, bool slide,
                                bool rodless)
{
    if (systemType.left(8) == QLatin1String("J Series"))
        return CurveSheetKind::PowerSpeed;
    // Tested before the flags: a "Linear" motor type with the actuator flag set still gives
    // SpeedForce.
    if (systemType.contains(QLatin1String("QTV")) || motorType == QLatin1String("Linear"))
        return CurveSheetKind::SpeedForce;
    if (actuator || slide || rodless)
        return CurveSheetKind::Actuator;
    return CurveSheetKind::SpeedTorque;
}

} // namespace reports
