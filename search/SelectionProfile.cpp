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

} // namespace

bool ProfileToSizeAgainst()
{
    const dao::Recordset &mechanism = CurrentMechanism();
    const auto profile = Shared(Databases().dbMech)
                             .OpenRecordset(
                                 QStringLiteral("SELECT ValidProfile, logDefinedByDutyCycle, EXISTS (SELECT 1 "
                                                "FROM ProfilePoints WHERE ProfileID = Profiles.MechID) "
                                                "FROM Profiles WHERE MechID = ?"),
                                 dao::RecordsetType::Snapshot, {mechanism.Get(QStringLiteral("MechID"))});
    const auto flag = [&profile](int column) {
        const dao::Value value = profile->Get(column);
        return !dao::IsNull(value) && dao::ToBool(value);
    };
    // A cylinder without a profile, or with one defined by its duty cycle, is sized by its duty cycle.
    if (KindOfMechType(Text(mechanism, "MechType", QString())) == MechanismMotion::Actuator &&
        (profile->Eof() || flag(1)))
        return true;
    return !profile->Eof() && flag(0) && flag(2);
}

bool SelectionLacksItsProfile()
{
    const dao::Recordset &mechanism = CurrentMechanism();
    if (!HasSelectedSystem(mechanism))
        return false;
    const MechanismMotion kind = KindOfMechType(Text(mechanism, "MechType", QString()));
    const bool weighsProfile = kind == MechanismMotion::LinearMotor || kind == MechanismMotion::Actuator ||
                               Flag(mechanism, "logSelectionUsesProfile");
    return weighsProfile && !ProfileToSizeAgainst();
}

texts::Notice ProfileNotValid(int text, const QString &mechName)
{
    texts::Notice notice = texts::TableNotice(text, kProfileNotValidTitle, ui::Icon::Information);
    notice.text = notice.text.arg(texts::Isolated(mechName));
    return notice;
}

} // namespace search
