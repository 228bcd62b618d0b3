/*
 * Lets the user choose the drive line and the filters for an electric-cylinder mechanism, and runs
 * the search with them. The filter values live in the session's actuator state, and the controls
 * display them. A user action calls a setter, which goes through Change: that writes the state,
 * redraws the controls with ShowState and, for some filters, rebuilds the type list. While
 * ShowState runs, syncing_ is set so that the redraw is not taken for new input. The list
 * selection goes the other way: PullSelection copies it from the widget into the state before the
 * state is used to build the filter texts.
 */
#include "search/windows/frmActuatorSearch.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/ActuatorSizing.h"
#include "search/sizing/SizingSession.h"
#include "search/windows/SearchWindows.h"
#include "search/windows/SizingControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace search {

using search::Named;

namespace {

// Returns a reference, so writes through it change the session itself and outlast this window.
search::ActuatorSearchState &State() { return search::Session().actuator; }

} // namespace

frmActuatorSearch *frmActuatorSearch::Instance() { return TheWindow<frmActuatorSearch>(); }

// BuildControls comes first because the later calls work on the controls it creates. The state is
// shown before the list is filled, so a window made late in the run starts from what the session
// already holds.
frmActuatorSearch::frmActuatorSearch(QWidget *parent) : SizingSearchWindow("frmActuatorSearch", parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    BuildControls();
    LanguageFollowStart();
    ShowState();
    SystemTypesFill();
}

