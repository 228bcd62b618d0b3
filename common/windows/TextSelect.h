#pragma once
// Selecting the whole text of an entry field when it receives the focus, so typing replaces it.

class QWidget;

namespace windows {

// Selects all the text of a line edit, a text edit or an editable combo box; other controls are
// left alone.
void TextSelectAll(QWidget *control);

} // namespace windows
