/*
 * Runs the modal dialog that turns a few marked quantities into the points of a profile block. The
 * constructor creates the controls, connects them and loads units and kept inputs; the caller then
 * sets the block type, starting time and starting speed. Controls and block logic meet in a Block,
 * which InputsFromControls reads from the boxes and ControlsFromInputs writes back. Plot checks
 * the figures, solves the block, stores the inputs, shifts the points to absolute time and closes,
 * in that order. A solve or shift that fails comes back as false and leaves the dialog open.
 */
#include "profile/windows/segments/frmTriangleSegments.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "common/windows/NamedControl.h"
#include "common/windows/TextSelect.h"
#include "common/windows/binding/PopupConvertor.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/WrittenFigures.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/units/UnitLists.h"
#include "database/Databases.h"
#include "profile/ProfileMechanism.h"
#include "profile/ProfileStorage.h"
#include "profile/windows/WindowDefaults.h"
#include "profile/windows/segments/RegisterSegmentDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace profile {

using profile::BlockRow;

namespace {

constexpr int kRowCount = BlockRow::RowCount;

struct RowDesign {
    const char *mark; // the dwell row has a plain label
    const char *markCaption;
    const char *value;
    const char *units;
    const char *linearType;
    const char *rotaryType; // nullptr: the same unit type for both kinds
    bool minusAccepted;
};

// The index into this table is also the BlockRow value and the index into marks_, values_ and
// units_, so the entries must stand in the order of that enum. Moving one here alone would attach
// the wrong caption and unit type to a quantity.
constexpr std::array<RowDesign, kRowCount> kRows{{
    {"chkMaximumSpeed", "Maximum speed *", "txtNmLTri", "cmbNmLTriUnits", "Linear Speed", "Rotary Speed", true},
    {"chkDisplacement", "Displacement", "txtDispLTri", "cmbDispLTriUnits", "Linear Displacement", "Rotary Displacement",
     true},
    {"chkMoveTime", "Move time", "txtTmTri", "cmbTmTriUnits", "Time", nullptr, false},
    {"chkAccelerationRate", "Acceleration rate", "txtAlTri", "cmbAlTriUnits", "Linear Acceleration",
     "Rotary Acceleration", true},
    {"chkAccelTime", "Accel/decel time", "txtAccelTime", "cmbAccelTimeUnits", "Time", nullptr, true},
    {"Label5(2)", "Dwell time", "txtDwellTime", "cmbDwellTimeUnits", "Time", nullptr, false},
}};

// A table that is not open is an error, thrown through Load out of the constructor, while a null
// field gives an empty text for IsRotaryKind to judge.
QString MechType()
{
    auto &table = Databases().tblLeadScrews;
    if (!table)
        throw errors::AppError(ErrorNumbers::ObjectNotSet, QStringLiteral("No mechanism is open."));
    const dao::Value v = table->Get(QStringLiteral("MechType"));
    return dao::IsNull(v) ? QString() : v.toString();
}

// The entry of a unit list that shows `units` (a stored text, a code or a display form).
int UnitIndex(const QComboBox *list, const QString &units)
{
    int index = list->findText(units);
    if (index < 0)
        index = list->findText(units::DisplayUnits(units));
    // findText gives -1 for no match. Throwing here keeps that -1 away from setCurrentIndex, which
    // would clear the selection and leave a figure without a unit.
    if (index < 0) {
        throw errors::AppError(
            ErrorNumbers::InvalidProcedureCall,
            QStringLiteral("The unit \"%1\" is not one of the units of %2.").arg(units.trimmed(), list->objectName()));
    }
    return index;
}

} // namespace

// The order matters: ConnectEvents uses the pointers BuildControls fills, and Load comes last so
// that the marks it restores already run the maximum speed rule. The directions are not arranged
// yet; that waits for setProfileType.
frmTriangleSegments::frmTriangleSegments(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTriangleSegments"));
    setModal(true);
    BuildControls();
    ConnectEvents();
    Load();
}

