// A headless canvas for widget tests: a world with an overlay canvas on a 540×960
// screen, builders for widgets, and a frame driver that feeds scripted pointer events
// through Input before each world step.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

struct UiFixture : ::testing::Test {
  UiFixture() {
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    engine::Screen::safeLeft = engine::Screen::safeRight = engine::Screen::safeTop = engine::Screen::safeBottom = 0;
    engine::Input::Reset();
    engine::Input::SetScreenSize(540, 960);
    engine::EventSystem::Reset();
    canvasEntity = &world.CreateEntity("Canvas");
    canvas = &canvasEntity->AddComponent<engine::Canvas>();
  }
  ~UiFixture() override {
    engine::Screen::safeLeft = engine::Screen::safeRight = engine::Screen::safeTop = engine::Screen::safeBottom = 0;
    engine::EventSystem::Reset();
    engine::Input::Reset();
  }

  // A widget entity centred at (x, y) screen pixels (the canvas is 540×960 at scale 1).
  engine::Entity& Widget(const std::string& name, float x, float y, float w, float h,
                         engine::Transform* parent = nullptr) {
    engine::Entity& e = world.CreateEntity(name, parent ? parent : &canvasEntity->transform());
    auto& rt = e.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.sizeDelta = {w, h};
    rt.anchoredPosition = {x, y};
    return e;
  }
  engine::Button& MakeButton(const std::string& name, float x, float y, float w = 100, float h = 50,
                             int* clicks = nullptr) {
    engine::Entity& e = Widget(name, x, y, w, h);
    e.AddComponent<engine::Image>();
    auto& b = e.AddComponent<engine::Button>();
    if (clicks) b.onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  // One frame: the given pointer events (kind, x, y) and typed text, then a world step.
  struct Ev {
    engine::PointerEvent kind;
    float x, y;
  };
  void Frame(std::initializer_list<Ev> events = {}, const std::string& typed = "") {
    engine::Input::BeginFrame(1.0f / 60);
    for (const Ev& e : events) engine::Input::FeedPointer(e.kind, e.x, e.y);
    if (!typed.empty()) engine::Input::FeedText(typed);
    world.Step(1.0f / 60);
  }
  void Down(float x, float y) { Frame({{engine::PointerEvent::Down, x, y}}); }
  void Move(float x, float y) { Frame({{engine::PointerEvent::Move, x, y}}); }
  void Up(float x, float y) { Frame({{engine::PointerEvent::Up, x, y}}); }
  void Tap(float x, float y) { Frame({{engine::PointerEvent::Down, x, y}, {engine::PointerEvent::Up, x, y}}); }

  engine::World world;
  engine::Entity* canvasEntity;
  engine::Canvas* canvas;
};

}  // namespace uitest
