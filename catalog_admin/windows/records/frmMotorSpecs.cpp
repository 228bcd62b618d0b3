/*
 * Builds and runs the motor specification sheet: it lays out the value rows, option block,
 * derating block and some hidden record fields in code, then connects them to a SpecProtocol that
 * shows, adds and saves rows of tblMotors. What the user picks among brake, shaft seal and
 * feedback device lives in options_, not in the controls. A click changes options_, and
 * ShowOptions then writes the state back to the boxes, the optional rows and the two totals. The
 * totals are worked out from part values held in hidden labels, and a total typed by the user goes
 * back into the motor's own part. Controls must exist before Wire runs, and a record must be shown
 * before the options are set from it.
 */
#include "catalog_admin/windows/records/frmMotorSpecs.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/binding/FieldText.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/ShownState.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/units/DefaultUnits.h"
#include "database/Databases.h"
#include "database/RecordHelpers.h"
#include "catalog_lookups/CatalogLookups.h"
#include "catalog_admin/records/MotorSpecFigures.h"
#include "catalog_admin/records/MotorSpecRows.h"
#include "catalog_admin/windows/records/RecordControls.h"
#include "catalog_admin/windows/records/SpecProtocol.h"
#include "catalog_admin/windows/records/frmMotorDimensions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace catalog_admin {

using catalog_admin::FeedbackDevice;
using record_controls::Row;

namespace {

// Looked up again on each call, so no reference to the recordset is kept; tblMotors must be open
// by then, since the pointer is dereferenced unchecked.
dao::Recordset &Motors() { return *Databases().tblMotors; }


// Indexed by the same number as optFeedback_ and, through the cast in ShowOptions, as
// FeedbackDevice. The order must follow that enum, and there must be at least FeedbackDeviceCount
// entries.
const char *const kDeviceCaptions[] = {"Resolver", "Incremental Encoder", "Endat Sine Encoder", "Trellis Feedback",
                                       "BiSS Sine Encoder"};

// Gathers a row's widgets so that they can be shown and hidden together; a row made without a
// caption, value or units gives a shorter list, so the list holds no null pointer.
QList<QWidget *> RowOf(const record_controls::MadeRow &r)
{
    QList<QWidget *> row;
    for (QWidget *w : std::initializer_list<QWidget *>{r.caption, r.value, r.units})
        if (w)
            row << w;
    return row;
}

void SetVisible(const QList<QWidget *> &widgets, bool visible)
{
    for (QWidget *w : widgets)
        w->setVisible(visible);
}

// A total in the stored unit, shown in its box's unit with its Digits.
QString TotalText(float total, QLineEdit *box, QWidget *window)
{
    // The box names its units label through its UnitsControlIndex tag. The cast below is
    // unchecked, so the cmbUnits element with that index must exist and be a QLabel, despite its
    // name.
    QWidget *units = record_controls::Element(window, "cmbUnits",
                                              tags::TagValue(box, QStringLiteral("UnitsControlIndex")).toInt());
    return catalog_admin::TotalText(total, tags::TagValue(box, QStringLiteral("StoredUnits")),
                                    static_cast<QLabel *>(units)->text(),
                                    tags::TagValue(box, QStringLiteral("Digits")));
}

} // namespace

frmMotorSpecs::frmMotorSpecs(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMotorSpecs"));
    SetTag(this, QStringLiteral("RC=2205;"));
    setWindowTitle(texts::LoadLanguageString(2205));
    // BuildControls comes first because Wire searches the window's children and connects the
    // pointers that BuildControls fills.
    BuildControls();
    Wire();
}

// The command row is a plain holder made with new in BuildControls, so it is deleted by hand here.
frmMotorSpecs::~frmMotorSpecs() { delete commands_; }

