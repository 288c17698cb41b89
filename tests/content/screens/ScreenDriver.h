// Drives the main scene's screens as a player would: finds a widget by name, presses
// and releases the pointer over its centre frame by frame, and reads what a screen shows.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/A.h"
#include "game/ui/CanvasController.h"
#include "tests/support/game/GameHarness.h"

class ScreenDriver {
 public:
  explicit ScreenDriver(GameHarness& game) : game_(game) {}

  // An active widget's centre in screen pixels (the overlay canvas maps its world
  // space to pixels); fails the test when the widget is not showing.
  engine::Vec3 CentreOf(const std::string& name) {
    engine::Entity* e = game_.world().Find(name);
    EXPECT_NE(e, nullptr) << name << " is not showing";
    if (!e) return {};
    engine::Vec3 corners[4];
    e->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }

  // A press over the widget in one frame, its release in the next.
  void Press(const std::string& name) {
    engine::Vec3 c = CentreOf(name);
    game_.Tap(c.x, c.y);
  }

  bool Showing(const std::string& name) { return game_.world().Find(name) != nullptr; }

  // The first text at or below an active entity (a path below the canvas), or "".
  std::string TextIn(const std::string& path) {
    engine::Entity* e = game_.world().Find("Canvas/" + path);
    engine::Text* t = e ? e->GetComponentInChildren<engine::Text>() : nullptr;
    return t ? t->text : "";
  }

 private:
  GameHarness& game_;
};
