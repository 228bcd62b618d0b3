/*
 * Looks up the message and its title by number, and keeps the message's number beside the wording.
 */
#include "common/texts/Notice.h"

#include "common/texts/LanguageStrings.h"

namespace texts {

Notice TableNotice(int text, int title, ui::Icon icon)
{
    return {text, LoadLanguageString(text), LoadLanguageString(title), icon};
}

} // namespace texts
