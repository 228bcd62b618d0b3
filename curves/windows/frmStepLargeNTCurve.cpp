/*
 * Draws the torque a step-motor system has available over speed, with up to two extra points, and
 * works out the torque at a test speed. The constructor hangs drawing, solving and printing on the
 * frame as callbacks. Load makes the opener's system the current row of tblStepSystems, sets the
 * title, legends and colours, loads the units and then draws. Later drawings rely on that row and
 * those legends still being in place.
 */
#include "curves/windows/frmStepLargeNTCurve.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "search/SingleSystemProcedures.h"
#include "curves/logic/CurveDataSets.h"
#include "curves/logic/RequiredPoints.h"
#include "curves/windows/CurveChart.h"
#include "curves/windows/CurvePlot.h"

#include <QLabel>

namespace curves {

namespace {

const QString kWindow = QStringLiteral("frmStepLargeNTCurve");

QString CurrentSystemName()
{
    // Reads whichever row of tblStepSystems is current, so SystemTake must have run first; a Null
    // name gives an empty string.
    return dao::ValueOr(Databases().tblStepSystems->Get(QStringLiteral("SystemName")), QString()).toString();
}

curves::FrameSpec Spec()
{
    // The window shows one torque curve, so the frame gets no peak result and Solve writes to the
    // continuous result alone.
    curves::FrameSpec spec;
    spec.peakResult = false;
    spec.graphAllCurves = false;
    return spec;
}

} // namespace

frmStepLargeNTCurve::frmStepLargeNTCurve(QWidget *parent) : LargeCurveWindow(kWindow, Spec(), parent)
{
    SetTag(this, QStringLiteral("RC=2284;"));
    // The options are read from object() at each call, not captured, so a redraw follows changes
    // made after construction.
    frame_->draw = [this] {
        CGStepLargeNTCurveShow(frame_->SpeedUnitText(), frame_->ForceUnitText(), object().logShowPeakPoints,
                               object().logShowPeaksFromMech, object().CustomMode, object().ReportMode);
    };
    frame_->solve = [this] { Solve(); };
    frame_->print = [this] { ui::OpenWindow(QStringLiteral("StepNTSpecsPrint"), this); };
    texts::FormCaptionsLoad(this); // the texts show before anything is loaded
}

void frmStepLargeNTCurve::Load()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        using namespace curves;
        // Comes first because the title, and the stored figures the drawing checks, are read from
        // the row this makes current.
        SystemTake(*Databases().tblStepSystems);
        texts::FormCaptionsLoad(this);
        charts::ChartObject &chart = frame_->Chart();
        // The title is set here only: neither the re-plot nor the drawing changes it.
        chart.Let(QStringLiteral("GraphTitle"), CurrentSystemName());
        // ThisSet picks the data set that the LegendText and ColorData after it apply to. The
        // numbers must match the drawing: 1 is the curve, 2 the required peak, 3 the maximum-speed
        // point.
        chart.Let(QStringLiteral("ThisSet"), std::int16_t(1));
        chart.Let(QStringLiteral("LegendText"), QStringLiteral("Torque Available"));
        chart.Let(QStringLiteral("ColorData"), Colors::Blue);
        if (object().logShowPeakPoints) {
            chart.Let(QStringLiteral("ThisSet"), std::int16_t(2));
            chart.Let(QStringLiteral("LegendText"), QStringLiteral("Peak Torque Required"));
            chart.Let(QStringLiteral("ColorData"), Colors::Red);
            chart.Let(QStringLiteral("ThisSet"), std::int16_t(3));
            chart.Let(QStringLiteral("LegendText"), QStringLiteral("Torque at Max. Speed"));
            chart.Let(QStringLiteral("ColorData"), Colors::Black);
            chart.Let(QStringLiteral("ThisSet"), std::int16_t(1));
        }
        // Must precede the drawing, which is given the frame's unit texts.
        frame_->UnitsAndAxisLoad();
        CGStepLargeNTCurveShow(frame_->SpeedUnitText(), frame_->ForceUnitText(), object().logShowPeakPoints,
                               object().logShowPeaksFromMech, false, object().ReportMode);
        frame_->TestSpeedUnitsShow();
        if (!object().ReportMode)
            windows::FormCenter(this);
    });
}

