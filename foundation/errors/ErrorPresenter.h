#pragma once
// What shows an error to the user: one presenter, installed once at the start (the program's shows the error
// dialog and plain message boxes, error_dialog::ProgramPresenterInstall; the tests' main installs the same and a
// test may put its own in front for a while). errors::ErrorReport chooses the road an error takes and whether it
// is told at all; the presenter only shows it.
#include "foundation/errors/WriteRefusal.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace errors {

// An error as ErrorReport got it.
struct Reported {
    std::int32_t number = 0;
    QString description;
    QString proc; // the procedure that met it
};

class Presenter {
public:
    virtual ~Presenter() = default;

    // A fault of the program (the error dialog).
    virtual void Error(const Reported &error) = 0;

    // A trouble that is no fault of the program and whose description is a whole message for the user
    // (ErrorNumbers::IsToldPlainly: a database file replaced, a unit the conversions do not know).
    virtual void Plainly(const Reported &error) = 0;

    // A write the disk or the file system refused. `gestureTells` tells it in the words of the gesture that met
    // it (what that gesture left undone, OneMessageScope); empty when no gesture named any: the presenter then
    // says that the change was not stored, and why.
    virtual void Refused(const Reported &error, const WriteRefusal &refusal,
                         const std::function<void()> &gestureTells) = 0;
};

// Installs the presenter (not owned: it lives as long as it is installed) and returns the one it replaces.
// Without one the errors are logged.
Presenter *PresenterInstall(Presenter *presenter);

// The presenter installed now; nullptr when none is.
Presenter *InstalledPresenter();

// A presenter that stands in front of the one installed before it for its life, and hands every road it does
// not take over on to that one. A work that collects an error instead of showing it (ErrorsCaught), a test
// that reads what would be shown.
class PresenterInFront : public Presenter {
public:
    PresenterInFront();
    ~PresenterInFront() override;
    PresenterInFront(const PresenterInFront &) = delete;
    PresenterInFront &operator=(const PresenterInFront &) = delete;

    void Error(const Reported &error) override;
    void Plainly(const Reported &error) override;
    void Refused(const Reported &error, const WriteRefusal &refusal,
                 const std::function<void()> &gestureTells) override;

protected:
    Presenter *Behind() const { return behind_; }

private:
    Presenter *behind_;
};

// While it lives, the faults of the program (the error dialog's road) go to `caught` instead of being shown;
// plain messages and refused writes are shown as before.
class ErrorsCaught final : public PresenterInFront {
public:
    using Caught = std::function<void(std::int32_t number, const QString &description, const QString &proc)>;
    explicit ErrorsCaught(Caught caught) : caught_(std::move(caught)) {}
    void Error(const Reported &error) override { caught_(error.number, error.description, error.proc); }

private:
    Caught caught_;
};

} // namespace errors
