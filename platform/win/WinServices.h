#pragma once
// Small services of the window system: a millisecond tick count, a pause, and ending the program
// at once. Tests replace the ending with a recorder.
#include <cstdint>
#include <functional>

namespace win {

// Milliseconds since an arbitrary start, wrapping like a 32-bit counter.
std::uint32_t GetTickCount();
// Pauses the calling thread.
void Sleep(std::uint32_t milliseconds);
// Lets the pending window events run once (a long loop calls it after each step so that its
// windows repaint and answer clicks).
void DoEvents();

// Ends the program at once: no shut-down handlers, nothing saved. It returns only when a test has
// installed an end handler.
void EndProgramNow(int exitCode = 0);

// Replaces what EndProgramNow does (tests record the request); an empty function restores the real
// ending. Returns the previous handler.
using EndHandler = std::function<void(int exitCode)>;
EndHandler SetEndHandler(EndHandler handler);

} // namespace win