frmTriangleSegments::~frmTriangleSegments() = default;

void frmTriangleSegments::BuildControls()
{
    // Laid out so that every text has its room: the directions of the block type (the three frames share
    // one place, as high as the longest needs), the beginning speed, the input rows, the notes, the buttons.
    auto *root = new QVBoxLayout(this);
    const char *frameNames[] = {"TriangleFrame", "ThirdTrapFrame", "VariableTrapFrame"};
    const char *frameTitles[] = {"Triangle profile directions", "1/3 Trapezoid directions",
                                 "Variable trapezoid directions"};
    const char *directions[] = {
        "Mark two of the inputs and enter data with units.  Click \"Plot\" to save data, plot profile, and calculate "
        "remaining items.",
        "Mark two of the inputs and enter data with units.  Click \"Plot\" to save data, plot profile and calculate "
        "remaining item.",
        "Enter maximum speed and displacement with units.  Mark one of the remaining inputs and enter data with units.  "
        "Click \"Plot\" to save data, plot profile and calculate remaining items.",
    };
    auto *frames = new QGridLayout;
    std::array<QLabel *, 3> directionLabels{};
    for (int i = 0; i < 3; ++i) {
        directionFrames_[i] = windows::NamedControl<QGroupBox>(this, QLatin1String(frameNames[i]),
                                                               {.text = QLatin1String(frameTitles[i])});
        auto *inner = new QVBoxLayout(directionFrames_[i]);
        directionLabels[i] = windows::NamedControl<QLabel>(directionFrames_[i], QStringLiteral("Label4(%1)").arg(i),
                                                           {.text = QString::fromLatin1(directions[i])});
        directionLabels[i]->setWordWrap(true);
        directionLabels[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        inner->addWidget(directionLabels[i]);
        // A hidden frame keeps its room. The three share cell 0,0, so the dialog does not change
        // height when ProfileSetup shows another one.
        QSizePolicy keep = directionFrames_[i]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        directionFrames_[i]->setSizePolicy(keep);
        frames->addWidget(directionFrames_[i], 0, 0);
    }
    root->addLayout(frames);

    auto *grid = new QGridLayout;
    lblStartSpeedCaption_ = windows::NamedControl<QLabel>(this, QStringLiteral("Label5(0)"),
                                                          {.text = QStringLiteral("Beginning speed")});
    grid->addWidget(lblStartSpeedCaption_, 0, 0);
    lblStartSpeed_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblStartSpeed"),
                                                   {.text = QStringLiteral("0.0")});
    grid->addWidget(lblStartSpeed_, 0, 1);
    lblStartSpeedUnits_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblStartSpeedUnits"),
                                                        {.text = QStringLiteral("mm/s")});
    SetTag(lblStartSpeedUnits_, QStringLiteral("UnitType=Linear Speed;"));
    grid->addWidget(lblStartSpeedUnits_, 0, 2);
    for (int i = 0; i < kRowCount; ++i) {
        const RowDesign &d = kRows[i];
        const QString caption = QLatin1String(d.markCaption);
        QWidget *head = nullptr;
        // The dwell has no mark, so marks_[Dwell] stays null; InputsFromControls tests for that,
        // and SettingsLoad stops its loop over the marks before Dwell.
        if (i == BlockRow::Dwell) {
            head = windows::NamedControl<QLabel>(this, QLatin1String(d.mark), {.text = caption});
        } else {
            marks_[i] = windows::NamedControl<QCheckBox>(this, QLatin1String(d.mark), {.text = caption});
            head = marks_[i];
        }
        values_[i] = windows::NamedControl<QLineEdit>(this, QLatin1String(d.value), {.text = QStringLiteral("0.0")});
        // UnitsControl ties the box to its combo by object name, so the name in the tag and the
        // one given to the combo must agree; both come from d.units.
        SetTag(values_[i], QStringLiteral("Default=0.0;Digits=4;UnitsControl=%1;").arg(QLatin1String(d.units)));
        units_[i] = windows::NamedControl<QComboBox>(this, QLatin1String(d.units));
        SetTag(units_[i], QStringLiteral("UnitType=%1;").arg(QLatin1String(d.linearType)));
        for (QWidget *w : std::initializer_list<QWidget *>{head, values_[i], units_[i]}) {
            QSizePolicy keep = w->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            w->setSizePolicy(keep);
        }
        grid->addWidget(head, i + 1, 0);
        grid->addWidget(values_[i], i + 1, 1);
        grid->addWidget(units_[i], i + 1, 2);
        InstallKeyFilter(values_[i], d.minusAccepted ? keyfilters::KeyFilterKind::Number
                                                     : keyfilters::KeyFilterKind::PositiveNumber);
    }
    root->addLayout(grid);

    auto *note = windows::NamedControl<QLabel>(
        this, QStringLiteral("Label5(1)"),
        {.text = QStringLiteral("NOTE: Input all speed and times relative to starting speed and time.")});
    note->setWordWrap(true);
    root->addWidget(note);
    auto *gravity = windows::NamedControl<QLabel>(
        this, QStringLiteral("Label1"),
        {.text = QStringLiteral("* For elevated linear duviri, positive speeds are against gravity.")});
    gravity->setWordWrap(true);
    root->addWidget(gravity);

    cmdPlot_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdPlot"), {.text = QStringLiteral("Plot")});
    cmdCancel_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdCancel"),
                                                    {.text = QStringLiteral("Cancel")});
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // No default button: Enter in a box does not plot. Esc is Cancel (QDialog::reject).
    for (QPushButton *button : {cmdPlot_, cmdCancel_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    root->addLayout(buttons);

    // The texts wrap at the width of the input rows; every wrapped text is as high as it needs there.
    const int width = grid->sizeHint().width();
    // The direction labels sit inside a group box with layout margins left and right, so they wrap
    // narrower than the grid: a margin of 9 pixels takes off 2 * 9 + 4 = 22.
    const int padding = 2 * directionFrames_[0]->style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + 4;
    int height = 0;
    for (QLabel *label : directionLabels)
        height = std::max(height, label->heightForWidth(width - padding));
    for (QLabel *label : directionLabels)
        label->setMinimumHeight(height);
    for (QLabel *label : {note, gravity})
        label->setMinimumHeight(label->heightForWidth(width));
    root->setSizeConstraint(QLayout::SetFixedSize);

    // Speed stands last because it is the one mark with a rule on its toggled signal: when
    // MarkBoxesRefresh reaches it, the others have been re-marked and are counted.
    markBoxes_ = {marks_[BlockRow::AccelTime], marks_[BlockRow::AccelerationRate], marks_[BlockRow::MoveTime],
                  marks_[BlockRow::Displacement], marks_[BlockRow::Speed]};
}

void frmTriangleSegments::ConnectEvents()
{
    connect(cmdPlot_, &QPushButton::clicked, this, [this] { cmdPlot_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
    // toggled, not clicked: a mark changed from code runs the rule as a user's click does.
    connect(marks_[BlockRow::Speed], &QCheckBox::toggled, this, [this](bool on) { MaximumSpeedClicked(on); });
    new binding::UnitsPopupMenu(this);
    for (QLineEdit *box : values_) {
        box->installEventFilter(this);
        binding::InstallUnitsPopup(box);
    }
}

void frmTriangleSegments::Load()
{
    rotaryMode_ = profile::IsRotaryKind(MechType());
    // The unit types must be switched before UnitsCombosFill, which fills the lists by tag. Rows
    // with no rotaryType, the times, keep the tag they were built with.
    if (rotaryMode_) {
        for (int i = 0; i < kRowCount; ++i) {
            if (kRows[i].rotaryType)
                tags::TagValue(units_[i], QStringLiteral("UnitType=%1").arg(QLatin1String(kRows[i].rotaryType)));
        }
    }
    units::UnitsCombosFill(this);
    lblStartSpeedUnits_->setText(units::DisplayUnits(rotaryMode_ ? QStringLiteral("RPM") : QStringLiteral("in/min")));
    profile::DefaultUnitListsApply(this);
    const QString linearSpeed = profile::DefaultUnitOf(QStringLiteral("Linear Speed"));
    if (!linearSpeed.trimmed().isEmpty())
        lblStartSpeedUnits_->setText(units::DisplayUnits(linearSpeed));
    binding::FormDefaultsSet(this);
    SettingsLoad();
}

// Selects a box's text on entry and formats its figure on leaving, if the key filter allows it.
// The event then goes on to QDialog, so the line edit still handles it.
bool frmTriangleSegments::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *box = qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::FocusIn)
            windows::TextSelectAll(box);
        else if (event->type() == QEvent::FocusOut && keyfilters::MayActOnFocusOut(box, event))
            errors::Guard(QStringLiteral("LostFocus"), [&] { binding::ControlValueFormat(box); });
    }
    return QDialog::eventFilter(watched, event);
}

