#include "shell/about/PictureScroll.h"

namespace shell {

int PictureScrollOffset(long long ticks, int step, int span)
{
    if (span <= 0 || ticks <= 0 || step <= 0)
        return 0;
    // Reduce both factors first so the product stays far below the 64-bit limit.
    const long long product = (ticks % span) * (step % span);
    return static_cast<int>(product % span);
}

} // namespace shell
