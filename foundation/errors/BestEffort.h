#pragma once
// A clean-up step (a restore, a close, a cancel) whose own failure must neither replace the error that is
// already being reported nor leave a destructor: whatever it throws is dropped.

namespace errors {

// Runs `step`; returns whether it ran to its end.
template <typename Step>
bool BestEffort(Step &&step) noexcept
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace errors
