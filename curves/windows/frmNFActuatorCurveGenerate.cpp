/*
 * Builds the thrust curves of an electric cylinder, rodless actuator or slide from a system with
 * the same motor and amp, plots them in three views and saves the resultant pair, for one system
 * or for all. The choices cascade: a type lists its systems, a system looks up its parts and lists
 * matching systems, and selecting a match builds and plots. curves_ holds the last build and
 * curvesBuiltFor_ the system it belongs to; saving compares the two IDs. The generating type must
 * be set before the first show, which fills the lists by it.
 */
#include "curves/windows/frmNFActuatorCurveGenerate.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/win/WinServices.h"
#include "common/format/NumberFormat.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "curves/logic/CatalogLists.h"
#include "curves/logic/CurveSets.h"
#include "curves/windows/CurveChart.h"
#include "curves/windows/CurvePlot.h"
#include "curves/windows/ListChoice.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace curves {

namespace {

const QString kWindow = QStringLiteral("frmNFActuatorCurveGenerate");
// "No curves can be built from "%1": a point of its speed-torque curve has no speed or no torque. ..."
constexpr int kPointWithoutValueText = 3792;
// "The disk is full or the file cannot be written: the picture %1 was not saved. ..."
constexpr int kPictureNotSaved = 3912;

// One row of the values panel. The same label serves actuators and slides, so it names a field for
// each table; number decides whether the value gets a numeric format.
struct ValueRow {
    const char *caption;
    const char *actuatorField;
    const char *slideField;
    const char *units;
    bool number;
};

// The order is the order on screen and also the index into lblValue_. Row 9, the screw type, is
// addressed by number in Build and ScrewEfficiencyShow, so a row inserted above it means changing
// both.
const ValueRow kValueRows[12] = {
    {"Gear Ratio:", "sngRatio", "sngRatio", "", true},
    {"Lead:", "sngLead", "sngLead", "mm/rev", true},
    {"Mechanical speed limit:", "sngActuatorMaxSpeed", "sngSlideMaxSpeed", "mm/sec", true},
    {"Friction torque:", "sngTqFrict", "sngTqFrict", "N-m", true},
    {"Reducer efficiency:", "sngEffReducer", "sngEffReducer", "", true},
    {"Thrust derating:", "sngThrustDerate", "sngThrustDerate", "", true},
    {"25 km/1M inch load:", "sng25kmLoad", "sng25kmLoad", "N", true},
    {"Torque coefficient:", "sngTqCoeff", "sngTqCoeff", "", true},
    {"Torque exponent:", "sngTqExp", "sngTqExp", "", true},
    {"Screw type:", "strScrewType", "strScrewType", "", false},
    {"Max. Torque:", "sngMaxTorque", "sngMaxTorque", "N-m", true},
    {"Thrust Limit:", "sngThrustLimit", "sngThrustLimit", "N", true},
};

QString ProcName(const char *name) { return QString::fromLatin1(name); }

curves::FrameSpec Spec()
{
    curves::FrameSpec spec;
    spec.linear = true;
    spec.speedUnitsText = 2184;
    spec.torqueUnitsText = 2185;
    spec.graphText = 2180;
    spec.menuText = 2186;
    spec.saveBitmapText = 2187;
    spec.printText = 2178;
    // The constructor sets no solve callback, so the test-speed part of the frame is switched off.
    spec.testSpeed = false;
    spec.exitFocusAndEnter = false;
    spec.resetBeforeDraw = false;
    spec.axisClickAlwaysRedraws = true;
    return spec;
}

// The default title is evaluated at each call, so it follows the application title of that moment.
void Message(const QString &text, const QString &title = settings::ApplicationTitle())
{
    ui::MsgBox(text, ui::Buttons::OK, title);
}

} // namespace

// The frame comes first because Build inserts into its layouts. Connect comes after Build because
// it needs the controls, and because the option Build checks must not start a plot.
frmNFActuatorCurveGenerate::frmNFActuatorCurveGenerate(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(kWindow);
    setWindowTitle(QStringLiteral("Speed force curve"));
    frame_ = new curves::CurveFrame(this, Spec());
    Build();
    Connect();
    frame_->draw = [this] { PlotCurves(); };
    // Printing here means saving the chart as a picture file in the program's folder; the text
    // number passed along is the message for a picture that could not be written.
    frame_->print = [this] {
        curves::ChartPictureSaveTold(frame_->Chart(), Program().AppFolder + QStringLiteral("NTCurve.bmp"),
                                     kPictureNotSaved, errors::ProcIn(QStringLiteral("cmdPrint_Click"), this));
    };
    frame_->drawsMotorType = [](const QString &motorType) { return motorType == QStringLiteral("Linear"); };
    texts::FormCaptionsLoad(this); // the texts show before anything is loaded
}

