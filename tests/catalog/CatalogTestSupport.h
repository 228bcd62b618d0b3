#pragma once
// Errors the catalog classes report, as a test sees them: each expected error dialog is queued with
// Expect() before the call; an error dialog nobody expected fails the test.
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"

#include <QStringList>

#include <vector>

class ReportRecorder {
public:
    void Expect(int count = 1);
    const std::vector<error_dialog::ReportedError> &Reports() const { return reports_; }
    QStringList Procedures() const;

private:
    ui::TestDialogs dialogs_;
    std::vector<error_dialog::ReportedError> reports_;
};
