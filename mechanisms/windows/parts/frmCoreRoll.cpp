/*
 * Edits one cylinder-like part: its figures, the way its inertia is defined, and the inertia
 * worked out from them. The constructor builds the controls, connects them and loads captions and
 * units; the owner then sets the type, which selects `kind_` and with it the captions, the visible
 * rows, the table and the state property. The checked option decides which rows LayoutApply shows
 * and which boxes InputsFromControls reads, and those inputs feed the inertia view, the bore check
 * and the save. FormSave writes the row, while Exit writes nothing and only reports the part's
 * state to the owner.
 */
#include "mechanisms/windows/parts/frmCoreRoll.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/format/NumberText.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/PopupConvertor.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/units/DefaultUnits.h"
#include "common/windows/units/UnitLists.h"
#include "database/Databases.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/model/PartStates.h"
#include "mechanisms/parts/PartKinds.h"
#include "mechanisms/parts/PartRowEdit.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "mechanisms/windows/parts/PartControls.h"
#include "mechanisms/windows/parts/PartDiagrams.h"
#include "mechanisms/windows/picklists/PickListForms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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

// Fixed widths of the layout, in pixels.
constexpr int kCountW = 50;
constexpr int kViewW = 90, kViewUnitsW = 76;

// One value row as BuildControls creates it: label, box, and where named a unit list and a "p"
// button. A null name leaves that pointer of the ValueRow unset, so code that walks the rows has
// to test for it.
struct RowDesign {
    const char *label;
    int rc;
    const char *box;
    const char *tag;
    const char *units; // nullptr: no unit list
    const char *unitType;
    const char *unitField;
    const char *pick; // the "p" button
    int pickRc;
    keyfilters::KeyFilterKind keys;
    bool popup; // the unit pop-up on Shift + left release
};

// Entry i builds `rows_[i]`, and the rest of the class reads the rows by RowId, so the order here
// must be that of RowId. Moving an entry alone would make `rows_[Inertia]` another box. The
// efficiency is the one row with no unit list, and the two densities are the ones with a "p"
// button.
const RowDesign kRowDesigns[] = {
    {"lblTqFrict", 1762, "txtTqFrict", "Field=sngTqFrict;Default=0.0;Format=0.0#####;UnitsControl=cmbTqFrictUnits;",
     "cmbTqFrictUnits", "Torque", "strTqFrictUnits", nullptr, 0, keyfilters::KeyFilterKind::Number, true},
    {"lblJ", 1770, "txtJ", "Field=sngJ;Default=0.0;Digits=4;Format=0.0#####;UnitsControl=cmbJUnits;", "cmbJUnits",
     "Inertia", "strJUnits", nullptr, 0, keyfilters::KeyFilterKind::Number, true},
    {"lblW", 1771, "txtW", "Field=sngW;Default=0.0;Format=0.0#####;UnitsControl=cmbWUnits;", "cmbWUnits", "Mass",
     "strWUnits", nullptr, 0, keyfilters::KeyFilterKind::Number, true},
    {"lblP", 1769, "cmbP", "Field=sngP;Default=0.0;Format=0.0####;", "cmbPUnits", "Density", "strPUnits", "cmdPDensity",
     1753, keyfilters::KeyFilterKind::Number, false},
    {"lblID", 1766, "txtID", "Field=sngID;Default=0.0;Format=0.0#####;UnitsControl=cmbIDUnits;", "cmbIDUnits",
     "Linear Displacement", "strIDUnits", nullptr, 0, keyfilters::KeyFilterKind::Number, true},
    {"lblOD", 1767, "txtOD", "Field=sngOD;Default=0.0;Format=0.0#####;UnitsControl=cmbODUnits;", "cmbODUnits",
     "Linear Displacement", "strODUnits", nullptr, 0, keyfilters::KeyFilterKind::Number, true},
    {"lblL", 1768, "txtL", "Field=sngL;Default=0.0;Format=0.0#####;UnitsControl=cmbLUnits;", "cmbLUnits",
     "Linear Displacement", "strLUnits", nullptr, 0, keyfilters::KeyFilterKind::Number, true},
    {"lblPCore", 1763, "cmbPCore", "Field=sngPCore;Default=0.0;Format=0.0####;", "cmbPCoreUnits", "Density",
     "strPCoreUnits", "cmdPCoreDensity", 1752, keyfilters::KeyFilterKind::Number, false},
    {"lblIDCore", 1764, "txtIDCore", "Field=sngIDCore;Default=0.0;Format=0.0#####;UnitsControl=cmbIDCoreUnits;",
     "cmbIDCoreUnits", "Linear Displacement", "strIDCoreUnits", nullptr, 0, keyfilters::KeyFilterKind::Number, true},
    {"lblEff", 1761, "txtEff", "Field=sngEff;Default=90;", nullptr, nullptr, nullptr, nullptr, 0,
     keyfilters::KeyFilterKind::Integer, false},
};

