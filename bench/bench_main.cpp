/*
 * Times ResetAppState, passing Flags() to DoNotOptimize so that the result counts as used.
 */
#include "common/state/AppState.h"
#include <benchmark/benchmark.h>

static void BM_ResetAppState(benchmark::State &state)
{
    for (auto _ : state) {
        ResetAppState();
        benchmark::DoNotOptimize(Flags());
    }
}
BENCHMARK(BM_ResetAppState);
