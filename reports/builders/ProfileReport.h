#pragma once
// The duviri profile section of a mechanism report: "DuviriPDF.rpt" over the mechanism's profile points,
// or "DuviriDuty.rpt" for a profile defined by a percent duty cycle. On the way it brings the stored
// results of the mechanism's selected system up to date by running its sizing calculation again, so the
// torque required at each profile point matches the mechanism as it stands.
//
// Expects tblLeadScrews on the mechanism and tblProfiles on its Profiles row, and the report setup's
// values of this run.
namespace reports {
class ReportWindows;
struct ReportSection;
} // namespace reports

namespace reports {

// Fills the section, telling `windows` what refreshing the selected system found; false after a failure
// reported under "DuviriProfileReportBuild" (what was set before stays).
bool DuviriProfileReportBuild(reports::ReportWindows &windows, reports::ReportSection &section);

} // namespace reports
