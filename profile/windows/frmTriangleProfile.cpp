/*
 * Lets the user define a mechanism's motion profile, with the controls holding texts, units and
 * marks while the editor object solves and stores the form behind them. Save and segment commands
 * share one path: typed figures are judged, FormFromControls copies the window into editor_->form,
 * the editor acts, and ControlsFromForm shows the outcome. StoredShown then renews the snapshot
 * shown_, which decides whether closing asks about changes. Loading also has to work for a window
 * that is never shown, and it solves a stored profile again unless one of its units is faulty.
 */
#include "profile/windows/frmTriangleProfile.h"

#include "foundation/errors/ActivationGuard.h"
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/StoredUnits.h"
#include "common/units/UnitCodes.h"
#include "common/windows/ChangesQuestion.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/Twips.h"
#include "common/windows/binding/PopupConvertor.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/StoredUnitFaults.h"
#include "common/windows/binding/WrittenFigures.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/Pictures.h"
#include "common/windows/texts/ShowNotice.h"
#include "common/windows/units/DefaultUnits.h"
#include "common/windows/units/UnitLists.h"
#include "database/Databases.h"
#include "search/SearchNotices.h"
#include "charts/windows/ChartLibraries.h"
#include "catalog_lookups/windows/ProjectHeader.h"
#include "catalog_lookups/windows/ProjectHeaderStrip.h"
#include "curves/windows/CurveChart.h"
#include "reports/windows/builders/MechanismReportsPrint.h"
#include "profile/ProfileMechanism.h"
#include "profile/ProfileStorage.h"
#include "profile/windows/ProfileEditorDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace profile {

namespace {

constexpr int kChangesNotSavedText = 3941; // "The changes were not saved: ... Discard the changes?"
constexpr int kDiscardChangesTitle = 3942;

// The design's client area, 10905 x 8190 units of 1/1440 inch: the window is never smaller.
QSize DesignSize() { return {twips::ToPixelsX(10905), twips::ToPixelsY(8190)}; }

// Reads a figure as the window shows it. A row without a check box, such as the dwell, passes a
// null mark and counts as unmarked.
profile::ValueBox BoxOf(const QLineEdit *text, const QComboBox *units, const QCheckBox *mark)
{
    return {text->text(), units->currentText(), mark && mark->isChecked()};
}

// Writes a box into its controls. The unit is looked up by its display text, and one that is empty
// or not in the list leaves the selection as it is. A null mark leaves the check box alone, so
// that showing a figure does not run MarkClicked.
void ShowBox(const profile::ValueBox &box, QLineEdit *text, QComboBox *units, QCheckBox *mark)
{
    text->setText(box.text);
    if (!box.units.isEmpty()) {
        const int index = units->findText(units::DisplayUnits(box.units));
        if (index >= 0)
            units->setCurrentIndex(index);
    }
    if (mark)
        mark->setChecked(box.marked);
}

} // namespace

// The order of the steps counts: the chart control is made from mgProfile_, which BuildControls
// creates, and the editor from that chart control. Events are connected before Load, so the marks
// and options that Load sets run the same handlers as the user's clicks.
frmTriangleProfile::frmTriangleProfile(std::int32_t mechId, bool newProfile, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTriangleProfile"));
    SetTag(this, QStringLiteral("RC=1441;"));
    // An accepted close deletes the window, so code that may run after it needs a QPointer or
    // another way to notice.
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    chartView_ = std::make_unique<profile::ProfileChartControl>(mgProfile_);
    editor_ = std::make_unique<profile::ProfileEditor>(*chartView_);
    editor_->Open(mechId, newProfile);
    profile::InstallEditorDialogs(*editor_, this);
    ConnectEvents();
    Load();
}

// The unique_ptr members are destroyed here, where the types they hold are complete.
frmTriangleProfile::~frmTriangleProfile() = default;

// Builds the controls with their names and tags only; most texts, the unit lists and the defaults
// come later, when Load works through the tags. Names and tags are therefore data: a renamed
// control is no longer found by code that looks it up.
void frmTriangleProfile::BuildControls()
{
    // The design's arrangement in layouts, so that every text has its room in either language: the header,
    // the define-by choice of electric cylinders at the top right, one of the two pages, and Exit below.
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 8);
    // The strip makes these labels itself and they are only looked up here, so a name that differs
    // from the strip's gives a null pointer.
    QWidget *header = catalog_lookups::ProjectHeaderStrip(this);
    lblProjectName_ = header->findChild<QLabel *>(QStringLiteral("lblProjectName"));
    lblMechName_ = header->findChild<QLabel *>(QStringLiteral("lblMechName"));
    lblSelectedSystem_ = header->findChild<QLabel *>(QStringLiteral("lblSelectedSystem"));
    root->addWidget(header);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    root->addLayout(body, 1);
    fraDefineBy_ = windows::NamedControl<QGroupBox>(this, "fraDefineBy");
    // Its two choices side by side: a frame one row high leaves the page below its height on a small screen.
    auto *defineBy = new QHBoxLayout(fraDefineBy_);
    optProfileDefineBy_[0] = windows::NamedControl<QRadioButton>(fraDefineBy_, "optProfileDefineBy(0)",
                                                                 {.text = QStringLiteral("Define by duviri profile")});
    // Set before ConnectEvents has run, so this first choice does not call setDefineByDutyCycle.
    optProfileDefineBy_[0]->setChecked(true);
    defineBy->addWidget(optProfileDefineBy_[0]);
    optProfileDefineBy_[1] = windows::NamedControl<QRadioButton>(fraDefineBy_, "optProfileDefineBy(1)",
                                                                 {.text = QStringLiteral("Define by % duty cycle")});
    defineBy->addWidget(optProfileDefineBy_[1]);
    body->addWidget(fraDefineBy_, 0, Qt::AlignRight);

    // Stays hidden and mirrors the page choice as a tagged field; setDefineByDutyCycle keeps it in
    // step with the two options.
    chkDefinedByDutyCycle_ = windows::NamedControl<QCheckBox>(this, "chkDefinedByDutyCycle",
                                                              {.tag = QStringLiteral("Field=logDefinedByDutyCycle;")});
    chkDefinedByDutyCycle_->hide();

    fraDefineByProfile_ = windows::NamedControl<QWidget>(this, "fraDefineByProfile");
    body->addWidget(fraDefineByProfile_, 1);
    QWidget *page = fraDefineByProfile_;
    auto *columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);

    // The four direction frames share one place, as high as the longest of their texts needs.
    auto *directions = new QGridLayout;
    // The arrays run in step with the type number, 0 to 3. The same number indexes the options and
    // pictures and is cast to and from profile::ProfileType, so a type's place here cannot be
    // changed alone. Number 3 is the custom profile made of segments.
    const char *frameNames[] = {"TriangleFrame", "ThirdTrapFrame", "VariableTrapFrame", "CustomFrame"};
    const char *frameTags[] = {"RC=1459;", "RC=1460;", "RC=1461;", "RC=1458;"};
    const char *labelTags[] = {"RC=2678;", "RC=2679;", "RC=2680;", "RC=2677;"};
    const char *optionTags[] = {"Field=ProfileType;DefaultRC=1447;RC=1447;", "Field=ProfileType;RC=1446;",
                                "Field=ProfileType;RC=1445;", "Field=ProfileType;RC=1444;"};
    auto *types = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        directionFrames_[i] = windows::NamedControl<QGroupBox>(page, frameNames[i],
                                                               {.tag = QString::fromLatin1(frameTags[i])});
        auto *frame = new QVBoxLayout(directionFrames_[i]);
        directionLabels_[i] = windows::NamedControl<QLabel>(directionFrames_[i], QStringLiteral("Label4(%1)").arg(i),
                                                            {.tag = QString::fromLatin1(labelTags[i])});
        directionLabels_[i]->setWordWrap(true);
        directionLabels_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        frame->addWidget(directionLabels_[i]);
        // A hidden frame still counts in the layout, so a change of type does not move the
        // pictures and boxes below it.
        QSizePolicy keep = directionFrames_[i]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        directionFrames_[i]->setSizePolicy(keep);
        directions->addWidget(directionFrames_[i], 0, 0);
        // The user sees and clicks this picture, while the hidden radio button made below holds
        // the state and the field tag. Radio buttons with one parent exclude each other in Qt;
        // checkable push buttons do not, so the pictures have to be set to match.
        picProfileType_[i] = windows::NamedControl<QPushButton>(page, QStringLiteral("picProfileType(%1)").arg(i));
        picProfileType_[i]->setFixedSize(50, 50);
        picProfileType_[i]->setCheckable(true);
        picProfileType_[i]->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
        // Picture numbers go up in twos: 213, 215, 217 and 219 for types 0 to 3.
        texts::PictureLoad(213 + 2 * i, picProfileType_[i]);
        types->addWidget(picProfileType_[i]);
        optProfileType_[i] = windows::NamedControl<QRadioButton>(page, QStringLiteral("optProfileType(%1)").arg(i),
                                                                 {.tag = QString::fromLatin1(optionTags[i])});
        optProfileType_[i]->hide();
    }
    types->addStretch();
    left->addLayout(directions);
    left->addLayout(types);

    BuildInputGrid(page, left);
    BuildResultsAndSegment(page, left, right);

    lblCaution_ = windows::NamedControl<QLabel>(page, "lblCaution", {.tag = QStringLiteral("Field=Caution;")});
    lblCaution_->setWordWrap(true);
    lblCaution_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCaution_->setStyleSheet(QStringLiteral("color: #c00000;"));
    lblCaution_->hide();
    left->addWidget(lblCaution_);
    left->addStretch();

    BuildDutyCyclePage();
    body->addWidget(fraDefineByDutyCycle_, 1);

    auto *exitRow = new QHBoxLayout;
    exitRow->setContentsMargins(8, 0, 8, 0);
    exitRow->addStretch();
    cmdExit_ = windows::NamedControl<QPushButton>(this, "cmdExit");
    cmdExit_->setFlat(true);
    texts::PictureLoad(186, cmdExit_);
    windows::ReturnIgnoredSet(cmdExit_);
    exitRow->addWidget(cmdExit_);
    root->addLayout(exitRow);
}

