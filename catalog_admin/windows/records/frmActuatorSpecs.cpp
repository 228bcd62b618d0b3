/*
 * Builds and runs one specification window for three product kinds out of tables. MemberOf
 * supplies the texts, table and key of a variant, and kLeft and kRight hold one ValueRow for each
 * figure. BuildControls turns a row into a caption, a box and, where it has one, a units label,
 * whose tags name the field, format and units. SpecProtocol and the binding code work from those
 * tags, so Wire has to run after BuildControls, and Load after both. Electric cylinders use
 * tblActuators, while the other two kinds share tblSlides.
 */
#include "catalog_admin/windows/records/frmActuatorSpecs.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/files/ShellDocumentOpen.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "catalog_admin/windows/records/RecordControls.h"
#include "catalog_admin/windows/records/SpecProtocol.h"
#include "catalog_admin/windows/records/frmMotorDimensions.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace catalog_admin {

using Variant = frmActuatorSpecs::Variant;

namespace {

// What differs between the variants, filled by position in MemberOf, so a field added or moved
// here needs the same change in all three initializers. It is a different type from
// SpecProtocol::Member, which Wire fills from it.
struct Member {
    const char *window;
    QString caption;
    // Selects the Actuators field names in BuildControls, including those for sealing, and adds
    // the side load button.
    bool cylinder;
    // Becomes idField of the protocol, so it serves both to find a record and to number a new one.
    QString keyField;
    QString table;
    QString idFailure;
    const char *dimensions;
    QString printCaption;
    // A window name that the print button hands to ui::OpenWindow.
    const char *print;
    QString screwCaption;
    QString leadCaption;
    // The first entry is the default mount of a new record, so the order matters and the list must
    // not be empty.
    QStringList mounts;
    QStringList screws;
    // Spelled exactly like one of the entries in screws, so that the list can select it.
    QString screwDefault;
};

Member MemberOf(Variant variant)
{
    // There is no default case: PrecisionTable leaves the switch and takes the return below it, so
    // the function returns a value on every path.
    switch (variant) {
    case Variant::ElectricCylinder:
        // The cylinder's screws are lead screws and ball screws; a new one starts as a lead screw.
        return {"frmActuatorSpecs",
                QStringLiteral("Electric Cylinder Specifications"),
                true,
                QStringLiteral("lngActuatorID"),
                QStringLiteral("Actuators"),
                QStringLiteral("The save failed to generate a new ActuatorID."),
                "frmActuatorDimensions",
                QStringLiteral("Print Cylinder Specs"),
                "ActuatorSpecsPrint",
                QStringLiteral("Screw type:"),
                QStringLiteral("Screw lead:"),
                {QStringLiteral("Inline"), QStringLiteral("Parallel")},
                {QStringLiteral("lead screw"), QStringLiteral("ballscrew")},
                QStringLiteral("lead screw")};
    case Variant::RodlessPositioner:
        return {"frmRodlessActuatorSpecs",
                QStringLiteral("Rodless Positioner Specifications"),
                false,
                QStringLiteral("lngSlideID"),
                QStringLiteral("Slides"),
                QStringLiteral("The save failed to generate a new SlideID."),
                "frmRodlessActuatorDimensions",
                QStringLiteral("Print Positioner Specs"),
                "RodlessActuatorSpecsPrint",
                QStringLiteral("Drive type:"),
                QStringLiteral("Drive lead:"),
                {QStringLiteral("inline"), QStringLiteral("parallel"), QStringLiteral("transverse")},
                {QStringLiteral("rida"), QStringLiteral("ballscrew"), QStringLiteral("belt")},
                QStringLiteral("rida")};
    case Variant::PrecisionTable: break;
    }
    // Table, key and lists are those of the rodless positioner; the window names and captions
    // differ.
    return {"frmSlideSpecs",
            QStringLiteral("Precision Table Specifications"),
            false,
            QStringLiteral("lngSlideID"),
            QStringLiteral("Slides"),
            QStringLiteral("The save failed to generate a new SlideID."),
            "frmSlideDimensions",
            QStringLiteral("Print Table Specs"),
            "PrecisionTableSpecsPrint",
            QStringLiteral("Screw type:"),
            QStringLiteral("Screw lead:"),
            {QStringLiteral("inline"), QStringLiteral("parallel"), QStringLiteral("transverse")},
            {QStringLiteral("rida"), QStringLiteral("ballscrew"), QStringLiteral("belt")},
            QStringLiteral("rida")};
}

dao::Recordset &RecordsOf(Variant variant)
{
    // The recordset is shared with the rest of the program, so its current row can change while
    // this window is open. The protocol therefore finds its record again by identifier before a
    // save.
    return variant == Variant::ElectricCylinder ? *Databases().tblActuators : *Databases().tblSlides;
}

// One value row: caption, box (txtValue of `index`), its field in Slides and in Actuators, its units.
struct ValueRow {
    // Ties caption, box and units label together, since the tags find a control by name and index.
    // It must be unique across kLeft and kRight. Index 5 also has a special rule in Wire.
    int index;
    const char *caption; // nullptr: the member's caption (screw lead)
    const char *slideField;
    const char *actuatorField; // nullptr: the same as in Slides
    // The unit the recordset holds the value in. A row that sets it also needs unitType, which
    // goes into the tag of its units label.
    const char *stored;        // nullptr: no unit conversion
    const char *unitType;
    // Text of a units label that cannot be clicked to convert. No row sets both this and stored,
    // and a row with neither gets no units label.
    const char *fixedUnits;
    const char *display; // "Digits=3;" or "Format=...;"
    // Goes into the Default tag for new records; nullptr leaves the tag out.
    const char *defaultValue;
    // Load hides the whole row outside developer mode.
    bool adminOnly;
};

// The order here is the order on the window, whatever the index: index 34 stands third. Inserting
// a row before the screw type list also means adjusting kScrewListAfter.
const ValueRow kLeft[] = {
    {0, "Peak force:", "sngSlidePeakForce", "sngActuatorPeakForce", "N", "Force", nullptr, "Format=#0.0##;", nullptr,
     false},
    {1, "Continuous stall force:", "sngSlideContinuousForce", "sngActuatorContinuousForce", "N", "Force", nullptr,
     "Format=#0.0##;", nullptr, false},
    {34, "Thrust limit:", "sngThrustLimit", nullptr, "N", "Force", nullptr, "Format=#0.0##;", nullptr, true},
    {2, "Maximum speed (120 V):", "sngSlideMaxSpeed_120V", "sngActuatorMaxSpeed_120V", "mm/s", "Linear Speed", nullptr,
     "Format=#0.0##;", nullptr, false},
    {29, "Maximum speed (240 V):", "sngSlideMaxSpeed_240V", "sngActuatorMaxSpeed_240V", "mm/s", "Linear Speed", nullptr,
     "Format=#0.0##;", nullptr, false},
    {30, "Maximum speed (400 V):", "sngSlideMaxSpeed_400V", "sngActuatorMaxSpeed_400V", "mm/s", "Linear Speed", nullptr,
     "Format=#0.0##;", nullptr, false},
    {31, "Maximum speed (480 V):", "sngSlideMaxSpeed_480V", "sngActuatorMaxSpeed_480V", "mm/s", "Linear Speed", nullptr,
     "Format=#0.0##;", nullptr, false},
    {26, "Mechanical Speed Limit:", "sngSlideMaxSpeed", "sngActuatorMaxSpeed", "mm/s", "Linear Speed", nullptr,
     "Format=#0.0##;", nullptr, true},
    // (the screw type list stands here)
    {18, "Screw efficiency:", "sngEffScrew", nullptr, nullptr, nullptr, nullptr, "Format=#0.00;", nullptr, true},
    {3, "Maximum duty cycle:", "sngSlideDuty", "sngActDuty", nullptr, nullptr, "%", "Format=#0;", nullptr, false},
    {4, nullptr, "sngLead", nullptr, "mm/rev", "Lead", nullptr, "Format=#0.0##;", nullptr, false},
    {5, "Reduction ratio:", "sngRatio", nullptr, nullptr, nullptr, nullptr, "Format=#0.0##;", nullptr, false},
    {6, "Screw thread root diameter:", "sngRootDia", nullptr, "mm", "Linear Displacement", nullptr, "Format=#0.0##;",
     nullptr, true},
    {7, "Thread length adder:", "sngThreadLengthAdd", nullptr, "mm", "Linear Displacement", nullptr, "Format=#0.0##;",
     nullptr, true},
    {8, "Minimum stroke length:", "sngSlideMinLength", "sngActMinLength", "mm", "Linear Displacement", nullptr,
     "Format=#0.0##;", nullptr, false},
    {9, "Maximum stroke length:", "sngSlideMaxLength", "sngActMaxLength", "mm", "Linear Displacement", nullptr,
     "Format=#0.0##;", nullptr, false},
    {10, "Incremental stroke length:", "sngSlideIncrLength", "sngActIncrLength", "mm", "Linear Displacement", nullptr,
     "Format=#0.0##;", nullptr, false},
    {14, "Limit switch adder:", "sngLimitSwAdder", nullptr, "mm", "Linear Displacement", nullptr, "Format=#0.0##;",
     nullptr, false},
    {11, "Critical N factor:", "sngCriticalNFactor", nullptr, nullptr, nullptr, nullptr, "Format=#0.0##;", nullptr,
     true},
    {12, "Fix S factor:", "sngFixSFactor", nullptr, nullptr, nullptr, nullptr, "Format=#0.0##;", nullptr, true},
    {13, "Pivot end factor:", "sngPivotEndFactor", nullptr, nullptr, nullptr, nullptr, "Format=#0.0##;", nullptr, true},
};
// Counts array rows, not indexes. The eighth entry is index 26, the mechanical speed limit, in
// grid row 7, so the list takes grid row 8 and screw efficiency follows in row 9.
constexpr int kScrewListAfter = 8; // the screw type list follows the eighth row

const ValueRow kRight[] = {
    {21, "Base inertia (excluding motor):", "sngBaseModelJ", nullptr, "kg-m^2", "Inertia", nullptr, "Digits=3;",
     nullptr, false},
    {22, "Stroke inertia adder:", "sngStrokeJAdder", nullptr, nullptr, nullptr, "kg-m\u00B2/mm", "Digits=3;", nullptr,
     false},
    {23, "Load inertia adder:", "sngLoadJAdder", nullptr, nullptr, nullptr, "kg-m\u00B2/kg", "Digits=3;", nullptr,
     false},
    {24, "Friction Torque:", "sngTqFrict", nullptr, "N-m", "Torque", nullptr, "Format=#0.0##;", nullptr, true},
    {25, "Reducer Efficiency:", "sngEffReducer", nullptr, nullptr, nullptr, nullptr, "Digits=3;Format=#0.00;", "1.0",
     true},
    {27, "Thrust Derating:", "sngThrustDerate", nullptr, nullptr, nullptr, nullptr, "Format=#0.00;", "1.0", true},
    {28, "Load at 25 km/ 1 million inch rated travel life:", "sng25kmLoad", nullptr, "N", "Force", nullptr, "Digits=3;",
     nullptr, false},
    {33, "Torque Coefficient:", "sngTqCoeff", nullptr, nullptr, nullptr, nullptr, "Digits=3;Format=#0.00;", "0.0",
     true},
    {32, "Torque Exponent:", "sngTqExp", nullptr, nullptr, nullptr, nullptr, "Format=#0.0000;", "-1.0", true},
    {35, "Max. Torque:", "sngMaxTorque", nullptr, "N-m", "Torque", nullptr, "Digits=3;", nullptr, true},
    // (the motor mount list stands here)
    {15, "Stroke DB Adder:", "sngStrokeDBAdder", nullptr, "mm", "Linear Displacement", nullptr, "Format=#0.0##;",
     nullptr, true},
    {16, "Stroke Limit:", "sngStrokeLimit", nullptr, "mm", "Linear Displacement", nullptr, "Format=#0.0##;", nullptr,
     true},
    {17, "Base length:", "sngBaseLength", nullptr, "mm", "Linear Displacement", nullptr, "Digits=3;", nullptr, false},
};
// The tenth entry is index 35, the maximum torque. With the two sealing rows above, it stands in
// grid row 11 and the list in row 12.
constexpr int kMountListAfter = 10;

} // namespace

