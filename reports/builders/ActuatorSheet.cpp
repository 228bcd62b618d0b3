// The electric-cylinder system data sheet ("actuatorcurvepdf.rpt").
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/ProfilePoints.h"
#include "engineering/RowValues.h"
#include "engineering/ScrewLimits.h"
#include "search/SingleSystemProcedures.h"
#include "reports/builders/CurvePictures.h"
#include "reports/builders/DataSheets.h"
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/RowRead.h"
#include "reports/builders/SheetScope.h"
#include "reports/builders/SystemRows.h"

#include <cmath>

namespace reports {

// The first entry opens with a capital and later ones follow a comma in lower case, so the form is
// chosen by whether the text is still empty. Trunnion and dual bearing without limit switches give
// "Clevis/trunnion mount, dual rod end bearing"; no choice gives "N/A".
QString LengthIncludesText(bool limitSwitches, bool trunnion, bool dualBearing)
{
    QString text;
    if (limitSwitches)
        text = QStringLiteral("Limit switches");
    if (trunnion)
        text = text.isEmpty() ? QStringLiteral("Clevis/trunnion mount")
                              : text + QStringLiteral(", clevis/trunnion mount");
    if (dualBearing)
        text = text.isEmpty() ? QStringLiteral("Dual rod end bearing")
                              : text + QStringLiteral(", dual rod end bearing");
    return text.isEmpty() ? QStringLiteral("N/A") : text;
}

// Fills the report's numbered formulas from values already converted to their display units; no
// table is read here. The names say torque, but for a cylinder the figures are forces, in
// v.forceUnits.
void ActuatorSheetFormulas(const ActuatorSheetValues &v, ReportSection &section)
{
    using format::General;
    // What is available is worked out from the requirement and its ratio: 200 required at a ratio
    // of 1.25 gives 250 available, and formula 8 shows the margin 1.25 * 100 - 100 = 25 percent.
    section.Set(0, QStringLiteral("ContinuousTorqueAvailable="), General(v.continuousRequired * v.ratioTc));
    section.Set(1, QStringLiteral("TorqueDisplayUnits="), v.forceUnits);
    section.Set(2, QStringLiteral("PeakTorqueAvailable="), General(v.peakRequired * v.ratioTp));
    section.Set(3, QStringLiteral("ContinuousTorqueRequired="), General(v.continuousRequired));
    section.Set(4, QStringLiteral("PeakTorqueRequired="), General(v.peakRequired));
    section.Set(5, QStringLiteral("MaxSpeedAvailable="), General(v.maxSpeedRequired * v.ratioN));
    section.Set(6, QStringLiteral("MaxSpeedRequired="), General(v.maxSpeedRequired));
    section.Set(7, QStringLiteral("SpeedDisplayUnits="), v.speedUnits);
    section.Set(8, QStringLiteral("MarginTc="), General(v.ratioTc * 100 - 100));
    section.Set(9, QStringLiteral("MarginTp="), General(v.ratioTp * 100 - 100));
    section.Set(10, QStringLiteral("MarginN="), General(format::MarginPercent(v.ratioN)));
    section.SetPrepared(17);
    section.Set(27, QStringLiteral("SystemName="), v.systemName);
    section.Set(28, QStringLiteral("ResultsBasedOn="),
                QStringLiteral("Results are based on ") + (v.brakeDuringDwell
                                                               ? QStringLiteral("brake applied during dwell segments.")
                                                               : QStringLiteral("no use of brake.")));
    section.Set(29, QStringLiteral("ProfileDefinedBy="),
                v.byDutyCycle ? QStringLiteral("per % duty method") : QStringLiteral("per duviri profile method"));
    // An unset value means there is no duty cycle to show and prints as N/A; a zero is a value and
    // is printed.
    section.Set(30, QStringLiteral("PercentDuty="),
                v.dutyCycle ? format::Picture(*v.dutyCycle, QStringLiteral("#0")) + QStringLiteral(" %")
                            : QStringLiteral("N/A"));
    auto amount = [](float value, const QString &code) {
        return format::SigDigsFormat(value, 4) + QLatin1Char(' ') + code;
    };
    section.Set(31, QStringLiteral("CriticalSpeed="), amount(v.criticalSpeed, v.speedCode));
    section.Set(32, QStringLiteral("ColumnLoadLimit="), amount(v.columnLoad, v.forceCode));
    section.Set(33, QStringLiteral("RequiredStrokeLength="), amount(v.requiredStroke, v.displacementCode));
    section.Set(34, QStringLiteral("SuggestedStrokeLength="), amount(v.suggestedStroke, v.displacementCode));
    section.Set(35, QStringLiteral("LengthIncludes="), LengthIncludesText(v.limitSwitches, v.trunnion, v.dualBearing));
}

namespace {

// Leaves the recordset on the row found, which the callers go on to read; after a false result
// there is no such row to read from.
bool SeekOn(dao::Recordset &rs, const QString &index, const dao::Value &key)
{
    rs.SetIndex(index);
    rs.Seek(QStringLiteral("="), {key});
    return !rs.NoMatch();
}

} // namespace

// Gathers the sheet's values from the current row of tblLeadScrews, its selected system and the
// actuator and profile rows, then draws the curve and prints. False means that an error was caught
// or that the motor or actuator was missing.
bool SelectedActuatorSystemDataPrint(ReportWindows &windows, ReportDocument &document)
{
    // A return inside the guarded function still counts as success to Guard, so this flag tells a
    // sheet given up after a notice from one that was printed.
    bool printed = false;
    const bool ok = errors::Guard(QStringLiteral("SelectedActuatorSystemDataPrint"), [&] {
        // The system is evaluated for this sheet, which reads what that works out; nothing of it is kept.
        const PrintWritesNothing unkept;
        const dao::Recordset &mechanism = *Databases().tblLeadScrews;
        const std::int32_t mechId = dao::ToLong(mechanism.Get(QStringLiteral("MechID")));
        const std::int32_t systemId = dao::ToLong(mechanism.Get(QStringLiteral("SelectedSystem")));
        // The recalculations move the system recordset: it is given back from here.
        SystemScope selection(false);
        // The sheet reads what this recalculation works out, so it must come before the reads
        // below. A notice is passed on to the windows and does not stop the sheet.
        EvaluatedWithoutStoring([&] {
            if (const std::optional<texts::Notice> notice = search::LinearSystemProfileRecalculate(systemId, true))
                windows.Tell(*notice);
        });

        ActuatorSheetValues v;
        v.brakeDuringDwell = row::Flag(mechanism, QStringLiteral("logBrakeDuringDwell"));
        // The recalculation may have moved tblSystems, so the selected system is sought again; the
        // reads through system below rely on this row.
        if (!SystemSeek(systemId, false))
            throw errors::AppError(ErrorNumbers::InternalError,
                                   texts::LoadLanguageString(2602) + QStringLiteral(" - ") + QString::number(systemId));
        dao::Recordset &system = *Databases().tblSystems;
        const QString systemName = row::Text(system, QStringLiteral("SystemName"));
        v.systemName = systemName;

        // A missing motor or actuator is told as a notice and ends the sheet unprinted, unlike a
        // missing system, which is thrown as an internal error.
        if (!SeekOn(*Databases().tblMotors, QStringLiteral("MotorID"), system.Get(QStringLiteral("MotorID")))) {
            windows.Tell(
                {0, QStringLiteral("Motor not found."), QStringLiteral("Motor Not Found"), ui::Icon::Information});
            return;
        }
        dao::Recordset &actuator = *Databases().tblActuators;
        if (!SeekOn(actuator, QStringLiteral("lngActuatorID"), system.Get(QStringLiteral("lngActuatorID")))) {
            windows.Tell({0, QStringLiteral("Actuator record not found."), QStringLiteral("Missing Actuator Record")});
            return;
        }

        // Lengths in mm. A cylinder without a stroke limit or a longest length takes the catalog's usual
        // ones, as the length equation does, so the sheet agrees with the length it suggests.
        const float strokeLimit = row::Single(actuator, QStringLiteral("sngStrokeLimit"), 9999);
        const float longest = row::Single(actuator, QStringLiteral("sngActMaxLength"), 1000);
        // The engineering equations take no arguments and so depend on what the recalculation and
        // the seeks have set up; they must stay after those steps.
        const float catalogLength = engineering::eqnActuatorLength();
        // A catalog length over the stroke limit calls for the dual rod end bearing, and the
        // required stroke then comes from the equation for that case. With a limit of 800 mm, a
        // catalog length of 950 sets it and exactly 800 does not.
        v.dualBearing = catalogLength > strokeLimit;
        const float required = v.dualBearing ? engineering::eqnStrokeLengthDB() : engineering::eqnStrokeLength();
        // The longest length stands in when the requirement exceeds it: with 1000 mm, a
        // requirement of 1040 suggests 1000, less than required, while a requirement of 900 leaves
        // the catalog length.
        const float suggested = required > longest ? longest : catalogLength;

        const QString section440 = units::DefaultUnitsSection();
        const QString displacement = settings::GetSetting(section440, QStringLiteral("Linear Displacement"),
                                                          QStringLiteral("mm"));
        // Padded with blanks and cut to ten characters: "mm" becomes the two letters and eight
        // blanks. This padded code goes both into ValueConvert and onto the sheet.
        v.displacementCode = (displacement + QString(10, QLatin1Char(' '))).left(10);
        const QString speed = settings::GetSetting(section440, QStringLiteral("Linear Speed"));
        const QString force = settings::GetSetting(section440, QStringLiteral("Force"));
        // An unset speed or force unit falls back to mm/s or N before it is standardized, so the
        // conversions below have a unit to work with.
        v.speedCode = units::StandardizedUnits(speed.isEmpty() ? QStringLiteral("mm/s") : speed);
        v.forceCode = units::StandardizedUnits(force.isEmpty() ? QStringLiteral("N") : force);
        v.criticalSpeed = units::ValueConvert(engineering::eqnCriticalLinearSpeed(), QStringLiteral("mm/s"),
                                              v.speedCode);
        v.columnLoad = units::ValueConvert(engineering::eqnScrewColumnLoad(), QStringLiteral("N"), v.forceCode);
        v.requiredStroke = units::ValueConvert(required, QStringLiteral("mm"), v.displacementCode);
        v.suggestedStroke = units::ValueConvert(suggested, QStringLiteral("mm"), v.displacementCode);
        v.limitSwitches = row::Flag(mechanism, QStringLiteral("logLimitSW"));
        v.trunnion = row::Flag(mechanism, QStringLiteral("logTrunion"));

        // A mechanism without a profile row is sized by duty cycle, but has no duty cycle to show.
        dao::Recordset &profiles = *Databases().tblProfiles;
        if (!SeekOn(profiles, QStringLiteral("MechID"), mechId)) {
            v.byDutyCycle = true;
        } else if (row::Flag(profiles, QStringLiteral("logDefinedByDutyCycle"))) {
            v.byDutyCycle = true;
            v.dutyCycle = row::Single(profiles, QStringLiteral("sngDutyCycle"), 0);
        } else {
            // The duty cycle comes from the stored profile points, populated together with the
            // mechanism's load. DutyCycleIfTimed may give no value, and the sheet then shows N/A.
            engineering::ProfilePoints points;
            points.setParentID(mechId);
            const engineering::row_values::StoredFigure load = engineering::row_values::Figure(
                mechanism, "sngFt", "strFtUnits", QStringLiteral("N"));
            points.Populate(*Databases().tblProfilePoints, load.value, load.units);
            v.dutyCycle = points.DutyCycleIfTimed();
        }

        // The scope must exist before its window is asked for units, and the units must be known
        // before the required figures are converted, so that the sheet's numbers use the same
        // units as the curve.
        ReportCurveScope curve(windows, CurveKind::Actuator, systemId);
        v.forceUnits = curve.Window().LoadUnits();
        v.speedUnits = curve.Window().SpeedUnits();
        reports::ActuatorNFCurve(windows);

        ReportSection section(QStringLiteral("actuatorcurvepdf.rpt"), QStringLiteral("mech.mdb"));
        section.criteria = QStringLiteral("MechID=") + QString::number(mechId);
        v.continuousRequired = units::ValueConvert(system.Get(QStringLiteral("sngContinuousTorqueRequired")),
                                                   QStringLiteral("N"), v.forceUnits);
        v.peakRequired = units::ValueConvert(system.Get(QStringLiteral("sngPeakTorqueRequired")), QStringLiteral("N"),
                                             v.forceUnits);
        v.ratioTc = dao::ToSingle(system.Get(QStringLiteral("sngRatioTc")));
        v.ratioTp = dao::ToSingle(system.Get(QStringLiteral("sngRatioTp")));
        v.ratioN = dao::ToSingle(system.Get(QStringLiteral("sngRatioN")));
        v.maxSpeedRequired = units::ValueConvert(system.Get(QStringLiteral("sngMaxSpeedReqd")), QStringLiteral("m/s"),
                                                 v.speedUnits);
        ActuatorSheetFormulas(v, section);
        document.Print(section);
        printed = true;
    });
    return ok && printed;
}

} // namespace reports