void frmTriangleSegments::setProfileType(int type)
{
    profileType_ = type;
    ProfileSetup();
}

QString frmTriangleSegments::StartingSpeedUnits() const { return lblStartSpeedUnits_->text(); }

void frmTriangleSegments::setStartingSpeedUnits(const QString &units) { lblStartSpeedUnits_->setText(units); }

// The value is kept as given and only the label is converted. It uses the unit label of this
// moment, so setStartingSpeedUnits must come first; a later unit change does not convert the
// number shown. With "mm/s" in the label, 0.5 m/s becomes 500 before it is formatted to four
// significant digits.
void frmTriangleSegments::setStartingSpeed(float value)
{
    startingSpeed_ = value;
    errors::Guard(QStringLiteral("StartingSpeed"), [&] {
        const QString base = rotaryMode_ ? QStringLiteral("RPM") : QStringLiteral("m/s");
        lblStartSpeed_->setText(
            format::SigDigsFormat(units::ValueConvert(value, base, lblStartSpeedUnits_->text()), 4));
    });
}

// Not for the dwell row, whose marks_ entry is null. Hiding leaves the check state alone, so a
// caller that hides a row must also unmark it, or the mark still reaches the solver.
void frmTriangleSegments::ShowRow(BlockRow row, bool visible)
{
    marks_[row]->setVisible(visible);
    values_[row]->setVisible(visible);
    units_[row]->setVisible(visible);
}

