/*
 * Builds the drive-line search window and keeps its controls in step with the session, which holds
 * the family on display, the filters, the type lists and the profile choice. A user's click goes
 * through Handle into a setter or a session field, then ShowState redraws the controls and, where
 * the type rows depend on the change, the lists are refilled. ShowState also raises syncing_, so
 * redrawing is not taken for clicks. SetupFromMechanism loads a mechanism's state before a search,
 * and SearchRun turns the session and the picked types into a run.
 */
#include "search/windows/frmSearch.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/StoredFigures.h"
#include "catalog/SavedPosition.h"
#include "engineering/RowValues.h"
#include "search/CurrentMechanism.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/SearchCriteria.h"
#include "search/sizing/SizingRuns.h"
#include "search/sizing/SizingSession.h"
#include "search/windows/RunNotices.h"
#include "search/windows/SearchWindows.h"
#include "search/windows/SizingControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <optional>
#include <tuple>
#include <utility>

namespace search {

using texts::LoadLanguageString;
using search::Session;

namespace {

using search::Named;
using search::SelectText;
using search::TypeListBox;
using search::TypeListPull;
using search::TypeListShow;

// Returns the list disabled, because it belongs to a check box that starts cleared; ShowState
// later enables it whenever that filter's flag is on. Adding entries to an empty combo box makes
// Qt select the first one, so a list that must start unchosen needs its index set to -1
// afterwards.
QComboBox *FilterList(QWidget *parent, const char *name, const QStringList &entries)
{
    auto *list = Named<QComboBox>(parent, name);
    list->addItems(entries);
    list->setEnabled(false);
    return list;
}

// Codes and list positions are different numberings, so the code is mapped to its entry before it
// is selected. A negative code, or one at or beyond the number of entries, leaves the list as it
// is: with 4 entries, codes 0 to 3 are shown and code 4 is ignored.
void SelectFeedback(QComboBox *list, int code)
{
    if (code >= 0 && list->count() >= code + 1)
        list->setCurrentIndex(search::FeedbackEntryOfCode(code));
}

const char *const WindowName = "frmSearch";

} // namespace

frmSearch::frmSearch(QWidget *parent) : SizingSearchWindow(WindowName, parent)
{
    // The order matters: the controls must exist before anything can be connected to them, and the
    // loading step below reads the default limits from the text boxes that BuildControls filled.
    BuildControls();
    LanguageFollowStart();
    ConnectEvents();
    // Loading: the brand choice, every filter list at "ALL" (the feedback list left unchosen), the lists
    // filled once and their first types selected. The opener's SearchSetup restores the mechanism's state.
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        search::SearchFilters &f = Session().filters;
        search::BrandFilterGet(f);
        f.VoltagesToShow = f.StepVoltagesToShow = f.NEMAFrameToShow = f.DriveModesToShow = search::AllEntry;
        f.GearmotorVoltagesToShow = f.SelectedBacklashFilter = search::AllEntry;
        f.GearmotorFeedbackFilter = 0;
        // Zero means no limit has been set yet. A limit already in the session, say 400, is kept
        // when the window is built again; with 0 the figure is read from the box, whose starting
        // text is also the fallback.
        f.BusVoltsLimit = f.BusVoltsLimit
                              ? f.BusVoltsLimit
                              : search::LimitFromText(txtBusVoltsLimit_->text(), QStringLiteral("325"), {}).value;
        f.TempRiseLimit = f.TempRiseLimit
                              ? f.TempRiseLimit
                              : search::LimitFromText(txtTempRiseLimit_->text(), QStringLiteral("55"), {}).value;
        // The state is drawn before the lists are filled, and the first rows are selected last,
        // because SystemsDefault can only select rows that are already there.
        ShowState();
        SystemTypesFill();
        SystemsDefault();
    });
}

frmSearch::~frmSearch() = default;

frmSearch *frmSearch::Instance() { return TheWindow<frmSearch>(); }

