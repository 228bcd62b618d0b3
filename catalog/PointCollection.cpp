/*
 * Keeps the throws out of the PointCollection template, whose checks rely on neither function
 * returning to them.
 */
#include "catalog/PointCollection.h"

namespace catalog {

void RaiseNoSuchItem()
{
    throw errors::AppError(ErrorNumbers::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
}

void RaiseDuplicateKey()
{
    throw errors::AppError(457, QStringLiteral("This key is already associated with an element of this collection"));
}

} // namespace catalog
