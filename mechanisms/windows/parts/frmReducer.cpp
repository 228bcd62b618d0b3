/*
 * Edits one reducer row in a modal window, as a gearbox or as two pulleys, and stores the ratio
 * that results. The constructor builds the controls, connects them and then loads captions, layout
 * and defaults, in that order, because each step relies on the one before. Radio buttons decide
 * which frames and rows show. Tags tie the boxes to table columns, and a leave rule on a box
 * decides how BoxLeft treats its text. Exit checks the figures and hides the window; FormSave is a
 * separate call and needs setReducerType first, since the type supplies the table.
 */
#include "mechanisms/windows/parts/frmReducer.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ScreenFit.h"
#include "common/windows/binding/PopupConvertor.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/units/DefaultUnits.h"
#include "common/windows/units/UnitLists.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/parts/PartInertiaInputs.h"
#include "mechanisms/parts/PartRowEdit.h"
#include "mechanisms/parts/ReducerRules.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "mechanisms/windows/parts/PartControls.h"
#include "mechanisms/windows/picklists/PickListForms.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace mechanisms {

using mechanisms::NewButton;
using mechanisms::NewLabel;
using mechanisms::NewUnitList;
using mechanisms::CaptionWidth;
using mechanisms::HintWidth;
using mechanisms::kBoxW;
using mechanisms::kGap;
using mechanisms::kMargin;
using mechanisms::NewValueBox;

namespace {

// Fixed widths of the layout, in pixels; the rest follows the captions.
constexpr int kResultW = 74, kResultUnitsW = 72;
constexpr char kFormat[] = "########0.0########";

// How a value box is checked and re-formatted when it loses the focus.
constexpr char kLeaveRule[] = "qvLeaveRule";
// NumberRequired shows a message and returns the focus when the text is no number;
// EmptyTakesDefault fills an empty box from its tag; FormatOnly just re-prints. The value is kept
// on the box as an int, and BoxLeft casts it back.
enum class LeaveRule { NumberRequired, EmptyTakesDefault, FormatOnly };

// The property also marks the box as a value box: the key filters and the leave watch skip a line
// edit without it, so it has to be set before BuildControls reaches its filter loop.
void SetLeaveRule(QLineEdit *box, LeaveRule rule) { box->setProperty(kLeaveRule, static_cast<int>(rule)); }

// Joins the settings that other code later looks up in the box's tag. For the gear ratio, "sngGr",
// "1.0", kFormat and no units control give "Field=sngGr;Default=1.0;Format=########0.0########;".
QString ValueTag(const char *field, const char *defaultText, const char *format, const QString &unitsControl)
{
    QString tag = QStringLiteral("Field=%1;Default=%2;").arg(QLatin1String(field), QLatin1String(defaultText));
    if (format)
        tag += QStringLiteral("Format=%1;").arg(QLatin1String(format));
    // Without this part the box gets no unit pop-up. The density boxes leave it out although a
    // unit list stands beside them.
    if (!unitsControl.isEmpty())
        tag += QStringLiteral("UnitsControl=%1;").arg(unitsControl);
    return tag;
}

} // namespace

// ConnectEvents collects the boxes by searching the window's children, so they must exist by then.
// Load comes last so that a default which switches a radio button already reaches the handlers
// that show and hide the frames.
frmReducer::frmReducer(QWidget *parent) : PartEditorWindow("frmReducer", {2637, 2566, true}, parent)
{
    SetTag(this, QStringLiteral("RC=1974;"));
    setModal(true);
    BuildControls();
    ConnectEvents();
    Load();
}

frmReducer::~frmReducer() = default;