// closeEvent unloads the frame too, so a window that is closed and then destroyed calls Unload
// twice. Guard keeps an error from leaving the destructor.
frmNFActuatorCurveGenerate::~frmNFActuatorCurveGenerate()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Unload"), this), [this] { frame_->Unload(); });
}


// Lays out the window around what the frame already holds: selection lists on top, the values
// panel beside the chart, view options at the bottom and buttons in the frame's column.
void frmNFActuatorCurveGenerate::Build()
{
    auto *selection = new QGridLayout;
    const auto caption = [this](const QString &text) { return new QLabel(text, this); };
    const auto combo = [this](const char *name) {
        auto *c = windows::NamedControl<QComboBox>(this, QString::fromLatin1(name));
        c->setMinimumWidth(260);
        return c;
    };
    cmbSystemType_ = combo("cmbSystemType");
    cmbSystem_ = combo("cmbSystem");
    cmbMatchingSystems_ = combo("cmbMatchingSystems");
    lblMotorName_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblMotorName"),
                                                  {.text = QStringLiteral("<MOTOR>")});
    lblAmpName_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblAmpName"), {.text = QStringLiteral("<AMP>")});
    lblActuatorName_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblActuatorName"),
                                                     {.text = QStringLiteral("<ACTUATOR>")});
    selection->addWidget(caption(QStringLiteral("System type:")), 0, 0);
    selection->addWidget(cmbSystemType_, 0, 1);
    selection->addWidget(caption(QStringLiteral("System:")), 1, 0);
    selection->addWidget(cmbSystem_, 1, 1);
    selection->addWidget(caption(QStringLiteral("Matching system:")), 2, 0);
    selection->addWidget(cmbMatchingSystems_, 2, 1);
    selection->addWidget(caption(QStringLiteral("Motor:")), 0, 2);
    selection->addWidget(lblMotorName_, 0, 3);
    selection->addWidget(caption(QStringLiteral("Amp:")), 1, 2);
    selection->addWidget(lblAmpName_, 1, 3);
    selection->addWidget(caption(QStringLiteral("Actuator:")), 2, 2);
    selection->addWidget(lblActuatorName_, 2, 3);
    selection->setColumnStretch(3, 1);
    // Position 0 puts the selection above what the frame has already placed in its main layout.
    frame_->MainLayout()->insertLayout(0, selection);

    auto *values = new QGridLayout;
    for (int i = 0; i < 12; ++i) {
        const ValueRow &row = kValueRows[i];
        values->addWidget(caption(QString::fromLatin1(row.caption)), i, 0, Qt::AlignRight);
        auto *value = windows::NamedControl<QLabel>(this, QStringLiteral("lblValue(%1)").arg(i),
                                                    {.text = i == 9 ? QStringLiteral("<>") : QString()});
        // The tag tells RecordToForm which field fills the label. Row 2 gets
        // "ActuatorField=sngActuatorMaxSpeed;SlideField=sngSlideMaxSpeed;Format=#0.00;"; the screw
        // type, being text, gets no Format part.
        SetTag(value, QStringLiteral("ActuatorField=%1;SlideField=%2;%3")
                          .arg(QString::fromLatin1(row.actuatorField), QString::fromLatin1(row.slideField),
                               row.number ? QStringLiteral("Format=#0.00;") : QString()));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(60);
        lblValue_[i] = value;
        values->addWidget(value, i, 1);
        values->addWidget(caption(QString::fromLatin1(row.units)), i, 2);
    }
    values->addWidget(caption(QStringLiteral("Screw efficiency:")), 12, 0, Qt::AlignRight);
    // Has no field tag, because a missing efficiency may be replaced by a default;
    // ScrewEfficiencyShow fills it instead.
    lblScrewEff_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblScrewEff"));
    lblScrewEff_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    values->addWidget(lblScrewEff_, 12, 1);
    // The empty row below takes up spare height, so the values stay together at the top.
    values->setRowStretch(13, 1);
    frame_->ChartRow()->addLayout(values);

    auto *views = new QVBoxLayout;
    const char *viewTexts[3] = {"Plot base curve", "Plot derated curve", "Plot resultant curve"};
    for (int i = 0; i < 3; ++i) {
        optCurve_[i] = windows::NamedControl<QRadioButton>(this, QStringLiteral("optCurve(%1)").arg(i),
                                                           {.text = QString::fromLatin1(viewTexts[i])});
        views->addWidget(optCurve_[i]);
    }
    // No handler is connected yet, so this picks the base view without plotting.
    optCurve_[0]->setChecked(true);
    views->addStretch(1);
    // Inserted before the last two items of the bottom row, so at least two must be there already.
    frame_->BottomRow()->insertLayout(frame_->BottomRow()->count() - 2, views);

    // The buttons start disabled. The resultant view enables the two save buttons, and the walk
    // over all systems enables Stop.
    const auto button = [this](const char *name, const char *text) {
        auto *b = windows::NamedControl<QPushButton>(this, QString::fromLatin1(name),
                                                     {.text = QString::fromLatin1(text)});
        b->setAutoDefault(false);
        b->setEnabled(false);
        return b;
    };
    cmdSaveResultant_ = button("cmdSaveResultant", "Save Curve");
    cmdSaveAllCurves_ = button("cmdSaveAllCurves", "Save *ALL* Curves");
    cmdStop_ = button("cmdStop", "Stop");
    auto *command1 = windows::NamedControl<QPushButton>(this, QStringLiteral("Command1"),
                                                        {.text = QStringLiteral("Command1")});
    // Hidden, so the user cannot press it; a click sent by code builds the curves without plotting
    // them.
    command1->hide();
    connect(command1, &QPushButton::clicked, this, [this] { CurvesGenerate(); });
    // Each insertion at 0 pushes the earlier ones down, so from the top the order is Save Curve,
    // Save *ALL* Curves, Stop.
    frame_->ButtonColumn()->insertWidget(0, cmdStop_);
    frame_->ButtonColumn()->insertWidget(0, cmdSaveAllCurves_);
    frame_->ButtonColumn()->insertWidget(0, cmdSaveResultant_);
}

