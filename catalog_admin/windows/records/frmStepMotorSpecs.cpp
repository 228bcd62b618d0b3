/*
 * Shows one row of the StepMotors table as a data sheet whose boxes are built from a static table
 * and bound to fields through tag strings. The constructor makes the controls and hands them to a
 * SpecProtocol, which holds the record identifier and the add state, so the window keeps no copy
 * of either. The opener sets AddFlag and RecordID first and then calls Load, which shows the
 * record and reveals the developer controls. Button clicks go to the protocol or open the
 * dimension and print windows.
 */
#include "catalog_admin/windows/records/frmStepMotorSpecs.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/units/DefaultUnits.h"
#include "database/Databases.h"
#include "catalog_admin/records/RecordTags.h"
#include "catalog_admin/windows/records/RecordControls.h"
#include "catalog_admin/windows/records/SpecProtocol.h"
#include "catalog_admin/windows/records/frmMotorDimensions.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace catalog_admin {

using record_controls::Row;

namespace {

// Screen order is the order of entries here; the numbers after the control names are indexes that
// identify a control and need not ascend. A caption comes either from a text number, as 2263 with
// empty text, or from literal text with 0 as the number. Where RECORD_UNITS names a box, its index
// must match the box of the same entry: the inductance entry has txtValue 5 in both places.
const Row kStepMotorRows[] = {
    {"Label1",
     0,
     2263,
     {},
     "txtValue",
     0,
     RECORD_QUANTITY("sngNMax", "RPM", 8, "Digits=3;Default=0.0;"),
     "cmbUnits",
     8,
     0,
     {},
     RECORD_UNITS("Rotary Speed", "txtValue", 0)},
    {"Label1",
     10,
     0,
     "Holding torque:",
     "txtValue",
     10,
     RECORD_QUANTITY("sngHoldingTorque", "N-m", 0, "Digits=3;Default=0.0;"),
     "cmbUnits",
     0,
     0,
     {},
     RECORD_UNITS("Torque", "txtValue", 10)},
    {"Label1",
     11,
     0,
     "Detent torque:",
     "txtValue",
     11,
     RECORD_QUANTITY("sngDetentTorque", "N-m", 1, "Digits=3;Default=0.0;"),
     "cmbUnits",
     1,
     0,
     {},
     RECORD_UNITS("Torque", "txtValue", 11)},
    {"Label1", 6, 0, "Full step angle:", "txtValue", 6, "Field=sngStepAngle;Digits=3;Default=0.0;", "cmbUnits", 3, 0,
     "degrees"},
    {"Label1", 7, 0, "Phases:", "txtValue", 7, "Field=sngPhases;Format=#0;"},
    {"Label1", 8, 0, "Winding type:", "txtValue", 8, "Field=strWindingType;"},
    {"Label1", 12, 0, "Rated current/phase:", "txtValue", 12, "Field=sngStallCurrent;Format=#0.0###;Default=0.0;",
     "Label1", 13, 2222},
    {"Label1",
     43,
     2243,
     {},
     "txtAmbientTemp",
     -1,
     "Field=sngAmbientTemp;Format=#0.0##;Default=0.0;",
     "Label1",
     44,
     2242},
    {"Label1", 29, 2259, {}, "txtValue", 3, "Field=sngRm;Format=#0.0##;Default=0.0;", "Label1", 30, 2255},
    {"Label1",
     5,
     2252,
     {},
     "txtValue",
     5,
     RECORD_QUANTITY("sngInductance", "mH", 11, "Digits=3;Default=0.0;"),
     "cmbUnits",
     11,
     0,
     {},
     RECORD_UNITS("Inductance", "txtValue", 5)},
    {"Label1", 9, 0, "Thermal resistance:", "txtValue", 9, "Field=sngTempRise;Digits=3;Default=0.0;", "Label1", 37,
     2246},
    {"Label1",
     1,
     2260,
     {},
     "txtValue",
     1,
     RECORD_QUANTITY("sngJm", "kg-m^2", 5, "Digits=3;Default=0.0;"),
     "cmbUnits",
     5,
     0,
     {},
     RECORD_UNITS("Inertia", "txtValue", 1)},
    {"Label1",
     2,
     2249,
     {},
     "txtValue",
     2,
     RECORD_QUANTITY("sngMWeight", "kg(m)", 6, "Digits=3;Default=0.0;"),
     "cmbUnits",
     6,
     0,
     {},
     RECORD_UNITS("Mass", "txtValue", 2)},
    {"Label1", 47, 2247, {}, "txtIndStd", -1, "Field=strIndStd;"},
    {"Label1", 46, 2256, {}, "txtIpStd", -1, "Field=strIpStd;"},
};


} // namespace

