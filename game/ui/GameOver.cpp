// Game-over screen: score, best and the final board.
#include "game/ui/GameOver.h"

void GameOver::Data(float scoreValue, float bestValue, int, const LeaderBoardDatas& datas) {
  if (FormatTxt* t = score.Get()) t->Data(scoreValue);
  if (FormatTxt* t = best.Get()) t->Data(bestValue);
  if (LeaderBoard* board = leaderBoard.Get()) board->Data(datas);
}
