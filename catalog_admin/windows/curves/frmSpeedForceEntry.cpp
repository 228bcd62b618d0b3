/*
 * Builds and runs the entry window for the continuous and peak speed-force curves of a linear
 * system. Two PointList objects look after the point columns, while the base window supplies the
 * chart, the solve block and the display unit boxes. Load() prepares tables and units, fills both
 * lists and then draws. Graph() is handed to the lists as their redraw function, and it loads the
 * curves by system identifier and display units instead of taking the points from the list rows.
 */
#include "catalog_admin/windows/curves/frmSpeedForceEntry.h"

#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/glintplot/GlintplotControl.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/units/DefaultUnits.h"
#include "common/windows/units/UnitLists.h"
#include "database/Databases.h"
#include "search/SingleSystemProcedures.h"
#include "curves/windows/CurvePlot.h"
#include "catalog_admin/windows/curves/CurveEntryParts.h"
#include "catalog_admin/windows/curves/PointList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog_admin {

using namespace curve_windows;
using catalog_admin::Curve;

frmSpeedForceEntry::frmSpeedForceEntry(QWidget *parent)
    : CurveEntryWindow(parent, "frmSpeedForceEntry", 2109, "Linear Speed", "Force", 2113)
{
    // Each row of the solve block joins a result label, its units label and the interpolation
    // procedure for that curve. A wrong pairing here would show a peak result as a continuous one.
    QGridLayout *solve = MakeSolveBlock(
        2119, 2118, 2117, 2110,
        {{2116, "lblContinuousForceResult", "lblContinuousForceResultUnits", search::NTContCurveInterpolate},
         {2115, "lblPeakForceResult", "lblPeakForceResultUnits", search::NTPeakCurveInterpolate}});
    // rowCount() is the index just past the last row, so the stretch falls on an empty row and the
    // block stays at the top.
    solve->setRowStretch(solve->rowCount(), 1);
    auto *top = new QHBoxLayout;
    top->addLayout(solve);
    top->addWidget(sgGraph_, 1);

    // The returned column has three uses below: its layout goes into the window, its parts go to
    // the PointList, and its focus order joins the tab chain.
    const Column continuous = MakePointColumn(this, {"Label1",
                                                     1,
                                                     2125,
                                                     "cmbContinuousSpeedUnits",
                                                     "Linear Speed",
                                                     "cmbContinuousForceUnits",
                                                     "Force",
                                                     "lstContinuousCurve",
                                                     7,
                                                     nullptr,
                                                     2122,
                                                     "txtNewContinuousRPM",
                                                     "lblContinuousSpeedUnits",
                                                     5,
                                                     nullptr,
                                                     2123,
                                                     "txtNewContinuousForce",
                                                     "lblContinuousTorqueUnits",
                                                     "cmdAddContinuous",
                                                     2114});
    const Column peak = MakePointColumn(this, {"Label1",
                                               2,
                                               2124,
                                               "cmbPeakSpeedUnits",
                                               "Linear Speed",
                                               "cmbPeakForceUnits",
                                               "Force",
                                               "lstPeakCurve",
                                               8,
                                               nullptr,
                                               2121,
                                               "txtNewPeakRPM",
                                               "lblPeakSpeedUnits",
                                               10,
                                               nullptr,
                                               2120,
                                               "txtNewPeakForce",
                                               "lblPeakTorqueUnits",
                                               "cmdAddPeak",
                                               2112});
    auto *lists = new QHBoxLayout;
    lists->addLayout(continuous.layout);
    lists->addLayout(peak.layout);

    LayOutRows(2126, {top, lists});

    // Speeds to two decimals in developer mode; forces always to two.
    const catalog_admin::LinePictures pictures = Flags().DeveloperMode ? catalog_admin::kLinearDeveloperLines
                                                                       : catalog_admin::kTwoDecimalLines;
    // One rule set serves both lists. Only the curve is changed before the peak list is made, so a
    // change to the message, the line pictures or the focus rule applies to both.
    PointList::Rules rules = PointList::RulesOf(Curve::Continuous, pictures);
    rules.empty.text = 2644; // "You must enter a value for both force and speed." (title 2579 "Invalid data")
    rules.focusSpeedAfterAdd = false;
    // Handed over as functions and not as values: the lists are made in the constructor, before
    // Load() runs, and must ask for the system that is current when they need it.
    const auto systemId = [this] { return SystemId(); };
    const auto graph = [this] { Graph(); };
    continuous_ = new PointList(this, continuous.parts, rules, systemId, graph);
    rules.curve = Curve::Peak;
    peak_ = new PointList(this, peak.parts, rules, systemId, graph);
    // The lists refer to each other, so they can be joined only after both have been made.
    continuous_->SetPartner(peak_);
    peak_->SetPartner(continuous_);

    connect(sgGraph_, &glintplot::GlintplotControl::DblClick, this, [this] {
        Handle("sgGraph_DblClick",
               [this] { OpenLargeWindow(QStringLiteral("frmLargeNFCurve"), {}, *Databases().tblSystems); });
    });

    // The tab chain runs from the display units and the solve controls through the continuous and
    // the peak column to the exit button. A control added to a point column joins through that
    // column's focus order.
    std::vector<QWidget *> order{cmbSpeedDisplayUnits_, cmbValueDisplayUnits_, txtTestSpeed_, cmdSolve_};
    order.insert(order.end(), continuous.focusOrder.begin(), continuous.focusOrder.end());
    order.insert(order.end(), peak.focusOrder.begin(), peak.focusOrder.end());
    order.push_back(cmdExit_);
    ChainTabOrder(order);
    WatchWindowKeys(this, cmdExit_);
}