// Needs no window, so the registration and the constructor take the name from the same place and
// cannot differ.
QString frmActuatorSpecs::WindowName(Variant variant) { return QString::fromLatin1(MemberOf(variant).window); }

frmActuatorSpecs::frmActuatorSpecs(Variant variant, QWidget *parent) : QDialog(parent), variant_(variant)
{
    // The object name is also what the error reports give as the window.
    setObjectName(WindowName(variant));
    setWindowTitle(MemberOf(variant).caption);
    BuildControls();
    Wire();
}

// The CommandRow is a plain holder allocated in BuildControls with no QObject parent, so it has to
// be deleted here.
frmActuatorSpecs::~frmActuatorSpecs() { delete commands_; }

bool frmActuatorSpecs::AddFlag() const { return protocol_->Adding(); }

qint32 frmActuatorSpecs::RecordID() const { return protocol_->RecordId(); }

void frmActuatorSpecs::SetRecordID(qint32 id) { protocol_->SetRecordId(id); }

void frmActuatorSpecs::SetAddFlag(bool adding)
{
    errors::Guard(QStringLiteral("AddFlag"), [&] {
        protocol_->SetAdding(adding);
        // Before loading only the flag is kept, as Load marks the mode itself once the boxes have
        // their colours.
        if (loaded_)
            MarkMode();
    });
}

