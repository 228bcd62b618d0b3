#include "database/MaintenanceCommands.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/files/RefusedWrite.h"
#include "platform/win/WinServices.h"
#include "database/Databases.h"
#include "database/maintenance/CatalogReplacement.h"
#include "database/maintenance/Compaction.h"
#include "database/maintenance/Repair.h"
#include "database/maintenance/StructureCheck.h"

#include <QFileInfo>

namespace database {

void MaintenanceStepsInstall(const texts::Tell &tell)
{
    OpenSteps &steps = Steps();
    steps.Tell = tell;
    steps.DatabaseUpgradeCheck = [tell] { return DatabaseUpgradeCheck(tell); };
    steps.DatabaseStructureCheck = [tell] { return DatabaseStructureCheck(tell); };
    if (!steps.EndProgram)
        steps.EndProgram = [] { win::EndProgramNow(1); };
}

int RunCommandLineMaintenance(bool compact, bool repair, const texts::Tell &tell)
{
    // In a folder that takes no file, the steps that mend or replace the files could only fail (as at a start
    // there), whoever installed them: the command itself says, once, that it cannot be done.
    MaintenanceStepsInstall(tell);
    if (!files::FolderTakesFiles(QFileInfo(SystemsPath()).absolutePath())) {
        Steps().DatabaseUpgradeCheck = {};
        Steps().DatabaseStructureCheck = {};
    }
    if (compact) {
        bool compacted = false;
        // A file that cannot be opened is reported with its number and description.
        errors::Guard(QStringLiteral("DatabasesCompact"), [&] {
            DatabasesOpen();
            compacted = database::DatabasesCompact(tell);
        });
        DatabasesClose();
        return compacted ? 0 : 1;
    }
    if (repair)
        return database::CatalogRepair(tell) ? 0 : 1;
    return 1;
}

} // namespace database
