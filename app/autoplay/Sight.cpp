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
  // With the fog off, its end distance still limits reading.
  if (!RenderSettings::fog) return RenderSettings::fogEndDistance;
  // Fog from 20 to 60 gives a reading distance of 40.
  return (RenderSettings::fogStartDistance + RenderSettings::fogEndDistance) / 2;
}

// Both viewport axes run from 0 to 1 across the screen. The depth test is needed as well, since a
// point behind the camera can project into that same range.
bool InView(const Camera& camera, Vec3 at) {
  Vec3 v = camera.WorldToViewportPoint(at);
  return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

bool Readable(const Camera* camera, const Transform& label) {
  return !camera || Distance(camera->transform().position(), label.position()) < ReadingDistance();
}

// The first label that shows a price: money notes passing by show "-$" or "+$" and are
// not prices.
std::optional<int> PriceOn(const std::vector<Ref<TextMesh>>& labels, const Camera* camera) {
  // The first label that parses as a price settles the answer: if it is too far to read, the
  // result is empty and later labels are not tried.
  for (const Ref<TextMesh>& ref : labels)
    if (TextMesh* label = ref.Get())
      if (std::optional<int> price = ReadPrice(label->text))
        return Readable(camera, label->transform()) ? price : std::nullopt;
  return std::nullopt;
}

// Counts direct children only; an entity that is missing or inactive counts as 0, so callers need
// no check of their own.
int ChildrenOf(const Ref<Entity>& ref) {
  Entity* e = ref.Get();
  return e && e->activeInHierarchy() ? e->transform().childCount() : 0;
}

Entity* Under(Entity& e, const char* path) {
  Transform* t = e.transform().Find(path);
  return t ? &t->entity() : nullptr;
}

std::vector<Ref<TextMesh>> LabelsUnder(Entity* e) {
  std::vector<Ref<TextMesh>> out;
  if (e)
    for (TextMesh* label : e->GetComponentsInChildren<TextMesh>()) out.emplace_back(label);
  return out;
}

// Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: (100, 50) and (300,
// 110) give (200, 80). A missing button gives an empty result, which is how a look reports that it
// is not on show.
std::optional<Vec2> ButtonCentre(Entity* button) {
  RectTransform* rect = button ? button->GetComponent<RectTransform>() : nullptr;
  if (!rect) return std::nullopt;
  Vec3 corners[4];
  rect->GetWorldCorners(corners);
  Vec3 c = (corners[0] + corners[2]) * 0.5f;
  return Vec2{c.x, c.y};
}

SightIndex::Trader IndexStall(Entity& stall) {
  SightIndex::Trader t;
  t.entity = &stall;
  t.labels = LabelsUnder(&stall);
  // Only the fruit places are stored here; the fruit on them is counted afresh at each look by
  // SeeStall.
  stall.ForEachDescendant([&](Entity& e) {
    if (e.CompareTag("Spawn") && e.activeInHierarchy()) t.spawns.emplace_back(&e);
  });
  return t;
}

SightIndex::Trader IndexBuyer(Entity& buyer) {
  SightIndex::Trader t;
  t.entity = &buyer;
  // Looked up before the bubble test, so a buyer with no active bubble still has its hands
  // indexed.
  t.hands = Under(buyer, "MeshCont/man2animation/FruitHolder/FruitParent");
  Entity* bubble = Under(buyer, "MeshCont/SpeechBubbleCont");
  if (!bubble || !bubble->activeInHierarchy()) return t;
  t.bubble = bubble;
  t.row = Under(*bubble, "PriceTextCont/FruitPos");
  t.labels = LabelsUnder(bubble);
  return t;
}

// The entity must be alive, which LookAt checks before calling. The z passed in is the
// character's: a stall at 130 seen from 118 is 12 ahead, and the figure turns negative once it is
// passed.
SeenStall SeeStall(const SightIndex::Trader& t, const Camera* camera, float z) {
  Entity& stall = *t.entity;
  SeenStall s{stall.GetInstanceID(), stall.transform().position().x, stall.transform().position().z - z, {}, 0};
  s.price = PriceOn(t.labels, camera);
  for (const Ref<Entity>& spawn : t.spawns)
    if (Entity* e = spawn.Get()) s.fruit += e->transform().childCount();
  return s;
}

SeenBuyer SeeBuyer(const SightIndex::Trader& t, const Camera* camera, float z) {
  Entity& buyer = *t.entity;
  SeenBuyer b{buyer.GetInstanceID(), buyer.transform().position().x, buyer.transform().position().z - z, {}, 0, 0};
  // Read before the early return because TradeMemory counts sales from rises in this number, even
  // when the bubble is gone.
  b.inHands = ChildrenOf(t.hands);
  if (!t.bubble) return b;
  b.price = PriceOn(t.labels, camera);
  // A row of 3 sprites with 1 fruit in hand leaves 2 wanted. The clamp covers hands that hold more
  // than the row shows, as when the row is inactive.
  b.wants = std::max(0, ChildrenOf(t.row) - b.inHands);
  return b;
}

void SeeCharacter(Entity& character, const SightIndex& index, Sight& sight) {
  sight.character = true;
  sight.x = character.transform().position().x;
  sight.z = character.transform().position().z;
  sight.held = ChildrenOf(index.arms);
  if (Text* text = index.budget.Get()) sight.budget = ReadPrice(text->text);
}

// The walks World::Find and FindWithTag / FindEntitiesWithTag would make, made once:
// first matches for the buttons and the character, every match for the rest.
void Index(World& world, SightIndex& index) {
  // Starting from an empty index drops the previous walk's entries, which the first-match tests
  // and the push_backs below would otherwise keep.
  index = SightIndex{};
  index.world = &world;
  index.stamp = world.hierarchyStamp();
  world.VisitEntities(false, [&](Entity& e) {
    if (!index.playButton && e.name == "PlayButton") index.playButton = &e;
    if (!index.replayButton && e.name == "ReplayButton") index.replayButton = &e;
    if (!index.character && e.tag == "Player") index.character = &e;
    if (e.tag == "Languu") index.stalls.push_back(IndexStall(e));
    if (e.tag == "Buyer") index.buyers.push_back(IndexBuyer(e));
    if (e.tag == "Pedestrian") index.walkers.emplace_back(&e);
    return true;
  });
  // These paths hang off the character, so they are resolved once the walk has found it; without
  // one, both refs stay empty.
  if (Entity* character = index.character.Get()) {
    index.arms = Under(*character, "MeshCont/FruitHolder");
    if (Entity* label = Under(*character, "BudgetTextContainer")) index.budget = label->GetComponentInChildren<Text>();
  }
}

}  // namespace

