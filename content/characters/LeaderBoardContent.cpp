// The look of the leaderboard: panel, rows, badges and texts.
#include "content/characters/LeaderBoardContent.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/Tuning.h"
#include "content/characters/Contrast.h"
#include "content/ui/UiKit.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/ui/LeaderBoard.h"

using namespace engine;

namespace {

struct BoardStyle {
  int rows;
  Vec2 rowSize;  // canvas units
  float gap;     // between rows and around them
  int fontSize;
  bool badges;  // a rank badge at the left of each row
};

constexpr BoardStyle kHudStyle{tuning::kHudBoardRows, {150, 26}, 3, 17, false};
constexpr BoardStyle kResultStyle{tuning::kResultBoardRows, {400, 54}, 8, 28, true};
constexpr Color kPanelColour{0.07f, 0.09f, 0.2f, 0.82f};
constexpr Color kBadgeColour{1, 0.78f, 0.2f, 1};
constexpr Color kInk{0.1f, 0.11f, 0.2f, 1};

// Shades the name's drop shadow against the name's colour (the board sets the colour).
class ContrastShadow : public Behaviour {
 public:
  void LateUpdate() override {
    Text* text = entity().GetComponent<Text>();
    Shadow* shadow = entity().GetComponent<Shadow>();
    if (text && shadow) shadow->effectColor = ContrastBacking(text->color, 0.8f);
  }
};

using ui::RoundedSprite;  // one cached picture per size and corner radius

Image& AddImage(Entity& e, std::shared_ptr<Sprite> sprite, Color colour) {
  Image& img = e.AddComponent<Image>();
  img.sprite = std::move(sprite);
  img.type = ImageType::Sliced;
  img.color = colour;
  img.raycastTarget = false;
  return img;
}

Text& AddLabel(World& w, Entity& parent, const char* name, Rect area, int size, TextAnchor align) {
  Entity& e = w.CreateEntity(name, &parent.transform());
  auto& rt = e.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0, 0.5f};
  rt.pivot = {0, 0.5f};
  rt.anchoredPosition = {area.x, area.y};
  rt.sizeDelta = {area.width, area.height};
  Text& t = e.AddComponent<Text>();
  t.fontSize = size;
  t.alignment = align;
  t.wordWrap = false;
  t.raycastTarget = false;
  return t;
}

void AddBadge(World& w, Entity& row, const BoardStyle& st, int place) {
  const float side = st.rowSize.y - 12;
  Entity& badge = w.CreateEntity("Badge", &row.transform());
  auto& rt = badge.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0.5f};
  rt.anchoredPosition = {8, 0};
  rt.sizeDelta = {side, side};
  AddImage(badge, RoundedSprite(static_cast<int>(side), static_cast<int>(side), side * 0.5f), kBadgeColour);
  Text& n = AddLabel(w, badge, "Place", Rect(0, 0, side, side), st.fontSize - 4, TextAnchor::MiddleCenter);
  n.text = std::to_string(place);
  n.color = kInk;
}

// Row i: its background image, then (result boards) the badge, then the name text.
void AddRow(World& w, Entity& board, const BoardStyle& st, int i, const std::shared_ptr<Sprite>& rowSprite) {
  Entity& row = w.CreateEntity("Row" + std::to_string(i + 1), &board.transform());
  auto& rt = row.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
  rt.sizeDelta = st.rowSize;
  rt.anchoredPosition = {0, -(st.gap + i * (st.rowSize.y + st.gap))};
  AddImage(row, rowSprite, Color::Clear());
  if (st.badges) AddBadge(w, row, st, i + 1);
  const float left = st.badges ? st.rowSize.y + 4 : 12;
  Text& name = AddLabel(w, row, "Name", Rect(left, 0, st.rowSize.x - left - 10, st.rowSize.y), st.fontSize,
                        st.badges ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
  name.color = Color::White();
  Shadow& shadow = name.entity().AddComponent<Shadow>();
  shadow.effectDistance = {1.5f, -1.5f};
  // HUD rows float over the bright road: a dark shadow always helps there. On the dark
  // result panel the shadow follows the name's colour.
  shadow.effectColor = {0, 0, 0, 0.7f};
  if (st.badges) name.entity().AddComponent<ContrastShadow>();
}

}  // namespace

float ResultBoardHeight(int rows) { return rows * (kResultStyle.rowSize.y + kResultStyle.gap) + kResultStyle.gap; }

void StyleLeaderBoardColours(GameController& gc) {
  gc.playerCol = Color::Bytes(255, 92, 77);
  gc.LbhPlayerCol = gc.LbhBotCol = Color{0.08f, 0.10f, 0.22f, 0.96f};
  gc.LbgPlayerCol = Color{0.02f, 0.03f, 0.08f, 1};
}

LeaderBoard& BuildLeaderBoard(World& world, Transform* parent, bool resultMode) {
  const BoardStyle& st = resultMode ? kResultStyle : kHudStyle;
  Entity& board = world.CreateEntity(resultMode ? "ResultLeaderBoard" : "HudLeaderBoard", parent);
  auto& rt = board.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
  rt.sizeDelta = {st.rowSize.x + 2 * st.gap, st.rows * (st.rowSize.y + st.gap) + st.gap};
  // Result boards shrink to their rows, so their panel fits; a HUD board keeps its size
  // with rows hidden, so only its rows carry a backing there.
  if (resultMode)
    AddImage(board, RoundedSprite(static_cast<int>(rt.sizeDelta.x), static_cast<int>(rt.sizeDelta.y), 14.0f),
             kPanelColour);
  auto rowSprite = RoundedSprite(static_cast<int>(st.rowSize.x), static_cast<int>(st.rowSize.y), st.rowSize.y * 0.3f);
  for (int i = 0; i < st.rows; ++i) AddRow(world, board, st, i, rowSprite);
  LeaderBoard& lb = board.AddComponent<LeaderBoard>();
  lb.isHud = !resultMode;
  lb.nameChild = st.badges ? "1" : "0";
  lb.nameFormat = resultMode ? "(name)" : "(place). (name)";
  return lb;
}
