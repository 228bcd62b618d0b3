#pragma once
// The chart pictures of the reports: the performance curve of the current mechanism's selected system,
// drawn in the large curve window of its kind, hidden and in report mode, and written as "NTCurve.bmp".
//
// Each answers no, and leaves an earlier picture as it was, when the mechanism has no selected system.
// A failure reading the mechanism is reported under the member's name and answers no; a failure drawing
// or writing the picture raises to the caller, which reports it under its own name. The window is left
// as it was found, out of report mode, on every way out.
namespace reports {
class ReportWindows;
}

namespace reports {

bool ServoSystemNTCurve(reports::ReportWindows &windows);
bool GearmotorNTCurve(reports::ReportWindows &windows);
bool StepperSystemNTCurve(reports::ReportWindows &windows);
bool ActuatorNFCurve(reports::ReportWindows &windows);
bool LinearNTCurve(reports::ReportWindows &windows);

} // namespace reports
