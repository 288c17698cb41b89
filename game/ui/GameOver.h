// GameOver: the result screen of a finished run (complete or failed): the run's score,
// the best score and the final leaderboard. The level is not shown.
#pragma once
#include "engine/scene/Object.h"
#include "game/core/MB.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LeaderBoardData.h"

class GameOver : public MB {
 public:
  engine::Ref<FormatTxt> score;
  engine::Ref<FormatTxt> best;
  engine::Ref<LeaderBoard> leaderBoard;

  void Data(float score, float best, int level, const LeaderBoardDatas& datas);
};
