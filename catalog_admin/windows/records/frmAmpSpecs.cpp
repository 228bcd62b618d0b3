/*
 * Builds and runs the drive specification window in a servo and a step design, chosen once by
 * variant_. The constructor lays out controls from row tables whose tags name the fields they
 * bind, and then Wire hands the boxes, the buttons and a set of callbacks to a SpecProtocol. Load
 * fills the lists, lets the protocol show the record and then hides what is for developers. The
 * protocol also holds the add flag and the record id, while this class itself handles what the
 * tags do not cover: the two lists, the frame picture and description, and the swap between two
 * current ratings.
 */
#include "catalog_admin/windows/records/frmAmpSpecs.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/Pictures.h"
#include "database/Databases.h"
#include "catalog_admin/records/DriveFigures.h"
#include "catalog_admin/records/FrameOutlines.h"
#include "catalog_admin/windows/records/RecordControls.h"
#include "catalog_admin/windows/records/SpecProtocol.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog_admin {

using record_controls::Row;

namespace {

// Both the protocol and ShowLists get their recordset here, so the boxes and the lists work on the
// same table. The choice is made at each call and no reference is kept in the window.
dao::Recordset &Drives(frmAmpSpecs::Variant variant)
{
    return variant == frmAmpSpecs::Variant::Step ? *Databases().tblStepAmps : *Databases().tblAmps;
}

// Used by Load for the two temperature labels of the servo window; the step window takes those
// labels from language texts 1319 and 1317 instead.
QString DegreesText() { return Flags().DegreesAvailable ? QStringLiteral("\u00B0C") : QStringLiteral("deg C"); }

// The rows of the servo drive, in the window's binding order.
const Row kServoValues[] = {
    {"Label1", 12, 1308, {}, "txtAmpSpec", 12, "Field=sngACIn;Format=#0.0##;", "Label2", 12, 1309},
    {"Label1", 13, 1307, {}, "txtAmpSpec", 13, "Field=strLineFreq;", "Label2", 13, 1305},
    {"Label1", 14, 1306, {}, "txtAmpSpec", 14, "Field=sngDcIn;Format=#0.0##;", "Label2", 14, 1304},
    {"Label1", 6, 1303, {}, "txtAmpSpec", 6, "Field=sngVBusMax;Format=#0.0##;", "Label2", 6, 1302},
};
// The numbers are control indexes, not positions, and a caption and its box can differ: Label1 15
// stands beside txtAmpSpec 16. Wire decides key handling by the box's index, so renumbering a box
// can change which keys it takes. BuildServo places these rows in list order, directly below the
// shared current row.
const Row kServoCurrents[] = {
    {"Label1", 1, 1330, {}, "txtAmpSpec", 1, "Field=sngDp;Format=#0.0##;", "Label2", 1, 1325},
    {"Label1", 2, 1329, {}, "txtAmpSpec", 2, "Field=sngDpT;Format=#0.0##;", "Label2", 2, 0, "sec"},
    {"Label1", 20, 1320, {}, "txtOpTemp", -1, "Field=strOpTemp;", "lblOperatingTemp", -1, 0, "\u00B0C"},
    {"Label1", 18, 1318, {}, "txtStorageTemp", -1, "Field=strStorageTemp;", "lblStorageTemp", -1, 0, "\u00B0C"},
    {"Label1", 16, 1316, {}, "txtHumidity", -1, "Field=strHumidity;", "Label2", 16, 1312},
    {"Label1", 15, 1315, {}, "txtAmpSpec", 16, "Field=sngFormFactor;Format=#0.0###;", "Label2", 15, 1311},
    {"Label1", 17, 1313, {}, "txtAmpSpec", 17, "Field=sngIntDiss;Format=#0.0##;", "Label2", 17, 0, "watts"},
    DriveWeightRow,
    {"Label1", 19, 1314, {}, "txtIndStd", -1, "Field=strIndStd;"},
    {"Label1", 3, 1328, {}, "txtAmpSpec", 3, "Field=sngRegW;Format=#0.0##;", "Label2", 3, 0, "watts"},
    {"Label1", 4, 1327, {}, "txtAmpSpec", 4, "Field=sngRegR;Format=#0.0##;", "Label2", 4, 1322},
};

// The step drive's rows in binding order, and where each goes on the screen (grid row).
struct StepRow {
    Row row;
    // Grid rows 0 to 9 are each used once, and BuildStep puts chkPI_ in row 10. A further row has
    // to take a free number, or the check box has to move down.
    int screenRow;
};
// Some field names differ from the servo table: strIntDiss here and sngIntDiss there, sngLineFreq
// here and strLineFreq there. Rows therefore cannot be copied between the two designs without
// checking the field.
const StepRow kStepValues[] = {
    {{"Label1", 19, 1314, {}, "txtIndStd", -1, "Field=strIndStd;"}, 9},
    {{"Label1", 17, 1313, {}, "txtAmpSpec", 17, "Field=strIntDiss;Format=#0.0##;", "Label2", 17, 0, "watts"}, 7},
    {DriveWeightRow, 8},
    {{"Label1", 18, 1318, {}, "txtStorageTemp", -1, "Field=strStorageTemp;", "lblStorageTemp", -1, 1317}, 5},
    {{"Label1", 20, 1320, {}, "txtOpTemp", -1, "Field=strOpTemp;", "lblOperatingTemp", -1, 1319}, 4},
    {{"Label1", 16, 1316, {}, "txtHumidity", -1, "Field=strHumidity;", "Label2", 16, 1312}, 6},
    {{"Label1", 0, 0, "Current output range:", "txtAmpSpec", 0, "Field=strDCRange;", "Label2", 0, 0, "amps"}, 3},
    {{"Label1", 12, 1308, {}, "txtAmpSpec", 12, "Field=sngACIn;Format=#0.0##;", "Label2", 12, 1309}, 0},
    {{"Label1", 14, 0, "DC input voltage range:", "txtAmpSpec", 14, "Field=sngDcIn;Format=#0.0##;", "Label2", 14, 1304},
     2},
    {{"Label1", 13, 1307, {}, "txtAmpSpec", 13, "Field=sngLineFreq;Format=#0.0;", "Label2", 13, 1305}, 1},
};

} // namespace

