/*
 * Throws the layer's errors from one place; a refused write also takes its refusal along in the
 * exception.
 */
#include "platform/dao/DaoError.h"

namespace dao {

void Raise(std::int32_t number, const QString &description) { throw DaoError(number, description); }

void RaiseRefused(std::int32_t number, const QString &description, const errors::WriteRefusal &refusal)
{
    DaoError error(number, description);
    error.SetRefusal(refusal);
    throw error;
}

} // namespace dao
