/*
 * Shows the speed-torque curves of one rotary-motor system, lowers its continuous torque by a
 * chosen derating and solves for the torques at a test speed. Load takes the system's row, looks
 * for an alternate-temperature curve, fills the derating list, sets legends and units, then reads
 * the deratings and draws. The choice in the list ends up as CurrentDeratingValue, in N-m, which
 * drawing and solve both use. Whether the alternate curve exists decides which labels are visible
 * and shifts the set numbers of the required points by one.
 */
#include "curves/windows/frmLargeNTCurve.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "common/windows/NamedControl.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "search/SingleSystemProcedures.h"
#include "curves/logic/CurveDataSets.h"
#include "curves/logic/MotorDeratings.h"
#include "curves/logic/RequiredPoints.h"
#include "curves/windows/CurveChart.h"
#include "curves/windows/CurvePlot.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace curves {

namespace {

const QString kWindow = QStringLiteral("frmLargeNTCurve");

// The positions carry meaning: setCurrentDeratingChosen maps 1, 2 and 3 to the brake, encoder and
// combined deratings, and DeratingsFill cuts the list after the first two entries for some
// systems.
const QStringList kDeratings = {QStringLiteral("None"), QStringLiteral("Brake @ 100 °C rise"),
                                QStringLiteral("Encoder @ 100 °C rise"),
                                QStringLiteral("Brake w/ encoder @ 100 °C rise")};

// Depends on the current row of tblSystems, so a caller that has just moved the recordset gets the
// name of the row it moved to.
QString CurrentSystemName()
{
    return dao::ValueOr(Databases().tblSystems->Get(QStringLiteral("SystemName")), QString()).toString();
}

curves::FrameSpec Spec()
{
    curves::FrameSpec spec;
    spec.metafileText = 2295;
    spec.redrawAfterSave = true;
    return spec;
}

} // namespace

frmLargeNTCurve::frmLargeNTCurve(QWidget *parent) : LargeCurveWindow(kWindow, Spec(), parent)
{
    SetTag(this, QStringLiteral("RC=2284;"));

    lblDeratingsCaption_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblDeratingsCaption"),
                                                         {.text = QStringLiteral("Deratings:")});
    cmbDeratings_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbDeratings"));
    frame_->UnitsGrid()->addWidget(lblDeratingsCaption_, 2, 0);
    frame_->UnitsGrid()->addWidget(cmbDeratings_, 2, 1);
    // Both stay hidden until setDeratingsActive finds them needed; DeratingsSetup calls it once
    // the motor's values are known.
    lblDeratingsCaption_->hide();
    cmbDeratings_->hide();

    lblAltTemp_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblAltTemp"),
                                                {.text = QStringLiteral("Cont. @ 80°C rise:")});
    lblAltTempResult_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblAltTempResult"));
    SetTag(lblAltTempResult_, QStringLiteral("Format=0.0##;Digits=4;"));
    lblAltTempResult_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblAltTempResult_->setFrameShape(QFrame::Panel);
    lblAltTempResult_->setFrameShadow(QFrame::Sunken);
    lblAltTempResultUnits_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblAltTempResultUnits"));
    // The caption keeps its right edge in place whatever the temperature's digits.
    frame_->ResultsGrid()->addWidget(lblAltTemp_, 3, 0, Qt::AlignRight);
    frame_->ResultsGrid()->addWidget(lblAltTempResult_, 3, 1);
    frame_->ResultsGrid()->addWidget(lblAltTempResultUnits_, 3, 2);
    // The casts give the braced list one element type, which the loop needs. The three labels
    // start hidden and are shown or hidden together by setAltTempPresent.
    for (QWidget *w : {static_cast<QWidget *>(lblAltTemp_), static_cast<QWidget *>(lblAltTempResult_),
                       static_cast<QWidget *>(lblAltTempResultUnits_)})
        w->hide();

    frame_->titleSettings = [this] { TitleSettings(); };
    frame_->draw = [this] {
        CGLargeNTCurveShow(frame_->SpeedUnitText(), frame_->ForceUnitText(), object().logShowPeakPoints,
                           object().logShowPeaksFromMech, object().CustomMode, object().ReportMode,
                           object().CurrentDeratingValue);
    };
    frame_->solve = [this] { TestSpeedSolve(); };
    frame_->print = [this] { ui::OpenWindow(QStringLiteral("NTSpecsPrint"), this); };
    // An empty motor type is refused as well, so a motor whose type is not known is not taken for
    // a rotary one.
    frame_->drawsMotorType = [](const QString &motorType) {
        return !motorType.isEmpty() && motorType != QStringLiteral("Linear");
    };

    // This signal also comes when code changes the index, not just the user. That is why
    // DeratingsFill blocks it and setCurrentDeratingChosen guards against being entered twice.
    connect(cmbDeratings_, &QComboBox::currentIndexChanged, this, [this](int index) {
        errors::Guard(errors::ProcIn(QStringLiteral("cmbDeratings_Click"), this),
                      [&] { setCurrentDeratingChosen(index); });
    });
    texts::FormCaptionsLoad(this); // the texts show before anything is loaded
}

