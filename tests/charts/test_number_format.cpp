/*
 * Checks three functions that turn numbers into text: rounding to significant digits, choosing a
 * zero pattern for a step, and applying such a pattern. The separator comes from the default
 * QLocale, so the tests that compare text set one first through LocaleScope instead of relying on
 * the machine's settings.
 */
#include "charts/core/ChartError.h"
#include "charts/core/NumberFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace charts;

namespace {

// Runs the body under a locale and puts the default back.
class LocaleScope {
public:
    // The old default is copied in the initializer, before the body replaces it. Nested scopes end
    // in reverse order, so each puts back what it found.
    explicit LocaleScope(const QLocale &locale) : saved_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

struct SigCase {
    float value;
    short digits;
    const char *text;
};

// Ties go to the even digit, so 2.5 gives 2 and 3.5 gives 4. 99.96 becomes 100.0 and not 100, as
// it keeps the one decimal of a number below 100.
const SigCase kSigCases[] = {
    {1234.5f, 3, "1230"},         {-1234.5f, 3, "-1230"},      {123456, 3, "123000"}, {2.5f, 3, "2.50"},
    {0.5f, 3, "0.500"},           {0.012345f, 3, "0.0123"},    {0, 3, "0.00"},        {99.96f, 3, "100.0"},
    {123456789.0f, 3, "1.23E08"}, {0.0000456f, 3, "4.56E-05"}, {2.5f, 1, "2"},        {3.5f, 1, "4"},
    {0.0000456f, 1, "5.E-05"},
};

} // namespace

TEST(FormatSigDigits, RoundsToSignificantDigitsHalfToEven)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const auto &c : kSigCases)
        EXPECT_EQ(FormatSigDigits(c.value, c.digits), QString::fromLatin1(c.text)) << c.value << " n=" << c.digits;
}

TEST(FormatSigDigits, UsesTheUsersDecimalSeparator)
{
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    for (const auto &c : kSigCases) {
        const QString expected = QString::fromLatin1(c.text).replace(u'.', u',');
        EXPECT_EQ(FormatSigDigits(c.value, c.digits), expected) << c.value << " n=" << c.digits;
    }
}

TEST(FormatSigDigits, DigitCountsOutsideItsRangeRaiseErrors)
{
    const struct {
        float value;
        short digits;
        int error;
    } cases[] = {
        {99999, 10, ErrorNumber::Overflow},
        {123456789.0f, 0, ErrorNumber::InvalidArgument},
    };
    for (const auto &c : cases) {
        try {
            FormatSigDigits(c.value, c.digits);
            // FAIL returns from the test, so the remaining cases are skipped once a call raises
            // nothing.
            FAIL() << "expected error " << c.error;
        } catch (const ChartError &e) {
            EXPECT_EQ(e.number, c.error);
        }
    }
}

// The pattern keeps its point even under a German locale; the comma appears when a number is
// formatted with it. Whole steps get one zero per digit, so 250 gives 000.
TEST(HashFormatGet, GivesTheDigitsTheStepNeeds)
{
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        float step;
        const char *pattern;
    } cases[] = {
        {0.25f, "0.00"}, {2.5f, "0.0"}, {0.5f, "0.0"}, {250, "000"},          {20, "00"},
        {0.125f, "0.0"}, {1, "0"},      {0.1f, "0.0"}, {0.00002f, "0.00000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HashFormatGet(c.step), QString::fromLatin1(c.pattern)) << c.step;
}

TEST(FormatWithPattern, PadsTheWholePartAndFixesTheDecimals)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The pattern sets a least width: 1000 is not cut by 000, and the minus sign does not count,
    // so -20 becomes -020.
    const struct {
        double value;
        const char *pattern;
        const char *text;
    } cases[] = {
        {500, "000", "500"},    {1000, "000", "1000"}, {7.5, "0.0", "7.5"},  {5, "0.0", "5.0"},
        {0.75, "0.00", "0.75"}, {-250, "000", "-250"}, {-20, "000", "-020"}, {0, "0.0", "0.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatWithPattern(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text));
    // The comma replaces the point, but 12500 gets no thousands separator.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatWithPattern(2.5, u"0.0"), QStringLiteral("2,5"));
    EXPECT_EQ(FormatWithPattern(12500, u"00000"), QStringLiteral("12500"));
}
