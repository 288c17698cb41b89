// The leaderboard view: row widgets found by path, HUD and result modes, row colours.
#include "game/ui/LeaderBoard.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/RectTransform.h"
#include "game/core/A.h"
#include "game/core/GameController.h"

using namespace engine;

namespace {

// isdigit is undefined for negative values other than EOF, which a plain char can hold, hence the
// cast.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

template <class T>
T* ComponentAt(Transform& row, const std::string& path) {
  Transform* t = RowChild(row, path);
  return t ? t->entity().GetComponent<T>() : nullptr;
}

// Recognises the colour NameColour returns to mean that the text keeps the colour it already has.
bool IsExactlyClear(Color c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }

}  // namespace

Transform* RowChild(Transform& row, std::string_view path) {
  if (path.empty() || !IsDigit(path.front()) || !IsDigit(path.back())) return nullptr;
  Transform* at = &row;
  size_t i = 0;
  // Each pass reads one whole run of digits, so "12" is child 12 and not child 1 then 2, steps
  // down to that child, and skips the separators before the next run.
  while (i < path.size()) {
    long index = 0;
    for (; i < path.size() && IsDigit(path[i]); ++i) index = std::min(index * 10 + (path[i] - '0'), 1L << 30);
    if (index >= at->childCount()) return nullptr;
    at = at->GetChild(static_cast<int>(index));
    while (i < path.size() && !IsDigit(path[i])) ++i;
  }
  return at;
}

void LeaderBoard::Awake() {
  if (!built_) BuildPlaces();
}

// Entry i of places stands for child i, the order in which ranks are handed to widgets. A path
// that finds nothing leaves its text absent, and that column is then skipped when the row is
// filled.
void LeaderBoard::BuildPlaces() {
  built_ = true;
  places.clear();
  for (Transform* child : transform().children()) {
    LeaderBoardUIData ui;
    ui.row = &child->entity();
    ui.bgImg = child->entity().GetComponent<Image>();
    ui.nameTxt = ComponentAt<Text>(*child, nameChild);
    ui.scoreTxt = ComponentAt<Text>(*child, scoreChild);
    ui.score2Txt = ComponentAt<Text>(*child, score2Child);
    places.push_back(ui);
  }
}

void LeaderBoard::Data(const LeaderBoardDatas& datas) {
  if (!built_) BuildPlaces();  // a board asked to show rows before it was first active
  sorted_.clear();
  // Null rows are dropped first because Sort, PlayerIdx and the show methods dereference every
  // entry. The result board's height still uses the size of the unfiltered list.
  for (const auto& d : datas)
    if (d) sorted_.push_back(d);
  LeaderBoardData::Sort(sorted_);
  if (isHud)
    ShowHud(sorted_);
  else
    ShowResult(sorted_, static_cast<int>(datas.size()));
}

// Widgets 0 ... S-2 show the leaders; the last one shows the player's row only while
// the player ranks at or below it.
void LeaderBoard::ShowHud(const LeaderBoardDatas& sorted) {
  const int s = static_cast<int>(places.size());
  const int n = static_cast<int>(sorted.size());
  const int p = LeaderBoardData::PlayerIdx(sorted);
  static const LeaderBoardData kEmpty;
  for (int i = 0; i < s - 1; ++i) {
    // The bounds test must come first, as there may be fewer rows than widgets. Widgets without a
    // live row are hidden.
    const bool shown = i < n && sorted[i]->isLive;
    LeaderBoardUIDataActive(i, shown, i + 1, shown ? *sorted[i] : kEmpty);
  }
  // With no widgets, last would be -1 and would pass the test against n, indexing before the start
  // of the list.
  if (s == 0) return;
  const int last = s - 1;
  // With 5 widgets and the player at index 6, the last widget shows sorted[6] as place 7. At index
  // 2 the player already has a widget of their own, so the last one is hidden; an index of -1, no
  // player, hides it too.
  const bool shown = last < n && sorted[last]->isLive && p >= last;
  LeaderBoardUIDataActive(last, shown, p + 1, shown ? *sorted[p] : kEmpty);
}

void LeaderBoard::ShowResult(const LeaderBoardDatas& sorted, int rowCount) {
  FitHeight(rowCount);
  const int n = static_cast<int>(sorted.size());
  static const LeaderBoardData kEmpty;
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    const bool shown = i < n && sorted[i]->isLive;
    // Place is passed as 0 here, so a result board's formats get no real rank from "(place)".
    LeaderBoardUIDataActive(i, shown, 0, shown ? *sorted[i] : kEmpty);
  }
}

// height := height / S * min(rows, S): the board shrinks to the rows it shows. Each
// call scales the height it finds.
void LeaderBoard::FitHeight(int rowCount) {
  RectTransform* rt = entity().GetComponent<RectTransform>();
  const int s = static_cast<int>(places.size());
  if (!rt || s == 0) return;
  // With equal anchors sizeDelta.y is the height itself; with stretched ones it is only an offset
  // from the anchored span, so the height comes from the laid-out rect. Adding the difference
  // suits both: height 500, 5 widgets and 3 rows give 300, so sizeDelta.y drops by 200.
  const bool fixedHeight = rt->anchorMin.y == rt->anchorMax.y;
  const float height = fixedHeight ? rt->sizeDelta.y : rt->rect().height;
  const float fitted = height / s * std::min(std::max(rowCount, 0), s);
  rt->sizeDelta.y += fitted - height;
}

void LeaderBoard::LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData& data) {
  if (idx < 0 || idx >= static_cast<int>(places.size())) return;
  LeaderBoardUIData& ui = places[idx];
  if (Entity* row = ui.row.Get()) row->SetActive(active);
  if (!active) return;
  // Colours are set before the check for unchanged texts because Shown does not record them; a
  // colour change alone must still reach the widgets.
  if (Image* bg = ui.bgImg.Get()) bg->color = BackgroundColour(data);
  if (Text* name = ui.nameTxt.Get()) {
    const Color col = NameColour(data);
    if (!IsExactlyClear(col)) name->color = col;
  }
  // The texts are formatted again only when what they show changed (the HUD board is
  // refreshed every frame).
  if (ui.shown.written && ui.shown.place == place && ui.shown.score == data.score && ui.shown.score2 == data.score2 &&
      ui.shown.name == data.name)
    return;
  if (Text* name = ui.nameTxt.Get()) name->text = data.Format(nameFormat, place);
  if (Text* score = ui.scoreTxt.Get()) score->text = data.Format(scoreFormat, place);
  if (Text* score2 = ui.score2Txt.Get()) score2->text = data.Format(score2Format, place);
  ui.shown = {true, place, data.score, data.score2, data.name};
}

// On the HUD, isLbhBgColConst decides which part carries the row's own colour: when set, the name
// does and the background takes the shared player or bot colour; when not, the two swap.
// NameColour has to mirror this choice.
Color LeaderBoard::BackgroundColour(const LeaderBoardData& data) const {
  const GameController& gc = A::GC();
  if (!isHud) return data.isPlayer ? gc.LbgPlayerCol : gc.LbgBotCol;
  if (!gc.isLbhBgColConst) return data.col;
  return data.isPlayer ? gc.LbhPlayerCol : gc.LbhBotCol;
}

Color LeaderBoard::NameColour(const LeaderBoardData& data) const {
  const GameController& gc = A::GC();
  if (!isHud) return gc.isLbgNameUseCol ? data.col : Color::Clear();
  if (gc.isLbhBgColConst) return data.col;
  return data.isPlayer ? gc.LbhPlayerCol : gc.LbhBotCol;
}