QString frmAmpSpecs::WindowName(Variant variant)
{
    return variant == Variant::Step ? QStringLiteral("frmStepAmpSpecs") : QStringLiteral("frmAmpSpecs");
}

// The build step has to come before Wire, which searches the window for its line edits and uses
// commands_ and txtAmpName_. BuildStep makes no cmbAmpType_, chkSinglePhase_ or chkThreePhase_,
// which is why later code tests for null.
frmAmpSpecs::frmAmpSpecs(Variant variant, QWidget *parent) : QDialog(parent), variant_(variant)
{
    setObjectName(WindowName(variant));
    SetTag(this, QStringLiteral("RC=1289;"));
    setWindowTitle(texts::LoadLanguageString(1289));
    if (variant == Variant::Servo)
        BuildServo();
    else
        BuildStep();
    Wire();
}

// CommandRow is a plain struct outside Qt's parent and child ownership, so the window deletes it
// by hand.
frmAmpSpecs::~frmAmpSpecs() { delete commands_; }

// Runs last in both builders, because it places the name box, the frame list, the description and
// the picture that they have already made. The two grids arrive without a parent and become part
// of the window's layout here.
void frmAmpSpecs::BuildCommon(QGridLayout *values, QGridLayout *sizes)
{
    lblInstructions_ = record_controls::MakeLabel(this, "lblInstructions", -1, 3037);
    lblInstructions_->setWordWrap(true);
    commands_ = new record_controls::CommandRow(record_controls::MakeCommandRow(
        this, "cmdPrintAmpReport",
        variant_ == Variant::Step ? QStringLiteral("Print Drive Specs") : QStringLiteral("Print Amplifier Specs"), 0));

    auto *top = new QHBoxLayout;
    top->addWidget(txtAmpName_, 1);
    if (cmbAmpType_)
        top->addWidget(cmbAmpType_);
    top->addWidget(cmbAmpFrameType_);
    auto *right = new QVBoxLayout;
    right->addWidget(lblAmpFrameType_);
    right->addWidget(imgAmpSize_, 1);
    right->addLayout(sizes);
    auto *middle = new QHBoxLayout;
    middle->addLayout(values);
    middle->addSpacing(12);
    middle->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(lblInstructions_);
    layout->addLayout(commands_->layout);
    // Ties the window to the size its layout asks for. Users cannot resize it, and it adjusts by
    // itself when Load hides the developer controls or DriveTypeRule swaps rows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// One counter gives the grid rows: the check boxes take 0 to 2, kServoValues 3 to 6, the shared
// current row 7, and kServoCurrents starts at 8.
void frmAmpSpecs::BuildServo()
{
    txtAmpName_ = record_controls::MakeBox(this, "txtAmpName", -1, QStringLiteral("Field=strAmpName;"));
    cmbAmpType_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbAmpType"));
    SetTag(cmbAmpType_, QStringLiteral("List=strAmpType;ListDefault=Servo;"));
    cmbAmpFrameType_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbAmpFrameType"));
    SetTag(cmbAmpFrameType_, QStringLiteral("List=strDriveType;"));
    auto *values = new QGridLayout;
    int row = 0;
    // Makes a check box across all three columns of the next row. The text number serves both the
    // caption and the tag: chkPI with 1293 and logPI gets the tag "RC=1293;Field=logPI;".
    auto check = [&](const char *name, std::int32_t text, const char *field) {
        auto *box = windows::NamedControl<QCheckBox>(
            this, QString::fromLatin1(name),
            {.tag = QStringLiteral("RC=%1;Field=%2;").arg(text).arg(QString::fromLatin1(field)),
             .text = texts::LoadLanguageString(text)});
        values->addWidget(box, row++, 0, 1, 3);
        return box;
    };
    chkPI_ = check("chkPI", 1293, "logPI");
    chkSinglePhase_ = check("chkSinglePhase", 1291, "logSinglePhase");
    chkThreePhase_ = check("chkThreePhase", 1290, "logThreePhase");
    for (const Row &r : kServoValues)
        record_controls::MakeRow(this, values, row++, 0, r);
    // The 30-minute and the continuous current share one place; the drive type shows one of them.
    const auto i30 = record_controls::MakeRow(this, values, row, 0, DriveI30MinRow);
    lblI30Min_ = i30.caption;
    txtI30Min_ = i30.value;
    // The row counter moves on only here, after both pairs are placed, so they land in the same
    // grid row.
    const auto dc = record_controls::MakeRow(this, values, row++, 0, DriveDcRow);
    lblDC_ = dc.caption;
    txtDc_ = dc.value;
    // The window starts with the continuous current showing, and DriveTypeRule changes that once a
    // drive type gives an answer.
    lblI30Min_->setVisible(false);
    txtI30Min_->setVisible(false);
    for (const Row &r : kServoCurrents)
        record_controls::MakeRow(this, values, row++, 0, r);
    auto *sizes = new QGridLayout;
    lblAmpFrameType_ = record_controls::MakeLabel(this, "lblAmpFrameType", -1, 0);
    lblAmpFrameType_->setWordWrap(true);
    imgAmpSize_ = record_controls::MakeLabel(this, "imgAmpSize", -1, 0);
    imgAmpSize_->setAlignment(Qt::AlignCenter);
    imgAmpSize_->setPixmap(NamedPicture(QStringLiteral("amp_default")));
    int sizeRow = 0;
    for (const Row &r : DriveSizeRows)
        record_controls::MakeRow(this, sizes, sizeRow++, 0, r);
    BuildCommon(values, sizes);
}

// Rows are created in the table's order but placed by their screenRow, so binding order and screen
// order can be changed separately.
void frmAmpSpecs::BuildStep()
{
    chkPI_ = windows::NamedControl<QCheckBox>(this, QStringLiteral("chkPI"), {.text = texts::LoadLanguageString(1293)});
    SetTag(chkPI_, QStringLiteral("RC=1293;Field=logPI;"));
    auto *values = new QGridLayout;
    for (const StepRow &r : kStepValues)
        record_controls::MakeRow(this, values, r.screenRow, 0, r.row);
    values->addWidget(chkPI_, 10, 0, 1, 3);
    cmbAmpFrameType_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbAmpFrameType"));
    SetTag(cmbAmpFrameType_, QStringLiteral("List=strDriveType;"));
    auto *sizes = new QGridLayout;
    // Takes just entries 0 to 2 of DriveSizeRows, while the servo window takes the whole table. A
    // further size row would need a new start value here.
    for (int i = 2; i >= 0; --i) // bound depth first; shown height first
        record_controls::MakeRow(this, sizes, i, 0, DriveSizeRows[i]);
    txtAmpName_ = record_controls::MakeBox(this, "txtAmpName", -1, QStringLiteral("Field=strAmpName;"));
    lblAmpFrameType_ = record_controls::MakeLabel(this, "lblAmpFrameType", -1, 0);
    lblAmpFrameType_->setWordWrap(true);
    imgAmpSize_ = record_controls::MakeLabel(this, "imgAmpSize", -1, 0);
    imgAmpSize_->setAlignment(Qt::AlignCenter);
    imgAmpSize_->setMinimumSize(120, 90);
    imgAmpSize_->setPixmap(NamedPicture(QStringLiteral("amp_default")));
    BuildCommon(values, sizes);
}

// Describes the drive table to the protocol, chooses the handlers of each box, and then installs
// the callbacks and button connections. It runs once, from the constructor, when all the controls
// exist.
void frmAmpSpecs::Wire()
{
    using P = SpecProtocol;
    const bool step = variant_ == Variant::Step;
    SpecProtocol::Member member;
    // The written return type matters: without it the lambda would return a Recordset by value
    // instead of the shared one.
    member.recordset = [step]() -> dao::Recordset & { return Drives(step ? Variant::Step : Variant::Servo); };
    member.table = step ? QStringLiteral("StepAmps") : QStringLiteral("Amps");
    member.idField = QStringLiteral("lngAmpID");
    member.emptyNameText = 2563;  // "You must fill in an amplifier name."
    member.emptyNameTitle = 2565; // "Insufficient data"
    member.idFailureLine = QStringLiteral("The save failed to generate a new AmpID.");
    protocol_ = new SpecProtocol(this, member, txtAmpName_);
    protocol_->SetExitButton(commands_->exit);
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        // The name box was already given to the protocol in its constructor.
        if (box == txtAmpName_)
            continue;
        const QString name = box->objectName();
        // A box without an index property gets -1, because toInt on a missing property would give
        // 0, which is a real index: the step window has a txtAmpSpec 0.
        const int index = box->property("index").isValid() ? box->property("index").toInt() : -1;
        unsigned handlers = 0;
        if (name == QLatin1String("txtIndStd")) {
            handlers |= P::ExitOnlyFocus;
        } else {
            handlers |= P::Focus;
            // These boxes take free text, so they get no number filter. On the servo window
            // txtAmpSpec 12 ends with Focus and Reformat, and txtAmpSpec 14 with Focus,
            // NumberFilter and Reformat; on the step window both have Focus alone.
            const bool anyKey = name == QLatin1String("txtOpTemp") || name == QLatin1String("txtStorageTemp") ||
                                name == QLatin1String("txtHumidity") ||
                                (name == QLatin1String("txtAmpSpec") && (step || index == 12 || index == 13));
            if (!anyKey)
                handlers |= P::NumberFilter;
            if (!step)
                handlers |= P::Reformat;
        }
        protocol_->WatchBox(box, handlers);
    }
    // On the step window three of these four are null and are skipped.
    for (QWidget *control : std::initializer_list<QWidget *>{chkPI_, chkSinglePhase_, chkThreePhase_, cmbAmpType_}) {
        if (!control)
            continue;
        protocol_->WatchBox(control, P::ExitOnlyFocus);
    }
    protocol_->WatchUnitsLabels();
    protocol_->showOwnControls = [this](bool converted) { ShowLists(converted); };
    // DriveTypeRule is called outright because a combo box sends no change signal when the default
    // is already its current entry.
    protocol_->afterAddDefaults = [this] {
        if (cmbAmpType_)
            record_controls::ListDefaultSet(cmbAmpType_);
        DriveTypeRule();
    };
    // The lists are tagged with List= rather than Field=, and the window writes them itself. Servo
    // records also get logCustomMode set to false each time this runs; the step table is not given
    // that field.
    protocol_->writeOwnFields = [this](dao::Recordset &rs) {
        if (cmbAmpType_)
            record_controls::ListFieldWrite(rs, cmbAmpType_);
        record_controls::ListFieldWrite(rs, cmbAmpFrameType_);
        if (variant_ == Variant::Servo)
            rs.Set(QStringLiteral("logCustomMode"), false);
    };

    if (cmbAmpType_)
        connect(cmbAmpType_, &QComboBox::currentIndexChanged, this, [this] { DriveTypeRule(); });
    // Clearing the selection sends index -1, which is ignored, so ampType_, the picture and the
    // description stay as they were.
    connect(cmbAmpFrameType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            SetAmpType(cmbAmpFrameType_->itemText(index).trimmed());
    });
    protocol_->ConnectCommands(commands_->top, commands_->previous, commands_->next, commands_->bottom, commands_->add,
                               commands_->save);
    connect(commands_->print, &QPushButton::clicked, this, [this] {
        // The drive sheet's printer makes no window; it reads this one.
        errors::Guard(QStringLiteral("cmdPrintAmpReport_Click in ") + objectName(), [&] {
            // Deleting a null pointer does nothing, so no check is needed when no window comes
            // back.
            delete ui::OpenWindow(variant_ == Variant::Step ? QStringLiteral("StepAmpSpecsPrint")
                                                            : QStringLiteral("AmpSpecsPrint"),
                                  this);
        });
    });
}

