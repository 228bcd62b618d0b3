#pragma once
// A smoke run of the benchmark programs: with QV_BENCH_SMOKE set (as the tests run them, bench/smoke_run.sh),
// each benchmark runs once on small data, to show that it still runs to its end; its timings mean nothing.
namespace bench {

bool SmokeRun();

// `measured` in a run that measures, `smoke` in a smoke run: a size, a count of iterations or repetitions.
template <typename T>
T Sized(T measured, T smoke)
{
    return SmokeRun() ? smoke : measured;
}

} // namespace bench
