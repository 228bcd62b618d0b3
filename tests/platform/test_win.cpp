/*
 * Checks the tick counter and the replaceable program-end handler.
 */
#include "platform/win/WinServices.h"

#include <gtest/gtest.h>

TEST(WinServices, SleepAdvancesTheTickCount)
{
    const std::uint32_t before = win::GetTickCount();
    win::Sleep(20);
    // Unsigned subtraction gives the elapsed ticks even when the counter wraps past 2^32 between
    // readings.
    EXPECT_GE(static_cast<std::uint32_t>(win::GetTickCount() - before), 20u);
}

TEST(WinServices, EndingTheProgramUnderATestHandlerOnlyRecordsIt)
{
    int ended = -1;
    win::EndHandler previous = win::SetEndHandler([&ended](int code) { ended = code; });
    win::EndProgramNow(3);
    EXPECT_EQ(ended, 3);
    win::SetEndHandler(previous);
}