// Creates the controls without placing them: rows are noted through RowAdd, and GeometryFit gives
// them their positions once the captions are known.
void frmReducer::BuildControls()
{
    // Created as (1) then (0), so that an empty stored choice shows as a gearbox, the first choice every
    // reader tests.
    optReducer1Input_[1] = mechanisms::NewOption(this, QStringLiteral("optReducer1Input"), 1, 1975,
                                                 QStringLiteral("ReducerDefine"), false);
    optReducer1Input_[0] = mechanisms::NewOption(this, QStringLiteral("optReducer1Input"), 0, 1976,
                                                 QStringLiteral("ReducerDefine"), true);

    frmGearbox_ = windows::NamedControl<QGroupBox>(this, QStringLiteral("frmGearbox"));
    auto *label1 = NewLabel(frmGearbox_, QStringLiteral("Label1"), 1998);
    txtJgr1_ = NewValueBox(frmGearbox_, QStringLiteral("txtJgr1"),
                           ValueTag("sngJ", "0.0", kFormat, QStringLiteral("cmbJgr1Units")));
    cmbJgr1Units_ = NewUnitList(frmGearbox_, QStringLiteral("cmbJgr1Units"), QStringLiteral("Inertia"),
                                QStringLiteral("strJUnits"));
    RowAdd(label1, txtJgr1_, nullptr, cmbJgr1Units_, 0);
    auto *label2 = NewLabel(frmGearbox_, QStringLiteral("Label2"), 1999);
    txtsngGr1_ = NewValueBox(frmGearbox_, QStringLiteral("txtsngGr1"), ValueTag("sngGr", "1.0", kFormat, QString()));
    // The ratio has no unit list, so a text label takes the units column. GeometryFit lets it
    // widen the frame but not the column shared by the unit lists.
    auto *label5 = NewLabel(frmGearbox_, QStringLiteral("Label5"), 2000);
    RowAdd(label2, txtsngGr1_, nullptr, label5, 1);

    BuildPulley(Input);
    BuildPulley(Output);

    // This mass row belongs to the pulley pair as a whole but sits in the output pulley's frame as
    // row 3, which is why GeometryFit makes that frame one row taller than the input's.
    QGroupBox *output = pulleys_[Output].frame;
    auto *label12 = NewLabel(output, QStringLiteral("Label12"), 1988);
    txtWB1_ = NewValueBox(output, QStringLiteral("txtWB1"),
                          ValueTag("sngWb", "0.0", kFormat, QStringLiteral("cmbWB1Units")));
    cmbWB1Units_ = NewUnitList(output, QStringLiteral("cmbWB1Units"), QStringLiteral("Mass"),
                               QStringLiteral("strWbUnits"));
    RowAdd(label12, txtWB1_, nullptr, cmbWB1Units_, 3);

    // The efficiency row is a child of the window, not of a frame, so it stays visible for both
    // kinds of reducer. It is not passed to RowAdd; GeometryFit places it by hand.
    label3_ = NewLabel(this, QStringLiteral("Label3"), 2002);
    txtEffGr1_ = NewValueBox(this, QStringLiteral("txtEffGr1"), ValueTag("sngEffGr", "100.0", kFormat, QString()));
    label4_ = NewLabel(this, QStringLiteral("Label4"), 2001);

    // Key filters, the rule applied on leaving a box, and the unit pop-up of the boxes with a unit.
    for (QLineEdit *box : {txtsngGr1_, txtJgr1_, txtWB1_, pulleys_[Input].thickness, pulleys_[Input].diameter,
                           pulleys_[Output].thickness, pulleys_[Output].diameter})
        SetLeaveRule(box, LeaveRule::NumberRequired);
    for (const PulleyControls &p : pulleys_) {
        SetLeaveRule(p.inertia, LeaveRule::EmptyTakesDefault);
        SetLeaveRule(p.density, LeaveRule::FormatOnly);
    }
    SetLeaveRule(txtEffGr1_, LeaveRule::FormatOnly); // its range (1 to 150 %) is the number box guard's
    // Runs after the rules are set, since the rule is what picks out the value boxes among the
    // line edits found.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        if (!box->property(kLeaveRule).isValid())
            continue;
        InstallKeyFilter(box,
                         box == txtEffGr1_ ? keyfilters::KeyFilterKind::Decimal : keyfilters::KeyFilterKind::Number);
        if (!tags::TagValue(box, QStringLiteral("UnitsControl")).isEmpty())
            binding::InstallUnitsPopup(box);
    }
    CommandButtonsBuild(1978, 1977);
}

