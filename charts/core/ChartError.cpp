/*
 * Turns error numbers into fixed English wordings and throws number and text together as one
 * ChartError value, which callers catch by reference.
 */
#include "charts/core/ChartError.h"

namespace charts {

QString ErrorText(std::int32_t number)
{
    switch (number) {
    case ErrorNumber::InvalidArgument: return QStringLiteral("Invalid procedure call or argument");
    case ErrorNumber::Overflow: return QStringLiteral("Overflow");
    case ErrorNumber::OutOfMemory: return QStringLiteral("Out of memory");
    case ErrorNumber::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case ErrorNumber::DivisionByZero: return QStringLiteral("Division by zero");
    case ErrorNumber::TypeMismatch: return QStringLiteral("Type mismatch");
    case ErrorNumber::FileAccess: return QStringLiteral("Path/File access error");
    case ErrorNumber::PathNotFound: return QStringLiteral("Path not found");
    case ErrorNumber::ArgumentNotOptional: return QStringLiteral("Argument not optional");
    case ErrorNumber::NoSuchMember: return QStringLiteral("Object doesn't support this property or method");
    // A number without a case, such as 0 or 5000, still gets a text, so raising an unlisted number
    // cannot fail here.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void Raise(std::int32_t number) { throw ChartError{number, ErrorText(number)}; }
// The given description replaces the standard wording entirely; the number is passed on unchecked
// and need not be a listed one.
void Raise(std::int32_t number, const QString &description) { throw ChartError{number, description}; }

} // namespace charts
