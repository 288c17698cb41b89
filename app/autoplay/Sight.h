// What the autoplayer sees of a frame, as a player looking at the screen would: the
// character and the fruit it carries, the budget label, the stalls, buyers and walkers
// in view with the prices their labels show, and the buttons on show. It reads entity
// placements, label texts and what stands where, never the trades' own state.
// Units: world units along the road (ahead = further from the camera); button centres
// in screen pixels from the bottom left.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Object.h"

namespace engine {
class Entity;
class Text;
class TextMesh;
class World;
}  // namespace engine

struct SeenStall {
  int id = 0;
  float x = 0, ahead = 0;    // ahead: along the road from the character
  std::optional<int> price;  // from its price board; empty when unreadable
  int fruit = 0;             // fruit still on the counter
};

struct SeenBuyer {
  int id = 0;
  float x = 0, ahead = 0;
  std::optional<int> price;  // from its speech bubble; empty when unreadable or gone
  int wants = 0;             // wanted-fruit sprites in its bubble not yet matched by fruit in its hands
  int inHands = 0;           // fruit it holds
};

struct SeenWalker {
  int id = 0;
  float x = 0, ahead = 0;
};

struct Sight {
  bool character = false;     // the character is on screen
  float x = 0, z = 0;         // its place
  int held = 0;               // fruit in its arms
  std::optional<int> budget;  // the label above it, while it shows a number
  std::vector<SeenStall> stalls;
  std::vector<SeenBuyer> buyers;
  std::vector<SeenWalker> walkers;
  std::optional<engine::Vec2> playButton, replayButton;
};

// Where the things a look reads are: the character, the buttons, the stalls, buyers and
// walkers, and the labels and fruit places on them, as walks over the active entities
// find them. Walked again only when the world's hierarchy stamp moved; between walks
// the same walks would find the same.
struct SightIndex {
  struct Trader {
    engine::Ref<engine::Entity> entity;
    engine::Ref<engine::Entity> hands, bubble, row;     // buyers: the fruit places
    std::vector<engine::Ref<engine::TextMesh>> labels;  // stall: all; buyer: its bubble's
    std::vector<engine::Ref<engine::Entity>> spawns;    // stalls: fruit places on the counter
  };
  const engine::World* world = nullptr;
  uint64_t stamp = 0;
  engine::Ref<engine::Entity> character, arms, playButton, replayButton;
  engine::Ref<engine::Text> budget;
  std::vector<Trader> stalls, buyers;
  std::vector<engine::Ref<engine::Entity>> walkers;
};

// Looks at the world's current frame through its main camera.
Sight LookAt(engine::World& world, SightIndex& index);

// "$12" -> 12, "$-3" -> -3; empty for anything else.
std::optional<int> ReadPrice(const std::string& label);
