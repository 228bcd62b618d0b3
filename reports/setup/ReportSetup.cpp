/*
 * Holds the report setup answers in one state object for the run and turns them into report values
 * and search filter flags. The setup state is written and read through a single shared reference,
 * so a change made by one caller is seen by the next. The prepared-by and prepared-for texts leave
 * it as "name=text" strings, while the filter flags enter it from the current mechanism row and a
 * query on the systems database. The flags describe that row only until another becomes current,
 * so they have to be read again after a move.
 */
#include "reports/setup/ReportSetup.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"

namespace reports {
namespace {

bool FlagOf(dao::Recordset &rs, const QString &field)
{
    // A null field counts as false, so a row that never had the flag set reads as unfiltered.
    const dao::Value value = rs.Get(field);
    return dao::IsNull(value) ? false : dao::ToBool(value);
}

} // namespace

ReportSetupState &ReportSetup()
{
    static ReportSetupState state;
    return state;
}

QStringList PreparedFormulas()
{
    const ReportSetupState &s = ReportSetup();
    // Callers number the formulas by position in this list, so a moved entry would land in another
    // formula's slot. An empty text still yields its entry, such as "PreparedByPhone=", which
    // keeps the count at ten.
    return {QStringLiteral("PreparedByName=") + s.PreparedByName,
            QStringLiteral("PreparedByCompany=") + s.PreparedByCompany,
            QStringLiteral("PreparedByAddress=") + s.PreparedByAddress1,
            QStringLiteral("PreparedByCity=") + s.PreparedByAddress2,
            QStringLiteral("PreparedByPhone=") + s.PreparedByPhone,
            QStringLiteral("PreparedForName=") + s.PreparedForName,
            QStringLiteral("PreparedForCompany=") + s.PreparedForCompany,
            QStringLiteral("PreparedForAddress=") + s.PreparedForAddress,
            QStringLiteral("PreparedForCity=") + s.PreparedForAddress2,
            QStringLiteral("PreparedForPhone=") + s.PreparedForPhone};
}

bool SearchCriteriaRetrieve()
{
    return errors::Guard(QStringLiteral("SearchCriteriaRetrieve"), [] {
        ReportSetupState &s = ReportSetup();
        dao::Recordset &mechanism = *Databases().tblLeadScrews;
        const dao::Value selectedValue = mechanism.Get(QStringLiteral("SelectedSystem"));
        // A null selection becomes -1, the same value the test below takes as no selected system.
        const std::int32_t selected = dao::IsNull(selectedValue) ? -1 : dao::ToLong(selectedValue);
        const bool stepper = FlagOf(mechanism, QStringLiteral("SavedSystemIsStepper"));
        if (selected == -1) {
            s.BrakeFilterActive = s.ResolverActive = s.ShaftSealFilterActive = false;
        } else {
            s.BrakeFilterActive = FlagOf(mechanism, QStringLiteral("BrakeFilterActive"));
            s.ResolverActive = FlagOf(mechanism, QStringLiteral("ResolverActive"));
            s.ShaftSealFilterActive = FlagOf(mechanism, QStringLiteral("ShaftSealFilterActive"));
        }
        // The return leaves only the lambda; a stepper is marked as no gearmotor without asking
        // the database.
        if (stepper) {
            s.GearmotorActive = false;
            return;
        }
        auto type = Databases().dbSystems->OpenRecordset(
            QStringLiteral("SELECT SystemTypes.MotorType FROM Systems LEFT JOIN SystemTypes "
                           "ON Systems.SystemTypeID = SystemTypes.SystemTypeID WHERE Systems.SystemID = ?"),
            dao::RecordsetType::Snapshot, {selected});
        // No matching row gives false, and upper-casing lets "Gearmotor" match as well.
        s.GearmotorActive = !type->Eof() &&
                            dao::ToText(type->Get(QStringLiteral("MotorType"))).toUpper() == QLatin1String("GEARMOTOR");
    });
}

} // namespace reports
