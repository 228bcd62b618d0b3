/*
 * Walks the SystemTypes rows, issues one UPDATE on Systems for each, and collects the names whose
 * update touched no row in a window shown at the end.
 */
#include "system_types/windows/ConvertSysTypes.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "database/Databases.h"
#include "system_types/windows/frmSystemTypesNotUpdated.h"

#include <memory>

namespace system_types {

bool ConvertSysTypeToLongInt()
{
    // Created at the first unmatched name, or just before showing if there was none.
    std::unique_ptr<frmSystemTypesNotUpdated> notUpdated;
    return errors::Guard(QStringLiteral("ConvertSysTypeToLongInt"), [&] {
        // A second, private opening of the catalog; the shared recordsets keep their positions.
        auto catalog = dao::Database::Open(database::SystemsPath(), dao::OpenMode::Shared, false,
                                           database::CatalogConnect());
        auto types = catalog->OpenRecordset(QStringLiteral("SELECT * FROM SystemTypes"));
        // Every type converts, or none does: a failure half way leaves the systems as they were.
        dao::Transaction transaction(*catalog);
        for (; !types->Eof(); types->MoveNext()) {
            const QString name = dao::ToText(types->Get(QStringLiteral("SystemType")));
            const std::int32_t id = dao::ToLong(types->Get(QStringLiteral("SystemTypeID")));
            // The values fill the placeholders in order, identifier first. If two SystemTypes rows
            // share a name, the later row's identifier overwrites the earlier one.
            catalog->Execute(QStringLiteral("UPDATE Systems SET SystemTypeID = ? WHERE SystemType = ?"), {id, name});
            if (catalog->RecordsAffected() < 1) {
                if (!notUpdated)
                    notUpdated = std::make_unique<frmSystemTypesNotUpdated>();
                notUpdated->AddName(name);
            }
        }
        // Committed before the modal window opens, so the transaction does not stay open while the
        // user reads the list.
        transaction.Commit();
        types->Close();
        catalog->Close();
        if (!notUpdated)
            notUpdated = std::make_unique<frmSystemTypesNotUpdated>();
        ui::ShowModal(notUpdated.get());
    });
}

} // namespace system_types