void frmSearch::BuildControls()
{
    auto *root = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    root->addLayout(left, 1);
    root->addLayout(right, 1);

    left->addWidget(InstructionsFrameBuild());

    auto *families = new QGridLayout;
    // The index in this array is the option number used throughout, from ShowFamily to
    // FamilyOfOption, so entries must not be reordered to change the layout; the place table does
    // that. The doubled ampersand shows as one, since Qt reads a single one as a keyboard shortcut
    // mark.
    const QString captions[6] = {QStringLiteral("Servomotors"),      QString(),
                                 QStringLiteral("Step Motors"),      QStringLiteral("Gearmotors"),
                                 QStringLiteral("A&&D Servomotors"), QStringLiteral("Direct Drive Motors")};
    // Two columns in option order; option 1 (never shown) goes last.
    const int place[6] = {0, 5, 1, 2, 3, 4};
    // Each option's cell comes from its place number: the half gives the row and the remainder the
    // column. Option 3 has place 2 and lands in row 1, column 0; option 5 has place 4 and lands in
    // row 2, column 0, leaving the last cell to option 1.
    for (int i = 0; i < 6; ++i) {
        optSearchSystem_[i] = Named<QRadioButton>(this, "optSearchSystem", captions[i]);
        binding::SetControlIndex(optSearchSystem_[i], i);
        families->addWidget(optSearchSystem_[i], place[i] / 2, place[i] % 2);
    }
    SetTag(optSearchSystem_[1], QStringLiteral("RC=1353;"));
    optSearchSystem_[1]->setVisible(false);
    optSearchSystem_[4]->setVisible(false);
    left->addLayout(families);

    chkIgnoreDuviriProfile_ = Named<QCheckBox>(this, "chkIgnoreDuviriProfile");
    SetTag(chkIgnoreDuviriProfile_, QStringLiteral("RC=1355;"));
    lblDuviriProfileRequired_ = Named<QLabel>(this, "lblDuviriProfileRequired",
                                              QStringLiteral("(Requires a duviri profile)"));
    lblDuviriProfileRequired_->setVisible(false);
    auto *profileRow = new QHBoxLayout;
    profileRow->addWidget(chkIgnoreDuviriProfile_);
    profileRow->addWidget(lblDuviriProfileRequired_);
    profileRow->addStretch();
    left->addLayout(profileRow);

    // Frames start hidden; ShowFamily later shows the one that belongs to the family on display,
    // or the linear frame in linear mode.
    const auto frame = [this](const char *name) {
        auto *box = Named<QGroupBox>(this, name);
        box->setTitle(QStringLiteral("Filters"));
        box->setVisible(false);
        return box;
    };
    // Adds a pair of options in row 0 of a frame's grid, so the other filters of that frame start
    // at row 1. Index 0 stands for preferred products and index 1 for everything; the click
    // handler and ShowState both rely on that. The layout makes both buttons children of the
    // frame, and Qt keeps radio buttons with one parent exclusive, so each pair switches
    // independently of the others.
    const auto preferredPair = [this](QWidget *parent, const char *name, std::size_t family, QGridLayout *grid) {
        for (int i = 0; i < 2; ++i) {
            auto *option = Named<QRadioButton>(
                parent, name, i == 0 ? QStringLiteral("Preferred products") : QStringLiteral("Show all"));
            binding::SetControlIndex(option, i);
            preferred_[family][static_cast<std::size_t>(i)] = option;
            grid->addWidget(option, 0, i);
        }
    };
    // Puts a check box in the first column and its list beside it; a null list leaves the second
    // column empty.
    const auto pairRow = [](QGridLayout *grid, int row, QWidget *box, QWidget *list) {
        grid->addWidget(box, row, 0);
        if (list)
            grid->addWidget(list, row, 1);
    };

    fraRotaryFilters_ = frame("fraRotaryFilters");
    {
        auto *g = new QGridLayout(fraRotaryFilters_);
        // The number passed here is the pair's index in preferred_: 0 servo, 1 step, 2 gearmotor,
        // 3 direct drive, 4 linear. ConnectEvents and ShowState hold arrays in the same order, so
        // a new or moved pair has to be changed in all three places.
        preferredPair(fraRotaryFilters_, "optPreferredFilter", 0, g);
        chkVoltage_ = Named<QCheckBox>(fraRotaryFilters_, "chkVoltage", QStringLiteral("Voltage"));
        cmbSystemVoltage_ = FilterList(fraRotaryFilters_, "cmbSystemVoltage", search::ServoVoltageEntries());
        chkFeedback_ = Named<QCheckBox>(fraRotaryFilters_, "chkFeedback", QStringLiteral("Feedback"));
        cmbFeedbackFilter_ = FilterList(fraRotaryFilters_, "cmbFeedbackFilter", search::FeedbackEntries());
        // Qt has already selected the first entry at this point. Clearing it lets ShowState tell a
        // list nobody has used yet from one that shows a chosen code.
        cmbFeedbackFilter_->setCurrentIndex(-1);
        chkWithBrake_ = Named<QCheckBox>(fraRotaryFilters_, "chkWithBrake", QStringLiteral("Holding brake required"));
        chkWithShaftSeal_ = Named<QCheckBox>(fraRotaryFilters_, "chkWithShaftSeal",
                                             QStringLiteral("Shaft seal required"));
        pairRow(g, 1, chkVoltage_, cmbSystemVoltage_);
        pairRow(g, 2, chkFeedback_, cmbFeedbackFilter_);
        g->addWidget(chkWithBrake_, 3, 0, 1, 2);
        g->addWidget(chkWithShaftSeal_, 4, 0, 1, 2);
    }
    fraStepFilters_ = frame("fraStepFilters");
    {
        auto *g = new QGridLayout(fraStepFilters_);
        preferredPair(fraStepFilters_, "optStepPreferredFilter", 1, g);
        chkStepVoltage_ = Named<QCheckBox>(fraStepFilters_, "chkStepVoltage", QStringLiteral("Voltage"));
        cmbStepSystemVoltage_ = FilterList(fraStepFilters_, "cmbStepSystemVoltage", search::StepVoltageEntries());
        chkNemaFrames_ = Named<QCheckBox>(fraStepFilters_, "chkNemaFrames", QStringLiteral("Nema frames"));
        cmbNemaFrames_ = FilterList(fraStepFilters_, "cmbNemaFrames", search::NemaFrameEntries());
        chkDriveModes_ = Named<QCheckBox>(fraStepFilters_, "chkDriveModes", QStringLiteral("Drive modes"));
        cmbDriveModes_ = FilterList(fraStepFilters_, "cmbDriveModes", search::DriveModeEntries());
        pairRow(g, 1, chkStepVoltage_, cmbStepSystemVoltage_);
        pairRow(g, 2, chkNemaFrames_, cmbNemaFrames_);
        pairRow(g, 3, chkDriveModes_, cmbDriveModes_);
    }
    fraGearmotor_ = frame("fraGearmotor");
    {
        auto *g = new QGridLayout(fraGearmotor_);
        preferredPair(fraGearmotor_, "optGearmotorPreferred", 2, g);
        chkBacklash_ = Named<QCheckBox>(fraGearmotor_, "chkBacklash", QStringLiteral("Backlash"));
        cmbBacklashFilter_ = FilterList(fraGearmotor_, "cmbBacklashFilter", search::BacklashEntries());
        chkGearmotorFeedback_ = Named<QCheckBox>(fraGearmotor_, "chkGearmotorFeedback", QStringLiteral("Feedback"));
        cmbGearmotorFeedbackFilter_ = FilterList(fraGearmotor_, "cmbGearmotorFeedbackFilter",
                                                 search::FeedbackEntries());
        chkGearmotorVoltage_ = Named<QCheckBox>(fraGearmotor_, "chkGearmotorVoltage", QStringLiteral("Voltage"));
        cmbGearmotorSystemVoltage_ = FilterList(fraGearmotor_, "cmbGearmotorSystemVoltage",
                                                search::ServoVoltageEntries());
        chkGearmotorWithBrake_ = Named<QCheckBox>(fraGearmotor_, "chkGearmotorWithBrake",
                                                  QStringLiteral("Holding brake required"));
        pairRow(g, 1, chkBacklash_, cmbBacklashFilter_);
        pairRow(g, 2, chkGearmotorFeedback_, cmbGearmotorFeedbackFilter_);
        pairRow(g, 3, chkGearmotorVoltage_, cmbGearmotorSystemVoltage_);
        g->addWidget(chkGearmotorWithBrake_, 4, 0, 1, 2);
    }
    fraQTW_ = frame("fraQTW");
    preferredPair(fraQTW_, "optQTWPreferred", 3, new QGridLayout(fraQTW_));
    fraADFilters_ = frame("fraADFilters");
    {
        auto *v = new QVBoxLayout(fraADFilters_);
        chkADBrakeRequired_ = Named<QCheckBox>(fraADFilters_, "chkADBrakeRequired",
                                               QStringLiteral("Holding brake required"));
        v->addWidget(chkADBrakeRequired_);
    }
    fraLinearFilters_ = frame("fraLinearFilters");
    {
        auto *g = new QGridLayout(fraLinearFilters_);
        preferredPair(fraLinearFilters_, "optLinearPreferredFilter", 4, g);
        chkBusVoltage_ = Named<QCheckBox>(fraLinearFilters_, "chkBusVoltage", QStringLiteral("Bus Voltage (maximum)"));
        txtBusVoltsLimit_ = Named<QLineEdit>(fraLinearFilters_, "txtBusVoltsLimit");
        // The same default text serves as the fallback in the constructor, in ShowState and in the
        // handler for leaving the box. Changing the default means changing it in all of these; the
        // temperature limit's 55 works the same way.
        txtBusVoltsLimit_->setText(QStringLiteral("325"));
        chkTemperatureRise_ = Named<QCheckBox>(fraLinearFilters_, "chkTemperatureRise",
                                               QStringLiteral("Temperature rise (maximum)"));
        txtTempRiseLimit_ = Named<QLineEdit>(fraLinearFilters_, "txtTempRiseLimit");
        txtTempRiseLimit_->setText(QStringLiteral("55"));
        lblTempRise_ = Named<QLabel>(fraLinearFilters_, "lblTempRise",
                                     Flags().DegreesAvailable ? QStringLiteral("°C") : QStringLiteral("deg C"));
        // The key filter keeps these boxes to whole numbers, matching the 16-bit integer limits
        // they feed. The range is judged later, when LimitLeft reads the finished text.
        for (QLineEdit *box : {txtBusVoltsLimit_, txtTempRiseLimit_}) {
            InstallKeyFilter(box, keyfilters::KeyFilterKind::Integer);
            box->setMaximumWidth(80);
        }
        g->addWidget(chkBusVoltage_, 1, 0);
        g->addWidget(txtBusVoltsLimit_, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("VDC"), fraLinearFilters_), 1, 2);
        g->addWidget(chkTemperatureRise_, 2, 0);
        g->addWidget(txtTempRiseLimit_, 2, 1);
        g->addWidget(lblTempRise_, 2, 2);
        g->addWidget(new QLabel(QStringLiteral("Iron Core Series = 105 °C (max)"), fraLinearFilters_), 3, 0, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Ironless Series = 55 °C (max)"), fraLinearFilters_), 4, 0, 1, 3);
    }
    for (QGroupBox *box :
         {fraRotaryFilters_, fraStepFilters_, fraGearmotor_, fraQTW_, fraADFilters_, fraLinearFilters_})
        left->addWidget(box);

    // Brand boxes: kept with the settings, never shown.
    chkVoskane_ = Named<QCheckBox>(this, "chkVoskane", QStringLiteral("Voskane Duviri"));
    chkBrackenhof_ = Named<QCheckBox>(this, "chkBrackenhof", QStringLiteral("Brackenhof"));
    chkTornix_ = Named<QCheckBox>(this, "chkTornix", QStringLiteral("Tornwick Instruments"));
    for (QCheckBox *box : {chkVoskane_, chkBrackenhof_, chkTornix_})
        box->setVisible(false);

    StatusBoxesBuild(left);
    left->addStretch();

    lstSystems_ = TypeListBox(this, "lstSystems");
    lstDCServo_ = TypeListBox(this, "lstDCServo");
    lstSteppers_ = TypeListBox(this, "lstSteppers");
    lstGearmotors_ = TypeListBox(this, "lstGearmotors");
    lstADSystems_ = TypeListBox(this, "lstADSystems");
    lstQTW_ = TypeListBox(this, "lstQTW");
    lstLinear_ = TypeListBox(this, "lstLinear");
    // All the type lists share the right column with equal stretch. Since hidden widgets take no
    // room in a Qt layout, the one list that ShowFamily makes visible gets the whole height.
    for (QListWidget *list :
         {lstSystems_, lstDCServo_, lstSteppers_, lstGearmotors_, lstADSystems_, lstQTW_, lstLinear_}) {
        list->setVisible(false);
        right->addWidget(list, 1);
    }

    lblLinearSearchWarning_ = Named<QLabel>(
        this, "lblLinearSearchWarning",
        QStringLiteral("Linear Mechanisms cannot be searched without a valid duviri profile."));
    lblLinearSearchWarning_->setWordWrap(true);
    lblLinearSearchWarning_->setVisible(false);
    right->addWidget(lblLinearSearchWarning_);

    right->addLayout(CommandButtonsBuild());
}

