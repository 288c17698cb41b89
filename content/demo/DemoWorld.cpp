// The demo's 3D part: camera, light, ground, shapes, the glass cube, world text, a sprite.
#include <cmath>

#include "content/demo/DemoParts.h"
#include "content/demo/EngineDemo.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace demo {

namespace {

// Fills the world with objects in fixed poses and gives two of them a steady turn. The solid
// shapes go through one helper that makes the primitive, names, places and tints it, then hands
// the entity back for further changes. A spin is added once the object is posed, because the
// motion starts from the rotation the entity has at that moment.
Entity& Shape(World& w, const char* name, PrimitiveType type, Vec3 at, Color color) {
  Entity& e = CreatePrimitive(w, type);
  e.name = name;
  e.transform().SetPosition(at);
  e.GetComponent<MeshRenderer>()->material().SetColor(color);
  return e;
}

// A gold coin drawn into a small texture: a disc with a darker rim.
std::shared_ptr<Sprite> CoinSprite() {
  auto tex = std::make_shared<Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The centre 15.5 lies between pixels 15 and 16, so the disc is symmetric in the 32-pixel
      // square. Along row 15, pixel 27 is about 11.5 away and gold, pixel 28 is about 12.5 away
      // and rim, and pixel 31 stays clear.
      float d = std::hypot(x - 15.5f, y - 15.5f);
      Color c = d < 12 ? Color(1, 0.82f, 0.2f, 1) : (d < 15 ? Color(0.8f, 0.55f, 0.1f, 1) : Color::Clear());
      tex->SetPixel(x, y, c);
    }
  tex->Apply();
  return Sprite::Create(tex, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 32);
}

void AddSpinner(Entity& e, float degreesPerSecond) {
  auto& anim = e.AddComponent<Animator>();
  Quat start = e.transform().rotation();
  // The angle comes from the time and not from the last frame, so no error builds up: at 40
  // degrees a second, t = 3 gives 120. The start rotation is captured by value, so turning the
  // entity later does not change it.
  anim.SetMotion("Spin", [start, degreesPerSecond](Entity& who, float t) {
    who.transform().SetRotation(Quat::Euler(0, t * degreesPerSecond, 0) * start);
  });
  anim.defaultState = "Spin";
}

}  // namespace

void BuildDemoWorld(World& w) {
  Entity& cam = w.CreateEntity("Main Camera");
  cam.tag = "MainCamera";
  auto& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = kSkyColor;
  cam.transform().SetPosition({0, 3.2f, -8.5f});
  // The aim is worked out from where the camera stands, so the position has to be set first.
  cam.transform().LookAt({0, 1.3f, 0});

  Entity& sun = w.CreateEntity("Sun");
  sun.AddComponent<Light>().intensity = 1.1f;
  sun.transform().SetRotation(Quat::Euler(50, -30, 0));

  Entity& ground = Shape(w, "Ground", PrimitiveType::Plane, {0, 0, 4}, {0.55f, 0.72f, 0.45f, 1});
  ground.transform().SetLocalScale({2, 1, 2});
  AddSpinner(Shape(w, "Red Cube", PrimitiveType::Cube, {-1.9f, 1.9f, 0}, {0.9f, 0.25f, 0.2f, 1}), 40);
  Shape(w, "Blue Sphere", PrimitiveType::Sphere, {-0.62f, 1.9f, 0.3f}, {0.25f, 0.45f, 0.95f, 1});
  Shape(w, "Yellow Cylinder", PrimitiveType::Cylinder, {0.62f, 1.9f, 0.3f}, {0.98f, 0.8f, 0.2f, 1})
      .transform()
      .SetLocalScale({0.8f, 0.5f, 0.8f});
  Entity& glow = Shape(w, "Glow Capsule", PrimitiveType::Capsule, {1.9f, 1.9f, 0.3f}, {0.6f, 0.3f, 0.8f, 1});
  glow.transform().SetLocalScale({0.65f, 0.5f, 0.65f});
  auto& glowMat = glow.GetComponent<MeshRenderer>()->material();
  glowMat.EnableKeyword("_EMISSION");
  glowMat.SetColor("_EmissionColor", {0.25f, 0.05f, 0.3f, 1});

  Entity& glass = Shape(w, "Glass Cube", PrimitiveType::Cube, {0, 4.3f, 1}, kGlassColor);
  // The glass colour has an alpha of 0.45, which shows as see-through only when the material
  // blends.
  glass.GetComponent<MeshRenderer>()->material().SetRenderMode(RenderMode::Transparent);
  glass.transform().SetRotation(Quat::Euler(15, 35, 0));

  Entity& title = w.CreateEntity("World Text");
  auto& text = title.AddComponent<TextMesh>();
  text.text = "Market Road <color=#FFD23F>engine</color>";
  text.fontSize = 5;
  text.color = {0.1f, 0.15f, 0.3f, 1};
  title.transform().SetPosition({0, 3.05f, 0.5f});

  Entity& coin = w.CreateEntity("Coin Sprite");
  coin.AddComponent<SpriteRenderer>().sprite = CoinSprite();
  coin.transform().SetPosition({-1.8f, 4.3f, 1});
  // At 90 degrees a second a turn takes four seconds, and the flat coin is edge-on twice in it.
  AddSpinner(coin, 90);
}

}  // namespace demo
