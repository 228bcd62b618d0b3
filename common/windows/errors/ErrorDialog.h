#pragma once
// The error dialog, the program presenter's road for a fault of the program.
#include <QString>

#include <cstdint>

namespace error_dialog {

// Opens frmErrorHandler modal with the error and returns when it has closed. While the dialog is already open (a
// failure inside the dialog itself), that open dialog takes the new error's procedure, number and description
// instead.
void ShowErrorDialog(std::int32_t errNumber, const QString &errDesc, const QString &proc);

} // namespace error_dialog
