/*
 * Runs whole menus of captions through WithUniqueMnemonics and compares the returned list, where
 * no two items share a letter.
 */
#include "common/texts/Mnemonics.h"

#include <gtest/gtest.h>

namespace {

TEST(Mnemonics, EveryItemOfAMenuGetsALetterOfItsOwn)
{
    // Free word starts come before letters inside a word: with N taken by the first caption,
    // "Projekt&notizen..." moves to P, while "&Netzteilauslegung", whose only word start is N,
    // falls to e.
    const struct {
        const char *what;
        QStringList captions, expected;
    } cases[] = {
        {"own letters kept", {"&File", "&Project", "&Help"}, {"&File", "&Project", "&Help"}},
        {"a letter taken earlier moves to a free word start",
         {"&Neues Projekt", "Projekt&notizen...", "&Netzteilauslegung"},
         {"&Neues Projekt", "&Projektnotizen...", "N&etzteilauslegung"}},
        {"no letter: the first free word start",
         {"&Standardeinheiten", "Auswahlkriterien", "&Sprache"},
         {"&Standardeinheiten", "&Auswahlkriterien", "S&prache"}},
        {"case does not count", {"&user information", "&Update"}, {"&user information", "U&pdate"}},
        {"an item without a letter takes one no other item has",
         {"&Open", "Rename", "&Rename again"},
         {"&Open", "R&ename", "&Rename again"}},
        {"nothing free: no letter", {"&Ab", "&Ba", "&ab"}, {"&Ab", "&Ba", "ab"}},
        {"literal ampersands stay", {"Save && close", "&Size"}, {"Save && &close", "&Size"}},
        {"digits count", {"&1 first", "1 second"}, {"&1 first", "1 &second"}},
        {"empty list", {}, {}},
    };
    // EXPECT_EQ lets later rows run after a mismatch, so the label must tell which row failed.
    for (const auto &c : cases)
        EXPECT_EQ(texts::WithUniqueMnemonics(c.captions), c.expected) << c.what;
}

} // namespace
