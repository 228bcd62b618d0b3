/*
 * Shows and edits the outline dimensions of motors, electric cylinders and slides, with one class
 * serving several windows that differ by a VariantSpec. BuildControls turns the spec into tagged
 * boxes and units labels, Wire connects them to SpecProtocol, and the record's frame code picks
 * the drawing, the captions and the visible rows. In the Motor variant the length, shaft diameter
 * and weight are totals, worked out from hidden labels and from brake, encoder and seal choices
 * that outlive the window. Properties are set before Load, which fills the frame list and then
 * shows the record. DimensionsShow opens such a window for a record window and hands back the
 * number of a newly stored record.
 */
#include "catalog_admin/windows/records/frmMotorDimensions.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/binding/FieldText.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/Pictures.h"
#include "database/Databases.h"
#include "catalog_admin/records/DimensionTotals.h"
#include "catalog_admin/records/MotorDimensionFigures.h"
#include "catalog_admin/windows/records/RecordControls.h"
#include "catalog_admin/windows/records/SpecProtocol.h"
#include "catalog_admin/windows/systems/OpenByName.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace catalog_admin {

using catalog_admin::FrameFamily;

namespace {

// The motor window's choices, kept for the whole run.
struct MotorChoices {
    bool brake = false;
    bool sineEncoder = false;
    bool shaftSeal = false;
};
// One instance, made at the first call and shared by every window of this class, so a choice set
// through one window also counts in the next one opened.
MotorChoices &Choices()
{
    static MotorChoices choices;
    return choices;
}

struct RowSpec {
    const char *captionName;
    int captionIndex;
    std::int32_t captionText;
    QString fixedCaption;
    QString field;
    QString storedUnits;
    QString unitType;
};

// What differs from one dimension window to another.
struct VariantSpec {
    const char *window;
    // 0 means that the window has no string-table title and fixedTitle is used.
    std::int32_t titleText;
    QString fixedTitle;
    // A function, so that the shared recordset is looked up when it is needed and not when the
    // spec is built.
    std::function<dao::Recordset &()> recordset;
    const char *headingName;
    // Field of the row that is shown in the heading label.
    QString headingField;
    // 0 goes with a caption given in frameCaptionFixed.
    std::int32_t frameCaptionText;
    QString frameCaptionFixed;
    QString frameField;
    // Significant digits for the values, written into the Digits part of each box's tag.
    int digits;
    QString rows[5]; // captions of the product windows (the motors take string-table texts)
    // An empty name leaves the box without a Field tag, so it is not tied to a column. The Motor
    // variant does this for its three totals.
    QString fields[5];
    QStringList notes; // lblInstructions(0), (1), (2); empty: one note, text 3037
    // SetAddFlag drops a request to add when this is false, as it is for the product windows.
    bool adds;         // adds a row when opened as adding
    QString table;
};

const QString kLength = QStringLiteral("Linear Displacement");
const QString kMass = QStringLiteral("Mass");

// Describes one window. The values are given by position, so a member added to VariantSpec or
// moved within it has to be followed in each return below. The spec is built anew at every call
// and callers take what they need from it.
VariantSpec SpecOf(FrameFamily family)
{
    // The blanks push "stroke + " to the end of the caption, next to the value box, so that
    // caption and box read together as the stroke plus the base length.
    const QString blanks32(32, QLatin1Char(' '));
    const QString blanks15(15, QLatin1Char(' '));
    const QString stroke = QStringLiteral("stroke + ");
    switch (family) {
    // Rows 1, 2 and 4 have no field here because they show calculated totals; their stored parts
    // are read through the hidden labels made in BuildControls.
    case FrameFamily::Motor:
        return {"frmMotorDimensions",
                1391,
                {},
                []() -> dao::Recordset & { return *Databases().tblMotors; },
                "lblMotorName",
                QStringLiteral("strMName"),
                1394,
                {},
                QStringLiteral("strMFrameType"),
                MotorDimensionDigits,
                {},
                {QStringLiteral("sngDIm"), {}, {}, QStringLiteral("sngLes"), {}},
                {},
                true,
                QStringLiteral("Motors")};
    // Unlike the Motor variant, all five rows are plain stored fields, so there is nothing to
    // calculate.
    case FrameFamily::StepMotor:
        return {"frmStepMotorDimensions",
                1391,
                {},
                []() -> dao::Recordset & { return *Databases().tblStepMotors; },
                "lblMotorName",
                QStringLiteral("strMName"),
                1394,
                {},
                QStringLiteral("strMFrameType"),
                4,
                {},
                {QStringLiteral("sngDIm"), QStringLiteral("sngLeM"), QStringLiteral("sngDiS"), QStringLiteral("sngLes"),
                 QStringLiteral("sngMWeight")},
                {},
                true,
                QStringLiteral("StepMotors")};
    // The second note is empty on purpose of numbering: BuildControls skips it, and the third note
    // still gets index 2.
    case FrameFamily::PrecisionTable:
        return {"frmSlideDimensions",
                0,
                QStringLiteral("Precision Table Dimensions"),
                []() -> dao::Recordset & { return *Databases().tblSlides; },
                "lblActuatorName",
                QStringLiteral("strModelNumber"),
                0,
                QStringLiteral("Frame type:"),
                QStringLiteral("strFrameType"),
                3,
                {QStringLiteral("Length (a):") + blanks32 + stroke, QStringLiteral("Width (b):"),
                 QStringLiteral("Height (c):"), QStringLiteral("Base Weight:"),
                 QStringLiteral("Weight adder per mm stroke:")},
                {QStringLiteral("sngBaseLength"), QStringLiteral("sngSlideWidth"), QStringLiteral("sngSlideHeight"),
                 QStringLiteral("sngBaseWeight"), QStringLiteral("sngIncrementalWeight")},
                {QStringLiteral("Notes:"),
                 {},
                 QStringLiteral("Units in bold type can be changed by clicking on the unit text.")},
                false,
                QStringLiteral("Slides")};
    case FrameFamily::ElectricCylinder:
    case FrameFamily::RodlessPositioner: {
        // The two windows share their layout but not their source: the cylinder reads the actuator
        // table and its width and height fields, while the rodless positioner reads the slide
        // table, as the precision table does.
        const bool cylinder = family == FrameFamily::ElectricCylinder;
        return {
            cylinder ? "frmActuatorDimensions" : "frmRodlessActuatorDimensions",
            0,
            cylinder ? QStringLiteral("Electric Cylinder Dimensions") : QStringLiteral("Rodless Positioner Dimensions"),
            cylinder ? std::function<dao::Recordset &()>([]() -> dao::Recordset & { return *Databases().tblActuators; })
                     : std::function<dao::Recordset &()>([]() -> dao::Recordset & { return *Databases().tblSlides; }),
            "lblActuatorName",
            QStringLiteral("strModelNumber"),
            0,
            cylinder ? QStringLiteral("Actuator frame type:") : QStringLiteral("Frame type:"),
            QStringLiteral("strFrameType"),
            3,
            {cylinder ? QStringLiteral("Retracted Length (a):") + blanks15 + stroke
                      : QStringLiteral("Length (a):") + blanks32 + stroke,
             QStringLiteral("Width (b):"), QStringLiteral("Height (c):"), QStringLiteral("Base Weight:"),
             QStringLiteral("Weight adder per mm stroke:")},
            {QStringLiteral("sngBaseLength"),
             cylinder ? QStringLiteral("sngActuatorWidth") : QStringLiteral("sngSlideWidth"),
             cylinder ? QStringLiteral("sngActuatorHeight") : QStringLiteral("sngSlideHeight"),
             QStringLiteral("sngBaseWeight"), QStringLiteral("sngIncrementalWeight")},
            {QStringLiteral("Notes:"),
             cylinder ? QStringLiteral("1) Front flange mounting configuration shown.")
                      : QStringLiteral("1) QF2 (feet) mounting configuration shown."),
             QStringLiteral("2) Units in bold type can be changed by clicking on the unit text.")},
            false,
            cylinder ? QStringLiteral("Actuators") : QStringLiteral("Slides")};
    }
    }
    // Reached for a value outside the cases above, which then gets the Motor description. The call
    // goes one level deep, since that case returns at once.
    return SpecOf(FrameFamily::Motor);
}

bool IsMotorFamily(FrameFamily f) { return f == FrameFamily::Motor || f == FrameFamily::StepMotor; }

// A drawing is found by number, or by name when its number is 0.
QPixmap DrawingOf(const catalog_admin::Drawing &drawing)
{
    return drawing.number ? NumberedPicture(drawing.number) : NamedPicture(drawing.name);
}


} // namespace

