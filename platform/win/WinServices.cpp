/*
 * Wraps the steady clock, thread sleep, Qt's event processing and process exit, with a replaceable
 * handler that takes over the exit.
 */
#include "platform/win/WinServices.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace win {

namespace {
EndHandler g_endHandler;
}

std::uint32_t GetTickCount()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Keeps the low 32 bits, so the count wraps after about 49.7 days; unsigned subtraction of two
    // counts still gives the time between them.
    return static_cast<std::uint32_t>(ms);
}

void Sleep(std::uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

void DoEvents() { QCoreApplication::processEvents(); }

void EndProgramNow(int exitCode)
{
    if (g_endHandler) {
        g_endHandler(exitCode);
        return;
    }
    std::_Exit(exitCode);
}

EndHandler SetEndHandler(EndHandler handler)
{
    EndHandler previous = std::move(g_endHandler);
    g_endHandler = std::move(handler);
    return previous;
}

} // namespace win