void frmActuatorSpecs::BuildControls()
{
    const Member member = MemberOf(variant_);
    // The name carries a Field tag like the figures, so it is read and written with them and needs
    // no code of its own in writeOwnFields.
    txtModelNumber_ = record_controls::MakeBox(this, "txtModelNumber", -1, QStringLiteral("Field=strModelNumber;"));
    QFont bold = txtModelNumber_->font();
    bold.setBold(true);
    txtModelNumber_->setFont(bold);
    auto *instructions = record_controls::MakeLabel(this, "lblInstructions", -1, 3037);
    instructions->setWordWrap(true);
    lblAddFlag_ = record_controls::MakeLabel(this, "lblAddFlag", -1, 0, QStringLiteral("Adding a record."));
    lblAddFlag_->setVisible(false);

    // Makes one table row. For a cylinder, index 0 gets the box tag
    // "Field=sngActuatorPeakForce;Format=#0.0##;StoredUnits=N;UnitsControl=cmbUnits;UnitsControlIndex=0;",
    // and its units label points back to txtValue 0.
    auto makeRow = [&](QGridLayout *grid, int gridRow, const ValueRow &r) {
        // A cylinder row without an actuatorField uses the same name in both tables, as
        // sngThrustLimit does.
        const QString field = QString::fromLatin1(member.cylinder && r.actuatorField ? r.actuatorField : r.slideField);
        QString tag = QStringLiteral("Field=%1;").arg(field) + QString::fromLatin1(r.display);
        if (r.stored)
            tag += QStringLiteral("StoredUnits=%1;UnitsControl=cmbUnits;UnitsControlIndex=%2;")
                       .arg(QString::fromLatin1(r.stored))
                       .arg(r.index);
        if (r.defaultValue)
            tag += QStringLiteral("Default=%1;").arg(QString::fromLatin1(r.defaultValue));
        // The same tag goes on caption, box and units label, so that Load hides all three and
        // leaves no stray text.
        const QString admin = r.adminOnly ? QStringLiteral("AdminOnly=Yes;") : QString();
        auto *caption = record_controls::MakeLabel(this, "lblCaption", r.index, 0,
                                                   r.caption ? QString::fromUtf8(r.caption) : member.leadCaption);
        auto *box = record_controls::MakeBox(this, "txtValue", r.index, tag + admin);
        caption->setBuddy(box);
        SetTag(caption, admin);
        grid->addWidget(caption, gridRow, 0);
        grid->addWidget(box, gridRow, 1);
        if (r.stored || r.fixedUnits) {
            // Decoded as UTF-8 because some fixed units hold a superscript two. A label with
            // convertible units starts empty and gets its unit in LoadBegin.
            auto *units = record_controls::MakeLabel(this, "cmbUnits", r.index, 0,
                                                     r.fixedUnits ? QString::fromUtf8(r.fixedUnits) : QString());
            // The ValueControl entry is what makes WatchUnitsLabels treat the label as clickable.
            // The percent sign of the duty cycle gets none and stays fixed.
            if (r.stored)
                SetTag(units, QStringLiteral("UnitType=%1;ValueControl=txtValue;ValueControlIndex=%2;")
                                      .arg(QString::fromLatin1(r.unitType))
                                      .arg(r.index) +
                                  admin);
            else
                SetTag(units, admin);
            grid->addWidget(units, gridRow, 2);
        }
    };
    // Makes a list and its read-only copy and hands both back through the last two parameters,
    // since Wire, Load and ShowLists need them as members.
    auto makeList = [&](QGridLayout *grid, int gridRow, const char *captionName, const QString &caption,
                        const char *listName, const char *labelName, const QString &field, const QStringList &entries,
                        const QString &defaultValue, QComboBox **list, QLabel **copy) {
        auto *label = record_controls::MakeLabel(this, captionName, -1, 0, caption);
        *list = new QComboBox(this);
        (*list)->setObjectName(QString::fromLatin1(listName));
        (*list)->addItems(entries);
        (*list)->setCurrentIndex(-1);
        // The field stands under List rather than Field, and the ListField functions of
        // record_controls read and write it. AdminOnly hides the list outside developer mode,
        // while its caption stays for the copy.
        SetTag(*list, QStringLiteral("List=%1;ListDefault=%2;AdminOnly=Yes;").arg(field, defaultValue));
        *copy = record_controls::MakeLabel(this, labelName, -1, 0);
        label->setBuddy(*list);
        grid->addWidget(label, gridRow, 0);
        grid->addWidget(*list, gridRow, 1);
        grid->addWidget(*copy, gridRow, 1); // the read-only copy stands on the same spot
    };

    auto *left = new QGridLayout;
    int row = 0;
    for (int i = 0; i < int(std::size(kLeft)); ++i) {
        makeRow(left, row++, kLeft[i]);
        // The index counts from 0, so i + 1 is the number of rows placed so far.
        if (i + 1 == kScrewListAfter)
            makeList(left, row++, "lblDC", member.screwCaption, "cmbScrewType", "lblScrewType",
                     QStringLiteral("strScrewType"), member.screws, member.screwDefault, &cmbScrewType_,
                     &lblScrewType_);
    }
    auto *right = new QGridLayout;
    row = 0;
    auto textRow = [&](const char *name, const char *caption, const QString &field) {
        auto *label = record_controls::MakeLabel(this, "lblCaption", -1, 0, QString::fromLatin1(caption));
        auto *box = record_controls::MakeBox(this, name, -1, QStringLiteral("Field=%1;").arg(field));
        label->setBuddy(box);
        right->addWidget(label, row, 0);
        // Spans the units column too, since a text row has no units label.
        right->addWidget(box, row++, 1, 1, 2);
    };
    // The sealing fields have unrelated names in the two tables, so they are chosen here instead
    // of in a ValueRow.
    textRow("txtSealingStd", "Sealing standard:",
            member.cylinder ? QStringLiteral("strActSealingStandard") : QStringLiteral("strSlideSealingStd"));
    textRow("txtOptionalSealing", "Optional sealing:",
            member.cylinder ? QStringLiteral("strActSealingOption") : QStringLiteral("strSlideSealingOption"));
    for (int i = 0; i < int(std::size(kRight)); ++i) {
        makeRow(right, row++, kRight[i]);
        if (i + 1 == kMountListAfter)
            makeList(right, row++, "Label3", QStringLiteral("Motor Mount:"), "cmbMotorMount", "lblMotorMount",
                     QStringLiteral("strMotorMount"), member.mounts, member.mounts.first(), &cmbMotorMount_,
                     &lblMotorMount_);
    }
    left->setColumnStretch(1, 1);
    right->setColumnStretch(1, 1);

    commands_ = new record_controls::CommandRow(
        record_controls::MakeCommandRow(this, "cmdPrintAmpReport", member.printCaption, 2207, QStringLiteral("New")));
    if (member.cylinder) {
        auto *sideLoad = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdSideLoad"),
                                                            {.text = QStringLiteral("Side Load Capacity")});
        // Inserting at the position of the print button pushes that button one place on, so side
        // load stands directly before it.
        commands_->layout->insertWidget(commands_->layout->indexOf(commands_->print), sideLoad);
        connect(sideLoad, &QPushButton::clicked, this, [] {
            const QString document = QDir(Program().AppFolder).filePath(QStringLiteral("SideLoading.pdf"));
            // Checked first, so that a missing document is reported with its full path in native
            // form and nothing is opened.
            if (!QFileInfo(document).isFile()) {
                ui::MsgBox(texts::LoadLanguageString(3474).arg(QDir::toNativeSeparators(document)), ui::Buttons::OK,
                           texts::LoadLanguageString(2566), ui::Icon::Exclamation);
                return;
            }
            common_files::ShellDocumentOpen(QStringLiteral("SideLoading.pdf"), Program().AppFolder, texts::ShowNotice);
        });
    }
    auto *top = new QHBoxLayout;
    top->addWidget(txtModelNumber_, 1);
    top->addWidget(lblAddFlag_);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(16);
    columns->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(instructions);
    layout->addLayout(columns);
    layout->addLayout(commands_->layout);
    // The window follows its size hint, so it shrinks when Load hides the developer rows, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmActuatorSpecs::Wire()
{
    const Member member = MemberOf(variant_);
    SpecProtocol::Member protocolMember;
    // The recordset is looked up again at each use and no reference is kept; the variant is
    // captured by value.
    protocolMember.recordset = [variant = variant_]() -> dao::Recordset & { return RecordsOf(variant); };
    protocolMember.table = member.table;
    protocolMember.idField = member.keyField;
    protocolMember.emptyNameFixed = QStringLiteral("A model number is required.");
    protocolMember.emptyNameTitle = 2565; // "Insufficient data"
    protocolMember.idFailureLine = member.idFailure;
    protocol_ = new SpecProtocol(this, protocolMember, txtModelNumber_);
    protocol_->SetAdding(true); // an opener that names no record gets a new one
    protocol_->SetExitButton(commands_->exit);
    using P = SpecProtocol;
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        // The protocol's constructor already watches the name box, and a second WatchBox would
        // replace its handlers.
        if (box == txtModelNumber_)
            continue;
        const bool value = box->objectName() == QLatin1String("txtValue");
        // The reduction ratio takes any key; a text that is no number is refused when saving.
        const bool anyKey = !value || box->property("index").toInt() == 5;
        // A usual figure gets 2 + 4 + 8 = 14, the reduction ratio 2 + 8 = 10 without the key
        // filter, and a sealing text just 2, as it is neither a number nor reformatted.
        protocol_->WatchBox(box, P::Focus | (anyKey ? 0u : P::NumberFilter) | (value ? P::Reformat : 0u));
    }
    for (QComboBox *list : {cmbScrewType_, cmbMotorMount_}) {
        QLabel *copy = list == cmbScrewType_ ? lblScrewType_ : lblMotorMount_;
        // Keeps the copy in step with a choice in the list. Index -1 is skipped, so clearing the
        // selection does not wipe a stored text that the list lacks.
        connect(list, &QComboBox::currentIndexChanged, this, [list, copy](int index) {
            if (index >= 0)
                copy->setText(list->currentText());
        });
    }
    protocol_->WatchUnitsLabels();
    // The converted flag is ignored, because the lists hold texts without a unit.
    protocol_->showOwnControls = [this](bool) { ShowLists(); };
    protocol_->afterShow = [this] { MarkMode(); };
    protocol_->afterAddDefaults = [this] {
        // Add has just set the defaults, but clearing the record empties the boxes again, so they
        // must be set once more afterwards. In the opposite order a new record would start without
        // them.
        binding::RecordClear(this);
        binding::FormDefaultsSet(this);
        record_controls::ListDefaultSet(cmbScrewType_);
        record_controls::ListDefaultSet(cmbMotorMount_);
        MarkMode();
    };
    protocol_->writeOwnFields = [this](dao::Recordset &rs) {
        record_controls::ListFieldWrite(rs, cmbScrewType_);
        record_controls::ListFieldWrite(rs, cmbMotorMount_);
        // Written on every save, for edited rows as well as new ones, so an earlier value does not
        // survive.
        rs.Set(QStringLiteral("logCustomMode"), false);
    };
    protocol_->afterSave = [this] { MarkMode(); };

    protocol_->ConnectCommands(commands_->top, commands_->previous, commands_->next, commands_->bottom, commands_->add,
                               commands_->save);
    connect(commands_->dimensions, &QPushButton::clicked, this, [this] { DimensionsClick(); });
    connect(commands_->print, &QPushButton::clicked, this, [this] {
        // The window is deleted as soon as OpenWindow returns, so it has to finish its work within
        // that call. A null result would be harmless to delete.
        errors::Guard(QStringLiteral("cmdPrintAmpReport_Click in ") + objectName(),
                      [&] { delete ui::OpenWindow(QString::fromLatin1(MemberOf(variant_).print), this); });
    });
}