void frmNFActuatorCurveGenerate::Connect()
{
    // The handlers receive the ID stored with the list entry, not its position.
    curves::OnListChoice(cmbSystemType_, this, [this](int id) { setSystemTypeID(id); });
    curves::OnListChoice(cmbSystem_, this, [this](int id) { setSystemID(id); });
    curves::OnListChoice(cmbMatchingSystems_, this, [this](int id) { setMatchingSystemID(id); });
    for (QRadioButton *option : optCurve_)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Switching views toggles two buttons, one off and one on; handling just the one
            // turned on gives a single plot.
            if (!on)
                return;
            errors::Guard(errors::ProcIn(QStringLiteral("optCurve_Click"), this), [this] {
                const bool resultant = optCurve_[2]->isChecked();
                cmdSaveResultant_->setEnabled(resultant);
                // While a walk is running the button stays disabled, even if the user switches
                // views and comes back.
                cmdSaveAllCurves_->setEnabled(resultant && !savingAll_);
                PlotCurves();
            });
        });
    connect(cmdSaveResultant_, &QPushButton::clicked, this, [this] { ResultantCurveSave(); });
    connect(cmdSaveAllCurves_, &QPushButton::clicked, this, [this] { AllCurvesSave(); });
    // Sets a flag and nothing more; the walk ends at its next check, not in the middle of a build
    // or save.
    connect(cmdStop_, &QPushButton::clicked, this, [this] { setStopGeneration(true); });
}

// Takes effect once per window: captions, legends, units and axis choice. It fills no lists.
void frmNFActuatorCurveGenerate::Load()
{
    if (loaded_)
        return;
    // Set before the work, so a load that fails is reported once and not tried again at the next
    // show.
    loaded_ = true;
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        using namespace curves;
        texts::FormCaptionsLoad(this);
        charts::ChartObject &chart = frame_->Chart();
        SetSpeedForceLegends(chart);
        frame_->UnitsAndAxisLoad();
    });
}

// The first show loads the window and fills the lists. If Load has already run, neither happens
// here.
void frmNFActuatorCurveGenerate::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (loaded_)
        return;
    Load();
    // Follows Load, as filling the types starts the cascade of choices, whose plots need the units
    // and axis choice.
    SystemTypesFill();
}

void frmNFActuatorCurveGenerate::closeEvent(QCloseEvent *event)
{
    // The walk handles events while it waits, so the window can be closed in the middle of it; the
    // flag makes it return at its next check.
    if (savingAll_)
        setStopGeneration(true);
    object().loaded = false;
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Unload"), this), [this] { frame_->Unload(); });
    event->accept();
}