// Takes nullptr because PlaceRow passes all five controls of a row, and no row has them all.
void ShowControl(QWidget *control, bool visible)
{
    if (control)
        control->setVisible(visible);
}

} // namespace

// The order matters: the options are connected only after they exist, and Load runs last so that a
// choice made by the defaults already lays out the rows. The `false` means that a missing row
// gives its message and leaves the controls as they were.
frmCoreRoll::frmCoreRoll(QWidget *parent) : PartEditorWindow("frmCoreRoll", {2601, 2593, false}, parent)
{
    BuildControls();
    ConnectEvents();
    Load();
}

frmCoreRoll::~frmCoreRoll() = default;

// Every control must exist before GeometryFit runs at the end, since it measures the inertia row,
// the efficiency suffix, the options and the view button without testing for nullptr.
void frmCoreRoll::BuildControls()
{
    // Created in the order 2, 1, 0 so that an empty stored definition shows as direct entry, the
    // first choice every reader tests.
    const int optionRc[] = {1759, 1758, 1757};
    // The captions are looked up by option index, not by creation order: option 2 is created first
    // and takes 1757, option 0 last and takes 1759.
    for (int i = 2; i >= 0; --i) {
        optDefinedBy_[i] = mechanisms::NewOption(this, QStringLiteral("optDefinedBy"), i, optionRc[i],
                                                 QStringLiteral("strDefinedBy"), i == 0);
    }
    lblCount_ = NewLabel(this, QStringLiteral("lblCount"), 1765);
    txtCount_ = NewValueBox(this, QStringLiteral("txtCount"), QStringLiteral("Field=intCount;Default=1;"));
    InstallKeyFilter(txtCount_, keyfilters::KeyFilterKind::Integer);

    picCouplingDiagram_ = windows::NamedControl<QLabel>(this, QStringLiteral("picCouplingDiagram"));
    picCouplingDiagram_->hide();

    for (int i = 0; i < RowCount; ++i) {
        const RowDesign &d = kRowDesigns[i];
        ValueRow &row = rows_[i];
        row.label = NewLabel(this, QLatin1String(d.label), d.rc);
        row.box = NewValueBox(this, QLatin1String(d.box), QLatin1String(d.tag));
        InstallKeyFilter(row.box, d.keys);
        if (d.popup)
            binding::InstallUnitsPopup(row.box);
        if (d.units)
            row.units = NewUnitList(this, QLatin1String(d.units), QLatin1String(d.unitType),
                                    QLatin1String(d.unitField));
        if (d.pick)
            row.pick = NewButton(this, QLatin1String(d.pick), d.pickRc);
    }
    // The only suffix of any row; GeometryFit measures it unconditionally.
    rows_[Efficiency].suffix = NewLabel(this, QStringLiteral("lblEffPercent"), 1760);

    cmdJLcView_ = NewButton(this, QStringLiteral("cmdJLcView"), 1756);
    // Appends to the tag NewButton left on the button, so nothing already in it is lost.
    SetTag(cmdJLcView_, TagOf(cmdJLcView_) + QStringLiteral("Tooltip=3038;"));
    lblJView_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblJView"));
    lblJViewUnits_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblJViewUnits"));
    lblJView_->hide();
    lblJViewUnits_->hide();

    CommandButtonsBuild(1755, 1754);

    // The design's starting look: friction torque and count shown, efficiency and the results hidden.
    GeometryFit();
    // LayoutApply does not touch the friction row, whose visibility depends on the part kind and
    // not on the chosen definition, so it is placed separately after each GeometryFit.
    PlaceRow(Friction, mechanisms::FrictionSlot, true);
    LayoutApply();
}

