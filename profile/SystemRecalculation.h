#pragma once
// The one way the profile editor has the selected system evaluated again after a profile is stored.
// The search engine's routines stand behind SystemRecalculator; tests install a recording fake.
#include "platform/dao/Value.h"

#include <QString>

#include <cstdint>

namespace profile {

class SystemRecalculator {
public:
    virtual ~SystemRecalculator() = default;
    virtual void ServoSystemProfileRecalculate(std::int32_t systemId) = 0;
    virtual void StepSystemProfileRecalculate(std::int32_t systemId) = 0;
    virtual void LinearSystemProfileRecalculate(std::int32_t systemId) = 0;
};

// The recalculator in use: the installed one, else the search engine's.
SystemRecalculator &CurrentRecalculator();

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
// system is a stepper, else the servo routine (shaft seal, brake and resolver left out).
void ReevaluateSelectedSystem(const QString &mechType, const dao::Value &selectedSystem, bool savedSystemIsStepper);

} // namespace profile
