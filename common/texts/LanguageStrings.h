#pragma once
// Texts and pictures by number. A text's number is its English number plus the language offset of
// the run (Flags().LanguageOffset: 0 English, 10000 French, 20000 German); pictures have one
// number in every language.
#include <QString>

#include <cstdint>

namespace texts {

// The text of `englishNumber` in the current language; the empty text when the table has none.
// French has no texts of its own and shows the English ones. Never shows anything.
QString LoadLanguageString(std::int32_t englishNumber);

// A menu command's or caption's text as a name, for a window title or a message: without its access key
// and without trailing dots, colon or a required box's mark ("&Export project..." gives "Export project",
// "Maximum Speed *" "Maximum Speed").
QString LoadCaptionAsName(std::int32_t englishNumber);
// The same for a caption as a control shows it.
QString CaptionAsName(const QString &caption);

// A count with its noun: the text of `one` ("%1 project") for 1, of `many` ("%1 projects") for any other
// count, with the count put in.
QString CountedText(int count, std::int32_t one, std::int32_t many);

// The English text whatever the language, for words that are stored or compared in English.
// A number the table does not hold is reported to the user and gives the empty text.
QString LoadEnglishString(std::int32_t englishNumber);

} // namespace texts
