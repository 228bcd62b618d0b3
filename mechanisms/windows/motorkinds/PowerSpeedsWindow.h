#pragma once
// The page of a load given by power and speed ("frmPowerSpeeds"): continuous, 30-minute and intermittent
// power and the speeds at which they apply, bound to the mechanism row. Of the minimum and maximum speed
// at continuous power and the speed range the user marks two; Calculate (and Exit) derive the third.
class QWidget;

namespace mechanisms {

QWidget *NewPowerSpeedsWindow(QWidget *parent);

} // namespace mechanisms
