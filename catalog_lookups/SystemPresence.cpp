#include "catalog_lookups/SystemPresence.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"

namespace catalog_lookups {
namespace {

constexpr int kSelectedSystemGone = 3536;
constexpr int kSelectedSystemGoneReport = 3537;
constexpr int kEditedSystemGone = 3538;
constexpr int kSystemGoneTitle = 3539; // "System not in the catalog"
constexpr int kMechanismSystemGone = 3540;
constexpr int kListedSystemGone = 3700;

} // namespace

bool SystemInCatalog(std::int32_t systemId, bool stepper)
{
    const QString sql = stepper ? QStringLiteral("SELECT SystemID FROM StepSystems WHERE SystemID = ?")
                                : QStringLiteral("SELECT SystemID FROM Systems WHERE SystemID = ?");
    return !Databases().dbSystems->OpenRecordset(sql, dao::RecordsetType::Snapshot, {systemId})->Eof();
}

texts::Notice SelectedSystemGone(bool reportGoesOn)
{
    return texts::TableNotice(reportGoesOn ? kSelectedSystemGoneReport : kSelectedSystemGone, kSystemGoneTitle,
                              ui::Icon::Information);
}

texts::Notice MechanismSystemGone(const QString &mechanismName)
{
    texts::Notice notice = texts::TableNotice(kMechanismSystemGone, kSystemGoneTitle, ui::Icon::Information);
    notice.text = notice.text.arg(mechanismName);
    return notice;
}

texts::Notice EditedSystemGone()
{
    return texts::TableNotice(kEditedSystemGone, kSystemGoneTitle, ui::Icon::Exclamation);
}

texts::Notice ListedSystemGone()
{
    return texts::TableNotice(kListedSystemGone, kSystemGoneTitle, ui::Icon::Information);
}

} // namespace catalog_lookups
