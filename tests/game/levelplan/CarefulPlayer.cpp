// The careful player's choices (which side of the road, when) and its frame loop.
#include "tests/game/levelplan/CarefulPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/scene/World.h"
#include "engine/services/DefaultServices.h"
#include "engine/services/Services.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"
#include "game/run/Buyer.h"
#include "game/run/Fruit.h"
#include "game/run/Languu.h"
#include "game/run/TileGenerator.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Plays one level by looking at the road every frame and steering like a person with one finger
// down. Look turns the world into a View, ChooseLane picks a lane from it, and the frame loop
// moves the pointer toward that lane by a limited stride. Feed sends each event to Input and
// writes the same event to the script, so the script repeats what the run received. Walker
// positions are stored just before each world step, and the next frame compares against them to
// get walking speeds.
constexpr float kFrame = 1.0f / 60;
constexpr float kMiddleX = 270, kPressY = 480;  // pixels; the road, clear of widgets
constexpr float kPixelsPerUnit = 50;            // the steering's 0.02 units a pixel
// In pixels this is 75 either side of the middle, so the pointer stays between 195 and 345.
constexpr float kSide = 1.5f;                   // the steering's reach either side
// At 50 pixels a unit this is 0.2 units a frame, so going from the middle to a side takes 8
// frames: seven of 10 pixels and one of 5.
constexpr float kStride = 10;                   // pixels of pointer travel a frame
constexpr float kRoadSpeed = 12;                // units a second
constexpr float kWalkerMargin = 1.2f;           // half widths of both volumes, and room
constexpr int kPlayFrame = 194, kPressFrame = 200;

struct Trader {
  bool stall;
  float x, z;        // z ahead of the character
  int price, count;  // count: fruit on the stall, or fruit the buyer wants
};

struct View {
  float x = 0, z = 0;
  int held = 0, budget = 0;
  float heldCost = 0;  // mean price of the carried fruit
  bool roadMoving = true;
  std::vector<Trader> traders;
};

View Look(World& world, Entity& player) {
  View v;
  Vec3 at = player.transform().position();
  v.x = at.x;
  v.z = at.z;
  v.budget = A::LS().playerBudget;
  // Without a holder, held and heldCost stay 0, which the choices below read as carrying nothing.
  if (Transform* holder = player.transform().Find("MeshCont/FruitHolder")) {
    v.held = holder->childCount();
    for (Transform* fruit : holder->children())
      if (auto* f = fruit->entity().GetComponent<Fruit>()) v.heldCost += float(f->price) / v.held;
  }
  if (auto* road = world.FindObjectOfType<TileGenerator>()) v.roadMoving = road->isMoving;
  for (auto* stall : world.FindObjectsOfType<Languu>()) {
    auto fruit = stall->go().GetComponentsInChildren<Fruit>();
    Vec3 p = stall->transform().position();
    // A stall still counts until it is 3.2 units behind the character, and drops out as soon as
    // its last fruit is gone. Buyers below follow the same pattern with 2.2 units and the amount
    // they still want.
    if (p.z - at.z > -3.2f && !fruit.empty())
      v.traders.push_back({true, p.x, p.z - at.z, fruit[0]->price, int(fruit.size())});
  }
  for (auto* buyer : world.FindObjectsOfType<Buyer>()) {
    Vec3 p = buyer->transform().position();
    if (p.z - at.z > -2.2f && buyer->buyAmount > 0)
      v.traders.push_back({false, p.x, p.z - at.z, buyer->buyPrice, buyer->buyAmount});
  }
  return v;
}

// Gives 1e9 when no trader matches, so comparisons with a missing row still work. The default for
// after also lets in traders slightly behind the character.
float Nearest(const View& v, bool stalls, float after = -1e9f) {
  float z = 1e9f;
  for (const Trader& t : v.traders)
    if (t.stall == stalls && t.z > after) z = std::min(z, t.z);
  return z;
}

