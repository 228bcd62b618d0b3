// The projects stage of the structure check: the mechanism, profile and profile point fields an older
// "mech.mdb" lacks, and the width of LeadScrews.VoltagesToShow.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/maintenance/StructureSteps.h"

#include <algorithm>
#include <initializer_list>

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

// The ids rows of the file still use, also where other tables name them: a counter history made anew
// starts above them, so that a new project or mechanism never takes the id of one whose rows are left.
struct CounterFloor {
    const char *table;
    std::initializer_list<const char *> inUse;
};

const CounterFloor kCounterFloors[] = {
    {"Projects", {"SELECT max(ProjectID) FROM Projects", "SELECT max(ProjectID) FROM LeadScrews"}},
    {"LeadScrews",
     {"SELECT max(MechID) FROM LeadScrews", "SELECT max(MechID) FROM Profiles",
      "SELECT max(ProfileID) FROM ProfilePoints"}},
};

void CounterFloorsRaise(dao::Database &mech)
{
    for (const CounterFloor &floor : kCounterFloors) {
        qint64 highest = 0;
        for (const char *sql : floor.inUse) {
            auto rs = mech.OpenRecordset(QString::fromLatin1(sql), dao::RecordsetType::Snapshot);
            if (!dao::IsNull(rs->Get(0)))
                highest = std::max<qint64>(highest, rs->Get(0).toLongLong());
        }
        mech.CounterFloorRaise(QString::fromLatin1(floor.table), highest);
    }
}

} // namespace

bool ProjectsStructureCheck(dao::Database &mech)
{
    // An older file starts remembering its numbers here, and a file whose history was lost or damaged gets
    // it back: no project or mechanism takes a deleted one's id.
    if (mech.CounterHistoryKeep())
        CounterFloorsRaise(mech);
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
