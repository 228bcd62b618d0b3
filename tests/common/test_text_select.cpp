/*
 * Checks that TextSelectAll selects the whole text of a line edit, an editable combo box and a
 * plain text edit, and that it accepts empty fields, controls without an edit field and null
 * without changing them.
 */
#include "common/windows/TextSelect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using windows::TextSelectAll;

TEST(TextSelectAll, SelectsTheWholeTextOfEntryFields)
{
    QLineEdit line(QStringLiteral("12.5"));
    // The cursor stands inside the text, so a selection running only from the cursor to the end
    // would fail the checks below.
    line.setCursorPosition(2);
    TextSelectAll(&line);
    EXPECT_EQ(line.selectedText(), QStringLiteral("12.5"));
    EXPECT_EQ(line.selectionStart(), 0);

    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(QStringLiteral("Steel"));
    TextSelectAll(&combo);
    EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("Steel"));

    QPlainTextEdit notes;
    notes.setPlainText(QStringLiteral("two\nlines"));
    TextSelectAll(&notes);
    // The line break counts as one selected character: 3 + 1 + 5 = 9.
    EXPECT_EQ(notes.textCursor().selectedText().size(), 9);
}

TEST(TextSelectAll, EmptyFieldsAndOtherControlsAreLeftAlone)
{
    QLineEdit empty;
    TextSelectAll(&empty);
    EXPECT_FALSE(empty.hasSelectedText());

    QCheckBox check(QStringLiteral("Include obsolete"));
    TextSelectAll(&check); // nothing to select, nothing happens
    EXPECT_FALSE(check.isChecked());

    QComboBox list; // drop-down list without an edit field
    list.addItem(QStringLiteral("N-m"));
    TextSelectAll(&list);
    EXPECT_EQ(list.currentIndex(), 0);
    TextSelectAll(nullptr);
}