// Stores the type and shows it in the title. The lists are not refilled, so it has to be set
// before SystemTypesFill runs.
void frmNFActuatorCurveGenerate::setGeneratingType(const QString &type)
{
    generatingType_ = type;
    if (type == curves::kGeneratingActuator)
        setWindowTitle(QStringLiteral("GENERATING ELECTRIC CYLINDER CURVES"));
    else if (type == curves::kGeneratingRodless)
        setWindowTitle(QStringLiteral("GENERATING RODLESS ACTUATOR CURVES"));
    else if (type == curves::kGeneratingSlides)
        setWindowTitle(QStringLiteral("GENERATING PRECISION SLIDE CURVES"));
    else
        setWindowTitle(QStringLiteral("ERROR - NO GENERATING TYPE SET"));
}

// Fills the type list quietly, then selects the first entry with signals on, which starts the
// cascade. The result says whether that went without error, not whether there are types.
bool frmNFActuatorCurveGenerate::SystemTypesFill()
{
    return errors::Guard(QStringLiteral("SystemTypesFill in ") + kWindow, [this] {
        {
            // Blocked for this scope only: filling must not start the cascade, while the selection
            // after it must.
            const QSignalBlocker quiet(cmbSystemType_);
            cmbSystemType_->clear();
            if (!curves::SystemTypesExist(false))
                return;
            for (const curves::ListEntry &entry :
                 curves::GeneratingSystemTypes(generatingType_, Flags().LanguageOffset))
                cmbSystemType_->addItem(entry.text, entry.id);
            // With nothing selected, the later step to entry 0 is a real change; Qt sends no
            // signal for an index that stays the same.
            cmbSystemType_->setCurrentIndex(-1);
        }
        if (cmbSystemType_->count() == 0) {
            // An ID of -1 takes the place of the earlier type, so nothing of that type is still
            // taken as chosen.
            setSystemTypeID(-1);
            const QSignalBlocker quiet(cmbSystem_);
            cmbSystem_->clear();
            return;
        }
        cmbSystemType_->setCurrentIndex(0); // its click lists the type's systems
    });
}

void frmNFActuatorCurveGenerate::setSystemTypeID(int id)
{
    // Stops a call that comes back while the first is still being handled. The flag is cleared
    // after Guard, so an error inside does not block later choices.
    if (systemTypeBusy_)
        return;
    systemTypeBusy_ = true;
    errors::Guard(ProcName("SystemTypeID"), [&] {
        systemTypeId_ = id;
        SystemsList();
    });
    systemTypeBusy_ = false;
}

// Lists the systems of the chosen type and selects none; the user or the walk picks one. The
// matches belonged to the earlier system, so they are emptied as well.
bool frmNFActuatorCurveGenerate::SystemsList()
{
    return errors::Guard(ProcName("SystemsList"), [this] {
        {
            const QSignalBlocker quiet(cmbSystem_);
            cmbSystem_->clear();
            for (const curves::ListEntry &entry : curves::SystemsOfType(systemTypeId_, false))
                cmbSystem_->addItem(curves::LanguagePiece(entry.text, Flags().LanguageOffset), entry.id);
            cmbSystem_->setCurrentIndex(-1);
        }
        const QSignalBlocker quiet(cmbMatchingSystems_);
        cmbMatchingSystems_->clear();
    });
}

// The middle of the cascade: finds the system's row, passes its motor, amp and actuator or slide
// on to their setters, then lists the matching systems. By the time it returns, the curves have
// been built and plotted, or the error reported, and the walk relies on that.
void frmNFActuatorCurveGenerate::setSystemID(int id)
{
    if (systemBusy_)
        return;
    systemBusy_ = true;
    errors::Guard(ProcName("SystemID"), [&] {
        systemId_ = id;
        dao::Recordset &systems = *Databases().tblSystems;
        systems.SetIndex(QStringLiteral("Primary"));
        systems.Seek(QStringLiteral("="), {id});
        // A system that is not found and a field that is Null both give -1, so the setters below
        // handle one kind of missing ID.
        const auto idOf = [&](const char *field) {
            return systems.NoMatch() ? -1 : dao::ToLong(dao::ValueOr(systems.Get(QString::fromLatin1(field)), -1));
        };
        const int motor = idOf("MotorID"), amp = idOf("AmpID"), actuator = idOf("lngActuatorID"),
                  slide = idOf("lngSlideID");
        setMotorID(motor);
        setAmpID(amp);
        // Only the electric-cylinder type reads tblActuators; the other types, rodless actuators
        // among them, go through lngSlideID and tblSlides.
        if (generatingType_ == curves::kGeneratingActuator)
            setActuatorID(actuator);
        else
            setSlideID(slide);
        MatchingSystemsList();
        // The "<No Match Found>" entry counts as one, so more than one means at least two real
        // matches. The first of them is the one already built.
        if (cmbMatchingSystems_->count() > 1)
            Message(
                QStringLiteral("More than one matching system found for: ") + cmbSystem_->currentText() +
                    QStringLiteral(".\r\nCurve has been generated, but you should manually generate a curve for this "
                                   "system to verify."),
                QStringLiteral("Multiple matching systems"));
    });
    systemBusy_ = false;
}

