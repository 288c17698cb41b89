// Dbg: the wireframe shapes broken into straight pieces. Circles step 36 degrees from
// 0 (ten pieces), so every shape is drawn the same way each time.
#include "toolkit/curves/Dbg.h"

#include <array>
#include <cmath>
#include <utility>

#include "toolkit/math/M.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace Dbg {

namespace {

constexpr int kCirclePieces = 10;
constexpr float kStepDeg = 36;

LineSink& Sink() {
  static LineSink sink;
  return sink;
}

// Ten pieces of a circle: point(theta) gives the offset from the centre at theta degrees.
template <class PointAt>
void Circle(Vec3 centre, PointAt point, Color col, float dur) {
  for (int i = 0; i < kCirclePieces; ++i) {
    float th = i * kStepDeg;
    Line(centre + point(th), centre + point(th + kStepDeg), col, dur);
  }
}

}  // namespace

void SetSink(LineSink sink) { Sink() = std::move(sink); }

void Line(Vec3 a, Vec3 b, Color col, float dur) {
  if (!Sink()) return;
  Col::DefBlack(col);
  Sink()({a, b, col, dur});
}

void Ray(Vec3 a, Vec3 dir, Color col, float dur) { Line(a, a + dir, col, dur); }

void Curve(std::span<const Vec3> pnts, Color col, float dur, bool isShowPnt, float r, Color col2) {
  if (isShowPnt && !pnts.empty()) Sphere(pnts[0], r, col2, dur);
  for (size_t i = 1; i < pnts.size(); ++i) {
    Line(pnts[i - 1], pnts[i], col, dur);
    if (isShowPnt) Sphere(pnts[i], r, col2, dur);
  }
}

void Sphere(Vec3 pos, float r, Color col, float dur) {
  Circle(
      pos,
      [r](float th) {
        return Vec3{0, r * M::Sin(th), r * M::Cos(th)};
      },
      col, dur);
  Circle(
      pos,
      [r](float th) {
        return Vec3{r * M::Cos(th), r * M::Sin(th), 0};
      },
      col, dur);
  Circle(
      pos,
      [r](float th) {
        return Vec3{r * M::Sin(th), 0, r * M::Cos(th)};
      },
      col, dur);
}

void Cylinder(Vec3 pos, float r, float h, Color col, float dur) {
  auto rim = [r](float th, float y) { return Vec3{r * M::Sin(th), y, r * M::Cos(th)}; };
  for (int i = 0; i < kCirclePieces; ++i) {
    float th = i * kStepDeg;
    Line(pos + rim(th, h / 2), pos + rim(th + kStepDeg, h / 2), col, dur);
    Line(pos + rim(th, -h / 2), pos + rim(th + kStepDeg, -h / 2), col, dur);
    Line(pos + rim(th, h / 2), pos + rim(th, -h / 2), col, dur);
  }
}

void Cube(Vec3 pos, Vec3 size, Color col, float dur) {
  Vec3 e = size / 2;
  // Corners of the top (y + e.y) and bottom faces, in order around the face.
  const std::array<Vec3, 4> ring{Vec3{-e.x, 0, -e.z}, Vec3{e.x, 0, -e.z}, Vec3{e.x, 0, e.z}, Vec3{-e.x, 0, e.z}};
  const Vec3 up{0, e.y, 0};
  for (int i = 0; i < 4; ++i) Line(pos + ring[i] + up, pos + ring[(i + 1) % 4] + up, col, dur);
  for (int i = 0; i < 4; ++i) Line(pos + ring[i] + up, pos + ring[i] - up, col, dur);
  for (int i = 0; i < 4; ++i) Line(pos + ring[i] - up, pos + ring[(i + 1) % 4] - up, col, dur);
}

}  // namespace Dbg
