/*
 * Checks the key filters in two layers: first the plain functions that map a key to a character
 * and decide whether it passes, then those filters installed on a line edit, an editable combo box
 * and a box in a dialog. Key events are built by hand and sent straight to the widget, so no field
 * needs the focus or even to be shown. The installed tests look at the text left in the box, and
 * so cover key mapping, filter and Qt's own editing together.
 */
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/KeyFilters.h"
#include "format/ScopedLocale.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Every printable character passes, so that what the user types is what the box's guard reads (a mistyped
// letter is refused with the whole text, never dropped); the clipboard shortcuts are swallowed.
TEST(KeyFilterNumber, PassesEveryPrintableCharacter)
{
    for (const char key :
         {'0', '7', '9', '-', '+', '.', ',', 'e', 'E', ' ', 'a', 'l', 'x', 'Z', '\'', '/', '\b', '\t', '\r', '\x1b'})
        EXPECT_EQ(keyfilters::KeyFilterNumber(key), key) << int(key);
    // Control codes, not printable characters: 0x16 is what Ctrl+V gives, 0x03 Ctrl+C, 0x18 Ctrl+X
    // and 0x01 Ctrl+A. The function returns 0 for a swallowed key. Ctrl+A still works in an
    // installed number field, as SelectAllWorksInValueFields checks, so this result alone does not
    // decide what the box does.
    for (const char key : {'\x16', '\x03', '\x18', '\x01', '\x7f'})
        EXPECT_EQ(keyfilters::KeyFilterNumber(key), 0) << int(key);
}

TEST(QuoteKeyFilter, SwallowsOnlyTheQuotes)
{
    EXPECT_EQ(keyfilters::QuoteKeyFilter('\''), 0);
    EXPECT_EQ(keyfilters::QuoteKeyFilter('"'), 0);
    for (char key : {'a', 'Z', '5', '-', ' ', '\r'})
        EXPECT_EQ(keyfilters::QuoteKeyFilter(key), key) << key;
}

TEST(KeyAsciiOf, KeysAsTheCharacterTheyType)
{
    // The text is what the key event carries, which may be empty; an expected 0 means the key
    // types no character.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
        int expected;
    };
    // Escape and Backspace carry no text here, yet must give 27 and 8, so the text alone cannot
    // supply the answer. Ctrl with a letter gives its place in the alphabet: C is 3, V is 22, X is
    // 24. Shift+Insert gives 22 as well, so a filter that stops Ctrl+V stops the other paste key
    // too.
    const Case cases[] = {{Qt::Key_A, Qt::NoModifier, "a", 'a'},       {Qt::Key_Minus, Qt::NoModifier, "-", '-'},
                          {Qt::Key_Return, Qt::NoModifier, "\r", 13},  {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
                          {Qt::Key_Escape, Qt::NoModifier, "", 27},    {Qt::Key_Backspace, Qt::NoModifier, "", 8},
                          {Qt::Key_C, Qt::ControlModifier, "", 3},     {Qt::Key_V, Qt::ControlModifier, "", 22},
                          {Qt::Key_X, Qt::ControlModifier, "", 24},    {Qt::Key_A, Qt::ControlModifier, "", 1},
                          {Qt::Key_Insert, Qt::ShiftModifier, "", 22}, {Qt::Key_Left, Qt::NoModifier, "", 0},
                          {Qt::Key_Delete, Qt::NoModifier, "", 0},     {Qt::Key_F1, Qt::NoModifier, "", 0}};
    for (const Case &c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(keyfilters::KeyAsciiOf(event), c.expected) << "key " << c.key;
    }
}

// Sends only the press, with no release. The event is delivered before the call returns, so the
// caller can check the field at once; it does not pass through the shortcut map.
void Type(QWidget *field, Qt::Key key, const QString &text = QString(), Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(field, &press);
}