void frmCoreRoll::ConnectEvents()
{
    for (int i = 0; i < 3; ++i) {
        // toggled, not clicked: a choice made by loading or defaults lays out as a user's click does.
        connect(optDefinedBy_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice also toggles the old option off; reacting to `on` alone lays out
            // once, when the new option is already the checked one.
            if (on)
                DefinedByClick(i);
        });
    }
    // The count box is not one of `rows_`, so it is added by hand to be watched like the others.
    QList<QLineEdit *> boxes{txtCount_};
    for (const ValueRow &row : rows_)
        boxes << row.box;
    ValueBoxesWatch(boxes);
    connect(cmdJLcView_, &QPushButton::clicked, this, [this] { cmdJLcView_Click(); });
    connect(rows_[Density].pick, &QPushButton::clicked, this,
            [this] { mechanisms::DensityPick(this, rows_[Density].box, rows_[Density].units); });
    connect(rows_[CoreDensity].pick, &QPushButton::clicked, this,
            [this] { mechanisms::DensityPick(this, rows_[CoreDensity].box, rows_[CoreDensity].units); });
}

// Captions come first because GeometryFit sizes the columns from them. The unit lists are filled
// before the default units are applied, as a default has to be found in its list.
void frmCoreRoll::Load()
{
    texts::FormCaptionsLoad(this);
    GeometryFit();
    // Keeps the friction row as it was. `isHidden` tells whether the label itself was hidden,
    // whereas `isVisible` would be false for every control while the window is not yet shown.
    PlaceRow(Friction, mechanisms::FrictionSlot, !rows_[Friction].label->isHidden());
    LayoutApply();
    units::UnitsCombosFill(this);
    if (OfNewMechanism(this)) {
        binding::FormDefaultsSet(this);
        units::DefaultUnitsApply(this);
    }
}

// An unknown type leaves `kind_` null: the friction and count controls are hidden, the title
// stays, and TableMember gives no table. The text is kept in any case, since FormSave stores it
// and Next compares it.
void frmCoreRoll::setCylinderType(const QString &type)
{
    cylinderType_ = type;
    kind_ = mechanisms::Find(type);
    if (kind_) {
        for (const mechanisms::LabelCaption &caption : kind_->labels) {
            // Entries without a control name are skipped, and a name that matches no label here is
            // ignored.
            if (!caption.control)
                continue;
            if (auto *label = findChild<QLabel *>(QLatin1String(caption.control)))
                label->setText(texts::LoadLanguageString(caption.textId));
        }
    }
    // The kind's captions may be wider than those measured before, so the columns are fitted again
    // and the rows placed anew.
    GeometryFit();
    const bool coreRoll = kind_ && kind_->isCoreRoll;
    const bool countShown = coreRoll || (kind_ && kind_->isConveyorRoll);
    PlaceRow(Friction, mechanisms::FrictionSlot, coreRoll);
    lblCount_->setVisible(countShown);
    txtCount_->setVisible(countShown);
    LayoutApply();
    TitleRefresh();
}

