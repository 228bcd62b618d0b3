#pragma once
// Opening the program's databases at start-up: a first start builds them from the data folder, then
// both open with their shared recordsets. A failure is told to the user; the program then ends.

#include "foundation/errors/ErrorReport.h"
#include "common/texts/Notice.h"

#include <QString>

#include <functional>

// True when the databases are open. On a failure the message told through `tell` names the error and
// nothing is open. A compaction's work files left by a stopped run are removed first, and an empty database
// file kept aside and made anew is told. A program folder where nothing can be written, or database files
// that cannot be written, are told once (naming the folder or the files); the files are then opened as they
// are, without the steps that would mend or replace them.
bool ProgramDatabasesOpen(const texts::Tell &tell);

// Whether a file can be made in `folder`.
bool ProgramFolderWritable(const QString &folder);

// Whether the last ProgramDatabasesOpen found the program folder read-only: nothing the user changes can
// be saved, which the user was told at the start (and is told again by each gesture whose write is refused).
bool ProgramFolderReadOnly();

// Removes the part rows that no mechanism names and the profiles that no mechanism owns (older versions'
// deletes left them; a new mechanism given that id would otherwise open with them) and tells the user what
// went through `tell`; a failure is reported and changes nothing. Nothing happens in a read-only folder or
// with a database file that cannot be written.
void OrphanRowsTidy(const texts::Tell &tell);

// "Quarveltonix removed data ... : 5 parts and 1 duviri profile. ..." in the program's language; empty
// when both counts are 0.
QString OrphanRowsText(int parts, int profiles);

// After a copy that did not end normally (it may have stopped while it wrote): checks both database files
// through and through before they are opened, and offers the repair of each damaged one; `ask` shows the
// question and is true when the user agrees. A repair is told through `tell`. A repair that cannot help
// leaves the file as it was and is told in one plain message, which says that the program ends and which
// backup may stand in for the file; it returns no then, and the start ends. Normal starts skip this: the
// check reads the whole of both files.
using Ask = std::function<bool(const texts::Notice &question)>;
bool DamagedDatabasesRepairOffer(const texts::Tell &tell, const Ask &ask);

// The text shown when the databases cannot be opened.
QString DatabasesOpenFailureText(int number, const QString &description);