QString frmMotorDimensions::WindowName(Variant variant) { return QString::fromLatin1(SpecOf(variant).window); }

frmMotorDimensions::frmMotorDimensions(Variant variant, QWidget *parent) : QDialog(parent), variant_(variant)
{
    const VariantSpec spec = SpecOf(variant);
    setObjectName(QString::fromLatin1(spec.window));
    // With a string-table title the number is also kept in the window's tag; a fixed title has no
    // number to keep.
    if (spec.titleText) {
        SetTag(this, QStringLiteral("RC=%1;").arg(spec.titleText));
        setWindowTitle(texts::LoadLanguageString(spec.titleText));
    } else {
        setWindowTitle(spec.fixedTitle);
    }
    BuildControls();
    Wire();
}

void frmMotorDimensions::BuildControls()
{
    const VariantSpec spec = SpecOf(variant_);
    // The heading is a label with a Field tag, so it is filled from the record in the same way as
    // the boxes.
    heading_ = record_controls::MakeLabel(this, spec.headingName, -1, 0);
    SetTag(heading_, QStringLiteral("Field=%1;").arg(spec.headingField));
    QFont big = heading_->font();
    big.setPointSize(12);
    big.setBold(true);
    heading_->setFont(big);
    imgMotorType_ = record_controls::MakeLabel(this, "imgMotorType", -1, 0);
    imgMotorType_->setAlignment(Qt::AlignCenter);
    // Keeps room for the drawing, since a record whose frame code is not in the list leaves this
    // label without a picture.
    imgMotorType_->setMinimumSize(IsMotorFamily(variant_) ? QSize(300, 150) : QSize(400, 150));

    auto *grid = new QGridLayout;
    for (int row = 0; row < catalog_admin::DimensionRows; ++row) {
        // These rows show totals. Tied to a field, such a box would put the total where the base
        // value belongs, and the additions would be counted again at the next showing.
        const bool motorTotal = variant_ == FrameFamily::Motor && (row == 1 || row == 2 || row == 4);
        const QString field = spec.fields[row];
        // The last row is a weight in every variant. The product windows have a second one in row
        // 3, the base weight, where the motors have a length.
        const bool mass = row == 4 || (!IsMotorFamily(variant_) && row == 3);
        const QString stored = mass ? QStringLiteral("kg(m)") : QStringLiteral("mm");
        // Row 1 of the step motor ends up as
        // "Field=sngLeM;Digits=4;StoredUnits=mm;UnitsControl=cmbUnits;UnitsControlIndex=1;". The
        // units part names the label built below with the same row index.
        QString tag = QStringLiteral("Digits=%1;StoredUnits=%2;UnitsControl=cmbUnits;UnitsControlIndex=%3;")
                          .arg(spec.digits)
                          .arg(stored)
                          .arg(row);
        if (!motorTotal && !field.isEmpty())
            tag.prepend(QStringLiteral("Field=%1;").arg(field));
        const std::int32_t text = IsMotorFamily(variant_) ? MotorDimensionCaptionTexts[row] : 0;
        captions_[row] = record_controls::MakeLabel(this, MotorDimensionCaptionNames[row], row == 1 ? 1 : -1, text,
                                                    spec.rows[row]);
        boxes_[row] = record_controls::MakeBox(this, "txtMotorSizes", row, tag);
        units_[row] = record_controls::MakeLabel(this, "cmbUnits", row, 0);
        // The counterpart of the box's tag: it names the box whose value belongs to this units
        // label.
        SetTag(units_[row], QStringLiteral("UnitType=%1;ValueControl=txtMotorSizes;ValueControlIndex=%2;")
                                .arg(mass ? kMass : kLength)
                                .arg(row));
        captions_[row]->setBuddy(boxes_[row]);
        grid->addWidget(captions_[row], row, 0);
        grid->addWidget(boxes_[row], row, 1);
        grid->addWidget(units_[row], row, 2);
    }
    grid->setColumnStretch(1, 1);

    frameCaption_ = record_controls::MakeLabel(this, "Label1", 5, spec.frameCaptionText, spec.frameCaptionFixed);
    cmbMFrameType_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbMFrameType"));
    // The tag says List and not Field, so the frame code goes through ListFieldShow and
    // ListFieldWrite, which Wire and ShowFrameList call for it.
    SetTag(cmbMFrameType_, QStringLiteral("List=%1;").arg(spec.frameField));
    frameCaption_->setBuddy(cmbMFrameType_);
    cmbMFrameType_->setVisible(false);

    // These labels exist in the Motor variant alone, so the calculations that read them must not
    // run for another variant.
    if (variant_ == FrameFamily::Motor) {
        // The stored parts of the three totals, as the motor row holds them.
        auto *hidden = windows::NamedControl<QFrame>(this, QStringLiteral("fraHiddenValues"));
        // Hiding the frame hides the labels inside it. They serve as storage: the record fills
        // them, and the calculations read their text.
        hidden->setVisible(false);
        // The text "0.0" gives the calculations a number to read before a record has been shown.
        auto part = [hidden](const char *name, const char *field) {
            return windows::NamedControl<QLabel>(
                hidden, QString::fromLatin1(name),
                {.tag = QStringLiteral("Field=%1;").arg(QString::fromLatin1(field)), .text = QStringLiteral("0.0")});
        };
        lblLem_ = part("lblLem", "sngLem");
        lblBrakeLenAdd_ = part("lblBrakeLenAdd", "sngBrakeLenAdd");
        lblSinEncLenAdd_ = part("lblSinEncLenAdd", "sngSinEncLenAdd");
        lblBaseShaftDia_ = part("lblBaseShaftDia", "sngDis");
        lblSinEncBoreAdder_ = part("lblSinEncBoreAdder", "sngSinEncBoreAdd");
        lblMWeight_ = part("lblMWeight", "sngMWeight");
        lblBrakeWtAdd_ = part("lblBrakeWtAdd", "sngBrakeWtAdd");
    }

    cmdSave_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdSave"),
                                                  {.text = texts::LoadLanguageString(1393)});
    SetTag(cmdSave_, QStringLiteral("RC=1393;"));
    cmdCancel_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdCancel"),
                                                    {.text = texts::LoadLanguageString(1392)});
    SetTag(cmdCancel_, QStringLiteral("RC=1392;"));
    cmdSave_->setAutoDefault(false); // Enter presses the focused button only
    cmdCancel_->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    auto *body = new QHBoxLayout;
    body->addWidget(imgMotorType_);
    auto *values = new QVBoxLayout;
    values->addLayout(grid);
    auto *frame = new QHBoxLayout;
    frame->addWidget(frameCaption_);
    frame->addWidget(cmbMFrameType_, 1);
    values->addLayout(frame);
    values->addStretch(1);
    body->addLayout(values, 1);
    layout->addLayout(body);
    if (spec.notes.isEmpty()) {
        auto *note = record_controls::MakeLabel(this, "lblInstructions", -1, 3037);
        note->setWordWrap(true);
        layout->addWidget(note);
    } else {
        for (int i = 0; i < spec.notes.size(); ++i) {
            // Skipping an empty note without renumbering keeps the index of the following note
            // equal to its place in the list.
            if (spec.notes.at(i).isEmpty())
                continue;
            auto *note = record_controls::MakeLabel(this, "lblInstructions", i, 0, spec.notes.at(i));
            note->setWordWrap(true);
            layout->addWidget(note);
        }
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);
    // The window follows its size hint, so it adapts when FrameChosen hides rows or sets a drawing
    // of another size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMotorDimensions::Wire()
{
    const VariantSpec spec = SpecOf(variant_);
    SpecProtocol::Member member;
    member.recordset = spec.recordset;
    member.table = spec.table;
    // The number field has to belong to the table in the spec: both slide windows fall through to
    // lngSlideID.
    member.idField = IsMotorFamily(variant_)                     ? QStringLiteral("lngMotorID")
                     : variant_ == FrameFamily::ElectricCylinder ? QStringLiteral("lngActuatorID")
                                                                 : QStringLiteral("lngSlideID");
    member.idFailureLine = QStringLiteral("There was an error generating a new MotorID.");
    // No name box is passed, because the record's name is shown in a label and cannot be typed
    // here.
    protocol_ = new SpecProtocol(this, member, nullptr);
    protocol_->SetExitButton(cmdCancel_);
    for (QLineEdit *box : boxes_)
        protocol_->WatchBox(box, SpecProtocol::Focus | SpecProtocol::NumberFilter | SpecProtocol::Reformat);
    protocol_->WatchBox(cmbMFrameType_, SpecProtocol::ExitOnlyFocus);
    protocol_->WatchUnitsLabels();
    // Selects the frame code, and with it the drawing, as part of showing a record.
    protocol_->showOwnControls = [this](bool) { ShowFrameList(); };
    // The totals come last because they read the hidden labels, which must hold the new record's
    // values by then.
    protocol_->afterShow = [this] {
        if (variant_ != FrameFamily::Motor)
            return;
        MotorLengthCalc();
        MotorShaftDiaCalc();
        MotorWeightCalc();
    };
    // Adds what the tagged boxes do not cover: the frame code and, for the Motor variant, a
    // cleared logCustomMode.
    protocol_->writeOwnFields = [this](dao::Recordset &rs) {
        record_controls::ListFieldWrite(rs, cmbMFrameType_);
        if (variant_ == FrameFamily::Motor)
            rs.Set(QStringLiteral("logCustomMode"), false);
    };
    // A successful save closes the window.
    protocol_->afterSave = [this] { accept(); };

    // The signal also comes when code changes the selection, so a new code brings its drawing
    // either way.
    connect(cmbMFrameType_, &QComboBox::currentIndexChanged, this, [this] { FrameChosen(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { protocol_->Save(); });
    if (variant_ == FrameFamily::Motor) {
        // textEdited fires for typing and not for setText, so a total written by ShowTotal is not
        // mistaken for a typed base.
        for (int row : {1, 2, 4}) {
            // A base typed into a total box: marked when typed, taken over when the box is left.
            connect(boxes_[row], &QLineEdit::textEdited, this,
                    [box = boxes_[row]] { tags::TagValue(box, QStringLiteral("Typed=Yes")); });
            connect(boxes_[row], &QLineEdit::editingFinished, this, [this, row] { BaseBoxLeft(row); });
        }
    }
}

bool frmMotorDimensions::FramesList()
{
    const QString name = IsMotorFamily(variant_) ? QStringLiteral("MotorFramesList")
                                                 : QStringLiteral("ActuatorFramesList");
    return errors::Guard(name, [&] {
        // Adding items to an empty combo box selects the first one. Without the blocker that would
        // call FrameChosen and show the drawing of a frame the record may not have.
        const QSignalBlocker block(cmbMFrameType_);
        cmbMFrameType_->addItems(catalog_admin::FrameCodes(variant_));
        cmbMFrameType_->setCurrentIndex(-1);
    });
}

bool frmMotorDimensions::AddFlag() const { return protocol_->Adding(); }

// A request to add is turned into false for the product windows, which then show an existing row.
void frmMotorDimensions::SetAddFlag(bool adding) { protocol_->SetAdding(adding && SpecOf(variant_).adds); }

qint32 frmMotorDimensions::RecordID() const { return protocol_->RecordId(); }

void frmMotorDimensions::SetRecordID(qint32 id) { protocol_->SetRecordId(id); }

void frmMotorDimensions::Load()
{
    errors::Guard(QStringLiteral("Form_Load in ") + objectName(), [&] {
        const bool developer = Flags().DeveloperMode;
        // The list must be filled before the record is shown, because ShowFrameList looks for the
        // stored code among its items.
        FramesList();
        protocol_->LoadBegin();
        if (IsMotorFamily(variant_))
            windows::FormCenter(this);
        protocol_->ShowStoredUnits();
        cmbMFrameType_->setVisible(developer);
        protocol_->ShowOpened();
        protocol_->LoadEnd();
    });
}

// Sets the controls that depend on developer mode at each showing. Without that mode there is no
// save button and no frame list, so the remaining button reads "Exit" in place of the text it was
// built with.
void frmMotorDimensions::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QApplication::restoreOverrideCursor();
    const bool developer = Flags().DeveloperMode;
    frameCaption_->setVisible(developer);
    cmbMFrameType_->setVisible(developer);
    cmdSave_->setVisible(developer);
    cmdCancel_->setText(texts::LoadLanguageString(developer ? 2500 : 2501)); // "Cancel" / "Exit"
}

// The stored code, selected in the list (none for a code the list does not hold), shows its drawing.
void frmMotorDimensions::ShowFrameList()
{
    // If the list already stands on the stored code, selecting it again sends no signal.
    // FrameChosen is therefore called directly as well; a second run merely sets the same things
    // again.
    record_controls::ListFieldShow(protocol_->Recordset(), cmbMFrameType_);
    FrameChosen();
}

void frmMotorDimensions::FrameChosen()
{
    // With no code selected, the drawing, captions and visible rows stay as they are.
    if (cmbMFrameType_->currentIndex() < 0)
        return;
    const catalog_admin::FrameOutline *outline = catalog_admin::FindFrame(variant_, cmbMFrameType_->currentText());
    if (!outline)
        return;
    imgMotorType_->setPixmap(DrawingOf(outline->drawing));
    for (int row = 0; row < catalog_admin::DimensionRows; ++row) {
        // A frame lists just what it changes: a caption it does not give keeps its present text.
        if (outline->captions[static_cast<std::size_t>(row)])
            captions_[row]->setText(CaptionText(*outline->captions[static_cast<std::size_t>(row)]));
        // The condition asks whether the frame says something about this row, and the value itself
        // is read below. A stated false therefore enters the branch and hides the caption, box and
        // units together.
        if (const auto shown = outline->shown[static_cast<std::size_t>(row)]) {
            for (QWidget *w : std::initializer_list<QWidget *>{captions_[row], boxes_[row], units_[row]})
                w->setVisible(*shown);
        }
    }
    if (outline->title)
        setWindowTitle(CaptionText(*outline->title));
}

// --- the motor window's totals ---------------------------------------------------------------------------

bool frmMotorDimensions::BrakeSelected() const { return Choices().brake; }
// The setters store the choice and calculate nothing. The boxes follow when a record is shown or
// when the matching calculation is called.
void frmMotorDimensions::SetBrakeSelected(bool selected) { Choices().brake = selected; }
bool frmMotorDimensions::SinEncSelected() const { return Choices().sineEncoder; }
void frmMotorDimensions::SetSinEncSelected(bool selected) { Choices().sineEncoder = selected; }
bool frmMotorDimensions::ShaftSealSelected() const { return Choices().shaftSeal; }
void frmMotorDimensions::SetShaftSealSelected(bool selected) { Choices().shaftSeal = selected; }

namespace {

// The order is fixed by position: base length, brake length, encoder length, base shaft diameter,
// encoder bore, base weight, brake weight. The arrays in the three calculations below must keep
// it, since the compiler would accept swapped labels.
catalog_admin::MotorDimensionParts Parts(QLabel *const labels[7])
{
    return {labels[0]->text(), labels[1]->text(), labels[2]->text(), labels[3]->text(),
            labels[4]->text(), labels[5]->text(), labels[6]->text()};
}

} // namespace

// Writes a total into its box. The stored unit and the digits come from the box's tag and the unit
// to show from the units label, so the text suits whatever unit that label reads at the moment.
void frmMotorDimensions::ShowTotal(int row, float total)
{
    QLineEdit *box = boxes_[row];
    box->setText(catalog_admin::TotalText(total, tags::TagValue(box, QStringLiteral("StoredUnits")),
                                          units_[row]->text(), tags::TagValue(box, QStringLiteral("Digits"))));
}

// Works out the length from the texts of the hidden labels and the current choices. totalLength_
// keeps the number, while the box in row 1 gets it as text in the units shown. False means that a
// failure was reported.
bool frmMotorDimensions::MotorLengthCalc()
{
    return errors::Guard(QStringLiteral("MotorLengthCalc"), [&] {
        QLabel *const parts[7] = {lblLem_,     lblBrakeLenAdd_, lblSinEncLenAdd_, lblBaseShaftDia_, lblSinEncBoreAdder_,
                                  lblMWeight_, lblBrakeWtAdd_};
        totalLength_ = catalog_admin::MotorLength(Parts(parts),
                                                  {Choices().brake, Choices().sineEncoder, Choices().shaftSeal});
        ShowTotal(1, totalLength_);
    });
}

// The same steps for the shaft diameter in row 2, starting from lblBaseShaftDia_. The seal choice
// is passed along with the brake and encoder choices.
bool frmMotorDimensions::MotorShaftDiaCalc()
{
    return errors::Guard(QStringLiteral("MotorShaftDiaCalc"), [&] {
        QLabel *const parts[7] = {lblLem_,     lblBrakeLenAdd_, lblSinEncLenAdd_, lblBaseShaftDia_, lblSinEncBoreAdder_,
                                  lblMWeight_, lblBrakeWtAdd_};
        totalShaftDia_ = catalog_admin::ShaftDiameter(Parts(parts),
                                                      {Choices().brake, Choices().sineEncoder, Choices().shaftSeal});
        ShowTotal(2, totalShaftDia_);
    });
}

// The same steps for the weight in row 4, whose stored unit is a mass and not a length.
bool frmMotorDimensions::MotorWeightCalc()
{
    return errors::Guard(QStringLiteral("MotorWeightCalc"), [&] {
        QLabel *const parts[7] = {lblLem_,     lblBrakeLenAdd_, lblSinEncLenAdd_, lblBaseShaftDia_, lblSinEncBoreAdder_,
                                  lblMWeight_, lblBrakeWtAdd_};
        totalWeight_ = catalog_admin::MotorWeight(Parts(parts),
                                                  {Choices().brake, Choices().sineEncoder, Choices().shaftSeal});
        ShowTotal(4, totalWeight_);
    });
}

// Only a value the user typed into the box becomes the base: tabbing through a total leaves it alone.
void frmMotorDimensions::BaseBoxLeft(int row)
{
    QLineEdit *box = boxes_[row];
    if (!keyfilters::HoldsTakenText(box))
        return;
    // One call clears the mark and is compared with the value it held before, so a typed figure is
    // taken over once and leaving the box again does nothing.
    if (tags::TagValue(box, QStringLiteral("Typed=No")) != QLatin1String("Yes"))
        return;
    // Maps the box to its stored part: row 1 to the length, row 2 to the shaft diameter, and row
    // 4, the one other row connected in Wire, to the weight.
    QLabel *base = row == 1 ? lblLem_ : row == 2 ? lblBaseShaftDia_ : lblMWeight_;
    if (base->text() == box->text())
        return;
    errors::Guard(errors::ProcIn(QStringLiteral("txtValue_LostFocus"), this), [&] {
        // The typed figure becomes the base first, and then the matching calculation replaces it
        // in the box with the total. Other totals are left alone because their bases have not
        // changed.
        base->setText(box->text());
        if (row == 1)
            MotorLengthCalc();
        else if (row == 2)
            MotorShaftDiaCalc();
        else
            MotorWeightCalc();
    });
}

// Opens the named dimension window on the record of the calling window, waits until it is closed
// and lets the caller go on with a record that was stored there. The property map is a copy, so
// the caller's own map does not change.
void DimensionsShow(const QString &name, SpecProtocol &record, QVariantMap properties)
{
    // insert replaces an entry of the same name, so the state of the record wins over what the
    // caller put into the map.
    properties.insert(QStringLiteral("AddFlag"), record.Adding());
    properties.insert(QStringLiteral("RecordID"), record.RecordId());
    // Held in an optional so that the busy pointer can be ended before the modal window runs, and
    // not at the end of this function, when the user has already closed it.
    std::optional<ui::BusyPointer> hourglass(std::in_place);
    const std::unique_ptr<QWidget> window = OpenLoaded(name, properties);
    hourglass.reset();
    if (!window)
        return;
    ui::ShowModal(window.get());
    // The new record the dimension window stored is the one the record window edits from now on.
    const std::int32_t stored = window->property("RecordID").toInt();
    // Say a new record was being added and the dimension window stored it as 41: the caller leaves
    // adding mode and seeks 41, so its next save changes that row instead of adding a second one.
    // With no record stored, the number is not above 0 and the caller goes on adding.
    if (record.Adding() && stored > 0) {
        record.SetAdding(false);
        record.SeekRecord(stored);
    }
}

} // namespace catalog_admin