bool frmTriangleSegments::ProfileSetup()
{
    return errors::Guard(QStringLiteral("ProfileSetup"), [&] {
        QCheckBox *speed = marks_[BlockRow::Speed];
        QCheckBox *displacement = marks_[BlockRow::Displacement];
        auto countValid = [this] { return profile::MarkedCountValid(profileType_, InputsFromControls()); };
        if (profile::IsBlockType(profileType_)) {
            for (int i = 0; i < 3; ++i)
                directionFrames_[i]->setVisible(i == profileType_);
            setWindowTitle(profile::BlockWindowCaption(profileType_));
            lblStartSpeedCaption_->hide();
            speed->setText(texts::LoadLanguageString(2504));
        }
        switch (profileType_) {
        case 0:
            // The hidden accel time is unmarked before the count is tested. If the count is
            // refused, the acceleration rate goes first, and the move time only if that was not
            // enough. After a variable trapezoid, where speed and displacement are forced on, a
            // marked acceleration rate is thus the first to give way.
            ShowRow(BlockRow::AccelTime, false);
            marks_[BlockRow::AccelTime]->setChecked(false);
            ShowRow(BlockRow::AccelerationRate, true);
            speed->setEnabled(true);
            displacement->setEnabled(true);
            if (!countValid())
                marks_[BlockRow::AccelerationRate]->setChecked(false);
            if (!countValid())
                marks_[BlockRow::MoveTime]->setChecked(false);
            break;
        case 1:
            ShowRow(BlockRow::AccelTime, false);
            marks_[BlockRow::AccelTime]->setChecked(false);
            ShowRow(BlockRow::AccelerationRate, false);
            marks_[BlockRow::AccelerationRate]->setChecked(false);
            speed->setEnabled(true);
            displacement->setEnabled(true);
            if (!countValid())
                marks_[BlockRow::MoveTime]->setChecked(false);
            break;
        case 2:
            ShowRow(BlockRow::AccelTime, true);
            ShowRow(BlockRow::AccelerationRate, true);
            // Speed and displacement are givens of this type: marked, and disabled so that the
            // user cannot unmark them. Types 0 and 1 enable them again.
            speed->setChecked(true);
            displacement->setChecked(true);
            speed->setEnabled(false);
            displacement->setEnabled(false);
            if (profileStored_) {
                // Accel time wins when the stored profile flags both. Without a stored profile
                // these two marks are not set here.
                if (profile::StoredProfileFlag("AccelTime"))
                    marks_[BlockRow::AccelTime]->setChecked(true);
                else if (profile::StoredProfileFlag("AccelerationRate"))
                    marks_[BlockRow::AccelerationRate]->setChecked(true);
            }
            break;
        default: break;
        }
        MarkBoxesRefresh();
    });
}