// Builds the same set of controls for either side; just the names, text ids and column names
// differ. The pointers go into pulleys_[side], through which the rest of the class handles both
// pulleys alike.
void frmReducer::BuildPulley(Side side)
{
    const bool in = side == Input;
    PulleyControls &p = pulleys_[side];
    p.frame = windows::NamedControl<QGroupBox>(
        this, in ? QStringLiteral("frmInputPulley") : QStringLiteral("frmOutputPulley"),
        {.tag = windows::RcTag(in ? 1989 : 1979)});

    const QString byName = in ? QStringLiteral("optInputPulleyBy") : QStringLiteral("optOutputPulleyBy");
    const QString byField = in ? QStringLiteral("InputPulleyBy") : QStringLiteral("OutputPulleyBy");
    // (1) before (0): an empty stored choice shows as "Enter inertia directly".
    p.by[1] = mechanisms::NewOption(p.frame, byName, 1, 1992, byField, false);
    p.by[0] = mechanisms::NewOption(p.frame, byName, 0, 1993, byField, true);

    p.calc = NewButton(p.frame, in ? QStringLiteral("cmdCalcInertiaInput") : QStringLiteral("cmdCalcInertiaOutput"),
                       in ? 1991 : 1981);
    SetTag(p.calc, TagOf(p.calc) + QStringLiteral("Tooltip=3038;"));
    p.result = windows::NamedControl<QLabel>(p.frame, in ? QStringLiteral("lblJInput") : QStringLiteral("lblJOutput"));
    p.resultUnits = windows::NamedControl<QLabel>(p.frame, in ? QStringLiteral("lblJInputUnits")
                                                              : QStringLiteral("lblJOutputUnits"));
    // The result stays out of sight until InertiaShow has a figure to put in it.
    p.result->hide();
    p.resultUnits->hide();

    const char *inertiaBox = in ? "txtInputPulleyInertia" : "txtOutputPulleyInertia";
    const char *inertiaUnits = in ? "cmbInputPulleyInertiaUnits" : "cmbOutputPulleyInertiaUnits";
    p.inertiaLabel = NewLabel(p.frame, in ? QStringLiteral("lblInputInertia") : QStringLiteral("lblOutputInertia"),
                              in ? 1997 : 1984);
    p.inertia = NewValueBox(p.frame, QLatin1String(inertiaBox),
                            ValueTag(in ? "sngJIP" : "sngJOP", "0.0", "#0.0#####", QLatin1String(inertiaUnits)));
    p.inertiaUnits = NewUnitList(p.frame, QLatin1String(inertiaUnits), QStringLiteral("Inertia"),
                                 in ? QStringLiteral("strJIPUnits") : QStringLiteral("strJOPUnits"));
    RowAdd(p.inertiaLabel, p.inertia, nullptr, p.inertiaUnits, 0);

    const char *densityBox = in ? "cmbPipR1" : "cmbPopR1";
    p.densityLabel = NewLabel(p.frame,
                              in ? QStringLiteral("lblInputPulleyDensity") : QStringLiteral("lblOutputPulleyDensity"),
                              in ? 1996 : 1985);
    p.density = NewValueBox(p.frame, QLatin1String(densityBox),
                            ValueTag(in ? "sngPip" : "sngPop", "0.0", "0.0###", QString()));
    p.densityPick = NewButton(p.frame, in ? QStringLiteral("cmdPIpDensity") : QStringLiteral("cmdPoPDensity"),
                              in ? 1990 : 1980);
    p.densityUnits = NewUnitList(p.frame, QLatin1String(densityBox) + QStringLiteral("Units"),
                                 QStringLiteral("Density"),
                                 in ? QStringLiteral("strPipUnits") : QStringLiteral("strPopUnits"));
    // Row 0 is used twice, by the inertia row above and by this one. PulleyByClick shows one of
    // the two at a time, so they do not overlap on screen.
    RowAdd(p.densityLabel, p.density, p.densityPick, p.densityUnits, 0);

    const char *thicknessBox = in ? "txtTIP1" : "txtTOP1";
    const QString thicknessUnits = in ? QStringLiteral("cmbTIP1Units") : QStringLiteral("cmbTOP1Units");
    p.thicknessLabel = NewLabel(
        p.frame, in ? QStringLiteral("lblInputPulleyThickness") : QStringLiteral("lblOutputPulleyThickness"),
        in ? 1994 : 1987);
    p.thickness = NewValueBox(p.frame, QLatin1String(thicknessBox),
                              ValueTag(in ? "sngTip" : "sngTop", "0.0", kFormat, thicknessUnits));
    p.thicknessUnits = NewUnitList(p.frame, thicknessUnits, QStringLiteral("Linear Displacement"),
                                   in ? QStringLiteral("strTipUnits") : QStringLiteral("strTopUnits"));
    RowAdd(p.thicknessLabel, p.thickness, nullptr, p.thicknessUnits, 1);

    const char *diameterBox = in ? "txtDIP1" : "txtDOP1";
    const QString diameterUnits = in ? QStringLiteral("cmbDIP1Units") : QStringLiteral("cmbDOP1Units");
    // The label needs no member because the diameter row is not switched by PulleyByClick: the
    // diameters are also checked on Exit, whichever way the inertia is given.
    auto *diameterLabel = NewLabel(p.frame, in ? QStringLiteral("Label7(0)") : QStringLiteral("Label7(1)"),
                                   in ? 1995 : 1986);
    p.diameter = NewValueBox(p.frame, QLatin1String(diameterBox),
                             ValueTag(in ? "sngDip" : "sngDop", "0.0", kFormat, diameterUnits));
    p.diameterUnits = NewUnitList(p.frame, diameterUnits, QStringLiteral("Linear Displacement"),
                                  in ? QStringLiteral("strDipUnits") : QStringLiteral("strDopUnits"));
    RowAdd(diameterLabel, p.diameter, nullptr, p.diameterUnits, 2);
}