void frmMotorSpecs::BuildControls()
{
    txtMName_ = record_controls::MakeBox(this, "txtMName", -1, QStringLiteral("Field=strMName;"));
    QFont bold = txtMName_->font();
    bold.setBold(true);
    txtMName_->setFont(bold);
    kindLabel_ = record_controls::MakeLabel(this, "Label1", 0, 0);
    SetTag(kindLabel_, QStringLiteral("Field=strMType;"));
    cmbMType_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbMType"));
    SetTag(cmbMType_, QStringLiteral("List=strMType;ListDefault=Brushless Servo;"));

    auto *grid = new QGridLayout;
    // Kept because SixStepFieldsHide later takes the separator lines out of this grid and puts
    // them back with another width.
    valuesGrid_ = grid;
    int row = 0;
    // Adds a separator on a grid row of its own and moves the shared row counter on, so the next
    // row made lands below it. The lines share one name and are told apart by index.
    auto line = [&](int index, int span) {
        auto *l = windows::NamedControl<QFrame>(this, QStringLiteral("Line1"), {.index = index});
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        grid->addWidget(l, row++, 0, 1, span);
        return l;
    };
    for (const Row &r : MotorTopRows)
        record_controls::MakeRow(this, grid, row++, 0, r);
    frmSinusoidal_ = record_controls::MakeLabel(this, "frmSinusoidal", -1, 0, QStringLiteral("Commutation"));
    frm6Step_ = record_controls::MakeLabel(this, "frm6Step", -1, 2227);
    for (QLabel *heading : {frmSinusoidal_, frm6Step_}) {
        QFont f = heading->font();
        f.setBold(true);
        heading->setFont(f);
    }
    // Both headings sit on one grid row, which is why the counter moves only with the second:
    // columns 1-2 carry the commutation values and columns 3-4 the six-step ones.
    grid->addWidget(frmSinusoidal_, row, 1, 1, 2);
    grid->addWidget(frm6Step_, row++, 3, 1, 2);
    int lineIndex = 0;
    // An electrical row takes two grid rows: first the main cells in columns 0 to 2 with the
    // six-step box and units in 3 and 4, then a separator. Thus if the first lies on row 10, its
    // line is on 11 and the next values are on 12.
    for (const MotorElectricalRow &e : MotorElectricalRows) {
        record_controls::MakeRow(this, grid, row, 0, e.main);
        auto *six = record_controls::MakeBox(this, e.sixBox, -1, QString::fromUtf8(e.sixTag));
        grid->addWidget(six, row, 3);
        auto *units = record_controls::MakeLabel(this, e.sixUnitsName, e.sixUnitsIndex, e.sixUnitsText);
        if (e.sixUnitsTag)
            SetTag(units, QString::fromUtf8(e.sixUnitsTag).replace(QStringLiteral("ValueControlIndex=-1;"), QString()));
        grid->addWidget(units, row++, 4);
        sixStep_ << six << units;
        rowLines_ << line(lineIndex++, 5);
    }
    // The heading joins the six-step widgets so that hiding the column hides it too.
    sixStep_ << frm6Step_;
    // This index is fixed while the loop above counts from 0, so the two stay distinct as long as
    // there are no more than 22 electrical rows.
    rowLines_ << line(22, 5);
    for (const Row &r : MotorLowerRows) {
        const auto made = record_controls::MakeRow(this, grid, row++, 0, r);
        // A row without a value box gets an empty name and index -1, which match none of the tests
        // below.
        const QString box = made.value ? made.value->objectName() : QString();
        const int index = made.value ? made.value->property("index").toInt() : -1;
        // Rows with a special role are recognised by box name and index, so changing an index in
        // MotorLowerRows means changing it here as well. Index 16 is the shaft seal row, 19 the
        // brake row, 21 and 22 belong to the gearhead, and 1 and 2 are the inertia and weight
        // totals.
        if (box == QLatin1String("txtValue") && index == 16)
            shaftSealRow_ = RowOf(made);
        else if (box == QLatin1String("txtValue") && index == 19)
            brakeRow_ = RowOf(made);
        else if (box == QLatin1String("txtGearheadType") ||
                 (box == QLatin1String("txtValue") && (index == 21 || index == 22)))
            gearhead_ << RowOf(made);
        if (box == QLatin1String("txtValue") && (index == 1 || index == 2))
            binding::NotAnEdit(made.value); // a sum of the parts below, which count
        if (box == QLatin1String("txtValue") && index == 1) {
            totalJBox_ = made.value;
            inertiaCaption_ = made.caption;
        } else if (box == QLatin1String("txtValue") && index == 2) {
            totalWeightBox_ = made.value;
            weightCaption_ = made.caption;
        }
    }
    // Both rows start hidden; ShowOptions brings them up once the matching option is selected.
    SetVisible(shaftSealRow_, false);
    SetVisible(brakeRow_, false);
    grid->setColumnStretch(1, 1);

    // The option block, the derating block and the alternate-temperature row, right of the values.
    auto *right = new QVBoxLayout;
    auto *separator = windows::NamedControl<QFrame>(this, QStringLiteral("linFilterOptions"));
    separator->setFrameShape(QFrame::HLine);
    chkBrake_ = windows::NamedControl<QCheckBox>(this, QStringLiteral("chkBrake"), {.text = QStringLiteral("Brake")});
    chkShaftSeal_ = windows::NamedControl<QCheckBox>(this, QStringLiteral("chkShaftSeal"),
                                                     {.text = QStringLiteral("Shaft seal")});
    chkFeedback_ = windows::NamedControl<QCheckBox>(this, QStringLiteral("chkFeedback"),
                                                    {.text = QStringLiteral("Feedback")});
    optionBlock_ << separator << chkBrake_ << chkShaftSeal_ << chkFeedback_;
    right->addWidget(separator);
    right->addWidget(chkBrake_);
    right->addWidget(chkShaftSeal_);
    right->addWidget(chkFeedback_);
    for (int i = 0; i < catalog_admin::FeedbackDeviceCount; ++i) {
        // Not one exclusive group: the sheet may show no device at all.
        auto *option = windows::NamedControl<QRadioButton>(
            this, QStringLiteral("optFeedback"), {.index = i, .text = QString::fromLatin1(kDeviceCaptions[i])});
        option->setAutoExclusive(false);
        optFeedback_[i] = option;
        optionBlock_ << option;
        right->addWidget(option);
    }
    // The options choose what the sheet adds to the motor's figures: no edit of the motor.
    for (QWidget *w : optionBlock_)
        binding::NotAnEdit(w);
    // The options stay disabled until ShowOptions enables them from what the record says is
    // available. The separator is left out because it is not a choice.
    for (QWidget *w : optionBlock_)
        if (w != separator)
            w->setEnabled(false);
    right->addSpacing(8);
    auto *derating = new QGridLayout;
    auto *deratingHeading = record_controls::MakeLabel(this, "lblDeratingsCaption", -1, 0,
                                                       QStringLiteral("Deratings  (@ 100 \u00B0C rise)"));
    derating->addWidget(deratingHeading, 0, 0, 1, 3);
    deratingBlock_ << deratingHeading;
    // The order of MotorDeratingRows matters twice: rows 1 and 2 form the encoder group that Load
    // can hide, and ShowOptions pairs rows 0, 1 and 2 with the brake, encoder and
    // brake-with-encoder emphasis.
    for (int i = 0; i < 3; ++i) {
        const auto made = record_controls::MakeRow(this, derating, i + 1, 0, MotorDeratingRows[i]);
        deratingCaptions_[i] = made.caption;
        deratingBlock_ << RowOf(made);
        if (i > 0)
            encoderDeratingRows_ << RowOf(made);
    }
    right->addLayout(derating);
    auto *alt = new QGridLayout;
    const auto altRow = record_controls::MakeRow(this, alt, 0, 0, MotorAltTempRow);
    lblAltTemp_ = altRow.caption;
    altTempRow_ = RowOf(altRow);
    right->addLayout(alt);
    auto *kind = new QHBoxLayout;
    kind->addWidget(kindLabel_);
    kind->addWidget(cmbMType_);
    right->addLayout(kind);
    right->addStretch(1);

    // The record values no box shows: availability, feedback code, component values.
    auto *hidden = windows::NamedControl<QFrame>(this, QStringLiteral("Frame1"));
    // Children of a hidden frame stay off the screen whatever their own visibility, yet they carry
    // Field tags and can hold the record's values like the visible controls.
    hidden->setVisible(false);
    auto availability = [&](const char *name, const QString &caption, const char *field) {
        return windows::NamedControl<QCheckBox>(
            hidden, QString::fromLatin1(name),
            {.tag = QStringLiteral("Field=%1;").arg(QString::fromLatin1(field)), .text = caption});
    };
    chkBrakeAvailable_ = availability("chkBrakeAvailable", QStringLiteral("Brake Available"), "logBrake");
    chkShaftSealAvailable_ = availability("chkShaftSealAvailable", QStringLiteral("Shaft Seal  Available"),
                                          "logShaftSeal");
    chkIncEncAvailable_ = availability("chkIncEncAvailable", QStringLiteral("Inc Enc. Available"), "logIncEnc");
    chkSinEncAvailable_ = availability("chkSinEncAvailable", QStringLiteral("Sine Enc. Available"), "logSinEnc");
    chkResolverAvailable_ = availability("chkResolverAvailable", QStringLiteral("Resolver Available"), "logResolver");
    // The stored parts of the totals the sheet shows: a total typed is the part it changes.
    auto component = [&](const char *name, const char *field, const QString &text = QString()) {
        auto *label = windows::NamedControl<QLabel>(
            hidden, QString::fromLatin1(name),
            {.tag = QStringLiteral("Field=%1;").arg(QString::fromLatin1(field)), .text = text});
        // These labels have no keyboard input of their own; TotalBoxLeft writes into two of them,
        // and that change has to count as an edit of the motor.
        binding::CountAsEdit(label);
        return label;
    };
    // The text of this label is the feedback code that options_ receives; XXX stands there until
    // something else is written to it.
    lblFBRank_ = component("lblFBRank", "strFBRank", QStringLiteral("XXX"));
    lblMotorJ_ = component("lblMotorJ", "sngJm");
    lblBrakeJ_ = component("lblBrakeJ", "sngBrakeJ");
    lblResJ_ = component("lblResJ", "sngResJ");
    lblMotorWeight_ = component("lblMotorWeight", "sngMWeight");
    lblBrakeWtAdd_ = component("lblBrakeWtAdd", "sngBrakeWtAdd");

    auto *instructions = record_controls::MakeLabel(this, "lblInstructions", -1, 3037);
    instructions->setWordWrap(true);
    // Copied to the heap because Wire, Load and the button handlers use the row long after this
    // method has returned.
    commands_ = new record_controls::CommandRow(
        record_controls::MakeCommandRow(this, "cmdPrintMotorReport", QStringLiteral("Print Motor Specs"), 2207));
    auto *columns = new QHBoxLayout;
    columns->addLayout(grid);
    columns->addSpacing(12);
    columns->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtMName_);
    layout->addLayout(columns);
    layout->addWidget(instructions);
    layout->addLayout(commands_->layout);
    // Ties the dialog to its size hint, so it grows and shrinks as rows are shown or hidden and
    // cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Describes the motor table to the protocol, chooses the handlers for the boxes, and hangs this
