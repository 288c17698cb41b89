// Ang: angles in degrees: wrapping in a turning direction (cw true: from a up to
// a + 360, false: from a - 360 up to a), nearness, clamping, interpolation, headings.
#pragma once
#include "engine/math/Vector.h"

namespace Ang {

float Rep(float f, float a, bool cw);
bool IsNear(float a, float b, bool cw);
float Dis(float a, float b);  // signed shortest turn
bool IsBet(float f, float a, float b);
bool IsBet(float f, float a, float b, bool cw);
float Clamp(float f, float a, float b);
float Lerp(float a, float b, float t);  // the short way
float Lerp(float a, float b, float t, bool cw);
float Move(float a, float b, float d);
float Move(float a, float b, float d, bool cw);
// Direction from a to b seen from above (x-z plane), or in the x-y plane.
float LookDown(engine::Vec3 a, engine::Vec3 b, bool isHeading);
float LookForward(engine::Vec3 a, engine::Vec3 b, bool isHeading);
// With isHeading, a counter-clockwise angle from +x becomes a clockwise heading
// from +z; either way the result is in 0 ... 360.
float HeadingOrReal(float ang, bool isHeading);
engine::Vec3 V3(float r, float ang);  // (r cos ang, 0, r sin ang)

}  // namespace Ang