// The steps depend on each other: the row comes first, the alternate curve before the legends, the
// list before a choice in it, and the units before the first plot.
void frmLargeNTCurve::Load()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        SystemTake(*Databases().tblSystems);
        texts::FormCaptionsLoad(this);
        // LabelsSetup reads AltTempPresent and AltTemp for its set count and legend, so this check
        // has to run before it.
        AltTempCheck();
        // Must precede DeratingsSetup: choosing entry 0 of a list still empty would count as
        // beyond the list and become -1.
        DeratingsFill();
        LabelsSetup();
        // DeratingsSetup already replots through setCurrentDeratingChosen, so the unit texts have
        // to be in the frame by now.
        frame_->UnitsAndAxisLoad();
        DeratingsSetup();
        // DeratingsSetup returns without plotting when the system or its motor is not found; this
        // call draws the curves in that case too.
        CGLargeNTCurveShow(frame_->SpeedUnitText(), frame_->ForceUnitText(), object().logShowPeakPoints,
                           object().logShowPeaksFromMech, object().CustomMode, object().ReportMode,
                           object().CurrentDeratingValue);
        frame_->TestSpeedUnitsShow();
    });
}

void frmLargeNTCurve::TitleSettings() { frame_->Chart().Let(QStringLiteral("GraphTitle"), CurrentSystemName()); }

// Keeps three things in step: the selected entry, CurrentDeratingChosen and CurrentDeratingValue.
// It then replots, so the curve shows the new derating at once. An error is reported with the
// index asked for and the stage reached, and leaves the derating at 0.
void frmLargeNTCurve::setCurrentDeratingChosen(int index)
{
    // setCurrentIndex below raises the signal that leads back here; without this test the change
    // would be handled and plotted a second time.
    if (deratingChanging_)
        return;
    deratingChanging_ = true;
    QString stage;
    try {
        object().CurrentDeratingChosen = static_cast<std::int16_t>(index);
        stage = QStringLiteral("Just set private variable.");
        // In a two-entry list index 2 is not below 2, so the selection is cleared and the choice
        // becomes -1. An index of -1 passes the test and clears the selection as well.
        if (index < cmbDeratings_->count()) {
            stage = QStringLiteral("Just compared as .T.");
            cmbDeratings_->setCurrentIndex(index < 0 ? -1 : index);
        } else {
            stage = QStringLiteral("Just compared as .F.");
            cmbDeratings_->setCurrentIndex(-1);
            object().CurrentDeratingChosen = -1;
        }
        // Entry 0 and the cleared choice -1 both reach the default, which means no derating.
        switch (object().CurrentDeratingChosen) {
        case 1: object().CurrentDeratingValue = object().BrakeDerate100C; break;
        case 2: object().CurrentDeratingValue = object().EncoderDerate100C; break;
        case 3: object().CurrentDeratingValue = object().BrakeEncoderDerate100C; break;
        default: object().CurrentDeratingValue = 0; break;
        }
        stage = QStringLiteral("Preparing to graph.");
        frame_->Replot();
    } catch (const errors::AppError &e) {
        errors::ErrorReport(
            e.Number(), e.Description() + QStringLiteral("\r\nintCurrentDeratingChosen = %1\r\n").arg(index) + stage,
            QStringLiteral("CurrentDeratingChosen Let in ") + kWindow);
        // The test-speed solve reads this value later, so a failed change must not leave a
        // derating that does not belong to the choice.
        object().CurrentDeratingValue = 0;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("CurrentDeratingChosen Let in ") + kWindow);
        object().CurrentDeratingValue = 0;
    }
    // Reset after the catch blocks too; left set, it would make the window ignore each later
    // choice.
    deratingChanging_ = false;
}