// Order matters here. The unit boxes need their entries before a default can be chosen, and the
// lists are filled after that, since their columns have unit boxes of their own. loading_ stays up
// during these steps and comes down just before the one closing Graph() call.
void frmSpeedForceEntry::Load()
{
    Handle("Form_Load", [this] {
        loading_ = true;
        LoadBegin({{1, 0xFF0000}, {2, 0x0000FF}}, true);
        // The curve tables are shared with other code, so the index is selected anew before the
        // lists are filled and does not depend on what an earlier user left.
        for (Curve curve : {Curve::Continuous, Curve::Peak})
            catalog_admin::SharedTable(curve).SetIndex(QStringLiteral("SystemID"));
        units::UnitsCombosFill(this);
        units::DefaultUnitsApply(this);
        continuous_->Fill();
        peak_->Fill();
        ShowDisplayUnits();
        loading_ = false;
        Graph();
    });
    // Repeated for the case where an exception inside the handler skipped the reset above; the
    // window would otherwise go on as if still loading.
    loading_ = false;
}

// Redraws from scratch: old data and graph are cleared, the axis titles get the current display
// units, and the curves that have enough points are loaded and sent together. The speed is on the
// left axis here, without the choice that the speed-torque window offers.
void frmSpeedForceEntry::Graph()
{
    const QString speedUnits = cmbSpeedDisplayUnits_->currentText();
    const QString forceUnits = cmbValueDisplayUnits_->currentText();
    sgGraph_->DataReset();
    sgGraph_->GraphClear();
    // The closing parenthesis is added in code, so the language string has to bring the opening
    // one and end where the units begin.
    sgGraph_->SetProperty(QStringLiteral("LeftTitle"),
                          texts::LoadLanguageString(2550) + speedUnits.trimmed() + QLatin1Char(')'));
    sgGraph_->SetProperty(QStringLiteral("BottomTitle"),
                          texts::LoadLanguageString(2552) + forceUnits.trimmed() + QLatin1Char(')'));
    const std::int32_t systemId = SystemId();
    std::vector<std::optional<curves::CurveDataSet>> sets;
    // A curve needs at least three points to be drawn: with a count of 2 it is left out, with 3 it
    // is loaded. The peak curve is tested separately, so one curve can appear without the other.
    if (continuous_->Count() > 2)
        sets.push_back(curves::LoadReported(QStringLiteral("CGContinuousCurveGraph"), [&](QString &stage) {
            // The second false is the place where the speed-torque window passes its speed-on-X
            // choice. It has to stay false to agree with the axis titles set above.
            return curves::ContinuousCurveSet(systemId, speedUnits, forceUnits, false, false, 0.0f, stage);
        }));
    if (peak_->Count() > 2)
        sets.push_back(curves::LoadReported(QStringLiteral("CGPeakCurveGraphExit"), [&](QString &stage) {
            return curves::PeakCurveSet(systemId, speedUnits, forceUnits, false, false, stage);
        }));
    SendSets(std::move(sets));
    // Solved forces belong to the points and units before the redraw, so they are not left
    // standing beside a new curve.
    ClearResults();
}

} // namespace catalog_admin
