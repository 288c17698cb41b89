// The bots demo: the square, the rivals, the boards and the director that scores them.
#include "content/characters/BotsDemo.h"

#include <cmath>
#include <vector>

#include "content/Tuning.h"
#include "content/characters/Contrast.h"
#include "content/characters/LeaderBoardContent.h"
#include "content/characters/RivalFigure.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/BotSpawner.h"
#include "game/characters/Character.h"
#include "game/characters/EnvSpawner.h"
#include "game/characters/HWPManager.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"
#include "game/ui/CanvasController.h"
#include "game/ui/LeaderBoard.h"

using namespace engine;

namespace {

constexpr float kHalfWidth = 3.7f;           // the square spans x in [-w, w]
constexpr float kNear = -3.5f, kFar = 5.5f;  // and z in [near, far]
constexpr Color kSky{0.55f, 0.78f, 0.96f, 1};
constexpr Color kGrass{0.46f, 0.74f, 0.38f, 1};
constexpr Color kPaving{0.93f, 0.83f, 0.64f, 1};
constexpr Color kFence{0.62f, 0.4f, 0.24f, 1};
constexpr Color kCaption{0.1f, 0.16f, 0.32f, 1};

// Starts the run, places the rivals in a ring and ranks everyone by distance walked.
class BotsDemoDirector : public MB {
 public:
  Ref<LeaderBoard> hudBoard, resultBoard;

  void Awake() override {
    for (int i = 0; i < tuning::kDemoBotCount; ++i) {
      const float a = 360.0f / tuning::kDemoBotCount * i;
      const Vec3 at{2.6f * std::sin(a * kDeg2Rad), 0, 1 + 2.6f * std::cos(a * kDeg2Rad)};
      A::BS().Create(at, {0, a, 0});
    }
  }

  void Update() override {
    if (IsStarting()) A::GC().Play();
    LeaderBoardDatas rows = LeaderBoardData::GetDatas();
    ScoreByDistance();
    // The boards are assigned only after the director has been added to the world, so each is
    // checked before use.
    if (LeaderBoard* b = hudBoard.Get()) b->Data(rows);
    // Six rows fill the five result widgets, so redrawing every frame keeps its height.
    if (LeaderBoard* b = resultBoard.Get()) b->Data(rows);
  }