// The order of creation is also the tab order, so moving a block here changes how the keyboard
// walks through the window. The signals are connected at the end, after the combo box has its
// entries.
void frmActuatorSearch::BuildControls()
{
    auto *root = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;

    lblWithDuviriProfile_ = Named<QLabel>(this, "lblWithDuviriProfile", QStringLiteral("With Duviri Profile"));
    lblWithDutyCycle_ = Named<QLabel>(this, "lblWithDutyCycle", QStringLiteral("With Duty Cycle"));
    // Both captions start hidden; ShowState later reveals at most one of them.
    for (QLabel *label : {lblWithDuviriProfile_, lblWithDutyCycle_}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setVisible(false);
        left->addWidget(label);
    }

    left->addWidget(InstructionsFrameBuild());

    auto *status = new QHBoxLayout;
    // Each set of radio buttons has its own group, which makes its buttons exclude one another and
    // gives each an id equal to its array index. The handlers below rely on those ids: here 0 is
    // the preferred products and 1 is all.
    auto *preferred = new QButtonGroup(this);
    const QString preferredCaptions[2] = {QStringLiteral("Preferred products"), QStringLiteral("Show all")};
    for (int i = 0; i < 2; ++i) {
        optPreferredFilter_[static_cast<std::size_t>(i)] = Named<QRadioButton>(this, "optPreferredFilter",
                                                                               preferredCaptions[i], i);
        preferred->addButton(optPreferredFilter_[static_cast<std::size_t>(i)], i);
        status->addWidget(optPreferredFilter_[static_cast<std::size_t>(i)]);
    }
    status->addStretch();
    left->addLayout(status);

    auto *filters = Named<QGroupBox>(this, "fraRotaryFilters");
    filters->setTitle(QStringLiteral("Filters"));
    auto *filterLayout = new QVBoxLayout(filters);
    auto *mounts = Named<QGroupBox>(filters, "fraMotorMounts");
    mounts->setTitle(QStringLiteral("Motor Mounts:"));
    auto *mountLayout = new QHBoxLayout(mounts);
    auto *mountGroup = new QButtonGroup(this);
    const QString mountCaptions[3] = {QStringLiteral("Parallel"), QStringLiteral("Inline"), QStringLiteral("All")};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *option = Named<QRadioButton>(mounts, "optMotorMountFilter", mountCaptions[i], i);
        mountGroup->addButton(option, i);
        mountLayout->addWidget(option);
        optMotorMountFilter_[static_cast<std::size_t>(i)] = option;
    }
    filterLayout->addWidget(mounts);
    // The brake ids are stored directly as FailSafeType, so the order of these captions fixes the
    // meaning of 0, 1 and 2.
    auto *brakeGroup = new QButtonGroup(this);
    const QString brakeCaptions[3] = {QStringLiteral("No holding brake"), QStringLiteral("Motor holding brake"),
                                      QStringLiteral("Ballscrew connected holding brake")};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *option = Named<QRadioButton>(filters, "optBrakeFilter", brakeCaptions[i], i);
        brakeGroup->addButton(option, i);
        filterLayout->addWidget(option);
        optBrakeFilter_[static_cast<std::size_t>(i)] = option;
    }
    chkBrakeDuringDwell_ = Named<QCheckBox>(filters, "chkBrakeDuringDwell",
                                            QStringLiteral("Brake applied during dwell segments"));
    filterLayout->addWidget(chkBrakeDuringDwell_);
    auto *voltage = new QHBoxLayout;
    chkVoltage_ = Named<QCheckBox>(filters, "chkVoltage", QStringLiteral("Voltage"));
    cmbSystemVoltage_ = Named<QComboBox>(filters, "cmbSystemVoltage");
    cmbSystemVoltage_->addItems(search::ActuatorVoltageEntries());
    voltage->addWidget(chkVoltage_);
    voltage->addWidget(cmbSystemVoltage_, 1);
    filterLayout->addLayout(voltage);
    chk1MLifeRequired_ = Named<QCheckBox>(filters, "chk1MLifeRequired",
                                          QStringLiteral("1M inches (25 km) life required"));
    filterLayout->addWidget(chk1MLifeRequired_);
    auto *lifeNote = Named<QLabel>(filters, "Label1",
                                   QStringLiteral("(not available on models with inline motor configuration)"));
    lifeNote->setWordWrap(true);
    filterLayout->addWidget(lifeNote);
    left->addWidget(filters);

    StatusBoxesBuild(left);
    left->addStretch();

    auto *right = new QVBoxLayout;
    lstSystems_ = search::TypeListBox(this, "lstSystems");
    right->addWidget(lstSystems_, 1);
    right->addLayout(CommandButtonsBuild());
    root->addLayout(left);
    root->addLayout(right, 1);

    // QCheckBox::toggled also fires when the code calls setChecked, so these handlers run during
    // ShowState too and rely on the syncing_ test in Change. QButtonGroup::idClicked and
    // QComboBox::activated fire only on user action.
    connect(chkIncludeQTV_, &QCheckBox::toggled, this, [this](bool on) { setIncludeQTV(on); });
    connect(chkIncludeObsolete_, &QCheckBox::toggled, this, [this](bool on) { setIncludeObsolete(on); });
    connect(preferred, &QButtonGroup::idClicked, this, [this](int id) { setPreferredOnly(id == 0); });
    // The captions are captured by value because the local array is gone once BuildControls
    // returns. The state receives the caption, not the id: a click on button 1 passes "Inline".
    connect(mountGroup, &QButtonGroup::idClicked, this,
            [this, mountCaptions](int id) { setMotorMountFilter(mountCaptions[id]); });
    connect(brakeGroup, &QButtonGroup::idClicked, this, [this](int id) { setFailSafeType(id); });
    connect(chkBrakeDuringDwell_, &QCheckBox::toggled, this, [this](bool on) { setBrakeDuringDwell(on); });
    connect(chk1MLifeRequired_, &QCheckBox::toggled, this, [this](bool on) { setMillionInchesRequired(on); });
    // Ticking the box only turns the filter on. Clearing it also puts the voltage back to the
    // first entry, so the old choice does not return when the box is ticked again; that takes two
    // changes and therefore two refills of the list.
    connect(chkVoltage_, &QCheckBox::toggled, this, [this](bool on) {
        if (syncing_)
            return;
        setVoltageFilterActive(on);
        if (!on)
            setVoltagesToShow(search::ActuatorVoltageEntries().front());
    });
    connect(cmbSystemVoltage_, &QComboBox::activated, this,
            [this](int entry) { setVoltagesToShow(cmbSystemVoltage_->itemText(entry)); });
    SelectionFollow(lstSystems_);
}

void frmActuatorSearch::ShowState()
{
    const search::ActuatorSearchState &s = State();
    // The rollback puts the earlier value of syncing_ back on every way out, including an
    // exception. A flag left at true would make Change ignore all later input.
    const QScopedValueRollback<bool> restore(syncing_, true);
    chkIncludeQTV_->setChecked(s.IncludeQTV);
    chkIncludeObsolete_->setChecked(s.IncludeObsolete);
    // Checking one button is enough, as its exclusive group clears the other. PreferredOnly true
    // selects index 0, false index 1.
    optPreferredFilter_[s.PreferredOnly ? 0 : 1]->setChecked(true);
    for (QRadioButton *option : optPreferredFilter_)
        option->setEnabled(s.PreferredOptionsEnabled());
    // mountOption indexes the array directly, so it has to stay within 0 to 2.
    optMotorMountFilter_[static_cast<std::size_t>(s.mountOption)]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        optMotorMountFilter_[static_cast<std::size_t>(i)]->setEnabled(s.MountOptionEnabled(i));
    // A FailSafeType outside 0 to 2 matches no button; the one checked before then stays checked.
    if (s.FailSafeType >= 0 && s.FailSafeType <= 2)
        optBrakeFilter_[static_cast<std::size_t>(s.FailSafeType)]->setChecked(true);
    optBrakeFilter_[2]->setEnabled(s.ballscrewBrakeEnabled);
    chkBrakeDuringDwell_->setChecked(s.BrakeDuringDwell);
    chkBrakeDuringDwell_->setEnabled(s.brakeDwellEnabled);
    chk1MLifeRequired_->setChecked(s.MillionInchesRequired);
    chkVoltage_->setChecked(s.VoltageFilterActive);
    cmbSystemVoltage_->setEnabled(s.VoltageFilterActive);
    // voltageEntry is a position in the entries loaded by BuildControls, so both must use the same
    // order. Setting the index does not emit activated, so the voltage handler is not called.
    cmbSystemVoltage_->setCurrentIndex(s.voltageEntry);
    // Neither caption shows before a set-up has found out which kind of profile the mechanism has, nor for a
    // mechanism without one.
    lblWithDutyCycle_->setVisible(profileKnown_ && s.HasProfile && s.SizeWithDutyCycle);
    // The two conditions differ only in SizeWithDutyCycle, so the captions cannot show together.
    // With a known profile and SizeWithDutyCycle false, this one shows.
    lblWithDuviriProfile_->setVisible(profileKnown_ && s.HasProfile && !s.SizeWithDutyCycle);
}

