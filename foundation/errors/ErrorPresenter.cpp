/*
 * Holds the pointer to the presenter in use and the default behaviour of one placed in front of
 * it. Construction installs the new one and remembers the one it replaced; destruction puts that
 * one back, so such presenters must be destroyed in the reverse order of their construction.
 */
#include "foundation/errors/ErrorPresenter.h"

#include <utility>

namespace errors {

namespace {

Presenter *g_presenter = nullptr;

} // namespace

Presenter *PresenterInstall(Presenter *presenter) { return std::exchange(g_presenter, presenter); }

Presenter *InstalledPresenter() { return g_presenter; }

PresenterInFront::PresenterInFront() : behind_(PresenterInstall(this)) {}

PresenterInFront::~PresenterInFront() { PresenterInstall(behind_); }

void PresenterInFront::Error(const Reported &error)
{
    if (behind_)
        behind_->Error(error);
    else
        qWarning("Error %d in %s: %s", int(error.number), qPrintable(error.proc), qPrintable(error.description));
}

void PresenterInFront::Plainly(const Reported &error)
{
    if (behind_)
        behind_->Plainly(error);
    else
        qWarning("Error %d in %s: %s", int(error.number), qPrintable(error.proc), qPrintable(error.description));
}

void PresenterInFront::Refused(const Reported &error, const WriteRefusal &refusal,
                               const std::function<void()> &gestureTells)
{
    // With nothing behind, the gesture's own words are still used; only without them is the error
    // logged.
    if (behind_)
        behind_->Refused(error, refusal, gestureTells);
    else if (gestureTells)
        gestureTells();
    else
        qWarning("Error %d in %s: %s", int(error.number), qPrintable(error.proc), qPrintable(error.description));
}

} // namespace errors
