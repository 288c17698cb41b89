// Game-over screen: score, best, level, the money the run lost and the final board.
#include "game/ui/GameOver.h"

#include <string>

#include "game/core/A.h"
#include "game/core/LevelSpawner.h"
#include "game/run/Player.h"

void GameOver::Data(float scoreValue, float bestValue, int levelValue, const LeaderBoardDatas& datas) {
  if (FormatTxt* t = score.Get()) t->Data(scoreValue);
  if (FormatTxt* t = best.Get()) t->Data(bestValue);
  if (FormatTxt* t = level.Get()) t->Data(static_cast<float>(levelValue));
  if (engine::Text* t = money.Get()) {
    const ::Player* player = A::Player();
    // A missing player counts as a budget of 0. With playerBudget 300 and a player budget of 500,
    // change is -200 and the label reads "Lost" and $200, its sign dropped; an equal budget reads
    // "Profit" and $0.
    const int change = A::LS().playerBudget - (player ? player->budget : 0);
    t->text = change < 0 ? "Lost \n$" + std::to_string(-change) : "Profit \n$" + std::to_string(change);
  }
  if (LeaderBoard* board = leaderBoard.Get()) board->Data(datas);
}