// Unmarks and marks each checked box so that toggled fires, since setChecked with an unchanged
// state emits nothing. This runs the speed rule once more against the final set of marks.
void frmTriangleSegments::MarkBoxesRefresh()
{
    for (QCheckBox *box : markBoxes_) {
        if (box->isChecked()) {
            box->setChecked(false);
            box->setChecked(true);
        }
    }
}

// Takes the speed mark back when it makes the set of marks invalid for the block type. The inner
// setChecked fires toggled again, this time with false, and the first test ends that call.
void frmTriangleSegments::MaximumSpeedClicked(bool checked)
{
    if (checked && !profile::MarkedCountValid(profileType_, InputsFromControls()))
        marks_[BlockRow::Speed]->setChecked(false);
}

profile::Block frmTriangleSegments::InputsFromControls() const
{
    profile::Block inputs;
    for (int i = 0; i < kRowCount; ++i) {
        profile::ValueBox &box = profile::RowOf(inputs, static_cast<BlockRow>(i));
        box.text = values_[i]->text();
        box.units = units_[i]->currentText();
        box.marked = marks_[i] && marks_[i]->isChecked();
    }
    inputs.rotary = rotaryMode_;
    inputs.startingSpeed = startingSpeed_;
    inputs.ramps = ramps_;
    return inputs;
}

void frmTriangleSegments::ControlsFromInputs(const profile::Block &inputs)
{
    // Every unit is found before any box changes, so a unit the list lacks changes nothing.
    std::array<int, kRowCount> indexes{};
    for (int i = 0; i < kRowCount; ++i)
        indexes[i] = UnitIndex(units_[i], profile::RowOf(inputs, static_cast<BlockRow>(i)).units);
    for (int i = 0; i < kRowCount; ++i) {
        values_[i]->setText(profile::RowOf(inputs, static_cast<BlockRow>(i)).text);
        units_[i]->setCurrentIndex(indexes[i]);
    }
}

// An empty unit selects the first entry instead of going to UnitIndex, which throws for a text the
// list lacks. An empty list is then left alone.
void frmTriangleSegments::SelectUnit(QComboBox *list, const QString &units)
{
    if (units.isEmpty()) {
        if (list->count() > 0)
            list->setCurrentIndex(0);
        return;
    }
    list->setCurrentIndex(UnitIndex(list, units));
}