 private:
  // Adds the distance each character moved since the previous call to its score. Slots in last_
  // match A::Characters() by index, not by identity, so the list must keep its order for the
  // distances to be right.
  void ScoreByDistance() {
    auto& characters = A::Characters();
    // Slots added by a resize start with seen = false, so a newcomer's first frame only records
    // where it stands and its spawn point earns nothing.
    last_.resize(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
      Character* c = characters[i].Get();
      if (!c) continue;
      const Vec3 p = c->transform().position();
      // Each step is rounded to hundredths before it is added, not the total: a move of 0.034 adds
      // 0.03. The magnitude covers all three axes, so vertical movement counts too.
      if (last_[i].seen) c->data->score += std::round((p - last_[i].pos).Magnitude() * 100) / 100;
      last_[i] = {p, true};
    }
  }
  struct Last {
    Vec3 pos;
    bool seen = false;
  };
  std::vector<Last> last_;
};

// Places a cube by its centre. The size goes in as local scale, so a solid block's collider, which
// sits on the same entity, scales with it.
Entity& Block(World& w, const char* name, Vec3 at, Vec3 size, Color col, bool solid) {
  Entity& e = CreatePrimitive(w, PrimitiveType::Cube);
  e.name = name;
  e.transform().SetPosition(at);
  e.transform().SetLocalScale(size);
  e.GetComponent<MeshRenderer>()->material().SetColor(col);
  if (solid) e.AddComponent<BoxCollider>();
  return e;
}

void BuildSquare(World& w) {
  Entity& cam = w.CreateEntity("Main Camera");
  cam.tag = "MainCamera";
  Camera& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = kSky;
  camera.fieldOfView = 52;
  // From height 13 the camera looks 10.4 units forward to the ground, which pitches it down by
  // about 51 degrees.
  cam.transform().SetPosition({0, 13, -12});
  cam.transform().LookAt({0, 0, -1.6f});  // the square sits between the two boards
  Entity& sun = w.CreateEntity("Sun");
  sun.AddComponent<Light>().intensity = 1.05f;
  sun.transform().SetRotation(Quat::Euler(55, -35, 0));
  // Fog is a static setting shared by the whole program, not a property of this world.
  RenderSettings::fog = false;

  Entity& grass = CreatePrimitive(w, PrimitiveType::Plane);
  grass.name = "Grass";
  grass.transform().SetLocalScale({4, 1, 4});
  grass.GetComponent<MeshRenderer>()->material().SetColor(kGrass);
  const float midZ = (kNear + kFar) / 2, depth = kFar - kNear;
  // Centred at -0.04 and 0.1 thick, the paving has its top at 0.01, just above the grass at height
  // 0, so the two surfaces do not coincide.
  Block(w, "Paving", {0, -0.04f, midZ}, {2 * kHalfWidth, 0.1f, depth}, kPaving, false);
  // Fence rails on all four sides keep the wanderers on the square.
  Block(w, "FenceFar", {0, 0.3f, kFar}, {2 * kHalfWidth + 0.3f, 0.6f, 0.25f}, kFence, true);
  // The near and far rails are 7.7 long, while the side rails' outer faces are 7.65 apart, so the
  // corners close without a gap.
  Block(w, "FenceNear", {0, 0.3f, kNear}, {2 * kHalfWidth + 0.3f, 0.6f, 0.25f}, kFence, true);
  Block(w, "FenceLeft", {-kHalfWidth, 0.3f, midZ}, {0.25f, 0.6f, depth}, kFence, true);
  Block(w, "FenceRight", {kHalfWidth, 0.3f, midZ}, {0.25f, 0.6f, depth}, kFence, true);
}

Entity& BuildPlayerStandIn(World& w, const GameController& gc) {
  Entity& e = w.CreateEntity("You");
  e.transform().SetPosition({0, 0, 1});
  // The figure is modelled facing +z, so a half turn points it at the camera on the -z side.
  e.transform().SetEulerAngles({0, 180, 0});
  Character& c = e.AddComponent<Character>();
  c.data->isPlayer = true;
  c.data->name = "You";
  // Copied once from the controller, so playerCol must already be set. The figure's tint reads
  // this same row colour.
  c.data->col = gc.playerCol;
  BuildRivalFigure(w, e.transform(), c.data->col);
  return e;
}

// A caption whose top centre sits at `at` from the screen's top centre.
Text& Title(World& w, Transform& canvas, const char* text, Vec2 at, int size) {
  Entity& e = w.CreateEntity("Title", &canvas);
  auto& rt = e.AddComponent<RectTransform>();
  // Anchors and pivot share the top centre, so a negative y in the offset moves the caption down
  // from the top edge.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
  rt.anchoredPosition = at;
  rt.sizeDelta = {260, 80};
  Text& t = e.AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.raycastTarget = false;
  t.color = kCaption;
  return t;
}

void BuildBoards(World& w, BotsDemoDirector& director) {
  Entity& canvas = w.CreateEntity("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasController>();
  LeaderBoard& hud = BuildLeaderBoard(w, &canvas.transform(), false);
  auto* hr = hud.entity().GetComponent<RectTransform>();
  // Replaces the builder's top-centre anchoring with the top-left corner. The pivot moves as well,
  // so the offset of 16 is measured to the board's own corner.
  hr->anchorMin = hr->anchorMax = hr->pivot = {0, 1};
  hr->anchoredPosition = {16, -16};
  Title(w, canvas.transform(), "Market\nrivals", {125, -22}, 34);
  LeaderBoard& result = BuildLeaderBoard(w, &canvas.transform(), true);
  auto* rr = result.entity().GetComponent<RectTransform>();
  // Only the anchors move to the bottom edge; the pivot stays at the board's top. The top edge
  // therefore sits 330 above the bottom, and five rows of 54 with gaps of 8 take 318 of that,
  // leaving 12 units below.
  rr->anchorMin = rr->anchorMax = {0.5f, 0};
  rr->anchoredPosition = {0, 330};
  Title(w, canvas.transform(), "Distance walked", {0, -566}, 26);
  director.hudBoard = &hud;
  director.resultBoard = &result;
}

void BuildBotsDemo(World& w) {
  GameController& gc = w.CreateEntity("GameController").AddComponent<GameController>();
  gc.followType = FollowType::Follow;
  StyleLeaderBoardColours(gc);
  gc.botCols = LightRivalColours();
  w.CreateEntity("LevelSpawner").AddComponent<LevelSpawner>();
  BuildSquare(w);
  Entity& you = BuildPlayerStandIn(w, gc);
  w.CreateEntity("HWPManager").AddComponent<HWPManager>().LocalPlayer = &you;
  w.CreateEntity("EnvSpawner").AddComponent<EnvSpawner>();
  w.CreateEntity("BotSpawner").AddComponent<BotSpawner>();
  BotsDemoDirector& director = w.CreateEntity("BotsDemoDirector").AddComponent<BotsDemoDirector>();
  BuildBoards(w, director);
}

}  // namespace

void RegisterBotsDemo() { Scenes::Register(kBotsDemoSceneName, BuildBotsDemo); }