// The captions are read from the controls themselves, so the instructions name the buttons as the
// user sees them. The buttons must therefore carry their final captions before this runs, and it
// has to run again after a caption changes.
void frmSearch::InstructionsSet()
{
    lblInstructions_[0]->setText(
        QStringLiteral("Select the drive line to search by clicking its name at right.  Select optional search "
                       "criteria as needed.  To find systems which meet criteria, click \"%1\" below.  ")
            .arg(search::CaptionNamed(cmdSearch_->text())));
    lblInstructions_[1]->setText(
        QStringLiteral("Click \"%1\" to search based only on mechanism data.  You may adjust "
                       "search criteria by clicking \"%2\".")
            .arg(search::CaptionNamed(chkIgnoreDuviriProfile_->text()), search::CaptionNamed(cmdMargins_->text())));
}

// Gate for user events: while ShowState is writing to the controls, the signals they send are
// dropped here, otherwise a redraw would change the session and refill the lists again. The
// callers' bodies capture locals by reference, so the body must run before this returns and must
// not be queued for later.
void frmSearch::Handle(const char *procedure, const std::function<void()> &body)
{
    if (syncing_)
        return;
    errors::Guard(errors::ProcIn(QLatin1String(procedure), this), body);
}

// Call this after the session's filters have been changed, not before: ShowState copies the
// session into the controls and would put the old values back on screen. Refill is for changes
// that can alter which type rows are listed.
void frmSearch::FiltersChanged(bool refill)
{
    ShowState();
    if (refill)
        SystemTypesFill();
}

