/*
 * Holds the program's shared state in three file-local objects, reached by reference.
 */
#include "foundation/state/AppState.h"

namespace {
state::ModeFlags g_flags;
state::CurrentIds g_current;
state::ProgramInfo g_program;
} // namespace

state::ModeFlags &Flags() { return g_flags; }
state::CurrentIds &Current() { return g_current; }
state::ProgramInfo &Program() { return g_program; }

void ResetAppState()
{
    // Assigns in place, so references handed out earlier stay valid and see the start-up values.
    g_flags = state::ModeFlags();
    g_current = state::CurrentIds();
    g_program = state::ProgramInfo();
}