// Refills the frame letters of this variant and leaves none selected. Load calls it before
// ShowOpened, since an entry can be selected only once the list holds it.
bool frmAmpSpecs::AmpFrameTypesFill()
{
    const QString name = variant_ == Variant::Step ? QStringLiteral("AmpFrameTypesLoad")
                                                   : QStringLiteral("AmpFrameTypesFill");
    return errors::Guard(name, [&] {
        // Without the blocker, clearing and filling would send change signals and run SetAmpType
        // for a letter nobody chose.
        const QSignalBlocker block(cmbAmpFrameType_);
        cmbAmpFrameType_->clear();
        cmbAmpFrameType_->addItems(variant_ == Variant::Step ? catalog_admin::StepDriveFrameLetters()
                                                             : catalog_admin::ServoDriveFrameLetters());
        // Adding items to an empty combo box makes the first one current, so the selection has to
        // be cleared afterwards.
        cmbAmpFrameType_->setCurrentIndex(-1);
    });
}

// Reached both when a letter is picked in the list and when ShowLists shows a stored one, so the
// letter need not be among the list's entries.
void frmAmpSpecs::SetAmpType(const QString &letter)
{
    errors::Guard(QStringLiteral("AmpType Let in ") + objectName(), [&] {
        // ShowLists passes the letter untrimmed, so padding is cut here before the picture and
        // description are looked up.
        ampType_ = letter.trimmed();
        const auto picture = variant_ == Variant::Step ? catalog_admin::StepDriveFramePicture(ampType_)
                                                       : catalog_admin::ServoDriveFramePicture(ampType_);
        // A frame without an outline of its own shows the general one (its a, b, c are the sheet's sizes),
        // never the picture of the drive shown before.
        if (picture)
            texts::PictureLoad(*picture, imgAmpSize_);
        else
            imgAmpSize_->setPixmap(NamedPicture(QStringLiteral("amp_default")));
        lblAmpFrameType_->setText(catalog_admin::DriveFrameDescription(*Databases().tblAmpTypes, ampType_));
    });
}

