/*
 * Pins down how numbers become text and how typed text becomes numbers again. Expected strings
 * depend on the decimal separator, so most tests hold a ScopedLocale while they run, either as a
 * fixture member or as a local, and it restores the previous locale when it goes out of scope. The
 * two parameterized fixtures run one value per test from their tables. Failures come in two kinds:
 * the formatting functions throw an AppError with the Overflow number, while the text reader
 * reports to the user through a dialog and returns 0.
 */
#include "foundation/errors/AppError.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/format/SigDigs.h"
#include "common/format/StringReplace.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "format/ScopedLocale.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <limits>

namespace {

struct SigDigsCase {
    float value;
    int digits;
    const char *expected;
};

// The locale is a member so that it is in force before each test body runs and is put back after
// it, which keeps the point in the expected texts whatever the machine's settings.
class SigDigsFormatTest : public ::testing::TestWithParam<SigDigsCase> {
protected:
    ScopedLocale locale{ScopedLocale::PointLocale()};
};

TEST_P(SigDigsFormatTest, WritesTheValueToItsSignificantDigits)
{
    const SigDigsCase &c = GetParam();
    EXPECT_EQ(format::SigDigsFormat(c.value, static_cast<std::int16_t>(c.digits)).toStdString(), c.expected)
        << c.value << " to " << c.digits << " digits";
}

// Values with a power of ten from -4 to 6 are written plainly, the others with an exponent:
// 1234567 gives 1230000, but 12345678 gives 1.235E07. The number of decimals is set before
// rounding, so 99.96 to 3 digits gets one decimal and comes out as 100.0, with four digits.
INSTANTIATE_TEST_SUITE_P(Layouts, SigDigsFormatTest,
                         ::testing::Values(
                             // whole numbers, plain decimals and the scientific ends of the exponent range
                             SigDigsCase{123456.0f, 3, "123000"}, SigDigsCase{123.456f, 3, "123"},
                             SigDigsCase{12.3456f, 3, "12.3"}, SigDigsCase{0.0123456f, 3, "0.0123"},
                             SigDigsCase{0.0f, 3, "0.00"}, SigDigsCase{0.0f, 1, "0"},
                             SigDigsCase{123456789.0f, 3, "1.23E08"}, SigDigsCase{0.0000123f, 3, "1.23E-05"},
                             SigDigsCase{-123456789.0f, 3, "-1.23E08"}, SigDigsCase{0.0001f, 3, "0.000100"},
                             SigDigsCase{1234567.0f, 3, "1230000"}, SigDigsCase{12345678.0f, 4, "1.235E07"},
                             SigDigsCase{1234.0f, 4, "1234"}, SigDigsCase{1234.0f, 2, "1200"},
                             SigDigsCase{-0.5f, 2, "-0.50"}, SigDigsCase{48.3f, 4, "48.30"},
                             // rounding carries into another digit after the layout was chosen
                             SigDigsCase{999.97f, 3, "1000"}, SigDigsCase{99.96f, 3, "100.0"},
                             SigDigsCase{9.999996f, 3, "10.0"}, SigDigsCase{99960000.0f, 3, "1.00E08"},
                             // halves go to the even neighbour
                             SigDigsCase{2.5f, 1, "2"}, SigDigsCase{3.5f, 1, "4"}, SigDigsCase{0.125f, 2, "0.12"}));

TEST(SigDigsFormat, UsesTheUsersDecimalSeparator)
{
    ScopedLocale locale(ScopedLocale::CommaLocale());
    EXPECT_EQ(format::SigDigsFormat(12.3456f, 3), "12,3");
    EXPECT_EQ(format::SigDigsFormat(0.0000123f, 3), "1,23E-05");
    EXPECT_EQ(format::SigDigsFormat(1234567.0f, 7), "1234567"); // no thousands separator
}

// 123 written to 12 digits is 123000000000 as a whole number, far above the 32-bit limit of
// 2147483647.
TEST(SigDigsFormat, TooManyDigitsForThirtyTwoBitsIsAnOverflow)
{
    try {
        format::SigDigsFormat(123.0f, 12);
        // Reached only when nothing was thrown; an exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "no error raised";
    } catch (const errors::AppError &error) {
        EXPECT_EQ(error.Number(), ErrorNumbers::Overflow);
    }
}

struct PictureCase {
    double value;
    const char *picture;
    const char *expected;
};

class PictureTest : public ::testing::TestWithParam<PictureCase> {
protected:
    ScopedLocale locale{ScopedLocale::PointLocale()};
};

TEST_P(PictureTest, PrintsTheValueWithThePicture)
{
    const PictureCase &c = GetParam();
    EXPECT_EQ(format::Picture(c.value, QString::fromLatin1(c.picture)).toStdString(), c.expected)
        << c.value << " with " << c.picture;
}

// Rounding works on the decimal digits of the value and not on its binary form: 2.675 is stored
// slightly below that, yet gives 2.68. Halves go away from zero here, unlike in SigDigsFormat, so
// -12.5 gives -13. A carry in the mantissa moves the exponent: 99996 is 9.9996E+04, which rounds
// to 10.000 at three decimals and is printed as 1.0E+05.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest,
                         ::testing::Values(
                             // optional decimals are printed only as far as they are not trailing zeros
                             PictureCase{5, "#0.0##", "5.0"}, PictureCase{5.25, "#0.0##", "5.25"},
                             PictureCase{5.12345, "#0.0##", "5.123"}, PictureCase{5, "#0.00", "5.00"},
                             PictureCase{0.1, "########0.0########", "0.1"},
                             // integer digits: all of them, zeros only where a "0" stands
                             PictureCase{0, "#0", "0"}, PictureCase{1234, "#0", "1234"}, PictureCase{0, "##0", "0"},
                             PictureCase{7, "000", "007"}, PictureCase{0.5, "#.##", ".5"},
                             PictureCase{-12.5, "##0", "-13"},
                             // rounding: halves away from zero on the printed digits, a negative zero loses its sign
                             PictureCase{0.05, "0.0", "0.1"}, PictureCase{2.675, "0.00", "2.68"},
                             PictureCase{-0.001, "0.00", "0.00"}, PictureCase{9.9996, "0.000", "10.000"},
                             // exponent part: signed always with "E+", only when negative with "E-"
                             PictureCase{12340, "0.0##E+00", "1.234E+04"}, PictureCase{0.5, "0.0##E+00", "5.0E-01"},
                             PictureCase{0, "0.000E+00", "0.000E+00"}, PictureCase{99996, "0.0##E+00", "1.0E+05"},
                             PictureCase{-1, "0.000E+00", "-1.000E+00"}, PictureCase{1.5e7, "0.00E-00", "1.50E07"},
                             PictureCase{1.5e-7, "0.00E-00", "1.50E-07"}, PictureCase{1.5e120, "0.0E+00", "1.5E+120"}));

