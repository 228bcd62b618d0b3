#include "foundation/state/AppState.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/NamedList.h"
#include "common/texts/ResStringMatches.h"
#include "common/texts/TextMessage.h"

#include <gtest/gtest.h>

using texts::LoadEnglishString;
using texts::LoadLanguageString;

namespace {

// Collects what the lookups tell the user instead of opening a message box.
class ShownMessages {
public:
    ShownMessages()
    {
        previous_ = SetTextMessagePresenter([this](const QString &text) { shown.append(text); });
    }
    ~ShownMessages() { SetTextMessagePresenter(previous_); }
    QStringList shown;

private:
    TextMessagePresenter previous_;
};

class LanguageTexts : public ::testing::Test {
protected:
    void TearDown() override { ResetAppState(); }
    ShownMessages messages;
};

struct LanguageCase {
    std::int32_t offset;
    std::int32_t number;
    const char *expected;
};

class LanguageLookup : public LanguageTexts, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageLookup, TakesTheTextOfTheCurrentLanguageSilently)
{
    const LanguageCase c = GetParam();
    Flags().LanguageOffset = c.offset;
    EXPECT_EQ(LoadLanguageString(c.number), QString::fromUtf8(c.expected));
    EXPECT_TRUE(messages.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, LanguageLookup,
    ::testing::Values(LanguageCase{0, 2566, "Error"}, LanguageCase{20000, 2566, "Fehler"},
                      // French has no texts of its own: the English text rather than an empty caption.
                      LanguageCase{10000, 2566, "Error"}, LanguageCase{10000, 2401, "German"},
                      LanguageCase{20000, 2401, "Deutsch"},
                      // 2450 lies in a gap of the numbering.
                      LanguageCase{0, 2450, ""}, LanguageCase{20000, 2450, ""},
                      // Trailing blanks belong to the text.
                      LanguageCase{0, 3024, "Rack travels with "}, LanguageCase{20000, 3024, "Zahnstange fährt mit "},
                      // Numbers, or sums with the offset, beyond the table's 16-bit range give nothing.
                      LanguageCase{20000, 13000, ""}, LanguageCase{0, 40000, ""}, LanguageCase{0, -70000, ""}));

TEST_F(LanguageTexts, EnglishTextIsTakenWhateverTheLanguage)
{
    Flags().LanguageOffset = 20000;
    EXPECT_EQ(LoadEnglishString(3047), "Conveyor");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(LanguageTexts, MissingEnglishTextIsReportedAndEmpty)
{
    EXPECT_EQ(LoadEnglishString(3056), "");
    EXPECT_EQ(LoadEnglishString(40000), "");
    EXPECT_EQ(messages.shown, QStringList({"String 3056 not found.", "Error in LoadEnglishString"}));
}

struct MatchCase {
    const char *text;
    bool matches;
};

class GearboxMatch : public LanguageTexts, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(GearboxMatch, RecognisesLeadingPartsOfEitherLanguage)
{
    const MatchCase c = GetParam();
    for (const std::int32_t offset : {0, 10000, 20000}) {
        Flags().LanguageOffset = offset;
        EXPECT_EQ(texts::ResStringMatches(QString::fromUtf8(c.text), 1976), c.matches)
            << c.text << " at offset " << offset;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, GearboxMatch,
                         ::testing::Values(MatchCase{"Getr", true}, MatchCase{"Gearbox", true},
                                           MatchCase{"Getriebe", true}, MatchCase{"", true}, MatchCase{"Gear", true},
                                           MatchCase{"gearbox", false}, MatchCase{"Gearbox with pulleys", false},
                                           // blanks around a stored word are padding, no part of it
                                           MatchCase{"Getriebe ", true}, MatchCase{"  Gearbox  ", true},
                                           MatchCase{"Pulleys", false}));

// A caption whose German text begins with a blank names its option as an earlier version stored it (with the
// blank) and as a file another program trimmed holds it.
TEST_F(LanguageTexts, ACaptionIsRecognisedWithOrWithoutTheBlanksAroundIt)
{
    for (const char *stored :
         {" Direkteingabe Massenträgheit", "Direkteingabe Massenträgheit", "Direkteingabe", "Inertia direct entry  "}) {
        EXPECT_TRUE(texts::ResStringMatches(QString::fromUtf8(stored), 1759)) << stored;
        EXPECT_FALSE(texts::ResStringMatches(QString::fromUtf8(stored), 1758)) << stored;
    }
}

TEST_F(LanguageTexts, MatchingBeyondTheGermanRangeIsAnError)
{
    EXPECT_THROW(texts::ResStringMatches("x", 13000), std::exception);
}

struct RackCase {
    QVariant rackBy;
    bool travels;
};

class RackTravels : public LanguageTexts, public ::testing::WithParamInterface<RackCase> {};

TEST_P(RackTravels, RecognisesTheStoredOption)
{
    EXPECT_EQ(texts::RackTravelsCheck(GetParam().rackBy), GetParam().travels)
        << GetParam().rackBy.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    StoredTexts, RackTravels,
    ::testing::Values(RackCase{QVariant(), true}, RackCase{QVariant(QString()), true},
                      RackCase{QVariant(QStringLiteral("Rack travels with ")), true},
                      // The option's caption cut to a field of 12 characters, in English and German.
                      RackCase{QVariant(QStringLiteral("Rack travels")), true},
                      RackCase{QVariant(QStringLiteral("Zahnstange f")), true},
                      RackCase{QVariant(QStringLiteral("Rack travels with slide")), false},
                      RackCase{QVariant(QStringLiteral("Rack stationary, motor travels with slide")), false}));

} // namespace

namespace {

TEST(TextMessages, NeverBlockWithoutAScreenWhenNoPresenterIsInstalled)
{
    const TextMessagePresenter previous = SetTextMessagePresenter({});
    EXPECT_EQ(LoadEnglishString(3056), ""); // would hang here if a modal box opened
    SetTextMessagePresenter(previous);
}

} // namespace

namespace {

// A list in a message names its first items as written, whatever marks they hold, and counts the others in the
// language shown.
TEST_F(LanguageTexts, ANamedListNamesItsFirstItemsAsWrittenAndCountsTheOthers)
{
    const QStringList items{QStringLiteral("Axis %1"), QStringLiteral("100% %2 <b>"), QStringLiteral("C"),
                            QStringLiteral("D")};
    const struct {
        int language;
        qsizetype named;
        QString expected;
    } cases[] = {
        {0, 4, QStringLiteral("Axis %1, 100% %2 <b>, C, D")},
        {0, 10, QStringLiteral("Axis %1, 100% %2 <b>, C, D")},
        {0, 2, QStringLiteral("Axis %1, 100% %2 <b> and 2 more")},
        {20000, 3, QStringLiteral("Axis %1, 100% %2 <b>, C und 1 weitere")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named);
        Flags().LanguageOffset = c.language;
        EXPECT_EQ(texts::NamedList(items, c.named), c.expected);
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace
