/*
 * Builds and runs the window for one linear motor from a table of row descriptions, which become
 * captions, value boxes and units labels on a grid. Tags on those controls name the motor fields;
 * SpecProtocol loads, watches and saves through them, and Wire gives it callbacks for what is
 * special here, such as the recordset and the moves. The opener sets AddFlag or RecordID first and
 * then calls Load, which opens the recordset that the callbacks dereference. The print and
 * dimension buttons work on the shared tblMotors instead, so they move its row to this motor and
 * put it back afterwards.
 */
#include "catalog_admin/windows/records/frmLinearMotorSpecs.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/UnitsOnFields.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/units/DefaultUnits.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "catalog_admin/records/DimensionTotals.h"
#include "catalog_admin/records/RecordTags.h"
#include "catalog_admin/windows/records/RecordControls.h"
#include "catalog_admin/windows/records/SpecProtocol.h"
#include "catalog_admin/windows/systems/OpenByName.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog_admin {

using record_controls::Row;

namespace {

// MoveRow searches with this condition. The SELECT in Load states the same one, so a change to
// either has to be made in both.
const QString kLinear = QStringLiteral("strMType = 'Linear'");

// A row holds a caption, a value box and, for most, a units control. The caption comes from a
// string-table number, or from the fixed text when that number is 0. The two tags of a row must
// point at each other: continuous force is txtValue 10 with units label 1, so its quantity tag
// carries 1 and its units tag carries 10. A mismatch would tie a value to another row's units. The
// inductance row spells its tags out because its units label has a name and a field of its own.
const Row kRows[] = {
    {"Label1",
     20,
     2107,
     {},
     "txtValue",
     0,
     RECORD_QUANTITY("sngNMax", "m/s", 0, "Digits=4;Default=0.0;"),
     "cmbUnits",
     0,
     0,
     {},
     RECORD_UNITS("Linear Speed", "txtValue", 0)},
    {"Label1",
     21,
     0,
     "Continuous force:",
     "txtValue",
     10,
     RECORD_QUANTITY("sngTc", "N", 1, "Digits=4;Default=0.0;"),
     "cmbUnits",
     1,
     0,
     {},
     RECORD_UNITS("Force", "txtValue", 10)},
    {"Label1",
     22,
     0,
     "Peak force:",
     "txtValue",
     11,
     RECORD_QUANTITY("sngTp", "N", 2, "Digits=4;Default=0.0;"),
     "cmbUnits",
     2,
     0,
     {},
     RECORD_UNITS("Force", "txtValue", 11)},
    {"Label1", 23, 0, "Continuous current:", "txtValue", 12, "Field=sngIc;Format=#0.0;Default=0.0;", "Label1", 12,
     2079},
    {"Label1", 24, 0, "Peak current:", "txtValue", 4, "Field=sngIp;Format=#0.0;Default=0.0;", "Label1", 45, 2072},
    {"Label1",
     25,
     0,
     "Force constant:",
     "txtValue",
     13,
     RECORD_QUANTITY("sngKt", "N/A", 27, "Format=#0.0;Default=0.0;"),
     "cmbUnits",
     27,
     0,
     {},
     RECORD_UNITS("Force Constant", "txtValue", 13)},
    {"Label1",
     26,
     2081,
     {},
     "txtValue",
     14,
     RECORD_QUANTITY("sngKb", "V/m/s", 8, "Format=#0.0;Default=0.0;"),
     "cmbUnits",
     8,
     0,
     {},
     RECORD_UNITS("Linear BEMF Constant", "txtValue", 14)},
    {"Label1",
     27,
     2095,
     {},
     "txtAmbientTemp",
     -1,
     "Field=sngAmbientTemp;Format=0.0;Default=0.0;",
     "lblRatedAmbientTempUnits",
     -1,
     0,
     "\u00B0C"},
    {"Label1", 28, 2103, {}, "txtValue", 3, "Field=sngRm;Format=#0.0;Default=0.0;", "Label1", 29, 2102},
    {"Label1",
     30,
     2101,
     {},
     "txtValue",
     5,
     "Field=sngInductance;StoredUnits=mH;UnitsControl=cmbInductanceUnits;Format=#0.0###;Default=0.0;",
     "cmbInductanceUnits",
     -1,
     0,
     {},
     "Field=strInductanceUnits;Default=mH;UnitType=Inductance;ValueControl=txtValue;ValueControlIndex=5;"},
    {"Label1",
     31,
     2104,
     {},
     "txtValue",
     1,
     RECORD_QUANTITY("sngCoilMass", "kg(m)", 3, "Digits=4;Default=0.0;"),
     "cmbUnits",
     3,
     0,
     {},
     RECORD_UNITS("Mass", "txtValue", 1)},
    {"Label1",
     32,
     2093,
     {},
     "txtValue",
     17,
     RECORD_QUANTITY("sngCoilLength", "m", 4, "Digits=4;Default=0;"),
     "cmbUnits",
     4,
     0,
     {},
     RECORD_UNITS("Linear Displacement", "txtValue", 17)},
    {"Label1",
     33,
     2099,
     {},
     "txtValue",
     2,
     RECORD_QUANTITY("sngMagnetWayMass", "kg/m", 6, "Format=0.0###;Default=0.0;"),
     "cmbUnits",
     6,
     0,
     {},
     RECORD_UNITS("Linear Density", "txtValue", 2)},
    {"Label1", 34, 2089, {}, "txtValue", 6, "Field=sngFAttract;Format=#0.0##;Default=0.0;", "cmbUnits", 7, 2087},
    {"Label1", 35, 2088, {}, "txtValue", 7, "Field=sngMotorConstant;Format=#0.0;Default=0.0;", "cmbUnits", 10, 2086},
    {"Label1",
     36,
     2100,
     {},
     "txtValue",
     9,
     "Field=sngTempRise;Format=#0.0##;Default=0.0;",
     "lblTempRiseUnits",
     -1,
     0,
     "\u00B0C/Watt"},
    {"Label1", 48, 2092, {}, "txtValue", 18, "Field=sngPolePitch;Format=0.0;Default=0.0;", "Label1", 9, 2090},
    {"Label1",
     7,
     2085,
     {},
     "txtValue",
     8,
     RECORD_QUANTITY("sngHallSensorLength", "m", 5, "Digits=4;Default=0.0;"),
     "cmbUnits",
     5,
     0,
     {},
     RECORD_UNITS("Linear Displacement", "txtValue", 8)},
    {"Label1", 37, 2097, {}, "txtIndStd", -1, "Field=strIndStd;"},
    {"Label1", 38, 0, "Magnet way type:", "txtMagnetWayType", -1, "Field=strMagnetWay;"},
};


// The two arrays run in parallel: entry 2 pairs "256 mm" with logMagnet256. Their length of five
// is repeated in the loops and arrays that use them, so a further length has to be added there
// too.
const char *const kLengths[] = {"64 mm", "128 mm", "256 mm", "512 mm", "1024 mm"};
const char *const kLengthFields[] = {"logMagnet64", "logMagnet128", "logMagnet256", "logMagnet512", "logMagnet1024"};

} // namespace

