#pragma once
// A one-line text box holds one line wherever its text comes from: the lists, headers, trees and reports show
// it on one row, and a report's line prints as one. Every text box (QLineEdit) of the program, a name, a
// model number, an address or a number, turns a line break, tab or other control character (NUL, escape) that
// is pasted or dropped into it into one space at once (texts::OneLineName), so the box shows what is stored.
// The edit of a combo box or a spin box is left to its control. A box of several lines (QPlainTextEdit,
// QTextEdit: a project's notes) keeps its line breaks and tabs and makes every other control character a blank
// (texts::ControlsBlanked). The rule is one application event filter (InstallOneLineBoxRule), installed at
// start-up, that meets every text box of the program when it is first polished, before it shows.
namespace keyfilters {

// Installs the rule on the application (once; a second call does nothing).
void InstallOneLineBoxRule();

} // namespace keyfilters
