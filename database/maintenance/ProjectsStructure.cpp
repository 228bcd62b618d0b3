// The projects stage of the structure check: the mechanism, profile and profile point fields an older
// "mech.mdb" lacks, and the width of LeadScrews.VoltagesToShow.
#include "platform/dao/Database.h"
#include "database/maintenance/StructureSteps.h"

namespace database::detail {
namespace {

const FieldAddition kBeforeWidthChange[] = {
    {"LeadScrews", "logIgnoreDuviriProfile", "BIT"},
    {"Leadscrews", "logBearingSupported", "BIT"},
    {"Leadscrews", "logBrakeDuringDwell", "BIT"},
    {"Leadscrews", "FailSafeType", "INTEGER"},
    {"ProfilePoints", "sngLoadTorqueValue", "SINGLE"},
    {"ProfilePoints", "strLoadTorqueValueUnits", "TEXT", 10, false, "strLoadTorqueValueUnits"},
};

const WidthChange kVoltagesToShow{"Leadscrews",
                                  "VoltagesToShow",
                                  15,
                                  "TempVoltagesToShow",
                                  15,
                                  "UPDATE Leadscrews SET TempVoltagesToShow = VoltagesToShow",
                                  "UPDATE Leadscrews SET VoltagesToShow = TempVoltagesToShow"};

const FieldAddition kProfileFields[] = {
    {"Profiles", "logDefinedByDutyCycle", "BIT", 0, true},
    {"Profiles", "sngDutyCycle", "SINGLE", 0, true},
};

const FieldAddition kAfterProfiles[] = {
    {"Leadscrews", "StepVoltageFilterActive", "BIT"},
    {"Leadscrews", "StepVoltageFilter", "TEXT", 10, false, "StepVoltageFilter"},
    {"Leadscrews", "NEMAFrameFilterActive", "BIT"},
    {"Leadscrews", "NEMAFrameFilter", "TEXT", 10},
    {"Leadscrews", "sngNFAdd", "SINGLE"},
    {"Leadscrews", "strNFAddUnits", "TEXT", 10},
    {"Leadscrews", "sngEdg", "SINGLE"},
    {"Leadscrews", "sngStroke", "SINGLE"},
    {"Leadscrews", "strStrokeUnits", "TEXT", 10},
    {"Leadscrews", "logLimitSW", "BIT"},
    {"Leadscrews", "logTrunion", "BIT"},
    {"Leadscrews", "strOptionsState", "TEXT", 1, false, "NEMAFrameFilter"},
    {"Leadscrews", "DriveModeFilterActive", "BIT"},
    {"Leadscrews", "DriveModeFilter", "TEXT", 20, false, "DriveModeFilter"},
    {"Leadscrews", "SavedSystemIsStepper", "BIT"},
};

} // namespace

bool ProjectsStructureCheck(dao::Database &mech)
{
    // An older file starts remembering its numbers here, and a file whose history was lost or damaged gets
    // it back (its floors are raised after the stage): no project or mechanism takes a deleted one's id.
    mech.CounterHistoryKeep();
    if (!AddFields(mech, kBeforeWidthChange))
        return false;
    switch (ChangeWidth(mech, kVoltagesToShow)) {
    case WidthResult::Failed: return false;
    case WidthResult::Changed:
        if (!AllowZeroLength(mech, "Leadscrews", "VoltagesToShow"))
            return false;
        break;
    case WidthResult::Unchanged: break;
    }
    return AddFields(mech, kProfileFields) && AddFields(mech, kAfterProfiles);
}

} // namespace database::detail