void frmActuatorSpecs::Load()
{
    errors::Guard(QStringLiteral("Form_Load in ") + objectName(), [&] {
        const bool developer = Flags().DeveloperMode;
        // Comes before the visibility steps below, as it fills the units and captions and gives
        // the boxes their look.
        protocol_->LoadBegin();
        // Covers whole rows, because makeRow tags caption, box and units label alike.
        for (QWidget *control : findChildren<QWidget *>())
            if (tags::TagValue(control, QStringLiteral("AdminOnly")) == QLatin1String("Yes"))
                control->setVisible(developer);
        // The copies have no AdminOnly tag and share a grid cell with their lists, so they are
        // switched the opposite way and only one of the two is visible.
        lblScrewType_->setVisible(!developer);
        lblMotorMount_->setVisible(!developer);
        // Must precede ShowOpened, which converts the values into whatever units the labels show
        // by then.
        protocol_->ShowStoredUnits();
        protocol_->ShowOpened();
        // Takes back one wait cursor an opener may have set; Qt does nothing when there is none.
        QApplication::restoreOverrideCursor();
        for (QPushButton *b : commands_->DeveloperOnly())
            b->setVisible(developer);
        protocol_->LoadEnd();
        // From here on SetAddFlag marks the mode at once.
        loaded_ = true;
        MarkMode();
        // Noted again after MarkMode, so that nothing it changed can count as an edit when the
        // window is left.
        protocol_->NoteLoaded();
    });
}

