/*
 * Queues one expectation per error dialog and lists which procedures the collected reports came
 * from.
 */
#include "CatalogTestSupport.h"

void ReportRecorder::Expect(int count)
{
    for (int i = 0; i < count; ++i)
        error_dialog::ExpectErrorReport(dialogs_, reports_);
}

QStringList ReportRecorder::Procedures() const
{
    QStringList names;
    for (const error_dialog::ReportedError &report : reports_)
        names << report.proc;
    return names;
}