frmStepMotorSpecs::frmStepMotorSpecs(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStepMotorSpecs"));
    SetTag(this, QStringLiteral("RC=2205;"));
    setWindowTitle(texts::LoadLanguageString(2205));
    auto *name = record_controls::MakeBox(this, "txtMName", -1, QStringLiteral("Field=strMName;"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto *grid = new QGridLayout;
    int row = 0;
    // The counter runs on past the table: its 15 entries take grid rows 0 to 14, the notes go to
    // row 15 and the heat factor to row 16. A new table entry therefore moves the later rows down
    // by itself.
    for (const Row &r : kStepMotorRows)
        record_controls::MakeRow(this, grid, row++, 0, r);
    auto *notesCaption = record_controls::MakeLabel(this, "Label1", 45, 0, QStringLiteral("Notes:"));
    auto *notes = windows::NamedControl<QPlainTextEdit>(this, QStringLiteral("txtNotes"));
    SetTag(notes, QStringLiteral("Field=strNotes;"));
    notes->setFixedHeight(notes->fontMetrics().lineSpacing() * 4 + 8);
    notesCaption->setBuddy(notes);
    grid->addWidget(notesCaption, row, 0, Qt::AlignTop);
    grid->addWidget(notes, row++, 1, 1, 2);
    const auto heat = record_controls::MakeRow(
        this, grid, row++, 0, {"Label1", 48, 2240, {}, "txtValue", 18, "Field=sngHeatF;Format=#0.0##;Default=0.0;"});
    // Both controls start hidden, and only Load shows them in developer mode. If Load fails before
    // that step, they stay hidden.
    heat.caption->setVisible(false);
    heat.value->setVisible(false);
    grid->setColumnStretch(1, 1);

    auto *instructions = record_controls::MakeLabel(this, "lblInstructions", -1, 3037);
    instructions->setWordWrap(true);
    // The header only forward-declares CommandRow, so the window keeps it on the heap. No Qt
    // parent frees this struct; the destructor does.
    commands_ = new record_controls::CommandRow(
        record_controls::MakeCommandRow(this, "cmdPrintMotorReport", QStringLiteral("Print Motor Specs"), 2207));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addLayout(grid);
    layout->addWidget(instructions);
    layout->addLayout(commands_->layout);
    // The window takes its size from the layout and can't be resized by hand, so it grows when
    // Load reveals the heat row.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SpecProtocol::Member member;
    // The recordset is looked up on each call instead of being held as a reference from
    // construction time.
    member.recordset = []() -> dao::Recordset & { return *Databases().tblStepMotors; };
    member.table = QStringLiteral("StepMotors");
    member.idField = QStringLiteral("lngMotorID");
    member.emptyNameText = 2564;  // "You must fill in a motor name."
    member.emptyNameTitle = 2579; // "Invalid data"
    member.idFailureLine = QStringLiteral("There was an error generating a new MotorID.");
    protocol_ = new SpecProtocol(this, member, name);
    protocol_->SetExitButton(commands_->exit);
    using P = SpecProtocol;
    // The search sees only boxes that already exist, so it must follow the building of all rows.
    // It also finds the hidden heat factor box.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        // The name box was already given to the protocol's constructor.
        if (box == name)
            continue;
        const bool number = box->objectName() == QLatin1String("txtValue") ||
                            box->objectName() == QLatin1String("txtAmbientTemp");
        protocol_->WatchBox(box, P::Focus | (number ? P::NumberFilter | P::Reformat : 0u));
    }
    // The notes are a QPlainTextEdit, which the QLineEdit search above doesn't return.
    protocol_->WatchBox(notes, P::Focus);
    protocol_->WatchUnitsLabels();
    protocol_->beforeAddDefaults = [this] { units::DefaultUnitsApply(this); };

    protocol_->ConnectCommands(commands_->top, commands_->previous, commands_->next, commands_->bottom, commands_->add,
                               commands_->save);
    connect(commands_->dimensions, &QPushButton::clicked, this, [this] { DimensionsClick(); });
    // The print window is deleted as soon as OpenWindow returns, so nothing may keep a pointer to
    // it. A null result is harmless to delete.
    connect(commands_->print, &QPushButton::clicked, this, [this] {
        errors::Guard(QStringLiteral("cmdPrintMotorReport_Click in frmStepMotorSpecs"),
                      [&] { delete ui::OpenWindow(QStringLiteral("StepMotorSpecsPrint"), this); });
    });
}

frmStepMotorSpecs::~frmStepMotorSpecs() { delete commands_; }

bool frmStepMotorSpecs::AddFlag() const { return protocol_->Adding(); }

void frmStepMotorSpecs::SetAddFlag(bool adding) { protocol_->SetAdding(adding); }

qint32 frmStepMotorSpecs::RecordID() const { return protocol_->RecordId(); }

void frmStepMotorSpecs::SetRecordID(qint32 id) { protocol_->SetRecordId(id); }

// LoadBegin and LoadEnd bracket the work; an exception between them skips the remaining steps,
// LoadEnd included.
void frmStepMotorSpecs::Load()
{
    errors::Guard(QStringLiteral("Form_Load in frmStepMotorSpecs"), [&] {
        protocol_->LoadBegin();
        windows::FormCenter(this);
        protocol_->ShowStoredUnits();
        protocol_->ShowOpened();
        // Takes one cursor off Qt's override stack, and does nothing if the stack is empty.
        QApplication::restoreOverrideCursor();
        const bool developer = Flags().DeveloperMode;
        for (QPushButton *b : commands_->DeveloperOnly())
            b->setVisible(developer);
        // The name and index pairs here must match those of the heat row made in the constructor,
        // as the results are used without a null check.
        record_controls::Element(this, "Label1", 48)->setVisible(developer); // the heat factor row
        record_controls::Element(this, "txtValue", 18)->setVisible(developer);
        protocol_->LoadEnd();
    });
}

void frmStepMotorSpecs::DimensionsClick()
{
    // The dimension window receives this window's own protocol, not just a record identifier, so
    // both work through the same object.
    errors::Guard(QStringLiteral("cmdDimensions_Click in frmStepMotorSpecs"),
                  [&] { DimensionsShow(QStringLiteral("frmStepMotorDimensions"), *protocol_); });
}

} // namespace catalog_admin
