/*
 * Checks that arithmetic which would yield infinity, NaN or a value out of range raises a numbered
 * program error, and that rounding follows the half-to-even rule.
 */
#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// A result of 0 stands for a call that threw no AppError; other exception types pass through to
// the test.
std::int32_t ErrorNumberOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const errors::AppError &e) {
        return e.Number();
    }
    return 0;
}

TEST(CheckedMath, FailuresRaiseTheProgramErrorInsteadOfInfOrNaN)
{
    EXPECT_EQ(ErrorNumberOf([] { CheckedMath::Div(1.0, 0.0); }), ErrorNumbers::DivisionByZero);
    EXPECT_EQ(ErrorNumberOf([] { CheckedMath::Div(-1.0, -0.0); }), ErrorNumbers::DivisionByZero);
    // 0 / 0 counts as overflow, not as division by zero.
    EXPECT_EQ(ErrorNumberOf([] { CheckedMath::Div(0.0, 0.0); }), ErrorNumbers::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { CheckedMath::Div(DBL_MAX, 1e-10); }), ErrorNumbers::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { CheckedMath::Sqrt(-1e-12); }), ErrorNumbers::InvalidProcedureCall);
    EXPECT_EQ(ErrorNumberOf([] { CheckedMath::ToSingle(1e39); }), ErrorNumbers::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { CheckedMath::ToSingle(std::nan("")); }), ErrorNumbers::Overflow);
    // 32767.6 rounds to 32768, one above the signed 16-bit maximum.
    EXPECT_EQ(ErrorNumberOf([] { CheckedMath::RoundToInteger(32767.6); }), ErrorNumbers::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { CheckedMath::RoundToLong(3e9); }), ErrorNumbers::Overflow);
}

TEST(CheckedMath, RoundingGoesToSingleAndHalvesToEven)
{
    EXPECT_EQ(CheckedMath::ToSingle(0.1), 0.1f);
    EXPECT_EQ(CheckedMath::ToSingle(-3.4e38), -3.4e38f);
    EXPECT_EQ(CheckedMath::RoundToLong(2.5), 2);
    EXPECT_EQ(CheckedMath::RoundToLong(7.5), 8);
    EXPECT_EQ(CheckedMath::RoundToLong(-2.5), -2);
    // This lies just above the half, so the tie rule that sends 2.5 to 2 does not apply.
    EXPECT_EQ(CheckedMath::RoundToLong(2.5000001), 3);
    EXPECT_EQ(CheckedMath::RoundToInteger(-32768.0), -32768);
    EXPECT_EQ(CheckedMath::Sqrt(0.0), 0.0);
}

} // namespace
