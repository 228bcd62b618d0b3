#pragma once
// Opening the program's databases at start-up: a first start builds them from the data folder, then
// both open with their shared recordsets. A failure is told to the user; the program then ends.

#include <QString>

// True when the databases are open. On a failure the message names the error and nothing is open.
bool ProgramDatabasesOpen();

// Removes the part rows that no mechanism names (older versions' deletes left them) and tells the user
// how many; a failure is reported and changes nothing.
void OrphanPartRowsTidy();

// The text shown when the databases cannot be opened.
QString DatabasesOpenFailureText(int number, const QString &description);