// Joins the kind's own title and the common text 2514. Without a kind the title is left alone.
void frmCoreRoll::TitleRefresh()
{
    if (!kind_)
        return;
    setWindowTitle(texts::LoadLanguageString(kind_->titleTextId) + texts::LoadLanguageString(2514));
}

// The option index is cast straight to Mode, so the options must stay in the order of that enum.
// No checked option is a real case, for which LayoutApply hides the definition's rows,
// InputsFromControls stops early and FormSave stores no calculated inertia.
std::optional<mechanisms::Mode> frmCoreRoll::ChosenMode() const
{
    for (int i = 0; i < 3; ++i) {
        if (optDefinedBy_[i]->isChecked())
            return static_cast<mechanisms::Mode>(i);
    }
    return std::nullopt;
}

// The index is not needed because LayoutApply asks ChosenMode, which already sees the new choice
// when `toggled` arrives.
void frmCoreRoll::DefinedByClick(int index)
{
    Q_UNUSED(index);
    LayoutApply();
}

// Moves a row to a slot counted from the top margin and shows or hides all its controls together.
// With a row height of 22 the step is 24, so slot 3 lies 72 pixels below slot 0. Rows may share a
// slot, as inertia, weight and density do, so the layout should show only one of them at a time.
void frmCoreRoll::PlaceRow(RowId id, int slot, bool visible)
{
    ValueRow &row = rows_[id];
    const Geometry &g = geometry_;
    const int y = kMargin + slot * g.rowStep;
    row.label->setGeometry(g.labelX, y, g.labelW, g.rowH);
    row.box->setGeometry(g.boxX, y, kBoxW, g.rowH);
    if (row.pick)
        row.pick->setGeometry(g.pickX, y, g.pickW, g.rowH);
    if (row.units)
        row.units->setGeometry(g.unitsX, y, g.unitsW, g.rowH);
    // The suffix takes the place of the "p" button, which the efficiency row does not have.
    if (row.suffix)
        row.suffix->setGeometry(g.pickX, y, HintWidth(row.suffix), g.rowH);
    for (QWidget *control :
         {static_cast<QWidget *>(row.label), static_cast<QWidget *>(row.box), static_cast<QWidget *>(row.units),
          static_cast<QWidget *>(row.pick), static_cast<QWidget *>(row.suffix)})
        ShowControl(control, visible);
}