// The condition asks whether there is an answer at all, and the star reads the answer. An answer
// of false still enters the block and shows the continuous current; with no answer, the pair stays
// as it is.
void frmAmpSpecs::DriveTypeRule()
{
    if (!cmbAmpType_)
        return;
    if (const auto thirtyMinutes = ThirtyMinuteCurrentShown(cmbAmpType_->currentText())) {
        lblI30Min_->setVisible(*thirtyMinutes);
        txtI30Min_->setVisible(*thirtyMinutes);
        lblDC_->setVisible(!*thirtyMinutes);
        txtDc_->setVisible(!*thirtyMinutes);
    }
}

// The two lists: an entry the list does not hold leaves it unselected; the frame letter stored is
// applied all the same, so its picture and description show.
void frmAmpSpecs::ShowLists(bool)
{
    dao::Recordset &rs = Drives(variant_);
    if (cmbAmpType_) {
        record_controls::ListFieldShow(rs, cmbAmpType_);
        // Called directly as well as through the change signal, since showing a record of the same
        // drive type changes no index and sends nothing.
        DriveTypeRule();
    }
    // The blocker keeps a selection made by ListFieldShow from running SetAmpType through the
    // signal, so the call below is the only one.
    const QSignalBlocker block(cmbAmpFrameType_);
    const QString letter = record_controls::ListFieldShow(rs, cmbAmpFrameType_);
    if (!letter.trimmed().isEmpty())
        SetAmpType(letter);
}

