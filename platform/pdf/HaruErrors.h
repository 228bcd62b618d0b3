#pragma once
// The PDF writer's failures over libharu: error 482 ("PDF writer") with what failed.
#include "foundation/errors/AppError.h"

#include <QString>

#include <hpdf.h>

namespace pdf {

errors::AppError WriterError(const QString &what);

// Throws WriterError when the library noted an error since it was last reset (and resets it): the library's
// calls report through the document, never by unwinding through it.
void ThrowOnHaruError(HPDF_Doc doc, const char *step);

} // namespace pdf
