#pragma once
// The error dialog as the program's error presenter.
namespace error_dialog {

// Makes frmErrorHandler the presenter of ErrorReport: each error opens the dialog modal and returns
// when it has closed. While the dialog is already open (a failure inside the dialog itself), that open
// dialog takes the new error's procedure, number and description instead. The program and the test
// main call it once.
void InstallErrorDialog();

} // namespace error_dialog
