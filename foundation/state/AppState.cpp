#include "foundation/state/AppState.h"

namespace {
ModeFlags g_flags;
CurrentIds g_current;
ProgramInfo g_program;
} // namespace

ModeFlags &Flags() { return g_flags; }
CurrentIds &Current() { return g_current; }
ProgramInfo &Program() { return g_program; }

void ResetAppState()
{
    g_flags = ModeFlags();
    g_current = CurrentIds();
    g_program = ProgramInfo();
}
