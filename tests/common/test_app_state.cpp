/*
 * Changes fields in each of the three global state groups, then checks that ResetAppState puts
 * their start-up values back.
 */
#include "foundation/state/AppState.h"

#include <gtest/gtest.h>

TEST(AppState, ResetRestoresStartUpValues)
{
    Flags().DeveloperMode = true;
    Flags().LanguageOffset = 20000;
    Current().CurrentProjectID = 7;
    Program().DefaultFriction = 0.2;
    ResetAppState();
    EXPECT_FALSE(Flags().DeveloperMode);
    EXPECT_EQ(Flags().LanguageOffset, 0);
    EXPECT_EQ(Current().CurrentProjectID, 0);
    EXPECT_DOUBLE_EQ(Program().DefaultFriction, 0.005);
}
