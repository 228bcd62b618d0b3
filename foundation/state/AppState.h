#pragma once
// Shared state of the running program: the mode flags, the current identifiers and the program
// folder. Each group is one struct reached through one accessor; tests reset them with ResetAppState().
#include <QString>

#include <cstdint>

namespace state {

struct ModeFlags {
    bool DeveloperMode = false;
    bool ShowADProducts = false;
    bool ShowPreRelease = false;
    bool ShowObsolete = false;
    bool OperationCancelled = false;
    bool ReportPrinting = false;
    std::int32_t LanguageOffset = 0; // 0 English, 10000 French, 20000 German
    bool NoDegrees = false;          // "NODEGREES" on the command line
    bool NoMu = false;               // "NOMU"
    bool NoSupers = false;           // "NOSUPERS"
    // What the display can show in unit names, probed once at start-up (units::...Available).
    bool SuperscriptsAvailable = false;
    bool MuAvailable = false;
    bool DegreesAvailable = false;
};

struct CurrentIds {
    std::int32_t CurrentProjectID = 0;
    std::int32_t CurrentSystemID = 0;
    QString CurrentSystemName; // the current catalog system's name; empty: there is none
};

struct ProgramInfo {
    QString AppFolder;   // program folder, ending in one '/'
    QString CommandLine; // the whole argument string
    double DefaultFriction = 0.005;
};

} // namespace state

// The accessors are global: every layer reaches the shared state through them.
state::ModeFlags &Flags();
state::CurrentIds &Current();
state::ProgramInfo &Program();

// Puts every shared value back to its start-up state.
void ResetAppState();
