#pragma once
// The one prompt for the name of a project or a mechanism, on every road that names one: a new, renamed or copied
// project or mechanism, and a mechanism's first save with the project it makes. One behaviour everywhere: the name
// is stored as every name is (texts::StoredName: one line, at most NameLength characters); a name of more than
// NameLength characters is told once, with the warning icon; Cancel, or a name of blanks only, gives no name, and the caller changes nothing.
#include <QString>

namespace texts {

enum class NameOf { Project, Mechanism };

// The name to store, or the empty text when the user gave none. `suggested` stands in the box to begin with.
QString NameAsk(NameOf kind, const QString &suggested = QString());

} // namespace texts