// Records a row for GeometryFit. The label and the box must be real widgets, as they are used
// without a check; pick and units may be null. Rows count from 0 within the label's own frame.
void frmReducer::RowAdd(QWidget *label, QWidget *box, QWidget *pick, QWidget *units, int row)
{
    rowPlaces_.push_back({label, box, pick, units, row});
}

void frmReducer::GeometryFit()
{
    // Columns as wide as their widest caption in the language shown. In each frame: the options, the
    // "J" button and its result on the left; then labels, value boxes, "p" buttons and unit lists.
    int rowH = 22;
    // The efficiency label is not among rowPlaces_ but stands in the same column, so its width is
    // where the search starts.
    int labelW = HintWidth(label3_);
    int pickW = 20;
    int unitsW = 90;
    for (const RowPlace &r : rowPlaces_) {
        rowH = std::max(rowH, r.box->sizeHint().height());
        labelW = std::max(labelW, HintWidth(r.label));
        if (r.pick)
            pickW = std::max(pickW, CaptionWidth(static_cast<QPushButton *>(r.pick)));
        if (qobject_cast<QComboBox *>(r.units))
            unitsW = std::max(unitsW, HintWidth(r.units));
    }
    // With the smallest row height of 22 pixels the rows stand 28 apart.
    const int rowStep = rowH + 6;
    int left = 0;
    for (const PulleyControls &p : pulleys_) {
        // The last figure is the third line of the left column, where the button, its result and
        // the result's unit stand side by side.
        left = std::max(
            {left, HintWidth(p.by[0]), HintWidth(p.by[1]), CaptionWidth(p.calc) + kGap + kResultW + 2 + kResultUnitsW});
    }
    const int labelX = kMargin + left + 2 * kGap;
    const int boxX = labelX + labelW + kGap;
    const int pickX = boxX + kBoxW + 2;
    const int unitsX = pickX + pickW + 2;
    int frameW = unitsX + unitsW + kMargin;
    // A unit text longer than the column widens the frame by the difference: a text of 200 pixels
    // against a column of 90 makes it 110 pixels wider.
    for (const RowPlace &r : rowPlaces_) {
        if (r.units)
            frameW = std::max(frameW, unitsX + HintWidth(r.units) + kMargin);
    }
    // The gearbox has nothing on the left: on a screen narrower than its long unit text needs (the gear ratio's, in
    // German), its rows start at the frame's left edge.
    int gearboxShift = 0;
    // The shift moves the gearbox labels from labelX to the margin, and the width is worked out
    // again with the gearbox rows credited for it. With a shift of 150, a 200 pixel text reaches
    // no further than a 50 pixel one would, so a 90 pixel column then sets the width.
    if (2 * kMargin + frameW > windows::ScreenRoom(this).width()) {
        gearboxShift = labelX - kMargin;
        frameW = unitsX + unitsW + kMargin;
        for (const RowPlace &r : rowPlaces_) {
            if (r.units)
                frameW = std::max(frameW, unitsX + HintWidth(r.units) + kMargin -
                                              (r.label->parentWidget() == frmGearbox_ ? gearboxShift : 0));
        }
    }
    // Leaves room for the frame's title above the first row.
    const int top = fontMetrics().height() + 2 * kGap;

    for (const RowPlace &r : rowPlaces_) {
        const int y = top + r.row * rowStep;
        // Positions are relative to the row's frame, so the pulley rows keep the common columns
        // while the gearbox rows move left together.
        const int shift = r.label->parentWidget() == frmGearbox_ ? gearboxShift : 0;
        r.label->setGeometry(labelX - shift, y, labelW, rowH);
        r.box->setGeometry(boxX - shift, y, kBoxW, rowH);
        if (r.pick)
            r.pick->setGeometry(pickX - shift, y, pickW, rowH);
        if (r.units)
            r.units->setGeometry(unitsX - shift, y, std::max(unitsW, HintWidth(r.units)), rowH);
    }
    for (const PulleyControls &p : pulleys_) {
        // Choice 1 stands above choice 0, so the index does not follow the order on screen. The
        // button and its result take the third line.
        p.by[1]->setGeometry(kMargin, top, left, rowH);
        p.by[0]->setGeometry(kMargin, top + rowStep, left, rowH);
        const int calcW = CaptionWidth(p.calc);
        p.calc->setGeometry(kMargin, top + 2 * rowStep, calcW, rowH);
        p.result->setGeometry(kMargin + calcW + kGap, top + 2 * rowStep, kResultW, rowH);
        p.resultUnits->setGeometry(kMargin + calcW + kGap + kResultW + 2, top + 2 * rowStep, kResultUnitsW, rowH);
    }

    const int optionsH = std::max(22, optReducer1Input_[0]->sizeHint().height());
    optReducer1Input_[0]->setGeometry(kMargin + kGap, kGap * 2, HintWidth(optReducer1Input_[0]), optionsH);
    optReducer1Input_[1]->setGeometry(kMargin + kGap + HintWidth(optReducer1Input_[0]) + 5 * kGap, kGap * 2,
                                      HintWidth(optReducer1Input_[1]), optionsH);
    // The frames must reach at least as far as the second option. QRect::right() is the last pixel
    // inside, hence the + 1: an option at x 200 and 120 wide has right() 319 and ends at 320. The
    // margin is taken off because the frames start there.
    int width = std::max(frameW, optReducer1Input_[1]->geometry().right() + 1 - kMargin);
    const int framesTop = kGap * 2 + optionsH + kGap;
    // Three rows for the input frame and four for the output frame, which also holds the mass row.
    const int inputH = top + 3 * rowStep + kGap;
    const int outputH = top + 4 * rowStep + kGap;
    // The gearbox and the input pulley share one rectangle, and DefinitionClick shows one of them.
    // The space of the output pulley stays reserved, so the efficiency row and the buttons do not
    // move when the choice changes.
    frmGearbox_->setGeometry(kMargin, framesTop, width, inputH);
    pulleys_[Input].frame->setGeometry(kMargin, framesTop, width, inputH);
    pulleys_[Output].frame->setGeometry(kMargin, framesTop + inputH + kGap, width, outputH);

    const int effY = framesTop + inputH + kGap + outputH + 2 * kGap;
    // The columns were measured from a frame's left edge, which lies at kMargin; adding it here
    // lines this row up with the rows inside the frames. The text after the box starts at pickX,
    // as there is no pick button between them.
    label3_->setGeometry(kMargin + labelX, effY, labelW, rowH);
    txtEffGr1_->setGeometry(kMargin + boxX, effY, kBoxW, rowH);
    label4_->setGeometry(kMargin + pickX, effY, HintWidth(label4_), rowH);

    CommandButtonsPlace(kMargin + width, effY + rowH + 3 * kGap);
}