void frmSearch::ConnectEvents()
{
    // The feedback handlers below capture this reference and use it long after this method has
    // returned, so the session's filters must remain the same object for as long as the window's
    // connections exist.
    search::SearchFilters &f = Session().filters;
    for (int i = 0; i < 6; ++i) {
        // Switching families makes Qt send toggled twice, once for the button going off and once
        // for the one coming on. Acting on the second alone avoids filling the lists twice.
        connect(optSearchSystem_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && i != 1)
                Handle("optSearchSystem_Click", [&] { setTypeToDisplay(search::FamilyOfOption(i)); });
        });
    }
    // Covers pairs 0 to 3. Pair 4, the linear one, has no family of its own here and sets the
    // general choice instead; since setPreferredOnly redraws without refilling, its branch calls
    // SystemTypesFill itself.
    const std::int32_t familyOfPair[4] = {search::Servo, search::Step, search::Gearmotor, search::DirectDrive};
    for (std::size_t pair = 0; pair < preferred_.size(); ++pair) {
        for (QRadioButton *option : preferred_[pair]) {
            connect(option, &QRadioButton::toggled, this, [this, pair, option, familyOfPair](bool on) {
                if (!on)
                    return;
                // Both buttons of a pair share this handler, so the choice is read from which
                // button came on: the first means preferred products, the second means show all.
                const bool value = option == preferred_[pair][0];
                Handle("optPreferredFilter_Click", [&] {
                    if (pair < 4) {
                        setFamilyPreferredOnly(familyOfPair[pair], value);
                    } else {
                        setPreferredOnly(value);
                        SystemTypesFill();
                    }
                });
            });
        }
    }

    connect(chkIgnoreDuviriProfile_, &QCheckBox::toggled, this, [this](bool on) {
        Handle("chkIgnoreDuviriProfile_Click", [&] {
            Session().ignoreProfile = on;
            ProfileControlsSet();
        });
    });
    connect(chkIncludeObsolete_, &QCheckBox::toggled, this,
            [this](bool on) { Handle("chkIncludeObsolete_Click", [&] { setIncludeObsolete(on); }); });
    connect(chkIncludeQTV_, &QCheckBox::toggled, this,
            [this](bool on) { Handle("chkIncludeQTV_Click", [&] { setIncludeQTV(on); }); });

    // A list filter box: ticked turns the filter on; cleared turns it off and sets its list back to "ALL".
    const auto listFilter = [this](QCheckBox *box, const char *procedure, bool search::SearchFilters::*flag,
                                   QString search::SearchFilters::*value, bool refillOnFlag) {
        connect(box, &QCheckBox::toggled, this, [this, procedure, flag, value, refillOnFlag](bool on) {
            Handle(procedure, [&] {
                search::SearchFilters &filters = Session().filters;
                filters.*flag = on;
                // Must be worked out before the value is reset. With the step voltage filter,
                // clearing the box while its list stands at "ALL" only redraws; clearing it while
                // another voltage is chosen puts the value back to "ALL" and refills, because rows
                // left out by that voltage may have to return.
                const bool valueChanged = !on && filters.*value != search::AllEntry;
                if (!on)
                    filters.*value = search::AllEntry;
                FiltersChanged(refillOnFlag || valueChanged);
            });
        });
    };
    listFilter(chkVoltage_, "chkVoltage_Click", &search::SearchFilters::VoltageFilterActive,
               &search::SearchFilters::VoltagesToShow, true);
    listFilter(chkStepVoltage_, "chkStepVoltage_Click", &search::SearchFilters::StepVoltageFilterActive,
               &search::SearchFilters::StepVoltagesToShow, false);
    listFilter(chkNemaFrames_, "chkNemaFrames_Click", &search::SearchFilters::NemaFilterActive,
               &search::SearchFilters::NEMAFrameToShow, false);
    listFilter(chkDriveModes_, "chkDriveModes_Click", &search::SearchFilters::DriveModeFilterActive,
               &search::SearchFilters::DriveModesToShow, false);
    listFilter(chkBacklash_, "chkBacklash_Click", &search::SearchFilters::BacklashFilterActive,
               &search::SearchFilters::SelectedBacklashFilter, true);
    listFilter(chkGearmotorVoltage_, "chkGearmotorVoltage_Click", &search::SearchFilters::GearmotorVoltageFilterActive,
               &search::SearchFilters::GearmotorVoltagesToShow, true);

    // Ticking this box starts from code 0 with the resolver flag off, while clearing it leaves the
    // last code in the session. The gearmotor box below does the reverse: it resets its code when
    // cleared and keeps it when ticked.
    connect(chkFeedback_, &QCheckBox::toggled, this, [this, &f](bool on) {
        Handle("chkFeedback_Click", [&] {
            f.FeedbackFilterActive = on;
            if (on) {
                f.SelectedFeedbackFilter = 0;
                f.ResolverActive = false;
            }
            FiltersChanged(true);
        });
    });
    connect(chkGearmotorFeedback_, &QCheckBox::toggled, this, [this, &f](bool on) {
        Handle("chkGearmotorFeedback_Click", [&] {
            f.GearmotorFeedbackFilterActive = on;
            if (!on)
                f.GearmotorFeedbackFilter = 0;
            FiltersChanged(true);
        });
    });
    // For filters that are a plain yes or no, with no list to enable or reset. The pointer to
    // member names the field to write, and the session is looked up again at each click.
    const auto flagBox = [this](QCheckBox *box, const char *procedure, bool search::SearchFilters::*flag, bool refill) {
        connect(box, &QCheckBox::toggled, this, [this, procedure, flag, refill](bool on) {
            Handle(procedure, [&] {
                Session().filters.*flag = on;
                FiltersChanged(refill);
            });
        });
    };
    flagBox(chkWithBrake_, "chkWithBrake_Click", &search::SearchFilters::BrakeFilterActive, true);
    flagBox(chkWithShaftSeal_, "chkWithShaftSeal_Click", &search::SearchFilters::ShaftSealFilterActive, true);
    flagBox(chkGearmotorWithBrake_, "chkGearmotorWithBrake_Click", &search::SearchFilters::GearmotorBrakeFilter, true);
    flagBox(chkADBrakeRequired_, "chkADBrakeRequired_Click", &search::SearchFilters::ADBrakeFilter, true);
    flagBox(chkVoskane_, "chkVoskane_Click", &search::SearchFilters::VoskaneDuviri, true);
    flagBox(chkBrackenhof_, "chkBrackenhof_Click", &search::SearchFilters::Brackenhof, true);
    flagBox(chkTornix_, "chkTornix_Click", &search::SearchFilters::Tornix, true);
    flagBox(chkBusVoltage_, "chkBusVoltage_Click", &search::SearchFilters::BusVoltageFilterActive, false);
    flagBox(chkTemperatureRise_, "chkTemperatureRise_Click", &search::SearchFilters::TempRiseFilterActive, false);
    // A second connection on the same box. Qt calls slots in the order they were connected, so the
    // filter flag is already set and drawn when the focus moves. This slot does not go through
    // Handle and so tests syncing_ itself; without that, restoring a mechanism's filters would
    // pull the focus into the box.
    connect(chkBusVoltage_, &QCheckBox::toggled, this, [this](bool on) {
        if (on && !syncing_ && txtBusVoltsLimit_->isVisible() && txtBusVoltsLimit_->isEnabled())
            txtBusVoltsLimit_->setFocus();
    });
    connect(chkTemperatureRise_, &QCheckBox::toggled, this, [this](bool on) {
        if (on && !syncing_ && txtTempRiseLimit_->isVisible() && txtTempRiseLimit_->isEnabled())
            txtTempRiseLimit_->setFocus();
    });

    const auto textList = [this](QComboBox *list, const char *procedure, QString search::SearchFilters::*value,
                                 bool refill) {
        // An index of -1 means nothing is selected, and there is then no text to store. The signal
        // also comes when code changes the selection, which Handle drops during a redraw.
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, procedure, value, refill](int index) {
            if (index < 0)
                return;
            Handle(procedure, [&] {
                Session().filters.*value = list->itemText(index);
                FiltersChanged(refill);
            });
        });
    };
    textList(cmbSystemVoltage_, "cmbSystemVoltage_Click", &search::SearchFilters::VoltagesToShow, true);
    textList(cmbGearmotorSystemVoltage_, "cmbGearmotorSystemVoltage_Click",
             &search::SearchFilters::GearmotorVoltagesToShow, true);
    textList(cmbBacklashFilter_, "cmbBacklashFilter_Click", &search::SearchFilters::SelectedBacklashFilter, true);
    textList(cmbStepSystemVoltage_, "cmbStepSystemVoltage_Click", &search::SearchFilters::StepVoltagesToShow, true);
    textList(cmbNemaFrames_, "cmbNemaFrames_Click", &search::SearchFilters::NEMAFrameToShow, true);
    textList(cmbDriveModes_, "cmbDriveModes_Click", &search::SearchFilters::DriveModesToShow, true);
    // The entry's position is turned into a feedback code before it is stored, the reverse of what
    // SelectFeedback does. Code 1 also switches on ResolverActive and any other code switches it
    // off, so the two fields have to be written together.
    connect(cmbFeedbackFilter_, &QComboBox::currentIndexChanged, this, [this, &f](int index) {
        if (index < 0)
            return;
        Handle("cmbFeedbackFilter_Click", [&] {
            f.SelectedFeedbackFilter = static_cast<std::int16_t>(search::FeedbackCodeOfEntry(index));
            f.ResolverActive = f.SelectedFeedbackFilter == 1;
            FiltersChanged(true);
        });
    });
    connect(cmbGearmotorFeedbackFilter_, &QComboBox::currentIndexChanged, this, [this, &f](int index) {
        if (index < 0)
            return;
        Handle("cmbGearmotorFeedbackFilter_Click", [&] {
            f.GearmotorFeedbackFilter = search::FeedbackCodeOfEntry(index);
            FiltersChanged(true);
        });
    });

    // Qt sends editingFinished on Return as well as on losing the focus, so a limit is judged at
    // either moment and not at each keystroke.
    connect(txtBusVoltsLimit_, &QLineEdit::editingFinished, this,
            [this] { LimitLeft(txtBusVoltsLimit_, QStringLiteral("325"), &search::SearchFilters::BusVoltsLimit); });
    connect(txtTempRiseLimit_, &QLineEdit::editingFinished, this,
            [this] { LimitLeft(txtTempRiseLimit_, QStringLiteral("55"), &search::SearchFilters::TempRiseLimit); });

    for (QListWidget *list :
         {lstSystems_, lstDCServo_, lstSteppers_, lstGearmotors_, lstADSystems_, lstQTW_, lstLinear_})
        SelectionFollow(list);
}

