// The engine's first steps in one small program, as docs/first-behaviour.md walks
// through them: a scene, a behaviour with Update and a routine, a template, a trigger
// and a UI button. Runs headless for a fixed number of frames and prints what happened;
// the suite runs it, so the guide and the engine cannot drift apart.
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

// Step 2: a behaviour. Update moves the basket along x every frame; its routine
// drops a coin from the template every half second of game time.
struct Basket : Behaviour {
  float speed = 1.5f;  // units a second
  int coinsCaught = 0;

  void Start() override { StartRoutine(DropCoins()); }
  void Update() override { transform().Translate({speed * Time::deltaTime, 0, 0}); }

  Routine DropCoins() {
    for (int i = 0; i < 4; ++i) {
      co_await Wait(0.5f);
      Vec3 above = transform().position() + Vec3{0.5f, 0, 0};
      World::Current().Instantiate("Example/Coin", above, Quat::Identity());
    }
  }

  // Step 4: a trigger. The basket's box is a trigger with a kinematic body, so
  // every coin volume that meets it calls this once, on the step they start to touch.
  void OnTriggerEnter(Collider& other) override {
    if (other.entity().tag != "Coin") return;
    ++coinsCaught;
    std::printf("frame %d: caught %s\n", Time::frameCount, other.entity().name.c_str());
    World::Current().Destroy(other.entity());
  }
};

// Step 3: a template, registered by resource path: a fresh coin tree on each call.
Entity& BuildCoin(World& world) {
  static int made = 0;
  Entity& coin = world.CreateEntity("Coin " + std::to_string(++made));
  coin.tag = "Coin";
  coin.AddComponent<SphereCollider>().radius = 0.25f;
  return coin;
}

// Step 5: a UI button on an overlay canvas; a tap on it calls onClick.
Button& AddResetButton(World& world, Basket& basket) {
  Entity& canvas = world.CreateEntity("Canvas");
  canvas.AddComponent<Canvas>();
  Entity& entity = world.CreateEntity("Reset", &canvas.transform());
  auto& rect = entity.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = {0.5f, 0.1f};
  rect.sizeDelta = {200, 80};
  entity.AddComponent<Image>();
  auto& button = entity.AddComponent<Button>();
  Ref<Basket> target = basket;  // a handle, not a pointer: it reads as absent once the basket is gone
  button.onClick.AddListener([target] {
    if (!target) return;
    std::printf("reset pressed with %d coins caught\n", target->coinsCaught);
    target->coinsCaught = 0;
  });
  return button;
}

// Step 1: a scene, a builder function registered by name.
void BuildExampleScene(World& world) {
  Entity& basket = world.CreateEntity("Basket");
  auto& box = basket.AddComponent<BoxCollider>();
  box.size = {1, 1, 1};
  box.isTrigger = true;
  basket.AddComponent<Rigidbody>().isKinematic = true;
  AddResetButton(world, basket.AddComponent<Basket>());
}

int main() {
  Screen::width = 540;
  Screen::height = 960;
  Input::SetScreenSize(540, 960);
  Templates::Register("Example/Coin", BuildCoin);
  Scenes::Register("Example", BuildExampleScene);

  World world;
  PhysicsWorld::Of(world);  // the physics system: fixed steps and trigger callbacks
  world.LoadSceneNow("Example");
  Basket* basket = world.FindObjectOfType<Basket>();

  const float frame = 1.0f / 60;
  for (int n = 0; n < 180; ++n) {
    Input::BeginFrame(frame);
    if (n == 170) {  // a tap on the button: press and release over it (bottom-left origin)
      Input::FeedPointer(PointerEvent::Down, 270, 96);
      Input::FeedPointer(PointerEvent::Up, 270, 96);
    }
    world.Step(frame);
  }
  std::printf("after %d frames: %d coins caught since the reset, basket at x = %.2f\n", Time::frameCount,
              basket->coinsCaught, basket->transform().position().x);
  return 0;
}
