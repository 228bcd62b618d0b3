#pragma once
// The numbers a move solver works on: the four quantities of a move (peak or end speed, displacement,
// move time, acceleration) in the working units of the mechanism's kind (WorkingUnits), each
// with whether the user gave it; and what the solver computed from them, in the same units. Solvers
// never see text: a window's boxes are read into MoveInputs and a solution is shown back in them by
// the box functions of ProfileUnits.h, the one place where a box's text becomes a number and back.
#include "profile/SolveOutcome.h"

#include <optional>
#include <vector>

namespace profile {

enum class MoveQuantityKind { Speed, Displacement, MoveTime, Acceleration, AccelTime };

struct MoveQuantity {
    float value = 0.0f;
    bool given = false;
};

struct MoveInputs {
    MoveQuantity speed;
    MoveQuantity displacement;
    MoveQuantity moveTime;
    MoveQuantity acceleration;
    MoveQuantity accelTime; // one ramp of a variable trapezoid
};

// The quantities a solver computed, in the order it computed them (the boxes are filled in that order);
// a refused solve computes nothing. Some solvers compute a rotary acceleration in rev/s^2 instead of
// the working rad/s^2.
struct MoveSolution {
    struct Computed {
        MoveQuantityKind kind;
        float value;
    };
    SolveOutcome outcome;
    std::vector<Computed> computed;
    bool accelerationInRevs = false;

    static MoveSolution Refused(const QString &warning) { return {SolveOutcome::Rejected(warning), {}, false}; }

    void Add(MoveQuantityKind kind, float value) { computed.push_back({kind, value}); }
    // The computed value of a quantity; empty when the solver did not compute it.
    std::optional<float> Of(MoveQuantityKind kind) const
    {
        for (const Computed &c : computed)
            if (c.kind == kind)
                return c.value;
        return std::nullopt;
    }
};

// A move that moves nothing (its displacement, given or computed, is 0) asks nothing of the motor: `solved`
// refused, naming the box the nothing comes from (the displacement, else the speed, else the acceleration).
// A solution refused already, or one that moves, is handed back as it is.
MoveSolution MovingOnly(const MoveInputs &in, MoveSolution solved);

} // namespace profile
