#pragma once
// The two part windows of the rotary table, both bound to the mechanism row: the parts riding on the
// table ("frmRotaryParts") and the forces and speeds at the table ("frmForcesSpeeds").
class QWidget;

namespace mechanisms {

QWidget *NewRotaryPartsWindow(QWidget *parent);
QWidget *NewForcesSpeedsWindow(QWidget *parent);

} // namespace mechanisms
