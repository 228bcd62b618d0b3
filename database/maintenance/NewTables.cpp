// The tables an older catalog may lack, as the structure check creates them. Their fields come in the
// order of those older catalogs; further fields are added by the additions that follow.
#include "platform/dao/Types.h"
#include "database/maintenance/StructureSteps.h"

#include <initializer_list>

namespace database::detail {
namespace {

struct Column {
    const char *name;
    int type;
    int size = 0;
    bool autoIncrement = false;
    bool allowZeroLength = false;
};

constexpr int kLong = dao::FieldType::Long;
constexpr int kSingle = dao::FieldType::Single;
constexpr int kText = dao::FieldType::Text;
constexpr int kYesNo = dao::FieldType::Boolean;

// An index on the field of its own name.
struct Index {
    const char *name;
    bool unique = false;
};

dao::TableDef Table(const char *name, std::initializer_list<Column> columns, std::initializer_list<Index> indexes)
{
    dao::TableDef def;
    def.Name = QString::fromLatin1(name);
    for (const Column &c : columns) {
        dao::FieldDef f;
        f.Name = QString::fromLatin1(c.name);
        f.Type = c.type;
        f.Size = c.type == kText ? c.size : 0;
        f.Attributes = c.autoIncrement ? dao::FieldAttribute::AutoIncrement : 0;
        f.AllowZeroLength = c.allowZeroLength;
        f.OrdinalPosition = def.Fields.size();
        def.Fields << f;
    }
    // The tables are new and empty: an id index is unique, as the schema has it, and no two rows can share an id.
    for (const Index &index : indexes) {
        dao::IndexDef i;
        i.Name = QString::fromLatin1(index.name);
        i.Fields << i.Name;
        i.Unique = index.unique;

        def.Indexes << i;
    }
    return def;
}

} // namespace

dao::TableDef ActuatorsTable()
{
    return Table("Actuators",
                 {{"lngActuatorID", kLong, 0, true},
                  {"strModelNumber", kText, 20},
                  {"sngActuatorPeakForce", kSingle},
                  {"sngActuatorContinuousForce", kSingle},
                  {"sngActuatorMaxSpeed", kSingle},
                  {"strScrewType", kText, 10, false, true},
                  {"sngActDuty", kSingle},
                  {"sngLead", kSingle},
                  {"sngRatio", kSingle},
                  {"sngActMinLength", kSingle},
                  {"sngActMaxLength", kSingle},
                  {"sngActIncrLength", kSingle},
                  {"strActSealingStandard", kText, 40, false, true},
                  {"strActSealingOption", kText, 40, false, true},
                  {"sngBaseLength", kSingle},
                  {"sngIncrementalLength", kSingle},
                  {"sngActuatorWidth", kSingle},
                  {"sngActuatorHeight", kSingle},
                  {"sngBaseWeight", kSingle},
                  {"sngIncrementalWeight", kSingle},
                  {"sngRootDia", kSingle},
                  {"sngOALAdd", kSingle},
                  {"sngThreadLengthAdd", kSingle},
                  {"sngBaseModelJ", kSingle},
                  {"sngStrokeJAdder", kSingle},
                  {"sngLoadJAdder", kSingle},
                  {"sngCriticalNFactor", kSingle},
                  {"sngFixSFactor", kSingle},
                  {"sngPivotEndFactor", kSingle},
                  {"sngLimitSWAdder", kSingle},
                  {"logCustomMode", kYesNo}},
                 {{"lngActuatorID", true}});
}

dao::TableDef SlidesTable()
{
    return Table("Slides", {{"lngSlideID", kLong, 0, true}, {"strModelNumber", kText, 30}, {"logCustomMode", kYesNo}},
                 {{"lngSlideID", true}});
}

dao::TableDef AltTempCurvesTable()
{
    // The unit fields hold 10-character unit codes despite their "sng" names.
    return Table("AltTempCurves",
                 {{"SystemID", kLong},
                  {"sngTorque", kSingle},
                  {"sngSpeed", kSingle},
                  {"PointID", kLong, 0, true},
                  {"sngTorqueUnits", kText, 10},
                  {"sngSpeedUnits", kText, 10},
                  {"AltTemp", kLong}},
                 {{"SystemID"}, {"PointID", true}});
}

} // namespace database::detail
