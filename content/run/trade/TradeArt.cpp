// Shapes, paint and sprites of the trade content, built once and shared.
#include "content/run/trade/TradeArt.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Renderers.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;

namespace trade {
namespace {

// Every shape is made to fit a unit cube around the origin (radius 0.5, height 1), which is what
// lets Part use a full size directly as the scale.
std::shared_ptr<Mesh> MakeShape(Shape shape) {
  auto mesh = std::make_shared<Mesh>();
  switch (shape) {
    case Shape::Box:
      Msh::Box(*mesh, {1, 1, 1});
      break;
    case Shape::Ball:
      Msh::IcoSphere(*mesh, 1, 0.5f);
      break;
    case Shape::Cylinder:
      Msh::Cone(*mesh, 10, 0.5f, 0.5f, 1, false);
      break;
    case Shape::Cone:
      // The tip keeps a radius of 0.02 instead of closing to a point.
      Msh::Cone(*mesh, 10, 0.5f, 0.02f, 1, false);
      break;
  }
  return mesh;
}

const std::shared_ptr<Mesh>& SharedShape(Shape shape) {
  static std::map<Shape, std::shared_ptr<Mesh>> cache;
  // The lookup inserts an empty pointer for a new shape, which the next line fills. Map entries do
  // not move, so the returned reference stays valid as the cache grows.
  auto& mesh = cache[shape];
  if (!mesh) mesh = MakeShape(shape);
  return mesh;
}

// Parts of the same colour get the same material object, so changing it later would recolour all
// of them.
const std::shared_ptr<Material>& Paint(Color color) {
  static std::map<std::tuple<float, float, float, float>, std::shared_ptr<Material>> cache;
  // The key is the exact value of all four channels; colours that differ only in alpha get
  // separate materials.
  auto& material = cache[{color.r, color.g, color.b, color.a}];
  if (!material) {
    material = std::make_shared<Material>("Standard");
    material->SetColor(color);
  }
  return material;
}

// A white picture of `coverage` (0..1 per pixel), 64 pixels to a unit.
std::shared_ptr<Sprite> WhiteShape(int width, int height, float (*coverage)(float x, float y, int w, int h)) {
  auto texture = std::make_shared<Texture2D>(width, height);
  // Coverage is sampled at pixel centres, hence the 0.5, and goes into alpha alone; the colour
  // stays white so that a tint shows unchanged.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture->SetPixel(x, y, Color(1, 1, 1, coverage(x + 0.5f, y + 0.5f, width, height)));
  texture->Apply();
  return Sprite::Create(texture, Rect(0, 0, float(width), float(height)), {0.5f, 0.5f}, 64);
}

// Turns a distance in pixels into a one-pixel soft edge: 0.3 inside gives 0.3, 1 or more gives 1,
// and outside gives 0.
float Edge(float distanceInside) { return std::fmin(1.0f, std::fmax(0.0f, distanceInside)); }

}  // namespace

Entity& Part(World& world, Transform& parent, const char* name, Shape shape, Vec3 position, Vec3 size, Color color,
             Vec3 euler) {
  Entity& part = world.CreateEntity(name, &parent);
  part.transform().SetLocalPosition(position);
  part.transform().SetLocalEulerAngles(euler);
  // The scale acts along the shape's own axes, before the turn: the money item's coin is 0.02
  // thick along y and is then turned 90 degrees about x to face the viewer.
  part.transform().SetLocalScale(size);
  part.AddComponent<MeshFilter>().sharedMesh = SharedShape(shape);
  part.AddComponent<MeshRenderer>().SetSharedMaterial(Paint(color));
  return part;
}

// All parts hang under the unscaled figure entity, so no part's size distorts another. The
// returned body does carry its size as scale (0.62, 0.66, 0.42), and a child put under it inherits
// that stretch.
Entity& BuildFigure(World& world, Transform& parent, const char* name, const FigureLook& look) {
  Entity& figure = world.CreateEntity(name, &parent);
  Transform& f = figure.transform();
  Part(world, f, "LegL", Shape::Box, {-0.14f, 0.42f, 0}, {0.2f, 0.8f, 0.24f}, look.trousers);
  Part(world, f, "LegR", Shape::Box, {0.14f, 0.42f, 0}, {0.2f, 0.8f, 0.24f}, look.trousers);
  Part(world, f, "ShoeL", Shape::Box, {-0.14f, 0.05f, 0.05f}, {0.22f, 0.12f, 0.34f}, look.shoes);
  Part(world, f, "ShoeR", Shape::Box, {0.14f, 0.05f, 0.05f}, {0.22f, 0.12f, 0.34f}, look.shoes);
  // The body's lower end, 1.1 - 0.33 = 0.77, reaches below the leg tops at 0.82, so no gap shows
  // at the waist.
  Entity& body = Part(world, f, "Body", Shape::Cylinder, {0, 1.1f, 0}, {0.62f, 0.66f, 0.42f}, look.shirt);
  // The -35 degree tilt swings the lower end of the arm forward to meet the hand at z 0.3; the
  // turns of 8 and -8 mirror the two sides.
  Part(world, f, "ArmL", Shape::Box, {-0.38f, 1.1f, 0.12f}, {0.14f, 0.55f, 0.14f}, look.shirt, {-35, 0, 8});
  Part(world, f, "ArmR", Shape::Box, {0.38f, 1.1f, 0.12f}, {0.14f, 0.55f, 0.14f}, look.shirt, {-35, 0, -8});
  Part(world, f, "HandL", Shape::Ball, {-0.4f, 0.92f, 0.3f}, {0.14f, 0.14f, 0.14f}, look.skin);
  Part(world, f, "HandR", Shape::Ball, {0.4f, 0.92f, 0.3f}, {0.14f, 0.14f, 0.14f}, look.skin);
  Part(world, f, "Head", Shape::Ball, {0, 1.66f, 0}, {0.46f, 0.48f, 0.46f}, look.skin);
  if (look.cap) {
    // The cap and its peak are painted in the hair colour, so a look with a cap sets the cap's
    // colour through its hair field.
    Part(world, f, "Cap", Shape::Cylinder, {0, 1.86f, 0}, {0.48f, 0.14f, 0.48f}, look.hair);
    Part(world, f, "Peak", Shape::Box, {0, 1.81f, 0.26f}, {0.36f, 0.04f, 0.22f}, look.hair);
  } else {
    Part(world, f, "Hair", Shape::Ball, {0, 1.78f, -0.04f}, {0.5f, 0.3f, 0.5f}, look.hair);
  }
  return body;
}

std::shared_ptr<Sprite> RoundedRectSprite() {
  static auto sprite = WhiteShape(96, 64, [](float x, float y, int w, int h) {
    const float r = 20;
    // dx and dy measure how far the pixel lies beyond the inner rectangle that holds the corner
    // centres, and are 0 within it. Halfway up the left edge, x = 0.5 gives dx = 47.5 - 28 = 19.5
    // and dy = 0, so coverage is 0.5; in the corner pixel both are 19.5, the distance is about
    // 27.6 and coverage is 0.
    float dx = std::fmax(std::fabs(x - w / 2.0f) - (w / 2.0f - r), 0.0f);
    float dy = std::fmax(std::fabs(y - h / 2.0f) - (h / 2.0f - r), 0.0f);
    return Edge(r - std::sqrt(dx * dx + dy * dy));
  });
  return sprite;
}

std::shared_ptr<Sprite> BubbleSprite() {
  static auto sprite = [] {
    // Reuses the card's texture, so the two sprites differ only in pivot. Scaling this one grows
    // it upward from its bottom edge.
    const Sprite& card = *RoundedRectSprite();
    return Sprite::Create(card.texture, card.rect, {0.5f, 0}, card.pixelsPerUnit);
  }();
  return sprite;
}

namespace {

// Distance from p to the segment ab, in pixels.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  // The clamp holds the nearest point on the segment, which gives a stroke round ends. The ends a
  // and b must differ, or this divides by zero.
  float t = std::fmin(1.0f, std::fmax(0.0f, (ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y)));
  float dx = ap.x - ab.x * t, dy = ap.y - ab.y * t;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::shared_ptr<Sprite> TickSprite() {
  static std::shared_ptr<Sprite> sprite = [] {
    auto texture = std::make_shared<Texture2D>(32, 32);
    const Color green(0.13f, 0.6f, 0.25f, 1);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        Vec2 p{x + 0.5f, y + 0.5f};
        float disc = Edge(15 - std::hypot(p.x - 16, p.y - 16));
        // The strokes meet at (13.5, 10.5), and taking the smaller distance joins them into one
        // tick, 2.6 pixels to each side of its line.
        float tick = Edge(2.6f - std::fmin(SegmentDistance(p, {8.5f, 16.5f}, {13.5f, 10.5f}),
                                           SegmentDistance(p, {13.5f, 10.5f}, {23.5f, 22.5f})));
        Color c = Lerp(green, Color::White(), tick);
        // Alpha comes from the disc alone and is set after the blend, so the tick changes colour
        // but not the outline.
        c.a = disc;
        texture->SetPixel(x, y, c);
      }
    texture->Apply();
    return Sprite::Create(texture, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 64);
  }();
  return sprite;
}

std::shared_ptr<Sprite> AppleSprite() {
  static std::shared_ptr<Sprite> sprite = [] {
    auto texture = std::make_shared<Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // The factor 1.1 flattens the body to about 10.9 pixels high from its centre, so it ends
        // near y = 23.9. The leaf, 4 / 1.8 = 2.2 from its centre at 27, starts near 24.8, and the
        // two do not overlap.
        float body = Edge(12 - std::hypot(x + 0.5f - 16, (y + 0.5f - 13) * 1.1f));
        float leaf = Edge(4 - std::hypot(x + 0.5f - 20, (y + 0.5f - 27) * 1.8f));
        // Outside both shapes the leaf's coverage is 0, so the background is a fully transparent
        // green.
        Color c = body > 0 ? Color(0.86f, 0.16f, 0.16f, body) : Color(0.3f, 0.7f, 0.2f, leaf);
        texture->SetPixel(x, y, c);
      }
    texture->Apply();
    return Sprite::Create(texture, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 64);
  }();
  return sprite;
}

}  // namespace trade
