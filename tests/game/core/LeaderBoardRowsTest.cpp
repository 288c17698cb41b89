// Leaderboard rows as the game core hands them out at a level's start, and the
// ranking and text filling the screens read.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/characters/BotSpawner.h"
#include "game/characters/Character.h"
#include "game/characters/Names.h"
#include "game/run/Player.h"
#include "game/ui/LeaderBoardData.h"
#include "tests/game/core/CoreFixture.h"

using namespace engine;

namespace {

std::shared_ptr<LeaderBoardData> Row(std::string name, float score, bool live = true, bool player = false) {
  auto row = std::make_shared<LeaderBoardData>();
  row->name = std::move(name);
  row->score = score;
  row->isLive = live;
  row->isPlayer = player;
  return row;
}

std::string Names(const LeaderBoardDatas& rows) {
  std::string out;
  for (const auto& r : rows) out += r->name;
  return out;
}

// Live rows come out as A 10, B 10, C 5, D 3; A stays ahead of B because it came first in the
// input. X has the highest score, 99, yet follows D since it is not live. PlayerIdx counts from 0
// and gives -1 when no row is the player's.
TEST(LeaderBoardRows, SortPutsLiveRowsFirstByScoreAndKeepsTies) {
  LeaderBoardDatas rows = {Row("D", 3),  Row("X", 99, false), Row("A", 10), Row("C", 5, true, true),
                           Row("B", 10), Row("Y", 1, false)};
  LeaderBoardData::Sort(rows);
  EXPECT_EQ(Names(rows), "ABCDXY");
  EXPECT_EQ(LeaderBoardData::PlayerIdx(rows), 2);
  EXPECT_EQ(LeaderBoardData::PlayerIdx({Row("A", 0)}), -1);
}

// The place is printed as passed, with no 1 added, and a whole score prints without decimals.
TEST(LeaderBoardRows, FormatFillsEveryPlaceholderAndAppendsNothing) {
  auto row = Row("Ann", 12.5f);
  row->score2 = 0;
  EXPECT_EQ(row->Format("(place). (name) (score)/(score2)", 3), "3. Ann 12.5/0");
  EXPECT_EQ(row->Format("no placeholders", 1), "no placeholders");
}

// SetUp builds a player, two plain characters and the spawner but runs no frame, so
// GameController's start has not handed out rows when a test begins. The player is created first
// and so holds index 0.
class RowHandOut : public CoreFixture {
 protected:
  Player* player = nullptr;
  std::vector<Character*> bots;
  void SetUp() override {
    CoreFixture::SetUp();
    World::BuildScope scope(*world);
    world->CreateEntity("GameController").AddComponent<GameController>();
    player = &world->CreateEntity("Player").AddComponent<Player>();
    player->data->isPlayer = true;
    for (const char* name : {"Bot1", "Bot2"}) bots.push_back(&world->CreateEntity(name).AddComponent<Character>());
    world->CreateEntity("BotSpawner").AddComponent<BotSpawner>();
  }
};

// Row i belongs to bots[i - 1], as row 0 is the player's. The comparisons are of pointers: no copy
// is made, so a change through the list reaches the character.
TEST_F(RowHandOut, BotsGetDistinctPoolNamesAndColoursThePlayerAnEmptyName) {
  ASSERT_EQ(A::Characters().size(), 3u);
  LeaderBoardData::SetDatas();
  LeaderBoardDatas rows = LeaderBoardData::GetDatas();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], player->data) << "lists share the characters' rows";
  EXPECT_TRUE(rows[0]->isPlayer);
  EXPECT_EQ(rows[0]->name, "");
  EXPECT_EQ(rows[0]->col, A::GC().playerCol);
  const auto& pool = A::Names();
  const auto& cols = A::GC().botCols;
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(rows[i], bots[i - 1]->data);
    EXPECT_FALSE(rows[i]->isPlayer);
    EXPECT_TRUE(rows[i]->isLive);
    EXPECT_NE(std::find(pool.begin(), pool.end(), rows[i]->name), pool.end());
    EXPECT_NE(std::find(cols.begin(), cols.end(), rows[i]->col), cols.end());
  }
  EXPECT_NE(rows[1]->name, rows[2]->name);
}

TEST_F(RowHandOut, PlayerDataNeedsAPlayer) {
  LeaderBoardData::SetPlayerData("Ann");
  EXPECT_EQ(player->data->name, "Ann");
  // The player pointer must not be used after the Step below, which completes the removal; the two
  // bots' rows remain.
  world->Destroy(player->entity());
  Step();
  LeaderBoardData::SetPlayerData("Bob");  // no player: nothing happens
  EXPECT_EQ(LeaderBoardData::GetDatas().size(), 2u);
}

TEST(NamePool, HoldsOneHundredPairsWithTwoSharedWords) {
  const auto& pool = A::Names();
  ASSERT_EQ(pool.size(), 200u);
  // A copy, as the pool itself is const. The sort brings equal words together, since std::unique
  // drops only adjacent repeats: 200 - 2 = 198.
  std::vector<std::string> distinct(pool);
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_EQ(distinct.size(), 198u);
}

}  // namespace
