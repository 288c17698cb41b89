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

constexpr float kTopRow = -62;     // centre line of the HUD's top row, from the top edge
constexpr float kMarkerSide = 46;  // the level bar's level markers

// A level marker at the end of the bar: a circle with the level's number.
Text& AddLevelMarker(World& w, Transform& bar, const char* name, float x, Color fill, Color ink, Image** circle) {
  Entity& marker = Place(w, bar, name, {0.5f, 0.5f}, {x, 0}, {kMarkerSide, kMarkerSide});
  *circle = &Rounded(marker, fill);
  Drop(marker, 3, 0.3f);
  return Label(w, marker, "", 22, ink);
}

// The run's progress toward the finish line: a track from the current level's marker
// to the next one's, filled in yellow behind a white dot that travels along it.
LevelBar& AddLevelBar(World& w, Transform& hud) {
  // The markers stay clear of the balance and the pause button down to a 360 × 800 screen;
  // the track spans the gap between them.
  constexpr float kMarkerX = 70, kTrackWidth = 2 * (kMarkerX - kMarkerSide / 2);
  Entity& e = Place(w, hud, "LevelBar", {0.5f, 1}, {0, kTopRow}, {300, 60});
  LevelBar& bar = e.AddComponent<LevelBar>();
  Entity& track = Place(w, e.transform(), "Track", {0.5f, 0.5f}, {}, {kTrackWidth, 16});
  bar.bgImg = &Rounded(track, kCard);
  Drop(track, 3, 0.3f);
  Entity& fill = Place(w, e.transform(), "Fill", {0.5f, 0.5f}, {}, {kTrackWidth, 16});
  Image& fillImg = RoundedFill(fill, kAccent, FillMethod::Horizontal);
  fillImg.fillAmount = 0;
  bar.scrImg = &fillImg;
  Image* circle = nullptr;
  bar.curLvlTxt = &AddLevelMarker(w, e.transform(), "LevelMarker", -kMarkerX, kAccent, kInk, &circle);
  bar.nxtLvlTxt = &AddLevelMarker(w, e.transform(), "NextLevelMarker", kMarkerX, kQuiet, kWhite, &circle);
  bar.nxtLvlImg = circle;
  Entity& dot = Place(w, e.transform(), "Dot", {0.5f, 0.5f}, {-kTrackWidth / 2, 0}, {24, 24});
  bar.scrPtrImg = &Rounded(dot, kWhite);
  Drop(dot, 2, 0.3f);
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