// The common path of the setters. The procedure name is what an error is reported under, and
// refill is true for the settings whose change must rebuild the type list.
void frmActuatorSearch::Change(const char *procedure, bool refill, const std::function<void()> &change)
{
    if (syncing_)
        return; // a control brought into line by the window itself
    errors::Guard(QLatin1String(procedure), [&] {
        change();
        ShowState();
    });
    // Stands outside the guarded block because SystemTypesFill reports its own errors. It comes
    // after the change, so the list is built from the new state.
    if (refill)
        SystemTypesFill();
}

bool frmActuatorSearch::IncludeQTV() const { return State().IncludeQTV; }
void frmActuatorSearch::setIncludeQTV(bool value)
{
    Change("IncludeQTV", true, [value] { State().IncludeQTV = value; });
}

bool frmActuatorSearch::IncludeObsolete() const { return State().IncludeObsolete; }
void frmActuatorSearch::setIncludeObsolete(bool value)
{
    Change("IncludeObsolete", true, [value] { State().SetIncludeObsolete(value); });
}

bool frmActuatorSearch::PreferredOnly() const { return State().PreferredOnly; }
void frmActuatorSearch::setPreferredOnly(bool value)
{
    Change("PreferredOnly", true, [value] { State().PreferredOnly = value; });
}

QString frmActuatorSearch::MotorMountFilter() const { return State().MotorMountFilter; }
void frmActuatorSearch::setMotorMountFilter(const QString &mount)
{
    // The list is not rebuilt for this filter. The lambda can hold the text by reference because
    // it runs before Change returns.
    Change("MotorMountFilter", false, [&mount] { State().SetMotorMountFilter(mount); });
}

bool frmActuatorSearch::SizeWithDutyCycle() const { return State().SizeWithDutyCycle; }
void frmActuatorSearch::setSizeWithDutyCycle(bool value)
{
    // Either value implies that the mechanism has a profile, so both flags are set as well;
    // without them ShowState would keep both captions hidden.
    Change("SizeWithDutyCycle", false, [this, value] {
        profileKnown_ = true;
        State().HasProfile = true;
        State().SetSizeWithDutyCycle(value);
    });
}

int frmActuatorSearch::FailSafeType() const { return State().FailSafeType; }
void frmActuatorSearch::setFailSafeType(int type)
{
    Change("FailSafeType", true, [type] { State().SetFailSafeType(static_cast<std::int16_t>(type)); });
}

bool frmActuatorSearch::BrakeDuringDwell() const { return State().BrakeDuringDwell; }
void frmActuatorSearch::setBrakeDuringDwell(bool value)
{
    Change("BrakeDuringDwell", false, [value] { State().BrakeDuringDwell = value; });
}

bool frmActuatorSearch::MillionInchesRequired() const { return State().MillionInchesRequired; }
void frmActuatorSearch::setMillionInchesRequired(bool value)
{
    Change("MillionInchesRequired", false, [value] { State().MillionInchesRequired = value; });
}

QString frmActuatorSearch::VoltagesToShow() const { return State().VoltagesToShow; }
void frmActuatorSearch::setVoltagesToShow(const QString &text)
{
    Change("VoltagesToShow", true, [&text] { State().SetVoltagesToShow(text); });
}

bool frmActuatorSearch::VoltageFilterActive() const { return State().VoltageFilterActive; }
void frmActuatorSearch::setVoltageFilterActive(bool value)
{
    Change("VoltageFilterActive", true, [value] { State().VoltageFilterActive = value; });
}

// --- the type list -------------------------------------------------------------------------------------------------

void frmActuatorSearch::PullSelection() const { search::TypeListPull(lstSystems_, State().list); }