// The ID is stored before the lookup, so MatchingSystemsList uses it even when tblMotors has no
// such row and the label says so.
void frmNFActuatorCurveGenerate::setMotorID(int id)
{
    motorId_ = id;
    errors::Guard(ProcName("MotorID"), [&] {
        dao::Recordset &motors = *Databases().tblMotors;
        motors.SetIndex(QStringLiteral("MotorID"));
        motors.Seek(QStringLiteral("="), {id});
        lblMotorName_->setText(motors.NoMatch()
                                   ? QStringLiteral("Motor not found.")
                                   : dao::ValueOr(motors.Get(QStringLiteral("strMName")), QString()).toString());
    });
}

void frmNFActuatorCurveGenerate::setAmpID(int id)
{
    ampId_ = id;
    errors::Guard(ProcName("AmpID"), [&] {
        dao::Recordset &amps = *Databases().tblAmps;
        amps.SetIndex(QStringLiteral("AmpID"));
        amps.Seek(QStringLiteral("="), {id});
        lblAmpName_->setText(amps.NoMatch()
                                 ? QStringLiteral("Amp not found.")
                                 : dao::ValueOr(amps.Get(QStringLiteral("strAmpName")), QString()).toString());
    });
}

// A stored efficiency wins, even a stored 0. A Null one is replaced by the default for the screw
// type if useTypeDefault is set, and shown as 0.00 otherwise.
void frmNFActuatorCurveGenerate::ScrewEfficiencyShow(dao::Recordset &row, bool useTypeDefault)
{
    float efficiency = 0;
    const dao::Value stored = row.Get(QStringLiteral("sngEffScrew"));
    if (!dao::IsNull(stored))
        efficiency = dao::ToSingle(stored);
    else if (useTypeDefault)
        efficiency = curves::DefaultScrewEfficiency(lblValue_[9]->text());
    lblScrewEff_->setText(format::Picture(efficiency, QStringLiteral("#0.00")));
}

void frmNFActuatorCurveGenerate::setActuatorID(int id)
{
    actuatorId_ = id;
    errors::Guard(ProcName("ActuatorID"), [&] {
        dao::Recordset &actuators = *Databases().tblActuators;
        actuators.SetIndex(QStringLiteral("lngActuatorID"));
        actuators.Seek(QStringLiteral("="), {id});
        if (actuators.NoMatch()) {
            lblActuatorName_->setText(QStringLiteral("Actuator not found."));
            return;
        }
        lblActuatorName_->setText(dao::ValueOr(actuators.Get(QStringLiteral("strModelNumber")), QString()).toString());
        // Has to run before the efficiency is shown: it fills the screw type label, whose text
        // ScrewEfficiencyShow uses to look up the default.
        binding::RecordToForm(actuators, this, QStringLiteral("ActuatorField"));
        ScrewEfficiencyShow(actuators, true);
    });
}

// Works like setActuatorID, but reads tblSlides and fills the same labels through their SlideField
// tags.
void frmNFActuatorCurveGenerate::setSlideID(int id)
{
    slideId_ = id;
    errors::Guard(ProcName("SlideID"), [&] {
        dao::Recordset &slides = *Databases().tblSlides;
        slides.SetIndex(QStringLiteral("lngSlideID"));
        slides.Seek(QStringLiteral("="), {id});
        if (slides.NoMatch()) {
            lblActuatorName_->setText(QStringLiteral("Slides not found."));
            return;
        }
        lblActuatorName_->setText(dao::ValueOr(slides.Get(QStringLiteral("strModelNumber")), QString()).toString());
        binding::RecordToForm(slides, this, QStringLiteral("SlideField"));
        ScrewEfficiencyShow(slides, true);
    });
}

// Lists the systems that share the chosen motor and amp, then selects the first, which starts the
// build.
bool frmNFActuatorCurveGenerate::MatchingSystemsList()
{
    return errors::Guard(ProcName("MatchingSystemsList"), [this] {
        {
            const QSignalBlocker quiet(cmbMatchingSystems_);
            cmbMatchingSystems_->clear();
            const std::vector<curves::ListEntry> matching = curves::MatchingSystems(motorId_, ampId_);
            if (matching.empty())
                cmbMatchingSystems_->addItem(QStringLiteral("<No Match Found>"), -1);
            for (const curves::ListEntry &entry : matching)
                cmbMatchingSystems_->addItem(entry.text, entry.id);
            cmbMatchingSystems_->setCurrentIndex(-1);
        }
        cmbMatchingSystems_->setCurrentIndex(0); // its click builds and draws
    });
}

