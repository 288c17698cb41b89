// Trades on the real level: the main scene from the start-up scene on, a tap to
// play, a drag to the right-hand side of the road, and the character buying at the
// first stall it meets there and selling to the buyers after it.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/A.h"
#include "game/core/LevelSpawner.h"
#include "game/run/Player.h"
#include "game/run/PlayerCollision.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/GameHarness.h"

namespace {

TEST(MainRoadTrade, SteeringToOneSideBuysThereAndSellsLater) {
  LogCapture log;
  GameHarness game;
  game.StartGame();
  game.Tap(270, 700);  // the road, above the menu
  ASSERT_TRUE(A::IsPlaying());
  engine::Input::BeginFrame(GameHarness::kFrame);
  engine::Input::FeedPointer(engine::PointerEvent::Down, 270, 300);
  game.world().Step(GameHarness::kFrame);
  for (int x = 280; x <= 360; x += 10) {
    engine::Input::BeginFrame(GameHarness::kFrame);
    engine::Input::FeedPointer(engine::PointerEvent::Move, float(x), 300);
    game.world().Step(GameHarness::kFrame);
  }
  engine::Input::BeginFrame(GameHarness::kFrame);
  engine::Input::FeedPointer(engine::PointerEvent::Up, 360, 300);
  game.world().Step(GameHarness::kFrame);

  const int start = A::LS().playerBudget;
  PlayerCollision* trades = A::Player()->entity().GetComponent<PlayerCollision>();
  engine::Transform& holder = *A::Player()->transform().Find("MeshCont/FruitHolder");
  int lowest = start, mostCarried = 0;
  bool credited = false;
  for (int frame = 0; frame < 60 * 40 && A::IsPlaying(); ++frame) {
    int before = A::LS().playerBudget;
    game.Step();
    credited = credited || A::LS().playerBudget > before;
    lowest = std::min(lowest, A::LS().playerBudget);
    mostCarried = std::max(mostCarried, holder.childCount());
  }
  EXPECT_GT(mostCarried, 0) << "a stall on that side sold fruit";
  EXPECT_LT(lowest, start) << "and was paid";
  EXPECT_TRUE(credited) << "a buyer on that side paid for fruit";
  EXPECT_FALSE(trades->allDollars.empty());
  bool sold = false;
  for (const auto& item : trades->allDollars) sold = sold || !item;
  EXPECT_TRUE(sold) << "money items reached their targets";
  for (const auto& line : log.lines) EXPECT_NE(line.kind, engine::LogKind::Error) << line.message;
}

}  // namespace