// Computes the columns into `geometry_` and places everything except the value rows. Those move
// only when PlaceRow reads the new figures, so each call must be followed by PlaceRow for the
// friction row and by LayoutApply.
void frmCoreRoll::GeometryFit()
{
    // Columns as wide as their widest caption in the language shown: the options, count and diagram on
    // the left, then labels, value boxes, the "p" buttons and the unit lists.
    Geometry &g = geometry_;
    g.rowH = std::max({22, rows_[Inertia].box->sizeHint().height(), rows_[Inertia].units->sizeHint().height()});
    g.rowStep = g.rowH + 2;
    const int optionH = std::max(22, optDefinedBy_[0]->sizeHint().height());
    // The left column has to hold the widest of the diagram, the count with its box, the inertia
    // button with its two result labels, and the options.
    int left = std::max(mechanisms::Width, HintWidth(lblCount_) + kGap + kCountW);
    left = std::max(left, CaptionWidth(cmdJLcView_) + kGap + kViewW + kGap + kViewUnitsW);
    for (const QRadioButton *option : optDefinedBy_)
        left = std::max(left, HintWidth(option));
    g.labelX = kMargin + left + kMargin;
    g.labelW = 0;
    g.pickW = 20;
    g.unitsW = 96;
    // Hidden rows are measured too, so the columns do not shift when another definition is chosen.
    for (const ValueRow &row : rows_) {
        g.labelW = std::max(g.labelW, HintWidth(row.label));
        if (row.pick)
            g.pickW = std::max(g.pickW, CaptionWidth(row.pick));
        if (row.units)
            g.unitsW = std::max(g.unitsW, HintWidth(row.units));
    }
    g.boxX = g.labelX + g.labelW + kGap;
    g.pickX = g.boxX + kBoxW + 2;
    g.unitsX = g.pickX + g.pickW + 2;
    // The efficiency suffix starts at the "p" column and may reach further right than the unit
    // lists in some languages.
    const int right = std::max(g.unitsX + g.unitsW, g.pickX + HintWidth(rows_[Efficiency].suffix));

    for (int i = 0; i < 3; ++i)
        optDefinedBy_[i]->setGeometry(kMargin, kMargin + optionH * i, left, optionH);
    const int countY = kMargin + 3 * optionH + kGap;
    lblCount_->setGeometry(kMargin, countY, HintWidth(lblCount_), g.rowH);
    txtCount_->setGeometry(kMargin + HintWidth(lblCount_) + kGap, countY, kCountW, g.rowH);
    const int diagramY = countY + g.rowH + kGap;
    picCouplingDiagram_->setGeometry(kMargin, diagramY, mechanisms::Width, mechanisms::Height);

    const int buttonH = CommandButtonHeight();
    // The button line goes below whichever ends lower, the full set of slots or the diagram, so it
    // stays put however few rows are shown.
    const int bottomY = std::max(kMargin + mechanisms::SlotCount * g.rowStep, diagramY + mechanisms::Height) + kGap;
    const int jW = CaptionWidth(cmdJLcView_);
    cmdJLcView_->setGeometry(kMargin, bottomY, jW, buttonH);
    lblJView_->setGeometry(kMargin + jW + kGap, bottomY, kViewW, buttonH);
    lblJViewUnits_->setGeometry(kMargin + jW + kGap + kViewW + kGap, bottomY, kViewUnitsW, buttonH);
    CommandButtonsPlace(right, bottomY);
}

// With no option checked, For is still asked, as if for direct entry, because the efficiency row
// needs its slot and visibility; `chosen` then hides all the other rows placed here and the
// diagram.
void frmCoreRoll::LayoutApply()
{
    const std::optional<mechanisms::Mode> mode = ChosenMode();
    const mechanisms::Layout layout = mechanisms::For(mode.value_or(mechanisms::Mode::DirectEntry), kind_);
    const bool chosen = mode.has_value();
    PlaceRow(Inertia, mechanisms::FirstSlot, chosen && layout.inertia);
    PlaceRow(Weight, mechanisms::FirstSlot, chosen && layout.weight);
    PlaceRow(Density, mechanisms::FirstSlot, chosen && layout.density);
    PlaceRow(InsideDiameter, mechanisms::InsideDiameterSlot, chosen && layout.insideDiameter);
    PlaceRow(OutsideDiameter, layout.outsideDiameterSlot, chosen && layout.outsideDiameter);
    PlaceRow(Length, mechanisms::LengthSlot, chosen && layout.length);
    PlaceRow(CoreDensity, mechanisms::CoreDensitySlot, chosen && layout.core);
    PlaceRow(CoreInsideDiameter, mechanisms::CoreInsideDiameterSlot, chosen && layout.core);
    // Not tied to `chosen`: the layout alone decides whether the efficiency is shown.
    PlaceRow(Efficiency, layout.efficiencySlot, layout.efficiency);
    const QPixmap diagram = chosen ? mechanisms::Diagram(layout.diagram) : QPixmap();
    picCouplingDiagram_->setPixmap(diagram);
    picCouplingDiagram_->setVisible(!diagram.isNull());
}