void frmReducer::ConnectEvents()
{
    // toggled, not clicked: a choice made by loading or defaults lays out as a user's click does.
    for (int i = 0; i < 2; ++i) {
        // toggled also fires for the button being switched off, so the handler acts just for the
        // one switched on.
        connect(optReducer1Input_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                DefinitionClick(i);
        });
        for (Side side : {Input, Output}) {
            connect(pulleys_[side].by[i], &QRadioButton::toggled, this, [this, side, i](bool on) {
                if (on)
                    PulleyByClick(side, i);
            });
        }
    }
    QList<QLineEdit *> boxes = findChildren<QLineEdit *>();
    boxes.removeIf([](const QLineEdit *box) { return !box->property(kLeaveRule).isValid(); });
    ValueBoxesWatch(boxes);
    connect(pulleys_[Input].calc, &QPushButton::clicked, this, [this] { cmdCalcInertiaInput_Click(); });
    connect(pulleys_[Output].calc, &QPushButton::clicked, this, [this] { cmdCalcInertiaOutput_Click(); });
    connect(pulleys_[Input].densityPick, &QPushButton::clicked, this,
            [this] { mechanisms::DensityPick(this, pulleys_[Input].density, pulleys_[Input].densityUnits); });
    connect(pulleys_[Output].densityPick, &QPushButton::clicked, this,
            [this] { mechanisms::DensityPick(this, pulleys_[Output].density, pulleys_[Output].densityUnits); });
}

