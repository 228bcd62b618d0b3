// The step system data sheet ("stepntcurvepdf.rpt").
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "search/SingleSystemProcedures.h"
#include "reports/builders/CurvePictures.h"
#include "reports/builders/DataSheets.h"
#include "reports/builders/ReportDocument.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/RowRead.h"
#include "reports/builders/SheetScope.h"
#include "reports/builders/SystemRows.h"

namespace reports {

// Fills the numbered formula slots of the sheet's template from values already in display units.
// The slot numbers have gaps, so a new value needs a free index: setting a used one replaces its
// entry.
void StepSheetFormulas(const StepSheetValues &v, ReportSection &section)
{
    using format::General;
    // The available torque is worked back from the ratio: a ratio of 1.5 over a required peak of 2
    // gives 3.
    section.Set(0, QStringLiteral("TorqueAvailable="), General(v.ratioTc * v.peakRequired));
    section.Set(1, QStringLiteral("TorqueDisplayUnits="), v.torqueUnits);
    section.Set(3, QStringLiteral("TorqueRequired="), General(v.peakRequired));
    section.Set(5, QStringLiteral("MaxSpeedAvailable="), General(v.maxSpeedAvailable));
    section.Set(6, QStringLiteral("MaxSpeedRequired="), General(v.maxSpeedRequired));
    section.Set(7, QStringLiteral("SpeedDisplayUnits="), v.speedUnits);
    section.Set(8, QStringLiteral("MarginT="), General(format::MarginPercent(v.ratioTc)));
    section.Set(9, QStringLiteral("MarginTp="), QStringLiteral("0"));
    section.Set(10, QStringLiteral("MarginN="), General(format::MarginPercent(v.ratioN)));
    section.SetPrepared(11);
    // A missing ratio is formatted as 0.
    section.Set(21, QStringLiteral("JRatio="), format::Picture(v.ratioJ.value_or(0.0f), QStringLiteral("#0.0")));
    // A step motor has no voltage or current figures: a template's places for them stay blank, except
    // for a motor marked as a DC servo or without a type, whose sheet leaves them unset.
    if (v.motorType && *v.motorType != QLatin1String("DC Servo")) {
        // The six names take slots 22 to 27 in the order of the list.
        const QString blank = QStringLiteral(" ");
        int i = 22;
        for (const char *name : {"lblMinVoltageReqd=", "MinVoltageReqd=", "lblContAmpReqd=", "ContAmpReqd=",
                                 "lblPeakAmpReqd=", "PeakAmpReqd="})
            section.Set(i++, QString::fromLatin1(name), blank);
    }
}

// Evaluates the mechanism's selected step system, works out its figures and curve, and prints the
// sheet. The scopes are declared so that they end in reverse: the curve window goes first, then
// the recordset gets its place back, and last the unkept changes are undone. The figures must
// therefore be read and printed inside the guarded block.
bool SelectedStepperSystemDataPrint(ReportWindows &windows, ReportDocument &document)
{
    bool printed = false;
    const bool ok = errors::Guard(QStringLiteral("SelectedStepperSystemDataPrint"), [&] {
        // The system is evaluated for this sheet, which reads what that works out; nothing of it is kept.
        const PrintWritesNothing unkept;
        // Both ids are copied out as plain numbers before the recalculations start.
        const dao::Recordset &mechanism = *Databases().tblLeadScrews;
        const std::int32_t mechId = dao::ToLong(mechanism.Get(QStringLiteral("MechID")));
        const std::int32_t systemId = dao::ToLong(mechanism.Get(QStringLiteral("SelectedSystem")));
        // The recalculations move the system recordset: it is given back from here.
        SystemScope selection(true);
        // This pass has its own inner scope on the projects file, so what it writes there is
        // undone as soon as it returns. The outer scope still holds for the rest of the sheet.
        EvaluatedWithoutStoring([&] {
            if (const std::optional<texts::Notice> notice = search::StepSystemProfileRecalculate(systemId))
                windows.Tell(*notice);
        });

        // The recalculation may have left the recordset on another row, and every later read
        // through `system` relies on this seek.
        if (!SystemSeek(systemId, true))
            throw errors::AppError(ErrorNumbers::InternalError,
                                   texts::LoadLanguageString(2602) + QStringLiteral(" - ") + QString::number(systemId));
        dao::Recordset &system = *Databases().tblStepSystems;

        ReportCurveScope curve(windows, CurveKind::Step, systemId);
        ReportSection section(QStringLiteral("stepntcurvepdf.rpt"), QStringLiteral("mech.mdb"));
        section.criteria = QStringLiteral("MechID=") + QString::number(mechId);
        section.outputDevice = OutputDeviceChosen();

        // The units come from the curve window, so the figures of the sheet agree with the picture
        // drawn in it.
        StepSheetValues v;
        v.torqueUnits = curve.Window().LoadUnits();
        v.speedUnits = curve.Window().SpeedUnits();
        dao::Recordset &motors = *Databases().tblStepMotors;
        motors.SetIndex(QStringLiteral("MotorID"));
        motors.Seek(QStringLiteral("="), {system.Get(QStringLiteral("MotorID"))});
        // A missing motor is only noted here. The calculation and the curve still run, so their
        // notices reach the user before the error is raised further down.
        const bool motorFound = !motors.NoMatch();
        if (motorFound) {
            // The highest speed of the curve comes in rpm; -1 says the system has no curve and stays as it is.
            const float rpm = search::StepMaxSpeedAvailable(systemId);
            v.maxSpeedAvailable = rpm == -1.0f ? rpm : units::ValueConvert(rpm, QStringLiteral("RPM"), v.speedUnits);
        }

        {
            // The calculation works on a recordset of its own, which the block closes before the
            // curve is drawn. When the row is gone the step is skipped. A selection made by
            // profile takes the complex calculation, any other the simple one, whose notice is
            // passed on to the user.
            std::unique_ptr<dao::Recordset> systemRow = SystemRowOpen(systemId, true);
            if (!systemRow->Eof()) {
                if (row::Flag(mechanism, QStringLiteral("logSelectionUsesProfile")))
                    search::StepComplexCalculate(*systemRow);
                else if (const std::optional<texts::Notice> notice = search::StepSimpleCalculate(*systemRow).notice)
                    windows.Tell(*notice);
            }
        }
        reports::StepperSystemNTCurve(windows);

        // Read after the calculation, not before it, so that the sheet shows this run's figures.
        // Torque is held in N-m and speed in rpm, and both are converted to the window's units.
        v.peakRequired = units::ValueConvert(system.Get(QStringLiteral("sngPeakTorqueRequired")), QStringLiteral("N-m"),
                                             v.torqueUnits);
        v.maxSpeedRequired = units::ValueConvert(system.Get(QStringLiteral("sngNMax")), QStringLiteral("RPM"),
                                                 v.speedUnits);
        v.ratioTc = dao::ToSingle(system.Get(QStringLiteral("sngRatioTc")));
        v.ratioN = dao::ToSingle(system.Get(QStringLiteral("sngRatioN")));
        // A null ratio leaves the value unset, which the formulas turn into 0.
        if (!dao::IsNull(system.Get(QStringLiteral("sngRatioJ"))))
            v.ratioJ = dao::ToSingle(system.Get(QStringLiteral("sngRatioJ")));
        if (!motorFound)
            throw errors::AppError(3021, QStringLiteral("No current record."));
        const dao::Value type = motors.Get(QStringLiteral("strMType"));
        // A null type leaves `motorType` unset, and slots 22 to 27 are then not filled.
        if (!dao::IsNull(type))
            v.motorType = dao::ToText(type);
        StepSheetFormulas(v, section);
        document.Print(section);
        // Reached only when printing did not throw, so the result is true for a sheet that was
        // really handed to the document.
        printed = true;
    });
    return ok && printed;
}

} // namespace reports
