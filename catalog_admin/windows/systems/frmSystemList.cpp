/*
 * Shows the catalog's system types and the systems of the chosen type, and starts the windows that
 * show, edit or print them. The filter choices live in one static Members() object that outlives
 * the window; the boxes mirror it. A filter change runs through a setter, which stores the value,
 * updates its control and refills the types; the first type is chosen, and that choice lists its
 * systems. Selecting a system remembers it in ownSystemId_ and moves the shared recordsets to its
 * rows. Busy marks and signal blockers stop control signals from restarting this chain.
 */
#include "catalog_admin/windows/systems/frmSystemList.h"

#include "foundation/errors/ActivationGuard.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/files/FilterSettings.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/ResStringMatches.h"
#include "common/windows/ExitButton.h"
#include "common/windows/LanguageFollow.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/ToolTipSwitch.h"
#include "common/windows/ToolTips.h"
#include "common/windows/Twips.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "catalog_lookups/windows/RecordWindows.h"
#include "curves/windows/CurveWindowOpen.h"
#include "catalog_admin/systems/CatalogEditState.h"
#include "catalog_admin/systems/ProductKinds.h"
#include "catalog_admin/systems/SystemDeletion.h"
#include "catalog_admin/systems/SystemTypeList.h"
#include "catalog_admin/systems/SystemsList.h"
#include "catalog_admin/systems/TypeNames.h"
#include "catalog_admin/windows/systems/OpenByName.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace catalog_admin {

using catalog_admin::CatalogEdit;

namespace {

// The role of a system's name as stored; the row shows it isolated, in its own order.
constexpr int kStoredNameRole = Qt::UserRole + 1;

const char *const kWindow = "frmSystemList";
const QString kFilters = QStringLiteral("Filters");
const QString kKindKey = QStringLiteral("SystemListTypeToDisplay");

// Twips of the description box under a type picture.
constexpr int kDescriptionTop = 2520;
// Together with the top above this gives the frame's least height, 5145 twips. At 15 twips to a
// pixel (96 dpi) the picture part is 168 pixels and the whole frame 343.
constexpr int kDescriptionHeight = 2625;

// The browser's members: they outlive the window, so a reopened browser keeps the choices of the
// last opening (only loading and the opener set some of them again).
struct BrowserMembers {
    std::int32_t typeToDisplay = catalog_admin::Kind::Servo;
    bool showingSteppers = false;
    bool includeADProduct = false;
    bool includeQTV = false;
    bool includeObsolete = false;
    // Excludes the obsolete and not yet released products: the setters of those two switch this
    // one off and disable its box while either is on.
    bool preferredProductOnly = true;
    // The text of the chosen voltage entry, passed to AdmittedTypes as it stands.
    QString voltagesToShow;
    bool voskaneDuviri = false;
    bool tornix = false;
    bool brackenhof = false;
    // Holds -1 when no type passes the filters.
    std::int32_t systemTypeID = 0;
    bool customMode = false;
    QString systemsTableName;
    bool chosenTypeIsAD = false; // logADProduct of the type chosen last
    // While set, SetVoltagesToShow returns at once and SetIncludeQTV does not refill the lists.
    bool filterLock = false;
};

// The object is made on the first call and lasts until the program ends, so a browser opened later
// finds the choices of the one before it.
BrowserMembers &Members()
{
    static BrowserMembers members;
    return members;
}

// The busy marks of the guarded setters: a setter that is running ignores a call of itself that a
// control's change signal makes.
enum Setter {
    IncludeADSetter,
    IncludeQTVSetter,
    IncludeObsoleteSetter,
    PreferredSetter,
    KindSetter,
    VoskaneSetter,
    SteppersSetter,
    TornixSetter,
    BrackenhofSetter,
    SetterCount
};
// One mark for each setter, shared by the whole program like the members they guard. Different
// setters may run inside each other; a setter may not run inside itself.
bool g_busy[SetterCount] = {};

// Marks a setter as running for the length of a scope. Only the guard that found the mark clear
// resets it: when a box's signal calls the same setter again, the inner guard leaves with
// Entered() false and the outer mark stays set.
class Busy {
public:
    explicit Busy(Setter setter) : setter_(setter), entered_(!g_busy[setter]) { g_busy[setter] = true; }
    ~Busy()
    {
        if (entered_)
            g_busy[setter_] = false;
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
    // False when the setter was already running: the call returns at once.
    bool Entered() const { return entered_; }

private:
    Setter setter_;
    bool entered_;
};

// The lock is a plain flag and not a count, so locks must not be nested: the end of an inner one
// would release the outer one. SetVoltagesToShow keeps to this by returning before it takes a
// second lock.
class FilterLock {
public:
    FilterLock() { Members().filterLock = true; }
    ~FilterLock() { Members().filterLock = false; }
    FilterLock(const FilterLock &) = delete;
    FilterLock &operator=(const FilterLock &) = delete;
};

// The pointer becomes null by itself when the window is destroyed, and closeEvent clears it
// earlier, when the window is closed.
QPointer<frmSystemList> g_open;

bool Report(const QString &proc, const std::function<void()> &body) { return errors::Guard(proc, body); }

// Sets a check box without running its handlers (the setters store their values themselves).
void SetChecked(QCheckBox *box, bool checked)
{
    const QSignalBlocker block(box);
    box->setChecked(checked);
}

} // namespace

// --- creation and layout ----------------------------------------------------------------------

frmSystemList::frmSystemList(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QString::fromLatin1(kWindow));
    SetTag(this, QStringLiteral("RC=1199;"));
    setWindowTitle(QStringLiteral("Systems list"));
    BuildControls();
    BuildLayout();
    // From here on OpenBrowser hands out this window, even while it is still loading.
    g_open = this;
    // Loading runs the setters, which touch nearly all the controls and need the finished layout,
    // so it comes after both build steps.
    LoadWindow();
    LanguageFollow(this, [this] { LanguageSwitched(); });
}

frmSystemList::~frmSystemList() = default;

// Null when no browser is open; the registry then makes a new one.
frmSystemList *frmSystemList::OpenBrowser() { return g_open; }

// Puts back the starting values of the members and touches no control, so the boxes show them when
// a browser is next loaded.
void frmSystemList::ForgetChoices() { Members() = BrowserMembers(); }

// Makes a button that swaps its picture by state: normal at rest, pressed while held down, focused
// after release and when it gets the focus. The event filter does the focus part, using the entry
// stored in pictureButtons_. The order of the calls is also the order of the buttons in the row
// and in the tab chain.
QPushButton *frmSystemList::MakePictureButton(const char *name, int normal, int pressed, int focused,
                                              const QString &tooltip)
{
    auto *button = windows::NamedControl<QPushButton>(this, QString::fromLatin1(name),
                                                      {.tag = QStringLiteral("Tooltip=") + tooltip + QLatin1Char(';')});
    button->setFlat(true);
    button->setIconSize(QSize(48, 48));
    button->setFixedSize(QSize(52, 52));
    windows::ReturnIgnoredSet(button); // a picture button: it takes no keys
    texts::PictureLoad(normal, button);
    button->installEventFilter(this);
    pictureButtons_.push_back({button, normal, pressed, focused});
    connect(button, &QPushButton::pressed, this, [this, button, pressed] {
        texts::PictureLoad(pressed, button);
        // While this is set, the event filter leaves the pressed picture alone when the button
        // receives the focus.
        pictureButtonPressed_ = true;
    });
    connect(button, &QPushButton::released, this, [this, button, focused] {
        texts::PictureLoad(focused, button);
        pictureButtonPressed_ = false;
    });
    return button;
}