void frmLargeNTCurve::setDeratingsActive(bool value)
{
    object().DeratingsActive = value;
    lblDeratingsCaption_->setVisible(value);
    cmbDeratings_->setVisible(value);
}

// The temperature is also shown in the caption. AltTempCheck passes -1 when there is no such
// curve, and then hides the caption.
void frmLargeNTCurve::setAltTemp(int value)
{
    object().AltTemp = value;
    lblAltTemp_->setText(QStringLiteral("Cont. @ %1°C rise:").arg(value));
}

void frmLargeNTCurve::setAltTempPresent(bool value)
{
    object().AltTempPresent = value;
    lblAltTemp_->setVisible(value);
    lblAltTempResult_->setVisible(value);
    lblAltTempResultUnits_->setVisible(value);
}

// The result tells whether the check ran without error, not whether a curve was found; that is in
// AltTempPresent.
bool frmLargeNTCurve::AltTempCheck()
{
    return errors::Guard(QStringLiteral("AltTempCheck"), [this] {
        std::int32_t altTemp = -1;
        const bool present = curves::AltTempOf(SystemId(), altTemp);
        setAltTemp(present ? altTemp : -1);
        setAltTempPresent(present);
    });
}

// True only when no error came up and the system was found. An unknown system leaves the list
// empty.
bool frmLargeNTCurve::DeratingsFill()
{
    bool found = false;
    const bool ok = errors::Guard(QStringLiteral("DeratingsFill"), [&] {
        // Clearing and filling change the current index. Unblocked, that would run
        // setCurrentDeratingChosen and plot before the units are loaded.
        const QSignalBlocker quiet(cmbDeratings_);
        cmbDeratings_->clear();
        dao::Recordset &systems = *Databases().tblSystems;
        // The Seek moves the recordset that titles and required points are read from, so its
        // position is kept first.
        catalog::KeptPosition keep(systems);
        systems.SetIndex(QStringLiteral("Primary"));
        systems.Seek(QStringLiteral("="), {SystemId()});
        if (systems.NoMatch())
            return;
        found = true;
        // The Seek has moved the row, so this is the name of the system sought. Names starting
        // with WTX are offered just "None" and the brake entry.
        const bool wtx = CurrentSystemName().startsWith(QStringLiteral("WTX"));
        cmbDeratings_->addItems(wtx ? kDeratings.mid(0, 2) : kDeratings);
        // Adding to an empty combo box selects its first item; this undoes it and leaves the
        // choice to DeratingsSetup.
        cmbDeratings_->setCurrentIndex(-1);
    });
    return ok && found;
}

// Goes from the system to its MotorID and from there to the motor's three deratings. If a link is
// missing it returns false and changes neither the stored deratings nor the visibility of the
// list.
bool frmLargeNTCurve::DeratingsSetup()
{
    bool found = false;
    const bool ok = errors::Guard(QStringLiteral("DeratingsSetup"), [&] {
        auto &d = Databases();
        catalog::KeptPosition systems(*d.tblSystems);
        d.tblSystems->SetIndex(QStringLiteral("Primary"));
        d.tblSystems->Seek(QStringLiteral("="), {SystemId()});
        if (d.tblSystems->NoMatch())
            return;
        // A Null MotorID is looked up as -1, so it ends like a motor that is not found.
        const std::int32_t motorId = dao::ToLong(dao::ValueOr(d.tblSystems->Get(QStringLiteral("MotorID")), -1));
        const std::optional<curves::MotorDeratings> deratings = curves::MotorDeratingsOf(*d.tblMotors, motorId);
        if (!deratings)
            return;
        setBrakeDerate100C(deratings->brake);
        setEncoderDerate100C(deratings->encoder);
        setBrakeEncoderDerate100C(deratings->brakeEncoder);
        found = true;
    });
    if (!ok || !found)
        return false;
    // Runs after the lambda, where the kept position's scope has ended, because the replot that
    // follows reads the current row of tblSystems. One nonzero derating is enough to show the
    // list.
    setDeratingsActive(BrakeDerate100C() != 0 || EncoderDerate100C() != 0 || BrakeEncoderDerate100C() != 0);
    setCurrentDeratingChosen(0);
    return true;
}