// Gives the four direction labels one common minimum height. With a grid hint of 300 pixels and a
// frame 20 wider than its label, the texts are measured at a width of 280; if they need 40, 52, 65
// and 39 pixels, each label gets 65. The padding is taken from real widths, so the layout must
// have been activated once before.
void frmTriangleProfile::DirectionsFit()
{
    // The left column is as wide as the input grid; the direction texts wrap in it, as high as the longest.
    const int padding = directionFrames_[0]->width() - directionLabels_[0]->width();
    const int width = inputGrid_->sizeHint().width() - padding;
    int height = 0;
    for (QLabel *label : directionLabels_)
        height = std::max(height, label->heightForWidth(width));
    for (QLabel *label : directionLabels_)
        label->setMinimumHeight(height);
}

// Builds the second page, on which a duty percentage and a speed take the place of a motion. It
// starts hidden, and setDefineByDutyCycle exchanges it with the profile page.
void frmTriangleProfile::BuildDutyCyclePage()
{
    fraDefineByDutyCycle_ = windows::NamedControl<QWidget>(this, "fraDefineByDutyCycle");
    fraDefineByDutyCycle_->hide();
    QWidget *page = fraDefineByDutyCycle_;
    auto *grid = new QGridLayout(page);
    const auto label = [page](const char *name, const QString &text) {
        auto *l = windows::NamedControl<QLabel>(page, name, {.text = text});
        l->setWordWrap(true);
        return l;
    };
    grid->addWidget(label("lblPercentDuty", QStringLiteral("% Duty (1-100%)")), 0, 0);
    // The Default in this tag is also what setDefineByDutyCycle puts back when the text is no
    // number.
    txtPercentDuty_ = windows::NamedControl<QLineEdit>(
        page, "txtPercentDuty", {.tag = QStringLiteral("Format=#0;Default=50;Field=sngDutyCycle;Table=Profiles;")});
    txtPercentDuty_->setText(QStringLiteral("50"));
    grid->addWidget(txtPercentDuty_, 0, 1);
    grid->addWidget(label("lblDutyDefinition", QStringLiteral("where % Duty = Sum of \"On\" time / Total Time X 100")),
                    1, 0, 1, 4);
    grid->addWidget(label("lblMaxSpeedAtAppliedForce", QStringLiteral("Max. speed @ applied force:")), 2, 0);
    txtNft_ = windows::NamedControl<QLineEdit>(
        page, "txtNft",
        {.tag = QStringLiteral(
             "MechField=sngNft;Default=0.0;Format=########0.0########;UnitsControl=cmbMaxSpeedAtAppliedForce;")});
    grid->addWidget(txtNft_, 2, 1);
    cmbMaxSpeedAtAppliedForce_ = windows::NamedControl<QComboBox>(
        page, "cmbMaxSpeedAtAppliedForce", {.tag = QStringLiteral("UnitType=Linear Speed;MechField=strNftUnits;")});
    grid->addWidget(cmbMaxSpeedAtAppliedForce_, 2, 2);
    grid->addWidget(
        label(
            "lblDutyNote",
            QStringLiteral("Note: Forces due to gravity and accel./decel. are not calculated for the % duty method.")),
        3, 0, 1, 4);
    cmdDutyCycleSave_ = windows::NamedControl<QPushButton>(page, "cmdDutyCycleSave",
                                                           {.text = QStringLiteral("Save Duty Cycle")});
    grid->addWidget(cmdDutyCycleSave_, 4, 0, Qt::AlignLeft);
    auto *sample = windows::NamedControl<QLabel>(page, "picSample");
    sample->setPixmap(NamedPicture(QStringLiteral("duty_cycle_sample")));
    grid->addWidget(sample, 5, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
    // The empty column 3 and row 6 take the spare room, which keeps the fields together at the top
    // left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(6, 1);
    InstallKeyFilter(txtPercentDuty_, keyfilters::KeyFilterKind::Integer);
    InstallKeyFilter(txtNft_, keyfilters::KeyFilterKind::Number);
}

// Sets the form's flag, the option, the visible page and the hidden check box together. Checking
// an option fires toggled, which calls this method again; definingByDutyCycle_ makes that inner
// call return at once, so the page is exchanged a single time.
void frmTriangleProfile::setDefineByDutyCycle(bool value)
{
    if (definingByDutyCycle_)
        return;
    definingByDutyCycle_ = true;
    editor_->form.definedByDutyCycle = value;
    if (value) {
        optProfileDefineBy_[1]->setChecked(true);
        // Only a text that DutyCycleIsNoNumber rejects gives way to the tag's default of 50; a
        // percentage already entered stays.
        if (profile::DutyCycleIsNoNumber(txtPercentDuty_->text()))
            txtPercentDuty_->setText(tags::TagValue(txtPercentDuty_, QStringLiteral("Default")));
    } else {
        optProfileDefineBy_[0]->setChecked(true);
    }
    // The page leaving goes first: for a moment both shown, the window would grow to hold the two.
    QWidget *leaving = value ? fraDefineByProfile_ : fraDefineByDutyCycle_;
    QWidget *coming = value ? fraDefineByDutyCycle_ : fraDefineByProfile_;
    leaving->setVisible(false);
    coming->setVisible(true);
    chkDefinedByDutyCycle_->setChecked(value);
    definingByDutyCycle_ = false;
}

void frmTriangleProfile::BuildInputGrid(QWidget *page, QVBoxLayout *column)
{
    // The control pointers are references to the window's members, so the loop below fills the
    // members while it creates the controls. UnitsControl in a box's tag has to match the name of
    // the unit list in the same row.
    struct Row {
        QCheckBox *&mark;
        const char *markName, *markTag;
        QLineEdit *&text;
        const char *textName, *textTag;
        QComboBox *&units;
        const char *unitsName, *unitsTag;
    } rows[] = {
        {chkMaximumSpeed_, "chkMaximumSpeed", "Field=MaximumSpeed;RC=1452;", txtNmLTri_, "txtNmLTri",
         "Field=NmLTri;Default=0.0;Digits=4;UnitsControl=cmbNmLTriUnits;", cmbNmLTriUnits_, "cmbNmLTriUnits",
         "UnitType=Linear Speed;Field=NmLTriUnits;"},
        {chkDisplacement_, "chkDisplacement", "Field=Displacement;RC=1453;", txtDispLTri_, "txtDispLTri",
         "Field=DispLTri;Default=0.0;Digits=4;UnitsControl=cmbDispLTriUnits;", cmbDispLTriUnits_, "cmbDispLTriUnits",
         "UnitType=Linear Displacement;Field=DispLTriUnits;"},
        {chkMoveTime_, "chkMoveTime", "Field=MoveTime;RC=1451;", txtTmTri_, "txtTmTri",
         "Field=TmTri;Default=0.0;Digits=4;UnitsControl=cmbTmTriUnits;", cmbTmTriUnits_, "cmbTmTriUnits",
         "UnitType=Time;Field=TmTriUnits;"},
        {chkAccelerationRate_, "chkAccelerationRate", "Field=AccelerationRate;RC=1450;", txtAlTri_, "txtAlTri",
         "Field=AlTri;Default=0.0;Digits=4;UnitsControl=cmbAlTriUnits;", cmbAlTriUnits_, "cmbAlTriUnits",
         "UnitType=Linear Acceleration;Field=AlTriUnits;"},
        {chkAccelTime_, "chkAccelTime", "Field=AccelTime;RC=1442;", txtAccelTime_, "txtAccelTime",
         "Field=AlTime;Default=0.0;Digits=4;UnitsControl=cmbAccelTimeUnits;", cmbAccelTimeUnits_, "cmbAccelTimeUnits",
         "UnitType=Time;Field=AlTimeUnits;"},
    };
    // Rows a type hides keep their place, so the rows below stay where they are.
    auto *grid = new QGridLayout;
    inputGrid_ = grid;
    int y = 0;
    for (Row &r : rows) {
        r.mark = windows::NamedControl<QCheckBox>(page, r.markName, {.tag = QString::fromLatin1(r.markTag)});
        r.text = windows::NamedControl<QLineEdit>(page, r.textName, {.tag = QString::fromLatin1(r.textTag)});
        r.units = windows::NamedControl<QComboBox>(page, r.unitsName, {.tag = QString::fromLatin1(r.unitsTag)});
        for (QWidget *w : std::initializer_list<QWidget *>{r.mark, r.text, r.units}) {
            QSizePolicy keep = w->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            w->setSizePolicy(keep);
        }
        grid->addWidget(r.mark, y, 0);
        grid->addWidget(r.text, y, 1);
        grid->addWidget(r.units, y, 2);
        ++y;
    }

    // The dwell row and the custom segment's load row share one place; so do their two check boxes.
    lblDwellTime_ = windows::NamedControl<QLabel>(page, "lblDwellTime", {.tag = QStringLiteral("RC=1469;")});
    txtTDwell_ = windows::NamedControl<QLineEdit>(
        page, "txtTDwell", {.tag = QStringLiteral("Field=TDwell;Default=0.0;Digits=4;UnitsControl=cmbTDwellUnits;")});
    cmbTDwellUnits_ = windows::NamedControl<QComboBox>(page, "cmbTDwellUnits",
                                                       {.tag = QStringLiteral("UnitType=Time;Field=TDwellUnits;")});
    lblThrustLoad_ = windows::NamedControl<QLabel>(page, "lblThrustLoad");
    txtThrustLoad_ = windows::NamedControl<QLineEdit>(
        page, "txtThrustLoad", {.tag = QStringLiteral("Digits=4;UnitsControl=cmbThrustLoadUnits;")});
    cmbThrustLoadUnits_ = windows::NamedControl<QComboBox>(page, "cmbThrustLoadUnits",
                                                           {.tag = QStringLiteral("UnitType=Torque;")});
    // After the five input rows y is 5. Dwell and load both lie in row 5 and their check boxes
    // both in row 6, so one of each pair must be hidden while the other shows.
    grid->addWidget(lblDwellTime_, y, 0);
    grid->addWidget(txtTDwell_, y, 1);
    grid->addWidget(cmbTDwellUnits_, y, 2);
    grid->addWidget(lblThrustLoad_, y, 0);
    grid->addWidget(txtThrustLoad_, y, 1);
    grid->addWidget(cmbThrustLoadUnits_, y, 2);
    ++y;
    chkDwellTorqueRequired_ = windows::NamedControl<QCheckBox>(page, "chkDwellTorqueRequired",
                                                               {.tag = QStringLiteral("Field=TorqueRequired;")});
    chkSegmentTorqueRequired_ = windows::NamedControl<QCheckBox>(page, "chkSegmentTorqueRequired",
                                                                 {.tag = QStringLiteral("RC=1462;")});
    grid->addWidget(chkDwellTorqueRequired_, y, 0, 1, 3);
    grid->addWidget(chkSegmentTorqueRequired_, y, 0, 1, 3);
    // Wide enough in the box's own font for a sign, four digits, the point and three decimals,
    // plus 12 pixels.
    for (QLineEdit *box : {txtNmLTri_, txtDispLTri_, txtTmTri_, txtAlTri_, txtAccelTime_, txtTDwell_, txtThrustLoad_})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-0000.000")) + 12);
    column->addLayout(grid);

    for (QLineEdit *box : {txtNmLTri_, txtDispLTri_, txtAlTri_, txtAccelTime_, txtTDwell_, txtThrustLoad_})
        InstallKeyFilter(box, keyfilters::KeyFilterKind::Number);
    InstallKeyFilter(txtTmTri_, keyfilters::KeyFilterKind::PositiveNumber);
    new binding::UnitsPopupMenu(this);
    // The thrust load box is not in this list: it has the number filter but no units menu.
    for (QLineEdit *box : {txtNmLTri_, txtDispLTri_, txtTmTri_, txtAlTri_, txtAccelTime_, txtTDwell_})
        binding::InstallUnitsPopup(box);
}

// Puts the solved figures in the left column, and the chart, the segment controls and the command
// buttons in the right one. FormFromControls reads several of the labels made here back into the
// form, so their texts are data and not just display.
void frmTriangleProfile::BuildResultsAndSegment(QWidget *page, QVBoxLayout *left, QVBoxLayout *right)
{
    auto *results = new QGridLayout;
    // Takes the three label pointers by reference, so a call both creates a row and sets the
    // window's members.
    const auto resultRow = [&](QLabel *&caption, const char *captionName, const char *captionTag, QLabel *&value,
                               const char *valueName, const char *valueTag, QLabel *&units, const char *unitsName,
                               const char *unitsTag, int row) {
        caption = windows::NamedControl<QLabel>(page, captionName, {.tag = QString::fromLatin1(captionTag)});
        value = windows::NamedControl<QLabel>(page, valueName, {.tag = QString::fromLatin1(valueTag)});
        // Room for six digits and one decimal is held free, so the unit beside a figure does not
        // jump when a solve makes the figure longer or shorter.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000000.0")));
        units = windows::NamedControl<QLabel>(page, unitsName, {.tag = QString::fromLatin1(unitsTag)});
        results->addWidget(caption, row, 0);
        results->addWidget(value, row, 1);
        results->addWidget(units, row, 2);
    };
    resultRow(lblMaxMotorSpeed_, "lblMaxMotorSpeed", "RC=1470;", lblNmmTri1_, "lblNmmTri1",
              "Format=0;Field=NmmTri;Digits=3;Default=0.0;", lblMaxMotorSpeedUnits_, "lblMaxMotorSpeedUnits",
              "RC=1471;", 0);
    resultRow(lblAccDispLCaption_, "Label2(1)", "RC=1472;", lblAccDispL_, "lblAccDispL", "Digits=3;Default=0.0;",
              lblAccDispLUnits_, "lblAccDispLUnits", "", 1);
    resultRow(lblTravDispLCaption_, "Label2(2)", "RC=1473;", lblTravDispL_, "lblTravDispL", "Digits=3;",
              lblTravDispLUnits_, "lblTravDispLUnits", "", 2);
    results->setColumnStretch(3, 1);
    left->addLayout(results);

    // The chart at the top right, the custom segment's controls below it, then one row of Plot, Print, Delete and
    // the graph-menu button under the chart's right edge: a row, not a column, keeps the window within a small
    // screen.
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [&] {
        // An error while the chart is created stays within this guard and the remaining controls
        // are still built. The resize handling tests Widget() before it draws for the same reason.
        mgProfile_ = charts::CreateChartObject(QString::fromLatin1(charts::kTracelumenv3Class), page);
        mgProfile_.Widget()->setObjectName(QStringLiteral("mgProfile"));
        mgProfile_.Widget()->setMinimumSize(375, 285);
        mgProfile_.Widget()->installEventFilter(this); // drawn again at each new size
        right->addWidget(mgProfile_.Widget(), 1);
    });
    picSaveGraph_ = windows::NamedControl<QPushButton>(page, "picSaveGraph", {.text = QStringLiteral("...")});
    windows::ReturnIgnoredSet(picSaveGraph_);

    auto *segment = new QGridLayout;
    lblSegmentCaption_ = windows::NamedControl<QLabel>(page, "Label5(1)", {.tag = QStringLiteral("RC=1465;")});
    segment->addWidget(lblSegmentCaption_, 0, 0);
    lblSegmentNumber_ = windows::NamedControl<QLabel>(page, "lblSegmentNumber");
    segment->addWidget(lblSegmentNumber_, 0, 1);
    lblNewSegment_ = windows::NamedControl<QLabel>(page, "lblNewSegment", {.tag = QStringLiteral("RC=1466;")});
    segment->addWidget(lblNewSegment_, 0, 2);
    lblStartSpeedCaption_ = windows::NamedControl<QLabel>(page, "Label5(0)", {.tag = QStringLiteral("RC=1468;")});
    segment->addWidget(lblStartSpeedCaption_, 1, 0);
    lblStartSpeed_ = windows::NamedControl<QLabel>(page, "lblStartSpeed", {.tag = QStringLiteral("Digits=4;")});
    segment->addWidget(lblStartSpeed_, 1, 1);
    lblStartSpeedUnits_ = windows::NamedControl<QLabel>(page, "lblStartSpeedUnits");
    segment->addWidget(lblStartSpeedUnits_, 1, 2);
    auto *moves = new QHBoxLayout;
    cmdPrevSegment_ = windows::NamedControl<QPushButton>(page, "cmdPrevSegment", {.text = QStringLiteral("<")});
    cmdNextSegment_ = windows::NamedControl<QPushButton>(page, "cmdNextSegment", {.text = QStringLiteral(">")});
    cmdMiniTriangle_ = windows::NamedControl<QPushButton>(page, "cmdMiniTriangle", {.text = QStringLiteral("/\\")});
    cmdMiniTriangle_->setToolTip(QStringLiteral("Click to add a triangular segment"));
    cmdMiniTrapezoid_ = windows::NamedControl<QPushButton>(page, "cmdMiniTrapezoid", {.text = QStringLiteral("/-\\")});
    cmdMiniTrapezoid_->setToolTip(QStringLiteral("Click to add a trapezoidal segment"));
    cmdMiniVariable_ = windows::NamedControl<QPushButton>(page, "cmdMiniVariable", {.text = QStringLiteral("/--\\")});
    cmdMiniVariable_->setToolTip(QStringLiteral("Click to add a variable trapezoid segment"));
    for (QPushButton *button :
         {cmdPrevSegment_, cmdNextSegment_, cmdMiniTriangle_, cmdMiniTrapezoid_, cmdMiniVariable_}) {
        windows::ReturnIgnoredSet(button); // picture buttons without key handling
        // As narrow as their few signs: the style's least width of a push button would widen the window.
        button->setMaximumWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                                4 * button->fontMetrics().averageCharWidth());
        moves->addWidget(button);
    }
    moves->addStretch();
    segment->addLayout(moves, 2, 0, 1, 3);
    cmdSaveSegment_ = windows::NamedControl<QPushButton>(page, "cmdSaveSegment", {.tag = QStringLiteral("RC=1448;")});
    segment->addWidget(cmdSaveSegment_, 3, 0);
    cmdDeleteSegment_ = windows::NamedControl<QPushButton>(page, "cmdDeleteSegment",
                                                           {.tag = QStringLiteral("RC=1457;")});
    segment->addWidget(cmdDeleteSegment_, 3, 1, 1, 2);
    segment->setColumnStretch(3, 1);
    right->addLayout(segment);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSave_ = windows::NamedControl<QPushButton>(page, "cmdSave", {.text = QStringLiteral("Plot")});
    cmdPrint_ = windows::NamedControl<QPushButton>(page, "cmdPrint", {.tag = QStringLiteral("RC=1454;")});
    cmdDeleteProfile_ = windows::NamedControl<QPushButton>(page, "cmdDeleteProfile",
                                                           {.tag = QStringLiteral("RC=1443;")});
    for (QPushButton *button : {cmdSave_, cmdPrint_, cmdDeleteProfile_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addWidget(picSaveGraph_);
    right->addLayout(buttons);
    right->addStretch();
}

// Connects the commands to the methods that do their work. Segment commands go through
// SegmentAction and hand it the name under which their errors are reported, so that judging,
// reading and showing are done alike for each of them.
void frmTriangleProfile::ConnectEvents()
{
    for (int i = 0; i < 4; ++i) {
        // The hidden option does the work through its toggled signal. The picture is set again
        // because a click on a checkable button flips it: clicking the type already chosen would
        // release its picture, while the option stays checked and fires nothing.
        connect(picProfileType_[i], &QPushButton::clicked, this, [this, i] {
            optProfileType_[i]->setChecked(true);
            picProfileType_[i]->setChecked(true);
        });
        // A change from type 0 to type 2 fires this twice, off for 0 and on for 2. Only the signal
        // for on chooses a type.
        connect(optProfileType_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                ProfileTypeChosen(i);
        });
    }
    // Qt fires toggled for changes made by code too, but only when the state really changes. Load,
    // DeleteClicked and SegmentControlsFromForm therefore reach MarkClicked as well.
    for (QCheckBox *mark : {chkMaximumSpeed_, chkDisplacement_, chkMoveTime_, chkAccelerationRate_, chkAccelTime_})
        connect(mark, &QCheckBox::toggled, this, [this, mark](bool on) { MarkClicked(mark, on); });
    connect(chkSegmentTorqueRequired_, &QCheckBox::toggled, this, [this](bool on) { SegmentLoadRow(on); });
    for (QLineEdit *box : {txtNmLTri_, txtDispLTri_, txtTmTri_, txtAlTri_, txtAccelTime_, txtTDwell_, txtThrustLoad_})
        box->installEventFilter(this);
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdNextSegment_, &QPushButton::clicked, this,
            [this] { SegmentAction("cmdNextSegment_Click", [this] { editor_->NextButton(); }); });
    connect(cmdPrevSegment_, &QPushButton::clicked, this,
            [this] { SegmentAction("cmdPrevSegment_Click", [this] { editor_->PreviousButton(); }); });
    connect(cmdSaveSegment_, &QPushButton::clicked, this,
            [this] { SegmentAction("cmdSaveSegment_Click", [this] { editor_->SaveSegmentButton(); }); });
    connect(cmdDeleteSegment_, &QPushButton::clicked, this,
            [this] { SegmentAction("cmdDeleteSegment_Click", [this] { editor_->DeleteSegmentButton(); }); });
    const std::array<std::pair<QPushButton *, const char *>, 3> blocks{{{cmdMiniTriangle_, "cmdMiniTriangle_Click"},
                                                                        {cmdMiniTrapezoid_, "cmdMiniTrapezoid_Click"},
                                                                        {cmdMiniVariable_, "cmdMiniVariable_Click"}}};
    // The handlers copy type and the name pointer, since the loop variable and the array are gone
    // by the time a button is clicked; the names themselves are literals and live on.
    for (int type = 0; type < 3; ++type) {
        connect(blocks[type].first, &QPushButton::clicked, this, [this, type, handler = blocks[type].second] {
            SegmentAction(handler, [this, type] { editor_->BlockButton(type); });
        });
    }
    for (QRadioButton *option : optProfileDefineBy_) {
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            // Option 0 asks for the profile page, option 1 for the duty cycle page. When
            // setDefineByDutyCycle itself checked the option, its flag stops this call.
            setDefineByDutyCycle(!optProfileDefineBy_[0]->isChecked());
        });
    }
    for (QLineEdit *box : {txtPercentDuty_, txtNft_})
        box->installEventFilter(this);
    connect(cmdDutyCycleSave_, &QPushButton::clicked, this, [this] {
        // The duty-cycle page has no caution: a save it refuses says why in a box.
        if (!ProfileSave() && !editor_->Refusal().isEmpty())
            ui::MsgBox(editor_->Refusal(), ui::Buttons::OK, settings::ApplicationTitle(), ui::Icon::Exclamation);
    });
    connect(cmdDeleteProfile_, &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { ExitClicked(); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] {
        reports::MechanismReportsPrint(this, MechId(), {.noResults = true, .noInputs = true, .noSystemData = true});
        // Brings this window to the front again once the print call has returned.
        raise();
    });
    connect(picSaveGraph_, &QPushButton::clicked, this, [this] { GraphMenu(); });
    // A mouse-up that the chart reports with button number 2 opens the same menu as the button
    // picSaveGraph.
    mgProfile_.OnMouseUp([this](std::int16_t &button, std::int16_t &, float &, float &) {
        if (button == 2)
            GraphMenu();
    });
}

