#pragma once
// Fills Systems.SystemTypeID of the catalog from the systems' SystemType texts: every SystemTypes row
// sets its identifier on the systems whose SystemType equals its name. The names that matched no system
// are listed in frmSystemTypesNotUpdated, shown modal at the end (also when the list is empty).
namespace system_types {

// True when every SystemTypes row was processed and the window was shown. An error (the catalog cannot
// be opened, a row without a name or identifier, a failed statement) is reported under
// "ConvertSysTypeToLongInt" and gives false; the updates run in one transaction, so then no system has
// changed.
bool ConvertSysTypeToLongInt();

} // namespace system_types