bool frmAmpSpecs::AddFlag() const { return protocol_->Adding(); }

// The protocol exists from the constructor on, so the flag and the record id can be set before
// Load.
void frmAmpSpecs::SetAddFlag(bool adding) { protocol_->SetAdding(adding); }

qint32 frmAmpSpecs::RecordID() const { return protocol_->RecordId(); }

void frmAmpSpecs::SetRecordID(qint32 id) { protocol_->SetRecordId(id); }

// Fills the lists before ShowOpened, then sets visibility last. The step variant fills its frame
// letters before LoadBegin, the servo variant after ShowStoredUnits.
void frmAmpSpecs::Load()
{
    errors::Guard(QStringLiteral("Form_Load in ") + objectName(), [&] {
        const bool developer = Flags().DeveloperMode;
        if (variant_ == Variant::Step)
            AmpFrameTypesFill();
        protocol_->LoadBegin();
        if (variant_ == Variant::Step) {
            windows::FormCenter(this);
        } else {
            // The servo row table writes a fixed degree sign into these labels; this replaces it
            // with the form that Flags() allows.
            for (const char *name : {"lblOperatingTemp", "lblStorageTemp"})
                if (auto *label = findChild<QLabel *>(QString::fromLatin1(name)))
                    label->setText(DegreesText());
            // Keeps DriveTypeRule from running on the first drive type while the list is being
            // filled; the block ends with this branch.
            const QSignalBlocker block(cmbAmpType_);
            cmbAmpType_->clear();
            cmbAmpType_->addItems(DriveTypes());
            cmbAmpType_->setCurrentIndex(-1);
        }
        protocol_->ShowStoredUnits();
        if (variant_ == Variant::Servo)
            AmpFrameTypesFill();
        protocol_->ShowOpened();
        QApplication::restoreOverrideCursor();
        for (QPushButton *b : commands_->DeveloperOnly())
            b->setVisible(developer);
        // Hidden lists still work: the text of cmbAmpType_ decides which current rating shows, and
        // writeOwnFields writes both lists. The frame picture stays visible to users.
        cmbAmpFrameType_->setVisible(developer);
        lblAmpFrameType_->setVisible(developer);
        if (cmbAmpType_)
            cmbAmpType_->setVisible(developer);
        protocol_->LoadEnd();
    });
}

} // namespace catalog_admin
