#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/KeyFilters.h"
#include "format/ScopedLocale.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A line edit holding `text` with `selLength` characters selected from `selStart` (the caret alone
// at selStart when selLength is 0).
std::unique_ptr<QLineEdit> Field(const char *text, int selStart, int selLength = 0)
{
    auto edit = std::make_unique<QLineEdit>(QString::fromLatin1(text));
    if (selLength > 0)
        edit->setSelection(selStart, selLength);
    else
        edit->setCursorPosition(selStart);
    return edit;
}

struct NumberKeyCase {
    const char *name;
    const char *text;
    int selStart;
    int selLength;
    char key;
    bool positiveOnly;
    bool passes;
};

class KeyFilterNumberTest : public ::testing::TestWithParam<NumberKeyCase> {
protected:
    ScopedLocale locale{ScopedLocale::PointLocale()};
};

TEST_P(KeyFilterNumberTest, PassesOrSwallowsTheKey)
{
    const NumberKeyCase &c = GetParam();
    auto field = Field(c.text, c.selStart, c.selLength);
    const std::int16_t result = keyfilters::KeyFilterNumber(c.key, field.get(), c.positiveOnly);
    EXPECT_EQ(result, c.passes ? c.key : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyFilterNumberTest, ::testing::Values(
    NumberKeyCase{"DigitPasses", "12", 2, 0, '7', false, true},
    NumberKeyCase{"DigitPassesPositiveOnly", "12", 2, 0, '7', true, true},
    NumberKeyCase{"BackspacePasses", "12", 2, 0, 8, false, true},
    NumberKeyCase{"TabPasses", "12", 2, 0, 9, false, true},
    NumberKeyCase{"EnterSwallowed", "12", 2, 0, 13, false, false},
    NumberKeyCase{"LetterSwallowed", "12", 2, 0, 'e', false, false},
    NumberKeyCase{"PasteShortcutSwallowed", "", 0, 0, 22, false, false},
    NumberKeyCase{"CopyShortcutSwallowed", "12", 0, 2, 3, false, false},
    NumberKeyCase{"CutShortcutSwallowed", "12", 0, 2, 24, false, false},
    NumberKeyCase{"MinusOnEmptyField", "", 0, 0, '-', false, true},
    NumberKeyCase{"MinusAfterDigits", "12", 2, 0, '-', false, false},
    NumberKeyCase{"MinusBeforeAHeldMinus", "-12", 0, 0, '-', false, false},
    NumberKeyCase{"MinusOverWhollySelectedNegative", "-12", 0, 3, '-', false, true},
    NumberKeyCase{"MinusOverSelectionWithoutTheMinus", "-12", 1, 2, '-', false, false},
    NumberKeyCase{"MinusPositiveOnly", "", 0, 0, '-', true, false},
    NumberKeyCase{"PointOnce", "12", 2, 0, '.', false, true},
    NumberKeyCase{"SecondPoint", "1.2", 3, 0, '.', false, false},
    NumberKeyCase{"PointOverSelectedPoint", "1.2", 0, 3, '.', false, true},
    NumberKeyCase{"CommaUnderPointLocale", "12", 2, 0, ',', false, true},   // refused by the box, never lost
    NumberKeyCase{"CommaAfterPoint", "1.2", 3, 0, ',', false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The comma, or the point engineers also type (the box reads both), once in all.
TEST(KeyFilterNumber, CommaLocaleTakesTheCommaOrThePointOnce)
{
    ScopedLocale locale(ScopedLocale::CommaLocale());
    const auto empty = Field("12", 2);
    EXPECT_EQ(keyfilters::KeyFilterNumber('.', empty.get()), '.');
    EXPECT_EQ(keyfilters::KeyFilterNumber(',', empty.get()), ',');
    const auto held = Field("1,2", 3);
    EXPECT_EQ(keyfilters::KeyFilterNumber(',', held.get()), 0);
    EXPECT_EQ(keyfilters::KeyFilterNumber('.', held.get()), 0);
    EXPECT_EQ(keyfilters::KeyFilterNumber(',', Field("1.2", 3).get()), 0);
    const auto selected = Field("1,2", 1, 2);
    EXPECT_EQ(keyfilters::KeyFilterNumber(',', selected.get()), ',');
}

TEST(KeyFilterNumber, ReadsTheEditOfAComboBox)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(QStringLiteral("-5"));
    combo.lineEdit()->setCursorPosition(0);
    EXPECT_EQ(keyfilters::KeyFilterNumber('-', &combo), 0);
    combo.lineEdit()->selectAll();
    EXPECT_EQ(keyfilters::KeyFilterNumber('-', &combo), '-');
}

TEST(OtherKeyFilters, PassAndSwallow)
{
    // Decimal: one decimal mark and digits, nothing signed, no Tab.
    EXPECT_EQ(keyfilters::KeyFilterDecimal('.', QStringLiteral("0.5")), 0);
    EXPECT_EQ(keyfilters::KeyFilterDecimal('.', QStringLiteral("05")), '.');
    EXPECT_EQ(keyfilters::KeyFilterDecimal('7', QStringLiteral("0.5")), '7');
    EXPECT_EQ(keyfilters::KeyFilterDecimal(8, QStringLiteral("0.5")), 8);
    EXPECT_EQ(keyfilters::KeyFilterDecimal(',', QString()), ',');   // refused by the box under a point locale, never lost
    for (char key : {'-', '\t', 'a'})
        EXPECT_EQ(keyfilters::KeyFilterDecimal(key, QString()), 0) << key;
    // Integer: digits and Backspace only.
    EXPECT_EQ(keyfilters::KeyFilterInteger('3'), '3');
    EXPECT_EQ(keyfilters::KeyFilterInteger(8), 8);
    for (char key : {'\t', '-', '.', 'x'})
        EXPECT_EQ(keyfilters::KeyFilterInteger(key), 0) << key;
    // Quote: only the two quote characters.
    EXPECT_EQ(keyfilters::QuoteKeyFilter('\''), 0);
    EXPECT_EQ(keyfilters::QuoteKeyFilter('"'), 0);
    for (char key : {'a', 'Z', '5', '-', ' ', '\r'})
        EXPECT_EQ(keyfilters::QuoteKeyFilter(key), key) << key;
}

TEST(KeyAsciiOf, KeysAsTheCharacterTheyType)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
        int expected;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", 'a'},       {Qt::Key_Minus, Qt::NoModifier, "-", '-'},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},  {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Escape, Qt::NoModifier, "", 27},    {Qt::Key_Backspace, Qt::NoModifier, "", 8},
        {Qt::Key_C, Qt::ControlModifier, "", 3},     {Qt::Key_V, Qt::ControlModifier, "", 22},
        {Qt::Key_X, Qt::ControlModifier, "", 24},    {Qt::Key_A, Qt::ControlModifier, "", 1},
        {Qt::Key_Insert, Qt::ShiftModifier, "", 22}, {Qt::Key_Left, Qt::NoModifier, "", 0},
        {Qt::Key_Delete, Qt::NoModifier, "", 0},     {Qt::Key_F1, Qt::NoModifier, "", 0}};
    for (const Case &c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(KeyAsciiOf(event), c.expected) << "key " << c.key;
    }
}

void Type(QWidget *field, Qt::Key key, const QString &text = QString(), Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(field, &press);
}

void TypeText(QWidget *field, const QString &text)
{
    for (const QChar c : text)
        Type(field, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
}

class InstalledKeyFilter : public ::testing::Test {
protected:
    ScopedLocale locale{ScopedLocale::PointLocale()};
    QLineEdit field;
};

TEST_F(InstalledKeyFilter, NumberFieldTakesOnlyANumber)
{
    InstallKeyFilter(&field, KeyFilterKind::Number);
    TypeText(&field, QStringLiteral("-1a2.3.4e-"));
    EXPECT_EQ(field.text(), "-12.34");

    int returnPressed = 0;
    QObject::connect(&field, &QLineEdit::returnPressed, [&returnPressed] { ++returnPressed; });
    Type(&field, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(returnPressed, 0);

    Type(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "-12.3");
    Type(&field, Qt::Key_Home);
    EXPECT_EQ(field.cursorPosition(), 0);
}

TEST_F(InstalledKeyFilter, PositiveNumberRefusesTheMinus)
{
    InstallKeyFilter(&field, KeyFilterKind::PositiveNumber);
    TypeText(&field, QStringLiteral("-2.5"));
    EXPECT_EQ(field.text(), "2.5");
}

TEST_F(InstalledKeyFilter, ClipboardShortcutsAreRefusedInValueFields)
{
    QApplication::clipboard()->setText(QStringLiteral("42"));
    for (KeyFilterKind kind : {KeyFilterKind::Number, KeyFilterKind::Decimal, KeyFilterKind::Integer}) {
        field.setText(QStringLiteral("7"));
        InstallKeyFilter(&field, kind);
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
    for (KeyFilterKind kind : {KeyFilterKind::Number, KeyFilterKind::PositiveNumber, KeyFilterKind::Decimal,
                               KeyFilterKind::Integer}) {
        field.setText(QStringLiteral("0.0"));
        InstallKeyFilter(&field, kind);
        field.setCursorPosition(3);
        Type(&field, Qt::Key_A, QString(), Qt::ControlModifier);
        TypeText(&field, QStringLiteral("760"));
        EXPECT_EQ(field.text(), "760") << static_cast<int>(kind);
    }
}

// Efficiency fields take the German decimal comma as well as the point, once.
TEST(OtherKeyFilters, DecimalTakesTheUsersSeparator)
{
    ScopedLocale locale(ScopedLocale::CommaLocale());
    EXPECT_EQ(keyfilters::KeyFilterDecimal(',', QStringLiteral("95")), ',');
    EXPECT_EQ(keyfilters::KeyFilterDecimal('.', QStringLiteral("95")), '.');
    EXPECT_EQ(keyfilters::KeyFilterDecimal(',', QStringLiteral("9,5")), 0);
    EXPECT_EQ(keyfilters::KeyFilterDecimal('.', QStringLiteral("9,5")), 0);
}

TEST_F(InstalledKeyFilter, QuoteFieldPastesOnlyTextsWithoutQuotes)
{
    InstallKeyFilter(&field, KeyFilterKind::Quote);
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
    InstallKeyFilter(&field, KeyFilterKind::Integer);
    InstallKeyFilter(&field, KeyFilterKind::Quote);
    KeyFilterKind kind{};
    ASSERT_TRUE(HasKeyFilter(&field, &kind));
    EXPECT_EQ(kind, KeyFilterKind::Quote);
    TypeText(&field, QStringLiteral("a1"));
    EXPECT_EQ(field.text(), "a1");
}

TEST_F(InstalledKeyFilter, EditableComboBoxIsFilteredOnItsEdit)
{
    QComboBox combo;
    combo.setEditable(true);
    InstallKeyFilter(&combo, KeyFilterKind::Integer);
    EXPECT_TRUE(HasKeyFilter(&combo));
    TypeText(combo.lineEdit(), QStringLiteral("1x5"));
    EXPECT_EQ(combo.currentText(), "15");
}

struct PasteCase {
    KeyFilterKind kind;
    const char *fieldText;
    const char *pasted;
    bool accepted;
};

TEST(PasteAccepted, TheTextMustPassAsIfTyped)
{
    ScopedLocale locale(ScopedLocale::PointLocale());
    const PasteCase cases[] = {
        {KeyFilterKind::Number, "", "12.5", true},     {KeyFilterKind::Number, "", "-3", true},
        {KeyFilterKind::Number, "", "1-2", false},     {KeyFilterKind::Number, "", "1.2.3", false},
        {KeyFilterKind::Number, "", "1,5", true},      {KeyFilterKind::Number, "", "1e5", false},
        {KeyFilterKind::Number, "0.5", "1.5", false},  {KeyFilterKind::Number, "", "", true},
        {KeyFilterKind::PositiveNumber, "", "-1", false}, {KeyFilterKind::Integer, "", "12", true},
        {KeyFilterKind::Integer, "", "1.5", false},    {KeyFilterKind::Decimal, "", "0.25", true},
        {KeyFilterKind::Quote, "", "a'b", false},      {KeyFilterKind::Quote, "", "Main St. 5", true}};
    for (const PasteCase &c : cases) {
        QLineEdit field(QString::fromLatin1(c.fieldText));
        EXPECT_EQ(PasteAccepted(c.kind, &field, QString::fromLatin1(c.pasted)), c.accepted)
            << c.pasted << " into " << c.fieldText;
    }
}

} // namespace