// The end of the cascade. Because the list signal calls it, each change of the matching system
// builds and plots again, whether it came from the user, from MatchingSystemsList or from code.
void frmNFActuatorCurveGenerate::setMatchingSystemID(int id)
{
    if (matchingBusy_)
        return;
    matchingBusy_ = true;
    errors::Guard(ProcName("MatchingSystemID"), [&] {
        matchingSystemId_ = id;
        // Lets code set the ID directly and still have the list show it; an ID that is not listed
        // leaves the selection alone. The signal this raises is stopped by the busy flag.
        const int index = cmbMatchingSystems_->findData(id);
        if (index >= 0)
            cmbMatchingSystems_->setCurrentIndex(index);
        // The plot follows whatever the build returned; after a refusal curves_ has been emptied,
        // so the plot works on empty curves.
        CurvesGenerate();
        PlotCurves();
    });
    matchingBusy_ = false;
}

// Ends in one of three ways: built, refused because of a gap in the catalog data, or failed with a
// reported error. Only the first leaves curvesBuiltFor_ on the chosen system, and that is what
// allows a save.
bool frmNFActuatorCurveGenerate::CurvesGenerate()
{
    // A refusal leaves the lambda by a plain return, which Guard takes for success; this flag
    // carries it out.
    bool refused = false;
    const bool built = errors::Guard(ProcName("CurvesGenerate"), [this, &refused] {
        try {
            curves_ = curves::GenerateBuilderCurves(matchingSystemId_, curves::ReadScrewData(generatingType_));
        } catch (const curves::CurvePointWithoutValue &) {
            // A gap in the catalog, no fault of the program: nothing is drawn or saved for this system, and the
            // user hears which curve to mend (the walk over every system names it among those not saved).
            curves_ = curves::BuilderCurves();
            refused = true;
            // During the walk over all systems no box is shown for this, so the walk is not held
            // up by each gap it meets.
            if (!savingAll_)
                Message(texts::LoadLanguageString(kPointWithoutValueText)
                            .arg(texts::Isolated(cmbMatchingSystems_->currentText())));
            return;
        } catch (const errors::AppError &error) {
            // A point without its unit, the same kind of gap: told once here, or named among those not saved.
            if (error.Number() != ErrorNumbers::CurvePointWithoutUnit)
                throw;
            curves_ = curves::BuilderCurves();
            refused = true;
            if (!savingAll_)
                Message(error.Description());
            return;
        }
        // Records the system chosen, not the matching one the data came from, because the curves
        // are saved under the chosen system.
        curvesBuiltFor_ = systemId_;
    });
    if (!built || refused)
        curvesBuiltFor_ = -1; // what the window holds belongs to an earlier system
    return built && !refused;
}

// Speed goes to the bottom axis when SpeedX is set, thrust otherwise. The bottom title has its
// unit written into the text, as in "Speed (unit)", while the left axis takes its unit as a
// separate property.
void frmNFActuatorCurveGenerate::Titles()
{
    charts::ChartObject &chart = frame_->Chart();
    const QString su = frame_->SpeedUnitText().trimmed();
    const QString fu = frame_->ForceUnitText().trimmed();
    if (frame_->SpeedX()) {
        chart.Let(QStringLiteral("BottomTitle"), QStringLiteral("Speed (") + su + QStringLiteral(")"));
        chart.Let(QStringLiteral("LeftTitle"), QStringLiteral("Thrust"));
        chart.Let(QStringLiteral("LeftUnits"), fu);
    } else {
        chart.Let(QStringLiteral("BottomTitle"), QStringLiteral("Thrust (") + fu + QStringLiteral(")"));
        chart.Let(QStringLiteral("LeftTitle"), QStringLiteral("Speed"));
        chart.Let(QStringLiteral("LeftUnits"), su);
    }
}

// False means that no matching system is selected. An error inside a view is reported by Guard and
// does not change the result.
bool frmNFActuatorCurveGenerate::PlotCurves()
{
    if (cmbMatchingSystems_->currentIndex() < 0)
        return false;
    errors::Guard(ProcName("PlotCurves"), [this] {
        // The data of the previous view is dropped here for all three views, so none of them
        // resets it by itself.
        frame_->Chart().Call(QStringLiteral("DataReset"));
        if (optCurve_[0]->isChecked())
            PlotBaseCurve();
        else if (optCurve_[1]->isChecked())
            PlotDeratedCurve();
        else
            PlotResultantCurve();
    });
    return true;
}

