#pragma once
// The user guide: HTML pages that the build lays out in the program folder's "help" folder, one folder
// per language ("help/en", "help/de") beside the shared style sheet and pictures. Help > Contents opens
// the contents page, Help > Search for Help On... the index of terms, in the language the program shows.
#include <QString>

namespace shell {

enum class GuidePage { Contents, Terms };

// Every page the program opens by itself.
inline constexpr GuidePage kGuidePages[] = {GuidePage::Contents, GuidePage::Terms};

// The guide's folder for a language offset (0 English, 10000 French, 20000 German): "de" for German,
// "en" for every other language, as French texts fall back to English.
QString GuideLanguage(int languageOffset);

// A page's path relative to the program folder, e.g. "help/de/terms.html".
QString GuidePagePath(GuidePage page, int languageOffset);

} // namespace shell
