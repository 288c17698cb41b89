// Reading the visible scene: tagged entities in the camera's view, their labels and
// the things standing on them or held in hands.
#include "app/autoplay/Sight.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A label is readable until the fog has half swallowed it.
float ReadingDistance() {
  if (!RenderSettings::fog) return RenderSettings::fogEndDistance;
  return (RenderSettings::fogStartDistance + RenderSettings::fogEndDistance) / 2;
}

bool InView(const Camera& camera, Vec3 at) {
  Vec3 v = camera.WorldToViewportPoint(at);
  return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

bool Readable(const Camera* camera, const Transform& label) {
  return !camera || Distance(camera->transform().position(), label.position()) < ReadingDistance();
}

// The first label under `e` that shows a price: money notes passing by show "-$" or
// "+$" and are not prices.
std::optional<int> PriceUnder(Entity& e, const Camera* camera) {
  for (TextMesh* label : e.GetComponentsInChildren<TextMesh>())
    if (std::optional<int> price = ReadPrice(label->text))
      return Readable(camera, label->transform()) ? price : std::nullopt;
  return std::nullopt;
}

int ChildrenOf(const Entity& e, const char* path) {
  Transform* t = e.transform().Find(path);
  return t && t->entity().activeInHierarchy() ? t->childCount() : 0;
}

std::optional<Vec2> ButtonCentre(World& world, const char* name) {
  Entity* button = world.Find(name);
  RectTransform* rect = button ? button->GetComponent<RectTransform>() : nullptr;
  if (!rect) return std::nullopt;
  Vec3 corners[4];
  rect->GetWorldCorners(corners);
  Vec3 c = (corners[0] + corners[2]) * 0.5f;
  return Vec2{c.x, c.y};
}

SeenStall SeeStall(Entity& stall, const Camera* camera, float z) {
  SeenStall s{stall.GetInstanceID(), stall.transform().position().x, stall.transform().position().z - z, {}, 0};
  s.price = PriceUnder(stall, camera);
  stall.ForEachDescendant([&](Entity& e) {
    if (e.CompareTag("Spawn") && e.activeInHierarchy()) s.fruit += e.transform().childCount();
  });
  return s;
}

SeenBuyer SeeBuyer(Entity& buyer, const Camera* camera, float z) {
  SeenBuyer b{buyer.GetInstanceID(), buyer.transform().position().x, buyer.transform().position().z - z, {}, 0, 0};
  b.inHands = ChildrenOf(buyer, "MeshCont/man2animation/FruitHolder/FruitParent");
  Transform* bubble = buyer.transform().Find("MeshCont/SpeechBubbleCont");
  if (!bubble || !bubble->entity().activeInHierarchy()) return b;
  b.price = PriceUnder(bubble->entity(), camera);
  b.wants = std::max(0, ChildrenOf(bubble->entity(), "PriceTextCont/FruitPos") - b.inHands);
  return b;
}

void SeeCharacter(Entity& character, Sight& sight) {
  sight.character = true;
  sight.x = character.transform().position().x;
  sight.z = character.transform().position().z;
  sight.held = ChildrenOf(character, "MeshCont/FruitHolder");
  if (Transform* label = character.transform().Find("BudgetTextContainer"))
    if (Text* text = label->entity().GetComponentInChildren<Text>()) sight.budget = ReadPrice(text->text);
}

}  // namespace

std::optional<int> ReadPrice(const std::string& label) {
  if (label.size() < 2 || label[0] != '$') return std::nullopt;
  int value = 0;
  const char* end = label.data() + label.size();
  auto [stop, error] = std::from_chars(label.data() + 1, end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

Sight LookAt(World& world) {
  Sight sight;
  sight.playButton = ButtonCentre(world, "PlayButton");
  sight.replayButton = ButtonCentre(world, "ReplayButton");
  Entity* character = world.FindWithTag("Player");
  if (!character) return sight;
  SeeCharacter(*character, sight);
  const Camera* camera = Camera::main();
  auto seen = [&](Entity& e) { return !camera || InView(*camera, e.transform().position() + Vec3{0, 1, 0}); };
  for (Entity* stall : world.FindEntitiesWithTag("Languu"))
    if (seen(*stall)) sight.stalls.push_back(SeeStall(*stall, camera, sight.z));
  for (Entity* buyer : world.FindEntitiesWithTag("Buyer"))
    if (seen(*buyer)) sight.buyers.push_back(SeeBuyer(*buyer, camera, sight.z));
  for (Entity* walker : world.FindEntitiesWithTag("Pedestrian"))
    if (seen(*walker))
      sight.walkers.push_back({walker->GetInstanceID(), walker->transform().position().x,
                               walker->transform().position().z - sight.z});
  return sight;
}