bool frmNFActuatorCurveGenerate::PlotBaseCurve()
{
    return errors::Guard(ProcName("PlotBaseCurve"), [this] {
        using namespace curves;
        charts::ChartObject &chart = frame_->Chart();
        chart.Let(QStringLiteral("NumSets"), std::int16_t(2));
        chart.Call(QStringLiteral("GraphClear"));
        chart.Let(QStringLiteral("GridVisible"), true);
        chart.Let(QStringLiteral("GridColor"), Colors::GrayText);
        Titles();
        // Both curves are sent with the same number of points: with 8 and 5 points, the shorter
        // one is padded to 8.
        const int count = std::max(curves_.baseContinuous.Count(), curves_.basePeak.Count());
        for (catalog::PerfCurve *curve : {&curves_.baseContinuous, &curves_.basePeak}) {
            if (curve->Count() == 0)
                continue; // no matching curve: nothing of it to draw
            // Pads the curve held in curves_ itself. That suits the base and derated curves, which
            // are only plotted, but not the resultant ones.
            PadCurve(*curve, count);
            SendCurve(*curve, frame_->SpeedUnitText(), frame_->ForceUnitText(), frame_->SpeedX(), chart);
        }
        chart.Call(QStringLiteral("GraphDraw"));
    });
}

// Shows the derated curves together with the limits that bound them: torque, thrust, maximum speed
// and the 25 km load. An empty curve is left out, and its set number stays reserved.
bool frmNFActuatorCurveGenerate::PlotDeratedCurve()
{
    return errors::Guard(ProcName("PlotDeratedCurve"), [this] {
        using namespace curves;
        charts::ChartObject &chart = frame_->Chart();
        chart.Call(QStringLiteral("GraphClear"));
        chart.Let(QStringLiteral("NumSets"), std::int16_t(6));
        Titles();
        // ThisSet picks the set the next two properties apply to, so it has to be written first.
        const auto legend = [&](std::int16_t set, std::int32_t color, const char *text) {
            chart.Let(QStringLiteral("ThisSet"), set);
            chart.Let(QStringLiteral("ColorData"), color);
            chart.Let(QStringLiteral("LegendText"), QString::fromLatin1(text));
        };
        legend(3, Colors::Green, "Torque Limit");
        legend(4, Colors::Black, "Thrust Limit");
        legend(5, Colors::Black, "Max. Speed");
        legend(6, Colors::GrayText, "25 km Limit");
        // Handed over in the order 1, 2, 3, 5, 6, 4, all at the largest count.
        catalog::PerfCurve *order[] = {&curves_.deratedContinuous, &curves_.deratedPeak, &curves_.torqueLimit,
                                       &curves_.maxSpeedLimit,     &curves_.km25Limit,   &curves_.thrustLimit};
        // The largest count over all six is needed before the first curve is padded, hence the two
        // loops.
        int count = 0;
        for (catalog::PerfCurve *curve : order)
            count = std::max(count, curve->Count());
        for (catalog::PerfCurve *curve : order) {
            if (curve->Count() == 0)
                continue;
            PadCurve(*curve, count);
            SendCurve(*curve, frame_->SpeedUnitText(), frame_->ForceUnitText(), frame_->SpeedX(), chart);
        }
        chart.Call(QStringLiteral("GraphDraw"));
    });
}

// Plots the pair that ResultantCurveSave stores. It must leave the points as built, or the stored
// curves would depend on which view had been shown.
bool frmNFActuatorCurveGenerate::PlotResultantCurve()
{
    return errors::Guard(ProcName("PlotResultantCurve"), [this] {
        using namespace curves;
        charts::ChartObject &chart = frame_->Chart();
        chart.Let(QStringLiteral("NumSets"), std::int16_t(2));
        chart.Call(QStringLiteral("GraphClear"));
        Titles();
        // The saved curves are never padded: the shorter one is drawn repeating its last point.
        const int count = std::max(curves_.resultantContinuous.Count(), curves_.resultantPeak.Count());
        for (catalog::PerfCurve *curve : {&curves_.resultantContinuous, &curves_.resultantPeak})
            SendCurveOver(*curve, frame_->SpeedUnitText(), frame_->ForceUnitText(), frame_->SpeedX(), count, chart);
        chart.Call(QStringLiteral("GraphDraw"));
    });
}

