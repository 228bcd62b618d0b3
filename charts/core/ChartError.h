#pragma once
// The error a chart routine raises. It never leaves the library: the dispatcher turns it into the
// ErrorInfo of the call.
#include <QString>

#include <cstdint>

namespace charts {

namespace ErrorNumber {
constexpr std::int32_t InvalidArgument = 5;
constexpr std::int32_t Overflow = 6;
constexpr std::int32_t OutOfMemory = 7;
constexpr std::int32_t SubscriptOutOfRange = 9;
constexpr std::int32_t DivisionByZero = 11;
constexpr std::int32_t TypeMismatch = 13;
constexpr std::int32_t FileAccess = 75;
constexpr std::int32_t PathNotFound = 76;
constexpr std::int32_t ArgumentNotOptional = 449;
constexpr std::int32_t NoSuchMember = 438;
} // namespace ErrorNumber

struct ChartError {
    std::int32_t number;
    QString description;
};

// The standard wording of an error number.
QString ErrorText(std::int32_t number);

[[noreturn]] void Raise(std::int32_t number);
[[noreturn]] void Raise(std::int32_t number, const QString &description);

} // namespace charts