// BuildControls comes before Wire, which hands the name box, the command buttons and the check
// boxes to SpecProtocol. Nothing is read from the catalog here, because the opener still has to
// say which motor it wants.
frmLinearMotorSpecs::frmLinearMotorSpecs(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLinearMotorSpecs"));
    SetTag(this, QStringLiteral("RC=2063;"));
    setWindowTitle(texts::LoadLanguageString(2063));
    BuildControls();
    Wire();
}

// commands_ was made with a plain new and no Qt parent, so nothing else in this class frees it.
frmLinearMotorSpecs::~frmLinearMotorSpecs() { delete commands_; }

void frmLinearMotorSpecs::BuildControls()
{
    // The name box stands outside kRows because it goes above the grid and is given to
    // SpecProtocol separately in Wire.
    txtMName_ = record_controls::MakeBox(this, "txtMName", -1, QStringLiteral("Field=strMName;"));
    txtMName_->setText(QStringLiteral("Motor Name"));
    QFont bold = txtMName_->font();
    bold.setBold(true);
    txtMName_->setFont(bold);
    auto *grid = new QGridLayout;
    int row = 0;
    for (const Row &r : kRows) {
        const auto made = record_controls::MakeRow(this, grid, row++, 0, r);
        // Load writes the degree texts through these two pointers without testing them, so the
        // names compared here must stay the ones used in kRows.
        if (made.units && made.units->objectName() == QLatin1String("lblRatedAmbientTempUnits"))
            lblRatedAmbientTempUnits_ = made.units;
        if (made.units && made.units->objectName() == QLatin1String("lblTempRiseUnits"))
            lblTempRiseUnits_ = made.units;
    }
    auto *lengthsCaption = record_controls::MakeLabel(this, "Label1", 39, 0, QStringLiteral("Magnet way lengths:"));
    auto *lengths = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto *box = windows::NamedControl<QCheckBox>(
            this, QStringLiteral("chkMagnetWayLength"),
            {.index = i,
             .tag = QStringLiteral("Field=%1;").arg(QString::fromLatin1(kLengthFields[i])),
             .text = QString::fromLatin1(kLengths[i])});
        chkMagnetWayLength_[i] = box;
        lengths->addWidget(box);
    }
    // This label and the five check boxes share a grid row. Load shows the boxes in developer mode
    // and the label, with the ticked lengths as text, otherwise.
    lblMagnetWayLengths_ = record_controls::MakeLabel(this, "lblMagnetWayLengths", -1, 0);
    lengths->addWidget(lblMagnetWayLengths_);
    lengths->addStretch(1);
    grid->addWidget(lengthsCaption, row, 0);
    grid->addLayout(lengths, row++, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    auto *instructions = record_controls::MakeLabel(this, "lblInstructions", -1, 3037);
    instructions->setWordWrap(true);
    commands_ = new record_controls::CommandRow(
        record_controls::MakeCommandRow(this, "cmdPrintMotorReport", QStringLiteral("Print Motor Specs"), 2064));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtMName_);
    layout->addLayout(grid);
    layout->addWidget(instructions);
    layout->addLayout(commands_->layout);
    // A fixed-size layout keeps the window at its size hint, so it shrinks or grows when Load
    // hides or shows rows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmLinearMotorSpecs::Wire()
{
    SpecProtocol::Member member;
    // A callback rather than a reference, since motors_ is null until Load opens it and a further
    // Load puts another recordset in its place. It must not be called before the first Load.
    member.recordset = [this]() -> dao::Recordset & { return *motors_; };
    member.table = QStringLiteral("Motors");
    member.idField = QStringLiteral("lngMotorID");
    member.emptyNameText = 2564;  // "You must fill in a motor name."
    member.emptyNameTitle = 2631; // "Incomplete entry"
    member.idFailureLine = QStringLiteral("There was an error generating a new MotorID.");
    member.promptTitle = 2558; // "Data has changed."
    protocol_ = new SpecProtocol(this, member, txtMName_);
    protocol_->SetExitButton(commands_->exit);
    using P = SpecProtocol;
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        // The name box was already given to SpecProtocol in its constructor call.
        if (box == txtMName_)
            continue;
        // The numeric boxes get the number filter and reformatting. txtIndStd and txtMagnetWayType
        // hold free text, which a number filter would spoil, so they are watched for focus alone.
        const bool number = box->objectName() == QLatin1String("txtValue") ||
                            box->objectName() == QLatin1String("txtAmbientTemp");
        protocol_->WatchBox(box, P::Focus | (number ? P::NumberFilter | P::Reformat : 0u));
    }
    protocol_->WatchUnitsLabels();
    // toggled also fires when code changes a box, so the text follows a newly shown record as well
    // as a click.
    for (QCheckBox *box : chkMagnetWayLength_)
        connect(box, &QCheckBox::toggled, this, [this] { MagnetWayLengthsBuild(); });
    // A motor being added has no row yet, so no recordset is offered for a change of units then.
    protocol_->unitPickRecordset = [this]() -> dao::Recordset * {
        return protocol_->Adding() ? nullptr : motors_.get();
    };
    // No control in this window holds the motor type, so it is written here. A row saved without
    // it would be missed by the SELECT in Load and by the searches in MoveRow.
    protocol_->writeOwnFields = [](dao::Recordset &rs) {
        rs.Set(QStringLiteral("strMType"), QStringLiteral("Linear"));
    };
    // The move travels as an int because the header merely forward-declares SpecProtocol and
    // cannot name its nested enum. MoveRow casts it back.
    protocol_->moveRow = [this](SpecProtocol::Move move) { return MoveRow(static_cast<int>(move)); };

    protocol_->ConnectCommands(commands_->top, commands_->previous, commands_->next, commands_->bottom, commands_->add,
                               commands_->save);
    connect(commands_->print, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(commands_->dimensions, &QPushButton::clicked, this, [this] { DimensionsClick(); });
}

