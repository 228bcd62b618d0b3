#pragma once
// The error number a call raises through the program's error type, 0 when it succeeds.
#include "foundation/errors/AppError.h"

#include <utility>

namespace testsupport {

template <typename Call>
int ErrorOf(Call &&call)
{
    try {
        std::forward<Call>(call)();
    } catch (const errors::AppError &e) {
        return e.Number();
    }
    return 0;
}

} // namespace testsupport
