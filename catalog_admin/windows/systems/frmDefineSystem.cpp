/*
 * Drives one dialog that shows, adds and edits a catalog system in five variants, which differ in
 * the controls BuildControls makes and the tables FillLists reads. The opener sets the properties
 * and then calls Load, which positions the shared recordsets, fills the lists, copies the row into
 * the controls and locks them when the user may not edit. A save collects the controls into an
 * entry, checks it and writes it, after which the dialog edits the row it wrote. Controls a
 * variant lacks stay null, so shared code tests the pointer or the variant first.
 */
#include "catalog_admin/windows/systems/frmDefineSystem.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/TextSelect.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/LengthLimit.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "catalog_lookups/SystemPresence.h"
#include "catalog_lookups/windows/RecordWindows.h"
#include "catalog_admin/systems/DefinitionLists.h"
#include "catalog_admin/systems/DefinitionSave.h"
#include "catalog_admin/systems/SystemDeletion.h"
#include "catalog_admin/systems/TypeNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace catalog_admin {


namespace {

constexpr int kServoNameLength = 70;
constexpr int kStepNameLength = 50;
constexpr std::int32_t kMissingName = 2658;   // "Missing name"
constexpr std::int32_t kDatabaseError = 2593; // "Database error"
constexpr std::int32_t kMotorNotFound = 2634; // "Error - motor not found."

QString Text(std::int32_t number) { return texts::LoadLanguageString(number); }

void Fill(QComboBox *list, const std::vector<catalog_admin::ListEntry> &entries)
{
    const QSignalBlocker block(list);
    list->clear();
    for (const catalog_admin::ListEntry &entry : entries)
        list->addItem(entry.text, entry.id);
    // Adding the first entry to an empty combo box makes it current, so the choice is taken back
    // here. A filled list starts with nothing chosen until the user or SelectStoredChoices picks
    // an entry.
    list->setCurrentIndex(-1);
}

// nullopt stands for no list or no choice, which keeps it apart from a real identifier, 0
// included. The number is the data Fill attached, not the position: a third row with identifier 41
// gives 41.
std::optional<std::int32_t> Chosen(const QComboBox *list)
{
    if (!list || list->currentIndex() < 0)
        return std::nullopt;
    return list->currentData().toInt();
}

// Chooses the entry that carries the identifier; none when no entry does.
void Choose(QComboBox *list, const dao::Value &id)
{
    // findData gives -1 for an identifier the list lacks, and setCurrentIndex(-1) clears the
    // choice. A stored motor that the filter of FillLists left out therefore shows as no choice,
    // not as another motor.
    const int entry = dao::IsNull(id) ? -1 : list->findData(dao::ToLong(id));
    list->setCurrentIndex(entry);
}

} // namespace

// The names are registry keys, object names and part of the error reports, so a change here has to
// be made together with the callers that open the windows by name. The empty string is reached
// only by a value outside the enum.
QString frmDefineSystem::WindowName(Variant variant)
{
    switch (variant) {
    case Variant::Servo: return QStringLiteral("frmDefineSystem");
    case Variant::Step: return QStringLiteral("frmStepDefineSystem");
    case Variant::Actuator: return QStringLiteral("frmDefineActuatorSystem");
    case Variant::Rodless: return QStringLiteral("frmDefineRodlessActuatorSystem");
    case Variant::Slide: return QStringLiteral("frmDefineSlideSystem");
    }
    return QString();
}

frmDefineSystem::frmDefineSystem(Variant variant, QWidget *parent) : QDialog(parent), variant_(variant)
{
    setObjectName(WindowName(variant));
    SetTag(this, QStringLiteral("RC=1335;"));
    setWindowTitle(QStringLiteral("Define system"));
    // The layout places the controls and chains their tab order, so they have to exist first.
    BuildControls();
    BuildLayout();
}

