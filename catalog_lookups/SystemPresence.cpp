/*
 * Answers whether catalog systems still have their row and words the notices about those that do
 * not. The notices do not test presence themselves, so a caller asks first and then takes the
 * notice for its case. Those about a mechanism's selected system look up the kept name through
 * GoneSystemName and fall back to a wording without it when there is none. The stepper flag has to
 * be the same in the check and in the notice, because it decides which kind of system the number
 * means.
 */
#include "catalog_lookups/SystemPresence.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/NamedList.h"
#include "database/Databases.h"
#include "database/maintenance/DroppedSystems.h"

#include <set>

namespace catalog_lookups {
namespace {

// Except for kLeftOutNamed, these are numbers of texts in the language table. The placeholders in
// each text have to agree with the arg calls of the function that uses it.
constexpr int kSelectedSystemGone = 3536;
constexpr int kSelectedSystemGoneReport = 3537;
constexpr int kEditedSystemGone = 3538;
constexpr int kSystemGoneTitle = 3539; // "System not in the catalog"
constexpr int kMechanismSystemGone = 3540;
constexpr int kListedSystemGone = 3700;
constexpr int kGoneSystemLabel = 3851; // "%1 (no longer in the catalog)"
constexpr int kNamedSystemGone = 3852; // "The system selected for this mechanism, %1, is no longer in the catalog."
constexpr int kListedSystemsLeftOut = 3793;     // "These systems of the list are no longer in the catalog ...: %1."
constexpr int kMechanismNamedSystemGone = 3946; // "The system selected for mechanism "%1", %2, is no longer ..."
constexpr int kNamedSystemGoneReport = 3947;    // "The system selected for this mechanism, %1, is ... The report ..."
// A count of names, not a text number like its neighbours.
constexpr int kLeftOutNamed = 10;
constexpr int kMechanismsSystemsGone = 3836; // "The systems selected for these mechanisms are no longer ...:"
constexpr int kListed = 3833;                // "%1: %2"

} // namespace

bool SystemInCatalog(std::int32_t systemId, bool stepper)
{
    const QString sql = stepper ? QStringLiteral("SELECT SystemID FROM StepSystems WHERE SystemID = ?")
                                : QStringLiteral("SELECT SystemID FROM Systems WHERE SystemID = ?");
    return !Databases().dbSystems->OpenRecordset(sql, dao::RecordsetType::Snapshot, {systemId})->Eof();
}

std::vector<std::int32_t> SystemsNotInCatalog(const std::vector<std::int32_t> &systemIds, bool stepper)
{
    // Without identifiers the statement below would end in an empty IN list, so the answer is
    // given before the database is asked.
    if (systemIds.empty())
        return {};
    QStringList listed;
    // The identifiers go into the statement as plain decimal numbers, which needs no quoting
    // because they are integers.
    for (const std::int32_t id : systemIds)
        listed << QString::number(id);
    auto rows = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT SystemID FROM %1 WHERE SystemID IN (%2)")
            .arg(stepper ? QStringLiteral("StepSystems") : QStringLiteral("Systems"), listed.join(QLatin1Char(','))),
        dao::RecordsetType::Snapshot);
    std::set<std::int32_t> present;
    for (; !rows->Eof(); rows->MoveNext())
        present.insert(dao::ToLong(rows->Get(0)));
    std::vector<std::int32_t> gone;
    // Walking the given list, not the rows, keeps the caller's order and its duplicates: for 7, 3,
    // 7, 9 with rows 3 and 9 present, the answer is 7, 7.
    for (const std::int32_t id : systemIds)
        if (!present.count(id))
            gone.push_back(id);
    return gone;
}

std::optional<QString> GoneSystemName(std::int32_t systemId, bool stepper)
{
    return database::DroppedSystemName(*Databases().dbSystems, systemId, stepper);
}

texts::Notice SelectedSystemGone(std::int32_t systemId, bool stepper, bool reportGoesOn)
{
    const std::optional<QString> name = GoneSystemName(systemId, stepper);
    // Without a kept name the general wording is used, which has no place for one.
    if (!name)
        return texts::TableNotice(reportGoesOn ? kSelectedSystemGoneReport : kSelectedSystemGone, kSystemGoneTitle,
                                  ui::Icon::Information);
    texts::Notice notice = texts::TableNotice(reportGoesOn ? kNamedSystemGoneReport : kNamedSystemGone,
                                              kSystemGoneTitle, ui::Icon::Information);
    notice.text = reportGoesOn ? texts::LoadLanguageString(kNamedSystemGoneReport).arg(texts::Isolated(*name))
                               : texts::LoadLanguageString(kNamedSystemGone).arg(texts::Isolated(*name));
    return notice;
}

QString GoneSystemLabel(std::int32_t systemId, bool stepper)
{
    const std::optional<QString> name = GoneSystemName(systemId, stepper);
    return name ? texts::LoadLanguageString(kGoneSystemLabel).arg(texts::Isolated(*name)) : QString();
}

texts::Notice MechanismSystemGone(const QString &mechanismName, std::int32_t systemId, bool stepper)
{
    const std::optional<QString> name = GoneSystemName(systemId, stepper);
    texts::Notice notice = texts::TableNotice(name ? kMechanismNamedSystemGone : kMechanismSystemGone, kSystemGoneTitle,
                                              ui::Icon::Information);
    // Both names go in with one arg call, which fills the places in a single pass. With two
    // chained calls a mechanism called "Axis %2" would get the system's name written into its own.
    notice.text = name ? notice.text.arg(texts::Isolated(mechanismName), texts::Isolated(*name))
                       : notice.text.arg(texts::Isolated(mechanismName));
    return notice;
}

texts::Notice MechanismsSystemsGone(const std::vector<MechanismSelecting> &mechanisms, bool stepper)
{
    // One mechanism gets the sentence made for one. An empty list does not stop here and would
    // give the heading with no lines under it, so callers pass at least one mechanism.
    if (mechanisms.size() == 1)
        return MechanismSystemGone(mechanisms.front().mechanismName, mechanisms.front().systemId, stepper);
    texts::Notice notice = texts::TableNotice(kMechanismsSystemsGone, kSystemGoneTitle, ui::Icon::Information);
    for (const MechanismSelecting &mechanism : mechanisms) {
        const QString named = QStringLiteral("\"%1\"").arg(texts::Isolated(mechanism.mechanismName));
        const std::optional<QString> system = GoneSystemName(mechanism.systemId, stepper);
        // The heading from the table ends without a line break, so each mechanism brings its own
        // in front. As above, one arg call fills both places, so a percent sign in a name is left
        // alone.
        notice.text += QStringLiteral("\n") +
                       (system ? texts::LoadLanguageString(kListed).arg(named, texts::Isolated(*system)) : named);
    }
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

texts::Notice ListedSystemsLeftOut(const QStringList &names)
{
    texts::Notice notice = texts::TableNotice(kListedSystemsLeftOut, kSystemGoneTitle, ui::Icon::Information);
    notice.text = notice.text.arg(texts::NamedList(names, kLeftOutNamed));
    return notice;
}

} // namespace catalog_lookups