// The captions come first because GeometryFit measures them, and centring needs the final size.
// The unit lists are filled before a default unit is chosen from them. For a mechanism that is not
// new, no defaults are set here.
void frmReducer::Load()
{
    texts::FormCaptionsLoad(this);
    GeometryFit();
    windows::FormCenter(this);
    units::UnitsCombosFill(this);
    if (OfNewMechanism(this)) {
        units::DefaultUnitsApply(this);
        binding::FormDefaultsSet(this);
    }
}

void frmReducer::setReducerType(const QString &type)
{
    // The name is kept even when FindType does not know it. type_ is then null, TableMember has no
    // table to give, and the title and the Next button stay as they were.
    reducerType_ = type;
    type_ = mechanisms::FindType(type);
    if (!type_)
        return;
    cmdNext_->setVisible(type_->nextVisible);
    setWindowTitle(texts::LoadLanguageString(type_->titleTextId));
}

// Index 0 is the gearbox, 1 the pair of pulleys. Hidden boxes keep their text, so switching back
// and forth loses nothing typed.
void frmReducer::DefinitionClick(int index)
{
    const bool gearbox = index == 0;
    pulleys_[Input].frame->setVisible(!gearbox);
    pulleys_[Output].frame->setVisible(!gearbox);
    frmGearbox_->setVisible(gearbox);
}

// Switches one pulley between a typed inertia (index 0) and one worked out from density, thickness
// and diameter (index 1). The diameter row is left alone in both cases.
void frmReducer::PulleyByClick(Side side, int index)
{
    if (side == Input) {
        for (const PulleyControls &p : pulleys_) {
            p.result->hide();
            p.resultUnits->hide();
        }
    }
    const PulleyControls &p = pulleys_[side];
    const bool byDimensions = index == 1;
    for (QWidget *control : {static_cast<QWidget *>(p.inertiaLabel), static_cast<QWidget *>(p.inertia),
                             static_cast<QWidget *>(p.inertiaUnits)})
        control->setVisible(!byDimensions);
    for (QWidget *control : {static_cast<QWidget *>(p.densityLabel), static_cast<QWidget *>(p.density),
                             static_cast<QWidget *>(p.densityUnits), static_cast<QWidget *>(p.densityPick),
                             static_cast<QWidget *>(p.thicknessLabel), static_cast<QWidget *>(p.thickness),
                             static_cast<QWidget *>(p.thicknessUnits), static_cast<QWidget *>(p.calc)})
        control->setVisible(byDimensions);
}

