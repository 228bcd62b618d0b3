#pragma once
// Lists whose entries carry an id (item data): filled without raising their change, and the window takes
// the id of the entry the user moves to.
#include "curves/logic/CatalogLists.h"

#include <functional>
#include <vector>

class QComboBox;
class QWidget;

namespace curves {

// Puts the entries (text, id) in place of the list's, its change signals blocked meanwhile; no entry is
// current afterwards.
void FillQuietly(QComboBox *list, const std::vector<ListEntry> &entries);

// A change of the list's entry hands the entry's id to choose; no entry, nothing. Errors are reported
// under "<list name>_Click in <window name>".
void OnListChoice(QComboBox *list, QWidget *window, const std::function<void(int id)> &choose);

} // namespace curves
