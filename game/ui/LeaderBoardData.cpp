// Leaderboard rows: hand-out, collection, ranking.
#include "game/ui/LeaderBoardData.h"

#include <algorithm>

#include "game/characters/Character.h"
#include "game/characters/Names.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"
#include "toolkit/extensions/Rnd.h"

using namespace engine;

// Live rows first, each part by score, highest first; equal rows keep their order.
// An insertion sort: stable, and it needs no buffer (the HUD sorts every frame).
void LeaderBoardData::Sort(LeaderBoardDatas& datas) {
  // Rows that tie give false both ways, which is what stops the sort from moving one past the
  // other. Using >= on the score would lose that order.
  auto before = [](const LeaderBoardData& a, const LeaderBoardData& b) {
    if (a.isLive != b.isLive) return a.isLive;
    return a.score > b.score;
  };
  for (size_t i = 1; i < datas.size(); ++i) {
    // Lifting the row out leaves a gap that moves left as lower rows shift right. Scores 3, 7, 5
    // become 7, 3, 5 and then 7, 5, 3. Entries must not be null, since before dereferences them.
    std::shared_ptr<LeaderBoardData> row = std::move(datas[i]);
    size_t j = i;
    for (; j > 0 && before(*row, *datas[j - 1]); --j) datas[j] = std::move(datas[j - 1]);
    datas[j] = std::move(row);
  }
}

int LeaderBoardData::PlayerIdx(const LeaderBoardDatas& datas) {
  for (size_t i = 0; i < datas.size(); ++i)
    if (datas[i]->isPlayer) return static_cast<int>(i);
  return -1;
}

LeaderBoardDatas LeaderBoardData::GetDatas() {
  LeaderBoardDatas out;
  GetDatas(out);
  return out;
}

// Characters that are gone or have no row yet are skipped, so an index in out need not match one
// in A::Characters().
void LeaderBoardData::GetDatas(LeaderBoardDatas& out) {
  out.clear();
  for (const Ref<Character>& c : A::Characters())
    if (c && c->data) out.push_back(c->data);
}

void LeaderBoardData::SetDatas() {
  const auto& characters = A::Characters();
  const int n = static_cast<int>(characters.size());
  // Distinct names while the pool lasts; characters past its 198 words draw repeats.
  const std::vector<std::string>& pool = A::Names();
  // The request is capped at the pool's size; later characters draw single names in the loop
  // below.
  std::vector<std::string> names = Rnd::List(pool, std::min(n, static_cast<int>(pool.size())));
  const std::vector<Color>& botCols = A::GC().botCols;
  std::vector<Color> colours = Rnd::List(botCols, n);
  for (int i = 0; i < n; ++i) {
    Character* c = characters[i].Get();
    if (!c) continue;
    // The player is recognised by the row already carried, so that row must exist before this
    // runs; a character without one is given a bot row.
    if (c->data && c->data->isPlayer) {
      SetPlayerData("");
      continue;
    }
    auto row = std::make_shared<LeaderBoardData>();
    row->name = i < static_cast<int>(names.size()) ? names[i] : Rnd::List(pool);
    // Colours drawn up front go first, then random repeats from the palette, and white when the
    // palette is empty.
    row->col = i < static_cast<int>(colours.size()) ? colours[i]
               : botCols.empty()                    ? Color::White()
                                                    : Rnd::List(botCols);
    c->CreateName(row);
  }
}

void LeaderBoardData::SetPlayerData(const std::string& name) {
  ::Player* player = A::Player();
  if (!player) return;
  // The new row starts live with both scores at 0; nothing is carried over from an earlier row.
  auto row = std::make_shared<LeaderBoardData>();
  row->name = name;
  row->isPlayer = true;
  row->col = A::GC().playerCol;
  player->CreateName(row);
}

void LeaderBoardData::RemoveNames() {
  for (const Ref<Character>& c : A::Characters())
    if (c) c->RemoveName();
}

// The caller supplies the place because a row does not store its rank, which depends on the list
// it is shown in.
std::string LeaderBoardData::Format(const std::string& format, int place) const {
  return A::Format(format, {"(name)", name, "(score)", score, "(score2)", score2, "(place)", place});
}