// Sets the legends for the fullest chart; the drawing sets its own, possibly smaller, NumSets
// later. The numbering has to match the one in CGLargeNTCurveShow.
bool frmLargeNTCurve::LabelsSetup()
{
    return errors::Guard(QStringLiteral("LabelsSetup"), [this] {
        using namespace curves;
        charts::ChartObject &chart = frame_->Chart();
        const bool alt = AltTempPresent();
        chart.Let(QStringLiteral("NumSets"), std::int16_t(alt ? 6 : 5));
        SetLegend(chart, 1, texts::LoadLanguageString(3034), Colors::Blue, Symbols::Plus);
        SetLegend(chart, 2, texts::LoadLanguageString(3035), Colors::Red, Symbols::Plus);
        // Without the alternate curve the three points take sets 3, 4 and 5. With it the curve
        // takes 3 and the points move to 4, 5 and 6.
        std::int16_t next = 3;
        if (alt)
            SetLegend(chart, next++, QStringLiteral("Cont. Torque @ %1 deg C rise").arg(AltTemp()), Colors::Green,
                      Symbols::Plus);
        SetLegend(chart, next++, texts::LoadLanguageString(3039), Colors::Blue, Symbols::Diamond);
        SetLegend(chart, next++, texts::LoadLanguageString(3040), Colors::Green, Symbols::FilledSquare);
        SetLegend(chart, next, texts::LoadLanguageString(3057), Colors::Black, Symbols::Plus);
    });
}

bool frmLargeNTCurve::TestSpeedSolve()
{
    return errors::Guard(QStringLiteral("TestSpeedSolve"), [this] {
        const float speed = frame_->TestSpeed();
        const QString speedUnits = frame_->SpeedUnitText();
        const QString torqueUnits = frame_->ForceUnitText();
        // The derating is kept in N-m, so it is converted to the unit shown before being
        // subtracted from torques in that unit.
        const float derating = units::ValueConvert(CurrentDeratingValue(), QStringLiteral("N-m"), torqueUnits);
        // Peak and alternate torque use the ID of the current row, continuous torque the window's
        // own SystemId. The two agree as long as tblSystems stands on the row taken in Load.
        const std::int32_t systemId = dao::ToLong(
            Databases().tblSystems->Get(QStringLiteral("SystemID"))); // the SystemsTable row
        const float continuous = search::NTContCurveInterpolate(SystemId(), speed, speedUnits, torqueUnits) - derating;
        // A derating larger than the torque left at this speed shows 0: with 0.3 available and 0.5
        // derated, -0.2 becomes 0.
        curves::CurveFrame::ShowResult(frame_->ContinuousResult(), std::max(continuous, 0.0f));
        frame_->ContinuousResultUnits()->setText(torqueUnits);
        // The derating applies to continuous torque; the peak is shown as interpolated.
        curves::CurveFrame::ShowResult(frame_->PeakResult(),
                                       search::NTPeakCurveInterpolate(systemId, speed, speedUnits, torqueUnits));
        frame_->PeakResultUnits()->setText(torqueUnits);
        if (AltTempPresent()) {
            const float alt = search::NTAltTempCurveInterpolate(systemId, speed, speedUnits, torqueUnits, AltTemp()) -
                              derating;
            curves::CurveFrame::ShowResult(lblAltTempResult_, std::max(alt, 0.0f));
            lblAltTempResultUnits_->setText(torqueUnits);
        }
    });
}

