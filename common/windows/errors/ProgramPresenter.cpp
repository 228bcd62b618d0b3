#include "common/windows/errors/ProgramPresenter.h"

#include "foundation/errors/AppError.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/errors/ErrorDialog.h"
#include "common/windows/texts/ShowNotice.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>

#include <functional>

namespace error_dialog {

namespace {

bool &PlainToldThisGesture()
{
    static bool told = false;
    return told;
}

// Shows a plain box (`show`) unless this gesture showed one already; `text` is logged in its place. A box runs the
// events of the program while it is open: the gesture is over when they run again after the box has closed.
void TellOnce(const QString &text, const std::function<void()> &show)
{
    if (PlainToldThisGesture()) {
        qWarning("Not shown, one box told already: %s", qPrintable(text));
        return;
    }
    QCoreApplication *application = QCoreApplication::instance();
    PlainToldThisGesture() = application != nullptr;
    const auto closed = qScopeGuard([application] {
        if (application)
            QTimer::singleShot(0, application, [] { PlainToldThisGesture() = false; });
    });
    show();
}

void TellOnce(const texts::Notice &notice)
{
    TellOnce(notice.text, [&notice] { texts::ShowNotice(notice); });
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

void ProgramPresenter::Refused(const errors::Reported &error, const errors::WriteRefusal &refusal,
                               const std::function<void()> &gestureTells)
{
    if (gestureTells)
        TellOnce(error.description, gestureTells);
    else
        TellOnce(texts::ChangeNotStoredNotice(refusal));
}

void ProgramPresenterInstall()
{
    static ProgramPresenter presenter;
    errors::PresenterInstall(&presenter);
}

} // namespace error_dialog