// The gate for each save: the curves held must belong to the system now chosen, and both must have
// points.
bool frmNFActuatorCurveGenerate::ResultantBuiltForSystem() const
{
    // The test against -1 matters because a refused build sets curvesBuiltFor_ to -1; with no
    // system chosen the two IDs would otherwise agree.
    return curvesBuiltFor_ == systemId_ && systemId_ != -1 && curves_.resultantContinuous.Count() > 0 &&
           curves_.resultantPeak.Count() > 0;
}

bool frmNFActuatorCurveGenerate::ResultantCurveSave()
{
    // Stays false when nothing was built, when an error is reported and when the storing itself
    // returns false.
    bool saved = false;
    errors::Guard(ProcName("ResultantCurveSave"), [&] {
        if (!ResultantBuiltForSystem()) {
            Message(QStringLiteral("No curve has been built for this system (no matching system, or the build "
                                   "failed): nothing was saved."));
            return;
        }
        saved = curves::SaveResultantCurves(curves_, systemId_);
    });
    return saved;
}

// Pauses without freezing the window: the local event loop keeps handling clicks and repaints
// until the timer ends it. Zero or less returns at once.
void frmNFActuatorCurveGenerate::Wait(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Walks through each type and each of its systems by selecting them in the lists, so every system
// takes the same path as a choice by the user. A system without a build is noted and passed over;
// a failed save, Stop or closing the window ends the walk with false.
bool frmNFActuatorCurveGenerate::AllCurvesSave()
{
    // Events are handled during the walk, so this can be called again before the first run has
    // ended.
    if (savingAll_)
        return false;
    savingAll_ = true;
    cmdSaveAllCurves_->setEnabled(false);
    bool completed = false;
    // The walk lets the window events run (Stop); it ends when the window has been closed meanwhile.
    const QPointer<frmNFActuatorCurveGenerate> self(this);
    errors::Guard(ProcName("AllCurvesSave"), [&] {
        cmdStop_->setEnabled(true);
        // Clears a stop left from an earlier run, which would otherwise end this one at its first
        // check.
        setStopGeneration(false);
        QStringList skipped;
        // Tests self before any member, since the window may have been destroyed while events were
        // handled; in that case it ends without a message.
        const auto stopped = [this, &self] {
            if (!self)
                return true;
            if (!stopGeneration_)
                return false;
            Message(QStringLiteral("Curve generation stopped."));
            return true;
        };
        for (int type = 0; type < cmbSystemType_->count(); ++type) {
            cmbSystemType_->setCurrentIndex(type);
            // If this type was already selected, setting the index raises no signal. The systems
            // are then listed directly, but only if the window still holds another type's ID.
            if (cmbSystemType_->currentIndex() == type && systemTypeId_ != cmbSystemType_->itemData(type).toInt())
                setSystemTypeID(cmbSystemType_->itemData(type).toInt());
            cmbSystemType_->repaint();
            win::DoEvents();
            if (stopped())
                return;
            for (int system = 0; system < cmbSystem_->count(); ++system) {
                // The signal runs the whole cascade before this returns, so the build for this
                // system is decided by the time it is checked below.
                cmbSystem_->setCurrentIndex(system);
                cmbSystem_->repaint();
                win::DoEvents();
                // Leaves the plot on screen for a moment and gives the user a chance to press Stop
                // before the curve is saved.
                Wait(pauseMs_);
                win::DoEvents();
                if (stopped())
                    return;
                // Tested here first, so that a gap in the data only adds a name to the list;
                // ResultantCurveSave would show a message for it.
                if (!ResultantBuiltForSystem()) {
                    skipped << cmbSystem_->itemText(system);
                    continue;
                }
                // The curves exist at this point, so false means that storing them failed. The
                // walk ends instead of repeating the failure for each remaining system.
                if (!ResultantCurveSave()) {
                    Message(QStringLiteral("System curve failed: ") + cmbSystem_->itemText(system) +
                            QStringLiteral("."));
                    return;
                }
            }
        }
        // Systems passed over are named in the closing message, and the walk still counts as
        // completed.
        Message(skipped.isEmpty() ? QStringLiteral("Complete.")
                                  : QStringLiteral("Complete.\r\nNot saved (no curve could be built): ") +
                                        skipped.join(QStringLiteral(", ")) + QStringLiteral("."));
        completed = true;
    });
    // Has to come before the lines below: if the window was destroyed during the walk, its members
    // can no longer be touched.
    if (!self)
        return false;
    savingAll_ = false;
    // The user may have switched views meanwhile, so the button follows the same rule as in
    // Connect: enabled only in the resultant view.
    cmdSaveAllCurves_->setEnabled(optCurve_[2]->isChecked());
    return completed;
}

} // namespace curves