// window's own steps on the protocol's hooks. The hooks keep the record handling in SpecProtocol
// while the layout and option rules stay here.
void frmMotorSpecs::Wire()
{
    using P = SpecProtocol;
    SpecProtocol::Member member;
    member.recordset = []() -> dao::Recordset & { return Motors(); };
    member.table = QStringLiteral("Motors");
    member.idField = QStringLiteral("lngMotorID");
    member.emptyNameText = 2564;  // "You must fill in a motor name."
    member.emptyNameTitle = 2579; // "Invalid data"
    member.idFailureLine = QStringLiteral("There was an error generating a new MotorID.");
    protocol_ = new SpecProtocol(this, member, txtMName_);
    protocol_->SetExitButton(commands_->exit);
    // Picks up the edit boxes made so far, so a box created after this loop would get no handlers.
    // The name box is skipped because the protocol already received it in its constructor.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        if (box == txtMName_)
            continue;
        const QString name = box->objectName();
        // Focus handling goes to each box in the loop. txtValue and txtAmbientTemp add the number
        // filter and reformatting, while boxes ending in 6Step are reformatted without the filter.
        unsigned handlers = P::Focus;
        if (name == QLatin1String("txtValue") || name == QLatin1String("txtAmbientTemp"))
            handlers |= P::NumberFilter | P::Reformat;
        else if (name.endsWith(QLatin1String("6Step")))
            handlers |= P::Reformat;
        protocol_->WatchBox(box, handlers);
        // textEdited fires for the user's typing but not for setText, so totals written by
        // ShowTotals do not set the DataChanged mark.
        if (name == QLatin1String("txtValue")) {
            // A total typed by the user is the motor's own value (see TotalBoxLeft).
            connect(box, &QLineEdit::textEdited, this,
                    [box] { tags::TagValue(box, QStringLiteral("DataChanged=Yes")); });
            const int index = box->property("index").toInt();
            if (index == 1 || index == 2)
                connect(box, &QLineEdit::editingFinished, this, [this, index] { TotalBoxLeft(index); });
        }
    }
    protocol_->WatchBox(cmbMType_, P::ExitOnlyFocus);
    protocol_->WatchUnitsLabels();
    protocol_->showOwnControls = [this](bool) {
        showing_ = true; // the layout runs once the whole row is shown
        record_controls::ListFieldShow(Motors(), cmbMType_);
        showing_ = false;
    };
    // KindLayout goes before NameRule because it can bring the option block back, which NameRule
    // must then be able to hide for certain names. AvailabilityClicked comes last and hands the
    // new row's availability and feedback code to options_.
    protocol_->afterShow = [this] {
        KindLayout();
        NameRule();
        AvailabilityClicked();
    };
    protocol_->beforeAddDefaults = [this] { units::DefaultUnitsApply(this); };
    protocol_->afterAddDefaults = [this] {
        // A new motor starts without component values: its totals are 0 until typed.
        for (QLabel *label : {lblMotorJ_, lblBrakeJ_, lblResJ_, lblMotorWeight_, lblBrakeWtAdd_})
            label->setText(QStringLiteral("0"));
        // Choosing the default kind may already run KindLayout through the combo box signal; the
        // call below also covers the case where the index did not change and no signal came.
        record_controls::ListDefaultSet(cmbMType_);
        KindLayout();
        ShowTotals();
    };
    // Adds the fields the protocol does not write from tagged boxes: the kind from the combo box,
    // and logCustomMode, which is set to false on each such write.
    protocol_->writeOwnFields = [this](dao::Recordset &rs) {
        record_controls::ListFieldWrite(rs, cmbMType_);
        rs.Set(QStringLiteral("logCustomMode"), false);
    };

    connect(cmbMType_, &QComboBox::currentIndexChanged, this, [this] {
        if (!showing_)
            KindLayout();
    });
    connect(txtMName_, &QLineEdit::textChanged, this, [this] { NameRule(); });
    // These boxes use toggled because they change when a row is shown, not by a click. Several may
    // fire while a row is half shown; the call in afterShow then passes on the complete set.
    for (QCheckBox *box :
         {chkBrakeAvailable_, chkShaftSealAvailable_, chkIncEncAvailable_, chkSinEncAvailable_, chkResolverAvailable_})
        connect(box, &QCheckBox::toggled, this, [this] { AvailabilityClicked(); });
    // clicked, unlike toggled, is not emitted by setChecked, so ShowOptions can refresh these
    // boxes without calling back into the handlers.
    connect(chkBrake_, &QCheckBox::clicked, this, [this](bool on) { SetBrakeSelected(on); });
    connect(chkShaftSeal_, &QCheckBox::clicked, this, [this](bool on) { SetShaftSealSelected(on); });
    connect(chkFeedback_, &QCheckBox::clicked, this, [this](bool on) { SetFeedbackSelected(on); });
    for (int i = 0; i < catalog_admin::FeedbackDeviceCount; ++i)
        connect(optFeedback_[i], &QRadioButton::clicked, this, [this, i](bool checked) { DeviceClicked(i, checked); });

    protocol_->ConnectCommands(commands_->top, commands_->previous, commands_->next, commands_->bottom, commands_->add,
                               commands_->save);
    connect(commands_->dimensions, &QPushButton::clicked, this, [this] { DimensionsClick(); });
    connect(commands_->print, &QPushButton::clicked, this, [this] {
        // The motor sheet's printer makes no window; it reads this one's options and controls.
        errors::Guard(QStringLiteral("cmdPrintMotorReport_Click in frmMotorSpecs"),
                      [&] { delete ui::OpenWindow(QStringLiteral("MotorSpecsPrint"), this); });
    });
}

