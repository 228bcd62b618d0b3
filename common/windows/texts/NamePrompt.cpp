/*
 * Asks for a name in one input box, warns when the typed text is too long, and returns the stored
 * form either way, so the warning does not ask again.
 */
#include "common/windows/texts/NamePrompt.h"

#include "foundation/text/WholeCharacters.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/OneLineName.h"

namespace texts {
namespace {

struct PromptTexts {
    int prompt, title, tooLong;
};

constexpr PromptTexts kProject{2571, 2572, 2573};
constexpr PromptTexts kMechanism{2575, 2576, 2577};
constexpr int kTooLongTitle = 2574;

} // namespace

QString NameAsk(NameOf kind, const QString &suggested)
{
    const PromptTexts &words = kind == NameOf::Project ? kProject : kMechanism;
    const QString typed = ui::InputBox(LoadLanguageString(words.prompt), LoadLanguageString(words.title), suggested);
    // Counted on the one-line form before StoredName shortens it, because the stored form no
    // longer shows that its end was lost.
    if (text::CharacterCount(OneLineName(typed)) > NameLength)
        ui::MsgBox(LoadLanguageString(words.tooLong), ui::Buttons::OK, LoadLanguageString(kTooLongTitle),
                   ui::Icon::Exclamation);
    return StoredName(typed);
}

} // namespace texts
