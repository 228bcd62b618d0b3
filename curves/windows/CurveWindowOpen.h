#pragma once
// The one road to a large curve window ("frmLargeNTCurve", "frmStepLargeNTCurve", "frmLargeNFCurve",
// "frmLargeActuatorNFCurve"). The window is given the whole set of flags and the system it draws as values of its
// own; nothing an earlier window was given reaches it.
#include <QString>

#include <cstdint>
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
    // The system drawn; 0: none named (the window draws the row the systems table stands on).
    std::int32_t systemId = 0;
};

// The window of that name over `parent`, given `opening`, loaded (it draws); nullptr when the registry has none
// (the user is told).
std::unique_ptr<QWidget> CurveWindowOpen(const QString &name, const CurveOpening &opening, QWidget *parent);

} // namespace curves
