#pragma once
// Texts and pictures by number. A text's number is its English number plus the language offset of
// the run (Flags().LanguageOffset: 0 English, 10000 French, 20000 German); pictures have one
// number in every language.
#include <QString>
#include <cstdint>

class QObject;
class QWidget;

namespace mdlInternational {

// The text of `englishNumber` in the current language; the empty text when the table has none.
// French has no texts of its own and shows the English ones. Never shows anything.
QString LoadLanguageString(std::int32_t englishNumber);

// The English text whatever the language, for words that are stored or compared in English.
// A number the table does not hold is reported to the user and gives the empty text.
QString LoadEnglishString(std::int32_t englishNumber);

// Shows picture `number` on a label (its pixmap) or a button (its icon). A missing picture, or a
// control that shows none, leaves the control as it is.
void PictureLoad(std::int32_t number, QObject *control);

// Sets the window's title from the "RC" key of its own tag, and the caption of every control,
// menu action and group box of the window from the "RC" key of theirs, in the current language.
// Objects without "RC" are left alone.
void FormCaptionsLoad(QWidget *window);

}