// A text number other than 0 loads the language string and gives the label its resource tag; 0
// uses the fixed text and no tag. Thus 1346 loads string 1346, while 0 with "Slide Type:" shows
// just that.
QLabel *frmDefineSystem::Caption(const char *name, std::int32_t text, const QString &fixed, int index)
{
    auto *label = windows::NamedControl<QLabel>(
        this, QString::fromLatin1(name),
        {.index = index, .tag = text ? windows::RcTag(text) : QString(), .text = text ? Text(text) : fixed});
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void frmDefineSystem::BuildControls()
{
    typeCaption_ = Caption("Label1", 1350, QString(), 0);
    lblSystemType_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblSystemType"));
    SetTag(lblSystemType_, QStringLiteral("Field=SystemType;"));
    lblSystemTypeID_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblSystemTypeID"));
    // The label is never meant for the eye: it holds the type's number as text under its field
    // tag, and Load fills it.
    lblSystemTypeID_->setVisible(false);
    SetTag(lblSystemTypeID_, QStringLiteral("Field=SystemTypeID;"));

    nameCaption_ = Caption("Label1", 1347, QString(), 3);
    txtSystemName_ = windows::NamedControl<QLineEdit>(this, QStringLiteral("txtSystemName"));
    // The limit depends on the family: 50 characters for a step system, 70 for the other four
    // variants.
    windows::LengthLimitSet(txtSystemName_, variant_ == Variant::Step ? kStepNameLength : kServoNameLength);
    SetTag(txtSystemName_, QStringLiteral("Field=SystemName;"));
    txtSystemName_->installEventFilter(this);
    nameCaption_->setBuddy(txtSystemName_);

    auto list = [this](const char *name) {
        auto *box = windows::NamedControl<QComboBox>(this, QString::fromLatin1(name));
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->setMinimumContentsLength(24);
        return box;
    };
    lblMotorType_ = Caption("lblMotorType", 1349);
    lstMotorType_ = list("lstMotorType");
    lblAmpType_ = Caption("lblAmpType", 1348);
    lstAmpType_ = list("lstAmpType");
    lblMotorType_->setBuddy(lstMotorType_);
    lblAmpType_->setBuddy(lstAmpType_);
    if (HasProduct()) {
        const QString caption = variant_ == Variant::Actuator  ? QStringLiteral("Actuator Type:")
                                : variant_ == Variant::Rodless ? QStringLiteral("Rodless Actuator:")
                                                               : QStringLiteral("Slide Type:");
        lblProductType_ = Caption("Label3", 0, caption);
        // The rodless and slide windows share the control name "lstSlideType", since both choose a
        // row of the slides table; only the caption differs.
        lstProductType_ = list(variant_ == Variant::Actuator ? "lstActuatorType" : "lstSlideType");
        lblProductType_->setBuddy(lstProductType_);
    }

    // Only the servo window gets the three figures. Code that touches them, or the two motor kind
    // boxes below, has to ask HasCustomMode() first, because the pointers are null in the other
    // variants.
    if (HasCustomMode()) {
        auto figure = [this](const char *name) {
            auto *box = windows::NamedControl<QLineEdit>(this, QString::fromLatin1(name),
                                                         {.tag = QStringLiteral("Default=0.0;")});
            InstallKeyFilter(box, keyfilters::KeyFilterKind::Number);
            box->installEventFilter(this);
            return box;
        };
        lblJm_ = Caption("lblJm", 1346);
        txtJm_ = figure("txtJm");
        lblJmUnits_ = Caption("lblJmUnits", 1345);
        lblRatedPower_ = Caption("lblRatedPower", 1344);
        txtRatedPower_ = figure("txtRatedPower");
        lblRatedPowerUnits_ = Caption("lblRatedPowerUnits", 1343);
        lblMaxSpeed_ = Caption("lblMaxSpeed", 1342);
        txtMaxSpeed_ = figure("txtMaxSpeed");
        lblMaxSpeedUnits_ = Caption("lblMaxSpeedUnits", 1341);
        for (QLabel *units : {lblJmUnits_, lblRatedPowerUnits_, lblMaxSpeedUnits_})
            units->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblJm_->setBuddy(txtJm_);
        lblRatedPower_->setBuddy(txtRatedPower_);
        lblMaxSpeed_->setBuddy(txtMaxSpeed_);
    }

    auto button = [this](const char *name, std::int32_t text, const QString &fixed = QString()) {
        return windows::NamedControl<QPushButton>(
            this, QString::fromLatin1(name),
            {.tag = text ? windows::RcTag(text) : QString(), .text = text ? Text(text) : fixed});
    };
    // A window with a product keeps this fixed caption. In the servo window CurveCaption replaces
    // the loaded one as soon as a motor kind box changes.
    if (HasProduct())
        cmdNTCurve_ = button("cmdNTCurve", 0, QStringLiteral("Speed Force Curve"));
    else
        cmdNTCurve_ = button("cmdNTCurve", 1338);
    cmdSave_ = button("cmdSave", 1340);
    cmdCancel_ = button("cmdCancel", 1339);
    connect(cmdNTCurve_, &QPushButton::clicked, this, [this] { cmdNTCurve_Click(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto check = [this](const char *name, std::int32_t text, const QString &fixed = QString()) {
        return windows::NamedControl<QCheckBox>(
            this, QString::fromLatin1(name),
            {.tag = text ? windows::RcTag(text) : QString(), .text = text ? Text(text) : fixed});
    };
    if (HasCustomMode()) {
        chkSpindle_ = check("chkSpindle", 1337);
        chkLinear_ = check("chkLinear", 1336);
        // Hidden boxes still carry state: Load checks one of them to match the stored motor, and
        // FillLists, SystemSave and the curve button read it whether or not the user can see it.
        chkSpindle_->setVisible(false);
        chkLinear_->setVisible(false);
        // toggled also fires when code changes the box, so the checks Load makes refill the motor
        // list and set the curve caption just as a click does.
        connect(chkSpindle_, &QCheckBox::toggled, this, [this] { SpindleLinearClicked(chkSpindle_, chkLinear_); });
        connect(chkLinear_, &QCheckBox::toggled, this, [this] { SpindleLinearClicked(chkLinear_, chkSpindle_); });
    }
    // The two status boxes are made together or not at all, which lets Entry test one pointer for
    // both.
    if (HasStatusBoxes()) {
        chkLegacy_ = check("chkLegacy", 0, QStringLiteral("Legacy"));
        chkObsolete_ = check("chkObsolete", 0, QStringLiteral("Obsolete"));
        SetTag(chkLegacy_, QStringLiteral("Field=logLegacy;"));
        SetTag(chkObsolete_, QStringLiteral("Field=logObsolete;"));
    }
}

void frmDefineSystem::BuildLayout()
{
    auto *grid = new QGridLayout;
    int row = 0;
    grid->addWidget(typeCaption_, row, 0);
    grid->addWidget(lblSystemType_, row++, 1, 1, 2);
    grid->addWidget(nameCaption_, row, 0);
    grid->addWidget(txtSystemName_, row++, 1, 1, 2);
    // The motor and drive lists and the custom figures share their places; the mode shows one set.
    const int listsRow = row;
    grid->addWidget(lblMotorType_, row, 0);
    grid->addWidget(lstMotorType_, row++, 1, 1, 2);
    grid->addWidget(lblAmpType_, row, 0);
    grid->addWidget(lstAmpType_, row++, 1, 1, 2);
    if (HasProduct()) {
        grid->addWidget(lblProductType_, row, 0);
        grid->addWidget(lstProductType_, row++, 1, 1, 2);
    }
    if (HasCustomMode()) {
        // The figures start again at the row of the lists. Type and name take rows 0 and 1, so
        // listsRow is 2: motor and drive fill rows 2 and 3, and the three figures fill rows 2 to 4
        // of the same columns.
        int figureRow = listsRow;
        for (auto [caption, box, units] :
             {std::tuple{lblJm_, txtJm_, lblJmUnits_}, std::tuple{lblRatedPower_, txtRatedPower_, lblRatedPowerUnits_},
              std::tuple{lblMaxSpeed_, txtMaxSpeed_, lblMaxSpeedUnits_}}) {
            grid->addWidget(caption, figureRow, 0);
            grid->addWidget(box, figureRow, 1);
            grid->addWidget(units, figureRow++, 2);
        }
        row = std::max(row, figureRow);
    }
    grid->setColumnStretch(1, 1);

    auto *boxes = new QHBoxLayout;
    // Boxes the variant does not have are null and are passed over; a step window leaves this row
    // empty but for the stretch.
    for (QCheckBox *box : {chkSpindle_, chkLinear_, chkLegacy_, chkObsolete_})
        if (box)
            boxes->addWidget(box);
    boxes->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // No default button: Enter presses the button that has the focus, and nothing in a box.
    for (QPushButton *b : {cmdNTCurve_, cmdSave_, cmdCancel_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    // The dialog follows its size hint, so it shrinks or grows by itself when ShowModeControls
    // hides one set of controls and shows the other.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order: name, lists (or figures), buttons, then the boxes.
    QList<QWidget *> order{txtSystemName_, lstMotorType_, lstAmpType_};
    if (lstProductType_)
        order << lstProductType_;
    if (HasCustomMode())
        order << txtJm_ << txtRatedPower_ << txtMaxSpeed_;
    order << cmdNTCurve_ << cmdSave_ << cmdCancel_;
    for (QCheckBox *box : {chkSpindle_, chkLinear_, chkLegacy_, chkObsolete_})
        if (box)
            order << box;
    // Each call links two neighbours only, so the whole chain needs one call for each pair, in
    // list order.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Runs a handler's body under the error guard with a name for the report, such as "Form_Load in
// frmDefineSystem". The result is dropped, so a caller that must know about a failure calls Guard
// itself, as SystemSave does.
void frmDefineSystem::Handle(const char *name, const std::function<void()> &body)
{
    errors::Guard(QString::fromLatin1(name) + QStringLiteral(" in ") + objectName(), body);
}

void frmDefineSystem::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Going through the button keeps one path for leaving: whatever the Cancel click does also
        // happens on Escape.
        cmdCancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmDefineSystem::eventFilter(QObject *watched, QEvent *event)
{
    // Entering a box selects its text, so typing replaces the old value. The event is passed on,
    // since the box still needs its own focus handling.
    if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit *>(watched))
        windows::TextSelectAll(static_cast<QWidget *>(watched));
    return QDialog::eventFilter(watched, event);
}

// --- loading ------------------------------------------------------------------------------------

void frmDefineSystem::Load()
{
    Handle("Form_Load", [&] {
        texts::FormCaptionsLoad(this);
        lblSystemTypeID_->setText(QString::number(systemTypeId_));
        // For a new system the English piece is what gets saved, even when the label shows the
        // piece of the user's language. When a row is edited, its own stored name replaces this
        // value further down.
        storedSystemType_ = systemTypeName_;
        SystemTypeShow(systemTypeStored_.isEmpty() ? storedSystemType_ : systemTypeStored_);
        ShowModeControls();
        database::SharedDatabases &d = Databases();
        dao::Recordset &systems = catalog_admin::SystemsTable(variant_ == Variant::Step);
        if (adding_) {
            // A new system has no row to read, so the controls take the defaults from their tags,
            // such as 0.0 for the three figures.
            binding::FormDefaultsSet(this);
            if (HasCustomMode() && Flags().DeveloperMode) {
                chkSpindle_->setVisible(true);
                chkLinear_->setVisible(true);
            }
        } else {
            // The system the opener names; none (or one the catalog lacks): the row the recordset stands on.
            if (editedSystemId_ > 0)
                systems.Seek(QStringLiteral("="), {editedSystemId_});
            // The identifier is kept in the member because SystemSave passes it to the save, which
            // then does not depend on what the opener handed over.
            if (editedSystemId_ <= 0 || systems.NoMatch())
                editedSystemId_ = dao::ToLong(systems.Get(QStringLiteral("SystemID")));
            if (variant_ != Variant::Step) {
                dao::Recordset &motors = *d.tblMotors;
                motors.Seek(QStringLiteral("="), {systems.Get(QStringLiteral("MotorID"))});
                // Without its motor the system cannot be shown in full. loadStopped_ makes
                // SystemSave return false later, so a half filled window is never written over the
                // row.
                if (motors.NoMatch()) {
                    loadStopped_ = true;
                    ui::MsgBox(Text(kMotorNotFound), ui::Buttons::OK, Text(kDatabaseError));
                    return;
                }
                if (HasCustomMode()) {
                    auto figure = [&](const char *field) {
                        const dao::Value v = motors.Get(QString::fromLatin1(field));
                        // An empty database field shows as 0.0, the same text a new system starts
                        // with.
                        return dao::IsNull(v) ? QStringLiteral("0.0") : dao::ToText(v);
                    };
                    txtJm_->setText(figure("sngJm"));
                    txtRatedPower_->setText(figure("sngRatedPower"));
                    txtMaxSpeed_->setText(figure("sngNMax"));
                    const QString kind = dao::ValueOr(motors.Get(QStringLiteral("strMType")), QString()).toString();
                    // The motor kind has to be set before FillLists and SelectStoredChoices run:
                    // it filters the motor list, and a spindle motor can be chosen only from a
                    // list that offers it.
                    if (kind == QLatin1String("Spindle"))
                        chkSpindle_->setChecked(true);
                    if (kind == QLatin1String("Linear"))
                        chkLinear_->setChecked(true);
                }
            }
        }
        FillLists();
        if (!adding_) {
            if (!binding::RecordToForm(systems, this))
                return;
            storedSystemType_ = lblSystemType_->text(); // the stored name, which a save writes back as it was
            // RecordToForm has just put the raw stored name into the label. It was copied for the
            // save one line earlier, so the label may now change to the user's language without
            // altering what is written.
            SystemTypeShow(storedSystemType_);
            // The choices come after FillLists, because filling a list clears its choice.
            SelectStoredChoices();
        }
        MakeReadOnly();
    });
}

void frmDefineSystem::SystemTypeShow(const QString &stored)
{
    // A name stored with one piece per language shows the piece of the user's language.
    lblSystemType_->setText(catalog_admin::ShownTypeName(stored, Flags().LanguageOffset));
}

// The two sets share grid rows, so exactly one may be visible: the figures in custom mode, the
// motor and drive lists otherwise. Other variants have no figures and keep their lists.
void frmDefineSystem::ShowModeControls()
{
    if (!HasCustomMode())
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{lblMotorType_, lstMotorType_, lblAmpType_, lstAmpType_})
        w->setVisible(!customMode_);
    for (QWidget *w : std::initializer_list<QWidget *>{lblJm_, lblJmUnits_, txtJm_, lblRatedPower_, lblRatedPowerUnits_,
                                                       txtRatedPower_, lblMaxSpeed_, lblMaxSpeedUnits_, txtMaxSpeed_})
        w->setVisible(customMode_);
}

void frmDefineSystem::MakeReadOnly()
{
    // A developer may edit in each variant, another user only custom systems outside the step
    // family. A user who opens an ordinary servo system gets disabled controls and Cancel alone;
    // with CustomMode set the same window stays editable.
    const bool editable = Flags().DeveloperMode || (customMode_ && variant_ != Variant::Step);
    if (editable)
        return;
    for (QWidget *control : findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(control) || qobject_cast<QPushButton *>(control))
            continue;
        // findChildren also returns the inner widgets of combo boxes. They are passed over because
        // disabling the outer control disables them with it.
        if (control->parentWidget() != this)
            continue;
        control->setEnabled(false);
    }
    cmdNTCurve_->setVisible(false);
    cmdSave_->setVisible(false);
}

void frmDefineSystem::FillLists()
{
    database::SharedDatabases &d = Databases();
    const QString missing = Text(kMissingName);
    using namespace catalog_admin;
    // Step systems have their own motor and drive tables, take no filter and have no product, so
    // the rest of the method does not apply to them.
    if (variant_ == Variant::Step) {
        Fill(lstMotorType_, TableEntries(*d.tblStepMotors, "strMName", missing, "lngMotorID"));
        Fill(lstAmpType_, TableEntries(*d.tblStepAmps, "strAmpName", QString(), "lngAmpID"));
        return;
    }
    RowOffer motors;
    RowOffer drives;
    if (variant_ == Variant::Servo) {
        // The servo list is narrowed only when a motor kind box is checked, and Spindle is tested
        // first. With neither box checked both offers stay empty.
        if (chkSpindle_->isChecked())
            motors = TextEquals("strMType", QStringLiteral("Spindle"));
        else if (chkLinear_->isChecked())
            motors = TextEquals("strMType", QStringLiteral("Linear"));
    } else if (variant_ == Variant::Actuator) {
        motors = FlagSet("logActuatorMotors");
        drives = FlagSet("logActuatorDrives");
    } else {
        motors = FlagSet("logSlideMotors");
        drives = FlagSet("logSlidesDrives");
    }
    Fill(lstMotorType_, TableEntries(*d.tblMotors, "strMName", missing, "lngMotorID", motors));
    Fill(lstAmpType_, TableEntries(*d.tblAmps, "strAmpName", QString(), "lngAmpID", drives));
    if (variant_ == Variant::Actuator)
        Fill(lstProductType_, TableEntries(*d.tblActuators, "strModelNumber", QString(), "lngActuatorID"));
    else if (HasProduct())
        Fill(lstProductType_, TableEntries(*d.tblSlides, "strModelNumber", QString(), "lngSlideID"));
}

// The stored motor, drive and product are chosen by their identifiers, so two entries of one name
// never exchange the stored choice for another.
void frmDefineSystem::SelectStoredChoices()
{
    dao::Recordset &systems = catalog_admin::SystemsTable(variant_ == Variant::Step);
    Choose(lstMotorType_, systems.Get(QStringLiteral("MotorID")));
    Choose(lstAmpType_, systems.Get(QStringLiteral("AmpID")));
    if (lstProductType_)
        Choose(lstProductType_, systems.Get(variant_ == Variant::Actuator ? QStringLiteral("lngActuatorID")
                                                                          : QStringLiteral("lngSlideID")));
}

void frmDefineSystem::SpindleLinearClicked(QCheckBox *clicked, QCheckBox *other)
{
    Handle(clicked == chkSpindle_ ? "chkSpindle_Click" : "chkLinear_Click", [&] {
        // This first fill still sees the other box checked. Checking Linear while Spindle is on
        // lists spindle motors here; unchecking Spindle below re-enters this method, which then
        // fills the list with linear motors. The nested call finds its own box unchecked, so it
        // goes no further. Each refill clears the chosen motor and drive.
        FillLists();
        if (clicked->isChecked())
            other->setChecked(false);
        CurveCaption();
    });
}

// Reads both motor kind boxes without a null test, so it may run only in the servo window.
void frmDefineSystem::CurveCaption()
{
    if (chkLinear_->isChecked())
        cmdNTCurve_->setText(Text(2520)); // "Speed Force Curve"
    else if (chkSpindle_->isChecked())
        cmdNTCurve_->setText(Text(2521)); // "Power Speed Curve"
    else
        cmdNTCurve_->setText(Text(2522)); // "Speed Torque Curve"
}

// --- saving -------------------------------------------------------------------------------------

catalog_admin::DefinitionEntry frmDefineSystem::Entry() const
{
    catalog_admin::DefinitionEntry entry;
    entry.name = txtSystemName_->text();
    entry.motorId = Chosen(lstMotorType_);
    entry.ampId = Chosen(lstAmpType_);
    entry.systemTypeId = systemTypeId_;
    // The save gets the stored name, not the label's text, which may be just the piece for one
    // language.
    entry.systemTypeText = storedSystemType_;
    if (chkLegacy_) {
        entry.legacy = chkLegacy_->isChecked();
        entry.obsolete = chkObsolete_->isChecked();
    }
    if (HasProduct()) {
        // The field name tells the save which product column to write: the actuator's for electric
        // cylinders, the slide's for rodless and slide systems. Without a product both values keep
        // their defaults.
        entry.productField = variant_ == Variant::Actuator ? QStringLiteral("lngActuatorID")
                                                           : QStringLiteral("lngSlideID");
        entry.productId = Chosen(lstProductType_);
    }
    return entry;
}

bool frmDefineSystem::SystemSave()
{
    using namespace catalog_admin;
    const DefinitionEntry entry = Entry();
    const bool custom = HasCustomMode() && customMode_;
    CustomFigures figures;
    if (custom)
        figures = {txtJm_->text(), txtRatedPower_->text(), txtMaxSpeed_->text(), chkLinear_->isChecked()};
    // The entry is checked before the figures and the first problem ends the check, so the user
    // sees one message at a time. In custom mode motor and drive are not required, because their
    // lists are hidden.
    EntryProblem problem = CheckEntry(entry, MotorAndDriveRequired());
    if (problem == EntryProblem::None && custom)
        problem = CheckCustomFigures(figures);
    if (problem != EntryProblem::None) {
        const ProblemMessage message = MessageOf(problem);
        ui::MsgBox(Text(message.text), ui::Buttons::OK, Text(message.title));
        if (problem == EntryProblem::NoName)
            txtSystemName_->setFocus();
        // The flag tells the callers, which cleared it before the save, that the user's entry was
        // refused.
        Flags().OperationCancelled = true;
        return false;
    }
    // Stands after the checks, so a faulty entry is still reported, but before the first write.
    if (loadStopped_)
        return false;

    SaveResult result = SaveResult::NoIdentifier;
    // Starts with the edited identifier, so that it is still valid for an edit when the save sets
    // no new one.
    std::int32_t savedId = editedSystemId_;
    const bool adding = adding_;
    const bool ok = errors::Guard(QStringLiteral("SystemSave in ") + objectName(), [&] {
        // A custom system is saved from its figures, the others from the chosen rows. Actuator,
        // rodless and slide systems go to the servo family and differ there by their product
        // field.
        if (custom)
            result = SaveCustomSystem(entry, figures, adding, editedSystemId_, &savedId);
        else
            result = SaveSystem(variant_ == Variant::Step ? Family::Step : Family::Servo, entry, adding,
                                editedSystemId_, &savedId);
    });
    if (!ok)
        return false;
    if (result == SaveResult::MotorMissing)
        ui::MsgBox(Text(kMotorNotFound), ui::Buttons::OK, Text(kDatabaseError));
    if (result == SaveResult::SystemGone)
        texts::ShowNotice(catalog_lookups::EditedSystemGone());
    if (result != SaveResult::Saved)
        return false;
    // After the first write the window edits that row. If the curve button saves a new system as
    // 812, a later Save updates 812 and does not add a second one.
    adding_ = false;
    editedSystemId_ = savedId;
    return true;
}

void frmDefineSystem::cmdSave_Click()
{
    // Cleared first, since a cancel left over from an earlier action would keep the dialog open
    // after a good save.
    Flags().OperationCancelled = false;
    if (SystemSave() && !Flags().OperationCancelled)
        accept();
}

void frmDefineSystem::cmdCancel_Click() { reject(); }

void frmDefineSystem::cmdNTCurve_Click()
{
    Handle("cmdNTCurve_Click", [&] {
        Flags().OperationCancelled = false;
        // The curve belongs to a stored system, so the system is saved first; a refused or failed
        // save opens no curve window.
        if (!SystemSave() || Flags().OperationCancelled)
            return;
        dao::Recordset &systems = catalog_admin::SystemsTable(variant_ == Variant::Step);
        // The identifier and name are read from the systems recordset, which relies on the save
        // leaving it on the saved row.
        catalog_lookups::CurveEntryOpening opening{
            dao::ToLong(systems.Get(QStringLiteral("SystemID"))),
            dao::ValueOr(systems.Get(QStringLiteral("SystemName")), QString()).toString()};
        // The order of the tests matters: the motor kind boxes exist only in the servo window, so
        // the step and product variants must be dealt with before they are read.
        if (variant_ == Variant::Step) {
            catalog_lookups::CurveEntryShow(QStringLiteral("frmStepSpeedTorqueEntry"), opening);
        } else if (HasProduct()) {
            catalog_lookups::CurveEntryShow(QStringLiteral("frmSpeedForceEntry"), opening);
        } else if (chkSpindle_->isChecked()) {
            // No power-speed curve window exists: the system is saved only.
        } else if (chkLinear_->isChecked()) {
            catalog_lookups::CurveEntryShow(QStringLiteral("frmSpeedForceEntry"), opening, true);
        } else {
            opening.customMode = customMode_;
            catalog_lookups::CurveEntryShow(QStringLiteral("frmSpeedTorqueEntry"), opening);
        }
    });
}

} // namespace catalog_admin
