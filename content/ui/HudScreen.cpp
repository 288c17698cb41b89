// The HUD over the running road: the level bar at the top, the balance of completed
// levels at the top left with the live leaderboard below it, the pause button at the
// top right.
#include "content/characters/LeaderBoardContent.h"
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LevelBar.h"

using namespace engine;

namespace ui {

namespace {

constexpr float kTopRow = -62;  // centre line of the HUD's top row, from the top edge

LevelBar& AddLevelBar(World& w, Transform& hud) {
  Entity& e = Place(w, hud, "LevelBar", {0.5f, 1}, {0, kTopRow}, {300, 60});
  // A track behind the row, from one level marker to the other, so it reads over signs.
  Entity& track = Place(w, e.transform(), "Track", {0.5f, 0.5f}, {}, {140, 30});
  Rounded(track, kCard);
  Drop(track, 3, 0.3f);
  LevelBar& bar = e.AddComponent<LevelBar>();
  bar.isStage = true;
  bar.dSpc = 66;  // markers close in, clear of the balance and the pause button on a 390-wide phone
  bar.stgPf = [](World& world) -> Entity& { return BuildStageDot(world); };
  bar.stgLvlPf = [](World& world) -> Entity& { return BuildStageMarker(world); };
  return bar;
}

FormatTxt& AddBalance(World& w, Transform& hud) {
  Entity& pill = Place(w, hud, "Balance", {0, 1}, {78, kTopRow}, {132, 66});
  Rounded(pill, kCard, 20);
  Drop(pill, 4, 0.3f);
  Entity& caption = Place(w, pill.transform(), "Caption", {0.5f, 1}, {0, -15}, {124, 18});
  Label(w, caption, "BALANCE", 16, kMuted);
  Entity& value = Place(w, pill.transform(), "Value", {0.5f, 0}, {0, 22}, {124, 36});
  FormatTxt& label = value.AddComponent<FormatTxt>();
  label.txt = &Label(w, value, "$0", 30, kAccent);
  return label;
}

void AddPauseButton(World& w, Transform& hud) {
  Button& b = ActionButton(w, hud, "PauseButton", {1, 1}, {-50, kTopRow}, {66, 66}, "", kCard, UIButtonType::Pause);
  for (float x : {-9.0f, 9.0f}) {
    Entity& bar = Place(w, b.transform(), "Bar", {0.5f, 0.5f}, {x, 0}, {10, 28});
    Rounded(bar, kWhite, 3);
  }
}

LeaderBoard& AddLeaderBoard(World& w, Transform& hud) {
  LeaderBoard& board = BuildLeaderBoard(w, &hud, false);
  auto* rt = board.entity().GetComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 1};
  rt->anchoredPosition = {12 + rt->sizeDelta.x * 0.5f, kTopRow - 36};
  return board;
}

}  // namespace

void BuildHud(World& w, Transform& canvas, CanvasController& cc) {
  Entity& hud = Cover(w, canvas, "Hud");
  cc.hud = &hud;
  cc.hudLevelBar = &AddLevelBar(w, hud.transform());
  cc.hudBalance = &AddBalance(w, hud.transform());
  cc.hudLeaderBoard = &AddLeaderBoard(w, hud.transform());
  AddPauseButton(w, hud.transform());
}

}  // namespace ui