// Watches the chart for a new size and the figure boxes for the focus. Entering a box selects its
// text, so that typing replaces it, and leaving it puts the figure in its proper form. No event is
// swallowed here: the watched controls still receive each one.
bool frmTriangleProfile::eventFilter(QObject *watched, QEvent *event)
{
    // The chart draws into a picture of its size: when the window grows or shrinks (maximized, restored)
    // the chart is drawn again to fill its new place.
    // The chart's own control takes the new size after its frame: it is drawn once the resizing is done.
    if (event->type() == QEvent::Resize && mgProfile_.Widget() && watched == mgProfile_.Widget() && isVisible()) {
        // Between the resize and this call the window can be hidden or deleted, so the pointer,
        // the visibility and the chart are tested again when the timer runs.
        QTimer::singleShot(0, this, [window = QPointer<frmTriangleProfile>(this)] {
            if (window && window->isVisible() && window->mgProfile_.Widget())
                errors::Guard(errors::ProcIn(QStringLiteral("mgProfile_Resize"), window), [&] {
                    window->mgProfile_.Call(QStringLiteral("GraphClear"));
                    window->mgProfile_.Call(QStringLiteral("GraphDraw"));
                });
        });
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            box->selectAll();
    } else if (event->type() == QEvent::FocusOut) {
        // MayActOnFocusOut can decline, and then the text stays exactly as typed. Otherwise the
        // duty percentage goes through its own correction and the other boxes through the common
        // formatting.
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && keyfilters::MayActOnFocusOut(box, event)) {
            errors::Guard(errors::ProcIn(QStringLiteral("LostFocus"), this), [&] {
                if (box == txtPercentDuty_)
                    box->setText(profile::CorrectedDutyCycle(box->text()));
                else
                    binding::ControlValueFormat(box);
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Set by Load from the stored row; empty when the row holds no kind or the mechanism is missing.
QString frmTriangleProfile::MechType() const { return mechType_; }

// Fills the window from the stored rows: captions, then units to suit the kind of mechanism, then
// a new profile's defaults or the stored profile. Each step needs the one before: the lists are
// filled by the UnitType tags, and stored units can be found only in filled lists. The flags are
// cleared after the guard, so they are also reset when loading met an error.
void frmTriangleProfile::Load()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [&] {
        // ThisSet goes before SymbolData, once for set 1 and once for set 2. It is put back to 1
        // afterwards, so later chart calls do not start out on set 2.
        for (std::int16_t set : {std::int16_t(1), std::int16_t(2)}) {
            mgProfile_.Let(QStringLiteral("ThisSet"), set);
            mgProfile_.Let(QStringLiteral("SymbolData"), std::int32_t(4));
        }
        mgProfile_.Let(QStringLiteral("ThisSet"), std::int16_t(1));
        texts::FormCaptionsLoad(this);
        editor_->loadingProfile = true;
        editor_->inputsFromProfile = true;

        // What the window shows it reads from the stored rows of the mechanism its opener named.
        if (profile::SeekMechanism(editor_->MechId())) {
            // The seek leaves tblLeadScrews on the mechanism's row, and the speed at applied force
            // is read from that row further down. Without the mechanism a notice appears and
            // loading goes on with an empty kind.
            const dao::Value kind = Databases().tblLeadScrews->Get(QStringLiteral("MechType"));
            mechType_ = dao::IsNull(kind) ? QString() : kind.toString();
        } else {
            texts::ShowNotice(search::MechanismMissing());
        }
        const QString mechType = MechType();
        const bool rotary = profile::IsRotaryKind(mechType);
        editor_->rotaryMechanism = rotary;
        if (rotary) {
            // Given a key with a value, TagValue changes the tag; given the key alone, as
            // elsewhere, it reads it. The controls were built with linear unit types, so a rotary
            // kind has to change them before UnitsCombosFill uses the tags.
            tags::TagValue(cmbNmLTriUnits_, QStringLiteral("UnitType=Rotary Speed"));
            tags::TagValue(cmbDispLTriUnits_, QStringLiteral("UnitType=Rotary Displacement"));
            tags::TagValue(cmbAlTriUnits_, QStringLiteral("UnitType=Rotary Acceleration"));
            tags::TagValue(cmbThrustLoadUnits_, QStringLiteral("UnitType=Torque"));
            tags::TagValue(cmbMaxSpeedAtAppliedForce_, QStringLiteral("UnitType=Rotary Speed"));
        } else {
            tags::TagValue(cmbThrustLoadUnits_, QStringLiteral("UnitType=Force"));
        }
        units::UnitsCombosFill(this);
        units::DefaultUnitsApply(this);
        // The editor has its own copy of the load unit. It is set here from the default and again
        // in FormFromControls, so it follows the list.
        editor_->thrustLoadUnits = cmbThrustLoadUnits_->currentText();
        lblStartSpeedUnits_->setText(units::DisplayUnits(rotary ? QStringLiteral("RPM") : QStringLiteral("in/min")));

        // Only the kind ACTUATOR offers the duty cycle and speaks of an applied force. Other kinds
        // are held on the profile page, both here and when a stored profile asks for the duty
        // cycle.
        const bool actuator = mechType == QLatin1String("ACTUATOR");
        fraDefineBy_->setVisible(actuator);
        chkSegmentTorqueRequired_->setText(actuator ? QStringLiteral("Segment includes Applied force")
                                                    : QStringLiteral("Thrust load applied during segment"));
        lblThrustLoad_->setText(actuator ? QStringLiteral("Applied force:") : QStringLiteral("Thrust Load:"));
        editor_->torqueLegend = actuator ? QStringLiteral("Applied Force") : QStringLiteral("Thrust Load");
        chkDwellTorqueRequired_->setText(actuator ? QStringLiteral("Dwell segment includes applied force")
                                                  : QStringLiteral("Load (thrust + continuous) applied at dwell"));

        if (!actuator)
            setDefineByDutyCycle(false);
        if (editor_->NewProfile()) {
            setDefineByDutyCycle(false);
            NewProfileLayout();
        } else {
            profile::SeekProfile(editor_->MechId());
            // Reading fills a copy, which replaces the editor's form only once it is complete; an
            // error on the way leaves the form as it was.
            profile::ProfileForm stored = editor_->form;
            profile::ReadStoredProfile(stored);
            editor_->form = stored;
            ControlsFromForm();
            // The type is used as an index into the four options, so None has to be kept out.
            // Checking the option also runs ProfileTypeChosen.
            if (stored.type != profile::ProfileType::None)
                optProfileType_[static_cast<int>(stored.type)]->setChecked(true);
            // ControlsFromForm left the marks alone, so they are set here, after the type. The
            // figures come from the local copy, which the handlers fired by the option and the
            // marks cannot alter.
            ShowBox(stored.speed, txtNmLTri_, cmbNmLTriUnits_, chkMaximumSpeed_);
            ShowBox(stored.displacement, txtDispLTri_, cmbDispLTriUnits_, chkDisplacement_);
            ShowBox(stored.moveTime, txtTmTri_, cmbTmTriUnits_, chkMoveTime_);
            ShowBox(stored.acceleration, txtAlTri_, cmbAlTriUnits_, chkAccelerationRate_);
            ShowBox(stored.accelTime, txtAccelTime_, cmbAccelTimeUnits_, chkAccelTime_);
            editor_->curveWarning = stored.caution;
            // The flag is the reverse of the stored ValidProfile. Its setter also refreshes the
            // caution label, so a profile stored as not valid can show its caution as soon as it
            // is opened.
            setCancelFlagCurve(!profile::StoredProfileFlag("ValidProfile"));
            dao::Recordset &mechanism = *Databases().tblLeadScrews;
            const dao::Value nft = mechanism.Get(QStringLiteral("sngNft"));
            // A null speed leaves the box untouched, and so does a null or unlisted unit with its
            // list; no zero is put in their place.
            if (!dao::IsNull(nft))
                txtNft_->setText(format::Picture(dao::ToSingle(nft), QStringLiteral("########0.0########")));
            const dao::Value nftUnits = mechanism.Get(QStringLiteral("strNftUnits"));
            if (!dao::IsNull(nftUnits)) {
                const int index = cmbMaxSpeedAtAppliedForce_->findText(units::DisplayUnits(nftUnits.toString()));
                if (index >= 0)
                    cmbMaxSpeedAtAppliedForce_->setCurrentIndex(index);
            }
            // This comes after the lists were set, because it empties the selection of each list
            // whose stored unit is faulty.
            const bool unitsFaulty = StoredUnitFaultsShow(actuator);
            setDefineByDutyCycle(actuator && stored.definedByDutyCycle);
            // Solving the stored profile again writes only what it changed. A disk that refuses that write takes
            // nothing of the user's: the window shows the profile, the next Save stores it, and Exit has nothing to
            // ask. Nothing is told: the user asked for no save.
            editor_->storedResolve = true;
            bool refused = unitsFaulty; // a figure without its unit is not solved again: the stored profile shows
            if (!unitsFaulty) {
                // Takes the message of a failure inside this block and writes it to the log.
                // Failed() then tells whether the stored profile has to be plotted in place of the
                // solved one.
                const errors::OneMessageScope unasked([](const QString &description) {
                    qInfo("The profile solved again on opening was not stored: %s", qPrintable(description));
                });
                errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
                    // The window is not visible during construction, so TypedFiguresGood lets this
                    // save through without judging the boxes.
                    profile::KeptWhenProfileChanged(editor_->MechId(), [this] { ProfileSave(); });
                });
                refused = unasked.Failed();
            }
            if (refused)
                ProfilePlot(); // the stored profile, as it is
            editor_->storedResolve = false;
        }
        const bool linearKind = profile::IsLinearKind(mechType);
        lblMaxMotorSpeed_->setVisible(!linearKind);
        lblMaxMotorSpeedUnits_->setVisible(!linearKind);
        lblNmmTri1_->setVisible(!linearKind);
    });
    editor_->loadingProfile = false;
    // Whatever the loading met, the user has changed nothing yet: leaving asks nothing.
    editor_->profileChanged = false;
    // The snapshot is taken after the last value was loaded. From here on an edit is whatever
    // differs from it.
    shown_.Note();
    // Laid out now, so that a window that is never shown (profile update, report pictures) has the
    // geometry of a shown one: the design's size, or more when the texts need it.
    layout()->activate();
    // The fit measures widths from the first activation and raises the labels' heights, which
    // alters the layout; hence the second activation after the resize.
    DirectionsFit();
    resize(DesignSize().expandedTo(sizeHint()));
    layout()->activate();
}

