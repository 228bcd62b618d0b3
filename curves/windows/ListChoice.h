#pragma once
// Lists whose entries carry an id (item data): the window takes the id of the entry the user moves to.
#include <functional>

class QComboBox;
class QWidget;

namespace curves {

// A change of the list's entry hands the entry's id to choose; no entry, nothing. Errors are reported
// under "<list name>_Click in <window name>".
void OnListChoice(QComboBox *list, QWidget *window, const std::function<void(int id)> &choose);

} // namespace curves
