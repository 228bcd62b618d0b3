#pragma once
// The program's one error type: a number in the host platform's style, a description and the
// procedure that raised it. Procedures that trap their own errors catch it and hand it to
// errors::ErrorReport. A write the disk or the file system refused also carries its cause and file.
#include "foundation/errors/WriteRefusal.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace errors {

class AppError : public std::runtime_error {
public:
    AppError(std::int32_t number, const QString &description, const QString &source = QString())
        : std::runtime_error(description.toStdString()), number_(number), description_(description), source_(source)
    {}

    std::int32_t Number() const { return number_; }
    const QString &Description() const { return description_; }
    const QString &Source() const { return source_; }

    // Why and where a write was refused, for the message the user is told; empty for any other error.
    const std::optional<WriteRefusal> &Refusal() const { return refusal_; }
    void SetRefusal(const WriteRefusal &refusal) { refusal_ = refusal; }

private:
    std::int32_t number_;
    QString description_;
    QString source_;
    std::optional<WriteRefusal> refusal_;
};

// A write the disk or the file system refused, judged so where it was met (the error carries its refusal): told
// plainly as a refused write, never in the error report. A bare error number is no refusal.
bool IsWriteRefusal(const AppError &error);

// Why and where: the refusal the error carries (IsWriteRefusal); a failing device for an error that carries none.
WriteRefusal RefusalOf(const AppError &error);

} // namespace errors

// Error numbers of the program's own failures.
namespace ErrorNumbers {
constexpr std::int32_t InvalidProcedureCall = 5;
constexpr std::int32_t Overflow = 6;
constexpr std::int32_t OutOfMemory = 7;
constexpr std::int32_t DivisionByZero = 11;
constexpr std::int32_t TypeMismatch = 13;
constexpr std::int32_t InternalError = 51; // a failure that carries no number of its own
constexpr std::int32_t DeviceIO = 57;
constexpr std::int32_t DiskFull = 61;
constexpr std::int32_t PermissionDenied = 70; // a folder or file that may not be written
constexpr std::int32_t PathFileAccess = 75;
constexpr std::int32_t ObjectNotSet = 91;
constexpr std::int32_t PrinterError = 482;
// A database file another program replaced or changed while the program had it open (the database layer's
// number for it): no fault of the program, told in a plain message.
constexpr std::int32_t FileReplaced = 3197;
// A point of a catalog curve without a unit for its speed or its torque (force): the curve cannot be placed in
// any unit. A fault of the catalog's rows, not of the program, told in a plain message that names the system.
constexpr std::int32_t CurvePointWithoutUnit = -2147221394;
// A figure stored in a unit the catalog's conversions do not know, from or to which it cannot be converted: a
// fault of the stored rows, told in a plain message that names the unit.
constexpr std::int32_t ToUnitNotFound = -2147221403;
constexpr std::int32_t FromUnitNotFound = -2147221402;

// The numbers a write the disk or the file system refused is raised with (errors::RefusalNumber): no room left, a
// write the device failed, a file or folder that cannot be written. Only an error that carries its judged refusal
// (errors::AppError::Refusal, files::RefusalAt) is told as a refused write; the same numbers are raised bare for
// other failures of a file (IsFileFailure).
constexpr bool IsStorageRefusal(std::int32_t number)
{
    return number == DiskFull || number == DeviceIO || number == PermissionDenied || number == PathFileAccess;
}

// A failure of a file that carries no judged refusal: a file that could not be read, a picture that could not be
// converted, a lock another program holds. No fault of the program and no refused write: its description says
// what it is, and it is told plainly.
constexpr bool IsFileFailure(std::int32_t number) { return IsStorageRefusal(number); }

// An error whose description is a whole message for the user, shown in a plain message box instead of the
// error report wherever it is reported (errors::Presenter::Plainly); a refused write is told by its refusal first.
constexpr bool IsToldPlainly(std::int32_t number)
{
    return number == FileReplaced || number == CurvePointWithoutUnit || number == ToUnitNotFound ||
           number == FromUnitNotFound || IsFileFailure(number);
}
} // namespace ErrorNumbers
