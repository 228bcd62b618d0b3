#pragma once
// Every search run, without any window: those the "Size system" window starts (step, motor-only, servo,
// direct-drive and gearmotor, each with or without the duviri profile, and linear motors) and the
// electric-cylinder run of the actuator window. The windows and the search benchmark run the same code.
#include "search/SearchLoop.h"
#include "search/SystemCalculations.h"
#include "search/sizing/SizingState.h"

#include <QString>

namespace search {

class SearchProgress;

enum class SizingRun {
    StepComplex,
    StepSimple,
    WTXComplex,
    WTXSimple,
    ServoComplex,
    GearmotorComplex,
    ServoSimple,
    LinearMotor,
    Actuator,
};

struct SizingRunRequest {
    SizingRun run = SizingRun::ServoComplex;
    QString sql;                     // the window's SearchFilterSQL
    ServoOptions options;            // servo and gearmotor runs with the profile
    bool brake = false;              // runs without the profile
    std::optional<int> feedbackCode; // runs without the profile
    bool brakeDuringDwell = false;   // the actuator run
};

// The run of a rotary search of the "Size system" window (linear mode is chosen by the window): step family, motor-only family, then the others;
// each without the profile when "Ignore duviri profile" is ticked. The gearmotor calculation runs only for
// the gearmotor family with the profile.
SizingRun ChooseRun(const FamilyState &family, bool ignoreProfile);

// The whole request the window's state makes for that run (filters read as they stand now).
SizingRunRequest RequestFor(SizingRun run, const FamilyState &family, const SearchFilters &filters, const QString &sql);

bool UsesProfile(SizingRun run);
bool IsStepRun(SizingRun run);
bool IsMotorOnlyRun(SizingRun run);
// The kind of results rows the run writes.
ResultKind ResultKindOf(SizingRun run);
// The results window the run opens.
QString ResultsWindowOf(SizingRun run);
// The run's name in error reports.
QString RunName(SizingRun run);

// What the run reads of the mechanism: the profile, or the stored load of a run without it.
MechanismParts MechanismPartsOf(SizingRun run);

// The one run of every search: evaluates every row the request's statement selects in the catalog against
// the mechanism the window read (ReadMechanism with MechanismPartsOf), all results in one transaction, with
// the progress shown. A rotary run over the search's statement reads its candidates once (RotaryCandidates)
// and leaves rsSearchResults closed; any other run opens rsSearchResults on the statement and goes through it.
// A statement that selects nothing releases rsSearchResults and gives a report with total 0 and the notice
// NoSystemsSelected(), the progress never shown. A run that uses the profile of a mechanism without one to
// size against (MechanismInputs::HasProfileToSize) evaluates nothing and gives the notice NoProfileToSize().
// Errors reach the caller, with the run's writes rolled back.
SearchRunReport RunSizingSearch(const SizingRunRequest &request, MechanismInputs mechanism, SearchProgress &progress);

} // namespace search