bool frmLinearMotorSpecs::MotorAdding() const { return protocol_->Adding(); }

bool frmLinearMotorSpecs::DataChanged() const { return protocol_->DataChanged(); }

bool frmLinearMotorSpecs::MayLoadAgain() { return protocol_->Exit(); }

// The window keeps no copy of the adding flag or the record number: these accessors read and write
// the state of SpecProtocol, so the opener sees what a save or a move to a new motor has made of
// them.
bool frmLinearMotorSpecs::AddFlag() const { return protocol_->Adding(); }

void frmLinearMotorSpecs::SetAddFlag(bool adding) { protocol_->SetAdding(adding); }

qint32 frmLinearMotorSpecs::RecordID() const { return protocol_->RecordId(); }

void frmLinearMotorSpecs::SetRecordID(qint32 id) { protocol_->SetRecordId(id); }

// Opens the recordset, settles whether a stored or a new motor is shown, fills the controls and
// then hides what is meant for developer mode. The adding flag is tested twice because the search
// in between can turn it on.
void frmLinearMotorSpecs::Load()
{
    errors::Guard(QStringLiteral("Form_Load in frmLinearMotorSpecs"), [&] {
        const bool developer = Flags().DeveloperMode;
        protocol_->LoadBegin(false);
        const bool degrees = Flags().DegreesAvailable;
        lblRatedAmbientTempUnits_->setText(degrees ? QStringLiteral("\u00B0C") : QStringLiteral("deg C"));
        lblTempRiseUnits_->setText(degrees ? QStringLiteral("\u00B0C/Watt") : QStringLiteral("deg C/Watt"));
        for (QCheckBox *box : chkMagnetWayLength_)
            box->setVisible(developer);
        lblMagnetWayLengths_->setVisible(!developer);
        protocol_->ShowStoredUnits();
        // This has to precede SeekRecord and ShowRow, as the recordset callback dereferences
        // motors_. Assigning also frees the recordset of an earlier Load.
        motors_ = Databases().dbSystems->OpenRecordset(QStringLiteral("SELECT * FROM MOTORS WHERE strMType = 'Linear'"),
                                                       dao::RecordsetType::Dynaset);
        auto showDefaults = [&] {
            units::DefaultUnitsApply(this);
            protocol_->ShowStoredUnits(); // new values are typed in the units they are stored in
            binding::FormDefaultsSet(this);
        };
        // The motor the opener names; none, or one the catalog lacks (no linear motor): a new motor.
        if (!protocol_->Adding() && (protocol_->RecordId() <= 0 || !protocol_->SeekRecord(protocol_->RecordId())))
            protocol_->SetAdding(true);
        // By now the flag covers both ways to a new motor. With AddFlag false and RecordID 0, the
        // test above skips the search, turns adding on and the defaults appear; with a number that
        // is found, the else branch shows the row.
        if (protocol_->Adding()) {
            showDefaults();
        } else {
            // Kept so that PerformanceSystemName can tell later whether the window has moved off
            // the motor it was opened on.
            openedMotorId_ = motors_->Get(QStringLiteral("lngMotorID"));
            protocol_->ShowRow(true);
        }
        QApplication::restoreOverrideCursor();
        for (QPushButton *b : commands_->DeveloperOnly())
            b->setVisible(developer);
        // These are the controls of two rows in kRows: pole pitch (box 18, caption 48, units 9)
        // and Hall sensor length (box 8, caption 7, units 5). A changed index there has to be
        // changed here as well.
        for (const auto &[name, index] : {std::pair{"txtValue", 18},
                                          {"Label1", 48},
                                          {"Label1", 9},
                                          {"txtValue", 8},
                                          {"Label1", 7},
                                          {"cmbUnits", 5}})
            record_controls::Element(this, name, index)->setVisible(developer);
        protocol_->LoadEnd();
    });
}

