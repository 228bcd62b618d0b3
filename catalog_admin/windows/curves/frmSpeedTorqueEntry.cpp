/*
 * Builds and runs the entry window for the continuous, peak and alternate-temperature speed-torque
 * curves of a rotary system. Each curve has a PointList that calls Graph() to redraw, and Graph()
 * loads the curves anew by system and display units. The peak curve can also be computed from bus
 * voltage and speed steps, and in developer mode curves can be copied from another system; both
 * refill the affected lists afterwards. The chosen temperature, altTemp_, is shared by the
 * chooser, the third list and the chart, and setAltTemp() is where it changes. Custom mode swaps
 * the temperature column and the compute block for instructions.
 */
#include "catalog_admin/windows/curves/frmSpeedTorqueEntry.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/glintplot/GlintplotControl.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/ShowNotice.h"
#include "common/windows/units/DefaultUnits.h"
#include "common/windows/units/UnitLists.h"
#include "database/Databases.h"
#include "search/SingleSystemProcedures.h"
#include "catalog_lookups/SystemPresence.h"
#include "curves/logic/PeakCurve.h"
#include "curves/windows/CurvePlot.h"
#include "catalog_admin/curves/AltTempCurves.h"
#include "catalog_admin/curves/CurveCopy.h"
#include "catalog_admin/curves/PeakCompute.h"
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

namespace {

const QString kInstructions = QStringLiteral(
    "Begin by choosing desired input units.  Starting at 0 speed, input as many torque and speed points as "
    "desired, ending with maximum speed and 0 torque.  ");

} // namespace

