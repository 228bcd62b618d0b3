#pragma once
// A window that comes to the front shows its state again (its header, its buttons), and meets there the trouble
// that kept it from doing so the time before: a box that tells it brings the window to the front again when it
// closes, and a window that told its trouble at every activation would never let the user leave it. The window's
// activation runs in GuardActivation:
//
//     void SomeWindow::showEvent(QShowEvent *event)
//     {
//         QDialog::showEvent(event);
//         errors::GuardActivation(this, [this] { HeaderFill(); });
//     }
//
// An error is told the first time the window's activation meets it, and not again while the window's state has
// not changed: until an activation of the window runs without trouble, or the window is hidden and shown again.
// Nor is an activation's error told that a gesture told last (its box just closed, or the window it closed brought
// another to the front), while no window has come to the front without trouble since. Errors not told again are
// still logged.
#include "foundation/errors/WriteRefusal.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QObject;

namespace errors {

// Runs body as errors::Guard does, under the procedure "Form_Activate in <window>". True when it ended normally.
bool GuardActivation(QObject *window, const std::function<void()> &body);

// An error as the user is told it; two alike are the same trouble.
struct ToldTrouble {
    std::int32_t number = 0;
    QString description;
    std::optional<WriteRefusal> refusal;
    bool operator==(const ToldTrouble &) const = default;
};

namespace detail {

// For ErrorReport: false when `trouble`, met now, is not to be told again (see above). Records it as told.
bool ToBeTold(const ToldTrouble &trouble);

} // namespace detail

} // namespace errors
