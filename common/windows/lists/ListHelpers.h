#pragma once
// Small helpers of list views and combo boxes.
class QComboBox;
class QTreeWidget;

namespace lists {

// Puts the list on the clipboard as text: the headers of the columns wider than 0, separated by
// tabs (a hidden first column leaves the line starting with a tab), then one line per item: its
// first column whatever its width and the cells of the other visible columns; lines end in CR LF.
// Reports a failure under "ListViewCopy in Standard" and returns false.
bool ListViewCopy(QTreeWidget *list);

// A click anywhere in a row selects the whole row. A failure shows its own message and gives false.
bool ListViewFullWidth(QTreeWidget *list);

// Replaces the combo box's items by the eight colour names, each with its colour code as item data
// (Black 0, Red &HFF, Green &HFF00, Yellow &HFFFF, Blue &HFF0000, Magenta &HFF00FF, Cyan &HFFFF00,
// Gray &H80000011, the system's greyed text). Reports a failure under "ComboColorsFill".
bool ComboColorsFill(QComboBox *combo);

} // namespace lists
