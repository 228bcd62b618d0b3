/*
 * Reads QV_BENCH_SMOKE once per process; unset, empty or beginning with '0' means no smoke run.
 */
#include "bench/SmokeRun.h"

#include <cstdlib>

namespace bench {

bool SmokeRun()
{
    static const bool smoke = [] {
        const char *value = std::getenv("QV_BENCH_SMOKE");
        return value && *value && *value != '0';
    }();
    return smoke;
}

} // namespace bench
