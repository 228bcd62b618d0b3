// The performance curve sheets ("ntspecs.rpt", "stepntspecs.rpt"): the system's chart as the large curve
// window of its kind draws it, held as "NTCurve.bmp" for the PDF engine; the template prints the system's row beside it.
#include "database/Databases.h"
#include "reports/builders/CatalogSheets.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/ReportWindows.h"
#include "reports/builders/RowRead.h"
#include "reports/builders/SystemRows.h"

#include <QImage>

#include <functional>
#include <optional>

namespace reports {
namespace {

ReportSection CurveSection(const QString &reportFile, std::int32_t systemId)
{
    ReportSection section(reportFile, QStringLiteral("systems.mdb"));
    section.criteria = QStringLiteral("SystemID=") + QString::number(systemId);
    return section;
}

// The window in report mode without the required points while the picture is made; out of report mode
// again afterwards (the point flags stay off for the window's next drawing).
void CurvePictureMake(ReportWindows &windows, CurveKind kind, std::int32_t systemId, bool drawAgain)
{
    CurveFlags on;
    on.reportMode = true;
    on.showPeakPoints = false;
    on.peaksFromMechanism = false;
    if (!windows.IsLoaded(CurveWindowName(kind))) {
        // A window loaded for the sheet draws the catalog curve, whatever a search result or a mechanism
        // report last asked of it; an open one is saved as the user sees it.
        on.showingSearchResult = false;
        on.maxSpeedPoint = false;
    }
    windows.CurveFlagsSet(kind, on);
    CurveFlags off;
    off.reportMode = false;
    try {
        std::function<QImage()> picture;
        {
            const auto window = windows.CurveWindowUse(kind, systemId);
            if (drawAgain)
                window->Draw();
            picture = window->PictureDraw(PicturePath(CurvePicture));
        } // a window loaded for the sheet goes before its picture is read back
        PictureHold(picture(), CurvePicture);
    } catch (...) {
        windows.CurveFlagsSet(kind, off);
        throw;
    }
    windows.CurveFlagsSet(kind, off);
}

std::optional<CurveKind> WindowOf(CurveSheetKind kind)
{
    switch (kind) {
    case CurveSheetKind::PowerSpeed: return std::nullopt;
    case CurveSheetKind::SpeedForce: return CurveKind::Linear;
    case CurveSheetKind::Actuator: return CurveKind::Actuator;
    case CurveSheetKind::SpeedTorque: return CurveKind::Servo;
    }
    return std::nullopt;
}

} // namespace
void NTSpecsPrint(ReportWindows &windows, std::int32_t systemId, ReportDocument *document)
{
    database::SharedDatabases &d = Databases();
    if (!SystemSeek(systemId, false))
        return;
    const QString systemType = row::Text(*d.tblSystems, QStringLiteral("SystemType"));
    const std::int32_t typeId = row::Long(*d.tblSystems, QStringLiteral("SystemTypeID"), -1);
    d.tblSystemTypes->SetIndex(QStringLiteral("SystemTypeID"));
    d.tblSystemTypes->Seek(QStringLiteral("="), {typeId});
    if (d.tblSystemTypes->NoMatch())
        return;
    const dao::Recordset &type = *d.tblSystemTypes;
    const CurveSheetKind kind = CurveSheetKindOf(
        systemType, row::Text(type, QStringLiteral("MotorType")), row::Flag(type, QStringLiteral("logActuatorSystem")),
        row::Flag(type, QStringLiteral("logSlideSystem")), row::Flag(type, QStringLiteral("logRodlessSystem")));
    PictureDelete(CurvePicture);
    if (const auto window = WindowOf(kind))
        CurvePictureMake(windows, *window, systemId, false);
    else // a power-speed system has no chart: its sheet shows a blank in the picture's place
        PictureHold(QImage(), CurvePicture);
    CatalogSheetPrint(windows, CurveSection(QStringLiteral("ntspecs.rpt"), systemId), document);
}

void StepNTSpecsPrint(ReportWindows &windows, std::int32_t systemId, ReportDocument *document)
{
    PictureDelete(CurvePicture);
    // Drawn again with the units the window shows, also when it asked for the sheet.
    CurvePictureMake(windows, CurveKind::Step, systemId, true);
    CatalogSheetPrint(windows, CurveSection(QStringLiteral("stepntspecs.rpt"), systemId), document);
}

} // namespace reports
