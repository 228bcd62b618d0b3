// The servo and gearmotor data sheets ("ntcurvepdf.rpt").
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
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
#include "reports/setup/ReportSetup.h"

namespace reports {

// A motor without a recorded type counts as DC, so its sheet carries the voltage and current
// figures. The caller uses the same test to decide whether to work those figures out, which keeps
// both sides in step.
bool IsDcServoSheet(const std::optional<QString> &motorType)
{
    return !motorType || *motorType == QLatin1String("DC Servo");
}

// Numbers the formulas with one running index, so the order of the calls fixes each slot. The
// values must already be in the display units, as nothing is converted here.
void ServoSheetFormulas(const ServoSheetValues &v, ReportSection &section)
{
    using format::General;
    // The ratio is available over required speed, so dividing gives back the requirement: 3000
    // available at a ratio of 1.5 means 2000 required. A zero ratio cannot be divided by, and the
    // speed stored in the system row is used instead.
    const float maxSpeedRequired = v.ratioN != 0 ? v.maxSpeedAvailable / v.ratioN : v.maxSpeedRequiredRow;
    int i = 0;
    // Available torque is derived from the requirement and its ratio: 2 required at a ratio of
    // 1.25 gives 2.5 available.
    section.Set(i++, QStringLiteral("ContinuousTorqueAvailable="), General(v.continuousRequired * v.ratioTc));
    section.Set(i++, QStringLiteral("TorqueDisplayUnits="), v.torqueUnits);
    section.Set(i++, QStringLiteral("PeakTorqueAvailable="), General(v.peakRequired * v.ratioTp));
    section.Set(i++, QStringLiteral("ContinuousTorqueRequired="), General(v.continuousRequired));
    section.Set(i++, QStringLiteral("PeakTorqueRequired="), General(v.peakRequired));
    section.Set(i++, QStringLiteral("MaxSpeedAvailable="), General(v.maxSpeedAvailable));
    section.Set(i++, QStringLiteral("MaxSpeedRequired="), General(maxSpeedRequired));
    section.Set(i++, QStringLiteral("SpeedDisplayUnits="), v.speedUnits);
    section.Set(i++, QStringLiteral("MarginTc="), General(format::MarginPercent(v.ratioTc)));
    section.Set(i++, QStringLiteral("MarginTp="), General(format::MarginPercent(v.ratioTp)));
    section.Set(i++, QStringLiteral("MarginN="), General(format::MarginPercent(v.ratioN)));
    // Eleven values are set above, so the ten prepared ones fill indexes 11 to 20. SetPrepared
    // does not move i, hence the separate step of ten that puts JRatio at 21; without it the next
    // values would overwrite them.
    section.SetPrepared(i);
    i += 10;
    section.Set(
        i++, QStringLiteral("JRatio="),
        format::Picture(v.ratioJ.value_or(0.0f), v.gearmotor ? QStringLiteral("#0.00") : QStringLiteral("#0.0")));
    // For other motor types the six voltage and current formulas are still set, each to a single
    // space, so their names exist and the indexes after them stay the same for every motor.
    const bool dc = IsDcServoSheet(v.motorType);
    const QString blank = QStringLiteral(" ");
    auto text = [](int number) { return texts::LoadLanguageString(number); };
    auto amount = [](float value, const QString &unit) { return format::SigDigsFormat(value, 4) + unit; };
    section.Set(i++, QStringLiteral("lblMinVoltageReqd="), dc ? text(2660) : blank);
    section.Set(i++, QStringLiteral("MinVoltageReqd="), dc ? amount(v.voltage, text(2661)) : blank);
    section.Set(i++, QStringLiteral("lblContAmpReqd="), dc ? text(2663) : blank);
    section.Set(i++, QStringLiteral("ContAmpReqd="), dc ? amount(v.continuousCurrent, text(2662)) : blank);
    section.Set(i++, QStringLiteral("lblPeakAmpReqd="), dc ? text(2664) : blank);
    section.Set(i++, QStringLiteral("PeakAmpReqd="), dc ? amount(v.peakCurrent, text(2662)) : blank);
    section.Set(i++, QStringLiteral("SystemName="), v.systemName);
    // The derating is given in N-m whatever torque unit the rest of the sheet uses; zero leaves
    // the message empty.
    section.Set(i++, QStringLiteral("DeratingMessage="),
                v.deratingNm != 0 ? QStringLiteral("This performance curve includes a derating of ") +
                                        General(v.deratingNm) + QStringLiteral(" N-m to account for chosen options.")
                                  : QString());
    // Last in the list, so leaving it out for a gearmotor shifts no other index.
    if (!v.gearmotor)
        section.Set(i++, QStringLiteral("SizingMessage="),
                    v.ignoreProfile ? QStringLiteral("Sizing without duviri profile") : QString());
}

} // namespace reports

