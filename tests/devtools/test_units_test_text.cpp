/*
 * Checks three text helpers on fixed inputs: splitting a units file into items, listing character
 * codes, and finding a text's position.
 */
#include "devtools/windows/UnitsTestText.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitsTestText, FileItemsSplitAtCommasAndLineEndsAndKeepQuotedCommas)
{
    // Unquoted items lose their surrounding blanks, quoted ones keep them; empty lines give no
    // item.
    const struct {
        QString content;
        QStringList items;
    } cases[] = {
        {"kg, lb\r\nN-m", {"kg", "lb", "N-m"}},
        {"\"kg, force\",in\n\n", {"kg, force", "in"}},
        {"\" mm \"\n  ft  ", {" mm ", "ft"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(devtools::UnitsFileItems(c.content), c.items) << c.content.toStdString();
}

TEST(UnitsTestText, CharacterCodesAreThoseOfWindows1252)
{
    EXPECT_EQ(devtools::CharacterCodes("kg"), "107; 103; ");
    EXPECT_EQ(devtools::CharacterCodes(QStringLiteral("m\u00B2\u00B5\u20AC")), "109; 178; 181; 128; ");
    // U+2211 has no place in Windows-1252 and becomes 63, the question mark.
    EXPECT_EQ(devtools::CharacterCodes(QStringLiteral("\u2211")), "63; ");
}

TEST(UnitsTestText, TextPositionCountsFromOne)
{
    EXPECT_EQ(devtools::TextPosition("kg-m^2", "2", false), 6);
    EXPECT_EQ(devtools::TextPosition("kg-m^2", QStringLiteral("\u00B2"), false), 0);
    EXPECT_EQ(devtools::TextPosition("Newton", "TON", false), 0);
    // With true as third argument case is ignored; 0 means not found.
    EXPECT_EQ(devtools::TextPosition("Newton", "TON", true), 4);
    EXPECT_EQ(devtools::TextPosition("abc", "", false), 1);
}

} // namespace
