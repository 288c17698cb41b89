// The burst's motion, and the "Main/Effect" tree it animates.
#include "content/toolkit_demo/EffectBurst.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/toolkit_demo/DemoParts.h"
#include "content/toolkit_demo/DemoStage.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace toolkit_demo {

namespace {

constexpr int kShards = 8;
constexpr float kMinScale = 0.05f;  // the flash never scales to nothing: its shards hang under it

// The shards leave along the corners of a cube turned a little, so none flies straight
// at the camera.
Vec3 ShardDirection(int i) {
  Vec3 d{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -0.4f, i & 4 ? 1.0f : -1.0f};
  return (Quat::Euler(0, 20, 0) * d).Normalized();
}

float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

}  // namespace

void EffectBurst::Update() {
  age_ += Time::deltaTime;
  auto* own = entity().GetComponent<MeshRenderer>();
  Color col = own ? own->material().color() : Color::White();
  float swell = Clamp01(age_ / flashTime);
  float flash = std::max(flashSize * std::sin(swell * kPi), kMinScale);  // up and back down
  transform().SetLocalScale(Vec3::One() * flash);
  if (own) own->isVisible = swell < 1;
  // The shards are children of the flash: undo its scale so they keep their own size.
  float inv = 1 / flash;
  float fly = EaseOut(Clamp01(age_ / shardTime)), t = Clamp01(age_ / life);
  for (int i = 0; i < transform().childCount(); ++i) {
    Transform& shard = *transform().GetChild(i);
    shard.SetLocalPosition(ShardDirection(i) * (shardReach * fly * inv));
    shard.SetLocalRotation(Quat::Euler(age_ * 360, age_ * 220 + i * 45, 0));
    shard.SetLocalScale(Vec3::One() * (shardSize * (1 - t) * inv));
    if (auto* r = shard.entity().GetComponent<MeshRenderer>()) r->material().SetColor(col);
  }
}

Entity& BuildEffect(World& w) {
  Entity& flash = AddShape(w, PrimitiveType::Sphere, nullptr, Vec3::Zero(), Vec3::One() * kMinScale, Color::White());
  flash.name = "Effect";
  for (int i = 0; i < kShards; ++i)
    AddShape(w, PrimitiveType::Cube, &flash.transform(), Vec3::Zero(), Vec3::Zero(), Color::White()).name =
        "Shard " + std::to_string(i);
  flash.AddComponent<EffectBurst>();
  return flash;
}

}  // namespace toolkit_demo