// Brings back the inputs kept for the current type and for rotary or linear, so the type must be
// set before the call.
bool frmTriangleSegments::SettingsLoad()
{
    return errors::Guard(QStringLiteral("SettingsLoad"), [&] {
        const profile::Block stored = profile::StoredBlockInputs(profileType_, rotaryMode_);
        // The speed mark first: its rule sees the other marks as they were.
        for (int i = 0; i < BlockRow::Dwell; ++i)
            marks_[i]->setChecked(profile::RowOf(stored, static_cast<BlockRow>(i)).marked);
        for (int i = 0; i < kRowCount; ++i)
            values_[i]->setText(profile::RowOf(stored, static_cast<BlockRow>(i)).text);
        for (BlockRow row : profile::kBlockUnitOrder)
            SelectUnit(units_[row], profile::RowOf(stored, row).units);
    });
}

// Plot calls this after a successful solve, so what is kept includes the figures the solver filled
// in, with the marks telling which ones were given.
bool frmTriangleSegments::SettingsSave()
{
    return errors::Guard(QStringLiteral("SettingsSave"),
                         [&] { profile::StoreBlockInputs(profileType_, rotaryMode_, InputsFromControls()); });
}

bool frmTriangleSegments::SegmentsPlot()
{
    // Cleared first, so a failed or rejected plot cannot leave the previous block's points behind.
    segmentPoints_ = engineering::ProfilePoints();
    cancelFlagCurve_ = false;
    const bool ran = errors::Guard(QStringLiteral("SegmentsPlot"), [&] {
        // The solver works on local copies. Members take the result only after ControlsFromInputs
        // has found the units, so an error there leaves ramps_ as it was and segmentPoints_ empty.
        profile::Block inputs = InputsFromControls();
        engineering::ProfilePoints points;
        const profile::SolveOutcome outcome = profile::PlotBlock(profileType_, inputs, points);
        if (outcome.rejected) {
            // A rejected block is no error to Guard: it is noted here and told below, once the
            // guarded step has ended.
            cancelFlagCurve_ = true;
            curveWarning_ = outcome.warning;
            return;
        }
        ControlsFromInputs(inputs);
        ramps_ = inputs.ramps;
        segmentPoints_ = std::move(points);
    });
    if (!ran)
        return false;
    if (cancelFlagCurve_) {
        ui::MsgBox(curveWarning_, ui::Buttons::OK, QStringLiteral("Invalid Plot"), ui::Icon::Critical);
        return false;
    }
    return true;
}

// Makes the block's relative times absolute: 0.4 s becomes 2.9 s when the block starts at 2.5 s.
// It must run once per solve, as a second run would shift the same points again.
bool frmTriangleSegments::TimeShift()
{
    return errors::Guard(QStringLiteral("TimeShift"), [&] { profile::TimeShift(segmentPoints_, startingTime_); });
}

void frmTriangleSegments::cmdPlot_Click()
{
    // Plot saves the inputs and hands the points to the profile: a figure the box's rule refuses goes nowhere.
    if (binding::RefusalTold(binding::ShownFigureRefused(this)))
        return;
    if (!SegmentsPlot())
        return;
    // The boxes now show the solved block. The result is not tested, so a failure to keep the
    // inputs does not hold back the points.
    SettingsSave();
    if (!TimeShift()) {
        // The editor must never receive times that are not absolute: the dialog stays open.
        segmentPoints_ = engineering::ProfilePoints();
        return;
    }
    // Cleared only after the last step that can fail, so a caller who reads false also finds
    // points with absolute times.
    cancelFlag_ = false;
    accept();
}

// Cancel, Esc and the close box all end here in Qt, so setting the flag once covers them, even if
// the caller had set it to false.
void frmTriangleSegments::reject()
{
    cancelFlag_ = true;
    QDialog::reject();
}

// Must run before the window registry is asked for this name. The factory returns a plain QWidget,
// from which SegmentDialog::Of casts to the interface the editor uses.
void RegisterSegmentDialog()
{
    ui::Windows().Register(QStringLiteral("frmTriangleSegments"),
                           [](QWidget *parent) -> QWidget * { return new frmTriangleSegments(parent); });
}

} // namespace profile