TEST(Picture, ReadsASingleAtItsOwnPrecision)
{
    ScopedLocale locale(ScopedLocale::PointLocale());
    // Nine decimals are enough to show the difference: 0.1f is about 0.10000000149, which prints
    // as 0.100000001 once the value is treated as a double.
    const QString picture = QStringLiteral("########0.0########");
    EXPECT_EQ(format::Picture(0.1f, picture), "0.1");
    EXPECT_EQ(format::Picture(QVariant(0.1f), picture), "0.1");
    // The same single widened to a double shows the digits of its binary value.
    EXPECT_EQ(format::Picture(QVariant(static_cast<double>(0.1f)), picture), "0.100000001");
    EXPECT_EQ(format::Picture(0.15f, QStringLiteral("0.0")), "0.2");
}

// An empty variant prints as nothing and a text passes through unchanged, so a field without a
// number does not raise an error. An integer is formatted like any other number.
TEST(Picture, FieldValuesThatAreNotNumbers)
{
    EXPECT_EQ(format::Picture(QVariant(), QStringLiteral("0.0")), "");
    EXPECT_EQ(format::Picture(QVariant(QStringLiteral("n/a")), QStringLiteral("0.0")), "n/a");
    EXPECT_EQ(format::Picture(QVariant(3), QStringLiteral("0.0")), "3.0");
}

TEST(Picture, UsesTheUsersDecimalSeparator)
{
    ScopedLocale locale(ScopedLocale::CommaLocale());
    EXPECT_EQ(format::Picture(5.25, QStringLiteral("#0.0##")), "5,25");
    EXPECT_EQ(format::Picture(12340.0, QStringLiteral("0.0##E+00")), "1,234E+04");
    // The picture has no grouping, so seven integer digits stay together and only the decimal
    // separator follows the locale.
    EXPECT_EQ(format::Picture(1234567.5, QStringLiteral("#0.0")), "1234567,5");
}

