#include "common/texts/NamedList.h"

#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"

namespace texts {

QString NamedList(const QStringList &items, qsizetype named)
{
    constexpr int kAndMore = 3794; // "%1 and %2 more"
    const QString list = Isolated(items.mid(0, named)).join(QStringLiteral(", "));
    if (items.size() <= named)
        return list;
    // Both in one pass: a "%1" in a name stays a part of the name.
    return LoadLanguageString(kAndMore).arg(list, QString::number(items.size() - named));
}

} // namespace texts