float SideOf(const Trader& t) { return t.x > 0 ? kSide : -kSide; }

// Buying stretch: fruit enough for the better-paying buyers of the stretch that follows,
// from its cheapest stall. Null when the nearest stall row is not the one to use.
const Trader* StallToUse(const View& v) {
  // The stretch being served runs from the nearest buyer to the first stall beyond it. With no
  // further stalls in sight nextStalls is 1e9 and every buyer in view belongs to it.
  float buyers = Nearest(v, false), nextStalls = Nearest(v, true, buyers);
  const Trader* cheapest = nullptr;
  for (const Trader& t : v.traders)
    if (t.stall && t.z < buyers && v.budget >= t.price && (!cheapest || t.price < cheapest->price)) cheapest = &t;
  if (!cheapest) return nullptr;
  std::map<int, int> wantByRow;  // the best buyer of each tile row
  for (const Trader& t : v.traders)
    if (!t.stall && t.z < nextStalls && t.price > cheapest->price) {
      // Rows are 5 units deep, measured from the character: z 6 and 9 share row 1, z 11 is in row
      // 2. Only the largest want of a row counts, because the character can serve just one side:
      // wants of 3 and 5 in one row add 5, not 8.
      int& want = wantByRow[int(std::floor(t.z / 5))];
      want = std::max(want, t.count);
    }
  int demand = 0;
  for (const auto& row : wantByRow) demand += row.second;
  // A cheaper stall further on gives null until its row comes up, so the character does not buy at
  // the dearer one before it. Once held reaches demand the result is null too, which ends the
  // buying.
  bool nearestRow = cheapest->z < Nearest(v, true) + 3;
  return demand > v.held && nearestRow ? cheapest : nullptr;
}

// Looks only at the nearest row of buyers, 3 units deep. A price equal to the mean cost of the
// carried fruit is refused, so a sale must bring a gain. The result points into v.traders and is
// valid only as long as v.
const Trader* BuyerToUse(const View& v) {
  float row = Nearest(v, false);
  const Trader* best = nullptr;
  for (const Trader& t : v.traders)
    if (!t.stall && t.z < row + 3 && t.price > v.heldCost && (!best || t.price > best->price)) best = &t;
  return best;
}

// Walkers that would meet the character in this lane within the next tiles.
int WalkersInLane(World& world, const View& v, float lane, std::map<int, Vec3>& lastSeen) {
  int hits = 0;
  for (Entity* walker : world.FindEntitiesWithTag("Pedestrian")) {
    Vec3 p = walker->transform().position();
    float ahead = p.z - v.z;
    auto seen = lastSeen.find(walker->GetInstanceID());
    // Stored positions are exactly one step old, so the difference over kFrame is the sideways
    // speed. A walker seen for the first time has no stored position and is taken as standing
    // still.
    float vx = seen == lastSeen.end() ? 0 : (p.x - seen->second.x) / kFrame;
    if (ahead < -1.5f || ahead > 14) continue;
    // Time until the road brings the walker level with the character. A walker 6 units ahead
    // arrives in 0.5 s; at x -1.5 and walking 3 units a second it will then be at 0, which blocks
    // the middle but not a lane at 1.5. On a halted road its present position counts.
    float t = v.roadMoving ? std::max(0.0f, ahead) / kRoadSpeed : 0;
    if (std::fabs(p.x + vx * t - lane) < kWalkerMargin) ++hits;
  }
  return hits;
}

