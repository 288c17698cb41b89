// Level-completed screen: level, balance, profit, board, then the automatic replay.
#include "game/ui/LevelCompleted.h"

#include <string>

#include "game/core/A.h"
#include "game/run/Player.h"

void LevelCompleted::Data(int levelDone, int balanceHeld, const LeaderBoardDatas& datas) {
  if (FormatTxt* t = level.Get()) t->Data(static_cast<float>(levelDone));
  if (engine::Text* t = balance.Get()) t->text = "Balance \n$" + std::to_string(balanceHeld);
  if (engine::Text* t = profit.Get()) {
    const ::Player* player = A::Player();
    const int startBudget = player ? player->budget : 0;
    t->text = "Profit \n$" + std::to_string(balanceHeld - startBudget);
  }
  if (LeaderBoard* board = leaderBoard.Get()) board->Data(datas);
  if (time > 0) A::Replay(time);
}