// --- loading -------------------------------------------------------------------------------------

bool frmMotorSpecs::AddFlag() const { return protocol_->Adding(); }

void frmMotorSpecs::SetAddFlag(bool adding) { protocol_->SetAdding(adding); }

qint32 frmMotorSpecs::RecordID() const { return protocol_->RecordId(); }

void frmMotorSpecs::SetRecordID(qint32 id) { protocol_->SetRecordId(id); }

// Fills the kind list, shows the opened record or leaves the fields to the add path, applies the
// record's layout rules and the developer mode, and finally resets the options. It is guarded as a
// whole, so a failure part way leaves the later steps undone.
void frmMotorSpecs::Load()
{
    errors::Guard(QStringLiteral("Form_Load in frmMotorSpecs"), [&] {
        protocol_->LoadBegin();
        {
            // Adding items to an empty combo box selects the first one. Without the blocker that
            // would run KindLayout as if the motor were a Brushless Servo.
            const QSignalBlocker block(cmbMType_);
            cmbMType_->clear();
            cmbMType_->addItems({QStringLiteral("Brushless Servo"), QStringLiteral("DC Servo"),
                                 QStringLiteral("Stepper"), QStringLiteral("Linear"), QStringLiteral("Spindle"),
                                 QStringLiteral("Gearmotor")});
            // No kind is selected until a record or the default for a new motor supplies one.
            cmbMType_->setCurrentIndex(-1);
        }
        protocol_->ShowStoredUnits();
        if (!protocol_->Adding()) {
            protocol_->ShowOpened();
            dao::Recordset &rs = Motors();
            // The rules are read straight from the recordset, so this has to follow ShowOpened.
            // They decide whether the derating block and the alternate-temperature row appear.
            const catalog_admin::MotorLoadRules rules = catalog_admin::MotorLoadRulesOf(
                [&rs](const QString &field) { return rs.Get(field); });
            SetDeratingsActive(rules.deratingsActive);
            // Must come after SetDeratingsActive, which sets the visibility of the whole block,
            // encoder rows included, and would undo this. The comparison is case-sensitive and
            // looks at the first three characters.
            if (txtMName_->text().left(3) == QLatin1String("WTX")) {
                SetVisible(encoderDeratingRows_, false);
                chkShaftSeal_->setVisible(false);
            }
            // The caption is set before the row is shown, and a record without an alternate
            // temperature leaves the caption as it was.
            if (rules.altTempPresent)
                SetAltTemp(rules.altTemp);
            SetAltTempPresent(rules.altTempPresent);
        }
        QApplication::restoreOverrideCursor();
        const bool developer = Flags().DeveloperMode;
        for (QPushButton *b : commands_->DeveloperOnly())
            b->setVisible(developer);
        kindLabel_->setVisible(developer);
        cmbMType_->setVisible(developer);
        // Label 48 and value box 18 are found by index and shown in developer mode only, like the
        // kind controls above.
        record_controls::Element(this, "Label1", 48)->setVisible(developer);
        record_controls::Element(this, "txtValue", 18)->setVisible(developer);
        protocol_->LoadEnd();
        // Order matters: old selections go first, then the feedback code of the shown record is
        // passed on, and only then is a standard device chosen. ShowOptions afterwards brings the
        // controls and totals into line.
        options_.ClearSelections();
        options_.SetFeedbackCode(lblFBRank_->text());
        options_.ChooseStandardDevice();
        ShowOptions();
        // Comes last, when the window has finished its own writes to the controls.
        protocol_->NoteLoaded();
    });
}

