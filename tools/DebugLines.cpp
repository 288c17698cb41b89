// Debug lines: kept pieces drawn after the 3D pass, below the widgets; a piece of
// duration 0 lasts until it has been drawn once.
#include "tools/DebugLines.h"

#include <cmath>
#include <memory>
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
  int frame;    // the frame it was drawn in
};
using Pieces = std::vector<Kept>;

// The pieces of the world being drawn. Our pass owns them, so they go with the world's
// render system; the weak handle then expires and the next world gets a pass of its own
// (a new world may reuse the old one's address, so the address alone cannot tell).
struct State {
  std::weak_ptr<Pieces> pieces;
  World* world = nullptr;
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

void DrawPass(Pieces& kept) {
  if (const Camera* cam = Camera::main())
    for (const Kept& k : kept) DrawSegment(*cam, k.seg);
  std::erase_if(kept, [](const Kept& k) { return k.until <= Time::time; });
}

// The pieces of the current world, adding our pass to its render system on first use;
// null when there is no world or it does not render.
std::shared_ptr<Pieces> CurrentPieces() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  std::shared_ptr<Pieces> pieces = S().pieces.lock();
  if (pieces && S().world == world) return pieces;
  RenderSystem* rs = world->FindSystem<RenderSystem>();
  if (!rs) return nullptr;
  pieces = std::make_shared<Pieces>();
  rs->AddOverlay(kOverlayOrder, [pieces](World&) { DrawPass(*pieces); });
  S() = {pieces, world};
  return pieces;
}

// Frames that are not rendered never run our pass: pieces whose time ran out in an
// earlier frame are dropped here, so they neither pile up nor show late.
void Receive(const Dbg::Segment& seg) {
  std::shared_ptr<Pieces> pieces = CurrentPieces();
  if (!pieces) return;
  std::erase_if(*pieces, [](const Kept& k) { return k.until <= Time::time && k.frame < Time::frameCount; });
  pieces->push_back({seg, Time::time + seg.dur, Time::frameCount});
}

}  // namespace

void Install() { Dbg::SetSink(Receive); }

}  // namespace DebugLines
