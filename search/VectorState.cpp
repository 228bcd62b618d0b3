/*
 * Clears the upper vector halves with an AVX instruction on x86 builds by GCC or Clang, after
 * asking the processor once; in other builds the function is empty.
 */
#include "search/VectorState.h"

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define QV_CLEARS_UPPER_VECTOR_STATE 1
#endif

namespace search {

#ifdef QV_CLEARS_UPPER_VECTOR_STATE

namespace {

// The target attribute admits AVX in this function alone, so it may run only after HasAvx has said
// yes.
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

bool HasAvx()
{
    static const bool has = __builtin_cpu_supports("avx");
    return has;
}

} // namespace

void ClearUpperVectorState()
{
    if (HasAvx())
        ZeroUpper();
}

#else

void ClearUpperVectorState() {}

#endif

} // namespace search