// Neither infinity nor NaN has digits to lay out, and NaN compares false with any limit, so a
// range check written as a comparison could let it through.
TEST(Picture, ValuesThatAreNotFiniteAreAnOverflow)
{
    for (double value : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        try {
            format::Picture(value, QStringLiteral("0.0"));
            ADD_FAILURE() << "no error for " << value;
        } catch (const errors::AppError &error) {
            EXPECT_EQ(error.Number(), ErrorNumbers::Overflow);
        }
    }
}

// The plain form ends at seven integer digits: 1234567 stays as it is, 12345678 becomes
// 1.234568E+07. At the small end 0.0001 is still plain and 0.00001 is not. The exponent has a sign
// and at least two digits.
TEST(GeneralForm, SevenSignificantDigitsWithoutTrailingZeros)
{
    ScopedLocale locale(ScopedLocale::PointLocale());
    const std::pair<float, const char *> cases[] = {{123456789.0f, "1.234568E+08"},
                                                    {0.00001f, "1E-05"},
                                                    {0.0001f, "0.0001"},
                                                    {1.0f / 3.0f, "0.3333333"},
                                                    {-2.5f, "-2.5"},
                                                    {0.0f, "0"},
                                                    {1234567.0f, "1234567"},
                                                    {12345678.0f, "1.234568E+07"},
                                                    {100.0f, "100"},
                                                    {0.1f, "0.1"},
                                                    {-0.0000123f, "-1.23E-05"}};
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(format::General(value).toStdString(), expected) << value;
}

// The number the general form shows is what its text reads back as, in either decimal separator: a value whose own
// digits round one way and whose seven printed digits round the other (1.2349999 shows 1.235) included.
TEST(GeneralForm, ShowsTheNumberItsTextReadsBackAs)
{
    // The list also takes in the ends of the float range, the smallest denormal and a negative
    // zero. Zero and negative zero compare equal, so the sign of a zero is not checked.
    const float values[] = {1.2349999f,
                            2.0049999f,
                            0.12499999f,
                            123456789.0f,
                            0.00001f,
                            1.0f / 3.0f,
                            -2.5f,
                            0.0f,
                            -0.0f,
                            12345678.0f,
                            100.0f,
                            -0.0000123f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min()};
    // Text and number have to agree under both separators, because the text is read back with the
    // locale that wrote it.
    for (const QLocale &user : {ScopedLocale::PointLocale(), ScopedLocale::CommaLocale()}) {
        ScopedLocale locale(user);
        for (const float value : values) {
            // No value in the list shows as -1, so an output that was never written cannot match
            // by accident.
            double shown = -1;
            const QString text = format::General(value, &shown);
            // The second argument is optional, and asking for the shown number must not change the
            // text.
            EXPECT_EQ(text, format::General(value));
            bool reads = false;
            // Compared exactly, without a tolerance: the reported number has to be the very double
            // the text parses to. The call also sets reads, which the next check needs.
            EXPECT_EQ(shown, format::LocaleNumber(text, &reads)) << text.toStdString();
            EXPECT_TRUE(reads) << text.toStdString();
        }
    }
}

// Plain text runs from 0.001 to 999999. The lower bound is not taken by magnitude, so zero and
// negative values fall below it and get the exponent form: -1 gives -1.000E+00.
TEST(NumberToText, ScientificOutsideTheEverydayRange)
{
    ScopedLocale locale(ScopedLocale::PointLocale());
    const std::pair<float, const char *> cases[] = {
        {1234567.0f, "1.235E+06"}, {0.0f, "0.000E+00"},    {-1.0f, "-1.000E+00"}, {999999.0f, "999999"},
        {0.001f, "0.001"},         {0.0009f, "9.000E-04"}, {12.5f, "12.5"}};
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(format::NumberToText(value).toStdString(), expected) << value;
}

// From 1 upward the margin is (ratio - 1) x 100, so 1.25 gives 25. Below 1 it is (1 - 1 / ratio) x
// 100, so 0.8 gives 1 - 1.25 = -25 percent and 0.5 gives -100. A ratio of 0 cannot be divided by
// and gives the fixed value -999.
TEST(MarginPercent, PercentOfARatio)
{
    const std::pair<float, float> cases[] = {{1.25f, 25.0f},  {1.0f, 0.0f},   {0.0f, -999.0f}, {0.5f, -100.0f},
                                             {-1.0f, 200.0f}, {2.0f, 100.0f}, {0.8f, -25.0f}};
    for (const auto &[ratio, expected] : cases)
        EXPECT_FLOAT_EQ(format::MarginPercent(ratio), expected) << ratio;
}

