#pragma once
// An error whose message the user has seen already. Whoever catches it stops what it was doing and
// shows nothing more: one failure, one message.
#include "foundation/errors/AppError.h"

namespace errors {

class ToldError : public AppError {
public:
    using AppError::AppError;
    explicit ToldError(const AppError &error) : AppError(error.Number(), error.Description(), error.Source()) {}
};

} // namespace errors
