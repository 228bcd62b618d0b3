#pragma once
// The program's two database files replaced under it while it runs (platform/dao/ReplacedFile.h). The catalog
// is reference data the windows read again: a catalog found replaced is opened anew, and the next search,
// browser or curve reads the new file. The projects file holds what the windows show and save by its ids: a
// file found replaced or changed by another program is neither read nor written any more, so that nothing of
// one file is written over the rows of the other; the user is told to start the program again. Either way the
// user is told in a plain message box in the program's language (the error's road errors::Presenter::Plainly),
// never through the error dialog.
#include <QtGlobal>

namespace database {

// Watches the files of the shared databases (Databases()); called when they are opened. Installs the wording of
// replaced files.
void SharedFilesWatch();

// Looks at both files now (before a search, which reads the catalog through statements that look no more
// themselves): the catalog opened anew when it was replaced. Raises FileReplaced as the rules say.
void SharedFilesFollow();

// The catalog file open now (dao::Database::FileOpening); 0 while no catalog is open. Code that keeps what it
// read from the catalog compares it to know whether the file open now is still the one it read.
quint64 CatalogFileOpening();

} // namespace database
