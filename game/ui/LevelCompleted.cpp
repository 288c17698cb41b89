// Level-completed screen: level, balance, profit and its verdict, board, then the
// automatic replay.
#include "game/ui/LevelCompleted.h"

#include <string>

#include "game/core/A.h"
#include "game/run/Player.h"

namespace {

// Fills the result screen in one pass, writing each widget only if its reference resolves, so a
// scene may leave some out. The profit feeds both its own label and the verdict.
const char* Verdict(int profitMade) {
  if (profitMade > 0) return "Nice trading!";
  if (profitMade == 0) return "You broke even";
  return "A loss: buy lower, sell higher";
}

}  // namespace

void LevelCompleted::Data(int levelDone, int balanceHeld, const LeaderBoardDatas& datas) {
  if (FormatTxt* t = level.Get()) t->Data(static_cast<float>(levelDone));
  if (engine::Text* t = balance.Get()) t->text = "Balance \n$" + std::to_string(balanceHeld);
  const ::Player* player = A::Player();
  // Holding 120 after a budget of 100 gives 20; without a player the budget counts as 0, and the
  // whole 120 shows as profit.
  const int profitMade = balanceHeld - (player ? player->budget : 0);
  if (engine::Text* t = profit.Get()) t->text = "Profit \n$" + std::to_string(profitMade);
  if (engine::Text* t = verdict.Get()) t->text = Verdict(profitMade);
  if (LeaderBoard* board = leaderBoard.Get()) board->Data(datas);
  if (time > 0) A::Replay(time);
}
