// The markers demo: a field, a camera behind the stand-in player, rivals from the
// "Main/Bot" template with pin icons and arrows, and followType HudPointer, which
// shows both faces: markers on screen and pointers at the edge for the others.
#include "content/markers/MarkersDemo.h"

#include <vector>

#include "content/characters/Contrast.h"
#include "content/markers/MarkerArt.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderers.h"
#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "game/characters/BotSpawner.h"
#include "game/characters/EnvSpawner.h"
#include "game/characters/HWP.h"
#include "game/characters/HWPManager.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"

using namespace engine;

namespace {

// An evening field: dark enough behind the labels that the light rival colours and the
// white distances read at 4.5:1 or more.
constexpr Color kSky{0.12f, 0.18f, 0.34f, 1};
constexpr Color kGrass{0.14f, 0.30f, 0.17f, 1};
constexpr Color kPath{0.27f, 0.25f, 0.27f, 1};
constexpr Color kPlayer{0.96f, 0.26f, 0.21f, 1};

// Rivals in view and well outside it (left, right, far ahead), with their headings;
// the ones in view stand apart, so their labels do not overlap.
const std::vector<std::pair<Vec3, float>>& RivalPlaces() {
  static const std::vector<std::pair<Vec3, float>> places{
      {{-2.8f, 0, 10}, 30}, {{3.0f, 0, 8}, -40}, {{-0.4f, 0, 24}, 180},
      {{-22, 0, -8}, 90},   {{22, 0, -8}, -90},  {{-9, 0, 70}, 0},
  };
  return places;
}

// Starts the run and gives every rival's marker its pictures and distance label.
class MarkersDemoDirector : public MB {
 public:
  void Awake() override {
    for (const auto& [at, heading] : RivalPlaces()) A::BS().Create(at, {0, heading, 0});
  }
  void Start() override {
    for (HWP* marker : world().FindObjectsOfType<HWP>()) {
      marker->info->m_Icon = MarkerIcon();
      marker->info->arrow.ArrowIcon = MarkerArrow();
      marker->info->ShowDistance = true;
      marker->info->m_MaxSize = 40;
    }
    if (HWPManager* manager = HWPManager::instance()) manager->offScreenArrowDis = 28;
  }
  void Update() override {
    if (IsStarting()) A::GC().Play();
  }
};

Entity& Slab(World& w, const char* name, Vec3 at, Vec3 size, Color col) {
  Entity& e = CreatePrimitive(w, PrimitiveType::Cube);
  e.name = name;
  e.transform().SetPosition(at);
  e.transform().SetLocalScale(size);
  e.GetComponent<MeshRenderer>()->material().SetColor(col);
  return e;
}

void BuildField(World& w) {
  Entity& cam = w.CreateEntity("Main Camera");
  cam.tag = "MainCamera";
  Camera& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = kSky;
  cam.transform().SetPosition({0, 6, -11});
  cam.transform().LookAt({0, 0, 6});
  Entity& sun = w.CreateEntity("Sun");
  sun.AddComponent<Light>().intensity = 1.05f;
  sun.transform().SetRotation(Quat::Euler(50, -30, 0));
  RenderSettings::fog = false;
  Entity& grass = CreatePrimitive(w, PrimitiveType::Plane);
  grass.name = "Grass";
  grass.transform().SetLocalScale({12, 1, 12});
  grass.GetComponent<MeshRenderer>()->material().SetColor(kGrass);
  Slab(w, "Path", {0, -0.04f, 30}, {4, 0.1f, 80}, kPath);
}

// The viewpoint of the markers: a red post where the player would stand, facing ahead.
Entity& BuildStandIn(World& w) {
  Entity& you = w.CreateEntity("You");
  you.transform().SetPosition({0, 0, -4});
  Entity& post = Slab(w, "Post", {0, 0.9f, -4}, {0.7f, 1.8f, 0.7f}, kPlayer);
  post.transform().SetParent(&you.transform());
  return you;
}

void BuildMarkersDemo(World& w) {
  GameController& gc = w.CreateEntity("GameController").AddComponent<GameController>();
  gc.followType = FollowType::HudPointer;
  gc.botCols = LightRivalColours();
  gc.showFollowLive = int(RivalPlaces().size());  // pointers show for every rival
  w.CreateEntity("LevelSpawner").AddComponent<LevelSpawner>();
  BuildField(w);
  Entity& you = BuildStandIn(w);
  HWPManager& manager = w.CreateEntity("HWPManager").AddComponent<HWPManager>();
  manager.LocalPlayer = &you;
  w.CreateEntity("EnvSpawner").AddComponent<EnvSpawner>();
  w.CreateEntity("BotSpawner").AddComponent<BotSpawner>();
  w.CreateEntity("MarkersDemoDirector").AddComponent<MarkersDemoDirector>();
}

}  // namespace

void RegisterMarkersDemo() { Scenes::Register(kMarkersDemoSceneName, BuildMarkersDemo); }