// The whole text after the dollar sign must be one integer: "$12x", "$ 12" and "$+3" give empty,
// as does a number too large for int. A lone "$" fails the length test.
std::optional<int> ReadPrice(const std::string& label) {
  if (label.size() < 2 || label[0] != '$') return std::nullopt;
  int value = 0;
  const char* end = label.data() + label.size();
  auto [stop, error] = std::from_chars(label.data() + 1, end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The caller keeps the index from one look to the next; passing a fresh one each time gives the
// same sight but repeats the full walk.
Sight LookAt(World& world, SightIndex& index) {
  if (index.world != &world || index.stamp != world.hierarchyStamp()) Index(world, index);
  Sight sight;
  // The buttons are read before the character test, so they are reported even in a scene that has
  // no character.
  sight.playButton = ButtonCentre(index.playButton.Get());
  sight.replayButton = ButtonCentre(index.replayButton.Get());
  Entity* character = index.character.Get();
  if (!character) return sight;
  // Must run before the loops below, which measure distances ahead from the sight.z it sets.
  SeeCharacter(*character, index, sight);
  const Camera* camera = Camera::main();
  // Tests a point one unit above the entity's origin, and drops entities that no longer exist.
  // With no main camera everything counts as in view, just as Readable then accepts every label.
  auto seen = [&](Entity* e) { return e && (!camera || InView(*camera, e->transform().position() + Vec3{0, 1, 0})); };
  for (const SightIndex::Trader& stall : index.stalls)
    if (seen(stall.entity.Get())) sight.stalls.push_back(SeeStall(stall, camera, sight.z));
  for (const SightIndex::Trader& buyer : index.buyers)
    if (seen(buyer.entity.Get())) sight.buyers.push_back(SeeBuyer(buyer, camera, sight.z));
  for (const Ref<Entity>& ref : index.walkers)
    if (Entity* walker = ref.Get(); seen(walker))
      sight.walkers.push_back(
          {walker->GetInstanceID(), walker->transform().position().x, walker->transform().position().z - sight.z});
  return sight;
}
