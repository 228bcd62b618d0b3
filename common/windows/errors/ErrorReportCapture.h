#pragma once
// For tests of code that reports errors: queue the error dialog on a ScriptedDialogs and collect
// what it showed.
//
//     ui::TestDialogs dialogs;
//     std::vector<error_dialog::ReportedError> reports;
//     error_dialog::ExpectErrorReport(dialogs, reports);
//     ... code under test ...
//     ASSERT_EQ(reports.size(), 1u);
//     EXPECT_EQ(reports[0].proc, "NextIDValue");
#include "foundation/errors/ErrorPresenter.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "common/windows/errors/frmErrorHandler.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace error_dialog {

struct ReportedError {
    std::int32_t number = 0;
    QString description;
    QString proc;
};

// The next modal window must be the error dialog; its report is appended to reports and the
// dialog is closed with its Exit button.
inline void ExpectErrorReport(ui::ScriptedDialogs &dialogs, std::vector<ReportedError> &reports)
{
    dialogs.QueueModal(QStringLiteral("frmErrorHandler"), [&reports](QWidget *window) {
        auto *dialog = qobject_cast<frmErrorHandler *>(window);
        if (!dialog)
            return;
        reports.push_back({dialog->ErrNumber().toInt(), dialog->ErrDesc(), dialog->Proc()});
        dialog->done(QDialog::Accepted);
    });
}

// While it lives, the errors told plainly (ErrorNumbers::IsToldPlainly: a replaced file, a unit the conversions do not
// know) are collected as the presenter gets them, with no procedure, instead of being shown.
class PlainErrorCapture final : public errors::PresenterInFront {
public:
    void Plainly(std::int32_t number, const QString &description) override
    {
        told_.push_back({number, description, {}});
    }

    const std::vector<ReportedError> &Told() const { return told_; }

private:
    std::vector<ReportedError> told_;
};

} // namespace error_dialog