// Reads just the boxes of the chosen mode, so text left in the boxes of another definition never
// enters the calculation or the bore check.
mechanisms::part_inertia::Inputs frmCoreRoll::InputsFromControls() const
{
    // Each box the chosen mode takes is read once, here, in the order the calculation takes them.
    auto quantity = [this](RowId id) {
        return mechanisms::part_inertia::Quantity{mechanisms::part_inertia::BoxNumber(rows_[id].box->text()),
                                                  rows_[id].units ? rows_[id].units->currentText() : QString()};
    };
    mechanisms::part_inertia::Inputs inputs;
    inputs.mode = ChosenMode();
    inputs.coreRoll = kind_ && kind_->isCoreRoll;
    // Without a mode the count and all quantities keep their initial values, and callers pass the
    // inputs on as they are.
    if (!inputs.mode)
        return inputs;
    inputs.count = mechanisms::part_inertia::PartCount(txtCount_->text());
    switch (*inputs.mode) {
    case mechanisms::Mode::DirectEntry: inputs.inertia = quantity(Inertia); break;
    case mechanisms::Mode::ByWeight:
        inputs.weight = quantity(Weight);
        inputs.outsideDiameter = quantity(OutsideDiameter);
        inputs.insideDiameter = quantity(InsideDiameter);
        break;
    case mechanisms::Mode::ByMaterial:
        inputs.length = quantity(Length);
        inputs.outsideDiameter = quantity(OutsideDiameter);
        inputs.insideDiameter = quantity(InsideDiameter);
        inputs.density = quantity(Density);
        // A part that is not a core roll leaves both core quantities unset, even if their boxes
        // hold text.
        if (inputs.coreRoll) {
            inputs.coreDensity = quantity(CoreDensity);
            inputs.coreInsideDiameter = quantity(CoreInsideDiameter);
        }
        break;
    }
    return inputs;
}

// The result is in the unit InertiaSourceUnit names for the same inputs, not in the unit of the
// view; JViewShow does that conversion itself.
float frmCoreRoll::PartInertiaCalculate() const
{
    return mechanisms::part_inertia::PartInertiaCalculate(InputsFromControls());
}

// One set of inputs gives both the figure and its source unit, so the two cannot disagree. The
// labels are more than display: FormSave reads the number and the unit back from them.
void frmCoreRoll::JViewShow()
{
    const QString target = mechanisms::part_inertia::InertiaViewUnit();
    const mechanisms::part_inertia::Inputs inputs = InputsFromControls();
    const float inertia = mechanisms::part_inertia::PartInertiaCalculate(inputs);
    const float shown = units::ValueConvert(inertia, mechanisms::part_inertia::InertiaSourceUnit(inputs), target);
    lblJView_->setText(format::NumberToText(shown));
    lblJViewUnits_->setText(target);
    lblJView_->show();
    lblJViewUnits_->show();
}

// Returns true after showing the message, so a caller only has to stop. When the bore is accepted
// it has no effect and can be asked repeatedly.
bool frmCoreRoll::BoreRefused() const
{
    if (!mechanisms::part_inertia::BoreNotInsidePart(InputsFromControls()))
        return false;
    ui::MsgBox(texts::LoadLanguageString(3535), ui::Buttons::OK, texts::LoadLanguageString(2579),
               ui::Icon::Exclamation);
    return true;
}

void frmCoreRoll::cmdJLcView_Click()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdJLcView_Click"), this), [&] {
        if (BoreRefused()) {
            // Hides an earlier result, which would otherwise stand beside figures it was not
            // calculated from.
            lblJView_->hide();
            lblJViewUnits_->hide();
            return;
        }
        JViewShow();
    });
}

// Returns which member of the shared databases holds the table, not the table itself, so it can be
// answered before any table is open. It is null until a known type is set.
std::unique_ptr<dao::Recordset> database::SharedDatabases::*frmCoreRoll::TableMember() const
{
    return kind_ ? kind_->table : nullptr;
}