// Works from the boxes as they stand, saved or not, and fills only the two result labels: neither
// the inertia box nor the table row changes.
void frmReducer::InertiaShow(Side side)
{
    const PulleyControls &p = pulleys_[side];
    const QString target = mechanisms::part_inertia::InertiaViewUnit();
    p.resultUnits->setText(target);
    const mechanisms::PulleyDimensions dims{p.thickness->text(), p.thicknessUnits->currentText(),
                                            p.diameter->text(),  p.diameterUnits->currentText(),
                                            p.density->text(),   p.densityUnits->currentText()};
    const float inertia = mechanisms::PulleyInertiaCalculate(dims);
    // The calculation gives kg-m^2, so the figure is converted to the view unit before it is cut
    // to four significant digits; rounding first would put the rounding error into the conversion.
    p.result->setText(format::SigDigsFormat(units::ValueConvert(inertia, QStringLiteral("kg-m^2"), target), 4));
    p.result->show();
    p.resultUnits->show();
}

void frmReducer::cmdCalcInertiaInput_Click()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdCalcInertiaInput_Click"), this), [&] { InertiaShow(Input); });
}

void frmReducer::cmdCalcInertiaOutput_Click()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdCalcInertiaOutput_Click"), this), [&] { InertiaShow(Output); });
}

// A pointer to a member of SharedDatabases, not an open table. It is null until setReducerType has
// been given a known type.
std::unique_ptr<dao::Recordset> database::SharedDatabases::*frmReducer::TableMember() const
{
    return type_ ? type_->table : nullptr;
}

// Saves in two passes. EffectiveRatio works on the row, so the boxes must be stored there before
// the ratio can be found and written to sngGr over what the ratio box had put in.
void frmReducer::FormSave()
{
    dao::Recordset &table = SaveRowBegin();
    mechanisms::RowStore(table, [&] { binding::FormToRecord(table, this); });
    // Taken before the early returns below, so that ReducerID() names the saved row even when no
    // ratio is written.
    rowId_ = dao::ToLong(table.Get(QStringLiteral("lngReducerID")));

    // Pulleys whose diameters have no unit to be read in give no ratio: the stored one stays as it was.
    if (!FiguresWithoutUnit().isEmpty())
        return;
    const std::optional<float> ratio = mechanisms::EffectiveRatio(table);
    if (!ratio)
        return;
    // The first store is finished by now, so the row has to be opened for editing again before
    // sngGr can be set.
    table.Edit();
    mechanisms::RowStore(table, [&] { table.Set(QStringLiteral("sngGr"), *ratio); });
}

