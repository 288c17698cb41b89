// New-best screen: the score.
#include "game/ui/NewBest.h"

void NewBest::Data(float scoreValue, int, const LeaderBoardDatas&) {
  if (FormatTxt* t = score.Get()) t->Data(scoreValue);
}
