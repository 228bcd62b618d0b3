/*
 * Defines a global scoped enum beside names local to this file.
 */
#include "beta/Beta.h"

#include "alpha/Alpha.h"

enum class Kind { Rotary, Linear };

namespace {
struct Local {};
} // namespace

static void Walk()
{
    struct Step {};
}