void TypeText(QWidget *field, const QString &text)
{
    // Qt's codes for letters are those of the capitals, so 'e' is sent as Key_E while the event's
    // text stays "e", which is what the box inserts.
    for (const QChar c : text)
        Type(field, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
}

class InstalledKeyFilter : public ::testing::Test {
protected:
    // Declared before the field, so the locale is in place when the box is built and is restored
    // only after the box is gone.
    ScopedLocale locale{ScopedLocale::PointLocale()};
    QLineEdit field;
};

// Nothing a user types is dropped from it, whatever the box's kind: the box's guard reads the whole text, so
// "1.0E-4" never becomes 1.04, "1,5" never 15 and "12l5" never 125.
TEST_F(InstalledKeyFilter, NumberFieldsKeepEveryCharacterOfANumber)
{
    for (keyfilters::KeyFilterKind kind : {keyfilters::KeyFilterKind::Number, keyfilters::KeyFilterKind::PositiveNumber,
                                           keyfilters::KeyFilterKind::Decimal, keyfilters::KeyFilterKind::Integer}) {
        // Called without its namespace: the compiler finds it through the type of `kind`. The same
        // field serves every kind, each install taking over from the last.
        InstallKeyFilter(&field, kind);
        for (const char *typed :
             {"1.0E-4", "1.000,5", "-5", "1e-30", "2e", "+3", " 2 ", "1,5", "3-4", "12l5", "12x5", "12abc"}) {
            field.clear();
            TypeText(&field, QLatin1String(typed));
            EXPECT_EQ(field.text(), QLatin1String(typed)) << static_cast<int>(kind);
        }
    }
}

TEST_F(InstalledKeyFilter, EnterAndBackspaceWorkAsInAnyBox)
{
    InstallKeyFilter(&field, keyfilters::KeyFilterKind::Number);
    TypeText(&field, QStringLiteral("12.5"));
    int returnPressed = 0;
    QObject::connect(&field, &QLineEdit::returnPressed, [&returnPressed] { ++returnPressed; });
    Type(&field, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(returnPressed, 1);
    // Takes the 5 off "12.5"; the event has no text, so the filter must let the key through by its
    // code.
    Type(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "12.");
    Type(&field, Qt::Key_Home);
    EXPECT_EQ(field.cursorPosition(), 0);
}

// Escape in a filtered box reaches the window: a dialog closes as its Cancel or Exit closes it.
TEST(KeyFilterEscape, ClosesTheDialogTheBoxIsIn)
{
    for (keyfilters::KeyFilterKind kind :
         {keyfilters::KeyFilterKind::Number, keyfilters::KeyFilterKind::PositiveNumber,
          keyfilters::KeyFilterKind::Decimal, keyfilters::KeyFilterKind::Integer, keyfilters::KeyFilterKind::Quote}) {
        QDialog dialog;
        auto *box = new QLineEdit(&dialog);
        InstallKeyFilter(box, kind);
        int rejected = 0;
        QObject::connect(&dialog, &QDialog::rejected, [&rejected] { ++rejected; });
        dialog.show();
        // The box leaves the key unhandled, and Qt then offers it to the parent dialog, which
        // rejects itself. Exactly one rejection is expected, so the filter must not close the
        // dialog as well.
        Type(box, Qt::Key_Escape);
        EXPECT_EQ(rejected, 1) << static_cast<int>(kind);
        EXPECT_FALSE(dialog.isVisible()) << static_cast<int>(kind);
    }
}

TEST_F(InstalledKeyFilter, ClipboardShortcutsAreRefusedInValueFields)
{
    QApplication::clipboard()->setText(QStringLiteral("42"));
    for (keyfilters::KeyFilterKind kind :
         {keyfilters::KeyFilterKind::Number, keyfilters::KeyFilterKind::Decimal, keyfilters::KeyFilterKind::Integer}) {
        field.setText(QStringLiteral("7"));
        InstallKeyFilter(&field, kind);
        // With the "7" selected, any shortcut that got through would show: either paste would
        // leave "42", the cut an empty box.
        field.selectAll();
        Type(&field, Qt::Key_V, QString(), Qt::ControlModifier);
        Type(&field, Qt::Key_Insert, QString(), Qt::ShiftModifier);
        Type(&field, Qt::Key_X, QString(), Qt::ControlModifier);
        EXPECT_EQ(field.text(), "7") << static_cast<int>(kind);
    }
}

// Ctrl+A selects everything in every value field, so what is typed next replaces the old text.
TEST_F(InstalledKeyFilter, SelectAllWorksInValueFields)
{
    for (keyfilters::KeyFilterKind kind : {keyfilters::KeyFilterKind::Number, keyfilters::KeyFilterKind::PositiveNumber,
                                           keyfilters::KeyFilterKind::Decimal, keyfilters::KeyFilterKind::Integer}) {
        field.setText(QStringLiteral("0.0"));
        InstallKeyFilter(&field, kind);
        // The cursor goes to the end with nothing selected; were Ctrl+A swallowed, typing would
        // give "0.0760" instead of "760".
        field.setCursorPosition(3);
        Type(&field, Qt::Key_A, QString(), Qt::ControlModifier);
        TypeText(&field, QStringLiteral("760"));
        EXPECT_EQ(field.text(), "760") << static_cast<int>(kind);
    }
}

// A paste holding a quote is refused whole, so "O'Neil" leaves the box empty rather than "ONeil".
// Typed quotes are dropped one by one: after "Smith", typing 's "x" adds only "s x".
TEST_F(InstalledKeyFilter, QuoteFieldPastesOnlyTextsWithoutQuotes)
{
    InstallKeyFilter(&field, keyfilters::KeyFilterKind::Quote);
    QApplication::clipboard()->setText(QStringLiteral("O'Neil"));
    Type(&field, Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(field.text(), "");
    QApplication::clipboard()->setText(QStringLiteral("Smith"));
    Type(&field, Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(field.text(), "Smith");
    TypeText(&field, QStringLiteral("'s \"x\""));
    EXPECT_EQ(field.text(), "Smiths x");
}

TEST_F(InstalledKeyFilter, InstallingAgainReplacesTheFilter)
{
    InstallKeyFilter(&field, keyfilters::KeyFilterKind::Integer);
    InstallKeyFilter(&field, keyfilters::KeyFilterKind::Quote);
    // Filled in by HasKeyFilter through the pointer. This is the check that proves the
    // replacement, since "a1" would pass under the Integer filter too.
    keyfilters::KeyFilterKind kind{};
    ASSERT_TRUE(HasKeyFilter(&field, &kind));
    EXPECT_EQ(kind, keyfilters::KeyFilterKind::Quote);
    TypeText(&field, QStringLiteral("a1"));
    EXPECT_EQ(field.text(), "a1");
}

TEST_F(InstalledKeyFilter, EditableComboBoxIsFilteredOnItsEdit)
{
    QComboBox combo;
    // Must come before the install: a combo box has a line edit only once it is editable. The
    // filter is asked for on the combo, while the keys go to its edit.
    combo.setEditable(true);
    InstallKeyFilter(&combo, keyfilters::KeyFilterKind::Number);
    EXPECT_TRUE(keyfilters::HasKeyFilter(&combo));
    TypeText(combo.lineEdit(), QStringLiteral("1x,5"));
    EXPECT_EQ(combo.currentText(), "1x,5");
}

struct PasteCase {
    keyfilters::KeyFilterKind kind;
    const char *pasted;
    bool accepted;
};

TEST(PasteAccepted, TheTextMustPassAsIfTyped)
{
    // Pasting is judged by characters, not by value: "1.5" passes for Integer and "-1" for
    // PositiveNumber, just as they can be typed. An empty text passes; only a quote in a Quote
    // field is refused here.
    const PasteCase cases[] = {
        {keyfilters::KeyFilterKind::Number, "12.5", true},   {keyfilters::KeyFilterKind::Number, "-3", true},
        {keyfilters::KeyFilterKind::Number, "1.0E-4", true}, {keyfilters::KeyFilterKind::Number, "1,5", true},
        {keyfilters::KeyFilterKind::Number, "12 kg", true},  {keyfilters::KeyFilterKind::Number, "", true},
        {keyfilters::KeyFilterKind::Integer, "1.5", true},   {keyfilters::KeyFilterKind::PositiveNumber, "-1", true},
        {keyfilters::KeyFilterKind::Quote, "a'b", false},    {keyfilters::KeyFilterKind::Quote, "Main St. 5", true}};
    for (const PasteCase &c : cases)
        EXPECT_EQ(PasteAccepted(c.kind, QString::fromLatin1(c.pasted)), c.accepted) << c.pasted;
}

} // namespace