// Checks the unit of each stored figure against its list and tells the faults together. True makes
// Load plot the profile as stored and not solve it. The figures are read from the current records,
// so both tables must already stand on this mechanism's rows.
bool frmTriangleProfile::StoredUnitFaultsShow(bool actuator)
{
    struct Row {
        dao::Recordset *row;
        const char *value;
        const char *units;
        QComboBox *list;
        QWidget *caption;
    };
    dao::Recordset *profile = Databases().tblProfiles.get();
    std::vector<Row> rows{{profile, "NmLTri", "NmLTriUnits", cmbNmLTriUnits_, chkMaximumSpeed_},
                          {profile, "DispLTri", "DispLTriUnits", cmbDispLTriUnits_, chkDisplacement_},
                          {profile, "TmTri", "TmTriUnits", cmbTmTriUnits_, chkMoveTime_},
                          {profile, "AlTri", "AlTriUnits", cmbAlTriUnits_, chkAccelerationRate_},
                          {profile, "ALTime", "ALTimeUnits", cmbAccelTimeUnits_, chkAccelTime_},
                          {profile, "TDwell", "TDwellUnits", cmbTDwellUnits_, lblDwellTime_}};
    if (actuator) // the duty cycle's page: the mechanism's speed at the applied force
        rows.push_back({Databases().tblLeadScrews.get(), "sngNft", "strNftUnits", cmbMaxSpeedAtAppliedForce_,
                        findChild<QLabel *>(QStringLiteral("lblMaxSpeedAtAppliedForce"))});
    QStringList faults;
    for (const Row &r : rows) {
        if (dao::IsNull(r.row->Get(QLatin1String(r.value))))
            continue; // no figure, no unit to read it in
        const dao::Value stored = r.row->Get(QLatin1String(r.units));
        // The list itself is asked whether it offers the unit, so a unit that belongs to another
        // kind, such as a linear one in a rotary list, is not taken as found.
        const units::UnitFault fault = units::StoredUnitFault(
            stored, [&r](const QString &shown) { return r.list->findText(shown) >= 0; });
        if (fault == units::UnitFault::None)
            continue;
        r.list->setCurrentIndex(-1); // never read in the list's default unit
        // The caption is a check box in some rows and a label in others. Both have the Qt property
        // "text", so one read serves the two.
        const QString caption = r.caption->property("text").toString();
        faults << units::UnitFaultLine(texts::CaptionAsName(caption), stored, fault);
    }
    binding::StoredUnitFaultsTell(faults);
    return !faults.isEmpty();
}