// Answers from the session's list, not from the widget, so a new selection counts only after
// PullSelection has taken it over.
bool frmActuatorSearch::TypesPicked() const { return search::AnySelected(State().list); }

// Clearing the widget does not lose the selection, because the previous list in the state goes
// into the build of the new one. PullSelection therefore has to run before this, as afterwards the
// widget no longer holds what the user picked.
void frmActuatorSearch::TypesFill()
{
    lstSystems_->clear();
    search::ActuatorSearchState &s = State();
    s.list = search::BuildActuatorTypeList(search::ReadSystemTypes(), s, Flags().LanguageOffset, s.list);
    search::TypeListShow(lstSystems_, s.list);
}

// Takes the selection over first, so the clause matches what is selected now. Although const, the
// call updates the session.
QString frmActuatorSearch::WhereClause() const
{
    PullSelection();
    return search::ActuatorWhereClause(State());
}

QString frmActuatorSearch::SearchFilterSQL() const
{
    PullSelection();
    return search::ActuatorSearchFilterSQL(State());
}

// --- opening and leaving -------------------------------------------------------------------------------------------

bool frmActuatorSearch::SetupFromMechanism()
{
    // The returns below leave only the lambda, so ready carries the result out. It stays false for
    // a missing mechanism, for results that are not up to date and when an error cuts the set-up
    // short.
    bool ready = false;
    errors::Guard(QStringLiteral("SearchSetup"), [&] {
        const search::ActuatorSetup setup = search::ActuatorSearchSetup(State(), MechID());
        // Must be set before ShowState, which reads it to decide on the profile captions. A set-up
        // that is not Ready hides both, even if an earlier mechanism had shown one.
        profileKnown_ = setup == search::ActuatorSetup::Ready;
        ShowState();
        SystemTypesFill();
        if (setup == search::ActuatorSetup::MechanismMissing) {
            MechanismMissing();
            return;
        }
        if (setup == search::ActuatorSetup::NotCalculated) {
            NotCalculated();
            return;
        }
        // An earlier set-up that ended in NotCalculated has hidden Size system, so a successful
        // one has to bring it back.
        SearchButtonBack();
        ready = true;
    });
    return ready;
}

// More than a test: without a profile it tells the user and opens the profile editor in place of
// this window, or leaves as Exit does when no editor window is returned. An error during the check
// also yields false, so the search does not start.
bool frmActuatorSearch::ActuatorSearchValid()
{
    bool valid = false;
    errors::Guard(QStringLiteral("ActuatorSearchValid"), [&] {
        if (search::ProfileExists(MechID())) {
            valid = true;
            return;
        }
        ui::MsgBox(QStringLiteral("A duviri profile, either defined as segments or as a % duty cycle, ") +
                       QStringLiteral("is required before a sizing calculation can be performed.") +
                       QStringLiteral("\r\nClick 'Ok' to go to the Duviri Profile window."),
                   ui::Buttons::OK, QStringLiteral("Duviri Profile Required"), ui::Icon::Information);
        // The editor of this window's mechanism takes this window's place: its going brings back the window this
        // one stood in for.
        if (QWidget *profile = ui::OpenRecordWindow(QStringLiteral("frmTriangleProfile"), MechID()))
            ui::HandOver(this, profile);
        else
            cmdExit_Click();
    });
    return valid;
}

void frmActuatorSearch::InstructionsSet()
{
    // The button names are read from the buttons themselves, so they must already carry their
    // current captions. After a caption changes, this has to run again or the text names the old
    // one.
    lblInstructions_[0]->setText(
        QStringLiteral("Pick the drive line in the list at the right and any optional criteria, then press %1.")
            .arg(search::CaptionNamed(cmdSearch_->text())));
    lblInstructions_[1]->setText(
        QStringLiteral("The sizing margins can be changed with %1.").arg(search::CaptionNamed(cmdMargins_->text())));
}

void frmActuatorSearch::Activate()
{
    // An option the program does not allow is hidden and also switched off in the state; otherwise
    // a value left from earlier would go on filtering with no control to clear it. The fields are
    // written directly, not through the setters, so no refill starts from here.
    chkIncludeObsolete_->setVisible(Flags().ShowObsolete);
    if (!Flags().ShowObsolete)
        State().IncludeObsolete = false;
    chkIncludeQTV_->setVisible(Flags().ShowPreRelease);
    if (!Flags().ShowPreRelease)
        State().IncludeQTV = false;
    ShowState();
}

void frmActuatorSearch::SearchRun()
{
    // A local object, so the busy pointer lasts until the search call returns or throws.
    ui::BusyPointer hourglass;
    search::ActuatorSearchRun(State().BrakeDuringDwell, MechID(), this);
}

} // namespace search