// Stores the controls first and the calculated inertia second, on the same row. An error at any
// step goes to the caller before `rowId_` is changed.
void frmCoreRoll::FormSave()
{
    dao::Recordset &table = SaveRowBegin();
    // The row and, in a calculated mode, its total inertia are one save: both reach the file or neither.
    dao::Transaction transaction(*Databases().dbMech);
    mechanisms::RowStore(table, [&] {
        binding::FormToRecord(table, this);
        // The owning mechanism and the part type have no box in this window, so they are set
        // beside the bound fields.
        table.Set(QStringLiteral("lngMechID"), MechanismIdOf(this));
        table.Set(QStringLiteral("strCylinderType"), cylinderType_);
    });
    const std::int32_t savedId = dao::ToLong(table.Get(QStringLiteral("lngCylinderID")));

    const std::optional<mechanisms::Mode> mode = ChosenMode();
    // A calculated mode stores the total inertia as shown, in the shown unit; figures without a unit to be read in
    // give none, and the stored one stays as it was (the part is not valid, the mechanism not calculated).
    if (mode && *mode != mechanisms::Mode::DirectEntry && FiguresWithoutUnit().isEmpty()) {
        // Fills the result labels from the present figures, whether or not the user ever pressed
        // the view button, since the next store reads them.
        JViewShow();
        // The first store used up the edit that SaveRowBegin prepared, so the second needs one of
        // its own.
        table.Edit();
        mechanisms::RowStore(table, [&] {
            // Stores the number as displayed, with its rounding, so the row and the view agree.
            table.Set(QStringLiteral("sngJ"), mechanisms::ShownNumber(lblJView_->text()));
            table.Set(QStringLiteral("strJUnits"), units::StandardizedUnits(lblJViewUnits_->text()));
        });
    }
    transaction.Commit();
    // Taken over only after the commit: if a first save fails, the id stays -1 and does not point
    // to a row that was rolled back.
    rowId_ = savedId;
}

// Closes the editor and tells the owner the part's state through the property its kind names. With
// no owner, no kind or no such property the window just hides.
void frmCoreRoll::cmdExit_Click()
{
    if (ValueBoxRefused() || BoreRefused())
        return; // the window stays open with what was typed, to be put right
    hide();
    if (!mainForm_ || !kind_ || !kind_->stateProperty)
        return;
    // A refused figure or a missing unit makes the part invalid before ExitState is asked, because
    // ExitState gets bare numbers and could not tell.
    const QString state = HoldsRefusedValue() || !FiguresWithoutUnit().isEmpty()
                              ? mechanisms::Invalid
                              : mechanisms::ExitState(
                                    *kind_, mechanisms::part_inertia::BoxNumber(rows_[Inertia].box->text()),
                                    mechanisms::part_inertia::BoxNumber(rows_[OutsideDiameter].box->text()),
                                    mechanisms::part_inertia::BoxNumber(rows_[Efficiency].box->text()));
    mainForm_->setProperty(kind_->stateProperty, state);
}

// Makes the same checks as Exit beforehand because cmdExit_Click returns nothing: if it refused,
// Next could not know and would open the next window over an editor that is still open. Once
// passed, the checks run again inside Exit without a message.
void frmCoreRoll::cmdNext_Click()
{
    if (ValueBoxRefused() || BoreRefused())
        return;
    cmdExit_Click();
    if (!nextForm_)
        return;
    // The two couplings open their next window modally; for the other types it is shown beside the
    // rest and brought to the front, as `show` alone does not raise a window that is already open.
    if (cylinderType_ == QLatin1String("Coupling 1") || cylinderType_ == QLatin1String("Coupling 2")) {
        ui::ShowModal(nextForm_);
    } else {
        nextForm_->show();
        nextForm_->raise();
        nextForm_->activateWindow();
    }
}

// Runs for each box handed to ValueBoxesWatch when the user leaves it.
void frmCoreRoll::BoxLeft(QLineEdit *box)
{
    // The count is judged by the number box guard (0 to 1000, whole) before this; it shows as typed.
    if (box != txtCount_)
        binding::ControlValueFormat(box);
}

// Reads the title texts again at each show, before the base class handles the event.
void frmCoreRoll::showEvent(QShowEvent *event)
{
    TitleRefresh();
    PartEditorWindow::showEvent(event);
}

} // namespace mechanisms