// Reads a limit box that the user has finished with and stores the figure in the field given by
// the pointer to member. A new limit redraws nothing and refills nothing, since the limit flags do
// not affect the type lists either.
void frmSearch::LimitLeft(QLineEdit *box, const QString &defaultText, std::int16_t search::SearchFilters::*limit)
{
    if (!keyfilters::HoldsTakenText(box))
        return;
    Handle(box == txtBusVoltsLimit_ ? "txtBusVoltsLimit_LostFocus" : "txtTempRiseLimit_LostFocus", [&] {
        // Named as every number box's message names it: by the caption beside it, its filter's check box.
        const search::LimitReading reading = search::LimitFromText(box->text(), defaultText,
                                                                   keyfilters::BoxCaption(box));
        // On refusal the session's limit is not touched. With 325 in force and a refused entry
        // typed, the box goes back to 325 before the message opens, and the text is then selected
        // so that typing replaces it.
        if (!reading.Accepted()) {
            box->setText(QString::number(Session().filters.*limit)); // the limit in force stays
            ui::MsgBox(reading.refusal, ui::Buttons::OK, QString(), ui::Icon::Exclamation);
            box->selectAll();
            return;
        }
        Session().filters.*limit = reading.value;
        // The accepted figure may be written differently from what was typed. The text is replaced
        // only when it differs, because setText also moves the cursor.
        if (reading.shown != box->text())
            box->setText(reading.shown);
    });
}

// --- family and status -----------------------------------------------------------------------------------------

bool frmSearch::LinearMode() const { return Session().family.LinearMode; }

// Entering linear mode clears the stepper and DC servo flags, and leaving it does not bring them
// back; setTypeToDisplay sets them anew for the family chosen. The lists are not refilled here, so
// the caller has to see to that, as SetupFromMechanism does by calling setTypeToDisplay next.
void frmSearch::setLinearMode(bool linear)
{
    search::FamilyState &fam = Session().family;
    fam.LinearMode = linear;
    if (linear) {
        fam.SizingSteppers = false;
        Session().filters.DCServoMode = false;
    }
    ShowState();
}

void frmSearch::setTypeToDisplay(std::int32_t family)
{
    search::FamilyState &fam = Session().family;
    fam.TypeToDisplay = family;
    // The family is stored in any case, but the flags that depend on it change only when it has an
    // option button. For Step, SizingSteppers becomes true and WTXSearch false; for a family
    // without a button both keep their earlier values.
    if (search::OptionOfFamily(family) >= 0) {
        fam.SizingSteppers = family == search::Step;
        fam.WTXSearch = family == search::AerospaceDefence;
        Session().filters.DCServoMode = false;
    }
    ShowState();
    SystemTypesFill();
    SearchButtonUpdate(); // the list shown is another one
}

