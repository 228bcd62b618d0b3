#pragma once
// The program's one presenter of errors (errors::Presenter): a fault of the program opens the error dialog; a
// trouble told plainly and a refused write open a plain message box in the language shown. One gesture shows one
// plain box: a gesture that meets one trouble after another (the same replaced file met again, another curve
// without a unit, a refused write in the gesture's own words) shows the first, and logs the others, until the
// events of the program run again after that box has closed (the box runs them while it is open). The program's
// main and the tests' main install it once, before anything can fail.
#include "foundation/errors/ErrorPresenter.h"

namespace error_dialog {

class ProgramPresenter final : public errors::Presenter {
public:
    void Error(const errors::Reported &error) override;
    // Titled "Database file changed on disk" for a replaced file, the program's name otherwise.
    void Plainly(const errors::Reported &error) override;
    // The gesture's words, or "The change was not stored." and why.
    void Refused(const errors::Reported &error, const errors::WriteRefusal &refusal,
                 const std::function<void()> &gestureTells) override;
};

// Installs the program's presenter (one for the whole run).
void ProgramPresenterInstall();

} // namespace error_dialog