// --- kind and name ----------------------------------------------------------------------------------

void frmMotorSpecs::KindLayout()
{
    errors::Guard(QStringLiteral("cmbMType_Click in frmMotorSpecs"), [&] {
        const QString kind = cmbMType_->currentText();
        const bool gearmotor = kind == QLatin1String("Gearmotor");
        if (kind == QLatin1String("Brushless Servo")) {
            SetSuppressFilterOptions(false);
            frm6Step_->setVisible(true);
            // For this kind the column also depends on whether any six-step data exists, so it can
            // stay hidden for a Brushless Servo.
            SixStepFieldsHide(!catalog_lookups::SixStepDataExists());
        } else if (kind == QLatin1String("DC Servo")) {
            SetSuppressFilterOptions(true);
            SixStepFieldsHide(true);
        } else if (gearmotor) {
            SetSuppressFilterOptions(false);
            SixStepFieldsHide(true);
            // Has to follow SetSuppressFilterOptions(false), which shows the whole option block,
            // shaft seal box included.
            chkShaftSeal_->setVisible(false);
        } else {
            SetSuppressFilterOptions(false);
        }
        // A kind without a heading text of its own keeps the heading already shown.
        if (const auto heading = catalog_admin::CommutationHeadingText(kind))
            frmSinusoidal_->setText(texts::LoadLanguageString(*heading));
        setWindowTitle(gearmotor ? QStringLiteral("Gearmotor Specifications") : QStringLiteral("Motor Specifications"));
        weightCaption_->setText(catalog_admin::MotorWeightCaption(gearmotor));
        inertiaCaption_->setText(catalog_admin::MotorInertiaCaption(gearmotor));
        SetVisible(gearhead_, gearmotor);
        kindLabel_->setText(kind);
    });
}

