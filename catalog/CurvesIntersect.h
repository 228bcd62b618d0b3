#pragma once
// The crossing of two straight segments of speed-force (or speed-torque) curves.
namespace catalog {

// Where the segment (X1, Y1)-(X2, Y2) of one curve crosses the segment (X3, Y3)-(X4, Y4) of another,
// in single precision with the tolerance 0.001:
//  - a vertical first segment meets the second's line at X1 when X1 lies within the second's x range
//    (ends included);
//  - a vertical second segment meets the first only at an end point of the first;
//  - otherwise (not parallel) the crossing of the two lines is written to Xi, Yi, and the answer is yes
//    when it lies strictly inside both x ranges.
// Xi and Yi are left unchanged when there is no candidate point. Errors are reported under
// "CurvesIntersect" and answer no.
bool CurvesIntersect(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4, float &Xi,
                     float &Yi);

} // namespace catalog
