// The result screens, each the game dimmed behind one card: game over (time up, or out
// of money), new best, and level completed with its balance and profit tiles. All but
// the new-best card show the final leaderboard; each has a replay button.
#include <algorithm>

#include "content/Tuning.h"
#include "content/characters/LeaderBoardContent.h"
#include "content/ui/ScreenParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GameOver.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/NewBest.h"

using namespace engine;

namespace ui {

namespace {

constexpr float kBoardTop = -300;   // the result board's top edge, from the card's top
constexpr float kBelowBoard = 190;  // room for the replay button under the board
// The board shows every character of the level (the player and the rivals), so the card
// ends under its last row instead of under five empty ones.
constexpr int kShownRows = std::min(tuning::kBotCount + 1, tuning::kResultBoardRows);

Vec2 CardSize() { return {480, -kBoardTop + ResultBoardHeight(kShownRows) + kBelowBoard}; }

// A dimmed full screen with a card; returns the card.
Entity& ResultCard(World& w, Entity& screen, const std::string& title, Color titleColour, const std::string& subtitle) {
  screen.AddComponent<RectTransform>().Stretch();
  screen.AddComponent<Image>().color = kDim;
  Entity& card = Place(w, screen.transform(), "Card", {0.5f, 0.5f}, {0, 0}, CardSize());
  Rounded(card, kCard, 34);
  Drop(card, 8, 0.35f);
  Entity& head = Place(w, card.transform(), "Title", {0.5f, 1}, {0, -68}, {440, 76});
  Drop(Label(w, head, title, 54, titleColour).entity(), 4, 0.4f);
  Entity& sub = Place(w, card.transform(), "Subtitle", {0.5f, 1}, {0, -124}, {440, 32});
  Label(w, sub, subtitle, 24, kMuted);
  return card;
}

// A tile with a caption-and-number text; the text is returned for its owner to fill.
Text& Tile(World& w, Transform& card, const std::string& name, float x, Color fill, Color ink) {
  Entity& tile = Place(w, card, name, {0.5f, 1}, {x, -210}, {200, 110});
  Rounded(tile, fill, 22);
  Drop(tile, 4, 0.3f);
  Text& t = Label(w, tile, "", 32, ink);
  t.lineSpacing = 1.1f;
  return t;
}

FormatTxt& NumberTile(World& w, Transform& card, const std::string& name, float x, const std::string& format) {
  Text& t = Tile(w, card, name, x, {1, 1, 1, 0.12f}, kWhite);
  FormatTxt& label = t.entity().AddComponent<FormatTxt>();
  label.txt = &t;
  label.format = format;
  return label;
}

LeaderBoard& ResultBoard(World& w, Entity& card) {
  LeaderBoard& board = BuildLeaderBoard(w, &card.transform(), true);
  board.entity().GetComponent<RectTransform>()->anchoredPosition = {0, kBoardTop};
  return board;
}

void ReplayButton(World& w, Entity& card, const std::string& caption) {
  ActionButton(w, card.transform(), "ReplayButton", {0.5f, 0}, {0, 70}, {380, 88}, caption, kGo, UIButtonType::Replay,
               40);
}

::GameOver& BuildGameOver(World& w, Transform& canvas, const char* name, const std::string& title, Color colour,
                          const std::string& subtitle) {
  Entity& screen = w.CreateEntity(name, &canvas);
  Entity& card = ResultCard(w, screen, title, colour, subtitle);
  ::GameOver& go = screen.AddComponent<::GameOver>();
  // The run's level and what it cost, in place of a score this game never counts.
  go.level = &NumberTile(w, card.transform(), "Level", -110, "Level \n(data)");
  go.money = &Tile(w, card.transform(), "Money", 110, kDanger, kInk);
  go.leaderBoard = &ResultBoard(w, card);
  ReplayButton(w, card, "TRY AGAIN");
  return go;
}

::NewBest& BuildNewBest(World& w, Transform& canvas) {
  Entity& screen = w.CreateEntity("NewBest", &canvas);
  Entity& card = ResultCard(w, screen, "NEW BEST!", kAccent, "Nobody has done better");
  ::NewBest& nb = screen.AddComponent<::NewBest>();
  Entity& score = Place(w, card.transform(), "Score", {0.5f, 0.5f}, {0, 6}, {400, 200});
  Rounded(score, {1, 1, 1, 0.12f}, 30);
  Entity& caption = Place(w, score.transform(), "Caption", {0.5f, 1}, {0, -34}, {360, 30});
  Label(w, caption, "YOUR SCORE", 22, kMuted);
  Entity& value = Place(w, score.transform(), "Value", {0.5f, 0.5f}, {0, -14}, {360, 110});
  FormatTxt& label = value.AddComponent<FormatTxt>();
  label.txt = &Label(w, value, "", 76, kAccent);
  label.format = "(data)";
  nb.score = &label;
  ReplayButton(w, card, "PLAY AGAIN");
  return nb;
}

::LevelCompleted& BuildLevelCompleted(World& w, Transform& canvas) {
  Entity& screen = w.CreateEntity("LevelCompleted", &canvas);
  Entity& card = ResultCard(w, screen, "", kAccent, "");
  ::LevelCompleted& lc = screen.AddComponent<::LevelCompleted>();
  lc.verdict = card.transform().Find("Subtitle/Text")->entity().GetComponent<Text>();
  Text& title = *card.transform().Find("Title/Text")->entity().GetComponent<Text>();
  FormatTxt& level = title.entity().AddComponent<FormatTxt>();
  level.txt = &title;
  level.format = "LEVEL (data) DONE";
  lc.level = &level;
  lc.balance = &Tile(w, card.transform(), "Balance", -110, {1, 1, 1, 0.12f}, kWhite);
  lc.profit = &Tile(w, card.transform(), "Profit", 110, kAccent, kInk);
  lc.leaderBoard = &ResultBoard(w, card);
  lc.time = tuning::kLevelCompletedReplayDelay;
  ReplayButton(w, card, "NEXT LEVEL");
  return lc;
}

}  // namespace

void BuildResultScreens(World& w, Transform& canvas, CanvasController& cc) {
  cc.gameOverComplete = &BuildGameOver(w, canvas, "GameOverComplete", "TIME'S UP!", kAccent, "The market is closing");
  cc.gameOverUnCompleted = &BuildGameOver(w, canvas, "GameOver", "GAME OVER", kDanger, "You ran out of money");
  cc.newBest = &BuildNewBest(w, canvas);
  cc.levelCompleted = &BuildLevelCompleted(w, canvas);
}

}  // namespace ui
