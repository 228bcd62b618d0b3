#pragma once
// The one road to a large curve window ("frmLargeNTCurve", "frmStepLargeNTCurve", "frmLargeNFCurve",
// "frmLargeActuatorNFCurve"). The window reads the flags its opener gives from its window object
// (CurveWindowObject.h), which outlives the widget: every road hands the whole set, so a flag one road leaves
// alone takes its default instead of what an earlier opening (the catalog browser's custom mode) left there.
#include <QString>

#include <memory>

class QWidget;

namespace curves {

struct CurveOpening {
    bool reportMode = false;
    bool customMode = false;
    bool showPeakPoints = false;
    bool peaksFromMechanism = false;
    bool maxSpeedPoint = false;       // the speed-force windows
    bool showingSearchResult = false; // the electric-cylinder window
};

// The window of that name over `parent`, its window object given `opening`, loaded (it draws the system
// Current().CurrentSystemID names); nullptr when the registry has none (the user is told).
std::unique_ptr<QWidget> CurveWindowOpen(const QString &name, const CurveOpening &opening, QWidget *parent);

} // namespace curves
