#pragma once
// Asking for a project or mechanism name: an input box; line breaks and tabs become spaces (a name is one
// line); a name longer than 40 characters is cut after telling the user so. The empty text means cancelled (or nothing typed).
#include <QString>

namespace shell {

enum class NameKind { Project, Mechanism };

QString NameAsk(NameKind kind, const QString &defaultName = QString());

} // namespace shell