// Reads the stored header again at each showing and activation, so that a name changed in another
// window appears here when the user comes back.
void frmTriangleProfile::HeaderFill()
{
    errors::GuardActivation(
        this, [&] { catalog_lookups::ProjectHeaderFill(this, catalog_lookups::StoredMechanismHeader(MechId())); });
}

void frmTriangleProfile::showEvent(QShowEvent *event)
{
    // A window shown again is not on its way out, so its activations fill the header once more.
    exiting_ = false;
    QWidget::showEvent(event);
    HeaderFill();
}

bool frmTriangleProfile::event(QEvent *event)
{
    // A window whose close is accepted (its deletion is queued) has nothing left to show.
    if (event->type() == QEvent::WindowActivate && !exiting_)
        HeaderFill();
    return QWidget::event(event);
}

// Brings the window to the state of a new profile, both when Load opens one and after a stored
// profile was deleted.
void frmTriangleProfile::NewProfileLayout()
{
    units::DefaultUnitsApply(this);
    binding::FormDefaultsSet(this);
    // Checking an option that is already checked fires no signal, so in that case the type is
    // chosen by a direct call. Otherwise the signal makes the call, and the type is chosen once
    // either way.
    if (optProfileType_[0]->isChecked())
        ProfileTypeChosen(0);
    else
        optProfileType_[0]->setChecked(true);
    setCancelFlagCurve(false);
}

