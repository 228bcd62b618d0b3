#include "foundation/errors/WriteRefusal.h"

#include "foundation/errors/AppError.h"

namespace errors {

std::int32_t RefusalNumber(RefusalCause cause)
{
    switch (cause) {
    case RefusalCause::DiskFull: return ErrorNumbers::DiskFull;
    case RefusalCause::ReadOnly: return ErrorNumbers::PermissionDenied;
    case RefusalCause::FolderInPlace:
    case RefusalCause::FolderMissing: return ErrorNumbers::PathFileAccess;
    case RefusalCause::DeviceFailed: break;
    }
    return ErrorNumbers::DeviceIO;
}

bool IsWriteRefusal(const AppError &error) { return error.Refusal() || ErrorNumbers::IsStorageRefusal(error.Number()); }

WriteRefusal RefusalOf(const AppError &error)
{
    return error.Refusal() ? *error.Refusal() : RefusalOfNumber(error.Number());
}

WriteRefusal RefusalOfNumber(std::int32_t number)
{
    switch (number) {
    case ErrorNumbers::DiskFull: return {RefusalCause::DiskFull, {}};
    case ErrorNumbers::PermissionDenied:
    case ErrorNumbers::PathFileAccess: return {RefusalCause::ReadOnly, {}};
    default: break;
    }
    return {RefusalCause::DeviceFailed, {}};
}

} // namespace errors
