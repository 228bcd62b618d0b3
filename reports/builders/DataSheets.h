#pragma once
// The data sheets of the system selected for the current mechanism, printed at the end of its report:
// each evaluates the selected system once more against the mechanism as it stands, draws its curve
// picture and prints its ratings, requirements and margins into the report's document.
//
// Each answers yes when its sheet was printed (the servo sheet also when no system is selected) and no
// after a failure it has reported under its own name or a message it has shown. The position of the
// system recordset is given back, and the curve window is out of report mode and unloaded again, on every
// way out.
//
// The values of each sheet are computed apart from the run (the ...Values structs and ...Formulas
// functions), so they can be checked without a catalog.
#include <QString>

#include <optional>

namespace reports {
class ReportDocument;
class ReportWindows;
struct ReportSection;

// --- servo and gearmotor ----------------------------------------------------------------------------------
struct ServoSheetValues {
    bool gearmotor = false;
    QString torqueUnits; // as the curve window's lists show them
    QString speedUnits;
    float continuousRequired = 0; // torques in the torque unit
    float peakRequired = 0;
    float ratioTc = 0;
    float ratioTp = 0;
    float ratioN = 0;
    std::optional<float> ratioJ;   // empty: no value
    float maxSpeedAvailable = 0;   // in the speed unit
    float maxSpeedRequiredRow = 0; // the row's required speed in the speed unit, when ratioN is 0
    float deratingNm = 0;
    bool ignoreProfile = false;
    std::optional<QString> motorType; // empty: no value (taken as a DC servo)
    float voltage = 0;                // DC servo: volts and amperes
    float continuousCurrent = 0;
    float peakCurrent = 0;
    QString systemName;
};
bool IsDcServoSheet(const std::optional<QString> &motorType);
void ServoSheetFormulas(const ServoSheetValues &values, ReportSection &section);

// --- step ---------------------------------------------------------------------------------------------------
struct StepSheetValues {
    QString torqueUnits;
    QString speedUnits;
    float peakRequired = 0; // in the torque unit
    float ratioTc = 0;
    float ratioN = 0;
    std::optional<float> ratioJ;
    float maxSpeedAvailable = 0; // in the speed unit (-1: the system has no curve)
    float maxSpeedRequired = 0;  // in the speed unit
    std::optional<QString> motorType;
};
void StepSheetFormulas(const StepSheetValues &values, ReportSection &section);

// --- electric cylinder ----------------------------------------------------------------------------------------
struct ActuatorSheetValues {
    QString forceUnits;
    QString speedUnits;
    float continuousRequired = 0; // in the force unit
    float peakRequired = 0;
    float ratioTc = 0;
    float ratioTp = 0;
    float ratioN = 0;
    float maxSpeedRequired = 0; // in the speed unit
    QString systemName;
    bool brakeDuringDwell = false;
    bool byDutyCycle = false;
    std::optional<float> dutyCycle; // percent; empty: the mechanism has no profile row
    float criticalSpeed = 0;        // in speedCode
    float columnLoad = 0;           // in forceCode
    float requiredStroke = 0;       // in displacementCode
    float suggestedStroke = 0;
    QString speedCode; // 10-character unit codes
    QString forceCode;
    QString displacementCode;
    bool limitSwitches = false;
    bool trunnion = false;
    bool dualBearing = false;
};
QString LengthIncludesText(bool limitSwitches, bool trunnion, bool dualBearing);
void ActuatorSheetFormulas(const ActuatorSheetValues &values, ReportSection &section);

// --- linear motor -----------------------------------------------------------------------------------------------
struct LinearSheetValues {
    QString forceUnits;
    QString speedUnits;
    float continuousRequired = 0; // in the force unit
    float peakRequired = 0;
    float continuousRequiredN = 0; // the same in N
    float maxForceRequiredN = 0;
    float ratioTc = 0;
    float ratioTp = 0;
    float ratioN = 0;
    float maxSpeedAvailable = 0; // in the speed unit
    float maxSpeedRequired = 0;
    float kt = 0; // N per A
    float motorConstant = 0;
    float tempRise = 0;
    float busVoltage = 0;
    float peakPower = 0;
    QString systemName;
};
void LinearSheetFormulas(const LinearSheetValues &values, ReportSection &section);

bool SelectedServoSystemDataPrint(reports::ReportWindows &windows, reports::ReportDocument &document);
bool SelectedGearmotorSystemDataPrint(reports::ReportWindows &windows, reports::ReportDocument &document);
bool SelectedStepperSystemDataPrint(reports::ReportWindows &windows, reports::ReportDocument &document);
bool SelectedActuatorSystemDataPrint(reports::ReportWindows &windows, reports::ReportDocument &document);
bool SelectedLinearSystemDataPrint(reports::ReportWindows &windows, reports::ReportDocument &document);

// The sheet of the mechanism's kind: linear motor, electric cylinder, step, else servo (the gearmotor sheet
// is the mechanism report's own choice). Reports its failures under "SelectedSystemDataPrint".
bool SelectedSystemDataPrint(reports::ReportWindows &windows, reports::ReportDocument &document);

} // namespace reports
