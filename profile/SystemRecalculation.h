#pragma once
// The one way the profile editor has the selected system evaluated again after a profile is stored.
// The search engine's routines stand behind SystemRecalculator; tests install a recording fake.
#include "platform/dao/Value.h"
#include "common/texts/Notice.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace profile {

class SystemRecalculator {
public:
    virtual ~SystemRecalculator() = default;
    // Each gives what the evaluation has to tell the user (the system or its motor gone), else none.
    virtual std::optional<texts::Notice> ServoSystemProfileRecalculate(std::int32_t systemId) = 0;
    virtual std::optional<texts::Notice> StepSystemProfileRecalculate(std::int32_t systemId) = 0;
    virtual std::optional<texts::Notice> LinearSystemProfileRecalculate(std::int32_t systemId) = 0;
};

// The recalculator in use: the installed one, else the search engine's.
SystemRecalculator &CurrentRecalculator();
// The search engine's recalculator (a system no longer in the catalog is left alone).
SystemRecalculator &SearchEngineRecalculator();

// Installs a recalculator for the scope of the object (tests).
class ScopedRecalculator {
public:
    explicit ScopedRecalculator(SystemRecalculator &recalculator);
    ~ScopedRecalculator();
    ScopedRecalculator(const ScopedRecalculator &) = delete;
    ScopedRecalculator &operator=(const ScopedRecalculator &) = delete;

private:
    SystemRecalculator *previous_;
};

// Evaluates the mechanism's selected system against its new profile: none when selectedSystem is Null;
// the linear routine for "Linear" and "ACTUATOR" mechanisms; otherwise the step routine when the saved
// system is a stepper, else the servo routine (shaft seal, brake and resolver left out). Gives what the
// routine has to tell.
std::optional<texts::Notice> ReevaluateSelectedSystem(const QString &mechType, const dao::Value &selectedSystem,
                                                      bool savedSystemIsStepper);

} // namespace profile