// The steps depend on each other: controls are made first, then the point lists that take them
// over, then the connections, and last the tab chain, which needs the finished columns. Nothing is
// read for a system yet; that waits for Load().
frmSpeedTorqueEntry::frmSpeedTorqueEntry(QWidget *parent)
    : CurveEntryWindow(parent, "frmSpeedTorqueEntry", 2265, "Rotary Speed", "Torque")
{
    auto *left = new QVBoxLayout;
    left->addLayout(MakeComputeBlock());
    left->addSpacing(6);
    // Each entry ties a result label and its units label to the interpolation procedure of one
    // curve. The alternate-temperature curve has no entry, so the solve block gives no result for
    // it.
    left->addLayout(MakeSolveBlock(
        2276, 2275, 2274, 2268,
        {{2273, "lblContinuousTorqueResult", "lblContinuousTorqueResultUnits", search::NTContCurveInterpolate},
         {2272, "lblPeakTorqueResult", "lblPeakTorqueResultUnits", search::NTPeakCurveInterpolate}}));
    cmdCopy_ = MakeButton(this, "cmdCopy", 2266);
    // Hidden from the start; Load() shows it in developer mode only.
    cmdCopy_->setVisible(false);
    auto *copyRow = new QHBoxLayout;
    copyRow->addWidget(cmdCopy_);
    copyRow->addStretch();
    left->addLayout(copyRow);
    left->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(sgGraph_, 1);

    const Column continuous = MakePointColumn(this, {"Label1",
                                                     1,
                                                     2282,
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
    const Column peak = MakePointColumn(this, {"Label1",
                                               2,
                                               2281,
                                               "cmbPeakSpeedUnits",
                                               "Rotary Speed",
                                               "cmbPeakTorqueUnits",
                                               "Torque",
                                               "lstPeakCurve",
                                               8,
                                               nullptr,
                                               2278,
                                               "txtNewPeakRPM",
                                               "lblPeakSpeedUnits",
                                               10,
                                               nullptr,
                                               2277,
                                               "txtNewPeakTorque",
                                               "lblPeakTorqueUnits",
                                               "cmdAddPeak",
                                               2270});
    // Passes no heading label, because the chooser row inserted below stands at the top of this
    // column. Its speed and torque labels have names of their own where the other two columns give
    // an index, while their texts use the same string numbers as the peak column.
    const Column alt = MakePointColumn(this, {nullptr,
                                              -1,
                                              0,
                                              "cmbAltTempSpeedUnits",
                                              "Rotary Speed",
                                              "cmbAltTempTorqueUnits",
                                              "Torque",
                                              "lstAltTemp",
                                              -1,
                                              "lblAltTempSpeed",
                                              2278,
                                              "txtNewAltTempRPM",
                                              "lblAltTempSpeedUnits",
                                              -1,
                                              "lblAltTempTorque",
                                              2277,
                                              "txtNewAltTempTorque",
                                              "lblAltTempTorqueUnits",
                                              "cmbAddAltTemp",
                                              2270});

    // The alternate temperature chooser heads its column; the instructions take the column's place in
    // custom mode.
    auto *chooser = new QHBoxLayout;
    QLabel *lblAltTemp = MakeLabel(this, "lblAltTemp", -1, 0, QStringLiteral("Alt. Temp:"));
    cmbAltTemp_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbAltTemp"));
    // The user may type a temperature that is not in the list, which is how a new one is started.
    // NoInsert keeps the typed text from becoming an entry; ChooserLeft() takes it over when the
    // focus leaves.
    cmbAltTemp_->setEditable(true);
    cmbAltTemp_->setInsertPolicy(QComboBox::NoInsert);
    cmbAltTemp_->setMinimumContentsLength(7);
    QLabel *lblAltTempUnits = MakeLabel(this, "lblAltTempUnits", -1, 0, QStringLiteral("°C"));
    chooser->addWidget(lblAltTemp);
    chooser->addWidget(cmbAltTemp_);
    chooser->addWidget(lblAltTempUnits);
    chooser->addStretch();
    alt.layout->insertLayout(0, chooser);
    // Collects the column's controls and the three chooser widgets for setCustomMode(). A control
    // added to this column but not entered here would stay visible beside the instructions.
    altTempControls_ = alt.all;
    altTempControls_.insert(altTempControls_.end(), {lblAltTemp, cmbAltTemp_, lblAltTempUnits});

    fraInstructions_ = windows::NamedControl<QGroupBox>(this, QStringLiteral("fraInstructions"));
    SetTag(fraInstructions_, QStringLiteral("RC=2267;"));
    fraInstructions_->setTitle(texts::LoadLanguageString(2267));
    auto *instructions = new QVBoxLayout(fraInstructions_);
    QLabel *label5 = MakeLabel(fraInstructions_, "Label5", -1, 2686);
    QLabel *label4 = MakeLabel(fraInstructions_, "Label4", -1, 0, kInstructions);
    // Without word wrap the long instruction text would ask for its full length on one line and
    // stretch the window.
    for (QLabel *label : {label5, label4}) {
        label->setWordWrap(true);
        instructions->addWidget(label);
    }
    instructions->addStretch();
    fraInstructions_->setVisible(false);
    // Ties the box's width to that of a point list, so the instructions keep a usable column when
    // they replace the temperature controls.
    fraInstructions_->setMinimumWidth(peak.parts.list->minimumWidth() + 40);
    auto *third = new QVBoxLayout;
    third->addLayout(alt.layout);
    third->addWidget(fraInstructions_, 1);

    auto *lists = new QHBoxLayout;
    lists->addLayout(continuous.layout);
    lists->addLayout(peak.layout);
    lists->addLayout(third);

    LayOutRows(2283, {top, lists});

    // Both are functions so that the lists read the system at the time of use; the constructor
    // runs before the system's data is loaded.
    const auto systemId = [this] { return SystemId(); };
    const auto graph = [this] { Graph(); };
    continuous_ = new PointList(this, continuous.parts,
                                PointList::RulesOf(Curve::Continuous, catalog_admin::kServoLines), systemId, graph);
    peak_ = new PointList(this, peak.parts, PointList::RulesOf(Curve::Peak, catalog_admin::kServoLines), systemId,
                          graph);
    continuous_->SetPartner(peak_);
    peak_->SetPartner(continuous_);
    // The third list differs from the other two: it shows two decimals instead of the servo line
    // pictures, accepts positive values only, and keeps its selection when the focus leaves. Its
    // message for missing input is fixed text, so the string numbers are 0.
    PointList::Rules altRules = PointList::RulesOf(Curve::AltTemp, catalog_admin::kTwoDecimalLines);
    altRules.empty = {.text = 0,
                      .title = 0,
                      .fixedText = QStringLiteral("You must input a torque and speed in order to add a point ") +
                                   QStringLiteral("to the alternate temperature curve."),
                      .fixedTitle = QStringLiteral("Missing data")};
    altRules.positiveOnly = true;
    altRules.clearSelectionOnLeave = false;
    altList_ = new PointList(this, alt.parts, altRules, systemId, graph);
    // The list asks for the temperature through this function, so it follows altTemp_ without
    // being told of a change. That is why setAltTemp() must store the new value before it refills
    // the list.
    altList_->SetTemperature([this] { return altTemp_; });

    connect(cmdCopy_, &QPushButton::clicked, this, [this] { CopyClick(); });
    // MakeComputeBlock() keeps its button in a local variable, so it is found again by object
    // name. The block must have been built by then and the name must match, or the lookup gives
    // null.
    connect(findChild<QPushButton *>(QStringLiteral("cmdComputeCurve")), &QPushButton::clicked, this,
            [this] { ComputeClick(); });
    // Reacts to the chart's MouseEvent, not to a double-click as in the speed-force window.
    // Several events may arrive while the large window is being opened; LargeCurveShow() ignores
    // the later ones.
    connect(sgGraph_, &glintplot::GlintplotControl::MouseEvent, this, [this] { LargeCurveShow(); });
    // QComboBox emits activated for a user's choice and not when code sets the index or text, so
    // filling the chooser does not come through here.
    connect(cmbAltTemp_, &QComboBox::activated, this, [this](int index) {
        Handle("cmbAltTemp_Click", [this, index] {
            setAltTemp(cmbAltTemp_->itemText(index));
            Graph();
        });
    });
    OnFocusLeft(cmbAltTemp_, [this] { ChooserLeft(); });

    // The order follows the window: compute block, display units, solve controls, copy button,
    // then the three point columns and the exit button. The chooser is put in by hand before its
    // column, as it is not part of that column's own focus order.
    std::vector<QWidget *> order{txtBusVoltage_,
                                 txtSpeedSteps_,
                                 findChild<QPushButton *>(QStringLiteral("cmdComputeCurve")),
                                 cmbSpeedDisplayUnits_,
                                 cmbValueDisplayUnits_,
                                 txtTestSpeed_,
                                 cmdSolve_,
                                 cmdCopy_};
    order.insert(order.end(), continuous.focusOrder.begin(), continuous.focusOrder.end());
    order.insert(order.end(), peak.focusOrder.begin(), peak.focusOrder.end());
    order.push_back(cmbAltTemp_);
    order.insert(order.end(), alt.focusOrder.begin(), alt.focusOrder.end());
    order.push_back(cmdExit_);
    ChainTabOrder(order);
    WatchWindowKeys(this, cmdExit_);
}

// Makes the inputs for computing the peak curve and records them in computeControls_, through
// which custom mode hides them. The constructor calls this before it looks up the button and
// builds the tab chain.
QLayout *frmSpeedTorqueEntry::MakeComputeBlock()
{
    auto *grid = new QGridLayout;
    QLabel *lblBusVoltage = MakeLabel(this, "lblBusVoltage", -1, 0, QStringLiteral("Bus Voltage:"));
    txtBusVoltage_ = MakeBox(this, "txtBusVoltage");
    QLabel *lblSpeedSteps = MakeLabel(this, "lblSpeedSteps", -1, 0, QStringLiteral("Speed Steps (RPM):"));
    txtSpeedSteps_ = MakeBox(this, "txtSpeedSteps");
    QPushButton *compute = MakeButton(this, "cmdComputeCurve", 0, QStringLiteral("Compute Curve"));
    WatchNumberBox(txtBusVoltage_);
    WatchNumberBox(txtSpeedSteps_);
    grid->addWidget(lblBusVoltage, 0, 0);
    grid->addWidget(txtBusVoltage_, 0, 1);
    grid->addWidget(lblSpeedSteps, 1, 0);
    grid->addWidget(txtSpeedSteps_, 1, 1);
    grid->addWidget(compute, 1, 2);
    // The empty fourth column takes up spare width, so the boxes and the button stay together on
    // the left.
    grid->setColumnStretch(3, 1);
    computeControls_ = {compute, lblBusVoltage, txtBusVoltage_, lblSpeedSteps, txtSpeedSteps_};
    return grid;
}

// The temperature and compute controls and the instructions are always switched in opposite
// directions, since they share the same room. The copy button is not touched here; its visibility
// depends on developer mode.
void frmSpeedTorqueEntry::setCustomMode(bool customMode)
{
    errors::Guard(QStringLiteral("CustomMode"), [&] {
        customMode_ = customMode;
        for (QWidget *control : altTempControls_)
            control->setVisible(!customMode);
        for (QWidget *control : computeControls_)
            control->setVisible(!customMode);
        fraInstructions_->setVisible(customMode);
    });
}

// Fills the unit boxes, applies the defaults, and then fills the lists and the temperature
// chooser. loading_ is up meanwhile, so that the chart is not drawn from half-filled lists, and it
// is lowered before the single Graph() call at the end.
void frmSpeedTorqueEntry::Load()
{
    Handle("Form_Load", [this] {
        loading_ = true;
        if (Flags().DeveloperMode)
            cmdCopy_->setVisible(true);
        LoadBegin({{1, 0xFF0000}, {2, 0x0000FF}, {3, 0x00FF00}}, true);
        for (Curve curve : {Curve::Continuous, Curve::Peak})
            catalog_admin::SharedTable(curve).SetIndex(QStringLiteral("SystemID"));
        units::UnitsCombosFill(this);
        units::DefaultUnitsApply(this);
        continuous_->Fill();
        peak_->Fill();
        // Also empties the choice of temperature. With loading_ still up it leaves the drawing to
        // the call below.
        AltTempsFill();
        ShowDisplayUnits();
        loading_ = false;
        Graph();
    });
    // Needed when an exception skipped the reset inside the handler; otherwise AltTempsFill()
    // would go on leaving out its redraw.
    loading_ = false;
}

// Clears the chart, labels the axes for the chosen orientation, then loads and sends the curves
// that have enough points. The orientation is read once at the start, so titles and curve data
// agree within one drawing.
void frmSpeedTorqueEntry::Graph()
{
    const bool speedOnX = SpeedOnX();
    const QString speedUnits = cmbSpeedDisplayUnits_->currentText();
    const QString torqueUnits = cmbValueDisplayUnits_->currentText();
    sgGraph_->DataReset();
    sgGraph_->GraphClear();
    // The two axes are labelled differently: the bottom title holds the units in its own text,
    // closed by the parenthesis added here, while the left axis gets a plain word and passes the
    // units in a separate property. Switching the orientation therefore has to set all three
    // properties in both branches.
    if (speedOnX) {
        sgGraph_->SetProperty(QStringLiteral("BottomTitle"),
                              texts::LoadLanguageString(2550) + speedUnits.trimmed() + QLatin1Char(')'));
        sgGraph_->SetProperty(QStringLiteral("LeftTitle"), QStringLiteral("Torque"));
        sgGraph_->SetProperty(QStringLiteral("LeftUnits"), torqueUnits);
    } else {
        sgGraph_->SetProperty(QStringLiteral("LeftTitle"), QStringLiteral("Speed"));
        sgGraph_->SetProperty(QStringLiteral("LeftUnits"), speedUnits);
        sgGraph_->SetProperty(QStringLiteral("BottomTitle"),
                              texts::LoadLanguageString(2553) + torqueUnits.trimmed() + QLatin1Char(')'));
    }
    const std::int32_t systemId = SystemId();
    std::vector<std::optional<curves::CurveDataSet>> sets;
    // Three points are the least that is drawn: with 2 the curve is skipped, with 3 it is loaded.
    // The three curves are tested one by one, so a short peak curve does not hide a complete
    // continuous one.
    if (peak_->Count() > 2)
        sets.push_back(curves::LoadReported(QStringLiteral("CGPeakCurveGraphExit"), [&](QString &stage) {
            return curves::PeakCurveSet(systemId, speedUnits, torqueUnits, false, speedOnX, stage);
        }));
    const auto temperature = catalog_admin::TemperatureOf(altTemp_);
    // Three conditions must hold: a temperature is chosen, its list has at least three points, and
    // the chooser's text could be turned into a temperature. The last one matters because the
    // chooser accepts typed text, and the value is dereferenced below.
    if (altTemp_ != catalog_admin::kNone && altList_->Count() > 2 && temperature)
        sets.push_back(curves::LoadReported(QStringLiteral("CGAltTempCurveGraphExit"), [&](QString &stage) {
            return curves::AltTempCurveSet(systemId, speedUnits, torqueUnits, *temperature, false, speedOnX, stage);
        }));
    if (continuous_->Count() > 2)
        sets.push_back(curves::LoadReported(QStringLiteral("CGContinuousCurveGraph"), [&](QString &stage) {
            return curves::ContinuousCurveSet(systemId, speedUnits, torqueUnits, false, speedOnX, 0.0f, stage);
        }));
    SendSets(std::move(sets));
    // Results solved earlier may no longer fit the points or units now shown, so they are cleared
    // with every redraw.
    ClearResults();
}

// Opens the large speed-torque window and returns whether that succeeded. A call that comes in
// while another is still running returns false at once, so one chart click cannot open the window
// twice.
bool frmSpeedTorqueEntry::LargeCurveShow()
{
    if (largeShowing_)
        return false;
    largeShowing_ = true;
    const bool shown = errors::Guard(QStringLiteral("LargeCurveShow"), [this] {
        OpenLargeWindow(QStringLiteral("frmLargeNTCurve"), {.customMode = customMode_}, *Databases().tblSystems);
    });
    // Reached after a failure too, because Guard() reports it as a result; a flag left up would
    // block the large window for good.
    largeShowing_ = false;
    return shown;
}

// Reloads the temperatures stored for the system and goes back to no choice, with kNone as the
// first entry. The return value is true only if the last step was reached, so an exception on the
// way gives false.
bool frmSpeedTorqueEntry::AltTempsFill()
{
    bool filled = false;
    errors::Guard(QStringLiteral("AltTempsFill"), [this, &filled] {
        cmbAltTemp_->clear();
        cmbAltTemp_->addItem(catalog_admin::kNone);
        cmbAltTemp_->addItems(catalog_admin::Temperatures(SystemId()));
        cmbAltTemp_->setCurrentIndex(0);
        setAltTemp(catalog_admin::kNone);
        // Load() draws once at its own end; a call made outside loading has to draw here.
        if (!loading_)
            Graph();
        filled = true;
    });
    return filled;
}

// Stores the temperature, shows it in the chooser and refills the list of its points, in that
// order, since the list reads altTemp_ while filling. settingAltTemp_ makes a nested call return
// without effect, so setting the chooser or filling the list cannot start the whole change again.
void frmSpeedTorqueEntry::setAltTemp(const QString &temperature)
{
    if (settingAltTemp_)
        return;
    settingAltTemp_ = true;
    errors::Guard(QStringLiteral("AltTemp"), [&] {
        altTemp_ = temperature;
        // In an editable box this sets the text even when no entry matches, so a newly typed
        // temperature stays visible.
        cmbAltTemp_->setCurrentText(temperature);
        altList_->Fill();
    });
    settingAltTemp_ = false;
}

// Takes over a typed temperature when the chooser loses the focus. Surrounding spaces do not
// count: with "40" stored, " 40 " is trimmed to the same text and the list is not filled again.
void frmSpeedTorqueEntry::ChooserLeft()
{
    const QString typed = cmbAltTemp_->currentText().trimmed();
    if (typed != altTemp_)
        setAltTemp(typed);
}

// Replaces the stored peak curve with a computed one after checking the inputs, the records needed
// and the user's consent. The result is true only if the outcome says the curve was stored; bad
// input, a refusal by the user or an exception gives false, and the caller then leaves the list as
// it is.
bool frmSpeedTorqueEntry::CurveCompute()
{
    bool computed = false;
    errors::Guard(QStringLiteral("CurveCompute"), [this, &computed] {
        // What would stop the compute is said before the user is asked to give up the stored curve.
        catalog_admin::Inputs inputs;
        if (!catalog_admin::ReadInputs(txtBusVoltage_->text(), txtSpeedSteps_->text(), inputs)) {
            ui::MsgBox(QStringLiteral("You must input a Bus Voltage and Speed Steps factor before a ") +
                           QStringLiteral("curve can be computed."),
                       ui::Buttons::OK, QStringLiteral("Invalid data"), ui::Icon::Exclamation);
            return;
        }
        if (catalog_admin::MissingRecord(SystemId()) != catalog_admin::Missing::Nothing) {
            ui::MsgBox(texts::LoadLanguageString(2690), ui::Buttons::OK, texts::LoadLanguageString(2593),
                       ui::Icon::Exclamation);
            return;
        }
        const ui::Answer answer = ui::MsgBox(
            QStringLiteral("Are you sure you want to compute this curve?") + QStringLiteral("\r\n") +
                QStringLiteral("Doing so will eliminate the current peak curve ") +
                QStringLiteral("points, and cannot be undone."),
            ui::Buttons::YesNoCancel, QStringLiteral("Confirm compute"), ui::Icon::Question);
        // No and Cancel have the same effect: nothing is computed and the stored points stay.
        if (answer != ui::Answer::Yes)
            return;
        // The stored curve is replaced in one transaction: a failure keeps it.
        const curves::CurveOutcome outcome = curves::PeakCurveRecompute(SystemId(), inputs.busVoltage,
                                                                        inputs.speedStep);
        // The refusal is shown on its own account and does not decide the return value; that comes
        // from outcome.stored alone.
        if (outcome.refusal)
            texts::ShowNotice(*outcome.refusal);
        computed = outcome.stored;
    });
    return computed;
}

// The compute changes the stored points and not the list, so the peak list is read again before
// drawing, because Graph() decides by the list's count whether to draw the curve. The continuous
// list is unaffected and is not refilled.
void frmSpeedTorqueEntry::ComputeClick()
{
    Handle("cmdComputeCurve_Click", [this] {
        if (!CurveCompute())
            return;
        peak_->Fill();
        Graph();
    });
}

void frmSpeedTorqueEntry::CopyClick()
{
    Handle("cmdCopy_Click", [this] {
        // Checked before the copy dialog opens, so that no points are copied to a system that has
        // left the catalog.
        if (!catalog_lookups::SystemInCatalog(SystemId(), false)) {
            texts::ShowNotice(catalog_lookups::EditedSystemGone());
            return;
        }
        // The strings must match the property names declared by frmCopyCurve. Its list is built
        // from the source type, here the type of the edited system itself, so that system can turn
        // up in the list and the dialog has to refuse it.
        ShowModalWindow(QStringLiteral("frmCopyCurve"),
                        {{QStringLiteral("CurrentDrive"), SystemId()},
                         {QStringLiteral("SourceSystemType"), catalog_admin::SystemTypeOf(SystemId())}},
                        this);
        // Runs after the modal dialog has closed, whether it copied or was cancelled; after a
        // cancel the refill just reads the same points again. The temperature list is left out, as
        // the copy covers the continuous and peak points.
        continuous_->Fill();
        peak_->Fill();
        Graph();
    });
}

} // namespace catalog_admin