TEST(DecimalPointLocalize, FollowsTheUsersSeparator)
{
    {
        // The inner block ends the comma locale before the point locale is set, so the two never
        // overlap.
        ScopedLocale locale(ScopedLocale::CommaLocale());
        EXPECT_EQ(format::DecimalPointLocalize(QStringLiteral("0.0")), "0,0");
        // Every point is replaced, not just the last one, so a text that already has grouping
        // points does not come out as a valid number.
        EXPECT_EQ(format::DecimalPointLocalize(QStringLiteral("1.234.5")), "1,234,5");
    }
    ScopedLocale locale(ScopedLocale::PointLocale());
    EXPECT_EQ(format::DecimalPointLocalize(QStringLiteral("0.0")), "0.0");
}

// Matching is case-sensitive, and inserted text is not searched again. An empty replacement
// deletes the matches, and an empty search text leaves the input as it is.
TEST(StringReplace, ReplacesEveryOccurrenceExactly)
{
    EXPECT_EQ(format::StringReplace(QStringLiteral("1.234.5"), QStringLiteral("."), QStringLiteral(",")), "1,234,5");
    EXPECT_EQ(format::StringReplace(QStringLiteral("12"), QStringLiteral("."), QStringLiteral(",")), "12");
    EXPECT_EQ(format::StringReplace(QStringLiteral("aAa"), QStringLiteral("a"), QStringLiteral("bb")), "bbAbb");
    EXPECT_EQ(format::StringReplace(QStringLiteral("..."), QStringLiteral("."), QString()), "");
    EXPECT_EQ(format::StringReplace(QStringLiteral("abc"), QString(), QStringLiteral("x")), "abc");
}

// Text that is not a number reads as 0, just like a blank box, so the caller cannot tell the two
// from a typed 0. The same holds for a grouped number and for "inf", which many parsers would
// accept.
TEST(SingleFromText, TypedTextsAsNumbers)
{
    ScopedLocale locale(ScopedLocale::PointLocale());
    EXPECT_EQ(format::SingleFromText(QStringLiteral("   ")), 0.0f);
    EXPECT_EQ(format::SingleFromText(QStringLiteral("abc")), 0.0f);
    EXPECT_EQ(format::SingleFromText(QStringLiteral(" 1.5 ")), 1.5f);
    EXPECT_EQ(format::SingleFromText(QStringLiteral("-2e3")), -2000.0f);
    EXPECT_EQ(format::SingleFromText(QStringLiteral("1,500")), 0.0f); // no thousands separators
    EXPECT_EQ(format::SingleFromText(QStringLiteral("inf")), 0.0f);
    // Set on top of the point locale. Locals are destroyed in reverse order, so this one restores
    // the point locale first and the outer one then restores the original.
    ScopedLocale comma(ScopedLocale::CommaLocale());
    EXPECT_EQ(format::SingleFromText(QStringLiteral("1,5")), 1.5f);
    EXPECT_EQ(format::SingleFromText(QStringLiteral("0.25")), 0.25f); // saved under a "." locale
}

// A number beyond single precision never reaches the caller as an exception: the user is told under the
// reader's name and the box reads as 0. Blanks and words are no error.
TEST(SingleFromText, NumberBeyondSinglePrecisionIsReportedAndReadsZero)
{
    ScopedLocale locale(ScopedLocale::PointLocale());
    // The largest single is about 3.4028e38, so 3.5e38 lies just beyond it, while 3.4e38 further
    // down must still be read.
    for (const char *text : {"1e39", "-1e39", "3.5e38"}) {
        ui::TestDialogs dialogs;
        std::vector<error_dialog::ReportedError> reports;
        // Has to be set up before the call, because the report is raised while the text is being
        // read.
        error_dialog::ExpectErrorReport(dialogs, reports);
        EXPECT_EQ(format::SingleFromText(QString::fromLatin1(text)), 0.0f) << text;
        // ASSERT and not EXPECT, since the next lines index reports[0].
        ASSERT_EQ(reports.size(), 1u) << text;
        EXPECT_EQ(reports[0].number, ErrorNumbers::Overflow);
        // The report carries this procedure name, not the name of the function called here, so
        // renaming the function must not change it.
        EXPECT_EQ(reports[0].proc, "SingleFromTextbox");
    }
    ui::TestDialogs quiet;
    EXPECT_EQ(format::SingleFromText(QStringLiteral("3.4e38")), 3.4e38f);
    // Too small for a single is no error: the value becomes 0, unlike one that is too large.
    EXPECT_EQ(format::SingleFromText(QStringLiteral("1e-50")), 0.0f);
}

} // namespace
