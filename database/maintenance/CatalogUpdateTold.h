#pragma once
// What the catalog update tells the user, in the program's language: once the new catalog is in place, the
// user's own systems (each kept, with the mechanisms that select it), those that came back with the new file,
// the systems of the custom types it cannot tell from a vendor's, the mechanisms whose system the new catalog no
// longer holds and those whose system it holds again; the trouble of a file or its disk that stopped the update; a
// new catalog set aside.
// Record numbers, which no window shows, are told in developer mode only.
#include "foundation/errors/AppError.h"
#include "common/texts/Notice.h"
#include "database/maintenance/CatalogUpdateReport.h"

#include <QString>

#include <optional>
#include <vector>

namespace database {

// "Catalog updated", when the update changed anything of the user's rows: none when the report is empty.
std::optional<texts::Notice> CatalogUpdatedTold(const UpdateReport &report);

// How a mechanism is named among those of every project, as the boxes that list mechanisms of several projects
// name it: "Axis" of project "Line 1", or "Axis" (no project); where `namesakes` projects bear that name, which of
// them: "Axis" of project "Line 1" (2 of 2 projects of that name).
QString MechanismOfProject(const QString &mechanism, const std::optional<QString> &project, int namesake = 0,
                           int namesakes = 0);

// The trouble `trouble` met at the file `file` (a name of the program folder), as a sentence: a refused write by
// its cause (texts::RefusalCauseText, naming `file`, or the folder that stands under the name refused), other
// trouble by its kind.
QString UpdateTroubleText(const errors::AppError &trouble, const QString &file);

// Why a waiting new catalog can never be taken over.
QString EmptyFileReason();
QString NotACatalogReason(const QString &missingTable);
QString DamagedFileReason();

// The new catalog at `path` set aside as `aside` for `reason`.
texts::Notice NewCatalogSetAsideTold(const QString &path, const QString &reason, const QString &aside);

} // namespace database