void frmSearch::setPreferredOnly(bool value)
{
    // The servo, step and linear pairs show the general choice, and the servo and step flags follow them.
    search::FamilyState &fam = Session().family;
    fam.PreferredOnly = fam.BrushlessPreferredOnly = fam.StepPreferredOnly = value;
    ShowState();
}

// Choosing "Show all" for gearmotors sets the gearmotor flag to false and, through the general
// choice, the servo and step flags too, while the direct drive flag stays as it was. A family not
// listed here returns before anything is changed, redrawn or refilled.
void frmSearch::setFamilyPreferredOnly(std::int32_t family, bool value)
{
    search::FamilyState &fam = Session().family;
    switch (family) {
    case search::Servo: fam.BrushlessPreferredOnly = value; break;
    case search::Step: fam.StepPreferredOnly = value; break;
    case search::Gearmotor: fam.GearmotorPreferredOnly = value; break;
    case search::DirectDrive: fam.QTWPreferredOnly = value; break;
    default: return;
    }
    // The general choice follows, and with it the servo, step and linear pairs.
    fam.PreferredOnly = fam.BrushlessPreferredOnly = fam.StepPreferredOnly = value;
    ShowState();
    SystemTypesFill();
}

void frmSearch::setIncludeObsolete(bool value)
{
    search::FamilyState &fam = Session().family;
    fam.IncludeObsolete = value;
    // Obsolete products and a preferred-only choice exclude each other, so switching this on
    // clears the five preferred flags and ShowState disables their buttons. Switching it off
    // enables the buttons again but does not restore the earlier choices.
    if (value)
        fam.PreferredOnly = fam.BrushlessPreferredOnly = fam.StepPreferredOnly = fam.GearmotorPreferredOnly =
            fam.QTWPreferredOnly = false;
    ShowState();
    SystemTypesFill();
}

bool frmSearch::IncludeQTV() const { return Session().family.IncludeQTV; }

void frmSearch::setIncludeQTV(bool value)
{
    Session().family.IncludeQTV = value;
    ShowState();
    SystemTypesFill();
}

void frmSearch::setValidProfile(bool valid)
{
    validProfile_ = valid;
    ProfileControlsSet();
}

void frmSearch::ProfileControlsSet()
{
    const bool linear = LinearMode();
    // With a valid profile the user decides: the box can be changed and the session's choice is
    // left alone. The label is shown only in linear mode while the box is ticked.
    if (validProfile_) {
        chkIgnoreDuviriProfile_->setEnabled(true);
        optSearchSystem_[3]->setEnabled(true);
        lblDuviriProfileRequired_->setVisible(linear && chkIgnoreDuviriProfile_->isChecked());
        return;
    }
    // Without a valid profile a search can only ignore it: the box stays ticked and cannot be cleared, so that
    // no search weighs a profile that is not there.
    if (!chkIgnoreDuviriProfile_->isChecked()) {
        // This method also runs outside ShowState, when syncing_ is false. Without the blocker the
        // tick would send toggled, run the box's own handler and come back in here. As that
        // handler is silenced, the session's flag is set by hand below.
        const QSignalBlocker quiet(chkIgnoreDuviriProfile_);
        chkIgnoreDuviriProfile_->setChecked(true);
    }
    Session().ignoreProfile = true;
    chkIgnoreDuviriProfile_->setEnabled(false);
    if (linear)
        lblDuviriProfileRequired_->setVisible(true);
}

// --- showing the state -------------------------------------------------------------------------------------------

void frmSearch::ShowFamily()
{
    const search::FamilyState &fam = Session().family;
    struct Shown {
        std::int32_t family;
        QListWidget *list;
        QGroupBox *frame;
    };
    const Shown families[] = {{search::Servo, lstSystems_, fraRotaryFilters_},
                              {search::Step, lstSteppers_, fraStepFilters_},
                              {search::DirectDrive, lstQTW_, fraQTW_},
                              {search::AerospaceDefence, lstADSystems_, fraADFilters_},
                              {search::Gearmotor, lstGearmotors_, fraGearmotor_}};
    const int option = search::OptionOfFamily(fam.TypeToDisplay);
    // A family without an option button hides these lists and frames only in linear mode;
    // otherwise the ones on screen stay as they are.
    if (option >= 0) {
        for (const Shown &s : families) {
            s.list->setVisible(!fam.LinearMode && s.family == fam.TypeToDisplay);
            s.frame->setVisible(!fam.LinearMode && s.family == fam.TypeToDisplay);
        }
        optSearchSystem_[static_cast<std::size_t>(option)]->setChecked(true);
    } else if (fam.LinearMode) {
        for (const Shown &s : families) {
            s.list->setVisible(false);
            s.frame->setVisible(false);
        }
    }
    lstDCServo_->setVisible(false);
    lstLinear_->setVisible(fam.LinearMode);
    fraLinearFilters_->setVisible(fam.LinearMode);
    // Option 1 is left out because it stays hidden, and option 4 is handled on its own below since
    // it also depends on the flag for showing those products.
    for (int i : {0, 2, 3, 5})
        optSearchSystem_[static_cast<std::size_t>(i)]->setVisible(!fam.LinearMode);
    optSearchSystem_[4]->setVisible(Flags().ShowADProducts && !fam.LinearMode);
    chkIgnoreDuviriProfile_->setVisible(!fam.LinearMode);
    cmdMargins_->setVisible(!fam.LinearMode);
    lblInstructions_[1]->setVisible(!fam.LinearMode); // it speaks of the two controls just hidden
}