// Copies the window into editor_->form and has to run before an editor call that works on what the
// user sees. Solved results are read from their labels as well, so the form agrees with the window
// in those figures too.
void frmTriangleProfile::FormFromControls()
{
    // The editor stores an edit while the window shows one: what differs from what the window loaded or stored.
    editor_->profileChanged = shown_.Changed();
    profile::ProfileForm &f = editor_->form;
    f.type = static_cast<profile::ProfileType>(ChosenType());
    // A box the user left as the program wrote it keeps the full number behind its text.
    const auto read = [](profile::ValueBox &box, QLineEdit *text, QComboBox *units, QCheckBox *mark) {
        profile::ValueBox shown = BoxOf(text, units, mark);
        // If the box shows 3.333 for a figure of 3.33333, taking the text alone would lose the
        // last digits with the next save. KeepFigure needs the old box for this, so it runs before
        // the old box is overwritten.
        profile::KeepFigure(shown, box);
        box = shown;
    };
    read(f.speed, txtNmLTri_, cmbNmLTriUnits_, chkMaximumSpeed_);
    read(f.displacement, txtDispLTri_, cmbDispLTriUnits_, chkDisplacement_);
    read(f.moveTime, txtTmTri_, cmbTmTriUnits_, chkMoveTime_);
    read(f.acceleration, txtAlTri_, cmbAlTriUnits_, chkAccelerationRate_);
    read(f.accelTime, txtAccelTime_, cmbAccelTimeUnits_, chkAccelTime_);
    read(f.dwell, txtTDwell_, cmbTDwellUnits_, nullptr);
    f.dwellTorqueRequired = chkDwellTorqueRequired_->isChecked();
    f.maxMotorSpeed = lblNmmTri1_->text();
    f.rampDisplacement = lblAccDispL_->text();
    f.rampDisplacementUnits = lblAccDispLUnits_->text();
    f.traverseDisplacement = lblTravDispL_->text();
    f.traverseDisplacementUnits = lblTravDispLUnits_->text();
    f.caution = lblCaution_->text();
    f.dutyCycle = txtPercentDuty_->text();
    f.maxSpeedAtAppliedForce = profile::ValueBox{txtNft_->text(), cmbMaxSpeedAtAppliedForce_->currentText(), false};
    f.segmentNumber = lblSegmentNumber_->text();
    f.startSpeed = lblStartSpeed_->text();
    f.startSpeedUnits = lblStartSpeedUnits_->text();
    f.thrustLoad = BoxOf(txtThrustLoad_, cmbThrustLoadUnits_, chkSegmentTorqueRequired_);
    editor_->thrustLoadUnits = cmbThrustLoadUnits_->currentText();
}

