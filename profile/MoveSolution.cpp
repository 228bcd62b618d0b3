/*
 * Turns an accepted solution with zero displacement into a refusal, its message chosen by which
 * input was given.
 */
#include "profile/MoveSolution.h"

namespace profile {

MoveSolution MovingOnly(const MoveInputs &in, MoveSolution solved)
{
    if (solved.outcome.rejected)
        return solved;
    // With a displacement neither computed nor given, 1 stands in, so the move passes as moving.
    const float displacement =
        solved.Of(MoveQuantityKind::Displacement).value_or(in.displacement.given ? in.displacement.value : 1.0f);
    if (displacement != 0.0f)
        return solved;
    if (in.displacement.given)
        return MoveSolution::Refused(MessagePair(2530, 2531));
    if (in.speed.given)
        return MoveSolution::Refused(MessagePair(2535, 2536));
    return MoveSolution::Refused(MessagePair(2532, 2533));
}

} // namespace profile
