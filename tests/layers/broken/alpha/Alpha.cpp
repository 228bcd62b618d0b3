/*
 * Holds only file-local names, which Beta.cpp repeats without a clash.
 */
#include "alpha/Alpha.h"

#include "beta/Beta.h"

namespace {
struct Local {};
} // namespace

static void Walk()
{
    struct Step {};
}
