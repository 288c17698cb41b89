// The bots demo scene run headless: rivals from the template with pool names, walking
// inside the fence with their labels over them, and both boards ranking them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/characters/BotsDemo.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TextMesh.h"
#include "game/characters/Bot.h"
#include "game/characters/BotSpawner.h"
#include "game/characters/Names.h"
#include "game/ui/LeaderBoard.h"
#include "tests/support/game/GameHarness.h"

using namespace engine;

namespace {

// Loads the demo scene into a game harness with a fixed seed, steps it for some seconds of game
// time, and then reads the outcome from the shared character list and from the text on the boards.
// Each test gets a fresh harness and scene, so neither depends on how far the other has walked.
class BotsDemo : public ::testing::Test {
 protected:
  GameHarness game{3};
  void SetUp() override {
    PhysicsWorld::Of(game.world());
    game.Load(kBotsDemoSceneName);
  }
  LeaderBoard* Board(const char* name) {
    Entity* e = game.world().Find(name);
    return e ? e->GetComponent<LeaderBoard>() : nullptr;
  }
  static std::vector<std::string> Shown(const LeaderBoard& board) {
    std::vector<std::string> out;
    // A hidden row, or one without a name label, comes out as "-", so a missing entry shows up in
    // the comparison instead of shortening the list.
    for (const LeaderBoardUIData& ui : board.places)
      out.push_back(ui.row->activeSelf() && ui.nameTxt ? ui.nameTxt->text : "-");
    return out;
  }
};

TEST_F(BotsDemo, RivalsWanderInsideTheFenceUnderTheirNames) {
  game.Step(60 * 12);
  EXPECT_TRUE(A::IsPlaying());
  const auto& characters = A::Characters();
  ASSERT_EQ(characters.size(), 6u) << "the stand-in player and five rivals";
  const auto& pool = A::Names();
  std::set<std::string> names;
  for (size_t i = 1; i < characters.size(); ++i) {
    Character* bot = characters[i].Get();
    ASSERT_TRUE(dynamic_cast<Bot*>(bot));
    const Vec3 p = bot->transform().position();
    EXPECT_LT(std::abs(p.x), 3.7f) << bot->data->name;
    EXPECT_GT(p.z, -3.5f);
    EXPECT_LT(p.z, 5.5f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_NE(std::find(pool.begin(), pool.end(), bot->data->name), pool.end());
    names.insert(bot->data->name);
    ASSERT_TRUE(bot->FollowLabel());
    EXPECT_EQ(bot->FollowLabel()->text, bot->data->name);
    // The label's parent is what follows the rival, so its position is compared and not that of
    // the text itself.
    const Vec3 labelRoot = bot->FollowLabel()->transform().parent()->position();
    EXPECT_LT((labelRoot - p).Magnitude(), 1e-4f) << "the label keeps to its rival";
    EXPECT_GT(bot->data->score, 1) << "every rival has walked";
  }
  // A set drops repeats, so five entries mean that no two rivals share a name.
  EXPECT_EQ(names.size(), 5u);
}

TEST_F(BotsDemo, BoardsRankByDistanceWithThePlayerKeptInView) {
  game.Step(60 * 5);
  LeaderBoard* hud = Board("HudLeaderBoard");
  LeaderBoard* result = Board("ResultLeaderBoard");
  ASSERT_TRUE(hud && result);
  LeaderBoardDatas ranked = LeaderBoardData::GetDatas();
  LeaderBoardData::Sort(ranked);
  ASSERT_EQ(ranked.back()->name, "You") << "the stand-in never moves";
  // The small board has three rows: the two leaders, then the player with the true rank, 6,
  // instead of whoever is third.
  EXPECT_EQ(Shown(*hud), (std::vector<std::string>{"1. " + ranked[0]->name, "2. " + ranked[1]->name, "6. You"}));
  std::vector<std::string> top5;
  for (int i = 0; i < 5; ++i) top5.push_back(ranked[i]->name);
  // The result board shows bare names without rank numbers, and the player in sixth place is not
  // on it.
  EXPECT_EQ(Shown(*result), top5);
}

}  // namespace
