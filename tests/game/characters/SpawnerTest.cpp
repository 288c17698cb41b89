// The bot spawner: the scene's characters first, then bots from "Main/Bot"; the rows
// handed out to them at a level's start; the name pool they draw from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/physics/Rigidbody.h"
#include "game/characters/Bot.h"
#include "game/characters/BotRandomMoveController.h"
#include "game/characters/HWP.h"
#include "game/characters/Names.h"
#include "tests/game/characters/CharacterFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Bots carry screen markers; without a marker manager each logs an error when it
// starts, which these tests keep off the console.
class Spawner : public CharacterFixture {
 protected:
  LogCapture log;
};

// The scene's character is made before the spawner and takes index 0, so the bots fill the places
// from 1 on: a count of 3 gives a list of 4. A negative count adds no bots, the same as 0.
TEST_F(Spawner, ListsTheScenesCharactersThenItsBotsAtTheOrigin) {
  struct Case {
    int n;
    size_t bots;
  };
  for (const Case c : {Case{0, 0}, Case{3, 3}, Case{-2, 0}}) {
    SCOPED_TRACE(c.n);
    FreshWorld();
    Character& own = MakeCharacter("Own", {1, 0, 2});
    BotSpawner& spawner = MakeSpawner(c.n);
    ASSERT_EQ(spawner.characters.size(), 1 + c.bots);
    EXPECT_EQ(spawner.characters[0].Get(), &own);
    for (size_t i = 1; i < spawner.characters.size(); ++i) {
      Character* bot = spawner.characters[i].Get();
      // Stops the test on a null entry as well as on a wrong type, before the lines below
      // dereference bot.
      ASSERT_TRUE(dynamic_cast<Bot*>(bot));
      EXPECT_EQ(bot->transform().parent(), &spawner.transform());
      EXPECT_EQ(bot->transform().position(), Vec3::Zero());
      EXPECT_EQ(bot->transform().rotation(), Quat::Identity());
      EXPECT_FALSE(bot->data->isPlayer);
      EXPECT_TRUE(bot->entity().GetComponent<BotRandomMoveController>());
      EXPECT_TRUE(bot->entity().GetComponent<Rigidbody>());
      EXPECT_TRUE(bot->entity().GetComponent<HWP>()) << "ready for the marker modes";
    }
    Step();
    EXPECT_EQ(own.transform().parent(), nullptr) << "only bots move under the spawner";
    EXPECT_EQ(&A::BS(), &spawner);
    EXPECT_EQ(A::Characters().size(), 1 + c.bots);
  }
}

// The spawner stands at x = 5, which tells world placement from local: a bot put at local (1, 0,
// 3) would report (6, 0, 3). The position passed in is a world one.
TEST_F(Spawner, CreatePlacesABotInTheWorldUnderTheSpawner) {
  BotSpawner& spawner = MakeSpawner(0);
  spawner.transform().SetPosition({5, 0, 0});
  spawner.Create({1, 0, 3}, {0, 90, 0});
  ASSERT_EQ(spawner.characters.size(), 1u);
  Transform& bot = spawner.characters[0]->transform();
  EXPECT_EQ(bot.parent(), &spawner.transform());
  EXPECT_EQ(bot.position(), (Vec3{1, 0, 3}));
  EXPECT_EQ(bot.rotation(), Quat::Euler(0, 90, 0));
}

// The scene's character holds index 0, hence the loop from 1. The set drops repeats, so six names
// in it mean that no two of the six bots share one.
TEST_F(Spawner, LevelStartGivesBotsDistinctPoolNamesAndBotColours) {
  Character& own = MakeCharacter("Own");
  own.data->isPlayer = true;
  own.data->name = "Stand-in";
  MakeSpawner(6);
  Step();  // GameController starts: the level's rows are handed out
  const auto& pool = A::Names();
  std::set<std::string> names;
  for (size_t i = 1; i < A::Characters().size(); ++i) {
    const LeaderBoardData& row = *A::Characters()[i]->data;
    EXPECT_NE(std::find(pool.begin(), pool.end(), row.name), pool.end()) << row.name;
    EXPECT_NE(std::find(gc->botCols.begin(), gc->botCols.end(), row.col), gc->botCols.end());
    EXPECT_TRUE(row.isLive);
    EXPECT_EQ(row.score, 0);
    names.insert(row.name);
  }
  EXPECT_EQ(names.size(), 6u);
  EXPECT_EQ(own.data->name, "Stand-in") << "without a Player behaviour the player's row stays as the scene set it";
}

// The pool has 200 entries but 198 distinct words. With 199 bots one name has to repeat, with 203
// five do, and a set of 198 shows that no distinct name was left out. The second case also leaves
// no bot colours to draw from, which must not stop the names.
TEST_F(Spawner, MoreRivalsThanDistinctNamesStillAllGetNamesAndColours) {
  struct Case {
    int bots;
    size_t colours;
  };
  for (const Case c : {Case{199, 18}, Case{203, 0}}) {
    SCOPED_TRACE(c.bots);
    FreshWorld();
    gc->botCols.resize(c.colours);
    MakeSpawner(c.bots);
    LeaderBoardData::SetDatas();
    std::set<std::string> names;
    for (const auto& ch : A::Characters()) {
      EXPECT_FALSE(ch->data->name.empty());
      names.insert(ch->data->name);
    }
    EXPECT_EQ(names.size(), 198u);
  }
}

TEST_F(Spawner, UpdatePlaceHandsEachCharacterItsIndex) {
  struct Recorder : Character {
    // -1 marks a character that was not called, since 0 is a real place.
    int place = -1;
    void UpdatePlace(int p) override { place = p; }
  };
  Recorder& a = MakeCharacter<Recorder>("A");
  Recorder& b = MakeCharacter<Recorder>("B");
  MakeSpawner(1).UpdatePlace();
  EXPECT_EQ(a.place, 0);
  EXPECT_EQ(b.place, 1);
}

// Entries alternate: even indices hold given names, odd ones surnames. 100 + 100 with 2 in common
// leaves the 198 distinct names that the test with more bots than names counts on.
TEST(NamePool, GivenNamesAndSurnamesShareExactlyTwoWords) {
  const auto& pool = A::Names();
  ASSERT_EQ(pool.size(), 200u);
  std::set<std::string> given, surnames;
  for (size_t i = 0; i < pool.size(); ++i) {
    EXPECT_EQ(pool[i].find(' '), std::string::npos) << "single words only: " << pool[i];
    (i % 2 == 0 ? given : surnames).insert(pool[i]);
  }
  EXPECT_EQ(given.size(), 100u) << "no given name twice";
  EXPECT_EQ(surnames.size(), 100u) << "no surname twice";
  std::vector<std::string> shared;
  // Needs both ranges sorted, which std::set guarantees.
  std::set_intersection(given.begin(), given.end(), surnames.begin(), surnames.end(), std::back_inserter(shared));
  EXPECT_EQ(shared.size(), 2u);
}

}  // namespace
