// Integer vector division: truncates toward zero; a zero divisor is a programming fault.
#include "engine/core/Errors.h"
#include "toolkit/vector_color_quaternion/V2I.h"
#include "toolkit/vector_color_quaternion/V3I.h"

using namespace engine;

namespace {
int DivInt(int a, int b) {
  if (b == 0) throw ProgrammingError("integer vector division by a zero component");
  return a / b;
}
}  // namespace

Vec2i V2I::Div(Vec2i a, Vec2i b) { return {DivInt(a.x, b.x), DivInt(a.y, b.y)}; }
Vec3i V3I::Div(Vec3i a, Vec3i b) { return {DivInt(a.x, b.x), DivInt(a.y, b.y), DivInt(a.z, b.z)}; }
