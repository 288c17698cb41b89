// Debug lines: kept pieces drawn after the 3D pass, below the widgets; a piece of
// duration 0 lasts until it has been drawn once.
#include "tools/DebugLines.h"

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "toolkit/curves/Dbg.h"

using namespace engine;

namespace DebugLines {

namespace {

constexpr int kOverlayOrder = -100;  // before the canvas widgets
constexpr float kThickness = 2;      // pixels

struct Kept {
  Dbg::Segment seg;
  float until;  // game time
};

struct State {
  std::vector<Kept> kept;
  World* world = nullptr;  // the world our pass was added to
};

State& S() {
  static State state;
  return state;
}

void DrawSegment(const Camera& cam, const Dbg::Segment& seg) {
  Vec3 a = cam.WorldToScreenPoint(seg.a), b = cam.WorldToScreenPoint(seg.b);
  if (a.z < 0 || b.z < 0) return;  // behind the camera
  Vec2 d{b.x - a.x, b.y - a.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
  Rect rect(mid.x - len / 2, mid.y - kThickness / 2, len, kThickness);
  Color col = seg.col == Color::Clear() ? Color::Black() : seg.col;
  QuadOptions opt;
  opt.rotation = std::atan2(d.y, d.x) * 57.29578f;
  opt.pivot = mid;
  Draw2D::Quad(rect, col, nullptr, opt);
}

void DrawPass(World&) {
  std::vector<Kept>& kept = S().kept;
  if (const Camera* cam = Camera::main())
    for (const Kept& k : kept) DrawSegment(*cam, k.seg);
  std::erase_if(kept, [](const Kept& k) { return k.until <= Time::time; });
}

void Receive(const Dbg::Segment& seg) {
  World* world = World::CurrentOrNull();
  if (!world) return;
  if (S().world != world) {
    if (RenderSystem* rs = world->FindSystem<RenderSystem>()) rs->AddOverlay(kOverlayOrder, DrawPass);
    S().world = world;
    S().kept.clear();
  }
  S().kept.push_back({seg, Time::time + seg.dur});
}

}  // namespace

void Install() { Dbg::SetSink(Receive); }

}  // namespace DebugLines
