#pragma once
// Qt's own texts (the standard buttons of message boxes and dialogs: Yes, No, Cancel ...) in the program's
// language. The build lays Qt's translations into the program folder ("translations/"); where it holds none,
// they are read from where Qt keeps them.
#include <QString>

#include <cstdint>

namespace texts {

// Puts Qt's translation for the language of `languageOffset` (20000: German) in place of the one set
// before. English, and French (which shows the English texts), use Qt's own English. Returns the file
// now in use, or the empty text when Qt speaks English (also when no translation file is found).
QString QtTranslationsLoad(std::int32_t languageOffset);

} // namespace texts
