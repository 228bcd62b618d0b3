#pragma once
// Start-up probes: can the display show the degree sign, the micro sign and superscripts in unit
// names? Each writes the character into a probe control and reads it back; the answer is also no
// when the control's font has no glyph for it. The words "NODEGREES", "NOMU" and "NOSUPERS" anywhere
// on the command line (capitals only) answer no without probing.
class QComboBox;
class QLabel;

namespace units {

bool DegreesAvailable(QLabel *label);
bool MuAvailable(QLabel *label);
// Writes superscript two into the label and the combo box; the combo box's answer counts.
bool SuperscriptsAvailable(QLabel *label, QComboBox *combo);

} // namespace units
