// The linear-motor system data sheet ("nfcurvepdf.rpt").
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "common/format/NumberFormat.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/DriveRequirements.h"
#include "search/SingleSystemProcedures.h"
#include "reports/builders/CurvePictures.h"
#include "reports/builders/DataSheets.h"
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/RowRead.h"
#include "reports/builders/SheetScope.h"
#include "reports/builders/SystemRows.h"

namespace reports {

// Works from the values alone, without a recordset or window. Forces and speeds must already be in
// the display units, while the current and loss figures need the forces in N.
void LinearSheetFormulas(const LinearSheetValues &v, ReportSection &section)
{
    using format::General;
    auto four = [](float value) { return format::SigDigsFormat(value, 4); };
    // A ratio is available over required, so the available force is worked back from it: 50
    // required at a ratio of 1.25 gives 62.5 available, and slot 8 shows a margin of 25. A ratio
    // below 1 gives a negative margin, 0.75 printing as -25.
    section.Set(0, QStringLiteral("ContinuousTorqueAvailable="), General(v.continuousRequired * v.ratioTc));
    section.Set(1, QStringLiteral("TorqueDisplayUnits="), v.forceUnits);
    section.Set(2, QStringLiteral("PeakTorqueAvailable="), General(v.peakRequired * v.ratioTp));
    section.Set(3, QStringLiteral("ContinuousTorqueRequired="), General(v.continuousRequired));
    section.Set(4, QStringLiteral("PeakTorqueRequired="), General(v.peakRequired));
    // This is the motor's own top speed, not the required speed times ratioN as with the forces;
    // the speed margin in slot 10 comes from ratioN.
    section.Set(5, QStringLiteral("MaxSpeedAvailable="), General(v.maxSpeedAvailable));
    section.Set(6, QStringLiteral("MaxSpeedRequired="), General(v.maxSpeedRequired));
    section.Set(7, QStringLiteral("SpeedDisplayUnits="), v.speedUnits);
    section.Set(8, QStringLiteral("MarginTc="), General(v.ratioTc * 100 - 100));
    section.Set(9, QStringLiteral("MarginTp="), General(v.ratioTp * 100 - 100));
    section.Set(10, QStringLiteral("MarginN="), General(v.ratioN * 100 - 100));
    // A constant of 0, as when no motor row was found, prints currents of 0 instead of dividing by
    // it. With 40 N per A, 120 N needs 3 A.
    const bool kt = v.kt != 0;
    section.Set(11, QStringLiteral("ContAmpsRMS="), four(kt ? v.continuousRequiredN / v.kt : 0));
    section.Set(12, QStringLiteral("PeakAmpsRMS="), four(kt ? v.maxForceRequiredN / v.kt : 0));
    section.Set(13, QStringLiteral("MinBusVoltage="), four(v.busVoltage));
    section.Set(14, QStringLiteral("PeakPower="), four(v.peakPower));
    // Losses grow with the square of the continuous force: 120 N at a motor constant of 20 gives 6
    // squared, 36. The coil rise is these losses times tempRise, so 0.5 there gives 18.
    const float losses = v.motorConstant != 0
                             ? (v.continuousRequiredN / v.motorConstant) * (v.continuousRequiredN / v.motorConstant)
                             : 0;
    section.Set(15, QStringLiteral("CoilRise="), four(v.motorConstant != 0 ? losses * v.tempRise : 0));
    section.Set(16, QStringLiteral("PowerLosses="), four(losses));
    // Slots 17 to 26 are left to the prepared formulas; the sheet's own go on at 27.
    section.SetPrepared(17);
    section.Set(27, QStringLiteral("SystemName="), v.systemName);
}

// Evaluates the system, finds its row again, opens the curve window for the units and picture,
// then reads the figures and prints. The order matters, since the figures come from the evaluated
// row and are converted to the window's units.
bool SelectedLinearSystemDataPrint(ReportWindows &windows, ReportDocument &document)
{
    bool printed = false;
    const bool ok = errors::Guard(QStringLiteral("SelectedLinearSystemDataPrint"), [&] {
        // The system is evaluated for this sheet, which reads what that works out; nothing of it is kept.
        const PrintWritesNothing unkept;
        const dao::Recordset &mechanism = *Databases().tblLeadScrews;
        const std::int32_t mechId = dao::ToLong(mechanism.Get(QStringLiteral("MechID")));
        const std::int32_t systemId = dao::ToLong(mechanism.Get(QStringLiteral("SelectedSystem")));
        // The recalculations move the system recordset: it is given back from here.
        SystemScope selection(false);
        // Brings the requirements and ratios read further down up to date with the mechanism. A
        // notice is shown to the user but doesn't stop the sheet.
        EvaluatedWithoutStoring([&] {
            if (const std::optional<texts::Notice> notice = search::LinearSystemProfileRecalculate(systemId, true))
                windows.Tell(*notice);
        });

        // The recalculation may have left the recordset on another row, so the selected system is
        // sought again before anything is read from it. If it isn't found, the throw ends the
        // sheet unprinted, with the id in the message.
        if (!SystemSeek(systemId, false))
            throw errors::AppError(ErrorNumbers::InternalError,
                                   texts::LoadLanguageString(2602) + QStringLiteral(" - ") + QString::number(systemId));
        dao::Recordset &system = *Databases().tblSystems;
        const QString systemName = row::Text(system, QStringLiteral("SystemName"));

        ReportCurveScope curve(windows, CurveKind::Linear, systemId);
        LinearSheetValues v;
        v.systemName = systemName;
        // The units chosen in the curve window govern the whole sheet, so they are taken before
        // the first conversion.
        v.forceUnits = curve.Window().LoadUnits();
        v.speedUnits = curve.Window().SpeedUnits();
        reports::LinearNTCurve(windows);

        ReportSection section(QStringLiteral("nfcurvepdf.rpt"), QStringLiteral("mech.mdb"));
        section.criteria = QStringLiteral("MechID=") + QString::number(mechId);
        // The field names speak of torque, but for a linear motor these hold forces in N.
        v.continuousRequired = units::ValueConvert(system.Get(QStringLiteral("sngContinuousTorqueRequired")),
                                                   QStringLiteral("N"), v.forceUnits);
        v.peakRequired = units::ValueConvert(system.Get(QStringLiteral("sngPeakTorqueRequired")), QStringLiteral("N"),
                                             v.forceUnits);
        // Turned back into N because the current and loss formulas divide by constants based on N,
        // whatever unit the sheet shows.
        v.continuousRequiredN = units::ValueConvert(v.continuousRequired, v.forceUnits, QStringLiteral("N"));
        // The peak current rests on this field, while the peak force printed comes from
        // sngPeakTorqueRequired.
        v.maxForceRequiredN = row::Single(system, QStringLiteral("sngMaxForceReqd"), 0);

        dao::Recordset &motors = *Databases().tblMotors;
        motors.SetIndex(QStringLiteral("MotorID"));
        motors.Seek(QStringLiteral("="), {system.Get(QStringLiteral("MotorID"))});
        // Without a motor row the top speed and the motor's constants stay 0, and the currents,
        // losses and coil rise print as 0; the sheet still prints.
        if (!motors.NoMatch()) {
            v.maxSpeedAvailable = units::ValueConvert(motors.Get(QStringLiteral("sngNMax")), QStringLiteral("m/s"),
                                                      v.speedUnits);
            v.kt = row::Single(motors, QStringLiteral("sngKt"), 0);
            v.motorConstant = row::Single(motors, QStringLiteral("sngMotorConstant"), 0);
            v.tempRise = row::Single(motors, QStringLiteral("sngTempRise"), 0);
        }
        v.peakPower = row::Single(system, QStringLiteral("sngPeakPowerReqd"), 0);
        v.busVoltage = engineering::eqnLinearBusVoltageReqd(system);
        v.ratioTc = dao::ToSingle(system.Get(QStringLiteral("sngRatioTc")));
        v.ratioTp = dao::ToSingle(system.Get(QStringLiteral("sngRatioTp")));
        v.ratioN = dao::ToSingle(system.Get(QStringLiteral("sngRatioN")));
        v.maxSpeedRequired = units::ValueConvert(system.Get(QStringLiteral("sngPeakSpeedRequired")),
                                                 QStringLiteral("m/s"), v.speedUnits);
        LinearSheetFormulas(v, section);
        document.Print(section);
        // Reached only when everything before it went through, so a throw on the way leaves the
        // answer at no.
        printed = true;
    });
    return ok && printed;
}

} // namespace reports