// The way back from the form to the window after an editor call. The five input rows get their
// figures and units but not their marks; marks are set from the form only for a custom segment.
void frmTriangleProfile::ControlsFromForm()
{
    const profile::ProfileForm &f = editor_->form;
    // Writing to controls can run handlers that raise the flag. It is put back afterwards, because
    // StoredShown reads it to learn whether the editor has stored what the window shows.
    const bool changed = editor_->profileChanged;
    ShowBox(f.speed, txtNmLTri_, cmbNmLTriUnits_, nullptr);
    ShowBox(f.displacement, txtDispLTri_, cmbDispLTriUnits_, nullptr);
    ShowBox(f.moveTime, txtTmTri_, cmbTmTriUnits_, nullptr);
    ShowBox(f.acceleration, txtAlTri_, cmbAlTriUnits_, nullptr);
    ShowBox(f.accelTime, txtAccelTime_, cmbAccelTimeUnits_, nullptr);
    ShowBox(f.dwell, txtTDwell_, cmbTDwellUnits_, nullptr);
    chkDwellTorqueRequired_->setChecked(f.dwellTorqueRequired);
    lblNmmTri1_->setText(f.maxMotorSpeed);
    txtPercentDuty_->setText(f.dutyCycle);
    lblAccDispL_->setText(f.rampDisplacement);
    lblAccDispLUnits_->setText(f.rampDisplacementUnits);
    lblTravDispL_->setText(f.traverseDisplacement);
    lblTravDispLUnits_->setText(f.traverseDisplacementUnits);
    // Type 3 is the custom profile; for the other types the segment fields of the form stay out of
    // the controls.
    if (ChosenType() == 3)
        SegmentControlsFromForm();
    editor_->profileChanged = changed;
    ShowCaution();
}

// Shows the current segment of a custom profile: its marks, load, number and start speed. The
// figures of the input rows were already written by ControlsFromForm, which calls this.
void frmTriangleProfile::SegmentControlsFromForm()
{
    const profile::ProfileForm &f = editor_->form;
    // The earlier value is restored at the end, so a call made while a segment is already being
    // shown does not end that state too soon.
    const bool showing = editor_->segmentShowing;
    editor_->segmentShowing = true; // the segment's own load, not the mechanism's default
    const std::array<std::pair<QCheckBox *, bool>, 4> marks{{{chkMaximumSpeed_, f.speed.marked},
                                                             {chkDisplacement_, f.displacement.marked},
                                                             {chkMoveTime_, f.moveTime.marked},
                                                             {chkAccelerationRate_, f.acceleration.marked}}};
    // All marks go off before the new ones go on. Going straight from displacement and time to
    // speed and time would switch speed on while displacement is still set, and MarkClicked would
    // meet three marks for a moment.
    for (const auto &entry : marks)
        entry.first->setChecked(false);
    for (const auto &[mark, marked] : marks)
        mark->setChecked(marked);
    chkSegmentTorqueRequired_->setChecked(f.thrustLoad.marked);
    // An unchanged mark fires no signal, so the load row is set by a direct call as well. The load
    // is written after it, so that the segment's own figure is the last to reach the box.
    SegmentLoadRow(f.thrustLoad.marked);
    ShowBox(f.thrustLoad, txtThrustLoad_, cmbThrustLoadUnits_, nullptr);
    lblSegmentNumber_->setText(f.segmentNumber);
    lblStartSpeed_->setText(f.startSpeed);
    lblStartSpeedUnits_->setText(f.startSpeedUnits);
    SetNewSegment(editor_->newSegment);
    editor_->segmentShowing = showing;
}

