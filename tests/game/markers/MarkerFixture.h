// A bare world for marker tests: fake services, a camera at the origin looking along +z
// (also the viewpoint), a started GameController in Playing, a marker manager, and the
// GUI pass run by hand so each test reads what the markers put in the 2D list.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Gui.h"
#include "game/characters/BotSpawner.h"
#include "game/characters/Character.h"
#include "game/characters/HWP.h"
#include "game/characters/HWPManager.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "tests/support/FakeServices.h"
#include "tests/support/LogCapture.h"

struct MarkerFixture : ::testing::Test {
  MarkerFixture() {
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    engine::Time::timeScale = 1;
    engine::Services::Use(std::move(fakes.set));
    gc = &world.CreateEntity("GameController").AddComponent<GameController>();
    cam = &world.CreateEntity("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    manager = &world.CreateEntity("HWPManager").AddComponent<HWPManager>();
    manager->LocalPlayer = cam;
    world.Step(1.0f / 60);
    GameController::State = GameState::Playing;
    gc->followType = FollowType::HudPointer;
  }
  ~MarkerFixture() override {
    GameController::State = GameState::Starting;
    engine::Draw2D::Clear();
  }

  // A marked entity at `at` with a 64×64 icon and an arrow, registered with the manager
  // (one frame is stepped for that).
  HWPInfo& Marker(engine::Vec3 at, bool isCharacter = false) {
    engine::Entity& e = world.CreateEntity("Marked");
    e.transform().SetPosition(at);
    if (isCharacter) characters.push_back(&e.AddComponent<Character>());
    HWP& hwp = e.AddComponent<HWP>();
    hwp.info->m_Icon = icon;
    hwp.info->arrow.ArrowIcon = arrow;
    hwp.info->isPalpitin = false;
    if (isCharacter) {
      hwp.info->character = characters.back();
      A::BS().characters.push_back(characters.back());
    }
    world.Step(1.0f / 60);  // the marker registers when first activated
    return *hwp.info;
  }
  // One GUI pass of the manager alone, on a cleared list.
  void Draw() {
    engine::Draw2D::Clear();
    engine::Gui::BeginPass();
    manager->OnGUI();
  }
  // The GUI rectangle (top-left origin) of the first quad drawn with the texture, if any.
  bool Drawn(const std::shared_ptr<engine::Texture2D>& tex, engine::Rect* rect = nullptr) const {
    const auto& list = engine::Draw2D::List();
    for (const auto& b : list.batches) {
      if (b.texture != tex || b.vertexCount == 0) continue;
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (size_t i = b.firstVertex; i < b.firstVertex + 4; ++i) {
        const engine::Vec2 p = list.vertices[i].position;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      if (rect) *rect = {x0, engine::Screen::height - y1, x1 - x0, y1 - y0};
      return true;
    }
    return false;
  }

  LogCapture log;
  FakeServices fakes = MakeFakeServices();
  engine::World world;
  GameController* gc = nullptr;
  engine::Entity* cam = nullptr;
  HWPManager* manager = nullptr;
  std::vector<Character*> characters;
  std::shared_ptr<engine::Texture2D> icon = std::make_shared<engine::Texture2D>(64, 64);
  std::shared_ptr<engine::Texture2D> arrow = std::make_shared<engine::Texture2D>(16, 16);
};