// Runs on each change of the name. It only hides the option block and does not bring it back when
// the name changes again; that happens in KindLayout.
void frmMotorSpecs::NameRule()
{
    if (txtMName_->text().left(3) == QLatin1String("HJU"))
        SetSuppressFilterOptions(true);
}

void frmMotorSpecs::SixStepFieldsHide(bool hide)
{
    SetVisible(sixStep_, !hide);
    // The row lines run under the six-step column only while it is shown.
    QGridLayout *grid = valuesGrid_;
    // A grid item's span cannot be changed in place, so the line is taken out and added again on
    // the row it had. With the column hidden, a line on row 11 covers columns 0 to 2 instead of 0
    // to 4. The position is read before removal, because afterwards the grid no longer knows it.
    for (QFrame *l : rowLines_) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(l), &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(l);
        grid->addWidget(l, row, 0, 1, hide ? 3 : 5);
    }
}

// --- options ---------------------------------------------------------------------------------------------

void frmMotorSpecs::AvailabilityClicked()
{
    options_.SetBrakeAvailable(chkBrakeAvailable_->isChecked());
    options_.SetShaftSealAvailable(chkShaftSealAvailable_->isChecked());
    options_.SetIncEncAvailable(chkIncEncAvailable_->isChecked());
    options_.SetSinEncAvailable(chkSinEncAvailable_->isChecked());
    options_.SetResolverAvailable(chkResolverAvailable_->isChecked());
    options_.SetFeedbackCode(lblFBRank_->text());
    ShowOptions();
}

