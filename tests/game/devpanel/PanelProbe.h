// Finding the settings panel's widgets in the running main scene and driving them with
// pointer input: a tap at a widget's centre, text typed one frame at a time.
#pragma once
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/devpanel/GameSettings.h"
#include "tests/support/game/GameHarness.h"

inline engine::Vec2 CentreOf(engine::Entity& e) {
  engine::Vec3 c[4];
  e.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// The widget entity of the row for `key`.
inline engine::Entity& RowWidget(GameSettings& gs, Data key) {
  for (const PrefsData& row : gs.datas)
    if (row.key == key && row.go) return *row.go;
  throw std::runtime_error("no settings row for that key");
}

inline void TapOn(GameHarness& game, engine::Entity& e) {
  const engine::Vec2 c = CentreOf(e);
  game.Tap(c.x, c.y);
}

// Selects the input field, deletes what it holds and types `text`.
inline void TypeInto(GameHarness& game, engine::Entity& field, const std::string& text) {
  TapOn(game, field);
  for (int i = 0; i < 24; ++i) {
    engine::Input::BeginFrame(GameHarness::kFrame);
    engine::Input::FeedKey(engine::Key::Backspace, true);
    engine::Input::FeedKey(engine::Key::Backspace, false);
    game.world().Step(GameHarness::kFrame);
  }
  for (char ch : text) {
    engine::Input::BeginFrame(GameHarness::kFrame);
    engine::Input::FeedText(std::string(1, ch));
    game.world().Step(GameHarness::kFrame);
  }
}
