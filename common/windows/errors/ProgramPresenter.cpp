#include "common/windows/errors/ProgramPresenter.h"

#include "foundation/errors/AppError.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/errors/ErrorDialog.h"
#include "common/windows/texts/ShowNotice.h"

#include <QCoreApplication>
#include <QTimer>

namespace error_dialog {

namespace {

bool &PlainToldThisTurn()
{
    static bool told = false;
    return told;
}

// Shows `notice` unless a plain box was shown since the events of the program last ran.
void TellOnce(const texts::Notice &notice)
{
    if (PlainToldThisTurn()) {
        qWarning("Not shown, one box told already: %s", qPrintable(notice.text));
        return;
    }
    if (QCoreApplication::instance()) {
        PlainToldThisTurn() = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] { PlainToldThisTurn() = false; });
    }
    texts::ShowNotice(notice);
}

} // namespace

void ProgramPresenter::Error(const errors::Reported &error)
{
    ShowErrorDialog(error.number, error.description, error.proc);
}

void ProgramPresenter::Plainly(const errors::Reported &error)
{
    const QString title = error.number == ErrorNumbers::FileReplaced ? texts::LoadLanguageString(3577)
                                                                     : QStringLiteral("Quarveltonix");
    TellOnce({0, error.description, title, ui::Icon::Exclamation});
}

void ProgramPresenter::Refused(const errors::Reported &, const errors::WriteRefusal &refusal,
                               const std::function<void()> &gestureTells)
{
    if (gestureTells)
        gestureTells();
    else
        TellOnce(texts::ChangeNotStoredNotice(refusal));
}

void ProgramPresenterInstall()
{
    static ProgramPresenter presenter;
    errors::PresenterInstall(&presenter);
}

} // namespace error_dialog