float ChooseLane(World& world, const View& v, std::map<int, Vec3>& lastSeen) {
  const bool buying = Nearest(v, true) < Nearest(v, false);
  const Trader* trader = buying ? StallToUse(v) : (v.held > 0 ? BuyerToUse(v) : nullptr);
  // With nothing carried, walkers are ignored and the middle is the resting place.
  if (v.held == 0) return trader ? SideOf(*trader) : 0;
  if (!trader) {
    float best = 0;
    int fewest = 1 << 30;
    // The middle is tried first and only a strictly smaller count replaces it, so ties keep the
    // character there.
    for (float lane : {0.0f, -kSide / 2, kSide / 2})
      if (int hits = WalkersInLane(world, v, lane, lastSeen); hits < fewest) fewest = hits, best = lane;
    return best;
  }
  float lane = SideOf(*trader);
  // Wait in the middle while a walker crosses the way to the trader.
  bool crossing = WalkersInLane(world, v, lane, lastSeen) > 0 && WalkersInLane(world, v, 0, lastSeen) == 0;
  // Within 0.6 units of the lane the character carries on, since turning back would take it across
  // the walker's path again.
  return crossing && std::fabs(v.x - lane) > 0.6f ? 0 : lane;
}

void Feed(std::ostringstream& out, int frame, PointerEvent kind, float x, float y) {
  Input::FeedPointer(kind, x, y);
  const char* name = kind == PointerEvent::Down ? "down" : (kind == PointerEvent::Up ? "up" : "move");
  out << frame << " " << name << " " << x << " " << y << "\n";
}

}  // namespace

PlayedLevel PlayCarefully(uint64_t seed, int maxFrames) {
  TempDir dir;
  SeedAll(seed);
  Services::Use(MakeDefaultServices(dir.path()));
  RegisterContent();
  auto display = CreateHeadlessDisplay({});
  Input::Reset();
  Input::SetScreenSize(540, 960);
  // The state is static and still holds the previous run's ending when several seeds are played in
  // one process.
  GameController::State = GameState::Starting;
  PlayedLevel played;
  std::ostringstream out;
  std::map<int, Vec3> lastSeen;
  float pointer = kMiddleX;
  int endFrame = -1;
  {
    World world;
    AddContentSystems(world, *display);
    world.LoadSceneNow("Startup");
    // endFrame is -1 until the level is over, so it cannot match a frame before then. If maxFrames
    // runs out first, both result flags stay false and the script gets no release or end line.
    for (int frame = 0; frame < maxFrames && frame != endFrame; ++frame) {
      Input::BeginFrame(kFrame);
      Entity* player = world.sceneName() == "Main" ? world.Find("Player") : nullptr;
      if (frame == kPlayFrame) {  // a tap on PLAY within one frame
        Feed(out, frame, PointerEvent::Down, kMiddleX, 163);
        Feed(out, frame, PointerEvent::Up, kMiddleX, 163);
      } else if (frame == kPressFrame) {
        Feed(out, frame, PointerEvent::Down, pointer, kPressY);
      } else if (frame > kPressFrame && player && GameController::State == GameState::Playing) {
        View v = Look(world, *player);
        float want = kMiddleX + ChooseLane(world, v, lastSeen) * kPixelsPerUnit;
        float next = pointer + std::clamp(want - pointer, -kStride, kStride);
        // An event is written only when the pointer moves, so the script has no lines for straight
        // stretches.
        if (next != pointer) Feed(out, frame, PointerEvent::Move, pointer = next, kPressY);
      }
      // This has to come after ChooseLane and before Step; otherwise the next frame's speeds would
      // not span exactly one step.
      for (Entity* walker : world.FindEntitiesWithTag("Pedestrian"))
        lastSeen[walker->GetInstanceID()] = walker->transform().position();
      world.Step(kFrame);
      bool over = GameController::State == GameState::LevelCompleted || GameController::State == GameState::GameOver;
      // Only the first frame in an end state sets the result; the 60 frames that follow cannot
      // change it.
      if (over && endFrame < 0) {
        played.completed = GameController::State == GameState::LevelCompleted;
        played.gameOver = !played.completed;
        played.budget = A::LS().playerBudget;
        endFrame = frame + 60;
      }
    }
    // The release goes into the script only; this run stops without feeding it to Input.
    if (endFrame >= 0) out << endFrame << " up " << pointer << " " << kPressY << "\n" << endFrame << " end\n";
  }
  played.script = out.str();
  return played;
}
