/*
 * Asks for a name, flattens it to one line and limits its length, with the prompt and the messages
 * chosen by the kind of name.
 */
#include "shell/projects/NamePrompt.h"

#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/OneLineName.h"
#include "shell/projects/ProjectStore.h"

namespace shell {

QString NameAsk(NameKind kind, const QString &defaultName)
{
    using texts::LoadLanguageString;
    const bool project = kind == NameKind::Project;
    const QString name = texts::OneLineName(ui::InputBox(project ? LoadLanguageString(2571) : LoadLanguageString(2575),
                                                         project ? LoadLanguageString(2572) : LoadLanguageString(2576),
                                                         defaultName));
    // Measured after the line breaks are replaced. A name of 40 characters passes unchanged; one
    // of 45 brings the message and is returned cut, without asking again.
    if (name.size() > NameLength) {
        ui::MsgBox(project ? LoadLanguageString(2573) : LoadLanguageString(2577), ui::Buttons::OK,
                   LoadLanguageString(2574), ui::Icon::Exclamation);
        return dao::CutToWidth(name, NameLength);
    }
    return name;
}

} // namespace shell
