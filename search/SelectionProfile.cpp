#include "search/SelectionProfile.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/texts/Isolated.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "search/MechanismInputs.h"
#include "search/sizing/SearchCriteria.h"

namespace search {

namespace {

using namespace engineering::row_values;

constexpr int kProfileNotValidTitle = 3930; // "Duviri profile not valid"

const dao::Recordset &CurrentMechanism() { return Shared(Databases().tblLeadScrews); }

// The current mechanism's Profiles row as the sizing reads it.
struct StoredProfile {
    bool exists = false;
    bool valid = false;     // ValidProfile
    bool dutyCycle = false; // logDefinedByDutyCycle
    bool points = false;    // it has ProfilePoints rows
};

StoredProfile StoredProfileOf(const dao::Recordset &mechanism)
{
    const auto profile = Shared(Databases().dbMech)
                             .OpenRecordset(
                                 QStringLiteral("SELECT ValidProfile, logDefinedByDutyCycle, EXISTS (SELECT 1 "
                                                "FROM ProfilePoints WHERE ProfileID = Profiles.MechID) "
                                                "FROM Profiles WHERE MechID = ?"),
                                 dao::RecordsetType::Snapshot, {mechanism.Get(QStringLiteral("MechID"))});
    if (profile->Eof())
        return {};
    const auto flag = [&profile](int column) {
        const dao::Value value = profile->Get(column);
        return !dao::IsNull(value) && dao::ToBool(value);
    };
    return {true, flag(0), flag(1), flag(2)};
}

bool IsCylinder(const dao::Recordset &mechanism)
{
    return KindOfMechType(Text(mechanism, "MechType", QString())) == MechanismMotion::Actuator;
}

// A cylinder without a Profiles row is sized by the default duty cycle at its applied force: none asks nothing.
bool AppliedForceGiven(const dao::Recordset &cylinder) { return Single(cylinder, "sngFt", 0.0f) != 0.0f; }

} // namespace

bool ProfileToSizeAgainst()
{
    const dao::Recordset &mechanism = CurrentMechanism();
    const StoredProfile profile = StoredProfileOf(mechanism);
    // A cylinder without a profile, or with one defined by its duty cycle, is sized by its duty cycle: one stored
    // not valid (without its speed at the applied force) asks nothing of the motor.
    if (IsCylinder(mechanism) && (!profile.exists || profile.dutyCycle))
        return profile.exists ? profile.valid : AppliedForceGiven(mechanism);
    return profile.exists && profile.valid && profile.points;
}

bool SelectionWeighsProfile()
{
    const dao::Recordset &mechanism = CurrentMechanism();
    if (!HasSelectedSystem(mechanism))
        return false;
    const MechanismMotion kind = KindOfMechType(Text(mechanism, "MechType", QString()));
    return kind == MechanismMotion::LinearMotor || kind == MechanismMotion::Actuator ||
           Flag(mechanism, "logSelectionUsesProfile");
}

bool SelectionProfileReplaced()
{
    const dao::Recordset &mechanism = CurrentMechanism();
    if (!HasSelectedSystem(mechanism) || !IsCylinder(mechanism) || !Flag(mechanism, "logSelectionUsesProfile"))
        return false;
    // Saving a duty cycle weighs no system again; a cylinder without a profile is sized by its duty cycle.
    const StoredProfile profile = StoredProfileOf(mechanism);
    return !profile.exists || profile.dutyCycle;
}

bool SelectionLacksItsProfile()
{
    if (!SelectionWeighsProfile())
        return false;
    return SelectionProfileReplaced() || !ProfileToSizeAgainst();
}

texts::Notice ProfileNotValid(int text, const QString &mechName)
{
    texts::Notice notice = texts::TableNotice(text, kProfileNotValidTitle, ui::Icon::Information);
    notice.text = notice.text.arg(texts::Isolated(mechName));
    return notice;
}

} // namespace search
