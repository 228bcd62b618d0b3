/*
 * Tries the control against the supported entry types in turn and selects its text through that
 * type's own call; a null control matches none of them.
 */
#include "common/windows/TextSelect.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace windows {

void TextSelectAll(QWidget *control)
{
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        line->setSelection(0, static_cast<int>(line->text().size()));
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // A combo box that is not editable has no line edit.
        if (QLineEdit *edit = combo->lineEdit())
            edit->setSelection(0, static_cast<int>(edit->text().size()));
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        plain->selectAll();
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        rich->selectAll();
    }
}

} // namespace windows
