// The motor's linear-motor view and the drive's current ratings.
#include "foundation/errors/AppError.h"
#include "catalog/Amp.h"
#include "catalog/Motor.h"
#include "CatalogDatabase.h"
#include "CatalogTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks how a motor read through the iLinearMotor interface works out its linear figures from the
// values its setters stored, and how a drive hands its two stored currents on as ratings. The
// linear view is a reference to the motor itself, so a test may write after taking it and read the
// new result. Figures that cannot be worked out must raise an AppError.
class MotorViewTest : public ::testing::Test {
protected:
    CatalogDatabase units; // the unit seed
};

TEST_F(MotorViewTest, LinearViewMapsTheRotaryColumnsAndFollowsLaterWrites)
{
    catalog::Motor motor;
    motor.setTp(900);
    motor.setTc(300);
    motor.setKt(60);
    motor.setIc(99); // the stored continuous current is not what the view gives
    motor.setIp(20);
    motor.setNMax(4);
    motor.setKb(50);
    motor.setRm(4.5f);
    const catalog::iLinearMotor &linear = motor;
    EXPECT_EQ(linear.Fp(), 900.0f);
    // Tc / Kt = 300 / 60 = 5.
    EXPECT_EQ(linear.Ic(), 5.0f);
    EXPECT_EQ(linear.Kf(), 60.0f);
    EXPECT_EQ(linear.Ip(), 20.0f);
    EXPECT_EQ(linear.NMax(), 4.0f);
    EXPECT_EQ(linear.Ke(), 50.0f);
    EXPECT_EQ(linear.Rm(), 4.5f);
    // Ic is worked out on each read: with Kt halved, 300 / 30 = 10.
    motor.setKt(30);
    EXPECT_EQ(linear.Ic(), 10.0f);
}

TEST_F(MotorViewTest, ContinuousCurrentWithoutForceConstantRaisesInsteadOfInfinity)
{
    catalog::Motor motor;
    const catalog::iLinearMotor &linear = motor;
    motor.setTc(300);
    try {
        (void)linear.Ic();
        FAIL() << "no error";
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Number(), ErrorNumbers::DivisionByZero);
    }
    // With Tc also zero the quotient would be 0 / 0, a NaN and not an infinity; it must raise as
    // well.
    motor.setTc(0);
    EXPECT_THROW((void)linear.Ic(), errors::AppError);
}

TEST_F(MotorViewTest, InductanceIsGivenInMillihenries)
{
    catalog::Motor motor;
    const catalog::iLinearMotor &linear = motor;
    motor.setInductance(12.5f);
    motor.setInductanceUnits(QStringLiteral("mH"));
    EXPECT_EQ(linear.L(), 12.5f);
    // The unit code carries trailing blanks and must still be recognised: 12.5 H is 12500 mH.
    motor.setInductanceUnits(QStringLiteral("H         "));
    EXPECT_FLOAT_EQ(linear.L(), 12500.0f);
    motor.setInductanceUnits(QString());
    EXPECT_THROW((void)linear.L(), errors::AppError);
}

TEST(DriveRatings, CurrentRatingsFollowTheStoredCurrents)
{
    catalog::Amp amp;
    EXPECT_EQ(amp.Ic(), 0.0f);
    EXPECT_EQ(amp.Ip(), 0.0f);
    amp.setDc(6);
    amp.setDp(18);
    EXPECT_EQ(amp.Ic(), 6.0f);
    EXPECT_EQ(amp.Ip(), 18.0f);
}

} // namespace
