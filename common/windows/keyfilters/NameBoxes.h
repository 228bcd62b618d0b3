#pragma once
// A name is one line wherever it is typed: the lists, headers, trees and reports show it on one row. A name box
// (a text box whose name or bound field ends in "Name": a system's, a motor's, an amplifier's, the report's
// prepared-by) turns a line break or tab that is pasted or dropped into it into one space at once
// (texts::OneLineName), so the box shows what is stored. The rule is one application event filter
// (InstallNameBoxRule), installed at start-up, that meets every text box of the program when it is first
// polished, before it shows.
class QLineEdit;

namespace keyfilters {

// Whether the box holds a name.
bool IsNameBox(const QLineEdit *box);

// Installs the rule on the application (once; a second call does nothing).
void InstallNameBoxRule();

} // namespace keyfilters
