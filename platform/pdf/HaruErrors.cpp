/*
 * Makes the writer's errors, and turns an error the library noted on a document into an exception.
 */
#include "platform/pdf/HaruErrors.h"

namespace pdf {

errors::AppError WriterError(const QString &what)
{
    return errors::AppError(ErrorNumbers::PrinterError, what, QStringLiteral("PDF writer"));
}

void ThrowOnHaruError(HPDF_Doc doc, const char *step)
{
    const HPDF_STATUS status = HPDF_GetError(doc);
    if (status == HPDF_OK)
        return;
    // Reset before the throw, once the status is read, so that the next check does not report the
    // same error again.
    HPDF_ResetError(doc);
    throw WriterError(QStringLiteral("%1 failed (PDF writer error 0x%2).")
                          .arg(QLatin1String(step))
                          .arg(static_cast<unsigned>(status), 4, 16, QLatin1Char('0')));
}

} // namespace pdf
