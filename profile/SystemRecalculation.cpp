/*
 * Sends a stored profile's selected system to the recalculator in force, choosing the routine by
 * kind of mechanism and system. The recalculator is a shared static pointer that
 * ScopedRecalculator swaps and later restores; while it is null, the search engine's is used. The
 * pointer does not own its target, which must outlive the scope.
 */
#include "profile/SystemRecalculation.h"

#include "profile/ProfileMechanism.h"

namespace profile {

namespace {

SystemRecalculator *&Installed()
{
    static SystemRecalculator *installed = nullptr;
    return installed;
}

} // namespace

SystemRecalculator &CurrentRecalculator() { return Installed() ? *Installed() : SearchEngineRecalculator(); }

// Keeping the former pointer lets scopes nest, provided they end in reverse order.
ScopedRecalculator::ScopedRecalculator(SystemRecalculator &recalculator) : previous_(Installed())
{
    Installed() = &recalculator;
}

ScopedRecalculator::~ScopedRecalculator() { Installed() = previous_; }

std::optional<texts::Notice> ReevaluateSelectedSystem(const QString &mechType, const dao::Value &selectedSystem,
                                                      bool savedSystemIsStepper)
{
    if (dao::IsNull(selectedSystem))
        return std::nullopt;
    const std::int32_t id = dao::ToLong(selectedSystem);
    SystemRecalculator &recalculator = CurrentRecalculator();
    if (IsLinearKind(mechType))
        return recalculator.LinearSystemProfileRecalculate(id);
    if (savedSystemIsStepper)
        return recalculator.StepSystemProfileRecalculate(id);
    return recalculator.ServoSystemProfileRecalculate(id);
}

} // namespace profile
