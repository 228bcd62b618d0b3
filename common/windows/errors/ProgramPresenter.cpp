#include "common/windows/errors/ProgramPresenter.h"

#include "foundation/errors/AppError.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/errors/ErrorDialog.h"
#include "common/windows/texts/ShowNotice.h"

namespace error_dialog {

void ProgramPresenter::Error(std::int32_t number, const QString &description, const QString &proc)
{
    ShowErrorDialog(number, description, proc);
}

void ProgramPresenter::Plainly(std::int32_t number, const QString &description)
{
    const QString title = number == ErrorNumbers::FileReplaced ? texts::LoadLanguageString(3577)
                                                               : QStringLiteral("Quarveltonix");
    texts::ShowNotice({0, description, title, ui::Icon::Exclamation});
}

void ProgramPresenter::Refused(const errors::WriteRefusal &refusal, const std::function<void()> &gestureTells)
{
    if (gestureTells)
        gestureTells();
    else
        texts::ShowNotice(texts::ChangeNotStoredNotice(refusal));
}

void ProgramPresenterInstall()
{
    static ProgramPresenter presenter;
    errors::PresenterInstall(&presenter);
}

} // namespace error_dialog
