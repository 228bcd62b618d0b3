#include "common/files/SafeFileName.h"

#include <gtest/gtest.h>

namespace {

TEST(SafeFileName, KeepsPlainLettersAndDigitsWithBlanksAsUnderscores)
{
    struct Case {
        QString text;
        int maxLength;
        const char *expected;
    };
    const Case cases[] = {
        {QStringLiteral("My Axis #2"), 15, "My_Axis_2"},
        {QStringLiteral("  Axis"), 8, "Axis"},                          // leading blanks dropped
        {QStringLiteral("A"), 8, ""},                                   // too short to name a file
        {QStringLiteral("Station: 4;B"), 15, "Station_4B"},             // dropped characters do not count
        {QStringLiteral("Conveyor Line 1"), 8, "Conveyor"},             // stops at the greatest length
        {QStringLiteral("Axis "), 8, "Axis_"},                          // a trailing blank is a blank
        {QStringLiteral("Rollen\u00FCbersicht"), 15, "Rollenbersicht"}, // accented letters are not plain
        {QStringLiteral("12132026"), 8, "12132026"},
        {QStringLiteral("a/b\\c:d"), 8, "abcd"}};
    for (const Case &c : cases)
        EXPECT_EQ(common_files::SafeFileName(c.text, c.maxLength).toStdString(), c.expected) << c.text.toStdString();
    EXPECT_EQ(common_files::SafeFileName(QStringLiteral("Conveyor Line 1")), "Conveyor");
}

} // namespace
