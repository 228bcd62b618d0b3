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

void PresenterInFront::Error(std::int32_t number, const QString &description, const QString &proc)
{
    if (behind_)
        behind_->Error(number, description, proc);
    else
        qWarning("Error %d in %s: %s", int(number), qPrintable(proc), qPrintable(description));
}

void PresenterInFront::Plainly(std::int32_t number, const QString &description)
{
    if (behind_)
        behind_->Plainly(number, description);
    else
        qWarning("Error %d: %s", int(number), qPrintable(description));
}

void PresenterInFront::Refused(const WriteRefusal &refusal, const std::function<void()> &gestureTells)
{
    if (behind_)
        behind_->Refused(refusal, gestureTells);
    else if (gestureTells)
        gestureTells();
    else
        qWarning("A write was refused: %s", qPrintable(refusal.file));
}

} // namespace errors
