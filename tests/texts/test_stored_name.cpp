// A project's or mechanism's name is stored by one rule on every road: one line, at most 40 characters (as the
// reader sees them) cut without splitting a character, no blank at either end. A stored name is its own stored name.
#include "common/texts/OneLineName.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredName, OneLineOfAtMostFortyCharactersWithoutBlanksAtItsEnds)
{
    const QString first39 = QStringLiteral("Packaging line for the east hall door 1"); // then a blank at the 40th
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");                       // two UTF-16 units
    const struct {
        const char *what;
        QString given, stored;
    } cases[] = {
        {"kept as given", QStringLiteral("Feed axis"), QStringLiteral("Feed axis")},
        {"blanks around it", QStringLiteral("  Feed axis \t"), QStringLiteral("Feed axis")},
        {"several lines", QStringLiteral("Feed\r\naxis\n\n1"), QStringLiteral("Feed axis 1")},
        {"a control character",
         QStringLiteral("Feed\x1b"
                        "axis"),
         QStringLiteral("Feed axis")},
        {"cut at a blank", first39 + QStringLiteral(" west"), first39},
        {"cut after a blank run", QString(38, u'a') + QStringLiteral("   b"), QString(38, u'a')},
        {"exactly 40", QString(40, u'x'), QString(40, u'x')},
        {"41", QString(41, u'x'), QString(40, u'x')},
        {"a character of two units at the end", QString(39, u'a') + smile, QString(39, u'a') + smile},
        {"a character of two units across the cut", QString(39, u'a') + smile + QStringLiteral("b"),
         QString(39, u'a') + smile},
        {"a letter and its mark across the cut", QString(39, u'a') + QString::fromUtf8("e\u0301b"),
         QString(39, u'a') + QString::fromUtf8("e\u0301")},
        {"blanks only", QStringLiteral(" \t \r\n "), QString()},
        {"empty", QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString stored = texts::StoredName(c.given);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(texts::StoredName(stored), stored) << "a stored name stored again changes";
    }
}

} // namespace
