#pragma once
// How long a test waits for an answer of the window system (a window mapped, framed by the window manager,
// activated; a timer's click) before it counts the answer as missing. On a quiet machine the answers come
// within a second; on one busy with builds (a load of several times its cores) they may take many. A test
// waits for the condition it needs, never for a fixed time, and the wait ends as soon as the condition holds:
// this bound only decides when a missing answer fails the test.
namespace testsupport {

inline constexpr int kWindowSystemLimitMs = 60000;

} // namespace testsupport
