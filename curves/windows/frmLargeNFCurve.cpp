/*
 * Shows the continuous and peak force curves of one linear-motor system, with required points on
 * request, and solves for the forces at a test speed. The constructor gives the shared frame its
 * callbacks. Load then makes the opener's system the current row of tblSystems, loads units and
 * axis choice into the frame and has it replot. The drawing seeks nothing itself: titles and
 * required points come from whatever rows are current, so the row has to be taken before anything
 * is drawn.
 */
#include "curves/windows/frmLargeNFCurve.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "curves/logic/CurveDataSets.h"
#include "curves/logic/RequiredPoints.h"
#include "curves/windows/CurveChart.h"
#include "curves/windows/CurvePlot.h"

#include <optional>

namespace curves {

namespace {

const QString kWindow = QStringLiteral("frmLargeNFCurve");

// Reads the row tblSystems stands on at the time of the call; a Null name gives an empty string.
QString CurrentSystemName()
{
    return dao::ValueOr(Databases().tblSystems->Get(QStringLiteral("SystemName")), QString()).toString();
}

} // namespace

frmLargeNFCurve::frmLargeNFCurve(QWidget *parent) : LargeCurveWindow(kWindow, curves::SpeedForceFrameSpec(), parent)
{
    SetTag(this, QStringLiteral("RC=2177;"));
    // The callbacks read the window's state when the frame runs them, not when they are set here,
    // so properties the opener sets after construction still take effect.
    frame_->titleSettings = [this] {
        charts::ChartObject &chart = frame_->Chart();
        chart.Let(QStringLiteral("GraphTitle"), CurrentSystemName());
        chart.Let(QStringLiteral("GraphTitleFontSize"), 12.0f);
        chart.Let(QStringLiteral("GraphTitleFontBold"), true);
    };
    frame_->draw = [this] {
        CGLargeNFCurveShow(frame_->SpeedUnitText(), frame_->ForceUnitText(), object().logShowPeakPoints,
                           object().logShowPeaksFromMech, object().CustomMode, object().ReportMode,
                           object().MaxSpeedPointShow);
    };
    frame_->solve = [this] { ContinuousAndPeakSolve(); };
    frame_->print = [this] { ui::OpenWindow(QStringLiteral("NTSpecsPrint"), this); };
    frame_->drawsMotorType = [](const QString &motorType) { return motorType == QStringLiteral("Linear"); };
    texts::FormCaptionsLoad(this); // the texts show before anything is loaded
}

void frmLargeNFCurve::Load()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        using namespace curves;
        SystemTake(*Databases().tblSystems);
        texts::FormCaptionsLoad(this);
        charts::ChartObject &chart = frame_->Chart();
        SetSpeedForceLegends(chart);
        // Units and axis choice go in before the replot, because the draw callback takes both unit
        // texts and the axis direction from the frame.
        frame_->UnitsAndAxisLoad();
        frame_->Replot();
        frame_->TestSpeedUnitsShow();
        if (!object().ReportMode)
            windows::FormCenter(this);
    });
}

void frmLargeNFCurve::CGLargeNFCurveShow(const QString &speedUnits, const QString &forceUnits, bool showPeakPoints,
                                         bool showPeaksFromMech, bool customMode, bool reportMode,
                                         bool maxSpeedPointShow)
{
    Q_UNUSED(customMode);
    using namespace curves;
    errors::RunStaged(QStringLiteral("CGLargeNFCurveShow in mdlCode"), [&](QString &stage) {
        // The argument is written back to the property, so a later redraw through the frame
        // repeats the choice made in this call.
        object().MaxSpeedPointShow = maxSpeedPointShow;
        charts::ChartObject &chart = frame_->Chart();
        const bool speedX = frame_->SpeedX();
        const std::int32_t systemId = SystemId();
        stage = QStringLiteral("Resetting data");
        chart.Call(QStringLiteral("DataReset"));
        chart.Call(QStringLiteral("GraphClear"));
        chart.Let(QStringLiteral("GraphCaption"), CurrentSystemName());
        stage = QStringLiteral("Setting titles");
        SetSpeedAxisTitles(chart, speedX, speedUnits, QStringLiteral("Force"), 2552, forceUnits);
        // The force at the maximum speed is a point of its own only beside the required points; without
        // them the chart shows the two curves alone.
        stage = QStringLiteral("Setting NumSets");
        // Points from the mechanism are taken as requested; points from the system need its
        // figures stored, or the chart falls back to the two curves.
        showPeakPoints = showPeakPoints && (showPeaksFromMech || RequiredFiguresStored(*Databases().tblSystems));
        // With the required points shown the count is 4, or 5 with the maximum-speed point;
        // without them it is 2, even if maxSpeedPointShow is set.
        const std::int16_t sets = showPeakPoints ? (maxSpeedPointShow ? 5 : 4) : 2;
        chart.Let(QStringLiteral("NumSets"), sets);

        stage = QStringLiteral("Plotting curves");
        // The 0 stands where the torque window passes its derating: force curves are not lowered.
        std::optional<CurveDataSet> continuous = LoadReported(
            QStringLiteral("CGContinuousCurveGraph"),
            [&](QString &s) { return ContinuousCurveSet(systemId, speedUnits, forceUnits, reportMode, speedX, 0, s); });
        std::optional<CurveDataSet> peak = LoadReported(QStringLiteral("CGPeakCurveGraphExit"), [&](QString &s) {
            return PeakCurveSet(systemId, speedUnits, forceUnits, reportMode, speedX, s);
        });
        SendLoadedSets({&continuous, &peak}, chart);

        if (showPeakPoints) {
            stage = QStringLiteral("Setting required points");
            // The row is used where it stands, so with showPeaksFromMech the mechanism must
            // already be the current row of tblLeadScrews.
            dao::Recordset &row = showPeaksFromMech ? *Databases().tblLeadScrews : *Databases().tblSystems;
            // Units the stored figures are read in; the fields named Torque are taken as newtons
            // here and converted to the units shown.
            const QString n = QStringLiteral("N"), ms = QStringLiteral("m/s");
            const RequiredPoint cont = ReadRequiredPoint(row, "sngContinuousTorqueRequired",
                                                         "sngContinuousSpeedRequired", n, ms, forceUnits, speedUnits);
            const RequiredPoint pk = ReadRequiredPoint(row, "sngPeakTorqueRequired", "sngPeakSpeedRequired", n, ms,
                                                       forceUnits, speedUnits);
            stage = QStringLiteral("Graphing required points");
            // Sets 1 and 2 are the curves, so the points start at 3. PointX and PointY both take
            // speedX, which swaps the coordinates together with the axes.
            SendPoint(PointX(cont, speedX), PointY(cont, speedX), 3, Symbols::RequiredPlus, chart);
            SendPoint(PointX(pk, speedX), PointY(pk, speedX), 4, Symbols::Diamond, chart);
            if (maxSpeedPointShow) {
                // This point comes from tblSystems even when the other two were read from the
                // mechanism.
                const RequiredPoint top = ReadRequiredPoint(*Databases().tblSystems, "sngMaxSpeedForceReqd",
                                                            "sngMaxSpeedReqd", n, ms, forceUnits, speedUnits);
                SendPoint(PointX(top, speedX), PointY(top, speedX), 5, Symbols::Diamond, chart);
            }
        }
        stage = QStringLiteral("Preparing to GraphDraw");
        chart.Call(QStringLiteral("GraphDraw"));
    });
}

} // namespace curves
