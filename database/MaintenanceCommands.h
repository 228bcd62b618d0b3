#pragma once
// The database side of start-up: the steps every opening of the databases runs first, and the two
// command-line words that work on the database files and end the program.
//
//   database::MaintenanceStepsInstall(texts::ShowNotice);  // once, before the first DatabasesOpen
//   if (options.Compact || options.Repair)
//       return database::RunCommandLineMaintenance(options.Compact, options.Repair, texts::ShowNotice);
#include "common/texts/Notice.h"

namespace database {

// Makes every DatabasesOpen take over a waiting "newsystems.mdb" first (a failure shows "The database
// upgrade check failed.  Please contact tech support." and ends the program) and bring older files to
// the present structure second. What the steps find is told through `tell`.
void MaintenanceStepsInstall(const texts::Tell &tell);

// "COMPACT" (compact): opens the databases, compacts both files, closes them. "REPAIR" (repair): checks
// and rebuilds the catalog; a file that cannot be read is reported and left as it is. Every failure
// is reported through the error dialog; what went well is told through `tell`. Returns the program's exit code: 0 when the work was done,
// 1 after a failure (and when neither word is given).
int RunCommandLineMaintenance(bool compact, bool repair, const texts::Tell &tell);

} // namespace database
