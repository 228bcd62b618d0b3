#pragma once
#include <QString>

namespace common_files {

// A short file-name stem made from a text (a project name, a date): its plain letters and digits,
// each blank after the first kept character as "_", everything else dropped, at most maxLength
// characters. A text of fewer than 2 characters gives the empty text.
// "My Axis #2" with 15 gives "My_Axis_2"; "Conveyor Line 1" with 8 gives "Conveyor".
QString SafeFileName(const QString &text, int maxLength = 8);

} // namespace common_files