// Copies the session into the controls; call it after any change to the session that the window
// displays. The previous value of syncing_ is put back at the end rather than false, so that a
// call made during another redraw does not open the gate too early.
void frmSearch::ShowState()
{
    const bool wasSyncing = syncing_;
    syncing_ = true;
    const search::FamilyState &fam = Session().family;
    const search::SearchFilters &f = Session().filters;
    ShowFamily();

    const bool pairs[5] = {fam.BrushlessPreferredOnly, fam.StepPreferredOnly, fam.GearmotorPreferredOnly,
                           fam.QTWPreferredOnly, fam.PreferredOnly};
    // Checking one button of a pair is enough, as Qt then clears the other. A false flag selects
    // index 1, "Show all", which is also what every pair shows while obsolete products are
    // included.
    for (std::size_t pair = 0; pair < preferred_.size(); ++pair) {
        preferred_[pair][pairs[pair] ? 0 : 1]->setChecked(true);
        for (QRadioButton *option : preferred_[pair])
            option->setEnabled(!fam.IncludeObsolete);
    }
    chkIncludeObsolete_->setChecked(fam.IncludeObsolete);
    chkIncludeQTV_->setChecked(fam.IncludeQTV);

    const auto listFilter = [](QCheckBox *box, QComboBox *list, bool on) {
        box->setChecked(on);
        list->setEnabled(on);
    };
    listFilter(chkVoltage_, cmbSystemVoltage_, f.VoltageFilterActive);
    SelectText(cmbSystemVoltage_, f.VoltagesToShow);
    listFilter(chkFeedback_, cmbFeedbackFilter_, f.FeedbackFilterActive);
    // With no entry selected, the filter off and code 0, the list stays empty. Once any of the
    // three differs it follows the session's code, and it goes on doing so after the filter is
    // switched off. The gearmotor feedback list has no such test and shows the entry for code 0
    // from the start.
    if (cmbFeedbackFilter_->currentIndex() >= 0 || f.FeedbackFilterActive || f.SelectedFeedbackFilter != 0)
        SelectFeedback(cmbFeedbackFilter_, f.SelectedFeedbackFilter); // left unchosen until a filter is set
    chkWithBrake_->setChecked(f.BrakeFilterActive);
    chkWithShaftSeal_->setChecked(f.ShaftSealFilterActive);
    chkADBrakeRequired_->setChecked(f.ADBrakeFilter);
    listFilter(chkGearmotorVoltage_, cmbGearmotorSystemVoltage_, f.GearmotorVoltageFilterActive);
    SelectText(cmbGearmotorSystemVoltage_, f.GearmotorVoltagesToShow);
    listFilter(chkGearmotorFeedback_, cmbGearmotorFeedbackFilter_, f.GearmotorFeedbackFilterActive);
    SelectFeedback(cmbGearmotorFeedbackFilter_, f.GearmotorFeedbackFilter);
    listFilter(chkBacklash_, cmbBacklashFilter_, f.BacklashFilterActive);
    SelectText(cmbBacklashFilter_, f.SelectedBacklashFilter);
    chkGearmotorWithBrake_->setChecked(f.GearmotorBrakeFilter);
    listFilter(chkStepVoltage_, cmbStepSystemVoltage_, f.StepVoltageFilterActive);
    SelectText(cmbStepSystemVoltage_, f.StepVoltagesToShow);
    listFilter(chkNemaFrames_, cmbNemaFrames_, f.NemaFilterActive);
    SelectText(cmbNemaFrames_, f.NEMAFrameToShow);
    listFilter(chkDriveModes_, cmbDriveModes_, f.DriveModeFilterActive);
    SelectText(cmbDriveModes_, f.DriveModesToShow);
    // A limit restored from a mechanism is shown in its box, so box and filter never disagree; a box holding a
    // refused text keeps it, to be judged when the user leaves it or runs a command.
    for (const auto &[box, limit, fallback] : {std::tuple{txtBusVoltsLimit_, f.BusVoltsLimit, QStringLiteral("325")},
                                               std::tuple{txtTempRiseLimit_, f.TempRiseLimit, QStringLiteral("55")}}) {
        // The figures are compared, not the texts, so a box that already stands for the limit is
        // not rewritten. If the box holds 325 and a mechanism brings 400, the text becomes 400.
        if (keyfilters::HoldsTakenText(box) && search::LimitFromText(box->text(), fallback, {}).value != limit)
            box->setText(QString::number(limit));
    }
    chkBusVoltage_->setChecked(f.BusVoltageFilterActive);
    chkTemperatureRise_->setChecked(f.TempRiseFilterActive);
    chkVoskane_->setChecked(f.VoskaneDuviri);
    chkBrackenhof_->setChecked(f.Brackenhof);
    chkTornix_->setChecked(f.Tornix);
    // Drawn before ProfileControlsSet, which has the last word: without a valid profile it ticks
    // the box again and sets the session's flag to true. That makes it the one piece of session
    // state a redraw can change.
    chkIgnoreDuviriProfile_->setChecked(Session().ignoreProfile);
    ProfileControlsSet();
    syncing_ = wasSyncing;
}

// --- the family lists --------------------------------------------------------------------------------------------

void frmSearch::PullSelection() const
{
    search::TypeLists &lists = Session().lists;
    TypeListPull(lstSystems_, lists.systems);
    TypeListPull(lstSteppers_, lists.steppers);
    TypeListPull(lstGearmotors_, lists.gearmotors);
    TypeListPull(lstADSystems_, lists.ad);
    TypeListPull(lstQTW_, lists.qtw);
    TypeListPull(lstLinear_, lists.linear);
}

void frmSearch::TypesFill()
{
    search::SizingSession &s = Session();
    ++refills_;
    // Only the widgets are emptied here. The session's lists must survive until BuildTypeLists has
    // run, because it receives them as the previous state before its result replaces them.
    for (QListWidget *list : {lstSystems_, lstDCServo_, lstLinear_, lstQTW_, lstADSystems_, lstGearmotors_})
        list->clear();
    // Both type tables are read again at each refill, then filtered by the session's current
    // filters and family, so those must be up to date before this is called.
    const std::vector<search::TypeRow> systemTypes = search::ReadSystemTypes();
    const std::vector<search::TypeRow> stepTypes = search::ReadStepSystemTypes();
    s.lists = search::BuildTypeLists(systemTypes, stepTypes, s.filters, s.family, Flags().LanguageOffset, s.lists);
    TypeListShow(lstSystems_, s.lists.systems);
    TypeListShow(lstLinear_, s.lists.linear);
    TypeListShow(lstQTW_, s.lists.qtw);
    TypeListShow(lstADSystems_, s.lists.ad);
    TypeListShow(lstGearmotors_, s.lists.gearmotors);
    TypeListShow(lstSteppers_, s.lists.steppers);
}

bool frmSearch::TypesPicked() const { return Session().TypesPicked(); }

void frmSearch::SystemsDefault()
{
    // An empty list has no item 0 and Qt would return a null pointer, hence the count test. The
    // picks are made in the widgets, so they are pulled into the session afterwards.
    for (QListWidget *list : {lstSystems_, lstDCServo_, lstLinear_})
        if (list->count() > 0)
            list->item(0)->setSelected(true);
    PullSelection();
}