bool frmLinearMotorSpecs::MagnetWayLengthsBuild()
{
    return errors::Guard(QStringLiteral("MagnetWayLengthsBuild"), [&] {
        // The order is that of kLengths: ticking 64 mm and 256 mm gives true, false, true, false,
        // false.
        bool ticked[5];
        for (int i = 0; i < 5; ++i)
            ticked[i] = chkMagnetWayLength_[i]->isChecked();
        lblMagnetWayLengths_->setText(catalog_admin::MagnetWayLengths(ticked));
    });
}

// The moves walk the linear motors of the window's own recordset. A catalog without linear motors
// shows the defaults (and ">>" or "<<" starts a new motor). True when a stored motor is shown.
bool frmLinearMotorSpecs::MoveRow(int move)
{
    dao::Recordset &rs = *motors_;
    // Common end for a move that finds no motor: it shows the defaults and returns false. Previous
    // passes false and so leaves the adding flag alone; the other moves turn it on.
    auto none = [&](bool startAdding) {
        if (startAdding)
            protocol_->SetAdding(true);
        binding::FormDefaultsSet(this);
        return false;
    };
    switch (static_cast<SpecProtocol::Move>(move)) {
    case SpecProtocol::Move::First:
        rs.FindFirst(kLinear);
        if (rs.NoMatch())
            return none(true);
        break;
    case SpecProtocol::Move::Previous:
        // On the first motor this search fails, and the FindFirst below goes back to that motor. A
        // second failure means there is no linear motor at all.
        rs.FindPrevious(kLinear);
        if (rs.NoMatch())
            rs.FindFirst(kLinear);
        if (rs.NoMatch())
            return none(false);
        break;
    case SpecProtocol::Move::Next:
        rs.FindNext(kLinear); // on the last motor the search fails and the window stays on it
        // A failed search alone is no reason to leave the motor. Bof or Eof shows that there is no
        // current row to stay on.
        if (rs.NoMatch() && (rs.Bof() || rs.Eof()))
            return none(true);
        break;
    case SpecProtocol::Move::Last:
        rs.FindLast(kLinear);
        if (rs.NoMatch())
            return none(true);
        break;
    }
    protocol_->ShowRow(false);
    return true;
}

