#pragma once
// Opening the program's databases at start-up: a first start builds them from the data folder, then
// both open with their shared recordsets. A failure is told to the user; the program then ends.

#include "common/texts/Notice.h"

#include <QString>

// True when the databases are open. On a failure the message told through `tell` names the error and
// nothing is open.
bool ProgramDatabasesOpen(const texts::Tell &tell);

// Removes the part rows that no mechanism names (older versions' deletes left them) and tells the user
// how many through `tell`; a failure is reported and changes nothing.
void OrphanPartRowsTidy(const texts::Tell &tell);

// The text shown when the databases cannot be opened.
QString DatabasesOpenFailureText(int number, const QString &description);
