#pragma once
// Where the About window's scrolling picture stands after a number of timer ticks. Kept apart from
// the window so the arithmetic is checked without one.

namespace shell {

// The offset in pixels after `ticks` steps of `step` pixels over a picture `span` pixels tall:
// it wraps back to 0 at the span. A span of 0 or less (no picture) or a negative tick count or step
// gives 0. Large tick counts do not overflow.
int PictureScrollOffset(long long ticks, int step, int span);

} // namespace shell