// Draws in one pass from the current rows: reset, titles, set count, curves, then points.
// GraphDraw comes last, so the chart is drawn once with all its sets in place.
void frmLargeNTCurve::CGLargeNTCurveShow(const QString &speedUnits, const QString &torqueUnits, bool showPeakPoints,
                                         bool showPeaksFromMech, bool customMode, bool reportMode, float deratingNm)
{
    Q_UNUSED(customMode);
    using namespace curves;
    errors::RunStaged(QStringLiteral("CGLargeNTCurveShow in mdlCode"), [&](QString &stage) {
        charts::ChartObject &chart = frame_->Chart();
        const std::int32_t systemId = SystemId();
        std::int32_t altTemp = 80;
        // The catalog is asked again here instead of reading AltTempPresent, so the drawing does
        // not depend on AltTempCheck having run.
        const bool alt = AltTempOf(systemId, altTemp);
        const bool speedX = frame_->SpeedX();
        stage = QStringLiteral("Resetting data");
        chart.Call(QStringLiteral("DataReset"));
        stage = QStringLiteral("Setting caption");
        chart.Let(QStringLiteral("GraphCaption"), CurrentSystemName());
        stage = QStringLiteral("Setting titles");
        SetSpeedAxisTitles(chart, speedX, speedUnits, QStringLiteral("Torque"), 2553, torqueUnits);
        stage = QStringLiteral("Setting NumSets");
        showPeakPoints = showPeakPoints && (showPeaksFromMech || RequiredFiguresStored(*Databases().tblSystems));
        // Points from the mechanism bring two sets, points from the system three, which gives 4 or
        // 5, and 2 without points. An alternate curve adds one: 5, 6 or 3.
        std::int16_t sets = showPeakPoints ? (showPeaksFromMech ? 4 : 5) : 2;
        if (alt)
            ++sets;
        chart.Let(QStringLiteral("NumSets"), sets);

        // Every curve set is drawn over the largest point count among them.
        stage = QStringLiteral("Plotting continuous curve");
        std::optional<CurveDataSet> continuous = LoadReported(
            QStringLiteral("CGContinuousCurveGraph"), [&](QString &s) {
                return ContinuousCurveSet(systemId, speedUnits, torqueUnits, reportMode, speedX, deratingNm, s);
            });
        stage = QStringLiteral("Plotting peak curve");
        std::optional<CurveDataSet> peak = LoadReported(QStringLiteral("CGPeakCurveGraphExit"), [&](QString &s) {
            return PeakCurveSet(systemId, speedUnits, torqueUnits, reportMode, speedX, s);
        });
        // Stays empty when the catalog has no alternate curve and is still handed to
        // SendLoadedSets with the others.
        std::optional<CurveDataSet> altCurve;
        if (alt)
            altCurve = LoadReported(QStringLiteral("CGAltTempCurveGraphExit"), [&](QString &s) {
                return AltTempCurveSet(systemId, speedUnits, torqueUnits, altTemp, reportMode, speedX, s);
            });
        SendLoadedSets({&continuous, &peak, &altCurve}, chart);

        if (showPeakPoints) {
            dao::Recordset &row = showPeaksFromMech ? *Databases().tblLeadScrews : *Databases().tblSystems;
            stage = showPeaksFromMech ? QStringLiteral("Setting peak points from mech")
                                      : QStringLiteral("Setting peak points from system");
            const QString n = QStringLiteral("N-m"), rpm = QStringLiteral("RPM");
            const RequiredPoint cont = ReadRequiredPoint(row, "sngContinuousTorqueRequired",
                                                         "sngContinuousSpeedRequired", n, rpm, torqueUnits, speedUnits);
            const RequiredPoint pk = ReadRequiredPoint(row, "sngPeakTorqueRequired", "sngPeakSpeedRequired", n, rpm,
                                                       torqueUnits, speedUnits);
            // The number of the first set after the curves; it has to agree with the legends from
            // LabelsSetup.
            const std::int16_t first = alt ? 4 : 3;
            stage = speedX ? QStringLiteral("Graphing flipped continuous curve")
                           : QStringLiteral("Graphing continuous curve");
            SendPoint(PointX(cont, speedX), PointY(cont, speedX), first, Symbols::RequiredPlus, chart);
            SendPoint(PointX(pk, speedX), PointY(pk, speedX), first + 1, Symbols::Diamond, chart);
            // The third point is read from the system's own fields and is left out for a
            // mechanism, in line with the set count of 4 instead of 5.
            if (!showPeaksFromMech) {
                stage = speedX ? QStringLiteral("Graphing peak point (flipped)")
                               : QStringLiteral("Graphing peak point");
                const RequiredPoint top = ReadRequiredPoint(*Databases().tblSystems, "sngTAtNMax", "sngNMax", n, rpm,
                                                            torqueUnits, speedUnits);
                SendPoint(PointX(top, speedX), PointY(top, speedX), first + 2, Symbols::Diamond, chart);
            }
        }
        stage = QStringLiteral("Preparing to GraphDraw");
        chart.Call(QStringLiteral("GraphDraw"));
    });
}

} // namespace curves