// With a caption number of 0 the button gets no resource tag, and the caller sets a fixed text
// afterwards, as for "Print System Specs".
QPushButton *frmSystemList::MakeButton(const char *name, std::int32_t captionText)
{
    auto *button = windows::NamedControl<QPushButton>(
        this, QString::fromLatin1(name),
        {.tag = captionText ? windows::RcTag(captionText) : QString(), .text = texts::LoadLanguageString(captionText)});
    return button;
}

void frmSystemList::BuildControls()
{
    // The position in this array is the option number that OptionOfKind and KindOfOption work
    // with, so the order may not change alone. The doubled ampersand shows as a single one, since
    // Qt reads one ampersand as a shortcut mark.
    const QString kindCaptions[] = {QStringLiteral("Servomotors"),         QStringLiteral("Step Motors"),
                                    QStringLiteral("Electric cylinders"),  QStringLiteral("Precision Tables"),
                                    QStringLiteral("Direct Drive Motors"), QStringLiteral("Rodless Positioners"),
                                    QStringLiteral("A&&D Servomotors")};
    kindGroup_ = new QButtonGroup(this);
    for (int i = 0; i < catalog_admin::KindOptionCount; ++i) {
        auto *option = windows::NamedControl<QRadioButton>(this, QStringLiteral("optSystemType"),
                                                           {.index = i, .text = kindCaptions[i]});
        kindGroup_->addButton(option, i);
        optSystemType_[i] = option;
        // A change of option toggles two buttons, the old one off and the new one on. Only the one
        // switched on is handled, so a change runs OptionClick once.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                OptionClick();
        });
    }
    {
        // The signal has to be held back here: OptionClick would refill lists that do not exist
        // yet.
        const QSignalBlocker block(optSystemType_[0]);
        optSystemType_[0]->setChecked(true);
    }
    // Activate shows this option when the flag for these products is set.
    optSystemType_[6]->setVisible(false);

    auto check = [this](const char *name, const QString &caption) {
        return windows::NamedControl<QCheckBox>(this, QString::fromLatin1(name), {.text = caption});
    };
    chkPreferredOnly_ = check("chkPreferredOnly", QStringLiteral("Preferred Product only"));
    chkObsolete_ = check("chkObsolete", QStringLiteral("Include obsolete products"));
    chkQTV_ = check("chkQTV", QStringLiteral("Include products not yet released"));
    chkVoskane_ = check("chkVoskane", QStringLiteral("Voskane Duviri"));
    chkTornix_ = check("chkTornix", QStringLiteral("Tornwick Instruments"));
    chkBrackenhof_ = check("chkBrackenhof", QStringLiteral("Brackenhof"));
    chkGallowbyElectric_ = check("chkGallowbyElectric", QStringLiteral("Gallowby Electric"));
    SetChecked(chkPreferredOnly_, true);
    // Which of these boxes appear depends on flags that Activate and SetTypeToDisplay read later.
    for (QCheckBox *hidden : {chkQTV_, chkObsolete_, chkVoskane_, chkTornix_, chkBrackenhof_, chkGallowbyElectric_})
        hidden->setVisible(false);
    // The box calls the setter and the setter sets the box. The loop ends because setChecked with
    // the same value sends no signal, and because the busy mark stops a setter that is called
    // again while it runs.
    connect(chkQTV_, &QCheckBox::toggled, this, [this](bool on) { SetIncludeQTV(on); });
    connect(chkPreferredOnly_, &QCheckBox::toggled, this, [this](bool on) { SetPreferredProductOnly(on); });
    connect(chkObsolete_, &QCheckBox::toggled, this, [this](bool on) {
        SetIncludeObsolete(on);
        if (on)
            SetPreferredProductOnly(false);
    });
    connect(chkVoskane_, &QCheckBox::toggled, this, [this](bool on) { SetVoskaneDuviri(on); });
    connect(chkTornix_, &QCheckBox::toggled, this, [this](bool on) { SetTornix(on); });
    connect(chkBrackenhof_, &QCheckBox::toggled, this, [this](bool on) { SetBrackenhof(on); });

    lblVoltage_ = windows::NamedControl<QLabel>(this, QStringLiteral("Label1"),
                                                {.index = 3, .text = QStringLiteral("Voltage")});
    cmbSystemVoltage_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbSystemVoltage"));
    lblVoltage_->setBuddy(cmbSystemVoltage_);
    connect(cmbSystemVoltage_, &QComboBox::currentIndexChanged, this, [this](int) { VoltageClick(); });
    cmbSystemTypes_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbSystemTypes"));
    cmbSystemTypes_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Clearing the box reports index -1, which is no choice of the user's and is dropped.
    connect(cmbSystemTypes_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            SystemTypeChosen();
    });

    picBorder_ = windows::NamedControl<QFrame>(this, QStringLiteral("picBorder"));
    picBorder_->setFrameShape(QFrame::Box);
    // The picture and the description are children of the frame without a layout, so
    // PlaceDescription has to set their places each time the frame changes.
    picSystem_ = windows::NamedControl<QLabel>(picBorder_, QStringLiteral("picSystem"));
    picSystem_->setAlignment(Qt::AlignCenter);
    lblProduct_ = windows::NamedControl<QPlainTextEdit>(picBorder_, QStringLiteral("lblProduct"));
    lblProduct_->setReadOnly(true);
    lblProduct_->setFrameShape(QFrame::NoFrame);
    lblProduct_->installEventFilter(this);

    lstSystems_ = windows::NamedControl<QListWidget>(this, QStringLiteral("lstSystems"));
    // The filter catches the Delete key in the list and hands it to DeleteKey.
    lstSystems_->installEventFilter(this);
    connect(lstSystems_, &QListWidget::itemSelectionChanged, this, [this] { SystemSelected(); });
    connect(lstSystems_, &QListWidget::itemDoubleClicked, this, [this] { SystemDoubleClick(); });

    cmdMotorSpecs_ = MakePictureButton("cmdMotorSpecs", 226, 227, 249, QStringLiteral("2700"));
    cmdAmpSpecs_ = MakePictureButton("cmdAmpSpecs", 228, 229, 250, QStringLiteral("2701"));
    cmdNTCurve_ = MakePictureButton("cmdNTCurve", 220, 221, 251, QStringLiteral("2702"));
    cmdActuatorSpecs_ = MakePictureButton("cmdActuatorSpecs", 360, 361, 362,
                                          QStringLiteral("Click to view electric cylinder specs"));
    cmdSlideSpecs_ = MakePictureButton("cmdSlideSpecs", 363, 364, 365,
                                       QStringLiteral("Click to view precision table specs"));
    cmdRodlessActuatorSpecs_ = MakePictureButton("cmdRodlessActuatorSpecs", 369, 370, 371,
                                                 QStringLiteral("Click to view rodless positioner specs"));
    // These three depend on the kind of system, and SetTypeToDisplay and SystemSelected decide
    // when they show.
    for (QPushButton *hidden : {cmdActuatorSpecs_, cmdSlideSpecs_, cmdRodlessActuatorSpecs_})
        hidden->setVisible(false);
    cmdPrintAmpReport_ = MakeButton("cmdPrintAmpReport", 0);
    cmdPrintAmpReport_->setText(QStringLiteral("Print System Specs"));
    cmdAdd_ = MakeButton("cmdAdd", 1207);
    cmdEdit_ = MakeButton("cmdEdit", 1206);
    cmdDelete_ = MakeButton("cmdDelete", 1205);
    cmdLinearMotors_ = MakeButton("cmdLinearMotors", 1203);
    cmdSpindleMotors_ = MakeButton("cmdSpindleMotors", 1204);
    for (QPushButton *hidden : {cmdPrintAmpReport_, cmdAdd_, cmdEdit_, cmdDelete_, cmdLinearMotors_, cmdSpindleMotors_})
        hidden->setVisible(false);
    cmdExit_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit_->setFlat(true);
    cmdExit_->setIconSize(QSize(60, 36));
    cmdExit_->setToolTip(QStringLiteral("Exit"));
    windows::ReturnIgnoredSet(cmdExit_); // the Exit picture takes no keys

    connect(cmdMotorSpecs_, &QPushButton::clicked, this, [this] { MotorSpecsClick(); });
    connect(cmdAmpSpecs_, &QPushButton::clicked, this, [this] { AmpSpecsClick(); });
    connect(cmdNTCurve_, &QPushButton::clicked, this, [this] { CurveClick(); });
    connect(cmdActuatorSpecs_, &QPushButton::clicked, this, [this] { ActuatorSpecsClick(); });
    connect(cmdSlideSpecs_, &QPushButton::clicked, this, [this] { SlideSpecsClick(); });
    connect(cmdRodlessActuatorSpecs_, &QPushButton::clicked, this, [this] { RodlessSpecsClick(); });
    connect(cmdPrintAmpReport_, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(cmdAdd_, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(cmdEdit_, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(cmdLinearMotors_, &QPushButton::clicked, this, [this] { LinearMotorsClick(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { ExitClick(); });
    connect(cmdExit_, &QPushButton::pressed, this, [this] { windows::ExitButtonDown(this); });
    connect(cmdExit_, &QPushButton::released, this, [this] { windows::ExitButtonUp(this); });

    tmrToolTips_ = windows::ToolTipWatchCreate(this);
}

void frmSystemList::BuildLayout()
{
    auto *kinds = windows::NamedControl<QGroupBox>(this, QStringLiteral("fraSystemType"));
    auto *kindRows = new QGridLayout(kinds);
    // Four options to a row: option 3 stands in row 0, column 3, and option 5 in row 1, column 1.
    for (int i = 0; i < catalog_admin::KindOptionCount; ++i)
        kindRows->addWidget(optSystemType_[i], i / 4, i % 4);

    auto *filters = new QHBoxLayout;
    filters->addWidget(chkPreferredOnly_);
    filters->addWidget(chkObsolete_);
    filters->addWidget(chkQTV_);
    filters->addStretch(1);
    filters->addWidget(lblVoltage_);
    filters->addWidget(cmbSystemVoltage_);

    auto *pictures = new QHBoxLayout;
    for (const PictureButton &p : pictureButtons_)
        pictures->addWidget(p.button);
    pictures->addStretch(1);
    pictures->addWidget(cmdPrintAmpReport_);

    auto *commands = new QHBoxLayout;
    for (QPushButton *b : {cmdAdd_, cmdEdit_, cmdDelete_, cmdLinearMotors_, cmdSpindleMotors_})
        commands->addWidget(b);
    commands->addStretch(1);
    commands->addWidget(cmdExit_);

    // The least height leaves room for the picture and the full description; more height goes to
    // the description, because the grid row of the frame takes the stretch.
    picBorder_->setMinimumSize(QSize(twips::ToPixelsX(4200), twips::ToPixelsY(kDescriptionTop + kDescriptionHeight)));
    lstSystems_->setMinimumWidth(twips::ToPixelsX(4200));

    auto *grid = new QGridLayout(this);
    grid->addWidget(kinds, 0, 0, 1, 2);
    grid->addLayout(filters, 1, 0, 1, 2);
    grid->addWidget(cmbSystemTypes_, 2, 0, 1, 2);
    grid->addWidget(picBorder_, 3, 0);
    grid->addWidget(lstSystems_, 3, 1);
    grid->addLayout(pictures, 4, 0, 1, 2);
    grid->addLayout(commands, 5, 0, 1, 2);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
    for (QCheckBox *hidden : {chkVoskane_, chkTornix_, chkBrackenhof_, chkGallowbyElectric_})
        hidden->setParent(this); // hidden, outside every layout

    // Tab order: kinds, filters, voltage, type, systems, then the commands as laid out.
    QList<QWidget *> order(std::begin(optSystemType_), std::end(optSystemType_));
    order << chkPreferredOnly_ << chkObsolete_ << chkQTV_ << cmbSystemVoltage_ << cmbSystemTypes_ << lstSystems_;
    for (const PictureButton &p : pictureButtons_)
        order << p.button;
    order << cmdPrintAmpReport_ << cmdAdd_ << cmdEdit_ << cmdDelete_ << cmdLinearMotors_ << cmdSpindleMotors_
          << cmdExit_;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The Tab key passes the description by. A click can still enter it, and the event filter then
    // sends the focus on to the type list.
    lblProduct_->setFocusPolicy(Qt::ClickFocus);
    // The frame changes its size with the window and with the rows below it (buttons shown or hidden).
    picBorder_->installEventFilter(this);
}


// The type's picture fills the frame's top; the description takes the rest, or the whole frame.
void frmSystemList::PlaceDescription(bool withPicture)
{
    // Kept so that a later resize of the frame can repeat the same arrangement.
    descriptionWithPicture_ = withPicture;
    // The description reaches the frame's bottom, however tall the window has made the frame.
    const QRect inside = picBorder_->contentsRect();
    // With 400 pixels inside the frame and a picture part of 168, the description starts at 168
    // and is 232 high; without a picture it starts at 0 and takes all 400.
    const int pictureHeight = withPicture ? twips::ToPixelsY(kDescriptionTop) : 0;
    picSystem_->setGeometry(inside.x(), inside.y(), inside.width(), twips::ToPixelsY(kDescriptionTop));
    lblProduct_->setGeometry(inside.x(), inside.y() + pictureHeight, inside.width(), inside.height() - pictureHeight);
}

// --- life of the window ----------------------------------------------------------------------

void frmSystemList::LoadWindow()
{
    Report(QStringLiteral("Form_Load in frmSystemList"), [&] {
        texts::FormCaptionsLoad(this);
        // The boxes are set from the members first, without signals, so that loading starts from
        // the kept choices and does not overwrite them.
        ShowMembersInBoxes();
        VoltageFilterFill();
        // The stored kind, "1" when nothing was saved, goes through the setter, which sets the
        // family, the option button and the lists in one step.
        SetTypeToDisplay(catalog_admin::StoredKind(settings::GetSetting(kFilters, kKindKey, QStringLiteral("1"))));
        // Takes one override cursor off, such as an hourglass set for the time of loading; Qt
        // ignores the call when none is set.
        QApplication::restoreOverrideCursor();
        SetCustomMode(false);
        texts::PictureLoad(220, cmdNTCurve_);
        // Add, Delete and the linear motor button are shown at this place only, so they belong to
        // developer mode. Edit can also appear later, when SystemTypeChosen finds a custom type.
        if (Flags().DeveloperMode) {
            // "Add Spindle Motor" stays hidden: a spindle motor has no specification window to add it in.
            for (QPushButton *b :
                 {cmdAdd_, cmdEdit_, cmdDelete_, cmdLinearMotors_, cmdMotorSpecs_, cmdAmpSpecs_, cmdNTCurve_})
                b->setVisible(true);
        }
        texts::PictureLoad(186, cmdExit_);
        BrandFilterGet();
    });
}

// The boxes show the choices the browser kept from its last opening.
void frmSystemList::ShowMembersInBoxes()
{
    const BrowserMembers &m = Members();
    SetChecked(chkQTV_, m.includeQTV);
    SetChecked(chkObsolete_, m.includeObsolete);
    SetChecked(chkPreferredOnly_, m.preferredProductOnly);
    // The same rule the setters keep: the preferred box can be used only while neither of the two
    // wider filters is on.
    chkPreferredOnly_->setEnabled(!m.includeQTV && !m.includeObsolete);
}

void frmSystemList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Activate runs on showing and again on each activation, often twice in a row, so whatever it
    // does must be repeatable.
    Activate();
}

void frmSystemList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Losing activation stops the tooltip watch, and gaining it starts the watch again through
    // Activate.
    if (isActiveWindow())
        Activate();
    else
        windows::ToolTipWatchSwitch(tmrToolTips_, false); // its tip goes with it
}

void frmSystemList::Activate()
{
    errors::GuardActivation(this, [&] {
        windows::ToolTipWatchSwitch(tmrToolTips_, true);
        // The flags are read again on each activation, since another window may have changed them
        // while this one was in the background.
        optSystemType_[6]->setVisible(Flags().ShowADProducts);
        if (Flags().ShowObsolete) {
            chkObsolete_->setVisible(true);
        } else {
            chkObsolete_->setVisible(false);
            // Unchecking a checked box sends its signal, so SetIncludeObsolete(false) runs and
            // refills the lists. If the box was already clear, nothing happens, which keeps
            // repeated activations cheap.
            chkObsolete_->setChecked(false);
        }
        if (Flags().ShowPreRelease) {
            chkQTV_->setVisible(true);
        } else {
            // The lock keeps SetIncludeQTV from refilling the lists while the box is being hidden.
            FilterLock lock;
            chkQTV_->setVisible(false);
            chkQTV_->setChecked(false);
            // Called directly as well, because a box that is already clear sends no signal and the
            // member would then keep its value.
            SetIncludeQTV(false);
        }
    });
}

void frmSystemList::closeEvent(QCloseEvent *event)
{
    // Cleared before anything else, since the window object can live on for a while after it has
    // closed. The test leaves a newer browser's pointer alone.
    if (g_open == this)
        g_open = nullptr; // a closed browser is never handed out again
    Unload();
    tmrToolTips_->stop();
    QWidget::closeEvent(event);
}

// Saves the kind and the family for the next program run. The other filter choices are kept in the
// members only and last as long as the program.
void frmSystemList::Unload()
{
    Report(QStringLiteral("Form_Unload in frmSystemList"), [&] {
        settings::SaveSetting(kFilters, kKindKey, QString::number(Members().typeToDisplay));
        common_files::ShowingSteppersCatalogFilterSave(Members().showingSteppers);
    });
}

bool frmSystemList::eventFilter(QObject *watched, QEvent *event)
{
    // The frame has no layout of its own, so its two children are placed again after each change
    // of size.
    if (watched == picBorder_ && event->type() == QEvent::Resize)
        PlaceDescription(descriptionWithPicture_);
    if (watched == lblProduct_ && event->type() == QEvent::FocusIn) {
        // The focus moves on after the current focus change has ended, not in the middle of it.
        // The timer is bound to the type list and drops the call if the list is gone by then.
        QTimer::singleShot(0, cmbSystemTypes_, [combo = QPointer<QComboBox>(cmbSystemTypes_)] {
            if (combo)
                combo->setFocus();
        });
        return false;
    }
    if (watched == lstSystems_ && event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Acts on release and ignores repeats, so holding the key down asks about one system, not
        // about a row of them.
        if (key->key() == Qt::Key_Delete && !key->isAutoRepeat())
            DeleteKey();
        return false;
    }
    for (const PictureButton &p : pictureButtons_) {
        if (watched != p.button)
            continue;
        // A button that is held down keeps its pressed picture; otherwise the focus decides
        // between the focused and the normal one.
        if (event->type() == QEvent::FocusIn && !pictureButtonPressed_)
            texts::PictureLoad(p.focused, p.button);
        else if (event->type() == QEvent::FocusOut)
            texts::PictureLoad(p.normal, p.button);
    }
    return QWidget::eventFilter(watched, event);
}

// Names the handler for the error report, for example "cmdAdd_Click in frmSystemList", and keeps a
// failure inside the handler.
void frmSystemList::Handle(const char *name, const std::function<void()> &body)
{
    Report(QString::fromLatin1(name) + QStringLiteral(" in ") + QString::fromLatin1(kWindow), body);
}

// --- members ---------------------------------------------------------------------------------------

bool frmSystemList::IncludeADProduct() const { return Members().includeADProduct; }

// Stores the value without refilling; SetTypeToDisplay, which calls it, refills once all its
// values are set.
void frmSystemList::SetIncludeADProduct(bool include)
{
    Busy busy(IncludeADSetter);
    if (busy.Entered())
        Members().includeADProduct = include;
}

bool frmSystemList::IncludeQTV() const { return Members().includeQTV; }

void frmSystemList::SetIncludeQTV(bool include)
{
    Busy busy(IncludeQTVSetter);
    if (!busy.Entered())
        return;
    Report(QStringLiteral("IncludeQTV"), [&] {
        BrowserMembers &m = Members();
        m.includeQTV = include;
        // When the call came from the box this changes nothing. When it came from code, the box
        // sends its signal, and the nested call ends at the busy mark.
        chkQTV_->setChecked(include);
        if (include) {
            SetPreferredProductOnly(false);
            // The preferred filter is switched off before its box is disabled, so a disabled box
            // never stands checked for a filter the user cannot reach.
            chkPreferredOnly_->setEnabled(false);
        } else if (!m.includeObsolete) {
            chkPreferredOnly_->setEnabled(true);
        }
        if (!m.filterLock)
            Refill();
    });
}

bool frmSystemList::IncludeObsolete() const { return Members().includeObsolete; }

// Works like SetIncludeQTV, with the same hold on the preferred box. If both wider filters are on
// and this one goes off, the preferred box stays disabled because the other still needs it. Unlike
// there, the refill does not ask for the lock.
void frmSystemList::SetIncludeObsolete(bool include)
{
    Busy busy(IncludeObsoleteSetter);
    if (!busy.Entered())
        return;
    Report(QStringLiteral("IncludeObsolete"), [&] {
        BrowserMembers &m = Members();
        m.includeObsolete = include;
        chkObsolete_->setChecked(include);
        if (include) {
            SetPreferredProductOnly(false);
            chkPreferredOnly_->setEnabled(false);
        } else if (!m.includeQTV) {
            chkPreferredOnly_->setEnabled(true);
        }
        Refill();
    });
}

bool frmSystemList::PreferredProductOnly() const { return Members().preferredProductOnly; }

void frmSystemList::SetPreferredProductOnly(bool preferredOnly)
{
    Busy busy(PreferredSetter);
    if (!busy.Entered())
        return;
    Report(QStringLiteral("PreferredProductOnly"), [&] {
        Members().preferredProductOnly = preferredOnly;
        chkPreferredOnly_->setChecked(preferredOnly);
        Refill();
    });
}

std::int32_t frmSystemList::TypeToDisplay() const { return Members().typeToDisplay; }

// Switches the browser to another kind of system. The steps build on each other: the kind and the
// family are stored first, then the buttons follow, and the lists are read last, when every value
// they depend on is in place.
void frmSystemList::SetTypeToDisplay(std::int32_t kind)
{
    using namespace catalog_admin;
    Busy busy(KindSetter);
    if (!busy.Entered())
        return;
    Report(QStringLiteral("TypeToDisplay"), [&] {
        Members().typeToDisplay = kind;
        SetIncludeADProduct(false);
        const int option = OptionOfKind(kind);
        // A kind without an option button gives a negative number. It is stored and the lists are
        // refilled, but the family and the buttons stay as they were.
        if (option >= 0) {
            // The family decides which type, system, motor and drive tables are read, so it has to
            // be right before Refill.
            SetShowingSteppers(kind == Kind::Step);
            cmdActuatorSpecs_->setVisible(kind == Kind::ElectricCylinder);
            cmdSlideSpecs_->setVisible(kind == Kind::PrecisionTable);
            // This button waits for a selection: SystemSelected shows it when the kind is rodless.
            cmdRodlessActuatorSpecs_->setVisible(false);
            if (kind == Kind::DirectDrive) {
                if (Flags().ShowPreRelease) {
                    chkQTV_->setVisible(true);
                } else {
                    chkQTV_->setVisible(false);
                    chkQTV_->setChecked(false);
                    SetIncludeQTV(false);
                }
            }
            // The mark was cleared above for all kinds and is set again for this one alone, so it
            // cannot remain from the kind shown before.
            if (kind == Kind::AerospaceDefence)
                SetIncludeADProduct(true);
            // Checking the option runs OptionClick, whose call of this setter ends at the busy
            // mark; it only stores the same family once more.
            optSystemType_[option]->setChecked(true);
        }
        Refill();
        // The voltage choices depend on the family. Filling them chooses the first one, which
        // reads the types once more with that voltage, so this comes after the family has been
        // set.
        VoltageFilterFill();
    });
}

bool frmSystemList::VoskaneDuviri() const { return Members().voskaneDuviri; }

void frmSystemList::SetVoskaneDuviri(bool chosen)
{
    Busy busy(VoskaneSetter);
    if (!busy.Entered())
        return;
    Report(QStringLiteral("VoskaneDuviri"), [&] {
        Members().voskaneDuviri = chosen;
        chkVoskane_->setChecked(chosen);
        SystemTypesFill();
    });
}

bool frmSystemList::Tornix() const { return Members().tornix; }

void frmSystemList::SetTornix(bool chosen)
{
    Busy busy(TornixSetter);
    if (!busy.Entered())
        return;
    Report(QStringLiteral("Tornix"), [&] {
        Members().tornix = chosen;
        chkTornix_->setChecked(chosen);
        SystemTypesFill();
    });
}

bool frmSystemList::Brackenhof() const { return Members().brackenhof; }

void frmSystemList::SetBrackenhof(bool chosen)
{
    Busy busy(BrackenhofSetter);
    if (!busy.Entered())
        return;
    Report(QStringLiteral("Brackenhof"), [&] {
        Members().brackenhof = chosen;
        chkBrackenhof_->setChecked(chosen);
        SystemTypesFill();
    });
}

bool frmSystemList::ShowingSteppers() const { return Members().showingSteppers; }

// Stores the family without refilling. The four table functions below answer by this value, so a
// caller that changes it has to refill the lists, or their rows would come from the other family.
void frmSystemList::SetShowingSteppers(bool steppers)
{
    Busy busy(SteppersSetter);
    if (busy.Entered())
        Members().showingSteppers = steppers;
}

std::int32_t frmSystemList::SystemTypeID() const { return Members().systemTypeID; }
void frmSystemList::SetSystemTypeID(std::int32_t id) { Members().systemTypeID = id; }
bool frmSystemList::CustomMode() const { return Members().customMode; }
void frmSystemList::SetCustomMode(bool custom) { Members().customMode = custom; }
QString frmSystemList::VoltagesToShow() const { return Members().voltagesToShow; }

void frmSystemList::SetVoltagesToShow(const QString &voltages)
{
    // Choosing the entry below sends the box's signal, which leads back here through VoltageClick;
    // the lock ends that second call.
    if (Members().filterLock)
        return;
    FilterLock lock;
    Members().voltagesToShow = voltages;
    // A voltage that is not in the box leaves the box as it is, but its text is stored all the
    // same and filters the types.
    const int entry = cmbSystemVoltage_->findText(voltages, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        cmbSystemVoltage_->setCurrentIndex(entry);
    SystemTypesFill();
}

// Works the name out from the family on each call, so it follows the family without a setter
// having to update it.
QString frmSystemList::SystemsTableName()
{
    Members().systemsTableName = Members().showingSteppers ? QStringLiteral("StepSystems") : QStringLiteral("Systems");
    return Members().systemsTableName;
}

// Gives the shared recordset itself, not a copy. A Seek made through it moves the current row for
// the other code that uses this table, which is why commands seek again before they read.
dao::Recordset &frmSystemList::SystemTypesTable() const
{
    return Members().showingSteppers ? *Databases().tblStepSystemTypes : *Databases().tblSystemTypes;
}
dao::Recordset &frmSystemList::SystemsTable() const { return catalog_admin::SystemsTable(Members().showingSteppers); }
dao::Recordset &frmSystemList::MotorsTable() const
{
    return Members().showingSteppers ? *Databases().tblStepMotors : *Databases().tblMotors;
}
dao::Recordset &frmSystemList::AmpsTable() const
{
    return Members().showingSteppers ? *Databases().tblStepAmps : *Databases().tblAmps;
}

bool frmSystemList::BrandFilterGet()
{
    return Report(QStringLiteral("BrandFilterGet"), [&] {
        const QString brackenhof = settings::GetSetting(kFilters, QStringLiteral("Brackenhof"));
        const QString tornix = settings::GetSetting(kFilters, QStringLiteral("Tornix"));
        const QString voskane = settings::GetSetting(kFilters, QStringLiteral("Voskane Duviri"));
        // The stored brand choices count only when the first two settings both exist; otherwise
        // all three brands are switched on. With "Yes" for the first and nothing for the second,
        // all three come on. A missing third setting beside two stored ones reads as off.
        if (!brackenhof.isEmpty() && !tornix.isEmpty()) {
            SetBrackenhof(brackenhof == QLatin1String("Yes"));
            SetTornix(tornix == QLatin1String("Yes"));
            SetVoskaneDuviri(voskane == QLatin1String("Yes"));
        } else {
            SetBrackenhof(true);
            SetTornix(true);
            SetVoskaneDuviri(true);
        }
    });
}

bool frmSystemList::BrandFilterSave() { return true; }

// --- the lists ----------------------------------------------------------------------------------

void frmSystemList::Refill()
{
    SystemTypesFill();
    if (cmbSystemTypes_->count() > 0)
        SystemsList();
}

bool frmSystemList::VoltageFilterFill()
{
    return Report(QStringLiteral("VoltageFilterFill"), [&] {
        {
            // Clearing and filling would each report a new entry. They are kept quiet, and
            // VoltageClick runs once at the end with the first choice.
            const QSignalBlocker block(cmbSystemVoltage_);
            cmbSystemVoltage_->clear();
            cmbSystemVoltage_->addItems(catalog_admin::VoltageChoices(Members().showingSteppers));
            cmbSystemVoltage_->setCurrentIndex(0);
        }
        VoltageClick();
    });
}

bool frmSystemList::SystemTypesFill()
{
    if (Members().showingSteppers)
        return StepSystemTypesFill();
    return TypesFill(false, QStringLiteral("SystemTypesFill in frmSystemList"));
}

bool frmSystemList::StepSystemTypesFill() { return TypesFill(true, QStringLiteral("StepSystemTypesFill")); }

// Fills the type list for one family and then chooses the first type, which also lists its
// systems. Returns false when reading failed, in which case no type is chosen; an empty result
// still counts as success.
bool frmSystemList::TypesFill(bool stepFamily, const QString &procedure)
{
    {
        const QSignalBlocker blockTypes(cmbSystemTypes_);
        cmbSystemTypes_->clear();
    }
    lstSystems_->clear();
    const BrowserMembers &m = Members();
    catalog_admin::TypeFilters filters;
    // The filters are copied from the members on each fill, so a setter has to store its value
    // before it asks for a refill.
    filters.kind = m.typeToDisplay;
    filters.includeAD = m.includeADProduct;
    filters.includeQTV = m.includeQTV;
    filters.includeObsolete = m.includeObsolete;
    filters.preferredOnly = m.preferredProductOnly;
    dao::Recordset &types = stepFamily ? *Databases().tblStepSystemTypes : *Databases().tblSystemTypes;
    const bool ok = Report(procedure, [&] {
        // The first entry added to an empty box becomes current. Without the block that would run
        // SystemTypeChosen in the middle of the fill, and it reads the same types table the loop
        // is walking through.
        const QSignalBlocker blockTypes(cmbSystemTypes_);
        catalog_admin::AdmittedTypes(types, stepFamily, filters, m.voltagesToShow, Flags().LanguageOffset,
                                     [&](const catalog_admin::TypeEntry &entry) {
                                         cmbSystemTypes_->addItem(entry.shownName, entry.systemTypeId);
                                     });
    });
    if (!ok)
        return false;
    if (cmbSystemTypes_->count() > 0) {
        {
            const QSignalBlocker blockTypes(cmbSystemTypes_);
            // The choice is made quietly and then handled by the direct call below, so
            // SystemTypeChosen runs exactly once even if the box already stood on entry 0.
            cmbSystemTypes_->setCurrentIndex(0);
        }
        SystemTypeChosen();
    } else {
        // No type passed the filters, so the number becomes -1 and no system of the earlier type
        // stays in the list.
        SetSystemTypeID(-1);
        lstSystems_->clear();
    }
    return true;
}

// Makes the current entry the type in use: stores it for the definition windows, shows its picture
// and description, lists its systems and decides on custom mode. It also serves as the relist step
// after a system was added, edited or deleted.
void frmSystemList::SystemTypeChosen()
{
    Handle("cmbSystemTypes_Click", [&] {
        const int index = cmbSystemTypes_->currentIndex();
        if (index < 0)
            return;
        const std::int32_t id = cmbSystemTypes_->itemData(index).toInt();
        const auto chosen = catalog_admin::ReadChosenType(SystemTypesTable(), id, Flags().LanguageOffset);
        // The type is in the box but its row can no longer be read: the user gets a message, and
        // the type chosen before stays in use.
        if (!chosen) {
            ui::MsgBox(texts::LoadLanguageString(2626), ui::Buttons::OK, texts::LoadLanguageString(2593));
            return;
        }
        SetSystemTypeID(id);
        // The shared edit state must be up to date before SystemsList runs, because the list is
        // read by CurrentSystemTypeID and not by the box. DefinitionShow later passes the two
        // names on.
        CatalogEdit().CurrentSystemTypeName = chosen->englishName;
        CatalogEdit().CurrentSystemTypeStored = chosen->storedName;
        CatalogEdit().CurrentSystemTypeID = chosen->systemTypeId;
        Members().chosenTypeIsAD = chosen->adProduct;
        if (chosen->picture) {
            texts::PictureLoad(*chosen->picture, picSystem_);
            picSystem_->setVisible(true);
            // The description gives up the top of the frame only when there is a picture to put
            // there.
            PlaceDescription(true);
        } else {
            picSystem_->clear();
            picSystem_->setVisible(false);
            PlaceDescription(false);
        }
        lblProduct_->setPlainText(chosen->description);
        // The new list starts without a selection, so the buttons that act on a selected system go
        // until SystemSelected shows them again.
        HidePictureButtons();
        // The kind of curve is kept in the button's tag. CurveClick reads it there to pick the
        // window, so the two places must agree on the key "CurveType".
        tags::TagValue(cmdNTCurve_,
                       QStringLiteral("CurveType=") + catalog_admin::CurveKind(chosen->storedName, TypeToDisplay()));
        SystemsList();
        // A custom type is known by the first six characters of its shown name, compared with a
        // language string. Custom mode lets a user without developer rights edit, so Edit appears
        // for it and goes again with the next ordinary type.
        if (texts::ResStringMatches(cmbSystemTypes_->itemText(index).left(6), 2668)) {
            cmdEdit_->setVisible(true);
            SetCustomMode(true);
        } else {
            SetCustomMode(false);
            if (!Flags().DeveloperMode)
                cmdEdit_->setVisible(false);
        }
    });
}

// The type names and descriptions come from the catalog in the language shown: the lists are read again,
// the user's type and system stay chosen.
void frmSystemList::LanguageSwitched()
{
    // The type and the system are noted before the refill, which chooses the first type and
    // destroys the list items.
    const std::int32_t typeId = SystemTypeID();
    const QList<QListWidgetItem *> selected = lstSystems_->selectedItems();
    const QVariant systemId = selected.isEmpty() ? QVariant() : selected.first()->data(Qt::UserRole);
    SystemTypesFill();
    const int type = cmbSystemTypes_->findData(typeId);
    // Entry 0 is already chosen by the refill, and -1 means the type is no longer listed, so only
    // a later position needs another choice. A type found at 3 is chosen here, and its systems are
    // listed again.
    if (type > 0) {
        {
            const QSignalBlocker blockTypes(cmbSystemTypes_);
            cmbSystemTypes_->setCurrentIndex(type);
        }
        SystemTypeChosen();
    }
    // The system is looked for by identifier, since names may repeat. Nothing is selected when
    // there was no selection before or when the system is not in the new list.
    for (int i = 0; systemId.isValid() && i < lstSystems_->count(); ++i) {
        if (lstSystems_->item(i)->data(Qt::UserRole) == systemId) {
            lstSystems_->setCurrentItem(lstSystems_->item(i));
            break;
        }
    }
}

void frmSystemList::HidePictureButtons()
{
    for (QPushButton *b : {cmdMotorSpecs_, cmdAmpSpecs_, cmdNTCurve_, cmdSlideSpecs_, cmdActuatorSpecs_,
                           cmdRodlessActuatorSpecs_, cmdPrintAmpReport_})
        b->setVisible(false);
}

bool frmSystemList::SystemsList()
{
    // Clearing the list may report a changed selection; SystemSelected finds none and returns.
    lstSystems_->clear();
    const BrowserMembers &m = Members();
    return Report(QStringLiteral("SystemsList"), [&] {
        catalog_admin::ListSystems(*Databases().dbSystems, SystemsTableName() == QLatin1String("StepSystems"),
                                   CatalogEdit().CurrentSystemTypeID, m.includeObsolete, m.preferredProductOnly,
                                   [&](const catalog_admin::SystemEntry &entry) {
                                       // Creating the item with the list as parent appends it. The
                                       // shown text is prepared for display, so code that needs
                                       // the real name reads the stored one from its own role.
                                       auto *item = new QListWidgetItem(texts::Isolated(entry.name), lstSystems_);
                                       item->setData(Qt::UserRole, entry.systemId);
                                       item->setData(kStoredNameRole, entry.name);
                                   });
    });
}

// --- selection and commands --------------------------------------------------------------------------

bool frmSystemList::HasSelection() const { return !lstSystems_->selectedItems().isEmpty(); }

// 0 means that nothing is selected; callers test HasSelection first.
std::int32_t frmSystemList::SelectedSystemId() const
{
    const QList<QListWidgetItem *> selected = lstSystems_->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
}

// Puts the shared recordsets back on the remembered system, its motor and its drive, because
// another window may have moved them since the selection. Returns false only when no system is
// remembered.
bool frmSystemList::OwnSystemSeek()
{
    if (ownSystemId_ <= 0)
        return false;
    if (catalog_admin::SeekSystem(ShowingSteppers(), ownSystemId_)) {
        dao::Recordset &systems = SystemsTable();
        for (const auto &[field, products] :
             {std::pair<const char *, dao::Recordset *>{"MotorID", &MotorsTable()}, {"AmpID", &AmpsTable()}}) {
            const dao::Value id = systems.Get(QLatin1String(field));
            // A system without a motor or drive leaves that table where it stands, as there is no
            // identifier to look for.
            if (!dao::IsNull(id))
                products->Seek(QStringLiteral("="), {id});
        }
    }
    return true;
}

// Finds the checked option and turns it into a kind. Exactly one option is checked at a time, so
// the loop stops at the first.
void frmSystemList::OptionClick()
{
    for (int i = 0; i < catalog_admin::KindOptionCount; ++i) {
        if (!optSystemType_[i]->isChecked())
            continue;
        const std::int32_t kind = catalog_admin::KindOfOption(i);
        SetTypeToDisplay(kind);
        SetShowingSteppers(kind == catalog_admin::Kind::Step);
        return;
    }
}

void frmSystemList::VoltageClick()
{
    // An empty box has index -1 and gives no voltage to filter by.
    if (cmbSystemVoltage_->currentIndex() >= 0)
        SetVoltagesToShow(cmbSystemVoltage_->currentText());
}

// Runs on each change of the selection: shows the fitting buttons, remembers the system for later
// commands and moves the shared recordsets to its rows, with a message when a linked row is
// missing.
void frmSystemList::SystemSelected()
{
    Handle("lstSystems_Click", [&] {
        const QList<QListWidgetItem *> selected = lstSystems_->selectedItems();
        if (selected.isEmpty())
            return;
        using namespace catalog_admin;
        const std::int32_t kind = TypeToDisplay();
        // In custom mode an ordinary user gets no specification buttons; a developer gets them for
        // each type.
        if (!CustomMode() || Flags().DeveloperMode) {
            for (QPushButton *b : {cmdMotorSpecs_, cmdAmpSpecs_, cmdNTCurve_, cmdPrintAmpReport_})
                b->setVisible(true);
            cmdActuatorSpecs_->setVisible(kind == Kind::ElectricCylinder);
            cmdSlideSpecs_->setVisible(kind == Kind::PrecisionTable);
            cmdRodlessActuatorSpecs_->setVisible(kind == Kind::Rodless);
        }
        // Commands such as the curve and the printout use these two values and not the list, so
        // they are set before the searches below, which may end early.
        ownSystemName_ = selected.first()->data(kStoredNameRole).toString();
        ownSystemId_ = selected.first()->data(Qt::UserRole).toInt();

        auto message = [](std::int32_t text) {
            ui::MsgBox(texts::LoadLanguageString(text), ui::Buttons::OK, texts::LoadLanguageString(2593));
        };
        if (SeekSystem(ShowingSteppers(), ownSystemId_)) {
            dao::Recordset &systems = SystemsTable();
            const dao::Value motorId = systems.Get(QStringLiteral("MotorID"));
            if (!dao::IsNull(motorId)) {
                MotorsTable().Seek(QStringLiteral("="), {motorId});
                // A missing motor ends the handler, because the last part reads the motor's kind
                // from this row.
                if (MotorsTable().NoMatch())
                    return message(2586); // "Missing motor data in database."
            }
            const dao::Value ampId = systems.Get(QStringLiteral("AmpID"));
            if (!dao::IsNull(ampId)) {
                AmpsTable().Seek(QStringLiteral("="), {ampId});
                if (AmpsTable().NoMatch())
                    return message(2594); // "Missing amplifier data in database."
            }
            // Only the servo family's table is asked for an actuator; a step system has none to
            // check.
            if (!ShowingSteppers()) {
                // No actuator is stored as -1 (or left empty): nothing to look for.
                const dao::Value actuatorId = systems.Get(QStringLiteral("lngActuatorID"));
                if (!dao::IsNull(actuatorId) && dao::ToLong(actuatorId) != -1) {
                    dao::Recordset &actuators = *Databases().tblActuators;
                    actuators.Seek(QStringLiteral("="), {actuatorId});
                    if (actuators.NoMatch()) {
                        ui::MsgBox(QStringLiteral("Missing defined actuator."), ui::Buttons::OK,
                                   texts::LoadLanguageString(2593));
                        return;
                    }
                }
            }
        } else {
            message(2602); // "This system is gone from database."
        }

        dao::Recordset &motors = MotorsTable();
        // A field can be read only when the recordset stands on a row. Otherwise the kind stays
        // empty and counts as not being a DC servo.
        const bool onMotor = !motors.Bof() && !motors.Eof() && !motors.NoMatch();
        const QString motorKind = onMotor ? dao::ValueOr(motors.Get(QStringLiteral("strMType")), QString()).toString()
                                          : QString();
        // The drive button goes for types marked as A&D products and for DC servo motors. A DC
        // servo system of an ordinary type thus loses the button that was shown a moment ago,
        // while a system with another motor kind keeps it.
        if (Members().chosenTypeIsAD || motorKind == QLatin1String("DC Servo"))
            cmdAmpSpecs_->setVisible(false);
        else if (!CustomMode())
            cmdAmpSpecs_->setVisible(true);
    });
}

void frmSystemList::MotorSpecsClick()
{
    Handle("cmdMotorSpecs_Click", [&] {
        windows::frmHelp::Instance().hide();
        // With a selection the motor's record is shown. Without one the click adds a new record,
        // but only in custom mode; in other cases it does nothing.
        if (HasSelection()) {
            catalog_lookups::MotorShow(ShowingSteppers(), SelectedSystemId());
        } else if (CustomMode()) {
            catalog_lookups::RecordAdd(QStringLiteral("frmMotorSpecs"));
        }
    });
}

void frmSystemList::AmpSpecsClick()
{
    Handle("cmdAmpSpecs_Click", [&] {
        windows::frmHelp::Instance().hide();
        // The same choice as for the motor: show the selected system's drive, or add one in custom
        // mode.
        if (HasSelection()) {
            catalog_lookups::AmpShow(ShowingSteppers(), SelectedSystemId());
        } else if (CustomMode()) {
            catalog_lookups::RecordAdd(QStringLiteral("frmAmpSpecs"));
        }
    });
}

void frmSystemList::ActuatorSpecsClick()
{
    Handle("cmdActuatorSpecs_Click", [&] {
        if (HasSelection())
            catalog_lookups::ActuatorShow(SelectedSystemId());
    });
}

void frmSystemList::SlideSpecsClick()
{
    Handle("cmdSlideSpecs_Click", [&] { catalog_lookups::SlideShow(ownSystemId_); });
}

void frmSystemList::RodlessSpecsClick()
{
    Handle("cmdRodlessActuatorSpecs_Click", [&] {
        if (HasSelection())
            catalog_lookups::RodlessActuatorShow(SelectedSystemId());
    });
}

// Opens a curve window for the remembered system and shows it modal; the window is destroyed when
// this method returns. Custom mode is passed on only if the caller says that the window takes it,
// so the step curve window gets false.
void frmSystemList::CurveWindowShow(const QString &name, bool takesCustomMode)
{
    const std::unique_ptr<QWidget> window = curves::CurveWindowOpen(
        name, {.customMode = takesCustomMode && CustomMode(), .systemId = ownSystemId_}, this);
    if (!window)
        return;
    // Looked up by name, because not each curve window has a print button.
    if (auto *print = window->findChild<QWidget *>(QStringLiteral("cmdPrint")))
        print->setVisible(true);
    windows::ToolTipWatchSwitch(tmrToolTips_, false); // a tip shown while the window loaded goes before it shows
    ui::ShowModal(window.get());
}

// Chooses the window by three questions in turn: the kind of curve in the button's tag, the
// family, and developer mode. Developers get the entry windows where points can be edited, other
// users the large read view.
void frmSystemList::CurveClick()
{
    Handle("cmdNTCurve_Click", [&] {
        windows::frmHelp::Instance().hide();
        // The recordsets are moved back to the system first, in case another window has used them
        // since it was selected.
        if (!HasSelection() || !OwnSystemSeek())
            return;
        const QString curve = tags::TagValue(cmdNTCurve_, QStringLiteral("CurveType"));
        // There is no window for a power-speed curve, so the click ends here.
        if (curve == QLatin1String("Power Speed"))
            return;
        const bool developer = Flags().DeveloperMode;
        if (curve == QLatin1String("Speed Force")) {
            if (developer) {
                // Beside the browser: it deletes itself when it closes.
                QWidget *editor = catalog_lookups::CurveEntryOpen(QStringLiteral("frmSpeedForceEntry"),
                                                                  OwnCurveEntryOpening())
                                      .release();
                if (!editor)
                    return;
                // The pointer was released from its owner, so the window now has to delete itself.
                // Without this attribute each closed editor would stay in memory.
                editor->setAttribute(Qt::WA_DeleteOnClose);
                editor->show();
            } else if (TypeToDisplay() == catalog_admin::Kind::ElectricCylinder) {
                CurveWindowShow(QStringLiteral("frmLargeActuatorNFCurve"), true);
            } else {
                CurveWindowShow(QStringLiteral("frmLargeNFCurve"), true);
            }
            return;
        }
        // The step family comes first, because its entry window differs from the servo one and
        // takes no custom mode.
        if (ShowingSteppers() && developer) {
            catalog_lookups::CurveEntryShow(QStringLiteral("frmStepSpeedTorqueEntry"),
                                            {ownSystemId_, ownSystemName_, false});
        } else if (ShowingSteppers()) {
            CurveWindowShow(QStringLiteral("frmStepLargeNTCurve"), false);
        } else if (developer) {
            catalog_lookups::CurveEntryShow(QStringLiteral("frmSpeedTorqueEntry"), OwnCurveEntryOpening());
        } else {
            CurveWindowShow(QStringLiteral("frmLargeNTCurve"), true);
        }
    });
}

// Uses the remembered system, not the list's selection, so it fits the row that OwnSystemSeek has
// just moved to.
catalog_lookups::CurveEntryOpening frmSystemList::OwnCurveEntryOpening() const
{
    return {ownSystemId_, ownSystemName_, CustomMode()};
}

void frmSystemList::PrintClick()
{
    // The catalog sheets' printer makes no window; it reads the system and its family from this window's
    // properties.
    Handle("cmdPrintAmpReport_Click", [&] {
        // The result is deleted at once, since the work is done while it is being opened; deleting
        // a null pointer does nothing.
        if (OwnSystemSeek())
            delete ui::OpenWindow(QStringLiteral("PrintFullSpecs"), this);
    });
}

// Opens the definition window that belongs to the kind, to add a system or to edit the one given;
// a kind without such a window does nothing. The type's names come from the shared edit state that
// SystemTypeChosen set, so a type has to be chosen first.
void frmSystemList::DefinitionShow(bool adding, std::int32_t systemId)
{
    using namespace catalog_admin;
    const std::int32_t kind = TypeToDisplay();
    const QString name = DefinitionWindow(kind);
    if (name.isEmpty())
        return;
    QVariantMap properties{{QStringLiteral("SystemTypeID"), SystemTypeID()},
                           {QStringLiteral("SystemTypeName"), CatalogEdit().CurrentSystemTypeName},
                           {QStringLiteral("SystemTypeStored"), CatalogEdit().CurrentSystemTypeStored},
                           {QStringLiteral("AddFlag"), adding},
                           {QStringLiteral("SystemID"), systemId}};
    // The step window gets no custom mode at all. Of the others only a servo type can be custom,
    // so a cylinder gets false even if the member is still set.
    if (kind != Kind::Step)
        properties.insert(QStringLiteral("CustomMode"), kind == Kind::Servo && CustomMode());
    // Returns only when the window has closed, which lets the callers read the list again right
    // after it.
    ShowModalByName(name, properties);
}

void frmSystemList::AddClick()
{
    Handle("cmdAdd_Click", [&] { DefinitionShow(true, 0); });
    // The list is read again whether the window saved or not, since the curve button in it may
    // have saved the system before the user cancelled.
    SystemTypeChosen();
}

void frmSystemList::EditClick()
{
    if (HasSelection())
        SystemDoubleClick();
}

void frmSystemList::SystemDoubleClick()
{
    // Set once the system was found and the window is about to open. The relist stands outside the
    // guarded body, so it also follows an edit that ended in a reported error.
    bool listAgain = false;
    Handle("lstSystems_DblClick", [&] {
        const QList<QListWidgetItem *> selected = lstSystems_->selectedItems();
        if (selected.isEmpty())
            return;
        ownSystemName_ = selected.first()->data(kStoredNameRole).toString();
        ownSystemId_ = selected.first()->data(Qt::UserRole).toInt();
        // A system that is no longer in the table opens nothing and leaves the list alone.
        if (!catalog_admin::SeekSystem(ShowingSteppers(), ownSystemId_))
            return;
        listAgain = true;
        DefinitionShow(false, ownSystemId_);
    });
    if (listAgain)
        SystemTypeChosen();
}

void frmSystemList::DeleteClick()
{
    bool listAgain = false;
    Handle("cmdDelete_Click", [&] {
        const QList<QListWidgetItem *> selected = lstSystems_->selectedItems();
        if (selected.isEmpty())
            return;
        const QString name = selected.first()->text();
        const std::int32_t id = selected.first()->data(Qt::UserRole).toInt();
        // The default answers do not delete: only Yes goes on, while No, Cancel and closing the
        // box leave the system as it is.
        if (ui::MsgBox(QStringLiteral("Are you sure you want to delete this record?\r\n") + name,
                       ui::Buttons::YesNoCancel, QStringLiteral("Confirm Delete"),
                       ui::Icon::Question) != ui::Answer::Yes)
            return;
        listAgain = true;
        // The remembered system is cleared before the deletion, so no later curve or print command
        // works on a row that is gone.
        ownSystemName_.clear();
        ownSystemId_ = 0;
        // If the row is already gone there is nothing to delete, but the list is still read again
        // and drops the stale entry.
        if (catalog_admin::SeekSystem(ShowingSteppers(), id))
            catalog_admin::DeleteCurrentSystem(ShowingSteppers(), catalog_admin::AfterDeletion::PreviousRow);
    });
    if (listAgain)
        SystemTypeChosen();
}

// Deletes by key. It differs from the button in that it looks for the row before it asks, so the
// question is put only for a system that exists, and in that the recordset then goes to the first
// row and not to the previous one.
void frmSystemList::DeleteKey()
{
    bool listAgain = false;
    Handle("lstSystems_KeyUp", [&] {
        const QList<QListWidgetItem *> selected = lstSystems_->selectedItems();
        if (selected.isEmpty())
            return;
        // The selected entry is the one deleted, whatever system another window made current since.
        const std::int32_t id = selected.first()->data(Qt::UserRole).toInt();
        if (!catalog_admin::SeekSystem(ShowingSteppers(), id))
            return;
        if (ui::MsgBox(texts::LoadLanguageString(2624) + QStringLiteral("\r\n") + selected.first()->text(),
                       ui::Buttons::YesNo, texts::LoadLanguageString(2625)) != ui::Answer::Yes)
            return;
        listAgain = true;
        // Cleared before the deletion for the same reason as in DeleteClick.
        ownSystemName_.clear();
        ownSystemId_ = 0;
        catalog_admin::DeleteCurrentSystem(ShowingSteppers(), catalog_admin::AfterDeletion::FirstRow);
    });
    if (listAgain)
        SystemTypeChosen();
}

void frmSystemList::LinearMotorsClick()
{
    Handle("cmdLinearMotors_Click", [&] { catalog_lookups::RecordAdd(QStringLiteral("frmLinearMotorSpecs"), true); });
}

// Hides the window, forgets the system and closes, which runs closeEvent and saves the kind.
// Custom mode is reset because the members outlive the window and a later browser would start with
// it.
void frmSystemList::ExitClick()
{
    hide();
    ownSystemName_.clear();
    ownSystemId_ = 0;
    close();
    SetCustomMode(false);
}

void frmSystemList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape takes the way of the Exit button, so both leave through ExitClick.
        cmdExit_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace catalog_admin
