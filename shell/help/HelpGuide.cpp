/*
 * Builds page paths from the language offset and page alone, without checking the disk; any page
 * other than Terms gets index.html.
 */
#include "shell/help/HelpGuide.h"

namespace shell {

QString GuideLanguage(int languageOffset)
{
    return languageOffset == 20000 ? QStringLiteral("de") : QStringLiteral("en");
}

QString GuidePagePath(GuidePage page, int languageOffset)
{
    const QString file = page == GuidePage::Terms ? QStringLiteral("terms.html") : QStringLiteral("index.html");
    return QStringLiteral("help/%1/%2").arg(GuideLanguage(languageOffset), file);
}

} // namespace shell