// The common round of the segment commands. A refused figure stops it before the form is touched.
// Showing the form lies outside the guard, so the window agrees with the editor again even when
// the action ended in an error.
void frmTriangleProfile::SegmentAction(const char *handler, const std::function<void()> &action)
{
    if (!TypedFiguresGood())
        return;
    errors::Guard(errors::ProcIn(QString::fromLatin1(handler), this), [&] {
        FormFromControls();
        action();
    });
    ControlsFromForm();
    StoredShown();
}

// The same round as SegmentAction for code that needs to know whether the block was added. A
// refused figure gives false, and there is no guard here, so an error goes on to the caller.
bool frmTriangleProfile::MiniProfileAdd(int blockType)
{
    if (!TypedFiguresGood())
        return false;
    FormFromControls();
    const bool added = editor_->MiniProfileAdd(blockType);
    ControlsFromForm();
    StoredShown();
    return added;
}

// The text comes from the form, but the editor decides whether it is seen, so a caution can be
// present and hidden. Call this after either of them may have changed.
void frmTriangleProfile::ShowCaution()
{
    lblCaution_->setText(editor_->form.caution);
    lblCaution_->setVisible(editor_->CautionVisible());
    // Wrapped in the left column, as high as its text needs there.
    const int width = directionLabels_[0]->width();
    // heightForWidth gives -1 for a widget whose height does not depend on its width, so the
    // result is held at 0 or more.
    lblCaution_->setMinimumHeight(width > 0 ? std::max(0, lblCaution_->heightForWidth(width)) : 0);
}

// The cancel flags live in the editor. Setting them through the window, here and in
// setCancelFlagPoint, also refreshes the caution, which a direct call to the editor would leave as
// it was.
void frmTriangleProfile::setCancelFlagCurve(bool value)
{
    editor_->setCancelFlagCurve(value);
    ShowCaution();
}

void frmTriangleProfile::setCancelFlagPoint(bool value)
{
    editor_->setCancelFlagPoint(value);
    ShowCaution();
}

// A refusal is told to the user in here, so a caller that gets false only stops and adds no
// message of its own.
bool frmTriangleProfile::TypedFiguresGood()
{
    // What the user typed is judged again before it is stored, whatever road reached the command; a profile
    // solved again without the user (a window never shown) stores what was stored.
    return !isVisible() || !binding::RefusalTold(binding::ShownFigureRefused(this));
}

// Judges and reads the window, has the editor save, and then shows the solved figures. False means
// that a typed figure was refused before the editor was asked, or that the editor did not save;
// for a profile it refused, Refusal() gives the reason.
bool frmTriangleProfile::ProfileSave()
{
    if (!TypedFiguresGood())
        return false;
    FormFromControls();
    const bool saved = editor_->ProfileSave();
    ControlsFromForm(); // showing the solved values raises Change; the save's outcome keeps the flag
    StoredShown();
    return saved;
}

// Unlike ProfileSave this neither judges the typed figures nor writes the form back, so the boxes
// keep their texts. Load uses it to draw a stored profile that was not solved again.
bool frmTriangleProfile::ProfilePlot(bool suppressGraph)
{
    FormFromControls();
    return editor_->ProfilePlot(suppressGraph);
}

// The guard's result is the answer, so an error while saving the picture comes back as false.
bool frmTriangleProfile::ChartPictureSave(const QString &path)
{
    return errors::Guard(errors::ProcIn(QStringLiteral("ChartPictureSave"), this),
                         [&] { curves::ChartPictureSave(mgProfile_, path); });
}

// The button is captioned "Plot" but runs the full save.
void frmTriangleProfile::cmdSave_Click() { ProfileSave(); }

// When DeleteButton gives false the window stays as it is. After a deletion the marks are cleared
// and the new-profile layout is set. The flag and the snapshot come last, because that clearing
// runs handlers; the emptied window then counts as unedited and closes without a question.
void frmTriangleProfile::DeleteClicked()
{
    FormFromControls();
    if (!editor_->DeleteButton())
        return;
    for (QCheckBox *mark : {chkMaximumSpeed_, chkDisplacement_, chkMoveTime_, chkAccelerationRate_, chkAccelTime_})
        mark->setChecked(false);
    NewProfileLayout();
    editor_->profileChanged = false;
    shown_.Note();
}

void frmTriangleProfile::StoredShown()
{
    if (!editor_->profileChanged) // the editor stored what the window shows, or showed what is stored
        shown_.Note();
}

void frmTriangleProfile::ExitClicked() { close(); }

void frmTriangleProfile::keyPressEvent(QKeyEvent *event)
{
    // Escape is Exit.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The click fires the same signal as the mouse, so Escape also passes through closeEvent
        // and its question. Escape with a modifier key goes to the base class.
        cmdExit_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmTriangleProfile::closeEvent(QCloseEvent *event)
{
    // Exit, Escape, the window system's close control and a close from code leave the window one way, which always
    // leads out: without an edit at once, after one through the question "Save changes?". The window the editor
    // stood in for shows again once it has gone (ui::ShowInsteadOf), never before.
    if (!shown_.Changed()) {
        exiting_ = true;
        event->accept();
        return;
    }
    // A close from code can reach a window that is hidden. It is shown first, so the question has
    // its window behind it and TypedFiguresGood, which judges visible windows only, takes part in
    // the save.
    show();
    const ui::Answer answer = windows::AskSaveChanges();
    // Cancel keeps the window, and so does Yes when SavedToLeave gives false. No goes on below and
    // gives up the edits.
    if (answer == ui::Answer::Cancel || (answer == ui::Answer::Yes && !SavedToLeave())) {
        event->ignore();
        show();
        return;
    }
    editor_->profileChanged = false;
    exiting_ = true;
    event->accept();
}

// True means the window may go: the edits were stored, the user kept the stored profile, or the
// user agreed to discard them. False keeps it open with what was typed.
bool frmTriangleProfile::SavedToLeave()
{
    if (!TypedFiguresGood()) // one message, and the window stays with what was typed
        return false;
    // An open segment is stored before the profile is saved. isHidden() asks for the button's own
    // state, so unlike isVisible() it does not depend on whether the page or window around it is
    // showing.
    if (!DefineByDutyCycle() && !cmdSaveSegment_->isHidden())
        SegmentAction("SegmentSave", [this] { editor_->SegmentSave(); });
    ProfileSave();
    // Saved, or the user chose to keep the stored valid profile over one stored as not valid: nothing more to ask.
    if (!editor_->profileChanged || editor_->StoredKept()) {
        hide();
        return true;
    }
    // A save that failed (its failure was told) keeps the window with the edits. One the profile refused stored
    // nothing: one box says why, and the user may leave without the changes.
    if (editor_->Refusal().isEmpty())
        return false;
    // The question is whether to discard, so Yes gives true and lets the window close, while No
    // keeps it with its edits.
    return ui::MsgBox(texts::LoadLanguageString(kChangesNotSavedText).arg(editor_->Refusal()), ui::Buttons::YesNo,
                      texts::LoadLanguageString(kDiscardChangesTitle), ui::Icon::Question) == ui::Answer::Yes;
}

// The menu lives on the stack and is gone when this method returns, so PopupMenu must not return
// before the user has chosen or dismissed it.
void frmTriangleProfile::GraphMenu()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuGraph"));
    // One text number serves twice: as the menu entry's caption and as an argument to
    // ChartBitmapSaveAsked.
    constexpr int kSaveAsBitmap = 1477;
    QAction *save = menu.addAction(texts::LoadLanguageString(kSaveAsBitmap));
    save->setObjectName(QStringLiteral("mnuGraphSaveGraphAsBitmap"));
    connect(save, &QAction::triggered, this, [this] {
        const QString proc = errors::ProcIn(QStringLiteral("mnuGraphSaveGraphAsBitmap_Click"), this);
        errors::Guard(proc, [&] { curves::ChartBitmapSaveAsked(mgProfile_, kSaveAsBitmap, proc); });
    });
    binding::PopupMenu(&menu);
}

} // namespace profile
