#pragma once
// Projects and mechanisms in the projects database: creation, renaming, copying, deletion and notes.
// Each change runs in one transaction on Databases().dbMech through recordsets of its own, so the
// shared recordsets keep their positions (and, being live, see the change). Errors raise
// dao::DaoError / AppError to the caller.
#include "common/texts/OneLineName.h"

#include <QString>

#include <cstdint>

namespace shell {

// Longest project and mechanism name (the width of PROJECTNAME and MechName). Every name the functions below
// store is stored as texts::StoredName makes it.
inline constexpr int NameLength = texts::NameLength;
// Longest project notes: three columns of 250 characters (each counted as the reader sees them, a flag one).
inline constexpr int NotesLength = 750;

std::int32_t ProjectCreate(const QString &name);
void ProjectRename(std::int32_t projectId, const QString &name);
QString ProjectName(std::int32_t projectId);
// A new project with every column of the original but its id and name, and a copy of every mechanism.
std::int32_t ProjectCopy(std::int32_t projectId, const QString &name);
// Deletes the project's mechanisms (as MechanismDelete does) and then the project, in one transaction.
void ProjectDelete(std::int32_t projectId);

// Notes1, Notes2 and Notes3 joined; saving splits the text (cut to 750 characters) into pieces of 250, each
// between whole characters.
QString ProjectNotes(std::int32_t projectId);
void ProjectNotesSave(std::int32_t projectId, const QString &notes);

void MechanismRename(std::int32_t mechId, const QString &name);
QString MechanismName(std::int32_t mechId);
// A new mechanism row in `projectId` with every column of the original but its id and name; each part
// and reducer row it points at is copied and the copy points at the new rows; the profile and its
// points are copied under the new id.
std::int32_t MechanismCopy(std::int32_t mechId, std::int32_t projectId, const QString &name);
// Deletes, in one transaction, the mechanism row, each part and reducer row it points at, its profile and
// its profile points.
void MechanismDelete(std::int32_t mechId);

// Deletes the part and reducer rows no mechanism row points at (left by an older delete or an unsaved new
// mechanism), in one transaction; returns how many.
int OrphanPartRowsDelete();

} // namespace shell
