#include "search/SelectionProfile.h"

#include "common/texts/Isolated.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "search/MechanismInputs.h"
#include "search/sizing/SearchCriteria.h"

namespace search {

namespace {

constexpr int kProfileNotValidTitle = 3930; // "Duviri profile not valid"

} // namespace

bool ProfileToSizeAgainst() { return ReadMechanism(MechanismParts::Profile).HasProfileToSize(); }

bool SelectionLacksItsProfile()
{
    using namespace engineering::row_values;
    const dao::Recordset &mechanism = Shared(Databases().tblLeadScrews);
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
