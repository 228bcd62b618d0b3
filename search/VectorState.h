#pragma once
// The C library's AVX-512 and EVEX string functions (the copies and fills SQLite runs for every row it writes)
// return without clearing the upper halves of the vector registers. On processors that then treat the SSE
// arithmetic of this program (built for the baseline instruction set) as depending on those halves, every
// figure computed afterwards runs up to two and a half times slower, until something clears them. Compilers
// clear them at every boundary between their own AVX and SSE code; across a library call nobody does.
namespace search {

// Clears the upper halves of the vector registers where the processor has them (vzeroupper); nothing
// elsewhere. Safe at any call: no caller keeps a value in a vector register across a call.
void ClearUpperVectorState();

} // namespace search