void frmActuatorSpecs::MarkMode()
{
    const bool adding = AddFlag();
    lblAddFlag_->setVisible(adding);
    // A record being added is not stored yet, so there is nothing to show dimensions for until
    // afterSave calls this again.
    commands_->dimensions->setVisible(!adding);
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        // A box without a Field tag holds no figure of the record and keeps its colour.
        if (tags::TagValue(box, QStringLiteral("Field")).isEmpty())
            continue;
        QPalette palette = box->palette();
        // Without adding, the colours must equal those LoadBegin sets, since this call also takes
        // the yellow away after a save or move.
        if (adding)
            palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x80)); // light yellow
        else
            palette.setColor(QPalette::Base,
                             Flags().DeveloperMode ? QColor(Qt::white) : this->palette().color(QPalette::Window));
        box->setPalette(palette);
    }
}

// The two lists and their read-only copies; a stored text the list does not hold shows in the copy.
void frmActuatorSpecs::ShowLists()
{
    dao::Recordset &rs = protocol_->Recordset();
    // Selecting an entry in ListFieldShow may fire the handler from Wire, which writes the list's
    // text into the copy. The returned text is set after that and so has the last word.
    lblScrewType_->setText(record_controls::ListFieldShow(rs, cmbScrewType_));
    lblMotorMount_->setText(record_controls::ListFieldShow(rs, cmbMotorMount_));
}

void frmActuatorSpecs::DimensionsClick()
{
    // The protocol is handed over so that the dimension window can be opened for the record shown
    // here, and the window name follows the variant.
    errors::Guard(QStringLiteral("cmdDimensions_Click in ") + objectName(),
                  [&] { DimensionsShow(QString::fromLatin1(MemberOf(variant_).dimensions), *protocol_); });
}

} // namespace catalog_admin