void frmReducer::cmdExit_Click()
{
    // Set afresh on each Exit, so a refusal from an earlier try does not linger. cmdNext_Click and
    // ExitRefused() read it, so each path that keeps the window open must leave it true.
    exitRefused_ = ValueBoxRefused();
    if (exitRefused_)
        return;
    const bool gearbox = optReducer1Input_[0]->isChecked();
    const mechanisms::ExitRefusal refusal = mechanisms::ExitCheck(
        gearbox, txtsngGr1_->text(), pulleys_[Input].diameter->text(), pulleys_[Output].diameter->text());
    switch (refusal) {
    case mechanisms::ExitRefusal::ZeroGearRatio:
        ui::MsgBox(texts::LoadLanguageString(2638), ui::Buttons::OK, texts::LoadLanguageString(2639));
        // The zero is replaced but the window stays open, so the user sees the new ratio before
        // leaving; the next Exit finds 1 there. setText clears the box's modified flag, so BoxLeft
        // does not judge this value.
        txtsngGr1_->setText(QStringLiteral("1"));
        exitRefused_ = true;
        return;
    case mechanisms::ExitRefusal::ZeroPulleyDiameter:
        ui::MsgBox(texts::LoadLanguageString(2641), ui::Buttons::OK, texts::LoadLanguageString(2642));
        exitRefused_ = true;
        return;
    case mechanisms::ExitRefusal::None: break;
    }
    // An efficiency no box would take (a row stored by an older version) is mended before the editor goes.
    const format::reading::Reading efficiency = keyfilters::ReadNumberBox(txtEffGr1_, txtEffGr1_->text());
    // An empty efficiency passes; text that is there but is not accepted as a number holds the
    // window open, with the box selected for typing over.
    if (!efficiency.IsNumber() && efficiency.verdict != format::reading::Verdict::Empty) {
        ui::MsgBox(format::reading::RefusalText(efficiency, txtEffGr1_->text(), keyfilters::BoxCaption(txtEffGr1_)),
                   ui::Buttons::OK, texts::LoadLanguageString(2579), ui::Icon::Exclamation);
        txtEffGr1_->setFocus();
        txtEffGr1_->selectAll();
        exitRefused_ = true;
        return;
    }
    // With a gearbox chosen the pulley frames are hidden, so the user could not fill these boxes.
    // Just the empty ones take the default from their tag, 0.0 here; figures typed before the
    // switch to a gearbox are kept.
    if (gearbox) {
        // Every pulley column gets a number at the save.
        for (const PulleyControls &p : pulleys_) {
            for (QLineEdit *box : {p.inertia, p.density, p.thickness, p.diameter}) {
                if (box->text().isEmpty())
                    box->setText(tags::TagValue(box, QStringLiteral("Default")));
            }
        }
        if (txtWB1_->text().isEmpty())
            txtWB1_->setText(tags::TagValue(txtWB1_, QStringLiteral("Default")));
    }
    // Hiding keeps the window and the text in its boxes, so FormSave can still read them
    // afterwards.
    hide();
}

void frmReducer::cmdNext_Click()
{
    // Next passes the same checks as Exit and hides this editor before the next one opens. Without
    // a next window it does no more than Exit.
    cmdExit_Click();
    if (exitRefused_ || !nextForm_)
        return;
    ui::ShowModal(nextForm_);
}

void frmReducer::FocusBack(QLineEdit *box)
{
    // A zero timer puts the call off until the current focus change is over; setting the focus at
    // once would compete with the move still under way. Because box is the timer's context,
    // nothing runs if the box is destroyed first.
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

void frmReducer::BoxLeft(QLineEdit *box)
{
    // Hiding the window also takes the focus from a box, and that must not bring up a message.
    if (!isVisible())
        return;
    if (!box->isModified())
        return; // passed through: what the window put there is judged on Next and Exit
    const auto rule = static_cast<LeaveRule>(box->property(kLeaveRule).toInt());
    const QString invalidTitle = texts::LoadLanguageString(2579);
    switch (rule) {
    case LeaveRule::NumberRequired: {
        // Zero is a number and passes here; a zero ratio is caught by the check on Exit. The
        // message comes first, and the focus returns once this handler has finished.
        double number = 0.0;
        if (!dao::ParseNumber(box->text().trimmed(), &number)) {
            ui::MsgBox(texts::LoadLanguageString(2597), ui::Buttons::OK, invalidTitle);
            FocusBack(box);
        }
        binding::ControlValueFormat(box);
        break;
    }
    case LeaveRule::EmptyTakesDefault:
        // An emptied inertia box gets 0.0 from its tag and is then formatted like a typed figure.
        if (box->text().isEmpty())
            box->setText(tags::TagValue(box, QStringLiteral("Default")));
        binding::ControlValueFormat(box);
        break;
    case LeaveRule::FormatOnly: binding::ControlValueFormat(box); break;
    }
}

// Setting the focus does not change which option is checked, so no layout handler runs. If neither
// option is checked the focus stays where it is.
void frmReducer::Activated()
{
    if (optReducer1Input_[0]->isChecked())
        optReducer1Input_[0]->setFocus();
    else if (optReducer1Input_[1]->isChecked())
        optReducer1Input_[1]->setFocus();
}

} // namespace mechanisms