void frmStepLargeNTCurve::Solve()
{
    // The speed is passed with the unit shown, and the torque is asked for in the unit shown; the
    // label gets that same text, so figure and unit agree.
    const float speed = frame_->TestSpeed();
    const QString torqueUnits = frame_->ForceUnitText();
    curves::CurveFrame::ShowResult(
        frame_->ContinuousResult(),
        search::NTStepCurveInterpolate(SystemId(), speed, frame_->SpeedUnitText(), torqueUnits));
    frame_->ContinuousResultUnits()->setText(torqueUnits);
}

void frmStepLargeNTCurve::CGStepLargeNTCurveShow(const QString &speedUnits, const QString &torqueUnits,
                                                 bool showPeakPoints, bool showPeaksFromMech, bool customMode,
                                                 bool reportMode)
{
    Q_UNUSED(customMode);
    using namespace curves;
    errors::RunStaged(QStringLiteral("CGStepLargeNTCurveShow in mdlCode"), [&](QString &stage) {
        charts::ChartObject &chart = frame_->Chart();
        // Read once, so that titles, curve and points share one axis arrangement.
        const bool speedX = frame_->SpeedX();
        stage = QStringLiteral("Resetting data");
        chart.Call(QStringLiteral("DataReset"));
        chart.Call(QStringLiteral("GraphClear"));
        chart.Let(QStringLiteral("GraphCaption"), CurrentSystemName());
        stage = QStringLiteral("Setting titles");
        SetSpeedAxisTitles(chart, speedX, speedUnits, QStringLiteral("Torque"), 2553, torqueUnits);
        stage = QStringLiteral("Setting NumSets");
        // Points from the system need its required figures stored, else the curve is drawn alone;
        // points from the mechanism skip that check. NumSets then becomes 1 for the curve alone, 2
        // with the mechanism's peak, or 3 with the system's peak and maximum-speed point.
        showPeakPoints = showPeakPoints && (showPeaksFromMech || RequiredFiguresStored(*Databases().tblStepSystems));
        chart.Let(QStringLiteral("NumSets"), std::int16_t(showPeakPoints ? (showPeaksFromMech ? 2 : 3) : 1));
        QString loaderStage;
        stage = QStringLiteral("Plotting step curve");
        SendDataSet(StepCurveSet(SystemId(), speedUnits, torqueUnits, reportMode, speedX, loaderStage), chart);
        if (showPeakPoints) {
            stage = QStringLiteral("Setting required points");
            // Both tables use the same names for the peak fields, so choosing the row is enough.
            // The figures are stored in N-m and RPM and must reach the chart in its own units,
            // like the curve.
            dao::Recordset &row = showPeaksFromMech ? *Databases().tblLeadScrews : *Databases().tblStepSystems;
            const QString n = QStringLiteral("N-m"), rpm = QStringLiteral("RPM");
            const RequiredPoint peak = ReadRequiredPoint(row, "sngPeakTorqueRequired", "sngPeakSpeedRequired", n, rpm,
                                                         torqueUnits, speedUnits);
            SendPoint(PointX(peak, speedX), PointY(peak, speedX), 2, Symbols::RequiredPlus, chart);
            if (!showPeaksFromMech) {
                const RequiredPoint top = ReadRequiredPoint(*Databases().tblStepSystems, "sngTAtNMax", "sngNMax", n,
                                                            rpm, torqueUnits, speedUnits);
                SendPoint(PointX(top, speedX), PointY(top, speedX), 3, Symbols::RequiredPlus, chart);
            }
        }
        stage = QStringLiteral("Preparing to GraphDraw");
        chart.Call(QStringLiteral("GraphDraw"));
    });
}

} // namespace curves
