/*
 * Builds and plots the speed-force curves of an actuator system. The constructor hands the frame
 * the callbacks through which it draws, solves, prints and walks through systems. Load, or the
 * frame's beforeWalkDraw step, fills curves_ and sets built_; PlotCurves then draws from curves_
 * and does nothing until that has happened. The current row of the shared tblSystems recordset
 * decides which system is shown, so it has to be in place before building or plotting.
 */
#include "curves/windows/frmLargeActuatorNFCurve.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "curves/logic/RequiredPoints.h"
#include "curves/windows/CurveChart.h"
#include "curves/windows/CurvePlot.h"

namespace curves {

namespace {

const QString kWindow = QStringLiteral("frmLargeActuatorNFCurve");

} // namespace

frmLargeActuatorNFCurve::frmLargeActuatorNFCurve(QWidget *parent)
    : LargeCurveWindow(kWindow, curves::SpeedForceFrameSpec(), parent)
{
    setWindowTitle(QStringLiteral("Speed force curve"));
    frame_->draw = [this] { PlotCurves(); };
    frame_->solve = [this] { ContinuousAndPeakSolve(); };
    frame_->print = [this] { ui::OpenWindow(QStringLiteral("NTSpecsPrint"), this); };
    // The comparison is exact, case included: "Linear" is accepted and "linear" is not.
    frame_->drawsMotorType = [](const QString &motorType) { return motorType == QStringLiteral("Linear"); };
    frame_->beforeWalkDraw = [this] { BuildForWalk(); };
    texts::FormCaptionsLoad(this); // the texts show before anything is loaded
}

void frmLargeActuatorNFCurve::Load()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        using namespace curves;
        // This comes first because the steps below read the current row of tblSystems, among them
        // the search check and the graph title.
        SystemTake(*Databases().tblSystems);
        texts::FormCaptionsLoad(this);
        charts::ChartObject &chart = frame_->Chart();
        // The numbers match PlotCurves, where set 1 is the continuous curve and set 2 the peak
        // curve.
        SetLegend(chart, 1, texts::LoadLanguageString(3032), Colors::Blue, Symbols::None);
        SetLegend(chart, 2, texts::LoadLanguageString(3033), Colors::Red, Symbols::None);
        // PlotCurves takes the unit texts and the axis choice from the frame, so they are loaded
        // before it runs.
        frame_->UnitsAndAxisLoad();
        CurvesGenerate();
        PlotCurves();
        frame_->TestSpeedUnitsShow();
    });
}

bool frmLargeActuatorNFCurve::CurvesGenerate()
{
    return errors::Guard(QStringLiteral("CurvesGenerate"), [this] {
        // A system the last search could not evaluate holds no required figures: its curves are drawn without
        // the search's points and limits, as every other kind's window draws them.
        const bool showing = object().ShowingSearchResult && RequiredFiguresStored(*Databases().tblSystems);
        // The same flag steers both reading and building, so search figures are either used in
        // both or in neither. If either call fails, curves_ keeps what it held and built_ is not
        // set.
        curves_ = curves::BuildActuatorCurves(curves::ReadActuatorInputs(showing), showing);
        built_ = true;
    });
}

void frmLargeActuatorNFCurve::BuildForWalk()
{
    // Each picture of the walk shows its own system's stored curves; the search lines belong to a mechanism.
    auto &d = Databases();
    curves::ActuatorInputs inputs;
    inputs.systemId = dao::ToLong(d.tblSystems->Get(QStringLiteral("SystemID")));
    d.tblActuators->SetIndex(QStringLiteral("lngActuatorID"));
    // Seek works on the index chosen just before. A Null actuator id is sought as -1, and without
    // a match km25Load keeps its default.
    d.tblActuators->Seek(QStringLiteral("="), {dao::ValueOr(d.tblSystems->Get(QStringLiteral("lngActuatorID")), -1)});
    if (!d.tblActuators->NoMatch())
        inputs.km25Load = dao::ToSingle(dao::ValueOr(d.tblActuators->Get(QStringLiteral("sng25kmLoad")), 0.0f));
    // False leaves the search results out, even when ShowingSearchResult is set for the window.
    curves_ = curves::BuildActuatorCurves(inputs, false);
    built_ = true;
}

bool frmLargeActuatorNFCurve::PlotCurves()
{
    // A draw requested before any curves exist is turned down without an error message.
    if (!built_)
        return false;
    return errors::Guard(QStringLiteral("PlotCurves"), [this] {
        using namespace curves;
        charts::ChartObject &chart = frame_->Chart();
        chart.Call(QStringLiteral("DataReset"));
        chart.Call(QStringLiteral("GraphClear"));
        chart.Let(QStringLiteral("GridVisible"), true);
        chart.Let(QStringLiteral("GridColor"), Colors::GrayText);
        const bool speedX = frame_->SpeedX();
        const QString su = frame_->SpeedUnitText();
        const QString fu = frame_->ForceUnitText();
        // SpeedX swaps the axes: when true, speed runs along the bottom and force up the left
        // side. The bottom unit is part of the title text, while the left unit has its own
        // property.
        if (speedX) {
            chart.Let(QStringLiteral("BottomTitle"), QStringLiteral("Speed (") + su.trimmed() + QStringLiteral(")"));
            chart.Let(QStringLiteral("LeftTitle"), QStringLiteral("Force"));
            chart.Let(QStringLiteral("LeftUnits"), fu.trimmed());
        } else {
            chart.Let(QStringLiteral("BottomTitle"), QStringLiteral("Force (") + fu.trimmed() + QStringLiteral(")"));
            chart.Let(QStringLiteral("LeftTitle"), QStringLiteral("Speed"));
            chart.Let(QStringLiteral("LeftUnits"), su.trimmed());
        }
        // The point count starts at the longer of the two main curves, so neither is cut short:
        // with 40 continuous and 55 peak points it is 55.
        chart.Let(QStringLiteral("NumPoints"),
                  std::int16_t(std::max(curves_.availContinuous.Count(), curves_.availPeak.Count())));
        chart.Let(QStringLiteral("GraphTitle"),
                  dao::ValueOr(Databases().tblSystems->Get(QStringLiteral("SystemName")), QString()).toString());
        const std::vector<ActuatorSet> sets = ActuatorPlotSets(curves_, object().ReportMode);
        chart.Let(QStringLiteral("NumSets"), LastSet(sets));
        for (const ActuatorSet &set : sets) {
            SendCurve(*set.curve, su, fu, speedX, chart);
            if (set.line)
                chart.Let(QStringLiteral("NumPoints"), std::int16_t(set.curve->Count()));
            // A set without legend text skips SetLegend altogether, and with it the colour and
            // symbol.
            if (!set.legend.isEmpty())
                SetLegend(chart, set.set, set.legend, set.color, set.symbol);
        }
        // This runs after the loop above so that its symbol, chosen by ReportMode, has the last
        // word for sets 1 and 2 over one given by SetLegend. ThisSet is set first, and each curve
        // then gets its own point count in place of the shared maximum.
        for (std::int16_t set : {std::int16_t(1), std::int16_t(2)}) {
            const catalog::PerfCurve &curve = set == 1 ? curves_.availContinuous : curves_.availPeak;
            chart.Let(QStringLiteral("ThisSet"), set);
            chart.Let(QStringLiteral("NumPoints"), std::int16_t(curve.Count()));
            chart.Let(QStringLiteral("SymbolData"), CurveSymbol(object().ReportMode));
        }
        // Drawing comes last, once all titles, points and symbols have been handed over.
        chart.Call(QStringLiteral("GraphDraw"));
    });
}

} // namespace curves
