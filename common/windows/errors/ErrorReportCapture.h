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
    void Plainly(const errors::Reported &error) override { told_.push_back({error.number, error.description, {}}); }

    const std::vector<ReportedError> &Told() const { return told_; }

private:
    std::vector<ReportedError> told_;
};

// While it lives, the plain boxes (errors told plainly, refused writes no gesture names) are logged instead of shown:
// for a test of what a window or a work does beside them, whose boxes another test reads.
class PlainBoxesLogged final : public errors::PresenterInFront {
public:
    void Plainly(const errors::Reported &error) override { Logged(error); }
    void Refused(const errors::Reported &error, const errors::WriteRefusal &,
                 const std::function<void()> &gestureTells) override
    {
        if (gestureTells)
            gestureTells();
        else
            Logged(error);
    }

private:
    static void Logged(const errors::Reported &error) { qWarning("Not shown: %s", qPrintable(error.description)); }
};

// While it lives, every error reaches the error dialog with its own description and procedure, those told plainly
// and refused writes too: for a tool run apart from the program's windows (the catalog modification tool), whose
// tests read every report it makes.
class EveryErrorInTheDialog final : public errors::PresenterInFront {
public:
    void Plainly(const errors::Reported &error) override { Error(error); }
    void Refused(const errors::Reported &error, const errors::WriteRefusal &,
                 const std::function<void()> &gestureTells) override
    {
        if (gestureTells)
            gestureTells();
        else
            Error(error);
    }
};

} // namespace error_dialog