// The choice goes to options_ first and ShowOptions sets the box from the answer, so the box ends
// up showing what options_ holds rather than the raw click. The shaft seal and feedback setters
// work the same way.
void frmMotorSpecs::SetBrakeSelected(bool selected)
{
    options_.SetBrakeSelected(selected);
    ShowOptions();
}

void frmMotorSpecs::SetShaftSealSelected(bool selected)
{
    options_.SetShaftSealSelected(selected);
    ShowOptions();
}

void frmMotorSpecs::SetFeedbackSelected(bool selected)
{
    // The code is handed over again before selecting, so that options_ works with the feedback
    // code of the motor now shown.
    options_.SetFeedbackCode(lblFBRank_->text());
    options_.SetFeedbackSelected(selected);
    ShowOptions();
}

// With auto-exclusion off, Qt unchecks a lit button when it is clicked. If device 2 is on and
// clicked again, checked is false, ChooseDevice is skipped, and ShowOptions lights button 2 again
// from options_.
void frmMotorSpecs::DeviceClicked(int index, bool checked)
{
    // An option button cannot be switched off by clicking it.
    if (checked)
        options_.ChooseDevice(index);
    ShowOptions();
}

// The one place that copies options_ to the controls; the option handlers end here. It finishes
// with the totals because they depend on the selections.
void frmMotorSpecs::ShowOptions()
{
    chkBrake_->setEnabled(options_.BrakeAvailable());
    chkBrake_->setChecked(options_.BrakeSelected());
    chkShaftSeal_->setEnabled(options_.ShaftSealAvailable());
    chkShaftSeal_->setChecked(options_.ShaftSealSelected());
    chkFeedback_->setEnabled(options_.FeedbackAvailable());
    chkFeedback_->setChecked(options_.FeedbackSelected());
    for (int i = 0; i < catalog_admin::FeedbackDeviceCount; ++i) {
        const auto device = static_cast<FeedbackDevice>(i);
        optFeedback_[i]->setChecked(options_.DeviceOn(device));
        optFeedback_[i]->setEnabled(options_.DeviceEnabled(device));
    }
    SetVisible(brakeRow_, options_.BrakeSelected());
    SetVisible(shaftSealRow_, options_.ShaftSealSelected());
    const catalog_admin::DeratingEmphasis emphasis = options_.Emphasis();
    const catalog_admin::DeratingEmphasis rows[] = {catalog_admin::DeratingEmphasis::Brake,
                                                    catalog_admin::DeratingEmphasis::Encoder,
                                                    catalog_admin::DeratingEmphasis::BrakeWithEncoder};
    // Sets bold on the matching caption and clears it on the others, so an emphasis left from an
    // earlier choice does not remain.
    for (int i = 0; i < 3; ++i) {
        QFont font = deratingCaptions_[i]->font();
        font.setBold(emphasis == rows[i]);
        deratingCaptions_[i]->setFont(font);
    }
    ShowTotals();
}