namespace {

using namespace reports;

// Evaluates the mechanism's selected system, gathers the figures in the curve window's units and
// prints one section. The order matters: the calculations move the system recordset and leave the
// state that the electrical figures are read from, so they run before the row is sought and the
// values are collected. False means an error ended the work before the section was handed to the
// document.
bool ServoFamilySheet(ReportWindows &windows, ReportDocument &document, bool gearmotor)
{
    const QString proc = gearmotor ? QStringLiteral("SelectedGearmotorSystemDataPrint")
                                   : QStringLiteral("SelectedServoSystemDataPrint");
    bool printed = false;
    const bool ok = errors::Guard(proc, [&] {
        // The system is evaluated for this sheet, which reads what that works out; nothing of it is kept.
        const PrintWritesNothing unkept;
        const dao::Recordset &mechanism = *Databases().tblLeadScrews;
        const std::int32_t mechId = dao::ToLong(mechanism.Get(QStringLiteral("MechID")));
        const bool brake = row::Flag(mechanism, QStringLiteral("BrakeFilterActive"));
        const bool feedbackActive = row::Flag(mechanism, QStringLiteral("FeedbackFilterActive"));
        const std::int32_t feedback = row::Long(mechanism, QStringLiteral("SelectedFeedbackFilter"), 0);
        const std::int32_t systemId = row::Long(mechanism, QStringLiteral("SelectedSystem"), -1);
        const bool usesProfile = row::Flag(mechanism, QStringLiteral("logSelectionUsesProfile"));
        // A mechanism with no selected system, stored as null or -1, has nothing to print. That
        // counts as success, so printed is set before leaving.
        if (systemId == -1) {
            printed = true;
            return;
        }
        // The recalculations move the system recordset: it is given back from here.
        SystemScope selection(false);
        const float deratingNm = search::DeratingCalculate(systemId, brake, feedbackActive, feedback);

        // The system row is evaluated for this mechanism (the catalog row's figures the sheet reads); the
        // profile recalculation tells what the system lacks, and the mechanism keeps the figures it holds.
        const ReportSetupState &setup = ReportSetup();
        {
            // The recordset lives in this block only, so it is gone before the profile
            // recalculation starts. A missing row is passed over here and raises its error at the
            // seek further down.
            std::unique_ptr<dao::Recordset> system = SystemRowOpen(systemId, false);
            if (!system->Eof()) {
                // Without a profile the simple calculation is the only evaluation, so its notice
                // is told here. With a profile, the notice comes from the recalculation that
                // follows.
                if (!usesProfile) {
                    if (const std::optional<texts::Notice> notice =
                            search::ServoSimpleCalculate(*system, brake, feedback).notice)
                        windows.Tell(*notice);
                } else if (gearmotor) {
                    search::GearmotorComplexCalculate(*system, setup.ResolverActive, setup.BrakeFilterActive,
                                                      setup.ShaftSealFilterActive, feedback);
                } else {
                    search::ServoComplexCalculate(*system, setup.ResolverActive, setup.BrakeFilterActive,
                                                  setup.ShaftSealFilterActive, feedback);
                }
            }
        }
        if (usesProfile) {
            // Runs with storing switched off, so the recalculation serves for its notice and the
            // mechanism's stored figures stay as they are.
            EvaluatedWithoutStoring([&] {
                if (const std::optional<texts::Notice> notice = search::ServoSystemProfileRecalculate(
                        systemId, setup.ShaftSealFilterActive, setup.BrakeFilterActive, setup.ResolverActive))
                    windows.Tell(*notice);
            });
        }

        // The calculations may have left the shared recordset on another row, so the selected
        // system is sought again before its fields are read. A system that is not found ends the
        // sheet with an error naming its identifier.
        if (!SystemSeek(systemId, false))
            throw errors::AppError(ErrorNumbers::InternalError,
                                   texts::LoadLanguageString(2602) + QStringLiteral(" - ") + QString::number(systemId));
        dao::Recordset &system = *Databases().tblSystems;
        const QString systemName = row::Text(system, QStringLiteral("SystemName"));

        // Opened ahead of the figures because the window supplies the torque and speed units they
        // are converted to, so sheet and chart agree.
        ReportCurveScope curve(windows, CurveKind::Servo, systemId);
        ReportSection section(QStringLiteral("ntcurvepdf.rpt"), QStringLiteral("mech.mdb"));
        section.criteria = QStringLiteral("MechID=") + QString::number(mechId);
        section.outputDevice = OutputDeviceChosen();

        ServoSheetValues v;
        v.gearmotor = gearmotor;
        v.torqueUnits = curve.Window().LoadUnits();
        v.speedUnits = curve.Window().SpeedUnits();
        dao::Recordset &motors = *Databases().tblMotors;
        motors.SetIndex(QStringLiteral("MotorID"));
        motors.Seek(QStringLiteral("="), {system.Get(QStringLiteral("MotorID"))});
        const bool motorFound = !motors.NoMatch();
        // The speed is stored in RPM and converted to the window's unit. Zero is only a
        // placeholder for a missing motor, which ends the sheet before anything is printed.
        v.maxSpeedAvailable = motorFound ? units::ValueConvert(motors.Get(QStringLiteral("sngNMax")),
                                                               QStringLiteral("RPM"), v.speedUnits)
                                         : 0;

        if (gearmotor)
            reports::GearmotorNTCurve(windows);
        else
            reports::ServoSystemNTCurve(windows);

        // Torques are stored in N-m and speeds in RPM, so these are converted. The ratios below
        // have no unit and are taken as stored.
        v.continuousRequired = units::ValueConvert(system.Get(QStringLiteral("sngContinuousTorqueRequired")),
                                                   QStringLiteral("N-m"), v.torqueUnits);
        v.peakRequired = units::ValueConvert(system.Get(QStringLiteral("sngPeakTorqueRequired")), QStringLiteral("N-m"),
                                             v.torqueUnits);
        v.ratioTc = dao::ToSingle(system.Get(QStringLiteral("sngRatioTc")));
        v.ratioTp = dao::ToSingle(system.Get(QStringLiteral("sngRatioTp")));
        v.ratioN = dao::ToSingle(system.Get(QStringLiteral("sngRatioN")));
        v.maxSpeedRequiredRow = units::ValueConvert(system.Get(QStringLiteral("sngNMax")), QStringLiteral("RPM"),
                                                    v.speedUnits);
        // A null inertia ratio stays unset and is formatted as 0 on the sheet.
        if (!dao::IsNull(system.Get(QStringLiteral("sngRatioJ"))))
            v.ratioJ = dao::ToSingle(system.Get(QStringLiteral("sngRatioJ")));
        v.deratingNm = deratingNm;
        v.ignoreProfile = row::Flag(mechanism, QStringLiteral("logIgnoreDuviriProfile"));
        v.systemName = systemName;
        // The motor type can only be read from a found row. Raising here leaves printed false, so
        // no section reaches the document.
        if (!motorFound)
            throw errors::AppError(3021, QStringLiteral("No current record."));
        const dao::Value type = motors.Get(QStringLiteral("strMType"));
        if (!dao::IsNull(type))
            v.motorType = dao::ToText(type);
        // These functions take no arguments: they work from what the evaluation above left behind,
        // so they must follow it with no other system evaluated in between.
        if (IsDcServoSheet(v.motorType)) {
            v.voltage = engineering::eqnVoltageAtMaxSpeed();
            v.continuousCurrent = engineering::eqnContCurrentWithDamping();
            v.peakCurrent = engineering::eqnPeakCurrentWithDamping();
        }
        ServoSheetFormulas(v, section);
        document.Print(section);
        // Print returns nothing, so this says only that the section was handed over. A section
        // that failed in the engine shows up when the document's owner calls Finish.
        printed = true;
    });
    return ok && printed;
}

} // namespace

namespace reports {

bool SelectedServoSystemDataPrint(ReportWindows &windows, ReportDocument &document)
{
    return ServoFamilySheet(windows, document, false);
}

bool SelectedGearmotorSystemDataPrint(ReportWindows &windows, ReportDocument &document)
{
    return ServoFamilySheet(windows, document, true);
}

} // namespace reports
