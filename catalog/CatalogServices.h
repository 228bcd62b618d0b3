#pragma once
// The two services of the common layer that the catalog classes use, each behind one function:
// reporting a trapped error to the user, and converting a quantity between unit codes.
#include <QString>
#include <cstdint>
#include <functional>

namespace CatalogServices {

// Hands a trapped error to the program's error reporting with the failing procedure's text.
void ReportError(std::int32_t number, const QString &description, const QString &procedure);

// Reports the exception being handled (call only inside a catch block).
void ReportCurrentException(const QString &procedure);

// value converted from one unit code to another (codes are compared as 10-character codes).
// Raises the conversion error of the units module when a code has no conversion.
float ValueConvert(float value, const QString &fromUnits, const QString &toUnits);

// Replaceable back ends, so that the classes can be exercised before the program's services are wired.
using ErrorSink = std::function<void(std::int32_t number, const QString &description, const QString &procedure)>;
using UnitConverter = std::function<float(float value, const QString &fromUnits, const QString &toUnits)>;
ErrorSink SetErrorSink(ErrorSink sink);               // returns the previous sink
UnitConverter SetUnitConverter(UnitConverter converter); // returns the previous converter

// A unit code in its stored form: padded with blanks or cut to 10 characters.
QString UnitCode(const QString &code);

} // namespace CatalogServices
