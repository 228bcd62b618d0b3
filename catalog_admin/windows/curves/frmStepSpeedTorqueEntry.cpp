/*
 * Builds the window for one step system's speed-torque points: the list with its input boxes on
 * the left, the chart and the solve block on the right. The constructor makes and connects the
 * controls but reads no curve; Load then fills the unit choosers and the list and draws for the
 * first time. The point list gets two functions, one giving the system id and one leading back to
 * Graph. Graph rebuilds the chart from the system id and the chosen display units, so both must be
 * set before it runs.
 */
#include "catalog_admin/windows/curves/frmStepSpeedTorqueEntry.h"

#include "platform/dao/Recordset.h"
#include "platform/windows/glintplot/GlintplotControl.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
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
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog_admin {

using namespace curve_windows;
using catalog_admin::Curve;

frmStepSpeedTorqueEntry::frmStepSpeedTorqueEntry(QWidget *parent)
    : CurveEntryWindow(parent, "frmStepSpeedTorqueEntry", 2265, "Rotary Speed", "Torque")
{
    // The instructions are English in every language.
    auto *frame = windows::NamedControl<QGroupBox>(this, QStringLiteral("Frame1"));
    // The tag and the title carry the same text number, 2267, so a change to one needs the same
    // change to the other.
    SetTag(frame, QStringLiteral("RC=2267;"));
    frame->setTitle(texts::LoadLanguageString(2267));
    auto *instructions = new QVBoxLayout(frame);
    for (const auto &[name, text] :
         {std::pair{"Label4", "Begin by choosing desired input units.  Starting at 0 speed, input as many torque and "
                              "speed points as desired, ending with maximum speed and 0 torque.  "},
          std::pair{"Label5", "Values may be edited by double- clicking on the value. Double- clicking on the speed "
                              "torque curve will provide enlarged display."}}) {
        QLabel *label = MakeLabel(frame, name, -1, 0, QString::fromLatin1(text));
        label->setWordWrap(true);
        instructions->addWidget(label);
    }
    // Wide enough that the wrapped instructions take a few lines beside the list, not a tall column.
    frame->setMinimumWidth(QFontMetrics(font()).averageCharWidth() * 48);

    const Column column = MakePointColumn(this, {nullptr,
                                                 -1,
                                                 0,
                                                 "cmbContinuousSpeedUnits",
                                                 "Rotary Speed",
                                                 "cmbContinuousTorqueUnits",
                                                 "Torque",
                                                 "lstContinuousCurve",
                                                 7,
                                                 nullptr,
                                                 2279,
                                                 "txtNewContinuousRPM",
                                                 "lblContinuousSpeedUnits",
                                                 5,
                                                 nullptr,
                                                 2280,
                                                 "txtNewContinuousTorque",
                                                 "lblContinuousTorqueUnits",
                                                 "cmdAddContinuous",
                                                 2271});
    // The points column has the stretch, so spare height goes to it and not to the instructions.
    auto *left = new QVBoxLayout;
    left->addWidget(frame);
    left->addLayout(column.layout, 1);

    QLayout *solve = MakeSolveBlock(
        2276, 2275, 2274, 2268,
        {{2273, "lblContinuousTorqueResult", "lblContinuousTorqueResultUnits", search::NTStepCurveInterpolate}});

    // With the stretch factors here and in the middle row, spare width goes to the chart side and
    // spare height to the chart.
    auto *right = new QVBoxLayout;
    right->addWidget(sgGraph_, 1);
    right->addLayout(solve);

    auto *middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right, 1);

    LayOutRows(2283, {middle});

    // The rules for step curves are the base; the copy is changed for this window alone, before
    // the list takes it.
    PointList::Rules rules = PointList::RulesOf(Curve::Step, catalog_admin::kTwoDecimalLines);
    rules.focusSpeedAfterAdd = false;
    // The system id is passed as a function, so it is asked for when the list needs it and not
    // fixed while the window is still being built.
    list_ = new PointList(
        this, column.parts, rules, [this] { return SystemId(); }, [this] { Graph(); });

    connect(sgGraph_, &glintplot::GlintplotControl::DblClick, this, [this] {
        Handle("sgGraph_DblClick",
               [this] { OpenLargeWindow(QStringLiteral("frmStepLargeNTCurve"), {}, *Databases().tblStepSystems); });
    });

    // Built last, when every control named here exists: the focus goes through the points column
    // first, then the display units, the test speed, solve and exit.
    std::vector<QWidget *> order = column.focusOrder;
    order.insert(order.end(), {cmbSpeedDisplayUnits_, cmbValueDisplayUnits_, txtTestSpeed_, cmdSolve_, cmdExit_});
    ChainTabOrder(order);
    WatchWindowKeys(this, cmdExit_);
}

// The order matters: the unit choosers need their entries before a default can be chosen, and the
// axis titles read the chosen units. The flag drops before Graph, so the one draw at the end runs
// as a normal one.
void frmStepSpeedTorqueEntry::Load()
{
    Handle("Form_Load", [this] {
        loading_ = true;
        LoadBegin({{1, 0xFF0000}, {2, 0x0000FF}}, false);
        catalog_admin::SharedTable(Curve::Step).SetIndex(QStringLiteral("SystemID"));
        units::UnitsCombosFill(this);
        units::DefaultUnitsApply(this);
        list_->Fill();
        ShowDisplayUnits();
        loading_ = false;
        Graph();
    });
    // Repeated outside Handle, so the flag does not stay set when the body stops before its own
    // reset.
    loading_ = false;
}

void frmStepSpeedTorqueEntry::Graph()
{
    // Read once and used for both titles and the curve data, so the axes and the points cannot
    // disagree.
    const bool speedOnX = SpeedOnX();
    const QString speedUnits = cmbSpeedDisplayUnits_->currentText();
    const QString torqueUnits = cmbValueDisplayUnits_->currentText();
    sgGraph_->DataReset();
    // Only the closing bracket is added here, so the loaded text has to bring the opening one:
    // "Speed (" with the unit "rpm" gives "Speed (rpm)".
    const QString speedTitle = texts::LoadLanguageString(2550) + speedUnits.trimmed() + QLatin1Char(')');
    const QString torqueTitle = texts::LoadLanguageString(2553) + torqueUnits.trimmed() + QLatin1Char(')');
    sgGraph_->SetProperty(QStringLiteral("LeftTitle"), speedOnX ? torqueTitle : speedTitle);
    sgGraph_->SetProperty(QStringLiteral("BottomTitle"), speedOnX ? speedTitle : torqueTitle);
    std::vector<std::optional<curves::CurveDataSet>> sets;
    // With 0 to 2 points no set is loaded; the empty vector is still sent, after the reset has
    // removed the old curve.
    if (list_->Count() >= 3)
        sets.push_back(curves::LoadReported(QStringLiteral("CGStepCurveGraph"), [&](QString &stage) {
            return curves::StepCurveSet(SystemId(), speedUnits, torqueUnits, false, speedOnX, stage);
        }));
    SendSets(std::move(sets));
    // The solved values belong to the curve and units drawn before, so each redraw drops them.
    ClearResults();
}

} // namespace catalog_admin
