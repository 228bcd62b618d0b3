#pragma once
// Small number helpers of the windows and reports.
#include <QString>

namespace format {

// Above 999999 or below 0.001 (0 and every negative value included) the scientific form
// "0.000E+00" (1234567 gives 1.235E+06); otherwise the general form (999999, 0.001).
QString NumberToText(float value);

// The margin in percent of a ratio of available to required: ratio x 100 - 100 from 1 on, -999 for
// 0, and 100 - 100 / ratio below 1 (0.5 gives -100, -1 gives 200).
float MarginPercent(float ratio);

// A number text written with "." (a tag default) in the user's decimal separator.
QString DecimalPointLocalize(const QString &text);

// A typed text as a single-precision number: 0 for a blank text or one that is not a number in
// the user's locale. A number too large for single precision is reported through the error dialog
// under "SingleFromTextbox" and reads as 0.
float SingleFromText(const QString &text);

} // namespace format