QString frmSearch::WhereClause() const
{
    PullSelection();
    return Session().WhereClause();
}

// Though const, this updates the session's picks before building the text, so the result matches
// the rows selected on screen at the moment of the call.
QString frmSearch::SearchFilterSQL() const
{
    PullSelection();
    return Session().SearchFilterSQL();
}

// --- opening and leaving -------------------------------------------------------------------------------------------

bool frmSearch::SetupFromMechanism()
{
    bool ready = false;
    errors::Guard(errors::ProcIn(QStringLiteral("SearchSetup"), this), [&] {
        database::SharedDatabases &d = Databases();
        dao::Recordset &mechanisms = engineering::row_values::Shared(d.tblLeadScrews);
        dao::Recordset &profiles = engineering::row_values::Shared(d.tblProfiles);
        // A mechanism with no profile row and one whose flag is null both count as having no valid
        // profile. The null test has to come before the conversion to a boolean. The lookup moves
        // the shared profile recordset to this mechanism's row.
        const auto validProfile = [this, &profiles] {
            profiles.Seek(QStringLiteral("="), {MechID()});
            if (profiles.NoMatch())
                return false;
            const dao::Value valid = profiles.Get(QStringLiteral("ValidProfile"));
            return !dao::IsNull(valid) && dao::ToBool(valid);
        };

        // The mechanism recordset is shared, so its position is noted before the search below
        // moves it. The missing and normal paths restore it directly, and the not-calculated path
        // does so in the step it passes on; a new way out must restore it too.
        catalog::SavedPosition saved(mechanisms);
        const auto restorePosition = [&] { saved.Restore(); };
        // The window learns the kind from the mechanism's own row, whoever opened it: a linear motor is sized
        // among the linear motors, and only with a valid profile.
        const bool found = search::SeekMechanism(MechID());
        if (found)
            engineering::row_values::Shared(d.tblProjects)
                .Seek(QStringLiteral("="), {mechanisms.Get(QStringLiteral("ProjectID"))});
        // The row's fields are read only if the mechanism was found. The stored kind is compared
        // with the English text rather than the text in the user's language, so the outcome does
        // not depend on the language of the window.
        const bool linear = found &&
                            mechanisms.Get(QStringLiteral("MechType")).toString() == texts::LoadEnglishString(3048);
        setLinearMode(linear);
        // Other kinds of mechanism pass without a profile lookup. A linear one without a valid
        // profile gets the warning in place of the Search button, and the window is still drawn.
        const bool searchable = !linear || validProfile();
        lblLinearSearchWarning_->setVisible(!searchable);
        cmdSearch_->setVisible(searchable);
        SetSearchUsable(searchable);
        // Comes after setLinearMode because this call fills the lists, which should be done for
        // the right mode. It runs even when the mechanism is missing, so the window is complete
        // before that is reported.
        setTypeToDisplay(search::OpeningFamily(search::StoredFamily(), Flags().ShowADProducts, Flags().ShowObsolete));

        if (!found) {
            restorePosition();
            MechanismMissing();
            return;
        }
        // A figure its rule refuses leaves the mechanism not calculated, whatever road stored it.
        const bool figuresPass = database::StoredFiguresPass(mechanisms);
        const dao::Value calculated = mechanisms.Get(QStringLiteral("logResultsCalculated"));
        if (!figuresPass || dao::IsNull(calculated) || !dao::ToBool(calculated)) {
            NotCalculated([&] {
                validProfile_ = false; // not looked at: the mechanism is not to be sized as it stands
                ShowState();
                chkIgnoreDuviriProfile_->setEnabled(false);
                restorePosition();
            });
            return;
        }
        SearchButtonBack();
        // Without a stored selection the session's present filters stay in force. The criteria are
        // read from the mechanism's row, so this must happen before the recordset's position is
        // restored.
        if (search::HasSelectedSystem(mechanisms)) {
            search::RestoreCriteria(mechanisms, Session().filters);
            FiltersChanged(true);
        }
        restorePosition();

        const bool valid = validProfile();
        // Set before ShowState because the redraw runs ProfileControlsSet. If the last mechanism
        // had no valid profile and this one has, the stale false would make the redraw tick the
        // box and set ignoreProfile back to true, undoing the next line.
        validProfile_ = valid; // the box is shown for this mechanism's profile, not the last one's
        Session().ignoreProfile = !valid;
        ShowState();
        setValidProfile(valid);
        // The gearmotor family is not offered without a valid profile, so the window falls back to
        // servo, which also redraws it and refills the lists.
        if (!valid && Session().family.TypeToDisplay == search::Gearmotor)
            setTypeToDisplay(search::Servo);
        ready = true;
    });
    return ready;
}

// The product flags are read again at each activation. When pre-release products are not to be
// shown, their box is hidden, and the choice behind it is cleared as well so that a hidden setting
// does not go on widening the lists; the second ShowState draws that.
void frmSearch::Activate()
{
    ShowState();
    chkIncludeObsolete_->setVisible(Flags().ShowObsolete);
    chkIncludeQTV_->setVisible(Flags().ShowPreRelease);
    if (!Flags().ShowPreRelease) {
        Session().family.IncludeQTV = false;
        ShowState();
    }
}

// Stores the family on display, from which SetupFromMechanism can choose the opening family the
// next time.
void frmSearch::Leaving() { search::SaveFamily(Session().family.TypeToDisplay); }

// --- the search ----------------------------------------------------------------------------------------------------

void frmSearch::SearchRun()
{
    search::SizingSession &s = Session();
    // The profile choice is copied into the session as the run starts, so the run has its own
    // record, separate from ignoreProfile, which later clicks and redraws can change.
    s.searchIgnoresProfile = chkIgnoreDuviriProfile_->isChecked();
    if (LinearMode()) {
        search::LinearSearchRun(MechID(), this);
        return;
    }
    // The kind of run is chosen from the family and the profile choice, and the request is then
    // built from it with the filters. SearchFilterSQL pulls the picked rows first, so the request
    // covers the types selected at this moment. Linear mechanisms have already left through their
    // own run above.
    const search::SizingRun run = search::ChooseRun(s.family, s.searchIgnoresProfile);
    search::RunSearchFromWindow(search::RequestFor(run, s.family, s.filters, SearchFilterSQL()), MechID(), this);
}

} // namespace search
