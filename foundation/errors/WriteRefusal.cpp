/*
 * Gives each cause of a refused write the error number it is raised with, and reads the refusal an
 * AppError may carry.
 */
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

bool IsWriteRefusal(const AppError &error) { return error.Refusal().has_value(); }

// An error without a refusal yields a default one, DeviceFailed with no file, so ask
// IsWriteRefusal first.
WriteRefusal RefusalOf(const AppError &error) { return error.Refusal().value_or(WriteRefusal{}); }

} // namespace errors
