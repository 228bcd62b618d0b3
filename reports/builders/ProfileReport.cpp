#include "reports/builders/ProfileReport.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "search/SingleSystemProcedures.h"
#include "catalog_lookups/SystemPresence.h"
#include "reports/builders/MechanismKinds.h"
#include "reports/builders/ReportSection.h"
#include "reports/builders/RowRead.h"
#include "reports/builders/SheetScope.h"
#include "reports/builders/SystemRows.h"
#include "reports/setup/ReportSetup.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace reports;

constexpr int kSystemGoneText = 3731;  // "no longer in the catalog: ... stored with the mechanism"
constexpr int kNamedSystemGone = 3948; // "%1 (no longer in the catalog): ... stored with the mechanism"

// The selected system evaluated again: against the profile when it was selected so, else from the
// mechanism's entered loads. What the recalculation has to tell goes to the windows.
void SelectedSystemRefresh(ReportWindows &windows, std::int32_t systemId, bool stepper, const QString &mechType)
{
    const dao::Recordset &mechanism = *Databases().tblLeadScrews;
    const bool usesProfile = row::Flag(mechanism, QStringLiteral("logSelectionUsesProfile"));
    if (usesProfile && IsForceMechanism(mechType)) {
        if (const std::optional<texts::Notice> notice = search::LinearSystemProfileRecalculate(systemId, true))
            windows.Tell(*notice);
        return;
    }
    // A linear motor or cylinder sized without its profile has no servo calculation to refresh it: its own
    // data sheet evaluates it properly.
    if (!usesProfile && !stepper && IsForceMechanism(mechType))
        return;
    std::unique_ptr<dao::Recordset> system = SystemRowOpen(systemId, stepper);
    if (system->Eof())
        return; // gone from the catalog: nothing to refresh, the name below stays empty
    const ReportSetupState &setup = ReportSetup();
    if (stepper && usesProfile) {
        search::StepComplexCalculate(*system);
        if (const std::optional<texts::Notice> notice = search::StepSystemProfileRecalculate(systemId))
            windows.Tell(*notice);
    } else if (stepper) {
        if (const std::optional<texts::Notice> notice = search::StepSimpleCalculate(*system).notice)
            windows.Tell(*notice);
        // The points may hold the torques of an earlier selection (a step selection without the profile left
        // them so before): the page lists those of this system's motor.
        else if (const std::optional<texts::Notice> gone = search::StepSystemProfileRecalculate(systemId))
            windows.Tell(*gone);
    } else if (usesProfile) {
        search::ServoComplexCalculate(*system, setup.ResolverActive, setup.BrakeFilterActive,
                                      setup.ShaftSealFilterActive);
        if (const std::optional<texts::Notice> notice = search::ServoSystemProfileRecalculate(
                systemId, setup.ShaftSealFilterActive, setup.BrakeFilterActive, setup.ResolverActive))
            windows.Tell(*notice);
    } else {
        if (const std::optional<texts::Notice> notice = search::ServoSimpleCalculate(*system).notice)
            windows.Tell(*notice);
    }
}

// The required torques of the mechanism's profile points as the evaluation just worked them, in the order the
// points are stored (by time) and the page lists them; read before the evaluation's writes are undone.
std::vector<ProfileTorque> WorkedProfileTorques(std::int32_t mechId)
{
    std::unique_ptr<dao::Recordset> points = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT sngTqRequired, strTqRequiredUnits FROM ProfilePoints WHERE ProfileID = ?"),
        dao::RecordsetType::Snapshot, {mechId});
    std::vector<ProfileTorque> torques;
    for (; !points->Eof(); points->MoveNext())
        torques.push_back(
            {points->Get(QStringLiteral("sngTqRequired")), points->Get(QStringLiteral("strTqRequiredUnits"))});
    return torques;
}

} // namespace

namespace reports {

bool DuviriProfileReportBuild(ReportWindows &windows, ReportSection &section)
{
    return errors::Guard(QStringLiteral("DuviriProfileReportBuild"), [&] {
        const dao::Recordset &mechanism = *Databases().tblLeadScrews;
        const std::int32_t mechId = dao::ToLong(mechanism.Get(QStringLiteral("MechID")));
        const bool noSelection = dao::IsNull(mechanism.Get(QStringLiteral("SelectedSystem")));
        const std::int32_t systemId = row::Long(mechanism, QStringLiteral("SelectedSystem"), -1);
        const QString mechType = dao::ToText(mechanism.Get(QStringLiteral("MechType")));
        const bool stepper = row::Flag(mechanism, QStringLiteral("SavedSystemIsStepper"));
        const bool dutyCycle = row::Flag(*Databases().tblProfiles, QStringLiteral("logDefinedByDutyCycle"));

        section.reportFile = dutyCycle ? QStringLiteral("DuviriDuty.rpt") : QStringLiteral("DuviriPDF.rpt");
        if (dutyCycle) {
            section.criteria = QStringLiteral("Profiles.MechID =") + QString::number(mechId);
        } else {
            // A system deleted from the catalog has nothing to refresh (the mechanism report says it is gone).
            // The page prints the torques the evaluation works with the options the data sheets are worked
            // with (the selection's search filters), so that it agrees with them; nothing of it is stored.
            if (systemId != -1 && !IsSpindleMechanism(mechType) &&
                catalog_lookups::SystemInCatalog(systemId, stepper)) {
                const PrintWritesNothing unkept;
                SelectedSystemRefresh(windows, systemId, stepper, mechType);
                section.profileTorques = WorkedProfileTorques(mechId);
            }
            section.criteria = QStringLiteral("ProfileID=") + QString::number(mechId);
        }

        QString systemName;
        if (!noSelection) {
            systemName = SystemNameOf(systemId, stepper);
            // Gone from the catalog since it was selected: the torques printed are those stored with the
            // mechanism, and the page says so where the system's name stood.
            if (systemId != -1 && !catalog_lookups::SystemInCatalog(systemId, stepper)) {
                const std::optional<QString> gone = catalog_lookups::GoneSystemName(systemId, stepper);
                systemName = gone ? texts::LoadLanguageString(kNamedSystemGone).arg(texts::Isolated(*gone))
                                  : texts::LoadLanguageString(kSystemGoneText);
            }
        }
        // Before a system is chosen the segments have no torque yet: the report says so beside its heading
        // and leaves the column out (the template tests the same selection).
        const bool systemChosen = systemId != -1;
        if (!systemChosen)
            systemName = texts::LoadLanguageString(3269);

        section.SetPrepared(0);
        section.Set(10, QStringLiteral("SystemName="), systemName);
        const bool force = mechType == texts::LoadLanguageString(3048) || IsActuatorMechanism(mechType);
        const QString torqueCaption = force ? QStringLiteral("Force") : QStringLiteral("Torque");
        section.Set(11, QStringLiteral("TorqueCaption="), systemChosen ? torqueCaption : QString());
        section.Set(12, QStringLiteral("ThrustLoadNote="),
                    IsActuatorMechanism(mechType) ? QStringLiteral("* Segment includes Applied Force")
                                                  : QStringLiteral("* Thrust load applied during segment"));
        section.databaseFile = QStringLiteral("mech.mdb");
    });
}

} // namespace reports
