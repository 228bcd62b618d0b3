/*
 * Small conversions between single-precision figures and text, built on the pictures, general form
 * and locale reading of NumberFormat. Results computed in double are narrowed through
 * CheckedMath::ToSingle, and only SingleFromText catches the error that may raise.
 */
#include "common/format/NumberText.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "common/format/NumberFormat.h"
#include "common/format/StringReplace.h"

namespace format {

QString NumberToText(float value)
{
    if (value > 999999.0f || value < 0.001f)
        return format::Picture(value, QStringLiteral("0.000E+00"));
    return format::General(value);
}

float MarginPercent(float ratio)
{
    const double r = ratio;
    if (r >= 1.0)
        return CheckedMath::ToSingle(r * 100.0 - 100.0);
    // Must come before the division below, which has no result for 0.
    if (r == 0.0)
        return -999.0f;
    return CheckedMath::ToSingle((-1.0 / r) * 100.0 + 100.0);
}

QString DecimalPointLocalize(const QString &text)
{
    if (format::DecimalSeparator() == u'.')
        return text;
    return StringReplace(text, QStringLiteral("."), QStringLiteral(","));
}

float SingleFromText(const QString &text)
{
    bool ok = false;
    const double value = format::LocaleNumber(text, &ok);
    if (!ok)
        return 0.0f;
    // A text that is no number has already returned 0 silently; only a number that does not fit is
    // reported.
    try {
        return CheckedMath::ToSingle(value);
    } catch (const errors::AppError &error) {
        // A number beyond single precision ("1e39"): the user hears of it, the caller reads 0.
        errors::ErrorReport(error.Number(), error.Description(), QStringLiteral("SingleFromTextbox"));
        return 0.0f;
    }
}

} // namespace format