catalog_admin::MotorComponents frmMotorSpecs::Components() const
{
    using catalog_admin::ComponentValue;
    // Filled by position: motor, brake and resolver inertia, then motor weight and brake weight
    // adder. The order must match the members of MotorComponents, as the compiler would not notice
    // two swapped values of the same type.
    return {ComponentValue(lblMotorJ_->text()), ComponentValue(lblBrakeJ_->text()), ComponentValue(lblResJ_->text()),
            ComponentValue(lblMotorWeight_->text()), ComponentValue(lblBrakeWtAdd_->text())};
}

// The totals are shown, not typed: writing them marks nothing changed.
void frmMotorSpecs::ShowTotals()
{
    // The computed totals are kept as numbers besides being shown, because TotalBoxLeft needs them
    // to tell a typed value from one the window wrote.
    const catalog_admin::MotorComponents parts = Components();
    totalJ_ = options_.TotalJ(parts);
    totalWeight_ = options_.TotalWeight(parts);
    errors::Guard(QStringLiteral("TotalMotorJ"), [&] {
        const QString text = TotalText(totalJ_, totalJBox_, this);
        totalJBox_->setText(text);
        binding::RememberShown(totalJBox_); // a total the window writes is no edit of sngJm, which it shares
    });
    errors::Guard(QStringLiteral("TotalMotorWeight"), [&] {
        const QString text = TotalText(totalWeight_, totalWeightBox_, this);
        totalWeightBox_->setText(text);
    });
}

// Turns a typed total into the motor's own part and recomputes. For a box in the stored unit, with
// a selected brake adding 1, typing 5 makes 5 the motor's part and the box then reads 6. Index 1
// is the inertia box, anything else the weight box.
void frmMotorSpecs::TotalBoxLeft(int index)
{
    QLineEdit *box = index == 1 ? totalJBox_ : totalWeightBox_;
    if (!keyfilters::HoldsTakenText(box))
        return;
    errors::Guard(errors::ProcIn(QStringLiteral("txtValue_LostFocus"), this), [&] {
        // A typed text the box refused is replaced by the total the window wrote: that is not the motor's own.
        const bool showsTotal = TotalText(index == 1 ? totalJ_ : totalWeight_, box, this) == box->text();
        // Both tests are needed. If merely leaving the box counted, a shown total of 6 made of 5
        // and 1 would become the motor's part, and the brake would be added a second time.
        if (tags::TagValue(box, QStringLiteral("DataChanged")) == QLatin1String("Yes") && !showsTotal) {
            (index == 1 ? lblMotorJ_ : lblMotorWeight_)->setText(box->text());
            ShowTotals();
        }
    });
    // Stands outside the guarded block, so the mark is cleared even after a failure there.
    // editingFinished can fire for Return and again on leaving the box; the second time finds No
    // and changes nothing.
    tags::TagValue(box, QStringLiteral("DataChanged=No"));
}

void frmMotorSpecs::SetDeratingsActive(bool active)
{
    deratingsActive_ = active;
    SetVisible(deratingBlock_, active);
}

void frmMotorSpecs::SetAltTempPresent(bool present)
{
    altTempPresent_ = present;
    SetVisible(altTempRow_, present);
}

// Sets the stored rise and the caption only; whether the row is seen is up to SetAltTempPresent.
void frmMotorSpecs::SetAltTemp(std::int32_t rise)
{
    altTemp_ = rise;
    lblAltTemp_->setText(catalog_admin::AltTempCaption(rise));
}

// Changes visibility only, so selections in options_ stay and still count in the totals. Passing
// false shows the complete block, so a caller that wants a single box hidden must hide it
// afterwards.
void frmMotorSpecs::SetSuppressFilterOptions(bool suppress)
{
    suppressFilterOptions_ = suppress;
    SetVisible(optionBlock_, !suppress);
}

void frmMotorSpecs::DimensionsClick()
{
    errors::Guard(QStringLiteral("cmdDimensions_Click in frmMotorSpecs"), [&] {
        // The choices reach the dimension window before it loads: its totals depend on them.
        DimensionsShow(QStringLiteral("frmMotorDimensions"), *protocol_,
                       {{QStringLiteral("BrakeSelected"), BrakeSelected()},
                        {QStringLiteral("SinEncSelected"), SinEncSelected()},
                        {QStringLiteral("ShaftSealSelected"), ShaftSealSelected()}});
    });
}

} // namespace catalog_admin