QString frmLinearMotorSpecs::PerformanceSystemName() const
{
    // The order of the tests matters: motors_ is null before Load, and Get needs a current row.
    // Opened on motor 12 and moved to 13, the window gives an empty name; back on 12 it gives the
    // system's name again.
    const bool onOpenedMotor = motors_ && !protocol_->Adding() && !motors_->Bof() && !motors_->Eof() &&
                               motors_->Get(QStringLiteral("lngMotorID")) == openedMotorId_;
    return onOpenedMotor ? openedSystemName_ : QString();
}

// The motor sheet is built for the motor this window shows, never for whatever row tblMotors holds, and its
// performance block is headed by this window's system, never by whatever row tblSystems holds.
void frmLinearMotorSpecs::PrintClick()
{
    errors::Guard(QStringLiteral("cmdPrintMotorReport_Click in frmLinearMotorSpecs"), [&] {
        // The sheet is made from the stored row in tblMotors, so a new motor would have no row to
        // print and unsaved edits would be absent from it.
        if (protocol_->Adding() || protocol_->DataChanged()) {
            ui::MsgBox(QStringLiteral("Save the motor before printing its sheet."), ui::Buttons::OK,
                       texts::LoadLanguageString(2631));
            return;
        }
        dao::Recordset &motors = *Databases().tblMotors;
        catalog::SavedPosition position(motors);
        motors.Seek(QStringLiteral("="), {motors_->Get(QStringLiteral("lngMotorID"))});
        // The window is deleted as soon as OpenWindow returns, so the sheet must be finished
        // within that call. A null result is harmless to delete.
        if (!motors.NoMatch())
            delete ui::OpenWindow(QStringLiteral("MotorSpecsPrint"), this);
        position.Restore();
    });
}

void frmLinearMotorSpecs::DimensionsClick()
{
    errors::Guard(QStringLiteral("cmdDimensions_Click in frmLinearMotorSpecs"), [&] {
        // The dimension window shows tblMotors' current row: the motor shown here, for as long as it is open.
        dao::Recordset &motors = *Databases().tblMotors;
        catalog::SavedPosition position(motors);
        // A motor being added has no row to seek, so tblMotors then stays where it is.
        if (!protocol_->Adding())
            motors.Seek(QStringLiteral("="), {motors_->Get(QStringLiteral("lngMotorID"))});
        catalog_admin::ShowModalByName(QStringLiteral("frmMotorDimensions"), {}, true);
        // Restoring has to wait until the modal window is closed; done earlier, it would take the
        // row away from under that window.
        position.Restore();
    });
}

} // namespace catalog_admin
